/*
 * Builds the SD1 supplemental page, whose grid follows each type of property from its opening to
 * its closing balance, with period dates and details of transfers and disposals below and above
 * it. The constructor lays out and wires the page, and the Load event sets the heading text and
 * the starting cell. Grid edits, key releases and clearing by the space bar all meet in
 * grdSD1_Change, which leaves the arithmetic to a shared procedure. Cell colours are handled here:
 * grdSD1_LeaveCell restores the cell being left and highlights the new one, and the focus and key
 * handlers call it too.
 */
#include "individual/windows/frmSD1.h"

#include <algorithm>

#include "shell/data_entry.h"
#include "shell/grid_cells.h"
#include "shell/page_design.h"
#include "shell/shared_page_procedures.h"

namespace varno::individual {

using namespace platform::ui;
using namespace design;

namespace {

// Every row uses kMark, so an edit marks the return but is not stored in a location as on the
// location pages. Check boxes react to clicks; the text and date rows use the default change
// event.
constexpr FamilyRow kFamilies[] = {
    {"chkCharitableSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkReligiousSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkVeteransSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkOtherTypeOfOrganizationSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkRegisteredVehiclesSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkAircraftSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkRentalHeavyEquipment", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkOtherTypeOfPropertySD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkVesselsSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkFarmingImplementsSD1", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"txtSpecifyTypeOfOrganizationSD1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtOtherSpecifyTypeOfProperty", KeyFamily::kText, ChangeFamily::kMark},
    {"txtAddressTransfersSD1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtCityTransfersSD1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtStateTransfersSD1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtMannerDisposalsSD1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtNameOfBuyerDisposalsSD1", KeyFamily::kText, ChangeFamily::kMark},
    {"mskBeginningPeriodDate", KeyFamily::kEnter, ChangeFamily::kMark},
    {"mskEndingPeriodDate", KeyFamily::kEnter, ChangeFamily::kMark},
    {"mskDateOfTransfersSD1", KeyFamily::kEnter, ChangeFamily::kMark},
    {"mskDateOfDisposalsSD1", KeyFamily::kEnter, ChangeFamily::kMark},
};

// Entry 0 belongs to grid row 3, entry 11 to row 14. DesignGrid reads one entry for each row from
// 3 to kRows, so raising kRows above 14 without adding captions would read past the end.
constexpr const char* kLineCaptions[] = {
    "1. Inventory",
    "2. Land",
    "3. Buildings",
    "4. Leasehold Improvements",
    "5. Furniture & Fixtures",
    "6. Tools, Machinery & Equipment forManufacturing or Research & Development (Exempt)",
    "7. Tools, Machinery & Equipment (Non-Exempt)",
    "8. Transportation Equipment (Registered)",
    "9. Transportation Equipment (Not Registered and Interchangeable Registrations)",
    "10.  Leased Property",
    "11.  Other (ex. Fully depreciated or Expensed)",
    "12.  Exempt Personal Property *See Below"};

}  // namespace

frmSD1::frmSD1(Program& program) : IndividualPage(program, "frmSD1", "pageSD1", 14700, 19300, true) {
  Design();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

void frmSD1::Design() {
  Caption(Picture1, "End Month/Day/Year BUSINESS ENTITY ANNUAL REPORT (FORM 1)", 7000, 120, 7000);
  Caption(Picture1, "Department ID # (required):", 120, 120, 2600);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 2800, 120, 4000);
  lblDepartmentIDNumberPage2.SetFontBold(true);
  lblDepartmentIDNumberPage2.SetFontUnderline(true);
  Caption(Picture1, "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION IV)", 120, 480, 9000);
  DesignFrame(Frame7, "", 120, 915, 4000, 700);
  Caption(Frame7, "Beginning Month/Day/Year ", 120, 60, 2400);
  DesignDate(mskBeginningPeriodDate, 120, 330);
  DesignFrame(Frame8, "", 7000, 915, 4000, 700);
  Caption(Frame8, "Month/Day/Year", 120, 60, 2400);
  DesignDate(mskEndingPeriodDate, 120, 330);
  RichTextBoxCenterTop.Move(4200, 915, 2700, 700);
  RichTextBoxCenterTop.SetVisible(false);
  DesignLabel(lblFormSD1, "FORM SD1", 12000, 120, 1500);
  lblFormSD1.SetVisible(false);
  // The doubled ampersand follows the Windows caption convention, in which a single one marks an
  // access key instead of being shown.
  const char* heads[] = {
      "Types of Property",          "Balance at Beginning of Period",           "Acquisitions During period",
      "Transfers IN During Period", "Transfers OUT && DISPOSALS During Period", "Balance at the End of Period"};
  // The first heading stands over the line captions; the others are 2240 units apart, each over a
  // Within and Total pair. The second starts at 3300 and the sixth at 3300 + 2240 * 4 = 12260.
  for (int i = 0; i < 6; ++i) Caption(Picture1, heads[i], i == 0 ? 120 : 3300 + 2240.0 * (i - 1), 1700, 2200, 480);
  DesignGrid();
  exemption.Design(120, 8040, 14400);
  DesignFrame(Frame9, "", 120, 11160, 7000, 850);
  Caption(Frame9, "TRANSFERS", 120, 60, 1500);
  Caption(Frame9, "Location where transferred?", 1700, 60, 2600);
  Caption(Frame9, "Address: ", 120, 420, 900);
  DesignText(txtAddressTransfersSD1, 28, 1000, 400, 2400);
  Caption(Frame9, "City:", 3500, 420, 500);
  DesignText(txtCityTransfersSD1, 28, 4000, 400, 1600);
  Caption(Frame9, "State:", 5650, 420, 600);
  DesignText(txtStateTransfersSD1, 19, 6250, 400, 700);
  DesignFrame(Frame12, "", 7300, 11160, 3500, 850);
  Caption(Frame12, "Date of transfer:", 120, 60, 1700);
  DesignDate(mskDateOfTransfersSD1, 120, 400);
  DesignFrame(Frame13, "", 120, 12045, 3500, 850);
  Caption(Frame13, "DISPOSALS", 120, 60, 1500);
  Caption(Frame13, "Date of disposal:", 120, 330, 1700);
  DesignDate(mskDateOfDisposalsSD1, 1850, 310);
  DesignFrame(Frame11, "", 3700, 12045, 5400, 850);
  Caption(Frame11, "Manner of disposal? (sale, junked, donation, etc.)", 120, 60, 5000);
  DesignText(txtMannerDisposalsSD1, 35, 120, 400, 5000);
  DesignFrame(Frame10, "", 9200, 12045, 5300, 850);
  Caption(Frame10, "Name of buyer? (For Sales Only)", 120, 60, 5000);
  DesignText(txtNameOfBuyerDisposalsSD1, 23, 120, 400, 5000);
}

// Rows 1 and 2 are headings and column 1 holds the line captions, so amounts start at (2, 3). The
// other grid methods of this page rely on these limits.
void frmSD1::DesignGrid() {
  Grid& g = grdSD1;
  g.Move(120, 2300, 14400, 5600);
  g.SetMaxCols(kCols);
  g.SetMaxRows(kRows);
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  // The property lines' column is the widest; the last pair holds the end balances.
  g.SetColWidth(1, 19.75);
  for (int c = 2; c <= 9; ++c) g.SetColWidth(c, 9);
  for (int c = 10; c <= kCols; ++c) g.SetColWidth(c, 11.5);
  g.SetText(1, 1, "Department ID# (required)");
  // Even columns read "Within" with "Varevava" beneath in row 2, and odd columns read "Total". The
  // same even and odd split decides the cell colours further down.
  for (int c = 2; c <= kCols; ++c) g.SetText(c, 1, c % 2 == 0 ? "Within" : "Total");
  for (int c = 2; c <= kCols; c += 2) g.SetText(c, 2, "Varevava");
  for (int r = 3; r <= kRows; ++r) g.SetText(1, r, kLineCaptions[r - 3]);
  grid_cells::StyleBlock(g, 1, 1, kCols, 2, kPageGrey, true);
  grid_cells::StyleBlock(g, 1, 3, 1, kRows, kPageGrey, true);
  // Even columns are grey and odd ones white. grdSD1_LeaveCell repeats this rule when it restores
  // a cell, so a change of colours must be made in both places.
  for (int c = 2; c <= 9; ++c) grid_cells::StyleBlock(g, c, 3, c, kRows, c % 2 == 0 ? kPageGrey : kWhite, false);
  // The end balances get the same last argument as the heading and caption blocks, unlike the
  // entry columns 2 to 9. The key handlers keep to columns 2 to 9 as well.
  grid_cells::StyleBlock(g, 10, 3, kCols, kRows, kWhite, true);
  // Amounts with thousands separators, as in the other grids.
  g.SetNumberCells(2, 3, kCols, kRows);
}

void frmSD1::ConnectHandlers() {
  ConnectFamilies(kFamilies);
  // The handler is replaced rather than added, so this must come after ConnectFamilies, which
  // wires the box through its table row. The box's own top, 330, counts from Frame7, so the
  // frame's top is passed as the offset. Setting the horizontal bar to 0 brings the left edge into
  // view.
  mskBeginningPeriodDate.GotFocus.replace([this] {
    HighlightAndScrollIntoView(mskBeginningPeriodDate, Frame7.Top());
    HScroll1.SetValue(0);
  });
  Grid& g = grdSD1;
  g.Change.connect([this](int c, int r) { grdSD1_Change(c, r); });
  g.GotFocus.connect([this] { grdSD1_GotFocus(); });
  g.LostFocus.connect([this] { program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff); });
  g.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) { grdSD1_LeaveCell(c, r, nc, nr); });
  g.KeyDown.connect([this](int& k, int s) { grdSD1_KeyDown(k, s); });
  g.KeyPress.connect([this](int& k) { grdSD1_KeyPress(k); });
  // While tracking is on, releasing a key runs the change step again for the active cell, even if
  // the key only moved the cursor. The check is needed here because grdSD1_Change has none of its
  // own.
  g.KeyUp.connect([this](int&, int) {
    if (program.Return().TrackingEnabled) grdSD1_Change(grdSD1.ActiveCol(), grdSD1.ActiveRow());
  });
}

