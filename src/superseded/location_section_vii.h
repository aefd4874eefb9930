#pragma once
// Section VII of one business location as the older worksheet and Form 2 page 4 of five draw it
// (physical location, incorporated town, original cost by year of acquisition, the B-G
// description, inventories and supplies), from a location page of either edition; and page 1 of
// the additional business locations worksheet that stands on it.
#include <string>
#include <string_view>

#include "superseded/agency_form_page.h"

namespace platform::ui {
class CheckBox;
class ComboBox;
class Grid;
class MaskEdBox;
class TextBox;
}  // namespace platform::ui

namespace varno::superseded {

// The location page's controls that Section VII prints; both editions' location pages carry them
// under these names.
struct SectionViiControls {
  platform::ui::TextBox& txtPhysicalPropertyAddress1;
  platform::ui::TextBox& txtPhysicalPropertyAddress2;
  platform::ui::TextBox& txtPhysicalPropertyCity;
  platform::ui::TextBox& txtPhysicalPropertyState;
  platform::ui::TextBox& txtPhysicalPropertyZipcode;
  platform::ui::CheckBox& chkLocationChange;
  platform::ui::ComboBox& cboYesNoPropertyInIncorporatedTown;
  platform::ui::ComboBox& cboIncorpTown;
  platform::ui::ComboBox& cboCounty;
  platform::ui::Grid& grdOriginalCost;
  platform::ui::TextBox& txtDescribeBGProp1;
  platform::ui::TextBox& txtDescribeBGProp2;
  platform::ui::MaskEdBox& mskDateOpeningCommercialInventory;
  platform::ui::MaskEdBox& mskDateClosingCommercialInventory;
  platform::ui::MaskEdBox& mskDateOpeningManufacturingRandD;
  platform::ui::MaskEdBox& mskDateClosingManufacturingRandD;
  platform::ui::MaskEdBox& mskDollarAmountOpeningCommercialInventory;
  platform::ui::MaskEdBox& mskDollarAmountClosingCommercialInventory;
  platform::ui::MaskEdBox& mskDollarAmountAverageCommercialInventory;
  platform::ui::MaskEdBox& mskDollarAmountAverageCostSupplies;
  platform::ui::MaskEdBox& mskDollarAmountOpeningManfacturingRandD;
  platform::ui::MaskEdBox& mskDollarAmountClosingManfacturingRandD;
  platform::ui::MaskEdBox& mskDollarAmountAverageManfacturingRandD;

  template <class Window>
  static SectionViiControls Of(Window& w) {
    return {w.txtPhysicalPropertyAddress1,
            w.txtPhysicalPropertyAddress2,
            w.txtPhysicalPropertyCity,
            w.txtPhysicalPropertyState,
            w.txtPhysicalPropertyZipcode,
            w.chkLocationChange,
            w.cboYesNoPropertyInIncorporatedTown,
            w.cboIncorpTown,
            w.cboCounty,
            w.grdOriginalCost,
            w.txtDescribeBGProp1,
            w.txtDescribeBGProp2,
            w.mskDateOpeningCommercialInventory,
            w.mskDateClosingCommercialInventory,
            w.mskDateOpeningManufacturingRandD,
            w.mskDateClosingManufacturingRandD,
            w.mskDollarAmountOpeningCommercialInventory,
            w.mskDollarAmountClosingCommercialInventory,
            w.mskDollarAmountAverageCommercialInventory,
            w.mskDollarAmountAverageCostSupplies,
            w.mskDollarAmountOpeningManfacturingRandD,
            w.mskDollarAmountClosingManfacturingRandD,
            w.mskDollarAmountAverageManfacturingRandD};
  }
};

// Where the editions' layouts differ: the individual edition's draws the change-of-location box
// (crossed when it is ticked) and prints each inventory row's date before its amount; the
// corporate one draws no box and prints the four dates before the seven amounts.
struct SectionViiLayout {
  bool changeOfLocationBox;
  bool inventoryValuesByRow;
};
inline constexpr SectionViiLayout kCorporateSectionVii{false, false};
inline constexpr SectionViiLayout kIndividualSectionVii{true, true};

// From the heavy rule at y 37 under the `heading` to the last inventory value. A check mark sets
// the pen to 4 for the rest of the page.
void PrintSectionViiLocation(AgencyFormPage& p, const SectionViiControls& location, SectionViiLayout layout,
                             std::string_view heading);

// Page 1 of 2 of the worksheet: the heading, the year box, the business's name and department ID,
// Section VII of the location and the footer.
void PrintLocationsWorksheetPage1(AgencyFormPage& p, const std::string& businessName, const std::string& departmentId,
                                  const SectionViiControls& location, SectionViiLayout layout);

}  // namespace varno::superseded
