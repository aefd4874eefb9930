#pragma once
// Command buttons, check boxes and option buttons.
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

class CommandButton : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "CommandButton"; }
  bool TakesEnterKey() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Enter clicks the default button of the window; Esc its cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);
  // Setting Value to True clicks the button.
  bool Value() const { return false; }
  void SetValue(bool on) {
    if (on) Click();
  }

  std::string DisplayText() const override;

 protected:
  void ApplyChar(int keyAscii) override;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

// Value 0 unchecked, 1 checked, 2 greyed. Click on every change of Value, by the user or code.
class CheckBox : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "CheckBox"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment) { alignment_ = alignment; }
  int Value() const { return value_; }
  // RuntimeError 380 outside 0..2. Raises Click when the value changes.
  void SetValue(int value);
  // The default value is Value, as a number; an empty value writes 0.
  platform::Value DefaultValue() const override { return platform::Value(value_); }
  void SetDefaultValue(const platform::Value& value) override;

  std::string DisplayText() const override;

 protected:
  // A click or the space bar: unchecked or greyed becomes checked, checked becomes unchecked.
  void ApplyClick() override;
  void ApplyChar(int keyAscii) override;

 private:
  std::string caption_;
  int alignment_ = vbLeftJustify;
  int value_ = vbUnchecked;
};

// One group per container (frame, picture box or the window). Setting one True clears the others
// of its group and raises Click; all False is allowed.
class OptionButton : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "OptionButton"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment) { alignment_ = alignment; }
  bool Value() const { return value_; }
  // True: the other options of the group become False, then Click (when this one was False).
  // False: no event.
  void SetValue(bool value);
  // The default value is Value, a Boolean.
  platform::Value DefaultValue() const override { return platform::Value(value_); }
  void SetDefaultValue(const platform::Value& value) override { SetValue(value.ToBoolean()); }

  // The other option buttons of the same container.
  std::vector<OptionButton*> Group() const;

  std::string DisplayText() const override;

 protected:
  void ApplyClick() override { SetValue(true); }
  void ApplyChar(int keyAscii) override;
  bool TabCandidate() const override;

 private:
  std::string caption_;
  int alignment_ = vbLeftJustify;
  bool value_ = false;
};

}  // namespace platform::ui
