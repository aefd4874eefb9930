#pragma once
// Timer: Interval (milliseconds, 0 stops it), Enabled, and its Timer event (named Tick here, as
// a member cannot share its class's name). The application's event pump fires it from the clock
// (Application::DoEvents / FireDueTimers): once per pump when the interval has passed since it
// was started or last fired.
#include <optional>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

class Timer : public Control {
 public:
  Timer(ParentRef parent, std::string name, int index = -1);
  ~Timer() override;
  std::string Kind() const override { return "Timer"; }
  bool TakesFocus() const override { return false; }

  long Interval() const { return interval_; }
  // 0 .. 65535 (RuntimeError 380 otherwise); restarts the count.
  void SetInterval(long milliseconds);
  // Enabling restarts the count.
  void SetEnabled(bool enabled) override;

  // The Timer event.
  Event<> Tick;

  // Used by the event pump: fires when due at `nowSeconds` (clock seconds); returns whether it
  // fired.
  bool FireIfDue(double nowSeconds);
  // When it fires next (clock seconds), if it runs and has been started.
  std::optional<double> DueAt() const;

 private:
  void Restart();
  long interval_ = 0;
  std::optional<double> due_;
};

}  // namespace platform::ui
