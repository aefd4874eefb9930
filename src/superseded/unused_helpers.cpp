/*
 * Each helper works only on what it is handed and keeps no state of its own. The drawing and grid
 * helpers do leave traces in their arguments: the print position, the font settings and the grid's
 * current cell are moved and not put back, apart from bold, which is switched off again.
 */
#include "superseded/unused_helpers.h"

#include <filesystem>

#include "platform/os/launcher.h"
#include "platform/print/printtarget.h"
#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "shell/program.h"

namespace varno::superseded {

void OpenHelpDocument(Program& program, const std::string& fileName, const std::string& /*text*/) {
  const std::string path = program.ProgramFolderSlash() + fileName;
  platform::os::Launcher* launcher = program.services().launcher;
  std::error_code ec;
  // The tests run left to right, so the launcher is asked only for an existing regular file. The
  // error code keeps a failed lookup from throwing; it counts as not opened.
  const bool opened = std::filesystem::is_regular_file(path, ec) && launcher != nullptr && launcher->OpenDocument(path);
  if (!opened) program.ui().MsgBox("Help not Opened", platform::ui::vbOKOnly);
}

std::string MarkFirstOccurrence(std::string& text, const std::string& find) {
  if (find.empty()) return text;
  const std::size_t at = text.find(find);
  // The mark goes in behind the match: "abcb" with "b" becomes "ab*?cb".
  if (at != std::string::npos) text.insert(at + find.size(), "*?");
  return text;
}

void PrintCenteredBetweenAt(platform::print::PrintTarget& target, double x1, double x2, double y, double xScale,
                            double yScale, const std::string& text) {
  target.SetCurrentX((x1 + (x2 - x1) / 2 - target.TextWidth(text) / 2) * xScale);
  target.SetCurrentY((y - target.TextHeight("M")) * yScale);
  target.Print(text);
}

void PrintLargeBoldGridCellRight(platform::print::PrintTarget& target, double x, double y, double xScale,
                                 double fontScale, platform::ui::Grid& grid, std::int32_t col, std::int32_t row) {
  grid.SetCol(col);
  grid.SetRow(row);
  const std::string text = grid.Text();
  // Bold and size are set before the widths are measured, or the right edge would be off.
  target.SetFontBold(true);
  target.SetFontSize(fontScale * 10);
  target.SetCurrentX((x - target.TextWidth(text) - target.TextWidth("i")) * xScale);
  target.SetCurrentY((y - 1.25 * target.TextHeight("9")) * fontScale);
  target.Print(text);
  target.SetFontBold(false);
}

void ZeroGridRow(platform::ui::Grid& grid, std::int16_t& count, std::int16_t& row) {
  // A count below 1 writes nothing.
  for (int col = 1; col <= count; ++col) {
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetText("0");
  }
}

void EnterFocusesControl(std::int16_t& keyCode, platform::ui::Control& control) {
  if (keyCode == 13) control.SetFocus();
}

}  // namespace varno::superseded
