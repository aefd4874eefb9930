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

#include "corporate/windows/page_heading.h"
#include "corporate/windows/signature_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

// A City, State and Zip Code row of an address: each box after the disabled grey box that names it.
struct CityStateZipRow {
  struct Names {
    const char* cityCaption;
    const char* city;
    const char* stateCaption;
    const char* state;
    const char* zipCaption;
    const char* zip;
  };
  // The row is built on the page picture.
  CityStateZipRow(platform::ui::Control& page, const Names& names);
  // Lays the row out at `top`, the state box taking stateLength characters.
  void Design(double top, int stateLength);

  platform::ui::TextBox txtCityCaption;
  platform::ui::TextBox txtCity;
  platform::ui::TextBox txtStateCaption;
  platform::ui::TextBox txtState;
  platform::ui::TextBox txtZipCodeCaption;
  platform::ui::TextBox txtZipCode;
};

// An officer of Section II: the office named in a grey box, the officer's name, street address and
// City, State and Zip Code row.
struct OfficerRows {
  struct Names {
    const char* caption;
    const char* name;
    const char* address;
    CityStateZipRow::Names row;
  };
  OfficerRows(platform::ui::Control& page, const Names& names);
  // Lays the officer's rows out from `top`.
  void Design(std::string office, double top);

  platform::ui::TextBox txtCaption;
  platform::ui::TextBox txtName;
  platform::ui::TextBox txtAddress;
  CityStateZipRow row;
};

inline constexpr CityStateZipRow::Names kMailingAddressRowNames = {
    "txtMailingAddressCityCaption", "txtMailingAddressCity",           "txtMailingAddressStateCaption",
    "txtMailingAddressState",       "txtMailingAddressZipCodeCaption", "txtMailingAddressZipCode"};
inline constexpr OfficerRows::Names kPresidentNames = {
    "txtPresidentCaption",
    "txtPresident",
    "txtPresidentAddress",
    {"txtPresidentCityCaption", "txtPresidentCity", "txtPresidentStateCaption", "txtPresidentState",
     "txtPresidentZipCodeCaption", "txtPresidentZipCode"}};
inline constexpr OfficerRows::Names kVicePresidentNames = {
    "txtVPCaption",
    "txtVP",
    "txtVicePresidentAddress",
    {"txtVicePresidentCityCaption", "txtVicePresidentCity", "txtVicePresidentStateCaption", "txtVicePresidentState",
     "txtVicePresidentzipcodeCaption", "txtVicePresidentzipcode"}};
inline constexpr OfficerRows::Names kSecretaryNames = {
    "txtSecretaryCaption",
    "txtSecretary",
    "txtSecretaryAddress",
    {"txtSecretaryCityCaption", "txtSecretaryCity", "txtSecretaryStateCaption", "txtSecretaryState",
     "txtSecretaryZipcodeCaption", "txtSecretaryZipcode"}};
inline constexpr OfficerRows::Names kTreasurerNames = {
    "txtTreasurerCaption",
    "txtTreasurer",
    "txtTreasurerAddress",
    {"txtTreasurerCityCaption", "txtTreasurerCity", "txtTreasurerStateCaption", "txtTreasurerState",
     "txtTreasurerZipcodeCaption", "txtTreasurerZipcode"}};

class frmPage1 : public PageWindow {
 public:
  explicit frmPage1(Program& program);
  // The run's window of this name.
  static frmPage1& Of(Program& program) { return program.Windows().WindowAs<frmPage1>("frmPage1"); }

  // The deployment's addresses (the program's settings).
  const DeploymentSettings& settings;

  // ---- The "FORM 1" box and the header ----
  Form1Box form1{Picture1, "FrmForm1Page1"};
  platform::ui::RichTextBox RichTextBoxHeader{Picture1, "RichTextBoxHeader"};
  platform::ui::Label Label2{Picture1, "Label2"};  // the report's title, written at start-up

