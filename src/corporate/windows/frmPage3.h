#pragma once
// Location page 1 (Form 1 page 5, Section VII) of the shown business location: the physical
// address, county and incorporated town, the change-of-location mark, the original cost by year
// of acquisition (question 1), the B-G property description and questions 2 to 4. The window holds
// no data of its own: every change is copied into the shown location under the property that
// bears the control's name, and ShowLocation writes a location back into these controls.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/page_window.h"

namespace varno::corporate {

class frmPage3 : public PageWindow {
 public:
  explicit frmPage3(Program& program);
  // The run's window of this name.
  static frmPage3& Of(Program& program) { return program.Windows().WindowAs<frmPage3>("frmPage3"); }

  // ---- Heading (Frame9) and form label (Frame2)
  platform::ui::Frame Frame9{Picture1, "Frame9"};
  platform::ui::Label Label2{Frame9, "Label2"};
  platform::ui::Label lblDepartmentIDNumberPage2{Frame9, "lblDepartmentIDNumberPage2"};
  platform::ui::Label Label14{Frame9, "Label14"};
  platform::ui::Label Label1{Frame9, "Label1"};
  platform::ui::RichTextBox RichTextBoxPage4ExactLocations{Frame9, "RichTextBoxPage4ExactLocations"};
  platform::ui::Frame Frame2{Picture1, "Frame2"};
  platform::ui::Label Label5{Frame2, "Label5"};
  platform::ui::Label lbl1996{Frame2, "lbl1996"};
  platform::ui::Label Label10{Frame2, "Label10"};

  // ---- Address block (Frame8)
  platform::ui::Frame Frame8{Picture1, "Frame8"};
  platform::ui::RichTextBox RichTextBoxActualLocation{Frame8, "RichTextBoxActualLocation"};
  platform::ui::TextBox txtPhysicalPropertyAddress1{Frame8, "txtPhysicalPropertyAddress1"};
  platform::ui::TextBox txtPhysicalPropertyAddress2{Frame8, "txtPhysicalPropertyAddress2"};
  platform::ui::TextBox lblPhysicalPropertyCity{Frame8, "lblPhysicalPropertyCity"};  // disabled caption box
  platform::ui::TextBox txtPhysicalPropertyCity{Frame8, "txtPhysicalPropertyCity"};
  platform::ui::TextBox lblPhysicalPropertyState{Frame8, "lblPhysicalPropertyState"};
  platform::ui::TextBox txtPhysicalPropertyState{Frame8, "txtPhysicalPropertyState"};
  platform::ui::TextBox lblPhysicalPropertyZipcode{Frame8, "lblPhysicalPropertyZipcode"};
  platform::ui::TextBox txtPhysicalPropertyZipcode{Frame8, "txtPhysicalPropertyZipcode"};
  platform::ui::CheckBox chkLocationChange{Frame8, "chkLocationChange"};
  platform::ui::RichTextBox RichTextBoxChangeOfLocation{Frame8, "RichTextBoxChangeOfLocation"};
  platform::ui::Label lblCounty{Frame8, "lblCounty"};
  platform::ui::ComboBox cboCounty{Frame8, "cboCounty"};
  platform::ui::Label lblIncorpTown{Frame8, "lblIncorpTown"};
  platform::ui::ComboBox cboIncorpTown{Frame8, "cboIncorpTown"};
  // Hidden: the incorporated-town question.
  platform::ui::Label lblPropertyInIncorporatedTown{Picture1, "lblPropertyInIncorporatedTown"};
  platform::ui::Label lblYesOrNo{Picture1, "lblYesOrNo"};
  platform::ui::ComboBox cboYesNoPropertyInIncorporatedTown{Picture1, "cboYesNoPropertyInIncorporatedTown"};

