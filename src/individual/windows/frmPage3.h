#pragma once
// Form 2 page 3 of the individual edition: Section III questions 5 to 10 (tools, machinery and
// equipment for manufacturing or R&D by year and category; vehicles with interchangeable
// registration; livestock; other property; property owned by others; property used by others),
// the taxpayer's and the preparer's signature blocks and the agency's contact texts. Everything
// belongs to the return. Hidden fields of older layouts are still saved and read.
#include <span>

#include "individual/windows/individual_page.h"
#include "platform/ui/controls.h"

namespace varno::individual {

class frmPage3 : public IndividualPage {
 public:
  explicit frmPage3(Program& program);
  static frmPage3& Of(Program& program) { return program.Windows().WindowAs<frmPage3>("frmPage3"); }

  // ---- Heading
  platform::ui::Label lblDepartmentIDNumberPage2{Picture1, "lblDepartmentIDNumberPage2"};
  // Hidden labels of an older heading; the Page 3 tab still copies page 1's business name and
  // department ID into them.
  platform::ui::Label lblNameOfBusinessPage3{Picture1, "lblNameOfBusinessPage3"};
  platform::ui::Label lblDepartmentIDNumberPage3{Picture1, "lblDepartmentIDNumberPage3"};
  platform::ui::Frame frm1996{Picture1, "frm1996"};
  platform::ui::Label lblYear{frm1996, "lblYear"};

  // ---- Questions 5 to 10 (Frame1)
  platform::ui::Frame Frame1{Picture1, "Frame1"};
  platform::ui::RichTextBox RichTextBoxPage5ExactLocations{Frame1, "RichTextBoxPage5ExactLocations"};
  platform::ui::Grid grdToolsMachineryEquipment{Frame1, "grdToolsMachineryEquipment"};  // 8 x 5
  platform::ui::Frame Frame2{Frame1, "Frame2"};
  platform::ui::TextBox txtTotalCostToolsMachineryEquipment{Frame2, "txtTotalCostToolsMachineryEquipment"};
  platform::ui::CommandButton cmdToolsMachineryEquipmentSupportingSchedule{
      Frame1, "cmdToolsMachineryEquipmentSupportingSchedule"};
  platform::ui::RichTextBox RichTextBoxVehiclesWithInterchangeableRegistration{
      Frame1, "RichTextBoxVehiclesWithInterchangeableRegistration"};
  platform::ui::Grid grdVehiclesWithInterchangeableRegistration{Frame1,
                                                                "grdVehiclesWithInterchangeableRegistration"};  // 4 x 3
  platform::ui::Frame Frame5{Frame1, "Frame5"};
  platform::ui::TextBox txtTotalVehiclesWithInterchangeableRegistration{
      Frame5, "txtTotalVehiclesWithInterchangeableRegistration"};
  platform::ui::MaskEdBox mskBookValueNonFarmingLivestock{Frame1, "mskBookValueNonFarmingLivestock"};
  platform::ui::MaskEdBox mskMarketValueNonFarmingLivestock{Frame1, "mskMarketValueNonFarmingLivestock"};
  platform::ui::Frame Frame3{Frame1, "Frame3"};
  platform::ui::MaskEdBox mskTotalOtherPersonalProperty{Frame3, "mskTotalOtherPersonalProperty"};
  platform::ui::CommandButton cmdSchedule8{Frame1, "cmdSchedule8"};
  platform::ui::RichTextBox RichTextBoxPropertyOwnedByOthers{Frame1, "RichTextBoxPropertyOwnedByOthers"};
  platform::ui::Frame Frame4{Frame1, "Frame4"};
  platform::ui::MaskEdBox mskTotalCostPropertyOwnedByOthers{Frame4, "mskTotalCostPropertyOwnedByOthers"};
  platform::ui::CommandButton cmdSchedule9{Frame1, "cmdSchedule9"};
  platform::ui::RichTextBox RichTextBoxPropertyOwnedByBusiness{Frame1, "RichTextBoxPropertyOwnedByBusiness"};
  platform::ui::Frame Frame6{Frame1, "Frame6"};
  platform::ui::MaskEdBox mskTotalCostPropertyOwnedByBusiness{Frame6, "mskTotalCostPropertyOwnedByBusiness"};
  platform::ui::CommandButton cmdSchedule10{Frame1, "cmdSchedule10"};

