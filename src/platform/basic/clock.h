#pragma once
// Time and random numbers as services, so that tests can fix them.
#include <cstdint>
#include <random>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // VB's Now: the local date and time as a Date (days since 30 December 1899).
  virtual double Now() const = 0;
  // VB's Timer: seconds since local midnight, with fractions.
  virtual double Timer() const = 0;
};

// The system's local time. Now() has whole seconds, as VB's Now.
class SystemClock : public Clock {
 public:
  double Now() const override;
  double Timer() const override;
};

// A clock that stands still until told: set it to a Date, or advance it by seconds.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double now = 45658.5);  // 1 January 2025, 12:00
  double Now() const override { return now_; }
  double Timer() const override;
  void Set(double now) { now_ = now; }
  void SetDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void Advance(double seconds);

 private:
  double now_;
};

// VB's Rnd: uniform draws in [0, 1). Seeded from a clock (VB's Randomize) or from a fixed seed
// in tests.
class Random {
 public:
  explicit Random(const Clock& clock) { Randomize(clock); }
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  void Randomize(const Clock& clock);
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  double Next();

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
