#include "corporate/windows/frmPage5.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "corporate/windows/design.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;
namespace vb = platform::vb;

namespace {

constexpr double kPageLeft = 360;
constexpr double kPageWidth = 13890;

// The grid's column widths in twips of its character units (about 120 twips a character), for the
// captions above its column pairs.
constexpr double kTwipsPerGridChar = 120;

}  // namespace

frmPage5::frmPage5(Program& program) : PageWindow(program, "frmPage5", "page5", 14700, 19300, true) {
  SetCaption("Page 7 (SD-1)");
  Design();
  DesignGrid();
  Connect();
}

// ---- Design values ----

void frmPage5::Design() {
  // The department ID and the period of the report.
  DesignLabel(lblDepartmentID, "Department ID # (required):", kPageLeft, 120, 2400);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 2880, 120, 3600);
  DesignLabel(lblBeginningPeriod, "Month/Day/Year", kPageLeft, 480, 1800);
  DesignDate(mskBeginningPeriodDate, kPageLeft, 720);
  DesignFrame(Frame8, "", 6480, 360, 7770, 660);
  DesignLabel(lblEndingPeriod, "Month/Day/Year", 120, 120, 1800);
  DesignDate(mskEndingPeriodDate, 120, 360);
  DesignLabel(lblEndOfPeriodAnnualReport, "End Month/Day/Year BUSINESS ENTITY ANNUAL REPORT (FORM 1)", 1680, 360, 5940);
  DesignLabel(lblFormSD1, "FORM SD1", 12120, 1080, 1800, 300);
  lblFormSD1.SetVisible(false);

  // The agency and the title; the load writes their texts.
  DesignRichLabel(RichTextBoxLeftTop, kPageLeft, 1080, 2880, 900);
  DesignRichLabel(RichTextBoxCenterTop, 3360, 1080, 8640, 900);

  // Captions above the grid's column pairs: beginning balance, acquisitions, transfers in,
  // transfers out and disposals, end balance. "&&" shows one ampersand.
  const double pairLeft = kPageLeft + 19.75 * kTwipsPerGridChar;
  const double pairWidth = 2 * 9 * kTwipsPerGridChar;
  DesignLabel(lblBalanceAtBeginning, "Balance at Beginning of Period", pairLeft, 2040, pairWidth, 480);
  DesignLabel(lblAcquisitions, "Acquisitions During period", pairLeft + pairWidth, 2040, pairWidth, 480);
  DesignLabel(lblTransfersIn, "Transfers IN During Period", pairLeft + 2 * pairWidth, 2040, pairWidth, 480);
  DesignLabel(lblTransfersOutAndDisposals, "Transfers OUT && DISPOSALS During Period", pairLeft + 3 * pairWidth, 2040,
              pairWidth, 480);
  DesignLabel(lblBalanceAtEnd, "Balance at the End of Period", pairLeft + 4 * pairWidth, 2040,
              2 * 11.5 * kTwipsPerGridChar, 480);
  for (Label* l :
       {&lblBalanceAtBeginning, &lblAcquisitions, &lblTransfersIn, &lblTransfersOutAndDisposals, &lblBalanceAtEnd}) {
    l->SetAlignment(vbCenter);
  }
  grdSD1.Move(kPageLeft, 2580, kPageWidth, 5100);

  // Exemption claimed: a white box with the organization's and the property's types.
  exemption.Design(kPageLeft, 7860, kPageWidth);

  // Transfers and disposals.
  DesignFrame(Frame15, "", kPageLeft, 10320, kPageWidth, 3960);
  DesignLabel(lblTransfers, "TRANSFERS", 120, 240, 2400);
  DesignLabel(lblDateOfTransfer, "Date of transfer:", 120, 570, 2160);
  DesignDate(mskDateOfTransfersSD1, 2400, 540);
  DesignLabel(lblLocationTransferred, "Location where transferred?", 120, 930, 4000);
  DesignLabel(lblAddressTransfers, "Address: ", 120, 1260, 2160);
  DesignText(txtAddressTransfersSD1, 28, 2400, 1230, 4200);
  DesignLabel(lblCityTransfers, "City:", 120, 1620, 2160);
  DesignText(txtCityTransfersSD1, 28, 2400, 1590, 4200);
  DesignLabel(lblStateTransfers, "State:", 120, 1980, 2160);
  DesignText(txtStateTransfersSD1, 19, 2400, 1950, 3000);
  DesignLabel(lblDisposals, "DISPOSALS", 120, 2460, 2400);
  DesignLabel(lblDateOfDisposal, "Date of disposal:", 120, 2790, 2160);
  DesignDate(mskDateOfDisposalsSD1, 2400, 2760);
  DesignLabel(lblMannerOfDisposal, "Manner of disposal? (sale, junked, donation, etc.)", 120, 3150, 5160);
  DesignText(txtMannerDisposalsSD1, 35, 5400, 3120, 4800);
  DesignLabel(lblNameOfBuyer, "Name of buyer? (For Sales Only)", 120, 3510, 5160);
  DesignText(txtNameOfBuyerDisposalsSD1, 23, 5400, 3480, 3600);

  // Hidden: the agency's contact text and the note on transfers and disposals.
  DesignFrame(Frame14, "", kPageLeft, 14460, kPageWidth, 2400);
  Frame14.SetVisible(false);
  const DeploymentSettings& agency = program.Deployment;
  DesignLabel(lblAgencyContact,
              agency.agencyPostalAddress + kCrLf + agency.agencyPhoneNumbers + kCrLf + agency.agencyEmailAddress, 120,
              240, 13560, 1200);
  DesignLabel(lblTransfersNote,
              "If transfers out and disposals made during the prior year are more than $200,000 or greater than 50% "
              "of the total property reported as of January 1st of the prior year, complete the information below.",
              120, 1560, 13560, 600);
}

