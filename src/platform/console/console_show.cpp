// The text front end looking at the windows: show, get, prop and caption.
#include <algorithm>
#include <ostream>

#include "platform/console/console.h"
#include "platform/console/console_internal.h"
#include "platform/console/console_properties.h"
#include "platform/print/recordingtarget.h"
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
#include "platform/ui/sstab.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolbar.h"

namespace platform::console {

using namespace platform::ui;

namespace {

// Controls that `show` does not list: menus (they make the menu bar), controls never seen at run
// time (timers, image lists) and the window's drawn lines and shapes.
bool Unlisted(const Control& c) {
  // Menus are tested here by type because ShowWindow prints the top ones itself, on one line ahead
  // of the controls.
  return dynamic_cast<const Menu*>(&c) || dynamic_cast<const Timer*>(&c) || dynamic_cast<const ImageList*>(&c) ||
         c.Decorative();
}

// Controls listed without a value: what they hold follows on their own lines (grids, tool bars),
// is their label (buttons, frames), or is a picture.
bool ListedWithValue(const Control& c) {
  return !dynamic_cast<const Grid*>(&c) && !dynamic_cast<const Toolbar*>(&c) &&
         !dynamic_cast<const CommandButton*>(&c) && !dynamic_cast<const Frame*>(&c) &&
         !dynamic_cast<const PictureBox*>(&c) && !dynamic_cast<const CoolBar*>(&c) && !dynamic_cast<const Image*>(&c);
}

// The value as the screen shows it: a label's caption as shown, a masked box's formatted text.
std::string ShownValue(const Control& c) {
  // Labels and masked boxes are the two kinds whose text on screen is taken from DisplayText;
  // other kinds fall through to ValueOf, the same source `get` prints from.
  const bool shownForm = dynamic_cast<const Label*>(&c) || dynamic_cast<const MaskEdBox*>(&c);
  return shownForm ? c.DisplayText() : ValueOf(c);
}

// Asks text boxes and rich text boxes for their lock; a control of another kind counts as not
// locked, so ShowControl adds no mark to it.
bool Locked(const Control& c) {
  if (auto* t = dynamic_cast<const TextBox*>(&c)) return t->Locked();
  if (auto* r = dynamic_cast<const RichTextBox*>(&c)) return r->Locked();
  return false;
}

// The caption a control carries itself (check and option buttons, buttons, frames).
std::optional<std::string> OwnCaption(const Control& c) {
  // A control of one of these kinds returns its caption even when that is empty; nullopt means the
  // kind has no caption of its own, and LabelFor relies on the difference.
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return ShownCaption(k->Caption());
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return ShownCaption(o->Caption());
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return ShownCaption(b->Caption());
  if (auto* f = dynamic_cast<const Frame*>(&c)) return ShownCaption(f->Caption());
  return std::nullopt;
}

// A field's label: the label just before it in tab order in the same container (the label whose
// access key leads to the field).
std::string LabelOf(const Control& c) {
  // A field with tab index 5 looks for the control with tab index 4. The first field in the order,
  // index 0, has nothing before it and gets no label.
  const int wanted = c.TabIndex() - 1;
  if (wanted < 0) return "";
  for (const Control* other : c.Parent().Controls()) {
    if (other->TabIndex() != wanted) continue;
    auto* label = dynamic_cast<const Label*>(other);
    if (label && label->Container() == c.Container()) return label->DisplayText();
    // The first control found at that index decides: if it is no label, or sits in another
    // container, the search ends without trying further back.
    return "";
  }
  return "";
}

// The label ShowControl prints: the control's own caption first, else the neighbouring label for a
// control that takes the focus. Nullopt leaves the label part out of the line.
std::optional<std::string> LabelFor(const Control& c) {
  std::optional<std::string> label = OwnCaption(c);
  if (!label && c.TakesFocus()) {
    std::string l = LabelOf(c);
    // An empty result stays nullopt, so no label="" is printed for a field without one. An empty
    // caption of a check box, by contrast, does print as label="".
    if (!l.empty()) label = l;
  }
  return label;
}

// The entries a pick chooses from.
std::vector<std::string> EntriesOf(const Control& c) {
  // A control that is none of the list kinds below keeps this empty, and ShowEntries then prints
  // no items line.
  std::vector<std::string> items;
  if (auto* list = dynamic_cast<const ListControl*>(&c)) {
    for (int i = 0; i < list->ListCount(); ++i) items.push_back(list->List(i));
  } else if (auto* files = dynamic_cast<const FileListBox*>(&c)) {
    for (int i = 0; i < files->ListCount(); ++i) items.push_back(files->List(i));
  } else if (auto* dirs = dynamic_cast<const DirListBox*>(&c)) {
    for (int i = 0; i < dirs->ListCount(); ++i) items.push_back(dirs->List(i));
  } else if (auto* drives = dynamic_cast<const DriveListBox*>(&c)) {
    for (int i = 0; i < drives->ListCount(); ++i) items.push_back(drives->List(i));
  }
  return items;
}

// A picture box that keeps its drawing (a print preview's page) lists the texts drawn on it, one
// line each, a turned text with its angle.
void ShowDrawnTexts(std::ostream& out, const Control& c) {
  auto* picture = dynamic_cast<const PictureBox*>(&c);
  // The test for a null drawing must come before the loop below, which dereferences it.
  if (!picture || !picture->AutoRedraw() || !picture->Drawing()) return;
  for (const print::DrawOp* op : picture->Drawing()->TextOps()) {
    out << "    text \"" << OneLine(op->text) << '"';
    if (op->angle != 0) out << " turned " << op->angle;
    out << '\n';
  }
}

}  // namespace

// ---- show ----

void Console::CmdShow(const std::string& args) {
  const std::string name = Trim(args);
  if (!name.empty()) {
    // Any loaded window, shown or hidden: its [WINDOW] line says which.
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
    // The null test comes first because the callers pass on whatever the application returns. The
    // search keeps a window from being listed twice, as when the main window's active child is
    // also the application's active form.
    if (f && f->IsLoaded() && f->Visible() && std::find(windows.begin(), windows.end(), f) == windows.end())
      windows.push_back(f);
  };
  // The order of the calls is the order of the output: main window, its active child, then the
  // application's active form if it is neither.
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
  // Collected before printing so that a window with no visible menu gets no "menus:" line. The
  // separator is added only once the bar has text, so a hidden first menu leaves no leading " | ".
  std::string bar;
  for (Menu* m : TopMenus(form)) {
    if (!m->Visible()) continue;
    if (!bar.empty()) bar += " | ";
    bar += ShownCaption(m->Caption());
    if (!m->Enabled()) bar += " (disabled)";
  }
  if (!bar.empty()) out_ << "menus: " << bar << '\n';
  for (const Control* c : form.Controls()) {
    if (Unlisted(*c) || !Shown(*c)) continue;
    ShowControl(*c);
  }
}

// Prints one line for the control itself, then its contents on indented lines below.
void Console::ShowControl(const Control& c) {
  // Both markers are two characters wide, which keeps the names aligned.
  out_ << (c.HasFocus() ? "> " : "  ") << NameOf(c) << ' ' << c.Kind();
  if (auto label = LabelFor(c)) out_ << " label=\"" << OneLine(*label) << '"';
  if (ListedWithValue(c)) out_ << " value=\"" << OneLine(ShownValue(c)) << '"';
  // The full size is given here because ShowGridCells leaves out empty cells.
  if (auto* grid = dynamic_cast<const Grid*>(&c)) out_ << " cols=" << grid->MaxCols() << " rows=" << grid->MaxRows();
  if (!EnabledAll(c)) out_ << " (disabled)";
  if (Locked(c)) out_ << " (locked)";
  out_ << '\n';
  // Each of these tests the control's kind itself and prints nothing for the others, so they are
  // called without a check. They write whole lines and must follow the line end above.
  ShowEntries(c);
  ShowTabs(c);
  ShowToolbarButtons(c);
  ShowGridCells(c);
  ShowDrawnTexts(out_, c);
}

void Console::ShowEntries(const Control& c) {
  const std::vector<std::string> items = EntriesOf(c);
  if (items.empty()) return;
  out_ << "    items:";
  for (const std::string& item : items) out_ << " \"" << OneLine(item) << '"';
  out_ << '\n';
}

void Console::ShowTabs(const Control& c) {
  auto* strip = dynamic_cast<const SSTab*>(&c);
  if (!strip) return;
  for (int i = 0; i < strip->Tabs(); ++i) {
    // Hidden tabs are skipped but still counted: with tab 1 of three hidden, the lines read tab 0
    // and tab 2.
    if (!strip->TabVisible(i)) continue;
    out_ << "    tab " << i << " \"" << strip->TabCaptionAt(i) << '"';
    if (i == strip->Tab()) out_ << " (selected)";
    if (!strip->TabEnabled(i)) out_ << " (disabled)";
    out_ << '\n';
  }
}

void Console::ShowToolbarButtons(const Control& c) {
  auto* toolbar = dynamic_cast<const Toolbar*>(&c);
  if (!toolbar) return;
  for (const platform::ui::ToolbarButton& b : toolbar->Buttons()) {
    if (!b.Visible || b.Style == tbrSeparator) continue;
    out_ << "    button " << b.Key;
    if (!b.Caption.empty()) out_ << " \"" << b.Caption << '"';
    // The value is looked at for check-style buttons only.
    if (b.Style == tbrCheck && b.Value) out_ << " (pressed)";
    if (!b.Enabled) out_ << " (disabled)";
    out_ << '\n';
  }
}

void Console::ShowGridCells(const Control& c) {
  auto* grid = dynamic_cast<const Grid*>(&c);
  if (!grid) return;
  // The cells that hold something, row by row.
  for (int r = 1; r <= grid->MaxRows(); ++r) {
    // Started afresh for each row. With "A" in column 1 and "B" in column 4, row 3 prints as row
    // 3: 1="A" 4="B"; a row with no text prints nothing.
    std::string line;
    for (int col = 1; col <= grid->MaxCols(); ++col) {
      const std::string text = grid->GetText(col, r);
      if (text.empty()) continue;
      line += " " + std::to_string(col) + "=\"" + OneLine(text) + '"';
    }
    if (!line.empty()) out_ << "    row " << r << ':' << line << '\n';
  }
}

// ---- get, prop, caption ----

void Console::CmdGet(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  if (split.word.empty()) {
    Error("get needs a control, e.g. get txtName");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c) return;
  // Grids are handled first because they alone take a cell after the name; the column comes before
  // the row.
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
  // This is ValueOf, not ShownValue, so for a label or masked box the result can differ from the
  // value in `show`.
  out_ << OneLine(ValueOf(*c)) << '\n';
}

void Console::CmdProp(const std::string& args) {
  const SplitWord split = SplitFirstWord(args);
  // All that follows the control's name is taken as the property name, so "VScroll1 Max 3" asks
  // for "Max 3".
  const std::string name = Trim(split.rest);
  if (split.word.empty() || name.empty()) {
    Error("prop needs a control and a property, e.g. prop VScroll1 Max");
    return;
  }
  // The property name is checked before the control is looked up, so an unknown property is
  // reported whichever control was named.
  if (!IsPropertyName(name)) {
    Error("unknown property '" + name + "' (" + PropertyNames() + ")");
    return;
  }
  Control* c = ResolveControl(split.word);
  if (!c) return;
  const std::optional<std::string> value = PropertyOf(*c, name);
  // Nullopt means this control lacks a property that is otherwise known; an empty value is no
  // error and prints as an empty line.
  if (!value) {
    Error("'" + split.word + "' (" + c->Kind() + ") has no property " + CanonicalPropertyName(name));
    return;
  }
  out_ << OneLine(*value) << '\n';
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

}  // namespace platform::console
