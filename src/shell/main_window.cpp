/*
 * Builds the application's main window in code and answers its events. The constructor lays out
 * the controls, fills the menus and tabs from tables and the edition's settings, then connects the
 * handlers. Menu and toolbar commands act on the shared Program, which holds the current return
 * with its path and changed flag. Leaving through the Exit item or by closing the window runs the
 * same questions, and Program's ExitRequested and ExitAnswer carry the outcome between the two
 * handlers. The billing clock counts in days and advances on timer ticks while its box is checked.
 */
#include "shell/main_window.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/basic/clock.h"
#include "platform/basic/runtime.h"
#include "platform/ini/profile.h"
#include "platform/os/launcher.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/help.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "shell/rollover_notes.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

// Each text becomes a button's key, which Toolbar1_ButtonClick compares, so a change here needs
// the same change there. The constructor replaces "Individual" with the edition's
// otherProgramButton, and the click handler tests for that text instead.
constexpr const char* kToolbarKeys[] = {"New",   "Open", "Save",       "Print",      "Cut",      "Copy",
                                        "Paste", "Undo", "Calculator", "Individual", "Extension"};

// The menus as designed: caption, shortcut, shown, enabled.
struct MenuDesign {
  // A pointer to member lets this constant table name the menus before a window exists; BuildMenus
  // applies it to its own window with this->*.
  Menu mdiMain::*menu;
  const char* caption;
  const char* shortcut;
  bool visible;
  bool enabled;
};
// Undo, Cut, Copy and Paste show their keys as part of the caption and leave the shortcut column
// empty, so BuildMenus sets no shortcut for them. Which menu an item hangs under is decided by the
// member declarations, not by the order of these rows.
const MenuDesign kMenus[] = {
    {&mdiMain::mnuFile, "&File", "", true, true},
    {&mdiMain::mnuNew, "&New", "Ctrl+N", true, true},
    {&mdiMain::mnuOpen, "&Open ...", "Ctrl+O", true, true},
    {&mdiMain::mnuClose, "&Close", "", true, true},
    {&mdiMain::mnuFileSep1, "-", "", true, true},
    {&mdiMain::mnuImportPriorYear, "&Import Prior Year", "", true, true},
    {&mdiMain::mnuImportSingle, "&Single Client", "", true, true},
    {&mdiMain::mnuImportMultiple, "&Multiple Clients", "", true, true},
    {&mdiMain::mnuImportAdditionalLocation, "&Additional Location", "", false, false},
    {&mdiMain::mnuConZelt, "Convert &Zelt...", "", false, true},
    {&mdiMain::mnuFileSep2, "-", "", true, true},
    {&mdiMain::mnuSave, "&Save", "Ctrl+S", true, true},
    {&mdiMain::mnuSaveAs, "Save &As ...", "", true, true},
    {&mdiMain::mnuFileSep3, "-", "", true, true},
    {&mdiMain::mnuPrint, "&Print ...", "Ctrl+P", true, true},
    {&mdiMain::mnuPrintPrev, "Print Pre&view", "", false, false},
    {&mdiMain::mnuBatchPrint, "&Batch Print...", "", true, true},
    {&mdiMain::mnuExit, "E&xit", "", true, true},
    {&mdiMain::mnuEdit, "&Edit", "", true, true},
    {&mdiMain::mnuUndo, "&Undo       Ctrl+Z", "", true, true},
    {&mdiMain::mnuEditSep1, "-", "", true, true},
    {&mdiMain::mnuCut, "Cu&t          Ctrl+X", "", true, true},
    {&mdiMain::mnuCopy, "&Copy       Ctrl+C", "", true, true},
    {&mdiMain::mnuPaste, "&Paste      Ctrl+V", "", true, true},
    {&mdiMain::mnuPreferences, "&Preferences", "", true, true},
    {&mdiMain::mnuNoRotate, "&Do Not Rotate Print", "", true, true},
    {&mdiMain::mnuPreparer, "&Preparer's Information...", "", true, true},
    {&mdiMain::mnuDefaultDirectories, "Default Direc&tories...", "", true, true},
    {&mdiMain::mnuAdvancedLetterOptions, "Advanced Letter Editor Options", "", false, true},
    {&mdiMain::mnuLetters, "&Letters", "", true, true},
    {&mdiMain::mnuPreparerLetter, "Preparer...", "", true, true},
    {&mdiMain::mnuBillingLetter, "Billing...", "", true, true},
    {&mdiMain::mnuAdditionalLocations, "&Additional Locations", "", true, true},
    {&mdiMain::mnuAddLocation, "&Add...", "", true, true},
    {&mdiMain::mnuDisplayLocation, "&Display/Change", "", true, true},
    {&mdiMain::mnuDeleteLocation, "&Delete", "", true, true},
    {&mdiMain::mnuRenameLocation, "&Rename", "", true, true},
    {&mdiMain::mnuSummaryAssessment, "&Summary Assessment...", "", true, true},
    {&mdiMain::mnuReports, "&Reports", "", true, true},
    {&mdiMain::mnuStatusOfReturns, "&Status of Returns ", "", true, true},
    {&mdiMain::mnuHelp, "&Help", "", true, true},
    {&mdiMain::mnuTaxHelp, "&Tax Help", "", true, true},
    {&mdiMain::mnuProgramHelp, "&Program Help", "", true, true},
    {&mdiMain::mnuHelpSep1, "-", "", true, true},
    {&mdiMain::mnuOnTheWeb, "Brellin on the &Web", "", true, true},
    {&mdiMain::mnuHomePage, "Brellin &Home Page", "", true, true},
    {&mdiMain::mnuProductInformation, "&Product Information", "", false, true},
    {&mdiMain::mnuFAQ, "Frequently Asked &Questions", "", false, true},
    {&mdiMain::mnuOnlineSupport, "Online &Support", "", false, true},
    {&mdiMain::mnuSendFeedback, "Send &Feedback", "", false, true},
    {&mdiMain::mnuStatePage, "Varevava Personal Property Web Page", "", false, true},
    {&mdiMain::mnuWhatsNew, "What's New", "", true, true},
    {&mdiMain::mnuCheckForUpdates, "Check for Updates", "", true, true},
    {&mdiMain::mnuHelpSep2, "-", "", true, true},
    {&mdiMain::mnuAbout, "&About", "", true, true},
};

}  // namespace

