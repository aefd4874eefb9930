#include "corporate/windows/frmPage1.h"

#include <exception>

#include "corporate/windows/design.h"
#include "platform/basic/errors.h"
#include "platform/os/launcher.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

// Rows of the page (twips inside Picture1, or inside the frame that holds the control).
constexpr double kLabelLeft = 240;
constexpr double kFieldLeft = 3600;
constexpr double kFieldWidth = 6600;

// Entity options: two columns of eight inside their frame.
constexpr double kOptionFirstTop = 480;
constexpr double kOptionStep = 300;
constexpr double kOptionWidth = 5200;

// Options of the handler families.
FieldOptions WithFocus(FocusStyle focus) {
  FieldOptions o;
  o.focus = focus;
  return o;
}
FieldOptions InFrame(Control& frame) {
  FieldOptions o;
  o.frame = &frame;
  return o;
}
FieldOptions WithCompanion(Control& captionBox) {
  FieldOptions o;
  o.companion = &captionBox;
  return o;
}

// Empties a rich-text box and appends runs to it, as the page's load builds its labels.
class RichTextBuilder {
 public:
  explicit RichTextBuilder(RichTextBox& box) : box_(box) {
    box_.SetText("");
    box_.SetSelStart(0);
  }
  RichTextBuilder& Run(const std::string& text, bool bold = false) {
    box_.SetSelStart(static_cast<long>(box_.Text().size()) + 1);  // clamped to the end
    box_.SetSelFontName("MS Sans Serif");
    box_.SetSelFontSize(8);
    box_.SetSelBold(bold);
    box_.SetSelText(text);
    return *this;
  }
  RichTextBuilder& Break() { return Run(kCrLf); }
  // Centres every paragraph of the box.
  void Centre() {
    box_.SetSelStart(0);
    box_.SetSelLength(static_cast<long>(box_.Text().size()));
    box_.SetSelAlignment(rtfCenter);
    box_.SetSelStart(0);
  }

 private:
  RichTextBox& box_;
};

}  // namespace

