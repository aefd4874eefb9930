#pragma once
// Form 4A, the balance sheet: assets, liabilities and equity at the beginning and the end of the
// period, within Varevava and in total, with running totals and a check that total assets equal
// total liabilities and equity. The window is a working window of the run: no tab shows it and the
// return file keeps none of its fields; clearing the return empties it.
#include <cstdint>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

// Colours of the Form 4 grids (&HBBGGRR).
inline constexpr long kForm4Grey = 0xC0C0C0;     // header, captions, headings
inline constexpr long kForm4Green = 0x80FF00;    // computed totals
inline constexpr long kForm4Black = 0x000000;    // the balance sheet's separator row
inline constexpr long kForm4NotUsed = 0xBFBFBF;  // cells that do not apply to their line
// The amounts the user may type into a Form 4 grid.
inline constexpr double kForm4AmountMin = -9999999999.0;
inline constexpr double kForm4AmountMax = 9999999999.0;

// What the Form 4 windows share.
namespace form4 {

// The message shown when a space empties a total of a Form 4 grid.
std::string ComputationalCellMessage();
// A cell's amount as a whole number (empty: 0).
std::int64_t Amount(const platform::ui::Grid& grid, int col, int row);
// " 30", " 0", "-5": a number as VB's Str shows it.
std::string StrOf(std::int64_t amount);
// The amount cells: whole numbers within the Form 4 limits, with thousands separators.
platform::ui::NumberCellType AmountCells();

}  // namespace form4

class frm4A : public PageWindow {
 public:
  explicit frm4A(Program& program);

  // The grid: 5 columns by 31 rows. Column 1 the line captions; columns 2 and 3 the beginning of
  // the period (within Varevava, total), columns 4 and 5 the end of the period.
  static constexpr int kCols = 5;
  static constexpr int kRows = 31;
  static constexpr int kSubTotalPlantRow = 13;  // line 10
  static constexpr int kDepreciationRow = 14;   // line 11
  static constexpr int kNetPlantRow = 15;       // line 12
  static constexpr int kIntangibleRow = 17;     // line 13
  static constexpr int kOtherAssetsRow = 18;    // line 14, its caption opens the schedule
  static constexpr int kTotalAssetsRow = 19;    // line 15
  static constexpr int kSeparatorRow = 20;
  static constexpr int kTotalLiabilitiesRow = 31;  // line 24

  // ---- The agency and the form ----
  platform::ui::Label lblStateOfVarevava{Picture1, "lblStateOfVarevava"};
  platform::ui::Label lblDepartment{Picture1, "lblDepartment"};
  platform::ui::Label lblDivision{Picture1, "lblDivision"};
  platform::ui::Label lblAgencyWebAddress{Picture1, "lblAgencyWebAddress"};
  platform::ui::Label lblAgencyEmailAddress{Picture1, "lblAgencyEmailAddress"};
  platform::ui::Label lblAgencyPhoneNumbers{Picture1, "lblAgencyPhoneNumbers"};
  platform::ui::Label lblBalanceSheet{Picture1, "lblBalanceSheet"};
  platform::ui::Frame Frame1{Picture1, "Frame1"};
  platform::ui::Label lbl1996{Frame1, "lbl1996"};  // the tax year
  platform::ui::Label lblForm4A{Frame1, "lblForm4A"};

  // ---- The business and the period ----
  platform::ui::Label lblNameOfBusiness{Picture1, "lblNameOfBusiness"};
  platform::ui::Label lblPg4ANameOfCorp{Picture1, "lblPg4ANameOfCorp"};  // page 1's business name
  platform::ui::Label lblDepartmentIDNumber{Picture1, "lblDepartmentIDNumber"};
  platform::ui::Label lblPg4ACorpID{Picture1, "lblPg4ACorpID"};  // page 1's department ID
  platform::ui::Label lblBeginningPeriod{Picture1, "lblBeginningPeriod"};
  platform::ui::MaskEdBox mskBeginningPeriod{Picture1, "mskBeginningPeriod"};
  platform::ui::Label lblEndingPeriod{Picture1, "lblEndingPeriod"};
  platform::ui::MaskEdBox mskEndingPeriod{Picture1, "mskEndingPeriod"};

  // ---- The rubber stamp ----
  platform::ui::CheckBox chkUseRubberStamp{Picture1, "chkUseRubberStamp"};
  platform::ui::Label lblStampText{Picture1, "lblStampText"};
  platform::ui::TextBox txtStamp{Picture1, "txtStamp"};

  // ---- The balance sheet ----
  platform::ui::Grid grdBalanceSheet{Picture1, "grdBalanceSheet"};
  platform::ui::Label lblOmitTotalColumns{Picture1, "lblOmitTotalColumns"};

  // The totals of one column: the active row chooses the half (assets or liabilities and equity).
  void grdBalanceSheet_Change(int col, int row);
  // The same totals with the half chosen by `row` (the sample data writes cells without moving
  // the cursor).
  void JunkgrdBalanceSheet_Change(int col, int row);
  // Total assets against total liabilities and equity in each amount column; a difference is
  // shown, and OK opens the calculator.
  void CheckBalanceSheetTotals();
  // The leave-cell highlight: the entry cell left goes white, the entry cell entered cyan.
  void HighlightGridCell(int oldCol, int oldRow, int newCol, int newRow);
  static bool IsEntryCell(int col, int row);
  static bool IsComputedRow(int row);

  void Form_Load();
  void chkUseRubberStamp_Click();
  void grdBalanceSheet_GotFocus();
  void grdBalanceSheet_LostFocus();
  void grdBalanceSheet_Click(int col, int row);
  void grdBalanceSheet_KeyDown(int& keyCode, int shift);
  void grdBalanceSheet_KeyPress(int& keyAscii);

  // The cell the grid had when it last got the focus.
  int RememberedCol = 2;
  int RememberedRow = 3;

 private:
  void Design();
  void DesignGrid();
  void Connect();
  void RecomputeColumn(int col, bool liabilities);
};

}  // namespace varno::corporate
