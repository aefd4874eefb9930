/*
 * Checks that windows, controls and tags named in the shell's tables really exist in the running
 * program. ShellNameTables pairs each table with a function that gathers its names and passes them
 * to UnknownNames, which returns those that find no window or control. MarkAbsentOnPurpose
 * attaches a list of expected absences to a table.
 */
#include "shell/name_tables.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "shell/hidden_fields.h"
#include "shell/note_box_window.h"
#include "shell/program.h"
#include "shell/window_registry.h"

namespace varno {

namespace {

// Window "frmPage2", control "chkA" and index 3 give "frmPage2.chkA(3)". A negative index drops
// the parentheses, and an empty control leaves the window's name alone.
std::string Spelled(const ControlName& name) {
  if (name.control.empty()) return name.window;
  std::string text = name.window + "." + name.control;
  if (name.index >= 0) text += "(" + std::to_string(name.index) + ")";
  return text;
}

// An empty control name asks only for the window.
bool Answers(Program& program, const ControlName& name) {
  platform::ui::Form* window = program.Windows().FormByName(name.window);
  if (window == nullptr) return false;
  return name.control.empty() || window->FindControl(name.control, name.index) != nullptr;
}

// Keeps the order of first appearance, so a name used by several rows is reported once.
void AddOnce(std::vector<std::string>& list, std::string item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

// Each window of a list of window names.
std::vector<ControlName> Windows(std::span<const char* const> names) {
  std::vector<ControlName> windows;
  for (const char* name : names) windows.push_back({name, ""});
  return windows;
}

std::vector<ControlName> TabWindowNames(Program& program) {
  std::vector<ControlName> windows;
  for (const TabPage& tab : program.Tabs()) windows.push_back({tab.window, ""});
  return windows;
}

// The shared hidden fields of page 2, and the frames and caption boxes their rows name.
std::vector<ControlName> SharedPage2FieldNames() {
  std::vector<ControlName> names;
  for (const HiddenFieldRow& row : SharedPage2HiddenFields()) {
    names.push_back({"frmPage2", std::string(row.control)});
    if (!row.other.empty()) names.push_back({"frmPage2", std::string(row.other)});
  }
  return names;
}

// Where each note window's "Finished" goes: the page and its field, and the control it enables.
std::vector<ControlName> NoteTargetNames(Program& program) {
  std::vector<ControlName> names;
  // Only loaded windows are looked at, so a note window must be loaded for its targets to be
  // checked.
  for (platform::ui::Form* window : LoadedWindows(program)) {
    const auto* note = dynamic_cast<const NoteBoxWindow*>(window);
    if (note == nullptr) continue;
    const NoteBoxDesign& design = note->Design();
    names.push_back({design.targetWindow, design.targetField});
    if (!design.enableWindow.empty()) names.push_back({design.enableWindow, design.enableField});
  }
  return names;
}

}  // namespace

std::vector<std::string> UnknownNames(Program& program, std::span<const ControlName> names) {
  std::vector<std::string> unknown;
  for (const ControlName& name : names) {
    if (!Answers(program, name)) AddOnce(unknown, Spelled(name));
  }
  return unknown;
}

std::vector<std::string> UnknownTags(Program& program, std::span<const std::string> tags) {
  std::vector<std::string> carried;
  // Tags are compared with those of loaded windows only, so the result depends on what is loaded
  // at the time of the call.
  for (const platform::ui::Form* window : LoadedWindows(program)) carried.push_back(window->Tag());
  std::vector<std::string> unknown;
  for (const std::string& tag : tags) {
    if (std::find(carried.begin(), carried.end(), tag) == carried.end()) AddOnce(unknown, tag);
  }
  return unknown;
}

std::vector<platform::ui::Form*> LoadedWindows(Program& program) {
  std::vector<platform::ui::Form*> windows;
  for (const std::string& name : program.Windows().Names()) {
    // The loaded test comes first, so FormByName is asked only for windows that are already
    // loaded.
    if (program.Windows().IsWindowLoaded(name)) windows.push_back(program.Windows().FormByName(name));
  }
  return windows;
}

void MarkAbsentOnPurpose(std::vector<NameTable>& tables, const std::string& what, std::vector<std::string> names) {
  for (NameTable& table : tables) {
    // The text must equal a table's name exactly; without a match nothing changes. The first match
    // has its list replaced, not extended.
    if (table.what != what) continue;
    table.absentOnPurpose = std::move(names);
    return;
  }
}

// The functions gather their names when they are called, not when this list is built, so they see
// the program's state at that moment.
std::vector<NameTable> ShellNameTables() {
  return {
      {"tab strip", [](Program& p) { return UnknownNames(p, TabWindowNames(p)); }},
      {"windows a tab click hides", [](Program& p) { return UnknownNames(p, Windows(p.TabWindows())); }},
      {"fitted windows", [](Program& p) { return UnknownNames(p, Windows(p.FittedWindows())); }},
      {"hidden fields of page 2", [](Program& p) { return UnknownNames(p, SharedPage2FieldNames()); }},
      {"note windows' Finished", [](Program& p) { return UnknownNames(p, NoteTargetNames(p)); }},
  };
}

}  // namespace varno