// The window keeps a reference to program, and its handlers use it on later events, so program
// must outlive the window.
mdiMain::mdiMain(Program& program) : MdiForm(program.ui(), "mdiMain"), program(program) {
  Move(0, 0, 9465, 5550);
  SetCaption(program.StartupCaption());

  Picture1.SetAlign(vbAlignTop);
  Picture1.SetHeight(405);
  Picture1.SetFont({"MS Sans Serif", 8.25, true});
  Toolbar1.Move(0, 0, 5400, 390);
  for (const char* key : kToolbarKeys) {
    std::string k = key;
    if (k == "Individual") k = program.edition().otherProgramButton;
    Toolbar1.AddButton(k, k).ToolTipText = k;
  }
  // The clock controls follow the toolbar from left to right without overlapping: the toolbar ends
  // at 5400, the box spans 5500 to 5755, the first label 5800 to 6900, the time 6900 to 7500, and
  // so on. Widening one means moving those after it.
  chkTime.Move(5500, 60, 255, 255);
  lblElapsedTime.Move(5800, 90, 1100, 255);
  lblElapsedTime.SetCaption("Elapsed Time:");
  lblClockTime.Move(6900, 90, 600, 255);
  lblClockTime.SetCaption("00:00");
  lblBillingsCaption.Move(7600, 90, 700, 255);
  lblBillingsCaption.SetCaption("Billings:");
  lblBillings.Move(8300, 90, 1000, 255);
  lblBillings.SetCaption("$0.00");

  Picture2.SetAlign(vbAlignTop);
  Picture2.SetHeight(825);
  SSTab1.Move(0, 0, 9400, 825);
  // The timer runs from the start, whether or not time is being billed; Timer1_Timer ignores the
  // ticks while chkTime is unchecked. At 10000 milliseconds the display can lag by up to ten
  // seconds.
  Timer1.SetInterval(10000);
  Timer1.SetEnabled(true);

  BuildMenus();
  BuildTabs();
  program.ConnectEditionMenus(*this);

  // The handlers are connected after the controls are filled. BuildTabs selects one tab after
  // another, and a Click raised by that must not reach SSTab1_Click, which would hide and show
  // page windows during construction.
  Load.connect([this] { Form_Load(); });
  Resize.connect([this] { Form_Resize(); });
  QueryUnload.connect([this](bool& cancel, int mode) { Form_QueryUnload(cancel, mode); });
  SSTab1.Click.connect([this](int previous) { SSTab1_Click(previous); });
  Toolbar1.ButtonClick.connect([this](ToolbarButton& button) { Toolbar1_ButtonClick(button.Key); });
  chkTime.Click.connect([this] { chkTime_Click(); });
  Timer1.Tick.connect([this] { Timer1_Timer(); });
}

