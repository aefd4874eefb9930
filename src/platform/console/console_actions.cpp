// The text front end doing what a user does: clicks, focus, keys, typing, list picks, grid cells
// and letting time pass. Every command goes through the controls' user operations.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/basic/clock.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/utf8.h"
#include "platform/console/console.h"
#include "platform/console/console_internal.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/filelists.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtext.h"
#include "platform/ui/sstab.h"
#include "platform/ui/textbox.h"
#include "platform/ui/toolbar.h"

namespace platform::console {

using namespace platform::ui;

namespace {

// Timers run in steps of this many seconds while `wait` lets time pass.
constexpr double kWaitStepSeconds = 0.1;

struct NamedKey {
  const char* name;
  int keyCode;
};
constexpr NamedKey kKeys[] = {
    {"ENTER", vbKeyReturn},  {"TAB", vbKeyTab},           {"SPACE", vbKeySpace}, {"BACKSPACE", vbKeyBack},
    {"DELETE", vbKeyDelete}, {"DOWN", vbKeyDown},         {"UP", vbKeyUp},       {"ESCAPE", vbKeyEscape},
    {"PAGEUP", vbKeyPageUp}, {"PAGEDOWN", vbKeyPageDown}, {"HOME", vbKeyHome},   {"END", vbKeyEnd},
    {"LEFT", vbKeyLeft},     {"RIGHT", vbKeyRight},
};
// Modifier prefixes of a key name (SHIFT+END, CTRL+SHIFT+HOME).
constexpr NamedKey kModifiers[] = {{"SHIFT+", vbShiftMask}, {"CTRL+", vbCtrlMask}, {"ALT+", vbAltMask}};

// Takes the modifier prefixes off `name` and returns their Shift, Ctrl and Alt state.
int TakeModifiers(std::string& name) {
  int shift = 0;
  for (bool found = true; found;) {
    found = false;
    for (const NamedKey& m : kModifiers) {
      const std::size_t n = std::string_view(m.name).size();
      if (name.size() > n && EqualsNoCase(std::string_view(name).substr(0, n), m.name)) {
        shift |= m.keyCode;
        name.erase(0, n);
        found = true;
      }
    }
  }
  return shift;
}
constexpr int kFunctionKeys = 12;

// A letter or a digit named alone (A, 7): a key of its own only with Ctrl or Alt, as on the
// desktop; without them it is typed.
std::optional<int> LetterOrDigitCode(const std::string& name) {
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  if (c >= 'A' && c <= 'Z') return vbKeyA + (c - 'A');
  if (c >= 'a' && c <= 'z') return vbKeyA + (c - 'a');
  if (c >= '0' && c <= '9') return vbKey0 + (c - '0');
  return std::nullopt;
}

// The key code of a key name; F1 to F12 by their number, a letter or digit by itself.
std::optional<int> KeyCodeOf(const std::string& name) {
  for (const NamedKey& k : kKeys)
    if (EqualsNoCase(name, k.name)) return k.keyCode;
  if (const std::optional<int> code = LetterOrDigitCode(name)) return code;
  if (name.size() < 2 || name.size() > 3 || (name[0] != 'F' && name[0] != 'f')) return std::nullopt;
  if (!std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const int n = std::atoi(name.c_str() + 1);
  if (n < 1 || n > kFunctionKeys) return std::nullopt;
  return vbKeyF1 + n - 1;
}

std::string KeyNames() {
  std::string out;
  for (const NamedKey& k : kKeys) out += std::string(k.name) + ", ";
  return out + "F1 to F" + std::to_string(kFunctionKeys) + ", A to Z and 0 to 9 with CTRL+ or ALT+";
}

std::optional<double> ParseSeconds(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0 || value > 86400.0 * 366)
    return std::nullopt;
  return value;
}

// Selects the whole text of a text, combo, masked or rich-text box; false for other kinds.
bool SelectAllText(Control& c) {
  if (auto* box = dynamic_cast<TextBox*>(&c)) {
    box->SetSelStart(0);
    box->SetSelLength(static_cast<int>(Utf8Length(box->Text())));
  } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    combo->SetSelStart(0);
    combo->SetSelLength(static_cast<int>(Utf8Length(combo->Text())));
  } else if (auto* masked = dynamic_cast<MaskEdBox*>(&c)) {
    masked->SetSelStart(0);
    masked->SetSelLength(static_cast<long>(Utf8Length(masked->Text())));
  } else if (auto* rich = dynamic_cast<RichTextBox*>(&c)) {
    rich->SetSelStart(0);
    rich->SetSelLength(static_cast<long>(Utf8Length(rich->Text())));
  } else {
    return false;
  }
  return true;
}

bool TakesTypedText(const Control& c) {
  return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const ComboBox*>(&c) || dynamic_cast<const MaskEdBox*>(&c) ||
         dynamic_cast<const RichTextBox*>(&c);
}

// The entries a user picks from: a list or combo box, a file list, a drive list, or a folder list
// (whose entries -n .. -1 are the open folder and the folders above it).
struct PickList {
  const ListControl* list = nullptr;
  const FileListBox* files = nullptr;
  const DirListBox* dirs = nullptr;
  const DriveListBox* drives = nullptr;

