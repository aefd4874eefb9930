#include "corporate/show_location.h"

#include <string>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/basic/value.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

using platform::Value;
using platform::ui::Grid;

namespace {

namespace lg = corporate::location_grid;

// A property read as text.
std::string TextOf(const clsLocation& location, const char* property) {
  return location.Get(property).ToText();
}

// A grid cell from the location's grid property of the same name.
void ShowCell(Grid& grid, const clsLocation& location, int col, int row) {
  grid.SetText(col, row, location.GetCell(grid.Name(), col, row).ToText());
}

// Fills an empty property with its default.
void DefaultWhenEmpty(clsLocation& location, const char* property, const std::string& value) {
  if (TextOf(location, property).empty()) location.Let(property, Value(value));
}

// The address block of location page 1, the description, the change mark and the town question,
// county and town.
void ShowAddressBlock(Program& program, const clsLocation& L) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  for (platform::ui::TextBox* box :
       {&page3.txtPhysicalPropertyAddress1, &page3.txtPhysicalPropertyAddress2, &page3.txtPhysicalPropertyCity,
        &page3.txtPhysicalPropertyState, &page3.txtPhysicalPropertyZipcode, &page3.txtDescribeBGProp1,
        &page3.txtDescribeBGProp2, &page3.txtDescribeBGProp3}) {
    box->SetText(TextOf(L, box->Name().c_str()));
  }
  const Value check = L.Get("chkLocationChange");
  page3.chkLocationChange.SetValue(check.IsEmpty() ? 0 : check.ToInt16());
  // Only the texts: the town list and the boxes' remembered picks stay as they are.
  for (platform::ui::ComboBox* box :
       {&page3.cboYesNoPropertyInIncorporatedTown, &page3.cboCounty, &page3.cboIncorpTown}) {
    box->SetText(TextOf(L, box->Name().c_str()));
  }
}

// The original-cost grid, totals as stored.
void ShowOriginalCost(Program& program, const clsLocation& L) {
  Grid& grid = corporate::frmPage3::Of(program).grdOriginalCost;
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) ShowCell(grid, L, col, row);
  }
}

// An inventory date the location does not have yet takes its default, in the location itself.
void FillDefaultInventoryDates(clsLocation& L) {
  DefaultWhenEmpty(L, "DateOpeningCommercialInventory", "01/01/" + std::to_string(kTaxYear - 2));
  DefaultWhenEmpty(L, "DateClosingCommercialInventory", "12/31/" + std::to_string(kTaxYear - 1));
  DefaultWhenEmpty(L, "DateOpeningManufacturingRandD", "__/__/____");
  DefaultWhenEmpty(L, "DateClosingManufacturingRandD", "__/__/____");
}

// The inventory boxes (the manufacturing / R&D dates and amounts are not written).
void ShowInventory(Program& program, const clsLocation& L) {
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  page3.mskDateOpeningCommercialInventory.SetText(TextOf(L, "DateOpeningCommercialInventory"));
  page3.mskDateClosingCommercialInventory.SetText(TextOf(L, "DateClosingCommercialInventory"));
  page3.mskDollarAmountOpeningCommercialInventory.SetText(TextOf(L, "DollarAmountOpeningCommercialInventory"));
  page3.mskDollarAmountClosingCommercialInventory.SetText(TextOf(L, "DollarAmountClosingCommercialInventory"));
  page3.mskDollarAmountAverageCommercialInventory.SetText(TextOf(L, "DollarAmountAverageCommercialInventory"));
  page3.mskDollarAmountAverageCostSupplies.SetText(TextOf(L, "DollarAmountAverageCostSupplies"));
  page3.mskDollarAmountAverageManfacturingRandD.SetText(TextOf(L, "DollarAmountAverageManfacturingRandD"));
}

// Question 5: the cells, the stored total, then the total recomputed from the cells.
void ShowQuestion5Grid(Program& program, const clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  for (int row = 2; row <= 5; ++row) {
    for (int col = 2; col <= 8; ++col) {
      if (col != 5) ShowCell(page4.grdToolsMachineryEquipment, L, col, row);
    }
  }
  page4.txtTotalCostToolsMachineryEquipment.SetText(TextOf(L, "txtTotalCostToolsMachineryEquipment"));
  for (int row = 2; row <= 5; ++row) page4.grdToolsMachineryEquipment_Change(2, row);
}

// The question-5 description, question 6 and the question 8 to 10 totals.
void ShowQuestion6AndTotals(Program& program, const clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  page4.txtDescribeQuestion5Line1.SetText(TextOf(L, "txtDescribeQuestion5Line1"));
  page4.txtDescribeQuestion5Line2.SetText(TextOf(L, "txtDescribeQuestion5Line2"));
  for (int col : {2, 4}) {
    for (int row = 2; row <= 3; ++row) ShowCell(page4.grdVehiclesWithInterchangeableRegistration, L, col, row);
  }
  ShowCell(page4.grdVehiclesWithInterchangeableRegistrationNew, L, 2, 6);
  page4.txtTotalVehiclesWithInterchangeableRegistration.SetText(
      TextOf(L, "txtTotalVehiclesWithInterchangeableRegistration"));
  page4.mskTotalOtherPersonalProperty.SetText(TextOf(L, "mskTotalOtherPersonalProperty"));
  page4.mskTotalCostPropertyOwnedByOthers.SetText(TextOf(L, "mskTotalCostPropertyOwnedByOthers"));
  page4.mskTotalCostPropertyOwnedByBusiness.SetText(TextOf(L, "mskTotalCostPropertyOwnedByBusiness"));
}