frmPage1::frmPage1(Program& program)
    : PageWindow(program, "frmPage1", "page1", 13000, 33000),
      settings(program.Deployment),
      FrmForm1Page1(Picture1, "FrmForm1Page1"),
      lblDue(FrmForm1Page1, "lblDue"),
      lbl1996(FrmForm1Page1, "lbl1996"),
      lblForm1(FrmForm1Page1, "lblForm1"),
      RichTextBoxHeader(Picture1, "RichTextBoxHeader"),
      Label2(Picture1, "Label2"),
      FrameTypeOfBusiness(Picture1, "FrameTypeOfBusiness"),
      lblCheckOneBusinessType(FrameTypeOfBusiness, "lblCheckOneBusinessType"),
      optDomesticLimitedLiab(FrameTypeOfBusiness, "optDomesticLimitedLiab"),
      optDomLimitedLiabPart(FrameTypeOfBusiness, "optDomLimitedLiabPart"),
      optDomesticStock(FrameTypeOfBusiness, "optDomesticStock"),
      optDomesticNonStock(FrameTypeOfBusiness, "optDomesticNonStock"),
      optDomesticLimitedPart(FrameTypeOfBusiness, "optDomesticLimitedPart"),
      OptBusinessTrust(FrameTypeOfBusiness, "OptBusinessTrust"),
      optVERUCertFamilyFarm(FrameTypeOfBusiness, "optVERUCertFamilyFarm"),
      OptRealEstateInvTrust(FrameTypeOfBusiness, "OptRealEstateInvTrust"),
      optForeignLimitedLiab(FrameTypeOfBusiness, "optForeignLimitedLiab"),
      optForeignLimitedLiabPart(FrameTypeOfBusiness, "optForeignLimitedLiabPart"),
      optForeignStock(FrameTypeOfBusiness, "optForeignStock"),
      optForeignNonStock(FrameTypeOfBusiness, "optForeignNonStock"),
      optForeignLimitedPart(FrameTypeOfBusiness, "optForeignLimitedPart"),
      OptForeignBusinessTrust(FrameTypeOfBusiness, "OptForeignBusinessTrust"),
      optForeignInsurance(FrameTypeOfBusiness, "optForeignInsurance"),
      optForeignInterstate(FrameTypeOfBusiness, "optForeignInterstate"),
      FrameInitialOrAmended(Picture1, "FrameInitialOrAmended"),
      optInitialReturn(FrameInitialOrAmended, "optInitialReturn"),
      optAmendedReturn(FrameInitialOrAmended, "optAmendedReturn"),
      cmdClearInitialOrAmendedReturn(FrameInitialOrAmended, "cmdClearInitialOrAmendedReturn"),
      FrameFilingFeeWaiver(Picture1, "FrameFilingFeeWaiver"),
      lblFilingFeeWaiver(FrameFilingFeeWaiver, "lblFilingFeeWaiver"),
      cboAnnualReportFilingFee(FrameFilingFeeWaiver, "cboAnnualReportFilingFee"),
      lblSectionI(Picture1, "lblSectionI"),
      lblNameOfBusiness(Picture1, "lblNameOfBusiness"),
      txtNameOfBusiness(Picture1, "txtNameOfBusiness"),
      RichTextBoxMailingAddress(Picture1, "RichTextBoxMailingAddress"),
      txtAddress1(Picture1, "txtAddress1"),
      txtAddress2(Picture1, "txtAddress2"),
      txtMailingAddressCityCaption(Picture1, "txtMailingAddressCityCaption"),
      txtMailingAddressCity(Picture1, "txtMailingAddressCity"),
      txtMailingAddressStateCaption(Picture1, "txtMailingAddressStateCaption"),
      txtMailingAddressState(Picture1, "txtMailingAddressState"),
      txtMailingAddressZipCodeCaption(Picture1, "txtMailingAddressZipCodeCaption"),
      txtMailingAddressZipCode(Picture1, "txtMailingAddressZipCode"),
      chkChangeOfAddress(Picture1, "chkChangeOfAddress"),
      RichTextBoxDepartmentID(Picture1, "RichTextBoxDepartmentID"),
      txtDepartmentIDNumber(Picture1, "txtDepartmentIDNumber"),
      RichTextBoxFedEmpID(Picture1, "RichTextBoxFedEmpID"),
      txtFedEmpIDNo(Picture1, "txtFedEmpIDNo"),
      RichTextBoxFedPrincBusinessCode(Picture1, "RichTextBoxFedPrincBusinessCode"),
      txtFedPrincBusinessCode(Picture1, "txtFedPrincBusinessCode"),
      RichTextBoxNatureOfBusiness(Picture1, "RichTextBoxNatureOfBusiness"),
      txtNatureOfBusiness(Picture1, "txtNatureOfBusiness"),
      FrameGrossSalesAndWorkers(Picture1, "FrameGrossSalesAndWorkers"),
      lblTotalGrossSales(FrameGrossSalesAndWorkers, "lblTotalGrossSales"),
      mskTotalGrossSales(FrameGrossSalesAndWorkers, "mskTotalGrossSales"),
      lblWorkers(FrameGrossSalesAndWorkers, "lblWorkers"),
      txtWorkersAssociatedWithThisBusiness(FrameGrossSalesAndWorkers, "txtWorkersAssociatedWithThisBusiness"),
      RichTextBoxTradeName(Picture1, "RichTextBoxTradeName"),
      txtTradeName(Picture1, "txtTradeName"),
      lblEmailAddress(Picture1, "lblEmailAddress"),
      lblEmailReminder(Picture1, "lblEmailReminder"),
      txtEmailAddress(Picture1, "txtEmailAddress"),
      lblSectionII(Picture1, "lblSectionII"),
      txtPresidentCaption(Picture1, "txtPresidentCaption"),
      txtPresident(Picture1, "txtPresident"),
      txtPresidentAddress(Picture1, "txtPresidentAddress"),
      txtPresidentCityCaption(Picture1, "txtPresidentCityCaption"),
      txtPresidentCity(Picture1, "txtPresidentCity"),
      txtPresidentStateCaption(Picture1, "txtPresidentStateCaption"),
      txtPresidentState(Picture1, "txtPresidentState"),
      txtPresidentZipCodeCaption(Picture1, "txtPresidentZipCodeCaption"),
      txtPresidentZipCode(Picture1, "txtPresidentZipCode"),
      txtVPCaption(Picture1, "txtVPCaption"),
      txtVP(Picture1, "txtVP"),
      txtVicePresidentAddress(Picture1, "txtVicePresidentAddress"),
      txtVicePresidentCityCaption(Picture1, "txtVicePresidentCityCaption"),
      txtVicePresidentCity(Picture1, "txtVicePresidentCity"),
      txtVicePresidentStateCaption(Picture1, "txtVicePresidentStateCaption"),
      txtVicePresidentState(Picture1, "txtVicePresidentState"),
      txtVicePresidentzipcodeCaption(Picture1, "txtVicePresidentzipcodeCaption"),
      txtVicePresidentzipcode(Picture1, "txtVicePresidentzipcode"),
      txtSecretaryCaption(Picture1, "txtSecretaryCaption"),
      txtSecretary(Picture1, "txtSecretary"),
      txtSecretaryAddress(Picture1, "txtSecretaryAddress"),
      txtSecretaryCityCaption(Picture1, "txtSecretaryCityCaption"),
      txtSecretaryCity(Picture1, "txtSecretaryCity"),
      txtSecretaryStateCaption(Picture1, "txtSecretaryStateCaption"),
      txtSecretaryState(Picture1, "txtSecretaryState"),
      txtSecretaryZipcodeCaption(Picture1, "txtSecretaryZipcodeCaption"),
      txtSecretaryZipcode(Picture1, "txtSecretaryZipcode"),
      txtTreasurerCaption(Picture1, "txtTreasurerCaption"),
      txtTreasurer(Picture1, "txtTreasurer"),
      txtTreasurerAddress(Picture1, "txtTreasurerAddress"),
      txtTreasurerCityCaption(Picture1, "txtTreasurerCityCaption"),
      txtTreasurerCity(Picture1, "txtTreasurerCity"),
      txtTreasurerStateCaption(Picture1, "txtTreasurerStateCaption"),
      txtTreasurerState(Picture1, "txtTreasurerState"),
      txtTreasurerZipcodeCaption(Picture1, "txtTreasurerZipcodeCaption"),
      txtTreasurerZipcode(Picture1, "txtTreasurerZipcode"),
      FrameDirectors(Picture1, "FrameDirectors"),
      lblDirector1(FrameDirectors, "lblDirector1"),
      txtDirectorNames1(FrameDirectors, "txtDirectorNames1"),
      lblDirector2(FrameDirectors, "lblDirector2"),
      txtDirectorsName(FrameDirectors, "txtDirectorsName"),
      lblDirector3(FrameDirectors, "lblDirector3"),
      txtDirectorsName6(FrameDirectors, "txtDirectorsName6"),
      lblDirector4(FrameDirectors, "lblDirector4"),
      txtDirectorsName7(FrameDirectors, "txtDirectorsName7"),
      lblRequiredFields(Picture1, "lblRequiredFields"),
      lblFileOnline(Picture1, "lblFileOnline"),
      cmdFileOnline(Picture1, "cmdFileOnline"),
      lblEmployerObligations(Picture1, "lblEmployerObligations"),
      lblSupplementalEmployerQuestions(Picture1, "lblSupplementalEmployerQuestions"),
      cmdStateForms(Picture1, "cmdStateForms"),
      cmdGenerateData(Picture1, "cmdGenerateData"),
      FrameVarevavaSaves(Picture1, "FrameVarevavaSaves"),
      chkWaiverVarevavaSaves(FrameVarevavaSaves, "chkWaiverVarevavaSaves"),
      cmdVarevavaSaves(FrameVarevavaSaves, "cmdVarevavaSaves"),
      FrameDeadFields(Picture1, "FrameDeadFields"),
      cboPage1SectionIIIA(FrameDeadFields, "cboPage1SectionIIIA"),
      cboPage1SectionIIIB(FrameDeadFields, "cboPage1SectionIIIB"),
      cboPage1SectionIIIC(FrameDeadFields, "cboPage1SectionIIIC"),
      cboPage1SectionIIID(FrameDeadFields, "cboPage1SectionIIID"),
      txtStateOfIncorporation(FrameDeadFields, "txtStateOfIncorporation"),
      txtMailingAddressCountry(FrameDeadFields, "txtMailingAddressCountry"),
      chkAmendedReturn(FrameDeadFields, "chkAmendedReturn"),
      cboYesNoVarevavaSaves(FrameDeadFields, "cboYesNoVarevavaSaves"),
      mskDateOfIncorp(FrameDeadFields, "mskDateOfIncorp"),
      mskDateBegan(FrameDeadFields, "mskDateBegan"),
      cboLeaseOwn(Picture1, "cboLeaseOwn"),
      chkUsePreparer(Picture1, "chkUsePreparer"),
      FrameBoardOfDirectors(Picture1, "FrameBoardOfDirectors"),
      lblNoOfDirectors(FrameBoardOfDirectors, "lblNoOfDirectors"),
      mskNoOfDirectors(FrameBoardOfDirectors, "mskNoOfDirectors"),
      lblNoOfFemaleDirectors(FrameBoardOfDirectors, "lblNoOfFemaleDirectors"),
      mskNoOfFemaleDirectors(FrameBoardOfDirectors, "mskNoOfFemaleDirectors"),
      FrameSignedBy(Picture1, "FrameSignedBy"),
      optSignedByCorporateOfficer(FrameSignedBy, "optSignedByCorporateOfficer"),
      optSignedByFirmOrIndividual(FrameSignedBy, "optSignedByFirmOrIndividual"),
      FramePreparer(Picture1, "FramePreparer"),
      txtPreparerName(FramePreparer, "txtPreparerName"),
      txtPreparerAddress1(FramePreparer, "txtPreparerAddress1"),
      txtPreparerAddress2(FramePreparer, "txtPreparerAddress2"),
      txtPreparerMailingAddressCity(FramePreparer, "txtPreparerMailingAddressCity"),
      txtPreparerMailingAddressState(FramePreparer, "txtPreparerMailingAddressState"),
      txtPreparerMailingAddressZipCode(FramePreparer, "txtPreparerMailingAddressZipCode"),
      txtPreparerEmailAddress(FramePreparer, "txtPreparerEmailAddress"),
      mskPreparerDate(FramePreparer, "mskPreparerDate"),
      mskPreparerPhoneNumber(FramePreparer, "mskPreparerPhoneNumber"),
      OLDtxtFedPrincBusinessCode(Picture1, "OLDtxtFedPrincBusinessCode"),
      RichTextBoxSectionIIIQuestions(Picture1, "RichTextBoxSectionIIIQuestions"),
      RichTextBoxSectionIIIAppliesTo(Picture1, "RichTextBoxSectionIIIAppliesTo"),
      RichTextBoxDiversityAddendum(Picture1, "RichTextBoxDiversityAddendum"),
      RichTextBoxSectionIV(Picture1, "RichTextBoxSectionIV") {
  SetCaption("Page 1");
  Design();
  Connect();
}

