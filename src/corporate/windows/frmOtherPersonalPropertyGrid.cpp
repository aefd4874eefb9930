/*
 * Builds the grid window behind question 8, keeps its totals up to date and brings the user back
 * to page 4. The constructor lays out the controls and then connects the handlers; Form_Load later
 * writes the year labels and zero totals. A changed cell goes through
 * grdOtherPersonalPropertyNew_Change, where WriteTotals refreshes the sums in the grid and, while
 * the return's tracking is on, StoreTotals copies them to the shown location. The space and
 * key-release handlers call the same routine. Both buttons end in ReturnToQuestion8.
 */
#include "corporate/windows/frmOtherPersonalPropertyGrid.h"

#include "corporate/windows/frmPage4.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace lg = location_grid;
namespace cells = grid_cells;

frmOtherPersonalPropertyGrid::frmOtherPersonalPropertyGrid(Program& program)
    : PageWindow(program, "frmOtherPersonalPropertyGrid", "schedule8grid", 11400, 5880) {
  SetCaption("Other Personal Property Question 8 Grid");
  // The window does not scroll: its bars have no handlers and it keeps its layout on a resize.
  KeepDesignLayout();
  // The bars start exactly where the 11400 by 5880 design area ends, so they lie outside it.
  VScroll1.Move(11400, 0, 255, 5880);
  HScroll1.Move(0, 5880, 11400, 255);
  Design();
  DesignGrid();
  Connect();
}

void frmOtherPersonalPropertyGrid::Design() {
  Label2.Move(240, 120, 10800, 315);
  Label2.SetCaption("Supporting Grid for Question 8 - Other Personal Property");
  Label7.Move(240, 480, 10800, 495);
  Label7.SetWordWrap(true);
  Label7.SetCaption(
      "The grid prints out with supporting docs.  This grid is based off the additional locations worksheet found "
      "at " +
      program.Deployment.stateFormsUrl + ".");
  Label1.Move(240, 1020, 10800, 495);
  Label1.SetWordWrap(true);
  Label1.SetCaption(
      "NOTE:  There are two buttons below.  The first button will carry the grand total back to Question 8 - Other "
      "Personal Property and the second button will not carry the grand total back.");
  for (Label* label : {&Label2, &Label7, &Label1}) label->SetBackStyle(vbTransparent);

  cmdCarryBackQuestion8Total.Move(240, 4860, 4200, 495);
  cmdCarryBackQuestion8Total.SetCaption("Done - Carry back grand total");
  cmdDONOTCarryBackQuestion8Total.Move(4680, 4860, 4200, 495);
  cmdDONOTCarryBackQuestion8Total.SetCaption("Done - DO NOT Carry back grand total");
}

void frmOtherPersonalPropertyGrid::DesignGrid() {
  Grid& g = grdOtherPersonalPropertyNew;
  g.Move(240, 1620, 10800, 3000);
  g.SetMaxCols(9);
  g.SetMaxRows(10);
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  const char* headings[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int c = 1; c <= 9; ++c) g.SetText(c, 1, headings[c - 1]);
  g.SetNumberCells(2, 2, 9, 10, lg::AmountCells());
  // The blocks overlap, so their order counts: the whole grid turns white first, then headings,
  // years and totals are painted over it. What stays white is columns 2 to 8 of rows 2 to 9, the
  // same block IsEntryCell accepts.
  cells::StyleBlock(g, 1, 1, 9, 10, kWhite, false);
  cells::StyleBlock(g, 1, 1, 9, 1, lg::kHeadingGrey, true);    // headings
  cells::StyleBlock(g, 1, 2, 1, 10, lg::kHeadingGrey, true);   // years
  cells::StyleBlock(g, 9, 2, 9, 10, lg::kHeadingGrey, true);   // row totals
  cells::StyleBlock(g, 2, 10, 9, 10, lg::kHeadingGrey, true);  // column totals
  g.SetCol(1);
  g.SetRow(1);
}