// The question-8 grid, then its totals rebuilt.
void ShowQuestion8Grid(Program& program, const clsLocation& L) {
  corporate::frmOtherPersonalPropertyGrid& grid8 = corporate::frmOtherPersonalPropertyGrid::Of(program);
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) ShowCell(grid8.grdOtherPersonalPropertyNew, L, col, row);
  }
  for (int row = 2; row <= 10; ++row) grid8.grdOtherPersonalPropertyNew_Change(2, row);
}

// The five one-row grids: cells, row total, and the total back into the location whatever
// tracking is.
void ShowOneRowGrids(Program& program, clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  for (Grid* grid : {&page4.grdToolsMachinery, &page4.grdVehicles, &page4.grdPropertyOwnedByOthersUsedByBusiness,
                     &page4.grdPropertyOwnedByBusinessUsedByOthers, &page4.grdOtherPersonalProperty}) {
    for (int col = 2; col <= 9; ++col) ShowCell(*grid, L, col, 2);
    page4.grdTwoRowsChange(*grid, 2, 2);
    L.LetCell(grid->Name(), 10, 2, Value(lg::CellValueText(*grid, 10, 2)));
  }
}

// The hidden texts and yes/no questions of location page 2.
void ShowHiddenPage2Fields(Program& program, const clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  page4.mskBookValueNonFarmingLivestock.SetText(TextOf(L, "mskBookValueNonFarmingLivestock"));
  page4.mskMarketValueNonFarmingLivestock.SetText(TextOf(L, "mskMarketValueNonFarmingLivestock"));
  for (platform::ui::TextBox* box : {&page4.txtOtherPersonalProperty, &page4.txtPropertyOwnedByBusinessUsedByOthers,
                                     &page4.txtPropertyOwnedByOthersUsedByBusiness}) {
    box->SetText(TextOf(L, box->Name().c_str()));
  }
  for (platform::ui::ComboBox* box : {&page4.cboYesNoReportedInSectionVII, &page4.cboYesNoOwnFullyDeprecatedPropery,
                                      &page4.cboYesNoDisposedOrTransferedAssets}) {
    box->SetText(TextOf(L, box->Name().c_str()));
  }
}

// The location's note windows.
void ShowNotes(Program& program, const clsLocation& L) {
  struct Note {
    const char* window;
    const char* box;
  };
  const Note notes[] = {
      {"frmNoteToolsMachineryEquipment", "txtNoteToolsMachineryEquipment"},
      {"frmNoteQuestion8", "txtNotePage5I"},
      {"frmNoteQuestion9", "txtNotePage5J"},
      {"frmNoteQuestion10", "txtNotePage5K"},
      {"frmNoteBGPropertyDescription", "txtNoteBGPropertyDescription"},
  };
  for (const Note& note : notes) {
    program.Windows().Window(note.window).ControlByName(note.box).SetDefaultValue(Value(TextOf(L, note.box)));
  }
}

// The rates of the location into the run's rate state.
void LoadRates(Program& program, const clsLocation& L) {
  program.Return().CustomTaxRateInUse = L.Get("CustomTaxRate").ToInt16() != 0;
  program.Return().CurrentCountyRate = L.Get("CountyRate").ToNumber();
  program.Return().CurrentCityRate = L.Get("CityRate").ToNumber();
}

}  // namespace

void ShowLocation(Program& program, int index) {
  clsLocation& L = program.Return().locations()(index);
  ShowAddressBlock(program, L);
  ShowOriginalCost(program, L);
  FillDefaultInventoryDates(L);
  ShowInventory(program, L);
  ShowQuestion5Grid(program, L);
  ShowQuestion6AndTotals(program, L);
  ShowQuestion8Grid(program, L);
  ShowOneRowGrids(program, L);
  ShowHiddenPage2Fields(program, L);
  ShowNotes(program, L);
  LoadRates(program, L);
}

void RenameTab(platform::ui::SSTab& tabs, int tab, const std::string& caption) {
  tabs.SetTab(tab);
  tabs.SetTabCaption(caption);
}

void SetLocationTabs(Program& program, int index) {
  platform::ui::SSTab& tabs = program.MainWindow().SSTab1;
  // Each tab is renamed while the strip is disabled (no tab handling runs), then the final
  // selection runs the tab handling.
  const bool several = program.Return().locations().Count() > 1;
  // Read before the strip is touched: a bad index leaves the strip as it was.
  const std::string name = several ? program.Return().locations()(index).Name() : std::string();
  tabs.SetEnabled(false);
  int finalTab = 0;
  if (several) {
    RenameTab(tabs, 8, name + " Assess");
    RenameTab(tabs, 4, name + " Pg 5");
    RenameTab(tabs, 5, name + " Pg 6");
    finalTab = 4;
  } else {
    RenameTab(tabs, 7, "Page 8");
    RenameTab(tabs, 8, "Assessment");
    RenameTab(tabs, 4, "Page 5");
    RenameTab(tabs, 5, "Page 6");
    finalTab = 0;
  }
  tabs.SetEnabled(true);
  tabs.SetTab(finalTab);
}

}  // namespace varno