void frmSD1::Form_Load() {
  RichTextRuns(RichTextBoxCenterTop, kLabelFont)
      .Run("Business Personal Property Return\r")
      .Bold("SUPPLEMENTAL DETAILS\r\r")
      .Run("Please read the Form 1 instructions before filing out this form.", {.bold = true, .color = 0xFF0000});
  // Centring comes after the runs, so that it covers the complete text.
  CentreAll(RichTextBoxCenterTop);
  // This is the first amount cell, past the caption column and the two heading rows.
  grdSD1.SetActiveCell(2, 3);
}

void frmSD1::grdSD1_Change(int col, int row) { shared_page::Sd1GridChange(program, grdSD1, col, row); }

void frmSD1::HighlightAndScrollIntoView(Control& control, double offset) {
  shared_page::HighlightAndScrollIntoView(*this, control, offset);
}

void frmSD1::grdSD1_GotFocus() {
  // Scrolls to 0, or to the nearest value the bar allows: a range of 10 to 300 gives 10.
  // std::clamp needs its lower bound first, and a bar's Min may be greater than its Max, so the
  // two are put in order before the call.
  VScroll1.SetValue(std::clamp(0, std::min(VScroll1.Min(), VScroll1.Max()), std::max(VScroll1.Min(), VScroll1.Max())));
  HScroll1.SetValue(std::clamp(0, std::min(HScroll1.Min(), HScroll1.Max()), std::max(HScroll1.Min(), HScroll1.Max())));
  // No cell is being left on focus, and (1, 1) fails the first test in grdSD1_LeaveCell, so only
  // the active cell is painted.
  grdSD1_LeaveCell(1, 1, grdSD1.ActiveCol(), grdSD1.ActiveRow());
}

