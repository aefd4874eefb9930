#include "corporate/windows/frmPage6.h"

#include <string>

#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;

namespace {

constexpr double kFieldHeight = 285;
constexpr double kPageLeft = 360;
constexpr double kPageWidth = 13890;

void DesignLabel(Label& l, std::string caption, double left, double top, double width, double height = 255) {
  l.SetCaption(std::move(caption));
  l.Move(left, top, width, height);
  l.SetBackStyle(vbTransparent);
  l.SetWordWrap(true);
}

void DesignText(TextBox& t, int maxLength, double left, double top, double width) {
  t.SetMaxLength(maxLength);
  t.Move(left, top, width, kFieldHeight);
}

void DesignDate(MaskEdBox& m, double left, double top) {
  m.SetMask("##/##/####");
  m.SetPromptChar("_");
  m.Move(left, top, 1400, kFieldHeight);
}

void DesignCheck(CheckBox& c, std::string caption, double left, double top, double width) {
  c.SetCaption(std::move(caption));
  c.Move(left, top, width, 255);
  c.SetBackColor(kWhite);
}

void DesignFrame(Frame& f, double top, double height) {
  f.SetCaption("");
  f.Move(kPageLeft, top, kPageWidth, height);
  f.SetBackColor(kPageGrey);
}

}  // namespace

frmPage6::frmPage6(Program& program)
    : PageWindow(program, "frmPage6", "page6", 14700, 19300, true),
      picExemptionClaimed(Picture1, "picExemptionClaimed"),
      lblExemptionClaimed(picExemptionClaimed, "lblExemptionClaimed"),
      lblTypeOfOrganization(picExemptionClaimed, "lblTypeOfOrganization"),
      chkCharitableSD1(picExemptionClaimed, "chkCharitableSD1"),
      chkReligiousSD1(picExemptionClaimed, "chkReligiousSD1"),
      chkVeteransSD1(picExemptionClaimed, "chkVeteransSD1"),
      chkOtherTypeOfOrganizationSD1(picExemptionClaimed, "chkOtherTypeOfOrganizationSD1"),
      lblSpecifyTypeOfOrganization(picExemptionClaimed, "lblSpecifyTypeOfOrganization"),
      txtSpecifyTypeOfOrganizationSD1(picExemptionClaimed, "txtSpecifyTypeOfOrganizationSD1"),
      lblTypeOfProperty(picExemptionClaimed, "lblTypeOfProperty"),
      chkRegisteredVehiclesSD1(picExemptionClaimed, "chkRegisteredVehiclesSD1"),
      chkAircraftSD1(picExemptionClaimed, "chkAircraftSD1"),
      chkRentalHeavyEquipment(picExemptionClaimed, "chkRentalHeavyEquipment"),
      chkOtherTypeOfPropertySD1(picExemptionClaimed, "chkOtherTypeOfPropertySD1"),
      chkVesselsSD1(picExemptionClaimed, "chkVesselsSD1"),
      chkFarmingImplementsSD1(picExemptionClaimed, "chkFarmingImplementsSD1"),
      lblSpecifyTypeOfProperty(picExemptionClaimed, "lblSpecifyTypeOfProperty"),
      txtOtherSpecifyTypeOfProperty(picExemptionClaimed, "txtOtherSpecifyTypeOfProperty"),
      lblTransfersNote(Picture1, "lblTransfersNote"),
      Frame12(Picture1, "Frame12"),
      lblTransfers(Frame12, "lblTransfers"),
      lblDateOfTransfer(Frame12, "lblDateOfTransfer"),
      mskDateOfTransfersSD1(Frame12, "mskDateOfTransfersSD1"),
      Frame9(Picture1, "Frame9"),
      lblLocationTransferred(Frame9, "lblLocationTransferred"),
      lblAddressTransfers(Frame9, "lblAddressTransfers"),
      txtAddressTransfersSD1(Frame9, "txtAddressTransfersSD1"),
      lblCityTransfers(Frame9, "lblCityTransfers"),
      txtCityTransfersSD1(Frame9, "txtCityTransfersSD1"),
      lblStateTransfers(Frame9, "lblStateTransfers"),
      txtStateTransfersSD1(Frame9, "txtStateTransfersSD1"),
      Frame13(Picture1, "Frame13"),
      lblDisposals(Frame13, "lblDisposals"),
      lblDateOfDisposal(Frame13, "lblDateOfDisposal"),
      mskDateOfDisposalsSD1(Frame13, "mskDateOfDisposalsSD1"),
      Frame11(Picture1, "Frame11"),
      lblMannerOfDisposal(Frame11, "lblMannerOfDisposal"),
      txtMannerDisposalsSD1(Frame11, "txtMannerDisposalsSD1"),
      Frame10(Picture1, "Frame10"),
      lblNameOfBuyer(Frame10, "lblNameOfBuyer"),
      txtNameOfBuyerDisposalsSD1(Frame10, "txtNameOfBuyerDisposalsSD1") {
  SetCaption("frmSD1");
  Design();
  Connect();
}

