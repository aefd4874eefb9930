/*
 * Lets the user gather return files, either from one folder or by a search through its subfolders,
 * and hands them to the batch print dialog or starts the import of prior year files. One window
 * serves both jobs: BatchImportActive in the program's return state decides which, and it has to
 * be set before the window loads, because the load fixes the buttons, instructions and file
 * pattern. Changes run from the drive list to the folder list and on to the file list, while a
 * search fills a second list with full paths. The captions of the Search and Exit buttons double
 * as the window's state. Unloading the window clears the batch flags, so the hand-offs only hide
 * it.
 */
#include "batch/returns_browser.h"

#include <filesystem>
#include <initializer_list>

#include "batch/batch_import.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "printing/print_dialog.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/splash.h"
#include "shell/tax_year.h"

namespace varno::batch {

using namespace platform::ui;

namespace {

// This caption and the next two are compared as well as shown: the click handlers read them back
// to tell a fresh window, a running search and a finished one apart. Set them through these
// constants, since a differing access key mark would already break the comparison.
constexpr const char* kSearchCaption = "&Search";
constexpr const char* kResetCaption = "&Reset";
constexpr const char* kExitCaption = "E&xit";
// Compared with the combo's text in cboFileType_Click, so the item added and the test must stay
// the same string.
constexpr const char* kAllFilesEntry = "All Files(*.*)";
// The error of a list that holds as many entries as it can.
constexpr int kErrListFull = 7;

// The lines of a text box, each ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // The last line gets its line end too, and an empty string yields a blank line: {"a", ""}
  // becomes "a", CR LF, CR LF.
  for (const std::string& line : lines) text += line + kCrLf;
  return text;
}

// The extension comes without its dot, as in "C25"; the text supplies the dot.
std::string BatchPrintInstructions(const std::string& extension) {
  return Lines({"*** Batch Print Instructions ***",
                "",
                "To perform an batch print of more than one client follow the steps ",
                "below.",
                "",
                "1.  Select the drive that contains your data files.",
                "",
                "2.  Select the folder that contains the your data files.",
                "",
                "NOTE: You may also click on the search button and a search ",
                "mechanism is initiated to find your data files.  The search will begin ",
                "at the directory shown and then search all the subdirectories.  ",
                "Therefore, if you use the search feature, you may want to go to the ",
                "highest directory such as the root directory to begin your search.  ",
                "This will increase your chances of finding your data files.",
                "",
                "3.  If there are data files present then their file names will appear ",
                "in the files list.  If no files appear than repeat steps 1 and 2.  The  ",
                "files will have the extension ." + extension + ".",
                "",
                "4.  Highlight the files you wish to batch print by clicking on them or ",
                "click on the select all button.",
                "",
                "5.  Click on the print button.",
                "",
                "6.  The print screen will come up and you may print as you would a ",
                "single return.  ",
                "",
                "*** End of Instructions ***"});
}

// Expects the prior year's extension, since an import reads last year's files; as above, without
// the dot.
std::string ImportInstructions(const std::string& extension) {
  return Lines({"*** Import Instructions ***",
                "",
                "To perform an import of more than one client from the previous ",
                "year follow the steps below.",
                "",
                "1.  Select the drive that contains your data files from the previous ",
                "year.",
                "",
                "2.  Select the folder that contains your data files from the ",
                "previous year.",
                "",
                "NOTE: You may also click on the search button and a search ",
                "mechanism is initiated to find your data files.  The search will begin ",
                "at the directory shown and then search all the subdirectories.  ",
                "Therefore, if you use the search feature, you may want to go to the ",
                "highest directory such as the root directory to begin your search.  ",
                "This will increase your chances of finding your data files.",
                "",
                "3.  If there are previous year's data files present then their file ",
                "names will appear in the files list.  If no files appear then repeat",
                "steps 1 and 2.  Prior year files will have the extension ." + extension + ".",
                "",
                "4.  Highlight the files you wish to import by clicking on them or ",
                "click on the select all button.",
                "",
                "5.  Click on the import button.",
                "",
                "6.  Select the destination drive and folder and click on OK.  Your ",
                "data files will be converted and placed in the destination folder ",
                "specified.",
                "",
                "*** End of Instructions ***"});
}

void DesignInstructions(TextBox& box, const std::string& text, double top) {
  box.SetMultiLine(true);
  // Locked rather than disabled, so the text can still be scrolled and copied but not edited.
  box.SetLocked(true);
  box.SetScrollBars(2);  // vertical
  box.SetText(text);
  box.SetTabStop(false);
  box.Move(120, top, 8460, 1800);
}

}  // namespace

