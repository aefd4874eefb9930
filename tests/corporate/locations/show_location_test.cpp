// The locations of a running program: clearing them, zeroing a location's totals, showing a
// location on the location pages and naming the location tabs.
#include "corporate/show_location.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno {
namespace {

using platform::Value;
using testing::TestProgram;

// Works one level below the menu handlers. The tests therefore set the shown index, the menu count
// and the tracking switch themselves where a handler would otherwise take care of them.
class LocationsInProgram : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  Program& p() { return t.program(); }

  // A second location with values in every kind of field, named "Warehouse".
  clsLocation& AddFilledLocation() {
    // This adds to the collection only: location 1 stays the shown one and no menu entry is made.
    clsLocation& loc = p().Return().locations().Add();
    // Has to come before the values below, because it writes "0" into the stored totals and would
    // wipe out the 999 and the 100 that the tests rely on.
    loc.setGrdOriginalCostZeros();
    ZeroLocationPageTotals(p());
    loc.SetName("Warehouse");
    loc.Let("txtPhysicalPropertyAddress1", Value("7 Dock Road"));
    loc.Let("txtPhysicalPropertyCity", Value("Easton"));
    loc.Let("chkLocationChange", Value(1));
    loc.Let("cboCounty", Value("TALBOT"));
    loc.Let("cboIncorpTown", Value("Easton"));
    loc.LetCell("grdOriginalCost", 2, 2, Value("1000"));
    loc.LetCell("grdOriginalCost", 9, 2, Value("1000"));
    loc.LetCell("grdOriginalCost", 2, 10, Value("1000"));
    loc.LetCell("grdOriginalCost", 9, 10, Value(999));  // stale grand total: shown as stored
    loc.Let("DollarAmountAverageCostSupplies", Value("640"));
    // The two cells add up to 300 + 200 = 500, while the total stored below is 100. The figure on
    // the page therefore tells whether it was recomputed or copied.
    loc.LetCell("grdToolsMachineryEquipment", 2, 2, Value("300"));
    loc.LetCell("grdToolsMachineryEquipment", 8, 5, Value("200"));
    loc.Let("txtTotalCostToolsMachineryEquipment", Value("100"));  // stale: recomputed
    loc.LetCell("grdVehiclesWithInterchangeableRegistration", 2, 2, Value("40"));
    loc.Let("txtTotalVehiclesWithInterchangeableRegistration", Value("7"));  // stale: kept
    loc.Let("mskTotalCostPropertyOwnedByOthers", Value("55"));
    // No total is stored for this grid, so a 25 in its total cell can only come from a calculation
    // made while showing.
    loc.LetCell("grdOtherPersonalPropertyNew", 3, 4, Value("25"));
    // The row's total belongs in column 10 and is left out here: 10 + 5 must give 15.
    loc.LetCell("grdVehicles", 2, 2, Value("10"));
    loc.LetCell("grdVehicles", 3, 2, Value("5"));
    loc.Let("cboYesNoDisposedOrTransferedAssets", Value("No"));
    loc.Let("txtNotePage5J", Value("Leased copiers"));
    loc.Let("txtNoteBGPropertyDescription", Value("Racks"));
    loc.Let("CountyRate", Value(0.01));
    loc.Let("CityRate", Value(0.0068));
    // Basic stores True as -1, and showing the location turns this into the CustomTaxRateInUse
    // flag.
    loc.Let("CustomTaxRate", Value(-1));
    return loc;
  }

  TestProgram t;
};

// ---- ClearLocations and the zeroed totals ----

