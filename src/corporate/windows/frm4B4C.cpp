/*
 * Builds the page for both forms in code, steers the keyboard through it and keeps the computed
 * cells of its two grids in step with the entries. The constructor places the controls and styles
 * the grids before it connects any handler; the captions and number formats follow when the Load
 * event fires. An edit raises a grid's Change handler, which marks the return as changed and then
 * rewrites the column total, the row's result and the grand total, in that order, because the
 * later figures read the earlier ones. The grid cells themselves hold the running figures; no
 * separate copy is kept. When the focus leaves the disposal grid, its first balance is compared
 * with the costs held by the return's locations.
 */
#include "corporate/windows/frm4B4C.h"

#include <algorithm>
#include <string>

#include "corporate/windows/design.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/dialogs.h"
#include "shell/data_entry.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;
namespace cells = grid_cells;
using namespace design;

namespace {

// The left margin and width shared by the grids, notes and white boxes. Their right edge is 120 +
// 9240 = 9360, which is also where the year frame ends (7800 + 1560).
constexpr double kLeft = 120;
constexpr double kGridWidth = 9240;
// A scroll value beyond any page: the jump lands on the bar's maximum.
constexpr double kBottomOfPage = 32767;

// The line-1 cost of a location: the grand total of its original-cost grid (categories A to G);
// false when the location holds none.
bool LocationLine1Cost(const clsLocation& location, std::int64_t& cost) {
  // Set only as the last step of the lambda, so an error while reading or converting the cell,
  // like an empty cell, leaves the result false and the caller adds nothing.
  bool found = false;
  platform::RunIgnoringErrors([&] {
    const std::string text = vb::Trim(location.GetCell("grdOriginalCost", 9, 10).ToText());
    if (text.empty()) return;
    double n = 0;
    // Text that does not parse as a whole number string goes through Val, which takes the leading
    // digits and gives 0 when there are none, so a non-empty cell still counts as found.
    if (!vb::TryParseNumber(text, n)) n = vb::Val(text);
    // The limits lie just inside the 64-bit range (about 9.223e18), because converting a double
    // beyond that range to an integer is undefined.
    cost = static_cast<std::int64_t>(std::clamp(vb::Round(n), -9.2e18, 9.2e18));
    found = true;
  });
  return found;
}

}  // namespace

// The order matters: the grids get their size, styles and starting cell before Connect attaches
// the handlers, so none of this setup runs the page's own Change or highlight code.
frm4B4C::frm4B4C(Program& program) : PageWindow(program, "frm4B4C", "form4b4c", 9600, 15900) {
  SetCaption("Forms 4B and 4C");
  Design();
  DesignGrids();
  Connect();
}

// ---- Design values ----

