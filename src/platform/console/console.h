#pragma once
// The text front end: shows the program's windows as text and drives them by commands read from
// an input stream, one per line, as a user would with mouse and keyboard. No product logic lives
// here; every command goes through the controls' user operations.
//
//   show [WINDOW]                      the window's caption, menu bar and visible controls, one
//                                      line each: NAME[(INDEX)] KIND label="..." value="..." ("> "
//                                      marks the focus; list entries, tabs, tool bar buttons and
//                                      the grid's filled cells follow on indented lines); any
//                                      loaded window, a hidden one marked "(hidden)" on its
//                                      [WINDOW] line; default: the main window, its active child
//                                      and a dialog on top
//   menu PATH                          choose a menu item: "File > Import Prior Year > Single
//                                      Client" ("&" left out, case, trailing blanks and dots
//                                      ignored) or a menu's name; a menu with items is opened
//                                      and its items are listed
//   tab N                              click tab N (from 0) of the main window's tab strip
//   click [WINDOW.]CONTROL             click a control; CONTROL is NAME or NAME(INDEX); a toolbar
//                                      button by its Key: TOOLBAR.KEY
//   dblclick [WINDOW.]CONTROL          double-click a control (its click, then DblClick)
//   focus [WINDOW.]CONTROL             move the focus there (Validate, LostFocus, GotFocus)
//   type TEXT                          key presses into the focused control
//   key NAME                           ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE,
//                                      PAGEUP, PAGEDOWN, HOME, END, LEFT, RIGHT, F1 to F12, with
//                                      SHIFT+, CTRL+ or ALT+ in front; a letter A to Z or a digit
//                                      0 to 9 only with CTRL+ or ALT+ (CTRL+A), as the desktop
//                                      sends them (without them a letter is typed)
//   set [WINDOW.]CONTROL TEXT          focus the control, select all, type TEXT (an empty TEXT:
//                                      Delete); a drop-down list takes TEXT as a pick
//   pick [WINDOW.]CONTROL ITEM         choose a list entry by its text, without regard to case
//                                      (a combo box drops down first; a folder list opens the
//                                      folder, named by its path or its own name)
//   cell [WINDOW.]GRID COL ROW TEXT    click the cell, type TEXT (empty: Delete), leave the cell
//                                      with Enter
//   get [WINDOW.]CONTROL [COL ROW]     the value alone on one line (line breaks written "\n"):
//                                      Text of text, masked, combo and rich text boxes, 0/1/2 of
//                                      a check box, True/False of an option, a label's Caption,
//                                      a grid cell's Text, a tab strip's Tab
//   prop [WINDOW.]CONTROL NAME         one property alone on one line: Max, SmallChange,
//                                      LargeChange, Value, Visible, Enabled, Locked, Caption,
//                                      BackColor (&HXXXXXXXX), ListCount, Rows, Cols, Tag
//   caption                            the main window's caption alone on one line
//   answer WORD                        answer the box on the screen (see console_dialogs.h)
//   wait SECONDS                       let the timers run for that long
//   reveal WINDOW                      only once the program's developer mode is open (see
//   reveal [WINDOW.]CONTROL            DeveloperReach): show a window, loading it when needed; make
//   reveal menu PATH                   a control (a menu item by its name too) visible and enabled
//                                      with every container and menu above it, its window loaded
//                                      when needed but left as it is; a menu item by its captions
//                                      as in `menu` (a PATH with " > " needs no "menu" in front).
//                                      Prints "revealed WINDOW[.CONTROL]", with "(WINDOW is not
//                                      shown: reveal WINDOW first)" after a control whose window
//                                      is not on the screen; with the mode closed:
//                                      "error: the developer mode is off", and nothing changes
//   help, quit
//
// WINDOW defaults to the active window (a dialog or the active child), then the main window's
// active child, then the main window. Errors print one line starting with "error: " and change
// nothing. After each command the application's pending events run (DoEvents). The end of the
// input ends the run without questions; so does `quit` (the File menu's Exit asks as usual), and
// so does the program ending itself (Application::End, or its main window unloaded).
// While a modal window is up, commands read go to it: the windows behind it take no input.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/command_line.h"

namespace platform::ui {
class Application;
class Control;
class Form;
class Grid;
class Menu;
class SSTab;
}  // namespace platform::ui

namespace platform::console {

class ConsoleDialogs;

// What the program gives the front end for `reveal`. The front end knows no product: the program
// says when its developer mode is open and which windows it has. Without it `reveal` changes
// nothing.
struct DeveloperReach {
  // Whether the program's developer mode has accepted its access word in this run.
  std::function<bool()> open;
  // A window of the program by its name, without regard to case, loaded when it is not; nullptr
  // when the program has no window of that name.
  std::function<platform::ui::Form*(const std::string& name)> window;
};

class Console {
 public:
  // `in` and `out` must be the streams of the application's ConsoleDialogs, when it has one:
  // a box reads its answer from the same input. The console installs itself as the dialogs'
  // look handler and as the application's modal runner for as long as it lives.
  Console(platform::ui::Application& app, std::istream& in, std::ostream& out);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Reads and runs commands until `quit`, the end of the input or the end of the program.
  int Run();
  // Runs one command line, then the pending events. False when the run is over.
  bool Execute(const std::string& line);
  // The run is over: `quit`, the end of the input, or the program ended (End, or its main window
  // unloaded).
  bool Finished() const;
  // Opens `reveal` to the program's developer mode.
  void SetDeveloperReach(DeveloperReach reach);

