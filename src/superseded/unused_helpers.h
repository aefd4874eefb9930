#pragma once
// Small shared helpers that no procedure of either program calls: opening a document of the
// program folder, marking a text's first occurrence of another, two printing variants of the live
// drawing routines, zeros into a grid row, and Enter moving the focus to a given control.
#include <cstdint>
#include <string>

namespace platform::print {
class PrintTarget;
}
namespace platform::ui {
class Control;
class Grid;
}  // namespace platform::ui

namespace varno {
class Program;
}

namespace varno::superseded {

// Opens `fileName` of the program folder with the desktop's opener; "Help not Opened" when it
// cannot be opened (a missing file included). `text` is not used.
void OpenHelpDocument(Program& program, const std::string& fileName, const std::string& text);

// The text with "*?" after the first occurrence of `find`; the argument holds the same text. An
// empty or absent `find` leaves the text as it was.
std::string MarkFirstOccurrence(std::string& text, const std::string& find);

// The text centred between x1 and x2, on the line that ends at y (design units times the scales).
void PrintCenteredBetweenAt(platform::print::PrintTarget& target, double x1, double x2, double y, double xScale,
                            double yScale, const std::string& text);

// A grid cell's text in bold at 10 times the font scale, ending the width of an "i" before x.
// The font size stays as set.
void PrintLargeBoldGridCellRight(platform::print::PrintTarget& target, double x, double y, double xScale,
                                 double fontScale, platform::ui::Grid& grid, std::int32_t col, std::int32_t row);

// "0" into columns 1 to count of the row.
void ZeroGridRow(platform::ui::Grid& grid, std::int16_t& count, std::int16_t& row);

// Enter (13) moves the focus to the control; the key code is left as it is.
void EnterFocusesControl(std::int16_t& keyCode, platform::ui::Control& control);

}  // namespace varno::superseded
