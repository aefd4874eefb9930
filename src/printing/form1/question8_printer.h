#pragma once
// The supporting page of question 8, other personal property, of one business location: a heading
// with the department ID, a year box, the title and the table of original cost by year of
// acquisition in categories A to G with the row and column totals, as the question-8 grid window
// holds them.
//
// The table is drawn alike wherever a location's cost by year and category is printed: on this
// page, on the second additional-location page (the question-8 grid, lower down) and on the first
// additional-location page (the original cost of question 1). It is declared here with its top
// edge and its grid as parameters.
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace platform::ui {
class Grid;
}  // namespace platform::ui

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing sentence of this page's "Print Error" report.
inline constexpr std::string_view kQuestion8PrintErrorWhat = "#8 grid page.";

// Which of the table's texts are bold. Form 1 page 5 sets "Year Acquired", "Total Cost" and the
// year labels bold and the category letters regular; the question-8 page and the location pages
// set them all regular.
struct CostTableStyle {
  bool boldEndHeadings = false;  // "Year Acquired" and "Total Cost"
  bool boldYearLabels = false;   // the years, "& Prior" and "Totals"
};
inline constexpr CostTableStyle kRegularCostTable{};
inline constexpr CostTableStyle kBoldEndsCostTable{true, true};

// The cost table whose top edge is at design y `top`: its frame, the headings "Year Acquired",
// "A" to "G" and "Total Cost", the years from the tax year less 1 down to "2017" "& Prior" and
// "Totals", bold as the style says, and the 72 cells of grid columns 2 to 9 by rows 2 to 10,
// right-aligned bold at 9 points and shrunk to fit, each on the lower rule of its row. The grid is
// a 9 x 10 grid laid out as the location windows' cost grids are; its selection is left on the
// last cell.
void PrintCostByYearTable(PrintTarget& target, const FormPage& page, platform::ui::Grid& grid, double top,
                          CostTableStyle style = kRegularCostTable);

// The table's frame, headings and year labels without its cells.
void DrawCostByYearTableFrame(PrintTarget& target, const FormPage& page, double top,
                              CostTableStyle style = kRegularCostTable);

// Where the question-8 page's table stands.
inline constexpr double kQuestion8TableTop = 79;

// The question-8 page's heading with the department ID and its rule, the year box and the two
// titles. With `ownPens` the heading's rule and everything after the year box are drawn at pen 4;
// without, the rule takes the pen the target has and the year box's pen 5 stays.
void PrintQuestion8PageHead(PrintTarget& target, const FormPage& page, std::string_view departmentId, bool ownPens);

// Draws the question-8 page for the location shown in the question-8 grid window; never starts a
// new page and changes no control. A failure while drawing is reported with "Print Error" and the
// page returns normally.
void PrintQuestion8Grid(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