void frm4B4C::Design() {
  // The tax year in the form's frame ("&&" shows one ampersand).
  DesignFrame(Frame1, "FORM 4B && 4C", 7800, 60, 1560, 780);
  DesignLabel(lbl1996, "1997", 60, 300, 1440, 300);
  lbl1996.SetAlignment(vbCenter);

  DesignLabel(lblForm4B, "Varevava  Form 4B", kLeft, 120, 4000);
  DesignLabel(lblDepreciationSchedule, "Depreciation Schedule", kLeft, 360, 4000);
  DesignLabel(lblPropertyAsOf, "PROPERTY IN VAREVAVA AS OF ", kLeft, 750, 3240);
  DesignDate(mskDepreciationDate, 3360, 720);

  grdForm4B.Move(kLeft, 1140, kGridWidth, 4200);
  DesignLabel(lblTotalLineNote, "Total line must equal Line 10 on the Balance Sheet Form 4A.", kLeft, 5400, kGridWidth);
  DesignLabel(lblExpensedPropertyNote,
              "Include all expensed property located in Varevava not reported on the Depreciation Schedule Form 4B.",
              kLeft, 5640, kGridWidth);
  DesignLabel(lblRentalHeavyEquipmentNote,
              "Rental heavy equipment: property held for short-term rental is reported as the state form's "
              "provisions for rental heavy equipment direct.",
              kLeft, 5880, kGridWidth, 480);
  // The three notes share one smaller font, set after their labels have been designed so that the
  // design helper cannot override it.
  for (Label* l : {&lblTotalLineNote, &lblExpensedPropertyNote, &lblRentalHeavyEquipmentNote}) {
    l->SetFont({"MS Sans Serif", 8.25, false});
  }

  // Exemption claimed: the type of organization, then the type of property.
  DesignLabel(lblExemptionClaimed, "EXEMPTION CLAIMED", kLeft, 6480, 4000);
  // Controls inside this box and the next are placed relative to the box, not the page: a check
  // box at 360 here appears at about 6780 + 360 = 7140 on the page.
  DesignWhiteBox(picExemptionClaimed, kLeft, 6780, kGridWidth, 1080);
  DesignLabel(lblTypeOfOrganization, "Type of Organization", 120, 60, 3000);
  DesignCheck(cboCharitable, "Charitable", 120, 360, 1320, kWhite);
  DesignCheck(cboEducational, "Educational", 1560, 360, 1440, kWhite);
  DesignCheck(cboReligious, "Religious", 3120, 360, 1200, kWhite);
  DesignCheck(cboVeterans, "Veterans", 4440, 360, 1200, kWhite);
  DesignCheck(cboOther, "Other", 5760, 360, 840, kWhite);
  DesignLabel(lblSpecifyTypeOfOrganization, "SPECIFY", 120, 720, 960);
  DesignText(cboSpecifyTypeOfOrganization, 32, 1080, 690, 4200);

  DesignWhiteBox(Picture3, kLeft, 7920, kGridWidth, 1440);
  DesignLabel(lblTypeOfProperty, "Type of Property", 120, 60, 3000);
  DesignCheck(cboVehiclesRegistered, "Vehicles (Registered)", 120, 360, 2280, kWhite);
  DesignCheck(cboAircraft, "Aircraft", 2520, 360, 1200, kWhite);
  DesignCheck(cboRentalHeavyEquipment, "Rental Heavy Equipment", 3840, 360, 2520, kWhite);
  DesignCheck(cboOther2, "Other", 6480, 360, 840, kWhite);
  DesignCheck(cboVessels, "Vessels (under 100 ft)", 120, 720, 2280, kWhite);
  DesignCheck(cboFarming, "Farming Implements (Farmers Only)", 2520, 720, 3600, kWhite);
  DesignLabel(lblSpecifyTypeOfProperty, "SPECIFY", 120, 1080, 960);
  DesignText(cboSpecifyTypeOfProperty, 32, 1080, 1050, 4200);

  DesignLabel(lblForm4C, "Varevava  Form 4C", kLeft, 9480, 4000);
  DesignLabel(lblDisposalReconciliation, "DISPOSAL AND TRANSFER RECONCILIATION", kLeft, 9720, 6000);
  grdDisposal.Move(kLeft, 10020, kGridWidth, 2400);

  // Transfers and disposals.
  DesignLabel(lblTransfers, "TRANSFERS", kLeft, 12600, 2400);
  DesignLabel(lblDateOfTransfer, "Date of transfer:", kLeft, 12900, 2160);
  DesignDate(mskDateOfTransfer, 2400, 12870);
  DesignLabel(lblLocationTransferred, "Location where transferred?", kLeft, 13230, 4000);
  DesignLabel(lblCity, "City:", kLeft, 13560, 2160);
  DesignText(txtCity, 28, 2400, 13530, 4200);
  DesignLabel(lblState, "State:", kLeft, 13890, 2160);
  DesignText(txtState, 19, 2400, 13860, 3000);
  DesignButton(cmdTransferDetails, "Transfer Details", 7200, 12840, 2040, 360);
  DesignLabel(lblDisposals, "DISPOSALS", kLeft, 14340, 2400);
  DesignLabel(lblDateOfDisposal, "Date of disposal:", kLeft, 14640, 2160);
  DesignDate(mskDateOfDisposal, 2400, 14610);
  DesignLabel(lblMannerOfDisposal, "Manner of disposal? (sale, junked, donation, etc.)", kLeft, 14970, 5040);
  DesignText(txtMannerDisposal, 35, 5280, 14940, 3960);
  DesignLabel(lblNameOfBuyer, "Name of buyer? (For Sales Only)", kLeft, 15300, 5040);
  DesignText(txtNameOfBuyer, 23, 5280, 15270, 3000);
  DesignButton(cmdDisposalDetails, "Disposal Details", 7200, 14580, 2040, 360);

  Check1.SetCaption("Check1");
  Check1.Move(kLeft, 15600, 1200, 255);
  Check1.SetVisible(false);
}

