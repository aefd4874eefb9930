/*
 * Turns the flat control list of a form into ordered menus and lets a click or a shortcut key
 * reach an item. MenusIn serves both the top menus and the items of one menu, with the container
 * as the only difference. Shortcut text is parsed once, when it is set, and later key presses are
 * compared with the stored key code and shift mask. Clicks and shortcut searches both depend on
 * Reachable, which looks at the item, the menus above it and the window.
 */
#include "platform/ui/menu.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace platform::ui {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The items built in `container` in menu order.
std::vector<Menu*> MenusIn(const Form& form, const Control* container) {
  std::vector<Menu*> out;
  std::set<std::string> arraysDone;
  const auto controls = form.ControlsIn(container);
  for (Control* c : controls) {
    auto* m = dynamic_cast<Menu*>(c);
    if (!m) continue;
    if (m->Index() < 0) {
      out.push_back(m);
      continue;
    }
    // The first element met places the whole array, and later ones are skipped. Controls a(2), b,
    // a(1) come out as a(1), a(2), b. Names are compared in upper case, so spellings that differ
    // only in case are one array.
    if (!arraysDone.insert(Upper(m->Name())).second) continue;
    std::vector<Menu*> elements;
    for (Control* o : controls)
      if (auto* e = dynamic_cast<Menu*>(o); e && e->Index() >= 0 && Upper(e->Name()) == Upper(m->Name()))
        elements.push_back(e);
    std::sort(elements.begin(), elements.end(), [](Menu* a, Menu* b) { return a->Index() < b->Index(); });
    out.insert(out.end(), elements.begin(), elements.end());
  }
  return out;
}

bool ParseShortcut(const std::string& text, int& keyCode, int& shift) {
  keyCode = 0;
  shift = 0;
  std::string s = Upper(text);
  // "^N", "+{DEL}" style prefixes.
  std::size_t i = 0;
  // Stopping before the last character leaves something to be the key: "^N" gives Ctrl and "N",
  // while "^" alone stays as the key and is refused below.
  while (i + 1 < s.size() && (s[i] == '^' || s[i] == '%' || (s[i] == '+' && s.size() > 1))) {
    shift |= s[i] == '^' ? vbCtrlMask : s[i] == '%' ? vbAltMask : vbShiftMask;
    ++i;
  }
  s = s.substr(i);
  // "CTRL+SHIFT+N" style.
  for (;;) {
    if (s.rfind("CTRL+", 0) == 0) {
      shift |= vbCtrlMask;
      s = s.substr(5);
    } else if (s.rfind("SHIFT+", 0) == 0) {
      shift |= vbShiftMask;
      s = s.substr(6);
    } else if (s.rfind("ALT+", 0) == 0) {
      shift |= vbAltMask;
      s = s.substr(4);
    } else {
      break;
    }
  }
  if (!s.empty() && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
  // For letters and digits the key code is the upper-case ASCII code, so "n" gives 78.
  if (s.size() == 1 && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= '0' && s[0] <= '9'))) {
    keyCode = static_cast<unsigned char>(s[0]);
  } else if (s.size() >= 2 && s[0] == 'F' && std::all_of(s.begin() + 1, s.end(), ::isdigit)) {
    int f = std::stoi(s.substr(1));
    if (f < 1 || f > 16) return false;
    keyCode = vbKeyF1 + f - 1;
  } else if (s == "DEL" || s == "DELETE") {
    keyCode = vbKeyDelete;
  } else if (s == "INS" || s == "INSERT") {
    keyCode = vbKeyInsert;
  } else if (s == "BKSP" || s == "BACKSPACE") {
    keyCode = vbKeyBack;
  } else {
    return false;
  }
  return true;
}

}  // namespace

Menu::Menu(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetTabStop(false);
  if (parent.container && !dynamic_cast<Menu*>(parent.container)) throw RuntimeError(kErrInvalidCall);
}

// Parsing fills locals first, so a refused text leaves the former shortcut whole. An empty text
// stores key 0, which MatchesShortcut never matches.
void Menu::SetShortcut(std::string shortcut) {
  int key = 0, shift = 0;
  if (!shortcut.empty() && !ParseShortcut(shortcut, key, shift))
    throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  shortcut_ = std::move(shortcut);
  shortcutKey_ = key;
  shortcutShift_ = shift;
}

Menu* Menu::ParentMenu() const { return dynamic_cast<Menu*>(Container()); }

std::vector<Menu*> Menu::Items() const { return MenusIn(Parent(), this); }

bool Menu::Reachable() const {
  for (const Menu* m = this; m; m = m->ParentMenu())
    if (!m->Visible() || !m->Enabled()) return false;
  const Form& f = Parent();
  return f.IsLoaded() && f.Visible() && f.Enabled();
}

bool Menu::MatchesShortcut(int keyCode, int shift) const {
  // The shift state must match exactly: Ctrl+Shift+N does not choose a Ctrl+N item. Other bits in
  // the argument are ignored.
  return shortcutKey_ != 0 && shortcutKey_ == keyCode &&
         shortcutShift_ == (shift & (vbShiftMask | vbCtrlMask | vbAltMask));
}

void Menu::CopyDesignFrom(const Control& other) {
  Control::CopyDesignFrom(other);
  SetVisible(other.Visible());
  if (auto* m = dynamic_cast<const Menu*>(&other)) {
    caption_ = m->caption_;
    checked_ = m->checked_;
  }
}

std::string Menu::DisplayText() const {
  std::string text = IsSeparator() ? std::string("-") : ShownCaption(caption_);
  if (checked_) text = "[X] " + text;
  if (!shortcut_.empty()) text += "\t" + shortcut_;
  return text;
}

void Menu::ApplyClick() {
  if (!Reachable() || IsSeparator()) return;
  Click();
}

std::vector<Menu*> TopMenus(const Form& form) { return MenusIn(form, nullptr); }

Menu* MenuForShortcut(const Form& form, int keyCode, int shift) {
  auto search = [&](const Form& f) -> Menu* {
    // An unreachable match is passed over, so a later item with the same key can still answer.
    for (Control* c : f.Controls())
      if (auto* m = dynamic_cast<Menu*>(c); m && m->MatchesShortcut(keyCode, shift) && m->Reachable()) return m;
    return nullptr;
  };
  if (Menu* m = search(form)) return m;
  MdiForm* main = form.App().MainWindow();
  // The child window's own menus come first; the main window is searched only when they give
  // nothing.
  if (form.MDIChild() && main && static_cast<const Form*>(main) != &form) return search(*main);
  return nullptr;
}

}  // namespace platform::ui
