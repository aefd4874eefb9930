/*
 * Lays out page 1 of the return, connects its controls and passes some of its entries on to other
 * windows. The constructor runs the Design methods first and Connect second; Form_Load fills rich
 * text and yes/no choices when the window loads. The Use helpers attach the common handling of
 * marks, focus and keys according to a FieldOptions value, and the page then adds or replaces
 * single handlers. Hidden controls are laid out too, among them a preparer block that is filled
 * from the preparer window and can be put back from a snapshot. Other windows are reached by name
 * through WriteToWindow.
 */
#include "corporate/windows/frmPage1.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "corporate/developer_sample.h"
#include "corporate/windows/design.h"
#include "platform/basic/errors.h"
#include "platform/os/launcher.h"
#include "shell/data_entry.h"
#include "shell/frmPreparer.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

// Rows of the page (twips inside Picture1, or inside the frame that holds the control).
constexpr double kLabelLeft = 240;
// Counted from Picture1. Inside a frame at kLabelLeft the same column is kFieldLeft - kLabelLeft,
// 3600 - 240 = 3360, which keeps framed boxes in line with the others.
constexpr double kFieldLeft = 3600;
constexpr double kFieldWidth = 6600;

// Entity options: two columns of eight inside their frame.
constexpr double kOptionFirstTop = 480;
// The eighth row starts at 480 + 7 * 300 = 2580, inside the frame's height of 2940. A ninth row at
// 2880 would have just 60 twips left.
constexpr double kOptionStep = 300;
constexpr double kOptionWidth = 5200;

// Options of the handler families.
FieldOptions WithFocus(FocusStyle focus) {
  FieldOptions o;
  o.focus = focus;
  return o;
}
// A control's Top counts from the frame that holds it, so the handlers need the frame to work out
// where on the page to scroll. The options keep a pointer, not a copy, so the frame must outlive
// them.
FieldOptions InFrame(Control& frame) {
  FieldOptions o;
  o.frame = &frame;
  return o;
}
// The caption box is painted together with its field. As with the frame, just its address is kept.
FieldOptions WithCompanion(Control& captionBox) {
  FieldOptions o;
  o.companion = &captionBox;
  return o;
}

}  // namespace

// The caller supplies the control names because one class serves five rows: the mailing address
// and one for each of the four officers.
CityStateZipRow::CityStateZipRow(Control& page, const Names& names)
    : txtCityCaption(page, names.cityCaption),
      txtCity(page, names.city),
      txtStateCaption(page, names.stateCaption),
      txtState(page, names.state),
      txtZipCodeCaption(page, names.zipCaption),
      txtZipCode(page, names.zip) {}

// Each caption box ends where its field begins: City runs from 3600 to 4200, State from 7020 to
// 7620, Zip Code from 9240 to 10080. `stateLength` depends on the caller, 13 for the mailing
// address and 15 for the officers.
void CityStateZipRow::Design(double top, int stateLength) {
  DesignNameBox(txtCityCaption, "City", kFieldLeft, top, 600);
  DesignText(txtCity, 30, 4200, top, 2700);
  DesignNameBox(txtStateCaption, "State", 7020, top, 600);
  DesignText(txtState, stateLength, 7620, top, 1500);
  DesignNameBox(txtZipCodeCaption, "Zip Code", 9240, top, 840);
  DesignText(txtZipCode, 10, 10080, top, 1400);
}

OfficerRows::OfficerRows(Control& page, const Names& names)
    : txtCaption(page, names.caption),
      txtName(page, names.name),
      txtAddress(page, names.address),
      row(page, names.row) {}

void OfficerRows::Design(std::string office, double top) {
  DesignNameBox(txtCaption, std::move(office), kLabelLeft, top, 3240);
  DesignText(txtName, 62, kFieldLeft, top, kFieldWidth);
  DesignText(txtAddress, 60, kFieldLeft, top + 360, kFieldWidth);
  row.Design(top + 720, 15);
}

// One base name yields the three control names: "X" gives "lineX", "lblX" and "lblXDate".
frmPage1::TimelineEvent::TimelineEvent(Control& frame, const std::string& name)
    : mark(frame, "line" + name), lblEvent(frame, "lbl" + name), lblDate(frame, "lbl" + name + "Date") {}

frmPage1::frmPage1(Program& program)
    : PageWindow(program, "frmPage1", "page1", 13000, 33000), settings(program.Deployment) {
  SetCaption("Page 1");
  // Design must come before Connect: texts and values set during the layout then meet no handler
  // of this page and cannot mark the return changed. Design also reads web addresses from
  // settings, which the initialiser list has already set up.
  Design();
  Connect();
}

// ---- Design values ----

void frmPage1::Design() {
  // The methods run down the page by fixed Top values, so a band that grows taller needs the Tops
  // of the ones below raised by hand. The last four start at 22800, below the foot of the page.
  DesignHeader();
  DesignEntityTypes();
  DesignReportTypeAndFeeWaiver();
  DesignBusinessIdentity();
  DesignMailingAddress();
  DesignIdentificationNumbers();
  DesignGrossSalesAndWorkers();
  DesignTradeNameAndEmail();
  DesignOfficerBlock();
  DesignDirectors();
  DesignFootOfPage();
  DesignHiddenFields();
  DesignHiddenAnswers();
  DesignHiddenPreparer();
  DesignUnsavedHiddenControls();
}

void frmPage1::DesignHeader() {
  form1.Design(10800);
  DesignRichLabel(RichTextBoxHeader, 1800, 120, 8700, 780);
  DesignLabel(Label2, "", 1800, 960, 8700, 300);
  Label2.SetAlignment(vbCenter);
}

