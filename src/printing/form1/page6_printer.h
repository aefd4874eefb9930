#pragma once
// Form 1 page 6 of 8: Section VIII questions 5 to 10 of one business location, from the location
// page 2 window (frmPage4) as the print job has just filled it, with page 1's department ID and,
// for every location after the first, a line naming the location.
//
// The second additional-location page prints the same controls in a layout of its own; the
// blocks that the two pages print alike (grid cells, zero-filled amounts, the livestock values)
// are declared here with their positions as parameters.
#include <span>
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace platform::ui {
class Grid;
class MaskEdBox;
class TextBox;
}  // namespace platform::ui

namespace varno {
class Program;
}  // namespace varno

namespace varno::corporate {
class frmPage3;
class frmPage4;
}  // namespace varno::corporate

namespace varno::printing {

// The closing sentence of this page's "Print Error" report.
inline constexpr std::string_view kPage6PrintErrorWhat = "page 6.";

// One grid cell and where it prints: right-aligned between x1 and x2 on the line that ends at y.
struct GridCellSpot {
  int col;
  int row;
  double x1;
  double x2;
  double y;
};

// Prints each cell bold at 9 points (unscaled), right-aligned in its band, shrunk until it fits;
// an empty cell prints nothing.
void PrintGridCells(PrintTarget& target, const PageFactors& f, platform::ui::Grid& grid,
                    std::span<const GridCellSpot> spots);

// The zero-fill of an empty amount ("0" written into the control unless "Print without "NONE""
// is ticked), then the text that is printed: a masked box's formatted text ("#,##0"), a text
// box's text unchanged.
std::string ZeroFilledAmount(platform::ui::MaskEdBox& box, bool printWithoutNone);
std::string ZeroFilledAmount(platform::ui::TextBox& box, bool printWithoutNone);

// Question 7's two values, zero-filled, each ending just before its x on the line that ends at
// lineY, bold at 9 x the y factor.
void PrintLivestockValues(PrintTarget& target, const PageFactors& f, corporate::frmPage4& page4, bool printWithoutNone,
                          double bookValueX, double marketValueX, double lineY);

// The line that names a location after the first: "Location - ", its number, the street lines and
// the incorporated town (else the city), joined as JoinNonEmptyParts joins them.
std::string LocationLine(const corporate::frmPage3& page3, int locationIndex);

// Draws page 6 for the location on the location pages; never starts a new page. A failure while
// drawing is reported with "Print Error" and the page returns normally.
//   printWithoutNone: the print dialog's "Print without "NONE"" box (ticked: empty amounts stay
//                     empty; unchecked: they are zero-filled).
//   locationIndex:    the print dialog's current location number; 2 and more print the location line.
void PrintForm1Page6(Program& program, platform::print::PrintTarget& target, bool printWithoutNone, int locationIndex);

}  // namespace varno::printing