  // ---- Question 1 and the B-G description (Frame3)
  platform::ui::Frame Frame3{Picture1, "Frame3"};
  platform::ui::RichTextBox RichTextBoxPage3BGPropertyHeader{Frame3, "RichTextBoxPage3BGPropertyHeader"};
  platform::ui::Grid grdOriginalCost{Frame3, "grdOriginalCost"};  // 9 x 10
  platform::ui::CommandButton cmdFrmNoteBGPropertyDescription{Frame3, "cmdFrmNoteBGPropertyDescription"};
  platform::ui::TextBox txtDescribeBGProp1{Frame3, "txtDescribeBGProp1"};
  platform::ui::TextBox txtDescribeBGProp2{Frame3, "txtDescribeBGProp2"};
  platform::ui::TextBox txtDescribeBGProp3{Frame3, "txtDescribeBGProp3"};
  // Questions 2 to 4 (Frame7 inside Frame3).
  platform::ui::Frame Frame7{Frame3, "Frame7"};
  platform::ui::Frame Frame4{Frame7, "Frame4"};
  platform::ui::RichTextBox RichTextBoxPage3InventoryAmounts{Frame4, "RichTextBoxPage3InventoryAmounts"};
  platform::ui::Label Label6{Frame4, "Label6"};
  platform::ui::MaskEdBox mskDollarAmountAverageCommercialInventory{Frame4,
                                                                    "mskDollarAmountAverageCommercialInventory"};
  platform::ui::Frame Frame5{Frame7, "Frame5"};
  platform::ui::Label lblSupplies{Frame5, "lblSupplies"};
  platform::ui::MaskEdBox mskDollarAmountAverageCostSupplies{Frame5, "mskDollarAmountAverageCostSupplies"};
  platform::ui::Frame Frame6{Frame7, "Frame6"};
  platform::ui::Label lblManufacturing{Frame6, "lblManufacturing"};
  platform::ui::MaskEdBox mskDollarAmountAverageManfacturingRandD{Frame6, "mskDollarAmountAverageManfacturingRandD"};

  // ---- Hidden: opening and closing inventories (Frame10) and manufacturing / R&D
  platform::ui::Frame Frame10{Picture1, "Frame10"};
  platform::ui::Label lblOpeningInventoryDate{Frame10, "lblOpeningInventoryDate"};
  platform::ui::MaskEdBox mskDateOpeningCommercialInventory{Frame10, "mskDateOpeningCommercialInventory"};
  platform::ui::Label lblOpeningAmount{Frame10, "lblOpeningAmount"};
  platform::ui::MaskEdBox mskDollarAmountOpeningCommercialInventory{Frame10,
                                                                    "mskDollarAmountOpeningCommercialInventory"};
  platform::ui::Label lblClosingInventoryDate{Frame10, "lblClosingInventoryDate"};
  platform::ui::MaskEdBox mskDateClosingCommercialInventory{Frame10, "mskDateClosingCommercialInventory"};
  platform::ui::Label lblClosingAmount{Frame10, "lblClosingAmount"};
  platform::ui::MaskEdBox mskDollarAmountClosingCommercialInventory{Frame10,
                                                                    "mskDollarAmountClosingCommercialInventory"};
  platform::ui::MaskEdBox mskDateOpeningManufacturingRandD{Picture1, "mskDateOpeningManufacturingRandD"};
  platform::ui::MaskEdBox mskDateClosingManufacturingRandD{Picture1, "mskDateClosingManufacturingRandD"};
  platform::ui::MaskEdBox mskDollarAmountOpeningManfacturingRandD{Picture1, "mskDollarAmountOpeningManfacturingRandD"};
  platform::ui::MaskEdBox mskDollarAmountClosingManfacturingRandD{Picture1, "mskDollarAmountClosingManfacturingRandD"};

  // ---- Hidden: "Dead Fields"
  platform::ui::Frame Frame1{Picture1, "Frame1"};
  platform::ui::Label Label7{Frame1, "Label7"};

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
  // The names of the saved controls, each of which LocationProperty maps to a property.
  static std::vector<std::string> SavedControlNames();

  // Entry cells of the original-cost grid: columns 2 to 8 of rows 2 to 9.
  static bool IsEntryCell(int col, int row);

 private:
  void Design();
  void DesignHeading();
  void DesignAddressBlock();
  void DesignIncorporatedTownQuestion();
  void DesignOriginalCostGrid();
  void DesignDescriptionAndInventories();
  void DesignHiddenInventories();
  void ConnectHandlers();
  void ConnectAddressFields();
  void ConnectCountyAndTown();
  void ConnectInventoryAmounts();
  void ConnectOlderInventoryBlock();
  void ConnectOriginalCostGrid();
  // Connects StoreField(field) to one of the field's events.
  void StoreOn(platform::ui::Control& field, platform::ui::Event<>& event);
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
