#include "corporate/windows/frmPage2.h"

#include <cstdint>
#include <initializer_list>

#include "corporate/windows/design.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;
using namespace design;

namespace {

constexpr double kLeft = 240;
constexpr double kWidth = 12400;
constexpr double kAnswerLeft = 10080;
constexpr double kAnswerWidth = 1200;
// Hidden frames lie below the page's visible part.
constexpr double kHiddenTop = 20000;

}  // namespace

frmPage2::frmPage2(Program& program)
    : PageWindow(program, "frmPage2", "page2", 13000, 16000),
      FrameForm1(Picture1, "FrameForm1"),
      lblDue(FrameForm1, "lblDue"),
      lbl1996(FrameForm1, "lbl1996"),
      lblForm1(FrameForm1, "lblForm1"),
      lblDepartmentID(Picture1, "lblDepartmentID"),
      lblDepartmentIDNumberPage2(Picture1, "lblDepartmentIDNumberPage2"),
      lblSectionIIIA(Picture1, "lblSectionIIIA"),
      cboSectionIIIABusiness(Picture1, "cboSectionIIIABusiness"),
      lblSectionIIIAInstruction(Picture1, "lblSectionIIIAInstruction"),
      lblSectionIIIB(Picture1, "lblSectionIIIB"),
      cboSectionIIIBLLC(Picture1, "cboSectionIIIBLLC"),
      lblSectionIIIC(Picture1, "lblSectionIIIC"),
      cboSectionIIIC75(Picture1, "cboSectionIIIC75"),
      lblSectionIIID(Picture1, "lblSectionIIID"),
      cboSectionIIIDStateBenefit(Picture1, "cboSectionIIIDStateBenefit"),
      FrameSectionIIIE(Picture1, "FrameSectionIIIE"),
      lblSectionIIIE(FrameSectionIIIE, "lblSectionIIIE"),
      lblTotalNumberOfDirectors(FrameSectionIIIE, "lblTotalNumberOfDirectors"),
      mskTotalNumberOfDirectors(FrameSectionIIIE, "mskTotalNumberOfDirectors"),
      lblTotalNumberOfFemaleDirectors(FrameSectionIIIE, "lblTotalNumberOfFemaleDirectors"),
      mskTotalNumberOfFemaleDirectors(FrameSectionIIIE, "mskTotalNumberOfFemaleDirectors"),
      FrameSectionIV(Picture1, "FrameSectionIV"),
      lblSectionIV(FrameSectionIV, "lblSectionIV"),
      cboSectionIVA20000(FrameSectionIV, "cboSectionIVA20000"),
      cboSectionIVBJanuary1(FrameSectionIV, "cboSectionIVBJanuary1"),
      FrameDeadFields(Picture1, "FrameDeadFields"),
      txtCorpOfficerName(FrameDeadFields, "txtCorpOfficerName"),
      txtCorpOfficerAddress1(FrameDeadFields, "txtCorpOfficerAddress1"),
      txtCorpOfficerAddress2(FrameDeadFields, "txtCorpOfficerAddress2"),
      txtCorpOfficerCity(FrameDeadFields, "txtCorpOfficerCity"),
      txtCorpOfficerState(FrameDeadFields, "txtCorpOfficerState"),
      txtCorpOfficerZipcode(FrameDeadFields, "txtCorpOfficerZipcode"),
      txtCorpOfficerEmailAddress(FrameDeadFields, "txtCorpOfficerEmailAddress"),
      mskCorpOfficerDate(FrameDeadFields, "mskCorpOfficerDate"),
      mskCorpOfficerPhoneNumber(FrameDeadFields, "mskCorpOfficerPhoneNumber"),
      mskNoOfDirectors(FrameDeadFields, "mskNoOfDirectors"),
      mskNoOfFemaleDirectors(FrameDeadFields, "mskNoOfFemaleDirectors"),
      txtPreparerName(FrameDeadFields, "txtPreparerName"),
      txtPreparerAddress1(FrameDeadFields, "txtPreparerAddress1"),
      txtPreparerAddress2(FrameDeadFields, "txtPreparerAddress2"),
      txtPreparerMailingAddressCity(FrameDeadFields, "txtPreparerMailingAddressCity"),
      txtPreparerMailingAddressState(FrameDeadFields, "txtPreparerMailingAddressState"),
      txtPreparerMailingAddressZipCode(FrameDeadFields, "txtPreparerMailingAddressZipCode"),
      txtPreparerEmailAddress(FrameDeadFields, "txtPreparerEmailAddress"),
      mskPreparerDate(FrameDeadFields, "mskPreparerDate"),
      mskPreparerPhoneNumber(FrameDeadFields, "mskPreparerPhoneNumber"),
      cboYesNoDisposeSellTransferALLOfProperty(FrameDeadFields, "cboYesNoDisposeSellTransferALLOfProperty"),
      FrameQuestionA(Picture1, "FrameQuestionA"),
      lblQuestionA(FrameQuestionA, "lblQuestionA"),
      cboYesNoInVarevavaBusi(FrameQuestionA, "cboYesNoInVarevavaBusi"),
      FrameQuestionB(Picture1, "FrameQuestionB"),
      lblQuestionB(FrameQuestionB, "lblQuestionB"),
      txtDescriptionOfBusinessActivity(FrameQuestionB, "txtDescriptionOfBusinessActivity"),
      FrameQuestionC(Picture1, "FrameQuestionC"),
      lblQuestionC(FrameQuestionC, "lblQuestionC"),
      mskTotalGrossSales(FrameQuestionC, "mskTotalGrossSales"),
      FrameQuestionD(Picture1, "FrameQuestionD"),
      lblQuestionD(FrameQuestionD, "lblQuestionD"),
      txtAnotherDepartmentIDNumber(FrameQuestionD, "txtAnotherDepartmentIDNumber"),
      txtAnotherFedEmpIDNo(FrameQuestionD, "txtAnotherFedEmpIDNo"),
      txtAnotherNameOfBusiness(FrameQuestionD, "txtAnotherNameOfBusiness"),
      txtAnotherAddress(FrameQuestionD, "txtAnotherAddress"),
      FramePhysicalLocation(Picture1, "FramePhysicalLocation"),
      lblPhysicalLocation(FramePhysicalLocation, "lblPhysicalLocation"),
      lblStreetAddressPage2(FramePhysicalLocation, "lblStreetAddressPage2"),
      txtStreetAddressPage2(FramePhysicalLocation, "txtStreetAddressPage2"),
      lblCountyPage2(FramePhysicalLocation, "lblCountyPage2"),
      cboCountyPage2(FramePhysicalLocation, "cboCountyPage2"),
      lblIncorpTownPage2(FramePhysicalLocation, "lblIncorpTownPage2"),
      cboIncorpTownPage2(FramePhysicalLocation, "cboIncorpTownPage2"),
      frmDeadVariables(Picture1, "frmDeadVariables"),
      cboCounty(frmDeadVariables, "cboCounty"),
      cboIncorpTown(frmDeadVariables, "cboIncorpTown"),
      cboYesNoInsideIncorpTown(frmDeadVariables, "cboYesNoInsideIncorpTown"),
      chkLocationChange(frmDeadVariables, "chkLocationChange"),
      txtZipCode(frmDeadVariables, "txtZipCode"),
      txtStreetNumberName(frmDeadVariables, "txtStreetNumberName"),
      txtDescribeBGProp1(frmDeadVariables, "txtDescribeBGProp1"),
      txtDescribeBGProp2(frmDeadVariables, "txtDescribeBGProp2"),
      txtDescribeBGProp3(frmDeadVariables, "txtDescribeBGProp3"),
      cmdBGPropertyDescription(frmDeadVariables, "cmdBGPropertyDescription"),
      mskAvCommInventory(frmDeadVariables, "mskAvCommInventory"),
      mskAvManufInventory(frmDeadVariables, "mskAvManufInventory"),
      mskAvSuppliesCost(frmDeadVariables, "mskAvSuppliesCost"),
      mskOpeningDate(frmDeadVariables, "mskOpeningDate"),
      mskCloseInvDate(frmDeadVariables, "mskCloseInvDate"),
      mskOpeningDateManuf(frmDeadVariables, "mskOpeningDateManuf"),
      mskCloseInvDateManuf(frmDeadVariables, "mskCloseInvDateManuf"),
      mskPage2Amount1(frmDeadVariables, "mskPage2Amount1"),
      mskPage2Amount2(frmDeadVariables, "mskPage2Amount2"),
      mskPage2Amount1Manuf(frmDeadVariables, "mskPage2Amount1Manuf"),
      mskPage2Amount2Manuf(frmDeadVariables, "mskPage2Amount2Manuf"),
      cboYesNoEntityIsExempt(frmDeadVariables, "cboYesNoEntityIsExempt"),
      grdOriginalCost(frmDeadVariables, "grdOriginalCost") {
  SetCaption("Page 2");
  Design();
  DesignHidden();
  Connect();
}