// ---- Design values ----

void frmPage1::Design() {
  // The disabled grey box beside an address field that names it.
  auto caption = [](TextBox& t, std::string name, double left, double top, double width) {
    t.SetText(std::move(name));
    t.Move(left, top, width, kFieldHeight);
    t.SetEnabled(false);
    t.SetTabStop(false);
    t.SetBackColor(kPageGrey);
  };

  // The "FORM 1" box at the top right.
  DesignForm1Box(FrmForm1Page1, lblDue, lbl1996, lblForm1, 10800);

  DesignRichLabel(RichTextBoxHeader, 1800, 120, 8700, 780);
  DesignLabel(Label2, "", 1800, 960, 8700, 300);
  Label2.SetAlignment(vbCenter);

  // Entity type: sixteen options in one frame, domestic types left, foreign types right.
  DesignFrame(FrameTypeOfBusiness, "Type of Business", kLabelLeft, 1380, 12400, 2940);
  DesignLabel(lblCheckOneBusinessType, "Check one business type below", 240, 240, 5000);
  struct OptionDesign {
    OptionButton* option;
    const char* caption;
  };
  const OptionDesign options[] = {
      {&optDomesticLimitedLiab, "Domestic Limited Liability Company   (W)   $300"},
      {&optDomLimitedLiabPart, "Domestic Limited Liability Partnership  (A)   $300"},
      {&optDomesticStock, "Domestic Stock Corporation    (D)              $300"},
      {&optDomesticNonStock, "Domestic Non Stock Corporation  (D)         $0 "},
      {&optDomesticLimitedPart, "Domestic Limited Partnership   (M)            $300"},
      {&OptBusinessTrust, "Domestic Statutory Trust   (E)                    $300"},
      {&optVERUCertFamilyFarm, "VERU Cert. Family Farm   (A,D,M,W)         $100"},
      {&OptRealEstateInvTrust, "Real Estate Investment Trust   (D)             $300"},
      {&optForeignLimitedLiab, "Foreign Limited Liability Company   (Z)   $300"},
      {&optForeignLimitedLiabPart, "Foreign Limited Liability Partnership  (E)   $300"},
      {&optForeignStock, "Foreign Stock Corporation   (F)               $300"},
      {&optForeignNonStock, "Foreign Non Stock Corporation   (F)         $0 "},
      {&optForeignLimitedPart, "Foreign Limited Partnership    (P)            $300"},
      {&OptForeignBusinessTrust, "Foreign Statutory Trust   (S)                    $300"},
      {&optForeignInsurance, "Foreign Insurance Corp.   (F)                     $300"},
      {&optForeignInterstate, "Foreign Interstate Corp.     (F)                      $0"},
  };
  for (int i = 0; i < 16; ++i) {
    DesignOption(*options[i].option, options[i].caption, i < 8 ? 240 : 6600, kOptionFirstTop + (i % 8) * kOptionStep,
                 kOptionWidth);
  }

  DesignFrame(FrameInitialOrAmended, "", kLabelLeft, 4440, 5400, 540);
  optInitialReturn.SetCaption("Initial");
  optInitialReturn.Move(240, 180, 1200, 255);
  optAmendedReturn.SetCaption("Amended");
  optAmendedReturn.Move(1680, 180, 1400, 255);
  cmdClearInitialOrAmendedReturn.SetCaption("Clear");
  cmdClearInitialOrAmendedReturn.Move(3360, 150, 900, 315);

  DesignFrame(FrameFilingFeeWaiver, "", kLabelLeft, 5100, 12400, 660);
  DesignLabel(lblFilingFeeWaiver,
              "The business has been approved by VarevavaSaves for a waiver of its " + YearText() +
                  " Annual Report filing fee ",
              240, 180, 9600, 420);
  DesignCombo(cboAnnualReportFilingFee, 10080, 180, 1200);

  // Section I.
  DesignLabel(lblSectionI, "SECTION I - ALL BUSINESS ENTITIES COMPLETE", kLabelLeft, 5940, 12400);
  lblSectionI.SetAlignment(vbCenter);
  DesignLabel(lblNameOfBusiness, "Name of Business", kLabelLeft, 6300, 3200);
  DesignText(txtNameOfBusiness, 62, kFieldLeft, 6300, kFieldWidth);

  DesignRichLabel(RichTextBoxMailingAddress, kLabelLeft, 6720, 3200, 1500);
  DesignText(txtAddress1, 62, kFieldLeft, 6720, kFieldWidth);
  DesignText(txtAddress2, 62, kFieldLeft, 7080, kFieldWidth);
  caption(txtMailingAddressCityCaption, "City", kFieldLeft, 7440, 600);
  DesignText(txtMailingAddressCity, 30, 4200, 7440, 2700);
  caption(txtMailingAddressStateCaption, "State", 7020, 7440, 600);
  DesignText(txtMailingAddressState, 13, 7620, 7440, 1500);
  caption(txtMailingAddressZipCodeCaption, "Zip Code", 9240, 7440, 840);
  DesignText(txtMailingAddressZipCode, 10, 10080, 7440, 1400);
  DesignCheck(chkChangeOfAddress, "", kFieldLeft, 7860, 255, kPageGrey);

  DesignRichLabel(RichTextBoxDepartmentID, kLabelLeft, 8400, 3200, 480);
  DesignText(txtDepartmentIDNumber, 9, kFieldLeft, 8400, 1800);
  DesignRichLabel(RichTextBoxFedEmpID, kLabelLeft, 9000, 3200, 480);
  DesignText(txtFedEmpIDNo, 9, kFieldLeft, 9000, 1800);
  DesignRichLabel(RichTextBoxFedPrincBusinessCode, kLabelLeft, 9600, 3200, 480);
  DesignText(txtFedPrincBusinessCode, 6, kFieldLeft, 9600, 1200);
  DesignRichLabel(RichTextBoxNatureOfBusiness, kLabelLeft, 10200, 3200, 285);
  RichTextBoxNatureOfBusiness.SetText("Nature of Business");
  DesignText(txtNatureOfBusiness, 62, kFieldLeft, 10200, kFieldWidth);

  DesignFrame(FrameGrossSalesAndWorkers, "", kLabelLeft, 10620, 12400, 1260);
  DesignLabel(lblTotalGrossSales, "TOTAL GROSS SALES OR AMOUNT OF BUSINESS TRANSACTED IN MD IN PRIOR YEAR", 120, 180,
              7200, 420);
  mskTotalGrossSales.SetMaxLength(15);
  mskTotalGrossSales.SetFormat("#,##0");
  mskTotalGrossSales.Move(7560, 180, 2400, kFieldHeight);
  DesignLabel(lblWorkers, "WORKERS ASSOCIATED WITH THIS BUSINESS", 120, 780, 3200);
  DesignText(txtWorkersAssociatedWithThisBusiness, 62, kFieldLeft - kLabelLeft, 780, kFieldWidth);

  DesignRichLabel(RichTextBoxTradeName, kLabelLeft, 12060, 3200, 285);
  DesignText(txtTradeName, 62, kFieldLeft, 12060, kFieldWidth);
  DesignLabel(lblEmailAddress, "Email Address", kLabelLeft, 12540, 3200);
  DesignLabel(lblEmailReminder,
              "INCLUDE EMAIL ADDRESS TO RECEIVE IMPORTANT REMINDERS FROM THE DEPT. OF ASSESSMENTS AND TAXATION",
              kFieldLeft, 12840, kFieldWidth, 420);
  DesignText(txtEmailAddress, 62, kFieldLeft, 12540, kFieldWidth);

  // Section II: four officers, each with a name, an address and a city, state and ZIP row.
  DesignLabel(lblSectionII, "SECTION II - ONLY CORPORATE ENTITIES COMPLETE", kLabelLeft, 13500, 12400);
  lblSectionII.SetAlignment(vbCenter);
  struct OfficerDesign {
    TextBox* nameCaption;
    const char* office;
    TextBox* name;
    TextBox* address;
    TextBox* cityCaption;
    TextBox* city;
    TextBox* stateCaption;
    TextBox* state;
    TextBox* zipCaption;
    TextBox* zip;
  };
  const OfficerDesign officers[] = {
      {&txtPresidentCaption, "President", &txtPresident, &txtPresidentAddress, &txtPresidentCityCaption,
       &txtPresidentCity, &txtPresidentStateCaption, &txtPresidentState, &txtPresidentZipCodeCaption,
       &txtPresidentZipCode},
      {&txtVPCaption, "Vice-President", &txtVP, &txtVicePresidentAddress, &txtVicePresidentCityCaption,
       &txtVicePresidentCity, &txtVicePresidentStateCaption, &txtVicePresidentState,
       &txtVicePresidentzipcodeCaption, &txtVicePresidentzipcode},
      {&txtSecretaryCaption, "Secretary", &txtSecretary, &txtSecretaryAddress, &txtSecretaryCityCaption,
       &txtSecretaryCity, &txtSecretaryStateCaption, &txtSecretaryState, &txtSecretaryZipcodeCaption,
       &txtSecretaryZipcode},
      {&txtTreasurerCaption, "Treasurer", &txtTreasurer, &txtTreasurerAddress, &txtTreasurerCityCaption,
       &txtTreasurerCity, &txtTreasurerStateCaption, &txtTreasurerState, &txtTreasurerZipcodeCaption,
       &txtTreasurerZipcode},
  };
  double top = 13920;
  for (const OfficerDesign& o : officers) {
    caption(*o.nameCaption, o.office, kLabelLeft, top, 3240);
    DesignText(*o.name, 62, kFieldLeft, top, kFieldWidth);
    DesignText(*o.address, 60, kFieldLeft, top + 360, kFieldWidth);
    caption(*o.cityCaption, "City", kFieldLeft, top + 720, 600);
    DesignText(*o.city, 30, 4200, top + 720, 2700);
    caption(*o.stateCaption, "State", 7020, top + 720, 600);
    DesignText(*o.state, 15, 7620, top + 720, 1500);
    caption(*o.zipCaption, "Zip Code", 9240, top + 720, 840);
    DesignText(*o.zip, 10, 10080, top + 720, 1400);
    top += 1260;
  }

  // Directors: top 18960.
  DesignFrame(FrameDirectors, "Only Corporations must complete:", kLabelLeft, 18960, 12400, 1740);
  Label* directorLabels[] = {&lblDirector1, &lblDirector2, &lblDirector3, &lblDirector4};
  TextBox* directors[] = {&txtDirectorNames1, &txtDirectorsName, &txtDirectorsName6, &txtDirectorsName7};
  for (int i = 0; i < 4; ++i) {
    DesignLabel(*directorLabels[i], "DIRECTOR #" + std::to_string(i + 1) + " NAME", 120, 300 + i * 360, 3000);
    DesignText(*directors[i], 41, kFieldLeft - kLabelLeft, 300 + i * 360, 5400);
  }

  DesignLabel(lblRequiredFields,
              "*Required fields. Failure to complete may result in rejection of your Form #1 and/or an estimated "
              "assessment.",
              kLabelLeft, 20880, 12400);
  DesignLabel(lblFileOnline, "For Immediate Submission - File Online at ", kLabelLeft, 21300, 3600);
  DesignButton(cmdFileOnline, settings.onlineFilingUrl, 3960, 21240, 5400);
  DesignLabel(lblEmployerObligations, "EMPLOYER OBLIGATIONS", kLabelLeft, 21840, 3600);
  DesignLabel(lblSupplementalEmployerQuestions, "Supplemental Employer Questions", kLabelLeft, 22140, 3600);
  DesignButton(cmdStateForms, settings.stateFormsUrl, 3960, 21960, 5400);
  DesignButton(cmdGenerateData, "Generate Data", 10080, 21960, 1800);
  cmdGenerateData.SetVisible(false);

  // ---- Hidden saved fields, below the page's visible part ----
  DesignFrame(FrameVarevavaSaves, "", kLabelLeft, 24000, 12400, 900);
  FrameVarevavaSaves.SetVisible(false);
  chkWaiverVarevavaSaves.SetCaption(
      "The business received a VarevavaSaves waiver of its Annual Report filing fee before the end of 2023");
  chkWaiverVarevavaSaves.Move(120, 240, 8400, 255);
  DesignButton(cmdVarevavaSaves, settings.savingsProgrammeUrl, 8640, 180, 3600);

  DesignFrame(FrameDeadFields, "Dead Fields", kLabelLeft, 25080, 12400, 2100);
  FrameDeadFields.SetVisible(false);
  ComboBox* sectionIII[] = {&cboPage1SectionIIIA, &cboPage1SectionIIIB, &cboPage1SectionIIIC,
                            &cboPage1SectionIIID};
  for (int i = 0; i < 4; ++i) DesignCombo(*sectionIII[i], 120 + i * 1320, 240, 1200);
  DesignText(txtStateOfIncorporation, 24, 120, 660, 3000);
  txtStateOfIncorporation.SetEnabled(false);
  DesignText(txtMailingAddressCountry, 62, 3240, 660, 5000);
  txtMailingAddressCountry.SetEnabled(false);
  chkAmendedReturn.SetCaption("Check here if this is an amended return");
  chkAmendedReturn.Move(120, 1080, 4200, 255);
  DesignCombo(cboYesNoVarevavaSaves, 4440, 1080, 1200);
  DesignDate(mskDateOfIncorp, 120, 1500);
  DesignDate(mskDateBegan, 1680, 1500);

  DesignCombo(cboLeaseOwn, kLabelLeft, 27360, 1200);
  cboLeaseOwn.SetVisible(false);
  chkUsePreparer.SetCaption("");
  chkUsePreparer.Move(1680, 27360, 255, 255);
  chkUsePreparer.SetVisible(false);

  DesignFrame(FrameBoardOfDirectors, "Board of director membership", kLabelLeft, 27840, 6000, 780);
  FrameBoardOfDirectors.SetVisible(false);
  DesignLabel(lblNoOfDirectors, "Total number", 120, 300, 1200);
  DesignMasked(mskNoOfDirectors, "###", 1380, 300, 600);
  DesignLabel(lblNoOfFemaleDirectors, "Number of females", 2160, 300, 1800);
  DesignMasked(mskNoOfFemaleDirectors, "###", 4020, 300, 600);

  DesignFrame(FrameSignedBy, "", kLabelLeft, 28800, 12400, 900);
  FrameSignedBy.SetVisible(false);
  optSignedByCorporateOfficer.SetCaption("Corporate Officer or Principal of Entity");
  optSignedByCorporateOfficer.Move(120, 180, 12000, 255);
  optSignedByFirmOrIndividual.SetCaption(
      "Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax Return:");
  optSignedByFirmOrIndividual.Move(120, 540, 12000, 255);

  DesignFrame(FramePreparer, "", kLabelLeft, 29880, 12400, 2400);
  FramePreparer.SetVisible(false);
  DesignText(txtPreparerName, 62, 120, 180, kFieldWidth);
  DesignText(txtPreparerAddress1, 62, 120, 540, kFieldWidth);
  DesignText(txtPreparerAddress2, 62, 120, 900, kFieldWidth);
  DesignText(txtPreparerMailingAddressCity, 30, 120, 1260, 2700);
  DesignText(txtPreparerMailingAddressState, 13, 2940, 1260, 1500);
  DesignText(txtPreparerMailingAddressZipCode, 10, 4560, 1260, 1400);
  DesignText(txtPreparerEmailAddress, 62, 120, 1620, kFieldWidth);
  DesignDate(mskPreparerDate, 120, 1980);
  DesignMasked(mskPreparerPhoneNumber, "(###) ###-####", 1680, 1980, 1800);

  DesignText(OLDtxtFedPrincBusinessCode, 6, kLabelLeft, 32400, 1200);
  OLDtxtFedPrincBusinessCode.SetVisible(false);

  RichTextBox* hidden[] = {&RichTextBoxSectionIIIQuestions, &RichTextBoxSectionIIIAppliesTo,
                           &RichTextBoxDiversityAddendum, &RichTextBoxSectionIV};
  for (int i = 0; i < 4; ++i) {
    DesignRichLabel(*hidden[i], 6600 + (i % 2) * 3000, 27360 + (i / 2) * 600, 2900, 500);
    hidden[i]->SetVisible(false);
  }
}

