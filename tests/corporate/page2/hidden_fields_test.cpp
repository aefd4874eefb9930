// The hidden fields of page 2 that code still writes: the county-to-town cascade of the page-2
// county box and of the older per-location boxes, what marks the return changed and what is stored
// into the shown location, and the hidden original-cost grid with its scroll position.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "page2_fixture.h"
#include "platform/ui/controls.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// The towns a county box offers after a pick: the table's towns of the county without the first
// (the county-only row's empty name), then an empty entry.
std::vector<std::string> TownsAfterPick(TaxRates& table, const std::string& county) {
  table.SetCountyName(county);
  std::vector<std::string> towns(table.CountyCities().begin() + 1, table.CountyCities().end());
  towns.push_back("");
  return towns;
}

// A custom rate in use for the shown location.
void UseCustomRate(Program& p) {
  p.Return().CustomTaxRateInUse = true;
  p.Return().ShownLocation().Let("CustomTaxRate", platform::Value(-1));
}

TEST_F(Page2Test, PickingACountyFillsItsTownsAndDropsTheCustomRate) {
  frmPage2& p = page();
  const std::vector<std::string>& counties = t->TaxRateTable.Counties();
  ASSERT_GE(counties.size(), 2u);
  for (bool tracking : {true, false}) {
    for (std::size_t i : {std::size_t{0}, counties.size() - 1}) {
      SCOPED_TRACE(counties[i] + (tracking ? ", tracking" : ", not tracking"));
      t->Return().TrackingEnabled = tracking;
      t->Return().ReturnChanged = false;
      UseCustomRate(t.program());
      p.cboCountyPage2.SetListIndex(static_cast<int>(i));  // a pick: Click
      EXPECT_EQ(p.cboCountyPage2.Text(), counties[i]);
      EXPECT_EQ(ListOf(p.cboIncorpTownPage2), TownsAfterPick(t->TaxRateTable, counties[i]));
      EXPECT_EQ(p.cboCountyPage2.Tag(), counties[i]);
      // The custom rate goes whatever the tracking; only the mark waits for it.
      EXPECT_FALSE(t->Return().CustomTaxRateInUse);
      EXPECT_EQ(shownLocation().Get("CustomTaxRate").ToNumber(), 0);
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
    }
  }
  t->Return().TrackingEnabled = true;
}

TEST_F(Page2Test, PickingTheSameCountyAgainKeepsTownsAndCustomRate) {
  frmPage2& p = page();
  p.cboCountyPage2.SetListIndex(1);
  p.cboIncorpTownPage2.AddItem("kept");
  const std::vector<std::string> towns = ListOf(p.cboIncorpTownPage2);
  UseCustomRate(t.program());
  t->Return().ReturnChanged = false;
  p.cboCountyPage2.SetListIndex(1);
  EXPECT_EQ(ListOf(p.cboIncorpTownPage2), towns);
  EXPECT_TRUE(t->Return().CustomTaxRateInUse);
  EXPECT_EQ(shownLocation().Get("CustomTaxRate").ToNumber(), -1);
  EXPECT_TRUE(t->Return().ReturnChanged);
}

// Readers and the sample data write the county's text: its change marks the return, the town list
// and the custom rate stay.
TEST_F(Page2Test, WritingTheCountyTextRunsNoCascade) {
  frmPage2& p = page();
  UseCustomRate(t.program());
  p.cboCountyPage2.SetText(t->TaxRateTable.Counties()[2]);
  EXPECT_EQ(p.cboIncorpTownPage2.ListCount(), 0);
  EXPECT_TRUE(t->Return().CustomTaxRateInUse);
  EXPECT_TRUE(t->Return().ReturnChanged);
  EXPECT_EQ(p.cboCountyPage2.Tag(), "");
}

