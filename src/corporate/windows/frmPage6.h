#pragma once
// The older SD-1 block: a second copy of the SD-1 exemption, transfer and disposal fields, without
// the period dates and the balance grid. No tab, menu or button shows the window, but its nineteen
// fields are part of the return: the return file writes and reads them by name and clearing the
// return empties them.
#include "corporate/windows/sd1_exemption.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmPage6 : public PageWindow {
 public:
  explicit frmPage6(Program& program);

  // ---- Exemption claimed ----
  Sd1ExemptionBox exemption{Picture1};

  // ---- The note above the transfers and disposals ----
  platform::ui::Label lblTransfersNote{Picture1, "lblTransfersNote"};

  // ---- Transfers: the date, then where to ----
  platform::ui::Frame Frame12{Picture1, "Frame12"};
  platform::ui::Label lblTransfers{Frame12, "lblTransfers"};
  platform::ui::Label lblDateOfTransfer{Frame12, "lblDateOfTransfer"};
  platform::ui::MaskEdBox mskDateOfTransfersSD1{Frame12, "mskDateOfTransfersSD1"};
  platform::ui::Frame Frame9{Picture1, "Frame9"};
  platform::ui::Label lblLocationTransferred{Frame9, "lblLocationTransferred"};
  platform::ui::Label lblAddressTransfers{Frame9, "lblAddressTransfers"};
  platform::ui::TextBox txtAddressTransfersSD1{Frame9, "txtAddressTransfersSD1"};
  platform::ui::Label lblCityTransfers{Frame9, "lblCityTransfers"};
  platform::ui::TextBox txtCityTransfersSD1{Frame9, "txtCityTransfersSD1"};
  platform::ui::Label lblStateTransfers{Frame9, "lblStateTransfers"};
  platform::ui::TextBox txtStateTransfersSD1{Frame9, "txtStateTransfersSD1"};

  // ---- Disposals: the date, the manner, the buyer ----
  platform::ui::Frame Frame13{Picture1, "Frame13"};
  platform::ui::Label lblDisposals{Frame13, "lblDisposals"};
  platform::ui::Label lblDateOfDisposal{Frame13, "lblDateOfDisposal"};
  platform::ui::MaskEdBox mskDateOfDisposalsSD1{Frame13, "mskDateOfDisposalsSD1"};
  platform::ui::Frame Frame11{Picture1, "Frame11"};
  platform::ui::Label lblMannerOfDisposal{Frame11, "lblMannerOfDisposal"};
  platform::ui::TextBox txtMannerDisposalsSD1{Frame11, "txtMannerDisposalsSD1"};
  platform::ui::Frame Frame10{Picture1, "Frame10"};
  platform::ui::Label lblNameOfBuyer{Frame10, "lblNameOfBuyer"};
  platform::ui::TextBox txtNameOfBuyerDisposalsSD1{Frame10, "txtNameOfBuyerDisposalsSD1"};

 private:
  void Design();
  void Connect();
};

}  // namespace varno::corporate
