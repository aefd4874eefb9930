#include "superseded/older_batch_convert.h"

#include <filesystem>

#include "batch/batch_import.h"
#include "batch/returns_browser.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/dialogs.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/conversion_windows.h"

namespace varno::superseded {

using namespace platform::ui;

namespace {

// The returns to convert: the search's selected results, or the selected files of the folder shown.
std::vector<std::string> SelectedReturns(Program& program) {
  if (!program.Windows().IsWindowLoaded("WinSeek")) return {};
  return batch::WinSeek::Of(program).SelectedFiles();
}

std::string DestinationFolder(batch::frmBatchConvert& window) {
  return window.Dir1.ListIndex() >= 0 ? window.Dir1.List(window.Dir1.ListIndex()) : window.Dir1.Path();
}

// Reads one return into a cleared return and writes it to its target, after asking when the target
// is there already. A file that did not load is skipped; nothing is written for it.
void ConvertOne(Program& program, const std::string& file, const std::string& destination,
                std::vector<std::string>& written) {
  program.ClearReturn(false);
  if (!program.OpenReturnFile(file)) return;
  const std::string target = batch::ImportTargetPath(file, destination, program.edition().extensionLetter);
  std::error_code ec;
  if (std::filesystem::exists(target, ec) &&
      program.dialogs().MsgBox("File " + target + " already exists." + kCrLf + "Do you wish to overwrite it?",
                               vbYesNo + vbDefaultButton2) != vbYes) {
    return;
  }
  program.Return().PriorYearImported = false;  // written where the batch says, without a Save As
  if (program.SaveReturn(target)) written.push_back(target);
}

}  // namespace

std::vector<std::string> Command1_Clickold(Program& program) {
  std::vector<std::string> written;
  ScreenModel& screen = program.ui().Screen();
  try {
    screen.SetMousePointer(vbHourglass);
    frmSelectConversion::Of(program).List1.Clear();
    batch::frmBatchConvert& window = batch::frmBatchConvert::Of(program);
    const std::string destination = DestinationFolder(window);
    for (const std::string& file : SelectedReturns(program)) ConvertOne(program, file, destination, written);
    if (program.Windows().IsWindowLoaded("WinSeek")) program.Windows().UnloadWindow("WinSeek");
    program.Return().BatchPrintActive = false;
    program.MainWindow().mnuNew_Click();
    window.UnloadForm();
    screen.SetMousePointer(vbArrow);
    program.Return().BatchRunActive = false;
  } catch (const platform::RuntimeError& e) {
    program.dialogs().MsgBox(InvalidZeltFolderMessage(e.number), vbOKOnly);
    screen.SetMousePointer(vbArrow);
  }
  return written;
}

}  // namespace varno::superseded
