#pragma once
// The supporting grid of question 8 (other personal property) of the shown business location:
// original cost by year of acquisition (rows 2 to 9) and category A to G (columns 2 to 8), with
// row totals in column 9, column totals in row 10 and the grand total in (9, 10). One button
// carries the grand total back to question 8 of location page 2, the other only closes the grid.
// The window refuses every unload: it is only ever hidden.
#include <cstdint>

#include "shell/page_window.h"

namespace varno::corporate {

class frmOtherPersonalPropertyGrid : public PageWindow {
 public:
  explicit frmOtherPersonalPropertyGrid(Program& program);
  // The run's window of this name.
  static frmOtherPersonalPropertyGrid& Of(Program& program) {
    return program.Windows().WindowAs<frmOtherPersonalPropertyGrid>("frmOtherPersonalPropertyGrid");
  }

  platform::ui::Label Label2{Picture1, "Label2"};
  platform::ui::Label Label7{Picture1, "Label7"};
  platform::ui::Label Label1{Picture1, "Label1"};
  platform::ui::Grid grdOtherPersonalPropertyNew{Picture1, "grdOtherPersonalPropertyNew"};  // 9 x 10
  platform::ui::CommandButton cmdCarryBackQuestion8Total{Picture1, "cmdCarryBackQuestion8Total"};
  platform::ui::CommandButton cmdDONOTCarryBackQuestion8Total{Picture1, "cmdDONOTCarryBackQuestion8Total"};

  // The grid's change routine: the row, grand and column totals, then (tracking on) the changed
  // cell and the totals into the shown location.
  void grdOtherPersonalPropertyNew_Change(int col, int row);

  // Categories A to G of the years.
  static bool IsEntryCell(int col, int row);

 private:
  void Design();
  void DesignGrid();
  void Connect();
  void Form_Load();
  // The years down column 1: the tax year's predecessors, the last with " & prior", then "Totals".
  void LabelYears();
  // The row total of `row`, the grand total (returned) and the total of `col`.
  std::int64_t WriteTotals(int col, int row);
  // The changed cell and the totals into the shown location.
  void StoreTotals(int col, int row, std::int64_t grand);
  void grdOtherPersonalPropertyNew_GotFocus();
  void grdOtherPersonalPropertyNew_KeyDown(int& keyCode, int shift);
  void grdOtherPersonalPropertyNew_KeyPress(int& keyAscii);
  void grdOtherPersonalPropertyNew_KeyUp(int& keyCode, int shift);
  // The leave-cell routine: an old entry cell white, a new entry cell highlighted.
  void HighlightGridCell(int oldCol, int oldRow, int newCol, int newRow);
  void cmdCarryBackQuestion8Total_Click();
  void cmdDONOTCarryBackQuestion8Total_Click();
  // Location page 2 in front with the focus on question 8's total; this window hidden.
  void ReturnToQuestion8();
};

}  // namespace varno::corporate
