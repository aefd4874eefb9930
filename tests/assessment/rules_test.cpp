// The arithmetic of the estimate: the percent of cost kept by category and year of acquisition,
// the rounding of assessed values and taxes, and the amount labels.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assessment/assessment_grid.h"
#include "assessment/assessment_rules.h"
#include "platform/basic/runtime.h"

namespace varno {
namespace {

namespace ag = assessment_grid;

// One row of the expected table. Rows are matched to sections by position, and the title is there
// to prove that the match is right.
struct PercentRow {
  const char* section;
  std::array<const char*, 8> shown;  // year index 1 (last year) to 8 (prior)
};

// Every section's rule, year by year, as the assessment grid shows it.
const PercentRow kPercentTable[] = {
    {"Question 1-A", {"90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%"}},
    {"Question 1-B", {"80%", "60%", "40%", "20%", "10%", "10%", "10%", "10%"}},
    {"Question 1-C", {"80%", "60%", "40%", "20%", "10%", "10%", "10%", "10%"}},
    {"Question 1-D", {"70%", "40%", "10%", "5%", "5%", "5%", "5%", "5%"}},
    {"Question 1-E", {"67%", "33%", "10%", "10%", "10%", "10%", "10%", "10%"}},
    {"Question 1-F", {"50%", "10%", "10%", "10%", "10%", "10%", "10%", "10%"}},
    {"Question 1-G", {"95%", "90%", "85%", "80%", "75%", "70%", "65%", "60%"}},
    {"Question 5-A", {"90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%"}},
    {"Question 5-C", {"80%", "60%", "40%", "20%", "10%", "10%", "10%", "10%"}},
    {"Question 5-D", {"70%", "40%", "10%", "5%", "5%", "5%", "5%", "5%"}},
};

TEST(PercentGood, EachSectionByYear) {
  // Both tables are walked with one index, so a differing length must stop the test before it
  // reads past the end.
  ASSERT_EQ(std::size(kPercentTable), ag::kSections.size());
  for (std::size_t s = 0; s < ag::kSections.size(); ++s) {
    const ag::Section& section = ag::kSections[s];
    // Stops at the first title out of order, since every percent after it would be compared with
    // the wrong section.
    ASSERT_STREQ(section.title, kPercentTable[s].section);
    for (int i = 1; i <= 8; ++i) {
      SCOPED_TRACE(std::string(section.title) + " year " + std::to_string(i));
      // Year indexes start at 1 and the array at 0, hence i - 1. The percent is checked as shown
      // text, so the 66.67 of 1-E has to appear as 67%.
      EXPECT_EQ(PercentText(PercentGood(section.rule, i), section.roundedPercent), kPercentTable[s].shown[i - 1]);
    }
  }
}

// A rule holds the percent lost each year and the floor. The percent kept is 100 less the yearly
// loss times the year index, but never below the floor: {30, 5} gives 70, 40 and 10, and then 5,
// because the fourth year would be -20.
TEST(PercentGood, TheFloorHoldsAndAValueEqualToItStays) {
  const DepreciationRule e{33.33333333, 10};
  // Compared within a tolerance, because these decimals have no exact binary form. The results
  // that rest on a floor or on whole numbers are compared exactly.
  EXPECT_NEAR(PercentGood(e, 1), 66.66666667, 1e-9);
  EXPECT_NEAR(PercentGood(e, 2), 33.33333334, 1e-9);
  EXPECT_EQ(PercentGood(e, 3), 10);         // 100 - 99.99999999 is below the floor
  EXPECT_EQ(PercentGood({30, 5}, 4), 5);    // 100 - 120
  EXPECT_EQ(PercentGood({20, 20}, 4), 20);  // exactly the floor
  // Eight years at 10 leave 20, still above the floor of 10.
  EXPECT_EQ(PercentGood({10, 10}, 8), 20);
  EXPECT_EQ(PercentGood({50, 10}, 2), 10);
}

TEST(VehiclePercent, EightySixtyFortyTwenty) {
  const double expected[] = {80, 60, 40, 20};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(VehiclePercent(i), expected[i - 1]) << i;
    // The same whole number has to come out as text without decimals, for example 80%.
    EXPECT_EQ(PercentText(VehiclePercent(i), false), std::to_string(static_cast<int>(expected[i - 1])) + "%");
  }
}

struct ValueCase {
  double cost;
  double percent;
  double value;
};

// A half dollar rounds up; anything less rounds down.
TEST(AssessedValue, RoundsAHalfDollarUp) {
  // The last case goes beyond the range of a 32-bit integer: 95% of 99,999,999,999 is
  // 94,999,999,999.05, which needs the precision of a double.
  const ValueCase cases[] = {
      {1000, 90, 900},
      {1005, 90, 905},  // 904.5
      {1000, 66.66666667, 667},
      {1000, 33.33333334, 333},
      {1000, 10, 100},
      {1, 50, 1},       // 0.5
      {3, 50, 2},       // 1.5
      {999, 10, 100},   // 99.9
      {1004, 10, 100},  // 100.4
      {0, 90, 0},
      {99999999999, 95, 94999999999},
  };
  for (const ValueCase& c : cases) {
    // Exact comparison is right here, because rounded values are whole numbers that a double holds
    // exactly.
    EXPECT_EQ(AssessedValue(c.cost, c.percent), c.value) << c.cost << " at " << c.percent;
  }
}

struct VehicleCase {
  // The year index runs from 1 to 4 and selects the share of 80, 60, 40 or 20 percent.
  double cost;
  int yearIndex;
  double value;
};

TEST(VehicleValue, ShareOfCostRoundedToWholeDollars) {
  // A cost of 1,001 makes the shares fall on both sides of a half dollar: two of them round up and
  // two round down.
  const VehicleCase cases[] = {
      {1000, 1, 800}, {1000, 2, 600}, {1000, 3, 400}, {1000, 4, 200}, {1001, 1, 801},  // 800.8
      {1001, 2, 601},                                                                  // 600.6
      {1001, 3, 400},                                                                  // 400.4
      {1001, 4, 200},                                                                  // 200.2
      {0, 1, 0},
  };
  for (const VehicleCase& c : cases)
    EXPECT_EQ(VehicleValue(c.cost, c.yearIndex), c.value) << c.cost << "/" << c.yearIndex;
}

struct TaxCase {
  double rate;
  double value;
  double tax;
};

// A half dollar of tax rounds down; from 0.5002 it rounds up.
TEST(TaxOn, AddsJustUnderAHalfBeforeCuttingTheCents) {
  // This rounding differs from that of assessed values, where 0.5 becomes 1. Here 25 at 0.02 is
  // exactly 0.5 and gives 0, while 1 at 0.5001 gives 1. Sharing one rounding function between the
  // two would change results at the half dollar.
  const TaxCase cases[] = {
      {0.024375, 10000, 244},                                                            // 243.75
      {0.5, 201, 100},                                                                   // exactly 100.5
      {0.5002, 201, 101},                                                                // 100.5402
      {0.5001, 1, 1},         {0.01, 10000, 100},    {0.005, 10000, 50}, {0.02, 25, 0},  // 0.5
      {0.0201, 25, 1},                                                                   // 0.5025
      {0.02062, 10000, 206},  {0.02648, 10000, 265}, {0, 123456, 0},     {0.1, 0, 0},
  };
  for (const TaxCase& c : cases) EXPECT_EQ(TaxOn(c.rate, c.value), c.tax) << c.rate << " x " << c.value;
}

// The grid's amounts read as "#,##0" shows them, whole numbers or not.
TEST(AmountText, AsTheFormatHashCommaHashHashZero) {
  // The fractions show that halves round away from zero, 12.5 to 13, and that -0.6 becomes -1. The
  // large amounts need several commas. Both arrays must keep the same length and order, because
  // the loop counts only the first.
  const double amounts[] = {0,     5,           999,  1000, 1234, 999999, 1000000,
                            -1500, 94999999999, 12.5, 0.4,  -0.6, 1e15,   123456789012345};
  const char* shown[] = {"0",
                         "5",
                         "999",
                         "1,000",
                         "1,234",
                         "999,999",
                         "1,000,000",
                         "-1,500",
                         "94,999,999,999",
                         "13",
                         "0",
                         "-1",
                         "1,000,000,000,000,000",
                         "123,456,789,012,345"};
  for (std::size_t k = 0; k < std::size(amounts); ++k) {
    EXPECT_EQ(AmountText(amounts[k]), shown[k]) << amounts[k];
    // The second check ties the function to the general formatter, so that either one may be used
    // for an amount without changing the text.
    EXPECT_EQ(AmountText(amounts[k]), platform::vb::Format(amounts[k], "#,##0")) << amounts[k];
  }
}

TEST(MoneyLabel, DollarSignAloneForZero) {
  EXPECT_EQ(MoneyLabelText(0), "$");
  EXPECT_EQ(MoneyLabelText(5), "$5");
  EXPECT_EQ(MoneyLabelText(1234567), "$1,234,567");
  // Reading a label back has to accept the bare dollar sign that stands for zero.
  EXPECT_EQ(MoneyLabelAmount("$"), 0);
  EXPECT_EQ(MoneyLabelAmount("$1,234,567"), 1234567);
  // A label that still has its design text counts as 0, so amounts can be read before any
  // assessment was made.
  EXPECT_EQ(MoneyLabelAmount("Taxes Due"), 0);
  // An amount written to a label and read back must come out unchanged, commas included.
  EXPECT_EQ(MoneyLabelAmount(MoneyLabelText(98765)), 98765);
}

}  // namespace
}  // namespace varno
