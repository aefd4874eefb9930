#pragma once
// The white "exemption claimed" box of the two SD-1 windows (page 7 and the older SD-1 block):
// both carry it with the same controls under the same names, laid out alike inside the box.
#include "corporate/windows/design.h"
#include "shell/tax_year.h"

namespace varno::corporate::sd1 {

// Lays out the box at the window's own place, then its captions and fields.
template <class Page>
void DesignExemptionClaimed(Page& p, double left, double top, double width) {
  using namespace design;
  DesignWhiteBox(p.picExemptionClaimed, left, top, width, 2280);
  DesignLabel(p.lblExemptionClaimed, "* EXEMPTION CLAIMED", 120, 60, 4000);
  DesignLabel(p.lblTypeOfOrganization, "Type of Organization", 120, 420, 4000);
  DesignCheck(p.chkCharitableSD1, "Charitable/Education", 360, 720, 2400, kWhite);
  DesignCheck(p.chkReligiousSD1, "Religious", 2880, 720, 1560, kWhite);
  DesignCheck(p.chkVeteransSD1, "Veterans", 4560, 720, 1560, kWhite);
  DesignCheck(p.chkOtherTypeOfOrganizationSD1, "Other", 6240, 720, 960, kWhite);
  DesignLabel(p.lblSpecifyTypeOfOrganization, "SPECIFY", 7320, 720, 960);
  DesignText(p.txtSpecifyTypeOfOrganizationSD1, 32, 8400, 705, 4800);
  DesignLabel(p.lblTypeOfProperty, "Type of Property", 120, 1140, 4000);
  DesignCheck(p.chkRegisteredVehiclesSD1, "Vehicles (Registered)", 360, 1440, 2400, kWhite);
  DesignCheck(p.chkAircraftSD1, "Aircraft", 2880, 1440, 1560, kWhite);
  DesignCheck(p.chkRentalHeavyEquipment, "Rental Heavy Equipment", 4560, 1440, 2640, kWhite);
  DesignCheck(p.chkOtherTypeOfPropertySD1, "Other", 7320, 1440, 960, kWhite);
  DesignCheck(p.chkVesselsSD1, "Vessels (under 100 ft)", 360, 1860, 2400, kWhite);
  DesignCheck(p.chkFarmingImplementsSD1, "Farming Implements (Farmers Only)", 2880, 1860, 3600, kWhite);
  DesignLabel(p.lblSpecifyTypeOfProperty, "SPECIFY", 7320, 1860, 960);
  DesignText(p.txtOtherSpecifyTypeOfProperty, 32, 8400, 1845, 4800);
}

// Hands the box's fields, in tab order, to the window's check-box and text-box handling.
template <class Page, class UseCheckBox, class UseTextBox>
void ConnectExemptionClaimed(Page& p, UseCheckBox useCheckBox, UseTextBox useTextBox) {
  for (platform::ui::CheckBox* c :
       {&p.chkCharitableSD1, &p.chkReligiousSD1, &p.chkVeteransSD1, &p.chkOtherTypeOfOrganizationSD1}) {
    useCheckBox(*c);
  }
  useTextBox(p.txtSpecifyTypeOfOrganizationSD1);
  for (platform::ui::CheckBox* c : {&p.chkRegisteredVehiclesSD1, &p.chkAircraftSD1, &p.chkRentalHeavyEquipment,
                                    &p.chkOtherTypeOfPropertySD1, &p.chkVesselsSD1, &p.chkFarmingImplementsSD1}) {
    useCheckBox(*c);
  }
  useTextBox(p.txtOtherSpecifyTypeOfProperty);
}

}  // namespace varno::corporate::sd1
