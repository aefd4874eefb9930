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
  platform::ui::Frame Frame1;  // "FORM 4B && 4C"
  platform::ui::Label lbl1996;  // the tax year
  platform::ui::Label lblForm4B;
  platform::ui::Label lblDepreciationSchedule;
  platform::ui::Label lblPropertyAsOf;
  platform::ui::MaskEdBox mskDepreciationDate;

  // ---- Form 4B ----
  platform::ui::Grid grdForm4B;
  platform::ui::Label lblTotalLineNote;
  platform::ui::Label lblExpensedPropertyNote;
  platform::ui::Label lblRentalHeavyEquipmentNote;

  // ---- Exemption claimed ----
  platform::ui::Label lblExemptionClaimed;
  platform::ui::PictureBox picExemptionClaimed;
  platform::ui::Label lblTypeOfOrganization;
  platform::ui::CheckBox cboCharitable;
  platform::ui::CheckBox cboEducational;
  platform::ui::CheckBox cboReligious;
  platform::ui::CheckBox cboVeterans;
  platform::ui::CheckBox cboOther;
  platform::ui::Label lblSpecifyTypeOfOrganization;
  platform::ui::TextBox cboSpecifyTypeOfOrganization;
  platform::ui::PictureBox Picture3;
  platform::ui::Label lblTypeOfProperty;
  platform::ui::CheckBox cboVehiclesRegistered;
  platform::ui::CheckBox cboAircraft;
  platform::ui::CheckBox cboRentalHeavyEquipment;
  platform::ui::CheckBox cboOther2;
  platform::ui::CheckBox cboVessels;
  platform::ui::CheckBox cboFarming;
  platform::ui::Label lblSpecifyTypeOfProperty;
  platform::ui::TextBox cboSpecifyTypeOfProperty;

  // ---- Form 4C ----
  platform::ui::Label lblForm4C;
  platform::ui::Label lblDisposalReconciliation;
  platform::ui::Grid grdDisposal;

  // ---- Transfers and disposals ----
  platform::ui::Label lblTransfers;
  platform::ui::Label lblDateOfTransfer;
  platform::ui::MaskEdBox mskDateOfTransfer;
  platform::ui::Label lblLocationTransferred;
  platform::ui::Label lblCity;
  platform::ui::TextBox txtCity;
  platform::ui::Label lblState;
  platform::ui::TextBox txtState;
  platform::ui::CommandButton cmdTransferDetails;
  platform::ui::Label lblDisposals;
  platform::ui::Label lblDateOfDisposal;
  platform::ui::MaskEdBox mskDateOfDisposal;
  platform::ui::Label lblMannerOfDisposal;
  platform::ui::TextBox txtMannerDisposal;
  platform::ui::Label lblNameOfBuyer;
  platform::ui::TextBox txtNameOfBuyer;
  platform::ui::CommandButton cmdDisposalDetails;

  // Hidden and kept when the return is cleared.
  platform::ui::CheckBox Check1;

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
