#pragma once
// Cell helpers the grids of the page windows share: painting and locking blocks of cells, the
// leave-cell highlight of entry cells, writing totals, and 64-bit sums that hold at their limits.
#include <cstdint>

#include "platform/ui/grid.h"

namespace varno {
class Program;
}

namespace varno::grid_cells {

// Paints a block of cells, as the grid's block mode does; block mode is off afterwards.
void PaintBlock(platform::ui::Grid& grid, int col1, int row1, int col2, int row2, long color);
// Paints one cell as a block of one cell; block mode is off afterwards.
void PaintCell(platform::ui::Grid& grid, int col, int row, long color);
// Design set-up: the colour and the lock of every cell of a block.
void StyleBlock(platform::ui::Grid& grid, int col1, int row1, int col2, int row2, long color, bool locked);
// The leave-cell highlight: the entry cell left goes white, the entry cell entered takes the
// highlight colour; cells that are not entry cells keep their colour.
void HighlightEntryCell(platform::ui::Grid& grid, bool (*isEntry)(int col, int row), int oldCol, int oldRow, int newCol,
                        int newRow);
// Writes a total into a cell as a number.
void WriteAmount(platform::ui::Grid& grid, int col, int row, std::int64_t amount);
// Amount cells: whole numbers from min to max, shown with thousands separators.
platform::ui::NumberCellType AmountCells(double min, double max);
// The page's scroll value when a grid takes the focus (its top and height in twips on the page):
// the grid's fixed position when the grid lies below or above the visible part of the main
// window's client area, else the value as it is; then within the active window's range and never
// below 0.
std::int32_t GridScrollValue(Program& program, std::int16_t top, std::int16_t height, std::int16_t value,
                             std::int32_t fixedPosition);
// a + b and a - b, held at the 64-bit limits instead of overflowing.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b);

}  // namespace varno::grid_cells
