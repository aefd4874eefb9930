/*
 * Lists every location's taxes and assessed value between a heading row and a totals row, with the
 * taxes of all locations in a label above. Recompute does the work: AssessEveryLocation supplies
 * the figures, the grid is resized to fit them, and FillRows and FillTotals write them. It runs on
 * Load, and again when an already loaded window is asked for, so that figures from an earlier
 * opening are replaced. SummaryTaxesDue takes the same path without showing the window.
 */
#include "assessment/frmGrandTotalAssessment.h"

#include "assessment/window_placement.h"
#include "platform/basic/runtime.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

constexpr const char* kWindowName = "frmGrandTotalAssessment";
// Indexed by column - 1 up to kColumns, as kWidths is, so both need an entry for each grid column.
constexpr const char* kHeadings[] = {"Location Name", "County", "County Tax", "City", "City Tax", "Assessed Value"};

}  // namespace

frmGrandTotalAssessment::frmGrandTotalAssessment(Program& program)
    : Form(program.ui(), kWindowName),
      program(program),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      grdGrandTotalAssessment(*this, "grdGrandTotalAssessment"),
      Command1(*this, "Command1") {
  SetCaption("Summary Assessment");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetFont({"MS Sans Serif", 8.25, true});
  Move(0, 0, 9270, 4740);
  CentreOnScreen(*this);
  BuildControls();
  Load.connect([this] { Recompute(); });
  // Exit unloads the window instead of hiding it, so the next opening computes through Load.
  Command1.Click.connect([this] { UnloadForm(); });
}

void frmGrandTotalAssessment::BuildControls() {
  const platform::print::FontSpec big{"MS Sans Serif", 13.5, true};
  Label1.Move(1860, 405, 3500, 375);
  Label1.SetFont(big);
  Label1.SetCaption("Taxes Due All Locations:");
  Label2.Move(5430, 405, 2500, 375);
  Label2.SetFont(big);
  Label2.SetCaption("$");
  Grid& g = grdGrandTotalAssessment;
  g.Move(90, 1200, 8910, 2835);
  g.SetMaxCols(kColumns);
  g.SetMaxRows(2);
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  constexpr double kWidths[] = {18, 14, 10, 18, 10, 12};
  for (int col = 1; col <= kColumns; ++col) g.SetColWidth(col, kWidths[col - 1]);
  Command1.Move(3945, 4155, 1410, 510);
  Command1.SetCaption("Exit");
  Command1.SetCancel(true);
}

// The colour goes to the current cell, so column and row are set before it; the current cell ends
// up in the row's last column.
void frmGrandTotalAssessment::PaintRow(int row, long color) {
  Grid& g = grdGrandTotalAssessment;
  for (int col = 1; col <= kColumns; ++col) {
    g.SetCol(col);
    g.SetRow(row);
    g.SetBackColor(color);
  }
}

void frmGrandTotalAssessment::Recompute() {
  // The callback brings up a location by its index, because an assessment is computed from the
  // shown location's pages.
  const SummaryFigures figures = AssessEveryLocation(program, [](Program& p, int index) { p.ShowLocation(index); });
  Grid& g = grdGrandTotalAssessment;
  // A fresh grid of one row per location between the headings and the totals.
  g.SetMaxRows(1);
  // Three locations give 5 rows: headings in row 1, locations in rows 2 to 4, totals in row 5.
  g.SetMaxRows(static_cast<int>(figures.rows.size()) + 2);
  // Follows the resize so that the rows just added are locked too.
  g.SetLocked(1, 1, kColumns, g.MaxRows(), true);
  for (int col = 1; col <= kColumns; ++col) g.SetText(col, 1, kHeadings[col - 1]);
  PaintRow(1, kHeadingColor);
  FillRows(figures);
  FillTotals(figures, g.MaxRows());
  // SummaryTaxesDue returns this caption, so changing the format here changes its result.
  Label2.SetCaption(vb::Format(figures.totalTaxes, "$#,##0"));
}

void frmGrandTotalAssessment::FillRows(const SummaryFigures& figures) {
  Grid& g = grdGrandTotalAssessment;
  int row = 2;
  for (const SummaryRow& r : figures.rows) {
    g.SetText(1, row, r.name);
    g.SetText(2, row, r.county);
    g.SetText(3, row, r.countyTax);
    g.SetText(4, row, r.town);
    g.SetText(5, row, r.cityTax);
    g.SetText(6, row, r.assessedValue);
    ++row;
  }
}

void frmGrandTotalAssessment::FillTotals(const SummaryFigures& figures, int row) {
  Grid& g = grdGrandTotalAssessment;
  g.SetText(1, row, "TOTALS");
  g.SetText(2, row, "");
  g.SetText(3, row, vb::Format(figures.countyTaxes, "#,##0"));
  g.SetText(4, row, "");
  g.SetText(5, row, vb::Format(figures.cityTaxes, "#,##0"));
  g.SetText(6, row, vb::Format(figures.assessedValue, "#,##0"));
  PaintRow(row, kTotalsColor);
}

void ShowSummaryAssessmentWindow(Program& program) {
  // Must be read before Of, which loads the window if needed. Without this check a first opening
  // would compute twice, once in Load and once here.
  const bool wasLoaded = program.Windows().IsWindowLoaded(kWindowName);
  frmGrandTotalAssessment& window = frmGrandTotalAssessment::Of(program);  // a load computes
  if (wasLoaded) window.Recompute();
  window.Show();
}

void CloseSummaryAssessmentWindow(Program& program) { program.Windows().UnloadWindow(kWindowName); }

// Returns the formatted text, such as "$1,234", not a number. The window stays loaded afterwards,
// so the next call goes through Recompute.
std::string SummaryTaxesDue(Program& program) {
  const bool wasLoaded = program.Windows().IsWindowLoaded(kWindowName);
  frmGrandTotalAssessment& window = frmGrandTotalAssessment::Of(program);
  if (wasLoaded) window.Recompute();
  return window.Label2.Caption();
}

}  // namespace varno
