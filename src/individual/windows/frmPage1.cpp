/*
 * Builds the first page of a business personal property return and turns what the user does there
 * into change marks on the return. The constructor lays the controls out, connects their events
 * and leaves the list contents and rich text for the Load event. Visible fields get their handlers
 * from one table of rows; hidden fields, which other code can still fill, are connected from name
 * lists, a shared list of option buttons and individual calls. The county and town lists work as a
 * pair, and their picks go through the shared page procedures, which receive a callback for
 * marking and storing a field. The entered values stay in the controls, so a new field needs both
 * a place in the layout and a connection.
 */
#include "individual/windows/frmPage1.h"

#include <initializer_list>

#include "individual/windows/developer_sample.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/page_design.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"

namespace varno::individual {

using namespace platform::ui;
using namespace design;
namespace vb = platform::vb;

namespace {

// A saved field marks the return changed when its value changes by typing or by a pick, also where
// the page's own handler is a click (the Yes/No answers, the workers question).
constexpr ChangeOn kTypedOrClicked = ChangeOn::kChangeAndClick;

// One row for each visible entry field, read by ConnectFamilies: control name, key handling, what
// a change does, and on which event. Rows that omit the event take FamilyRow's default. The City,
// State and Zip rows also name the caption box that the design methods put under the field. The
// county and town are the two that store as well as mark, matching what their click handlers do
// after a pick. A field laid out but absent here gets no handlers from this table.
constexpr FamilyRow kFamilies[] = {
    {"optSoleProprietorship", KeyFamily::kEnter, ChangeFamily::kMark, ChangeOn::kClick},
    {"optGeneralPartnership", KeyFamily::kEnter, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkAmendedReturn", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkChangeOfAddress", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"chkLocationChange", KeyFamily::kCheck, ChangeFamily::kMark, ChangeOn::kClick},
    {"txtNameOfBusiness", KeyFamily::kText, ChangeFamily::kMark},
    {"txtAddress1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtAddress2", KeyFamily::kText, ChangeFamily::kMark},
    {"txtDepartmentIDNumber", KeyFamily::kText, ChangeFamily::kMark},
    {"txtFedEmpIDNo", KeyFamily::kText, ChangeFamily::kMark},
    {"txtNatureOfBusinessPage1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtEmailAddress", KeyFamily::kText, ChangeFamily::kMark},
    {"txtMailingAddressCity", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChange, true, "lblMailingAddressCity"},
    {"txtMailingAddressState", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChange, true,
     "lblMailingAddressState"},
    {"txtMailingAddressZipCode", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChange, true,
     "lblMailingAddressZipCode"},
    // Its own key filter is connected by the window.
    {"mskTotalGrossSalesPage1", KeyFamily::kNone, ChangeFamily::kMark},
    {"txtWorkersAssociatedWithThisBusiness", KeyFamily::kText, ChangeFamily::kMark, kTypedOrClicked},
    {"txtPhysicalPropertyAddress1", KeyFamily::kText, ChangeFamily::kMark},
    {"txtPhysicalPropertyAddress2", KeyFamily::kText, ChangeFamily::kMark},
    {"txtPhysicalPropertyCity", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChange, true,
     "lblPhysicalPropertyCity"},
    {"txtPhysicalPropertyState", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChange, true,
     "lblPhysicalPropertyState"},
    {"txtPhysicalPropertyZipcode", KeyFamily::kText, ChangeFamily::kMark, ChangeOn::kChange, true,
     "lblPhysicalPropertyZipcode"},
    {"cboCounty", KeyFamily::kText, ChangeFamily::kMarkAndStore},
    {"cboIncorpTown", KeyFamily::kText, ChangeFamily::kMarkAndStore},
    {"cboYesNoF_BusinessConductedVarevava", KeyFamily::kYesNo, ChangeFamily::kMark, kTypedOrClicked},
    {"cboYesNoD_OwnLeaseUsePropertyInVarevava", KeyFamily::kYesNo, ChangeFamily::kMark, kTypedOrClicked},
    {"cboYesNoC_TotalOriginalCostProperty", KeyFamily::kYesNo, ChangeFamily::kMark, kTypedOrClicked},
    {"cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", KeyFamily::kYesNo, ChangeFamily::kMark, kTypedOrClicked},
    {"cboYesNoPart2H_PropertyReportedReturn", KeyFamily::kYesNo, ChangeFamily::kMark, kTypedOrClicked},
    {"cboYesNoI_DisposedTransferredAssets", KeyFamily::kYesNo, ChangeFamily::kMark, kTypedOrClicked},
    // Saved fields: editing the fiscal year marks the return changed as well.
    {"mskStartDate", KeyFamily::kEnter, ChangeFamily::kMark},
    {"mskEndDate", KeyFamily::kEnter, ChangeFamily::kMark},
};

// The hidden fields mark the return changed when code writes them while tracking is on.
// clang-format off
constexpr const char* kHiddenMarkOnChange[] = {
    "txtPresident", "txtVP", "txtSecretary", "txtTreasurer", "txtPresidentAddress", "txtVicePresidentAddress",
    "txtSecretaryAddress", "txtTreasurerAddress", "txtPresidentCity", "txtVicePresidentCity", "txtSecretaryCity",
    "txtTreasurerCity", "txtPresidentState", "txtVicePresidentState", "txtSecretaryState", "txtTreasurerState",
    "txtPresidentZipCode", "txtVicePresidentzipcode", "txtSecretaryZipcode", "txtTreasurerZipcode",
    "txtDirectorNames1", "txtDirectorsName", "txtDirectorsName3", "txtDirectorsNames4", "txtDirectorsName5",
    "txtDirectorsName6", "txtDirectorsName7", "txtDirectorNames8", "txtDirectorNames9", "txtTradeName",
    "txtStateOfIncorporation", "txtMailingAddressCountry", "txtNatureOfBusiness", "txtFedPrincBusinessCode",
    "mskDateBegan", "mskDateOfIncorp"};
// clang-format on
constexpr const char* kHiddenMarkOnClick[] = {"chkUsePreparer", "cboLeaseOwn", "cboYesNoInVarevavaBusi",
                                              "cboSectionIIA", "cboSectionIIB"};

}  // namespace

// Design runs before ConnectHandlers, so the captions, styles and visibility it sets are in place
// before this page's handlers are attached. Form_Load is only connected here: the Yes/No lists,
// the counties and the note text do not exist until Load fires, and code that picks from those
// lists has to come after it.
frmPage1::frmPage1(Program& program) : IndividualPage(program, "frmPage1", "page1", 11500, 21000) {
  Design();
  ConnectHandlers();
  Load.connect([this] { Form_Load(); });
}

// ---- Design (twips inside each control's container) ----

void frmPage1::Design() {
  Caption(Picture1, "BUSINESS PERSONAL PROPERTY RETURN", 2400, 120, 6000);
  Caption(Picture1,
          "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION BUSINESS SERVICES UNIT, P.O. BOX 17052 Baltimore, "
          "Varevava 21297-1052",
          2400, 420, 6600, 500);
  DesignFrame(FrmForm1Page1, "", 9300, 120, 2000, 1200);
  lbl1996.SetCaption("1997");
  lbl1996.Move(120, 120, 1700, 435);
  lbl1996.SetFontSize(18);
  lbl1996.SetFontBold(true);
  Caption(FrmForm1Page1, "FORM 2", 120, 600, 1700);
  Caption(FrmForm1Page1, "Due April 15th", 120, 870, 1700);
  DesignFrame(frmDueDate, "", 120, 120, 2000, 900);
  Caption(frmDueDate, "Date Received", 120, 120, 1700);
  Caption(frmDueDate, " by Department", 120, 420, 1700);
  // Sits just under the Date Received frame, which ends at 120 + 900 = 1020, and starts hidden.
  // The way to it is a double-click on FrmForm1Page1, whose handler passes this button to
  // DeveloperTrigger.
  DesignButton(cmdGenerateData, "Generate Data", 120, 1080, 2000);
  cmdGenerateData.SetVisible(false);
  DesignSectionI();
  DesignSectionII();
  DesignHiddenFields();
}

// The single list of the business types that are kept but not shown. DesignSectionI uses it to
// hide them and ConnectHandlers to make their clicks mark the return, so one edit here covers
// both. The array size must follow the list: a seventeenth entry does not compile, while a missing
// one leaves a null pointer that both loops would dereference. The pointers refer to members and
// are valid as long as the page is.
std::array<OptionButton*, 16> frmPage1::HiddenBusinessTypes() {
  return {&optForeignInterstate,   &optForeignInsurance,   &optForeignNonStock,     &optDomesticNonStock,
          &optForeignStock,        &optDomesticStock,      &optDomesticLimitedLiab, &optForeignLimitedLiab,
          &optDomesticLimitedPart, &optForeignLimitedPart, &optDomLimitedLiabPart,  &optForeignLimLiabPart,
          &OptBusinessTrust,       &OptRealEstateInvTrust, &optVERUCertFamilyFarm,  &OptForeignStatutoryTrust};
}

void frmPage1::DesignSectionI() {
  Caption(Picture1, "SECTION I - ALL ENTITIES COMPLETE -", 120, 1380, 6000);
  DesignFrame(frmTypeOfCorp, "", 120, 1620, 11200, 700);
  Caption(frmTypeOfCorp, "1.  Check One:", 120, 240, 1500);
  DesignOption(optSoleProprietorship, "Sole Proprietorship    (L)   - $0 -", 1800, 240, 4200);
  DesignOption(optGeneralPartnership, "General Partnership    (L)   - $0 -", 6300, 240, 4200);
  for (OptionButton* o : {&optSoleProprietorship, &optGeneralPartnership}) {
    o->SetFontSize(9.75);
    o->SetFontBold(true);
  }
  // Two of them carry a caption of their own; the others keep their names.
  for (OptionButton* o : HiddenBusinessTypes()) {
    // All sixteen share one position, which works because none of them is shown. Making one
    // visible needs a place of its own first, or it covers its neighbours.
    DesignOption(*o, o->Name(), 120, 480, 6000);
    o->SetVisible(false);
  }
  // These captions have to follow the loop, which sets every caption to the control's name and
  // would overwrite them.
  optForeignLimLiabPart.SetCaption("Foreign Limited Liability Partnership    (E)   $300");
  OptForeignStatutoryTrust.SetCaption("Foreign Statutory Trust                       (S)   $300");
  DesignCheck(chkAmendedReturn, "Check here if this is an amended return", 120, 2400, 4500, kPageGrey);
  Caption(Picture1, "2.  NAME OF OWNER", 120, 2760, 3000);
  // The first number is the maximum length, then come left, top and width. Here 3200 + 7800 puts
  // the right edge at 11000, the edge that the other full-width rows keep as well.
  DesignText(txtNameOfBusiness, 62, 3200, 2740, 7800);
  DesignCheck(chkChangeOfAddress, "Check here if this is a change of mailing address", 120, 3120, 5000, kPageGrey);
  Caption(Picture1, "3.  MAILING ADDRESS", 120, 3480, 3000);
  DesignText(txtAddress1, 62, 3200, 3460, 7800);
  DesignText(txtAddress2, 62, 3200, 3800, 7800);
  // City, State and Zip share one row with gaps of 100: the city ends at 3200 + 3400 = 6600 and
  // the state starts at 6700, ends at 8300, and the zip starts at 8400. The caption boxes below
  // repeat these lefts and widths, so move each pair together.
  DesignText(txtMailingAddressCity, 30, 3200, 4140, 3400);
  DesignText(txtMailingAddressState, 13, 6700, 4140, 1600);
  DesignText(txtMailingAddressZipCode, 10, 8400, 4140, 1600);
  DesignCaptionBox(lblMailingAddressCity, "City", 3200, 4430, 3400);
  DesignCaptionBox(lblMailingAddressState, "State", 6700, 4430, 1600);
  DesignCaptionBox(lblMailingAddressZipCode, "Zip Code", 8400, 4430, 1600);
  Caption(Picture1, "4. DEPARTMENT ID NUMBER", 120, 4800, 3000);
  Caption(Picture1, "Required in order to correctly credit your account", 120, 5060, 3000);
  DesignText(txtDepartmentIDNumber, 9, 3200, 4780, 2000);
  Caption(Picture1, "5. FEDERAL EMPLOYER IDENTIFICATION NUMBER", 5400, 4800, 3600);
  Caption(Picture1, "(9-digit number assigned by the IRS)", 5400, 5060, 3600);
  DesignText(txtFedEmpIDNo, 11, 9100, 4780, 1900);
  Caption(Picture1, "6. NATURE OF BUSINESS:", 120, 5520, 3000);
  DesignText(txtNatureOfBusinessPage1, 62, 3200, 5500, 7800);
  Caption(Picture1, "7. TOTAL GROSS SALES", 120, 5880, 3000);
  DesignAmount(mskTotalGrossSalesPage1, 3200, 5860, 2400);
  // Whole dollars with thousands separators: 1234567 shows as $1,234,567 and zero as $0. It has no
  // decimal places, in line with the key filter, which lets no decimal point through.
  mskTotalGrossSalesPage1.SetFormat("$#,##0");
  Caption(Picture1, "Email Address", 120, 6300, 3000);
  Caption(Picture1,
          "Include an email address below to receive important reminders from the Department of Assessments and "
          "Taxation",
          3200, 6240, 7800, 400);
  DesignText(txtEmailAddress, 62, 3200, 6720, 7800);
  DesignFrame(Frame8, "", 120, 7350, 11200, 1200);
  Caption(Frame8, "WORKERS ASSOCIATED WITH THIS BUSINESS", 120, 120, 4000);
  Caption(Frame8, "EMPLOYER OBLIGATIONS", 120, 420, 4000);
  Caption(Frame8, "Supplemental Info", 120, 720, 4000);
  DesignText(txtWorkersAssociatedWithThisBusiness, 62, 4200, 100, 6800);
  // The address doubles as the button's caption. The caption is read once, here, while the click
  // handler reads the setting again when it opens the page, so the setting must be filled before
  // the page is built for the two to agree.
  DesignButton(cmdVeruForms, program.Deployment.stateFormsUrl, 4200, 600, 6800);
}

void frmPage1::DesignSectionII() {
  Caption(Picture1, "SECTION II - ALL ENTITIES COMPLETE", 120, 8700, 6000);
  Caption(Picture1, "(ONLY SOLE PROPRIETORS COMPLETE QUESTIONS B AND C)", 6200, 8700, 5000);
  Caption(Picture1, "A. PLEASE PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY ", 120, 9000, 8000);
  Caption(Picture1, "IN VAREVAVA.", 8100, 9000, 2000);
  Caption(Picture1, "P.O. Boxes are not acceptable.", 120, 9300, 6000);
  DesignCheck(chkLocationChange, "Check here if this is a change of location.", 120, 9600, 5000, kPageGrey);
  // Placed above the location fields because it overwrites all five address lines in Frame1 with
  // the mailing address from Section I.
  DesignButton(cmdCopyAddress, "Copy Address from Above", 8400, 10100, 2600);
  DesignFrame(Frame1, "", 120, 10800, 11200, 2900);
  Caption(Frame1, "ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA.", 120, 120, 9000);
  DesignText(txtPhysicalPropertyAddress1, 62, 120, 420, 7800);
  DesignText(txtPhysicalPropertyAddress2, 62, 120, 760, 7800);
  DesignText(txtPhysicalPropertyCity, 30, 120, 1100, 3400);
  DesignText(txtPhysicalPropertyState, 13, 3620, 1100, 1600);
  DesignText(txtPhysicalPropertyZipcode, 10, 5320, 1100, 1600);
  DesignCaptionBox(lblPhysicalPropertyCity, "City", 120, 1390, 3400);
  DesignCaptionBox(lblPhysicalPropertyState, "State", 3620, 1390, 1600);
  DesignCaptionBox(lblPhysicalPropertyZipcode, "Zip Code", 5320, 1390, 1600);
  Caption(Frame1, "County:", 120, 1900, 900);
  DesignCombo(cboCounty, 1080, 1880, 3300);
  Caption(Frame1, "Incorporated Town:", 4600, 1900, 1700);
  DesignCombo(cboIncorpTown, 6400, 1880, 3300);
  // This style lets the user type a name as well as pick one. Both routes therefore need handling:
  // typing goes through the Change rows in kFamilies, a pick through the two click handlers.
  for (ComboBox* c : {&cboCounty, &cboIncorpTown}) c->SetStyle(vbComboDropdown);

  DesignFrame(Frame2, "", 120, 13920, 11200, 6600);
  // One printed question, the combo that holds its answer, and its top inside Frame2.
  struct Question {
    const char* caption;
    ComboBox* combo;
    double top;
  };
  // The letters in the combo names do not follow the printed ones: question B is answered in
  // cboYesNoF_BusinessConductedVarevava and question E in cboYesNoC_TotalOriginalCostProperty. Go
  // by this table when relating a stored answer to the form. Question C is absent because it takes
  // two dates instead of a Yes or No and is placed after the loop.
  const Question questions[] = {
      {"B. Is any business conducted in Varevava?", &cboYesNoF_BusinessConductedVarevava, 120},
      {"D. Does the business own, lease, or use personal property located in Varevava?",
       &cboYesNoD_OwnLeaseUsePropertyInVarevava, 1320},
      {"E.  Does the business own, lease, or use personal property, including inventory, located in Varevava with a "
       "total Original cost of $20,000 or more?",
       &cboYesNoC_TotalOriginalCostProperty, 1800},
      {"F. Does the business own any fully depreciated and/or expensed personal property located in Varevava?",
       &cboYesNoH_FullyDepreciatedExpensedPropertyVarevava, 4200},
      {"G. If yes, is that property reported on this return?", &cboYesNoPart2H_PropertyReportedReturn, 4800},
      {"H. Has the business disposed of assets or transferred assets in or out of Varevava during the prior year?",
       &cboYesNoI_DisposedTransferredAssets, 5400},
  };
  // Every row uses the same three columns: the question from 120 to 8120, the hint from 8200 to
  // 9300 and the combo from 9400 to 10500, inside a frame 11200 wide. The caption is 480 high to
  // allow for a second line, so question E, starting at 1800, ends at 2280, clear of the note at
  // 2400.
  for (const Question& q : questions) {
    Caption(Frame2, q.caption, 120, q.top, 8000, 480);
    Caption(Frame2, "(Yes or No)", 8200, q.top, 1100);
    DesignCombo(*q.combo, 9400, q.top, 1100);
  }
  Caption(Frame2, "C. Fiscal year start date", 120, 600, 2600);
  DesignDate(mskStartDate, 2800, 580);
  Caption(Frame2, "Fiscal year end date", 4400, 600, 2000);
  DesignDate(mskEndDate, 6500, 580);
  // Only the space is reserved here; Form_Load writes the note. It fills the gap between questions
  // E and F, from 2400 to 3700.
  DesignRichLabel(RichTextBox1, 120, 2400, 10800, 1300);
  Caption(Frame2, "Sign or initial here ______________________________ Required", 120, 3780, 8000);
}

// Creates the fields that have no place on the visible form but are still connected and can hold
// values. They go at 20700, below Frame2, which ends at 13920 + 6600 = 20520.
void frmPage1::DesignHiddenFields() {
  // Not shown: they lie below the page's visible rows and stay invisible.
  // clang-format off
  TextBox* texts[] = {&txtPresident, &txtVP, &txtSecretary, &txtTreasurer, &txtPresidentAddress,
                      &txtVicePresidentAddress, &txtSecretaryAddress, &txtTreasurerAddress, &txtPresidentCity,
                      &txtVicePresidentCity, &txtSecretaryCity, &txtTreasurerCity, &txtPresidentState,
                      &txtVicePresidentState, &txtSecretaryState, &txtTreasurerState, &txtPresidentZipCode,
                      &txtVicePresidentzipcode, &txtSecretaryZipcode, &txtTreasurerZipcode, &txtDirectorNames1,
                      &txtDirectorsName, &txtDirectorsName3, &txtDirectorsNames4, &txtDirectorsName5,
                      &txtDirectorsName6, &txtDirectorsName7, &txtDirectorNames8, &txtDirectorNames9, &txtTradeName,
                      &txtStateOfIncorporation, &txtMailingAddressCountry, &txtNatureOfBusiness};
  // clang-format on
  const int maxLengths[] = {62, 62, 62, 62, 60, 60, 60, 60, 30, 30, 30, 30, 15, 15, 15, 15, 10,
                            10, 10, 10, 41, 41, 41, 41, 41, 41, 41, 41, 41, 62, 24, 62, 56};
  // The two arrays are matched by position: index 0 gives txtPresident 62 characters and index 20
  // gives txtDirectorNames1 41. The bound comes from texts alone, so a box added without its
  // length at the same position shifts the later limits and makes the last step read past the end
  // of maxLengths.
  for (size_t i = 0; i < std::size(texts); ++i) {
    DesignText(*texts[i], maxLengths[i], 120, 20700, 3000);
    texts[i]->SetVisible(false);
  }
  DesignFrame(Frame3, "Dead Fields", 120, 20700, 3000, 600);
  Frame3.SetVisible(false);
  DesignText(txtFedPrincBusinessCode, 6, 120, 240, 1000);
  DesignCheck(chkUsePreparer, "", 120, 20700, 300, kPageGrey);
  for (ComboBox* c : {&cboLeaseOwn, &cboYesNoInVarevavaBusi, &cboSectionIIA, &cboSectionIIB}) {
    DesignCombo(*c, 120, 20700, 1000);
    c->SetVisible(false);
  }
  for (MaskEdBox* m : {&mskDateBegan, &mskDateOfIncorp}) {
    DesignDate(*m, 120, 20700);
    m->SetVisible(false);
  }
  chkUsePreparer.SetVisible(false);
  for (RichTextBox* r : {&richTextBoxLabelStateOfIncorpOrFormation, &RichTextBoxDateOfIncorporationOrFormation}) {
    DesignRichLabel(*r, 120, 20700, 2400, 500);
    r->SetVisible(false);
  }
}

// ---- Handlers ----

void frmPage1::ConnectHandlers() {
  ConnectFamilies(kFamilies);
  // Controls are found by their name at run time, so the compiler does not notice when a control
  // is renamed and its string here is not.
  for (const char* name : kHiddenMarkOnChange)
    ControlByName(name).Change.connect([this] { program.MarkReturnChanged(); });
  for (const char* name : kHiddenMarkOnClick)
    ControlByName(name).Click.connect([this] { program.MarkReturnChanged(); });
  for (OptionButton* o : HiddenBusinessTypes()) o->Click.connect([this] { program.MarkReturnChanged(); });
  mskTotalGrossSalesPage1.KeyPress.connect([this](int& key) { mskTotalGrossSalesPage1_KeyPress(key); });
  cboCounty.Click.connect([this] { cboCounty_Click(); });
  cboIncorpTown.Click.connect([this] { cboIncorpTown_Click(); });
  cmdCopyAddress.Click.connect([this] { cmdCopyAddress_Click(); });
  cmdVeruForms.Click.connect([this] { OpenWebPage(program.Deployment.stateFormsUrl); });
  FrmForm1Page1.DblClick.connect([this] { FrmForm1Page1_DblClick(); });
  cmdGenerateData.Click.connect([this] { cmdGenerateData_Click(); });
  ConnectHiddenFocusAndKeys();
}

// Gives the hidden controls their focus and key handling. The shared Use helpers run first for a
// control, and where it needs a different way of leaving, replace then swaps in the page's own
// LostFocus handler; reversing the two steps could leave the shared handler in place.
void frmPage1::ConnectHiddenFocusAndKeys() {
  // Their changes are connected above; each scrolls by its own Top.
  FieldOptions own;
  own.change = ChangeStyle::kNone;
  for (ComboBox* c : {&cboLeaseOwn, &cboSectionIIA, &cboSectionIIB}) UseYesNoCombo(*c, own);
  // Set up like the three combos above, but kept apart because its LostFocus handler is swapped.
  // The replacement takes over the whole job of leaving the field, which is why it turns the
  // highlight off itself before looking at the answer.
  UseYesNoCombo(cboYesNoInVarevavaBusi, own);
  cboYesNoInVarevavaBusi.LostFocus.replace([this] { cboYesNoInVarevavaBusi_LostFocus(); });
  for (MaskEdBox* m : {&mskDateBegan, &mskDateOfIncorp}) UseMaskedBox(*m, own);
  UseTextBox(txtStateOfIncorporation, own);
  for (TextBox* t :
       {&txtDirectorsName3, &txtDirectorsNames4, &txtDirectorsName5, &txtDirectorNames8, &txtDirectorNames9}) {
    UseTextBox(*t, own);
  }
  // These director boxes only paint and scroll; leaving them and their keys do nothing.
  for (TextBox* t : {&txtDirectorNames1, &txtDirectorsName, &txtDirectorsName6, &txtDirectorsName7}) {
    // The pointer is captured by value because the handler runs long after the loop variable is
    // gone; what it points to is a member of the page.
    t->GotFocus.connect([this, t] {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
      ScrollIntoView(t->Top(), t->Height());
    });
  }
  // The country box does nothing on getting the focus; it paints off on leaving and filters quotes.
  txtMailingAddressCountry.LostFocus.connect([this] {
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
  });
  // The qualified name selects the PageWindow version of ConnectKeys even if a class in between
  // declares its own.
  PageWindow::ConnectKeys(txtMailingAddressCountry, own, DoubleQuoteFilter());
  // "x" ticks the preparer box; leaving it paints the box itself white.
  UseCheckBox(chkUsePreparer, own);
  chkUsePreparer.LostFocus.replace([this] { chkUsePreparer.SetBackColor(kWhite); });
  for (OptionButton* o : {&optForeignLimLiabPart, &OptForeignStatutoryTrust}) UseOption(*o, own);
}

void frmPage1::cboYesNoInVarevavaBusi_LostFocus() {
  program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
  // Case does not matter, so "no" and "No" both count. An empty answer, "N" or "NO" with a
  // trailing space does not, and the method ends with only the highlight turned off.
  if (vb::UCase(cboYesNoInVarevavaBusi.Text()) != "NO") return;
  // The president's box is hidden, so the focus cannot go there: the focus stays where the user
  // sent it, and the keystroke that left the answer goes on.
  if (txtPresident.CanFocus()) txtPresident.SetFocus();
}

// Fills in what the layout left empty. It starts from cleared county and town lists, so it can run
// again without doubling them.
void frmPage1::Form_Load() {
  Picture1.SetTop(0);
  // The same six combos as in the questions table of DesignSectionII; a question added there needs
  // its combo here too, or it opens without choices.
  for (ComboBox* c : {&cboYesNoF_BusinessConductedVarevava, &cboYesNoD_OwnLeaseUsePropertyInVarevava,
                      &cboYesNoC_TotalOriginalCostProperty, &cboYesNoH_FullyDepreciatedExpensedPropertyVarevava,
                      &cboYesNoPart2H_PropertyReportedReturn, &cboYesNoI_DisposedTransferredAssets}) {
    FillYesNo(*c);
  }
  Picture1.Move(0, 0);
  RichTextRuns(richTextBoxLabelStateOfIncorpOrFormation, kLabelFont)
      .AlignLeft()
      .Bold("State of Incorporation or\r\nFormation");
  RichTextRuns(RichTextBoxDateOfIncorporationOrFormation, kLabelFont)
      .AlignLeft()
      .Bold("Date of Incorporation or\r\nFormation");
  // The years and the amount are fixed text. The $20,000 limit also stands in the caption of
  // question E, so a change to one has to be made in the other.
  RichTextRuns(RichTextBox1, kLabelFont)
      .AlignLeft()
      .Bold(
          "Note: If you answered \"No\" and you reported property on the previous year's return or received an "
          "assessment, you must complete Section IV to report the sale, transfer, or disposal of property in 2024. "
          "Otherwise, you may proceed to the signature section on page 3. By answering no and signing, you are "
          "attesting that the business personal property of this entity has a total original cost that is less "
          "than $20,000 on January 1, 2025.");
  // Clearing comes before the fill so that a second Load does not list every county twice. The
  // town list is left empty: towns belong to a county, and CountyClick receives both combos when
  // one is picked.
  cboIncorpTown.Clear();
  cboCounty.Clear();
  for (const std::string& county : program.TaxRateTable.Counties()) cboCounty.AddItem(county);
}

// Handles a pick from the list, where typed text goes through the Change row in kFamilies. The
// shared procedure gets the town combo too, since a new county affects which towns apply, and a
// callback so that it decides when a field is marked and stored.
void frmPage1::cboCounty_Click() {
  shared_page::CountyClick(program, cboCounty, cboIncorpTown,
                           [this](Control& field) { shared_page::MarkAndStore(program, field); });
}

void frmPage1::cboIncorpTown_Click() {
  // The town's Change handler (mark and store) runs after the pick.
  shared_page::TownClick(program, cboIncorpTown, [this](Control& field) { shared_page::MarkAndStore(program, field); });
}

// Copies once; later edits to the mailing address do not follow. Empty lines are copied as well,
// so an old second address line is cleared when the mailing address has none. Each pair has the
// same maximum length (62, 62, 30, 13 and 10), so nothing is cut off. County and town have no
// counterpart in the mailing address and keep their values.
void frmPage1::cmdCopyAddress_Click() {
  txtPhysicalPropertyAddress1.SetText(txtAddress1.Text());
  txtPhysicalPropertyAddress2.SetText(txtAddress2.Text());
  txtPhysicalPropertyCity.SetText(txtMailingAddressCity.Text());
  txtPhysicalPropertyState.SetText(txtMailingAddressState.Text());
  txtPhysicalPropertyZipcode.SetText(txtMailingAddressZipCode.Text());
}

void frmPage1::FrmForm1Page1_DblClick() { shared_page::DeveloperTrigger(program, cmdGenerateData); }

void frmPage1::cmdGenerateData_Click() { GenerateSampleData(program); }

// The key is passed by reference, and setting it to 0 cancels the keystroke. EnterToTab has to see
// the key first: were 13 cleared before the call, Enter would no longer move on to the next field.
// Clearing it afterwards keeps Enter itself out of the box.
void frmPage1::mskTotalGrossSalesPage1_KeyPress(int& keyAscii) {
  program.entry().EnterToTab(keyAscii);
  if (keyAscii == 13) keyAscii = 0;
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = '\'';
  // Only the digits remain: "7" (55) passes unchanged, while a comma (44) or a decimal point (46)
  // becomes 0. The separators and the dollar sign come from the box's format, not from typing.
  if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

}  // namespace varno::individual