// ---- Handlers ----

void frmPage1::MarkOnChange(Control& control) {
  control.Change.connect([this] { this->program.MarkReturnChanged(); });
}

void frmPage1::MarkOnClick(Control& control) {
  control.Click.connect([this] { this->program.MarkReturnChanged(); });
}

void frmPage1::Connect() {
  Load.connect([this] { Form_Load(); });

  // Entity type, Initial and Amended: the page scrolls by the option's own Top, then highlights.
  OptionButton* scrollFirst[] = {
      &optDomesticLimitedLiab, &optDomLimitedLiabPart,  &optDomesticNonStock,     &optDomesticLimitedPart,
      &OptBusinessTrust,       &optVERUCertFamilyFarm,  &OptRealEstateInvTrust,   &optForeignLimitedLiab,
      &optForeignLimitedLiabPart, &optForeignStock,     &optForeignNonStock,      &optForeignLimitedPart,
      &OptForeignBusinessTrust, &optForeignInsurance,   &optForeignInterstate,    &optInitialReturn,
      &optAmendedReturn};
  for (OptionButton* o : scrollFirst) UseOption(*o, WithFocus(FocusStyle::kScrollFirst));
  UseOption(optDomesticStock, WithFocus(FocusStyle::kToTop));
  cmdClearInitialOrAmendedReturn.Click.connect([this] { cmdClearInitialOrAmendedReturn_Click(); });

  UseYesNoCombo(cboAnnualReportFilingFee, InFrame(FrameFilingFeeWaiver));

  // Section I.
  UseTextBox(txtNameOfBusiness);
  UseTextBox(txtAddress1);
  UseTextBox(txtAddress2);
  UseTextBox(txtMailingAddressCity, WithCompanion(txtMailingAddressCityCaption));
  UseTextBox(txtMailingAddressState, WithCompanion(txtMailingAddressStateCaption));
  UseTextBox(txtMailingAddressZipCode, WithCompanion(txtMailingAddressZipCodeCaption));
  UseCheckBox(chkChangeOfAddress);
  FieldOptions departmentID;
  departmentID.afterLostFocus = [this] { txtDepartmentIDNumber_LostFocus(); };
  UseTextBox(txtDepartmentIDNumber, departmentID);
  UseTextBox(txtFedEmpIDNo);
  UseTextBox(txtFedPrincBusinessCode);
  UseTextBox(txtNatureOfBusiness);
  FieldOptions grossSales = InFrame(FrameGrossSalesAndWorkers);
  grossSales.afterChange = [this] { mskTotalGrossSales_Change(); };
  UseAmountBox(mskTotalGrossSales, grossSales);
  // The workers box marks the return changed on a click into it, and on every change of its text.
  UseTextBox(txtWorkersAssociatedWithThisBusiness, InFrame(FrameGrossSalesAndWorkers));
  MarkOnClick(txtWorkersAssociatedWithThisBusiness);
  UseTextBox(txtTradeName);
  // Leaving the trade name paints the box white itself and updates Form 4A's name label.
  txtTradeName.LostFocus.connect([this] { txtTradeName_LostFocus(); });
  UseTextBox(txtEmailAddress);

  // Section II: the officer names and the City, State and Zip Code boxes paint their caption box too.
  struct Pair {
    TextBox* field;
    TextBox* caption;
  };
  const Pair pairs[] = {
      {&txtPresident, &txtPresidentCaption},
      {&txtPresidentCity, &txtPresidentCityCaption},
      {&txtPresidentState, &txtPresidentStateCaption},
      {&txtPresidentZipCode, &txtPresidentZipCodeCaption},
      {&txtVP, &txtVPCaption},
      {&txtVicePresidentCity, &txtVicePresidentCityCaption},
      {&txtVicePresidentState, &txtVicePresidentStateCaption},
      {&txtVicePresidentzipcode, &txtVicePresidentzipcodeCaption},
      {&txtSecretary, &txtSecretaryCaption},
      {&txtSecretaryCity, &txtSecretaryCityCaption},
      {&txtSecretaryState, &txtSecretaryStateCaption},
      {&txtSecretaryZipcode, &txtSecretaryZipcodeCaption},
      {&txtTreasurer, &txtTreasurerCaption},
      {&txtTreasurerCity, &txtTreasurerCityCaption},
      {&txtTreasurerState, &txtTreasurerStateCaption},
      {&txtTreasurerZipcode, &txtTreasurerZipcodeCaption},
  };
  for (const Pair& p : pairs) UseTextBox(*p.field, WithCompanion(*p.caption));
  UseTextBox(txtPresidentAddress);
  UseTextBox(txtVicePresidentAddress);
  UseTextBox(txtSecretaryAddress);
  UseTextBox(txtTreasurerAddress);
  for (TextBox* d : {&txtDirectorNames1, &txtDirectorsName, &txtDirectorsName6, &txtDirectorsName7}) {
    UseTextBox(*d, InFrame(FrameDirectors));
  }

  cmdFileOnline.Click.connect([this] { cmdFileOnline_Click(); });
  cmdStateForms.Click.connect([this] { cmdStateForms_Click(); });
  FrmForm1Page1.DblClick.connect([this] { FrmForm1Page1_DblClick(); });

  // Hidden saved fields: a change marks the return changed (combo boxes on a pick and on a change
  // of their text). chkAmendedReturn keeps the check-box keys.
  UseCheckBox(chkAmendedReturn);
  for (Control* c : std::initializer_list<Control*>{&chkWaiverVarevavaSaves, &chkUsePreparer,
                                                    &optSignedByCorporateOfficer, &optSignedByFirmOrIndividual}) {
    MarkOnClick(*c);
  }
  for (ComboBox* c : {&cboPage1SectionIIIA, &cboPage1SectionIIIB, &cboPage1SectionIIIC, &cboPage1SectionIIID,
                      &cboYesNoVarevavaSaves, &cboLeaseOwn}) {
    MarkOnClick(*c);
    MarkOnChange(*c);
  }
  for (Control* c : std::initializer_list<Control*>{&txtStateOfIncorporation, &txtMailingAddressCountry,
                                                    &mskDateOfIncorp, &mskDateBegan, &mskNoOfDirectors,
                                                    &mskNoOfFemaleDirectors, &mskPreparerDate,
                                                    &mskPreparerPhoneNumber}) {
    MarkOnChange(*c);
  }
  // The preparer block's text boxes mark on a click into them, and on every change of their text.
  for (TextBox* t : {&txtPreparerName, &txtPreparerAddress1, &txtPreparerAddress2, &txtPreparerMailingAddressCity,
                     &txtPreparerMailingAddressState, &txtPreparerMailingAddressZipCode, &txtPreparerEmailAddress}) {
    MarkOnClick(*t);
    MarkOnChange(*t);
  }
}