void frmPage5::DesignGrid() {
  Grid& g = grdSD1;
  g.SetMaxCols(kCols);
  g.SetMaxRows(kRows);
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  g.SetColWidth(1, 19.75);
  for (int c = 2; c <= 9; ++c) g.SetColWidth(c, 9);
  g.SetColWidth(10, 11.5);
  g.SetColWidth(11, 11.5);

  // Header rows: "Within Varevava" over the even columns, "Total" over the odd ones.
  g.SetText(1, 1, "Department ID# (required)");
  for (int c = 2; c <= kCols; ++c) {
    const bool within = c % 2 == 0;
    g.SetText(c, 1, within ? "Within" : "Total");
    g.SetText(c, 2, within ? "Varevava" : "");
  }
  static const char* const kPropertyLines[] = {
      "1. Inventory",
      "2. Land",
      "3. Buildings",
      "4. Leasehold Improvements",
      "5. Furniture & Fixtures",
      "6. Tools, Machinery & Equipment for Manufacturing or Research & Development (Exempt)",
      "7. Tools, Machinery & Equipment (Non-Exempt)",
      "8. Transportation Equipment (Registered)",
      "9. Transportation Equipment (Not Registered and Interchangeable Registrations)",
      "10.  Leased Property",
      "11.  Other (ex. Fully depreciated or Expensed)",
      "12.  Exempt Personal Property *See Below",
  };
  for (int i = 0; i < 12; ++i) g.SetText(1, kFirstLineRow + i, kPropertyLines[i]);

  // Every amount cell, the end balances included, is a whole number from 0 to 99,999,999.
  g.SetNumberCells(kFirstEntryCol, kFirstLineRow, kCols, kRows, grid_cells::AmountCells(0, kAmountMax));

  // Labels and end balances are locked; the entry cells are open.
  g.SetLocked(1, 1, kCols, kRows, false);
  g.SetLocked(1, 1, kCols, 2, true);
  g.SetLocked(1, 1, 1, kRows, true);
  g.SetLocked(10, 1, 11, kRows, true);

  // Labels grey, entry columns grey and white by turns, the end balances green and yellow.
  grid_cells::PaintBlock(g, 1, 1, kLastEntryCol, kFirstLineRow - 1, kPageGrey);
  grid_cells::PaintBlock(g, 1, kFirstLineRow, 1, kRows, kPageGrey);
  for (int c = kFirstEntryCol; c <= kLastEntryCol; ++c) {
    grid_cells::PaintBlock(g, c, kFirstLineRow, c, kRows, c % 2 == 0 ? kSd1EntryGrey : kSd1EntryWhite);
  }
  grid_cells::PaintBlock(g, 10, 1, 10, kRows, kSd1WithinEnd);
  grid_cells::PaintBlock(g, 11, 1, 11, kRows, kSd1TotalEnd);

  g.SetCol(1);
  g.SetRow(1);
  g.SetActiveCell(kFirstEntryCol, kFirstLineRow);
}

