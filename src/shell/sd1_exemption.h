#pragma once
// The white "exemption claimed" box of the SD-1 windows (the corporate page 7 and older SD-1 block,
// the individual edition's page 4): each carries it with the same controls under the same names,
// laid out alike inside the box.
#include <functional>

#include "platform/ui/controls.h"

namespace varno {

struct Sd1ExemptionBox {
  // The box is built on the page picture.
  explicit Sd1ExemptionBox(platform::ui::Control& page);
  // Lays out the box at the window's own place, then its captions and fields.
  void Design(double left, double top, double width);
  // Hands the box's fields, in tab order, to the window's check-box and text-box handling.
  void ForEachField(const std::function<void(platform::ui::CheckBox&)>& useCheckBox,
                    const std::function<void(platform::ui::TextBox&)>& useTextBox);

  platform::ui::PictureBox picExemptionClaimed;
  platform::ui::Label lblExemptionClaimed{picExemptionClaimed, "lblExemptionClaimed"};
  platform::ui::Label lblTypeOfOrganization{picExemptionClaimed, "lblTypeOfOrganization"};
  platform::ui::CheckBox chkCharitableSD1{picExemptionClaimed, "chkCharitableSD1"};
  platform::ui::CheckBox chkReligiousSD1{picExemptionClaimed, "chkReligiousSD1"};
  platform::ui::CheckBox chkVeteransSD1{picExemptionClaimed, "chkVeteransSD1"};
  platform::ui::CheckBox chkOtherTypeOfOrganizationSD1{picExemptionClaimed, "chkOtherTypeOfOrganizationSD1"};
  platform::ui::Label lblSpecifyTypeOfOrganization{picExemptionClaimed, "lblSpecifyTypeOfOrganization"};
  platform::ui::TextBox txtSpecifyTypeOfOrganizationSD1{picExemptionClaimed, "txtSpecifyTypeOfOrganizationSD1"};
  platform::ui::Label lblTypeOfProperty{picExemptionClaimed, "lblTypeOfProperty"};
  platform::ui::CheckBox chkRegisteredVehiclesSD1{picExemptionClaimed, "chkRegisteredVehiclesSD1"};
  platform::ui::CheckBox chkAircraftSD1{picExemptionClaimed, "chkAircraftSD1"};
  platform::ui::CheckBox chkRentalHeavyEquipment{picExemptionClaimed, "chkRentalHeavyEquipment"};
  platform::ui::CheckBox chkOtherTypeOfPropertySD1{picExemptionClaimed, "chkOtherTypeOfPropertySD1"};
  platform::ui::CheckBox chkVesselsSD1{picExemptionClaimed, "chkVesselsSD1"};
  platform::ui::CheckBox chkFarmingImplementsSD1{picExemptionClaimed, "chkFarmingImplementsSD1"};
  platform::ui::Label lblSpecifyTypeOfProperty{picExemptionClaimed, "lblSpecifyTypeOfProperty"};
  platform::ui::TextBox txtOtherSpecifyTypeOfProperty{picExemptionClaimed, "txtOtherSpecifyTypeOfProperty"};
};

}  // namespace varno
