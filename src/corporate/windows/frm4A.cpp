/*
 * Runs the balance sheet window of Form 4A, and holds a few amount and message helpers in form4.
 * The constructor lays out the controls and the grid and then connects the handlers; the grid's
 * texts and number cells follow when the window loads. A change in the grid marks the return
 * changed and recomputes the totals of that column, and leaving the grid compares both sides of
 * the sheet. Return and Down are steered past headings and most totals. Row numbers tie these
 * parts together, so the captions, styles, sums, entry test and key jumps must change as one.
 */
#include "corporate/windows/frm4A.h"

#include <algorithm>
#include <string>

#include "corporate/windows/design.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/dialogs.h"
#include "shell/data_entry.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;
namespace cells = grid_cells;
using namespace design;

// ---- What the Form 4 windows share ----

namespace form4 {

std::string ComputationalCellMessage() {
  return "You have cleared a computational cell." + kCrLf + "To restore a value here, change an entry cell." + kCrLf +
         kCrLf + "Also be careful, erasing a computational cell" + kCrLf + "may create an improper balance.";
}

// Reads a single cell as a range of one, so it is converted to a number in the same way as the
// cells of a larger sum.
std::int64_t Amount(const Grid& grid, int col, int row) { return grid.SumValues(col, row, col, row); }

// A non-negative amount gets a leading space where the minus sign would stand: 1500 gives " 1500"
// and -1500 gives "-1500".
std::string StrOf(std::int64_t amount) { return (amount >= 0 ? " " : "") + std::to_string(amount); }

// The qualifier is needed: inside form4 a plain AmountCells would name this function itself. It
// narrows the shared cell type to the Form 4 limits.
NumberCellType AmountCells() { return grid_cells::AmountCells(kForm4AmountMin, kForm4AmountMax); }

}  // namespace form4

namespace {

constexpr double kLeft = 120;
constexpr double kGridWidth = 9100;

}  // namespace

frm4A::frm4A(Program& program) : PageWindow(program, "frm4A", "form4a", 9350, 10000) {
  SetCaption("Form 4A");
  // The handlers are connected last, so the values set while the controls are laid out do not
  // reach them and cannot mark the return changed.
  Design();
  DesignGrid();
  Connect();
}

// ---- Design values ----

void frm4A::Design() {
  DesignLabel(lblStateOfVarevava, "State of Varevava", kLeft, 120, 3600);
  DesignLabel(lblDepartment, "Department of Assessment and Taxation", kLeft, 360, 3600);
  DesignLabel(lblDivision, "Personal Property Division", kLeft, 600, 3600);
  // The three agency lines stay blank here and get their text from the deployment settings in
  // Form_Load.
  DesignLabel(lblAgencyWebAddress, "", kLeft, 840, 5400);
  DesignLabel(lblAgencyEmailAddress, "", kLeft, 1080, 5400);
  DesignLabel(lblAgencyPhoneNumbers, "", kLeft, 1320, 6600);
  for (Label* l : {&lblAgencyWebAddress, &lblAgencyEmailAddress, &lblAgencyPhoneNumbers}) {
    l->SetFont({"MS Sans Serif", 8.25, false});
  }

  DesignLabel(lblBalanceSheet, "Balance Sheet", 3840, 240, 2880, 375);
  lblBalanceSheet.SetFont({"MS Sans Serif", 13.5, true});
  lblBalanceSheet.SetAlignment(vbCenter);

  // The tax year above "FORM 4A".
  DesignFrame(Frame1, "", 7920, 120, 1200, 900);
  DesignLabel(lbl1996, "1997", 60, 180, 1080, 300);
  lbl1996.SetAlignment(vbCenter);
  DesignLabel(lblForm4A, "FORM 4A", 60, 510, 1080, 300);
  lblForm4A.SetAlignment(vbCenter);

  DesignLabel(lblNameOfBusiness, "Name of Business", kLeft, 1680, 2160);
  DesignLabel(lblPg4ANameOfCorp, "", 2400, 1680, 6720);
  DesignLabel(lblDepartmentIDNumber, "Department ID Number", kLeft, 1980, 2160);
  DesignLabel(lblPg4ACorpID, "", 2400, 1980, 2400);

  DesignLabel(lblBeginningPeriod, "Beginning of Period", kLeft, 2340, 2160);
  DesignDate(mskBeginningPeriod, 2400, 2310);
  DesignLabel(lblEndingPeriod, "End of Period", 4200, 2340, 1440);
  DesignDate(mskEndingPeriod, 5760, 2310);

  DesignCheck(chkUseRubberStamp, "Use Rubber Stamp On Balance Sheet", kLeft, 2700, 3600, kPageGrey);
  DesignLabel(lblStampText, "Stamp Text", 3840, 2715, 1080);
  txtStamp.SetMaxLength(40);
  txtStamp.SetText("See Attached Balance Sheet");
  txtStamp.Move(4920, 2685, 4200, kFieldHeight);
  // Off until the stamp is chosen.
  txtStamp.SetEnabled(false);
  txtStamp.SetBackColor(kForm4Grey);

  // The grid ends at 3120 + 6360 = 9480, just above the note placed at 9540. A taller grid needs
  // the note moved down as well.
  grdBalanceSheet.Move(kLeft, 3120, kGridWidth, 6360);
  DesignLabel(lblOmitTotalColumns, "* Omit TOTAL columns when all assets are located in Varevava.", kLeft, 9540,
              kGridWidth);
}