void frmPage1::DesignEntityTypes() {
  // Sixteen options in one frame: domestic types in the left column, foreign types in the right.
  DesignFrame(FrameTypeOfBusiness, "Type of Business", kLabelLeft, 1380, 12400, 2940);
  DesignLabel(lblCheckOneBusinessType, "Check one business type below", 240, 240, 5000);
  struct OptionDesign {
    OptionButton& option;
    const char* caption;
  };
  // The position in this table decides the place on the page, entries 0 to 7 left and 8 to 15
  // right, so reordering it moves the options. The letters and fees are caption text; nothing here
  // calculates with them.
  const OptionDesign options[] = {
      {optDomesticLimitedLiab, "Domestic Limited Liability Company   (W)   $300"},
      {optDomLimitedLiabPart, "Domestic Limited Liability Partnership  (A)   $300"},
      {optDomesticStock, "Domestic Stock Corporation    (D)              $300"},
      {optDomesticNonStock, "Domestic Non Stock Corporation  (D)         $0 "},
      {optDomesticLimitedPart, "Domestic Limited Partnership   (M)            $300"},
      {OptBusinessTrust, "Domestic Statutory Trust   (E)                    $300"},
      {optVERUCertFamilyFarm, "VERU Cert. Family Farm   (A,D,M,W)         $100"},
      {OptRealEstateInvTrust, "Real Estate Investment Trust   (D)             $300"},
      {optForeignLimitedLiab, "Foreign Limited Liability Company   (Z)   $300"},
      {optForeignLimitedLiabPart, "Foreign Limited Liability Partnership  (E)   $300"},
      {optForeignStock, "Foreign Stock Corporation   (F)               $300"},
      {optForeignNonStock, "Foreign Non Stock Corporation   (F)         $0 "},
      {optForeignLimitedPart, "Foreign Limited Partnership    (P)            $300"},
      {OptForeignBusinessTrust, "Foreign Statutory Trust   (S)                    $300"},
      {optForeignInsurance, "Foreign Insurance Corp.   (F)                     $300"},
      {optForeignInterstate, "Foreign Interstate Corp.     (F)                      $0"},
  };
  // Entry 10, optForeignStock, goes to the right column in row 10 % 8 = 2, at 480 + 2 * 300 =
  // 1080. A seventeenth entry would land on top of entry 8, because 16 % 8 is 0 and there is no
  // third column.
  for (int i = 0; i < 16; ++i) {
    DesignOption(options[i].option, options[i].caption, i < 8 ? 240 : 6600, kOptionFirstTop + (i % 8) * kOptionStep,
                 kOptionWidth);
  }
}

void frmPage1::DesignReportTypeAndFeeWaiver() {
  DesignFrame(FrameInitialOrAmended, "", kLabelLeft, 4440, 5400, 540);
  optInitialReturn.SetCaption("Initial");
  optInitialReturn.Move(240, 180, 1200, 255);
  optAmendedReturn.SetCaption("Amended");
  optAmendedReturn.Move(1680, 180, 1400, 255);
  // An option button is not switched off by clicking it again, so this button is the way back to
  // neither Initial nor Amended.
  cmdClearInitialOrAmendedReturn.SetCaption("Clear");
  cmdClearInitialOrAmendedReturn.Move(3360, 150, 900, 315);

  DesignFrame(FrameFilingFeeWaiver, "", kLabelLeft, 5100, 12400, 660);
  DesignLabel(lblFilingFeeWaiver,
              "The business has been approved by VarevavaSaves for a waiver of its " + YearText() +
                  " Annual Report filing fee ",
              240, 180, 9600, 420);
  DesignCombo(cboAnnualReportFilingFee, 10080, 180, 1200);
}

void frmPage1::DesignBusinessIdentity() {
  DesignLabel(lblSectionI, "SECTION I - ALL BUSINESS ENTITIES COMPLETE", kLabelLeft, 5940, 12400);
  lblSectionI.SetAlignment(vbCenter);
  DesignLabel(lblNameOfBusiness, "Name of Business", kLabelLeft, 6300, 3200);
  DesignText(txtNameOfBusiness, 62, kFieldLeft, 6300, kFieldWidth);
}

void frmPage1::DesignMailingAddress() {
  DesignRichLabel(RichTextBoxMailingAddress, kLabelLeft, 6720, 3200, 1500);
  DesignText(txtAddress1, 62, kFieldLeft, 6720, kFieldWidth);
  DesignText(txtAddress2, 62, kFieldLeft, 7080, kFieldWidth);
  mailingAddressRow.Design(7440, 13);
  // Has no caption of its own: the words "Check here if this is a change of mailing address" stand
  // in RichTextBoxMailingAddress to its left, filled by FillRichTextLabels.
  DesignCheck(chkChangeOfAddress, "", kFieldLeft, 7860, 255, kPageGrey);
}

void frmPage1::DesignIdentificationNumbers() {
  struct NumberDesign {
    RichTextBox& label;
    TextBox& box;
    int maxLength;
    double top;
    double width;
  };
  // The labels are placed here and get their text from FillRichTextLabels at load. The first limit
  // of 9 fits the letter prefix and 8 digits its label asks for, the second the 9 digits of the
  // federal number.
  const NumberDesign numbers[] = {
      {RichTextBoxDepartmentID, txtDepartmentIDNumber, 9, 8400, 1800},
      {RichTextBoxFedEmpID, txtFedEmpIDNo, 9, 9000, 1800},
      {RichTextBoxFedPrincBusinessCode, txtFedPrincBusinessCode, 6, 9600, 1200},
  };
  for (const NumberDesign& n : numbers) {
    DesignRichLabel(n.label, kLabelLeft, n.top, 3200, 480);
    DesignText(n.box, n.maxLength, kFieldLeft, n.top, n.width);
  }
  DesignRichLabel(RichTextBoxNatureOfBusiness, kLabelLeft, 10200, 3200, 285);
  RichTextBoxNatureOfBusiness.SetText("Nature of Business");
  DesignText(txtNatureOfBusiness, 62, kFieldLeft, 10200, kFieldWidth);
}

