#pragma once
// Forms 4B and 4C: the depreciation schedule (cost, depreciation and book value by property class,
// with expensed and exempt property) and the disposal and transfer reconciliation (last January's
// balances carried through acquisitions, transfers in and transfers out or disposals to this
// January), with the exemption claimed and the details of transfers and disposals. A working
// window of the run: no tab shows it and the return file keeps none of its fields; clearing the
// return empties it.
#include <cstdint>
#include <string>

#include "corporate/windows/frm4A.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frm4B4C : public PageWindow {
 public:
  explicit frm4B4C(Program& program);

  // Form 4B: 5 columns (caption, total cost, depreciation this year, accumulated depreciation,
  // book value) by 13 rows (header, lines 1 to 8, totals, expensed and exempt property).
  static constexpr int k4BCols = 5;
  static constexpr int k4BRows = 13;
  static constexpr int k4BLastLineRow = 10;  // "8.  Other (Specify)", its caption editable
  static constexpr int k4BTotalRow = 11;
  static constexpr int k4BBookValueCol = 5;
  // Form 4C: 6 columns (caption, balance last January, acquisitions, transfers in, transfers out
  // and disposals, balance this January) by 7 rows (header, five lines, totals).
  static constexpr int k4CCols = 6;
  static constexpr int k4CRows = 7;
  static constexpr int k4CTotalRow = 7;
  static constexpr int k4CBalanceCol = 6;

  // ---- The form and the date ----
  platform::ui::Frame Frame1{Picture1, "Frame1"};  // "FORM 4B && 4C"
  platform::ui::Label lbl1996{Frame1, "lbl1996"};  // the tax year
  platform::ui::Label lblForm4B{Picture1, "lblForm4B"};
  platform::ui::Label lblDepreciationSchedule{Picture1, "lblDepreciationSchedule"};
  platform::ui::Label lblPropertyAsOf{Picture1, "lblPropertyAsOf"};
  platform::ui::MaskEdBox mskDepreciationDate{Picture1, "mskDepreciationDate"};

  // ---- Form 4B ----
  platform::ui::Grid grdForm4B{Picture1, "grdForm4B"};
  platform::ui::Label lblTotalLineNote{Picture1, "lblTotalLineNote"};
  platform::ui::Label lblExpensedPropertyNote{Picture1, "lblExpensedPropertyNote"};
  platform::ui::Label lblRentalHeavyEquipmentNote{Picture1, "lblRentalHeavyEquipmentNote"};

  // ---- Exemption claimed ----
  platform::ui::Label lblExemptionClaimed{Picture1, "lblExemptionClaimed"};
  platform::ui::PictureBox picExemptionClaimed{Picture1, "picExemptionClaimed"};
  platform::ui::Label lblTypeOfOrganization{picExemptionClaimed, "lblTypeOfOrganization"};
  platform::ui::CheckBox cboCharitable{picExemptionClaimed, "cboCharitable"};
  platform::ui::CheckBox cboEducational{picExemptionClaimed, "cboEducational"};
  platform::ui::CheckBox cboReligious{picExemptionClaimed, "cboReligious"};
  platform::ui::CheckBox cboVeterans{picExemptionClaimed, "cboVeterans"};
  platform::ui::CheckBox cboOther{picExemptionClaimed, "cboOther"};
  platform::ui::Label lblSpecifyTypeOfOrganization{picExemptionClaimed, "lblSpecifyTypeOfOrganization"};
  platform::ui::TextBox cboSpecifyTypeOfOrganization{picExemptionClaimed, "cboSpecifyTypeOfOrganization"};
  platform::ui::PictureBox Picture3{Picture1, "Picture3"};
  platform::ui::Label lblTypeOfProperty{Picture3, "lblTypeOfProperty"};
  platform::ui::CheckBox cboVehiclesRegistered{Picture3, "cboVehiclesRegistered"};
  platform::ui::CheckBox cboAircraft{Picture3, "cboAircraft"};
  platform::ui::CheckBox cboRentalHeavyEquipment{Picture3, "cboRentalHeavyEquipment"};
  platform::ui::CheckBox cboOther2{Picture3, "cboOther2"};
  platform::ui::CheckBox cboVessels{Picture3, "cboVessels"};
  platform::ui::CheckBox cboFarming{Picture3, "cboFarming"};
  platform::ui::Label lblSpecifyTypeOfProperty{Picture3, "lblSpecifyTypeOfProperty"};
  platform::ui::TextBox cboSpecifyTypeOfProperty{Picture3, "cboSpecifyTypeOfProperty"};

  // ---- Form 4C ----
  platform::ui::Label lblForm4C{Picture1, "lblForm4C"};
  platform::ui::Label lblDisposalReconciliation{Picture1, "lblDisposalReconciliation"};
  platform::ui::Grid grdDisposal{Picture1, "grdDisposal"};

  // ---- Transfers and disposals ----
  platform::ui::Label lblTransfers{Picture1, "lblTransfers"};
  platform::ui::Label lblDateOfTransfer{Picture1, "lblDateOfTransfer"};
  platform::ui::MaskEdBox mskDateOfTransfer{Picture1, "mskDateOfTransfer"};
  platform::ui::Label lblLocationTransferred{Picture1, "lblLocationTransferred"};
  platform::ui::Label lblCity{Picture1, "lblCity"};
  platform::ui::TextBox txtCity{Picture1, "txtCity"};
  platform::ui::Label lblState{Picture1, "lblState"};
  platform::ui::TextBox txtState{Picture1, "txtState"};
  platform::ui::CommandButton cmdTransferDetails{Picture1, "cmdTransferDetails"};
  platform::ui::Label lblDisposals{Picture1, "lblDisposals"};
  platform::ui::Label lblDateOfDisposal{Picture1, "lblDateOfDisposal"};
  platform::ui::MaskEdBox mskDateOfDisposal{Picture1, "mskDateOfDisposal"};
  platform::ui::Label lblMannerOfDisposal{Picture1, "lblMannerOfDisposal"};
  platform::ui::TextBox txtMannerDisposal{Picture1, "txtMannerDisposal"};
  platform::ui::Label lblNameOfBuyer{Picture1, "lblNameOfBuyer"};
  platform::ui::TextBox txtNameOfBuyer{Picture1, "txtNameOfBuyer"};
  platform::ui::CommandButton cmdDisposalDetails{Picture1, "cmdDisposalDetails"};

  // Hidden and kept when the return is cleared.
  platform::ui::CheckBox Check1{Picture1, "Check1"};

  // Form 4B: the changed column's total, the row's book value and the book-value total.
  void grdForm4B_Change(int col, int row);
  // Form 4C: the changed column's total, the row's balance this January and the balance total.
  void grdDisposal_Change(int col, int row);
  // The balance of line 1 of Form 4C against the line-1 cost of every location.
  void CheckDisposalLine1AgainstPage2();
  // The leave-cell highlights of the two grids.
  void HighlightForm4BCell(int oldCol, int oldRow, int newCol, int newRow);
  void HighlightDisposalCell(int oldCol, int oldRow, int newCol, int newRow);
  static bool IsForm4BEntryCell(int col, int row);
  static bool IsDisposalEntryCell(int col, int row);

  void Form_Load();
  void OrganizationBox_Click(platform::ui::CheckBox& box);
  void txtNameOfBuyer_KeyPress(int& keyAscii);
  void cmdDisposalDetails_Click();
  void cmdTransferDetails_Click();
  void grdForm4B_GotFocus();
  void grdForm4B_KeyDown(int& keyCode, int shift);
  void grdForm4B_KeyPress(int& keyAscii);
  void grdDisposal_GotFocus();
  void grdDisposal_LostFocus();
  void grdDisposal_KeyDown(int& keyCode, int shift);
  void grdDisposal_KeyPress(int& keyAscii);

 private:
  void Design();
  void DesignGrids();
  void Connect();
  // Brings a note window to the front over the main window's client area.
  void ShowOverClientArea(const std::string& window);
};

}  // namespace varno::corporate