  // ---- Signature blocks (Frame7)
  platform::ui::Frame Frame7{Picture1, "Frame7"};
  platform::ui::TextBox txtCorpOfficerName{Frame7, "txtCorpOfficerName"};
  platform::ui::MaskEdBox mskCorpOfficerDate{Frame7, "mskCorpOfficerDate"};
  platform::ui::TextBox txtCorpOfficerAddress1{Frame7, "txtCorpOfficerAddress1"};
  platform::ui::TextBox txtCorpOfficerAddress2{Frame7, "txtCorpOfficerAddress2"};
  platform::ui::TextBox txtCorpOfficerCity{Frame7, "txtCorpOfficerCity"};
  platform::ui::TextBox txtCorpOfficerState{Frame7, "txtCorpOfficerState"};
  platform::ui::TextBox txtCorpOfficerZipcode{Frame7, "txtCorpOfficerZipcode"};
  platform::ui::TextBox lblCorpOfficerCity{Frame7, "lblCorpOfficerCity"};  // grey caption boxes
  platform::ui::TextBox lblCorpOfficerState{Frame7, "lblCorpOfficerState"};
  platform::ui::TextBox lblCorpOfficerZipcode{Frame7, "lblCorpOfficerZipcode"};
  platform::ui::MaskEdBox mskCorpOfficerPhoneNumber{Frame7, "mskCorpOfficerPhoneNumber"};
  platform::ui::TextBox txtCorpOfficerEmailAddress{Frame7, "txtCorpOfficerEmailAddress"};
  platform::ui::CommandButton Command1{Frame7, "Command1"};
  platform::ui::TextBox txtPreparerName{Frame7, "txtPreparerName"};
  platform::ui::MaskEdBox mskPreparerDate{Frame7, "mskPreparerDate"};
  platform::ui::TextBox txtPreparerAddress1{Frame7, "txtPreparerAddress1"};
  platform::ui::TextBox txtPreparerAddress2{Frame7, "txtPreparerAddress2"};
  platform::ui::TextBox txtPreparerMailingAddressCity{Frame7, "txtPreparerMailingAddressCity"};
  platform::ui::TextBox txtPreparerMailingAddressState{Frame7, "txtPreparerMailingAddressState"};
  platform::ui::TextBox txtPreparerMailingAddressZipCode{Frame7, "txtPreparerMailingAddressZipCode"};
  platform::ui::TextBox lblPreparerMailingAddressCity{Frame7, "lblPreparerMailingAddressCity"};
  platform::ui::TextBox lblPreparerMailingAddressState{Frame7, "lblPreparerMailingAddressState"};
  platform::ui::TextBox lblPreparerMailingAddressZipCode{Frame7, "lblPreparerMailingAddressZipCode"};
  platform::ui::MaskEdBox mskPreparerPhoneNo{Frame7, "mskPreparerPhoneNo"};
  platform::ui::TextBox txtPreparerEmailAddress2{Frame7, "txtPreparerEmailAddress2"};
  platform::ui::RichTextBox RichTextBox1EndingLeft{Frame7, "RichTextBox1EndingLeft"};
  platform::ui::RichTextBox RichTextBox2EndingRight{Frame7, "RichTextBox2EndingRight"};