void frm4A::DesignGrid() {
  Grid& g = grdBalanceSheet;
  g.SetMaxCols(kCols);
  g.SetMaxRows(kRows);
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  g.SetColWidth(1, 27.37);
  for (int c = 2; c <= kCols; ++c) g.SetColWidth(c, 11.25);

  // Later blocks paint over earlier ones, so the white base for the whole grid must come first,
  // followed by the grey header, caption column and headings.
  cells::StyleBlock(g, 1, 1, kCols, kRows, kWhite, false);
  cells::StyleBlock(g, 1, 1, kCols, 1, kForm4Grey, true);
  cells::StyleBlock(g, 1, 1, 1, kRows, kForm4Grey, true);
  for (int row : {2, 8, 16, 21, 24}) cells::StyleBlock(g, 1, row, kCols, row, kForm4Grey, true);
  // The green starts at column 2, so the captions of the total rows keep their grey. These are the
  // same four rows that IsComputedRow names, and the two lists have to agree.
  for (int row : {kSubTotalPlantRow, kNetPlantRow, kTotalAssetsRow, kTotalLiabilitiesRow}) {
    cells::StyleBlock(g, 2, row, kCols, row, kForm4Green, true);
  }
  cells::StyleBlock(g, 1, kSeparatorRow, kCols, kSeparatorRow, kForm4Black, true);
  g.SetCol(1);
  g.SetRow(1);
  // Column 2, row 3 is the first entry cell, the one for cash. The cursor also returns here from
  // the caption column and after the last entry.
  g.SetActiveCell(2, 3);
}

// ---- Handlers ----

void frm4A::Connect() {
  Load.connect([this] { Form_Load(); });

  FieldOptions period;
  period.focus = FocusStyle::kToTop;
  UseMaskedBox(mskBeginningPeriod, period);
  UseMaskedBox(mskEndingPeriod, period);

  FieldOptions stamp;
  stamp.focus = FocusStyle::kHighlightOnly;
  stamp.change = ChangeStyle::kNone;  // the box's own Click marks the return changed
  UseCheckBox(chkUseRubberStamp, stamp);
  chkUseRubberStamp.Click.connect([this] { chkUseRubberStamp_Click(); });

  // The stamp text paints itself and marks nothing.
  FieldOptions stampText;
  stampText.change = ChangeStyle::kNone;
  UseTextBox(txtStamp, stampText);
  // Set after UseTextBox, so that these two handlers take the place of the focus handling it gave
  // the box. White on leaving is also the colour chkUseRubberStamp_Click gives the box while it is
  // enabled.
  txtStamp.GotFocus.replace([this] { txtStamp.SetBackColor(kHighlightColor); });
  txtStamp.LostFocus.replace([this] { txtStamp.SetBackColor(kWhite); });

  Grid& g = grdBalanceSheet;
  g.Change.connect([this](int col, int row) { grdBalanceSheet_Change(col, row); });
  g.GotFocus.connect([this] { grdBalanceSheet_GotFocus(); });
  g.LostFocus.connect([this] { grdBalanceSheet_LostFocus(); });
  g.Click.connect([this](int col, int row) { grdBalanceSheet_Click(col, row); });
  // The grid reports both the cell being left and the one being entered, which the highlight
  // needs. The cancel argument is ignored, so a move is never refused here.
  g.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    HighlightGridCell(col, row, newCol, newRow);
  });
  g.KeyDown.connect([this](int& keyCode, int shift) { grdBalanceSheet_KeyDown(keyCode, shift); });
  g.KeyPress.connect([this](int& keyAscii) { grdBalanceSheet_KeyPress(keyAscii); });
}

