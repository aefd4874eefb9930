/*
 * Filters typed keys, paints the focused field and scrolls it into view, and checks or clears
 * dates, phone numbers and grid cells for the windows' event handlers. Of the key filters only
 * FilterYesNoKey changes the caller's key code; the others answer through their result, a message
 * or sent keys. The painting methods remember one control between calls, so the kOff for a field
 * has to come before the kOn for the next one. The grid helpers keep no state of their own.
 */
#include "shell/data_entry.h"

#include <cmath>

#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace varno {

using platform::ui::Control;
using platform::ui::Form;
using platform::ui::Grid;
using platform::ui::MaskEdBox;
namespace vb = platform::vb;

namespace {

// A remembered control may belong to a window that was unloaded since: it is used only while it
// is still registered with a loaded window.
bool StillExists(Program& program, const Control* control) {
  if (control == nullptr) return false;
  for (const Form* form : program.ui().Forms()) {
    for (const Control* c : form->Controls()) {
      // Only the addresses are compared; the remembered pointer is not dereferenced, because its
      // control may already be destroyed.
      if (c == control) return true;
    }
  }
  return false;
}

void Paint(Control* control, long color) {
  // A control that refuses a background colour must not break the focus handling that called this.
  platform::RunIgnoringErrors([&] { control->SetBackColor(color); });
}

}  // namespace

void DataEntry::EnterToTab(int keyAscii) {
  if (keyAscii == 13) program_.ui().SendKeys("{TAB}");
}

bool DataEntry::FilterDoubleQuote(int keyAscii) {
  if (keyAscii != 34) return false;
  if (!program_.Session.doubleQuoteWarningShown) {
    // Set before the box opens and kept in the session, so the warning stays a single one
    // whichever window the next quote is typed in.
    program_.Session.doubleQuoteWarningShown = true;
    program_.ui().Beep();
    program_.ui().MsgBox("Sorry we cannot allow double quotes." + kCrLf +
                         "To simulate double quotes, type in two single quotes." + kCrLf +
                         "This message will appear only once." + kCrLf +
                         "After this, typing a double quote will produce a single quote.");
  }
  return true;
}

void DataEntry::ShowPleaseEnter(const std::string& lastLine) {
  program_.ui().MsgBox("Please enter:" + kCrLf + kCrLf + lastLine);
}

namespace {
// In ASCII, 13 is Enter, 8 Backspace, and 3, 22 and 24 are Ctrl+C, Ctrl+V and Ctrl+X, so editing
// and clipboard keys raise no message.
bool IsControlCode(int k) { return k == 0 || k == 13 || k == 8 || k == 3 || k == 22 || k == 24; }
}  // namespace

void DataEntry::FilterDigitKey(int keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || IsControlCode(keyAscii)) return;
  ShowPleaseEnter(" A number between 0 and 9 ");
  program_.ui().SendKeys("+{DELETE}");
}

void DataEntry::FilterDecimalKey(int keyAscii) {
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || IsControlCode(keyAscii)) return;
  ShowPleaseEnter(" A number between 0 and 9 or a decimal point");
  program_.ui().SendKeys("+{DELETE}");
}

// Takes the key code by reference and sets it to 0 in each branch except Enter, so the typed
// character does not reach the box; the text comes from here alone. The list must hold the Yes
// entry first and the No entry second. With a shorter list, or an active control that is no combo
// box, the key is still swallowed but no text is set.
void DataEntry::FilterYesNoKey(int& keyAscii, Form& window) {
  if (keyAscii == 13) {
    program_.ui().SendKeys("{TAB}");
    return;
  }
  auto* box = dynamic_cast<platform::ui::ComboBox*>(window.ActiveControl());
  auto setText = [&](const std::string& text) {
    if (box != nullptr) box->SetText(text);
  };
  if (keyAscii == 'Y' || keyAscii == 'y') {
    keyAscii = 0;
    if (box != nullptr && box->ListCount() > 0) setText(box->List(0));
  } else if (keyAscii == 'N' || keyAscii == 'n') {
    keyAscii = 0;
    if (box != nullptr && box->ListCount() > 1) setText(box->List(1));
  } else if (keyAscii == 32 || keyAscii == 8) {
    keyAscii = 0;
    setText("");
  } else {
    keyAscii = 0;
    setText("");
    ShowPleaseEnter(" Y or N or Press Space Bar or Back Space to Blank");
  }
}

void DataEntry::HighlightActiveControl(Control* control, Highlight highlight) {
  if (highlight == Highlight::kOn) {
    if (control != nullptr) Paint(control, kHighlightColor);
  } else if (StillExists(program_, lastHighlighted_)) {
    // The control painted white is the one remembered from the previous call, not the one passed
    // in. After kOn for A and kOn for B, a kOff whitens B and leaves A coloured.
    Paint(lastHighlighted_, kWhite);
  }
  lastHighlighted_ = control;
}

void DataEntry::HighlightControlPair(Control* control, Control* companion, Highlight highlight) {
  if (highlight == Highlight::kOn) {
    if (control != nullptr) Paint(control, kHighlightColor);
    if (companion != nullptr) Paint(companion, kHighlightColor);
  } else {
    if (StillExists(program_, lastPair_)) Paint(lastPair_, kWhite);
    // The companion is not remembered, so kOff must be given the same one as kOn, and it must
    // still exist.
    if (companion != nullptr) Paint(companion, kWhite);
  }
  lastPair_ = control;
}