// Connect runs last, so the texts and captions set while the controls are laid out reach none of
// this form's handlers.
WinSeek::WinSeek(Program& p) : Form(p.ui(), "WinSeek"), program(p) {
  Design();
  DesignFolderView();
  Connect();
}

WinSeek& WinSeek::Of(Program& program) { return program.Windows().WindowAs<WinSeek>("WinSeek"); }

void WinSeek::Design() {
  SetCaption("Batch Processing");
  SetStartUpPosition(vbStartUpOwner);
  SetBorderStyle(vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(kPageGrey);
  SetFont({"MS Sans Serif", 8.25, true});
  Move(0, 0, 8805, 6495);
  cmdSearch.SetCaption(kSearchCaption);
  // Enter can start a search while the focus is still in the folder list; cmdSearch_Click has a
  // check for that case.
  cmdSearch.SetDefault(true);
  cmdSearch.Move(6600, 240, 1800, 375);
  cmdExit.SetCaption(kExitCaption);
  // Esc therefore runs cmdExit_Click, which stops a running search first and closes the window
  // only when none is running.
  cmdExit.SetCancel(true);
  cmdExit.Move(6600, 720, 1800, 375);
  CmdSelectAll.SetCaption("Select All");
  CmdSelectAll.Move(6600, 1200, 1800, 375);
  CmdPrint.SetCaption("&Print");
  CmdPrint.Move(6600, 1680, 1800, 375);
  CmdImport.SetCaption("Import");
  CmdImport.Move(6600, 2160, 1800, 375);
  lblViewData.SetBorderStyle(1);
  lblViewData.SetVisible(false);
  lblViewData.Move(6000, 2640, 2640, 1200);
  Label2.SetCaption("Please Read Instructions Below.");
  Label2.SetForeColor(0x0000FF);
  Label2.SetFont({"MS Sans Serif", 13.5, true});
  Label2.Move(120, 3960, 8460, 360);
  const std::string letter = program.edition().extensionLetter;
  // Both texts are filled whatever the mode, and Form_Load hides the one that does not apply. With
  // the letter C and the year 25 the first names .C25 and the second .C24.
  DesignInstructions(txtBatchPrintInstructions, BatchPrintInstructions(letter + TwoDigitYear()), 4380);
  DesignInstructions(txtImportInstructions, ImportInstructions(letter + PriorTwoDigitYear()), 4400);
}

void WinSeek::DesignFolderView() {
  Picture1.Move(120, 120, 6300, 3720);
  Picture1.SetBackColor(kPageGrey);
  lblFileName.SetCaption("File &Name:");
  lblFileName.Move(120, 60, 2600, 240);
  txtSearchSpec.SetText("*.*");
  txtSearchSpec.Move(120, 300, 2600, 300);
  // In simple multi-select each click turns one file on or off without Ctrl, and such a click also
  // previews the file.
  filList.SetMultiSelect(vbMultiSelectSimple);
  filList.Move(120, 660, 2600, 2160);
  lblFileType.SetCaption("List Files of &Type");
  lblFileType.Move(120, 2880, 2600, 240);
  cboFileType.SetStyle(vbComboDropdownList);
  cboFileType.Move(120, 3120, 2600, 315);
  // Lies over the text part of the type combo and is 300 units narrower, which leaves the
  // drop-down arrow free. It shows the pattern until the first choice in the combo hides it.
  txtListFilesType.Move(120, 3120, 2300, 315);
  lblDirectories.SetCaption("&Directories:");
  lblDirectories.Move(3000, 60, 3100, 240);
  lbldirectorypath.Move(3000, 300, 3100, 300);
  dirList.Move(3000, 660, 3100, 2160);
  lblDrives.SetCaption("Dri&ves:");
  lblDrives.Move(3000, 2880, 3100, 240);
  drvList.Move(3000, 3120, 3100, 315);
  // Has the same rectangle as Picture1: the search results take the place of the folder view until
  // ResetFileSearch hides them.
  Picture2.Move(120, 120, 6300, 3720);
  Picture2.SetBackColor(kPageGrey);
  Picture2.SetVisible(false);
  lblFilesFound.SetCaption("&Files Found:");
  lblFilesFound.Move(120, 60, 1500, 240);
  lblCount.SetCaption("0");
  lblCount.Move(1700, 60, 1200, 240);
  lstFoundFiles.SetMultiSelect(vbMultiSelectSimple);
  lstFoundFiles.Move(120, 360, 6000, 3240);
}

void WinSeek::Connect() {
  Load.connect([this] { Form_Load(); });
  // Closing the browser in any way ends its batches, the batch print included: a print dialog left
  // open would otherwise take its next Print for a batch and clear the open return.
  QueryUnload.connect([this](bool&, int) {
    program.Return().BatchImportActive = false;
    program.Return().BatchRunActive = false;
    program.Return().BatchPrintActive = false;
  });
  cmdSearch.Click.connect([this] { cmdSearch_Click(); });
  cmdExit.Click.connect([this] { cmdExit_Click(); });
  CmdSelectAll.Click.connect([this] { CmdSelectAll_Click(); });
  CmdPrint.Click.connect([this] { CmdPrint_Click(); });
  CmdImport.Click.connect([this] { CmdImport_Click(); });
  cboFileType.Click.connect([this] { cboFileType_Click(); });
  // The file list follows the pattern box, so code that changes the pattern sets this text and
  // leaves filList to the handler.
  txtSearchSpec.Change.connect([this] { filList.SetPattern(txtSearchSpec.Text()); });
  txtSearchSpec.GotFocus.connect([this] {
    // Selects the whole pattern, so that typing replaces it.
    txtSearchSpec.SetSelStart(0);
    txtSearchSpec.SetSelLength(static_cast<int>(txtSearchSpec.Text().size()));
  });
  drvList.Change.connect([this] { drvList_Change(); });
  dirList.Change.connect([this] { dirList_Change(); });
  // A folder that is only highlighted is opened when the focus leaves the list, so the file list
  // shows the folder the user last pointed at.
  dirList.LostFocus.connect([this] { dirList.SetPath(dirList.List(dirList.ListIndex())); });
  filList.Click.connect([this] {
    // While Select All runs, clicks raised by the selecting are ignored; otherwise every file
    // would be opened for its preview. A negative index means that no entry is current.
    if (selectingAll_ || filList.ListIndex() < 0) return;
    Preview(JoinPath(lbldirectorypath.Caption(), filList.List(filList.ListIndex())));
  });
  lstFoundFiles.Click.connect([this] {
    if (selectingAll_ || lstFoundFiles.ListIndex() < 0) return;
    // Entries of the found list are full paths already, unlike the bare names in filList.
    Preview(lstFoundFiles.List(lstFoundFiles.ListIndex()));
  });
}

// Read from the shared return state each time, not stored in the form, so clearing the flag
// changes the answer for a browser that is still open.
bool WinSeek::ImportMode() const { return program.Return().BatchImportActive; }

// ---- Load ----

void WinSeek::Form_Load() {
  if (ImportMode()) {
    // The Import button moves into the place of the Print button, which is hidden next.
    CmdImport.Move(CmdPrint.Left(), CmdPrint.Top());
    CmdPrint.SetVisible(false);
    txtBatchPrintInstructions.SetVisible(false);
  } else {
    CmdImport.SetVisible(false);
    txtImportInstructions.SetVisible(false);
  }
  SetStartFolder(BrowserStartFolder(program, ImportMode()));
}

// Tries three sources in turn: the default folder in the preferences for the mode, the folder of
// the most recent file, then the program's returns folder. The preference sections carry the year,
// so another year's entries are not found.
std::string BrowserStartFolder(Program& program, bool importMode) {
  std::string folder;
  program.ReadIniPath("DEFAULTDIRECTORIES" + YearText(), importMode ? "LASTYEAR" : "THISYEAR", folder);
  if (!folder.empty()) return folder;
  program.ReadIniPath("FILESOPENED" + YearText(), "FILE1", folder);
  const size_t slash = folder.find_last_of("/\\");
  // Keeps the separator: "C:\Data\Firm.C25" gives "C:\Data\". An entry without any separator, or
  // an empty one, falls through to the returns folder.
  if (slash != std::string::npos) return folder.substr(0, slash + 1);
  return program.ReturnsFolder();
}

// Each step on its own: a folder or drive that no longer exists is reported and the next step
// still runs.
void WinSeek::SetStartFolder(const std::string& folder) {
  // SelectedFiles and the preview build paths from this caption, so it is set here as well as in
  // dirList_Change.
  lbldirectorypath.SetCaption(folder);
  const auto step = [this](const std::function<void()>& work) {
    if (!platform::RunIgnoringErrors(work)) program.ui().MsgBox("Invalid Directory - Check Preferences", vbOKOnly);
  };
  // The drive goes first, because its Change handler moves the folder list to the drive; the next
  // step then sets the exact folder. The other way round, the drive could pull the list away from
  // it.
  step([&] { drvList.SetDrive(folder); });
  step([&] { dirList.SetPath(folder); });
  step([&] { SetUpMode(); });
}

void WinSeek::SetUpMode() {
  const std::string word = program.edition().browserFileTypeWord;
  const std::string year = ImportMode() ? PriorTwoDigitYear() : TwoDigitYear();
  // With the letter C and the year 25 this is "*.C25" for printing, and "*.C24" for an import.
  returnPattern_ = "*." + program.edition().extensionLetter + year;
  cboFileType.Clear();
  // Only the closing parenthesis is added here, so the edition's word has to bring the opening
  // one. This entry must stay first, since cboFileType_Click recognises it by index 0.
  cboFileType.AddItem(word + year + ")");
  if (!ImportMode()) cboFileType.AddItem(kAllFilesEntry);
  txtListFilesType.SetText(returnPattern_);
  txtSearchSpec.SetText(returnPattern_);
}

// ---- Lists ----

void WinSeek::cboFileType_Click() {
  // Uncovers the combo, which from now on shows the chosen type itself.
  txtListFilesType.SetVisible(false);
  const std::string entry = cboFileType.Text();
  if (entry == kAllFilesEntry) {
    txtSearchSpec.SetText("*.*");
  } else if (cboFileType.ListIndex() == 0) {
    txtSearchSpec.SetText(returnPattern_);
  }
}

// A drive that cannot be read turns the drive list back to the folder list's drive, silently.
void WinSeek::drvList_Change() {
  try {
    // Setting the path raises dirList_Change, which carries the new folder on to the file list and
    // the path caption.
    dirList.SetPath(drvList.Drive());
  } catch (const platform::RuntimeError&) {
    platform::RunIgnoringErrors([&] { drvList.SetDrive(dirList.Path()); });
  }
}

void WinSeek::dirList_Change() {
  filList.SetPath(dirList.Path());
  lbldirectorypath.SetCaption(dirList.Path());
}

// Adds a slash only where the folder does not end in one: "C:\Data\" and "a.C25" give
// "C:\Data\a.C25", while "/data" gives "/data/a.C25". An empty folder yields "/a.C25".
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
  return folder + "/" + name;
}