void mdiMain::BuildMenus() {
  for (const MenuDesign& design : kMenus) {
    Menu& menu = this->*design.menu;
    menu.SetCaption(design.caption);
    if (*design.shortcut) menu.SetShortcut(design.shortcut);
    menu.SetVisible(design.visible);
    menu.SetEnabled(design.enabled);
  }
  // This has to follow the loop, because the table marks the item as visible and would override
  // the program's answer.
  mnuWhatsNew.SetVisible(program.HasWhatsNew());
  // The recent files: a separator and five entries, hidden until a file is listed.
  mnufilearray(0).SetCaption("-");
  mnufilearray(0).SetVisible(false);
  mnudisplayadditionallocations(1).SetCaption("");
  mnudeleteadditionallocations(1).SetCaption("");
  mnurenameadditionallocations(1).SetCaption("");

  ConnectMenus();
}

void mdiMain::ConnectMenus() {
  mnuNew.Click.connect([this] { mnuNew_Click(); });
  mnuOpen.Click.connect([this] { mnuOpen_Click(); });
  mnuClose.Click.connect([this] { mnuClose_Click(); });
  mnuImportSingle.Click.connect([this] { mnuImportSingle_Click(); });
  mnuSave.Click.connect([this] { program.SaveReturn(program.Return().CurrentReturnPath); });
  mnuSaveAs.Click.connect([this] { program.SaveReturnAs(program.Return().CurrentReturnPath); });
  mnuExit.Click.connect([this] { mnuExit_Click(); });
  mnufilearray.Connect(&Control::Click, [this](int index) { mnuRecentFile_Click(index); });
  // The edit commands send the classic Windows editing keys, Alt+Backspace, Shift+Delete,
  // Ctrl+Insert and Shift+Insert, so the control with the focus does the work and no handler needs
  // to know which control that is.
  mnuUndo.Click.connect([this] { program.ui().SendKeys("%{BACKSPACE}"); });
  mnuCut.Click.connect([this] { program.ui().SendKeys("+{DELETE}"); });
  mnuCopy.Click.connect([this] { program.ui().SendKeys("^{INSERT}"); });
  mnuPaste.Click.connect([this] { program.ui().SendKeys("+{INSERT}"); });
  mnuPreferences.Click.connect([this] { mnuPreferences_Click(); });
  mnuNoRotate.Click.connect([this] { mnuNoRotate_Click(); });
  mnuPreparer.Click.connect([this] { mnuPreparer_Click(); });
  mnuDefaultDirectories.Click.connect([this] { this->program.DefaultDirectories().Show(vbModeless); });
  mnuWhatsNew.Click.connect([this] { this->program.RolloverNotes().Show(vbModal); });
  ConnectHelpMenu();
}

void mdiMain::ConnectHelpMenu() {
  // The lambdas capture this reference by reference, which binds them to program.Deployment itself
  // and not to the local name, so they stay valid after the method returns. The addresses are read
  // at the click, not now.
  const DeploymentSettings& pages = program.Deployment;
  mnuTaxHelp.Click.connect([this] { ShowTaxHelpTopic(program, 50); });
  mnuProgramHelp.Click.connect([this] { ShowProgramHelpTopic(program, 50); });
  mnuHomePage.Click.connect([this, &pages] { OpenPageAndStepAside(pages.makerHomePage); });
  mnuStatePage.Click.connect([this, &pages] { OpenPageAndStepAside(pages.agencyPersonalPropertyUrl); });
  mnuProductInformation.Click.connect([this, &pages] { OpenUrlInBrowser(program, pages.makerProductInformationUrl); });
  mnuFAQ.Click.connect([this, &pages] { OpenUrlInBrowser(program, pages.makerFaqUrl); });
  mnuOnlineSupport.Click.connect([this, &pages] { OpenUrlInBrowser(program, pages.makerOnlineSupportUrl); });
  mnuSendFeedback.Click.connect([this, &pages] { OpenUrlInBrowser(program, pages.makerFeedbackUrl); });
  mnuCheckForUpdates.Click.connect([this] { platform::RunIgnoringErrors([this] { ShowUpdateNotice(program); }); });
  mnuAbout.Click.connect([this] { program.About().Show(vbModeless); });
}

