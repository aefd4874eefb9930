// The assessment of the shown location: what it reads from the location pages, what it writes
// into the assessment window and what it stores into the location.
#include "assessment/compute_assessment.h"

#include <string>

#include "assessment/assessment_grid.h"
#include "assessment_fixture.h"
#include "platform/basic/runtime.h"
#include "platform/basic/value.h"

namespace varno {
namespace {

using testing::AssessmentTest;
using namespace testing;
namespace ag = assessment_grid;

// One cost on the location pages and where its assessment shows.
struct SectionCase {
  const char* what;
  // Chooses the setter: question 1 costs go through SetOriginalCost, question 5 costs through
  // SetManufacturingCell.
  enum { kQuestion1, kQuestion5 } source;
  int sourceCol;
  // This is the row of the source grid, not a year index. For question 1, row 2 is last year and
  // row 9 is prior, one more than the year index.
  int sourceRow;
  const char* cost;
  int row;      // in grdAssessment
  int costCol;  // percent and value follow
  // Costs, percents and values are compared as the text in the cells, so thousands carry their
  // comma.
  const char* costShown;
  const char* percent;
  // Also the expected total of the section, because each case enters a single cost.
  const char* value;
};

// The cases cover the rounding and the floor. A cost of 1,005 at 90% is 904.5 and shows 905. For
// 1-D in 2021 the yearly reductions have used up the whole cost, so the floor of 5% applies. For
// 1-E in 2024 the grid shows 67%, but the value comes from the unrounded 66.67%: 1,000 gives 667,
// where 67% would give 670.
const SectionCase kSectionCases[] = {
    {"1-A 2024", SectionCase::kQuestion1, kCatA, 2, "1000", 3, 2, "1,000", "90%", "900"},
    {"1-A 2024 half dollar", SectionCase::kQuestion1, kCatA, 2, "1005", 3, 2, "1,005", "90%", "905"},
    {"1-A prior", SectionCase::kQuestion1, kCatA, 9, "1000", 10, 2, "1,000", "20%", "200"},
    {"1-B 2021", SectionCase::kQuestion1, kCatB, 5, "2000", 6, 6, "2,000", "20%", "400"},
    {"1-C 2020", SectionCase::kQuestion1, kCatC, 6, "1000", 7, 10, "1,000", "10%", "100"},
    {"1-D 2022", SectionCase::kQuestion1, kCatD, 4, "1000", 16, 2, "1,000", "10%", "100"},
    {"1-D 2021 floor", SectionCase::kQuestion1, kCatD, 5, "1000", 17, 2, "1,000", "5%", "50"},
    {"1-E 2024", SectionCase::kQuestion1, kCatE, 2, "1000", 14, 6, "1,000", "67%", "667"},
    {"1-E 2023", SectionCase::kQuestion1, kCatE, 3, "1000", 15, 6, "1,000", "33%", "333"},
    {"1-E prior", SectionCase::kQuestion1, kCatE, 9, "1000", 21, 6, "1,000", "10%", "100"},
    {"1-F 2023", SectionCase::kQuestion1, kCatF, 3, "1000", 15, 10, "1,000", "10%", "100"},
    {"1-G prior", SectionCase::kQuestion1, kCatG, 9, "1000", 32, 2, "1,000", "60%", "600"},
    {"5-A 2024", SectionCase::kQuestion5, 2, 2, "1000", 36, 2, "1,000", "90%", "900"},
    {"5-C 2020", SectionCase::kQuestion5, 7, 2, "1000", 40, 6, "1,000", "10%", "100"},
    {"5-D prior", SectionCase::kQuestion5, 8, 5, "1000", 43, 10, "1,000", "5%", "50"},
    {"5-D 2023", SectionCase::kQuestion5, 4, 3, "1000", 37, 10, "1,000", "40%", "400"},
};

TEST_F(AssessmentTest, EachSectionTakesItsCellAtItsYearsPercent) {
  for (const SectionCase& c : kSectionCases) {
    SCOPED_TRACE(c.what);
    // Used twice per case, once to enter the cost and once with an empty text to take it out
    // again.
    auto set = [&](const std::string& text) {
      if (c.source == SectionCase::kQuestion1) {
        // The table holds grid rows while SetOriginalCost wants a year index, hence the minus 1:
        // row 9 becomes index 8, the prior years.
        SetOriginalCost(c.sourceCol, c.sourceRow - 1, text);
      } else {
        SetManufacturingCell(c.sourceCol, c.sourceRow, text);
      }
    };
    set(c.cost);
    ComputeAssessment(p());
    EXPECT_EQ(Cell(c.costCol, c.row), c.costShown);
    EXPECT_EQ(Cell(c.costCol + 1, c.row), c.percent);
    EXPECT_EQ(Cell(c.costCol + 2, c.row), c.value);
    // The section's total, in the block's total row.
    const int totalRow = c.row <= 11 ? 11 : c.row <= 22 ? 22 : c.row <= 33 ? 33 : 44;
    // The total equals the single value only because each case clears its cell afterwards. Without
    // that, the 905 of the second 1-A case would still be there for the third, and the total would
    // be 1,105 instead of 200.
    EXPECT_EQ(Cell(c.costCol + 2, totalRow), c.value);
    set("");
  }
}

// The grand total is 900 + 600 + 800 = 2,300. The 4,500 of question 5 appears in its own block,
// while its summary line stays at 0 with the remark that it is assumed.
TEST_F(AssessmentTest, QuestionOneAndSixMakeTheGrandTotalQuestionFiveIsShownOnly) {
  SetOriginalCost(kCatA, 1, "1000");   // 900
  SetOriginalCost(kCatG, 8, "1000");   // 600
  SetManufacturingCell(2, 2, "5000");  // 4,500, left out
  SetVehicleCell(2, 2, "1000");        // 800
  ComputeAssessment(p());
  EXPECT_EQ(Cell(4, 44), "4,500");
  struct SummaryLine {
    int row;
    const char* label;
    const char* value;
    const char* remark;
  };
  // Rows 50 to 53, between 1-B and 1-G, are not listed. The remark is expected only on the lines
  // for questions 2 to 5, and an empty one elsewhere proves that it is not written on every line.
  const SummaryLine lines[] = {
      {48, "Question 1-A", "900", ""},
      {49, "Question 1-B", "0", ""},
      {54, "Question 1-G", "600", ""},
      {55, "Question 2-Com.", "0", "<- Assumed 0"},
      {56, "Question 3-Sup.", "0", "<- Assumed 0"},
      {57, "Question 4-Man.", "0", "<- Assumed 0"},
      {58, "Question-5.", "0", "<- Assumed 0"},
      {59, "Question-6.", "800", ""},
      {60, "Grand Total", "2,300", ""},
  };
  EXPECT_EQ(Cell(2, 47), "Summary");
  EXPECT_EQ(Cell(4, 47), "Assess. Val.");
  // The heading row has no equals sign, unlike the lines below it.
  EXPECT_EQ(Cell(3, 47), "");
  for (const SummaryLine& line : lines) {
    SCOPED_TRACE(line.label);
    EXPECT_EQ(Cell(2, line.row), line.label);
    EXPECT_EQ(Cell(3, line.row), "=");
    EXPECT_EQ(Cell(4, line.row), line.value);
    EXPECT_EQ(Cell(6, line.row), line.remark);
  }
  EXPECT_EQ(assess().lblTotalAG.Caption(), "$2,300");
  EXPECT_EQ(assess().lblTotalAG2.Caption(), "$2,300");
}

TEST_F(AssessmentTest, VehiclesByTheirFourYears) {
  struct Vehicle {
    int col;
    int row;
    const char* cost;
    int gridRow;
    const char* percent;
    const char* value;
  };
  // The source cells run down column 2 and then down column 4, and fill grid rows 25 to 28 in that
  // order. The cost of 1,001 makes the rounding visible: 80% is 800.8 and shows 801, 40% is 400.4
  // and shows 400.
  const Vehicle vehicles[] = {
      {2, 2, "1001", 25, "80%", "801"},
      {2, 3, "1001", 26, "60%", "601"},
      {4, 2, "1001", 27, "40%", "400"},
      {4, 3, "1001", 28, "20%", "200"},
  };
  // All four cells are filled before the one computation, so that the total has four values to
  // add.
  for (const Vehicle& v : vehicles) SetVehicleCell(v.col, v.row, v.cost);
  ComputeAssessment(p());
  for (const Vehicle& v : vehicles) {
    SCOPED_TRACE(v.gridRow);
    EXPECT_EQ(Cell(10, v.gridRow), "1,001");
    EXPECT_EQ(Cell(11, v.gridRow), v.percent);
    EXPECT_EQ(Cell(12, v.gridRow), v.value);
  }
  // 801 + 601 + 400 + 200 is 2,002. The four percents add up to 200%, so the unrounded values give
  // the same sum.
  EXPECT_EQ(Cell(12, 29), "2,002");
  EXPECT_EQ(Cell(4, 59), "2,002");
  EXPECT_EQ(assess().lblTotalAG.Caption(), "$2,002");
}

TEST_F(AssessmentTest, ALocationWithNoCostsIsAllZeroAndDollarSigns) {
  // This place has rates above zero, so the empty tax labels below come from the zero value and
  // not from missing rates.
  SetPlace("ALLEGANY", "Cumberland");
  ComputeAssessment(p());
  // The positions come from the section table itself, so the loop follows any change to the
  // layout.
  for (const ag::Section& s : ag::kSections) {
    SCOPED_TRACE(s.title);
    for (int i = 1; i <= 8; ++i) {
      // An empty cost stays blank in these sections, while its value is written as 0. The vehicle
      // rows below differ: there the cost itself is written as 0.
      EXPECT_EQ(Cell(s.costCol, ag::DataRow(s, i)), "");
      EXPECT_EQ(Cell(ag::ValueCol(s), ag::DataRow(s, i)), "0");
    }
    EXPECT_EQ(Cell(ag::ValueCol(s), ag::TotalRow(s)), "0");
  }
  for (int row = 25; row <= 28; ++row) EXPECT_EQ(Cell(10, row), "0");
  EXPECT_EQ(Cell(12, 29), "0");
  for (int row = 48; row <= 60; ++row) EXPECT_EQ(Cell(4, row), "0") << row;
  for (platform::ui::Label* label : {&assess().lblTotalAG, &assess().lblTotalAG2, &assess().lblCountyTaxesDue,
                                     &assess().lblCityTaxesDue, &assess().lblTotalTaxesDue}) {
    // The labels show a zero amount as a bare dollar sign, where the grid writes 0.
    EXPECT_EQ(label->Caption(), "$") << label->Name();
  }
}

struct RateCase {
  const char* county;
  const char* town;
  const char* countyShown;
  const char* townShown;
  const char* countyRate;
  const char* cityRate;
  const char* countyTaxes;
  const char* cityTaxes;
  const char* totalTaxes;
};

// An assessed value of 10,000 (category F, 2024, cost 20,000) in several places.
TEST_F(AssessmentTest, RatesOfTheCountyAndTownAndTheTaxesOnThem) {
  // The county rate depends on the town: ALLEGANY alone has 0.024375, which gives 243.75 and shows
  // $244, but with Cumberland it has 0.02062. The table is searched without regard to case. The
  // county is shown as it was entered, the town in capitals. FREDERICK without a town has no rate.
  const RateCase cases[] = {
      {"ALLEGANY", "", "ALLEGANY", "", "0.024375", "0", "$244", "$", "$244"},
      {"ALLEGANY", "Cumberland", "ALLEGANY", "CUMBERLAND", "0.02062", "0.02648", "$206", "$265", "$471"},
      {"allegany", "Cumberland", "allegany", "CUMBERLAND", "0.02062", "0.02648", "$206", "$265", "$471"},
      {"FREDERICK", "", "FREDERICK", "", "0", "0", "$", "$", "$"},
      // A town this year's table lacks: no rates, no message, the value still stands.
      {"ALLEGANY", "Old District", "ALLEGANY", "OLD DISTRICT", "0", "0", "$", "$", "$"},
      {"", "", "", "", "0", "0", "$", "$", "$"},
  };
  // The cost is entered once for all cases, since changing the place must leave the assessed value
  // at 10,000.
  SetOriginalCost(kCatF, 1, "20000");
  for (const RateCase& c : cases) {
    SCOPED_TRACE(std::string(c.county) + "/" + c.town);
    // The texts are set directly instead of picked, so the cases can use names in other spellings
    // or missing from the table.
    SetPlace(c.county, c.town);
    ComputeAssessment(p());
    EXPECT_EQ(assess().lblTotalAG.Caption(), "$10,000");
    EXPECT_EQ(assess().lblCountyTax.Caption(), c.countyShown);
    EXPECT_EQ(assess().lblTownshipTax.Caption(), c.townShown);
    EXPECT_EQ(assess().lblCountyRate.Caption(), c.countyRate);
    EXPECT_EQ(assess().lblCityRate.Caption(), c.cityRate);
    EXPECT_EQ(assess().lblCountyTaxesDue.Caption(), c.countyTaxes);
    EXPECT_EQ(assess().lblCityTaxesDue.Caption(), c.cityTaxes);
    EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), c.totalTaxes);
    // The rates used are the location's now.
    EXPECT_EQ(platform::vb::CStr(shown().Get("CountyRate")), c.countyRate);
    EXPECT_EQ(platform::vb::CStr(shown().Get("CityRate")), c.cityRate);
    // The flag is stored as a Basic truth value, 0 for false and -1 for true.
    EXPECT_EQ(shown().Get("CustomTaxRate").ToInt16(), 0);
  }
}

