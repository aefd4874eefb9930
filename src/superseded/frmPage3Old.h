#pragma once
// The older page-3 window of the corporate edition: Section VI of an earlier Form 1 layout (the
// business-activity questions, the former and the other business, the remarks), the officer and
// preparer fields, three schedule buttons, a tools cost grid, a vehicles cost grid and the
// livestock, supplies and property-cost amounts. Nothing of the program loads or shows it; the
// return file and the page printers do not read it.
//
// It carries the Tag of the live location page 1 ("page3"). The edition keeps it from every Tag
// lookup, so that the print job's current page never takes it for that page.
#include <cstdint>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::superseded {

class frmPage3Old : public PageWindow {
 public:
  explicit frmPage3Old(Program& program);
  static constexpr const char* kName = "frmPage3Old";
  static frmPage3Old& Of(Program& program) { return program.Windows().WindowAs<frmPage3Old>(kName); }

  // ---- Heading ----
  platform::ui::Label Label1{Picture1, "Label1"};
  platform::ui::Label Label2{Picture1, "Label2"};
  platform::ui::Label Label3{Picture1, "Label3"};
  platform::ui::Frame FrmForm1Page1{Picture1, "FrmForm1Page1"};
  platform::ui::Label Label6{FrmForm1Page1, "Label6"};
  platform::ui::Label lblForm1Page1{FrmForm1Page1, "lblForm1Page1"};
  platform::ui::Label lbl1996{FrmForm1Page1, "lbl1996"};
  platform::ui::Label lblNameOfBusiness{Picture1, "lblNameOfBusiness"};
  platform::ui::Label lblNameOfBusinessPage3{Picture1, "lblNameOfBusinessPage3"};
  platform::ui::Label lblDepartmentIDNumberPage3{Picture1, "lblDepartmentIDNumberPage3"};
  platform::ui::Label Label23{Picture1, "Label23"};
  platform::ui::Label Label25{Picture1, "Label25"};
  platform::ui::RichTextBox RichTextBoxStop{Picture1, "RichTextBoxStop"};

  // ---- Section VI, questions A and B, the former business (hidden) ----
  platform::ui::Label Label14{Picture1, "Label14"};
  platform::ui::Label Label13{Picture1, "Label13"};
  platform::ui::ComboBox cboYesNoFirstPersonalPropertyTaxReturn{Picture1, "cboYesNoFirstPersonalPropertyTaxReturn"};
  platform::ui::Label Label12{Picture1, "Label12"};
  platform::ui::ComboBox cboYesNoSucceedEstablishedBusiness{Picture1, "cboYesNoSucceedEstablishedBusiness"};
  platform::ui::RichTextBox RichTextBoxFormerBusiness{Picture1, "RichTextBoxFormerBusiness"};
  platform::ui::Label lblFormerBusinessName{Picture1, "lblFormerBusinessName"};
  platform::ui::Label lblFormerBusinessMDDeptID{Picture1, "lblFormerBusinessMDDeptID"};
  platform::ui::Label lblFormerBusinessLocation{Picture1, "lblFormerBusinessLocation"};
  platform::ui::TextBox txtFormerBusinessName{Picture1, "txtFormerBusinessName"};
  platform::ui::TextBox txtFormerBusinessMDDeptID{Picture1, "txtFormerBusinessMDDeptID"};
  platform::ui::TextBox txtFormerBusinessAddress1{Picture1, "txtFormerBusinessAddress1"};
  platform::ui::TextBox txtFormerBusinessAddress2{Picture1, "txtFormerBusinessAddress2"};
  platform::ui::TextBox txtFormerBusinessCity{Picture1, "txtFormerBusinessCity"};
  platform::ui::TextBox txtFormerBusinessState{Picture1, "txtFormerBusinessState"};
  platform::ui::TextBox txtFormerBusinessZipCode{Picture1, "txtFormerBusinessZipCode"};
  platform::ui::TextBox lblFormerBusinessCity{Picture1, "lblFormerBusinessCity"};
  platform::ui::TextBox lblFormerBusinessState{Picture1, "lblFormerBusinessState"};
  platform::ui::TextBox lblFormerBusinessZipCode{Picture1, "lblFormerBusinessZipCode"};

