// The text front end: commands in, windows shown as text out.
#include "platform/console/console.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "platform/basic/clock.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/utf8.h"
#include "platform/console/console_dialogs.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/control.h"
#include "platform/ui/filelists.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtext.h"
#include "platform/ui/scrollbars.h"
#include "platform/ui/sstab.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolbar.h"

namespace platform::console {

using namespace platform::ui;

namespace {

// Timers run in steps of this many seconds while `wait` lets time pass.
constexpr double kWaitStepSeconds = 0.1;

const char kHelp[] =
    "commands:\n"
    "  show [WINDOW]                    the window's caption and its visible controls\n"
    "  menu PATH                        choose a menu item, e.g. menu File > Save As\n"
    "  tab N                            select tab N (from 0) of the main window's tab strip\n"
    "  click [WINDOW.]CONTROL           click a control (NAME or NAME(INDEX); TOOLBAR.KEY)\n"
    "  focus [WINDOW.]CONTROL           move the focus to a control\n"
    "  type TEXT                        type into the focused control\n"
    "  key NAME                         ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE\n"
    "  set [WINDOW.]CONTROL TEXT        replace a field's value by typing TEXT\n"
    "  pick [WINDOW.]CONTROL ITEM       choose a list entry by its text\n"
    "  cell [WINDOW.]GRID COL ROW TEXT  type TEXT into a grid cell\n"
    "  get [WINDOW.]CONTROL [COL ROW]   print a value\n"
    "  caption                          print the main window's caption\n"
    "  answer WORD                      answer the box on the screen (Yes, No, OK, Cancel, a text)\n"
    "  wait SECONDS                     let the timers run\n"
    "  help                             this list\n"
    "  quit                             end the program\n";

struct NamedKey {
  const char* name;
  int keyCode;
};
constexpr NamedKey kKeys[] = {
    {"ENTER", vbKeyReturn}, {"TAB", vbKeyTab},   {"SPACE", vbKeySpace}, {"BACKSPACE", vbKeyBack},
    {"DELETE", vbKeyDelete}, {"DOWN", vbKeyDown}, {"UP", vbKeyUp},       {"ESCAPE", vbKeyEscape},
};

// A value on one line: line breaks written as "\n".
std::string OneLine(const std::string& text) {
  if (text.find_first_of("\r\n") == std::string::npos) return text;
  std::string out;
  const auto lines = SplitPromptLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\\n";
    out += lines[i];
  }
  return out;
}

std::string NameOf(const Control& c) {
  return c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

// The control and every container visible.
bool Shown(const Control& c) {
  for (const Control* p = &c; p; p = p->Container())
    if (!p->Visible()) return false;
  return true;
}

bool EnabledAll(const Control& c) {
  for (const Control* p = &c; p; p = p->Container())
    if (!p->Enabled()) return false;
  return true;
}

// Controls that never show on the screen at run time.
bool Invisible(const Control& c) {
  return dynamic_cast<const Menu*>(&c) || dynamic_cast<const Timer*>(&c) || dynamic_cast<const ImageList*>(&c) ||
         c.Kind() == "Line" || c.Kind() == "Shape";
}

// The value `get` prints.
std::string ValueOf(const Control& c) {
  if (auto* t = dynamic_cast<const TextBox*>(&c)) return t->PasswordChar().empty() ? t->Text() : t->DisplayText();
  if (auto* b = dynamic_cast<const ComboBox*>(&c)) return b->Text();
  if (auto* m = dynamic_cast<const MaskEdBox*>(&c)) return m->Text();
  if (auto* r = dynamic_cast<const RichTextBox*>(&c)) return r->Text();
  if (auto* t = dynamic_cast<const SSTab*>(&c)) return std::to_string(t->Tab());
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return std::to_string(k->Value());
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return o->Value() ? "True" : "False";
  if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
  if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return std::to_string(s->Value());
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption();
  if (auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption();
  if (auto* m = dynamic_cast<const Menu*>(&c)) return m->Caption();
  return c.DisplayText();
}

// The caption a control carries itself (check and option buttons, buttons, frames).
std::optional<std::string> OwnCaption(const Control& c) {
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return ShownCaption(k->Caption());
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return ShownCaption(o->Caption());
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return ShownCaption(b->Caption());
  if (auto* f = dynamic_cast<const Frame*>(&c)) return ShownCaption(f->Caption());
  return std::nullopt;
}

// A field's label: the label just before it in tab order in the same container (the label whose
// access key leads to the field).
std::string LabelOf(const Control& c) {
  const int wanted = c.TabIndex() - 1;
  if (wanted < 0) return "";
  for (const Control* other : c.Parent().Controls()) {
    if (other->TabIndex() != wanted) continue;
    auto* label = dynamic_cast<const Label*>(other);
    if (label && label->Container() == c.Container()) return label->DisplayText();
    return "";
  }
  return "";
}

bool MenuNameMatches(const std::string& typed, const Menu& m) {
  auto ref = ParseControlRef(typed);
  if (!ref || ref->parts.size() != 1) return false;
  return EqualsNoCase(ref->parts[0], m.Name()) && ref->index.value_or(-1) == m.Index();
}

std::optional<double> ParseSeconds(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0 || value > 86400.0 * 366)
    return std::nullopt;
  return value;
}

}  // namespace

Console::Console(Application& app, std::istream& in, std::ostream& out) : app_(app), in_(in), out_(out) {
  try {
    dialogs_ = dynamic_cast<ConsoleDialogs*>(&app_.DialogService());
  } catch (const std::logic_error&) {
    dialogs_ = nullptr;
  }
  if (dialogs_) dialogs_->SetLookHandler([this](const std::string& line) { Look(line); });
  app_.SetModalRunner([this](Form& form) { RunModal(form); });
}

Console::~Console() {
  if (dialogs_) dialogs_->SetLookHandler(nullptr);
  app_.SetModalRunner(nullptr);
}

bool Console::Finished() const {
  if (quit_ || inputEnded_ || app_.Ended() || (dialogs_ && dialogs_->InputEnded())) return true;
  const MdiForm* main = app_.MainWindow();
  const bool mainLoaded = main && main->IsLoaded();
  if (mainLoaded) mainSeen_ = true;
  return mainSeen_ && !mainLoaded;
}

int Console::Run() {
  std::string line;
  while (!Finished()) {
    if (!ReadLine(in_, line)) {
      inputEnded_ = true;
      break;
    }
    Execute(line);
  }
  out_.flush();
  return 0;
}

template <class F>
void Console::Guarded(F&& step) {
  // An error the program's own code did not handle is reported; the run goes on.
  try {
    step();
  } catch (const platform::RuntimeError& e) {
    out_ << "error: run-time error " << e.number << ": " << e.description << '\n';
  } catch (const std::exception& e) {
    out_ << "error: " << e.what() << '\n';
  }
}

bool Console::Execute(const std::string& line) {
  if (Finished()) return false;
  Guarded([&] { Dispatch(line); });
  Guarded([&] {
    if (!Finished()) app_.DoEvents();
  });
  out_.flush();
  return !Finished();
}

void Console::Dispatch(const std::string& line) {
  const SplitWord split = SplitFirstWord(line);
  const std::string word = ToLower(split.word);
  const std::string& args = split.rest;
  if (word.empty()) return;
  if (word == "show") return CmdShow(args);
  if (word == "menu") return CmdMenu(args);
  if (word == "tab") return CmdTab(args);
  if (word == "click") return CmdClick(args);
  if (word == "focus") return CmdFocus(args);
  if (word == "type") return CmdType(args);
  if (word == "key") return CmdKey(args);
  if (word == "set") return CmdSet(args);
  if (word == "pick") return CmdPick(args);
  if (word == "cell") return CmdCell(args);
  if (word == "get") return CmdGet(args);
  if (word == "caption") return CmdCaption(args);
  if (word == "wait") return CmdWait(args);
  if (word == "help") return CmdHelp();
  if (word == "quit") {
    quit_ = true;
    return;
  }
  if (word == "answer") {
    Error("there is no box to answer");
    return;
  }
  Error("unknown command '" + split.word + "' (help lists the commands)");
}

void Console::Look(const std::string& line) {
  Guarded([&] { Dispatch(line); });
  out_.flush();
}

// A control is used after a user action only while its window is still loaded and still holds
// it: the action's handlers may have unloaded the window (it is destroyed when the action ends).
static bool ControlAlive(platform::ui::Application& app, const platform::ui::Form* form, const platform::ui::Control* c) {
  const auto& forms = app.Forms();
  if (std::find(forms.begin(), forms.end(), form) == forms.end()) return false;
  const auto& controls = form->Controls();
  return std::find(controls.begin(), controls.end(), c) != controls.end();
}

void Console::RunModal(Form& form) {
  // The window may unload (and be destroyed) while its commands run: it is only touched while it
  // is among the loaded windows.
  auto shown = [&] {
    const auto& forms = app_.Forms();
    return std::find(forms.begin(), forms.end(), &form) != forms.end() && form.Visible();
  };
  modal_.push_back(Modal{&form, form.Name()});
  // The person learns that a window waits before the other windows can be used.
  out_ << "[MODAL] " << form.Name() << " caption=" << form.Caption() << '\n';
  out_.flush();
  std::string line;
  while (shown() && !Finished()) {
    if (!ReadLine(in_, line)) {
      inputEnded_ = true;
      break;
    }
    Execute(line);
  }
  modal_.pop_back();
}

bool Console::Blocked(const Form& form) {
  if (modal_.empty() || modal_.back().form == &form) return false;
  Error(form.Name() + " is behind the modal window " + modal_.back().name + ", which waits for its answer");
  return true;
}

bool Console::Error(const std::string& message) {
  out_ << "error: " << message << '\n';
  return false;
}

// ---- names ----

Form* Console::FindWindow(const std::string& name) const {
  for (Form* f : app_.Forms())
    if (EqualsNoCase(f->Name(), name)) return f;
  return nullptr;
}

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

std::optional<Console::Target> Console::Resolve(const std::string& text) {
  auto ref = ParseControlRef(text);
  if (!ref) {
    Error("'" + text + "' is not a control name ([WINDOW.]NAME or [WINDOW.]NAME(INDEX))");
    return std::nullopt;
  }
  const int index = ref->index.value_or(-1);
  const auto& parts = ref->parts;
  auto arrayHint = [&](const Form& w, const std::string& name) {
    if (index >= 0) return false;
    for (Control* c : w.Controls()) {
      if (c->Index() >= 0 && EqualsNoCase(c->Name(), name)) {
        Error("'" + name + "' is a control array: give an index, e.g. " + c->Name() + "(" +
              std::to_string(c->Index()) + ")");
        return true;
      }
    }
    return false;
  };

  if (parts.size() == 1) {
    const auto windows = DefaultWindows();
    for (Form* w : windows)
      if (Control* c = w->FindControl(parts[0], index)) return Target{c, ""};
    for (Form* w : windows)
      if (arrayHint(*w, parts[0])) return std::nullopt;
    Error("no control '" + text + "' on the active windows");
    return std::nullopt;
  }
  // A toolbar button by its Key: TOOLBAR.KEY on the given windows.
  auto toolbarButton = [&](const std::vector<Form*>& windows, const std::string& bar,
                           const std::string& key) -> std::optional<Target> {
    for (Form* w : windows) {
      auto* toolbar = dynamic_cast<Toolbar*>(w->FindControl(bar, -1));
      if (!toolbar) continue;
      for (const ToolbarButton& b : toolbar->Buttons())
        if (!ref->index && b.Style != tbrSeparator && EqualsNoCase(b.Key, key)) return Target{toolbar, b.Key};
      Error("no button '" + key + "' on " + toolbar->Name());
      return Target{};
    }
    return std::nullopt;
  };

  if (parts.size() == 2) {
    if (Form* w = FindWindow(parts[0])) {
      if (Control* c = w->FindControl(parts[1], index)) return Target{c, ""};
      if (!arrayHint(*w, parts[1])) Error("no control '" + FormatControlRef({{parts[1]}, ref->index}) + "' on " + w->Name());
      return std::nullopt;
    }
    if (auto button = toolbarButton(DefaultWindows(), parts[0], parts[1])) {
      if (!button->control) return std::nullopt;
      return button;
    }
    Error("no window or toolbar '" + parts[0] + "'");
    return std::nullopt;
  }
  if (parts.size() == 3) {
    Form* w = FindWindow(parts[0]);
    if (!w) {
      Error("no window '" + parts[0] + "'");
      return std::nullopt;
    }
    if (auto button = toolbarButton({w}, parts[1], parts[2])) {
      if (!button->control) return std::nullopt;
      return button;
    }
    Error("no toolbar '" + parts[1] + "' on " + w->Name());
    return std::nullopt;
  }
  Error("'" + text + "' is not a control name ([WINDOW.]NAME or [WINDOW.]NAME(INDEX))");
  return std::nullopt;
}

Control* Console::ResolveControl(const std::string& text) {
  auto target = Resolve(text);
  if (!target) return nullptr;
  if (!target->toolbarKey.empty()) {
    Error("'" + text + "' is a toolbar button: use click");
    return nullptr;
  }
  return target->control;
}

Form* Console::MenuWindow() const {
  Form* active = app_.ActiveForm();
  if (active && active != app_.MainWindow()) {
    for (Menu* m : TopMenus(*active))
      if (m->Visible()) return active;
  }
  if (app_.MainWindow()) return app_.MainWindow();
  return active;
}

// ---- show ----

void Console::CmdShow(const std::string& args) {
  const std::string name = Trim(args);
  if (!name.empty()) {
    Form* w = FindWindow(name);
    if (!w) {
      Error("no window '" + name + "'");
      return;
    }
    ShowWindow(*w);
    return;
  }
  std::vector<Form*> windows;
  auto add = [&](Form* f) {
    if (f && f->IsLoaded() && f->Visible() && std::find(windows.begin(), windows.end(), f) == windows.end())
      windows.push_back(f);
  };
  if (MdiForm* main = app_.MainWindow()) {
    add(main);
    add(main->ActiveForm());
  }
  add(app_.ActiveForm());
  if (windows.empty()) {
    Error("no window is shown");
    return;
  }
  for (Form* w : windows) ShowWindow(*w);
}

void Console::ShowWindow(const Form& form) {
  out_ << "[WINDOW] " << form.Name() << " caption=" << form.Caption();
  if (!form.Visible()) out_ << " (hidden)";
  if (!form.Enabled()) out_ << " (disabled)";
  out_ << '\n';
  std::string bar;
  for (Menu* m : TopMenus(form)) {
    if (!m->Visible()) continue;
    if (!bar.empty()) bar += " | ";
    bar += ShownCaption(m->Caption());
    if (!m->Enabled()) bar += " (disabled)";
  }
  if (!bar.empty()) out_ << "menus: " << bar << '\n';
  for (const Control* c : form.Controls()) {
    if (Invisible(*c) || !Shown(*c)) continue;
    ShowControl(*c);
  }
}

void Console::ShowControl(const Control& c) {
  out_ << (c.HasFocus() ? "> " : "  ") << NameOf(c) << ' ' << c.Kind();
  std::optional<std::string> label = OwnCaption(c);
  if (!label && c.TakesFocus()) {
    std::string l = LabelOf(c);
    if (!l.empty()) label = l;
  }
  if (label) out_ << " label=\"" << OneLine(*label) << '"';
  auto* grid = dynamic_cast<const Grid*>(&c);
  auto* toolbar = dynamic_cast<const Toolbar*>(&c);
  const bool hasValue = !grid && !toolbar && !dynamic_cast<const CommandButton*>(&c) &&
                        !dynamic_cast<const Frame*>(&c) && !dynamic_cast<const PictureBox*>(&c) &&
                        !dynamic_cast<const CoolBar*>(&c) && c.Kind() != "Image";
  if (hasValue) {
    // What the screen shows: a label's caption as shown, a masked box's formatted text.
    const bool shownForm = dynamic_cast<const Label*>(&c) || dynamic_cast<const MaskEdBox*>(&c);
    out_ << " value=\"" << OneLine(shownForm ? c.DisplayText() : ValueOf(c)) << '"';
  }
  if (grid) out_ << " cols=" << grid->MaxCols() << " rows=" << grid->MaxRows();
  if (!EnabledAll(c)) out_ << " (disabled)";
  if (auto* t = dynamic_cast<const TextBox*>(&c); t && t->Locked()) out_ << " (locked)";
  if (auto* r = dynamic_cast<const RichTextBox*>(&c); r && r->Locked()) out_ << " (locked)";
  out_ << '\n';

  // The entries a pick chooses from.
  std::vector<std::string> items;
  if (auto* list = dynamic_cast<const ListControl*>(&c)) {
    for (int i = 0; i < list->ListCount(); ++i) items.push_back(list->List(i));
  } else if (auto* files = dynamic_cast<const FileListBox*>(&c)) {
    for (int i = 0; i < files->ListCount(); ++i) items.push_back(files->List(i));
  } else if (auto* dirs = dynamic_cast<const DirListBox*>(&c)) {
    for (int i = 0; i < dirs->ListCount(); ++i) items.push_back(dirs->List(i));
  }
  if (!items.empty()) {
    out_ << "    items:";
    for (const std::string& item : items) out_ << " \"" << OneLine(item) << '"';
    out_ << '\n';
  }
  if (auto* strip = dynamic_cast<const SSTab*>(&c)) {
    for (int i = 0; i < strip->Tabs(); ++i) {
      if (!strip->TabVisible(i)) continue;
      out_ << "    tab " << i << " \"" << strip->TabCaptionAt(i) << '"';
      if (i == strip->Tab()) out_ << " (selected)";
      if (!strip->TabEnabled(i)) out_ << " (disabled)";
      out_ << '\n';
    }
  }
  if (toolbar) {
    for (const ToolbarButton& b : toolbar->Buttons()) {
      if (!b.Visible || b.Style == tbrSeparator) continue;
      out_ << "    button " << b.Key;
      if (!b.Caption.empty()) out_ << " \"" << b.Caption << '"';
      if (b.Style == tbrCheck && b.Value) out_ << " (pressed)";
      if (!b.Enabled) out_ << " (disabled)";
      out_ << '\n';
    }
  }
  if (grid) {
    // The cells that hold something, row by row.
    for (int r = 1; r <= grid->MaxRows(); ++r) {
      std::string line;
      for (int col = 1; col <= grid->MaxCols(); ++col) {
        const std::string text = grid->GetText(col, r);
        if (text.empty()) continue;
        line += " " + std::to_string(col) + "=\"" + OneLine(text) + '"';
      }
      if (!line.empty()) out_ << "    row " << r << ':' << line << '\n';
    }
  }
}

// ---- menus ----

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
  std::vector<Menu*> named;
  if (path.size() == 1) {
    bool byCaption = false;
    for (Menu* m : TopMenus(*window))
      if (!m->IsSeparator() && MenuCaptionMatches(path[0], m->Caption())) byCaption = true;
    if (!byCaption) {
      if (auto ref = ParseControlRef(path[0]); ref && ref->parts.size() == 1) {
        if (auto* m = dynamic_cast<Menu*>(window->FindControl(ref->parts[0], ref->index.value_or(-1)))) {
          for (Menu* p = m; p; p = p->ParentMenu()) named.insert(named.begin(), p);
        }
      }
    }
  }
  RunMenuPath(*window, path, named);
}

