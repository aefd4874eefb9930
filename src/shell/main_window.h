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
  platform::ui::PictureBox Picture1;
  platform::ui::Toolbar Toolbar1;
  platform::ui::CheckBox chkTime;
  platform::ui::Label lblElapsedTime;
  platform::ui::Label lblClockTime;
  platform::ui::Label lblBillingsCaption;
  platform::ui::Label lblBillings;
  // Second strip: the tab strip.
  platform::ui::PictureBox Picture2;
  platform::ui::SSTab SSTab1;
  platform::ui::Timer Timer1;
  platform::ui::CommonDialogState CMDialog1;

  // Menus.
  platform::ui::Menu mnuFile;
  platform::ui::Menu mnuNew;
  platform::ui::Menu mnuOpen;
  platform::ui::Menu mnuClose;
  platform::ui::Menu mnuFileSep1;
  platform::ui::Menu mnuImportPriorYear;
  platform::ui::Menu mnuImportSingle;
  platform::ui::Menu mnuImportMultiple;
  platform::ui::Menu mnuImportAdditionalLocation;
  platform::ui::Menu mnuConZelt;
  platform::ui::Menu mnuFileSep2;
  platform::ui::Menu mnuSave;
  platform::ui::Menu mnuSaveAs;
  platform::ui::Menu mnuFileSep3;
  platform::ui::Menu mnuPrint;
  platform::ui::Menu mnuPrintPreview;
  platform::ui::Menu mnuBatchPrint;
  platform::ui::ControlArray<platform::ui::Menu> mnufilearray;
  platform::ui::Menu mnuExit;

  platform::ui::Menu mnuEdit;
  platform::ui::Menu mnuUndo;
  platform::ui::Menu mnuEditSep1;
  platform::ui::Menu mnuCut;
  platform::ui::Menu mnuCopy;
  platform::ui::Menu mnuPaste;

  platform::ui::Menu mnuPreferences;
  platform::ui::Menu mnuNoRotate;
  platform::ui::Menu mnuPreparer;
  platform::ui::Menu mnuDefaultDirectories;
  platform::ui::Menu mnuAdvancedLetterOptions;

  platform::ui::Menu mnuLetters;
  platform::ui::Menu mnuPreparerLetter;
  platform::ui::Menu mnuBillingLetter;

  platform::ui::Menu mnuAdditionalLocations;
  platform::ui::Menu mnuAddLocation;
  platform::ui::Menu mnuDisplayLocation;
  platform::ui::ControlArray<platform::ui::Menu> mnudisplayadditionallocations;
  platform::ui::Menu mnuDeleteLocation;
  platform::ui::ControlArray<platform::ui::Menu> mnudeleteadditionallocations;
  platform::ui::Menu mnuRenameLocation;
  platform::ui::ControlArray<platform::ui::Menu> mnurenameadditionallocations;
  platform::ui::Menu mnuSummaryAssessment;

  platform::ui::Menu mnuReports;
  platform::ui::Menu mnuStatusOfReturns;

  platform::ui::Menu mnuHelp;
  platform::ui::Menu mnuTaxHelp;
  platform::ui::Menu mnuProgramHelp;
  platform::ui::Menu mnuHelpSep1;
  platform::ui::Menu mnuOnTheWeb;
  platform::ui::Menu mnuHomePage;
  platform::ui::Menu mnuProductInformation;
  platform::ui::Menu mnuFAQ;
  platform::ui::Menu mnuOnlineSupport;
  platform::ui::Menu mnuSendFeedback;
  platform::ui::Menu mnuStatePage;
  platform::ui::Menu mnuWhatsNew;
  platform::ui::Menu mnuCheckForUpdates;
  platform::ui::Menu mnuHelpSep2;
  platform::ui::Menu mnuAbout;

  // Refills the recent-file entries from the preferences file (entries whose key is absent keep
  // their caption and visibility).
  void RefreshRecentFiles();
  // Entry i of the three location menus: caption and check mark.
  void SetLocationMenuEntry(int index, const std::string& caption, bool checked);
  // Removes the entries loaded at run time (2 and up) of the three location menus; true when
  // there were any.
  bool RemoveLocationMenuEntries();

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
  void ConnectHelpMenu();
  void OpenPageAndStepAside(const std::string& address);
  void BuildTabs();
  void Form_Load();
  void Form_Resize();
  void Form_QueryUnload(bool& cancel, int mode);
  void SSTab1_Click(int previousTab);
  void Toolbar1_ButtonClick(const std::string& key);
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
