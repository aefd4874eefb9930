#pragma once
// Grid: the spreadsheet control of the page windows.
//
// Cells are addressed (column, row) from 1; row 0 and column 0 are the fixed headers (hidden on the
// page grids). A cell is a text cell or a number cell (a range, thousands separators, decimals).
//
// Two cell pointers, as the spreadsheet control has them:
//   - Col, Row (and Col2, Row2 with BlockMode): the cell or block that the property calls Text,
//     Value, SetText, SetBackColor, SetLock and the clear action act on. Setting them moves nothing
//     on the screen.
//   - ActiveCol, ActiveRow: the cell cursor, where typing goes. SetActiveCell and the activate action
//     move it by code and raise nothing; the user moves it with Enter and the arrow keys or a click,
//     which raise LeaveCell (cancellable).
//
// Events and their rules:
//   - Change(col, row): a user edit of a cell ended (the user moved on, pressed Enter, the grid lost
//     the focus, or code switched edit mode off) with a text other than before the edit. Code that
//     writes a cell raises nothing.
//   - LeaveCell(col, row, newCol, newRow, cancel) before the user moves the cursor.
//   - KeyDown(keyCode, shift): Enter (13) and Down (40) then move the cursor one row down (the
//     handler may first move the cursor itself, the grid moves on from where it stands); Up, Left
//     and Right move it one cell. Advance(true) when Enter or Down cannot move on.
//   - KeyPress(keyAscii): replaceable; 0 swallows the key. KeyUp after every key.
//   - Click(col, row) on a user click into a cell; GotFocus, LostFocus, Validate.
// Typing into the active cell starts an edit that replaces its text; further keys add to it,
// Backspace takes the last character off, Esc restores the text before the edit. While the edit
// runs, reading the cell gives the text typed so far. A number cell takes digits, a "." when it has
// decimals, "," and a leading "-" when its range allows negatives; a key that would take the number
// beyond its range is refused; a finished edit outside the range leaves the cell as it was. Locked
// cells refuse typing and clearing by the user; code writes them freely, and code writes are not
// limited by a number cell's range (totals).
//
// The focus leaving the grid ends a running edit before its Validate and LostFocus run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace platform::ui {

// Action values.
inline constexpr int ActionActiveCell = 0;  // make (Col, Row) the active cell
inline constexpr int ActionClear = 12;      // empty the block (or the cell Col, Row)

// The type of a number cell.
struct NumberCellType {
  double min = -99999999999.0;
  double max = 99999999999.0;
  bool separator = true;  // thousands separators in the text
  int decimals = 0;
};

class Grid : public Control {
 public:
  Grid(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "Grid"; }

  // ---- size (cells beyond the size read empty and ignore writes)
  int MaxCols() const { return maxCols_; }
  int MaxRows() const { return maxRows_; }
  void SetMaxCols(int cols);
  void SetMaxRows(int rows);

  // ---- cell types, locks, widths, headers (design set-up)
  void SetNumberCells(int col1, int row1, int col2, int row2, const NumberCellType& type = NumberCellType{});
  void SetTextCells(int col1, int row1, int col2, int row2);
  bool IsNumberCell(int col, int row) const;
  void SetLocked(int col1, int row1, int col2, int row2, bool locked);
  bool Locked(int col, int row) const;
  // Column width in characters.
  double ColWidth(int col) const;
  void SetColWidth(int col, double chars);
  bool DisplayRowHeaders() const { return displayRowHeaders_; }
  void SetDisplayRowHeaders(bool on) { displayRowHeaders_ = on; }
  bool DisplayColHeaders() const { return displayColHeaders_; }
  void SetDisplayColHeaders(bool on) { displayColHeaders_ = on; }

  // ---- the property pointer and the block
  int Col() const { return col_; }
  void SetCol(int col) { col_ = col; }
  int Row() const { return row_; }
  void SetRow(int row) { row_ = row; }
  int Col2() const { return col2_; }
  void SetCol2(int col) { col2_ = col; }
  int Row2() const { return row2_; }
  void SetRow2(int row) { row2_ = row; }
  bool BlockMode() const { return blockMode_; }
  void SetBlockMode(bool on) { blockMode_ = on; }

