/*
 * Copies one business location from the return into the controls of the location pages, the
 * question 8 grid window and the note windows, and keeps the location tabs' captions in step.
 * ShowLocation looks the location up once and hands the same object to a chain of helpers, each
 * covering one part of the pages. Data mostly flows from location to screen, but two helpers also
 * write into the location: empty inventory dates get defaults before the boxes are filled, and the
 * one-row grids' totals are stored back after the page has recomputed them. The location's rates
 * go last, into the return's shared rate state.
 */
#include "corporate/show_location.h"

#include <initializer_list>
#include <string>
#include <utility>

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
using F = LocationField;
using G = LocationGrid;

namespace {

namespace lg = corporate::location_grid;

// A property read as text.
std::string TextOf(const clsLocation& location, F field) { return location.Text(field); }

// A control and the property it shows.
template <class Box>
using Shown = std::pair<Box*, F>;

// Box has to be named at each call, as in ShowTexts<platform::ui::TextBox>, because the compiler
// cannot deduce it from a nested braced list. One call therefore takes controls of one type, and
// mixed groups need several calls.
template <class Box>
void ShowTexts(const clsLocation& L, std::initializer_list<Shown<Box>> boxes) {
  for (const auto& [box, field] : boxes) box->SetText(TextOf(L, field));
}

// A grid cell from the location's grid property of the same name.
void ShowCell(Grid& grid, const clsLocation& location, G property, int col, int row) {
  // The same column and row address both the grid and the stored property, so a change to a grid's
  // layout also changes which stored cell is read.
  grid.SetText(col, row, location.CellText(property, col, row));
}

// Fills an empty property with its default.
void DefaultWhenEmpty(clsLocation& location, F field, const std::string& value) {
  // Only an empty text is replaced, so a date already entered survives, and showing the same
  // location again changes nothing more.
  if (TextOf(location, field).empty()) location.Let(field, Value(value));
}

// The address block of location page 1, the description, the change mark and the town question,
// county and town.
void ShowAddressBlock(Program& program, const clsLocation& L) {
  // The page window is reached through the program object, so the helpers need no window passed in
  // and write to whichever frmPage3 belongs to this program.
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  ShowTexts<platform::ui::TextBox>(L, {{&page3.txtPhysicalPropertyAddress1, F::txtPhysicalPropertyAddress1},
                                       {&page3.txtPhysicalPropertyAddress2, F::txtPhysicalPropertyAddress2},
                                       {&page3.txtPhysicalPropertyCity, F::txtPhysicalPropertyCity},
                                       {&page3.txtPhysicalPropertyState, F::txtPhysicalPropertyState},
                                       {&page3.txtPhysicalPropertyZipcode, F::txtPhysicalPropertyZipcode},
                                       {&page3.txtDescribeBGProp1, F::txtDescribeBGProp1},
                                       {&page3.txtDescribeBGProp2, F::txtDescribeBGProp2},
                                       {&page3.txtDescribeBGProp3, F::txtDescribeBGProp3}});
  // A mark that was never stored is Empty and shows as 0, unchecked. Without the test the
  // conversion would have to cope with a value that holds nothing.
  const Value& check = L.Get(F::chkLocationChange);
  page3.chkLocationChange.SetValue(check.IsEmpty() ? 0 : check.ToInt16());
  // Only the texts: the town list and the boxes' remembered picks stay as they are.
  ShowTexts<platform::ui::ComboBox>(L,
                                    {{&page3.cboYesNoPropertyInIncorporatedTown, F::cboYesNoPropertyInIncorporatedTown},
                                     {&page3.cboCounty, F::cboCounty},
                                     {&page3.cboIncorpTown, F::cboIncorpTown}});
}

// The original-cost grid, totals as stored.
void ShowOriginalCost(Program& program, const clsLocation& L) {
  Grid& grid = corporate::frmPage3::Of(program).grdOriginalCost;
  // Rows and columns start at 2, leaving the first row and column of the grid untouched. No change
  // handler is called here, unlike for questions 5 and 8, so the totals are those the location
  // holds.
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) ShowCell(grid, L, G::grdOriginalCost, col, row);
  }
}

// An inventory date the location does not have yet takes its default, in the location itself.
void FillDefaultInventoryDates(clsLocation& L) {
  // Both commercial dates are derived from kTaxYear: with a tax year of 2010, an empty closing
  // date becomes 12/31/2009.
  DefaultWhenEmpty(L, F::DateOpeningCommercialInventory, "01/01/" + std::to_string(kTaxYear - 2));
  DefaultWhenEmpty(L, F::DateClosingCommercialInventory, "12/31/" + std::to_string(kTaxYear - 1));
  // This is the text of a date box with nothing typed in it, with the mask's slashes and an
  // underscore for each digit. The property is no longer empty afterwards, so a later call leaves
  // it alone.
  DefaultWhenEmpty(L, F::DateOpeningManufacturingRandD, "__/__/____");
  DefaultWhenEmpty(L, F::DateClosingManufacturingRandD, "__/__/____");
}

