/*
 * Converts a batch of last year's returns into a chosen folder, one after another, through the
 * program's own open and save. O.K. copies the browser's list, puts up the progress display, runs
 * the files and finally restores the main window with an empty return. Events are processed
 * between files, so Cancel can set a flag that the loop checks before the next one. Each selected
 * file ends up with one outcome, and the outcomes form the closing report.
 */
#include "batch/batch_import.h"

#include <filesystem>

#include "batch/returns_browser.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/splash.h"
#include "shell/tax_year.h"

namespace varno::batch {

using namespace platform::ui;

namespace {

std::string CollapseDoubledSeparators(std::string path) {
  for (const char* doubled : {"\\\\", "//"}) {
    // The search resumes at the position just shortened, so a run of three or more separators also
    // shrinks to one.
    for (size_t at = path.find(doubled); at != std::string::npos; at = path.find(doubled, at)) path.erase(at, 1);
  }
  return path;
}

}  // namespace

frmBatchConvert::frmBatchConvert(Program& p) : Form(p.ui(), "frmBatchConvert"), program(p) {
  SetCaption("Browse for Destination Directory");
  SetBorderStyle(vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 5550, 2790);
  Label1.SetCaption("Please Select Directory where Converted Files will be Placed ");
  Label1.Move(120, 120, 5200, 285);
  Drive1.Move(120, 480, 3600, 315);
  Dir1.Move(120, 900, 3600, 1400);
  Command1.SetCaption("O.K.");
  Command1.Move(3960, 900, 1320, 375);
  Command2.SetCaption("Cancel");
  Command2.SetCancel(true);
  Command2.Move(3960, 1400, 1320, 375);
  Load.connect([this] { Form_Load(); });
  Drive1.Change.connect([this] { Drive1_Change(); });
  Command1.Click.connect([this] { Command1_Click(); });
  Command2.Click.connect([this] { Command2_Click(); });
}

frmBatchConvert& frmBatchConvert::Of(Program& program) {
  return program.Windows().WindowAs<frmBatchConvert>("frmBatchConvert");
}

std::string ImportStartFolder(Program& program) {
  std::string folder;
  program.ReadIniPath("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", folder);
  if (!folder.empty()) return folder;
  program.ReadIniPath("FILESOPENED" + YearText(), "FILE1", folder);
  folder = CollapseDoubledSeparators(folder);
  const size_t slash = folder.find_last_of("/\\");
  // The trailing separator is kept: "C:\RET\A.X21" gives "C:\RET\". An entry without a separator,
  // or no entry, falls through to the returns folder.
  if (slash != std::string::npos) return folder.substr(0, slash + 1);
  return program.ReturnsFolder();
}

void frmBatchConvert::Form_Load() {
  program.SizeAndCenterForm(*this, 370, 186);
  const std::string folder = ImportStartFolder(program);
  // Errors are ignored in both steps, so a start folder that no longer exists does not keep the
  // window from opening; the drive list then follows whatever path the folder list has.
  platform::RunIgnoringErrors([&] { Dir1.SetPath(folder); });
  platform::RunIgnoringErrors([&] { Drive1.SetDrive(Dir1.Path()); });
}

void frmBatchConvert::Drive1_Change() {
  try {
    Dir1.SetPath(Drive1.Drive());
  } catch (const platform::RuntimeError& e) {
    program.ui().MsgBox("Error = " + std::to_string(e.number) + kLf + kLf + e.description, vbOKOnly);
    // After the message the drive list goes back to the drive of the folder list, so the two do
    // not disagree after a failed change.
    platform::RunIgnoringErrors([&] { Drive1.SetDrive(Dir1.Path()); });
  }
}

void frmBatchConvert::Command2_Click() {
  // While a batch runs, this only leaves a request for RunBatch. Unloading here would take away
  // the form whose method is still running.
  if (running_) {
    stopRequested_ = true;
    return;
  }
  UnloadForm();
  if (program.Windows().IsWindowLoaded("WinSeek")) WinSeek::Of(program).Show();
}

std::string ImportTargetPath(const std::string& file, const std::string& destination, const std::string& letter) {
  const size_t slash = file.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Only the last dot counts, so "SMITH.CO.X21" keeps "SMITH.CO." and gets the new letter and year
  // after it.
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) throw platform::RuntimeError(platform::kErrInvalidCall);
  return JoinPath(destination, name.substr(0, dot + 1) + letter + TwoDigitYear());
}