TEST_F(LocationsInProgram, ClearLocationsLeavesOneZeroedOriginalLocation) {
  AddFilledLocation();
  p().Return().locations().Add().SetName("Third");
  // Set by hand, since the locations were added without the menu handler. Both values must differ
  // from 1 for the reset to be visible.
  p().Return().SetShownLocationIndex(3);
  p().Return().LocationMenuCount = 3;
  corporate::frmPage4::Of(p()).txtTotalCostToolsMachineryEquipment.SetText("12");
  p().ClearLocations();
  ASSERT_EQ(p().Return().locations().Count(), 1);
  clsLocation& loc = p().Return().locations()(1);
  EXPECT_EQ(loc.Name(), "Original Location");
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  EXPECT_EQ(p().Return().LocationMenuCount, 1);
  for (const char* grid : {"grdOriginalCost", "grdOtherPersonalPropertyNew"}) {
    SCOPED_TRACE(grid);
    for (int c = 0; c <= 9; ++c) {
      for (int r = 0; r <= 10; ++r) {
        // Totals are column 9 and row 10, counted from column 2 and row 2 on. So (9,2), (2,10) and
        // (9,10) hold "0", while (1,10) and (9,1) lie in the headings and stay empty.
        bool total = c >= 2 && r >= 2 && (c == 9 || r == 10);
        // The text "0" and an empty value are different here: a cell that is not a total must
        // never have been written.
        EXPECT_EQ(loc.GetCell(grid, c, r), total ? Value("0") : Value()) << c << "," << r;
      }
    }
  }
  EXPECT_EQ(loc.Get("txtTotalCostToolsMachineryEquipment"), Value("0"));
  EXPECT_EQ(loc.Get("txtTotalVehiclesWithInterchangeableRegistration"), Value("0"));
  EXPECT_TRUE(loc.Get("cboCounty").IsEmpty());
  EXPECT_EQ(corporate::frmPage4::Of(p()).txtTotalCostToolsMachineryEquipment.Text(), "0");
  EXPECT_EQ(corporate::frmPage4::Of(p()).txtTotalVehiclesWithInterchangeableRegistration.Text(), "0");
  mdiMain& main = p().MainWindow();
  for (auto* menu :
       {&main.mnudisplayadditionallocations, &main.mnudeleteadditionallocations, &main.mnurenameadditionallocations}) {
    EXPECT_EQ((*menu)(1).Caption(), "Original Location");
    EXPECT_TRUE((*menu)(1).Checked());
  }
}

TEST_F(LocationsInProgram, ZeroingANewLocationWritesThePageTotalsButNotTheShownLocation) {
  clsLocation& shown = p().Return().locations()(1);
  shown.Let("txtTotalCostToolsMachineryEquipment", Value("500"));
  // Tracking is off so that this text stays on the page, and on again for the calls under test,
  // when a write to the page could reach location 1.
  p().Return().TrackingEnabled = false;
  corporate::frmPage4::Of(p()).txtTotalCostToolsMachineryEquipment.SetText("500");
  p().Return().TrackingEnabled = true;
  // This location is not in the collection, as is the case for one that is still being prepared.
  clsLocation fresh;
  fresh.setGrdOriginalCostZeros();
  ZeroLocationPageTotals(p());
  EXPECT_EQ(corporate::frmPage4::Of(p()).txtTotalCostToolsMachineryEquipment.Text(), "0");
  EXPECT_EQ(fresh.Get("txtTotalCostToolsMachineryEquipment"), Value("0"));
  EXPECT_EQ(fresh.GetCell("grdOriginalCost", 9, 10), Value("0"));
  EXPECT_TRUE(fresh.GetCell("grdOriginalCost", 2, 2).IsEmpty());
  // Only the original cost grid gets its zeros from this routine. After ClearLocations the other
  // grid has them too.
  EXPECT_TRUE(fresh.GetCell("grdOtherPersonalPropertyNew", 9, 10).IsEmpty());
  // The page now reads 0 although tracking is on, yet location 1 keeps its 500. Otherwise
  // preparing a new location would destroy the totals of the one on the screen.
  EXPECT_EQ(shown.Get("txtTotalCostToolsMachineryEquipment"), Value("500"));
}

// ---- ShowLocation ----

