/*
 * Builds the page's controls, wires their events and keeps the totals of the original-cost grid in
 * step with its entries. The constructor designs first, connects second and leaves the year
 * labels, zeros and number cells to the Load event. Edits, key releases and the space bar all end
 * in grdOriginalCost_Change, which marks the return changed and rewrites the dependent totals.
 * Focus, cell changes and the keyboard walk share one highlight routine. The totals live in the
 * grid cells themselves; the class keeps no second copy.
 */
#include "individual/windows/frmPage2.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "individual/windows/frmPage3.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/grid_cells.h"
#include "shell/hidden_fields.h"
#include "shell/main_window.h"
#include "shell/page_design.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::individual {

using namespace platform::ui;
using namespace design;
namespace vb = platform::vb;

namespace {

// The last column (9) and last row (10) hold totals, so entries stop one short of each, at column
// 8 and row 9. Row 1 holds the headings and column 1 the years. These values must move together
// with kCols and kRows.
constexpr int kTotalCol = frmPage2::kCols;
constexpr int kTotalRow = frmPage2::kRows;
constexpr int kLastEntryCol = 8;
constexpr int kLastEntryRow = 9;
// Where the page scrolls when the grid lies outside the visible part.
constexpr int kGridScrollPosition = 5145;

// Each name repeats the string its control is constructed with in the header, so renaming a
// control means changing both places. The two dates use the Enter key family, while the amounts
// use the digit family.
constexpr FamilyRow kFamilies[] = {
    {"txtRemarks1", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChangeAndClick},
    {"txtRemarks2", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChangeAndClick},
    {"txtRemarks3", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChangeAndClick},
    {"txtRemarks4", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChangeAndClick},
    {"txtRemarks5", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChangeAndClick},
    {"txtDescribeBGProp1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtDescribeBGProp2", KeyFamily::kText, ChangeFamily::kMark},
    {"mskDateOpeningCommercialInventory", KeyFamily::kEnter, ChangeFamily::kMark, ChangeOn::kChange, true, {}, true},
    {"mskDateClosingCommercialInventory", KeyFamily::kEnter, ChangeFamily::kMark, ChangeOn::kChange, true, {}, true},
    {"mskDollarAmountOpeningCommercialInventory", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskDollarAmountClosingCommercialInventory", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskDollarAmountAverageCommercialInventory", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskDollarAmountAverageCostSupplies", KeyFamily::kDigits, ChangeFamily::kMark},
    {"mskDollarAmountAverageManfacturingRandD", KeyFamily::kDigits, ChangeFamily::kMark},
};

}  // namespace

// Design runs before any handler is connected, so the texts it writes cannot reach
// grdOriginalCost_Change through the grid's Change event.
frmPage2::frmPage2(Program& program) : IndividualPage(program, "frmPage2", "page2", 11500, 19000) {
  Design();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

// ---- Design ----

void frmPage2::Design() {
  DesignFrame(frm1996, "", 9300, 120, 2000, 800);
  lblYear.SetCaption("1997");
  lblYear.Move(120, 120, 900, 300);
  Caption(frm1996, "FORM 2", 1080, 120, 800);
  Caption(Picture1, "Department ID #", 120, 240, 1600);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 1800, 240, 4000);
  Caption(Picture1,
          "If you answered yes to Question I, in Section II, please comment in remarks and/or complete Form SD-1, "
          "Supplemental Details.",
          120, 1000, 11000, 480);
  Caption(Picture1, "Remarks", 120, 1560, 2000);
  TextBox* remarks[] = {&txtRemarks1, &txtRemarks2, &txtRemarks3, &txtRemarks4, &txtRemarks5};
  // A step of 340 puts the five boxes at 1860, 2200, 2540, 2880 and 3220, which leaves room above
  // the Section III caption at 3660.
  for (int i = 0; i < 5; ++i) DesignText(*remarks[i], 90, 120, 1860 + 340.0 * i, 11000);
  Caption(Picture1, "SECTION III - ALL BUSINESS ENTITIES COMPLETE", 120, 3660, 8000);
  // The doubled ampersand shows as a single one; a lone ampersand in a caption would mark an
  // access key instead.
  Caption(Picture1,
          "1. Please provide the original cost by year of acquisition. For any furniture, fixtures, tools, machinery "
          "and/or equipment not used for manufacturing or research && development:",
          120, 3960, 11000, 480);
  DesignGrid();
  DesignQuestions();
  DesignHidden();
}

void frmPage2::DesignGrid() {
  Grid& g = grdOriginalCost;
  g.Move(120, 4560, 11000, 3400);
  g.SetMaxCols(kCols);
  g.SetMaxRows(kRows);
  // The grid's built-in headers are off because row 1 and column 1 are ordinary cells serving as
  // headings. That is why the handlers below have to exclude them by number.
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  const char* headings[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  // The array counts from 0 and the grid columns from 1. It must hold at least kCols headings, or
  // this loop reads past its end.
  for (int c = 1; c <= kCols; ++c) g.SetText(c, 1, headings[c - 1]);
  grid_cells::StyleBlock(g, 1, 1, kCols, 1, kPageGrey, true);
  grid_cells::StyleBlock(g, 1, 1, 1, kRows, kPageGrey, true);
  grid_cells::StyleBlock(g, kTotalCol, 2, kTotalCol, kTotalRow, kPageGrey, true);
  grid_cells::StyleBlock(g, 2, kTotalRow, kTotalCol, kTotalRow, kPageGrey, true);
}

void frmPage2::DesignQuestions() {
  // The grid ends at 4560 + 3400 = 7960, so the frame starts 320 below it. Positions of the
  // controls inside are relative to the frame, not to the page.
  DesignFrame(Frame1, "", 0, 8280, 11500, 6000);
  Frame1.SetBorderStyle(0);
  Caption(Frame1, "Describe property identified in B - G above:", 120, 120, 4000);
  DesignButton(cmdFrmNoteBGPropertyDescription, "Click Button to Enter Additional B-G Information ", 4300, 60, 5000);
  DesignText(txtDescribeBGProp1, 70, 120, 480, 11000);
  DesignText(txtDescribeBGProp2, 100, 120, 820, 11000);
  Caption(Frame1, "2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return.", 120,
          1300, 11000);
  Caption(Frame1, "Note: Businesses that need a Trader\u2019s License", 120, 1600, 4200);
  // The word is a label of its own so that it can be bold and underlined without affecting the
  // rest of the sentence.
  Label& must = Caption(Frame1, "must", 4350, 1600, 500);
  must.SetFontBold(true);
  must.SetFontUnderline(true);
  Caption(Frame1, "report commercial inventory here.", 4900, 1600, 4000);
  Caption(Frame1, "Average Monthly Inventory $", 120, 2000, 3000);
  DesignAmount(mskDollarAmountAverageCommercialInventory, 3200, 1980, 2200);
  Caption(Frame1, "Opening Inventory Date", 120, 2400, 2200);
  DesignDate(mskDateOpeningCommercialInventory, 2400, 2380);
  Caption(Frame1, "Amount $", 4000, 2400, 900);
  DesignAmount(mskDollarAmountOpeningCommercialInventory, 5000, 2380, 2200);
  Caption(Frame1, "Closing Inventory Date", 120, 2800, 2200);
  DesignDate(mskDateClosingCommercialInventory, 2400, 2780);
  Caption(Frame1, "Amount $", 4000, 2800, 900);
  DesignAmount(mskDollarAmountClosingCommercialInventory, 5000, 2780, 2200);
  Caption(Frame1, "3.  Supplies Average Cost $", 120, 3300, 3000);
  DesignAmount(mskDollarAmountAverageCostSupplies, 3200, 3280, 2200);
  Caption(Frame1, "4. Manufacturing and/or Research and Development (R&&D) Avg. Monthly Inventory $", 120, 3700, 7400);
  DesignAmount(mskDollarAmountAverageManfacturingRandD, 7600, 3680, 2200);
  // The format groups thousands and keeps a zero visible: 1234567 shows as 1,234,567 and 0 as 0.
  for (MaskEdBox* m : {&mskDollarAmountAverageCommercialInventory, &mskDollarAmountOpeningCommercialInventory,
                       &mskDollarAmountClosingCommercialInventory, &mskDollarAmountAverageCostSupplies,
                       &mskDollarAmountAverageManfacturingRandD}) {
    m->SetFormat("#,##0");
  }
}

void frmPage2::DesignHidden() {
  DesignFrame(FrameHidden, "", 0, 18600, 11500, 300);
  // Hiding the frame hides everything in it, so the controls below may share the same position.
  FrameHidden.SetVisible(false);
  for (MaskEdBox* m : {&mskCorpOfficerDate, &mskPreparerDate, &mskOpeningDate, &mskCloseInvDate, &mskOpeningDateManuf,
                       &mskCloseInvDateManuf}) {
    DesignDate(*m, 120, 0);
  }
  DesignMasked(mskCorpOfficerPhoneNumber, "(###) ###-####", 120, 0, 1600);
  DesignMasked(mskPreparerPhoneNumber, "(###) ###-####", 120, 0, 1600);
  DesignCaptionBox(lblPreparerMailingAddressCity, "City", 120, 300, 3000);
  DesignCaptionBox(lblPreparerMailingAddressState, "State", 3240, 300, 1500);
  DesignCaptionBox(lblPreparerMailingAddressZipCode, "Zip Code", 4860, 300, 1500);
}

// ---- Handlers ----

void frmPage2::ConnectHandlers() {
  ConnectFamilies(kFamilies);
  ConnectGrid();
  cmdFrmNoteBGPropertyDescription.Click.connect([this] { cmdFrmNoteBGPropertyDescription_Click(); });
  ConnectHiddenFocusAndKeys();
}

// The local table kRows hides the class constant of the same name, so the grid's row count is not
// reachable by its plain name here. The three preparer address rows also name their caption box,
// which the pair kind of focus goes with.
void frmPage2::ConnectHiddenFocusAndKeys() {
  constexpr HiddenFocus G1 = HiddenFocus::kHighlightScroll;
  constexpr HiddenFocus pair = HiddenFocus::kPairScroll;
  // clang-format off
  static constexpr HiddenFieldRow kRows[] = {
      {"cboYesNoTradersLicense", G1, true, HiddenKeys::kYesNo},
      {"cboYesNoInVarevavaBusi", G1, false, HiddenKeys::kNone},
      {"txtPreparerMailingAddressCity", pair, false, HiddenKeys::kNone, false, false, "lblPreparerMailingAddressCity"},
      {"txtPreparerMailingAddressState", pair, false, HiddenKeys::kNone, false, false, "lblPreparerMailingAddressState"},
      {"txtPreparerMailingAddressZipCode", pair, false, HiddenKeys::kNone, false, false,
       "lblPreparerMailingAddressZipCode"},
  };
  // clang-format on
  ConnectHiddenFieldRows(*this, SharedPage2HiddenFields());
  ConnectHiddenFieldRows(*this, kRows);
  mskPage2Amount2Manuf.KeyPress.connect([this](int& key) { mskPage2Amount2Manuf_KeyPress(key); });
}

// Enter is set to 0 once the jump is done, so the digit filter at the end receives 0 instead of
// 13. Other keys go straight to the filter.
void frmPage2::mskPage2Amount2Manuf_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    VScroll1.SetValue(0);
    // The tab shows page 3 first, so that its tools grid can take the focus.
    program.MainWindow().SSTab1.SetTab(2);
    Grid& tools = frmPage3::Of(program).grdToolsMachineryEquipment;
    // Without this test the focus could be requested while the grid cannot take it; the tab change
    // stands either way.
    if (tools.CanFocus()) tools.SetFocus();
    keyAscii = 0;
  }
  program.entry().FilterDigitKey(keyAscii);
}