// A return of one location takes its county and town from the location page only, never from
// the hidden county and town boxes of page 2 that an older file may have filled.
TEST_F(AssessmentTest, OnlyTheLocationPageNamesTheCountyAndTown) {
  // The hidden boxes get a different county and town, so reading them by mistake would change the
  // labels and rates checked below.
  platform::ui::Form& page2 = p().Windows().Window("frmPage2");
  page2.ControlByName("cboCountyPage2").SetDefaultValue(platform::Value("KENT"));
  page2.ControlByName("cboIncorpTownPage2").SetDefaultValue(platform::Value("Betterton"));
  SetPlace("ALLEGANY", "Cumberland");
  SetOriginalCost(kCatF, 1, "20000");
  // The rule concerns a return of one location, so the test stops if the program did not start
  // with exactly one.
  ASSERT_EQ(p().Return().locations().Count(), 1);
  ComputeAssessment(p());
  EXPECT_EQ(assess().lblCountyTax.Caption(), "ALLEGANY");
  EXPECT_EQ(assess().lblTownshipTax.Caption(), "CUMBERLAND");
  EXPECT_EQ(assess().lblCountyRate.Caption(), "0.02062");
  EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), "$471");
}

TEST_F(AssessmentTest, CustomRatesStayWhateverTheTableSays) {
  SetOriginalCost(kCatF, 1, "402");  // assessed value 201
  SetPlace("ALLEGANY", "Cumberland");
  // Set after the place, because a change of town can end custom rates and clear the flag.
  p().Return().CustomTaxRateInUse = true;
  p().Return().CurrentCountyRate = 0.5;   // 100.5: a half dollar rounds down
  p().Return().CurrentCityRate = 0.5002;  // 100.5402 rounds up
  ComputeAssessment(p());
  EXPECT_EQ(assess().lblCountyRate.Caption(), "0.5");
  EXPECT_EQ(assess().lblCountyTaxesDue.Caption(), "$100");
  EXPECT_EQ(assess().lblCityTaxesDue.Caption(), "$101");
  // The total adds the two rounded taxes, 100 + 101.
  EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), "$201");
  EXPECT_EQ(shown().Get("CustomTaxRate").ToInt16(), -1);
  EXPECT_DOUBLE_EQ(shown().Get("CountyRate").ToNumber(), 0.5);
  // Another town, even one the table lacks, does not change custom rates.
  SetPlace("ALLEGANY", "Old District");
  p().Return().CustomTaxRateInUse = true;  // the town box's own handler is not what is tested here
  ComputeAssessment(p());
  EXPECT_EQ(assess().lblCityRate.Caption(), "0.5002");
  EXPECT_DOUBLE_EQ(p().Return().CurrentCityRate, 0.5002);
}