// The browser comes to the front in the main window's place.
void mdiMain::OpenPageAndStepAside(const std::string& address) {
  platform::os::Launcher* launcher = program.services().launcher;
  // A missing launcher and a failed launch are treated alike: the user gets the message and the
  // window keeps its state. It is minimized only once OpenUrl has reported success.
  if (launcher == nullptr || !launcher->OpenUrl(address)) {
    program.ui().MsgBox("Could not find a browser");
    return;
  }
  SetWindowState(vbMinimized);
}

void mdiMain::BuildTabs() {
  const std::span<const TabPage> tabs = program.Tabs();
  SSTab1.SetTabs(static_cast<int>(tabs.size()));
  for (int i = 0; i < SSTab1.Tabs(); ++i) {
    // SetTabCaption takes no index and works on the selected tab, so each tab is selected before
    // it is named. The first tab is selected again at the end.
    SSTab1.SetTab(i);
    SSTab1.SetTabCaption(tabs[static_cast<std::size_t>(i)].caption);
  }
  SSTab1.SetTab(0);
}

void mdiMain::Form_Load() {
  for (int i = 1; i <= 5; ++i) {
    // Entry 0, the separator, exists from construction; entries 1 to 5 are created here. They must
    // be loaded before RefreshRecentFiles runs, since it skips an index that does not exist.
    Menu& entry = mnufilearray.Load(i);
    entry.SetCaption("");
    entry.SetVisible(false);
  }
  RefreshRecentFiles();
}

void mdiMain::RefreshRecentFiles() {
  const std::string section = "FILESOPENED" + YearText();
  for (int i = 1; i <= 5; ++i) {
    if (!mnufilearray.Exists(i)) continue;
    std::string path;
    if (program.ReadIniPath(section, "FILE" + std::to_string(i), path) > 0) {
      // The caption must stay the bare path, because mnuRecentFile_Click reads it back as the name
      // of the file to open.
      mnufilearray(i).SetCaption(path);
      mnufilearray(i).SetVisible(true);
      // One listed file is enough to show the separator, and nothing in this method hides it
      // again.
      mnufilearray(0).SetVisible(true);
    }
  }
}

void mdiMain::SetLocationMenuEntry(int index, const std::string& caption, bool checked) {
  ControlArray<Menu>* arrays[] = {&mnudisplayadditionallocations, &mnudeleteadditionallocations,
                                  &mnurenameadditionallocations};
  for (auto* array : arrays) {
    // An entry is loaded on first use and reused afterwards, so calling this again with the same
    // index updates the caption and check mark without adding a duplicate.
    Menu& entry = array->Exists(index) ? (*array)(index) : array->Load(index);
    entry.SetCaption(caption);
    entry.SetChecked(checked);
    entry.SetVisible(true);
  }
}

void mdiMain::UncheckLocationMenuEntries() {
  ForEachLocationMenu([](platform::ui::ControlArray<platform::ui::Menu>& array) {
    for (int index : array.Indexes()) array(index).SetChecked(false);
  });
}

bool mdiMain::RemoveLocationMenuEntries() {
  ControlArray<Menu>* arrays[] = {&mnurenameadditionallocations, &mnudeleteadditionallocations,
                                  &mnudisplayadditionallocations};
  // The highest index is taken over all three arrays, so entries are found even if the arrays
  // differ in length. If only entry 1 exists, last is 1, the loop below does not run and the
  // result is false.
  int last = 0;
  for (auto* array : arrays) {
    for (int index : array->Indexes()) last = std::max(last, index);
  }
  // The newest entries go first, in the reverse order of their loading.
  bool removed = false;
  // With entries 1 to 4, index 4 is unloaded from the rename, delete and display arrays, then 3,
  // then 2. Entry 1 belongs to the window's design and stays.
  for (int index = last; index >= 2; --index) {
    for (auto* array : arrays) {
      if (!array->Exists(index)) continue;
      array->Unload(index);
      removed = true;
    }
  }
  return removed;
}

void mdiMain::Form_Resize() {
  // The first resize only clears the flag; fitting the windows and widening the tab strip start
  // with the second.
  if (!program.FirstResizePending) {
    FitChildForms();
    SSTab1.SetWidth(ScaleWidth());
  }
  program.FirstResizePending = false;
}