  // ---- E-mail, questions C to H ----
  platform::ui::Label lblEmailAddress{Picture1, "lblEmailAddress"};
  platform::ui::TextBox txtEmailAddress{Picture1, "txtEmailAddress"};
  platform::ui::Label Label7{Picture1, "Label7"};
  platform::ui::ComboBox cboYesNoBusinessConductedInVarevava{Picture1, "cboYesNoBusinessConductedInVarevava"};
  platform::ui::Label Label17{Picture1, "Label17"};
  platform::ui::MaskEdBox mskDateBegan{Picture1, "mskDateBegan"};
  platform::ui::Label Label9{Picture1, "Label9"};
  platform::ui::TextBox txtNatureOfBusiness{Picture1, "txtNatureOfBusiness"};
  platform::ui::Label Label10{Picture1, "Label10"};
  platform::ui::MaskEdBox mskBusinessFiscalYearStart{Picture1, "mskBusinessFiscalYearStart"};
  platform::ui::Label Label18{Picture1, "Label18"};
  platform::ui::MaskEdBox mskBusinessFiscalYearEnd{Picture1, "mskBusinessFiscalYearEnd"};
  platform::ui::Label Label15{Picture1, "Label15"};
  platform::ui::MaskEdBox mskTotalGrossSales{Picture1, "mskTotalGrossSales"};
  platform::ui::Label Label19{Picture1, "Label19"};
  platform::ui::TextBox txtExplanation1{Picture1, "txtExplanation1"};
  platform::ui::TextBox txtExplanation2{Picture1, "txtExplanation2"};

  // ---- The other business ----
  platform::ui::RichTextBox RichTextBoxNotUsePersonalProperty{Picture1, "RichTextBoxNotUsePersonalProperty"};
  platform::ui::Label lblOtherBusinessName{Picture1, "lblOtherBusinessName"};
  platform::ui::Label lblOtherBusinessMDDeptID{Picture1, "lblOtherBusinessMDDeptID"};
  platform::ui::Label lblOtherBusinessLocation{Picture1, "lblOtherBusinessLocation"};
  platform::ui::TextBox txtOtherBusinessName{Picture1, "txtOtherBusinessName"};
  platform::ui::TextBox txtOtherBusinessMDDeptID{Picture1, "txtOtherBusinessMDDeptID"};
  platform::ui::TextBox txtOtherBusinessAddress1{Picture1, "txtOtherBusinessAddress1"};
  platform::ui::TextBox txtOtherBusinessAddress2{Picture1, "txtOtherBusinessAddress2"};
  platform::ui::TextBox txtOtherBusinessCity{Picture1, "txtOtherBusinessCity"};
  platform::ui::TextBox txtOtherBusinessState{Picture1, "txtOtherBusinessState"};
  platform::ui::TextBox txtOtherBusinessZipCode{Picture1, "txtOtherBusinessZipCode"};
  platform::ui::TextBox lblOtherBusinessCity{Picture1, "lblOtherBusinessCity"};
  platform::ui::TextBox lblOtherBusinessState{Picture1, "lblOtherBusinessState"};
  platform::ui::TextBox lblOtherBusinessZipCode{Picture1, "lblOtherBusinessZipCode"};

  // ---- Remarks ----
  platform::ui::Label Label28{Picture1, "Label28"};
  platform::ui::TextBox txtRemarks1{Picture1, "txtRemarks1"};
  platform::ui::TextBox txtRemarks2{Picture1, "txtRemarks2"};
  platform::ui::TextBox txtRemarks3{Picture1, "txtRemarks3"};
  platform::ui::TextBox txtRemarks4{Picture1, "txtRemarks4"};
  platform::ui::TextBox txtRemarks5{Picture1, "txtRemarks5"};

