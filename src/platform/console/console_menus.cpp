// The text front end choosing menu items.
#include <ostream>

#include "platform/console/console.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform::console {

using namespace platform::ui;

namespace {

bool MenuNameMatches(const std::string& typed, const Menu& m) {
  auto ref = ParseControlRef(typed);
  if (!ref || ref->parts.size() != 1) return false;
  return EqualsNoCase(ref->parts[0], m.Name()) && ref->index.value_or(-1) == m.Index();
}

// The item a typed step names among `level`; among equal captions, the one on the screen wins.
Menu* MatchingItem(const std::vector<Menu*>& level, const std::string& typed) {
  Menu* found = nullptr;
  for (Menu* m : level) {
    if (m->IsSeparator()) continue;
    if (!MenuCaptionMatches(typed, m->Caption()) && !MenuNameMatches(typed, *m)) continue;
    if (!found || (!(found->Visible() && found->Enabled()) && m->Visible() && m->Enabled())) found = m;
  }
  return found;
}

// A menu's name alone: the chain of menus from the top menu down to it; empty when `typed` is a
// caption of the menu bar or names no menu.
std::vector<Menu*> NamedMenuChain(Form& window, const std::string& typed) {
  std::vector<Menu*> chain;
  for (Menu* m : TopMenus(window))
    if (!m->IsSeparator() && MenuCaptionMatches(typed, m->Caption())) return chain;
  auto ref = ParseControlRef(typed);
  if (!ref || ref->parts.size() != 1) return chain;
  if (auto* m = dynamic_cast<Menu*>(window.FindControl(ref->parts[0], ref->index.value_or(-1)))) {
    for (Menu* p = m; p; p = p->ParentMenu()) chain.insert(chain.begin(), p);
  }
  return chain;
}

}  // namespace

Form* Console::MenuWindow() const {
  Form* active = app_.ActiveForm();
  if (active && active != app_.MainWindow()) {
    for (Menu* m : TopMenus(*active))
      if (m->Visible()) return active;
  }
  if (app_.MainWindow()) return app_.MainWindow();
  return active;
}

void Console::ShowMenuItems(const Menu& menu) {
  out_ << "[MENU] " << ShownCaption(menu.Caption()) << '\n';
  for (Menu* item : menu.Items()) {
    if (!item->Visible()) continue;
    out_ << "  " << item->DisplayText();
    if (!item->IsSeparator() && !item->Items().empty()) out_ << " >";
    if (!item->Enabled()) out_ << " (disabled)";
    out_ << '\n';
  }
}

void Console::CmdMenu(const std::string& args) {
  const std::vector<std::string> path = SplitMenuPath(Trim(args));
  if (path.empty() || path[0].empty()) {
    Error("menu needs a path, e.g. menu File > Save As");
    return;
  }
  Form* window = MenuWindow();
  if (!window) {
    Error("there is no menu bar");
    return;
  }
  if (Blocked(*window)) return;
  // A menu's name alone: its menus open first, then it is chosen.
  const std::vector<Menu*> named = path.size() == 1 ? NamedMenuChain(*window, path[0]) : std::vector<Menu*>{};
  RunMenuPath(*window, path, named);
}

Menu* Console::MenuStep(const std::vector<Menu*>& level, const std::string& typed, Menu* named, const Menu* current,
                        bool last) {
  Menu* found = named ? named : MatchingItem(level, typed);
  const std::string shown = named ? ShownCaption(named->Caption()) : typed;
  if (!found) {
    Error("no menu item '" + shown + "'" + (current ? " in '" + ShownCaption(current->Caption()) + "'" : ""));
    return nullptr;
  }
  if (!found->Visible()) {
    Error("menu item '" + shown + "' is not shown");
    return nullptr;
  }
  if (!found->Enabled()) {
    Error("menu item '" + shown + "' is disabled");
    return nullptr;
  }
  if (!found->Reachable()) {
    Error("menu item '" + shown + "' cannot be reached (its window is hidden or disabled)");
    return nullptr;
  }
  if (!last && found->Items().empty()) {
    Error("menu item '" + shown + "' has no items");
    return nullptr;
  }
  return found;
}

std::vector<Menu*> Console::MenuChain(Form& window, const std::vector<std::string>& path) {
  if (path.size() == 1) {
    std::vector<Menu*> named = NamedMenuChain(window, path[0]);
    if (!named.empty()) return named;
  }
  std::vector<Menu*> chain;
  std::vector<Menu*> level = TopMenus(window);
  for (const std::string& typed : path) {
    Menu* found = MatchingItem(level, typed);
    if (!found) {
      Error("no menu item '" + typed + "'" +
            (chain.empty() ? std::string() : " in '" + ShownCaption(chain.back()->Caption()) + "'"));
      return {};
    }
    chain.push_back(found);
    level = found->Items();
  }
  return chain;
}

void Console::RunMenuPath(Form& window, const std::vector<std::string>& path, const std::vector<Menu*>& named) {
  std::vector<Menu*> level = TopMenus(window);
  Menu* current = nullptr;
  const std::size_t steps = named.empty() ? path.size() : named.size();
  for (std::size_t i = 0; i < steps; ++i) {
    Menu* found = MenuStep(level, named.empty() ? path[i] : std::string(), named.empty() ? nullptr : named[i], current,
                           i + 1 == steps);
    if (!found) return;
    // Opening a menu raises its Click; so does choosing an item. A chosen item may remove itself
    // (a location's Delete entry), so it is not touched after its click; a menu with items is only
    // opened by it.
    const bool opensMenu = !found->Items().empty();
    found->UserClick();
    if (Finished()) return;
    if (!opensMenu) return;
    current = found;
    level = found->Items();
  }
  if (current && !current->Items().empty() && current->Parent().IsLoaded()) ShowMenuItems(*current);
}

}  // namespace platform::console
