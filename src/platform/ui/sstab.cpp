/*
 * Holds the tabs as three parallel vectors (caption, enabled, visible) of equal length, plus the
 * index of the selected one. Code selects through SetTab, which ignores the tab's own flags; the
 * user's clicks and keys test those flags first and then end in SetTab, the one place that raises
 * Click.
 */
#include "platform/ui/sstab.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform::ui {

namespace {

[[noreturn]] void BadValue() { throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value"); }

}  // namespace

// Starts with "Tab 0" to "Tab 2", so the selected index is valid from the start; TabCaption reads
// it unchecked.
SSTab::SSTab(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) { SetTabs(3); }

void SSTab::SetTabs(int count) {
  if (count < 1) BadValue();
  // Read before the resize, because Tabs() is the size of captions_. Only tabs from this index on
  // get a default caption.
  const int old = Tabs();
  captions_.resize(static_cast<std::size_t>(count));
  enabled_.resize(static_cast<std::size_t>(count), true);
  visible_.resize(static_cast<std::size_t>(count), true);
  for (int i = old; i < count; ++i) captions_[static_cast<std::size_t>(i)] = "Tab " + std::to_string(i);
  // Moves the selection without Click. Going from 5 tabs to 2 with tab 4 selected leaves tab 1.
  if (tab_ >= count) tab_ = count - 1;
}

void SSTab::Check(int tab) const {
  if (tab < 0 || tab >= Tabs()) BadValue();
}

void SSTab::SetTab(int tab) {
  Check(tab);
  if (tab == tab_) return;
  const int previous = tab_;
  // Stored before Click, so the handler sees the new tab in Tab() and gets the old one as its
  // argument.
  tab_ = tab;
  if (Enabled()) Click(previous);
}

const std::string& SSTab::TabCaptionAt(int tab) const {
  Check(tab);
  return captions_[static_cast<std::size_t>(tab)];
}

bool SSTab::TabEnabled(int tab) const {
  Check(tab);
  return enabled_[static_cast<std::size_t>(tab)];
}

void SSTab::SetTabEnabled(int tab, bool on) {
  Check(tab);
  enabled_[static_cast<std::size_t>(tab)] = on;
}

bool SSTab::TabVisible(int tab) const {
  Check(tab);
  return visible_[static_cast<std::size_t>(tab)];
}

void SSTab::SetTabVisible(int tab, bool on) {
  Check(tab);
  visible_[static_cast<std::size_t>(tab)] = on;
}

void SSTab::UserSelectTab(int tab) {
  RunUserAction([&] {
    // Comes first, so a wrong index is an error even on a hidden or disabled strip.
    Check(tab);
    if (!Visible() || !Enabled() || !TabEnabled(tab) || !TabVisible(tab)) return;
    const Form& f = Parent();
    if (!f.IsLoaded() || !f.Visible() || !f.Enabled()) return;
    // Focus moves before the tab changes; if it is refused, the selection stays.
    if (CanFocus() && !FocusByUser()) return;
    SetTab(tab);
  });
}

void SSTab::UserStepTab(int step) {
  if (step == 0) return;
  const int count = Tabs();
  for (int i = 1; i < count; ++i) {
    // The second modulo lifts negative results: with 3 tabs, from tab 0 by -1, it gives (-1 + 3) %
    // 3 = 2.
    const int t = ((tab_ + i * step) % count + count) % count;
    if (TabEnabled(t) && TabVisible(t)) {
      UserSelectTab(t);
      return;
    }
  }
}

int SSTab::TabStepOfKey(int keyCode, int shift) {
  // Ctrl must be down and Alt up. Shift is judged below, as it reverses Tab but rules out the page
  // keys.
  if ((shift & (vbCtrlMask | vbAltMask)) != vbCtrlMask) return 0;
  const bool shifted = (shift & vbShiftMask) != 0;
  if (keyCode == vbKeyTab) return shifted ? -1 : 1;
  if (shifted) return 0;
  if (keyCode == vbKeyPageDown) return 1;
  if (keyCode == vbKeyPageUp) return -1;
  return 0;
}

SSTab* SSTab::StripForKeys(Form& form) {
  for (Control* c : form.Controls())
    if (auto* strip = dynamic_cast<SSTab*>(c); strip && strip->Visible()) return strip;
  // The comparison with the form itself stops the recursion from calling itself on the same window
  // for ever.
  if (form.MDIChild() && form.App().MainWindow() && form.App().MainWindow() != &form)
    return StripForKeys(*form.App().MainWindow());
  return nullptr;
}

void SSTab::ApplyKeyDown(int keyCode, int shift) {
  // Ctrl+Tab is taken by the window; arrows step to the next usable tab.
  if (shift & (vbCtrlMask | vbAltMask)) return;
  int step = keyCode == vbKeyRight ? 1 : keyCode == vbKeyLeft ? -1 : 0;
  if (!step) return;
  // Unlike UserStepTab this does not go round: with no usable tab left in that direction, the
  // selection stays.
  for (int t = tab_ + step; t >= 0 && t < Tabs(); t += step) {
    if (TabEnabled(t) && TabVisible(t)) {
      SetTab(t);
      return;
    }
  }
}

std::string SSTab::DisplayText() const {
  std::string out;
  for (int i = 0; i < Tabs(); ++i) {
    // Hidden tabs are left out, even the selected one. With tab 1 selected and tab 2 hidden, the
    // default captions give "(Tab 0) [Tab 1]".
    if (!visible_[static_cast<std::size_t>(i)]) continue;
    if (!out.empty()) out += " ";
    const std::string& c = captions_[static_cast<std::size_t>(i)];
    out += i == tab_ ? "[" + c + "]" : "(" + c + ")";
  }
  return out;
}

}  // namespace platform::ui