// Each block is painted over the ones before it, so the calls run from general to specific: all
// white, then the grey header and captions, then the exceptions. Moving a general call further
// down would wipe out the special colours.
void frm4B4C::DesignGrids() {
  Grid& b = grdForm4B;
  b.SetMaxCols(k4BCols);
  b.SetMaxRows(k4BRows);
  b.SetDisplayRowHeaders(false);
  b.SetDisplayColHeaders(false);
  const double widths4B[] = {27, 10, 12, 12, 10.12};
  for (int c = 1; c <= k4BCols; ++c) b.SetColWidth(c, widths4B[c - 1]);
  cells::StyleBlock(b, 1, 1, k4BCols, k4BRows, kWhite, false);
  cells::StyleBlock(b, 1, 1, k4BCols, 1, kForm4Grey, true);
  cells::StyleBlock(b, 1, 1, 1, k4BRows, kForm4Grey, true);
  cells::StyleBlock(b, 1, k4BLastLineRow, 1, k4BLastLineRow, kWhite, false);  // "8.  Other (Specify)"
  cells::StyleBlock(b, 3, 2, 4, 2, kForm4NotUsed, true);                      // land is not depreciated
  // Stops at the last line row; the total row of this column is painted green by the next call
  // together with the other totals.
  cells::StyleBlock(b, k4BBookValueCol, 2, k4BBookValueCol, k4BLastLineRow, kForm4Grey, true);
  cells::StyleBlock(b, 2, k4BTotalRow, k4BCols, k4BTotalRow, kForm4Green, true);
  cells::StyleBlock(b, 3, 12, k4BCols, k4BRows, kForm4NotUsed, true);  // expensed and exempt: cost only
  b.SetCol(1);
  b.SetRow(1);
  b.SetActiveCell(2, 2);

  Grid& d = grdDisposal;
  d.SetMaxCols(k4CCols);
  d.SetMaxRows(k4CRows);
  d.SetDisplayRowHeaders(false);
  d.SetDisplayColHeaders(false);
  d.SetColWidth(1, 20);
  for (int c = 2; c <= k4CCols; ++c) d.SetColWidth(c, 11);
  cells::StyleBlock(d, 1, 1, k4CCols, k4CRows, kWhite, false);
  cells::StyleBlock(d, 1, 1, k4CCols, 1, kForm4Grey, true);
  cells::StyleBlock(d, 1, 1, 1, k4CRows, kForm4Grey, true);
  // Covers rows 2 to 6 only, since row 7 of the balance column belongs to the green total row.
  cells::StyleBlock(d, k4CBalanceCol, 2, k4CBalanceCol, k4CTotalRow - 1, kForm4Grey, true);
  cells::StyleBlock(d, 2, k4CTotalRow, k4CCols, k4CTotalRow, kForm4Green, true);
  d.SetCol(1);
  d.SetRow(1);
  d.SetActiveCell(2, 2);
}

// ---- Handlers ----

