#pragma once
// The main window: menus, the top strip with the toolbar and the billing clock, the tab strip that
// brings one page window to the front, and the File, Edit, Preferences, Reports and Help menus.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace varno {

class Program;

class mdiMain : public platform::ui::MdiForm {
 public:
  explicit mdiMain(Program& program);

  Program& program;

  // Top strip: toolbar and billing clock.
  platform::ui::PictureBox Picture1{*this, "Picture1"};
  platform::ui::Toolbar Toolbar1{Picture1, "Toolbar1"};
  platform::ui::CheckBox chkTime{Picture1, "chkTime"};
  platform::ui::Label lblElapsedTime{Picture1, "Label1"};
  platform::ui::Label lblClockTime{Picture1, "lblClockTime"};
  platform::ui::Label lblBillingsCaption{Picture1, "Label2"};
  platform::ui::Label lblBillings{Picture1, "lblBillings"};
  // Second strip: the tab strip.
  platform::ui::PictureBox Picture2{*this, "Picture2"};
  platform::ui::SSTab SSTab1{Picture2, "SSTab1"};
  platform::ui::Timer Timer1{*this, "Timer1"};
  platform::ui::CommonDialogState CMDialog1;

  // Menus.
  platform::ui::Menu mnuFile{*this, "mnuFile"};
  platform::ui::Menu mnuNew{mnuFile, "mnuNew"};
  platform::ui::Menu mnuOpen{mnuFile, "mnuOpen"};
  platform::ui::Menu mnuClose{mnuFile, "mnuClose"};
  platform::ui::Menu mnuFileSep1{mnuFile, "mnuFileSep1"};
  platform::ui::Menu mnuImportPriorYear{mnuFile, "mnuImportPriorYear"};
  platform::ui::Menu mnuImportSingle{mnuImportPriorYear, "mnuImportSingle"};
  platform::ui::Menu mnuImportMultiple{mnuImportPriorYear, "mnuImportMultiple"};
  platform::ui::Menu mnuImportAdditionalLocation{mnuImportPriorYear, "mnuImportAdditionalLocation"};
  platform::ui::Menu mnuConZelt{mnuFile, "mnuConZelt"};
  platform::ui::Menu mnuFileSep2{mnuFile, "mnuFileSep2"};
  platform::ui::Menu mnuSave{mnuFile, "mnuSave"};
  platform::ui::Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
  platform::ui::Menu mnuFileSep3{mnuFile, "mnuFileSep3"};
  platform::ui::Menu mnuPrint{mnuFile, "mnuPrint"};
  platform::ui::Menu mnuPrintPrev{mnuFile, "mnuPrintPrev"};
  platform::ui::Menu mnuBatchPrint{mnuFile, "mnuBatchPrint"};
  platform::ui::ControlArray<platform::ui::Menu> mnufilearray{mnuFile, "mnufilearray", 1};
  platform::ui::Menu mnuExit{mnuFile, "mnuExit"};

  platform::ui::Menu mnuEdit{*this, "mnuEdit"};
  platform::ui::Menu mnuUndo{mnuEdit, "mnuUndo"};
  platform::ui::Menu mnuEditSep1{mnuEdit, "mnuEditSep1"};
  platform::ui::Menu mnuCut{mnuEdit, "mnuCut"};
  platform::ui::Menu mnuCopy{mnuEdit, "mnuCopy"};
  platform::ui::Menu mnuPaste{mnuEdit, "mnuPaste"};

  platform::ui::Menu mnuPreferences{*this, "mnuPreferences"};
  platform::ui::Menu mnuNoRotate{mnuPreferences, "mnuNoRotate"};
  platform::ui::Menu mnuPreparer{mnuPreferences, "mnuPreparer"};
  platform::ui::Menu mnuDefaultDirectories{mnuPreferences, "mnuDefaultDirectories"};
  platform::ui::Menu mnuAdvancedLetterOptions{mnuPreferences, "mnuAdvancedLetterOptions"};

  platform::ui::Menu mnuLetters{*this, "mnuLetters"};
  platform::ui::Menu mnuPreparerLetter{mnuLetters, "mnuPreparerLetter"};
  platform::ui::Menu mnuBillingLetter{mnuLetters, "mnuBillingLetter"};

