/*
 * Checks dates held as a count of days, with the time of day as the fraction, through building,
 * splitting, reading from text and adding intervals. The parts lean on each other: expected values
 * of the later tests are built with DateSerial and TimeSerial, which have tests of their own
 * first. Failures are compared by run-time error number, which ErrorOf returns for the call it is
 * given.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "support/error_of.h"

namespace platform::vb {
namespace {

using testsupport::ErrorOf;

TEST(DateSerial, CountsDaysFromTheEpochAndRollsOver) {
  // Months and days outside their range roll over: month 13 of 2024 is January 2025, and day 0 of
  // March 2025 is February 28. Years of two digits get a century, 25 becoming 2025 and 99 becoming
  // 1999. The last two dates are the ends of the range.
  const struct {
    int y, m, d;
    double expected;
  } cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 31, 1},   {1900, 1, 1, 2},     {2025, 1, 1, 45658},  {2025, 1, 5, 45662},
      {2024, 13, 1, 45658}, {2025, 3, 0, 45716}, {2024, 3, 0, 45351}, {2025, 1, 0, 45657},  {2025, 0, 1, 45627},
      {25, 1, 1, 45658},    {99, 12, 30, 36524}, {1899, 12, 29, -1},  {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
  EXPECT_EQ(ErrorOf([] { DateSerial(10000, 1, 1); }), kErrInvalidCall);
  // The range is checked after rolling over: day 0 of January 100 is a day in the year 99, just
  // below the lowest date.
  EXPECT_EQ(ErrorOf([] { DateSerial(100, 1, 0); }), kErrInvalidCall);
}

TEST(DateParts, SplitDateAndTime) {
  // Before day zero the fraction still counts forward from midnight, so -1.25 is 6:00 on December
  // 29 and not 18:00 on the 28th. Twenty-five hours carry into the next day.
  const struct {
    double date;
    int y, mo, d, h, mi, s;
  } cases[] = {
      {DateSerial(2025, 1, 5) + TimeSerial(15, 4, 5), 2025, 1, 5, 15, 4, 5},
      {DateSerial(2024, 2, 29), 2024, 2, 29, 0, 0, 0},
      {0.5, 1899, 12, 30, 12, 0, 0},
      {-1.25, 1899, 12, 29, 6, 0, 0},
      {TimeSerial(25, 0, 0), 1899, 12, 31, 1, 0, 0},
      {DateSerial(2000, 12, 31) + TimeSerial(23, 59, 59), 2000, 12, 31, 23, 59, 59},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Year(c.date), c.y) << c.date;
    EXPECT_EQ(Month(c.date), c.mo) << c.date;
    EXPECT_EQ(Day(c.date), c.d) << c.date;
    EXPECT_EQ(Hour(c.date), c.h) << c.date;
    EXPECT_EQ(Minute(c.date), c.mi) << c.date;
    EXPECT_EQ(Second(c.date), c.s) << c.date;
  }
  EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(TimeSerial(1, 30, 0), 0.0625);
  EXPECT_EQ(ErrorOf([] { Year(1e7); }), kErrOverflow);
}

TEST(IsDate, AcceptsValidMonthDayYearText) {
  // Both separators must be the same, the year is required, and a time alone is accepted. An
  // unfilled input mask is no date. February 29 follows the century rule: valid in 2000, not in
  // 1900.
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"01/05/2025", true},
      {"1/5/2025", true},
      {"12/31/2025", true},
      {"1/5/25", true},
      {" 01/05/2025 ", true},
      {"02/29/2024", true},
      {"02/29/2000", true},
      {"01-05-2025", true},
      {"2025-01-05", true},
      {"January 5, 2025", true},
      {"jan 5 2025", true},
      {"5-Jan-2025", true},
      {"Sunday, January 5, 2025", true},
      {"01/05/2025 3:04:05 PM", true},
      {"1/5/2025 15:04", true},
      {"3:04 PM", true},
      {"__/__/____", false},
      {"13/01/2025", false},
      {"01/45/2025", false},
      {"00/10/2025", false},
      {"1/0/2025", false},
      {"02/29/2025", false},
      {"02/29/1900", false},
      {"04/31/2025", false},
      {"", false},
      {"   ", false},
      {"1/5", false},
      {"1/5/2025x", false},
      {"abc", false},
      {"1//5/2025", false},
      {"01-05/2025", false},
      {"1/5/2025 25:00", false},
      {"1/5/2025 13:00 PM", false},
      {"Smarch 5, 2025", false},
      {"12/31/10000", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsDate(c.text), c.valid) << c.text;
    if (!c.valid) {
      // Text that IsDate refuses must also make DateValue fail, so checking first is enough to
      // avoid the error.
      EXPECT_EQ(ErrorOf([&] { DateValue(c.text); }), kErrTypeMismatch) << c.text;
    }
  }
  // A number is not a date to IsDate, although CDate below converts one.
  EXPECT_FALSE(IsDate(Value(45662)));
  EXPECT_TRUE(IsDate(Value("1/5/2025")));
}

TEST(DateValue, GivesTheDateWithoutTime) {
  EXPECT_EQ(DateValue("01/05/2025"), 45662);
  EXPECT_EQ(DateValue("1/5/25 3:00 PM"), 45662);
  EXPECT_EQ(DateValue("2025-01-05"), 45662);
  EXPECT_EQ(DateValue("December 30, 1899"), 0);
  // CDate keeps the time that DateValue drops: 6:00 is a quarter of a day, hence .25.
  EXPECT_DOUBLE_EQ(CDate("1/5/2025 6:00 AM"), 45662.25);
  EXPECT_DOUBLE_EQ(CDate("12:00 PM"), 0.5);
  EXPECT_DOUBLE_EQ(CDate(Value(45662.5)), 45662.5);
  EXPECT_DOUBLE_EQ(CDate(Value("1/5/2025")), 45662);
  EXPECT_EQ(ErrorOf([] { CDate(Value("x")); }), kErrTypeMismatch);
}

TEST(DateAdd, AddsIntervalsKeepingTheTime) {
  const double noon = 0.5;
  // Month, quarter and year steps stop at the last day of a shorter month: January 31 plus one
  // month is February 28. Minutes are "n" because "m" means months, and a fractional count is cut,
  // so 1.9 days add one.
  const struct {
    const char* interval;
    double number;
    double date;
    double expected;
  } cases[] = {
      {"d", 1, DateSerial(2025, 12, 31), DateSerial(2026, 1, 1)},
      {"d", -1, DateSerial(2024, 3, 1), DateSerial(2024, 2, 29)},
      {"d", 1, DateSerial(2025, 1, 5) + noon, DateSerial(2025, 1, 6) + noon},
      {"yyyy", 1, DateSerial(2024, 2, 29), DateSerial(2025, 2, 28)},
      {"yyyy", 4, DateSerial(2024, 2, 29), DateSerial(2028, 2, 29)},
      {"YYYY", -1, DateSerial(2025, 6, 15) + noon, DateSerial(2024, 6, 15) + noon},
      {"m", 1, DateSerial(2025, 1, 31), DateSerial(2025, 2, 28)},
      {"q", 1, DateSerial(2025, 11, 30), DateSerial(2026, 2, 28)},
      {"ww", 2, DateSerial(2025, 1, 5), DateSerial(2025, 1, 19)},
      {"h", 1, DateSerial(2025, 1, 5) + TimeSerial(23, 30, 0), DateSerial(2025, 1, 6) + TimeSerial(0, 30, 0)},
      {"n", -90, DateSerial(2025, 1, 5) + TimeSerial(1, 0, 0), DateSerial(2025, 1, 4) + TimeSerial(23, 30, 0)},
      {"s", 59, DateSerial(2025, 1, 5), DateSerial(2025, 1, 5) + TimeSerial(0, 0, 59)},
      {"d", 1.9, DateSerial(2025, 1, 5), DateSerial(2025, 1, 6)},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(DateAdd(c.interval, c.number, c.date), c.expected) << c.interval << " " << c.number;
  }
  EXPECT_EQ(ErrorOf([] { DateAdd("x", 1, 45662); }), kErrInvalidCall);
  // 45662 lies in 2025, and 8000 years more pass the last year, 9999.
  EXPECT_EQ(ErrorOf([] { DateAdd("yyyy", 8000, 45662); }), kErrInvalidCall);
}

}  // namespace
}  // namespace platform::vb