// ---- Preview ----

// A field of the edition's page 1, found by name so that both editions' page 1 serve.
std::string WinSeek::PageOneText(const std::string& control) {
  platform::ui::Form* page1 = program.Windows().FormByName("frmPage1");
  platform::ui::Control* field = page1 == nullptr ? nullptr : page1->FindControl(control);
  // A missing page or control gives an empty text, so a caller needs no check of its own.
  return field == nullptr ? std::string() : field->DefaultValue().ToText();
}

// Shows a file's name and address by opening it as the open return, reading page 1 and then
// calling the New command. The file is really loaded, so a preview replaces whatever page 1 held
// before.
void WinSeek::Preview(const std::string& path) {
  lblViewData.SetVisible(true);
  program.OpenReturnFile(path);
  // An import in import mode shows the browser again, as every accepted import of a batch does.
  if (program.Return().LastOpenWasImport && ImportMode()) Show();
  // Read before mnuNew_Click, while the file's values are still on page 1. An empty field keeps
  // its line or comma, so the city stays on the fourth line even without a second address line.
  lblViewData.SetCaption(PageOneText("txtNameOfBusiness") + kCrLf + PageOneText("txtAddress1") + kCrLf +
                         PageOneText("txtAddress2") + kCrLf + PageOneText("txtMailingAddressCity") + ", " +
                         PageOneText("txtMailingAddressState") + ", " + PageOneText("txtMailingAddressZipCode"));
  program.MainWindow().mnuNew_Click();
  // Brings the browser back to the front after the open and the New command have worked on other
  // windows.
  ZOrder(0);
}

