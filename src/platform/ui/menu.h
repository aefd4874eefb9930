#pragma once
// Menus: a top menu is built on its window, an item inside its menu:
//
//   Menu mnuFile{*this, "mnuFile"};                 // caption "&File"
//   Menu mnuNew{mnuFile, "mnuNew"};                 // caption "&New", shortcut "Ctrl+N"
//   ControlArray<Menu> mnufilearray{mnuFile, "mnufilearray", 1};
//
// Caption "-" is a separator. Click runs when the user chooses the item; a top menu's Click runs
// when it opens (the user opens it before choosing an item). A shortcut key pressed anywhere in the
// window (or in a child of the main window) clicks its item.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class Menu : public Control {
 public:
  Menu(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "Menu"; }
  bool TakesFocus() const override { return false; }
  bool OccupiesMenuBar() const override { return Container() == nullptr; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool IsSeparator() const { return caption_ == "-"; }
  bool Checked() const { return checked_; }
  void SetChecked(bool on) { checked_ = on; }
  // "Ctrl+N", "Ctrl+O", "F1", "Shift+Del" ... (empty: none). RuntimeError 380 when not understood.
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(std::string shortcut);
  bool WindowList() const { return windowList_; }
  void SetWindowList(bool on) { windowList_ = on; }

  // The menu holding this item (nullptr for a top menu).
  Menu* ParentMenu() const;
  // The items of this menu in menu order (the elements of a menu array together, by Index).
  std::vector<Menu*> Items() const;
  // Visible and enabled, and so is every menu above it, on a loaded, visible, enabled window.
  bool Reachable() const;
  // Whether the shortcut is this key.
  bool MatchesShortcut(int keyCode, int shift) const;

  // A menu array element loaded at run time takes the lowest element's caption, Checked,
  // Enabled and Visible.
  void CopyDesignFrom(const Control& other) override;

  std::string DisplayText() const override;

 protected:
  void ApplyClick() override;

 private:
  std::string caption_;
  bool checked_ = false;
  std::string shortcut_;
  int shortcutKey_ = 0;
  int shortcutShift_ = 0;
  bool windowList_ = false;
};

// The top menus of a window, in menu order.
std::vector<Menu*> TopMenus(const Form& form);
// The reachable menu item of the window (or, for a child window, of the main window) whose
// shortcut is this key; nullptr when none.
Menu* MenuForShortcut(const Form& form, int keyCode, int shift);

}  // namespace platform::ui