void frm4A::Form_Load() {
  Grid& g = grdBalanceSheet;
  // Column c takes entry c - 2, so the four texts serve columns 2 to 5. A larger kCols needs more
  // entries, or the loop reads past the end.
  static const char* const kHeader[] = {"   WITHIN   VAREVAVA", "TOTAL*", "   WITHIN     VAREVAVA", "TOTAL*"};
  for (int c = 2; c <= kCols; ++c) g.SetText(c, 1, kHeader[c - 2]);
  // Row r takes entry r - 2, so the thirty captions fill rows 2 to 31. Inserting a line shifts all
  // rows below it, and with them the row numbers used in the sums, the entry test and the key
  // handling.
  static const char* const kCaptions[] = {
      "ASSETS - CURRENT ASSETS",
      "  1. Cash",
      "  2. Marketable Securities",
      "  3. Accounts Receivable",
      "  4. Inventory",
      "  5. Other Current Assets",
      "PROPERTY, PLANT AND EQUIPMENT",
      "  6. Land",
      "  7. Buildings",
      "  8. Leasehold Improvements",
      "  9. Equipment",
      " 10. SubTotal Property, Plant, Equipment",
      " 11. Accumulated Depreciation",
      " 12. Net Property, Plant and Equipment",
      "INTANGIBLE AND OTHER ASSETS",
      " 13. Intangible",
      " 14. Other (provide schedule)",
      " 15. TOTAL ASSETS",
      "",
      " Liabilities & Equity - Current Liabilities",
      " 16. Accounts Payable",
      " 17. Other Current Liabilities",
      "LONG TERM LIABILITIES AND EQUITY",
      " 18. Mortgage, Notes, Bonds Payable",
      " 19. Other Long Term Liabilities",
      " 20. Capital Stock",
      " 21. Paid in or Capital Surplus",
      " 22. Retained Earnings",
      " 23. Other",
      " 24. TOTAL LIABILITIES AND EQUITY",
  };
  for (int row = 2; row <= kRows; ++row) g.SetText(1, row, kCaptions[row - 2]);
  // The number cells begin at column 2, row 3, which leaves the header row and the caption column
  // as plain text.
  g.SetNumberCells(2, 3, kCols, kRows, form4::AmountCells());

  lblAgencyWebAddress.SetCaption(program.Deployment.agencyWebAddress);
  lblAgencyEmailAddress.SetCaption(program.Deployment.agencyEmailAddress);
  lblAgencyPhoneNumbers.SetCaption(program.Deployment.agencyPhoneNumbers);
  Picture1.Move(0, 0);
}

void frm4A::chkUseRubberStamp_Click() {
  // Only the value 1 counts as chosen. Switching the stamp off disables and greys the text box but
  // keeps its text, so it is back when the stamp is chosen again.
  const bool on = chkUseRubberStamp.Value() == 1;
  txtStamp.SetEnabled(on);
  txtStamp.SetBackColor(on ? kWhite : kForm4Grey);
  program.MarkReturnChanged();
}

// ---- The balance sheet's totals ----

bool frm4A::IsComputedRow(int row) {
  return row == kSubTotalPlantRow || row == kNetPlantRow || row == kTotalAssetsRow || row == kTotalLiabilitiesRow;
}

// Passed as a function to the highlighting, which has to tell entry cells from headings and
// totals. Each row accepted here also feeds one of the sums in RecomputeColumn, so a new entry row
// must be added in both places.
bool frm4A::IsEntryCell(int col, int row) {
  if (col < 2 || col > kCols) return false;
  return (row >= 3 && row <= 7) || (row >= 9 && row <= 12) || row == kDepreciationRow || row == kIntangibleRow ||
         row == kOtherAssetsRow || row == 22 || row == 23 || (row >= 25 && row <= 30);
}