// ---- Search ----

bool WinSeek::SearchResultShown() const { return cmdSearch.Caption() != kSearchCaption; }

void WinSeek::cmdSearch_Click() {
  lblViewData.SetVisible(false);
  // After a search the same button means Reset: it returns to the folder view and starts no new
  // search. Each search therefore begins with an empty found list.
  if (cmdSearch.Caption() == kResetCaption) {
    ResetFileSearch();
    platform::RunIgnoringErrors([&] { txtSearchSpec.SetFocus(); });
    return;
  }
  // A folder that is highlighted but not yet open is only opened by this click; the search needs a
  // second one. It thus starts from the folder whose contents are on show.
  const std::string highlighted = dirList.List(dirList.ListIndex());
  if (highlighted != dirList.Path()) {
    dirList.SetPath(highlighted);
    return;
  }
  Picture2.SetVisible(true);
  // From here until the caption is set back, cmdExit_Click takes a click as a request to stop the
  // search.
  cmdExit.SetCaption("Cancel");
  filList.SetPattern(txtSearchSpec.Text());
  program.ui().Screen().SetMousePointer(vbArrowHourglass);
  // Must be cleared before each search, as AddFoundFiles adds nothing while a failure is recorded.
  searchFailed_ = false;
  SearchSubfolders(dirList.Path(), "");
  // The walk has moved the folder list about, so the file list is pointed at the folder where it
  // ended.
  platform::RunIgnoringErrors([&] { filList.SetPath(dirList.Path()); });
  // Set after a cancelled search too, so the files found until then can be selected and handed on.
  cmdSearch.SetCaption(kResetCaption);
  platform::RunIgnoringErrors([&] { cmdSearch.SetFocus(); });
  cmdExit.SetCaption(kExitCaption);
  program.ui().Screen().SetMousePointer(vbDefault);
}

