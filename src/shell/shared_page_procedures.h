#pragma once
// Procedures the page windows of both editions run on their own controls: the developer trigger
// of page 1, the county and town pick of a location's combo boxes, clearing a grid cell, scrolling
// a field into view, the grids' Enter/Down walk to the next column, and the note boxes' keys and
// store. Each takes the window, grid or control it works on.
#include <cstdint>
#include <functional>

#include "platform/ui/controls.h"

namespace varno {
class Program;
class PageWindow;
}  // namespace varno

namespace varno::shared_page {

// Double click on page 1's year box: asks for the access word; the sample-data button is shown
// exactly when the answer is the developer's word, which also opens the developer's reach of the
// text front end for the run (Program::DeveloperModeAccepted).
void DeveloperTrigger(Program& program, platform::ui::Control& generateDataButton);

// How a window marks the return changed and stores a field into the shown location.
using StoreField = std::function<void(platform::ui::Control& field)>;
// MarkReturnChanged, then, while tracking, the field's value into the shown location under the
// field's name.
void MarkAndStore(Program& program, platform::ui::Control& field);

// A pick in a location's county combo: the rate table's county, a new town list when the county
// is another than the last one picked (its towns in table order without the county's own entry,
// then an empty item), the custom rate dropped for another county, the Tag remembered, and the
// county marked and stored. storeClearedTown: the emptied town box is stored as well.
void CountyClick(Program& program, platform::ui::ComboBox& county, platform::ui::ComboBox& town,
                 const StoreField& store, bool storeClearedTown = false);
// A pick in the town combo: the custom rate dropped for another town, the Tag remembered, the town
// marked and stored.
void TownClick(Program& program, platform::ui::ComboBox& town, const StoreField& store);

// Clears the grid's active cell (a one-cell block, edit mode off, the clear action).
void ClearCell(Program& program, platform::ui::Grid& grid);
// When every cell of the row from firstCol to lastCol is empty, the cell right of them (the row's
// total) is emptied too.
void ClearIfAllCellsInRowEmpty(platform::ui::Grid& grid, int row, int firstCol, int lastCol);

// Highlights the window's active control and scrolls the window so that `control`, whose Top is
// offset by the Top of its container, is in view.
void HighlightAndScrollIntoView(PageWindow& window, platform::ui::Control& control, double offset);
// The scroll value of a field (top and height in twips on the page), as OffScreenScrollValue.
std::int32_t OffScreenScrollTextBox(Program& program, std::int16_t top, std::int16_t height, std::int16_t scrollValue,
                                    std::int16_t scrollMax);

// The Enter/Down walk of an entry grid: on the last entry row the cursor goes on at the top of the
// next entry column.
struct ColumnWalk {
  int lastRow;       // the row on which the walk moves to the next column
  int lastCol;       // the column of the last entry cell (0: the walk has none)
  int maxCol;        // the next column is at most this one
  int topRow;        // the row the cursor is set to; the key's own move then goes one lower
  int skipCol = -1;  // a label column between entry blocks, passed over
};
enum class WalkResult {
  kNone,        // not Enter or Down, or not on the last row: the key moves the grid as usual
  kLastCell,    // on the last entry cell: the caller moves the focus on
  kNextColumn,  // the cursor stands at the top of the next column; leftCol is the column left
};
WalkResult WalkToNextColumn(platform::ui::Grid& grid, int keyCode, const ColumnWalk& walk, int& leftCol);

// The SD-1 grid's change: the two end balances of the row, (10, row) = (2) + (4) + (6) - (8) and
// (11, row) = (3) + (5) + (7) - (9), each left empty while its four cells are empty and it is 0.
// Header rows, the caption column and the end-balance columns are left alone.
void Sd1GridChange(Program& program, platform::ui::Grid& grid, int col, int row);

// A note box's key press: a double quote becomes an apostrophe (after the one-time warning).
void NoteBoxKeyPress(Program& program, int& keyAscii);
// Stores a note box's text into the shown location under the box's name.
void StoreNoteBox(Program& program, const platform::ui::TextBox& box);

}  // namespace varno::shared_page