void frmPage2::ConnectGrid() {
  Grid& g = grdOriginalCost;
  g.Change.connect([this](int col, int row) { grdOriginalCost_Change(col, row); });
  g.GotFocus.connect([this] { grdOriginalCost_GotFocus(); });
  g.LostFocus.connect([this] { program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff); });
  // The handler ignores the event's last argument, so this page does not refuse a move to another
  // cell.
  g.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    grdOriginalCost_LeaveCell(col, row, newCol, newRow);
  });
  g.KeyDown.connect([this](int& keyCode, int shift) { grdOriginalCost_KeyDown(keyCode, shift); });
  g.KeyPress.connect([this](int& keyAscii) { grdOriginalCost_KeyPress(keyAscii); });
  // A key release recomputes the totals of the active cell, provided TrackingEnabled is set. The
  // Change connection above has no such condition.
  g.KeyUp.connect([this](int&, int) {
    if (program.Return().TrackingEnabled)
      grdOriginalCost_Change(grdOriginalCost.ActiveCol(), grdOriginalCost.ActiveRow());
  });
}

void frmPage2::Form_Load() {
  Picture1.SetTop(0);
  Grid& g = grdOriginalCost;
  // Row 2 is the year before kTaxYear and row 8 seven years before it. With a tax year of 2020 the
  // rows would read 2019 down to 2013, and row 9 "2012 & prior".
  for (int r = 2; r <= 8; ++r) g.SetText(1, r, std::to_string(kTaxYear - (r - 1)));
  g.SetText(1, 9, std::to_string(kTaxYear - 8) + " & prior");
  g.SetText(1, kTotalRow, "Totals");
  for (int r = 2; r <= kTotalRow; ++r) g.SetText(kTotalCol, r, "0");
  for (int c = 2; c <= kTotalCol; ++c) g.SetText(c, kTotalRow, "0");
  // These are this page's own hidden lists, not the boxes of the same names on page 1.
  cboIncorpTown.Clear();
  cboCounty.Clear();
  // The block takes in the totals as well as the entries, and negative amounts are within the
  // range. Headings and year labels stay outside it.
  g.SetNumberCells(2, 2, kTotalCol, kTotalRow, grid_cells::AmountCells(-999999999, 999999999));
  Picture1.Move(0, 0);
}