// Walks the tree depth first by moving the visible folder list itself. For /a with the subfolders
// b and c it visits c, then b, and lists the files of /a last. `backup` is the folder to return
// to, empty for the top call. The result is true when the walk was stopped in this very call, by a
// Cancel or an error.
bool WinSeek::SearchSubfolders(const std::string& folder, const std::string& backup) {
  try {
    // Set before DoEvents, since a Cancel click is handled inside that call and clears the flag
    // again; the next line then sees it.
    searchGoesOn_ = true;
    program.ui().DoEvents();
    if (!searchGoesOn_) return true;
    // The count is taken once, while the list still shows this folder, and runs down: with 3
    // subfolders the indexes used are 2, 1 and 0.
    for (int n = dirList.ListCount(); n > 0 && searchGoesOn_; --n) {
      const std::string old = dirList.Path();
      // Goes back to this folder in each round, because List(n - 1) is an index into its
      // subfolders and not into those of the folder visited last.
      dirList.SetPath(folder);
      bool abandon = false;
      if (dirList.ListCount() > 0) {
        dirList.SetPath(dirList.List(n - 1));
        // The call below returns the list to `old` when it finishes normally.
        abandon = SearchSubfolders(dirList.Path(), old);
      }
      // A stopped subfolder ends this folder without listing its files. The callers above get
      // false, but their loops end on the cleared searchGoesOn_.
      if (abandon) return false;
    }
    // The folder list stands on this folder again after its subfolders, and the file list has
    // followed it, so the files added are this folder's own.
    AddFoundFiles();
    if (!backup.empty()) dirList.SetPath(backup);
    return false;
  } catch (const platform::RuntimeError& e) {
    // A full list ends the search with its own message; any other failure is reported and ends
    // the search, and the program goes on. The cleared flag keeps the folders above from
    // searching on (and failing again); after a failure they add no files either, since the
    // folder view was left where it failed and its files are already listed.
    searchGoesOn_ = false;
    searchFailed_ = true;
    program.ui().MsgBox(e.number == kErrListFull ? "You've filled the listbox. Search being abandoned..."
                                                 : e.description,
                        vbOKOnly);
    return true;
  }
}

