#pragma once
// The routines the page windows, note windows and settings windows share while the user types:
// Enter moves on, a double quote is refused, digit and yes/no fields filter their keys, the
// focused field is painted and scrolled into view, dates and phone numbers are checked and
// formatted, grid cells are cleared.
#include <cstdint>
#include <string>

namespace platform::ui {
class Control;
class Form;
class Grid;
class MaskEdBox;
}  // namespace platform::ui

namespace varno {

class Program;

// Painting of the focused field: on when it gets the focus, off when it loses it.
enum class Highlight { kOn, kOff };

class DataEntry {
 public:
  explicit DataEntry(Program& program) : program_(program) {}

  // Enter (13) sends a Tab to the focused control; the key itself is not refused.
  void EnterToTab(int keyAscii);
  // True when the key is a double quote (the caller puts an apostrophe in its place); the first
  // time in the run it beeps and warns.
  bool FilterDoubleQuote(int keyAscii);
  // Digits and the control codes 0, 13, 8, 3, 22, 24 pass; any other key shows the message and
  // sends Shift+Delete. The caller's key code is not changed.
  void FilterDigitKey(int keyAscii);
  // As FilterDigitKey; "." passes too.
  void FilterDecimalKey(int keyAscii);
  // Yes/No combo boxes: the window's active control is the box.
  void FilterYesNoKey(int& keyAscii, platform::ui::Form& window);

  // On paints the control cyan; off paints the last highlighted control white. The control
  // passed is remembered in every case.
  void HighlightActiveControl(platform::ui::Control* control, Highlight highlight);
  // A field with a companion (its caption box): both are painted.
  void HighlightControlPair(platform::ui::Control* control, platform::ui::Control* companion, Highlight highlight);
  // Highlights the window's active control and scrolls the window's VScroll1 so that the control
  // is in view; offset is the Top of the frame that holds the control.
  void OffScreenScrollActiveControl(platform::ui::Control& control, double offset, platform::ui::Form& window);
  // The scroll value that brings a control (top, height, twips) into view.
  std::int32_t OffScreenScrollValue(std::int16_t top, std::int16_t height, std::int16_t value, std::int16_t maximum);
  static std::int16_t ClampScrollValue(std::int16_t value, std::int16_t maximum);
  // A position as the 16-bit scroll values hold it: beyond the range it is taken as the limit.
  static std::int16_t To16(double value);

  // An invalid date is reported, the box is cleared and gets the focus back.
  void ValidateDateBox(platform::ui::MaskEdBox& box);
  // Mask empty, text empty, mask "##/##/####".
  static void ClearDate(platform::ui::MaskEdBox& box);
  // "(123) 456-7890" from ten digits; "Not a Legal Phone Number" otherwise; "" stays "".
  static std::string FormatPhoneNumber(const std::string& text);

  static void ClearActiveGridCell(platform::ui::Grid& grid);
  void ClearActiveGridCellIfAllowed(platform::ui::Grid& grid, const std::string& gridName);
  static bool IsProtectedGridCell(platform::ui::Grid& grid, const std::string& gridName);
  static void ClearTotalIfColumnEmpty(platform::ui::Grid& grid, int column, int first, int last);
  static void ClearTotalIfRowEmpty(platform::ui::Grid& grid, int row, int first, int last);

  platform::ui::Control* LastHighlightedControl() const { return lastHighlighted_; }

 private:
  void ShowPleaseEnter(const std::string& lastLine);

  Program& program_;
  platform::ui::Control* lastHighlighted_ = nullptr;
  platform::ui::Control* lastPair_ = nullptr;
};

}  // namespace varno