 private:
  struct Target {
    platform::ui::Control* control = nullptr;
    std::string toolbarKey;  // a toolbar button chosen by its Key
  };

  // ---- the run and the commands (console.cpp)
  void Dispatch(const std::string& line);
  // Runs a step; an error the program's own code did not handle is printed and the run goes on.
  void Guarded(const std::function<void()>& step);
  void CmdHelp();
  bool Error(const std::string& message);

  // ---- answering boxes and modal windows (console_modal.cpp)
  // A look command typed while a box waits for its answer.
  void Look(const std::string& line);
  void RunModal(platform::ui::Form& form);

  // ---- windows and controls by name (console_names.cpp); each prints an error and gives
  // nothing when not found.
  platform::ui::Form* FindWindow(const std::string& name) const;
  std::vector<platform::ui::Form*> DefaultWindows() const;
  std::optional<Target> Resolve(const std::string& text);
  std::optional<Target> ResolveOnDefaultWindows(const std::string& text, const std::string& name, int index);
  std::optional<Target> ResolveOnWindow(const std::string& text, const std::vector<std::string>& parts,
                                        std::optional<int> index);
  // A toolbar button by its Key on the first of the windows holding that toolbar: nothing when
  // no window holds it, a Target without control (after an error) when it has no such button.
  std::optional<Target> ToolbarButton(const std::vector<platform::ui::Form*>& windows, const std::string& bar,
                                      const std::string& key, bool indexed);
  // An error for a control array named without an index; false when `name` is not one.
  bool ArrayHint(const platform::ui::Form& window, const std::string& name);
  platform::ui::Control* ResolveControl(const std::string& text);

  // ---- looking: show, get, prop, caption (console_show.cpp)
  void CmdShow(const std::string& args);
  void CmdGet(const std::string& args);
  void CmdProp(const std::string& args);
  void CmdCaption(const std::string& args);
  void ShowWindow(const platform::ui::Form& form);
  void ShowControl(const platform::ui::Control& control);
  void ShowEntries(const platform::ui::Control& control);
  void ShowTabs(const platform::ui::Control& control);
  void ShowToolbarButtons(const platform::ui::Control& control);
  void ShowGridCells(const platform::ui::Control& control);

  // ---- menus (console_menus.cpp)
  void CmdMenu(const std::string& args);
  // The menu bar the user sees: the active window's own, else the main window's.
  platform::ui::Form* MenuWindow() const;
  // Opens the menus of a path and chooses its last item: by captions (`path`), or the menus
  // given (`named`, from the top menu down).
  void RunMenuPath(platform::ui::Form& window, const std::vector<std::string>& path,
                   const std::vector<platform::ui::Menu*>& named);
  // The item of one step of a menu path among `level`; nullptr (after an error) when it cannot be
  // chosen.
  platform::ui::Menu* MenuStep(const std::vector<platform::ui::Menu*>& level, const std::string& typed,
                               platform::ui::Menu* named, const platform::ui::Menu* current, bool last);
  void ShowMenuItems(const platform::ui::Menu& menu);
  // The menus a path names, from the top menu down, whether shown or not; empty (after an error)
  // when a step names no item.
  std::vector<platform::ui::Menu*> MenuChain(platform::ui::Form& window, const std::vector<std::string>& path);

  // ---- what a user does: clicks, focus, keys, typing, lists, grid cells, time
  // (console_actions.cpp)
  void CmdTab(const std::string& args);
  void CmdClick(const std::string& args);
  void CmdDblClick(const std::string& args);
  void CmdFocus(const std::string& args);
  void CmdType(const std::string& args);
  void CmdKey(const std::string& args);
  void CmdSet(const std::string& args);
  void CmdPick(const std::string& args);
  void CmdCell(const std::string& args);
  void CmdWait(const std::string& args);
  void ClickToolbarButton(platform::ui::Control& toolbar, const std::string& key);
  // The tab strip the `tab` command clicks: the main window's, else the active window's.
  platform::ui::SSTab* TabStrip() const;
  // Chooses entry `index` of a list as a user does (a combo box drops down first; a folder list
  // opens the folder).
  void PickEntry(platform::ui::Control& list, int index);
  // Types a text into whatever control has the focus, key by key.
  void TypeIntoFocus(const std::string& text);
  bool ParseCell(const platform::ui::Grid& grid, const std::string& args, int& col, int& row, std::string& text);

  // ---- the developer's reach (console_reveal.cpp)
  void CmdReveal(const std::string& args);
  bool DeveloperModeOpen() const;
  // A loaded window by name, else the program's window of that name (loading it); nullptr when
  // there is none.
  platform::ui::Form* RevealableWindow(const std::string& name) const;
  void RevealWindow(platform::ui::Form& window);
  void RevealControl(platform::ui::Control& control);
  void RevealMenuPath(const std::string& path);
  void RevealNamed(const std::string& text);

  // While a modal window is up, the other windows take no input: true (after an error) for a
  // window behind it.
  bool Blocked(const platform::ui::Form& form);

  struct Modal {
    const platform::ui::Form* form;
    std::string name;
  };

  platform::ui::Application& app_;
  std::istream& in_;
  std::ostream& out_;
  ConsoleDialogs* dialogs_ = nullptr;
  std::vector<Modal> modal_;
  DeveloperReach reach_;
  bool quit_ = false;
  bool inputEnded_ = false;
  // The main window was loaded once: its unloading ends the program.
  mutable bool mainSeen_ = false;
};

// Runs the front end over the application until the run is over. Returns the exit status.
int RunConsole(platform::ui::Application& app, std::istream& in, std::ostream& out);

}  // namespace platform::console
