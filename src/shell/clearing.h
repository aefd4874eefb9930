#pragma once
// What every edition's clearing of a return uses: controls of the page windows found by name, a
// data control put back into its empty state, the rows of the editions' clearing tables and the
// steps that apply them, the save question and its save, the billing clock and the rates of a new
// return, and the guard that enables the main window again when a clearing fails.
#include <exception>
#include <span>
#include <string>
#include <vector>

namespace platform::ui {
class Control;
class Grid;
}  // namespace platform::ui

namespace varno {

class Program;
class mdiMain;

// A control of a page or note window by name (and index in a control array); nullptr when the
// window or the control is missing.
platform::ui::Control* FindPageControl(Program& program, const std::string& window, const std::string& control,
                                       int index = -1);

// ---- The rows of an edition's clearing tables, and the steps that apply them ----

// A page or note window and the data controls of it that the clearing empties.
struct ClearedFields {
  const char* window;
  std::vector<const char*> fields;
};

// A block of grid cells written with one text.
struct GridBlock {
  const char* window;
  const char* grid;
  int col1, row1, col2, row2;
  const char* text;
};

// The cell a grid starts at once cleared.
struct ActiveCell {
  const char* window;
  const char* grid;
  int col, row;
};

// A window shown once cleared and the field that gets the focus there (its focus handling
// highlights it and scrolls the page to it); hideAfter hides the window again.
struct FirstField {
  const char* window;
  const char* field;
  bool hideAfter = false;
};

// A field of a page window emptied by EmptyControl; a missing window or field, or a control that
// has no value, is skipped.
void EmptyPageField(Program& program, const char* window, const char* field);
// Each of the window's fields emptied so.
void EmptyPageFields(Program& program, const char* window, const std::vector<const char*>& fields);

// The cells from (col1, row1) to (col2, row2) written with `text`.
void WriteGridBlock(platform::ui::Grid& grid, int col1, int row1, int col2, int row2, const std::string& text);

// Each block written into its grid; a missing grid is skipped.
void WriteGridBlocks(Program& program, std::span<const GridBlock> blocks);

// Each grid put on its starting cell; a missing grid is skipped.
void SetActiveCells(Program& program, std::span<const ActiveCell> cells);

// A page window shown or hidden, a field given the focus; each skipped when missing and its
// errors ignored.
void ShowPageWindow(Program& program, const char* window);
void HidePageWindow(Program& program, const char* window);
void FocusPageField(Program& program, const char* window, const char* field);

// The window shown and its first field focused.
void ShowFirstField(Program& program, const FirstField& first);

// The page window's scroll bar back at the top.
void ScrollPageToTop(Program& program, const char* window);

// One location, one entry in each location menu. The clearing switches tracking off right after
// it, so that the change handlers neither mark the return nor store into the location.
void ResetToOneLocation(Program& program);

// The developer's read trace of the return emptied.
void EmptyReadTrace(Program& program);

// Form 4A's stamp box as a new return shows it: "See Attached Balance Sheet" on grey.
void ResetBalanceSheetStamp(Program& program);

// Puts a data control back into its empty state, its default value emptied: text, combo and
// masked boxes empty (a masked box loses its mask, is emptied and gets the mask again, so it shows
// the empty pattern), check boxes unchecked, option buttons unselected, labels without caption.
// RuntimeError 13 for a control that has no value (a button, a grid).
void EmptyControl(platform::ui::Control& control);

// The save of a Yes at the save question: Save with the return's path, Save As without one. True
// when the return was written.
bool SaveBeforeClearing(Program& program);

// The save question of a changed return, "Tax Forms Changed -- Do you wish to Save before clearing
// to start again?" (not while a batch runs). False when the clearing must stop: Cancel, or a Yes
// whose save did not complete.
bool SaveQuestionLetsClearingGoOn(Program& program);

// The billing clock of a new return: box unticked, "00:00", "$0.00", both stored times 0.
void ResetBillingClock(mdiMain& main);

// The rate table's rates for the shown location, not rates typed into the rate-override window.
void UseTableRates(Program& program);

// The clearing and the location operations disable the main window and its tab strip while they
// run. Should one of them fail on the way, this guard enables both again; the tracking they switch
// off comes back through its own TrackingScope.
class RestoreOnFailure {
 public:
  explicit RestoreOnFailure(Program& program) : program_(program), exceptions_(std::uncaught_exceptions()) {}
  ~RestoreOnFailure();
  RestoreOnFailure(const RestoreOnFailure&) = delete;
  RestoreOnFailure& operator=(const RestoreOnFailure&) = delete;

 private:
  Program& program_;
  int exceptions_;
};

}  // namespace varno