  // Cell (Col, Row).
  std::string Text() const { return GetText(col_, row_); }
  void SetText(const std::string& text) { SetText(col_, row_, text); }
  double Value() const { return GetValue(col_, row_); }
  void SetValue(double value) { SetValue(col_, row_, value); }
  // The background of the block (BlockMode on) or of cell (Col, Row); the colour of cell (Col, Row).
  // (These stand for the grid's BackColor property; the control's own colour is Control::BackColor.)
  void SetBackColor(long color);
  long BackColor() const { return CellBackColor(col_, row_); }
  // Locks the block or cell (Col, Row).
  void SetLock(bool locked);
  bool Lock() const { return Locked(col_, row_); }
  // ActionActiveCell or ActionClear.
  void SetAction(int action);

  // ---- cells by address
  // The text shown: a number cell with its thousands separators ("1,000").
  std::string GetText(int col, int row) const;
  // A number cell takes numeric text as its number ("1,000", "$1,000" and "1000" alike) and shows it
  // formatted; other text is kept as it is. Nothing is raised.
  void SetText(int col, int row, const std::string& text);
  // The number: a number cell's value, otherwise the number the text starts with (separators
  // ignored); 0 for an empty cell.
  double GetValue(int col, int row) const;
  void SetValue(int col, int row, double value);
  long CellBackColor(int col, int row) const;
  // Empties the cells of a block (code: nothing is raised).
  void ClearRange(int col1, int row1, int col2, int row2);
  // The sum of the cells' numbers over a block, each rounded to a whole number, in 64 bits
  // (saturating at the limits).
  std::int64_t SumValues(int col1, int row1, int col2, int row2) const;

  // ---- the cursor
  int ActiveCol() const { return activeCol_ < 1 ? 1 : activeCol_; }
  int ActiveRow() const { return activeRow_ < 1 ? 1 : activeRow_; }
  // Code moves the cursor: a running edit ends first; no LeaveCell.
  void SetActiveCell(int col, int row);
  // Edit mode of the active cell: on starts an edit with the cell's text; off ends a running edit.
  bool EditMode() const { return editing_; }
  void SetEditMode(bool on);

  // ---- user actions (front end, tests); each moves the focus here first. Typing and keys go
  // through the control's TypeText / TypeChar / PressKey into the active cell; the user leaves the
  // cell with PressKey(vbKeyReturn) or an arrow key, a click into another cell, or by moving the
  // focus to another control (its UserFocus).
  // A click into a cell: the edit ends, LeaveCell, the cursor moves, Click(col, row).
  // False when the focus or LeaveCell refused.
  bool UserClickCell(int col, int row);
  // A click into a cell and then the text typed into it (each character as a key).
  bool UserTypeIntoCell(int col, int row, std::string_view utf8);

  std::string DisplayText() const override;
  void OnFocusLeaving() override;

  // ---- events
  Event<int, int> Change;                      // col, row
  Event<int, int> Click;                       // col, row
  Event<int, int, int, int, bool&> LeaveCell;  // col, row, newCol, newRow, cancel
  Event<bool> Advance;                         // true: forward

 protected:
  void ApplyChar(int keyAscii) override;
  void ApplyKeyDown(int keyCode, int shift) override;
  void ApplyClick() override;

 private:
  struct Cell {
    std::string text;
    bool hasNumber = false;
    double number = 0;
    long backColor = 0x80000005;  // window background
    bool locked = false;
    int type = 0;  // index into types_; 0 is the text type
    // The text code last stored, while the cell still holds what Store made of it under its type:
    // storing the same text again changes nothing, so it is skipped (a location shown again
    // rewrites every cell with what it holds).
    std::string storedFrom;
    bool stored = false;
  };
  Cell* At(int col, int row);
  const Cell* At(int col, int row) const;
  void Resize(int cols, int rows);
  void BlockBounds(int& c1, int& r1, int& c2, int& r2) const;
  const NumberCellType* NumberType(const Cell& cell) const;
  void Store(Cell& cell, const std::string& text) const;
  std::string Show(const Cell& cell, double value) const;
  bool Accepts(const Cell& cell, const std::string& typed) const;
  void BeginEdit(bool keepText);
  void EndEdit();
  void CancelEdit();
  bool MoveCursorByUser(int col, int row);

  int maxCols_ = 0;
  int maxRows_ = 0;
  std::vector<Cell> cells_;  // (maxCols_ + 1) x (maxRows_ + 1), row-major, headers included
  std::vector<NumberCellType> types_;
  std::vector<double> colWidths_;
  bool displayRowHeaders_ = true;
  bool displayColHeaders_ = true;
  int col_ = 1, row_ = 1, col2_ = 1, row2_ = 1;
  bool blockMode_ = false;
  int activeCol_ = 1, activeRow_ = 1;
  bool editing_ = false;
  int editCol_ = 0, editRow_ = 0;
  Cell editOriginal_;
};

}  // namespace platform::ui
