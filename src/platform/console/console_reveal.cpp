// The text front end's developer reach: `reveal` makes a hidden control, menu item or window
// visible and enabled for the run, so that what the program keeps out of the user's way can be
// driven by the ordinary commands as its callers would. It opens only when the program says its
// developer mode is open; until then it changes nothing.
#include <ostream>
#include <utility>

#include "platform/console/console.h"
#include "platform/console/console_internal.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform::console {

using namespace platform::ui;

void Console::SetDeveloperReach(DeveloperReach reach) { reach_ = std::move(reach); }

bool Console::DeveloperModeOpen() const { return reach_.open && reach_.open(); }

Form* Console::RevealableWindow(const std::string& name) const {
  if (Form* w = FindWindow(name)) return w;
  return reach_.window ? reach_.window(name) : nullptr;
}

void Console::CmdReveal(const std::string& args) {
  if (!DeveloperModeOpen()) {
    Error("the developer mode is off");
    return;
  }
  const std::string text = Trim(args);
  const SplitWord split = SplitFirstWord(text);
  if (EqualsNoCase(split.word, "menu")) {
    if (Trim(split.rest).empty()) {
      Error("reveal menu needs a path, e.g. reveal menu File > Print Preview");
      return;
    }
    return RevealMenuPath(Trim(split.rest));
  }
  if (text.empty()) {
    Error("reveal needs a window, a control or a menu path, e.g. reveal menu File > Print Preview");
    return;
  }
  if (text.find('>') != std::string::npos) return RevealMenuPath(text);
  RevealNamed(text);
}

// WINDOW, or [WINDOW.]CONTROL (a menu item by its name too).
void Console::RevealNamed(const std::string& text) {
  const auto ref = ParseControlRef(text);
  if (ref && ref->parts.size() == 1 && !ref->index) {
    if (Form* w = RevealableWindow(ref->parts[0])) return RevealWindow(*w);
  }
  // A window not yet loaded is loaded, so that its controls can be named.
  if (ref && ref->parts.size() == 2) RevealableWindow(ref->parts[0]);
  const auto target = Resolve(text);
  if (!target) return;
  if (!target->toolbarKey.empty()) {
    Error("'" + text + "' is a toolbar button: reveal takes windows, controls and menu items");
    return;
  }
  RevealControl(*target->control);
}

void Console::RevealMenuPath(const std::string& path) {
  Form* window = MenuWindow();
  if (!window) {
    Error("there is no menu bar");
    return;
  }
  const std::vector<Menu*> chain = MenuChain(*window, SplitMenuPath(path));
  if (chain.empty()) return;
  RevealControl(*chain.back());
}

void Console::RevealWindow(Form& window) {
  window.SetEnabled(true);
  // Showing runs the window's own Load, Resize and Activate: it may unload itself there.
  const std::string name = window.Name();
  window.Show();
  out_ << "revealed " << name << '\n';
}

void Console::RevealControl(Control& control) {
  // A control is only reachable when every container (a menu item: every menu above it) is.
  for (Control* c = &control; c; c = c->Container()) {
    c->SetVisible(true);
    c->SetEnabled(true);
  }
  // The control's window is not shown by revealing a control: the user is told which window to
  // show before the control can be clicked or focused.
  const Form& window = control.Parent();
  out_ << "revealed " << window.Name() << '.' << NameOf(control);
  if (!WindowOnScreen(window)) out_ << " (" << window.Name() << " is not shown: reveal " << window.Name() << " first)";
  out_ << '\n';
}

}  // namespace platform::console
