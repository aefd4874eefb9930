/*
 * Prints the Question 8 sheet: a heading with the department ID, a year box, a title and a table
 * of original costs with rows by year of acquisition and columns by category. PrintQuestion8Grid
 * begins the page and draws it from page 1's window and the window that holds the cost grid. The
 * table and page head functions take the top edge, style, grid or pen choice as parameters, so
 * they can also serve a page with another layout. Table positions are kept unscaled and multiplied
 * by the page factors when something is drawn.
 */
#include "printing/form1/question8_printer.h"

#include <array>
#include <string>
#include <vector>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr int kYearBoxPen = 5;
constexpr int kRulePen = 4;

// ---- the cost table

constexpr double kTableLeft = 7;
constexpr double kTableRight = 202;
// The heading row's 7 plus nine rows of 8 makes 7 + 72 = 79, so a change to the row pitch or the
// number of rows has to be carried over here.
constexpr double kTableHeight = 79;
constexpr double kHeaderRow = 7;  // the heading row's lower rule, below the top edge
constexpr double kRowPitch = 8;   // each year row below it
constexpr int kYearRules = 8;     // rules below the heading row, up to the totals row
constexpr int kHeadingSize = 10;
constexpr int kYearLabelSize = 13;
constexpr double kCellFontSize = 9;  // points, whatever the factors are
// Grid rows 2 to 10 are the nine printed rows: seven single years, the oldest year with those
// before it, and the totals. The arrays of nine value lines depend on this range.
constexpr int kFirstRow = 2;
constexpr int kLastRow = 10;

// The year column's band and heading; the value columns are kCostColumns.
constexpr double kYearsLeft = 7;
constexpr double kYearsRight = 29;
constexpr std::string_view kYearsHeading = "Year Acquired";
constexpr std::array<std::string_view, 8> kCategoryHeadings{"A", "B", "C", "D", "E", "F", "G", "Total Cost"};

// The label of a grid row and the line it stands on, below the top edge.
struct RowLabel {
  std::string text;
  double offset;
};

std::vector<RowLabel> RowLabels() {
  std::vector<RowLabel> labels;
  const int oldest = kTaxYear - 8;
  // With a tax year of 2025 the loop gives 2024 down to 2018, at offsets 11, 19 and so on to 59;
  // the number of labels already in the list sets the next offset.
  for (int year = kTaxYear - 1; year > oldest; --year) {
    labels.push_back({std::to_string(year), kHeaderRow + 4 + kRowPitch * static_cast<double>(labels.size())});
  }
  // The row from 63 to 71 carries two labels, the oldest year at 67 and "& Prior" at 71, so ten
  // labels cover nine rows.
  labels.push_back({std::to_string(oldest), 67});
  labels.push_back({"& Prior", 71});
  labels.push_back({"Totals", 75});
  return labels;
}

// The line a grid row's values stand on: the lower rule of its row.
double ValueLine(double top, int row) { return top + kHeaderRow + kRowPitch * (row - kFirstRow + 1); }

std::array<double, 9> ValueLines(double top) {
  std::array<double, 9> lines{};
  // Row 2 goes to index 0 and gets top + 15; row 10 goes to index 8 and gets top + 79, the table's
  // bottom edge.
  for (int row = kFirstRow; row <= kLastRow; ++row) lines[row - kFirstRow] = ValueLine(top, row);
  return lines;
}

void DrawTableFrame(PrintTarget& target, const PageFactors& f, double top) {
  target.Box(kTableLeft * f.x, top * f.y, kTableRight * f.x, (top + kTableHeight) * f.y);
  // Counting from 0 to 8 draws nine rules, at offsets 7 to 71; the lower edge of the totals row is
  // the box itself.
  for (int i = 0; i <= kYearRules; ++i) {
    const double y = (top + kHeaderRow + kRowPitch * i) * f.y;
    target.Line(kTableLeft * f.x, y, kTableRight * f.x, y);
  }
  DrawCostColumnRules(target, f, top, top + kTableHeight);
}

void PrintTableHeadings(PrintTarget& target, const FormPage& page, double top, CostTableStyle style) {
  target.SetFontSize(page.ladder.At(kHeadingSize));
  target.SetFontBold(style.boldEndHeadings);
  PrintCenteredFitted(target, kYearsLeft, kYearsRight, top + kHeaderRow, page.factors.x, page.factors.y, kYearsHeading);
  PrintCostColumnHeadings(target, page.factors, top + kHeaderRow, kCategoryHeadings, style.boldEndHeadings);
  // The column headings leave the weight of the last column set, which is bold when the style asks
  // for it, so it is reset here.
  target.SetFontBold(false);
}

void PrintTableYears(PrintTarget& target, const FormPage& page, double top, CostTableStyle style) {
  target.SetFontBold(style.boldYearLabels);
  target.SetFontSize(page.ladder.At(kYearLabelSize));
  for (const RowLabel& label : RowLabels()) {
    PrintCenteredFitted(target, kYearsLeft, kYearsRight, top + label.offset, page.factors.x, page.factors.y,
                        label.text);
  }
  target.SetFontBold(false);
}

// ---- the page