void Console::RunMenuPath(Form& window, const std::vector<std::string>& path, const std::vector<Menu*>& named) {
  std::vector<Menu*> level = TopMenus(window);
  Menu* current = nullptr;
  const std::size_t steps = named.empty() ? path.size() : named.size();
  for (std::size_t i = 0; i < steps; ++i) {
    Menu* found = nullptr;
    std::string shown;
    if (!named.empty()) {
      found = named[i];
      shown = ShownCaption(found->Caption());
    } else {
      shown = path[i];
      // Among equal captions, the one on the screen wins.
      for (Menu* m : level) {
        if (m->IsSeparator()) continue;
        if (!MenuCaptionMatches(path[i], m->Caption()) && !MenuNameMatches(path[i], *m)) continue;
        if (!found || (!(found->Visible() && found->Enabled()) && m->Visible() && m->Enabled())) found = m;
      }
    }
    if (!found) {
      Error("no menu item '" + shown + "'" + (current ? " in '" + ShownCaption(current->Caption()) + "'" : ""));
      return;
    }
    if (!found->Visible()) {
      Error("menu item '" + shown + "' is not shown");
      return;
    }
    if (!found->Enabled()) {
      Error("menu item '" + shown + "' is disabled");
      return;
    }
    if (!found->Reachable()) {
      Error("menu item '" + shown + "' cannot be reached (its window is hidden or disabled)");
      return;
    }
    const bool last = i + 1 == steps;
    if (!last && found->Items().empty()) {
      Error("menu item '" + shown + "' has no items");
      return;
    }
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

// ---- controls ----

void Console::CmdTab(const std::string& args) {
  const auto number = ParseInteger(Trim(args));
  if (!number) {
    Error("tab needs a tab number from 0, e.g. tab 1");
    return;
  }
  // The main window's tab strip; a window of its own on top may have one instead.
  SSTab* strip = nullptr;
  std::vector<Form*> windows;
  if (app_.MainWindow()) windows.push_back(app_.MainWindow());
  if (app_.ActiveForm()) windows.push_back(app_.ActiveForm());
  for (Form* w : windows) {
    for (Control* c : w->Controls()) {
      if (auto* s = dynamic_cast<SSTab*>(c); s && !strip) strip = s;
    }
    if (strip) break;
  }
  if (!strip) {
    Error("the main window has no tab strip");
    return;
  }
  if (Blocked(strip->Parent())) return;
  const long tab = *number;
  if (tab < 0 || tab >= strip->Tabs() || !strip->TabVisible(static_cast<int>(tab))) {
    Error("no tab " + std::to_string(tab) + " (the tabs are 0 to " + std::to_string(strip->Tabs() - 1) + ")");
    return;
  }
  if (!Shown(*strip) || !EnabledAll(*strip) || !strip->TabEnabled(static_cast<int>(tab)) ||
      !strip->Parent().Visible() || !strip->Parent().Enabled()) {
    Error("tab " + std::to_string(tab) + " cannot be selected (hidden or disabled)");
    return;
  }
  strip->UserSelectTab(static_cast<int>(tab));
}

void Console::CmdClick(const std::string& args) {
  const std::string name = Trim(args);
  if (name.empty()) {
    Error("click needs a control, e.g. click cmdOK");
    return;
  }
  auto target = Resolve(name);
  if (!target) return;
  Control& c = *target->control;
  if (Blocked(c.Parent())) return;
  if (!target->toolbarKey.empty()) {
    auto& toolbar = static_cast<Toolbar&>(c);
    const ToolbarButton& b = toolbar.Button(target->toolbarKey);
    if (!b.Visible || !b.Enabled || !Shown(toolbar) || !EnabledAll(toolbar) || !toolbar.Parent().Visible() ||
        !toolbar.Parent().Enabled()) {
      Error("toolbar button '" + b.Key + "' cannot be clicked (hidden or disabled)");
      return;
    }
    toolbar.UserClickButton(target->toolbarKey);
    return;
  }
  if (auto* menu = dynamic_cast<Menu*>(&c)) {
    std::vector<Menu*> chain;
    for (Menu* p = menu; p; p = p->ParentMenu()) chain.insert(chain.begin(), p);
    RunMenuPath(menu->Parent(), {}, chain);
    return;
  }
  const bool clickable = c.TakesFocus() ? c.CanFocus()
                                        : Shown(c) && EnabledAll(c) && c.Parent().Visible() && c.Parent().Enabled();
  if (!clickable) {
    Error("'" + name + "' cannot be clicked (hidden or disabled)");
    return;
  }
  c.UserClick();
}

void Console::CmdFocus(const std::string& args) {
  const std::string name = Trim(args);
  Control* c = ResolveControl(name);
  if (!c || Blocked(c->Parent())) return;
  if (!c->TakesFocus()) {
    Error("'" + name + "' does not take the focus");
    return;
  }
  if (!c->CanFocus()) {
    Error("'" + name + "' cannot take the focus (hidden or disabled)");
    return;
  }
  c->UserFocus();
}

void Console::TypeIntoFocus(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (Finished()) return;
    const char32_t cp = DecodeUtf8(text, pos);
    int code = CodePointToCp1252(cp);
    if (code < 0) code = '?';
    Control* c = app_.ActiveControl();
    if (!c) {
      Error("no control has the focus");
      return;
    }
    c->TypeChar(code);
  }
}

void Console::CmdType(const std::string& args) {
  if (!app_.ActiveControl()) {
    Error("no control has the focus");
    return;
  }
  TypeIntoFocus(args);
}

void Console::CmdKey(const std::string& args) {
  const std::string name = Trim(args);
  const NamedKey* key = nullptr;
  for (const NamedKey& k : kKeys)
    if (EqualsNoCase(name, k.name)) key = &k;
  if (!key) {
    Error("unknown key '" + name + "' (ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE)");
    return;
  }
  Control* c = app_.ActiveControl();
  if (!c) {
    Error("no control has the focus");
    return;
  }
  c->PressKey(key->keyCode);
}

void Console::CmdSet(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("set needs a control and a text, e.g. set txtName Acme");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c || Blocked(c->Parent())) return;
  const std::string& text = split.rest;

  auto* box = dynamic_cast<TextBox*>(c);
  auto* combo = dynamic_cast<ComboBox*>(c);
  auto* masked = dynamic_cast<MaskEdBox*>(c);
  auto* rich = dynamic_cast<RichTextBox*>(c);
  if (combo && combo->Style() == vbComboDropdownList) {
    CmdPick(args);
    return;
  }
  if (!box && !combo && !masked && !rich) {
    Error("set takes a text, masked, combo or rich text box; use click or pick for '" + split.word + "'");
    return;
  }
  if (!c->CanFocus()) {
    Error("'" + split.word + "' cannot take the focus (hidden or disabled)");
    return;
  }
  const Form* window = &c->Parent();
  if (!c->UserFocus() || !ControlAlive(app_, window, c) || !c->HasFocus()) return;  // the focus stayed
  // Select all, then type over it.
  if (box) {
    box->SetSelStart(0);
    box->SetSelLength(static_cast<int>(Utf8Length(box->Text())));
  } else if (combo) {
    combo->SetSelStart(0);
    combo->SetSelLength(static_cast<int>(Utf8Length(combo->Text())));
  } else if (masked) {
    masked->SetSelStart(0);
    masked->SetSelLength(static_cast<long>(Utf8Length(masked->Text())));
  } else {
    rich->SetSelStart(0);
    rich->SetSelLength(static_cast<long>(Utf8Length(rich->Text())));
  }
  if (text.empty()) {
    c->PressKey(vbKeyDelete);
    return;
  }
  TypeIntoFocus(text);
}