  // ---- Mailing address (no handlers) and the receipt stamp ----
  platform::ui::RichTextBox richTextBoxMailingAddress{Picture1, "richTextBoxMailingAddress"};
  platform::ui::RichTextBox richTextBoxLabelMDDeptID{Picture1, "richTextBoxLabelMDDeptID"};
  platform::ui::TextBox txtAddress1{Picture1, "txtAddress1"};
  platform::ui::TextBox txtAddress2{Picture1, "txtAddress2"};
  platform::ui::TextBox txtMailingAddressCity{Picture1, "txtMailingAddressCity"};
  platform::ui::TextBox txtMailingAddressState{Picture1, "txtMailingAddressState"};
  platform::ui::TextBox txtMailingAddressZipCode{Picture1, "txtMailingAddressZipCode"};
  platform::ui::TextBox lblMailingAddressCity{Picture1, "lblMailingAddressCity"};
  platform::ui::TextBox lblMailingAddressState{Picture1, "lblMailingAddressState"};
  platform::ui::TextBox lblMailingAddressZipCode{Picture1, "lblMailingAddressZipCode"};
  platform::ui::Frame frmDueDate{Picture1, "frmDueDate"};
  platform::ui::Label Label11{frmDueDate, "Label11"};
  platform::ui::Label Label54{frmDueDate, "Label54"};

  // ---- Further questions and signatures (hidden) ----
  platform::ui::ComboBox cboYesNoReported{Picture1, "cboYesNoReported"};
  platform::ui::ComboBox cboYesNoTransferAssets{Picture1, "cboYesNoTransferAssets"};
  platform::ui::ComboBox cboYesNoOutSideVarevava{Picture1, "cboYesNoOutSideVarevava"};
  platform::ui::ComboBox cboYesNoFullyDepreciated{Picture1, "cboYesNoFullyDepreciated"};
  platform::ui::TextBox txtFirstVarevavaReturn{Picture1, "txtFirstVarevavaReturn"};
  platform::ui::TextBox txtTotalGrossSales1{Picture1, "txtTotalGrossSales1"};
  platform::ui::TextBox txtTotalGrossSales2{Picture1, "txtTotalGrossSales2"};
  platform::ui::TextBox txtNameOfCorpOfficer{Picture1, "txtNameOfCorpOfficer"};
  platform::ui::MaskEdBox mskCorporatePhoneNumber{Picture1, "mskCorporatePhoneNumber"};
  platform::ui::TextBox txtNameOfFirmPreparingReturn{Picture1, "txtNameOfFirmPreparingReturn"};
  platform::ui::TextBox txtPreparerEmailAddress{Picture1, "txtPreparerEmailAddress"};
  platform::ui::MaskEdBox mskPreparerPhoneNumber{Picture1, "mskPreparerPhoneNumber"};
  platform::ui::TextBox txtBusinessEmailAddress{Picture1, "txtBusinessEmailAddress"};

  // ---- Tools and vehicles grids, amounts (hidden) ----
  platform::ui::Grid grdTools{Picture1, "grdTools"};
  platform::ui::Label Label8{Picture1, "Label8"};
  platform::ui::Label lblTotalTools{Picture1, "lblTotalTools"};
  platform::ui::Grid grdVehicles{Picture1, "grdVehicles"};
  platform::ui::Label lblTotalVehicles{Picture1, "lblTotalVehicles"};
  platform::ui::MaskEdBox mskLiveStockBookValue{Picture1, "mskLiveStockBookValue"};
  platform::ui::MaskEdBox mskLivestockMarketValue{Picture1, "mskLivestockMarketValue"};
  platform::ui::MaskEdBox mskTotalCostSupplies{Picture1, "mskTotalCostSupplies"};
  platform::ui::MaskEdBox mskPropertyOwnedCorpCost{Picture1, "mskPropertyOwnedCorpCost"};
  platform::ui::MaskEdBox mskPropertyOthersCost{Picture1, "mskPropertyOthersCost"};