void frmPage6::Design() {
  // Exemption claimed: a white box at the top of the page.
  picExemptionClaimed.Move(kPageLeft, 240, kPageWidth, 2280);
  picExemptionClaimed.SetBackColor(kWhite);
  picExemptionClaimed.SetTabStop(false);
  DesignLabel(lblExemptionClaimed, "* EXEMPTION CLAIMED", 120, 60, 4000);
  DesignLabel(lblTypeOfOrganization, "Type of Organization", 120, 420, 4000);
  DesignCheck(chkCharitableSD1, "Charitable/Education", 360, 720, 2400);
  DesignCheck(chkReligiousSD1, "Religious", 2880, 720, 1560);
  DesignCheck(chkVeteransSD1, "Veterans", 4560, 720, 1560);
  DesignCheck(chkOtherTypeOfOrganizationSD1, "Other", 6240, 720, 960);
  DesignLabel(lblSpecifyTypeOfOrganization, "SPECIFY", 7320, 720, 960);
  DesignText(txtSpecifyTypeOfOrganizationSD1, 32, 8400, 705, 4800);
  DesignLabel(lblTypeOfProperty, "Type of Property", 120, 1140, 4000);
  DesignCheck(chkRegisteredVehiclesSD1, "Vehicles (Registered)", 360, 1440, 2400);
  DesignCheck(chkAircraftSD1, "Aircraft", 2880, 1440, 1560);
  DesignCheck(chkRentalHeavyEquipment, "Rental Heavy Equipment", 4560, 1440, 2640);
  DesignCheck(chkOtherTypeOfPropertySD1, "Other", 7320, 1440, 960);
  DesignCheck(chkVesselsSD1, "Vessels (under 100 ft)", 360, 1860, 2400);
  DesignCheck(chkFarmingImplementsSD1, "Farming Implements (Farmers Only)", 2880, 1860, 3600);
  DesignLabel(lblSpecifyTypeOfProperty, "SPECIFY", 7320, 1860, 960);
  DesignText(txtOtherSpecifyTypeOfProperty, 32, 8400, 1845, 4800);

  DesignLabel(lblTransfersNote,
              "If transfers out and disposals made during the prior year are more than $200,000 or greater than 50% "
              "of the total property reported as of January 1st of the prior year, complete the information below.",
              kPageLeft, 2700, kPageWidth, 600);

  // Transfers and disposals, each part in its own frame.
  DesignFrame(Frame12, 3420, 900);
  DesignLabel(lblTransfers, "TRANSFERS", 120, 120, 2400);
  DesignLabel(lblDateOfTransfer, "Date of transfer:", 120, 480, 2160);
  DesignDate(mskDateOfTransfersSD1, 2400, 450);

  DesignFrame(Frame9, 4440, 1500);
  DesignLabel(lblLocationTransferred, "Location where transferred?", 120, 120, 4000);
  DesignLabel(lblAddressTransfers, "Address: ", 120, 450, 2160);
  DesignText(txtAddressTransfersSD1, 28, 2400, 420, 4200);
  DesignLabel(lblCityTransfers, "City:", 120, 810, 2160);
  DesignText(txtCityTransfersSD1, 28, 2400, 780, 4200);
  DesignLabel(lblStateTransfers, "State:", 120, 1170, 2160);
  DesignText(txtStateTransfersSD1, 19, 2400, 1140, 3000);

  DesignFrame(Frame13, 6060, 900);
  DesignLabel(lblDisposals, "DISPOSALS", 120, 120, 2400);
  DesignLabel(lblDateOfDisposal, "Date of disposal:", 120, 480, 2160);
  DesignDate(mskDateOfDisposalsSD1, 2400, 450);

  DesignFrame(Frame11, 7080, 660);
  DesignLabel(lblMannerOfDisposal, "Manner of disposal? (sale, junked, donation, etc.)", 120, 240, 5160);
  DesignText(txtMannerDisposalsSD1, 35, 5400, 210, 4800);

  DesignFrame(Frame10, 7860, 660);
  DesignLabel(lblNameOfBuyer, "Name of buyer? (For Sales Only)", 120, 240, 5160);
  DesignText(txtNameOfBuyerDisposalsSD1, 23, 5400, 210, 3600);
}

void frmPage6::Connect() {
  // Each field scrolls into view by the top of its own container; the dates run no date check.
  FieldOptions exemption;
  exemption.frame = &picExemptionClaimed;
  for (CheckBox* c : {&chkCharitableSD1, &chkReligiousSD1, &chkVeteransSD1, &chkOtherTypeOfOrganizationSD1}) {
    UseCheckBox(*c, exemption);
  }
  UseTextBox(txtSpecifyTypeOfOrganizationSD1, exemption);
  for (CheckBox* c : {&chkRegisteredVehiclesSD1, &chkAircraftSD1, &chkRentalHeavyEquipment,
                      &chkOtherTypeOfPropertySD1, &chkVesselsSD1, &chkFarmingImplementsSD1}) {
    UseCheckBox(*c, exemption);
  }
  UseTextBox(txtOtherSpecifyTypeOfProperty, exemption);

  auto inFrame = [](Frame& frame) {
    FieldOptions o;
    o.frame = &frame;
    o.validateDate = false;
    return o;
  };
  UseMaskedBox(mskDateOfTransfersSD1, inFrame(Frame12));
  UseTextBox(txtAddressTransfersSD1, inFrame(Frame9));
  UseTextBox(txtCityTransfersSD1, inFrame(Frame9));
  UseTextBox(txtStateTransfersSD1, inFrame(Frame9));
  UseMaskedBox(mskDateOfDisposalsSD1, inFrame(Frame13));
  UseTextBox(txtMannerDisposalsSD1, inFrame(Frame11));
  UseTextBox(txtNameOfBuyerDisposalsSD1, inFrame(Frame10));
}

}  // namespace varno::corporate
