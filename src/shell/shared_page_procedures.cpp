/*
 * Carries out the page windows' common events on the controls passed in, keeping no state of its
 * own. What must last between calls lives in the program's return state, in the shown location or
 * in a combo box's Tag, which holds the last pick so that a repeated pick can be told from a new
 * one.
 */
#include "shell/shared_page_procedures.h"

#include <algorithm>
#include <string>

#include "platform/basic/value.h"
#include "shell/data_entry.h"
#include "shell/grid_cells.h"
#include "shell/location.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno::shared_page {

using namespace platform::ui;

void DeveloperTrigger(Program& program, Control& generateDataButton) {
  // The answer is typed masked and only compared: the word is never shown or kept.
  const std::string answer = program.ui().InputBox("How old are you:", "Input Required", "", true);
  const bool accepted = program.Developer.Accepts(answer);
  // The flag is only ever set here: a later wrong answer hides the button but leaves the mode
  // accepted.
  if (accepted) program.DeveloperModeAccepted = true;
  generateDataButton.SetVisible(accepted);
}

void MarkAndStore(Program& program, Control& field) {
  program.MarkReturnChanged();
  // While the program fills the page itself, nothing is written back to the location the values
  // come from.
  if (!program.Return().TrackingEnabled) return;
  program.Return().ShownLocation().Let(field.Name(), field.DefaultValue());
}

namespace {

// The flag is held twice, in the return state and as the location's property, and both must be
// cleared together.
void DropCustomRate(Program& program) {
  program.Return().CustomTaxRateInUse = false;
  program.Return().ShownLocation().Let("CustomTaxRate", platform::Value(0));
}

void FillTownList(Program& program, ComboBox& town) {
  const std::vector<std::string>& towns = program.TaxRateTable.CountyCities();
  town.Clear();
  for (const std::string& name : towns) town.AddItem(name);
  // The first entry of a county is the county's own row, whose town is empty.
  if (town.ListCount() > 0) town.RemoveItem(0);
  town.AddItem("");
}

}  // namespace

void CountyClick(Program& program, ComboBox& county, ComboBox& town, const StoreField& store, bool storeClearedTown) {
  const std::string name = county.Text();
  // This comes before the list is filled, because FillTownList asks the table for its towns
  // without naming a county.
  program.TaxRateTable.SetCountyName(name);
  // Picking the same county again keeps the town list and a custom rate, yet the county is still
  // stored below.
  if (name != county.Tag()) {
    FillTownList(program, town);
    if (storeClearedTown) store(town);
    DropCustomRate(program);
  }
  county.SetTag(name);
  store(county);
}

void TownClick(Program& program, ComboBox& town, const StoreField& store) {
  const std::string name = town.Text();
  if (name != town.Tag()) DropCustomRate(program);
  town.SetTag(name);
  store(town);
}

void ClearCell(Program& program, Grid& grid) {
  (void)program;
  DataEntry::ClearActiveGridCell(grid);
}

void ClearIfAllCellsInRowEmpty(Grid& grid, int row, int firstCol, int lastCol) {
  for (int c = firstCol; c <= lastCol; ++c) {
    if (!grid.GetText(c, row).empty()) return;
  }
  grid.ClearRange(lastCol + 1, row, lastCol + 1, row);
}

void HighlightAndScrollIntoView(PageWindow& window, Control& control, double offset) {
  window.program.entry().HighlightActiveControl(&control, Highlight::kOn);
  // For a control at 300 in a container whose Top is 2000, the window scrolls to 2300.
  window.ScrollIntoView(control.Top() + offset, control.Height());
}

std::int32_t OffScreenScrollTextBox(Program& program, std::int16_t top, std::int16_t height, std::int16_t scrollValue,
                                    std::int16_t scrollMax) {
  return program.entry().OffScreenScrollValue(top, height, scrollValue, scrollMax);
}

WalkResult WalkToNextColumn(Grid& grid, int keyCode, const ColumnWalk& walk, int& leftCol) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown) return WalkResult::kNone;
  const int col = grid.ActiveCol();
  if (grid.ActiveRow() != walk.lastRow) return WalkResult::kNone;
  // Set for the last cell as well as for a move to the next column; with kNone the caller's value
  // stays untouched.
  leftCol = col;
  if (col == walk.lastCol) return WalkResult::kLastCell;
  // From column 4 with skipCol 5 and maxCol 8 the walk goes to 6; from column 8 it stays at 8
  // unless that is lastCol.
  int next = col + 1;
  if (next == walk.skipCol) ++next;
  next = std::min(next, walk.maxCol);
  grid.SetActiveCell(next, walk.topRow);
  return WalkResult::kNextColumn;
}

namespace {

// One end balance: beginning plus acquisitions plus transfers in, less transfers out and disposals.
void Sd1EndBalance(Grid& grid, int row, int beginning, int end) {
  auto amount = [&](int col) { return grid.SumValues(col, row, col, row); };
  bool hasInput = false;
  // The two balances interleave, hence the step of 2: a beginning of 2 with an end of 10 reads
  // columns 2, 4, 6 and 8. Amounts of 100, 50, 25 and 30 give 100 + 50 + 25 - 30 = 145.
  for (int col = beginning; col < end; col += 2) {
    if (!grid.GetText(col, row).empty()) hasInput = true;
  }
  std::int64_t balance = amount(beginning);
  balance = grid_cells::SaturatingAdd(balance, amount(beginning + 2));
  balance = grid_cells::SaturatingAdd(balance, amount(beginning + 4));
  balance = grid_cells::SaturatingSub(balance, amount(beginning + 6));
  // Entries that cancel out, such as 100 less 100, still show a 0; a row without entries shows
  // nothing.
  if (hasInput || balance != 0) {
    grid_cells::WriteAmount(grid, end, row, balance);
  } else {
    grid.SetText(end, row, "");
  }
}

}  // namespace

void Sd1GridChange(Program& program, Grid& grid, int col, int row) {
  // Leaving out columns 10 and 11 also keeps a change raised by writing the balances from starting
  // the calculation again.
  if (row < 3 || col == 1 || col == 10 || col == 11) return;
  program.MarkReturnChanged();
  Sd1EndBalance(grid, row, 2, 10);
  Sd1EndBalance(grid, row, 3, 11);
}

void NoteBoxKeyPress(Program& program, int& keyAscii) {
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = 39;
}

// Unlike MarkAndStore, this neither marks the return changed nor looks at TrackingEnabled.
void StoreNoteBox(Program& program, const TextBox& box) {
  program.Return().ShownLocation().Let(box.Name(), box.Text());
}

}  // namespace varno::shared_page