void frmPage1::Form_Load() {
  Picture1.ZOrder(0);
  RichTextBuilder header(RichTextBoxHeader);
  header.Run("Form 1 Annual Report and Business Personal Property Return")
      .Break()
      .Run("VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION")
      .Break()
      .Run(settings.agencyPostalAddress);
  header.Centre();

  for (ComboBox* c : {&cboAnnualReportFilingFee, &cboPage1SectionIIIA, &cboPage1SectionIIIB, &cboPage1SectionIIIC,
                      &cboPage1SectionIIID, &cboLeaseOwn}) {
    FillYesNo(*c);
  }

  Picture1.Move(0, 0);
  FillRichTextLabels();
  FillHiddenInstructions();
}

void frmPage1::FillRichTextLabels() {
  RichTextBuilder(RichTextBoxDepartmentID)
      .Run("MD Department ID Number", true)
      .Break()
      .Run("(Letter Prefix followed by 8-digit number)");
  RichTextBuilder(RichTextBoxFedEmpID)
      .Run("Federal Employer Identification #", true)
      .Break()
      .Run("(9-digit number assigned by the IRS)");
  RichTextBuilder(RichTextBoxFedPrincBusinessCode)
      .Run("Federal Principal Business Code", true)
      .Break()
      .Run("(4-digit number on file with the IRS)");
  RichTextBuilder(RichTextBoxTradeName).Run("Trading as Name", true);
  RichTextBuilder(RichTextBoxMailingAddress)
      .Run("MAILING ADDRESS", true)
      .Break()
      .Break()
      .Run("       Check here if this is a change of mailing address.  Please note * This will not Change a "
           "Principal Office Address. A Resolution Must be filed to change a Principal Office. ",
           true);
}