void frm4B4C::Connect() {
  Load.connect([this] { Form_Load(); });

  FieldOptions top;
  top.focus = FocusStyle::kToTop;
  UseMaskedBox(mskDepreciationDate, top);

  // The transfer and disposal fields lie at the foot of the page.
  FieldOptions foot;
  // These fields share one scroll target at the bottom, so tabbing from one to the next does not
  // shift the page.
  foot.focus = FocusStyle::kJumpTo;
  foot.jumpTo = kBottomOfPage;
  UseMaskedBox(mskDateOfTransfer, foot);
  UseTextBox(txtCity, foot);
  UseTextBox(txtState, foot);
  UseMaskedBox(mskDateOfDisposal, foot);
  UseTextBox(txtMannerDisposal, foot);
  UseTextBox(txtNameOfBuyer, foot);
  // Replaces the key handling set up by UseTextBox just above, so it has to come after that call,
  // and the new handler has to filter double quotes itself.
  txtNameOfBuyer.KeyPress.replace([this](int& keyAscii) { txtNameOfBuyer_KeyPress(keyAscii); });

  // The exemption fields bring their whole box into view.
  FieldOptions exemption;
  exemption.focus = FocusStyle::kHighlightOnly;
  // Captures only the window, because the inner handler outlives this function; the field passed
  // in is used just to attach it. It must run after UseCheckBox or UseTextBox, whose focus
  // handling it replaces.
  auto scrollExemption = [this](Control& field) {
    field.GotFocus.replace([this] {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
      ScrollIntoView(picExemptionClaimed.Top(), picExemptionClaimed.Height());
    });
  };
  for (CheckBox* box : {&cboCharitable, &cboEducational, &cboReligious, &cboVeterans, &cboOther}) {
    // Each box gets its own copy of the options because its callback carries a pointer to that
    // box. The pointer is captured by value and refers to a member of the window, so it stays
    // valid after the loop ends.
    FieldOptions organization = exemption;
    organization.afterChange = [this, box] { OrganizationBox_Click(*box); };
    UseCheckBox(*box, organization);
    scrollExemption(*box);
  }
  // These boxes get no afterChange callback, so several types of property can be ticked at once,
  // unlike the types of organization.
  for (CheckBox* box :
       {&cboVehiclesRegistered, &cboAircraft, &cboRentalHeavyEquipment, &cboOther2, &cboVessels, &cboFarming}) {
    UseCheckBox(*box, exemption);
    scrollExemption(*box);
  }
  for (TextBox* box : {&cboSpecifyTypeOfOrganization, &cboSpecifyTypeOfProperty}) {
    UseTextBox(*box, exemption);
    scrollExemption(*box);
  }

  cmdDisposalDetails.Click.connect([this] { cmdDisposalDetails_Click(); });
  cmdTransferDetails.Click.connect([this] { cmdTransferDetails_Click(); });

  Grid& b = grdForm4B;
  b.Change.connect([this](int col, int row) { grdForm4B_Change(col, row); });
  b.GotFocus.connect([this] { grdForm4B_GotFocus(); });
  b.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    HighlightForm4BCell(col, row, newCol, newRow);
  });
  b.KeyDown.connect([this](int& keyCode, int shift) { grdForm4B_KeyDown(keyCode, shift); });
  b.KeyPress.connect([this](int& keyAscii) { grdForm4B_KeyPress(keyAscii); });

  Grid& d = grdDisposal;
  d.Change.connect([this](int col, int row) { grdDisposal_Change(col, row); });
  d.GotFocus.connect([this] { grdDisposal_GotFocus(); });
  d.LostFocus.connect([this] { grdDisposal_LostFocus(); });
  d.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    HighlightDisposalCell(col, row, newCol, newRow);
  });
  d.KeyDown.connect([this](int& keyCode, int shift) { grdDisposal_KeyDown(keyCode, shift); });
  d.KeyPress.connect([this](int& keyAscii) { grdDisposal_KeyPress(keyAscii); });
}

void frm4B4C::Form_Load() {
  Grid& b = grdForm4B;
  static const char* const kHeader4B[] = {"TOTAL COST", "DEPRECIATION THIS YEAR", "ACCUMULATED DEPRECIATION",
                                          "BOOK VALUE"};
  // The header array starts at column 2, hence c - 2. The caption arrays below likewise start at
  // row 2, so each needs exactly one entry for every row after the header; adding a row to a grid
  // means adding a caption too.
  for (int c = 2; c <= k4BCols; ++c) b.SetText(c, 1, kHeader4B[c - 2]);
  static const char* const kLines4B[] = {
      "1.  Land",
      "2.  Building",
      "3.  Leasehold Improvements",
      "4.  Transportation Equipment (Registered) (A)",
      "5.  Transportation Equipment (Not Registered and Interchangable Registrations)",
      "6.  Furniture & Fixtures",
      "7.  Machinery & Equipment",
      "8.  Research & Development Equipment",
      "8.  Other (Specify)",
      "9.  TOTALS: (B)",
      "10.  Expensed Property (Not Reported on Depreciation Schedule) (C)",
      "11.  Exempt Personal Property (D) (Included in line 9 above & not reported on the return.)",
  };
  for (int row = 2; row <= k4BRows; ++row) b.SetText(1, row, kLines4B[row - 2]);
  // Column 1 is left out so that the caption of row 10 can still be typed as text.
  b.SetNumberCells(2, 2, k4BCols, k4BRows, form4::AmountCells());

  Grid& d = grdDisposal;
  // The headings are put together at load time from the year texts, so the opening balance and the
  // three movement columns name the prior year while the closing balance names the current one.
  const std::string prior = PriorYearText();
  d.SetText(2, 1, "  Balance  January 1," + prior);
  d.SetText(3, 1, "Acquisitions during " + prior);
  d.SetText(4, 1, "Transfer in during " + prior);
  d.SetText(5, 1, "Transfers Out & Disposals during " + prior);
  d.SetText(6, 1, "Balance    January 1, " + YearText());
  static const char* const kLines4C[] = {
      "1.  Furniture, Fixtures, Tools               Machinery and                              Equipment",
      "2.  Motor Vehicles",
      "3.  Manufacturing/R&D Equip.",
      "4.  Research & Development",
      "4.  Leased Property",
      "5.  Totals",
  };
  for (int row = 2; row <= k4CRows; ++row) d.SetText(1, row, kLines4C[row - 2]);
  d.SetNumberCells(2, 2, k4CCols, k4CRows, form4::AmountCells());

  Picture1.Move(0, 0);
}