// ---- Design values ----

void frmPage2::Design() {
  // The year box at the picture's right edge, and the department ID.
  DesignForm1Box(FrameForm1, lblDue, lbl1996, lblForm1, 10860);
  DesignLabel(lblDepartmentID, "Department ID #", kLeft, 240, 1500);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 1800, 240, 4200);

  // Section III: its heading stands above question A.
  DesignLabel(lblSectionIIIA,
              "A. Is this business a (1) commercial enterprise or business that is formed in Varevava or does "
              "business in Varevava, or (2) a corporation, foundation, school, hospital, or other legal entity for "
              "which none of the earnings inure to the benefit of any private shareholder or individual holding an "
              "interest in the entity?",
              kLeft, 1380, 9600, 1000);
  DesignCombo(cboSectionIIIABusiness, kAnswerLeft, 1380, kAnswerWidth);
  DesignLabel(lblSectionIIIAInstruction,
              "If you answered \"No\" to Question A, please proceed to Question E. By proceeding to Question E, your "
              "signing of this Annual Report confirms, under penalties of perjury, that the entity filing this "
              "Annual Report Is not required to submit a Corporate Diversity Addendum. Please see instructions for "
              "additional information. If you answered \"Yes\" to Question A, please proceed to Questions B, C and "
              "D.",
              kLeft, 2460, kWidth, 900);
  DesignLabel(lblSectionIIIB, "B. Is this business a limited liability company (LLC) owned by a single member?", kLeft,
              3480, 9600);
  DesignCombo(cboSectionIIIBLLC, kAnswerLeft, 3440, kAnswerWidth);
  DesignLabel(lblSectionIIIC,
              "C. Is this business a privately held company with at least 75% of the company's shareholders who are "
              "family members?",
              kLeft, 3900, 9600, 420);
  DesignCombo(cboSectionIIIC75, kAnswerLeft, 3860, kAnswerWidth);
  DesignLabel(lblSectionIIID,
              "D. Is this business an entity that (1) has an annual operating budget or annual sales less than "
              "$5,000,000; and (d) does not qualify or seek to qualify for a \"State benefit\" as defined below:",
              kLeft, 4440, 9600, 600);
  DesignCombo(cboSectionIIIDStateBenefit, kAnswerLeft, 4400, kAnswerWidth);

  // Question E, below the definitions.
  DesignFrame(FrameSectionIIIE, "", kLeft, 8280, kWidth, 1380);
  DesignLabel(lblSectionIIIE,
              "E. Required information for certain corporations. Please see instructions for more information.", 120,
              240, 12000);
  DesignLabel(lblTotalNumberOfDirectors, "Total number of directors", 120, 600, 3600);
  DesignLabel(lblTotalNumberOfFemaleDirectors, "Total number of female directors", 120, 960, 3600);
  for (auto [box, top] : {std::pair{&mskTotalNumberOfDirectors, 600.0}, std::pair{&mskTotalNumberOfFemaleDirectors, 960.0}}) {
    DesignMasked(*box, "###", 3840, top, 600);
    box->SetMaxLength(3);
  }

  // Section IV: the questions' text fills the frame's left part.
  DesignFrame(FrameSectionIV, "", kLeft, 9840, kWidth, 5400);
  DesignLabel(lblSectionIV, "SECTION IV ALL BUSINESS ENTITIES COMPLETE", 120, 240, 12000);
  lblSectionIV.SetAlignment(vbCenter);
  lblSectionIV.SetFontBold(true);
  DesignCombo(cboSectionIVA20000, 10800, 720, kAnswerWidth);
  DesignCombo(cboSectionIVBJanuary1, 10800, 2040, kAnswerWidth);
}