void frmPage1::FillHiddenInstructions() {
  RichTextBuilder(RichTextBoxSectionIIIQuestions)
      .Run("Answer each question of Section III with Yes or No.", true)
      .Break()
      .Run("If you answer No to Question A, proceed to Question E.");
  RichTextBuilder(RichTextBoxSectionIIIAppliesTo)
      .Run("Section III applies to corporations that file this Annual Report.", true)
      .Break()
      .Run("Other business entities leave Section III blank.");
  RichTextBuilder(RichTextBoxDiversityAddendum)
      .Run("Corporate Diversity Addendum", true)
      .Break()
      .Run("A corporation with annual sales of $5,000,000 or more, or one that receives state money, files the "
           "Corporate Diversity Addendum. The form is found at ")
      .Run(settings.stateFormsUrl);
  RichTextBuilder(RichTextBoxSectionIV)
      .Run("SECTION IV", true)
      .Break()
      .Run("I declare under the penalties of perjury that this return has been examined by me and, to the best of "
           "my knowledge and belief, is a true, correct and complete return.");
}

void frmPage1::cmdClearInitialOrAmendedReturn_Click() {
  // Clearing an option raises no Click of its own; a report type that was chosen and is cleared
  // is a change of the return.
  const bool wasChosen = optInitialReturn.Value() || optAmendedReturn.Value();
  optInitialReturn.SetValue(false);
  optAmendedReturn.SetValue(false);
  if (wasChosen) program.MarkReturnChanged();
}

