#pragma once
// Location page 1 (Form 1 page 5, Section VII) of the shown business location: the physical
// address, county and incorporated town, the change-of-location mark, the original cost by year
// of acquisition (question 1), the B-G property description and questions 2 to 4. The window holds
// no data of its own: every change is copied into the shown location under the property that
// bears the control's name, and ShowLocation writes a location back into these controls.
#include <cstdint>
#include <string>

#include "shell/page_window.h"

namespace varno::corporate {

class frmPage3 : public PageWindow {
 public:
  explicit frmPage3(Program& program);
  // The run's window of this name.
  static frmPage3& Of(Program& program) { return program.WindowAs<frmPage3>("frmPage3"); }

  // ---- Heading (Frame9) and form label (Frame2)
  platform::ui::Frame Frame9;
  platform::ui::Label Label2;
  platform::ui::Label lblDepartmentIDNumberPage2;
  platform::ui::Label Label14;
  platform::ui::Label Label1;
  platform::ui::RichTextBox RichTextBoxPage4ExactLocations;
  platform::ui::Frame Frame2;
  platform::ui::Label Label5;
  platform::ui::Label lbl1996;
  platform::ui::Label Label10;

  // ---- Address block (Frame8)
  platform::ui::Frame Frame8;
  platform::ui::RichTextBox RichTextBoxActualLocation;
  platform::ui::TextBox txtPhysicalPropertyAddress1;
  platform::ui::TextBox txtPhysicalPropertyAddress2;
  platform::ui::TextBox lblPhysicalPropertyCity;  // disabled caption box
  platform::ui::TextBox txtPhysicalPropertyCity;
  platform::ui::TextBox lblPhysicalPropertyState;
  platform::ui::TextBox txtPhysicalPropertyState;
  platform::ui::TextBox lblPhysicalPropertyZipcode;
  platform::ui::TextBox txtPhysicalPropertyZipcode;
  platform::ui::CheckBox chkLocationChange;
  platform::ui::RichTextBox RichTextBoxChangeOfLocation;
  platform::ui::Label lblCounty;
  platform::ui::ComboBox cboCounty;
  platform::ui::Label lblIncorpTown;
  platform::ui::ComboBox cboIncorpTown;
  // Hidden: the incorporated-town question.
  platform::ui::Label lblPropertyInIncorporatedTown;
  platform::ui::Label lblYesOrNo;
  platform::ui::ComboBox cboYesNoPropertyInIncorporatedTown;

  // ---- Question 1 and the B-G description (Frame3)
  platform::ui::Frame Frame3;
  platform::ui::RichTextBox RichTextBoxPage3BGPropertyHeader;
  platform::ui::Grid grdOriginalCost;  // 9 x 10
  platform::ui::CommandButton cmdFrmNoteBGPropertyDescription;
  platform::ui::TextBox txtDescribeBGProp1;
  platform::ui::TextBox txtDescribeBGProp2;
  platform::ui::TextBox txtDescribeBGProp3;
  // Questions 2 to 4 (Frame7 inside Frame3).
  platform::ui::Frame Frame7;
  platform::ui::Frame Frame4;
  platform::ui::RichTextBox RichTextBoxPage3InventoryAmounts;
  platform::ui::Label Label6;
  platform::ui::MaskEdBox mskDollarAmountAverageCommercialInventory;
  platform::ui::Frame Frame5;
  platform::ui::Label lblSupplies;
  platform::ui::MaskEdBox mskDollarAmountAverageCostSupplies;
  platform::ui::Frame Frame6;
  platform::ui::Label lblManufacturing;
  platform::ui::MaskEdBox mskDollarAmountAverageManfacturingRandD;

  // ---- Hidden: opening and closing inventories (Frame10) and manufacturing / R&D
  platform::ui::Frame Frame10;
  platform::ui::Label lblOpeningInventoryDate;
  platform::ui::MaskEdBox mskDateOpeningCommercialInventory;
  platform::ui::Label lblOpeningAmount;
  platform::ui::MaskEdBox mskDollarAmountOpeningCommercialInventory;
  platform::ui::Label lblClosingInventoryDate;
  platform::ui::MaskEdBox mskDateClosingCommercialInventory;
  platform::ui::Label lblClosingAmount;
  platform::ui::MaskEdBox mskDollarAmountClosingCommercialInventory;
  platform::ui::MaskEdBox mskDateOpeningManufacturingRandD;
  platform::ui::MaskEdBox mskDateClosingManufacturingRandD;
  platform::ui::MaskEdBox mskDollarAmountOpeningManfacturingRandD;
  platform::ui::MaskEdBox mskDollarAmountClosingManfacturingRandD;

  // ---- Hidden: "Dead Fields"
  platform::ui::Frame Frame1;
  platform::ui::Label Label7;

  // ---- Public routines
  // Recomputes the row total, the column total and the grand total that depend on cell
  // (col, row) and stores the cell and the totals into the shown location, whatever tracking is.
  void grdOriginalCost_Change(int col, int row);
  // The VScroll1 value that shows the grid (fieldTop, fieldHeight in twips).
  std::int32_t OffScreenScrollgrdOriginalCost(std::int16_t fieldTop, std::int16_t fieldHeight,
                                              std::int16_t& scrollVertValue);

  // The location property a saved control of this page stores into ("" for a control that is
  // not saved): the control's name, without "msk" for the amount and date boxes.
  static std::string LocationProperty(const std::string& controlName);

  // Entry cells of the original-cost grid: columns 2 to 8 of rows 2 to 9.
  static bool IsEntryCell(int col, int row);

 private:
  void BuildControls();
  void LayOut();
  void ConnectHandlers();
  void Form_Load();
  void FillInstructionTexts();

  // A change of a saved control: MarkReturnChanged, then (tracking on) its value into the shown
  // location under its property.
  void StoreField(platform::ui::Control& field);

  void cboCounty_Click();
  void cboIncorpTown_Click();

  void grdOriginalCost_GotFocus();
  void grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow);
  void grdOriginalCost_KeyDown(int& keyCode, int shift);
  void grdOriginalCost_KeyPress(int& keyAscii);
  void grdOriginalCost_KeyUp(int& keyCode, int shift);

  void cmdFrmNoteBGPropertyDescription_Click();
};

}  // namespace varno::corporate
