#pragma once
// Form 1 page 7, the SD-1 schedule (supplemental details of Section VIII): the period of the
// report, the twelve-line grid of property balances, the exemption claimed and the details of
// transfers and disposals. Every field belongs to the return as a whole; the return file writes
// and reads them by name, the grid as the texts of its cells.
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
  platform::ui::Label lblDepartmentID;
  platform::ui::Label lblDepartmentIDNumberPage2;  // page 1's department ID, written by the tab strip
  platform::ui::Label lblBeginningPeriod;
  platform::ui::MaskEdBox mskBeginningPeriodDate;
  platform::ui::Frame Frame8;
  platform::ui::Label lblEndingPeriod;
  platform::ui::MaskEdBox mskEndingPeriodDate;
  platform::ui::Label lblEndOfPeriodAnnualReport;
  platform::ui::Label lblFormSD1;  // hidden

  // ---- Title and the grid ----
  platform::ui::RichTextBox RichTextBoxLeftTop;
  platform::ui::RichTextBox RichTextBoxCenterTop;
  platform::ui::Label lblBalanceAtBeginning;
  platform::ui::Label lblAcquisitions;
  platform::ui::Label lblTransfersIn;
  platform::ui::Label lblTransfersOutAndDisposals;
  platform::ui::Label lblBalanceAtEnd;
  platform::ui::Grid grdSD1;

  // ---- Exemption claimed ----
  platform::ui::PictureBox picExemptionClaimed;
  platform::ui::Label lblExemptionClaimed;
  platform::ui::Label lblTypeOfOrganization;
  platform::ui::CheckBox chkCharitableSD1;
  platform::ui::CheckBox chkReligiousSD1;
  platform::ui::CheckBox chkVeteransSD1;
  platform::ui::CheckBox chkOtherTypeOfOrganizationSD1;
  platform::ui::Label lblSpecifyTypeOfOrganization;
  platform::ui::TextBox txtSpecifyTypeOfOrganizationSD1;
  platform::ui::Label lblTypeOfProperty;
  platform::ui::CheckBox chkRegisteredVehiclesSD1;
  platform::ui::CheckBox chkAircraftSD1;
  platform::ui::CheckBox chkRentalHeavyEquipment;
  platform::ui::CheckBox chkOtherTypeOfPropertySD1;
  platform::ui::CheckBox chkVesselsSD1;
  platform::ui::CheckBox chkFarmingImplementsSD1;
  platform::ui::Label lblSpecifyTypeOfProperty;
  platform::ui::TextBox txtOtherSpecifyTypeOfProperty;

  // ---- Transfers and disposals ----
  platform::ui::Frame Frame15;
  platform::ui::Label lblTransfers;
  platform::ui::Label lblDateOfTransfer;
  platform::ui::MaskEdBox mskDateOfTransfersSD1;
  platform::ui::Label lblLocationTransferred;
  platform::ui::Label lblAddressTransfers;
  platform::ui::TextBox txtAddressTransfersSD1;
  platform::ui::Label lblCityTransfers;
  platform::ui::TextBox txtCityTransfersSD1;
  platform::ui::Label lblStateTransfers;
  platform::ui::TextBox txtStateTransfersSD1;
  platform::ui::Label lblDisposals;
  platform::ui::Label lblDateOfDisposal;
  platform::ui::MaskEdBox mskDateOfDisposalsSD1;
  platform::ui::Label lblMannerOfDisposal;
  platform::ui::TextBox txtMannerDisposalsSD1;
  platform::ui::Label lblNameOfBuyer;
  platform::ui::TextBox txtNameOfBuyerDisposalsSD1;

  // ---- Hidden: the agency's contact text and the note on transfers and disposals ----
  platform::ui::Frame Frame14;
  platform::ui::Label lblAgencyContact;
  platform::ui::Label lblTransfersNote;

  // The grid's change routine: a change of an entry cell marks the return changed. Header rows,
  // the caption column and the end-balance columns are left alone.
  void grdSD1_Change(int col, int row);
  void Form_Load();

 private:
  void Design();
  void DesignGrid();
  void Connect();
};

}  // namespace varno::corporate
