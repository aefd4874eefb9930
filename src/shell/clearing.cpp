/*
 * Puts page windows, grids, locations and the billing clock back to their starting state, and asks
 * about saving a changed return before that happens. The page helpers look a control up by window
 * and field name, then act on it inside RunIgnoringErrors. A name that finds nothing is skipped,
 * and an error ends only that one step. The save question has to come before the emptying helpers,
 * because they change the open pages directly and keep no copy of the old values.
 */
#include "shell/clearing.h"

#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;

// Null when the window is not found; otherwise whatever the page's own lookup gives, so callers
// test the pointer before use.
Control* FindPageControl(Program& program, const std::string& window, const std::string& control, int index) {
  PageWindow* page = program.Windows().PageWindowByName(window);
  if (page == nullptr) return nullptr;
  return page->FindControl(control, index);
}

void EmptyControl(Control& control) {
  // A masked box shows its empty pattern only when the text is emptied without the mask.
  if (auto* masked = dynamic_cast<MaskEdBox*>(&control); masked != nullptr && !masked->Mask().empty()) {
    // Copied before the mask is removed, so that the same mask can be put back last.
    const std::string mask = masked->Mask();
    masked->SetMask("");
    masked->SetText("");
    masked->SetMask(mask);
    return;
  }
  control.SetDefaultValue(platform::Value());
}

void EmptyPageField(Program& program, const char* window, const char* field) {
  platform::RunIgnoringErrors([&] {
    if (Control* control = FindPageControl(program, window, field)) EmptyControl(*control);
  });
}

// Each field has its own error guard, so one that fails does not keep the later ones from being
// emptied.
void EmptyPageFields(Program& program, const char* window, const std::vector<const char*>& fields) {
  for (const char* name : fields) EmptyPageField(program, window, name);
}

// Both corners are included: columns 1 to 3 and rows 2 to 3 give six writes, row 2 first. A block
// whose end lies before its start writes nothing.
void WriteGridBlock(Grid& grid, int col1, int row1, int col2, int row2, const std::string& text) {
  for (int row = row1; row <= row2; ++row) {
    for (int col = col1; col <= col2; ++col) grid.SetText(col, row, text);
  }
}

namespace {

// The cast turns a missing window, a missing control and a control of another type alike into
// null.
Grid* FindGrid(Program& program, const char* window, const char* grid) {
  return dynamic_cast<Grid*>(FindPageControl(program, window, grid));
}

}  // namespace

void WriteGridBlocks(Program& program, std::span<const GridBlock> blocks) {
  for (const GridBlock& b : blocks) {
    platform::RunIgnoringErrors([&] {
      if (Grid* grid = FindGrid(program, b.window, b.grid)) {
        WriteGridBlock(*grid, b.col1, b.row1, b.col2, b.row2, b.text);
      }
    });
  }
}

void SetActiveCells(Program& program, std::span<const ActiveCell> cells) {
  for (const ActiveCell& cell : cells) {
    platform::RunIgnoringErrors([&] {
      if (Grid* grid = FindGrid(program, cell.window, cell.grid)) grid->SetActiveCell(cell.col, cell.row);
    });
  }
}

void ShowPageWindow(Program& program, const char* window) {
  platform::RunIgnoringErrors([&] {
    if (PageWindow* w = program.Windows().PageWindowByName(window)) w->Show();
  });
}

void HidePageWindow(Program& program, const char* window) {
  platform::RunIgnoringErrors([&] {
    if (PageWindow* w = program.Windows().PageWindowByName(window)) w->Hide();
  });
}

void FocusPageField(Program& program, const char* window, const char* field) {
  platform::RunIgnoringErrors([&] {
    if (Control* c = FindPageControl(program, window, field)) c->SetFocus();
  });
}

void ShowFirstField(Program& program, const FirstField& first) {
  ShowPageWindow(program, first.window);
  FocusPageField(program, first.window, first.field);
}

void ScrollPageToTop(Program& program, const char* window) {
  platform::RunIgnoringErrors([&] {
    if (PageWindow* w = program.Windows().PageWindowByName(window)) w->VScroll1.SetValue(0);
  });
}

// Not guarded, unlike the page helpers: an error here reaches the caller, and one in the menu step
// leaves the locations uncleared.
void ResetToOneLocation(Program& program) {
  program.MainWindow().RemoveLocationMenuEntries();
  program.ClearLocations();
}

void EmptyReadTrace(Program& program) { program.Return().ReadTraceText.clear(); }

void ResetBalanceSheetStamp(Program& program) {
  platform::RunIgnoringErrors([&] {
    if (auto* stamp = dynamic_cast<TextBox*>(FindPageControl(program, "frm4A", "txtStamp"))) {
      stamp->SetText("See Attached Balance Sheet");
      stamp->SetBackColor(0xC0C0C0);
    }
  });
}

bool SaveBeforeClearing(Program& program) {
  if (!program.Return().CurrentReturnPath.empty()) return program.SaveReturn(program.Return().CurrentReturnPath);
  return program.SaveReturnAs(program.Return().CurrentReturnPath);
}

// True means clearing may proceed. A batch run is never asked. After Yes the result is that of the
// save, so a save that gives false also stops the clearing; No goes on and drops the changes.
bool SaveQuestionLetsClearingGoOn(Program& program) {
  if (program.Return().BatchRunActive || !program.Return().ReturnChanged) return true;
  const int answer = program.ui().MsgBox("Tax Forms Changed -- Do you wish to Save before clearing to start again?",
                                         vbYesNoCancel + vbQuestion + vbDefaultButton3, "Save Modifications?");
  if (answer == vbCancel) return false;
  if (answer == vbYes) return SaveBeforeClearing(program);
  return true;
}

void ResetBillingClock(mdiMain& main) {
  main.chkTime.SetValue(0);
  main.lblClockTime.SetCaption("00:00");
  main.lblBillings.SetCaption("$0.00");
  main.ClockElapsed = 0;
  main.ClockAccumulated = 0;
}

void UseTableRates(Program& program) {
  // Set outside the guard, so the flag is off even when writing the shown location's rate fails.
  program.Return().CustomTaxRateInUse = false;
  platform::RunIgnoringErrors([&] { program.Return().ShownLocation().Let("CustomTaxRate", platform::Value(0)); });
}

RestoreOnFailure::~RestoreOnFailure() {
  // Acts only when more exceptions are in flight than exceptions_ holds: with 0 held, a normal
  // scope exit compares 0 with 0 and returns, while unwinding gives 1 and enables the window
  // again.
  if (std::uncaught_exceptions() <= exceptions_) return;
  // An exception leaving a destructor during unwinding would end the program, hence the guard.
  platform::RunIgnoringErrors([this] {
    mdiMain& main = program_.MainWindow();
    main.SSTab1.SetEnabled(true);
    main.SetEnabled(true);
  });
}

}  // namespace varno
