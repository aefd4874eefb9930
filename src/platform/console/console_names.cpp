// The text front end: windows and controls by the names the commands give.
#include <algorithm>

#include "platform/console/console.h"
#include "platform/console/console_internal.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/toolbar.h"

namespace platform::console {

using namespace platform::ui;

namespace {

// Starts with the closing quote, so a caller writes an opening quote and the typed text in front
// of it.
const char kNotAName[] = "' is not a control name ([WINDOW.]NAME or [WINDOW.]NAME(INDEX))";

}  // namespace

// Takes the first form in the application's list whose name matches without regard to case. Gives
// null without printing, so the caller words the error.
Form* Console::FindWindow(const std::string& name) const {
  for (Form* f : app_.Forms())
    if (EqualsNoCase(f->Name(), name)) return f;
  return nullptr;
}

// The order is the search priority for names typed without a window: the active form, then the
// main window's active child, then the main window. Null and unloaded forms are skipped and a
// repeat keeps its first place, so with the main window itself active the result is main window,
// then child.
std::vector<Form*> Console::DefaultWindows() const {
  std::vector<Form*> out;
  auto add = [&](Form* f) {
    if (f && f->IsLoaded() && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  };
  add(app_.ActiveForm());
  if (MdiForm* main = app_.MainWindow()) {
    add(main->ActiveForm());
    add(main);
  }
  return out;
}

// True means the error line is already printed, so the caller must not print another. The example
// index comes from the first element found: with elements 2 and 3 of an array cmdGo, the hint
// reads cmdGo(2).
bool Console::ArrayHint(const Form& window, const std::string& name) {
  for (Control* c : window.Controls()) {
    if (c->Index() >= 0 && EqualsNoCase(c->Name(), name)) {
      Error("'" + name + "' is a control array: give an index, e.g. " + c->Name() + "(" + std::to_string(c->Index()) +
            ")");
      return true;
    }
  }
  return false;
}

// Has three outcomes. Nothing means no window has such a toolbar and no error was printed; a
// Target without a control means the toolbar exists but the button does not, and the error is out;
// otherwise the Target holds the toolbar and the key as the button spells it. The first toolbar
// found settles it, and later windows are not tried.
std::optional<Console::Target> Console::ToolbarButton(const std::vector<Form*>& windows, const std::string& bar,
                                                      const std::string& key, bool indexed) {
  for (Form* w : windows) {
    auto* toolbar = dynamic_cast<Toolbar*>(w->FindControl(bar, -1));
    if (!toolbar) continue;
    // Buttons have no index, so a typed one matches none and ends in the error below.
    for (const platform::ui::ToolbarButton& b : toolbar->Buttons())
      if (!indexed && b.Style != tbrSeparator && EqualsNoCase(b.Key, key)) return Target{toolbar, b.Key};
    Error("no button '" + key + "' on " + toolbar->Name());
    return Target{};
  }
  return std::nullopt;
}

std::optional<Console::Target> Console::ResolveOnDefaultWindows(const std::string& text, const std::string& name,
                                                                int index) {
  const auto windows = DefaultWindows();
  // Every window is tried for an exact match before any array hint, so a plain control on a later
  // window wins over an array of the same name on an earlier one.
  for (Form* w : windows)
    if (Control* c = w->FindControl(name, index)) return Target{c, ""};
  // A negative index means none was typed; with a typed index the hint would be pointless.
  if (index < 0) {
    for (Form* w : windows)
      if (ArrayHint(*w, name)) return std::nullopt;
  }
  Error("no control '" + text + "' on the active windows");
  return std::nullopt;
}

// WINDOW.NAME, TOOLBAR.KEY on the active windows, or WINDOW.TOOLBAR.KEY.
std::optional<Console::Target> Console::ResolveOnWindow(const std::string& text, const std::vector<std::string>& parts,
                                                        std::optional<int> index) {
  // Turns a button failure that is already reported into a plain failure, so that one command
  // prints one error.
  auto found = [](std::optional<Target> button) { return button && button->control ? button : std::nullopt; };
  if (parts.size() == 2) {
    // A window's name goes before a toolbar's: once a window matches, a missing control is an
    // error and no toolbar is tried.
    if (Form* w = FindWindow(parts[0])) {
      if (Control* c = w->FindControl(parts[1], index.value_or(-1))) return Target{c, ""};
      // The hint runs only when no index was typed, and this error is left out when the hint has
      // printed its own.
      if (index || !ArrayHint(*w, parts[1]))
        Error("no control '" + FormatControlRef({{parts[1]}, index}) + "' on " + w->Name());
      return std::nullopt;
    }
    if (auto button = ToolbarButton(DefaultWindows(), parts[0], parts[1], index.has_value())) return found(button);
    Error("no window or toolbar '" + parts[0] + "'");
    return std::nullopt;
  }
  if (parts.size() == 3) {
    Form* w = FindWindow(parts[0]);
    if (!w) {
      Error("no window '" + parts[0] + "'");
      return std::nullopt;
    }
    if (auto button = ToolbarButton({w}, parts[1], parts[2], index.has_value())) return found(button);
    Error("no toolbar '" + parts[1] + "' on " + w->Name());
    return std::nullopt;
  }
  Error("'" + text + kNotAName);
  return std::nullopt;
}

// An empty result means the error line is already printed, on every path. A missing index becomes
// -1, the value FindControl is given for a control outside an array.
std::optional<Console::Target> Console::Resolve(const std::string& text) {
  auto ref = ParseControlRef(text);
  if (!ref) {
    Error("'" + text + kNotAName);
    return std::nullopt;
  }
  if (ref->parts.size() == 1) return ResolveOnDefaultWindows(text, ref->parts[0], ref->index.value_or(-1));
  return ResolveOnWindow(text, ref->parts, ref->index);
}

Control* Console::ResolveControl(const std::string& text) {
  auto target = Resolve(text);
  if (!target) return nullptr;
  // For a button the target's control is the whole toolbar, so returning it would let a command
  // act on the bar instead of the button.
  if (!target->toolbarKey.empty()) {
    Error("'" + text + "' is a toolbar button: use click");
    return nullptr;
  }
  return target->control;
}

}  // namespace platform::console