TEST_F(LocationsInProgram, ShowLocationFillsThePages) {
  AddFilledLocation();
  // ShowLocation is called with tracking off, so that filling the controls is not taken for typing
  // into the location that is still marked as shown.
  p().Return().TrackingEnabled = false;
  ShowLocation(p(), 2);
  p().Return().TrackingEnabled = true;
  auto& page3 = corporate::frmPage3::Of(p());
  auto& page4 = corporate::frmPage4::Of(p());
  EXPECT_EQ(page3.txtPhysicalPropertyAddress1.Text(), "7 Dock Road");
  EXPECT_EQ(page3.txtPhysicalPropertyCity.Text(), "Easton");
  EXPECT_EQ(page3.txtPhysicalPropertyState.Text(), "");
  EXPECT_EQ(page3.chkLocationChange.Value(), 1);
  EXPECT_EQ(page3.cboCounty.Text(), "TALBOT");
  EXPECT_EQ(page3.cboIncorpTown.Text(), "Easton");
  // Stored as "1000" and formatted by the grid when shown.
  EXPECT_EQ(page3.grdOriginalCost.GetText(2, 2), "1,000");
  EXPECT_EQ(page3.grdOriginalCost.GetText(9, 10), "999");  // stored totals, not recomputed
  EXPECT_EQ(page3.mskDollarAmountAverageCostSupplies.Text(), "640");
  EXPECT_EQ(page4.txtTotalCostToolsMachineryEquipment.Text(), "500");            // recomputed from the cells
  EXPECT_EQ(page4.txtTotalVehiclesWithInterchangeableRegistration.Text(), "7");  // as stored
  EXPECT_EQ(page4.mskTotalCostPropertyOwnedByOthers.Text(), "55");
  EXPECT_EQ(page4.cboYesNoDisposedOrTransferedAssets.Text(), "No");
  auto& grid8 = corporate::frmOtherPersonalPropertyGrid::Of(p()).grdOtherPersonalPropertyNew;
  EXPECT_EQ(grid8.GetText(3, 4), "25");
  EXPECT_EQ(grid8.GetValue(9, 10), 25);  // rebuilt by the grid's change routine
  EXPECT_EQ(page4.grdVehicles.GetValue(10, 2), 15);
  // The notes sit on windows of their own, which showing a location must fill as well as the
  // pages.
  EXPECT_EQ(p().Windows().Window("frmNoteQuestion9").ControlByName("txtNotePage5J").DisplayText(), "Leased copiers");
  EXPECT_EQ(
      p().Windows().Window("frmNoteBGPropertyDescription").ControlByName("txtNoteBGPropertyDescription").DisplayText(),
      "Racks");
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCountyRate, 0.01);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCityRate, 0.0068);
}

TEST_F(LocationsInProgram, ShowLocationFillsEmptyInventoryDatesIntoTheLocation) {
  struct Case {
    const char* opening;
    const char* closing;
    const char* expectOpening;
    const char* expectClosing;
  };
  // Opening and closing dates are filled independently: the second case keeps its own opening date
  // and receives only the closing one. Dates already present are left as they are.
  const Case cases[] = {
      {"", "", "01/01/2023", "12/31/2024"},
      {"03/04/2024", "", "03/04/2024", "12/31/2024"},
      {"05/06/2024", "07/08/2024", "05/06/2024", "07/08/2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    clsLocation& loc = p().Return().locations()(1);
    loc.Let("DateOpeningCommercialInventory", Value(c.opening));
    loc.Let("DateClosingCommercialInventory", Value(c.closing));
    // One date is an empty value and the other an empty text, and both count as missing. They
    // become the blank mask, not a default date as the commercial inventory dates do.
    loc.Let("DateOpeningManufacturingRandD", Value());
    loc.Let("DateClosingManufacturingRandD", Value(""));
    p().Return().TrackingEnabled = false;
    ShowLocation(p(), 1);
    p().Return().TrackingEnabled = true;
    // The filled dates are in the location although tracking was off, so ShowLocation stores them
    // itself and does not depend on the page's change handling.
    EXPECT_EQ(loc.Get("DateOpeningCommercialInventory"), Value(c.expectOpening));
    EXPECT_EQ(loc.Get("DateClosingCommercialInventory"), Value(c.expectClosing));
    EXPECT_EQ(loc.Get("DateOpeningManufacturingRandD"), Value("__/__/____"));
    EXPECT_EQ(loc.Get("DateClosingManufacturingRandD"), Value("__/__/____"));
    EXPECT_EQ(corporate::frmPage3::Of(p()).mskDateOpeningCommercialInventory.Text(), c.expectOpening);
    EXPECT_EQ(corporate::frmPage3::Of(p()).mskDateClosingCommercialInventory.Text(), c.expectClosing);
  }
}

TEST_F(LocationsInProgram, ShowingWithTrackingOffMarksAndStoresNothing) {
  clsLocation& second = AddFilledLocation();
  clsLocation& first = p().Return().locations()(1);
  p().Return().ReturnChanged = false;
  p().Return().TrackingEnabled = false;
  ShowLocation(p(), 2);  // ShownLocationIndex is still 1
  p().Return().TrackingEnabled = true;
  EXPECT_FALSE(p().Return().ReturnChanged);
  // Location 1 is where a stray write would land, because the shown index still points to it.
  EXPECT_TRUE(first.Get("txtPhysicalPropertyAddress1").IsEmpty());
  EXPECT_TRUE(first.Get("cboCounty").IsEmpty());
  EXPECT_TRUE(first.GetCell("grdToolsMachineryEquipment", 2, 2).IsEmpty());
  // The one-row grids' totals go into the shown location whatever tracking is.
  EXPECT_EQ(second.GetCell("grdVehicles", 10, 2), Value("15"));
  // The page shows the recomputed 500, but the location keeps its stored 100 because tracking was
  // off.
  EXPECT_EQ(second.Get("txtTotalCostToolsMachineryEquipment"), Value("100"));
}

TEST_F(LocationsInProgram, ShowingSetsOnlyTheCountyTextNotTheTownList) {
  auto& page3 = corporate::frmPage3::Of(p());
  // Choosing the county from the list loads its towns, which gives the test a town list that must
  // survive.
  page3.cboCounty.SetListIndex(page3.cboCounty.FindExact("ALLEGANY"));
  const int towns = page3.cboIncorpTown.ListCount();
  ASSERT_GT(towns, 1);
  AddFilledLocation();
  p().Return().TrackingEnabled = false;
  ShowLocation(p(), 2);
  p().Return().TrackingEnabled = true;
  EXPECT_EQ(page3.cboCounty.Text(), "TALBOT");
  EXPECT_EQ(page3.cboIncorpTown.ListCount(), towns);
  // The county box reads TALBOT while the towns are still those of ALLEGANY, so showing a location
  // does not run what a choice from the list runs.
  EXPECT_EQ(page3.cboIncorpTown.List(0), "Barton");
  EXPECT_EQ(page3.cboCounty.Tag(), "ALLEGANY");
}

TEST_F(LocationsInProgram, ShowLocationRefusesAnIndexOutsideTheCollection) {
  try {
    ShowLocation(p(), 2);
    // Without this line the test would pass silently if nothing were thrown. The catch is written
    // out so that the number can be checked: 9 is Basic's "Subscript out of range".
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, 9);
  }
}

