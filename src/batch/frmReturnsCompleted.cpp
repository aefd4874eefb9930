/*
 * Lets the user pick the folder whose return files go into the status report. The drive list
 * drives the folder list, which drives the file list, and the file list is filtered to this
 * edition's returns of the year. Continue opens the report while this window is still loaded,
 * because the report takes its files from here.
 */
#include "batch/frmReturnsCompleted.h"

#include "assessment/window_placement.h"
#include "batch/frmStatusOfReturns.h"
#include "platform/basic/errors.h"
#include "shell/default_directories.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::batch {

using namespace platform::ui;

frmReturnsCompleted::frmReturnsCompleted(Program& p) : Form(p.ui(), "frmReturnsCompleted"), program(p) {
  Design();
  dirDirectory.Change.connect([this] { dirDirectory_Change(); });
  drvDriveList.Change.connect([this] { drvDriveList_Change(); });
  Command1.Click.connect([this] { Command1_Click(); });
  Command2.Click.connect([this] { Command2_Click(); });
}

frmReturnsCompleted& frmReturnsCompleted::Of(Program& program) {
  return program.Windows().WindowAs<frmReturnsCompleted>("frmReturnsCompleted");
}

void frmReturnsCompleted::Design() {
  SetCaption("Completed Returns Folder");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 8205, 5760);
  CentreOnScreen(*this);
  Label1.SetCaption("Please select Directory where Files are stored:");
  Label1.SetAlignment(vbCenter);
  Label1.SetFont({"MS Sans Serif", 13.5, true});
  Label1.Move(120, 120, 7815, 405);
  drvDriveList.Move(240, 720, 3600, 315);
  dirDirectory.Move(240, 1140, 3600, 3255);
  flsFileList.Move(4080, 720, 3840, 3675);
  Command1.SetCaption("Continue =>");
  Command1.Move(2280, 4620, 1575, 495);
  Command2.SetCaption("Cancel");
  Command2.SetCancel(true);
  Command2.Move(4320, 4620, 1575, 495);
}

std::string frmReturnsCompleted::ReturnFilePattern() const {
  // With the letter "X" and the year digits "21" the pattern is "*.X21".
  return "*." + program.edition().extensionLetter + TwoDigitYear();
}

std::vector<std::string> frmReturnsCompleted::ListedFiles() const {
  std::vector<std::string> files;
  files.reserve(static_cast<std::size_t>(flsFileList.ListCount()));
  const std::string& folder = flsFileList.Path();
  // A folder that already ends in "/", such as the root, gets no second one; an empty path also
  // yields "/".
  const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
  for (int i = 0; i < flsFileList.ListCount(); ++i) files.push_back(prefix + flsFileList.List(i));
  return files;
}

void frmReturnsCompleted::dirDirectory_Change() {
  flsFileList.SetPath(dirDirectory.Path());
  flsFileList.SetPattern(ReturnFilePattern());
}

// A drive without a readable folder leaves the lists as far as they got.
void frmReturnsCompleted::drvDriveList_Change() {
  // Each step is guarded on its own, so the file list is still matched to the folder list when the
  // drive cannot be read.
  platform::RunIgnoringErrors([&] { dirDirectory.SetPath(drvDriveList.Drive()); });
  platform::RunIgnoringErrors([&] { flsFileList.SetPath(dirDirectory.Path()); });
  platform::RunIgnoringErrors([&] { flsFileList.SetPattern(ReturnFilePattern()); });
}

// The report reads the files of this window's list while it loads, so this window goes only after.
void frmReturnsCompleted::Command1_Click() {
  program.Return().StatusReportRequested = true;
  // A report that is already open was loaded from an earlier list. Unloading it makes Of load a
  // new one, which reads the files listed now.
  if (program.Windows().IsWindowLoaded("frmStatusOfReturns")) program.Windows().UnloadWindow("frmStatusOfReturns");
  frmStatusOfReturns::Of(program).Show(vbModeless);
  UnloadForm();
}

void frmReturnsCompleted::Command2_Click() { UnloadForm(); }

void ShowStatusOfReturnsPicker(Program& program) {
  frmReturnsCompleted* picker = nullptr;
  // If the window cannot be created the pointer stays null and the call ends quietly.
  platform::RunIgnoringErrors([&] { picker = &frmReturnsCompleted::Of(program); });
  if (picker == nullptr) return;
  platform::RunIgnoringErrors([&] { picker->flsFileList.SetPattern(picker->ReturnFilePattern()); });
  // Changing the path runs dirDirectory_Change, which brings the file list along. If the default
  // folder cannot be opened, the picker is still shown and the user can choose another.
  platform::RunIgnoringErrors([&] { picker->dirDirectory.SetPath(program.DefaultDirectories().txtThisYear.Text()); });
  platform::RunIgnoringErrors([&] { picker->Show(vbModeless); });
}

}  // namespace varno::batch