  // ---- Entity type ----
  platform::ui::Frame FrameTypeOfBusiness{Picture1, "FrameTypeOfBusiness"};
  platform::ui::Label lblCheckOneBusinessType{FrameTypeOfBusiness, "lblCheckOneBusinessType"};
  platform::ui::OptionButton optDomesticLimitedLiab{FrameTypeOfBusiness, "optDomesticLimitedLiab"};
  platform::ui::OptionButton optDomLimitedLiabPart{FrameTypeOfBusiness, "optDomLimitedLiabPart"};
  platform::ui::OptionButton optDomesticStock{FrameTypeOfBusiness, "optDomesticStock"};
  platform::ui::OptionButton optDomesticNonStock{FrameTypeOfBusiness, "optDomesticNonStock"};
  platform::ui::OptionButton optDomesticLimitedPart{FrameTypeOfBusiness, "optDomesticLimitedPart"};
  platform::ui::OptionButton OptBusinessTrust{FrameTypeOfBusiness, "OptBusinessTrust"};
  platform::ui::OptionButton optVERUCertFamilyFarm{FrameTypeOfBusiness, "optVERUCertFamilyFarm"};
  platform::ui::OptionButton OptRealEstateInvTrust{FrameTypeOfBusiness, "OptRealEstateInvTrust"};
  platform::ui::OptionButton optForeignLimitedLiab{FrameTypeOfBusiness, "optForeignLimitedLiab"};
  platform::ui::OptionButton optForeignLimitedLiabPart{FrameTypeOfBusiness, "optForeignLimitedLiabPart"};
  platform::ui::OptionButton optForeignStock{FrameTypeOfBusiness, "optForeignStock"};
  platform::ui::OptionButton optForeignNonStock{FrameTypeOfBusiness, "optForeignNonStock"};
  platform::ui::OptionButton optForeignLimitedPart{FrameTypeOfBusiness, "optForeignLimitedPart"};
  platform::ui::OptionButton OptForeignBusinessTrust{FrameTypeOfBusiness, "OptForeignBusinessTrust"};
  platform::ui::OptionButton optForeignInsurance{FrameTypeOfBusiness, "optForeignInsurance"};
  platform::ui::OptionButton optForeignInterstate{FrameTypeOfBusiness, "optForeignInterstate"};

  // ---- Initial or amended report ----
  platform::ui::Frame FrameInitialOrAmended{Picture1, "FrameInitialOrAmended"};
  platform::ui::OptionButton optInitialReturn{FrameInitialOrAmended, "optInitialReturn"};
  platform::ui::OptionButton optAmendedReturn{FrameInitialOrAmended, "optAmendedReturn"};
  platform::ui::CommandButton cmdClearInitialOrAmendedReturn{FrameInitialOrAmended, "cmdClearInitialOrAmendedReturn"};

  // ---- Filing-fee waiver ----
  platform::ui::Frame FrameFilingFeeWaiver{Picture1, "FrameFilingFeeWaiver"};
  platform::ui::Label lblFilingFeeWaiver{FrameFilingFeeWaiver, "lblFilingFeeWaiver"};
  platform::ui::ComboBox cboAnnualReportFilingFee{FrameFilingFeeWaiver, "cboAnnualReportFilingFee"};