void WinSeek::AddFoundFiles() {
  if (searchFailed_) return;
  for (int i = 0; i < filList.ListCount(); ++i) {
    // Stored as a full path, because the found list mixes files from many folders.
    lstFoundFiles.AddItem(JoinPath(dirList.Path(), filList.List(i)));
    // The caption is the counter itself: the number is read back and raised by one per file, so it
    // runs on across folders until a reset writes "0".
    lblCount.SetCaption(platform::vb::Str(platform::vb::Val(lblCount.Caption()) + 1));
  }
}

void WinSeek::ResetFileSearch() {
  lstFoundFiles.Clear();
  lblCount.SetCaption("0");
  // Also ends a walk that is still under way, at its next check of the flag.
  searchGoesOn_ = false;
  Picture2.SetVisible(false);
  lblViewData.SetVisible(false);
  cmdSearch.SetCaption(kSearchCaption);
  cmdExit.SetCaption(kExitCaption);
  Picture1.SetVisible(true);
  std::error_code ec;
  // A reset goes to the program's current folder, not to the start folder from the preferences.
  // With an error code passed, a failure here gives an empty path instead of an exception.
  const std::string current = std::filesystem::current_path(ec).string();
  platform::RunIgnoringErrors([&] {
    dirList.SetPath(current);
    drvList.SetDrive(dirList.Path());
  });
}

void WinSeek::cmdExit_Click() {
  // While a search runs the button only clears the flag. The window stays open, and the walk ends
  // by itself at its next check.
  if (cmdExit.Caption() != kExitCaption) {
    searchGoesOn_ = false;
    return;
  }
  program.Return().BatchPrintActive = false;
  program.Return().BatchImportActive = false;
  program.Return().BatchRunActive = false;
  UnloadForm();
}

// ---- Select All ----

void WinSeek::CmdSelectAll_Click() {
  Splash& splash = program.SplashWindow();
  splash.Show(vbModeless);
  splash.Label1.SetCaption("Selecting All");
  splash.Label2.SetCaption("Selecting ...");
  splash.Label3.SetCaption("");
  // Lets the splash window paint before the selecting, which handles no events in between, begins.
  program.ui().DoEvents();
  Form& main = program.MainWindow();
  for (Form* window : {static_cast<Form*>(this), &main}) {
    window->Hide();
    window->SetWindowState(vbMinimized);
  }
  platform::RunIgnoringErrors([&] { splash.ProgressBar1.SetValue(0); });
  lblViewData.SetVisible(false);
  SelectEveryFile();
  // Restored in the opposite order, the browser last, so that it comes up over the main window.
  for (Form* window : {&main, static_cast<Form*>(this)}) {
    window->SetWindowState(vbNormal);
    window->Show();
  }
  program.UnloadSplash();
}

