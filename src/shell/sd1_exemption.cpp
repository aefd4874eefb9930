/*
 * Lays out the exemption box inside a page window and hands its fields to that window. The
 * controls are children of one picture, so their positions count from its corner and the whole box
 * moves with the left and top given to Design. ForEachField lets the window attach its own
 * handling without knowing the fields.
 */
#include "shell/sd1_exemption.h"

#include "shell/page_design.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;
using namespace design;

// The picture is declared before the other members and so is built first; their initializers take
// it as their parent.
Sd1ExemptionBox::Sd1ExemptionBox(Control& page) : picExemptionClaimed(page, "picExemptionClaimed") {}

// The height is fixed, while the width is the caller's: the fields at the right end at 8400 + 4800
// = 13200, so a narrower box cuts them off.
void Sd1ExemptionBox::Design(double left, double top, double width) {
  DesignWhiteBox(picExemptionClaimed, left, top, width, 2280);
  DesignLabel(lblExemptionClaimed, "* EXEMPTION CLAIMED", 120, 60, 4000);
  DesignLabel(lblTypeOfOrganization, "Type of Organization", 120, 420, 4000);
  struct CheckDesign {
    CheckBox& box;
    const char* caption;
    double left, top, width;
  };
  const CheckDesign organizations[] = {
      {chkCharitableSD1, "Charitable/Education", 360, 720, 2400},
      {chkReligiousSD1, "Religious", 2880, 720, 1560},
      {chkVeteransSD1, "Veterans", 4560, 720, 1560},
      {chkOtherTypeOfOrganizationSD1, "Other", 6240, 720, 960},
  };
  for (const CheckDesign& c : organizations) DesignCheck(c.box, c.caption, c.left, c.top, c.width, kWhite);
  DesignLabel(lblSpecifyTypeOfOrganization, "SPECIFY", 7320, 720, 960);
  DesignText(txtSpecifyTypeOfOrganizationSD1, 32, 8400, 705, 4800);
  DesignLabel(lblTypeOfProperty, "Type of Property", 120, 1140, 4000);
  // Two rows, at 1440 and 1860. "Other" ends the upper row at 7320, directly above its SPECIFY
  // label in the lower one.
  const CheckDesign properties[] = {
      {chkRegisteredVehiclesSD1, "Vehicles (Registered)", 360, 1440, 2400},
      {chkAircraftSD1, "Aircraft", 2880, 1440, 1560},
      {chkRentalHeavyEquipment, "Rental Heavy Equipment", 4560, 1440, 2640},
      {chkOtherTypeOfPropertySD1, "Other", 7320, 1440, 960},
      {chkVesselsSD1, "Vessels (under 100 ft)", 360, 1860, 2400},
      {chkFarmingImplementsSD1, "Farming Implements (Farmers Only)", 2880, 1860, 3600},
  };
  for (const CheckDesign& c : properties) DesignCheck(c.box, c.caption, c.left, c.top, c.width, kWhite);
  DesignLabel(lblSpecifyTypeOfProperty, "SPECIFY", 7320, 1860, 960);
  DesignText(txtOtherSpecifyTypeOfProperty, 32, 8400, 1845, 4800);
}

// The order is written out by hand, each SPECIFY text after the check boxes of its group. A field
// added to the box must be added here too, or the window's handling never reaches it.
void Sd1ExemptionBox::ForEachField(const std::function<void(CheckBox&)>& useCheckBox,
                                   const std::function<void(TextBox&)>& useTextBox) {
  for (CheckBox* c : {&chkCharitableSD1, &chkReligiousSD1, &chkVeteransSD1, &chkOtherTypeOfOrganizationSD1}) {
    useCheckBox(*c);
  }
  useTextBox(txtSpecifyTypeOfOrganizationSD1);
  for (CheckBox* c : {&chkRegisteredVehiclesSD1, &chkAircraftSD1, &chkRentalHeavyEquipment, &chkOtherTypeOfPropertySD1,
                      &chkVesselsSD1, &chkFarmingImplementsSD1}) {
    useCheckBox(*c);
  }
  useTextBox(txtOtherSpecifyTypeOfProperty);
}

}  // namespace varno