// Unticking a box may bring control back here for that box; its value is then 0 and the first test
// ends the call, so the boxes cannot keep clearing one another. Unticking the chosen box leaves
// none selected, which is allowed.
void frm4B4C::OrganizationBox_Click(CheckBox& box) {
  // One type of organization at most: a tick unticks the other four.
  if (box.Value() != 1) return;
  for (CheckBox* other : {&cboCharitable, &cboEducational, &cboReligious, &cboVeterans, &cboOther}) {
    if (other != &box && other->Value() != 0) other->SetValue(0);
  }
}

void frm4B4C::txtNameOfBuyer_KeyPress(int& keyAscii) {
  if (keyAscii == vbKeyReturn) {
    // The last field: back to the top of the page, then on to the assessment.
    keyAscii = 0;
    // Each step is guarded on its own, so a control that cannot take the focus or a window that
    // cannot be shown does not stop the steps after it.
    platform::RunIgnoringErrors([&] { mskDepreciationDate.SetFocus(); });
    // Comes after the focus change, so the page ends at the very top whatever scrolling the date
    // field's own focus handling did.
    platform::RunIgnoringErrors([&] { VScroll1.SetValue(0); });
    platform::RunIgnoringErrors([&] {
      if (PageWindow* assess = program.Windows().PageWindowByName("frmAssess")) assess->Show();
    });
    platform::RunIgnoringErrors([&] { program.MainWindow().SSTab1.SetTab(6); });
    return;
  }
  // A double quote is entered as an apostrophe.
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = '\'';
}

// The note is sized to the main window's client area as it is at this moment; it is not resized
// here if the main window changes later. An unknown window name does nothing.
void frm4B4C::ShowOverClientArea(const std::string& window) {
  PageWindow* note = program.Windows().PageWindowByName(window);
  if (note == nullptr) return;
  mdiMain& main = program.MainWindow();
  note->ZOrder(0);
  note->Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
  note->Show();
}

void frm4B4C::cmdDisposalDetails_Click() { ShowOverClientArea("frmDispo"); }

// The supporting documentation of transfers.
void frm4B4C::cmdTransferDetails_Click() { ShowOverClientArea("frmNotePage5VIIIB"); }

// ---- Form 4B ----

bool frm4B4C::IsForm4BEntryCell(int col, int row) {
  // Decides which cells take the entry highlight. Row 11 is excluded because it is computed, and
  // columns 3 and 4 begin at row 3 because land has no depreciation: (2, 2) and (2, 12) are entry
  // cells, (3, 2) and (2, 11) are not. A change here should be matched by the colours in
  // DesignGrids and the moves in the KeyDown handler.
  if (col == 1) return row == k4BLastLineRow;
  if (col == 2) return (row >= 2 && row <= k4BLastLineRow) || row == 12 || row == 13;
  if (col == 3 || col == 4) return row >= 3 && row <= k4BLastLineRow;
  return false;
}

