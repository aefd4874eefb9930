/*
 * Gives the page grids their shared cell operations. Block changes go through SelectBlock, which
 * sets the corners and turns block mode on; its callers turn it off after their last property, or
 * later settings would still reach the whole block. Beside these stand the amount cells, the sums
 * that stop at the 64-bit limits and the scroll value for a grid that takes the focus.
 */
#include "shell/grid_cells.h"

#include <limits>

#include "platform/basic/errors.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::grid_cells {

using platform::ui::Grid;
using platform::ui::NumberCellType;

namespace {

// Selects a block of cells and turns block mode on: what is set next applies to every cell of it.
void SelectBlock(Grid& grid, int col1, int row1, int col2, int row2) {
  grid.SetCol(col1);
  grid.SetRow(row1);
  grid.SetCol2(col2);
  grid.SetRow2(row2);
  grid.SetBlockMode(true);
}

}  // namespace

void PaintBlock(Grid& grid, int col1, int row1, int col2, int row2, long color) {
  SelectBlock(grid, col1, row1, col2, row2);
  grid.SetBackColor(color);
  grid.SetBlockMode(false);
}

void PaintCell(Grid& grid, int col, int row, long color) { PaintBlock(grid, col, row, col, row, color); }

void StyleBlock(Grid& grid, int col1, int row1, int col2, int row2, long color, bool locked) {
  SelectBlock(grid, col1, row1, col2, row2);
  grid.SetBackColor(color);
  grid.SetLock(locked);
  grid.SetBlockMode(false);
}

void HighlightEntryCell(Grid& grid, bool (*isEntry)(int col, int row), int oldCol, int oldRow, int newCol, int newRow) {
  // White goes first, so a move from a cell to itself still ends with the highlight.
  if (isEntry(oldCol, oldRow)) PaintCell(grid, oldCol, oldRow, kWhite);
  if (isEntry(newCol, newRow)) PaintCell(grid, newCol, newRow, kHighlightColor);
}

void WriteAmount(Grid& grid, int col, int row, std::int64_t amount) {
  grid.SetValue(col, row, static_cast<double>(amount));
}

NumberCellType AmountCells(double min, double max) {
  NumberCellType type;
  type.min = min;
  type.max = max;
  type.separator = true;
  type.decimals = 0;
  return type;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    // A sum can pass the upper limit only when b is positive, so the sign of b picks the limit:
    // max + 1 stays max.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return sum;
}

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) {
    // The test is turned round, because subtracting a negative b moves upward: min - 1 stays min.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return difference;
}

std::int32_t GridScrollValue(Program& program, std::int16_t top, std::int16_t height, std::int16_t value,
                             std::int32_t fixedPosition) {
  mdiMain& main = program.MainWindow();
  const double H = main.ScaleHeight();
  const double T = main.SSTab1.Height();
  std::int32_t v = value;
  // With H 8000, T 1000, height 2000 and value 500 the limit is 8000 - 500 - 2000 + 500 = 6000: a
  // top of 6500 takes fixedPosition, a top of 3000 keeps 500, and a top of 400 lies above the view
  // and takes fixedPosition too.
  if (top > H - 0.5 * T - height + value || top < value) v = fixedPosition;
  platform::RunIgnoringErrors([&] {
    platform::ui::Form* active = main.ActiveForm();
    if (active == nullptr) return;
    if (auto* bar = dynamic_cast<platform::ui::VScrollBar*>(active->FindControl("VScroll1"))) {
      if (v > bar->Max()) v = bar->Max();
    }
  });
  return v < 0 ? 0 : v;
}

}  // namespace varno::grid_cells