void frmOtherPersonalPropertyGrid::Connect() {
  Grid& g = grdOtherPersonalPropertyNew;
  g.Change.connect([this](int c, int r) { grdOtherPersonalPropertyNew_Change(c, r); });
  g.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) { HighlightGridCell(c, r, nc, nr); });
  g.GotFocus.connect([this] { grdOtherPersonalPropertyNew_GotFocus(); });
  g.KeyDown.connect([this](int& k, int s) { grdOtherPersonalPropertyNew_KeyDown(k, s); });
  g.KeyPress.connect([this](int& k) { grdOtherPersonalPropertyNew_KeyPress(k); });
  g.KeyUp.connect([this](int& k, int s) { grdOtherPersonalPropertyNew_KeyUp(k, s); });
  cmdCarryBackQuestion8Total.Click.connect([this] { cmdCarryBackQuestion8Total_Click(); });
  cmdDONOTCarryBackQuestion8Total.Click.connect([this] { cmdDONOTCarryBackQuestion8Total_Click(); });

  // Only ever hidden: every unload request is refused (ending the program unloads it without
  // asking).
  QueryUnload.connect([](bool& cancel, int /*mode*/) { cancel = true; });
  Load.connect([this] { Form_Load(); });
}

void frmOtherPersonalPropertyGrid::Form_Load() {
  Grid& g = grdOtherPersonalPropertyNew;
  SetHeight(2.5 * g.Height());
  LabelYears();
  // The totals start at 0.
  for (int c = 2; c <= 9; ++c) g.SetText(c, 10, "0");
  for (int r = 2; r <= 10; ++r) g.SetText(9, r, "0");
}

void frmOtherPersonalPropertyGrid::LabelYears() {
  Grid& g = grdOtherPersonalPropertyNew;
  for (int r = 2; r <= 8; ++r) g.SetText(1, r, std::to_string(kTaxYear + 1 - r));  // 2024 .. 2018
  // Continues the countdown of the loop: row 8 holds kTaxYear - 7, so row 9 takes kTaxYear - 8,
  // which is 2017 when the loop ends at 2018.
  g.SetText(1, 9, std::to_string(kTaxYear - 8) + " & prior");
  g.SetText(1, 10, "Totals");
}

bool frmOtherPersonalPropertyGrid::IsEntryCell(int col, int row) {
  return col >= 2 && col <= 8 && row >= 2 && row <= 9;
}

void frmOtherPersonalPropertyGrid::grdOtherPersonalPropertyNew_Change(int col, int row) {
  if (row == 1 || col == 1) return;  // headings and years
  program.MarkReturnChanged();
  const std::int64_t grand = WriteTotals(col, row);
  if (program.Return().TrackingEnabled) StoreTotals(col, row, grand);
}

// The grand total reads column 9, so the row total must be written first. With 150 already in (9,
// 2) and a new 25 in (2, 3), (9, 3) becomes 25 and the grand total 175. KeyUp can also pass a cell
// of row 10: the first write then puts the sum of the column totals in (9, 10), and the grand
// total replaces it.
std::int64_t frmOtherPersonalPropertyGrid::WriteTotals(int col, int row) {
  Grid& g = grdOtherPersonalPropertyNew;
  cells::WriteAmount(g, 9, row, g.SumValues(2, row, 8, row));
  // The grand total adds the row totals.
  const std::int64_t grand = g.SumValues(9, 2, 9, 9);
  cells::WriteAmount(g, 9, 10, grand);
  cells::WriteAmount(g, col, 10, g.SumValues(col, 2, col, 9));
  return grand;
}

// Must run after WriteTotals, since it reads the totals back from the grid. The loop stores the
// totals of columns 2 to 8, not just that of `col`; (9, 10) is stored from `grand` as a number.
void frmOtherPersonalPropertyGrid::StoreTotals(int col, int row, std::int64_t grand) {
  Grid& g = grdOtherPersonalPropertyNew;
  clsLocation& location = program.Return().ShownLocation();
  const char* name = "grdOtherPersonalPropertyNew";
  location.LetCell(name, col, row, lg::CellValueText(g, col, row));
  location.LetCell(name, 9, row, lg::CellValueText(g, 9, row));
  location.LetCell(name, 9, 10, static_cast<double>(grand));
  for (int c = 2; c <= 8; ++c) location.LetCell(name, c, 10, lg::CellValueText(g, c, 10));
}

void frmOtherPersonalPropertyGrid::HighlightGridCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdOtherPersonalPropertyNew, &IsEntryCell, oldCol, oldRow, newCol, newRow);
}