void frmPage1::DesignGrossSalesAndWorkers() {
  DesignFrame(FrameGrossSalesAndWorkers, "", kLabelLeft, 10620, 12400, 1260);
  DesignLabel(lblTotalGrossSales, "TOTAL GROSS SALES OR AMOUNT OF BUSINESS TRANSACTED IN MD IN PRIOR YEAR", 120, 180,
              7200, 420);
  mskTotalGrossSales.SetMaxLength(15);
  // Groups thousands and shows zero as a digit: 1234567 appears as 1,234,567 and 0 as 0.
  mskTotalGrossSales.SetFormat("#,##0");
  mskTotalGrossSales.Move(7560, 180, 2400, kFieldHeight);
  DesignLabel(lblWorkers, "WORKERS ASSOCIATED WITH THIS BUSINESS", 120, 780, 3200);
  DesignText(txtWorkersAssociatedWithThisBusiness, 62, kFieldLeft - kLabelLeft, 780, kFieldWidth);
}

void frmPage1::DesignTradeNameAndEmail() {
  DesignRichLabel(RichTextBoxTradeName, kLabelLeft, 12060, 3200, 285);
  DesignText(txtTradeName, 62, kFieldLeft, 12060, kFieldWidth);
  DesignLabel(lblEmailAddress, "Email Address", kLabelLeft, 12540, 3200);
  DesignLabel(lblEmailReminder,
              "INCLUDE EMAIL ADDRESS TO RECEIVE IMPORTANT REMINDERS FROM THE DEPT. OF ASSESSMENTS AND TAXATION",
              kFieldLeft, 12840, kFieldWidth, 420);
  DesignText(txtEmailAddress, 62, kFieldLeft, 12540, kFieldWidth);
}

void frmPage1::DesignOfficerBlock() {
  // Section II: four officers, each with a name, an address and a city, state and ZIP row.
  DesignLabel(lblSectionII, "SECTION II - ONLY CORPORATE ENTITIES COMPLETE", kLabelLeft, 13500, 12400);
  lblSectionII.SetAlignment(vbCenter);
  const std::pair<OfficerRows&, const char*> officers[] = {
      {president, "President"}, {vicePresident, "Vice-President"}, {secretary, "Secretary"}, {treasurer, "Treasurer"}};
  // The officers start at 13920, 15180, 16440 and 17700. The treasurer's last line is then at
  // 18420, above the directors' frame at 18960.
  for (int i = 0; i < 4; ++i) officers[i].first.Design(officers[i].second, 13920 + i * 1260);
}

void frmPage1::DesignDirectors() {
  DesignFrame(FrameDirectors, "Only Corporations must complete:", kLabelLeft, 18960, 12400, 1740);
  Label* directorLabels[] = {&lblDirector1, &lblDirector2, &lblDirector3, &lblDirector4};
  // The order of this array gives the director's number, not the digits in the names:
  // txtDirectorsName6 is director 3 and txtDirectorsName7 director 4. It must keep step with
  // directorLabels, as both are read with the same index.
  TextBox* directors[] = {&txtDirectorNames1, &txtDirectorsName, &txtDirectorsName6, &txtDirectorsName7};
  for (int i = 0; i < 4; ++i) {
    DesignLabel(*directorLabels[i], "DIRECTOR #" + std::to_string(i + 1) + " NAME", 120, 300 + i * 360, 3000);
    DesignText(*directors[i], 41, kFieldLeft - kLabelLeft, 300 + i * 360, 5400);
  }
}

void frmPage1::DesignFootOfPage() {
  DesignLabel(lblRequiredFields,
              "*Required fields. Failure to complete may result in rejection of your Form #1 and/or an estimated "
              "assessment.",
              kLabelLeft, 20880, 12400);
  DesignLabel(lblFileOnline, "For Immediate Submission - File Online at ", kLabelLeft, 21300, 3600);
  // The caption and the page the click opens come from the same setting, so they change together;
  // cmdStateForms works the same way.
  DesignButton(cmdFileOnline, settings.onlineFilingUrl, 3960, 21240, 5400);
  DesignLabel(lblEmployerObligations, "EMPLOYER OBLIGATIONS", kLabelLeft, 21840, 3600);
  DesignLabel(lblSupplementalEmployerQuestions, "Supplemental Employer Questions", kLabelLeft, 22140, 3600);
  DesignButton(cmdStateForms, settings.stateFormsUrl, 3960, 21960, 5400);
  DesignButton(cmdGenerateData, "Generate Data", 10080, 21960, 1800);
  // Starts hidden. A double click on form1's frame passes this button to
  // shared_page::DeveloperTrigger.
  cmdGenerateData.SetVisible(false);
}

