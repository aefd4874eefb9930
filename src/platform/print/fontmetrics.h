#pragma once
// Font metrics shared by every printing target. Widths come from the standard PDF fonts in the
// Windows-1252 encoding, so a width measured here equals the width of the same text in the PDF.
// "Arial", "MS Sans Serif" and unknown names measure and print as Helvetica, "Times New Roman" as
// Times, "Courier New" and "Courier" as Courier.
#include <string>
#include <string_view>

namespace platform::print {

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points; any positive fraction
  bool bold = false, italic = false, underline = false;
};

// The width of a UTF-8 text in points (trailing blanks count; a character outside Windows-1252
// measures as "?").
double TextWidthPoints(const FontSpec& font, std::string_view utf8);

// The height of one line of the font in points.
double LineHeightPoints(const FontSpec& font);

// The standard PDF font that measures and prints the font: "Helvetica", "Helvetica-Bold",
// "Times-Italic", "Courier-BoldOblique", ...
std::string StandardFontFor(const FontSpec& font);

// The Windows-1252 bytes that are measured and printed for a UTF-8 text (a character the code
// page lacks becomes "?"; NUL characters are dropped).
std::string ToWinAnsi(std::string_view utf8);

// The distance in points from the top of a line to its baseline.
double AscentPoints(const FontSpec& font);

// The average character width in points (the mean width of the printable ASCII characters): the
// column of print zones and of Tab/Spc positioning.
double AverageCharWidthPoints(const FontSpec& font);

}  // namespace platform::print
