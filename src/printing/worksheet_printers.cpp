#include "printing/worksheet_printers.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assessment/frmAssess.h"
#include "assessment/frmGrandTotalAssessment.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "printing/print_dialog.h"
#include "printing/return_identity.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using platform::ui::Grid;

constexpr std::string_view kWhatWasPrinting = "assessments page.";
constexpr const char* kSummaryWindow = "frmGrandTotalAssessment";

// Heading sizes are plain points, whatever the factors.
constexpr double kShortTitleSize = 18;
constexpr double kLongFirstTitleSize = 16;
constexpr double kTitleSize = 20;  // the long worksheet's second page and the summary
constexpr double kNoteSize = 14;
constexpr double kDisclaimerSize = 12;
// Figure sizes, times the font factor.
constexpr double kValueSize = 9;
constexpr double kTaxesDueSize = 12;
constexpr double kIdentificationSize = 6.2;

constexpr int kFiguresPen = 5;
constexpr int kTablePen = 3;
constexpr double kRowHeight = 5;
constexpr long kShade = pp::RGB(220, 220, 220);

constexpr std::array<std::string_view, 4> kDisclaimer{
    "Actual assessments will be calculated by the State of Varevava.  This worksheet",
    "is for informational purposes only.  All property taxes in Varevava are billed",
    "by and paid to the county/town finance office where the property is located.",
    "Do NOT include this amount with your filing fee check.",
};
constexpr std::string_view kActualAssessmentsNote = "(Actual assessments will be calculated by the State of Varevava)";

void SetFont(PrintTarget& target, double size, bool bold) {
  target.SetFontBold(bold);
  target.SetFontSize(size);
}

std::string BusinessName(Program& program) { return ReadReturnIdentity(program).businessName; }
std::string FirstAddressLine(Program& program) { return ReadLocationAddress(program).address1; }

// ---- headings

// The business name on the running line, centred over the whole printable width and shrunk in
// half points until it fits.
void PrintBusinessNameLine(PrintTarget& target, Program& program) {
  const double lineEnd = target.CurrentY() + target.TextHeight("M");
  PrintCenteredFitted(target, 0, target.ScaleWidth(), lineEnd, 1, 1, BusinessName(program));
}

// Each line one print zone in from the left edge.
void PrintDisclaimer(PrintTarget& target) {
  for (std::string_view line : kDisclaimer) target.PrintItems({pp::Zone(), std::string(line)});
}

void PrintDisclaimerBlock(PrintTarget& target) {
  SetFont(target, kDisclaimerSize, true);
  target.Print();
  PrintDisclaimer(target);
}

void PrintShortHeading(PrintTarget& target, Program& program) {
  SetFont(target, kShortTitleSize, true);
  target.SetCurrentY(18);
  PrintCenteredOnPage(target, YearText() + " Estimated Assessment Calculation");
  PrintCenteredOnPage(target, "for");
  PrintBusinessNameLine(target, program);
  PrintCenteredOnPage(target, FirstAddressLine(program));
}

void PrintLongFirstHeading(PrintTarget& target, Program& program) {
  SetFont(target, kLongFirstTitleSize, true);
  PrintCenteredOnPage(target, YearText() + " Estimated Assessment Calculation for");
  PrintBusinessNameLine(target, program);
  PrintCenteredOnPage(target, FirstAddressLine(program));
  PrintCenteredOnPage(target, "Page 1 of 2");
}

void PrintLongSecondHeading(PrintTarget& target, Program& program) {
  SetFont(target, kTitleSize, true);
  PrintCenteredOnPage(target, YearText() + " Estimated Assessment Calculation");
  PrintCenteredOnPage(target, "for");
  PrintBusinessNameLine(target, program);
  PrintCenteredOnPage(target, FirstAddressLine(program));
  PrintCenteredOnPage(target, "Page 2 of 2");
  target.SetFontSize(kNoteSize);
  PrintCenteredOnPage(target, kActualAssessmentsNote);
}

