#pragma once
// The program's tables that name windows and controls by text (clearing rows, field orders, print
// items, ...) and the check that finds the names no window or control of the program answers to.
// Where such a table is read, a name that is not there is passed over without a word; the check
// lets a misspelt name fail a test instead.
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform::ui {
class Form;
}  // namespace platform::ui

namespace varno {

class Program;

// A window, or a control of a window: an empty control names the window itself, an index of 0 or
// more an element of a control array.
struct ControlName {
  std::string window;
  std::string control;
  int index = -1;
};

// The names no window or control of the program answers to, as "window" or "window.control" (with
// "(index)" for an element), each once.
std::vector<std::string> UnknownNames(Program& program, std::span<const ControlName> names);

// The Tags no loaded window of the program carries.
std::vector<std::string> UnknownTags(Program& program, std::span<const std::string> tags);

// The windows of the program that are loaded. A check that looks through the windows looks at
// these only: loading a window runs its Load, and some windows read or clear the return there.
std::vector<platform::ui::Form*> LoadedWindows(Program& program);

// A table that names windows or controls, and how its unknown names are found. A name the
// edition lacks on purpose (a row kept from the older product that nothing reaches) is listed in
// absentOnPurpose, with the reason where the edition lists it.
struct NameTable {
  std::string what;
  std::function<std::vector<std::string>(Program&)> unknownNames;
  std::vector<std::string> absentOnPurpose = {};
};

// Lists `names` as absent on purpose in the table `what` of `tables` (the first of that name).
void MarkAbsentOnPurpose(std::vector<NameTable>& tables, const std::string& what, std::vector<std::string> names);

// The tables of the shell that both editions fill: the tab strip's windows, the windows a tab click
// hides, the windows fitted to the main window, the fields of page 2 that both editions hide, and
// the fields the note windows' "Finished" goes back to.
std::vector<NameTable> ShellNameTables();

}  // namespace varno