void mdiMain::FitChildForms() {
  for (const char* name : program.FittedWindows()) program.FitWindow(name);
}

void mdiMain::SSTab1_Click(int /*previousTab*/) {
  for (const char* name : program.TabWindows()) {
    // Each window is hidden under its own error guard, so a failure on one does not keep the
    // others from being hidden or the new tab from being shown.
    platform::RunIgnoringErrors([&] {
      if (PageWindow* w = program.Windows().PageWindowByName(name)) w->Hide();
    });
  }
  program.ShowTab(SSTab1.Tab());
}

void mdiMain::Toolbar1_ButtonClick(const std::string& key) {
  // The fixed keys are compared before the edition's button text, so otherProgramButton must
  // differ from them or its branch is not reached. Errors from any command are dropped here and do
  // not leave the handler.
  platform::RunIgnoringErrors([&] {
    if (key == "New") mnuNew_Click();
    else if (key == "Open") mnuOpen_Click();
    else if (key == "Save") program.SaveReturn(program.Return().CurrentReturnPath);
    else if (key == "Print") program.ShowPrintDialog();
    else if (key == "Cut") program.ui().SendKeys("+{DELETE}");
    else if (key == "Copy") program.ui().SendKeys("^{INSERT}");
    else if (key == "Paste") program.ui().SendKeys("+{INSERT}");
    else if (key == "Undo") program.ui().SendKeys("%{BACKSPACE}");
    else if (key == "Calculator") program.ShowCalculator();
    else if (key == program.edition().otherProgramButton) {
      const std::string exe = program.edition().otherProgram;
      const std::string file = program.ProgramFolderSlash() + program.edition().otherProgramFile;
      // Without a launcher nothing is attempted and started stays false, which leads to the same
      // message as a failed start.
      bool started = program.services().launcher != nullptr && program.services().launcher->StartProgram(file, {});
      if (started) {
        SetWindowState(vbMinimized);
      } else {
        program.ui().MsgBox(exe + ".exe not found at " + program.services().programFolder);
      }
    } else if (key == "Extension") {
      // If no tab carries this window, ExtensionsTab returns 0: the first tab is selected and the
      // window is still brought to the front.
      SSTab1.SetTab(ExtensionsTab());
      PageWindow& w = program.Windows().Window("frmSpecialInstructions");
      w.ZOrder(0);
      w.Show();
    }
  });
}

// The edition's tab of the extensions window.
int mdiMain::ExtensionsTab() const {
  const std::span<const TabPage> tabs = program.Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (std::string_view(tabs[i].window) == "frmSpecialInstructions") return static_cast<int>(i);
  }
  return 0;
}

void mdiMain::mnuNew_Click() {
  if (!program.MakeNew()) return;
  // An empty path stands for a return that has no file yet; mnuExit_Click then saves through
  // SaveReturnAs instead of SaveReturn. The path is left alone when MakeNew refuses.
  program.Return().CurrentReturnPath = "";
  SetCaption(Program::NewReturnCaption());
}

void mdiMain::mnuOpen_Click() {
  platform::RunIgnoringErrors([&] {
    CMDialog1.InitDir = program.DefaultDirectory("Get", "Open");
    CMDialog1.CancelError = true;
    CMDialog1.FilterIndex = 1;
    const std::string yy = TwoDigitYear();
    // The filter is made of pairs of description and pattern, and FilterIndex 1 picks the first.
    // With extension letter "X" and year "24" the pattern is "*.X24"; the closing parenthesis here
    // completes the one that fileFilterWord has to open.
    CMDialog1.Filter = program.edition().fileFilterWord + yy + ")|*." + program.edition().extensionLetter + yy +
                       "|All Files (*.*)|*.*";
    CMDialog1.Flags = 4100;
    try {
      program.dialogs().ShowOpen(CMDialog1);
    } catch (const platform::RuntimeError& e) {
      // Cancelling can arrive as this error or as the cancelled flag tested below, and both end
      // quietly with the current return untouched. Other errors go on to the outer guard.
      if (e.number == platform::kErrCancel) return;
      throw;
    }
    if (CMDialog1.cancelled) return;
    std::string chosen = CMDialog1.FileName;
    // MakeNew comes after the dialog, so a cancelled dialog costs the user nothing, and before the
    // new path is set, so a refusal keeps the old one.
    if (!program.MakeNew()) return;
    program.Return().CurrentReturnPath = chosen;
    CMDialog1.InitDir = "";
    CMDialog1.FileName = "";
    program.OpenReturnFile(program.Return().CurrentReturnPath);
    // Scrolling page 1 back to the top is a courtesy with its own guard; by now the file has been
    // handled.
    platform::RunIgnoringErrors([&] { program.Windows().Window("frmPage1").VScroll1.SetValue(0); });
  });
}

