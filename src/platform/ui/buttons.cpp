/*
 * Holds the state changes of command buttons, check boxes and option buttons, and turns typed
 * characters into clicks. Characters arrive in ApplyChar from Control::DeliverKey, after the key
 * events have run. Check boxes and option buttons send user clicks and code alike through
 * SetValue, which stores the new state before it raises Click, so a handler reads the new value.
 */
#include "platform/ui/buttons.h"

#include "platform/basic/runtime.h"
#include "platform/ui/form.h"

namespace platform::ui {

void CommandButton::SetDefault(bool on) {
  // One default button per window.
  if (on)
    for (Control* c : Parent().Controls())
      if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->default_ = false;
  default_ = on;
}

void CommandButton::SetCancel(bool on) {
  if (on)
    for (Control* c : Parent().Controls())
      if (auto* b = dynamic_cast<CommandButton*>(c); b && b != this) b->cancel_ = false;
  cancel_ = on;
}

std::string CommandButton::DisplayText() const { return "[" + ShownCaption(caption_) + "]"; }

void CommandButton::ApplyChar(int keyAscii) {
  if (keyAscii == 13 || keyAscii == 32) Click();
}

void CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  // Writing the current value raises no Click, so a handler that writes the same value back does
  // not recurse.
  if (value == value_) return;
  value_ = value;
  Click();
}

void CheckBox::SetDefaultValue(const platform::Value& value) {
  SetValue(value.IsEmpty() ? vbUnchecked : vb::CInt(value));
}

// Greyed (2) becomes checked (1), then 0, then 1 again: a user's click never produces greyed.
void CheckBox::ApplyClick() { SetValue(value_ == vbChecked ? vbUnchecked : vbChecked); }

void CheckBox::ApplyChar(int keyAscii) {
  if (keyAscii == 32) ApplyClick();
}

std::string CheckBox::DisplayText() const {
  const char* box = value_ == vbChecked ? "[X] " : value_ == vbGrayed ? "[-] " : "[ ] ";
  return box + ShownCaption(caption_);
}

std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> out;
  for (Control* c : Parent().Controls()) {
    auto* o = dynamic_cast<OptionButton*>(c);
    if (o && o != this && o->Container() == Container()) out.push_back(o);
  }
  return out;
}

void OptionButton::SetValue(bool value) {
  if (!value) {
    value_ = false;
    return;
  }
  // Writes the field directly, so the buttons being cleared raise no Click, and does it before
  // Click so handlers see one choice.
  for (OptionButton* o : Group()) o->value_ = false;
  if (value_) return;
  value_ = true;
  Click();
}

void OptionButton::ApplyChar(int keyAscii) {
  if (keyAscii == 32) SetValue(true);
}

// One pass over the group, as a window walks its tab order often: a chosen button that can take
// the focus holds the group's tab stop, else the group's first by tab index does.
bool OptionButton::TabCandidate() const {
  if (value_) return true;
  bool earlierOne = false;
  for (OptionButton* o : Group()) {
    // Skipping unfocusable buttons keeps the group reachable: with tab indexes 3, 5 and 7, none
    // chosen and 3 disabled, 5 holds the stop.
    if (!o->CanFocus()) continue;
    if (o->value_) return false;
    if (o->TabIndex() < TabIndex()) earlierOne = true;
  }
  return !earlierOne;
}

std::string OptionButton::DisplayText() const { return (value_ ? "(o) " : "( ) ") + ShownCaption(caption_); }

}  // namespace platform::ui
