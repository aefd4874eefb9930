/*
 * Keeps the values of the scroll bar, the progress bar and the up-down control inside their ranges
 * and raises the events that follow a move. The SetValue methods reject a value outside the range,
 * while user actions clamp or wrap first, so they don't run into that error. Values are stored
 * before events run, so a handler reads the new one.
 */
#include "platform/ui/scrollbars.h"

#include <algorithm>
#include <sstream>

#include "platform/ui/application.h"
#include "platform/ui/textbox.h"

namespace platform::ui {

namespace {

[[noreturn]] void BadValue() { throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value"); }

}  // namespace

int ScrollBar::Clamp(int value) const {
  // The ends are sorted because std::clamp needs the lower bound first. With Min 100 and Max 0, a
  // value of 120 becomes 100.
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  return std::clamp(value, lo, hi);
}

void ScrollBar::SetValue(int value) {
  if (Clamp(value) != value) BadValue();
  // An unchanged value raises no event, so a Change handler that sets the same value again does
  // not recurse.
  if (value == value_) return;
  value_ = value;
  Change();
}

void ScrollBar::SetMin(int min) {
  if (min < -32768 || min > 32767) BadValue();
  min_ = min;
  // The new bound is stored first and the value clamped to it, so SetValue accepts it. With Value
  // 50, a new bound that leaves 30 as the nearest end moves it to 30 and raises Change.
  if (Clamp(value_) != value_) SetValue(Clamp(value_));
}

void ScrollBar::SetMax(int max) {
  if (max < -32768 || max > 32767) BadValue();
  max_ = max;
  if (Clamp(value_) != value_) SetValue(Clamp(value_));
}

void ScrollBar::SetSmallChange(int change) {
  if (change < 1 || change > 32767) BadValue();
  smallChange_ = change;
}

void ScrollBar::SetLargeChange(int change) {
  if (change < 1 || change > 32767) BadValue();
  largeChange_ = change;
}

void ScrollBar::UserScroll(int value) {
  RunUserAction([&] {
    if (!Enabled() || !Visible()) return;
    const int target = Clamp(value);
    if (target == value_) return;
    // Stored directly, not through SetValue, because Scroll has to run before Change.
    value_ = target;
    Scroll();
    Change();
  });
}

void ScrollBar::UserStep(int delta) {
  RunUserAction([&] {
    if (!Enabled() || !Visible()) return;
    // A backwards range steps the other way.
    const int sign = max_ >= min_ ? 1 : -1;
    const long target = static_cast<long>(value_) + static_cast<long>(delta) * sign;
    // The bounds of 40000 lie beyond the 16-bit range, so the cast to int keeps the value and
    // Clamp still picks the right end.
    SetValue(Clamp(static_cast<int>(std::clamp(target, -40000L, 40000L))));
  });
}

void ScrollBar::ApplyKeyDown(int keyCode, int /*shift*/) {
  // Down, Right and Page Down move towards Max even when Max is below Min; Home and End go to Min
  // and Max themselves.
  const int sign = max_ >= min_ ? 1 : -1;
  switch (keyCode) {
    case vbKeyUp:
    case vbKeyLeft: SetValue(Clamp(value_ - smallChange_ * sign)); break;
    case vbKeyDown:
    case vbKeyRight: SetValue(Clamp(value_ + smallChange_ * sign)); break;
    case vbKeyPageUp: SetValue(Clamp(value_ - largeChange_ * sign)); break;
    case vbKeyPageDown: SetValue(Clamp(value_ + largeChange_ * sign)); break;
    case vbKeyHome: SetValue(min_); break;
    case vbKeyEnd: SetValue(max_); break;
    default: break;
  }
}

void ProgressBar::SetValue(double value) {
  if (value < min_ || value > max_) BadValue();
  value_ = value;
  // A progress bar shows its step at once, while the code that sets it keeps working.
  App().PaintNow(Parent());
}

void ProgressBar::SetMin(double min) {
  // Equal ends are refused too. To move 0..100 up to 200..300, Max must be set first.
  if (min >= max_) BadValue();
  min_ = min;
  value_ = std::max(value_, min_);
}

void ProgressBar::SetMax(double max) {
  if (max <= min_) BadValue();
  max_ = max;
  value_ = std::min(value_, max_);
}

std::string ProgressBar::DisplayText() const {
  std::ostringstream out;
  out << value_ << " of " << max_;
  return out.str();
}

void UpDown::SetValue(int value) {
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  if (value < lo || value > hi) BadValue();
  if (value == value_) return;
  value_ = value;
  // The text is written before Change runs, so a handler sees value and text agree. A null buddy
  // or another kind of control is skipped.
  if (auto* box = dynamic_cast<TextBox*>(buddy_)) box->SetText(std::to_string(value_));
  Change();
}

void UpDown::Step(int delta) {
  const int lo = std::min(min_, max_);
  const int hi = std::max(min_, max_);
  long target = static_cast<long>(value_) + delta;
  // Wrapping lands on the opposite end and carries no remainder: in 0..10, 9 plus 5 gives 0.
  // Without wrap it gives 10.
  if (target > hi) target = wrap_ ? lo : hi;
  if (target < lo) target = wrap_ ? hi : lo;
  SetValue(static_cast<int>(target));
}

void UpDown::UserUp() {
  RunUserAction([&] {
    if (!Enabled() || !Visible()) return;
    Step(increment_);
    // Runs after the step, and also when the value stayed at its end and no Change was raised.
    UpClick();
  });
}

void UpDown::UserDown() {
  RunUserAction([&] {
    if (!Enabled() || !Visible()) return;
    Step(-increment_);
    DownClick();
  });
}

}  // namespace platform::ui