// ---- O.K. ----

void frmBatchConvert::Command1_Click() {
  // RunBatch processes events, so a second click on O.K. can arrive during a batch; it must not
  // start another one inside the first.
  if (running_) return;
  // A folder highlighted in the list wins over the folder that is open.
  const std::string destination = Dir1.ListIndex() >= 0 ? Dir1.List(Dir1.ListIndex()) : Dir1.Path();
  bool fromFileList = false;
  // The list is copied before the browser is hidden and before any file is opened, so later
  // changes in the browser do not affect the batch.
  const std::vector<Source> sources = SourceList(fromFileList);
  // Running from here on: a Cancel while the progress window comes up stops the batch, it does
  // not unload this window under the batch.
  running_ = true;
  stopRequested_ = false;
  ShowProgress();
  std::vector<printing::BatchFileOutcome> outcomes;
  const bool completed = RunBatch(sources, fromFileList, destination, outcomes);
  running_ = false;
  // FinishBatch unloads this form, so the messages after it use only this reference and local
  // variables.
  Program& p = program;
  FinishBatch();
  if (!completed) p.ui().MsgBox("Invalid Directory", vbOKOnly);
  if (!outcomes.empty()) {
    p.ui().MsgBox(printing::BatchReport("Batch Import", "returns imported", outcomes), vbInformation, "Batch Import");
  }
}

// Search results contribute only the selected files. The plain file list contributes every entry
// with its selected flag, because progress is measured by position in that list. Without a loaded
// browser the list is empty and nothing is imported.
std::vector<frmBatchConvert::Source> frmBatchConvert::SourceList(bool& fromFileList) const {
  std::vector<Source> sources;
  fromFileList = false;
  if (!program.Windows().IsWindowLoaded("WinSeek")) return sources;
  const WinSeek& browser = WinSeek::Of(program);
  if (browser.SearchResultShown()) {
    for (const std::string& file : browser.SelectedFiles()) sources.push_back({file, true});
    return sources;
  }
  fromFileList = true;
  for (int i = 0; i < browser.filList.ListCount(); ++i) {
    sources.push_back({JoinPath(browser.lbldirectorypath.Caption(), browser.filList.List(i)),
                       browser.filList.Selected(i)});
  }
  return sources;
}

// The splash window shows the progress; the main window and the browser go out of sight. This
// window stays minimised but shown, so that its Cancel can stop the batch.
void frmBatchConvert::ShowProgress() {
  Splash& splash = program.SplashWindow();
  splash.Show(vbModeless);
  splash.Label1.SetCaption("Importing All");
  splash.Label2.SetCaption("Importing ...");
  splash.Label3.SetCaption("");
  program.ui().DoEvents();
  if (program.Windows().IsWindowLoaded("WinSeek")) {
    WinSeek::Of(program).Hide();
    WinSeek::Of(program).SetWindowState(vbMinimized);
  }
  program.MainWindow().Hide();
  program.MainWindow().SetWindowState(vbMinimized);
  SetWindowState(vbMinimized);
  platform::RunIgnoringErrors([&] { splash.ProgressBar1.SetValue(0); });
  program.ui().Screen().SetMousePointer(vbHourglass);
}