void frmPage2::DesignHidden() {
  // "Dead Fields": the older officer and preparer blocks, director counts and disposal answer.
  DesignFrame(FrameDeadFields, "Dead Fields", kLeft, kHiddenTop, kWidth, 2400);
  FrameDeadFields.SetVisible(false);
  FrameDeadFields.SetEnabled(false);
  DesignText(txtCorpOfficerName, 62, 120, 240, 4000);
  DesignText(txtCorpOfficerAddress1, 62, 4200, 240, 4000);
  DesignText(txtCorpOfficerAddress2, 62, 8280, 240, 4000);
  DesignText(txtCorpOfficerCity, 30, 120, 600, 2400);
  DesignText(txtCorpOfficerState, 13, 2640, 600, 1200);
  DesignText(txtCorpOfficerZipcode, 10, 3960, 600, 1200);
  DesignText(txtCorpOfficerEmailAddress, 10, 5280, 600, 3000);
  DesignDate(mskCorpOfficerDate, 8400, 600);
  DesignMasked(mskCorpOfficerPhoneNumber, "(###) ###-####", 9960, 600, 1800);
  DesignMasked(mskNoOfDirectors, "###", 120, 960, 600);
  DesignMasked(mskNoOfFemaleDirectors, "###", 840, 960, 600);
  DesignText(txtPreparerName, 62, 120, 1320, 4000);
  DesignText(txtPreparerAddress1, 62, 4200, 1320, 4000);
  DesignText(txtPreparerAddress2, 62, 8280, 1320, 4000);
  DesignText(txtPreparerMailingAddressCity, 30, 120, 1680, 2400);
  DesignText(txtPreparerMailingAddressState, 13, 2640, 1680, 1200);
  DesignText(txtPreparerMailingAddressZipCode, 10, 3960, 1680, 1200);
  DesignText(txtPreparerEmailAddress, 62, 5280, 1680, 3000);
  DesignDate(mskPreparerDate, 8400, 1680);
  DesignMasked(mskPreparerPhoneNumber, "(###) ###-####", 9960, 1680, 1800);
  DesignCombo(cboYesNoDisposeSellTransferALLOfProperty, 1560, 960, kAnswerWidth);

  // Older questions A to D and the page's physical location.
  DesignFrame(FrameQuestionA, "", kLeft, kHiddenTop + 2600, 6000, 600);
  DesignLabel(lblQuestionA, "A:  Is any business conducted in Varevava?   Check one:", 120, 240, 4200);
  DesignCombo(cboYesNoInVarevavaBusi, 4440, 200, kAnswerWidth);
  DesignFrame(FrameQuestionB, "", 6480, kHiddenTop + 2600, 6160, 600);
  DesignLabel(lblQuestionB, "B: Description of business activity:", 120, 240, 2800);
  DesignText(txtDescriptionOfBusinessActivity, 62, 3000, 240, 3000);
  DesignFrame(FrameQuestionC, "", kLeft, kHiddenTop + 3400, kWidth, 600);
  DesignLabel(lblQuestionC,
              "C: Dollar amount of all business transactions in Varevava (rent collected, sales, charges for "
              "service):",
              120, 240, 9000);
  DesignAmount(mskTotalGrossSales, 9240, 240, 2000);
  DesignFrame(FrameQuestionD, "", kLeft, kHiddenTop + 4200, kWidth, 1080);
  DesignLabel(lblQuestionD,
              "D: Only Complete if the business is using the personal property of another entity and complete "
              "question 9.",
              120, 240, 12000);
  DesignText(txtAnotherDepartmentIDNumber, 9, 120, 600, 1500);
  DesignText(txtAnotherFedEmpIDNo, 9, 1740, 600, 1500);
  DesignText(txtAnotherNameOfBusiness, 62, 3360, 600, 4000);
  DesignText(txtAnotherAddress, 85, 7500, 600, 4700);
  DesignFrame(FramePhysicalLocation, "", kLeft, kHiddenTop + 5400, kWidth, 1080);
  DesignLabel(lblPhysicalLocation,
              "Provide the actual, physical location of all personal property in Varevava. PO Boxes are not "
              "acceptable.",
              120, 240, 12000);
  DesignLabel(lblStreetAddressPage2, "STREET ADDRESS", 120, 600, 1500);
  DesignText(txtStreetAddressPage2, 85, 1680, 600, 4800);
  DesignLabel(lblCountyPage2, "County:", 6600, 600, 800);
  DesignCombo(cboCountyPage2, 7440, 560, 2000);
  DesignLabel(lblIncorpTownPage2, "Municipality:", 9540, 600, 1000);
  DesignCombo(cboIncorpTownPage2, 10560, 560, 1700);
  for (Frame* f : {&FrameQuestionA, &FrameQuestionB, &FrameQuestionC, &FrameQuestionD, &FramePhysicalLocation}) {
    f->SetVisible(false);
  }

  // "Dead Variables": per-location fields of an older layout.
  DesignFrame(frmDeadVariables, "Dead Variables", kLeft, kHiddenTop + 6600, kWidth, 4200);
  frmDeadVariables.SetVisible(false);
  DesignCombo(cboCounty, 120, 240, 2400);
  DesignCombo(cboIncorpTown, 2640, 240, 2400);
  DesignCombo(cboYesNoInsideIncorpTown, 5160, 240, kAnswerWidth);
  chkLocationChange.SetCaption("");
  chkLocationChange.Move(6480, 240, 255, 255);
  DesignText(txtZipCode, 10, 6840, 240, 1200);
  DesignText(txtStreetNumberName, 57, 8160, 240, 4000);
  DesignText(txtDescribeBGProp1, 70, 120, 600, 6000);
  DesignText(txtDescribeBGProp2, 100, 120, 960, 12000);
  DesignText(txtDescribeBGProp3, 100, 120, 1320, 12000);
  DesignButton(cmdBGPropertyDescription, "Click Button to Enter Additional B-G Information.", 6240, 560, 5000, 345);
  DesignAmount(mskAvCommInventory, 120, 1680, 1800);
  DesignAmount(mskAvManufInventory, 2040, 1680, 1800);
  DesignAmount(mskAvSuppliesCost, 3960, 1680, 1800);
  DesignDate(mskOpeningDate, 120, 2040);
  DesignDate(mskCloseInvDate, 1640, 2040);
  DesignDate(mskOpeningDateManuf, 3160, 2040);
  DesignDate(mskCloseInvDateManuf, 4680, 2040);
  DesignAmount(mskPage2Amount1, 120, 2400, 1800);
  DesignAmount(mskPage2Amount2, 2040, 2400, 1800);
  DesignAmount(mskPage2Amount1Manuf, 3960, 2400, 1800);
  DesignAmount(mskPage2Amount2Manuf, 5880, 2400, 1800);
  DesignCombo(cboYesNoEntityIsExempt, 7800, 2360, kAnswerWidth);
  cboYesNoEntityIsExempt.SetEnabled(false);
  // Original cost by year: 9 columns by 8 rows, columns 2 to 8 entries, column 9 the row totals.
  grdOriginalCost.Move(120, 2760, 12000, 1300);
  grdOriginalCost.SetMaxCols(9);
  grdOriginalCost.SetMaxRows(8);
}