// ---- Handlers ----

void frmPage5::Connect() {
  Load.connect([this] { Form_Load(); });
  ConnectFields();
  ConnectGrid();
}

// Every field takes the usual keys and marks the return changed; the page's date boxes run no
// date check. The focus goes through the page's own routine, by the field's outer container.
void frmPage5::ConnectFields() {
  FieldOptions options;
  options.validateDate = false;

  UseMaskedBox(mskBeginningPeriodDate, options);
  UseMaskedBox(mskEndingPeriodDate, options);
  mskBeginningPeriodDate.GotFocus.replace([this] { mskBeginningPeriodDate_GotFocus(); });
  mskEndingPeriodDate.GotFocus.replace([this] { mskEndingPeriodDate_GotFocus(); });

  const Control* box = &exemption.picExemptionClaimed;
  exemption.ForEachField(
      [&](CheckBox& c) {
        UseCheckBox(c, options);
        ScrollByContainer(c, box);
      },
      [&](TextBox& t) {
        UseTextBox(t, options);
        ScrollByContainer(t, box);
      });

  for (MaskEdBox* date : {&mskDateOfTransfersSD1, &mskDateOfDisposalsSD1}) {
    UseMaskedBox(*date, options);
    ScrollByContainer(*date, &Frame15);
  }
  for (TextBox* text : {&txtAddressTransfersSD1, &txtCityTransfersSD1, &txtStateTransfersSD1, &txtMannerDisposalsSD1,
                        &txtNameOfBuyerDisposalsSD1}) {
    UseTextBox(*text, options);
    ScrollByContainer(*text, &Frame15);
  }
}

void frmPage5::ConnectGrid() {
  grdSD1.Change.connect([this](int col, int row) { grdSD1_Change(col, row); });
  grdSD1.GotFocus.connect([this] { grdSD1_GotFocus(); });
  grdSD1.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    HighlightGridCell(col, row, newCol, newRow);
  });
  grdSD1.KeyDown.connect([this](int& keyCode, int shift) { grdSD1_KeyDown(keyCode, shift); });
  grdSD1.KeyPress.connect([this](int& keyAscii) { grdSD1_KeyPress(keyAscii); });
  grdSD1.KeyUp.connect([this](int& keyCode, int shift) { grdSD1_KeyUp(keyCode, shift); });
}

void frmPage5::ScrollByContainer(Control& field, const Control* container) {
  field.GotFocus.replace([this, &field, container] {
    HighlightAndScrollIntoView(field, container != nullptr ? container->Top() : 0);
  });
}

void frmPage5::HighlightAndScrollIntoView(Control& control, double offset) {
  shared_page::HighlightAndScrollIntoView(*this, control, offset);
}

// The period dates lie at the page's top: the beginning date also brings the page's left edge
// into view, the ending date its right edge when the box would lie beyond the window.
void frmPage5::mskBeginningPeriodDate_GotFocus() {
  HighlightAndScrollIntoView(mskBeginningPeriodDate, 0);
  HScroll1.SetValue(0);
}

void frmPage5::mskEndingPeriodDate_GotFocus() {
  MaskEdBox& box = mskEndingPeriodDate;
  HighlightAndScrollIntoView(box, 0);
  if (Frame8.Left() + box.Left() + box.Width() > Width() + HScroll1.Value()) HScroll1.SetValue(HScroll1.Max());
}

