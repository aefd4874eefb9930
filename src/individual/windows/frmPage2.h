#pragma once
// Form 2 page 2 of the individual edition: the remarks and Section III questions 1 to 4 (the
// original cost by year of acquisition and category with its totals, the B-G description, the
// commercial inventory, the supplies and the manufacturing or R&D inventory). Everything belongs to
// the return; nothing here is stored into a location. Hidden controls of older layouts stay.
#include <span>

#include "individual/windows/individual_page.h"
#include "platform/ui/controls.h"

namespace varno::individual {

class frmPage2 : public IndividualPage {
 public:
  explicit frmPage2(Program& program);
  static frmPage2& Of(Program& program) { return program.Windows().WindowAs<frmPage2>("frmPage2"); }

  // The original-cost grid: 9 columns by 10 rows, entry cells columns 2 to 8 of rows 2 to 9.
  static constexpr int kCols = 9;
  static constexpr int kRows = 10;

  // ---- Heading
  platform::ui::Frame frm1996{Picture1, "frm1996"};
  platform::ui::Label lblYear{frm1996, "lblYear"};
  platform::ui::Label lblDepartmentIDNumberPage2{Picture1, "lblDepartmentIDNumberPage2"};

  // ---- Remarks
  platform::ui::TextBox txtRemarks1{Picture1, "txtRemarks1"};
  platform::ui::TextBox txtRemarks2{Picture1, "txtRemarks2"};
  platform::ui::TextBox txtRemarks3{Picture1, "txtRemarks3"};
  platform::ui::TextBox txtRemarks4{Picture1, "txtRemarks4"};
  platform::ui::TextBox txtRemarks5{Picture1, "txtRemarks5"};

  // ---- Question 1: the grid; the description of B to G and questions 2 to 4 (Frame1)
  platform::ui::Grid grdOriginalCost{Picture1, "grdOriginalCost"};
  platform::ui::Frame Frame1{Picture1, "Frame1"};
  platform::ui::CommandButton cmdFrmNoteBGPropertyDescription{Frame1, "cmdFrmNoteBGPropertyDescription"};
  platform::ui::TextBox txtDescribeBGProp1{Frame1, "txtDescribeBGProp1"};
  platform::ui::TextBox txtDescribeBGProp2{Frame1, "txtDescribeBGProp2"};
  platform::ui::MaskEdBox mskDollarAmountAverageCommercialInventory{Frame1,
                                                                    "mskDollarAmountAverageCommercialInventory"};
  platform::ui::MaskEdBox mskDateOpeningCommercialInventory{Frame1, "mskDateOpeningCommercialInventory"};
  platform::ui::MaskEdBox mskDollarAmountOpeningCommercialInventory{Frame1,
                                                                    "mskDollarAmountOpeningCommercialInventory"};
  platform::ui::MaskEdBox mskDateClosingCommercialInventory{Frame1, "mskDateClosingCommercialInventory"};
  platform::ui::MaskEdBox mskDollarAmountClosingCommercialInventory{Frame1,
                                                                    "mskDollarAmountClosingCommercialInventory"};
  platform::ui::MaskEdBox mskDollarAmountAverageCostSupplies{Frame1, "mskDollarAmountAverageCostSupplies"};
  platform::ui::MaskEdBox mskDollarAmountAverageManfacturingRandD{Frame1, "mskDollarAmountAverageManfacturingRandD"};