// Bold, at the bottom right corner of the printable area (not of the design frame).
void PrintIdentificationLine(PrintTarget& target, Program& program, const PageFactors& f) {
  const std::string text =
      BusinessName(program) + " " + ReadReturnIdentity(program).departmentId + " " + FirstAddressLine(program);
  SetFont(target, kIdentificationSize * f.font, true);
  FitToSheetFrom(target, 0, text);
  target.SetCurrentX(target.ScaleWidth() - target.TextWidth(text));
  target.SetCurrentY(target.ScaleHeight() - target.TextHeight(text));
  target.Print(text);
}

// ---- the location's figures

// One text of the figures block on the line ending at y: a label from x, or an amount or rate
// ending at x.
struct Figure {
  double x;
  double y;
  bool rightAligned;
  std::string text;
};

void PrintFigure(PrintTarget& target, const PageFactors& f, const Figure& item, double shift) {
  if (item.rightAligned) {
    PrintRightAligned(target, item.x, item.y - shift, f.x, f.y, item.text);
  } else {
    PrintTextAt(target, item.x, item.y - shift, f.x, f.y, item.text);
  }
}

// County on the left, town on the right: assessed value times rate. `shift` moves the block up.
void PrintAssessedValuesAndRates(PrintTarget& target, const PageFactors& f, const frmAssess& a, double shift) {
  SetFont(target, kValueSize * f.font, false);
  const std::vector<Figure> figures{
      {25, 80, false, "County:"},
      {46, 80, false, a.lblCountyTax.Caption()},
      {105, 80, false, "Incorporated Town:"},
      {141, 80, false, a.lblTownshipTax.Caption()},
      {25, 85, false, "Assessed Value:"},
      {95, 85, true, a.lblTotalAG.Caption()},
      {105, 85, false, "Assessed Value"},
      {175, 85, true, a.lblTotalAG2.Caption()},
      {25, 92, false, "Tax Rate:"},
      {78, 92, false, "X"},
      {95, 92, true, a.lblCountyRate.Caption()},
      {105, 92, false, "Tax Rate:"},
      {158, 92, false, "X"},
      {175, 92, true, a.lblCityRate.Caption()},
  };
  for (const Figure& item : figures) PrintFigure(target, f, item, shift);
  const double rule = (93 - shift) * f.y;
  target.Line(72 * f.x, rule, 94 * f.x, rule);
  target.Line(152 * f.x, rule, 174 * f.x, rule);
}

void PrintTaxesDue(PrintTarget& target, const PageFactors& f, const frmAssess& a, double shift) {
  SetFont(target, kTaxesDueSize * f.font, true);
  const std::vector<Figure> figures{
      {25, 101, false, "County Taxes Due:"},
      {95, 101, true, a.lblCountyTaxesDue.Caption()},
      {105, 101, false, "City Taxes Due:"},
      {175, 101, true, a.lblCityTaxesDue.Caption()},
  };
  for (const Figure& item : figures) PrintFigure(target, f, item, shift);
  target.SetCurrentY((109 - shift) * f.y);
  PrintCenteredOnPage(target, "Total Taxes Due:  " + a.lblTotalTaxesDue.Caption());
}

// ---- the assessment grid table

constexpr double kTableLeft = 12;
constexpr double kTableRight = 194;
constexpr double kTableBottom = 258;
constexpr std::array<double, 12> kColumnRightEdges{22, 45, 55, 78, 80, 103, 113, 136, 138, 161, 171, 194};

struct ShadedSpan {
  double x1;
  double x2;
};
// The year column and the two separator columns, shaded down the whole table.
constexpr std::array<ShadedSpan, 3> kShadedColumns{{{12, 22}, {78, 80}, {136, 138}}};

// A shaded band one row high on the printed row that shows grid row `gridRow`.
struct ShadedBand {
  int gridRow;
  double x1;
  double x2;
};

struct GridTable {
  std::vector<int> gridRows;  // the grid rows printed, top down
  double top;
  std::vector<ShadedBand> bands;
};

GridTable FirstPageTable() {
  GridTable table{{}, 93, {}};
  for (int row = 1; row <= 33; ++row) table.gridRows.push_back(row);
  for (int row : {1, 2, 11, 13, 22, 24, 33}) table.bands.push_back({row, kTableLeft, kTableRight});
  table.bands.push_back({29, 78, 136});
  return table;
}

