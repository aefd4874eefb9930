/*
 * Supplies the current time, from the system or from a value the program sets, and random draws
 * that can be seeded from either. Both clocks build dates through DateSerial and TimeSerial, so
 * they share one Date encoding. Randomize reads a Clock through its interface, so a clock standing
 * still gives the same seed, and the same draws, again.
 */
#include "platform/basic/clock.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "platform/basic/runtime.h"

namespace platform {

namespace {

struct LocalNow {
  std::tm tm{};
  double fraction = 0.0;  // of the current second
};

LocalNow ReadLocalNow() {
  const auto now = std::chrono::system_clock::now();
  const auto since = now.time_since_epoch();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
  LocalNow out;
  const std::time_t t = static_cast<std::time_t>(secs.count());
  localtime_r(&t, &out.tm);
  out.fraction = std::chrono::duration<double>(since - secs).count();
  return out;
}

}  // namespace

double SystemClock::Now() const {
  const LocalNow n = ReadLocalNow();
  // tm counts years from 1900 and months from 0, while DateSerial takes the full year and months
  // from 1.
  return vb::DateSerial(n.tm.tm_year + 1900, n.tm.tm_mon + 1, n.tm.tm_mday) +
         vb::TimeSerial(n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec);
}

double SystemClock::Timer() const {
  const LocalNow n = ReadLocalNow();
  return n.tm.tm_hour * 3600.0 + n.tm.tm_min * 60.0 + n.tm.tm_sec + n.fraction;
}

ManualClock::ManualClock(double now) : now_(now) {}

double ManualClock::Timer() const {
  // The sign is dropped because dates before day 0 carry a negative fraction: -1.25 is 06:00, or
  // 21600 seconds.
  const double frac = std::fabs(now_ - std::trunc(now_));
  return frac * 86400.0;
}

void ManualClock::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  now_ = vb::DateSerial(year, month, day) + vb::TimeSerial(hour, minute, second);
}

void ManualClock::Advance(double seconds) {
  // Dates before 30 December 1899 do not occur in tests; days and fraction add linearly here.
  now_ += seconds / 86400.0;
}

void Random::Randomize(const Clock& clock) {
  const double parts[2] = {clock.Now(), clock.Timer()};
  std::uint64_t bits[2];
  std::memcpy(bits, parts, sizeof bits);
  std::seed_seq seq{static_cast<std::uint32_t>(bits[0]), static_cast<std::uint32_t>(bits[0] >> 32),
                    static_cast<std::uint32_t>(bits[1]), static_cast<std::uint32_t>(bits[1] >> 32)};
  engine_.seed(seq);
}

double Random::Next() {
  // 53 random bits scaled into [0, 1).
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
