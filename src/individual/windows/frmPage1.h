#pragma once
// Form 2 page 1 of the individual edition: Section I (type of business, owner, mailing address,
// identification numbers, nature of business, gross sales, e-mail, workers) and Section II (the
// physical location with county and incorporated town, questions B to H). The controls are the
// storage of the return; the county and town are also stored into the shown location, whose
// rates the assessment uses. Hidden fields of the older Form 1 layout are still saved and read.
#include <array>
#include <span>
#include <string>

#include "individual/windows/individual_page.h"
#include "platform/ui/controls.h"

namespace varno::individual {

class frmPage1 : public IndividualPage {
 public:
  explicit frmPage1(Program& program);
  static frmPage1& Of(Program& program) { return program.Windows().WindowAs<frmPage1>("frmPage1"); }

  // ---- Heading: the year box (double click: developer mode) and the received-date box
  platform::ui::Frame FrmForm1Page1{Picture1, "FrmForm1Page1"};
  platform::ui::Label lbl1996{FrmForm1Page1, "lbl1996"};
  platform::ui::Frame frmDueDate{Picture1, "frmDueDate"};
  platform::ui::CommandButton cmdGenerateData{Picture1, "cmdGenerateData"};  // hidden until developer mode

  // ---- Section I
  platform::ui::Frame frmTypeOfCorp{Picture1, "frmTypeOfCorp"};
  platform::ui::OptionButton optSoleProprietorship{frmTypeOfCorp, "optSoleProprietorship"};
  platform::ui::OptionButton optGeneralPartnership{frmTypeOfCorp, "optGeneralPartnership"};
  // Hidden business types of the same option group.
  platform::ui::OptionButton optForeignInterstate{frmTypeOfCorp, "optForeignInterstate"};
  platform::ui::OptionButton optForeignInsurance{frmTypeOfCorp, "optForeignInsurance"};
  platform::ui::OptionButton optForeignNonStock{frmTypeOfCorp, "optForeignNonStock"};
  platform::ui::OptionButton optDomesticNonStock{frmTypeOfCorp, "optDomesticNonStock"};
  platform::ui::OptionButton optForeignStock{frmTypeOfCorp, "optForeignStock"};
  platform::ui::OptionButton optDomesticStock{frmTypeOfCorp, "optDomesticStock"};
  platform::ui::OptionButton optDomesticLimitedLiab{frmTypeOfCorp, "optDomesticLimitedLiab"};
  platform::ui::OptionButton optForeignLimitedLiab{frmTypeOfCorp, "optForeignLimitedLiab"};
  platform::ui::OptionButton optDomesticLimitedPart{frmTypeOfCorp, "optDomesticLimitedPart"};
  platform::ui::OptionButton optForeignLimitedPart{frmTypeOfCorp, "optForeignLimitedPart"};
  platform::ui::OptionButton optDomLimitedLiabPart{frmTypeOfCorp, "optDomLimitedLiabPart"};
  platform::ui::OptionButton optForeignLimLiabPart{frmTypeOfCorp, "optForeignLimLiabPart"};
  platform::ui::OptionButton OptBusinessTrust{frmTypeOfCorp, "OptBusinessTrust"};
  platform::ui::OptionButton OptRealEstateInvTrust{frmTypeOfCorp, "OptRealEstateInvTrust"};
  platform::ui::OptionButton optVERUCertFamilyFarm{frmTypeOfCorp, "optVERUCertFamilyFarm"};
  platform::ui::OptionButton OptForeignStatutoryTrust{frmTypeOfCorp, "OptForeignStatutoryTrust"};

  platform::ui::CheckBox chkAmendedReturn{Picture1, "chkAmendedReturn"};
  platform::ui::TextBox txtNameOfBusiness{Picture1, "txtNameOfBusiness"};
  platform::ui::CheckBox chkChangeOfAddress{Picture1, "chkChangeOfAddress"};
  platform::ui::TextBox txtAddress1{Picture1, "txtAddress1"};
  platform::ui::TextBox txtAddress2{Picture1, "txtAddress2"};
  platform::ui::TextBox txtMailingAddressCity{Picture1, "txtMailingAddressCity"};
  platform::ui::TextBox txtMailingAddressState{Picture1, "txtMailingAddressState"};
  platform::ui::TextBox txtMailingAddressZipCode{Picture1, "txtMailingAddressZipCode"};
  platform::ui::TextBox lblMailingAddressCity{Picture1, "lblMailingAddressCity"};  // grey caption boxes
  platform::ui::TextBox lblMailingAddressState{Picture1, "lblMailingAddressState"};
  platform::ui::TextBox lblMailingAddressZipCode{Picture1, "lblMailingAddressZipCode"};
  platform::ui::TextBox txtDepartmentIDNumber{Picture1, "txtDepartmentIDNumber"};
  platform::ui::TextBox txtFedEmpIDNo{Picture1, "txtFedEmpIDNo"};
  platform::ui::TextBox txtNatureOfBusinessPage1{Picture1, "txtNatureOfBusinessPage1"};
  platform::ui::MaskEdBox mskTotalGrossSalesPage1{Picture1, "mskTotalGrossSalesPage1"};
  platform::ui::TextBox txtEmailAddress{Picture1, "txtEmailAddress"};
  platform::ui::Frame Frame8{Picture1, "Frame8"};
  platform::ui::TextBox txtWorkersAssociatedWithThisBusiness{Frame8, "txtWorkersAssociatedWithThisBusiness"};
  platform::ui::CommandButton cmdVeruForms{Frame8, "cmdVeruForms"};