// The column headings again, then the rest of the grid down to the table's foot; rows past those
// the assessment window fills print as empty ruled rows.
GridTable SecondPageTable() {
  GridTable table{{1}, 48, {}};
  for (int row = 35; row <= 75; ++row) table.gridRows.push_back(row);
  for (int row : {1, 35, 44, 47, 60}) table.bands.push_back({row, kTableLeft, kTableRight});
  return table;
}

void DrawShading(PrintTarget& target, const PageFactors& f, const GridTable& table) {
  target.SetDrawWidth(kTablePen);
  target.SetFillStyle(pp::vbFSSolid);
  target.SetFillColor(kShade);
  for (const ShadedSpan& column : kShadedColumns) {
    target.Box(column.x1 * f.x, table.top * f.y, column.x2 * f.x, kTableBottom * f.y);
  }
  for (const ShadedBand& band : table.bands) {
    const auto at = std::find(table.gridRows.begin(), table.gridRows.end(), band.gridRow);
    const double top = table.top + kRowHeight * static_cast<double>(at - table.gridRows.begin());
    target.Box(band.x1 * f.x, top * f.y, band.x2 * f.x, (top + kRowHeight) * f.y);
  }
  target.SetFillStyle(pp::vbFSTransparent);
}

void DrawTableRow(PrintTarget& target, const PageFactors& f, Grid& grid, int gridRow, double bottom) {
  target.Line(kTableLeft * f.x, bottom * f.y, kTableRight * f.x, bottom * f.y);
  target.Line(kTableLeft * f.x, (bottom - kRowHeight) * f.y, kTableLeft * f.x, bottom * f.y);
  for (double x : kColumnRightEdges) target.Line(x * f.x, (bottom - kRowHeight) * f.y, x * f.x, bottom * f.y);
  for (int col = 1; col <= static_cast<int>(kColumnRightEdges.size()); ++col) {
    PrintBoldGridCellRight(target, kColumnRightEdges[col - 1], bottom, f.x, f.y, grid, col, gridRow);
  }
}

void PrintGridTable(PrintTarget& target, const PageFactors& f, Grid& grid, const GridTable& table) {
  DrawShading(target, f, table);
  target.Line(kTableLeft * f.x, table.top * f.y, kTableRight * f.x, table.top * f.y);
  double bottom = table.top;
  for (int gridRow : table.gridRows) {
    bottom += kRowHeight;
    DrawTableRow(target, f, grid, gridRow, bottom);
  }
}

// ---- the worksheets

void DrawShortWorksheet(Program& program, PrintTarget& target, const PageFactors& f) {
  MakeTextTransparent(target);
  program.ComputeAssessment();  // the edition's own assessment
  const frmAssess& assess = frmAssess::Of(program);
  target.SetDrawWidth(kFiguresPen);
  PrintShortHeading(target, program);
  PrintDisclaimerBlock(target);
  PrintAssessedValuesAndRates(target, f, assess, 0);
  PrintTaxesDue(target, f, assess, 0);
  PrintIdentificationLine(target, program, f);
}

// The long worksheet's figures stand 25 mm higher than the short one's.
constexpr double kLongFiguresShift = 25;

void DrawLongFirstPage(Program& program, PrintTarget& target, const PageFactors& f) {
  MakeTextTransparent(target);
  program.ComputeAssessment();  // the edition's own assessment
  frmAssess& assess = frmAssess::Of(program);
  target.SetDrawWidth(kFiguresPen);
  PrintLongFirstHeading(target, program);
  PrintDisclaimerBlock(target);
  PrintAssessedValuesAndRates(target, f, assess, kLongFiguresShift);
  PrintTaxesDue(target, f, assess, kLongFiguresShift);
  PrintGridTable(target, f, assess.grdAssessment, FirstPageTable());
  PrintIdentificationLine(target, program, f);
  target.NewPage();
}

