// The summary assessment over every location and the total assessed value of the return: rows,
// TOTALS, the taxes of all locations, and the shown location, rates and tracking as they were.
#include <string>
#include <vector>

#include "assessment/frmGrandTotalAssessment.h"
#include "assessment/summary_assessment.h"
#include "assessment_fixture.h"
#include "corporate/show_location.h"
#include "platform/basic/errors.h"
#include "platform/basic/value.h"

namespace varno {
namespace {

using namespace testing;
using platform::Value;

// One location of a test return, held as the text a user would type. An empty county, town or cost
// is passed on as it stands, which is how a test makes a location without a town or without an
// assessment.
struct Place {
  const char* name;
  const char* county;
  const char* town;
  const char* categoryFCost;  // category F, 2024: half of it is the assessed value
};

class SummaryTest : public AssessmentTest {
 protected:
  // Locations beyond the first, filled as a return file leaves them; the first is filled on the
  // pages.
  void MakeLocations(const std::vector<Place>& places) {
    // The first entry goes through the page helpers because it is the shown location, so the pages
    // and the stored location agree before the summary walks over them. At least one entry is
    // needed.
    shown().SetName(places[0].name);
    SetPlace(places[0].county, places[0].town);
    SetOriginalCost(kCatF, 1, places[0].categoryFCost);
    for (std::size_t i = 1; i < places.size(); ++i) {
      clsLocation& loc = p().Return().locations().Add();
      // The zeros are set before the cost cell below is written, so that the cost is the last
      // value its cell receives.
      loc.setGrdOriginalCostZeros();
      ZeroLocationPageTotals(p());
      loc.SetName(places[i].name);
      loc.Let("cboCounty", Value(places[i].county));
      loc.Let("cboIncorpTown", Value(places[i].town));
      loc.LetCell("grdOriginalCost", kCatF, 2, Value(places[i].categoryFCost));
    }
  }
  // TotalAssessedValue takes the function that shows a location as a parameter. This passes the
  // program's own one; the failing test further down passes one that throws.
  static ShowLocationFn Show() {
    return [](Program& program, int index) { ShowLocation(program, index); };
  }
  frmGrandTotalAssessment& summary() { return frmGrandTotalAssessment::Of(p()); }
  // Text of one grid row, with the column as GetText's first argument. Row 1 is the heading,
  // locations start in row 2 and TOTALS follows the last of them, so n locations put it in row n +
  // 2.
  std::vector<std::string> Row(int row) {
    std::vector<std::string> cells;
    for (int col = 1; col <= 6; ++col) cells.push_back(summary().grdGrandTotalAssessment.GetText(col, row));
    return cells;
  }
};

using Cells = std::vector<std::string>;

TEST_F(SummaryTest, OneRowPerLocationAndTheTotals) {
  MakeLocations({{"Original Location", "ALLEGANY", "Cumberland", "20000"},  // 10,000: 206 + 265
                 {"Warehouse", "ALLEGANY", "", "8000"},                     // 4,000: 97.5 -> 97
                 {"Shop", "ANNE ARUNDEL", "Annapolis", "100000"}});         // 50,000: 733.5 -> 733, 970
  ShowSummaryAssessmentWindow(p());
  frmGrandTotalAssessment& w = summary();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Summary Assessment");
  EXPECT_EQ(w.grdGrandTotalAssessment.MaxRows(), 5);
  EXPECT_EQ(Row(1), (Cells{"Location Name", "County", "County Tax", "City", "City Tax", "Assessed Value"}));
  // Rates for a place with a town: 10,000 x 0.02062 = 206.2 gives 206 for the county and 10,000 x
  // 0.02648 = 264.8 gives 265 for the city. The town is shown in capitals although it was entered
  // as Cumberland.
  EXPECT_EQ(Row(2), (Cells{"Original Location", "ALLEGANY", "206", "CUMBERLAND", "265", "10,000"}));
  // Without a town the same county charges its higher rate: 4,000 gives 97, where the rate used in
  // the row above would give 82.
  EXPECT_EQ(Row(3), (Cells{"Warehouse", "ALLEGANY", "97", "", "0", "4,000"}));
  EXPECT_EQ(Row(4), (Cells{"Shop", "ANNE ARUNDEL", "733", "ANNAPOLIS", "970", "50,000"}));
  // The totals add the rounded taxes of the rows: 206 + 97 + 733 = 1,036. Adding 206.2 + 97.5 +
  // 733.5 first and rounding afterwards would give 1,037.
  EXPECT_EQ(Row(5), (Cells{"TOTALS", "", "1,036", "", "1,235", "64,000"}));
  // County and city totals together: 1,036 + 1,235 = 2,271.
  EXPECT_EQ(w.Label2.Caption(), "$2,271");
  for (int col = 1; col <= 6; ++col) {
    EXPECT_EQ(w.grdGrandTotalAssessment.CellBackColor(col, 1), frmGrandTotalAssessment::kHeadingColor);
    EXPECT_EQ(w.grdGrandTotalAssessment.CellBackColor(col, 5), frmGrandTotalAssessment::kTotalsColor);
  }
  // The assessed value comes back as plain digits without a thousands separator, unlike the grid's
  // text, while the taxes due come back formatted like the window's label.
  EXPECT_EQ(TotalAssessedValue(p(), Show()), "64000");
  EXPECT_EQ(SummaryTaxesDue(p()), "$2,271");
}

TEST_F(SummaryTest, ShownAgainItDescribesTheReturnAsItIsNow) {
  MakeLocations({{"Original Location", "ALLEGANY", "", "20000"}, {"Warehouse", "ALLEGANY", "", "8000"}});
  ShowSummaryAssessmentWindow(p());
  // 10,000 at the rate without a town is 243.75, so 244, and 244 + 97 = 341.
  EXPECT_EQ(Row(4), (Cells{"TOTALS", "", "341", "", "0", "14,000"}));
  // A cost changed on the pages and a new location, while the window stays open.
  SetOriginalCost(kCatF, 1, "40000");
  // The new location gets a name and nothing else, so it also covers a location whose county and
  // cost were never set.
  p().Return().locations().Add().SetName("Annex");
  ShowSummaryAssessmentWindow(p());
  EXPECT_EQ(summary().grdGrandTotalAssessment.MaxRows(), 5);
  // The doubled cost doubles the assessed value to 20,000, and its tax of 487.5 becomes 487.
  EXPECT_EQ(Row(2), (Cells{"Original Location", "ALLEGANY", "487", "", "0", "20,000"}));
  EXPECT_EQ(Row(4), (Cells{"Annex", "", "0", "", "0", "0"}));
  EXPECT_EQ(Row(5), (Cells{"TOTALS", "", "584", "", "0", "24,000"}));
  // Row 4 held TOTALS the first time and holds a location now, so its old totals colour must have
  // been replaced by that of an ordinary row.
  EXPECT_EQ(summary().grdGrandTotalAssessment.CellBackColor(1, 4),
            summary().grdGrandTotalAssessment.CellBackColor(1, 2));
  // Reading its taxes also takes the return as it is.
  SetOriginalCost(kCatF, 1, "0");
  // The first location no longer has a cost, which leaves Warehouse's 97. The window is not shown
  // again in between, so the figure cannot come from the grid as last filled.
  EXPECT_EQ(SummaryTaxesDue(p()), "$97");
  summary().Command1.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmGrandTotalAssessment"));
}

TEST_F(SummaryTest, OneLocationGivesTheTotalsInRowThree) {
  MakeLocations({{"Original Location", "ALLEGANY", "Cumberland", "20000"}});
  ShowSummaryAssessmentWindow(p());
  // Heading, one location and TOTALS: a single location still gets a totals row of its own.
  EXPECT_EQ(summary().grdGrandTotalAssessment.MaxRows(), 3);
  EXPECT_EQ(Row(3), (Cells{"TOTALS", "", "206", "", "265", "10,000"}));
}

TEST_F(SummaryTest, LocationsWithoutAssessmentShowZeros) {
  // Two ways to have no assessment: no county at all, and a county without a cost. Both must give
  // the text 0 in the number columns, not an empty cell.
  MakeLocations({{"Original Location", "", "", ""}, {"Warehouse", "KENT", "", ""}});
  ShowSummaryAssessmentWindow(p());
  EXPECT_EQ(Row(2), (Cells{"Original Location", "", "0", "", "0", "0"}));
  EXPECT_EQ(Row(3), (Cells{"Warehouse", "KENT", "0", "", "0", "0"}));
  EXPECT_EQ(Row(4), (Cells{"TOTALS", "", "0", "", "0", "0"}));
  EXPECT_EQ(summary().Label2.Caption(), "$0");
  EXPECT_EQ(TotalAssessedValue(p(), Show()), "0");
}

TEST_F(SummaryTest, EachLocationKeepsItsOwnRatesAndTheShownOneComesBack) {
  MakeLocations({{"Original Location", "ALLEGANY", "Cumberland", "20000"}, {"Warehouse", "ALLEGANY", "", "20000"}});
  clsLocation& second = p().Return().locations()(2);
  // -1 is the stored form of True for this flag, and the two rates belong to the second location
  // alone.
  second.Let("CustomTaxRate", Value(-1));
  second.Let("CountyRate", Value(0.01));
  second.Let("CityRate", Value(0.005));
  SelectAssessmentTab();
  ShowSummaryAssessmentWindow(p());
  // The location's own rates apply: 10,000 x 0.01 = 100 and 10,000 x 0.005 = 50. The city tax is
  // charged although no town is named.
  EXPECT_EQ(Row(3), (Cells{"Warehouse", "ALLEGANY", "100", "", "50", "10,000"}));
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  // The flag and the current rate live on the return, not on a location, so a walk that ended on
  // the second location without restoring them would leave its custom rate in force here.
  EXPECT_FALSE(p().Return().CustomTaxRateInUse);
  EXPECT_DOUBLE_EQ(p().Return().CurrentCountyRate, 0.02062);
  // The stored values are checked on both locations, because a walk could also go wrong by writing
  // one location's rates into the other.
  EXPECT_EQ(shown().Get("CustomTaxRate").ToInt16(), 0);
  EXPECT_DOUBLE_EQ(shown().Get("CityRate").ToNumber(), 0.02648);
  EXPECT_EQ(second.Get("CustomTaxRate").ToInt16(), -1);
  EXPECT_DOUBLE_EQ(second.Get("CountyRate").ToNumber(), 0.01);
  EXPECT_DOUBLE_EQ(second.Get("CityRate").ToNumber(), 0.005);
  // The assessment window and the pages describe the first location again.
  EXPECT_EQ(assess().lblTownshipTax.Caption(), "CUMBERLAND");
  // The first location's taxes again: 206 + 265 = 471.
  EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), "$471");
  EXPECT_EQ(page3().cboIncorpTown.Text(), "Cumberland");
}