  // ---- Hidden controls of older layouts (not saved)
  platform::ui::Frame FrameHidden{Picture1, "FrameHidden"};
  platform::ui::TextBox txtCorpOfficerName{FrameHidden, "txtCorpOfficerName"};
  platform::ui::TextBox txtCorpOfficerAddress1{FrameHidden, "txtCorpOfficerAddress1"};
  platform::ui::TextBox txtCorpOfficerAddress2{FrameHidden, "txtCorpOfficerAddress2"};
  platform::ui::TextBox txtCorpOfficerCity{FrameHidden, "txtCorpOfficerCity"};
  platform::ui::TextBox txtCorpOfficerState{FrameHidden, "txtCorpOfficerState"};
  platform::ui::TextBox txtCorpOfficerZipcode{FrameHidden, "txtCorpOfficerZipcode"};
  platform::ui::MaskEdBox mskCorpOfficerDate{FrameHidden, "mskCorpOfficerDate"};
  platform::ui::MaskEdBox mskCorpOfficerPhoneNumber{FrameHidden, "mskCorpOfficerPhoneNumber"};
  platform::ui::TextBox txtCorpOfficerEmailAddress{FrameHidden, "txtCorpOfficerEmailAddress"};
  platform::ui::TextBox txtPreparerName{FrameHidden, "txtPreparerName"};
  platform::ui::TextBox txtPreparerAddress1{FrameHidden, "txtPreparerAddress1"};
  platform::ui::TextBox txtPreparerAddress2{FrameHidden, "txtPreparerAddress2"};
  platform::ui::TextBox txtPreparerMailingAddressCity{FrameHidden, "txtPreparerMailingAddressCity"};
  platform::ui::TextBox txtPreparerMailingAddressState{FrameHidden, "txtPreparerMailingAddressState"};
  platform::ui::TextBox txtPreparerMailingAddressZipCode{FrameHidden, "txtPreparerMailingAddressZipCode"};
  platform::ui::TextBox lblPreparerMailingAddressCity{FrameHidden, "lblPreparerMailingAddressCity"};  // captions
  platform::ui::TextBox lblPreparerMailingAddressState{FrameHidden, "lblPreparerMailingAddressState"};
  platform::ui::TextBox lblPreparerMailingAddressZipCode{FrameHidden, "lblPreparerMailingAddressZipCode"};
  platform::ui::MaskEdBox mskPreparerDate{FrameHidden, "mskPreparerDate"};
  platform::ui::MaskEdBox mskPreparerPhoneNumber{FrameHidden, "mskPreparerPhoneNumber"};
  platform::ui::TextBox txtPreparerEmailAddress{FrameHidden, "txtPreparerEmailAddress"};
  platform::ui::MaskEdBox mskAvCommInventory{FrameHidden, "mskAvCommInventory"};
  platform::ui::MaskEdBox mskAvManufInventory{FrameHidden, "mskAvManufInventory"};
  platform::ui::MaskEdBox mskAvSuppliesCost{FrameHidden, "mskAvSuppliesCost"};
  platform::ui::MaskEdBox mskOpeningDate{FrameHidden, "mskOpeningDate"};
  platform::ui::MaskEdBox mskCloseInvDate{FrameHidden, "mskCloseInvDate"};
  platform::ui::MaskEdBox mskPage2Amount1{FrameHidden, "mskPage2Amount1"};
  platform::ui::MaskEdBox mskPage2Amount2{FrameHidden, "mskPage2Amount2"};
  platform::ui::MaskEdBox mskOpeningDateManuf{FrameHidden, "mskOpeningDateManuf"};
  platform::ui::MaskEdBox mskCloseInvDateManuf{FrameHidden, "mskCloseInvDateManuf"};
  platform::ui::MaskEdBox mskPage2Amount1Manuf{FrameHidden, "mskPage2Amount1Manuf"};
  platform::ui::MaskEdBox mskPage2Amount2Manuf{FrameHidden, "mskPage2Amount2Manuf"};
  platform::ui::Grid grdOriginalCostOld{FrameHidden, "grdOriginalCostOld"};
  platform::ui::TextBox txtDescribeBGProp1Old{FrameHidden, "txtDescribeBGProp1Old"};
  platform::ui::TextBox txtDescribeBGProp2Old{FrameHidden, "txtDescribeBGProp2Old"};
  platform::ui::TextBox txtDescribeBGProp3{FrameHidden, "txtDescribeBGProp3"};
  platform::ui::TextBox txtStreetNumberName{FrameHidden, "txtStreetNumberName"};
  platform::ui::TextBox txtZipCode{FrameHidden, "txtZipCode"};
  platform::ui::ComboBox cboCounty{FrameHidden, "cboCounty"};
  platform::ui::ComboBox cboIncorpTown{FrameHidden, "cboIncorpTown"};
  platform::ui::CheckBox chkLocationChange{FrameHidden, "chkLocationChange"};
  platform::ui::ComboBox cboYesNoInsideIncorpTown{FrameHidden, "cboYesNoInsideIncorpTown"};
  platform::ui::ComboBox cboYesNoTradersLicense{FrameHidden, "cboYesNoTradersLicense"};
  platform::ui::ComboBox cboYesNoInVarevavaBusi{FrameHidden, "cboYesNoInVarevavaBusi"};
  platform::ui::CommandButton cmdUsePreparers{FrameHidden, "cmdUsePreparers"};
  platform::ui::CommandButton cmdBGPropertyDescription{FrameHidden, "cmdBGPropertyDescription"};

  // ---- Procedures
  // Recomputes the row total, the grand total and the column total that depend on cell (col, row).
  void grdOriginalCost_Change(int col, int row);
  // Entry cells: columns 2 to 8, rows 2 to 9.
  static bool IsEntryCell(int col, int row);
  void grdOriginalCost_GotFocus();
  void grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow);
  void grdOriginalCost_KeyDown(int& keyCode, int shift);
  void grdOriginalCost_KeyPress(int& keyAscii);
  void cmdFrmNoteBGPropertyDescription_Click();
  // Enter in the last hidden inventory amount goes on to page 3's tools grid.
  void mskPage2Amount2Manuf_KeyPress(int& keyAscii);

 private:
  void Design();
  void DesignGrid();
  void DesignQuestions();
  void DesignHidden();
  void ConnectHandlers();
  void ConnectGrid();
  // Focus and keys of the hidden fields, as their visible neighbours have them.
  void ConnectHiddenFocusAndKeys();
  void Form_Load();
};

}  // namespace varno::individual
