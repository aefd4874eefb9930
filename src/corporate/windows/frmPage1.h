#pragma once
// Page 1 of Form 1: the entity type with its filing fee, initial or amended report, the filing-fee
// waiver answer, Section I (identity, mailing address, identification numbers, nature of business,
// gross sales, workers, trade name, e-mail) and Section II (officers and directors).
//
// Every field belongs to the return as a whole. The window also carries hidden fields that the
// return file still writes (the "Dead Fields" frame, the fee-waiver check box, the director counts,
// the signer options, the preparer block, the lease and preparer boxes); they keep whatever the
// file or code puts in them and are never shown.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmPage1 : public PageWindow {
 public:
  explicit frmPage1(Program& program);
  // The run's window of this name.
  static frmPage1& Of(Program& program) { return program.WindowAs<frmPage1>("frmPage1"); }

  // The deployment's addresses (the program's settings).
  const DeploymentSettings& settings;

  // ---- The "FORM 1" box and the header ----
  platform::ui::Frame FrmForm1Page1;
  platform::ui::Label lblDue;
  platform::ui::Label lbl1996;  // the tax year, written at start-up
  platform::ui::Label lblForm1;
  platform::ui::RichTextBox RichTextBoxHeader;
  platform::ui::Label Label2;  // the report's title, written at start-up

  // ---- Entity type ----
  platform::ui::Frame FrameTypeOfBusiness;
  platform::ui::Label lblCheckOneBusinessType;
  platform::ui::OptionButton optDomesticLimitedLiab;
  platform::ui::OptionButton optDomLimitedLiabPart;
  platform::ui::OptionButton optDomesticStock;
  platform::ui::OptionButton optDomesticNonStock;
  platform::ui::OptionButton optDomesticLimitedPart;
  platform::ui::OptionButton OptBusinessTrust;
  platform::ui::OptionButton optVERUCertFamilyFarm;
  platform::ui::OptionButton OptRealEstateInvTrust;
  platform::ui::OptionButton optForeignLimitedLiab;
  platform::ui::OptionButton optForeignLimitedLiabPart;
  platform::ui::OptionButton optForeignStock;
  platform::ui::OptionButton optForeignNonStock;
  platform::ui::OptionButton optForeignLimitedPart;
  platform::ui::OptionButton OptForeignBusinessTrust;
  platform::ui::OptionButton optForeignInsurance;
  platform::ui::OptionButton optForeignInterstate;

  // ---- Initial or amended report ----
  platform::ui::Frame FrameInitialOrAmended;
  platform::ui::OptionButton optInitialReturn;
  platform::ui::OptionButton optAmendedReturn;
  platform::ui::CommandButton cmdClearInitialOrAmendedReturn;

  // ---- Filing-fee waiver ----
  platform::ui::Frame FrameFilingFeeWaiver;
  platform::ui::Label lblFilingFeeWaiver;
  platform::ui::ComboBox cboAnnualReportFilingFee;

  // ---- Section I ----
  platform::ui::Label lblSectionI;
  platform::ui::Label lblNameOfBusiness;
  platform::ui::TextBox txtNameOfBusiness;
  platform::ui::RichTextBox RichTextBoxMailingAddress;
  platform::ui::TextBox txtAddress1;
  platform::ui::TextBox txtAddress2;
  platform::ui::TextBox txtMailingAddressCityCaption;
  platform::ui::TextBox txtMailingAddressCity;
  platform::ui::TextBox txtMailingAddressStateCaption;
  platform::ui::TextBox txtMailingAddressState;
  platform::ui::TextBox txtMailingAddressZipCodeCaption;
  platform::ui::TextBox txtMailingAddressZipCode;
  platform::ui::CheckBox chkChangeOfAddress;
  platform::ui::RichTextBox RichTextBoxDepartmentID;
  platform::ui::TextBox txtDepartmentIDNumber;
  platform::ui::RichTextBox RichTextBoxFedEmpID;
  platform::ui::TextBox txtFedEmpIDNo;
  platform::ui::RichTextBox RichTextBoxFedPrincBusinessCode;
  platform::ui::TextBox txtFedPrincBusinessCode;
  platform::ui::RichTextBox RichTextBoxNatureOfBusiness;
  platform::ui::TextBox txtNatureOfBusiness;
  platform::ui::Frame FrameGrossSalesAndWorkers;
  platform::ui::Label lblTotalGrossSales;
  platform::ui::MaskEdBox mskTotalGrossSales;
  platform::ui::Label lblWorkers;
  platform::ui::TextBox txtWorkersAssociatedWithThisBusiness;
  platform::ui::RichTextBox RichTextBoxTradeName;
  platform::ui::TextBox txtTradeName;
  platform::ui::Label lblEmailAddress;
  platform::ui::Label lblEmailReminder;
  platform::ui::TextBox txtEmailAddress;

  // ---- Section II: officers ----
  platform::ui::Label lblSectionII;
  platform::ui::TextBox txtPresidentCaption;
  platform::ui::TextBox txtPresident;
  platform::ui::TextBox txtPresidentAddress;
  platform::ui::TextBox txtPresidentCityCaption;
  platform::ui::TextBox txtPresidentCity;
  platform::ui::TextBox txtPresidentStateCaption;
  platform::ui::TextBox txtPresidentState;
  platform::ui::TextBox txtPresidentZipCodeCaption;
  platform::ui::TextBox txtPresidentZipCode;
  platform::ui::TextBox txtVPCaption;
  platform::ui::TextBox txtVP;
  platform::ui::TextBox txtVicePresidentAddress;
  platform::ui::TextBox txtVicePresidentCityCaption;
  platform::ui::TextBox txtVicePresidentCity;
  platform::ui::TextBox txtVicePresidentStateCaption;
  platform::ui::TextBox txtVicePresidentState;
  platform::ui::TextBox txtVicePresidentzipcodeCaption;
  platform::ui::TextBox txtVicePresidentzipcode;
  platform::ui::TextBox txtSecretaryCaption;
  platform::ui::TextBox txtSecretary;
  platform::ui::TextBox txtSecretaryAddress;
  platform::ui::TextBox txtSecretaryCityCaption;
  platform::ui::TextBox txtSecretaryCity;
  platform::ui::TextBox txtSecretaryStateCaption;
  platform::ui::TextBox txtSecretaryState;
  platform::ui::TextBox txtSecretaryZipcodeCaption;
  platform::ui::TextBox txtSecretaryZipcode;
  platform::ui::TextBox txtTreasurerCaption;
  platform::ui::TextBox txtTreasurer;
  platform::ui::TextBox txtTreasurerAddress;
  platform::ui::TextBox txtTreasurerCityCaption;
  platform::ui::TextBox txtTreasurerCity;
  platform::ui::TextBox txtTreasurerStateCaption;
  platform::ui::TextBox txtTreasurerState;
  platform::ui::TextBox txtTreasurerZipcodeCaption;
  platform::ui::TextBox txtTreasurerZipcode;

  // ---- Section II: directors ----
  platform::ui::Frame FrameDirectors;
  platform::ui::Label lblDirector1;
  platform::ui::TextBox txtDirectorNames1;
  platform::ui::Label lblDirector2;
  platform::ui::TextBox txtDirectorsName;
  platform::ui::Label lblDirector3;
  platform::ui::TextBox txtDirectorsName6;
  platform::ui::Label lblDirector4;
  platform::ui::TextBox txtDirectorsName7;

  // ---- Foot of the page ----
  platform::ui::Label lblRequiredFields;
  platform::ui::Label lblFileOnline;
  platform::ui::CommandButton cmdFileOnline;
  platform::ui::Label lblEmployerObligations;
  platform::ui::Label lblSupplementalEmployerQuestions;
  platform::ui::CommandButton cmdStateForms;
  platform::ui::CommandButton cmdGenerateData;  // shown only by the developer prompt

  // ---- Hidden saved fields ----
  platform::ui::Frame FrameVarevavaSaves;
  platform::ui::CheckBox chkWaiverVarevavaSaves;
  platform::ui::CommandButton cmdVarevavaSaves;

  platform::ui::Frame FrameDeadFields;
  platform::ui::ComboBox cboPage1SectionIIIA;
  platform::ui::ComboBox cboPage1SectionIIIB;
  platform::ui::ComboBox cboPage1SectionIIIC;
  platform::ui::ComboBox cboPage1SectionIIID;
  platform::ui::TextBox txtStateOfIncorporation;
  platform::ui::TextBox txtMailingAddressCountry;
  platform::ui::CheckBox chkAmendedReturn;
  platform::ui::ComboBox cboYesNoVarevavaSaves;
  platform::ui::MaskEdBox mskDateOfIncorp;
  platform::ui::MaskEdBox mskDateBegan;

  platform::ui::ComboBox cboLeaseOwn;
  platform::ui::CheckBox chkUsePreparer;

  platform::ui::Frame FrameBoardOfDirectors;
  platform::ui::Label lblNoOfDirectors;
  platform::ui::MaskEdBox mskNoOfDirectors;
  platform::ui::Label lblNoOfFemaleDirectors;
  platform::ui::MaskEdBox mskNoOfFemaleDirectors;

  platform::ui::Frame FrameSignedBy;
  platform::ui::OptionButton optSignedByCorporateOfficer;
  platform::ui::OptionButton optSignedByFirmOrIndividual;

  platform::ui::Frame FramePreparer;
  platform::ui::TextBox txtPreparerName;
  platform::ui::TextBox txtPreparerAddress1;
  platform::ui::TextBox txtPreparerAddress2;
  platform::ui::TextBox txtPreparerMailingAddressCity;
  platform::ui::TextBox txtPreparerMailingAddressState;
  platform::ui::TextBox txtPreparerMailingAddressZipCode;
  platform::ui::TextBox txtPreparerEmailAddress;
  platform::ui::MaskEdBox mskPreparerDate;
  platform::ui::MaskEdBox mskPreparerPhoneNumber;

  // Not saved; no handler.
  platform::ui::TextBox OLDtxtFedPrincBusinessCode;

  // Older instructions, filled at load and never shown.
  platform::ui::RichTextBox RichTextBoxSectionIIIQuestions;
  platform::ui::RichTextBox RichTextBoxSectionIIIAppliesTo;
  platform::ui::RichTextBox RichTextBoxDiversityAddendum;
  platform::ui::RichTextBox RichTextBoxSectionIV;

  // ---- Handlers ----
  void Form_Load();
  void cmdClearInitialOrAmendedReturn_Click();
  void mskTotalGrossSales_Change();
  void txtTradeName_LostFocus();
  void txtDepartmentIDNumber_LostFocus();
  void cmdFileOnline_Click();
  void cmdStateForms_Click();
  void FrmForm1Page1_DblClick();
  // The developer-mode prompt behind the "FORM 1" box.
  void DeveloperModePrompt();

 private:
  void Design();
  void Connect();
  void FillRichTextLabels();
  void FillHiddenInstructions();
  // Opens a web address in the browser; a failure is reported and changes nothing.
  void OpenWebPage(const std::string& url);
  // Writes a text into a control of another page window, when that window has it.
  void WriteToWindow(const std::string& window, const std::string& control, const std::string& text);
  // Hidden saved controls: their change marks the return changed.
  void MarkOnChange(platform::ui::Control& control);
  void MarkOnClick(platform::ui::Control& control);
};

}  // namespace varno::corporate
