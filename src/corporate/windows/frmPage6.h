#pragma once
// The older SD-1 block: a second copy of the SD-1 exemption, transfer and disposal fields, without
// the period dates and the balance grid. No tab, menu or button shows the window, but its nineteen
// fields are part of the return: the return file writes and reads them by name and clearing the
// return empties them.
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmPage6 : public PageWindow {
 public:
  explicit frmPage6(Program& program);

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

  // ---- The note above the transfers and disposals ----
  platform::ui::Label lblTransfersNote;

  // ---- Transfers: the date, then where to ----
  platform::ui::Frame Frame12;
  platform::ui::Label lblTransfers;
  platform::ui::Label lblDateOfTransfer;
  platform::ui::MaskEdBox mskDateOfTransfersSD1;
  platform::ui::Frame Frame9;
  platform::ui::Label lblLocationTransferred;
  platform::ui::Label lblAddressTransfers;
  platform::ui::TextBox txtAddressTransfersSD1;
  platform::ui::Label lblCityTransfers;
  platform::ui::TextBox txtCityTransfersSD1;
  platform::ui::Label lblStateTransfers;
  platform::ui::TextBox txtStateTransfersSD1;

  // ---- Disposals: the date, the manner, the buyer ----
  platform::ui::Frame Frame13;
  platform::ui::Label lblDisposals;
  platform::ui::Label lblDateOfDisposal;
  platform::ui::MaskEdBox mskDateOfDisposalsSD1;
  platform::ui::Frame Frame11;
  platform::ui::Label lblMannerOfDisposal;
  platform::ui::TextBox txtMannerDisposalsSD1;
  platform::ui::Frame Frame10;
  platform::ui::Label lblNameOfBuyer;
  platform::ui::TextBox txtNameOfBuyerDisposalsSD1;

 private:
  void Design();
  void Connect();
};

}  // namespace varno::corporate