  explicit PickList(const Control& c)
      : list(dynamic_cast<const ListControl*>(&c)),
        files(dynamic_cast<const FileListBox*>(&c)),
        dirs(dynamic_cast<const DirListBox*>(&c)),
        drives(dynamic_cast<const DriveListBox*>(&c)) {}
  bool IsList() const { return list || files || dirs || drives; }
  int First() const {
    return dirs ? -1 - static_cast<int>(std::count(dirs->Path().begin(), dirs->Path().end(), '/')) : 0;
  }
  int Count() const {
    return list ? list->ListCount() : files ? files->ListCount() : drives ? drives->ListCount() : dirs->ListCount();
  }
  std::string Entry(int i) const {
    return list ? list->List(i) : files ? files->List(i) : drives ? drives->List(i) : dirs->List(i);
  }
};

// The last part of a folder path ("" when there is none).
std::string FolderName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash + 1 < path.size()) return path.substr(slash + 1);
  return path;
}

// The entry with that text: equal without regard to case, else with blanks around either ignored,
// else (a folder list, whose entries are full paths) by the folder's own name. First() - 1 when
// there is none.
int FindEntry(const PickList& entries, const std::string& typed) {
  const std::string wanted = Trim(typed);
  const int first = entries.First();
  const int passes = entries.dirs ? 3 : 2;
  for (int pass = 0; pass < passes; ++pass) {
    for (int i = first; i < entries.Count(); ++i) {
      std::string entry = entries.Entry(i);
      if (entry.empty()) continue;
      if (pass == 2) entry = FolderName(entry);
      if (pass == 0 ? EqualsNoCase(entry, typed) : EqualsNoCase(Trim(entry), wanted)) return i;
    }
  }
  return first - 1;
}

}  // namespace

// ---- tabs and clicks ----

SSTab* Console::TabStrip() const {
  std::vector<Form*> windows;
  if (app_.MainWindow()) windows.push_back(app_.MainWindow());
  if (app_.ActiveForm()) windows.push_back(app_.ActiveForm());
  for (Form* w : windows) {
    for (Control* c : w->Controls())
      if (auto* strip = dynamic_cast<SSTab*>(c)) return strip;
  }
  return nullptr;
}