  // ---- Section I ----
  platform::ui::Label lblSectionI{Picture1, "lblSectionI"};
  platform::ui::Label lblNameOfBusiness{Picture1, "lblNameOfBusiness"};
  platform::ui::TextBox txtNameOfBusiness{Picture1, "txtNameOfBusiness"};
  platform::ui::RichTextBox RichTextBoxMailingAddress{Picture1, "RichTextBoxMailingAddress"};
  platform::ui::TextBox txtAddress1{Picture1, "txtAddress1"};
  platform::ui::TextBox txtAddress2{Picture1, "txtAddress2"};
  CityStateZipRow mailingAddressRow{Picture1, kMailingAddressRowNames};
  platform::ui::CheckBox chkChangeOfAddress{Picture1, "chkChangeOfAddress"};
  platform::ui::RichTextBox RichTextBoxDepartmentID{Picture1, "RichTextBoxDepartmentID"};
  platform::ui::TextBox txtDepartmentIDNumber{Picture1, "txtDepartmentIDNumber"};
  platform::ui::RichTextBox RichTextBoxFedEmpID{Picture1, "RichTextBoxFedEmpID"};
  platform::ui::TextBox txtFedEmpIDNo{Picture1, "txtFedEmpIDNo"};
  platform::ui::RichTextBox RichTextBoxFedPrincBusinessCode{Picture1, "RichTextBoxFedPrincBusinessCode"};
  platform::ui::TextBox txtFedPrincBusinessCode{Picture1, "txtFedPrincBusinessCode"};
  platform::ui::RichTextBox RichTextBoxNatureOfBusiness{Picture1, "RichTextBoxNatureOfBusiness"};
  platform::ui::TextBox txtNatureOfBusiness{Picture1, "txtNatureOfBusiness"};
  platform::ui::Frame FrameGrossSalesAndWorkers{Picture1, "FrameGrossSalesAndWorkers"};
  platform::ui::Label lblTotalGrossSales{FrameGrossSalesAndWorkers, "lblTotalGrossSales"};
  platform::ui::MaskEdBox mskTotalGrossSales{FrameGrossSalesAndWorkers, "mskTotalGrossSales"};
  platform::ui::Label lblWorkers{FrameGrossSalesAndWorkers, "lblWorkers"};
  platform::ui::TextBox txtWorkersAssociatedWithThisBusiness{FrameGrossSalesAndWorkers,
                                                             "txtWorkersAssociatedWithThisBusiness"};
  platform::ui::RichTextBox RichTextBoxTradeName{Picture1, "RichTextBoxTradeName"};
  platform::ui::TextBox txtTradeName{Picture1, "txtTradeName"};
  platform::ui::Label lblEmailAddress{Picture1, "lblEmailAddress"};
  platform::ui::Label lblEmailReminder{Picture1, "lblEmailReminder"};
  platform::ui::TextBox txtEmailAddress{Picture1, "txtEmailAddress"};

  // ---- Section II: officers ----
  platform::ui::Label lblSectionII{Picture1, "lblSectionII"};
  OfficerRows president{Picture1, kPresidentNames};
  OfficerRows vicePresident{Picture1, kVicePresidentNames};
  OfficerRows secretary{Picture1, kSecretaryNames};
  OfficerRows treasurer{Picture1, kTreasurerNames};

  // ---- Section II: directors ----
  platform::ui::Frame FrameDirectors{Picture1, "FrameDirectors"};
  platform::ui::Label lblDirector1{FrameDirectors, "lblDirector1"};
  platform::ui::TextBox txtDirectorNames1{FrameDirectors, "txtDirectorNames1"};
  platform::ui::Label lblDirector2{FrameDirectors, "lblDirector2"};
  platform::ui::TextBox txtDirectorsName{FrameDirectors, "txtDirectorsName"};
  platform::ui::Label lblDirector3{FrameDirectors, "lblDirector3"};
  platform::ui::TextBox txtDirectorsName6{FrameDirectors, "txtDirectorsName6"};
  platform::ui::Label lblDirector4{FrameDirectors, "lblDirector4"};
  platform::ui::TextBox txtDirectorsName7{FrameDirectors, "txtDirectorsName7"};

  // ---- Foot of the page ----
  platform::ui::Label lblRequiredFields{Picture1, "lblRequiredFields"};
  platform::ui::Label lblFileOnline{Picture1, "lblFileOnline"};
  platform::ui::CommandButton cmdFileOnline{Picture1, "cmdFileOnline"};
  platform::ui::Label lblEmployerObligations{Picture1, "lblEmployerObligations"};
  platform::ui::Label lblSupplementalEmployerQuestions{Picture1, "lblSupplementalEmployerQuestions"};
  platform::ui::CommandButton cmdStateForms{Picture1, "cmdStateForms"};
  platform::ui::CommandButton cmdGenerateData{Picture1, "cmdGenerateData"};  // shown only by the developer prompt