  // ---- Buttons (hidden) ----
  platform::ui::CommandButton cmdNote8{Picture1, "cmdNote8"};
  platform::ui::CommandButton cmdNote10{Picture1, "cmdNote10"};
  platform::ui::CommandButton cmdNote11{Picture1, "cmdNote11"};
  platform::ui::CommandButton cmdUsePreparers{Picture1, "cmdUsePreparers"};

  // The totals of the two grids.
  void grdTools_Change(std::int32_t col, std::int32_t row);
  void grdVehicles_Change(std::int32_t col, std::int32_t row);

  void Form_Load();
  void cmdUsePreparers_Click();

  // ---- Procedures that no event runs ----
  // They belong to the window and work as told when they are called; nothing calls them.

  // The remembered cell of the tools grid: the window's previous and active column and row, and
  // two slots that each remember a previous column, a column, a previous row and a row.
  struct RememberedCell {
    std::int16_t previousCol = 0;
    std::int16_t col = 0;
    std::int16_t previousRow = 0;
    std::int16_t row = 0;
  };
  RememberedCell activeCell;
  RememberedCell firstSlot;
  RememberedCell secondSlot;
  // "YES" when the active column and row are the slot's, else "NO"; then the slot takes the
  // window's previous and active column and row.
  std::string CompareWithFirstSlot();
  std::string CompareWithSecondSlot();
  // "YES" when the active row is 10, or 1; else "NO".
  std::string ActiveRowIs10() const;
  std::string ActiveRowIs1() const;
  // The older leave-cell handler of the tools grid: the old and the new cell into the window's
  // fields, then the highlight moves.
  void grdTools_LeaveCellOld(int col, int row, int newCol, int newRow);
  // The tools grid's active cell into the window's fields (the active one becoming the previous
  // one); both comparers run and their answers are dropped.
  void RememberToolsCell();
  // A cursor on a year column goes to row 1 of column 2.
  void MoveToolsCursorOffYears();
  // The older focus-gained handler of the tools grid: the cursor off the year columns, the cell
  // remembered, the highlight from the first cell to the active one.
  void grdTools_GotFocusOld();
  // The older key press of the tools grid: the space bar on an amount column empties the cell
  // and refreshes the total (a year column beeps instead) and is swallowed.
  void grdTools_KeyPressOld(int& keyAscii);
  // The older key down of the tools grid: Enter sends a Down arrow; Down on a cell the first slot
  // remembers wraps to row 1 of the next amount column, Up on a cell the second slot remembers to
  // row 4 of the previous column.
  void grdTools_KeyDownOld(int& keyCode, int shift);
  // Repeats of the fields' handler steps, for fields the window no longer has: the return marked
  // changed; the active control painted off; a text box's focus gained (painted on, scrolled into
  // view); a text box's and an amount box's key steps.
  void MarkChangedOld();
  void HighlightOffOld();
  void TextBoxGotFocusOld();
  void TextBoxKeyPressOld(int& keyAscii);
  void AmountKeyPressOld(int& keyAscii);

 private:
  // What differs between the two cost grids.
  struct CostGrid {
    platform::ui::Grid* grid;
    const char* name;
    int lastRow;
    platform::ui::Label* total;
  };
  CostGrid Tools();
  CostGrid Vehicles();

  void DesignHeading();
  void DesignSectionVI();
  void DesignOtherBusinessAndRemarks();
  void DesignMailingAddress();
  void DesignHiddenFields();
  void DesignGrids();
  void HideUnusedControls();
  void ConnectFields();
  void ConnectGrid(const CostGrid& cost, platform::ui::Control& next, bool scrollToTop);
  void ConnectButtons();

  void GridTotal(const CostGrid& cost, bool markChanged);
  void GridGotFocus(const CostGrid& cost, bool scrollToTop);
  void GridLostFocus(const CostGrid& cost);
  void GridKeyDown(const CostGrid& cost, platform::ui::Control& next, int& keyCode);
  void GridAdvance(const CostGrid& cost);
  void GridKeyPress(const CostGrid& cost, int& keyAscii);
  void txtBusinessEmailAddress_KeyPress(int& keyAscii);
  void ShowScheduleWindow(const char* window);
};

}  // namespace varno::superseded