void PrintHeading(PrintTarget& target, const FormPage& page, std::string_view departmentId, bool ownPens) {
  const PageFactors& f = page.factors;
  target.SetFontBold(true);
  target.SetFontSize(page.ladder.At(15));
  target.SetCurrentX(10 * f.x);
  target.SetCurrentY(8 * f.y);
  target.Print("BUSINESS PERSONAL PROPERTY TAX RETURN OF DEPT ID#", pp::LineEnd::Stay);
  // The cursor is already in the target's own units, so this value must not be scaled again: the
  // rule uses it as it stands, and the label gets 1 as its x factor.
  const double afterText = target.CurrentX() + 1;
  if (ownPens) target.SetDrawWidth(kRulePen);
  target.Line(afterText, 12 * f.y, 172 * f.x, 12 * f.y);
  PrintBoldLabel(target, afterText, 12, 1, f.y, departmentId);
}

// The year box's texts stand 1 mm right of the box's middle.
void PrintYearBox(PrintTarget& target, const FormPage& page, bool ownPens) {
  const PageFactors& f = page.factors;
  target.SetDrawWidth(kYearBoxPen);
  target.Box(173 * f.x, 5 * f.y, 207 * f.x, 22 * f.y);
  target.SetFontBold(true);
  target.SetFontSize(page.ladder.At(18));
  struct Line {
    double top;
    std::string text;
  };
  const Line lines[] = {{5, YearText()}, {11, "Form 1"}, {17, "Question 8"}};
  for (const Line& line : lines) {
    target.SetCurrentY(line.top * f.y);
    PrintCenteredBetween(target, 174, 208, f.x, line.text);
  }
  target.SetFontBold(false);
  // With ownPens the width goes back from 5 to 4 for the rules drawn later; without it the year
  // box's width stays in force.
  if (ownPens) target.SetDrawWidth(kRulePen);
}

void PrintTitle(PrintTarget& target, const FormPage& page) {
  target.SetFontBold(true);
  target.SetFontSize(page.ladder.At(32));
  target.SetCurrentY(50 * page.factors.y);
  PrintCenteredBetween(target, 7, 202, page.factors.x, "Question 8. Other Personal Property");
  target.Print();
  target.SetFontSize(page.ladder.At(24));
  PrintCenteredBetween(target, 7, 202, page.factors.x, "Original Cost by Year of Acquisition");
  target.SetFontBold(false);
}

void DrawQuestion8Page(Program& program, PrintTarget& target, const FormPage& page) {
  MakeTextTransparent(target);
  PrintQuestion8PageHead(target, page, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text(), true);
  PrintCostByYearTable(target, page, corporate::frmOtherPersonalPropertyGrid::Of(program).grdOtherPersonalPropertyNew,
                       kQuestion8TableTop, kRegularCostTable);
}

}  // namespace

void DrawCostColumnRules(PrintTarget& target, const PageFactors& f, double y1, double y2) {
  // Draws the left edge of each column; the right edge of the last one is left to the caller's
  // frame. Both y values come in unscaled.
  for (const CostColumn& column : kCostColumns) target.Line(column.x1 * f.x, y1 * f.y, column.x1 * f.x, y2 * f.y);
}

void PrintCostColumnHeadings(PrintTarget& target, const PageFactors& f, double lineY,
                             std::span<const std::string_view, 8> headings, bool boldTotal) {
  // Headings and columns are paired by index, so the two lists must keep the same order; the last
  // pair is the total, the one that boldTotal makes bold.
  for (size_t i = 0; i < kCostColumns.size(); ++i) {
    const CostColumn& column = kCostColumns[i];
    target.SetFontBold(boldTotal && i + 1 == kCostColumns.size());
    PrintCenteredFitted(target, column.x1, column.x2, lineY, f.x, f.y, headings[i]);
  }
}

void PrintCostColumnCells(PrintTarget& target, const PageFactors& f, platform::ui::Grid& grid,
                          std::span<const double, 9> valueLines) {
  // The printed order of the columns need not match the grid's, since gridCol names the source
  // column. The value lines are unscaled, with entry 0 for grid row 2.
  for (const CostColumn& column : kCostColumns) {
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      PrintGridCell(target, "right", kCellFontSize, true, column.x1, column.x2, valueLines[row - kFirstRow], f.x, f.y,
                    grid, column.gridCol, row);
    }
  }
}

// Prints no values, so a caller can fill in the cells itself; PrintCostByYearTable adds them from
// a grid.
void DrawCostByYearTableFrame(PrintTarget& target, const FormPage& page, double top, CostTableStyle style) {
  DrawTableFrame(target, page.factors, top);
  PrintTableHeadings(target, page, top, style);
  PrintTableYears(target, page, top, style);
}

void PrintCostByYearTable(PrintTarget& target, const FormPage& page, platform::ui::Grid& grid, double top,
                          CostTableStyle style) {
  DrawCostByYearTableFrame(target, page, top, style);
  PrintCostColumnCells(target, page.factors, grid, ValueLines(top));
}

void PrintQuestion8PageHead(PrintTarget& target, const FormPage& page, std::string_view departmentId, bool ownPens) {
  PrintHeading(target, page, departmentId, ownPens);
  PrintYearBox(target, page, ownPens);
  PrintTitle(target, page);
}

void PrintQuestion8Grid(Program& program, platform::print::PrintTarget& target) {
  const FormPage page = BeginFormPage(target, PortraitPageWith24());
  DrawReportingErrors(program.ui(), kQuestion8PrintErrorWhat, [&] { DrawQuestion8Page(program, target, page); });
}

}  // namespace varno::printing
