/*
 * Fires a periodic event by comparing a stored due time with the clock seconds passed in. Restart
 * computes the due time whenever the interval or the enabled state is set, and FireIfDue moves it
 * on after each firing. The timer is registered with the application from construction to
 * destruction.
 */
#include "platform/ui/timer.h"

#include "platform/basic/clock.h"
#include "platform/ui/application.h"

namespace platform::ui {

namespace {

std::optional<double> ClockSeconds(const Application& app) {
  if (!app.Clock()) return std::nullopt;
  return app.Clock()->Now() * 86400.0;
}

}  // namespace

Timer::Timer(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
  App().RegisterTimer(this);
}

Timer::~Timer() { App().UnregisterTimer(this); }

void Timer::Restart() {
  due_.reset();
  if (interval_ <= 0 || !Enabled()) return;
  if (auto now = ClockSeconds(App())) due_ = *now + static_cast<double>(interval_) / 1000.0;
}

void Timer::SetInterval(long milliseconds) {
  if (milliseconds < 0 || milliseconds > 65535) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  interval_ = milliseconds;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  Restart();
}

std::optional<double> Timer::DueAt() const {
  if (interval_ <= 0 || !Enabled() || !Parent().IsLoaded()) return std::nullopt;
  return due_;
}

bool Timer::FireIfDue(double nowSeconds) {
  if (interval_ <= 0 || !Enabled() || !Parent().IsLoaded()) {
    due_.reset();
    return false;
  }
  const double period = static_cast<double>(interval_) / 1000.0;
  // Without a due time, for example when Restart found no clock, the first call starts the count
  // instead of firing.
  if (!due_) {
    due_ = nowSeconds + period;
    return false;
  }
  // Half a millisecond of slack for the day-fraction arithmetic of the clock.
  if (nowSeconds + 0.0005 < *due_) return false;
  // Counted from now, not from the old due time, so missed periods are dropped: due at 10 with a
  // period of 1, a call at 13.5 fires once and sets 14.5. It is set before Tick so that a handler
  // which changes the interval keeps its own due time.
  due_ = nowSeconds + period;
  Tick();
  return true;
}

}  // namespace platform::ui