void Console::CmdPick(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("pick needs a list and an entry, e.g. pick cboCounty Allegany");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c || Blocked(c->Parent())) return;
  auto* list = dynamic_cast<ListControl*>(c);
  auto* files = dynamic_cast<FileListBox*>(c);
  auto* dirs = dynamic_cast<DirListBox*>(c);
  if (!list && !files && !dirs) {
    Error("'" + split.word + "' is not a list");
    return;
  }
  // The entry with that text (without regard to case; blanks around it ignored when no entry is
  // equal). A folder list's entries are full paths: the folder's own name picks it too.
  auto entryOf = [&](int i) {
    return list ? list->List(i) : files ? files->List(i) : dirs->List(i);
  };
  const int count = list ? list->ListCount() : files ? files->ListCount() : dirs->ListCount();
  const int first = dirs ? -1 - static_cast<int>(std::count(dirs->Path().begin(), dirs->Path().end(), '/')) : 0;
  int index = first - 1;
  const std::string wanted = Trim(split.rest);
  for (int pass = 0; pass < 3 && index < first; ++pass) {
    for (int i = first; i < count && index < first; ++i) {
      std::string entry = entryOf(i);
      if (entry.empty()) continue;
      if (pass == 2) {
        if (!dirs) break;
        const std::size_t slash = entry.find_last_of('/');
        if (slash != std::string::npos && slash + 1 < entry.size()) entry = entry.substr(slash + 1);
      }
      if (pass == 0 ? EqualsNoCase(entry, split.rest) : EqualsNoCase(Trim(entry), wanted)) index = i;
    }
  }
  if (index < first) {
    Error("no entry '" + split.rest + "' in " + split.word);
    return;
  }
  if (!c->CanFocus()) {
    Error("'" + split.word + "' cannot take the focus (hidden or disabled)");
    return;
  }
  if (auto* combo = dynamic_cast<ComboBox*>(c)) {
    const Form* window = &combo->Parent();
    combo->UserDropDown();
    if (Finished() || !ControlAlive(app_, window, combo) || !combo->HasFocus()) return;
    combo->UserPick(index);
    return;
  }
  if (files) {
    files->UserPick(index);
    return;
  }
  if (dirs) {
    // Choosing a folder opens it, as a double click does.
    dirs->UserOpen(index);
    return;
  }
  list->UserPick(index);
}