TEST_F(AssessmentTest, RatesAreStoredWhileTrackingIsOff) {
  SetPlace("ALLEGANY", "Cumberland");
  p().Return().TrackingEnabled = false;
  // No table rate is 9, so a store that was skipped would leave this value to be found below.
  shown().Let("CountyRate", platform::Value(9.0));
  ComputeAssessment(p());
  EXPECT_DOUBLE_EQ(shown().Get("CountyRate").ToNumber(), 0.02062);
  EXPECT_DOUBLE_EQ(shown().Get("CityRate").ToNumber(), 0.02648);
  // Tracking is switched on again so that the fixture's teardown runs with the usual setting.
  p().Return().TrackingEnabled = true;
}

TEST_F(AssessmentTest, TheAssessmentTabComputesBeforeItShows) {
  SetPlace("ALLEGANY", "");
  SetOriginalCost(kCatA, 1, "1000");
  SelectAssessmentTab();
  EXPECT_TRUE(assess().Visible());
  EXPECT_EQ(p().MainWindow().ActiveForm(), &assess());
  EXPECT_EQ(assess().lblTotalAG.Caption(), "$900");
  // 900 at 0.024375 is rounded up to $22.
  EXPECT_EQ(assess().lblCountyTaxesDue.Caption(), "$22");  // 21.9375
  // Selecting it again takes what the pages hold now.
  p().MainWindow().SSTab1.SetTab(4);
  SetOriginalCost(kCatA, 1, "2000");
  SelectAssessmentTab();
  EXPECT_EQ(assess().lblTotalAG.Caption(), "$1,800");
}

}  // namespace
}  // namespace varno