// What a code write or a pick into a hidden per-return field does.
TEST_F(Page2Test, HiddenReturnFieldsMarkOnlyWhereTheirHandlersDo) {
  frmPage2& p = page();
  struct Row {
    const char* what;
    std::function<void()> write;
    bool marks;
  };
  const Row rows[] = {
      {"officer's city", [&] { p.officer.txtCity.SetText("Ellton"); }, true},
      {"preparer's ZIP code", [&] { p.preparer.txtZipCode.SetText("21201"); }, true},
      {"officer's name", [&] { p.officer.txtName.SetText("Ann Roe"); }, false},
      {"street address", [&] { p.txtStreetAddressPage2.SetText("1 Main"); }, false},
      {"preparer's phone", [&] { p.preparer.mskPhoneNumber.SetText("4105551234"); }, true},
      {"older director count", [&] { p.mskNoOfDirectors.SetText("3"); }, true},
      {"older gross sales", [&] { p.mskTotalGrossSales.SetText("500"); }, true},
      {"business answer written", [&] { p.cboYesNoInVarevavaBusi.SetText("Yes"); }, false},
      {"business answer picked", [&] { p.cboYesNoInVarevavaBusi.SetListIndex(1); }, true},
      {"disposal answer picked", [&] { p.cboYesNoDisposeSellTransferALLOfProperty.SetListIndex(0); }, true},
      {"town written", [&] { p.cboIncorpTownPage2.SetText("Betterton"); }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    t->Return().ReturnChanged = false;
    r.write();
    EXPECT_EQ(t->Return().ReturnChanged, r.marks);
  }
}

// The older per-location boxes: a change marks the return and, while tracking, stores the boxes
// that the location record names; the others only mark it.
TEST_F(Page2Test, OlderLocationFieldsStoreWhatTheLocationNames) {
  frmPage2& p = page();
  struct Row {
    Control* field;
    platform::Value empty;
    platform::Value value;
    const char* property;  // nullptr: not stored
  };
  const platform::Value none("");
  const Row rows[] = {
      {&p.txtDescribeBGProp1, none, platform::Value("Racks"), "txtDescribeBGProp1"},
      {&p.txtDescribeBGProp3, none, platform::Value("Shelving"), "txtDescribeBGProp3"},
      {&p.chkLocationChange, platform::Value(0), platform::Value(1), "chkLocationChange"},
      {&p.txtStreetNumberName, none, platform::Value("9 Elm"), nullptr},
      {&p.mskAvCommInventory, none, platform::Value("1200"), nullptr},
      {&p.cboYesNoInsideIncorpTown, none, platform::Value("Yes"), nullptr},
  };
  for (bool tracking : {true, false}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(r.field->Name() + (tracking ? ", tracking" : ", not tracking"));
      t->Return().TrackingEnabled = tracking;
      t->Return().ReturnChanged = false;
      r.field->SetDefaultValue(r.empty);
      if (r.property != nullptr) shownLocation().Let(r.property, r.empty);
      t->Return().ReturnChanged = false;
      r.field->SetDefaultValue(r.value);
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
      if (r.property != nullptr) {
        EXPECT_EQ(shownLocation().Get(r.property).ToText(), (tracking ? r.value : r.empty).ToText());
      }
    }
  }
  t->Return().TrackingEnabled = true;
}

TEST_F(Page2Test, OlderCountyAndTownPicksRunTheirCascade) {
  frmPage2& p = page();
  // A county with at least two towns.
  const std::vector<std::string>& counties = t->TaxRateTable.Counties();
  const auto withTowns = std::find_if(counties.begin(), counties.end(), [&](const std::string& c) {
    return TownsAfterPick(t->TaxRateTable, c).size() >= 3;
  });
  ASSERT_NE(withTowns, counties.end());
  const std::string& county = *withTowns;
  p.cboCounty.AddItem(county);
  UseCustomRate(t.program());
  p.cboCounty.SetListIndex(0);
  const std::vector<std::string> towns = TownsAfterPick(t->TaxRateTable, county);
  EXPECT_EQ(ListOf(p.cboIncorpTown), towns);
  EXPECT_EQ(shownLocation().Get("cboCounty").ToText(), county);
  // The county's pick drops the flag; the location's custom rate waits for a town.
  EXPECT_FALSE(t->Return().CustomTaxRateInUse);
  EXPECT_EQ(shownLocation().Get("CustomTaxRate").ToNumber(), -1);
  ASSERT_GE(towns.size(), 2u);

  UseCustomRate(t.program());
  p.cboIncorpTown.SetListIndex(0);
  EXPECT_EQ(shownLocation().Get("cboIncorpTown").ToText(), towns[0]);
  EXPECT_FALSE(t->Return().CustomTaxRateInUse);
  EXPECT_EQ(shownLocation().Get("CustomTaxRate").ToNumber(), 0);
  EXPECT_EQ(p.cboIncorpTown.Tag(), towns[0]);

  // The same town again keeps a custom rate set since.
  UseCustomRate(t.program());
  p.cboIncorpTown.SetListIndex(0);
  EXPECT_TRUE(t->Return().CustomTaxRateInUse);
  EXPECT_TRUE(t->Return().ReturnChanged);
}