// The inventory boxes (the manufacturing / R&D dates and amounts are not written).
void ShowInventory(Program& program, const clsLocation& L) {
  // Must run after FillDefaultInventoryDates, or a location without dates would show empty boxes
  // while the location itself already held the defaults. The manufacturing / R&D average is the
  // one figure of that group in the list.
  corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
  ShowTexts<platform::ui::MaskEdBox>(
      L, {{&page3.mskDateOpeningCommercialInventory, F::DateOpeningCommercialInventory},
          {&page3.mskDateClosingCommercialInventory, F::DateClosingCommercialInventory},
          {&page3.mskDollarAmountOpeningCommercialInventory, F::DollarAmountOpeningCommercialInventory},
          {&page3.mskDollarAmountClosingCommercialInventory, F::DollarAmountClosingCommercialInventory},
          {&page3.mskDollarAmountAverageCommercialInventory, F::DollarAmountAverageCommercialInventory},
          {&page3.mskDollarAmountAverageCostSupplies, F::DollarAmountAverageCostSupplies},
          {&page3.mskDollarAmountAverageManfacturingRandD, F::DollarAmountAverageManfacturingRandD}});
}

// Question 5: the cells, the stored total, then the total recomputed from the cells.
void ShowQuestion5Grid(Program& program, const clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  for (int row = 2; row <= 5; ++row) {
    for (int col = 2; col <= 8; ++col) {
      // Column 5 is left out of the copy, so each row takes six cells: columns 2 to 4 and 6 to 8.
      if (col != 5) ShowCell(page4.grdToolsMachineryEquipment, L, G::grdToolsMachineryEquipment, col, row);
    }
  }
  page4.txtTotalCostToolsMachineryEquipment.SetText(TextOf(L, F::txtTotalCostToolsMachineryEquipment));
  // The page's own handler is called once per row, with column 2 standing for the whole row. It
  // waits until every cell is in place, so no total can mix this location's figures with those of
  // the location shown before.
  for (int row = 2; row <= 5; ++row) page4.grdToolsMachineryEquipment_Change(2, row);
}

// The question-5 description, question 6 and the question 8 to 10 totals.
void ShowQuestion6AndTotals(Program& program, const clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  ShowTexts<platform::ui::TextBox>(L, {{&page4.txtDescribeQuestion5Line1, F::txtDescribeQuestion5Line1},
                                       {&page4.txtDescribeQuestion5Line2, F::txtDescribeQuestion5Line2}});
  // Only columns 2 and 4 of rows 2 and 3 are copied, four cells in all.
  for (int col : {2, 4}) {
    for (int row = 2; row <= 3; ++row) {
      ShowCell(page4.grdVehiclesWithInterchangeableRegistration, L, G::grdVehiclesWithInterchangeableRegistration, col,
               row);
    }
  }
  // The second vehicle grid takes a single stored cell, column 2 of row 6.
  ShowCell(page4.grdVehiclesWithInterchangeableRegistrationNew, L, G::grdVehiclesWithInterchangeableRegistrationNew, 2,
           6);
  page4.txtTotalVehiclesWithInterchangeableRegistration.SetText(
      TextOf(L, F::txtTotalVehiclesWithInterchangeableRegistration));
  ShowTexts<platform::ui::MaskEdBox>(L,
                                     {{&page4.mskTotalOtherPersonalProperty, F::mskTotalOtherPersonalProperty},
                                      {&page4.mskTotalCostPropertyOwnedByOthers, F::mskTotalCostPropertyOwnedByOthers},
                                      {&page4.mskTotalCostPropertyOwnedByBusiness,
                                       F::mskTotalCostPropertyOwnedByBusiness}});
}

// The question-8 grid, then its totals rebuilt.
void ShowQuestion8Grid(Program& program, const clsLocation& L) {
  corporate::frmOtherPersonalPropertyGrid& grid8 = corporate::frmOtherPersonalPropertyGrid::Of(program);
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) {
      ShowCell(grid8.grdOtherPersonalPropertyNew, L, G::grdOtherPersonalPropertyNew, col, row);
    }
  }
  // A separate loop, for the same reason as in question 5: all 72 cells belong to the new location
  // before the first total is rebuilt.
  for (int row = 2; row <= 10; ++row) grid8.grdOtherPersonalPropertyNew_Change(2, row);
}