  // ---- Hidden saved fields ----
  // The savings-programme waiver with the old timeline of due dates.
  platform::ui::Frame Frame1{Picture1, "Frame1"};
  platform::ui::CheckBox chkWaiverVarevavaSaves{Frame1, "chkWaiverVarevavaSaves"};
  platform::ui::CommandButton cmdVarevavaSaves{Frame1, "cmdVarevavaSaves"};
  platform::ui::RichTextBox RichTextBoxTimeline{Frame1, "RichTextBoxTimeline"};
  platform::ui::Label lblDeadTimeline{Frame1, "lblDeadTimeline"};
  platform::ui::Line lineTimeline{Frame1, "lineTimeline"};
  // One event of the timeline: its mark on the line, what falls due and the date.
  struct TimelineEvent {
    TimelineEvent(platform::ui::Control& frame, const std::string& name);
    platform::ui::Line mark;
    platform::ui::Label lblEvent;
    platform::ui::Label lblDate;
  };
  TimelineEvent formDue{Frame1, "FormDue"};
  TimelineEvent extensionRequestDue{Frame1, "ExtensionRequestDue"};
  TimelineEvent formDueIfExtended{Frame1, "FormDueIfExtended"};
  TimelineEvent countyTaxBills{Frame1, "CountyTaxBills"};

  platform::ui::Frame Frame2{Picture1, "Frame2"};
  platform::ui::ComboBox cboPage1SectionIIIA{Frame2, "cboPage1SectionIIIA"};
  platform::ui::ComboBox cboPage1SectionIIIB{Frame2, "cboPage1SectionIIIB"};
  platform::ui::ComboBox cboPage1SectionIIIC{Frame2, "cboPage1SectionIIIC"};
  platform::ui::ComboBox cboPage1SectionIIID{Frame2, "cboPage1SectionIIID"};
  platform::ui::TextBox txtStateOfIncorporation{Frame2, "txtStateOfIncorporation"};
  platform::ui::TextBox txtMailingAddressCountry{Frame2, "txtMailingAddressCountry"};
  platform::ui::CheckBox chkAmendedReturn{Frame2, "chkAmendedReturn"};
  platform::ui::ComboBox cboYesNoVarevavaSaves{Frame2, "cboYesNoVarevavaSaves"};
  platform::ui::MaskEdBox mskDateOfIncorp{Frame2, "mskDateOfIncorp"};
  platform::ui::MaskEdBox mskDateBegan{Frame2, "mskDateBegan"};
  // Older instructions to the Section III answers, filled at load and never shown.
  platform::ui::RichTextBox RichTextBoxPage1SectionIII{Frame2, "RichTextBoxPage1SectionIII"};

  platform::ui::ComboBox cboLeaseOwn{Picture1, "cboLeaseOwn"};
  platform::ui::CheckBox chkUsePreparer{Picture1, "chkUsePreparer"};

  platform::ui::Frame Frame4{Picture1, "Frame4"};
  platform::ui::Label lblNoOfDirectors{Frame4, "lblNoOfDirectors"};
  platform::ui::MaskEdBox mskNoOfDirectors{Frame4, "mskNoOfDirectors"};
  platform::ui::Label lblNoOfFemaleDirectors{Frame4, "lblNoOfFemaleDirectors"};
  platform::ui::MaskEdBox mskNoOfFemaleDirectors{Frame4, "mskNoOfFemaleDirectors"};

  platform::ui::Frame Frame5{Picture1, "Frame5"};
  platform::ui::Label lblSignerOption1{Frame5, "lblSignerOption1"};
  platform::ui::Label lblSignerOption2{Frame5, "lblSignerOption2"};
  platform::ui::OptionButton optSignedByCorporateOfficer{Frame5, "optSignedByCorporateOfficer"};
  platform::ui::OptionButton optSignedByFirmOrIndividual{Frame5, "optSignedByFirmOrIndividual"};

  platform::ui::Frame Frame6{Picture1, "Frame6"};
  platform::ui::Label lblPreparerName{Frame6, "lblPreparerName"};
  platform::ui::Label lblPreparerMailingAddress{Frame6, "lblPreparerMailingAddress"};
  platform::ui::Label lblPreparerPhoneNumber{Frame6, "lblPreparerPhoneNumber"};
  platform::ui::Label lblPreparerEmailAddress{Frame6, "lblPreparerEmailAddress"};
  platform::ui::Label lblPreparerSignatureAndDate{Frame6, "lblPreparerSignatureAndDate"};
  SignatureFields preparer{Frame6, kPreparerNames};
  platform::ui::TextBox lblPreparerMailingAddressCity{Frame6, "lblPreparerMailingAddressCity"};
  platform::ui::TextBox lblPreparerMailingAddressState{Frame6, "lblPreparerMailingAddressState"};
  platform::ui::TextBox lblPreparerMailingAddressZipCode{Frame6, "lblPreparerMailingAddressZipCode"};
  platform::ui::CommandButton cmdUsePreparers{Frame6, "cmdUsePreparers"};
  platform::ui::CommandButton cmdUndoPreparerInfo{Frame6, "cmdUndoPreparerInfo"};  // shown after a fill
  platform::ui::CommandButton Command1{Frame6, "Command1"};                        // "<- Today"