void frm4B4C::grdForm4B_Change(int col, int row) {
  program.MarkReturnChanged();
  Grid& g = grdForm4B;
  if (col >= 2 && col <= k4BCols) {
    // Depreciation applies from line 2 on: land has none.
    const int first = (col == 3 || col == 4) ? 3 : 2;
    // Rows 12 and 13 stay outside the sum. With land at 50,000 and a building at 200,000 the cost
    // total is 250,000, whatever is entered as expensed or exempt property.
    const std::int64_t total = g.SumValues(col, first, col, k4BLastLineRow);
    cells::WriteAmount(g, col, k4BTotalRow, total);
    // A zero sum can mean that nothing was entered or that entries cancel out, so the column's
    // cells are examined before the total is blanked.
    if (total == 0) DataEntry::ClearTotalIfColumnEmpty(g, col, 2, k4BLastLineRow);
  }
  // The book value of lines 1 to 8: cost less accumulated depreciation. Only those rows have one;
  // the totals, expensed and exempt rows are never written here.
  if ((col == 2 || col == 4) && g.ActiveRow() <= k4BLastLineRow && row >= 2 && row <= k4BLastLineRow) {
    // A building costing 200,000 with 60,000 accumulated gives 140,000. This year's depreciation
    // in column 3 plays no part, so editing it does not rewrite the book value. The subtraction
    // stops at the 64-bit limits instead of wrapping round.
    const std::int64_t book = cells::SaturatingSub(form4::Amount(g, 2, row), form4::Amount(g, 4, row));
    cells::WriteAmount(g, k4BBookValueCol, row, book);
    // Lets a fully depreciated item keep its 0 while a row without any entries shows nothing.
    if (book == 0) DataEntry::ClearTotalIfRowEmpty(g, row, 2, 4);
  }
  // Runs after the row's book value has been written, so the new figure is included. It adds up
  // the column itself rather than subtracting one total from another.
  cells::WriteAmount(g, k4BBookValueCol, k4BTotalRow, g.SumValues(k4BBookValueCol, 2, k4BBookValueCol, k4BLastLineRow));
}

void frm4B4C::HighlightForm4BCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdForm4B, &IsForm4BEntryCell, oldCol, oldRow, newCol, newRow);
  grdForm4B.SetBlockMode(false);
}

void frm4B4C::grdForm4B_GotFocus() {
  Grid& g = grdForm4B;
  // Scrolls to the date field above the grid (top 720) instead of the grid's own top (1140), so
  // the date line stays visible. The value is held to the bar's maximum.
  const auto top = static_cast<std::int16_t>(vb::CInt(mskDepreciationDate.Top()));
  const auto maximum = static_cast<std::int16_t>(VScroll1.Max());
  VScroll1.SetValue(DataEntry::ClampScrollValue(top, maximum));
  // Must come before the highlight below, which paints whichever cell is active by then.
  if (g.ActiveCol() == 1 || g.ActiveCol() == 4 || g.ActiveRow() == 1) g.SetActiveCell(2, 2);
  // The old and new cell are the same because no cell is being left; only the entered one needs
  // its colour.
  HighlightForm4BCell(g.ActiveCol(), g.ActiveRow(), g.ActiveCol(), g.ActiveRow());
}

// The key code is left as it is, so the grid still makes its own move down after this handler. The
// cells chosen here therefore lie one row above the intended target.
void frm4B4C::grdForm4B_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  Grid& g = grdForm4B;
  const int c = g.ActiveCol();
  const int r = g.ActiveRow();
  if (c == 4 && r == k4BLastLineRow) {
    // The last entry cell of the schedule: on to the exemption claimed.
    platform::RunIgnoringErrors([&] { cboCharitable.SetFocus(); });
    return;
  }
  // Column 2 is excepted because its entries continue below the total, in rows 12 and 13; it moves
  // on only from row 13, further down.
  if (r == k4BLastLineRow && c != 2) {
    // To the next column; the key's own move lands on its first entry row.
    const int next = std::min(c + 1, k4BCols);
    // From the caption (1, 10) the cursor is put on (2, 1) and the key carries it to (2, 2). From
    // (3, 10) it is put on (4, 2) and ends on (4, 3), the first line that can have depreciation.
    const int nextRow = next == 2 ? 1 : 2;
    g.SetActiveCell(next, nextRow);
    HighlightForm4BCell(c, r, next, nextRow);
    return;
  }
  // After the exempt property amount the cursor goes to the top of column 3; from (3, 2) the key's
  // own move ends on row 3.
  if (c == 2 && r == k4BRows) {
    g.SetActiveCell(3, 2);
    HighlightForm4BCell(c, r, 3, 2);
  }
}