std::int32_t DataEntry::OffScreenScrollValue(std::int16_t top, std::int16_t height, std::int16_t value,
                                             std::int16_t maximum) {
  mdiMain& main = program_.MainWindow();
  double H = main.ScaleHeight();
  double T = main.SSTab1.Height();
  double result = value;
  // Too low: the control is moved to about the middle of the visible height. With H 6000, T 400,
  // height 300 and value 0 the limit is 5500, so a top of 7000 gives 7000 - 2800 = 4200.
  if (top > H - 0.5 * T - height + value) result = vb::Round(top - 0.5 * (H - T));
  // Above the visible part: a tenth of the height is left over it. With the same sizes and value
  // 4200, a top of 1000 gives 1000 - 560 = 440.
  if (top < value) result = vb::Round(top - 0.1 * (H - T));
  if (result > maximum) result = maximum;
  if (result < 0) result = 0;
  return static_cast<std::int32_t>(result);
}

std::int16_t DataEntry::To16(double value) {
  // The limits are applied while the value is still a double, since converting one that does not
  // fit into 16 bits is undefined in C++.
  return static_cast<std::int16_t>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}

std::int16_t DataEntry::ClampScrollValue(std::int16_t value, std::int16_t maximum) {
  if (value > maximum) return maximum;
  if (value < 0) return 0;
  return value;
}

void DataEntry::OffScreenScrollActiveControl(Control& control, double offset, Form& window) {
  // Comes before the scroll bar is looked up, so a window without VScroll1 still gets its field
  // highlighted. The window's active control is painted, while the scroll position is worked out
  // from the control passed in.
  HighlightActiveControl(window.ActiveControl(), Highlight::kOn);
  auto* scroll = dynamic_cast<platform::ui::VScrollBar*>(window.FindControl("VScroll1"));
  if (scroll == nullptr) return;
  auto top = To16(vb::Int(offset + control.Top()));
  auto height = To16(vb::Int(control.Height()));
  auto value = To16(scroll->Value());
  auto maximum = To16(scroll->Max());
  scroll->SetValue(OffScreenScrollValue(top, height, value, maximum));
}

void DataEntry::ValidateDateBox(MaskEdBox& box) {
  std::string text = box.Text();
  // An untouched mask counts as no date and passes, with a four-digit or a two-digit year.
  if (text.empty() || text == "__/__/____" || text == "__/__/__" || vb::IsDate(text)) return;
  program_.ui().MsgBox("The Date " + text + " is invalid. " + kCrLf + kCrLf + "Please enter a valid date." + kLf);
  try {
    box.SetFocus();
  } catch (const platform::RuntimeError&) {
    return;  // the focus cannot return: the box keeps its text
  }
  ClearDate(box);
}

void DataEntry::ClearDate(MaskEdBox& box) {
  // The mask has to go first, because a masked box does not accept an empty text; setting it again
  // shows the blank pattern. The box ends up with the four-digit year whatever mask it had.
  box.SetMask("");
  box.SetText("");
  box.SetMask("##/##/####");
}

std::string DataEntry::FormatPhoneNumber(const std::string& text) {
  if (text.empty()) return text;
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  // Punctuation is dropped before counting, so "555.010.4400" becomes "(555) 010-4400", while a
  // leading 1 makes eleven digits and is refused.
  if (digits.size() != 10) return "Not a Legal Phone Number";
  return "(" + digits.substr(0, 3) + ") " + digits.substr(3, 3) + "-" + digits.substr(6, 4);
}

void DataEntry::ClearActiveGridCell(Grid& grid) {
  grid.SetRow(grid.ActiveRow());
  grid.SetRow2(grid.ActiveRow());
  grid.SetCol(grid.ActiveCol());
  grid.SetCol2(grid.ActiveCol());
  // Row to Row2 and Col to Col2 now span just the active cell, and block mode makes the clear
  // action apply to that span. It is switched off afterwards so that later calls address single
  // cells again.
  grid.SetBlockMode(true);
  grid.SetEditMode(false);
  grid.SetAction(platform::ui::ActionClear);
  grid.SetBlockMode(false);
}

void DataEntry::ClearActiveGridCellIfAllowed(Grid& grid, const std::string& gridName) {
  if (!IsProtectedGridCell(grid, gridName)) ClearActiveGridCell(grid);
}

bool DataEntry::IsProtectedGridCell(Grid& grid, const std::string& gridName) {
  // Rows below 3 and column 1 stay as they are here, rows below 2 and column 1 in the next grid; a
  // grid with another name has no protected cells.
  if (gridName == "grdBalanceSheet") return grid.ActiveRow() < 3 || grid.ActiveCol() < 2;
  if (gridName == "grdForm4B") return grid.ActiveRow() < 2 || grid.ActiveCol() < 2;
  return false;
}

void DataEntry::ClearTotalIfColumnEmpty(Grid& grid, int column, int first, int last) {
  bool empty = true;
  for (int row = first; row <= last; ++row) {
    grid.SetCol(column);
    grid.SetRow(row);
    if (!grid.GetText(column, row).empty()) empty = false;
  }
  // The total sits directly below the range: for rows 2 to 5 it is row 6. It is only blanked, not
  // calculated, and a "0" in the range counts as filled. The grid's current cell is left on the
  // last row checked.
  if (empty) grid.SetText(column, last + 1, "");
}

void DataEntry::ClearTotalIfRowEmpty(Grid& grid, int row, int first, int last) {
  bool empty = true;
  for (int column = first; column <= last; ++column) {
    grid.SetCol(column);
    grid.SetRow(row);
    if (!grid.GetText(column, row).empty()) empty = false;
  }
  // Same rule turned sideways: the total is the cell to the right of the last column.
  if (empty) grid.SetText(last + 1, row, "");
}

}  // namespace varno