// ---- Handlers ----

void frmPage2::Connect() {
  Load.connect([this] { Form_Load(); });

  // Section III (in the picture itself), Section IV (in its frame).
  for (ComboBox* box : {&cboSectionIIIABusiness, &cboSectionIIIBLLC, &cboSectionIIIC75, &cboSectionIIIDStateBenefit}) {
    UseYesNoCombo(*box);
  }
  FieldOptions sectionIV;
  sectionIV.frame = &FrameSectionIV;
  UseYesNoCombo(cboSectionIVA20000, sectionIV);
  UseYesNoCombo(cboSectionIVBJanuary1, sectionIV);

  // Question E.
  FieldOptions directors;
  directors.frame = &FrameSectionIIIE;
  UseMaskedBox(mskTotalNumberOfDirectors, directors);
  UseMaskedBox(mskTotalNumberOfFemaleDirectors, directors);
  DirectorBoxGotFocus(mskTotalNumberOfDirectors);
  DirectorBoxGotFocus(mskTotalNumberOfFemaleDirectors);

  // Hidden saved fields: the usual key and focus families; only the boxes below mark the return
  // changed, on a change of their text (every masked box among them) or on a pick.
  FieldOptions marks;
  FieldOptions silent;
  silent.change = ChangeStyle::kNone;
  for (TextBox* box : {&txtCorpOfficerCity, &txtCorpOfficerState, &txtCorpOfficerZipcode,
                       &txtPreparerMailingAddressCity, &txtPreparerMailingAddressState,
                       &txtPreparerMailingAddressZipCode}) {
    UseTextBox(*box, marks);
  }
  for (TextBox* box : {&txtCorpOfficerName, &txtCorpOfficerAddress1, &txtCorpOfficerAddress2,
                       &txtCorpOfficerEmailAddress, &txtPreparerName, &txtPreparerAddress1, &txtPreparerAddress2,
                       &txtPreparerEmailAddress, &txtDescriptionOfBusinessActivity, &txtAnotherDepartmentIDNumber,
                       &txtAnotherFedEmpIDNo, &txtAnotherNameOfBusiness, &txtAnotherAddress, &txtStreetAddressPage2}) {
    UseTextBox(*box, silent);
  }
  for (MaskEdBox* box : {&mskCorpOfficerDate, &mskCorpOfficerPhoneNumber, &mskNoOfDirectors, &mskNoOfFemaleDirectors,
                         &mskPreparerDate, &mskPreparerPhoneNumber}) {
    UseMaskedBox(*box, marks);
  }
  UseAmountBox(mskTotalGrossSales, marks);
  auto markOnClickOnly = [this](ComboBox& box) {
    box.Change.disconnect();
    box.Click.connect([this] { program.MarkReturnChanged(); });
  };
  UseYesNoCombo(cboYesNoInVarevavaBusi);
  markOnClickOnly(cboYesNoInVarevavaBusi);
  UseYesNoCombo(cboYesNoDisposeSellTransferALLOfProperty);
  markOnClickOnly(cboYesNoDisposeSellTransferALLOfProperty);
  UseCombo(cboIncorpTownPage2);
  markOnClickOnly(cboIncorpTownPage2);
  UseCombo(cboCountyPage2);
}

void frmPage2::DirectorBoxGotFocus(MaskEdBox& box) {
  box.GotFocus.connect([this, &box] {
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    ScrollIntoView(FieldTop(box, &FrameSectionIIIE), box.Height());
    if (vb::Trim(box.Text()) == "___") box.SetSelStart(0);
  });
}

void frmPage2::Form_Load() {
  FillYesNo(cboSectionIIIABusiness);
  Picture1.SetTop(0);
  for (ComboBox* box : {&cboYesNoInVarevavaBusi, &cboSectionIIIBLLC, &cboSectionIIIC75, &cboSectionIIIDStateBenefit,
                        &cboSectionIVA20000, &cboSectionIVBJanuary1, &cboYesNoDisposeSellTransferALLOfProperty}) {
    FillYesNo(*box);
  }
  cboIncorpTownPage2.Clear();
  cboCountyPage2.Clear();
  for (const std::string& county : program.TaxRateTable.Counties()) cboCountyPage2.AddItem(county);
  Picture1.Move(0, 0);
}

}  // namespace varno::corporate