// "COL ROW [TEXT]" of a grid command: false (after an error) when the cell is not in the grid.
bool Console::ParseCell(const Grid& grid, const std::string& args, int& col, int& row, std::string& text) {
  const SplitWord first = SplitFirstWord(args);
  const SplitWord second = SplitFirstWord(first.rest);
  const auto c = ParseInteger(first.word);
  const auto r = ParseInteger(second.word);
  if (!c || !r) {
    Error("give the cell as COL ROW (numbers from 1), e.g. 2 3");
    return false;
  }
  if (*c < 1 || *c > grid.MaxCols() || *r < 1 || *r > grid.MaxRows()) {
    Error("no cell (" + std::to_string(*c) + ", " + std::to_string(*r) + ") in " + grid.Name() + " (columns 1 to " +
          std::to_string(grid.MaxCols()) + ", rows 1 to " + std::to_string(grid.MaxRows()) + ")");
    return false;
  }
  col = static_cast<int>(*c);
  row = static_cast<int>(*r);
  text = second.rest;
  return true;
}

void Console::CmdCell(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("cell needs a grid, a column, a row and a text, e.g. cell grdCost 2 3 1000");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c || Blocked(c->Parent())) return;
  auto* grid = dynamic_cast<Grid*>(c);
  if (!grid) {
    Error("'" + split.word + "' is not a grid");
    return;
  }
  int col = 0, row = 0;
  std::string text;
  if (!ParseCell(*grid, split.rest, col, row, text)) return;
  if (!grid->CanFocus()) {
    Error("'" + split.word + "' cannot take the focus (hidden or disabled)");
    return;
  }
  // Activate the cell as a click does, type (an empty text: Delete empties the cell), and leave it
  // with Enter as a user would.
  const Form* window = &grid->Parent();
  if (!grid->UserClickCell(col, row) || !ControlAlive(app_, window, grid) || !grid->HasFocus()) return;
  if (text.empty()) {
    grid->PressKey(vbKeyDelete);
  } else {
    TypeIntoFocus(text);
  }
  if (Finished() || !ControlAlive(app_, window, grid) || !grid->HasFocus()) return;
  grid->PressKey(vbKeyReturn);
}

