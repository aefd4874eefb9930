#include "printing/form1/question8_printer.h"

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
constexpr double kTableHeight = 79;
constexpr double kHeaderRow = 7;  // the heading row's lower rule, below the top edge
constexpr double kRowPitch = 8;   // each year row below it
constexpr int kYearRules = 8;     // rules below the heading row, up to the totals row
constexpr int kHeadingSize = 10;
constexpr int kYearLabelSize = 13;
constexpr double kCellFontSize = 9;  // points, whatever the factors are
constexpr int kFirstRow = 2;
constexpr int kLastRow = 10;

// A column of the table: its band and its heading, and whether it is one of the two end columns
// whose headings a style may set bold; grid column 1 holds the window's own year labels, which the
// table replaces by its own.
struct TableColumn {
  int gridCol;
  double x1;
  double x2;
  const char* heading;
  bool endColumn = false;
};
constexpr TableColumn kColumns[] = {
    {1, 7, 29, "Year Acquired", true},
    {2, 29, 50.5, "A"},
    {3, 50.5, 72, "B"},
    {4, 72, 94, "C"},
    {5, 94, 115, "D"},
    {6, 115, 137, "E"},
    {7, 137, 158, "F"},
    {8, 158, 179, "G"},
    {9, 179, 202, "Total Cost", true},
};

// The label of a grid row and the line it stands on, below the top edge.
struct RowLabel {
  std::string text;
  double offset;
};

std::vector<RowLabel> RowLabels() {
  std::vector<RowLabel> labels;
  const int oldest = kTaxYear - 8;
  for (int year = kTaxYear - 1; year > oldest; --year) {
    labels.push_back({std::to_string(year), kHeaderRow + 4 + kRowPitch * static_cast<double>(labels.size())});
  }
  labels.push_back({std::to_string(oldest), 67});
  labels.push_back({"& Prior", 71});
  labels.push_back({"Totals", 75});
  return labels;
}

// The line a grid row's values stand on: the lower rule of its row.
double ValueLine(double top, int row) { return top + kHeaderRow + kRowPitch * (row - kFirstRow + 1); }

void DrawTableFrame(PrintTarget& target, const PageFactors& f, double top) {
  target.Box(kTableLeft * f.x, top * f.y, kTableRight * f.x, (top + kTableHeight) * f.y);
  for (int i = 0; i <= kYearRules; ++i) {
    const double y = (top + kHeaderRow + kRowPitch * i) * f.y;
    target.Line(kTableLeft * f.x, y, kTableRight * f.x, y);
  }
  for (const TableColumn& column : kColumns) {
    if (column.gridCol == 1) continue;
    target.Line(column.x1 * f.x, top * f.y, column.x1 * f.x, (top + kTableHeight) * f.y);
  }
}

void PrintTableHeadings(PrintTarget& target, const FormPage& page, double top, CostTableStyle style) {
  target.SetFontSize(page.ladder.At(kHeadingSize));
  for (const TableColumn& column : kColumns) {
    target.SetFontBold(column.endColumn && style.boldEndHeadings);
    PrintCenteredFitted(target, column.x1, column.x2, top + kHeaderRow, page.factors.x, page.factors.y, column.heading);
  }
  target.SetFontBold(false);
}

void PrintTableYears(PrintTarget& target, const FormPage& page, double top, CostTableStyle style) {
  target.SetFontBold(style.boldYearLabels);
  target.SetFontSize(page.ladder.At(kYearLabelSize));
  const TableColumn& years = kColumns[0];
  for (const RowLabel& label : RowLabels()) {
    PrintCenteredFitted(target, years.x1, years.x2, top + label.offset, page.factors.x, page.factors.y, label.text);
  }
  target.SetFontBold(false);
}

void PrintTableCells(PrintTarget& target, const PageFactors& f, platform::ui::Grid& grid, double top) {
  for (const TableColumn& column : kColumns) {
    if (column.gridCol == 1) continue;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      PrintGridCell(target, "right", kCellFontSize, true, column.x1, column.x2, ValueLine(top, row), f.x, f.y, grid,
                    column.gridCol, row);
    }
  }
}

// ---- the page

void PrintHeading(PrintTarget& target, const FormPage& page, std::string_view departmentId, bool ownPens) {
  const PageFactors& f = page.factors;
  target.SetFontBold(true);
  target.SetFontSize(page.ladder.At(15));
  target.SetCurrentX(10 * f.x);
  target.SetCurrentY(8 * f.y);
  target.Print("BUSINESS PERSONAL PROPERTY TAX RETURN OF DEPT ID#", pp::LineEnd::Stay);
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

void DrawCostByYearTableFrame(PrintTarget& target, const FormPage& page, double top, CostTableStyle style) {
  DrawTableFrame(target, page.factors, top);
  PrintTableHeadings(target, page, top, style);
  PrintTableYears(target, page, top, style);
}

void PrintCostByYearTable(PrintTarget& target, const FormPage& page, platform::ui::Grid& grid, double top,
                          CostTableStyle style) {
  DrawCostByYearTableFrame(target, page, top, style);
  PrintTableCells(target, page.factors, grid, top);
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
