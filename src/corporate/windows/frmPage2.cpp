#include "corporate/windows/frmPage2.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "corporate/windows/design.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"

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

// The places of one signature block's hidden fields: two rows from `top` inside "Dead Fields".
SignatureFields::Layout DeadFieldRows(double top, int emailMaxLength) {
  const double second = top + 360;
  return {.name = {120, top, 4000},
          .address1 = {4200, top, 4000},
          .address2 = {8280, top, 4000},
          .city = {120, second, 2400},
          .state = {2640, second, 1200},
          .zip = {3960, second, 1200},
          .email = {5280, second, 3000},
          .date = {8400, second, 1400},
          .phone = {9960, second, 1800},
          .emailMaxLength = emailMaxLength};
}

}  // namespace

frmPage2::frmPage2(Program& program) : PageWindow(program, "frmPage2", "page2", 13000, 16000) {
  SetCaption("Page 2");
  Design();
  DesignHidden();
  Connect();
}

// ---- Design values ----

void frmPage2::Design() {
  // The year box at the picture's right edge, and the department ID.
  heading.Design(10860);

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
  DesignDeadFields();
  DesignOlderQuestions();
  DesignDeadVariables();
}

void frmPage2::DesignDeadFields() {
  // The older officer and preparer blocks, director counts and disposal answer.
  DesignFrame(FrameDeadFields, "Dead Fields", kLeft, kHiddenTop, kWidth, 2400);
  FrameDeadFields.SetVisible(false);
  FrameDeadFields.SetEnabled(false);
  officer.Design(DeadFieldRows(240, 10));
  DesignMasked(mskNoOfDirectors, "###", 120, 960, 600);
  DesignMasked(mskNoOfFemaleDirectors, "###", 840, 960, 600);
  preparer.Design(DeadFieldRows(1320, 62));
  DesignCombo(cboYesNoDisposeSellTransferALLOfProperty, 1560, 960, kAnswerWidth);
}

void frmPage2::DesignOlderQuestions() {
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
}

void frmPage2::DesignDeadVariables() {
  // Per-location fields of an older layout.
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

  ConnectHiddenFields();
}

void frmPage2::ConnectHiddenFields() {
  // The usual key and focus families; only the boxes below mark the return changed, on a change of
  // their text (every masked box among them) or on a pick.
  FieldOptions marks;
  FieldOptions silent;
  silent.change = ChangeStyle::kNone;
  for (SignatureFields* block : {&officer, &preparer}) {
    for (TextBox* box : {&block->txtCity, &block->txtState, &block->txtZipCode}) UseTextBox(*box, marks);
    for (TextBox* box : {&block->txtName, &block->txtAddress1, &block->txtAddress2, &block->txtEmailAddress}) {
      UseTextBox(*box, silent);
    }
    for (MaskEdBox* box : {&block->mskDate, &block->mskPhoneNumber}) UseMaskedBox(*box, marks);
  }
  for (TextBox* box : {&txtDescriptionOfBusinessActivity, &txtAnotherDepartmentIDNumber, &txtAnotherFedEmpIDNo,
                       &txtAnotherNameOfBusiness, &txtAnotherAddress, &txtStreetAddressPage2}) {
    UseTextBox(*box, silent);
  }
  for (MaskEdBox* box : {&mskNoOfDirectors, &mskNoOfFemaleDirectors}) UseMaskedBox(*box, marks);
  UseAmountBox(mskTotalGrossSales, marks);
  auto markOnClickOnly = [this](ComboBox& box) {
    box.Change.disconnect();
    box.Click.replace([this] { program.MarkReturnChanged(); });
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
  box.GotFocus.replace([this, &box] {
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
