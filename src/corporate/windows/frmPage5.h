#pragma once
// Form 1 page 7, the SD-1 schedule (supplemental details of Section VIII): the period of the
// report, the twelve-line grid of property balances, the exemption claimed and the details of
// transfers and disposals. Every field belongs to the return as a whole; the return file writes
// and reads them by name, the grid as the texts of its cells.
#include "corporate/windows/sd1_exemption.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

// The grid's colours (&HBBGGRR).
inline constexpr long kSd1EntryGrey = 0xC0C0C0;   // even entry columns 2, 4, 6, 8
inline constexpr long kSd1EntryWhite = 0xFFFFFF;  // odd entry columns 3, 5, 7, 9
inline constexpr long kSd1WithinEnd = 0xC1FFC1;   // column 10, light green
inline constexpr long kSd1TotalEnd = 0xFFFFC6;    // column 11, light yellow

class frmPage5 : public PageWindow {
 public:
  explicit frmPage5(Program& program);

  // The grid's layout: 11 columns by 14 rows; two header rows, the property lines in rows 3 to 14;
  // entry cells in columns 2 to 9, the end balances in columns 10 and 11.
  static constexpr int kCols = 11;
  static constexpr int kRows = 14;
  static constexpr int kFirstLineRow = 3;
  static constexpr int kFirstEntryCol = 2;
  static constexpr int kLastEntryCol = 9;
  static constexpr double kAmountMax = 99999999;

  // ---- Header: the department ID and the period ----
  platform::ui::Label lblDepartmentID{Picture1, "lblDepartmentID"};
  // Page 1's department ID, written by the tab strip.
  platform::ui::Label lblDepartmentIDNumberPage2{Picture1, "lblDepartmentIDNumberPage2"};
  platform::ui::Label lblBeginningPeriod{Picture1, "lblBeginningPeriod"};
  platform::ui::MaskEdBox mskBeginningPeriodDate{Picture1, "mskBeginningPeriodDate"};
  platform::ui::Frame Frame8{Picture1, "Frame8"};
  platform::ui::Label lblEndingPeriod{Frame8, "lblEndingPeriod"};
  platform::ui::MaskEdBox mskEndingPeriodDate{Frame8, "mskEndingPeriodDate"};
  platform::ui::Label lblEndOfPeriodAnnualReport{Frame8, "lblEndOfPeriodAnnualReport"};
  platform::ui::Label lblFormSD1{Picture1, "lblFormSD1"};  // hidden

  // ---- Title and the grid ----
  platform::ui::RichTextBox RichTextBoxLeftTop{Picture1, "RichTextBoxLeftTop"};
  platform::ui::RichTextBox RichTextBoxCenterTop{Picture1, "RichTextBoxCenterTop"};
  platform::ui::Label lblBalanceAtBeginning{Picture1, "lblBalanceAtBeginning"};
  platform::ui::Label lblAcquisitions{Picture1, "lblAcquisitions"};
  platform::ui::Label lblTransfersIn{Picture1, "lblTransfersIn"};
  platform::ui::Label lblTransfersOutAndDisposals{Picture1, "lblTransfersOutAndDisposals"};
  platform::ui::Label lblBalanceAtEnd{Picture1, "lblBalanceAtEnd"};
  platform::ui::Grid grdSD1{Picture1, "grdSD1"};

  // ---- Exemption claimed ----
  Sd1ExemptionBox exemption{Picture1};

  // ---- Transfers and disposals ----
  platform::ui::Frame Frame15{Picture1, "Frame15"};
  platform::ui::Label lblTransfers{Frame15, "lblTransfers"};
  platform::ui::Label lblDateOfTransfer{Frame15, "lblDateOfTransfer"};
  platform::ui::MaskEdBox mskDateOfTransfersSD1{Frame15, "mskDateOfTransfersSD1"};
  platform::ui::Label lblLocationTransferred{Frame15, "lblLocationTransferred"};
  platform::ui::Label lblAddressTransfers{Frame15, "lblAddressTransfers"};
  platform::ui::TextBox txtAddressTransfersSD1{Frame15, "txtAddressTransfersSD1"};
  platform::ui::Label lblCityTransfers{Frame15, "lblCityTransfers"};
  platform::ui::TextBox txtCityTransfersSD1{Frame15, "txtCityTransfersSD1"};
  platform::ui::Label lblStateTransfers{Frame15, "lblStateTransfers"};
  platform::ui::TextBox txtStateTransfersSD1{Frame15, "txtStateTransfersSD1"};
  platform::ui::Label lblDisposals{Frame15, "lblDisposals"};
  platform::ui::Label lblDateOfDisposal{Frame15, "lblDateOfDisposal"};
  platform::ui::MaskEdBox mskDateOfDisposalsSD1{Frame15, "mskDateOfDisposalsSD1"};
  platform::ui::Label lblMannerOfDisposal{Frame15, "lblMannerOfDisposal"};
  platform::ui::TextBox txtMannerDisposalsSD1{Frame15, "txtMannerDisposalsSD1"};
  platform::ui::Label lblNameOfBuyer{Frame15, "lblNameOfBuyer"};
  platform::ui::TextBox txtNameOfBuyerDisposalsSD1{Frame15, "txtNameOfBuyerDisposalsSD1"};

  // ---- Hidden: the agency's contact text and the note on transfers and disposals ----
  platform::ui::Frame Frame14{Picture1, "Frame14"};
  platform::ui::Label lblAgencyContact{Frame14, "lblAgencyContact"};
  platform::ui::Label lblTransfersNote{Frame14, "lblTransfersNote"};

  static frmPage5& Of(Program& program) { return program.Windows().WindowAs<frmPage5>("frmPage5"); }

  // The grid's change routine: recomputes the two end balances of the row (within Varevava in
  // column 10, total in column 11) and marks the return changed. Header rows, the caption column
  // and the end-balance columns are left alone. An end balance stays empty while its four entry
  // cells are empty; it may be negative (more transferred out than there was).
  void grdSD1_Change(int col, int row);
  // The page's focus routine: highlights the control and scrolls the page so that the control,
  // whose Top is offset by the Top of its outer container, is in view.
  void HighlightAndScrollIntoView(platform::ui::Control& control, double offset);
  // The grid's leave-cell highlight: the entry cell left takes its column's colour again, the entry
  // cell entered takes the highlight colour.
  void HighlightGridCell(int oldCol, int oldRow, int newCol, int newRow);
  // Entry cells: rows 3 to 14, columns 2 to 9.
  static bool IsEntryCell(int col, int row);

  void Form_Load();
  void grdSD1_GotFocus();
  void grdSD1_KeyDown(int& keyCode, int shift);
  void grdSD1_KeyPress(int& keyAscii);
  void grdSD1_KeyUp(int& keyCode, int shift);

 private:
  void Design();
  void DesignGrid();
  void Connect();
  void ConnectFields();
  void ConnectGrid();
  // The field gets the focus through HighlightAndScrollIntoView with the Top of its container
  // (none: offset 0).
  void ScrollByContainer(platform::ui::Control& field, const platform::ui::Control* container);
  void mskBeginningPeriodDate_GotFocus();
  void mskEndingPeriodDate_GotFocus();
  // Sets a scroll bar to a value kept within its range (a window larger than the page has a
  // smaller range than the page's design positions).
  static void ScrollWithinRange(platform::ui::ScrollBar& bar, int value);
};

}  // namespace varno::corporate
