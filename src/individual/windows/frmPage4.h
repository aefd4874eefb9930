#pragma once
// The individual edition's first location page (Section VII): the shown location's physical
// address, county and town, its original-cost grid, description and inventories. No tab or menu
// shows it: ShowLocation writes the location into it, a new return empties it, and the B-G note
// printer reads the city, county and ZIP code from it.
#include <span>
#include <string>

#include "individual/windows/individual_page.h"
#include "platform/ui/controls.h"

namespace varno::individual {

class frmPage4 : public IndividualPage {
 public:
  explicit frmPage4(Program& program);
  static frmPage4& Of(Program& program) { return program.Windows().WindowAs<frmPage4>("frmPage4"); }

  platform::ui::Frame frm1996{Picture1, "frm1996"};
  platform::ui::Label lbl1996{frm1996, "lbl1996"};
  platform::ui::RichTextBox RichTextBoxPage4ExactLocations{Picture1, "RichTextBoxPage4ExactLocations"};
  platform::ui::RichTextBox RichTextBoxActualLocation{Picture1, "RichTextBoxActualLocation"};
  platform::ui::TextBox txtPhysicalPropertyAddress1{Picture1, "txtPhysicalPropertyAddress1"};
  platform::ui::TextBox txtPhysicalPropertyAddress2{Picture1, "txtPhysicalPropertyAddress2"};
  platform::ui::TextBox txtPhysicalPropertyCity{Picture1, "txtPhysicalPropertyCity"};
  platform::ui::TextBox txtPhysicalPropertyState{Picture1, "txtPhysicalPropertyState"};
  platform::ui::TextBox txtPhysicalPropertyZipcode{Picture1, "txtPhysicalPropertyZipcode"};
  platform::ui::TextBox lblPhysicalPropertyCity{Picture1, "lblPhysicalPropertyCity"};
  platform::ui::TextBox lblPhysicalPropertyState{Picture1, "lblPhysicalPropertyState"};
  platform::ui::TextBox lblPhysicalPropertyZipcode{Picture1, "lblPhysicalPropertyZipcode"};
  platform::ui::CheckBox chkLocationChange{Picture1, "chkLocationChange"};
  platform::ui::RichTextBox RichTextBoxChangeOfLocation{Picture1, "RichTextBoxChangeOfLocation"};
  platform::ui::ComboBox cboYesNoPropertyInIncorporatedTown{Picture1, "cboYesNoPropertyInIncorporatedTown"};
  platform::ui::ComboBox cboCounty{Picture1, "cboCounty"};
  platform::ui::ComboBox cboIncorpTown{Picture1, "cboIncorpTown"};
  platform::ui::Grid grdOriginalCost{Picture1, "grdOriginalCost"};  // 9 x 10
  platform::ui::TextBox txtDescribeBGProp1{Picture1, "txtDescribeBGProp1"};
  platform::ui::TextBox txtDescribeBGProp2{Picture1, "txtDescribeBGProp2"};
  platform::ui::CommandButton cmdFrmNoteBGPropertyDescription{Picture1, "cmdFrmNoteBGPropertyDescription"};
  platform::ui::MaskEdBox mskDateOpeningCommercialInventory{Picture1, "mskDateOpeningCommercialInventory"};
  platform::ui::MaskEdBox mskDateClosingCommercialInventory{Picture1, "mskDateClosingCommercialInventory"};
  platform::ui::MaskEdBox mskDateOpeningManufacturingRandD{Picture1, "mskDateOpeningManufacturingRandD"};
  platform::ui::MaskEdBox mskDateClosingManufacturingRandD{Picture1, "mskDateClosingManufacturingRandD"};
  platform::ui::MaskEdBox mskDollarAmountOpeningCommercialInventory{Picture1,
                                                                    "mskDollarAmountOpeningCommercialInventory"};
  platform::ui::MaskEdBox mskDollarAmountClosingCommercialInventory{Picture1,
                                                                    "mskDollarAmountClosingCommercialInventory"};
  platform::ui::MaskEdBox mskDollarAmountAverageCommercialInventory{Picture1,
                                                                    "mskDollarAmountAverageCommercialInventory"};
  platform::ui::MaskEdBox mskDollarAmountAverageCostSupplies{Picture1, "mskDollarAmountAverageCostSupplies"};
  platform::ui::MaskEdBox mskDollarAmountOpeningManfacturingRandD{Picture1, "mskDollarAmountOpeningManfacturingRandD"};
  platform::ui::MaskEdBox mskDollarAmountClosingManfacturingRandD{Picture1, "mskDollarAmountClosingManfacturingRandD"};
  platform::ui::MaskEdBox mskDollarAmountAverageManfacturingRandD{Picture1, "mskDollarAmountAverageManfacturingRandD"};

  // The grid's total procedure: the row total (empty for an empty row), the grand total, and,
  // while tracking, the cell and the totals into the shown location. No running path calls it.
  void grdOriginalCost_Change(int col, int row);

 private:
  void Design();
  void ConnectHandlers();
  void Form_Load();
};

}  // namespace varno::individual
