// The text front end: the run, reading command lines and handing each to its command.
#include "platform/console/console.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "platform/basic/errors.h"
#include "platform/console/console_dialogs.h"
#include "platform/console/console_internal.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtext.h"
#include "platform/ui/scrollbars.h"
#include "platform/ui/sstab.h"
#include "platform/ui/textbox.h"

namespace platform::console {

using namespace platform::ui;

namespace {

const char kHelp[] =
    "commands:\n"
    "  show [WINDOW]                    the window's caption and its visible controls (any loaded window)\n"
    "  menu PATH                        choose a menu item, e.g. menu File > Save As\n"
    "  tab N                            select tab N (from 0) of the main window's tab strip\n"
    "  click [WINDOW.]CONTROL           click a control (NAME or NAME(INDEX); TOOLBAR.KEY)\n"
    "  dblclick [WINDOW.]CONTROL        double-click a control\n"
    "  focus [WINDOW.]CONTROL           move the focus to a control\n"
    "  type TEXT                        type into the focused control\n"
    "  key NAME                         ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE,\n"
    "                                   PAGEUP, PAGEDOWN, HOME, END, LEFT, RIGHT, F1 to F12;\n"
    "                                   with SHIFT+, CTRL+ or ALT+ in front, e.g. key CTRL+SHIFT+END;\n"
    "                                   A to Z and 0 to 9 with CTRL+ or ALT+, e.g. key CTRL+A\n"
    "  set [WINDOW.]CONTROL TEXT        replace a field's value by typing TEXT\n"
    "  pick [WINDOW.]CONTROL ITEM       choose a list entry by its text\n"
    "  cell [WINDOW.]GRID COL ROW TEXT  type TEXT into a grid cell\n"
    "  get [WINDOW.]CONTROL [COL ROW]   print a value\n"
    "  prop [WINDOW.]CONTROL NAME       print one property: Max, SmallChange, LargeChange, Value,\n"
    "                                   Visible, Enabled, Locked, Caption, BackColor, ListCount,\n"
    "                                   Rows, Cols, Tag\n"
    "  caption                          print the main window's caption\n"
    "  answer WORD                      answer the box on the screen (Yes, No, OK, Cancel, a text)\n"
    "  wait SECONDS                     let the timers run\n"
    "  reveal WINDOW                    (developer mode) show a hidden or unloaded window\n"
    "  reveal [WINDOW.]CONTROL          (developer mode) make a hidden or disabled control or menu\n"
    "                                   item visible and enabled for this run\n"
    "  reveal menu PATH                 (developer mode) the same for a menu item by its captions\n"
    "  help                             this list\n"
    "  quit                             end the program\n";

// The commands that take their arguments as typed.
using Command = void (Console::*)(const std::string& args);

}  // namespace

// ---- helpers shared by the front end's files ----

std::string OneLine(const std::string& text) {
  // Each break is written as a backslash and an n, two visible characters, so a value with several
  // lines still takes one line of output.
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
  // A negative index marks a control outside an array. Index 0 is a real element and is written as
  // "(0)".
  return c.Index() >= 0 ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

bool Shown(const Control& c) {
  // Starts at the control itself and climbs its containers, so one hidden container hides
  // everything inside it.
  for (const Control* p = &c; p; p = p->Container())
    if (!p->Visible()) return false;
  return true;
}

bool EnabledAll(const Control& c) {
  for (const Control* p = &c; p; p = p->Container())
    if (!p->Enabled()) return false;
  return true;
}

bool WindowOnScreen(const Form& window) { return window.IsLoaded() && window.Visible(); }

std::string WhyUnreachable(const Control& c) {
  const Form& window = c.Parent();
  // The window is tested first, because nothing on it can be reached until it is shown, whatever
  // the control's own state.
  if (!WindowOnScreen(window)) {
    return "its window " + window.Name() + " is not shown: show it first";
  }
  return "hidden or disabled";
}

// Tells whether pointers kept from earlier still belong to the application. Both are only compared
// by address; the form is followed only once it is found among the application's forms, and the
// control is not followed at all. The order matters: reading the controls of a destroyed form
// would be undefined.
bool ControlAlive(Application& app, const Form* form, const Control* c) {
  const auto& forms = app.Forms();
  if (std::find(forms.begin(), forms.end(), form) == forms.end()) return false;
  const auto& controls = form->Controls();
  return std::find(controls.begin(), controls.end(), c) != controls.end();
}

std::optional<std::string> DefaultValueText(const Control& c) {
  try {
    return c.DefaultValue().ToText();
  } catch (const RuntimeError& e) {
    // Only a type mismatch means that the control has no default value. Other run-time errors are
    // real failures and go on to the caller.
    if (e.number != kErrTypeMismatch) throw;
    return std::nullopt;  // the kind keeps no default value
  }
}

// The order decides the result. A text box with a password character must give its DisplayText
// before the default value is tried. The kinds further down are reached only when DefaultValueText
// gave nothing, and DisplayText serves whatever is left.
std::string ValueOf(const Control& c) {
  if (auto* r = dynamic_cast<const RichTextBox*>(&c)) return r->Text();
  if (auto* t = dynamic_cast<const TextBox*>(&c); t && !t->PasswordChar().empty()) return t->DisplayText();
  if (auto value = DefaultValueText(c)) return *value;
  if (auto* t = dynamic_cast<const SSTab*>(&c)) return std::to_string(t->Tab());
  if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return std::to_string(s->Value());
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption();
  if (auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption();
  if (auto* m = dynamic_cast<const Menu*>(&c)) return m->Caption();
  return c.DisplayText();
}

// ---- the run ----

Console::Console(Application& app, std::istream& in, std::ostream& out) : app_(app), in_(in), out_(out) {
  try {
    // Another kind of dialog service makes the cast give nullptr, and a missing one throws
    // logic_error; the console runs without a look handler in both cases.
    dialogs_ = dynamic_cast<ConsoleDialogs*>(&app_.DialogService());
  } catch (const std::logic_error&) {
    dialogs_ = nullptr;  // no dialog service: nothing to look through
  }
  if (dialogs_) dialogs_->SetLookHandler([this](const std::string& line) { Look(line); });
  app_.SetModalRunner([this](Form& form) { RunModal(form); });
}

// Both handlers hold this object's address, so they have to be removed before it goes; otherwise a
// later box or modal window would call into a destroyed console. The modal runner is cleared, not
// set back to an earlier one.
Console::~Console() {
  if (dialogs_) dialogs_->SetLookHandler(nullptr);
  app_.SetModalRunner(nullptr);
}

bool Console::Finished() const {
  if (quit_ || inputEnded_ || app_.Ended() || (dialogs_ && dialogs_->InputEnded())) return true;
  const MdiForm* main = app_.MainWindow();
  const bool mainLoaded = main && main->IsLoaded();
  // Before the main window has been loaded for the first time, its absence does not end the run.
  // Once it was seen loaded, its unloading or disappearance does. The flag is set only when this
  // method runs while the window is loaded; Execute calls it before and after each command.
  if (mainLoaded) mainSeen_ = true;
  return mainSeen_ && !mainLoaded;
}

int Console::Run() {
  std::string line;
  // Tested before each read, so after `quit` or the end of the program no further line is taken
  // from the input.
  while (!Finished()) {
    if (!ReadLine(in_, line)) {
      inputEnded_ = true;
      break;
    }
    Execute(line);
  }
  out_.flush();
  // The status is 0 even when commands printed errors.
  return 0;
}

void Console::Guarded(const std::function<void()>& step) {
  try {
    // RuntimeError is caught first so that its number is printed; the second handler has only a
    // message. Something thrown that is not a std::exception passes through and ends the run.
    step();
  } catch (const platform::RuntimeError& e) {
    out_ << "error: run-time error " << e.number << ": " << e.description << '\n';
  } catch (const std::exception& e) {
    out_ << "error: " << e.what() << '\n';
  }
}

bool Console::Execute(const std::string& line) {
  if (Finished()) return false;
  // The command and the pending events are guarded separately, so an error in the command does not
  // keep the events from running. The events are skipped when the command itself ended the run.
  // The flush lets whoever drives the input see the answer before sending the next line.
  Guarded([&] { Dispatch(line); });
  Guarded([&] {
    if (!Finished()) app_.DoEvents();
  });
  out_.flush();
  return !Finished();
}

void Console::Dispatch(const std::string& line) {
  // The words must be in lower case, since the typed word is lowered before it is compared. `help`
  // and `quit` are handled after the table because they take no arguments and do not fit the
  // Command signature.
  static const struct {
    const char* word;
    Command command;
  } kCommands[] = {
      {"show", &Console::CmdShow},     {"menu", &Console::CmdMenu},         {"tab", &Console::CmdTab},
      {"click", &Console::CmdClick},   {"dblclick", &Console::CmdDblClick}, {"focus", &Console::CmdFocus},
      {"type", &Console::CmdType},     {"key", &Console::CmdKey},           {"set", &Console::CmdSet},
      {"pick", &Console::CmdPick},     {"cell", &Console::CmdCell},         {"get", &Console::CmdGet},
      {"prop", &Console::CmdProp},     {"caption", &Console::CmdCaption},   {"wait", &Console::CmdWait},
      {"reveal", &Console::CmdReveal},
  };
  const SplitWord split = SplitFirstWord(line);
  const std::string word = ToLower(split.word);
  // A blank line does nothing by itself, but Execute still runs the pending events after it.
  if (word.empty()) return;
  for (const auto& c : kCommands) {
    if (word == c.word) return (this->*c.command)(split.rest);
  }
  if (word == "help") return CmdHelp();
  if (word == "quit") {
    quit_ = true;
    return;
  }
  // A waiting box reads its answer from the input itself, so an `answer` that arrives here found
  // no box open.
  if (word == "answer") {
    Error("there is no box to answer");
    return;
  }
  Error("unknown command '" + split.word + "' (help lists the commands)");
}

// The constant false lets a bool function print its error and fail in one return statement.
bool Console::Error(const std::string& message) {
  out_ << "error: " << message << '\n';
  return false;
}

void Console::CmdHelp() { out_ << kHelp; }

int RunConsole(Application& app, std::istream& in, std::ostream& out) {
  // The console keeps references to the application and both streams, so they must outlive it. It
  // is destroyed on return, which takes its handlers out of the application again.
  Console console(app, in, out);
  return console.Run();
}

}  // namespace platform::console