  // ---- Section II: the physical location (Frame1) and questions B to H (Frame2)
  platform::ui::CheckBox chkLocationChange{Picture1, "chkLocationChange"};
  platform::ui::Frame Frame1{Picture1, "Frame1"};
  platform::ui::TextBox txtPhysicalPropertyAddress1{Frame1, "txtPhysicalPropertyAddress1"};
  platform::ui::TextBox txtPhysicalPropertyAddress2{Frame1, "txtPhysicalPropertyAddress2"};
  platform::ui::TextBox txtPhysicalPropertyCity{Frame1, "txtPhysicalPropertyCity"};
  platform::ui::TextBox txtPhysicalPropertyState{Frame1, "txtPhysicalPropertyState"};
  platform::ui::TextBox txtPhysicalPropertyZipcode{Frame1, "txtPhysicalPropertyZipcode"};
  platform::ui::TextBox lblPhysicalPropertyCity{Frame1, "lblPhysicalPropertyCity"};
  platform::ui::TextBox lblPhysicalPropertyState{Frame1, "lblPhysicalPropertyState"};
  platform::ui::TextBox lblPhysicalPropertyZipcode{Frame1, "lblPhysicalPropertyZipcode"};
  platform::ui::ComboBox cboCounty{Frame1, "cboCounty"};
  platform::ui::ComboBox cboIncorpTown{Frame1, "cboIncorpTown"};
  platform::ui::CommandButton cmdCopyAddress{Picture1, "cmdCopyAddress"};
  platform::ui::Frame Frame2{Picture1, "Frame2"};
  platform::ui::ComboBox cboYesNoF_BusinessConductedVarevava{Frame2, "cboYesNoF_BusinessConductedVarevava"};
  platform::ui::MaskEdBox mskStartDate{Frame2, "mskStartDate"};
  platform::ui::MaskEdBox mskEndDate{Frame2, "mskEndDate"};
  platform::ui::ComboBox cboYesNoD_OwnLeaseUsePropertyInVarevava{Frame2, "cboYesNoD_OwnLeaseUsePropertyInVarevava"};
  platform::ui::ComboBox cboYesNoC_TotalOriginalCostProperty{Frame2, "cboYesNoC_TotalOriginalCostProperty"};
  platform::ui::RichTextBox RichTextBox1{Frame2, "RichTextBox1"};
  platform::ui::ComboBox cboYesNoH_FullyDepreciatedExpensedPropertyVarevava{
      Frame2, "cboYesNoH_FullyDepreciatedExpensedPropertyVarevava"};
  platform::ui::ComboBox cboYesNoPart2H_PropertyReportedReturn{Frame2, "cboYesNoPart2H_PropertyReportedReturn"};
  platform::ui::ComboBox cboYesNoI_DisposedTransferredAssets{Frame2, "cboYesNoI_DisposedTransferredAssets"};

