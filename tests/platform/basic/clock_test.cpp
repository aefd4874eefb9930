/*
 * Checks the two clocks and the random numbers that can be seeded from a clock. The manual clock
 * is set and moved by hand, so its times are known in advance; the system clock is read as it runs
 * and is only checked within tolerances. Equal seeds, or clocks at the same time, must give equal
 * sequences, which Draws collects for comparison.
 */
#include "platform/basic/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/basic/runtime.h"

namespace platform {
namespace {

TEST(ManualClock, SetsAndAdvances) {
  ManualClock clock;
  clock.SetDateTime(2025, 1, 5, 23, 59, 30);
  EXPECT_DOUBLE_EQ(clock.Now(), vb::DateSerial(2025, 1, 5) + vb::TimeSerial(23, 59, 30));
  EXPECT_NEAR(clock.Timer(), 86370.0, 1e-6);
  clock.Advance(60);  // past midnight
  EXPECT_EQ(vb::Day(clock.Now()), 6);
  EXPECT_EQ(vb::Second(clock.Now()), 30);
  EXPECT_NEAR(clock.Timer(), 30.0, 1e-6);
  clock.Advance(0.25);
  EXPECT_NEAR(clock.Timer(), 30.25, 1e-6);
  clock.Set(45662.5);
  // The fraction of the date is the time of day: 0.5 x 86400 = 43200 seconds.
  EXPECT_NEAR(clock.Timer(), 43200.0, 1e-6);
}

TEST(SystemClock, NowAndTimerAgree) {
  SystemClock clock;
  const double now = clock.Now();
  const double timer = clock.Timer();
  EXPECT_GE(timer, 0.0);
  EXPECT_LT(timer, 86400.0);
  EXPECT_GT(now, vb::DateSerial(2020, 1, 1));
  const double seconds_of_now = (now - std::floor(now)) * 86400.0;
  EXPECT_NEAR(seconds_of_now, std::round(seconds_of_now), 1e-3) << "Now has whole seconds";
  const double diff = std::fabs(seconds_of_now - std::floor(timer));
  // Midnight may fall between the two readings: 86399 against 0 differs by 86399, which counts as
  // close.
  EXPECT_TRUE(diff <= 2.0 || diff >= 86398.0) << seconds_of_now << " vs " << timer;
}

std::vector<double> Draws(Random& r, int n) {
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(r.Next());
  return out;
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
  Random a(42), b(42), c(43);
  const std::vector<double> da = Draws(a, 1000);
  EXPECT_EQ(da, Draws(b, 1000));
  EXPECT_NE(da, Draws(c, 1000));
  double sum = 0;
  for (double d : da) {
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
    sum += d;
  }
  EXPECT_NEAR(sum / 1000.0, 0.5, 0.05);
}

TEST(Random, SeedsFromTheClock) {
  ManualClock clock;
  Random a(clock), b(clock);
  EXPECT_EQ(Draws(a, 10), Draws(b, 10));
  clock.Advance(1);
  b.Randomize(clock);
  a.Randomize(ManualClock());
  EXPECT_NE(Draws(a, 10), Draws(b, 10));
}

}  // namespace
}  // namespace platform