// Columns are checked as a range but rows by exclusion, so callers must pass a row that exists in
// the grid. Cell (8, 9) passes; (9, 9) and (8, 10) do not.
bool frmPage2::IsEntryCell(int col, int row) {
  return col >= 2 && col <= kLastEntryCol && row != 1 && row != kTotalRow;
}

// With 100 in column 2 and 50 in column 4 of row 3, the row total at (9, 3) becomes 150. An edit
// in a total cell does not last, because the sums are written over it.
void frmPage2::grdOriginalCost_Change(int col, int row) {
  if (row == 1 || col == 1) return;
  program.MarkReturnChanged();
  Grid& g = grdOriginalCost;
  grid_cells::WriteAmount(g, kTotalCol, row, g.SumValues(2, row, kLastEntryCol, row));
  // The grand total adds up column 9, so it has to follow the row total just written; in the
  // reverse order it would lag one edit behind.
  grid_cells::WriteAmount(g, kTotalCol, kTotalRow, g.SumValues(kTotalCol, 2, kTotalCol, kLastEntryRow));
  grid_cells::WriteAmount(g, col, kTotalRow, g.SumValues(col, 2, col, kLastEntryRow));
}

void frmPage2::grdOriginalCost_GotFocus() {
  Grid& g = grdOriginalCost;
  const auto top = DataEntry::To16(vb::Fix(g.Top()));
  const auto height = DataEntry::To16(vb::Fix(g.Height()));
  const auto value = DataEntry::To16(VScroll1.Value());
  VScroll1.SetValue(grid_cells::GridScrollValue(program, top, height, value, kGridScrollPosition));
  // The year and total columns take no entries, so focus arriving there is sent to the first entry
  // cell.
  if (g.ActiveCol() == 1 || g.ActiveCol() == kTotalCol) g.SetActiveCell(2, 2);
  // Cell (1, 1) stands in for the cell being left: it is not an entry cell, so no real entry is
  // named as the old one.
  grdOriginalCost_LeaveCell(1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage2::grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  grid_cells::HighlightEntryCell(grdOriginalCost, &IsEntryCell, oldCol, oldRow, newCol, newRow);
}

void frmPage2::grdOriginalCost_KeyDown(int& keyCode, int /*shift*/) {
  int left = 0;
  const shared_page::ColumnWalk walk{.lastRow = kLastEntryRow, .lastCol = 0, .maxCol = kTotalCol, .topRow = 1};
  Grid& g = grdOriginalCost;
  // This is tested before the walk, which can change the active cell. At the last entry cell (8,
  // 9) there is no further column to enter, so a Tab carries the focus out of the grid.
  if (keyCode == vbKeyReturn || keyCode == vbKeyDown) {
    if (g.ActiveCol() == kLastEntryCol && g.ActiveRow() == kLastEntryRow) program.ui().SendKeys("{TAB}");
  }
  // When the walk reports a new column, the highlight is updated by hand: the old cell is the
  // bottom entry of the column left behind, and the new one is named with heading row 1.
  if (shared_page::WalkToNextColumn(g, keyCode, walk, left) == shared_page::WalkResult::kNextColumn) {
    grdOriginalCost_LeaveCell(left, kLastEntryRow, g.ActiveCol(), 1);
  }
}

void frmPage2::grdOriginalCost_KeyPress(int& keyAscii) {
  Grid& g = grdOriginalCost;
  const int col = g.ActiveCol();
  int row = g.ActiveRow();
  // A row below 1 counts as the first entry row, so the recalculation is not given a row outside
  // the grid.
  if (row < 1) row = 2;
  if (col == 1 || col == kTotalCol || row == 1 || row == kTotalRow) return;
  if (keyAscii != vbKeySpace) return;
  // Space clears the cell instead of being typed. The totals are recomputed whether or not the
  // clearing was allowed, and setting the key to 0 keeps the space out of the cell.
  program.entry().ClearActiveGridCellIfAllowed(g, "grdOriginalCost");
  grdOriginalCost_Change(col, row);
  keyAscii = 0;
}

void frmPage2::cmdFrmNoteBGPropertyDescription_Click() {
  PageWindow& note = program.Windows().Window("frmNoteBGPropertyDescription");
  // Position 0 is the front, so a note window that is already open but covered comes forward.
  note.ZOrder(0);
  note.Show();
}

}  // namespace varno::individual