TEST_F(SummaryTest, TrackingIsRestoredSoEditsReachTheShownLocationAgain) {
  MakeLocations({{"Original Location", "ALLEGANY", "", "20000"}, {"Warehouse", "KENT", "", "8000"}});
  EXPECT_EQ(TotalAssessedValue(p(), Show()), "14000");
  EXPECT_TRUE(p().Return().TrackingEnabled);
  // Typing on a page reaches the stored location while tracking is on. The edit must land in the
  // first location and leave the second one's field empty.
  page3().txtPhysicalPropertyCity.SetText("Frostburg");
  EXPECT_EQ(shown().Get("txtPhysicalPropertyCity").ToText(), "Frostburg");
  EXPECT_EQ(p().Return().locations()(2).Get("txtPhysicalPropertyCity").ToText(), "");

  // A walk that starts with tracking off leaves it off.
  p().Return().TrackingEnabled = false;
  ShowSummaryAssessmentWindow(p());
  // The walk has to put back the value it found; simply switching tracking on at its end would
  // fail here.
  EXPECT_FALSE(p().Return().TrackingEnabled);
  p().Return().TrackingEnabled = true;
}

TEST_F(SummaryTest, AFailingShowStillRestoresTheShownLocationAndTracking) {
  MakeLocations({{"Original Location", "ALLEGANY", "", "20000"}, {"Warehouse", "KENT", "", "8000"}});
  int calls = 0;
  // Throws for the second location alone, so that showing the first one again during the clean-up
  // can succeed.
  ShowLocationFn failing = [&calls](Program& program, int index) {
    ++calls;
    if (index == 2) throw platform::RuntimeError(platform::kErrInvalidCall);
    ShowLocation(program, index);
  };
  EXPECT_THROW(TotalAssessedValue(p(), failing), platform::RuntimeError);
  // Location 1 is shown, location 2 throws, and the third call shows location 1 again before the
  // error reaches the caller.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(assess().lblTotalAG.Caption(), "$10,000");
}

TEST_F(SummaryTest, ClosingUnloadsTheWindow) {
  MakeLocations({{"Original Location", "ALLEGANY", "", "20000"}});
  ShowSummaryAssessmentWindow(p());
  CloseSummaryAssessmentWindow(p());
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmGrandTotalAssessment"));
  CloseSummaryAssessmentWindow(p());  // closing a closed summary does nothing
}

}  // namespace
}  // namespace varno