TEST_F(Page2Test, HiddenGridTotalsItsRowsAndStoresWhileTracking) {
  frmPage2& p = page();
  Grid& g = p.grdOriginalCost;
  struct Row {
    int row;
    std::vector<std::pair<int, std::string>> cells;  // column, text
    int changedCol;
    std::string total;  // column 9 afterwards
    bool tracking;
    std::string stored;       // the changed cell in the location afterwards
    std::string storedTotal;  // the row total in the location afterwards
  };
  const Row rows[] = {
      {1, {{2, "100"}, {8, "1,000"}}, 8, "1,100", true, "1000", "1100"},
      {4, {{3, "5"}, {4, "abc"}}, 3, "5", true, "5", "5"},
      {8, {{5, "0"}}, 5, "0", true, "0", "0"},
      {6, {{2, ""}}, 2, "", true, "", ""},  // a row without entries has no total
      {7, {{2, "40"}, {7, "2"}}, 7, "42", false, "", "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    t->Return().TrackingEnabled = r.tracking;
    t->Return().ReturnChanged = false;
    g.SetText(9, r.row, "999");
    for (const auto& [col, text] : r.cells) g.SetText(col, r.row, text);
    p.grdOriginalCost_Change(r.changedCol, r.row);
    EXPECT_EQ(g.GetText(9, r.row), r.total);
    EXPECT_EQ(t->Return().ReturnChanged, r.tracking);
    EXPECT_EQ(shownLocation().GetCell("grdOriginalCost", r.changedCol, r.row).ToText(), r.stored);
    EXPECT_EQ(shownLocation().GetCell("grdOriginalCost", 9, r.row).ToText(), r.storedTotal);
  }
  t->Return().TrackingEnabled = true;
}

TEST_F(Page2Test, HiddenGridScrollPositionForAFieldOutOfView) {
  frmPage2& p = page();
  const double H = t->MainWindow().ScaleHeight();
  const double T = t->MainWindow().SSTab1.Height();
  const int max = p.VScroll1.Max();
  ASSERT_GT(max, 5145);
  const auto below = static_cast<std::int16_t>(H - T / 2 + 1000);
  struct Row {
    std::int16_t top, height, value;
    std::int32_t expected;
  };
  const Row rows[] = {
      {600, 300, 0, 0},       // in view: the value stays
      {1000, 300, 700, 700},  // in view
      {below, 300, 0, 5145},  // below the view
      {200, 300, 900, 5145},  // above the view
      {static_cast<std::int16_t>(below + 9000), 300, 9000, 5145},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.top) + " " + std::to_string(r.value));
    EXPECT_EQ(p.OffScreenScrollgrdOriginalCost(r.top, r.height, r.value), r.expected);
  }
  // The active window's range limits the fixed position.
  p.Move(0, 0, p.Width(), 12000);
  ASSERT_LT(p.VScroll1.Max(), 5145);
  EXPECT_EQ(p.OffScreenScrollgrdOriginalCost(below, 300, 0), std::max(p.VScroll1.Max(), 0));
}

}  // namespace
}  // namespace varno::corporate
