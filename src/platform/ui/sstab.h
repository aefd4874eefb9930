#pragma once
// SSTab: the tab strip. Tabs (count), Tab (the selected tab: setting it runs the same Click
// handling as a user's click, with the previous tab), TabCaption of the selected tab, TabEnabled.
// While the strip is disabled, selecting a tab changes Tab without Click (the strip renames its
// tabs that way).
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class SSTab : public Control {
 public:
  SSTab(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "SSTab"; }

  int Tabs() const { return static_cast<int>(captions_.size()); }
  // At least 1 (RuntimeError 380); the selected tab moves into range.
  void SetTabs(int count);
  int Tab() const { return tab_; }
  // 0 .. Tabs-1 (RuntimeError 380). When it changes and the strip is enabled: Click(previous).
  void SetTab(int tab);
  // The caption of the selected tab (blanks kept).
  const std::string& TabCaption() const { return captions_[static_cast<std::size_t>(tab_)]; }
  void SetTabCaption(std::string caption) { captions_[static_cast<std::size_t>(tab_)] = std::move(caption); }
  // Any tab's caption, for showing the strip.
  const std::string& TabCaptionAt(int tab) const;
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool on);
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool on);

  // The strip's Click, with the previously selected tab (hides the controls' Click).
  Event<int> Click;

  // The user clicks tab `tab`: nothing when the strip, the window or that tab is disabled or
  // hidden, or when it is already selected; else as SetTab.
  void UserSelectTab(int tab);
  // The user steps to the next (step 1) or previous (-1) usable tab, round from the last to the
  // first, as the desktop's tab keys do.
  void UserStepTab(int step);

  // The desktop's tab keys: Ctrl+Tab and Ctrl+Page Down step forward, Ctrl+Shift+Tab and Ctrl+Page
  // Up back (1 or -1); 0 for any other key.
  static int TabStepOfKey(int keyCode, int shift);
  // The strip those keys step in a window: its own visible strip, or for a child window of the
  // main window the main window's; nullptr when there is none.
  static SSTab* StripForKeys(Form& form);

  // The captions, the selected one marked "[...]".
  std::string DisplayText() const override;

 protected:
  void ApplyClick() override {}
  void ApplyKeyDown(int keyCode, int shift) override;

 private:
  void Check(int tab) const;
  std::vector<std::string> captions_;
  std::vector<bool> enabled_;
  std::vector<bool> visible_;
  int tab_ = 0;
};

}  // namespace platform::ui