void mdiMain::mnuRecentFile_Click(int index) {
  // Index 0 is the separator and has no file behind it.
  if (index < 1) return;
  std::string path = mnufilearray(index).Caption();
  if (!program.MakeNew()) return;
  program.Return().CurrentReturnPath = path;
  program.OpenReturnFile(program.Return().CurrentReturnPath);
}

void mdiMain::mnuClose_Click() {
  if (program.Return().ReturnChanged) {
    // The third button, Cancel, is the default, so pressing Enter by reflex keeps the return open.
    // Answering Yes goes on only if the save succeeds; No discards the changes.
    int answer = program.ui().MsgBox("Tax Forms Changed -- Do you wish to Save before closing?",
                                     vbYesNoCancel + vbQuestion + vbDefaultButton3, "Exit");
    if (answer == vbCancel) return;
    if (answer == vbYes && !program.SaveReturnAs(program.Return().CurrentReturnPath)) return;
    program.Return().ReturnChanged = false;
  }
  program.MakeNew();
  program.Return().CurrentReturnPath = "";
  SetCaption(Program::ClosedReturnCaption());
}

void mdiMain::mnuImportSingle_Click() {
  platform::RunIgnoringErrors([&] {
    // The filter is built as in mnuOpen_Click but with the prior year, so the dialog lists last
    // year's files first.
    const std::string yy = PriorTwoDigitYear();
    CMDialog1.CancelError = true;
    CMDialog1.FilterIndex = 1;
    CMDialog1.Filter = program.edition().fileFilterWord + yy + ")|*." + program.edition().extensionLetter + yy +
                       "|All Files (*.*)|*.*";
    CMDialog1.Flags = 4100;
    CMDialog1.FileName = "";
    CMDialog1.InitDir = program.DefaultDirectory("Get", "Import");
    try {
      program.dialogs().ShowOpen(CMDialog1);
    } catch (const platform::RuntimeError& e) {
      if (e.number != platform::kErrCancel) throw;
      // Both ways of cancelling put the dialog's folder back to the returns folder, so the import
      // folder does not linger in the shared CMDialog1.
      CMDialog1.InitDir = program.ReturnsFolder();
      return;
    }
    if (CMDialog1.cancelled) {
      CMDialog1.InitDir = program.ReturnsFolder();
      return;
    }
    std::string chosen = CMDialog1.FileName;
    CMDialog1.InitDir = "";
    if (SSTab1.Tab() == 0) {
      // A failure to move the focus must not stop the import, hence the separate guard.
      platform::RunIgnoringErrors([&] {
        if (Control* c = program.Windows().Window("frmPage1").FindControl("chkUsePreparer")) c->SetFocus();
      });
    }
    if (!program.MakeNew()) return;
    program.Return().CurrentReturnPath = chosen;
    // Only a completed import of last year's file marks the return changed.
    bool imported = program.OpenReturnFile(program.Return().CurrentReturnPath) && program.Return().LastOpenWasImport;
    if (imported) {
      SetCaption(Program::ChangedCaption(chosen));
      program.Return().ReturnChanged = true;
    }
  });
}