  // Not saved; no handler.
  platform::ui::TextBox OLDtxtFedPrincBusinessCode{Picture1, "OLDtxtFedPrincBusinessCode"};

  // Older instructions, filled at load and never shown, and two older labels.
  platform::ui::RichTextBox RichTextBoxSectionIII2{Picture1, "RichTextBoxSectionIII2"};
  platform::ui::RichTextBox RichTextBoxSectionIII3{Picture1, "RichTextBoxSectionIII3"};
  platform::ui::RichTextBox RichTextBoxSectionIVBox1{Picture1, "RichTextBoxSectionIVBox1"};
  platform::ui::Label lblSectionIV{Picture1, "lblSectionIV"};
  platform::ui::Label lblAsOfJanuary1{Picture1, "lblAsOfJanuary1"};

  // ---- Handlers ----
  void Form_Load();
  void cmdClearInitialOrAmendedReturn_Click();
  // Copies the amount into Section VI and into page 2's hidden copy.
  void mskTotalGrossSales_Change();
  void txtTradeName_LostFocus();
  void txtDepartmentIDNumber_LostFocus();
  void cmdFileOnline_Click();
  void cmdStateForms_Click();
  void FrmForm1Page1_DblClick();
  // The developer-mode prompt behind the "FORM 1" box: the right access word shows
  // cmdGenerateData, any other answer hides it.
  void DeveloperModePrompt();
  // Fills the return with sample data (corporate/developer_sample.h).
  void cmdGenerateData_Click();

  // ---- Handlers of the hidden preparer block ----
  // Fills the preparer block from the preparer's settings, keeping what it held for Undo, and
  // chooses the firm or individual as the signer.
  void cmdUsePreparers_Click();
  // Puts back what the block and the signer choice held before the last fill.
  void cmdUndoPreparerInfo_Click();
  // "<- Today": today's date into the preparer's date box.
  void Command1_Click();
  void cmdVarevavaSaves_Click();

 private:
  // What the preparer block and the signer choice held before the last fill.
  struct PreparerSnapshot {
    std::string name, address1, address2, city, state, zip, email, phone, date;
    bool signedByOfficer = false;
    bool signedByFirm = false;
  };
  PreparerSnapshot undoSnapshot_;

  void Design();
  void DesignHeader();
  void DesignEntityTypes();
  void DesignReportTypeAndFeeWaiver();
  void DesignBusinessIdentity();
  void DesignMailingAddress();
  void DesignIdentificationNumbers();
  void DesignGrossSalesAndWorkers();
  void DesignTradeNameAndEmail();
  void DesignOfficerBlock();
  void DesignDirectors();
  void DesignFootOfPage();
  void DesignHiddenFields();
  void DesignTimeline();
  void DesignHiddenAnswers();
  void DesignHiddenPreparer();
  void DesignUnsavedHiddenControls();
  void Connect();
  void ConnectEntityTypeAndReport();
  void ConnectSectionI();
  void ConnectOfficers();
  // City, State and Zip Code: each box is highlighted with the grey box that names it.
  void UseCityStateZip(CityStateZipRow& row);
  void ConnectHiddenFields();
  // Focus and keys of the hidden fields, as their visible neighbours have them.
  void ConnectHiddenFocusAndKeys();
  void ConnectHiddenPreparerBlock();
  void FillRichTextLabels();
  void FillHiddenInstructions();
  // Writes a text into a control of another page window, when that window has it.
  void WriteToWindow(const std::string& window, const std::string& control, const std::string& text);
  // Hidden saved controls: their change marks the return changed.
  void MarkOnChange(platform::ui::Control& control);
  void MarkOnClick(platform::ui::Control& control);
};

}  // namespace varno::corporate