  // ---- Hidden fields, still saved: officers, directors and the older Form 1 items
  platform::ui::TextBox txtPresident{Picture1, "txtPresident"};
  platform::ui::TextBox txtVP{Picture1, "txtVP"};
  platform::ui::TextBox txtSecretary{Picture1, "txtSecretary"};
  platform::ui::TextBox txtTreasurer{Picture1, "txtTreasurer"};
  platform::ui::TextBox txtPresidentAddress{Picture1, "txtPresidentAddress"};
  platform::ui::TextBox txtVicePresidentAddress{Picture1, "txtVicePresidentAddress"};
  platform::ui::TextBox txtSecretaryAddress{Picture1, "txtSecretaryAddress"};
  platform::ui::TextBox txtTreasurerAddress{Picture1, "txtTreasurerAddress"};
  platform::ui::TextBox txtPresidentCity{Picture1, "txtPresidentCity"};
  platform::ui::TextBox txtVicePresidentCity{Picture1, "txtVicePresidentCity"};
  platform::ui::TextBox txtSecretaryCity{Picture1, "txtSecretaryCity"};
  platform::ui::TextBox txtTreasurerCity{Picture1, "txtTreasurerCity"};
  platform::ui::TextBox txtPresidentState{Picture1, "txtPresidentState"};
  platform::ui::TextBox txtVicePresidentState{Picture1, "txtVicePresidentState"};
  platform::ui::TextBox txtSecretaryState{Picture1, "txtSecretaryState"};
  platform::ui::TextBox txtTreasurerState{Picture1, "txtTreasurerState"};
  platform::ui::TextBox txtPresidentZipCode{Picture1, "txtPresidentZipCode"};
  platform::ui::TextBox txtVicePresidentzipcode{Picture1, "txtVicePresidentzipcode"};
  platform::ui::TextBox txtSecretaryZipcode{Picture1, "txtSecretaryZipcode"};
  platform::ui::TextBox txtTreasurerZipcode{Picture1, "txtTreasurerZipcode"};
  platform::ui::TextBox txtDirectorNames1{Picture1, "txtDirectorNames1"};
  platform::ui::TextBox txtDirectorsName{Picture1, "txtDirectorsName"};
  platform::ui::TextBox txtDirectorsName3{Picture1, "txtDirectorsName3"};
  platform::ui::TextBox txtDirectorsNames4{Picture1, "txtDirectorsNames4"};
  platform::ui::TextBox txtDirectorsName5{Picture1, "txtDirectorsName5"};
  platform::ui::TextBox txtDirectorsName6{Picture1, "txtDirectorsName6"};
  platform::ui::TextBox txtDirectorsName7{Picture1, "txtDirectorsName7"};
  platform::ui::TextBox txtDirectorNames8{Picture1, "txtDirectorNames8"};
  platform::ui::TextBox txtDirectorNames9{Picture1, "txtDirectorNames9"};
  platform::ui::TextBox txtTradeName{Picture1, "txtTradeName"};
  platform::ui::TextBox txtStateOfIncorporation{Picture1, "txtStateOfIncorporation"};
  platform::ui::TextBox txtMailingAddressCountry{Picture1, "txtMailingAddressCountry"};
  platform::ui::TextBox txtNatureOfBusiness{Picture1, "txtNatureOfBusiness"};
  platform::ui::Frame Frame3{Picture1, "Frame3"};  // "Dead Fields"
  platform::ui::TextBox txtFedPrincBusinessCode{Frame3, "txtFedPrincBusinessCode"};
  platform::ui::CheckBox chkUsePreparer{Picture1, "chkUsePreparer"};
  platform::ui::ComboBox cboLeaseOwn{Picture1, "cboLeaseOwn"};
  platform::ui::ComboBox cboYesNoInVarevavaBusi{Picture1, "cboYesNoInVarevavaBusi"};
  platform::ui::ComboBox cboSectionIIA{Picture1, "cboSectionIIA"};
  platform::ui::ComboBox cboSectionIIB{Picture1, "cboSectionIIB"};
  platform::ui::MaskEdBox mskDateBegan{Picture1, "mskDateBegan"};
  platform::ui::MaskEdBox mskDateOfIncorp{Picture1, "mskDateOfIncorp"};
  // Hidden and not saved.
  platform::ui::RichTextBox richTextBoxLabelStateOfIncorpOrFormation{Picture1,
                                                                     "richTextBoxLabelStateOfIncorpOrFormation"};
  platform::ui::RichTextBox RichTextBoxDateOfIncorporationOrFormation{Picture1,
                                                                      "RichTextBoxDateOfIncorporationOrFormation"};

  // ---- Procedures
  void cboCounty_Click();
  void cboIncorpTown_Click();
  void cmdCopyAddress_Click();
  void FrmForm1Page1_DblClick();
  void cmdGenerateData_Click();
  // The gross-sales box's key filter: digits only, Enter moves on.
  void mskTotalGrossSalesPage1_KeyPress(int& keyAscii);
  // Leaving the hidden "in Varevava" answer with "No" tries the jump to the (hidden) president's
  // name; the keystroke that left it is never failed by that jump.
  void cboYesNoInVarevavaBusi_LostFocus();

 private:
  // The sixteen business types of the older form, hidden in the page's option group.
  std::array<platform::ui::OptionButton*, 16> HiddenBusinessTypes();
  void Design();
  void DesignSectionI();
  void DesignSectionII();
  void DesignHiddenFields();
  void ConnectHandlers();
  // Focus and keys of the hidden fields, as their visible neighbours have them.
  void ConnectHiddenFocusAndKeys();
  void Form_Load();
};

}  // namespace varno::individual