void mdiMain::mnuExit_Click() {
  // Set before the first question, so that a QueryUnload arriving while this method runs returns
  // at once and does not ask again. Each path that abandons the exit has to clear it, or a later
  // closing of the window would skip the questions.
  program.ExitRequested = true;
  if (program.Return().ReturnChanged) {
    int answer = program.ui().MsgBox("Tax Forms Changed -- Do you wish to Save before exit?",
                                     vbYesNoCancel + vbQuestion + vbDefaultButton3, "Exit");
    if (answer == vbCancel) {
      // This is the value of vbCancel, which Form_QueryUnload tests for to keep the window open.
      program.ExitAnswer = 2;
      program.ExitRequested = false;
      return;
    }
    if (answer == vbYes) {
      // A save that was cancelled or failed stops the exit as Cancel would.
      bool saved = !program.Return().CurrentReturnPath.empty()
                       ? program.SaveReturn(program.Return().CurrentReturnPath)
                       : program.SaveReturnAs(program.Return().CurrentReturnPath);
      if (!saved) {
        program.ExitAnswer = 2;
        program.ExitRequested = false;
        return;
      }
    }
  }
  // This question follows even after a successful save or a No to saving. The default is the
  // second button, No.
  int answer = program.ui().MsgBox("Are you sure you want to exit?", vbYesNo + vbCritical + vbDefaultButton2, "VARNO");
  program.ExitAnswer = static_cast<std::int16_t>(answer);
  if (answer == vbNo) {
    program.ExitRequested = false;
    return;
  }
  program.ui().End();
}

void mdiMain::Form_QueryUnload(bool& cancel, int /*mode*/) {
  // An exit already under way has asked its questions, so the window may close without repeating
  // them.
  if (program.ExitRequested) return;
  mnuExit_Click();
  if (program.ui().Ended()) return;
  // The exit dialogue reports through ExitAnswer: No comes from the final question, Cancel from
  // the save question or a save that did not go through.
  if (program.ExitAnswer == vbNo || program.ExitAnswer == vbCancel) cancel = true;
}

void mdiMain::mnuPreferences_Click() {
  std::string value;
  // The check mark is refreshed from the preferences file when the menu is opened. A missing
  // value, or one that does not parse as a boolean, leaves the mark as it was.
  if (program.ReadIniValue("PELVAR" + YearText(), "DO NOT ROTATE PRINT", value) > 0) {
    if (auto b = platform::ini::ParseIniBoolean(value)) mnuNoRotate.SetChecked(*b);
  }
}

void mdiMain::mnuNoRotate_Click() {
  mnuNoRotate.SetChecked(!mnuNoRotate.Checked());
  // The mark is flipped first and then written, so the file receives the new state. Section and
  // key must match those read in mnuPreferences_Click.
  program.WriteIniValue("PELVAR" + YearText(), "DO NOT ROTATE PRINT", mnuNoRotate.Checked() ? "True" : "False");
}

void mdiMain::mnuPreparer_Click() {
  frmPreparer& preparer = program.Preparer();
  // The settings are read before the window is shown, so it opens with the stored values each
  // time.
  preparer.ReadSettings("PELVAR" + YearText());
  preparer.Show(vbModeless);
}

// ---- Billing clock ----

void mdiMain::chkTime_Click() {
  program.MarkReturnChanged();
  platform::Clock* clock = program.ui().Clock();
  double now = clock != nullptr ? clock->Now() : 0;
  if (chkTime.Value() == 1) {
    // Checking the box starts a new stretch at the current time; ClockAccumulated keeps the
    // earlier stretches.
    ClockStart = now;
  } else {
    // Unchecking banks the total as of the last tick, and the next stretch is added to it.
    ClockAccumulated = ClockElapsed;
  }
}

void mdiMain::ShowClockTime(double days) {
  // Whole hours beyond 24 are shown and billed ("25:10"); seconds are not billed.
  long totalMinutes = static_cast<long>(vb::Int(days * 24 * 60 + 1e-7));
  long hours = totalMinutes / 60;
  long minutes = totalMinutes % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", hours, minutes);
  lblClockTime.SetCaption(text);
  double rate = vb::Val(program.Preparer().mskHourlyRate.Text());
  // The charge uses the whole minutes shown, so label and amount agree: at a rate of 60, "25:10"
  // costs 60 * (25 + 10/60) = 1510.
  double amount = rate * (static_cast<double>(hours) + static_cast<double>(minutes) / 60.0);
  lblBillings.SetCaption(vb::Format(amount, "Currency"));
}

void mdiMain::Timer1_Timer() {
  if (chkTime.Value() != 1) return;
  platform::Clock* clock = program.ui().Clock();
  // Without a clock the current stretch counts as zero and the banked time is shown unchanged.
  double now = clock != nullptr ? clock->Now() : ClockStart;
  // With 0.25 days banked and a stretch of 0.05 days, the total is 0.30 days, or 432 minutes,
  // shown as "07:12".
  ClockElapsed = ClockAccumulated + (now - ClockStart);
  ShowClockTime(ClockElapsed);
}

}  // namespace varno