void frmPage1::mskTotalGrossSales_Change() {
  WriteToWindow("frmSectionVI", "mskTotalGrossSales", mskTotalGrossSales.Text());
}

void frmPage1::txtTradeName_LostFocus() {
  txtTradeName.SetBackColor(kWhite);
  WriteToWindow("frm4A", "lblPg4ANameOfCorp", txtNameOfBusiness.Text());
}

void frmPage1::txtDepartmentIDNumber_LostFocus() {
  WriteToWindow("frm4A", "lblPg4ACorpID", txtDepartmentIDNumber.Text());
}

void frmPage1::cmdFileOnline_Click() { OpenWebPage(settings.onlineFilingUrl); }

void frmPage1::cmdStateForms_Click() { OpenWebPage(settings.stateFormsUrl); }

void frmPage1::FrmForm1Page1_DblClick() { DeveloperModePrompt(); }

void frmPage1::DeveloperModePrompt() {
  // The access-word prompt that shows cmdGenerateData is built with the developer sample data.
}

void frmPage1::OpenWebPage(const std::string& url) {
  bool opened = false;
  try {
    platform::os::Launcher* launcher = program.services().launcher;
    opened = launcher != nullptr && launcher->OpenUrl(url);
  } catch (const std::exception&) {
    opened = false;
  }
  if (!opened) program.ui().MsgBox("Error accessing the internet, cut and paste URL to your favorate browser.", vbOKOnly);
}

void frmPage1::WriteToWindow(const std::string& window, const std::string& control, const std::string& text) {
  PageWindow* target = program.PageWindowByName(window);
  if (target == nullptr) return;
  Control* found = target->FindControl(control);
  if (found == nullptr) return;
  SetControlValue(*found, platform::Value(text));
}

}  // namespace varno::corporate