// Only the space bar gets special treatment beyond the quote filter: it empties the active cell.
// Other keys pass through to the grid for normal editing.
void frm4B4C::grdForm4B_KeyPress(int& keyAscii) {
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = '\'';
  Grid& g = grdForm4B;
  const int c = g.ActiveCol();
  const int r = g.ActiveRow();
  if (c == 1 && r == k4BLastLineRow) return;  // the caption of line 8 takes any key
  // Cells that do not apply to the expensed and exempt rows: the handler leaves before any
  // clearing, message or recomputation.
  if (c >= 3 && (r == 12 || r == 13)) return;
  if (keyAscii != vbKeySpace) return;
  program.entry().ClearActiveGridCellIfAllowed(g, "grdForm4B");
  if (c == 1 || r == 1) {
    program.ui().Beep();
  } else if (r == k4BTotalRow || c == k4BBookValueCol) {
    program.ui().MsgBox(form4::ComputationalCellMessage(), vbInformation);
  } else {
    // The cell was emptied by code, so the totals are recomputed by a direct call, which must
    // follow the clearing. Emptying a building cost of 200,000 beside land of 50,000 brings the
    // total down from 250,000 to 50,000.
    grdForm4B_Change(g.ActiveCol(), g.ActiveRow());
  }
  // Swallows the space so that the grid does not also take it as typed text in the cell just
  // handled.
  keyAscii = 0;
}

// ---- Form 4C ----

bool frm4B4C::IsDisposalEntryCell(int col, int row) { return col >= 2 && col <= 5 && row >= 2 && row <= 6; }

void frm4B4C::grdDisposal_Change(int col, int row) {
  program.MarkReturnChanged();
  Grid& g = grdDisposal;
  if (col >= 2 && col <= 5) {
    // The column total comes first because the grand balance at the end is worked out from the
    // total row.
    const std::int64_t total = g.SumValues(col, 2, col, 6);
    cells::WriteAmount(g, col, k4CTotalRow, total);
    if (total == 0) DataEntry::ClearTotalIfColumnEmpty(g, col, 2, 6);
  }
  auto balance = [&g](int r) {
    // Opening balance plus acquisitions plus transfers in, less transfers out and disposals:
    // 10,000 + 2,000 + 500 - 1,500 = 11,000. Empty cells count as 0, and every step stops at the
    // 64-bit limits. The same formula serves the single lines and the total row.
    std::int64_t b = cells::SaturatingAdd(form4::Amount(g, 2, r), form4::Amount(g, 3, r));
    b = cells::SaturatingAdd(b, form4::Amount(g, 4, r));
    return cells::SaturatingSub(b, form4::Amount(g, 5, r));
  };
  if (row >= 2 && row <= 6) cells::WriteAmount(g, k4CBalanceCol, row, balance(row));
  // Runs after the balance is written, so a line with no entries ends up blank instead of showing
  // 0.
  if (row >= 1 && row <= k4CRows) DataEntry::ClearTotalIfRowEmpty(g, row, 2, 5);
  // Worked out across the total row rather than down the balance column. A result of 0 is always
  // shown as blank here, while a single line with entries may keep its 0.
  const std::int64_t totalBalance = balance(k4CTotalRow);
  if (totalBalance == 0) {
    g.SetText(k4CBalanceCol, k4CTotalRow, "");
  } else {
    cells::WriteAmount(g, k4CBalanceCol, k4CTotalRow, totalBalance);
  }
}