void frmOtherPersonalPropertyGrid::grdOtherPersonalPropertyNew_GotFocus() {
  Grid& g = grdOtherPersonalPropertyNew;
  if (g.ActiveCol() == 1 || g.ActiveCol() == 9) g.SetActiveCell(2, 2);
  // (1, 1) is passed as the cell left behind because it is no entry cell, so nothing is turned
  // white and just the active cell is highlighted.
  HighlightGridCell(1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmOtherPersonalPropertyGrid::grdOtherPersonalPropertyNew_KeyDown(int& keyCode, int /*shift*/) {
  Grid& g = grdOtherPersonalPropertyNew;
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  const int col = g.ActiveCol();
  if (g.ActiveRow() != 9) return;  // rows 2 to 8: the grid's own move goes down a row
  if (col == 8) program.ui().SendKeys("{TAB}");
  // Enter in (3, 9) gives next = 4: the active cell goes to (4, 1), the key's own move to (4, 2),
  // and (3, 9) loses its highlight. From column 8 next is 9, and a later GotFocus that finds
  // column 9 starts again at (2, 2).
  const int next = col + 1 > 9 ? 9 : col + 1;
  g.SetActiveCell(next, 1);  // the key's own move lands on row 2 of that column
  HighlightGridCell(next - 1, 9, next, 1);
}

void frmOtherPersonalPropertyGrid::grdOtherPersonalPropertyNew_KeyPress(int& keyAscii) {
  Grid& g = grdOtherPersonalPropertyNew;
  int row = g.ActiveRow();
  if (row < 1) row = 2;
  const int col = g.ActiveCol();
  if (row == 1 || row == 10 || col == 1 || col == 9) return;  // headings, years, totals: left to the grid
  // Space clears the cell instead of typing a blank. The change routine is called directly so that
  // the totals follow the cleared cell, and code 0 keeps the space from the grid.
  if (keyAscii == 32) {
    program.entry().ClearActiveGridCellIfAllowed(g, "grdOtherPersonalPropertyNew");
    grdOtherPersonalPropertyNew_Change(g.ActiveCol(), g.ActiveRow());
    keyAscii = 0;
  }
  if (program.Return().TrackingEnabled) {
    program.Return().ShownLocation().LetCell("grdOtherPersonalPropertyNew", col, row, lg::CellValueText(g, col, row));
  }
}

// Runs the change routine for the active cell whichever key was released. KeyPress stores the cell
// while the key is still being handled; this later pass picks up what the key left there.
void frmOtherPersonalPropertyGrid::grdOtherPersonalPropertyNew_KeyUp(int& /*keyCode*/, int /*shift*/) {
  Grid& g = grdOtherPersonalPropertyNew;
  if (program.Return().TrackingEnabled) grdOtherPersonalPropertyNew_Change(g.ActiveCol(), g.ActiveRow());
}

void frmOtherPersonalPropertyGrid::cmdCarryBackQuestion8Total_Click() {
  frmPage4& page4 = frmPage4::Of(program);
  // The box's own change handling runs (mark, and the store while tracking); the total is then
  // stored whatever the tracking.
  page4.mskTotalOtherPersonalProperty.SetText(lg::CellValueText(grdOtherPersonalPropertyNew, 9, 10));
  // Reads the text back from the box, not the grid, so the location holds what the box holds.
  program.Return().ShownLocation().Let("mskTotalOtherPersonalProperty", page4.mskTotalOtherPersonalProperty.Text());
  ReturnToQuestion8();
}

// Question 8 keeps its old amount; what StoreTotals has stored of the grid stays in the location.
void frmOtherPersonalPropertyGrid::cmdDONOTCarryBackQuestion8Total_Click() { ReturnToQuestion8(); }

void frmOtherPersonalPropertyGrid::ReturnToQuestion8() {
  frmPage4& page4 = frmPage4::Of(program);
  page4.ZOrder(0);
  page4.Show();
  // The page is shown first, so the focus can move there also when another tab's page was in front.
  platform::RunIgnoringErrors([&] { page4.mskTotalOtherPersonalProperty.SetFocus(); });
  // Reached also when SetFocus fails, because RunIgnoringErrors swallows that error.
  Hide();
}

}  // namespace varno::corporate