void DrawLongSecondPage(Program& program, PrintTarget& target, const PageFactors& f) {
  PrintLongSecondHeading(target, program);
  PrintGridTable(target, f, frmAssess::Of(program).grdAssessment, SecondPageTable());
  PrintIdentificationLine(target, program, f);
}

// ---- the summary

constexpr double kSummaryLeft = 2;
constexpr double kSummaryRight = 202;
constexpr SummaryDivider kSpanningDividers[] = {{2, -1, 0},   {58, -1, 0},  {93, -1, 0}, {116, -1, 0},
                                                {151, -1, 0}, {174, -1, 0}, {202, -1, 0}};
constexpr SummaryWorksheetLayout kLayoutOfRows{kSpanningDividers, true, kSummaryLeft, kSummaryRight};
constexpr double kTownLeft = 116;
constexpr double kTownFitsWithin = 35;  // a wider town name is shrunk ...
constexpr double kTownShrunkTo = 34;    // ... until it is at most this wide
constexpr double kPageFootSpare = 2;

// The summary window, loaded for the print and computed afresh even when it was open already.
frmGrandTotalAssessment& LoadFreshSummary(Program& program) {
  const bool wasLoaded = program.Windows().IsWindowLoaded(kSummaryWindow);
  frmGrandTotalAssessment& window = frmGrandTotalAssessment::Of(program);
  if (wasLoaded) window.Recompute();
  return window;
}

std::string TaxesDueAllLocations(const frmGrandTotalAssessment& summary) {
  return "Taxes Due All Locations:  " + summary.Label2.Caption();
}

void PrintSummaryTitle(PrintTarget& target, Program& program) {
  SetFont(target, kTitleSize, true);
  PrintCenteredOnPage(target, YearText() + " Estimated Summary Assessment Calculation");
  PrintCenteredOnPage(target, "for");
  PrintBusinessNameLine(target, program);
}

void PrintContinuationHeading(PrintTarget& target, Program& program, const frmGrandTotalAssessment& summary) {
  PrintSummaryTitle(target, program);
  target.SetFontSize(kNoteSize);
  PrintCenteredOnPage(target, "Continued");
  PrintCenteredOnPage(target, kActualAssessmentsNote);
  target.Print();
  PrintCenteredOnPage(target, TaxesDueAllLocations(summary));
}

// An empty line and the table's top rule from design x `left` to `right` at the running height;
// returns that height.
double StartSummaryTable(PrintTarget& target, const PageFactors& f, double left, double right) {
  SetFont(target, kValueSize * f.font, false);
  target.Print();
  target.SetDrawWidth(kTablePen);
  const double top = target.CurrentY();
  target.Line(left * f.x, top, right * f.x, top);
  return top;
}

// The town, measured in the font the county tax left; a name too wide for its column is fitted
// bold, the face it prints in, within its row: shrunk in growing steps, on two lines where one
// would not be readable.
void PrintFittedTownCell(PrintTarget& target, const PageFactors& f, Grid& grid, int row, double y) {
  grid.SetCol(4);
  grid.SetRow(row);
  const std::string town = grid.Text();
  if (target.TextWidth(town) <= kTownFitsWithin) {
    PrintBoldGridCellLeft(target, kTownLeft, y, f.x, f.y, grid, 4, row);
    return;
  }
  target.SetFontBold(true);
  const FitField field{kTownLeft, kTownLeft + kTownShrunkTo, y, f.x, f.y, y - kRowHeight};
  PrintFittedValue(target, field, {.inset = "i", .reference = "9"}, town);
  SetFont(target, 8.5 * f.y, false);
}

void PrintTownCell(PrintTarget& target, const PageFactors& f, const SummaryWorksheetLayout& layout, Grid& grid, int row,
                   double y) {
  if (layout.fitTownToColumn) {
    PrintFittedTownCell(target, f, grid, row, y);
  } else {
    PrintBoldGridCellLeft(target, kTownLeft, y, f.x, f.y, grid, 4, row);
  }
}

