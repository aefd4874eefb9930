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
#include <array>
#include <span>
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

// A value column of a cost table: its grid column and its band.
struct CostColumn {
  int gridCol;
  double x1, x2;
};
// Categories A to G and the total cost, right of the years' band (x 7 to 29).
inline constexpr std::array<CostColumn, 8> kCostColumns{{
    {2, 29, 50.5},
    {3, 50.5, 72},
    {4, 72, 94},
    {5, 94, 115},
    {6, 115, 137},
    {7, 137, 158},
    {8, 158, 179},
    {9, 179, 202},
}};

// A rule at the left edge of each value column, from design y1 to y2.
void DrawCostColumnRules(PrintTarget& target, const PageFactors& f, double y1, double y2);
// Each value column's heading in the target's size, centred and fitted in its band on the line that
// ends at design `lineY`; the total's heading bold when `boldTotal`, the others regular.
void PrintCostColumnHeadings(PrintTarget& target, const PageFactors& f, double lineY,
                             std::span<const std::string_view, 8> headings, bool boldTotal);
// The grid's rows 2 to 10 in every value column, each right-aligned bold at 9 points and shrunk to
// fit, on its row's line; column by column.
void PrintCostColumnCells(PrintTarget& target, const PageFactors& f, platform::ui::Grid& grid,
                          std::span<const double, 9> valueLines);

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