  platform::ui::Menu mnuAdditionalLocations{*this, "mnuAdditionalLocations"};
  platform::ui::Menu mnuAddLocation{mnuAdditionalLocations, "mnuAddLocation"};
  platform::ui::Menu mnuDisplayLocation{mnuAdditionalLocations, "mnuDisplayLocation"};
  platform::ui::ControlArray<platform::ui::Menu> mnudisplayadditionallocations{
      mnuDisplayLocation, "mnudisplayadditionallocations", {1}};
  platform::ui::Menu mnuDeleteLocation{mnuAdditionalLocations, "mnuDeleteLocation"};
  platform::ui::ControlArray<platform::ui::Menu> mnudeleteadditionallocations{
      mnuDeleteLocation, "mnudeleteadditionallocations", {1}};
  platform::ui::Menu mnuRenameLocation{mnuAdditionalLocations, "mnuRenameLocation"};
  platform::ui::ControlArray<platform::ui::Menu> mnurenameadditionallocations{
      mnuRenameLocation, "mnurenameadditionallocations", {1}};
  platform::ui::Menu mnuSummaryAssessment{mnuAdditionalLocations, "mnuSummaryAssessment"};

  platform::ui::Menu mnuReports{*this, "mnuReports"};
  platform::ui::Menu mnuStatusOfReturns{mnuReports, "mnuStatusOfReturns"};

  platform::ui::Menu mnuHelp{*this, "mnuHelp"};
  platform::ui::Menu mnuTaxHelp{mnuHelp, "mnuTaxHelp"};
  platform::ui::Menu mnuProgramHelp{mnuHelp, "mnuProgramHelp"};
  platform::ui::Menu mnuHelpSep1{mnuHelp, "mnuHelpSep1"};
  platform::ui::Menu mnuOnTheWeb{mnuHelp, "mnuOnTheWeb"};
  platform::ui::Menu mnuHomePage{mnuOnTheWeb, "mnuHomePage"};
  platform::ui::Menu mnuProductInformation{mnuOnTheWeb, "mnuProductInformation"};
  platform::ui::Menu mnuFAQ{mnuOnTheWeb, "mnuFAQ"};
  platform::ui::Menu mnuOnlineSupport{mnuOnTheWeb, "mnuOnlineSupport"};
  platform::ui::Menu mnuSendFeedback{mnuOnTheWeb, "mnuSendFeedback"};
  platform::ui::Menu mnuStatePage{mnuHelp, "mnuStatePage"};
  platform::ui::Menu mnuWhatsNew{mnuHelp, "mnuWhatsNew"};
  platform::ui::Menu mnuCheckForUpdates{mnuHelp, "mnuCheckForUpdates"};
  platform::ui::Menu mnuHelpSep2{mnuHelp, "mnuHelpSep2"};
  platform::ui::Menu mnuAbout{mnuHelp, "mnuAbout"};

  // Refills the recent-file entries from the preferences file (entries whose key is absent keep
  // their caption and visibility).
  void RefreshRecentFiles();
  // Entry i of the three location menus: caption and check mark.
  void SetLocationMenuEntry(int index, const std::string& caption, bool checked);
  // Removes the entries loaded at run time (2 and up) of the three location menus; true when
  // there were any.
  bool RemoveLocationMenuEntries();
  // Runs f on each of the three location menus' entry arrays: display, delete, rename.
  template <class F>
  void ForEachLocationMenu(F&& f) {
    for (platform::ui::ControlArray<platform::ui::Menu>* array :
         {&mnudisplayadditionallocations, &mnudeleteadditionallocations, &mnurenameadditionallocations})
      f(*array);
  }
  // Takes the check mark off every entry of the three location menus.
  void UncheckLocationMenuEntries();

  // Moves every page and note window to fill the client area.
  void FitChildForms();

  // The menu operations other code calls.
  void mnuNew_Click();
  void mnuExit_Click();

  // Shows a clock time (days) as "hh:nn" and its charge at the preparer's hourly rate.
  void ShowClockTime(double days);

  // Billing clock (days).
  double ClockStart = 0;
  double ClockElapsed = 0;
  double ClockAccumulated = 0;

 private:
  void BuildMenus();
  void ConnectMenus();
  void ConnectHelpMenu();
  void OpenPageAndStepAside(const std::string& address);
  void BuildTabs();
  void Form_Load();
  void Form_Resize();
  void Form_QueryUnload(bool& cancel, int mode);
  void SSTab1_Click(int previousTab);
  void Toolbar1_ButtonClick(const std::string& key);
  int ExtensionsTab() const;
  void mnuOpen_Click();
  void mnuRecentFile_Click(int index);
  void mnuClose_Click();
  void mnuImportSingle_Click();
  void mnuPreferences_Click();
  void mnuNoRotate_Click();
  void mnuPreparer_Click();
  void chkTime_Click();
  void Timer1_Timer();
};

}  // namespace varno
