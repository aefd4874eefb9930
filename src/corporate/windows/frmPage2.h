#pragma once
// Page 2 of Form 1: Section III, the yes/no questions A to D on the corporate diversity addendum
// with question E (the numbers of directors and of female directors), and Section IV, the two
// yes/no questions on whether the business personal property return must be completed.
//
// Every field belongs to the return as a whole; nothing is stored into a location. The window also
// keeps hidden fields of older layouts that the return file still writes (the officer and preparer
// blocks in the "Dead Fields" frame, older Section VI questions, the page-2 physical location), and
// a hidden frame of older per-location fields ("Dead Variables") that are not saved.
#include <cstdint>

#include "corporate/windows/page_heading.h"
#include "corporate/windows/signature_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmPage2 : public PageWindow {
 public:
  explicit frmPage2(Program& program);

  // ---- Header ----
  PageHeading heading{Picture1};
  platform::ui::RichTextBox RichTextBoxPage2Header{Picture1, "RichTextBoxPage2Header"};

  // ---- Section III, questions A to D, and the definitions ----
  platform::ui::RichTextBox RichTextBoxSectionIIIA{Picture1, "RichTextBoxSectionIIIA"};
  platform::ui::ComboBox cboSectionIIIABusiness{Picture1, "cboSectionIIIABusiness"};
  platform::ui::Label lblSectionIIIAInstruction{Picture1, "lblSectionIIIAInstruction"};
  platform::ui::Label lblSectionIIIB{Picture1, "lblSectionIIIB"};
  platform::ui::ComboBox cboSectionIIIBLLC{Picture1, "cboSectionIIIBLLC"};
  platform::ui::Label lblSectionIIIC{Picture1, "lblSectionIIIC"};
  platform::ui::ComboBox cboSectionIIIC75{Picture1, "cboSectionIIIC75"};
  platform::ui::Label lblSectionIIID{Picture1, "lblSectionIIID"};
  platform::ui::ComboBox cboSectionIIIDStateBenefit{Picture1, "cboSectionIIIDStateBenefit"};
  // The definitions of a State benefit and the answers that call for the addendum.
  platform::ui::RichTextBox RichTextBox7{Picture1, "RichTextBox7"};

  // ---- Section III, question E ----
  platform::ui::Frame FrameSectionIIIE{Picture1, "FrameSectionIIIE"};
  platform::ui::Label lblSectionIIIE{FrameSectionIIIE, "lblSectionIIIE"};
  platform::ui::Label lblTotalNumberOfDirectors{FrameSectionIIIE, "lblTotalNumberOfDirectors"};
  platform::ui::MaskEdBox mskTotalNumberOfDirectors{FrameSectionIIIE, "mskTotalNumberOfDirectors"};
  platform::ui::Label lblTotalNumberOfFemaleDirectors{FrameSectionIIIE, "lblTotalNumberOfFemaleDirectors"};
  platform::ui::MaskEdBox mskTotalNumberOfFemaleDirectors{FrameSectionIIIE, "mskTotalNumberOfFemaleDirectors"};

  // ---- Section IV ----
  platform::ui::Frame FrameSectionIV{Picture1, "FrameSectionIV"};
  platform::ui::Label lblSectionIV{FrameSectionIV, "lblSectionIV"};
  // Questions A and B of Section IV with what each answer asks of the filer.
  platform::ui::RichTextBox RichTextBox5{FrameSectionIV, "RichTextBox5"};
  platform::ui::ComboBox cboSectionIVA20000{FrameSectionIV, "cboSectionIVA20000"};
  platform::ui::ComboBox cboSectionIVBJanuary1{FrameSectionIV, "cboSectionIVBJanuary1"};

  // Opens the agency's forms page; its caption is that page's address. It stands under the
  // definitions and comes last in the tab order.
  platform::ui::CommandButton cmdDiversityAddendum{Picture1, "cmdDiversityAddendum"};

  // ---- Hidden saved fields: "Dead Fields" (hidden and disabled) ----
  platform::ui::Frame FrameDeadFields{Picture1, "FrameDeadFields"};
  SignatureFields officer{FrameDeadFields, kOfficerNames};
  platform::ui::MaskEdBox mskNoOfDirectors{FrameDeadFields, "mskNoOfDirectors"};
  platform::ui::MaskEdBox mskNoOfFemaleDirectors{FrameDeadFields, "mskNoOfFemaleDirectors"};
  SignatureFields preparer{FrameDeadFields, kPreparerNames};
  platform::ui::ComboBox cboYesNoDisposeSellTransferALLOfProperty{FrameDeadFields,
                                                                  "cboYesNoDisposeSellTransferALLOfProperty"};
  platform::ui::RichTextBox RichTextBoxPage2Notes{FrameDeadFields, "RichTextBoxPage2Notes"};
  platform::ui::RichTextBox RichTextBoxPage2Notes2{FrameDeadFields, "RichTextBoxPage2Notes2"};
  platform::ui::RichTextBox RichTextBoxPage2Notes3{FrameDeadFields, "RichTextBoxPage2Notes3"};

  // ---- Hidden saved fields: older questions A to D and the physical location ----
  platform::ui::Frame FrameQuestionA{Picture1, "FrameQuestionA"};
  platform::ui::Label lblQuestionA{FrameQuestionA, "lblQuestionA"};
  platform::ui::ComboBox cboYesNoInVarevavaBusi{FrameQuestionA, "cboYesNoInVarevavaBusi"};
  platform::ui::Frame FrameQuestionB{Picture1, "FrameQuestionB"};
  platform::ui::Label lblQuestionB{FrameQuestionB, "lblQuestionB"};
  platform::ui::TextBox txtDescriptionOfBusinessActivity{FrameQuestionB, "txtDescriptionOfBusinessActivity"};
  platform::ui::Frame FrameQuestionC{Picture1, "FrameQuestionC"};
  platform::ui::Label lblQuestionC{FrameQuestionC, "lblQuestionC"};
  // Page 1's total gross sales, copied there on every change of the amount.
  platform::ui::MaskEdBox mskTotalGrossSales{FrameQuestionC, "mskTotalGrossSales"};
  platform::ui::Frame FrameQuestionD{Picture1, "FrameQuestionD"};
  platform::ui::Label lblQuestionD{FrameQuestionD, "lblQuestionD"};
  platform::ui::TextBox txtAnotherDepartmentIDNumber{FrameQuestionD, "txtAnotherDepartmentIDNumber"};
  platform::ui::TextBox txtAnotherFedEmpIDNo{FrameQuestionD, "txtAnotherFedEmpIDNo"};
  platform::ui::TextBox txtAnotherNameOfBusiness{FrameQuestionD, "txtAnotherNameOfBusiness"};
  platform::ui::TextBox txtAnotherAddress{FrameQuestionD, "txtAnotherAddress"};
  platform::ui::Frame FramePhysicalLocation{Picture1, "FramePhysicalLocation"};
  platform::ui::Label lblPhysicalLocation{FramePhysicalLocation, "lblPhysicalLocation"};
  platform::ui::Label lblStreetAddressPage2{FramePhysicalLocation, "lblStreetAddressPage2"};
  platform::ui::TextBox txtStreetAddressPage2{FramePhysicalLocation, "txtStreetAddressPage2"};
  platform::ui::Label lblCountyPage2{FramePhysicalLocation, "lblCountyPage2"};
  platform::ui::ComboBox cboCountyPage2{FramePhysicalLocation, "cboCountyPage2"};
  platform::ui::Label lblIncorpTownPage2{FramePhysicalLocation, "lblIncorpTownPage2"};
  platform::ui::ComboBox cboIncorpTownPage2{FramePhysicalLocation, "cboIncorpTownPage2"};

  // ---- Hidden per-location fields of an older layout, not saved ----
  platform::ui::Frame frmDeadVariables{Picture1, "frmDeadVariables"};
  platform::ui::ComboBox cboCounty{frmDeadVariables, "cboCounty"};
  platform::ui::ComboBox cboIncorpTown{frmDeadVariables, "cboIncorpTown"};
  platform::ui::ComboBox cboYesNoInsideIncorpTown{frmDeadVariables, "cboYesNoInsideIncorpTown"};
  platform::ui::CheckBox chkLocationChange{frmDeadVariables, "chkLocationChange"};
  platform::ui::TextBox txtZipCode{frmDeadVariables, "txtZipCode"};
  platform::ui::TextBox txtStreetNumberName{frmDeadVariables, "txtStreetNumberName"};
  platform::ui::TextBox txtDescribeBGProp1{frmDeadVariables, "txtDescribeBGProp1"};
  platform::ui::TextBox txtDescribeBGProp2{frmDeadVariables, "txtDescribeBGProp2"};
  platform::ui::TextBox txtDescribeBGProp3{frmDeadVariables, "txtDescribeBGProp3"};
  platform::ui::CommandButton cmdBGPropertyDescription{frmDeadVariables, "cmdBGPropertyDescription"};
  platform::ui::Frame frmAvCommInven{frmDeadVariables, "frmAvCommInven"};
  platform::ui::MaskEdBox mskAvCommInventory{frmAvCommInven, "mskAvCommInventory"};
  platform::ui::Frame fraAverageManufInv{frmDeadVariables, "fraAverageManufInv"};
  platform::ui::MaskEdBox mskAvManufInventory{fraAverageManufInv, "mskAvManufInventory"};
  platform::ui::Frame frmSuppliesAverageCost{frmDeadVariables, "frmSuppliesAverageCost"};
  platform::ui::MaskEdBox mskAvSuppliesCost{frmSuppliesAverageCost, "mskAvSuppliesCost"};
  platform::ui::MaskEdBox mskOpeningDate{frmDeadVariables, "mskOpeningDate"};
  platform::ui::MaskEdBox mskCloseInvDate{frmDeadVariables, "mskCloseInvDate"};
  platform::ui::MaskEdBox mskOpeningDateManuf{frmDeadVariables, "mskOpeningDateManuf"};
  platform::ui::MaskEdBox mskCloseInvDateManuf{frmDeadVariables, "mskCloseInvDateManuf"};
  platform::ui::MaskEdBox mskPage2Amount1{frmDeadVariables, "mskPage2Amount1"};
  platform::ui::MaskEdBox mskPage2Amount2{frmDeadVariables, "mskPage2Amount2"};
  platform::ui::MaskEdBox mskPage2Amount1Manuf{frmDeadVariables, "mskPage2Amount1Manuf"};
  platform::ui::MaskEdBox mskPage2Amount2Manuf{frmDeadVariables, "mskPage2Amount2Manuf"};
  platform::ui::ComboBox cboYesNoEntityIsExempt{frmDeadVariables, "cboYesNoEntityIsExempt"};
  platform::ui::Grid grdOriginalCost{frmDeadVariables, "grdOriginalCost"};  // 9 x 8

  // ---- Older instructions, never shown ----
  platform::ui::RichTextBox RichTextBoxPage2Notes4{Picture1, "RichTextBoxPage2Notes4"};
  platform::ui::RichTextBox RichTextBoxPage2Box2{Picture1, "RichTextBoxPage2Box2"};
  platform::ui::RichTextBox RichTextBoxPage2Notice{Picture1, "RichTextBoxPage2Notice"};

  // The page's scroll value for the hidden grid (field top and height in twips): the grid's fixed
  // position when the grid lies outside the visible part, else the value; within the active
  // window's range, never below 0.
  std::int32_t OffScreenScrollgrdOriginalCost(std::int16_t fieldTop, std::int16_t fieldHeight,
                                              std::int16_t scrollValue);
  // The hidden grid's row total of the changed row, stored into the shown location with the cell
  // while tracking.
  void grdOriginalCost_Change(int col, int row);

  // The hidden grid as a user would walk it: the cursor leaves the year and total columns, Enter
  // on the last row goes to the top of the next column, moving up from the first row goes to the
  // last row of the column to the left, and space empties a cell (with a warning on a row total).
  void grdOriginalCost_GotFocus();
  void grdOriginalCost_LostFocus();
  void grdOriginalCost_KeyDown(int& keyCode, int shift);
  void grdOriginalCost_KeyPress(int& keyAscii);
  void grdOriginalCost_Advance(bool forward);
  // Opens the B-G description note beside the page and scrolls the page to the button.
  void cmdBGPropertyDescription_Click();
  // Enter in the last inventory amount goes on to the location page.
  void mskPage2Amount2Manuf_KeyPress(int& keyAscii);

  void Form_Load();
  void cboCountyPage2_Click();
  void cmdDiversityAddendum_Click();

 private:
  void Design();
  void DesignSectionIII();
  void DesignQuestionEAndSectionIV();
  void DesignHidden();
  void DesignDeadFields();
  void DesignOlderQuestions();
  void DesignDeadVariables();
  void DesignOlderInstructions();
  void Connect();
  void ConnectHiddenFields();
  void ConnectHiddenFocusAndKeys();
  void ConnectDeadVariables();
  void ConnectHiddenGrid();
  // The director boxes: highlight, scroll into view, and an empty box puts the caret first.
  void DirectorBoxGotFocus(platform::ui::MaskEdBox& box);

  void FillDefinitions();
  void FillSectionIV();
  void FillOlderInstructions();

  // The county-to-town cascade of a county box: a county other than the one last chosen there
  // refills the town box with its towns and drops the custom rate. True when the county changed.
  bool ChooseCounty(platform::ui::ComboBox& county, platform::ui::ComboBox& towns);
  // Drops the custom rate of the shown location.
  void ClearCustomTaxRate();
  void cboCounty_Click();
  void cboIncorpTown_Click();
  void grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow);
};

}  // namespace varno::corporate