void Console::CmdTab(const std::string& args) {
  const auto number = ParseInteger(Trim(args));
  if (!number) {
    Error("tab needs a tab number from 0, e.g. tab 1");
    return;
  }
  // The main window's tab strip; a window of its own on top may have one instead.
  SSTab* strip = TabStrip();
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

void Console::ClickToolbarButton(Control& c, const std::string& key) {
  auto& toolbar = static_cast<Toolbar&>(c);
  const platform::ui::ToolbarButton& b = toolbar.Button(key);
  if (!b.Visible || !b.Enabled || !Shown(toolbar) || !EnabledAll(toolbar) || !toolbar.Parent().Visible() ||
      !toolbar.Parent().Enabled()) {
    Error("toolbar button '" + b.Key + "' cannot be clicked (hidden or disabled)");
    return;
  }
  toolbar.UserClickButton(key);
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
  if (!target->toolbarKey.empty()) return ClickToolbarButton(c, target->toolbarKey);
  if (auto* menu = dynamic_cast<Menu*>(&c)) {
    std::vector<Menu*> chain;
    for (Menu* p = menu; p; p = p->ParentMenu()) chain.insert(chain.begin(), p);
    RunMenuPath(menu->Parent(), {}, chain);
    return;
  }
  if (!c.ReachableByMouse()) {
    Error("'" + name + "' cannot be clicked (" + WhyUnreachable(c) + ")");
    return;
  }
  c.UserClick();
}

void Console::CmdDblClick(const std::string& args) {
  const std::string name = Trim(args);
  if (name.empty()) {
    Error("dblclick needs a control, e.g. dblclick cmdOK");
    return;
  }
  Control* c = ResolveControl(name);
  if (!c || Blocked(c->Parent())) return;
  if (dynamic_cast<Menu*>(c)) {
    Error("'" + name + "' is a menu item: use menu or click");
    return;
  }
  if (!c->ReachableByMouse()) {
    Error("'" + name + "' cannot be clicked (" + WhyUnreachable(*c) + ")");
    return;
  }
  c->UserDblClick();
}

// ---- focus, keys and typing ----

void Console::CmdFocus(const std::string& args) {
  const std::string name = Trim(args);
  Control* c = ResolveControl(name);
  if (!c || Blocked(c->Parent())) return;
  if (!c->TakesFocus()) {
    Error("'" + name + "' does not take the focus");
    return;
  }
  if (!c->CanFocus()) {
    Error("'" + name + "' cannot take the focus (" + WhyUnreachable(*c) + ")");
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
  std::string name = Trim(args);
  const int shift = TakeModifiers(name);
  const std::optional<int> keyCode = KeyCodeOf(name);
  if (!keyCode) {
    Error("unknown key '" + name + "' (" + KeyNames() + ")");
    return;
  }
  if (LetterOrDigitCode(name) && (shift & (vbCtrlMask | vbAltMask)) == 0) {
    Error("key '" + name + "' needs CTRL+ or ALT+ in front; type types it");
    return;
  }
  Control* c = app_.ActiveControl();
  if (!c) {
    Error("no control has the focus");
    return;
  }
  c->PressKey(*keyCode, shift);
}

void Console::CmdSet(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("set needs a control and a text, e.g. set txtName Acme");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c || Blocked(c->Parent())) return;
  if (auto* combo = dynamic_cast<ComboBox*>(c); combo && combo->Style() == vbComboDropdownList) {
    CmdPick(args);
    return;
  }
  if (!TakesTypedText(*c)) {
    Error("set takes a text, masked, combo or rich text box; use click or pick for '" + split.word + "'");
    return;
  }
  if (!c->CanFocus()) {
    Error("'" + split.word + "' cannot take the focus (" + WhyUnreachable(*c) + ")");
    return;
  }
  const Form* window = &c->Parent();
  if (!c->UserFocus() || !ControlAlive(app_, window, c) || !c->HasFocus()) return;  // the focus stayed
  // Select all, then type over it.
  SelectAllText(*c);
  if (split.rest.empty()) {
    c->PressKey(vbKeyDelete);
    return;
  }
  TypeIntoFocus(split.rest);
}

// ---- lists ----

void Console::PickEntry(Control& c, int index) {
  if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
    const Form* window = &combo->Parent();
    combo->UserDropDown();
    if (Finished() || !ControlAlive(app_, window, combo) || !combo->HasFocus()) return;
    combo->UserPick(index);
  } else if (auto* files = dynamic_cast<FileListBox*>(&c)) {
    files->UserPick(index);
  } else if (auto* dirs = dynamic_cast<DirListBox*>(&c)) {
    dirs->UserOpen(index);  // choosing a folder opens it, as a double click does
  } else if (auto* drives = dynamic_cast<DriveListBox*>(&c)) {
    drives->UserPick(index);
  } else if (auto* list = dynamic_cast<ListControl*>(&c)) {
    list->UserPick(index);
  }
}

void Console::CmdPick(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("pick needs a list and an entry, e.g. pick cboCounty Allegany");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c || Blocked(c->Parent())) return;
  const PickList entries(*c);
  if (!entries.IsList()) {
    Error("'" + split.word + "' is not a list");
    return;
  }
  const int index = FindEntry(entries, split.rest);
  if (index < entries.First()) {
    Error("no entry '" + split.rest + "' in " + split.word);
    return;
  }
  if (!c->CanFocus()) {
    Error("'" + split.word + "' cannot take the focus (" + WhyUnreachable(*c) + ")");
    return;
  }
  PickEntry(*c, index);
}

// ---- grid cells ----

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
    Error("'" + split.word + "' cannot take the focus (" + WhyUnreachable(*c) + ")");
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

// ---- time ----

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

}  // namespace platform::console