// Only informs the user: neither the grid nor the locations are altered when the figures differ.
void frm4B4C::CheckDisposalLine1AgainstPage2() {
  std::int64_t sum = 0;
  Locations& locations = program.Return().locations();
  for (int i = 1; i <= locations.Count(); ++i) {
    std::int64_t cost = 0;
    // Locations are numbered from 1. One without a line-1 cost is passed over, so a return with no
    // such costs gives a sum of 0.
    if (LocationLine1Cost(locations(i), cost)) sum = cells::SaturatingAdd(sum, cost);
  }
  Grid& g = grdDisposal;
  if (g.ActiveCol() == 1) g.SetActiveCell(2, 1);
  const std::string cell = g.GetText(k4CBalanceCol, 2);
  // The comparison is between texts, so this pattern has to match the way the amount cells display
  // numbers: a sum of 12500 becomes "12,500" and must equal the cell's text exactly. A different
  // separator setting in AmountCells would make equal amounts look different.
  const std::string expected = vb::Format(static_cast<double>(sum), "#,##0");
  // A blank balance counts as 0, so an unused grid raises no message when the locations hold no
  // cost either.
  if (cell == expected || (cell.empty() && sum == 0)) return;
  program.ui().MsgBox(
      "The Balance for Line 1 (Furniture, Fixtures, Tools, Machinery and Equipment) of the Disposal and Transfer "
      "Reconciliation Grid on Form 4C is " +
          cell + "." + kCrLf + kCrLf +
          "The total found on Page 2, Line Item 1 (Furniture, fixtures, tools, machinery and equipment not used for "
          "manufacturing or research and development), Total Cost Columns A-G. for all locations, is " +
          expected + ".",
      vbInformation);
}

void frm4B4C::HighlightDisposalCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdDisposal, &IsDisposalEntryCell, oldCol, oldRow, newCol, newRow);
  grdDisposal.SetBlockMode(false);
}

void frm4B4C::grdDisposal_GotFocus() {
  Grid& g = grdDisposal;
  const int c = g.ActiveCol();
  const int r = g.ActiveRow();
  if (c == 1 || c == 6 || r == 1 || r == 6) g.SetActiveCell(2, 2);
  // Stops 300 above the grid: 10020 - 300 = 9720, the top of the reconciliation heading, which
  // thus stays in view.
  const auto top = static_cast<std::int16_t>(vb::CInt(g.Top() - 300));
  const auto maximum = static_cast<std::int16_t>(VScroll1.Max());
  VScroll1.SetValue(DataEntry::ClampScrollValue(top, maximum));
  HighlightDisposalCell(g.ActiveCol(), g.ActiveRow(), g.ActiveCol(), g.ActiveRow());
}

// The comparison waits until the focus leaves the grid, because a half-entered line would differ
// from the locations' total after nearly every keystroke.
void frm4B4C::grdDisposal_LostFocus() { CheckDisposalLine1AgainstPage2(); }

void frm4B4C::grdDisposal_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return;
  // The guard covers the whole move, so a date field that cannot take the focus leaves the cursor
  // where it is without an error.
  platform::RunIgnoringErrors([&] {
    Grid& g = grdDisposal;
    const int c = g.ActiveCol();
    const int r = g.ActiveRow();
    if (c == 5 && r == 6) {
      mskDateOfTransfer.SetFocus();
      return;
    }
    // Enter or Down on the total row goes to the header of the next column, and the key's own move
    // then lands on row 2: from (2, 7) to (3, 1) and on to (3, 2). Past the last column it stays
    // in column 6.
    if (r == k4CTotalRow) {
      const int next = std::min(c + 1, k4CCols);
      g.SetActiveCell(next, 1);
      HighlightDisposalCell(c, r, next, 1);
    }
  });
}

void frm4B4C::grdDisposal_KeyPress(int& keyAscii) {
  Grid& g = grdDisposal;
  const int c = g.ActiveCol();
  const int r = g.ActiveRow();
  // The header and captions are left before the space is looked at, so here they cause neither a
  // beep nor a clearing.
  if (r == 1 || c == 1) return;
  if (keyAscii != vbKeySpace) return;
  program.entry().ClearActiveGridCellIfAllowed(g, "grdDisposal");
  // Computed cells bring up the message; for an entry cell the handler recomputes its column, its
  // line and the grand balance from the cell just emptied.
  if (c == k4CBalanceCol || r == k4CTotalRow) {
    program.ui().MsgBox(form4::ComputationalCellMessage(), vbInformation);
  } else {
    grdDisposal_Change(c, r);
  }
  keyAscii = 0;
}

}  // namespace varno::corporate