bool frmBatchConvert::RunBatch(const std::vector<Source>& sources, bool fromFileList, const std::string& destination,
                               std::vector<printing::BatchFileOutcome>& outcomes) {
  std::error_code ec;
  // The error_code overload does not throw: a missing or unreadable folder simply gives false,
  // which skips the loop and leads to "Invalid Directory".
  bool completed = std::filesystem::is_directory(destination, ec);
  size_t next = 0;
  if (completed) {
    // The preferences file is written once, when the batch ends (see RunBatchPrint).
    platform::ini::PreferencesFile::Hold recentFiles(program.Preferences());
    NotingDialogs noting(program.ui());
    Splash& splash = program.SplashWindow();
    // Dividing by the count less one lets the last file fill the bar: with 5 files, index 2 gives
    // 2/4, half of Max, and index 4 gives all of it. Lists of one or none use 1 to avoid dividing
    // by zero.
    const double divisor = sources.size() < 2 ? 1 : static_cast<double>(sources.size() - 1);
    for (; next < sources.size() && !stopRequested_ && completed; ++next) {
      if (sources[next].selected) {
        splash.Label3.SetCaption(sources[next].path);
        completed = platform::RunIgnoringErrors([&] {
          outcomes.push_back(ImportOne(noting, sources[next].path, destination));
        });
        // An error inside ImportOne, such as a file name without a dot, adds no outcome. Leaving
        // before next advances makes the loop at the end report this file along with those after
        // it.
        if (!completed) break;
      }
      if (fromFileList) {
        platform::RunIgnoringErrors([&] { splash.ProgressBar1.SetValue(splash.ProgressBar1.Max() * next / divisor); });
      }
      // The windows that the file's clearing unloaded go now, not at the end of the batch.
      program.ui().CollectUnloaded();
      // This is where a click on Cancel gets through; without it the flag could not change during
      // the loop.
      program.ui().DoEvents();
    }
  }
  // After a stop or failure, next stands on the first file not dealt with; after a full run there
  // is nothing left to add.
  for (; next < sources.size(); ++next) {
    if (sources[next].selected) outcomes.push_back({sources[next].path, false, "Not imported: the batch was stopped."});
  }
  return completed;
}

printing::BatchFileOutcome frmBatchConvert::ImportOne(NotingDialogs& noting, const std::string& file,
                                                      const std::string& destination) {
  printing::BatchFileOutcome outcome{file};
  // Prompts noted so far are discarded, so that a reason given for this file does not come from an
  // earlier one.
  noting.TakePrompts();
  program.MakeNew();
  if (!program.OpenReturnFile(file)) {
    outcome.note = printing::ReasonFrom(noting.TakePrompts(), "The file could not be opened.");
    return outcome;
  }
  if (program.Return().LastOpenWasImport && program.Windows().IsWindowLoaded("WinSeek")) WinSeek::Of(program).Show();
  // This year's file under last year's extension has nothing to import: it is reported, not re-saved.
  if (!program.Return().LastOpenWasImport) {
    outcome.note = "this year's file under last year's extension: nothing to import, nothing written";
    return outcome;
  }
  const std::string target = ImportTargetPath(file, destination, program.edition().extensionLetter);
  if (std::filesystem::exists(target)) {
    const int answer =
        program.ui().MsgBox("File " + target + " already exists." + kCrLf + "Do you wish to overwrite it?",
                            vbYesNo + vbDefaultButton2);
    // Any answer but Yes keeps the existing file, and No is the default button.
    if (answer != vbYes) {
      outcome.note = "Not written: " + target + " already exists and was kept.";
      return outcome;
    }
  }
  // Drops what was noted while opening and asking about the overwrite, so a failed save is
  // explained only by its own prompts.
  noting.TakePrompts();
  program.Return().PriorYearImported = false;  // the file is written where the batch says, without a Save As
  if (!program.SaveReturn(target)) {
    outcome.note = printing::ReasonFrom(noting.TakePrompts(), "The file could not be written.");
    return outcome;
  }
  outcome.done = true;
  outcome.note = target;
  return outcome;
}

// The browser goes, the flags are cleared and an empty new return is open again.
void frmBatchConvert::FinishBatch() {
  // UnloadForm is called halfway through, so the steps after it go through this reference instead
  // of the form's member.
  Program& p = program;
  p.MainWindow().mnuNew_Click();
  if (p.Windows().IsWindowLoaded("WinSeek")) p.Windows().UnloadWindow("WinSeek");
  p.Return().BatchPrintActive = false;
  UnloadForm();
  p.UnloadSplash();
  p.MainWindow().SetWindowState(vbNormal);
  p.MainWindow().Show();
  p.ui().Screen().SetMousePointer(vbArrow);
  p.Return().BatchRunActive = false;
}

}  // namespace varno::batch