// ---- The grid ----

bool frmPage5::IsEntryCell(int col, int row) {
  return row >= kFirstLineRow && row <= kRows && col >= kFirstEntryCol && col <= kLastEntryCol;
}

void frmPage5::grdSD1_Change(int col, int row) { shared_page::Sd1GridChange(program, grdSD1, col, row); }

void frmPage5::HighlightGridCell(int oldCol, int oldRow, int newCol, int newRow) {
  if (IsEntryCell(oldCol, oldRow)) {
    grid_cells::PaintCell(grdSD1, oldCol, oldRow, oldCol % 2 == 0 ? kSd1EntryGrey : kSd1EntryWhite);
  }
  if (IsEntryCell(newCol, newRow)) grid_cells::PaintCell(grdSD1, newCol, newRow, kHighlightColor);
}

void frmPage5::ScrollWithinRange(ScrollBar& bar, int value) {
  const int low = std::min(bar.Min(), bar.Max());
  const int high = std::max(bar.Min(), bar.Max());
  bar.SetValue(std::clamp(value, low, high));
}

// The page shows the grid from the agency's heading down and from its left edge.
void frmPage5::grdSD1_GotFocus() {
  ScrollWithinRange(VScroll1, vb::CInt(RichTextBoxLeftTop.Top()));
  ScrollWithinRange(HScroll1, 0);
  HighlightGridCell(1, 1, grdSD1.ActiveCol(), grdSD1.ActiveRow());
}

// Enter and Down walk each column top to bottom, then the next column from its first line; from
// the last entry cell the focus moves on to the next field. Elsewhere the grid moves down itself.
void frmPage5::grdSD1_KeyDown(int& keyCode, int /*shift*/) {
  int left = 0;
  // The key's own move lands on the first line.
  const shared_page::ColumnWalk walk{
      .lastRow = kRows, .lastCol = kLastEntryCol, .maxCol = kLastEntryCol, .topRow = kFirstLineRow - 1};
  switch (shared_page::WalkToNextColumn(grdSD1, keyCode, walk, left)) {
    case shared_page::WalkResult::kLastCell:
      HighlightGridCell(left, kRows, 1, 1);
      program.ui().SendKeys("{TAB}");
      break;
    case shared_page::WalkResult::kNextColumn: HighlightGridCell(grdSD1.ActiveCol() - 1, kRows, 1, 1); break;
    case shared_page::WalkResult::kNone: break;
  }
}

// A space clears an entry cell and recomputes its row; other keys are typed. Keys on labels and
// end balances are left to the grid.
void frmPage5::grdSD1_KeyPress(int& keyAscii) {
  Grid& g = grdSD1;
  if (!IsEntryCell(g.ActiveCol(), g.ActiveRow()) || keyAscii != vbKeySpace) return;
  DataEntry::ClearActiveGridCell(g);
  grdSD1_Change(g.ActiveCol(), g.ActiveRow());
  keyAscii = 0;
}

// Every key released recomputes the active cell's row, so the end balances follow the typing.
void frmPage5::grdSD1_KeyUp(int& /*keyCode*/, int /*shift*/) {
  if (program.Return().TrackingEnabled) grdSD1_Change(grdSD1.ActiveCol(), grdSD1.ActiveRow());
}

void frmPage5::Form_Load() {
  Picture1.Move(0, 0);

  RichTextBoxCenterTop.SetText(kCrLf + "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION VIII)" + kCrLf +
                               kCrLf);
  CentreAll(RichTextBoxCenterTop, /*bold=*/true);
  RichTextBoxLeftTop.SetText("Varevava" + kCrLf + "State Department of" + kCrLf + "Assessments & Taxation");
  CentreAll(RichTextBoxLeftTop);

  grdSD1.SetActiveCell(kFirstEntryCol, kFirstLineRow);
}

}  // namespace varno::corporate