void frm4A::RecomputeColumn(int col, bool liabilities) {
  Grid& g = grdBalanceSheet;
  if (liabilities) {
    // The range also spans the headings in rows 21 and 24, so no amount may be put in those rows.
    cells::WriteAmount(g, col, kTotalLiabilitiesRow, g.SumValues(col, 21, col, 30));
    return;
  }
  // For example, land 100 and buildings 400 give a subtotal of 500, and depreciation of 150 leaves
  // a net of 350. With current assets of 200 and other assets of 50, the total is 600.
  // Depreciation is entered as a positive figure and subtracted.
  const std::int64_t subTotal = g.SumValues(col, 9, col, 12);
  cells::WriteAmount(g, col, kSubTotalPlantRow, subTotal);
  const std::int64_t net = cells::SaturatingSub(subTotal, form4::Amount(g, col, kDepreciationRow));
  cells::WriteAmount(g, col, kNetPlantRow, net);
  // Starts from the current assets and adds the net figure, not the subtotal, so that depreciation
  // counts once. The saturating steps are used because a plain signed overflow is undefined in
  // C++.
  std::int64_t total = g.SumValues(col, 3, col, 7);
  total = cells::SaturatingAdd(total, net);
  total = cells::SaturatingAdd(total, form4::Amount(g, col, kIntangibleRow));
  total = cells::SaturatingAdd(total, form4::Amount(g, col, kOtherAssetsRow));
  cells::WriteAmount(g, col, kTotalAssetsRow, total);
}

void frm4A::grdBalanceSheet_Change(int col, int /*row*/) {
  program.MarkReturnChanged();
  Grid& g = grdBalanceSheet;
  g.SetCol(g.ActiveCol());
  g.SetRow(g.ActiveRow());
  // Captions and columns outside the sheet have no totals. The return has already been marked as
  // changed by this point.
  if (col < 2 || col > kCols) return;
  // The column comes from the argument and the side of the sheet from the cursor: below the total
  // assets row the liabilities are summed, otherwise the assets.
  RecomputeColumn(col, g.ActiveRow() > kTotalAssetsRow);
}

void frm4A::JunkgrdBalanceSheet_Change(int col, int row) {
  program.MarkReturnChanged();
  if (col < 2 || col > kCols) return;
  RecomputeColumn(col, row > kTotalAssetsRow);
}

void frm4A::CheckBalanceSheetTotals() {
  Grid& g = grdBalanceSheet;
  bool balanced = true;
  std::string lines;
  // The loop does not stop at the first difference, because the message lists all columns,
  // including balanced ones. Grid column 2 is reported as Column 1; with assets of 600 and
  // liabilities of 550 its line ends in 50.
  for (int c = 2; c <= kCols; ++c) {
    const std::int64_t assets = form4::Amount(g, c, kTotalAssetsRow);
    const std::int64_t liabilities = form4::Amount(g, c, kTotalLiabilitiesRow);
    if (assets != liabilities) balanced = false;
    lines += "Column " + std::to_string(c - 1) + " - Total Assets - Total Liabilities and Equity = " +
             form4::StrOf(cells::SaturatingSub(assets, liabilities)) + kCrLf;
  }
  if (balanced) return;
  const std::string message =
      "Total Assets do not equal Total Liabilities and Equity on the Balance Sheet (Form 4A)." + kCrLf + kCrLf +
      "Compare Line 15 and Line 24 of the Balance Sheet to see differences." + kCrLf + kCrLf + lines + kCrLf +
      "If you would like to bring up the calculator, click on the OK button.  If not, click on the Cancel button.";
  // OK opens the calculator, and Cancel only closes the message. Neither changes a figure.
  if (program.ui().MsgBox(message, vbOKCancel + vbInformation) == vbOK) program.ShowCalculator();
}

// ---- The grid's focus, cursor and keys ----

void frm4A::HighlightGridCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdBalanceSheet, &IsEntryCell, oldCol, oldRow, newCol, newRow);
  grdBalanceSheet.SetBlockMode(false);
}

void frm4A::grdBalanceSheet_GotFocus() {
  Grid& g = grdBalanceSheet;
  // Column 1 holds only captions, so a cursor resting there is sent to the first entry cell before
  // its position is remembered.
  if (g.ActiveCol() == 1) g.SetActiveCell(2, 3);
  RememberedCol = g.ActiveCol();
  RememberedRow = g.ActiveRow();
  // Scrolls the page so that the period line and the grid below it come into view. The position is
  // limited to the scroll bar's maximum, since a short page may not scroll that far.
  const auto top = static_cast<std::int16_t>(vb::CInt(lblBeginningPeriod.Top()));
  const auto maximum = static_cast<std::int16_t>(VScroll1.Max());
  VScroll1.SetValue(DataEntry::ClampScrollValue(top, maximum));
  // No cell has been left yet, so the active cell stands for both the old and the new one.
  HighlightGridCell(g.ActiveCol(), g.ActiveRow(), g.ActiveCol(), g.ActiveRow());
}