// Going from (4, 5) to (5, 5) turns (4, 5) grey again and highlights (5, 5). The old cell is
// painted first, so when both are the same cell it ends up highlighted. Headings, captions and end
// balances lie outside both tests and keep their colours; callers pass (1, 1) when there is no old
// or no new cell.
void frmSD1::grdSD1_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  if (oldRow > 2 && oldCol >= 2 && oldCol <= 9) {
    grid_cells::PaintCell(grdSD1, oldCol, oldRow, oldCol % 2 == 0 ? kPageGrey : kWhite);
  }
  if (newRow > 2 && newCol >= 2 && newCol <= 9) grid_cells::PaintCell(grdSD1, newCol, newRow, kHighlightColor);
}

void frmSD1::grdSD1_KeyDown(int& keyCode, int /*shift*/) {
  int left = 0;
  // The limit of 9 keeps the walk out of the end balance columns.
  const shared_page::ColumnWalk walk{.lastRow = kRows, .lastCol = 9, .maxCol = 9, .topRow = 2};
  switch (shared_page::WalkToNextColumn(grdSD1, keyCode, walk, left)) {
    case shared_page::WalkResult::kLastCell:
      // The walk reports through left which column it came from, and that column's bottom cell
      // loses its highlight. If left is 9, cell (9, kRows) turns white again. The Tab is then sent
      // to move the focus on from the grid.
      grdSD1_LeaveCell(left, kRows, 1, 1);
      program.ui().SendKeys("{TAB}");
      break;
    case shared_page::WalkResult::kNextColumn: grdSD1_LeaveCell(left, kRows, 1, 1); break;
    case shared_page::WalkResult::kNone: break;
  }
}

void frmSD1::grdSD1_KeyPress(int& keyAscii) {
  Grid& g = grdSD1;
  const int col = g.ActiveCol();
  const int row = g.ActiveRow();
  // Headings, line captions and the end balances from column 10 on must not be cleared from the
  // keyboard.
  if (col == 1 || row <= 2 || col >= 10) return;
  if (keyAscii != vbKeySpace) return;
  // The position is read before the cell is cleared, so the change step runs for that same cell
  // and brings the dependent amounts up to date. Setting the key to 0 then discards the space,
  // which would otherwise be typed into the emptied cell.
  shared_page::ClearCell(program, g);
  grdSD1_Change(col, row);
  keyAscii = 0;
}

}  // namespace varno::individual