void Console::CmdGet(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("get needs a control, e.g. get txtName");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c) return;
  if (auto* grid = dynamic_cast<Grid*>(c)) {
    int col = 0, row = 0;
    std::string rest;
    if (!ParseCell(*grid, split.rest, col, row, rest)) return;
    if (!Trim(rest).empty()) {
      Error("get takes a grid, a column and a row");
      return;
    }
    out_ << OneLine(grid->GetText(col, row)) << '\n';
    return;
  }
  if (!Trim(split.rest).empty()) {
    Error("'" + split.word + "' is not a grid: get takes no cell");
    return;
  }
  out_ << OneLine(ValueOf(*c)) << '\n';
}

void Console::CmdCaption(const std::string& args) {
  if (!Trim(args).empty()) {
    Error("caption takes no argument");
    return;
  }
  MdiForm* main = app_.MainWindow();
  if (!main) {
    Error("there is no main window");
    return;
  }
  out_ << main->Caption() << '\n';
}

void Console::CmdWait(const std::string& args) {
  const auto seconds = ParseSeconds(Trim(args));
  if (!seconds) {
    Error("wait needs a number of seconds, e.g. wait 10");
    return;
  }
  auto* manual = dynamic_cast<platform::ManualClock*>(app_.Clock());
  double left = *seconds;
  while (left > 1e-9 && !Finished()) {
    const double step = std::min(kWaitStepSeconds, left);
    if (manual) {
      manual->Advance(step);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(step));
    }
    left -= step;
    app_.FireDueTimers();
  }
}

void Console::CmdHelp() { out_ << kHelp; }

int RunConsole(Application& app, std::istream& in, std::ostream& out) {
  Console console(app, in, out);
  return console.Run();
}

}  // namespace platform::console