void frmPage1::DesignHiddenFields() {
  // Below the page's visible part: the savings-programme waiver with the old timeline, and the
  // "Dead Fields".
  DesignFrame(Frame1, "", kLabelLeft, 22800, 12400, 2100);
  Frame1.SetVisible(false);
  chkWaiverVarevavaSaves.SetCaption(
      "The business received a VarevavaSaves waiver of its Annual Report filing fee before the end of 2023");
  chkWaiverVarevavaSaves.Move(120, 240, 8400, 255);
  DesignButton(cmdVarevavaSaves, settings.savingsProgrammeUrl, 8640, 180, 3600);
  // Hidden and disabled one by one as well, so showing Frame1 alone brings back neither the check
  // box nor its button.
  for (Control* c : std::initializer_list<Control*>{&chkWaiverVarevavaSaves, &cmdVarevavaSaves}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  DesignTimeline();

  DesignFrame(Frame2, "Dead Fields", kLabelLeft, 25080, 12400, 2100);
  Frame2.SetVisible(false);
  Frame2.SetEnabled(false);
  ComboBox* sectionIII[] = {&cboPage1SectionIIIA, &cboPage1SectionIIIB, &cboPage1SectionIIIC, &cboPage1SectionIIID};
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
  DesignRichLabel(RichTextBoxPage1SectionIII, 6600, 240, 5600, 1600);
}

void frmPage1::DesignTimeline() {
  // The old due dates, each a mark on one line with what falls due above it and its date below.
  DesignRichLabel(RichTextBoxTimeline, 120, 600, 2400, 1380);
  DesignLabel(lblDeadTimeline, "DEAD TIMELINE DEAD ****", 2640, 600, 3000);
  constexpr double kLineTop = 1380;
  lineTimeline.SetPoints(2640, kLineTop, 12240, kLineTop);
  struct EventDesign {
    TimelineEvent& event;
    const char* what;
    const char* date;
  };
  // Fixed texts: unlike the filing fee label, which takes its year from YearText(), these dates do
  // not change by themselves.
  const EventDesign events[] = {
      {formDue, "This Form Due", "April 15, 2024"},
      {extensionRequestDue, "Extension Request Due", "April 15, 2024"},
      {formDueIfExtended, "This form Due if Extended", "June 17, 2024"},
      {countyTaxBills, "County Tax Bills begin to be issued.", "July 1, 2024"},
  };
  // Four events of 2400 fill the line exactly: 2640 + 4 * 2400 = 12240, its right end. Each mark
  // stands in the middle of its event, the first at 2640 + 1200 = 3840, and reaches 120 above and
  // below the line.
  double left = 2640;
  for (const EventDesign& e : events) {
    e.event.mark.SetPoints(left + 1200, kLineTop - 120, left + 1200, kLineTop + 120);
    DesignLabel(e.event.lblEvent, e.what, left, 900, 2400, 420);
    DesignLabel(e.event.lblDate, e.date, left, 1560, 2400);
    left += 2400;
  }
}

void frmPage1::DesignHiddenAnswers() {
  DesignCombo(cboLeaseOwn, kLabelLeft, 27360, 1200);
  cboLeaseOwn.SetVisible(false);
  chkUsePreparer.SetCaption("Check1");
  chkUsePreparer.Move(1680, 27360, 255, 255);
  chkUsePreparer.SetVisible(false);

  DesignFrame(Frame4, "Board of director membership", kLabelLeft, 27840, 6000, 780);
  Frame4.SetVisible(false);
  DesignLabel(lblNoOfDirectors, "Total number", 120, 300, 1200);
  DesignMasked(mskNoOfDirectors, "###", 1380, 300, 600);
  DesignLabel(lblNoOfFemaleDirectors, "Number of females", 2160, 300, 1800);
  DesignMasked(mskNoOfFemaleDirectors, "###", 4020, 300, 600);

  DesignFrame(Frame5, "", kLabelLeft, 28800, 12400, 900);
  Frame5.SetVisible(false);
  DesignLabel(lblSignerOption1, "Check one: Option #1:", 120, 180, 2040);
  optSignedByCorporateOfficer.SetCaption("Corporate Officer or Principal of Entity");
  optSignedByCorporateOfficer.Move(2160, 180, 10080, 255);
  DesignLabel(lblSignerOption2, " Option #2:", 120, 540, 2040);
  lblSignerOption2.SetAlignment(vbRightJustify);
  optSignedByFirmOrIndividual.SetCaption(
      "Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax Return:");
  optSignedByFirmOrIndividual.Move(2160, 540, 10080, 255);
}

void frmPage1::DesignHiddenPreparer() {
  // Each row's caption at the left; the city, state and ZIP code boxes with their grey caption
  // boxes under them.
  constexpr double kCaptionWidth = 1920;
  constexpr double kBoxLeft = 2160;
  DesignFrame(Frame6, "", kLabelLeft, 29760, 12400, 2760);
  Frame6.SetVisible(false);
  DesignLabel(lblPreparerName, "Name", 120, 180, kCaptionWidth);
  DesignLabel(lblPreparerMailingAddress, "Mailing Address", 120, 540, kCaptionWidth);
  DesignLabel(lblPreparerEmailAddress, "Email Address", 120, 1860, kCaptionWidth);
  DesignLabel(lblPreparerSignatureAndDate, "Signature and Date", 120, 2220, kCaptionWidth);
  DesignLabel(lblPreparerPhoneNumber, "Phone Number", 5160, 2220, 1320);
  // Each triple is left, top and width. Designated initialisers have to follow the order in which
  // the struct declares its members, so a new one cannot simply be added at the end.
  preparer.Design({.name = {kBoxLeft, 180, 4800},
                   .address1 = {kBoxLeft, 540, 4800},
                   .address2 = {kBoxLeft, 900, 4800},
                   .city = {kBoxLeft, 1260, 2400},
                   .state = {4680, 1260, 1200},
                   .zip = {6000, 1260, 960},
                   .email = {kBoxLeft, 1860, 4800},
                   .date = {kBoxLeft, 2220, 1400},
                   .phone = {6600, 2220, 1800}});
  DesignCaptionBox(lblPreparerMailingAddressCity, "City", kBoxLeft, 1560, 2400);
  DesignCaptionBox(lblPreparerMailingAddressState, "State", 4680, 1560, 1200);
  DesignCaptionBox(lblPreparerMailingAddressZipCode, "Zip Code", 6000, 1560, 960);
  DesignButton(cmdUsePreparers, "Click to Enter Preparer's Information", 7080, 180, 3600);
  DesignButton(cmdUndoPreparerInfo, "Undo", 10800, 180, 1200);
  // cmdUsePreparers_Click shows this button after filling undoSnapshot_, so the user has no Undo
  // to click before there is something to restore.
  cmdUndoPreparerInfo.SetVisible(false);
  DesignButton(Command1, "<- Today", 3600, 2220, 1200);
}

void frmPage1::DesignUnsavedHiddenControls() {
  DesignText(OLDtxtFedPrincBusinessCode, 6, kLabelLeft, 32640, 1200);
  OLDtxtFedPrincBusinessCode.SetVisible(false);

  RichTextBox* hidden[] = {&RichTextBoxSectionIII2, &RichTextBoxSectionIII3, &RichTextBoxSectionIVBox1};
  for (int i = 0; i < 3; ++i) {
    // Two boxes to a row.
    const int column = i % 2;
    const int row = i / 2;
    // Box 0 lands at 6600, 27360, box 1 beside it at 9600, and box 2 starts the next row at 27960.
    DesignRichLabel(*hidden[i], 6600 + column * 3000, 27360 + row * 600, 2900, 500);
    hidden[i]->SetVisible(false);
  }
  DesignLabel(lblSectionIV, "SECTION IV", 1680, 32640, 1800);
  DesignLabel(lblAsOfJanuary1, "AS OF JANUARY 1, 1997", 3600, 32640, 3000);
  for (Label* l : {&lblSectionIV, &lblAsOfJanuary1}) l->SetVisible(false);
}

// ---- Handlers ----

void frmPage1::MarkOnChange(Control& control) {
  // connect adds a handler beside those already attached, so the mark can be combined with the
  // focus and key handling of the Use helpers.
  control.Change.connect([this] { this->program.MarkReturnChanged(); });
}

void frmPage1::MarkOnClick(Control& control) {
  control.Click.connect([this] { this->program.MarkReturnChanged(); });
}

void frmPage1::Connect() {
  Load.connect([this] { Form_Load(); });
  ConnectEntityTypeAndReport();
  ConnectSectionI();
  ConnectOfficers();
  cmdFileOnline.Click.connect([this] { cmdFileOnline_Click(); });
  cmdStateForms.Click.connect([this] { cmdStateForms_Click(); });
  form1.frame.DblClick.connect([this] { FrmForm1Page1_DblClick(); });
  cmdGenerateData.Click.connect([this] { cmdGenerateData_Click(); });
  // The hidden controls get their handlers in three passes. The first connects the marks for a
  // change; the next two pass ChangeStyle::kNone to the Use helpers, so that these do not mark the
  // same change a second time.
  ConnectHiddenFields();
  ConnectHiddenFocusAndKeys();
  ConnectHiddenPreparerBlock();
}

void frmPage1::ConnectEntityTypeAndReport() {
  // Entity type, Initial and Amended: the page scrolls by the option's own Top, then highlights.
  OptionButton* scrollFirst[] = {&optDomesticLimitedLiab,  &optDomLimitedLiabPart, &optDomesticNonStock,
                                 &optDomesticLimitedPart,  &OptBusinessTrust,      &optVERUCertFamilyFarm,
                                 &OptRealEstateInvTrust,   &optForeignLimitedLiab, &optForeignLimitedLiabPart,
                                 &optForeignStock,         &optForeignNonStock,    &optForeignLimitedPart,
                                 &OptForeignBusinessTrust, &optForeignInsurance,   &optForeignInterstate,
                                 &optInitialReturn,        &optAmendedReturn};
  for (OptionButton* o : scrollFirst) UseOption(*o, WithFocus(FocusStyle::kScrollFirst));
  // The sixteenth entity type is missing from the list above because it takes another focus style,
  // kToTop.
  UseOption(optDomesticStock, WithFocus(FocusStyle::kToTop));
  cmdClearInitialOrAmendedReturn.Click.connect([this] { cmdClearInitialOrAmendedReturn_Click(); });
  UseYesNoCombo(cboAnnualReportFilingFee, InFrame(FrameFilingFeeWaiver));
}

void frmPage1::ConnectSectionI() {
  UseTextBox(txtNameOfBusiness);
  UseTextBox(txtAddress1);
  UseTextBox(txtAddress2);
  UseCityStateZip(mailingAddressRow);
  UseCheckBox(chkChangeOfAddress);
  FieldOptions departmentID;
  // Runs in addition to the handling UseTextBox attaches. For the trade name below, replace puts
  // the page's handler in the place of that handling.
  departmentID.afterLostFocus = [this] { txtDepartmentIDNumber_LostFocus(); };
  UseTextBox(txtDepartmentIDNumber, departmentID);
  UseTextBox(txtFedEmpIDNo);
  UseTextBox(txtFedPrincBusinessCode);
  UseTextBox(txtNatureOfBusiness);
  FieldOptions grossSales = InFrame(FrameGrossSalesAndWorkers);
  // This hook keeps the copies of the amount in frmSectionVI and frmPage2 in step with the box.
  grossSales.afterChange = [this] { mskTotalGrossSales_Change(); };
  UseAmountBox(mskTotalGrossSales, grossSales);
  // The workers box marks the return changed on a click into it, and on every change of its text.
  FieldOptions workers = InFrame(FrameGrossSalesAndWorkers);
  workers.change = ChangeStyle::kMarkOnClick;
  UseTextBox(txtWorkersAssociatedWithThisBusiness, workers);
  // Must stay ahead of the replace below: UseTextBox attaches its own LostFocus handling, and
  // called afterwards it would bring that back.
  UseTextBox(txtTradeName);
  // Leaving the trade name paints the box white itself and updates Form 4A's name label.
  txtTradeName.LostFocus.replace([this] { txtTradeName_LostFocus(); });
  UseTextBox(txtEmailAddress);
}

void frmPage1::ConnectOfficers() {
  // Section II: the officer names paint their caption box too, like the City, State and Zip Code
  // boxes of each officer.
  for (OfficerRows* officer : {&president, &vicePresident, &secretary, &treasurer}) {
    UseTextBox(officer->txtName, WithCompanion(officer->txtCaption));
    UseTextBox(officer->txtAddress);
    UseCityStateZip(officer->row);
  }
  for (TextBox* d : {&txtDirectorNames1, &txtDirectorsName, &txtDirectorsName6, &txtDirectorsName7}) {
    // The boxes' Tops count from FrameDirectors, which is 18960 down the page. Without the frame
    // in the options, the first director's box would be scrolled to as if it were at 300.
    UseTextBox(*d, InFrame(FrameDirectors));
  }
}

void frmPage1::UseCityStateZip(CityStateZipRow& row) {
  UseTextBox(row.txtCity, WithCompanion(row.txtCityCaption));
  UseTextBox(row.txtState, WithCompanion(row.txtStateCaption));
  UseTextBox(row.txtZipCode, WithCompanion(row.txtZipCodeCaption));
}

void frmPage1::ConnectHiddenFields() {
  // A change marks the return changed (combo boxes on a pick and on a change of their text).
  // chkAmendedReturn keeps the check-box keys.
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
  for (Control* c : std::initializer_list<Control*>{
           &txtStateOfIncorporation, &txtMailingAddressCountry, &mskDateOfIncorp, &mskDateBegan, &mskNoOfDirectors,
           &mskNoOfFemaleDirectors, &preparer.mskDate, &preparer.mskPhoneNumber}) {
    MarkOnChange(*c);
  }
  // The preparer block's text boxes mark on a click into them, and on every change of their text.
  for (TextBox* t : {&preparer.txtName, &preparer.txtAddress1, &preparer.txtAddress2, &preparer.txtCity,
                     &preparer.txtState, &preparer.txtZipCode, &preparer.txtEmailAddress}) {
    MarkOnClick(*t);
    MarkOnChange(*t);
  }
}

void frmPage1::ConnectHiddenFocusAndKeys() {
  // Their changes are connected above; here only what a user could set off if they were shown.
  // The yes/no combos, date boxes and the "Dead Fields" scroll by their own Top.
  FieldOptions own;
  own.change = ChangeStyle::kNone;
  for (ComboBox* c : {&cboPage1SectionIIIA, &cboPage1SectionIIIB, &cboPage1SectionIIIC, &cboPage1SectionIIID,
                      &cboLeaseOwn, &cboYesNoVarevavaSaves}) {
    UseYesNoCombo(*c, own);
  }
  for (MaskEdBox* m : {&mskDateBegan, &mskDateOfIncorp}) UseMaskedBox(*m, own);
  UseTextBox(txtStateOfIncorporation, own);
  // The country box scrolls into view without being painted, and leaving it does nothing.
  txtMailingAddressCountry.GotFocus.connect([this] {
    ScrollIntoView(txtMailingAddressCountry.Top(), txtMailingAddressCountry.Height());
  });
  ConnectKeys(txtMailingAddressCountry, own, DoubleQuoteFilter());
  // The waiver box takes Enter only; "x" does not tick it.
  UseFocus(chkWaiverVarevavaSaves, own);
  ConnectKeys(chkWaiverVarevavaSaves, own, PassEveryKey);
  // "x" ticks the preparer box; leaving it paints the box itself white.
  UseCheckBox(chkUsePreparer, own);
  chkUsePreparer.LostFocus.replace([this] { chkUsePreparer.SetBackColor(kWhite); });

  FieldOptions directors = own;
  directors.frame = &Frame4;
  UseMaskedBox(mskNoOfFemaleDirectors, directors);
  UseMaskedBox(mskNoOfDirectors, directors);
  // The total number scrolls 50 twips further than its neighbour.
  mskNoOfDirectors.GotFocus.replace([this] {
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    ScrollIntoView(FieldTop(mskNoOfDirectors, &Frame4), mskNoOfDirectors.Height());
    // Comes after ScrollIntoView because it adds to the position that call has set. The minimum
    // keeps the bar in its range: 20 short of Max, it moves 20 and not 50.
    VScroll1.SetValue(std::min(VScroll1.Value() + 50, VScroll1.Max()));
  });

  FieldOptions signer = own;
  signer.frame = &Frame5;
  UseOption(optSignedByCorporateOfficer, signer);
  UseOption(optSignedByFirmOrIndividual, signer);
}

void frmPage1::ConnectHiddenPreparerBlock() {
  // The block's text boxes let a double quote through; its date is not checked on leaving.
  FieldOptions inBlock;
  inBlock.frame = &Frame6;
  inBlock.change = ChangeStyle::kNone;
  inBlock.validateDate = false;
  inBlock.keyFilter = PassEveryKey;
  for (TextBox* t : {&preparer.txtName, &preparer.txtAddress1, &preparer.txtAddress2, &preparer.txtCity,
                     &preparer.txtState, &preparer.txtZipCode, &preparer.txtEmailAddress}) {
    UseTextBox(*t, inBlock);
  }
  UseMaskedBox(preparer.mskPhoneNumber, inBlock);
  UseMaskedBox(preparer.mskDate, inBlock);
  cmdUsePreparers.Click.connect([this] { cmdUsePreparers_Click(); });
  cmdUndoPreparerInfo.Click.connect([this] { cmdUndoPreparerInfo_Click(); });
  Command1.Click.connect([this] { Command1_Click(); });
  cmdVarevavaSaves.Click.connect([this] { cmdVarevavaSaves_Click(); });
}

void frmPage1::Form_Load() {
  Picture1.ZOrder(0);
  RichTextRuns(RichTextBoxHeader, kLabelFont)
      .Run("Form 1 Annual Report and Business Personal Property Return")
      .Break()
      .Run("VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION")
      .Break()
      .Run(settings.agencyPostalAddress);
  CentreAll(RichTextBoxHeader);

  for (ComboBox* c : {&cboAnnualReportFilingFee, &cboPage1SectionIIIA, &cboPage1SectionIIIB, &cboPage1SectionIIIC,
                      &cboPage1SectionIIID, &cboLeaseOwn}) {
    FillYesNo(*c);
  }

  // Puts the sheet that holds the controls at the top left, so the page opens unscrolled.
  Picture1.Move(0, 0);
  FillRichTextLabels();
  FillHiddenInstructions();
}

// RichTextRuns takes the pieces of a text in the order of the calls. Bold and plain runs stand in
// one box, which a plain Label with its single font could not show.
void frmPage1::FillRichTextLabels() {
  RichTextRuns(RichTextBoxDepartmentID, kLabelFont)
      .Bold("MD Department ID Number")
      .Break()
      .Run("(Letter Prefix followed by 8-digit number)");
  RichTextRuns(RichTextBoxFedEmpID, kLabelFont)
      .Bold("Federal Employer Identification #")
      .Break()
      .Run("(9-digit number assigned by the IRS)");
  RichTextRuns(RichTextBoxFedPrincBusinessCode, kLabelFont)
      .Bold("Federal Principal Business Code")
      .Break()
      .Run("(4-digit number on file with the IRS)");
  RichTextRuns(RichTextBoxTradeName, kLabelFont).Bold("Trading as Name");
  RichTextRuns(RichTextBoxMailingAddress, kLabelFont)
      .Bold("MAILING ADDRESS")
      .Break()
      .Break()
      .Bold(
          "       Check here if this is a change of mailing address.  Please note * This will not Change a "
          "Principal Office Address. A Resolution Must be filed to change a Principal Office. ");
}

void frmPage1::FillHiddenInstructions() {
  RichTextRuns(RichTextBoxPage1SectionIII, kLabelFont)
      .Bold("Answer each question of Section III with Yes or No.")
      .Break()
      .Run("If you answer No to Question A, proceed to Question E.");
  RichTextRuns(RichTextBoxSectionIII2, kLabelFont)
      .Bold("Section III applies to corporations that file this Annual Report.")
      .Break()
      .Run("Other business entities leave Section III blank.");
  // Ends with the same settings.stateFormsUrl that cmdStateForms shows and opens, so the text and
  // the button name one page.
  RichTextRuns(RichTextBoxSectionIII3, kLabelFont)
      .Bold("Corporate Diversity Addendum")
      .Break()
      .Run(
          "A corporation with annual sales of $5,000,000 or more, or one that receives state money, files the "
          "Corporate Diversity Addendum. The form is found at ")
      .Run(settings.stateFormsUrl);
  RichTextRuns(RichTextBoxSectionIVBox1, kLabelFont)
      .Bold("SECTION IV")
      .Break()
      .Run(
          "I declare under the penalties of perjury that this return has been examined by me and, to the best of "
          "my knowledge and belief, is a true, correct and complete return.");
}

void frmPage1::cmdClearInitialOrAmendedReturn_Click() {
  // Clearing an option raises no Click of its own; a report type that was chosen and is cleared
  // is a change of the return.
  const bool wasChosen = optInitialReturn.Value() || optAmendedReturn.Value();
  // wasChosen has to be read before these two lines, after which both values are false and the
  // test below could not succeed. With neither option chosen, a click on Clear marks nothing.
  optInitialReturn.SetValue(false);
  optAmendedReturn.SetValue(false);
  if (wasChosen) program.MarkReturnChanged();
}

// Runs after a change of page 1's amount. Both targets have a control of the same name as this
// page's and get the text as it stands in the box. The copying goes one way: nothing here reads
// them back.
void frmPage1::mskTotalGrossSales_Change() {
  WriteToWindow("frmSectionVI", "mskTotalGrossSales", mskTotalGrossSales.Text());
  // Page 2's hidden copy is saved with the return; it follows page 1 as Section VI does, so that
  // a saved return comes back with the amount it had.
  WriteToWindow("frmPage2", "mskTotalGrossSales", mskTotalGrossSales.Text());
}

// The text sent to frm4A is the business name from txtNameOfBusiness, not the trade name; leaving
// this box is the moment it is copied.
void frmPage1::txtTradeName_LostFocus() {
  txtTradeName.SetBackColor(kWhite);
  WriteToWindow("frm4A", "lblPg4ANameOfCorp", txtNameOfBusiness.Text());
}

// Attached as afterLostFocus, so the number goes to frm4A when the box is left, whether it was
// changed or not.
void frmPage1::txtDepartmentIDNumber_LostFocus() {
  WriteToWindow("frm4A", "lblPg4ACorpID", txtDepartmentIDNumber.Text());
}

void frmPage1::cmdFileOnline_Click() { OpenWebPage(settings.onlineFilingUrl); }

void frmPage1::cmdStateForms_Click() { OpenWebPage(settings.stateFormsUrl); }

void frmPage1::FrmForm1Page1_DblClick() { DeveloperModePrompt(); }

// Passes on cmdGenerateData, the button that DesignFootOfPage hides, for the shared routine to
// work with.
void frmPage1::DeveloperModePrompt() { shared_page::DeveloperTrigger(program, cmdGenerateData); }

void frmPage1::cmdGenerateData_Click() { GenerateSampleData(program); }

// Saves the block first and overwrites it second. The snapshot's values are listed by position and
// must follow the order of PreparerSnapshot's members: nine of them are texts, and two swapped
// ones would still compile and come back in the wrong boxes on Undo. Each click takes a new
// snapshot, so Undo goes back one click.
void frmPage1::cmdUsePreparers_Click() {
  undoSnapshot_ = {preparer.txtName.Text(),
                   preparer.txtAddress1.Text(),
                   preparer.txtAddress2.Text(),
                   preparer.txtCity.Text(),
                   preparer.txtState.Text(),
                   preparer.txtZipCode.Text(),
                   preparer.txtEmailAddress.Text(),
                   preparer.mskPhoneNumber.Text(),
                   preparer.mskDate.Text(),
                   optSignedByCorporateOfficer.Value(),
                   optSignedByFirmOrIndividual.Value()};
  // Empties the date to its mask prompt. No date is copied from the preparer window; the user
  // types one or clicks Command1.
  preparer.mskDate.SetText("__/__/____");
  optSignedByCorporateOfficer.SetValue(true);
  // This local hides the member of the same name: in this method `settings` is the preparer
  // window, elsewhere on the page the deployment values.
  const frmPreparer& settings = program.Preparer();
  // The index picks the field of the preparer window: 0 is the name, 2 and 3 the address lines, 4
  // the city, 5 the phone number, 6 the e-mail address and 7 the state. Index 1 is not copied.
  preparer.txtName.SetText(settings.txtSetup(0).Text());
  preparer.txtAddress1.SetText(settings.txtSetup(2).Text());
  preparer.txtAddress2.SetText(settings.txtSetup(3).Text());
  preparer.txtEmailAddress.SetText(settings.txtSetup(6).Text());
  preparer.txtCity.SetText(settings.txtSetup(4).Text());
  preparer.txtState.SetText(settings.txtSetup(7).Text());
  // Only a typed ZIP code is copied, as the live preparer buttons do, never the mask's prompt.
  const MaskEdBox& zip = settings.mskPreparerZipCode;
  preparer.txtZipCode.SetText(zip.ClipText().empty() ? std::string() : zip.Text());
  const std::string phone = DataEntry::FormatPhoneNumber(settings.txtSetup(5).Text());
  // An empty result and the text "Not a Legal Phone Number" both count as no number and leave the
  // bare mask prompt. The test compares the wording, so changing it in FormatPhoneNumber alone
  // would put the message in the phone box.
  preparer.mskPhoneNumber.SetText(phone.empty() || phone == "Not a Legal Phone Number" ? "(___) ___-____" : phone);
  cmdUndoPreparerInfo.SetVisible(true);
  // Set after optSignedByCorporateOfficer above, so the block ends with the preparer, not the
  // officer, as the signer.
  optSignedByFirmOrIndividual.SetValue(true);
}

void frmPage1::cmdUndoPreparerInfo_Click() {
  optSignedByCorporateOfficer.SetValue(true);
  // The button hides itself, so one snapshot is put back once; the next click on cmdUsePreparers
  // shows it again.
  cmdUndoPreparerInfo.SetVisible(false);
  const PreparerSnapshot& s = undoSnapshot_;
  preparer.txtName.SetText(s.name);
  preparer.txtAddress1.SetText(s.address1);
  preparer.txtAddress2.SetText(s.address2);
  preparer.txtCity.SetText(s.city);
  preparer.txtState.SetText(s.state);
  preparer.txtZipCode.SetText(s.zip);
  preparer.txtEmailAddress.SetText(s.email);
  // Phone number and date were saved as the boxes' full text, so a box that was unfilled gets its
  // mask prompt back.
  preparer.mskPhoneNumber.SetText(s.phone);
  preparer.mskDate.SetText(s.date);
  // The two saved flags come last and override the choice made at the start of the method. If
  // neither option was chosen before, both are set to false and the block returns to no signer.
  optSignedByCorporateOfficer.SetValue(s.signedByOfficer);
  optSignedByFirmOrIndividual.SetValue(s.signedByFirm);
}

// The box is cleared first because TodaysDate is given it as well and then finds no old date in
// it. The result is written to the same box.
void frmPage1::Command1_Click() {
  DataEntry::ClearDate(preparer.mskDate);
  preparer.mskDate.SetText(TodaysDate(preparer.mskDate));
}

// DesignHiddenFields hides and disables the button for this, so a user can click it only if other
// code shows and enables it again.
void frmPage1::cmdVarevavaSaves_Click() { OpenWebPage(settings.savingsProgrammeUrl); }

// Window and control are looked up by name at run time, so this page needs no header of the target
// window. If either is not found the call ends without a message: a misspelt name compiles and
// simply copies nothing.
void frmPage1::WriteToWindow(const std::string& window, const std::string& control, const std::string& text) {
  PageWindow* target = program.Windows().PageWindowByName(window);
  if (target == nullptr) return;
  Control* found = target->FindControl(control);
  if (found == nullptr) return;
  // Goes through the base class Control, so the same call serves whatever kind of control the name
  // led to.
  found->SetDefaultValue(platform::Value(text));
}

}  // namespace varno::corporate
