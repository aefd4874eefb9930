#pragma once
// What the individual edition's tests share: a started program, and filling and checking a
// data control whatever its kind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"
#include "support/test_mirest.h"

namespace varno::testing {

class MirestTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  Mirest& p() { return t.program(); }
  // A control of a window by name; fails the test when the window or the control is missing.
  platform::ui::Control& ControlOf(const std::string& window, const std::string& control) {
    PageWindow* w = p().Windows().PageWindowByName(window);
    if (w == nullptr) throw std::runtime_error("no window " + window);
    platform::ui::Control* c = w->FindControl(control);
    if (c == nullptr) throw std::runtime_error("no control " + window + "." + control);
    return *c;
  }
  TestMirest t;
};

// Gives a data control a value as code would: a text, "Yes", a tick, a choice, or every mask
// position filled with 1.
inline void FillControl(platform::ui::Control& c) {
  using namespace platform::ui;
  if (auto* box = dynamic_cast<MaskEdBox*>(&c)) {
    std::string text = box->Mask();
    for (char& ch : text) {
      if (ch == '#') ch = '1';
    }
    box->SetText(box->Mask().empty() ? "1234" : text);
  } else if (auto* text = dynamic_cast<TextBox*>(&c)) {
    text->SetText("filled");
  } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    combo->SetText("Yes");
  } else if (auto* check = dynamic_cast<CheckBox*>(&c)) {
    check->SetValue(1);
  } else if (auto* option = dynamic_cast<OptionButton*>(&c)) {
    option->SetValue(true);
  } else if (auto* label = dynamic_cast<Label*>(&c)) {
    label->SetCaption("filled");
  } else {
    ADD_FAILURE() << "no rule to fill " << c.Name();
  }
}

// True when a data control holds no value (a masked box may still show its empty pattern).
inline bool IsEmptyControl(const platform::ui::Control& c) {
  using namespace platform::ui;
  if (auto* box = dynamic_cast<const MaskEdBox*>(&c)) return box->ClipText().empty();
  if (auto* text = dynamic_cast<const TextBox*>(&c)) return text->Text().empty();
  if (auto* combo = dynamic_cast<const ComboBox*>(&c)) return combo->Text().empty();
  if (auto* check = dynamic_cast<const CheckBox*>(&c)) return check->Value() == 0;
  if (auto* option = dynamic_cast<const OptionButton*>(&c)) return !option->Value();
  if (auto* label = dynamic_cast<const Label*>(&c)) return label->Caption().empty();
  return false;
}

}  // namespace varno::testing