  // ---- Hidden fields, still saved
  platform::ui::Frame FrameHidden{Picture1, "FrameHidden"};
  platform::ui::TextBox txtOtherBusinessName{FrameHidden, "txtOtherBusinessName"};
  platform::ui::TextBox txtOtherBusinessMDDeptID{FrameHidden, "txtOtherBusinessMDDeptID"};
  platform::ui::TextBox txtOtherBusinessAddress1{FrameHidden, "txtOtherBusinessAddress1"};
  platform::ui::TextBox txtOtherBusinessAddress2{FrameHidden, "txtOtherBusinessAddress2"};
  platform::ui::TextBox txtOtherBusinessCity{FrameHidden, "txtOtherBusinessCity"};
  platform::ui::TextBox txtOtherBusinessState{FrameHidden, "txtOtherBusinessState"};
  platform::ui::TextBox txtOtherBusinessZipCode{FrameHidden, "txtOtherBusinessZipCode"};
  platform::ui::TextBox txtExplanation1{FrameHidden, "txtExplanation1"};
  platform::ui::TextBox txtExplanation2{FrameHidden, "txtExplanation2"};
  platform::ui::MaskEdBox mskDateBegan{FrameHidden, "mskDateBegan"};
  platform::ui::TextBox txtNatureOfBusiness{FrameHidden, "txtNatureOfBusiness"};
  platform::ui::ComboBox cboYesNoBusinessConductedInVarevava{FrameHidden, "cboYesNoBusinessConductedInVarevava"};
  platform::ui::TextBox txtFormerBusinessName{FrameHidden, "txtFormerBusinessName"};
  platform::ui::TextBox txtFormerBusinessMDDeptID{FrameHidden, "txtFormerBusinessMDDeptID"};
  platform::ui::TextBox txtFormerBusinessAddress1{FrameHidden, "txtFormerBusinessAddress1"};
  platform::ui::TextBox txtFormerBusinessAddress2{FrameHidden, "txtFormerBusinessAddress2"};
  platform::ui::TextBox txtFormerBusinessCity{FrameHidden, "txtFormerBusinessCity"};
  platform::ui::TextBox txtFormerBusinessState{FrameHidden, "txtFormerBusinessState"};
  platform::ui::TextBox txtFormerBusinessZipCode{FrameHidden, "txtFormerBusinessZipCode"};
  platform::ui::ComboBox cboYesNoSucceedEstablishedBusiness{FrameHidden, "cboYesNoSucceedEstablishedBusiness"};
  platform::ui::ComboBox cboYesNoFirstPersonalPropertyTaxReturn{FrameHidden, "cboYesNoFirstPersonalPropertyTaxReturn"};
  platform::ui::MaskEdBox mskBusinessFiscalYearStart{FrameHidden, "mskBusinessFiscalYearStart"};
  platform::ui::MaskEdBox mskBusinessFiscalYearEnd{FrameHidden, "mskBusinessFiscalYearEnd"};
  platform::ui::MaskEdBox mskTotalGrossSales{FrameHidden, "mskTotalGrossSales"};
  // Older grids: emptied by a new return; the pre-save check reads the first value cell of grdTools.
  platform::ui::Grid grdTools{FrameHidden, "grdTools"};
  platform::ui::Grid grdVehicles{FrameHidden, "grdVehicles"};

  // ---- Hidden, not saved: older questions and the older preparer fields with their button
  platform::ui::ComboBox cboYesNoReported{FrameHidden, "cboYesNoReported"};
  platform::ui::ComboBox cboYesNoTransferAssets{FrameHidden, "cboYesNoTransferAssets"};
  platform::ui::ComboBox cboYesNoOutSideVarevava{FrameHidden, "cboYesNoOutSideVarevava"};
  platform::ui::ComboBox cboYesNoFullyDepreciated{FrameHidden, "cboYesNoFullyDepreciated"};
  platform::ui::TextBox txtNameOfFirmPreparingReturn{FrameHidden, "txtNameOfFirmPreparingReturn"};
  platform::ui::TextBox txtPreparerEmailAddress{FrameHidden, "txtPreparerEmailAddress"};
  platform::ui::MaskEdBox mskPreparerPhoneNumber{FrameHidden, "mskPreparerPhoneNumber"};
  platform::ui::CommandButton cmdUsePreparers{FrameHidden, "cmdUsePreparers"};
  platform::ui::TextBox txtBusinessEmailAddress{Picture1, "txtBusinessEmailAddress"};

  // ---- Procedures
  // Recomputes the question-5 total over every entry cell (the cell passed does not limit it).
  void grdToolsMachineryEquipment_Change(int col, int row);
  // Recomputes the question-6 total.
  void grdVehiclesWithInterchangeableRegistration_Change(int col, int row);
  static bool IsToolsEntryCell(int col, int row);
  static bool IsVehiclesEntryCell(int col, int row);
  void grdToolsMachineryEquipment_GotFocus();
  void grdToolsMachineryEquipment_LeaveCell(int oldCol, int oldRow, int newCol, int newRow);
  void grdToolsMachineryEquipment_KeyDown(int& keyCode, int shift);
  void grdToolsMachineryEquipment_KeyPress(int& keyAscii);
  void grdVehiclesWithInterchangeableRegistration_GotFocus();
  void grdVehiclesWithInterchangeableRegistration_LeaveCell(int oldCol, int oldRow, int newCol, int newRow);
  void grdVehiclesWithInterchangeableRegistration_KeyDown(int& keyCode, int shift);
  void grdVehiclesWithInterchangeableRegistration_KeyPress(int& keyAscii);
  // "Click to Enter Preparer's Information": the preparer's settings into the preparer block.
  void Command1_Click();
  // The hidden preparer button: the preparer's company, e-mail and phone into the older fields.
  void cmdUsePreparers_Click();

 private:
  void Design();
  void DesignQuestions();
  void DesignSignatureBlocks();
  void DesignHidden();
  void ConnectHandlers();
  void ConnectGrids();
  // Focus and keys of the hidden fields, as their visible neighbours have them.
  void ConnectHiddenFocusAndKeys();
  void Form_Load();
  void FillInstructionTexts();
};

}  // namespace varno::individual
