#pragma once
// Form 2 page 4, the supplemental details (Section IV): the period, the twelve-line grid of
// property balances with the end balances computed, the exemption claimed and the details of
// transfers and disposals. Every field belongs to the return.
#include <span>

#include "individual/windows/individual_page.h"
#include "platform/ui/controls.h"
#include "shell/sd1_exemption.h"

namespace varno::individual {

class frmSD1 : public IndividualPage {
 public:
  explicit frmSD1(Program& program);
  static frmSD1& Of(Program& program) { return program.Windows().WindowAs<frmSD1>("frmSD1"); }

  // The grid: 11 columns by 14 rows; entry cells columns 2 to 9 of rows 3 to 14.
  static constexpr int kCols = 11;
  static constexpr int kRows = 14;

  // ---- Head and period
  platform::ui::Label lblDepartmentIDNumberPage2{Picture1, "lblDepartmentIDNumberPage2"};
  platform::ui::Frame Frame7{Picture1, "Frame7"};
  platform::ui::MaskEdBox mskBeginningPeriodDate{Frame7, "mskBeginningPeriodDate"};
  platform::ui::Frame Frame8{Picture1, "Frame8"};
  platform::ui::MaskEdBox mskEndingPeriodDate{Frame8, "mskEndingPeriodDate"};
  // Hidden.
  platform::ui::RichTextBox RichTextBoxCenterTop{Picture1, "RichTextBoxCenterTop"};
  platform::ui::Label lblFormSD1{Picture1, "lblFormSD1"};

  // ---- The grid
  platform::ui::Grid grdSD1{Picture1, "grdSD1"};

  // ---- Exemption claimed
  Sd1ExemptionBox exemption{Picture1};

  // ---- Transfers (Frame9, Frame12) and disposals (Frame10, Frame11, Frame13)
  platform::ui::Frame Frame9{Picture1, "Frame9"};
  platform::ui::TextBox txtAddressTransfersSD1{Frame9, "txtAddressTransfersSD1"};
  platform::ui::TextBox txtCityTransfersSD1{Frame9, "txtCityTransfersSD1"};
  platform::ui::TextBox txtStateTransfersSD1{Frame9, "txtStateTransfersSD1"};
  platform::ui::Frame Frame12{Picture1, "Frame12"};
  platform::ui::MaskEdBox mskDateOfTransfersSD1{Frame12, "mskDateOfTransfersSD1"};
  platform::ui::Frame Frame10{Picture1, "Frame10"};
  platform::ui::TextBox txtNameOfBuyerDisposalsSD1{Frame10, "txtNameOfBuyerDisposalsSD1"};
  platform::ui::Frame Frame11{Picture1, "Frame11"};
  platform::ui::TextBox txtMannerDisposalsSD1{Frame11, "txtMannerDisposalsSD1"};
  platform::ui::Frame Frame13{Picture1, "Frame13"};
  platform::ui::MaskEdBox mskDateOfDisposalsSD1{Frame13, "mskDateOfDisposalsSD1"};

  // ---- Procedures
  // Recomputes the two end balances of the row (columns 10 and 11).
  void grdSD1_Change(int col, int row);
  // Highlights the window's active control and scrolls it into view; offset: its container's Top.
  void HighlightAndScrollIntoView(platform::ui::Control& control, double offset);
  void grdSD1_GotFocus();
  void grdSD1_LeaveCell(int oldCol, int oldRow, int newCol, int newRow);
  void grdSD1_KeyDown(int& keyCode, int shift);
  void grdSD1_KeyPress(int& keyAscii);

 private:
  void Design();
  void DesignGrid();
  void ConnectHandlers();
  void Form_Load();
};

}  // namespace varno::individual