void frm4A::grdBalanceSheet_LostFocus() {
  Grid& g = grdBalanceSheet;
  if (g.ActiveCol() == 1) g.SetActiveCell(2, 3);
  // The balance is checked on leaving the grid rather than on each change, as a sheet still being
  // filled in rarely balances.
  CheckBalanceSheetTotals();
}

void frm4A::grdBalanceSheet_Click(int col, int row) {
  if (col != 1 || row != kOtherAssetsRow) return;
  PageWindow* schedule = program.Windows().PageWindowByName("Line14BalanceSheet");
  if (schedule == nullptr) return;
  mdiMain& main = program.MainWindow();
  schedule->ZOrder(0);
  schedule->Move(0, 0, main.SSTab1.Width(), main.ScaleHeight());
  schedule->Show();
}

void frm4A::grdBalanceSheet_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  platform::RunIgnoringErrors([&] {
    Grid& g = grdBalanceSheet;
    const int c = g.ActiveCol();
    const int r = g.ActiveRow();
    if (r == kRows) {
      // From a column's last row to the top of the next column: the key's own move lands on row 3.
      const int next = std::min(c + 1, kCols);
      g.SetActiveCell(next, 2);
      HighlightGridCell(c, r, next, 2);
      return;
    }
    // Rows whose next row is a heading or a total: the key's own move skips it.
    int skipTo = 0;
    // The cursor is put on the row to be skipped and the key then moves it one further: from row 7
    // it is set to 8 and ends on 9, the first property row. The jumps to 16 and 21 pass several
    // rows at once, ending on 17 and 22.
    switch (r) {
      case 1:
      case 7:
      case 12:
      case 23: skipTo = r + 1; break;
      case kDepreciationRow: skipTo = 16; break;
      case kOtherAssetsRow: skipTo = 21; break;
      default: break;
    }
    if (skipTo != 0) {
      g.SetActiveCell(c, skipTo);
      HighlightGridCell(c, r, c, skipTo);
      return;
    }
    // In the earlier columns row 30 has no special case: the key moves on to the total row, and
    // the next press goes to the following column.
    if (c == kCols && r == 30) {
      // The last entry cell: back to the first one, and on to Forms 4B and 4C. The tab switch hides
      // the Form 4 windows, so the focus stays where it is. The key is used up here, so that the
      // cursor rests on the first entry cell.
      g.SetActiveCell(2, 3);
      HighlightGridCell(c, r, 2, 3);
      keyCode = 0;
      program.MainWindow().SSTab1.SetTab(5);
      platform::RunIgnoringErrors([&] {
        // The window and its date box are looked up by name and either may be absent, in which
        // case no focus is set. The inner guard keeps a failed focus from disturbing the steps
        // already done.
        PageWindow* forms4B4C = program.Windows().PageWindowByName("frm4B4C");
        if (forms4B4C == nullptr) return;
        if (Control* date = forms4B4C->FindControl("mskDepreciationDate")) date->SetFocus();
      });
    }
  });
}

void frm4A::grdBalanceSheet_KeyPress(int& keyAscii) {
  if (keyAscii != vbKeySpace) return;
  Grid& g = grdBalanceSheet;
  program.entry().ClearActiveGridCellIfAllowed(g, "grdBalanceSheet");
  // In the caption column the key is passed on unchanged, since there is no amount to clear or
  // recompute.
  if (g.ActiveCol() == 1) return;
  // A cleared total is not recomputed here, as that would write it straight back. It stays blank
  // until an entry cell on its side of the column changes, which is what the message tells the
  // user.
  if (IsComputedRow(g.ActiveRow())) {
    program.ui().MsgBox(form4::ComputationalCellMessage(), vbInformation);
  } else {
    // The change handler is called directly so that the column's totals follow the cleared entry
    // and the return is marked as changed.
    grdBalanceSheet_Change(g.ActiveCol(), g.ActiveRow());
  }
  program.entry().ClearActiveGridCellIfAllowed(g, "grdBalanceSheet");
  // The space is used up here, so the grid does not also take it as typed text.
  keyAscii = 0;
}

}  // namespace varno::corporate