// The five one-row grids: cells, row total, and the total back into the location whatever
// tracking is.
void ShowOneRowGrids(Program& program, clsLocation& L) {
  // The location is not const here, because column 10 is written back into it.
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  // Pairs each grid with its stored property, so that the loop below treats all five alike. A
  // further one-row grid needs only a line here, provided its cells are in columns 2 to 9 of row 2
  // and its total in column 10.
  const std::pair<Grid*, G> grids[] = {
      {&page4.grdToolsMachinery, G::grdToolsMachinery},
      {&page4.grdVehicles, G::grdVehicles},
      {&page4.grdPropertyOwnedByOthersUsedByBusiness, G::grdPropertyOwnedByOthersUsedByBusiness},
      {&page4.grdPropertyOwnedByBusinessUsedByOthers, G::grdPropertyOwnedByBusinessUsedByOthers},
      {&page4.grdOtherPersonalProperty, G::grdOtherPersonalProperty},
  };
  for (const auto& [grid, property] : grids) {
    for (int col = 2; col <= 9; ++col) ShowCell(*grid, L, property, col, 2);
    // The order matters: the cells are filled, the handler works out the total, and only then is
    // column 10 read. Reading it earlier would store the total of the previously shown location in
    // this one.
    page4.grdTwoRowsChange(*grid, 2, 2);
    L.LetCell(property, 10, 2, Value(lg::CellValueText(*grid, 10, 2)));
  }
}

// The hidden texts and yes/no questions of location page 2.
void ShowHiddenPage2Fields(Program& program, const clsLocation& L) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  ShowTexts<platform::ui::MaskEdBox>(L, {{&page4.mskBookValueNonFarmingLivestock, F::mskBookValueNonFarmingLivestock},
                                         {&page4.mskMarketValueNonFarmingLivestock,
                                          F::mskMarketValueNonFarmingLivestock}});
  ShowTexts<platform::ui::TextBox>(
      L, {{&page4.txtOtherPersonalProperty, F::txtOtherPersonalProperty},
          {&page4.txtPropertyOwnedByBusinessUsedByOthers, F::txtPropertyOwnedByBusinessUsedByOthers},
          {&page4.txtPropertyOwnedByOthersUsedByBusiness, F::txtPropertyOwnedByOthersUsedByBusiness}});
  ShowTexts<platform::ui::ComboBox>(L,
                                    {{&page4.cboYesNoReportedInSectionVII, F::cboYesNoReportedInSectionVII},
                                     {&page4.cboYesNoOwnFullyDeprecatedPropery, F::cboYesNoOwnFullyDeprecatedPropery},
                                     {&page4.cboYesNoDisposedOrTransferedAssets,
                                      F::cboYesNoDisposedOrTransferedAssets}});
}

// The location's note windows.
void ShowNotes(Program& program, const clsLocation& L) {
  // Windows and boxes are found by name at run time, so the compiler does not notice when one is
  // renamed. The strings here have to be changed with it.
  struct Note {
    const char* window;
    const char* box;
    F field;
  };
  const Note notes[] = {
      {"frmNoteToolsMachineryEquipment", "txtNoteToolsMachineryEquipment", F::txtNoteToolsMachineryEquipment},
      {"frmNoteQuestion8", "txtNotePage5I", F::txtNotePage5I},
      {"frmNoteQuestion9", "txtNotePage5J", F::txtNotePage5J},
      {"frmNoteQuestion10", "txtNotePage5K", F::txtNotePage5K},
      {"frmNoteBGPropertyDescription", "txtNoteBGPropertyDescription", F::txtNoteBGPropertyDescription},
  };
  for (const Note& note : notes) {
    program.Windows().Window(note.window).ControlByName(note.box).SetDefaultValue(Value(TextOf(L, note.field)));
  }
}

// The rates of the location into the run's rate state.
void LoadRates(Program& program, const clsLocation& L) {
  // The stored value serves as a flag: any number other than 0, such as 1 or -1, means the custom
  // rate is in use.
  program.Return().CustomTaxRateInUse = L.Get(F::CustomTaxRate).ToInt16() != 0;
  program.Return().CurrentCountyRate = L.Get(F::CountyRate).ToNumber();
  program.Return().CurrentCityRate = L.Get(F::CityRate).ToNumber();
}

}  // namespace

void ShowLocation(Program& program, int index) {
  // A reference into the return's own collection, not a copy, so the defaults and totals written
  // by the helpers stay in the return. The lookup comes before the first write to a control.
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

void ZeroLocationPageTotals(Program& program) {
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  // Only these two boxes are set. The grids and the question 8 to 10 totals are not touched here.
  page4.txtTotalCostToolsMachineryEquipment.SetDefaultValue(Value("0"));
  page4.txtTotalVehiclesWithInterchangeableRegistration.SetDefaultValue(Value("0"));
}

void ClearLocationsAndPageTotals(Program& program) {
  // The reset comes first, so that the change handling started by the two boxes finds the single
  // zeroed location already in place.
  ResetToOriginalLocation(program);
  ZeroLocationPageTotals(program);
}

void RenameTab(platform::ui::SSTab& tabs, int tab, const std::string& caption) {
  // The tab stays selected afterwards, so a caller that renames several tabs has to choose the
  // final selection itself.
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
    // Tab numbers count from 0, so tab 4 is page 5. For a location named Depot the captions become
    // "Depot Assess", "Depot Pg 5" and "Depot Pg 6".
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
  // Either branch renames tab 5 last and so leaves it selected. Going to tab 4 or 0 is thus a real
  // change of tab, even if the user was already there, and it must come after the strip is enabled
  // again.
  tabs.SetTab(finalTab);
}

}  // namespace varno
