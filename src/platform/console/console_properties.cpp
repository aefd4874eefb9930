/*
 * Turns a control's properties into text through one table that pairs each name with a reader
 * function. Name checks, spelling, the list of names and the reading itself all go through that
 * table, so a new entry reaches all of them at once. A reader tests the control's class with
 * dynamic_cast where the property belongs to certain kinds only, and returns nothing for the
 * others. Nothing is therefore different from an empty string, which is a real value such as a
 * blank caption. No state is kept and no control is changed.
 */
#include "platform/console/console_properties.h"

#include <cstdio>

#include "platform/basic/runtime.h"
#include "platform/console/command_line.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/control.h"
#include "platform/ui/filelists.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtext.h"
#include "platform/ui/scrollbars.h"
#include "platform/ui/textbox.h"

namespace platform::console {

using namespace platform::ui;

namespace {

using Text = std::optional<std::string>;

std::string Bool(bool on) { return on ? "True" : "False"; }

// Always eight hex digits. The mask matters where long has 64 bits: a negative colour would
// otherwise print its extended sign. For example -2147483633 gives &H8000000F.
std::string Color(long color) {
  // Two characters of prefix, eight digits and the final zero take 11 of the 16 bytes.
  char text[16];
  std::snprintf(text, sizeof text, "&H%08lX", static_cast<unsigned long>(color) & 0xFFFFFFFFUL);
  return text;
}

// The kinds tested here should match those in ValueProperty that have a range, so that a value can
// be read against its maximum.
Text Max(const Control& c) {
  if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return std::to_string(s->Max());
  if (auto* p = dynamic_cast<const ProgressBar*>(&c)) return vb::CStr(p->Max());
  if (auto* u = dynamic_cast<const UpDown*>(&c)) return std::to_string(u->Max());
  return std::nullopt;
}

Text SmallChange(const Control& c) {
  if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return std::to_string(s->SmallChange());
  return std::nullopt;
}

Text LargeChange(const Control& c) {
  if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return std::to_string(s->LargeChange());
  return std::nullopt;
}

// The form of the text depends on the kind: a check box prints its number, while an option button
// prints True or False.
Text ValueProperty(const Control& c) {
  if (auto* s = dynamic_cast<const ScrollBar*>(&c)) return std::to_string(s->Value());
  if (auto* p = dynamic_cast<const ProgressBar*>(&c)) return vb::CStr(p->Value());
  if (auto* u = dynamic_cast<const UpDown*>(&c)) return std::to_string(u->Value());
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return std::to_string(k->Value());
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return Bool(o->Value());
  return std::nullopt;
}

Text Locked(const Control& c) {
  if (auto* t = dynamic_cast<const TextBox*>(&c)) return Bool(t->Locked());
  if (auto* r = dynamic_cast<const RichTextBox*>(&c)) return Bool(r->Locked());
  if (auto* b = dynamic_cast<const ComboBox*>(&c)) return Bool(b->Locked());
  return std::nullopt;
}

// Covers control kinds only; a window's caption is not read here.
Text Caption(const Control& c) {
  if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return k->Caption();
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return o->Caption();
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption();
  if (auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption();
  if (auto* m = dynamic_cast<const Menu*>(&c)) return m->Caption();
  return std::nullopt;
}

// The file, folder and drive lists are tested by their own classes beside ListControl, each
// through its own ListCount.
Text ListCount(const Control& c) {
  if (auto* l = dynamic_cast<const ListControl*>(&c)) return std::to_string(l->ListCount());
  if (auto* f = dynamic_cast<const FileListBox*>(&c)) return std::to_string(f->ListCount());
  if (auto* d = dynamic_cast<const DirListBox*>(&c)) return std::to_string(d->ListCount());
  if (auto* d = dynamic_cast<const DriveListBox*>(&c)) return std::to_string(d->ListCount());
  return std::nullopt;
}

// Reports the grid's MaxRows, as Cols below reports its MaxCols.
Text Rows(const Control& c) {
  if (auto* g = dynamic_cast<const Grid*>(&c)) return std::to_string(g->MaxRows());
  return std::nullopt;
}

Text Cols(const Control& c) {
  if (auto* g = dynamic_cast<const Grid*>(&c)) return std::to_string(g->MaxCols());
  return std::nullopt;
}

// The reader is a plain function pointer, so a lambda in the table must not capture anything.
struct Property {
  const char* name;
  Text (*read)(const Control&);
};

// The order of the help text.
const Property kProperties[] = {
    {"Max", Max},
    {"SmallChange", SmallChange},
    {"LargeChange", LargeChange},
    {"Value", ValueProperty},
    {"Visible", [](const Control& c) -> Text { return Bool(c.Visible()); }},
    {"Enabled", [](const Control& c) -> Text { return Bool(c.Enabled()); }},
    {"Locked", Locked},
    {"Caption", Caption},
    {"BackColor", [](const Control& c) -> Text { return Color(c.BackColor()); }},
    {"ListCount", ListCount},
    {"Rows", Rows},
    {"Cols", Cols},
    {"Tag", [](const Control& c) -> Text { return c.Tag(); }},
};

// Ignores case and returns a pointer into the constant table, which stays valid for the whole run,
// or null for an unknown name.
const Property* Find(std::string_view name) {
  for (const Property& p : kProperties)
    if (EqualsNoCase(p.name, name)) return &p;
  return nullptr;
}

}  // namespace

bool IsPropertyName(std::string_view name) { return Find(name) != nullptr; }

std::string PropertyNames() {
  std::string out;
  for (const Property& p : kProperties) {
    // The separator goes before every name but the first, so the list has no trailing comma.
    if (!out.empty()) out += ", ";
    out += p.name;
  }
  return out;
}

// An unknown name comes back as typed, so the result alone does not show that the property exists.
std::string CanonicalPropertyName(std::string_view name) {
  const Property* p = Find(name);
  return p ? p->name : std::string(name);
}

// Nothing can mean an unknown name or a control without that property; IsPropertyName tells the
// two apart.
std::optional<std::string> PropertyOf(const Control& c, std::string_view name) {
  const Property* p = Find(name);
  return p ? p->read(c) : std::nullopt;
}

}  // namespace platform::console