void WinSeek::SelectEveryFile() {
  selectingAll_ = true;
  // Selects in whichever list is on show, the same choice SelectedFiles makes when it collects;
  // the two have to agree. Only the folder view moves the progress bar.
  if (SearchResultShown()) {
    for (int i = 0; i < lstFoundFiles.ListCount(); ++i) lstFoundFiles.SetSelected(i, true);
  } else {
    auto& bar = program.SplashWindow().ProgressBar1;
    const int count = filList.ListCount();
    // The last file has index count - 1, so this divisor brings the bar to its maximum there: 5
    // files give 0, 1/4, 1/2, 3/4 and 1 of it. A single file divides by 1 instead of 0 and leaves
    // the bar at 0.
    const double divisor = count < 2 ? 1 : count - 1;
    for (int i = 0; i < count; ++i) {
      filList.SetSelected(i, true);
      // An error from the bar is ignored so that it cannot stop the selecting half way, which
      // would leave selectingAll_ set and the previews off.
      platform::RunIgnoringErrors([&] { bar.SetValue(bar.Max() * i / divisor); });
    }
  }
  selectingAll_ = false;
}

// Returns full paths in list order, from the found files after a search and otherwise from the
// folder view. The result is empty when nothing is selected.
std::vector<std::string> WinSeek::SelectedFiles() const {
  std::vector<std::string> files;
  if (SearchResultShown()) {
    for (int i = 0; i < lstFoundFiles.ListCount(); ++i) {
      if (lstFoundFiles.Selected(i)) files.push_back(lstFoundFiles.List(i));
    }
    return files;
  }
  for (int i = 0; i < filList.ListCount(); ++i) {
    if (filList.Selected(i)) files.push_back(JoinPath(lbldirectorypath.Caption(), filList.List(i)));
  }
  return files;
}

// ---- The hand-offs ----

void WinSeek::CmdPrint_Click() {
  program.Return().BatchPrintActive = true;
  // Hidden and not unloaded, since unloading would run the QueryUnload handler and clear the
  // BatchPrintActive flag just set.
  Hide();
  printing::frmVARNO& dialog = printing::frmVARNO::Of(program);
  dialog.OptPrintSelectedPages.SetEnabled(false);
  dialog.OptPrintCurrentPage.SetEnabled(false);
  // Handed over before the dialog is shown, as a copy of the selection at this moment; it may be
  // empty.
  dialog.BatchFiles = SelectedFiles();
  dialog.Show(vbModeless);
}

void WinSeek::CmdImport_Click() {
  program.Return().BatchPrintActive = true;
  // Hidden for the same reason as in CmdPrint_Click: an unload would clear BatchImportActive, on
  // which ImportMode depends.
  Hide();
  frmBatchConvert::Of(program).Show(vbModeless);
}

// ---- The menus ----

// A browser open in the other mode goes first: its mode is set when it loads.
void ShowBatchPrintBrowser(Program& program) {
  if (program.Windows().IsWindowLoaded("WinSeek")) program.Windows().UnloadWindow("WinSeek");
  // Set before the window is created, as Form_Load takes its mode from it.
  program.Return().BatchImportActive = false;
  WinSeek::Of(program).Show(vbModeless, &program.MainWindow());
}

void ShowBatchImportBrowser(Program& program) {
  // A refusal by MakeNew ends the command here, so a browser already open stays open with its
  // flags.
  if (!program.MakeNew()) return;
  if (program.Windows().IsWindowLoaded("WinSeek")) program.Windows().UnloadWindow("WinSeek");
  program.Return().CurrentReturnPath = "";
  program.SetMainCaption(Program::NewReturnCaption());
  // Both flags are set after the old browser is unloaded, because its QueryUnload handler clears
  // them, and before the new one loads and reads its mode.
  program.Return().BatchImportActive = true;
  program.Return().BatchRunActive = true;
  WinSeek::Of(program).Show(vbModeless, &program.MainWindow());
}

}  // namespace varno::batch