// ---- SetLocationTabs ----

TEST_F(LocationsInProgram, LocationTabsForOneAndSeveralLocations) {
  platform::ui::SSTab& tabs = p().MainWindow().SSTab1;
  AddFilledLocation();
  SetLocationTabs(p(), 2);
  EXPECT_EQ(tabs.TabCaptionAt(4), "Warehouse Pg 5");
  EXPECT_EQ(tabs.TabCaptionAt(5), "Warehouse Pg 6");
  EXPECT_EQ(tabs.TabCaptionAt(8), "Warehouse Assess");
  // This tab does not belong to a location, so it keeps its plain caption even with several
  // locations.
  EXPECT_EQ(tabs.TabCaptionAt(7), "Page 8");
  EXPECT_EQ(tabs.Tab(), 4);
  EXPECT_TRUE(tabs.Enabled());
  EXPECT_EQ(p().MainWindow().ActiveForm(),
            static_cast<platform::ui::Form*>(&corporate::frmPage3::Of(p())));  // the tab's window came forward
  // The name comes from the index passed in, so the captions change without the location's pages
  // being filled.
  SetLocationTabs(p(), 1);
  EXPECT_EQ(tabs.TabCaptionAt(4), "Original Location Pg 5");

  // An index outside the collection is refused before the strip is touched.
  EXPECT_THROW(SetLocationTabs(p(), 3), platform::RuntimeError);
  EXPECT_TRUE(tabs.Enabled());
  EXPECT_EQ(tabs.TabCaptionAt(4), "Original Location Pg 5");

  p().Return().locations().Remove(2);
  // With one location left there is nothing to tell apart, so the same call now restores the plain
  // captions and goes to the first tab.
  SetLocationTabs(p(), 1);
  EXPECT_EQ(tabs.TabCaptionAt(4), "Page 5");
  EXPECT_EQ(tabs.TabCaptionAt(5), "Page 6");
  EXPECT_EQ(tabs.TabCaptionAt(7), "Page 8");
  EXPECT_EQ(tabs.TabCaptionAt(8), "Assessment");
  EXPECT_EQ(tabs.Tab(), 0);
  EXPECT_TRUE(tabs.Enabled());
  EXPECT_EQ(p().MainWindow().ActiveForm(), static_cast<platform::ui::Form*>(&corporate::frmPage1::Of(p())));
}

}  // namespace
}  // namespace varno