// One row whose bottom is the page height `bottom`. The cell routines take design heights, so the
// page height goes in divided by the y factor and stands on the row's bottom again.
void DrawSummaryRow(PrintTarget& target, const PageFactors& f, const SummaryWorksheetLayout& layout, Grid& grid,
                    int row, double bottom) {
  const double rowHeight = kRowHeight * f.y;
  target.Line(kSummaryLeft * f.x, bottom, kSummaryRight * f.x, bottom);
  for (const SummaryDivider& d : layout.dividers) {
    target.Line(d.x * f.x, bottom + d.from * rowHeight, d.x * f.x, bottom + d.to * rowHeight);
  }
  const double y = bottom / f.y;
  PrintBoldGridCellLeft(target, 2, y, f.x, f.y, grid, 1, row);
  PrintBoldGridCellLeft(target, 58, y, f.x, f.y, grid, 2, row);
  PrintBoldGridCellRight(target, 116, y, f.x, f.y, grid, 3, row);
  PrintTownCell(target, f, layout, grid, row, y);
  PrintBoldGridCellRight(target, 174, y, f.x, f.y, grid, 5, row);
  PrintBoldGridCellRight(target, 202, y, f.x, f.y, grid, 6, row);
}

void PrintSummaryRows(Program& program, PrintTarget& target, const PageFactors& f, const SummaryWorksheetLayout& layout,
                      frmGrandTotalAssessment& summary, double tableTop) {
  Grid& grid = summary.grdGrandTotalAssessment;
  double bottom = tableTop;
  for (int row = 1; row <= grid.MaxRows(); ++row) {
    bottom += kRowHeight * f.y;
    DrawSummaryRow(target, f, layout, grid, row, bottom);
    if (bottom + kRowHeight * f.y + kPageFootSpare > target.ScaleHeight()) {
      target.NewPage();
      PrintContinuationHeading(target, program, summary);
      bottom = StartSummaryTable(target, f, layout.continuationRuleLeft, layout.continuationRuleRight);
    }
  }
}

void DrawSummaryWorksheet(Program& program, PrintTarget& target, const PageFactors& f,
                          const SummaryWorksheetLayout& layout) {
  MakeTextTransparent(target);
  program.ComputeAssessment();  // the edition's own assessment
  PrintSummaryTitle(target, program);
  PrintDisclaimerBlock(target);
  target.Print();
  frmGrandTotalAssessment& summary = LoadFreshSummary(program);
  PrintCenteredOnPage(target, TaxesDueAllLocations(summary));
  const double tableTop = StartSummaryTable(target, f, kSummaryLeft, kSummaryRight);
  PrintSummaryRows(program, target, f, layout, summary, tableTop);
  program.Windows().UnloadWindow(kSummaryWindow);
}

}  // namespace

void PrintAssessmentShort(Program& program, PrintTarget& target) {
  const PageFactors f = BeginWorksheetPage(target);
  DrawReportingErrors(program.ui(), kWhatWasPrinting, [&] { DrawShortWorksheet(program, target, f); });
}

void PrintAssessmentLong(Program& program, PrintTarget& target) {
  const PageFactors f = BeginWorksheetPage(target);
  const bool firstPagePrinted =
      DrawReportingErrors(program.ui(), kWhatWasPrinting, [&] { DrawLongFirstPage(program, target, f); });
  if (!firstPagePrinted) return;
  DrawReportingErrors(program.ui(), kWhatWasPrinting, [&] { DrawLongSecondPage(program, target, f); });
}

void PrintSummaryAssessment(Program& program, PrintTarget& target) {
  PrintSummaryWorksheet(program, target, kLayoutOfRows);
}

void PrintSummaryWorksheet(Program& program, PrintTarget& target, const SummaryWorksheetLayout& layout) {
  const PageFactors f = BeginWorksheetPage(target);
  DrawReportingErrors(program.ui(), kWhatWasPrinting, [&] { DrawSummaryWorksheet(program, target, f, layout); });
}

void PrintChosenAssessment(Program& program, PrintTarget& target) {
  const frmVARNO& dialog = frmVARNO::Of(program);
  if (dialog.OptIncludeAssessmentShort.Value() || dialog.OptPrintAssessmentShort.Value()) {
    PrintAssessmentShort(program, target);
  } else {
    PrintAssessmentLong(program, target);
  }
}

}  // namespace varno::printing
