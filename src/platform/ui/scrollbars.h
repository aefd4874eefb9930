#pragma once
// Scroll bars, the progress bar and the up-down control.
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

// Value, Min, Max (16-bit, Max may be below Min: the range runs backwards), SmallChange,
// LargeChange. Change on every change of Value (code or user); Scroll while the thumb is dragged.
class ScrollBar : public Control {
 public:
  using Control::Control;

  int Value() const { return value_; }
  // RuntimeError 380 outside the range; Change when it changes.
  void SetValue(int value);
  int Min() const { return min_; }
  int Max() const { return max_; }
  // RuntimeError 380 outside -32768..32767. A Value outside the new range moves to the nearest
  // end (Change).
  void SetMin(int min);
  void SetMax(int max);
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  // RuntimeError 380 outside 1..32767.
  void SetSmallChange(int change);
  void SetLargeChange(int change);

  Event<> Scroll;

  // The user drags the thumb to `value` (clamped to the range): Scroll, then Change.
  void UserScroll(int value);
  // The user clicks an arrow (±SmallChange) or the track (±LargeChange): Change.
  void UserStep(int delta);

  std::string DisplayText() const override { return std::to_string(value_); }

 protected:
  void ApplyKeyDown(int keyCode, int shift) override;

 private:
  int Clamp(int value) const;
  int value_ = 0;
  int min_ = 0;
  int max_ = 32767;
  int smallChange_ = 1;
  int largeChange_ = 1;
};

class HScrollBar : public ScrollBar {
 public:
  using ScrollBar::ScrollBar;
  std::string Kind() const override { return "HScrollBar"; }
};

class VScrollBar : public ScrollBar {
 public:
  using ScrollBar::ScrollBar;
  std::string Kind() const override { return "VScrollBar"; }
};

// ProgressBar: Min, Max, Value. A Value outside Min..Max raises RuntimeError 380 and keeps the old
// value.
class ProgressBar : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "ProgressBar"; }
  bool TakesFocus() const override { return false; }

  double Value() const { return value_; }
  void SetValue(double value);
  double Min() const { return min_; }
  double Max() const { return max_; }
  // RuntimeError 380 when Min would not be below Max; Value moves into the new range.
  void SetMin(double min);
  void SetMax(double max);
  // 0 horizontal, 1 vertical.
  int Orientation() const { return orientation_; }
  void SetOrientation(int orientation) { orientation_ = orientation; }

  std::string DisplayText() const override;

 private:
  double value_ = 0;
  double min_ = 0;
  double max_ = 100;
  int orientation_ = 0;
};

// UpDown: Value stepping by Increment between Min and Max (Wrap: past one end to the other);
// with a buddy text box the value is written into its Text. Change on every step.
class UpDown : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "UpDown"; }

  int Value() const { return value_; }
  void SetValue(int value);
  int Min() const { return min_; }
  void SetMin(int min) { min_ = min; }
  int Max() const { return max_; }
  void SetMax(int max) { max_ = max; }
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }
  // The text box that shows the value (nullptr: none).
  Control* BuddyControl() const { return buddy_; }
  void SetBuddyControl(Control* buddy) { buddy_ = buddy; }

  Event<> UpClick;
  Event<> DownClick;

  // The user clicks the up or the down arrow.
  void UserUp();
  void UserDown();

  std::string DisplayText() const override { return std::to_string(value_); }

 private:
  void Step(int delta);
  int value_ = 0;
  int min_ = 0;
  int max_ = 10;
  int increment_ = 1;
  bool wrap_ = false;
  Control* buddy_ = nullptr;
};

}  // namespace platform::ui
