/*
 * Builds one tax form page wholly in code: the constructor lays out the controls, connects their
 * events, and leaves texts and pick lists to the window's load. The questions shown on the page
 * use shared yes/no and masked-box wiring, while fields of older layouts sit in hidden frames
 * further down and have tables and handlers of their own. Changes flow from a control's event to
 * the return's changed mark and, for the per-location fields, into the shown location. The
 * return's tracking switch decides whether the hidden grid's cells are stored there too. The two
 * county boxes and the hidden grid carry the page's real logic: the town cascade with its custom
 * tax rate, and the row totals with their cursor moves.
 */
#include "corporate/windows/frmPage2.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "corporate/windows/design.h"
#include "corporate/windows/frm4A.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/grid_cells.h"
#include "platform/basic/runtime.h"
#include "platform/os/launcher.h"
#include "shell/data_entry.h"
#include "shell/hidden_fields.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/shared_page_procedures.h"

namespace varno::corporate {

using namespace platform::ui;
namespace vb = platform::vb;
using namespace design;
namespace cells = grid_cells;

namespace {

// Both the design text and the load-time replacement come from this one constant, so the length
// selected in Form_Load matches the text already in the box. The section sign takes two bytes in
// UTF-8, so the byte length is one more than the character count.
const std::string kSectionIIIHeading =
    "SECTION III - Completion Required Pursuant to MD Code, Tax Property Article \u00a711-101 ";

constexpr double kLeft = 240;
constexpr double kWidth = 12400;
// Question texts start at 240 and are 9600 wide, so they end at 9840 and leave a gap of 240 before
// this answer column. The answers end at 11280, inside the text block's right edge at 12640.
constexpr double kAnswerLeft = 10080;
constexpr double kAnswerWidth = 1200;
// Hidden frames lie below the page's visible part.
constexpr double kHiddenTop = 20000;
// The answers of Section IV stand beside their questions in the frame's text.
constexpr double kSectionIVATop = 660;
// Counted from the top of FrameSectionIV, not of the page. It has to match the height at which
// question B falls in the text of FillSectionIV, so a change to that wording, its breaks or the
// font calls for a new value here.
constexpr double kSectionIVBTop = 1960;
// The hidden grid: 9 columns by 8 rows, every row an entry row, column 9 the row totals.
constexpr int kGridTotalCol = 9;
constexpr int kGridRows = 8;
// Where the page scrolls when the hidden grid takes the focus out of view.
constexpr std::int32_t kGridScrollPosition = 5145;

// Entry cells are columns 2 to 8; column 1 holds the year labels and column 9 the totals. The
// unused row parameter is there because the function is passed to HighlightEntryCell, which asks
// about a column and a row.
bool IsGridEntryCell(int col, int /*row*/) { return col >= 2 && col < kGridTotalCol; }

// The number of characters of a UTF-8 text, as the rich-text box counts its positions.
long CharacterCount(const std::string& utf8) {
  long count = 0;
  for (unsigned char c : utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character counts once,
    // at its first byte. The section sign is C2 A7: C2 masks to C0 and counts, A7 masks to 80 and
    // does not, giving 1.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The places of one signature block's hidden fields: two rows from `top` inside "Dead Fields".
SignatureFields::Layout DeadFieldRows(double top, int emailMaxLength) {
  // With top 240 the rows lie at 240 and 600, with top 1320 at 1320 and 1680. DesignDeadFields
  // puts the director counts at 960, in the gap between the two blocks, so a larger step here
  // would run into them.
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
  // Design comes before Connect, so the values set while laying out the page cannot reach the
  // change handlers connected below and mark an untouched return as changed.
  Design();
  DesignHidden();
  Connect();
}

// ---- Design values ----

void frmPage2::Design() {
  // The year box at the picture's right edge, and the department ID.
  heading.Design(10860);
  DesignSectionIII();
  DesignQuestionEAndSectionIV();
}

void frmPage2::DesignSectionIII() {
  // The heading's design text is replaced, centred, when the window loads.
  DesignRichLabel(RichTextBoxPage2Header, kLeft, 720, 10400, 330);
  RichTextBoxPage2Header.SetFont({"MS Sans Serif", 10, true});
  // Gives the box its text before the load. Form_Load selects by character count from the start,
  // so it relies on this same text being in place.
  RichTextBoxPage2Header.SetText(kSectionIIIHeading);

  DesignRichLabel(RichTextBoxSectionIIIA, kLeft, 1380, 9600, 660);
  RichTextRuns(RichTextBoxSectionIIIA, kLabelFont)
      .Bold(
          "A. Is this business a (1) commercial enterprise or business that is formed in Varevava or does "
          "business in Varevava, or (2) a corporation, foundation, school, hospital, or other legal entity for "
          "which none of the earnings inure to the benefit of any private shareholder or individual holding an "
          "interest in the entity?");
  DesignCombo(cboSectionIIIABusiness, kAnswerLeft, 1380, kAnswerWidth);
  DesignLabel(lblSectionIIIAInstruction,
              "If you answered \"No\" to Question A, please proceed to Question E. By proceeding to Question E, your "
              "signing of this Annual Report confirms, under penalties of perjury, that the entity filing this "
              "Annual Report Is not required to submit a Corporate Diversity Addendum. Please see instructions for "
              "additional information. If you answered \"Yes\" to Question A, please proceed to Questions B, C and "
              "D.",
              kLeft, 2100, kWidth, 660);
  DesignLabel(lblSectionIIIB, "B. Is this business a limited liability company (LLC) owned by a single member?", kLeft,
              2880, 9600);
  DesignCombo(cboSectionIIIBLLC, kAnswerLeft, 2840, kAnswerWidth);
  DesignLabel(lblSectionIIIC,
              "C. Is this business a privately held company with at least 75% of the company's shareholders who are "
              "family members?",
              kLeft, 3300, 9600, 420);
  DesignCombo(cboSectionIIIC75, kAnswerLeft, 3260, kAnswerWidth);
  DesignLabel(lblSectionIIID,
              "D. Is this business an entity that (1) has an annual operating budget or annual sales less than "
              "$5,000,000; and (d) does not qualify or seek to qualify for a \"State benefit\" as defined below:",
              kLeft, 3840, 9600, 420);
  DesignCombo(cboSectionIIIDStateBenefit, kAnswerLeft, 3800, kAnswerWidth);

  // The definitions, filled when the window loads, and the button to the addendum's page.
  DesignRichLabel(RichTextBox7, kLeft, 4380, kWidth, 2520);
  // The caption and the page opened by cmdDiversityAddendum_Click are read from the same
  // deployment setting, so the address on the button is the one that opens.
  DesignButton(cmdDiversityAddendum, program.Deployment.stateFormsUrl, kLeft, 6960, 5400);
}

void frmPage2::DesignQuestionEAndSectionIV() {
  // Question E.
  DesignFrame(FrameSectionIIIE, "", kLeft, 7440, kWidth, 1380);
  DesignLabel(lblSectionIIIE,
              "E. Required information for certain corporations. Please see instructions for more information.", 120,
              240, 12000);
  DesignLabel(lblTotalNumberOfDirectors, "Total number of directors", 120, 600, 3600);
  DesignLabel(lblTotalNumberOfFemaleDirectors, "Total number of female directors", 120, 960, 3600);
  for (auto [box, top] :
       {std::pair{&mskTotalNumberOfDirectors, 600.0}, std::pair{&mskTotalNumberOfFemaleDirectors, 960.0}}) {
    // The mask allows three digits. An empty box then reads as three prompt characters, which
    // DirectorBoxGotFocus compares with a literal of that length, so a mask of another length
    // needs that literal and the limit of 3 changed too.
    DesignMasked(*box, "###", 3840, top, 600);
    box->SetMaxLength(3);
  }

  // Section IV: the questions' text fills the frame's left part, each answer stands beside its
  // question.
  DesignFrame(FrameSectionIV, "", kLeft, 8940, kWidth, 4860);
  DesignLabel(lblSectionIV, "SECTION IV ALL BUSINESS ENTITIES COMPLETE", 120, 240, 12000);
  lblSectionIV.SetAlignment(vbCenter);
  lblSectionIV.SetFontBold(true);
  // Ends at 10560, short of the answers at 10800. Its top is 540, so the first answer at 660
  // stands 120 below the start of the text.
  DesignRichLabel(RichTextBox5, 120, 540, 10440, 4200);
  DesignCombo(cboSectionIVA20000, 10800, kSectionIVATop, kAnswerWidth);
  DesignCombo(cboSectionIVBJanuary1, 10800, kSectionIVBTop, kAnswerWidth);
}

// The hidden parts are stacked downwards from kHiddenTop without overlap: dead fields to 22400,
// older questions and the physical location from 22600 to 26480, dead variables from 26600 to
// 30800, older instructions from 31000. A frame that grows has to push the following offsets down.
void frmPage2::DesignHidden() {
  DesignDeadFields();
  DesignOlderQuestions();
  DesignDeadVariables();
  DesignOlderInstructions();
}

void frmPage2::DesignDeadFields() {
  // The older officer and preparer blocks, director counts and disposal answer.
  DesignFrame(FrameDeadFields, "Dead Fields", kLeft, kHiddenTop, kWidth, 2400);
  FrameDeadFields.SetVisible(false);
  FrameDeadFields.SetEnabled(false);
  // The last argument limits the e-mail text, 10 characters for the officer and 62 for the
  // preparer further down; the positions follow the same pattern for both.
  officer.Design(DeadFieldRows(240, 10));
  DesignMasked(mskNoOfDirectors, "###", 120, 960, 600);
  DesignMasked(mskNoOfFemaleDirectors, "###", 840, 960, 600);
  preparer.Design(DeadFieldRows(1320, 62));
  DesignCombo(cboYesNoDisposeSellTransferALLOfProperty, 1560, 960, kAnswerWidth);
  // Older instructions of Section III.
  RichTextBox* notes[] = {&RichTextBoxPage2Notes, &RichTextBoxPage2Notes2, &RichTextBoxPage2Notes3};
  // Tops out at 2040, below the preparer's second row at 1680. The three boxes start at 120, 4200
  // and 8280, so they leave 80 between them and stay within the frame's width of 12400.
  for (int i = 0; i < 3; ++i) DesignRichLabel(*notes[i], 120 + i * 4080, 2040, 4000, 300);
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
  // Hiding the frame hides what it holds, so the labels and boxes inside keep their own visible
  // setting. Making one of these frames visible again would bring back its whole content.
  for (Frame* f : {&FrameQuestionA, &FrameQuestionB, &FrameQuestionC, &FrameQuestionD, &FramePhysicalLocation}) {
    f->SetVisible(false);
  }
}

void frmPage2::DesignDeadVariables() {
  // Per-location fields of an older layout.
  DesignFrame(frmDeadVariables, "Dead Variables", kLeft, kHiddenTop + 6600, kWidth, 4200);
  frmDeadVariables.SetVisible(false);
  // Positions from here on count from the corner of frmDeadVariables, except for the three average
  // amounts, which count from small frames of their own.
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
  // A single ampersand in a caption marks an access key, so the doubled one is needed to show one
  // ampersand.
  const std::pair<Frame*, const char*> averages[] = {{&frmAvCommInven, "Average Commercial Inventory"},
                                                     {&fraAverageManufInv, "Average Manufacturing/R&&D Inventory"},
                                                     {&frmSuppliesAverageCost, "Average Cost"}};
  for (int i = 0; i < 3; ++i) DesignFrame(*averages[i].first, averages[i].second, 120 + i * 1920, 1560, 1860, 620);
  // The three boxes can share one position because each lies in a different small frame, and those
  // frames are spaced 1920 apart by the loop above.
  for (MaskEdBox* m : {&mskAvCommInventory, &mskAvManufInventory, &mskAvSuppliesCost}) DesignAmount(*m, 60, 240, 1700);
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
  // Original cost by year: 9 columns by 8 rows, columns 2 to 8 entries, column 9 the row totals;
  // columns 1 and 9 grey.
  Grid& g = grdOriginalCost;
  g.Move(120, 2760, 12000, 1300);
  g.SetMaxCols(kGridTotalCol);
  g.SetMaxRows(kGridRows);
  // The block runs through column 9, so the totals get the same number cells as the entries. The
  // range handed over is 0 to 99,999,999,999, and a row total is written into such a cell as well.
  g.SetNumberCells(2, 1, kGridTotalCol, kGridRows, cells::AmountCells(0, 99999999999.0));
  cells::StyleBlock(g, 1, 1, 1, kGridRows, kPageGrey, true);  // the year labels take no typing
  cells::StyleBlock(g, kGridTotalCol, 1, kGridTotalCol, kGridRows, kPageGrey, false);
}

void frmPage2::DesignOlderInstructions() {
  // Designed, filled or not, and never shown.
  RichTextBox* boxes[] = {&RichTextBoxPage2Notes4, &RichTextBoxPage2Box2, &RichTextBoxPage2Notice};
  for (int i = 0; i < 3; ++i) {
    // The boxes start at 240, 4400 and 8560. They lie directly in the picture with no hidden frame
    // around them, which is why they are hidden one by one.
    DesignRichLabel(*boxes[i], kLeft + i * 4160, kHiddenTop + 11000, 4000, 1200);
    boxes[i]->SetVisible(false);
  }
}

// ---- Handlers ----

void frmPage2::Connect() {
  // Pick lists and rich texts are filled in Form_Load, so until the window loads the yes/no boxes
  // have not been given their choices by this page.
  Load.connect([this] { Form_Load(); });

  // Section III (in the picture itself), Section IV (in its frame).
  for (ComboBox* box : {&cboSectionIIIABusiness, &cboSectionIIIBLLC, &cboSectionIIIC75, &cboSectionIIIDStateBenefit}) {
    UseYesNoCombo(*box);
  }
  FieldOptions sectionIV;
  // A control's top counts from its frame, so the wiring is told which frame that is. The Section
  // III boxes above lie in the picture itself and pass no frame.
  sectionIV.frame = &FrameSectionIV;
  UseYesNoCombo(cboSectionIVA20000, sectionIV);
  UseYesNoCombo(cboSectionIVBJanuary1, sectionIV);
  cmdDiversityAddendum.Click.connect([this] { cmdDiversityAddendum_Click(); });

  // Question E.
  FieldOptions directors;
  directors.frame = &FrameSectionIIIE;
  UseMaskedBox(mskTotalNumberOfDirectors, directors);
  UseMaskedBox(mskTotalNumberOfFemaleDirectors, directors);
  // Has to follow UseMaskedBox: it replaces the focus handler of the box, and shared wiring done
  // afterwards could put its own handler back or beside it.
  DirectorBoxGotFocus(mskTotalNumberOfDirectors);
  DirectorBoxGotFocus(mskTotalNumberOfFemaleDirectors);

  ConnectHiddenFields();
  ConnectDeadVariables();
  ConnectHiddenGrid();
}

void frmPage2::ConnectHiddenFields() {
  // Only the boxes below mark the return changed, on a change of their text (every masked box
  // among them) or on a pick; their focus and keys are the hidden-field rows.
  FieldOptions marks;
  for (SignatureFields* block : {&officer, &preparer}) {
    // The list's type is spelled out because text boxes and masked boxes are different classes,
    // and a plain brace list of their pointers has no common type to deduce.
    for (Control* box : std::initializer_list<Control*>{&block->txtCity, &block->txtState, &block->txtZipCode,
                                                        &block->mskDate, &block->mskPhoneNumber}) {
      ConnectChange(*box, box->Change, marks);
    }
  }
  for (MaskEdBox* box : {&mskNoOfDirectors, &mskNoOfFemaleDirectors, &mskTotalGrossSales}) {
    ConnectChange(*box, box->Change, marks);
  }
  for (ComboBox* box : {&cboYesNoInVarevavaBusi, &cboYesNoDisposeSellTransferALLOfProperty, &cboIncorpTownPage2}) {
    // Picking from a combo box's list raises Click and not Change, so a handler on Change alone
    // would miss the pick.
    box->Click.connect([this] { program.MarkReturnChanged(); });
  }
  // The county marks the return changed on a change of its text; a pick runs the cascade.
  ConnectChange(cboCountyPage2, cboCountyPage2.Change, marks);
  cboCountyPage2.Click.connect([this] { cboCountyPage2_Click(); });
  ConnectHiddenFocusAndKeys();
}

void frmPage2::ConnectHiddenFocusAndKeys() {
  constexpr HiddenFocus G1 = HiddenFocus::kHighlightScroll;
  constexpr HiddenFocus G5 = HiddenFocus::kScrollOnly;
  // clang-format off
  static constexpr HiddenFieldRow kRows[] = {
      {"cboYesNoEntityIsExempt", G1, true, HiddenKeys::kYesNo},
      {"cboYesNoDisposeSellTransferALLOfProperty", G1, true, HiddenKeys::kYesNo},
      {"cboYesNoInVarevavaBusi", G1, true, HiddenKeys::kYesNo, false, false, "FrameQuestionA"},
      {"txtCorpOfficerCity", G5, false, HiddenKeys::kNone},
      {"txtCorpOfficerState", G5, false, HiddenKeys::kNone},
      {"txtCorpOfficerZipcode", G5, false, HiddenKeys::kNone},
      {"txtPreparerMailingAddressCity", G5, false, HiddenKeys::kNone},
      {"txtPreparerMailingAddressState", G5, false, HiddenKeys::kNone},
      {"txtPreparerMailingAddressZipCode", G5, false, HiddenKeys::kNone},
      {"mskNoOfDirectors", G1, true, HiddenKeys::kEnter},
      {"mskNoOfFemaleDirectors", G1, true, HiddenKeys::kEnter},
      {"mskTotalGrossSales", G1, true, HiddenKeys::kDigits, false, false, "FrameQuestionC"},
      {"txtDescriptionOfBusinessActivity", G1, true, HiddenKeys::kEnter, false, true, "FrameQuestionB"},
      {"txtAnotherNameOfBusiness", G1, true, HiddenKeys::kEnter, false, true, "FrameQuestionD"},
      {"txtAnotherFedEmpIDNo", G1, true, HiddenKeys::kEnter, false, true, "FrameQuestionD"},
      {"txtAnotherDepartmentIDNumber", G1, true, HiddenKeys::kEnter, false, true, "FrameQuestionD"},
      {"txtAnotherAddress", G1, true, HiddenKeys::kEnter, false, true, "FrameQuestionD"},
      {"txtStreetAddressPage2", G1, true, HiddenKeys::kEnter, false, true, "FramePhysicalLocation"},
      {"cboCountyPage2", G1, true, HiddenKeys::kQuote, false, false, "FramePhysicalLocation"},
      {"cboIncorpTownPage2", G1, true, HiddenKeys::kEnter, false, false, "FramePhysicalLocation"},
  };
  // clang-format on
  ConnectHiddenFieldRows(*this, SharedPage2HiddenFields());
  // The rows give controls and frames as strings only, so they work by the names handed to the
  // constructors in the class. A control renamed there needs the same new name in its row, which
  // the compiler does not check.
  ConnectHiddenFieldRows(*this, kRows);
  mskPage2Amount2Manuf.KeyPress.connect([this](int& key) { mskPage2Amount2Manuf_KeyPress(key); });
  cmdBGPropertyDescription.Click.connect([this] { cmdBGPropertyDescription_Click(); });
}

void frmPage2::ConnectDeadVariables() {
  // Only code writes these fields; their changes mark the return changed, and those that the
  // location record names are stored into the shown location while tracking.
  FieldOptions store;
  // This style sends the new value into the shown location; the plain options declared next only
  // mark the return. Choosing the wrong one for a field changes what ends up in the location
  // record.
  store.change = ChangeStyle::kStoreLocation;
  FieldOptions mark;
  for (TextBox* box : {&txtDescribeBGProp1, &txtDescribeBGProp2, &txtDescribeBGProp3}) {
    ConnectChange(*box, box->Change, store);
  }
  ConnectChange(cboCounty, cboCounty.Change, store);
  ConnectChange(cboIncorpTown, cboIncorpTown.Change, store);
  // A check box reports a tick through Click, so that event is passed where the text fields pass
  // Change.
  ConnectChange(chkLocationChange, chkLocationChange.Click, store);
  for (Control* c : std::initializer_list<Control*>{
           &txtZipCode, &txtStreetNumberName, &mskAvCommInventory, &mskAvManufInventory, &mskAvSuppliesCost,
           &mskOpeningDate, &mskCloseInvDate, &mskOpeningDateManuf, &mskCloseInvDateManuf, &mskPage2Amount1,
           &mskPage2Amount2, &mskPage2Amount1Manuf, &mskPage2Amount2Manuf}) {
    ConnectChange(*c, c->Change, mark);
  }
  // The incorporated-town answer: a pick runs its change.
  ConnectChange(cboYesNoInsideIncorpTown, cboYesNoInsideIncorpTown.Change, mark);
  ConnectChange(cboYesNoInsideIncorpTown, cboYesNoInsideIncorpTown.Click, mark);
  ConnectChange(cboYesNoEntityIsExempt, cboYesNoEntityIsExempt.Click, mark);
  // These two boxes have a store on Change as well. A pick goes through the handlers first, so the
  // town list and the custom rate are settled before the value is stored.
  cboCounty.Click.connect([this] { cboCounty_Click(); });
  cboIncorpTown.Click.connect([this] { cboIncorpTown_Click(); });
}

void frmPage2::ConnectHiddenGrid() {
  Grid& g = grdOriginalCost;
  g.Change.connect([this](int col, int row) { grdOriginalCost_Change(col, row); });
  // The last parameter could refuse the move and is left untouched, so this handler only moves the
  // highlight and lets the cursor go where it was going.
  g.LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool&) {
    grdOriginalCost_LeaveCell(col, row, newCol, newRow);
  });
  // Runs the change handler for the active cell after a key is released, so the row total and the
  // stored cell follow the keyboard. It is held back while tracking is off.
  g.KeyUp.connect([this](int&, int) {
    if (program.Return().TrackingEnabled)
      grdOriginalCost_Change(grdOriginalCost.ActiveCol(), grdOriginalCost.ActiveRow());
  });
  g.GotFocus.connect([this] { grdOriginalCost_GotFocus(); });
  g.LostFocus.connect([this] { grdOriginalCost_LostFocus(); });
  g.KeyDown.connect([this](int& keyCode, int shift) { grdOriginalCost_KeyDown(keyCode, shift); });
  g.KeyPress.connect([this](int& keyAscii) { grdOriginalCost_KeyPress(keyAscii); });
  g.Advance.connect([this](bool forward) { grdOriginalCost_Advance(forward); });
}

void frmPage2::DirectorBoxGotFocus(MaskEdBox& box) {
  // The captured box is a member of this window, as is the signal, so the reference lives as long
  // as the handler that uses it.
  box.GotFocus.replace([this, &box] {
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    ScrollIntoView(FieldTop(box, &FrameSectionIIIE), box.Height());
    // Runs after the highlight, so that nothing the highlight does to the selection moves the
    // caret again. An empty box reads "___" and gets the caret in front; with one digit, as in
    // "5__", the test fails and the highlight stays.
    if (vb::Trim(box.Text()) == "___") box.SetSelStart(0);
  });
}

// ---- Loading ----

void frmPage2::Form_Load() {
  // The heading replaces as much of the design text as it is long, centred.
  RichTextBoxPage2Header.SetSelStart(0);
  // The box counts characters, so the byte length would ask for one position too many because of
  // the section sign.
  RichTextBoxPage2Header.SetSelLength(CharacterCount(kSectionIIIHeading));
  // The alignment is set while the old text is still selected. Once SetSelText has replaced it the
  // selection is used up, and aligning then would not be certain to cover the heading.
  RichTextBoxPage2Header.SetSelAlignment(rtfCenter);
  RichTextBoxPage2Header.SetSelText(kSectionIIIHeading);
  FillDefinitions();
  FillSectionIV();

  FillYesNo(cboSectionIIIABusiness);
  Picture1.SetTop(0);
  for (ComboBox* box : {&cboYesNoInVarevavaBusi, &cboSectionIIIBLLC, &cboSectionIIIC75, &cboSectionIIIDStateBenefit,
                        &cboSectionIVA20000, &cboSectionIVBJanuary1, &cboYesNoDisposeSellTransferALLOfProperty}) {
    // The lists have to be there before an answer can be picked. The two hidden combos of this
    // group are filled too, since their fields still belong to the return.
    FillYesNo(*box);
  }
  FillOlderInstructions();
  // Stays empty after loading: the towns depend on the county, and ChooseCounty fills them once
  // one is picked.
  cboIncorpTownPage2.Clear();
  cboCountyPage2.Clear();
  // The list was cleared just before, so loading the window a second time does not list the
  // counties twice.
  for (const std::string& county : program.TaxRateTable.Counties()) cboCountyPage2.AddItem(county);
  Picture1.Move(0, 0);
}

// Two breaks in a row leave an empty line between paragraphs. The last paragraph is put together
// from several runs because the configured address stands in its middle; the blanks at the start
// of the runs keep the words apart and must stay.
void frmPage2::FillDefinitions() {
  // The curly quotes are the form's own.
  RichTextRuns(RichTextBox7, kLabelFont)
      .AlignLeft()
      .Break()
      .Bold(
          "A [State benefit] means (1) a state capital grant funding totaling $1.00 million or more in a single "
          "fiscal year, (2) State tax credits totaling $1.00 million or in a single fiscal year; or (3) the "
          "receipt of a state contract with a total value of $1.00 million or more. A [State contract] means a "
          "contact that (a) resulted from a competitive procurement process and (b) is not federally funded in "
          "any way.")
      .Break()
      .Break()
      .Bold(
          "If you answered \u201cYes\u201d to Question B, C or D, please proceed to Question E. By proceeding to "
          "Question E, your signing of this Annual Report confirms, under penalties of perjury, that the entity "
          "filing this Annual Report is not required to submit a Corporate Diversity Addendum. Please see "
          "instructions for filing additional information.")
      .Break()
      .Break()
      .Bold("If you answered \u201cNo\u201d")
      .Bold(
          " to Question B, C or D, you are legally obligated to complete and return to VERU with this Annual "
          "Report, a Corporate Diversity Addendum that is required by COMAR 24.01.07. The Addendum and "
          "instructions for submitting the Addendum may be found at")
      // A blank keeps the address apart from the sentence before it.
      .Bold(" " + program.Deployment.stateFormsUrl)
      .Bold(
          " Failure to complete and return the Addendum to VERU may prohibit you from receiving certain State "
          "benefits. Please see instructions for additional information.")
      .Break()
      .Break();
}

// The runs and breaks also decide how far down question B stands, and the answer box beside it has
// a fixed position. The years named in the wording are plain text, not taken from a setting, so
// they stay as written until this text is edited.
void frmPage2::FillSectionIV() {
  RichTextRuns(RichTextBox5, kLabelFont)
      .AlignLeft()
      .Break()
      .Bold(
          "A. Does the business own, lease, or use personal property, including inventory, located in Varevava "
          "with a total original cost of $20,000 or more")
      .Break()
      .Break()
      .Break()
      .Bold(
          "If you answered \u201cYes\u201d, you must complete and include Section IV through Section 8 with this "
          "Annual Report")
      .Break()
      .Break()
      .Break()
      .Bold("B. Did the entity dispose, sell or transfer ANY of its business personal property prior to January 1?")
      .Break()
      .Break()
      .Break()
      .Bold(
          "If you answered \u201cNo\u201d to Question A and \u201cYes\u201d to Question B, and reported property "
          "in the prior year, or received an assessment, you must complete a Form SD-1 Section VIII and submit "
          "with the Annual Report to document the disposal, sale or transfer of ANY business personal property "
          "in 2024. *Note : Any disposal, sale or transfer of ANY business personal property will require "
          "completion of the SD-1.")
      .Break()
      .Break()
      .Bold(
          "If you answered \u201cNo\u201d to both Questions A and B, the Business Personal Property portion of "
          "the return may not have to be completed. By answering \u201cNo\u201d you are attesting to owning a "
          "sum total of personal property in Varevava with an original cost of less than $20,000 on January 1, "
          "2025.")
      .Break()
      .Break()
      .Break()
      .Bold("INITIAL OR SIGN HERE ______________________________________________________________")
      .Break()
      .Bold(
          "*Failure to initial or sign here may result in the rejection of your Form 1 and/or an estimated "
          "assessment.");
}

// The first three boxes are out of sight because they lie in the hidden dead-fields frame; the
// fourth was hidden by itself in DesignOlderInstructions.
void frmPage2::FillOlderInstructions() {
  // Older wordings of the same instructions, kept with the window and never shown.
  const DeploymentSettings& agency = program.Deployment;
  RichTextRuns(RichTextBoxPage2Notes, kLabelFont)
      .Run("Answer each question of Section III with ")
      .Bold("<Yes>")
      .Run(" or ")
      .Bold("<No>")
      .Run(". If you answered ")
      .Bold("<No>")
      .Run(" to Question A, proceed to Question E.");
  RichTextRuns(RichTextBoxPage2Notes2, kLabelFont)
      .Run("If you answered ")
      .Bold("<Yes>")
      .Run(" to Question B, C or D, proceed to Question E; no Corporate Diversity Addendum is required.");
  RichTextRuns(RichTextBoxPage2Notes3, kLabelFont)
      .Run("If you answered ")
      .Bold("<No>")
      .Run(
          " to Questions B, C and D, complete the Corporate Diversity Addendum and return it with this Annual "
          "Report.");
  // The agency's contact details come from the deployment settings, so a change of address or
  // telephone number needs no change here.
  RichTextRuns(RichTextBoxPage2Notes4, kLabelFont)
      .Run(agency.agencyPostalAddress)
      .Break()
      .Run("File online: " + agency.onlineFilingUrl)
      .Break()
      .Run(agency.agencyPhoneNumbers)
      .Break()
      .Run(agency.agencyEmailAddress);
  CentreAll(RichTextBoxPage2Notes4);
}

// ---- County and town ----

bool frmPage2::ChooseCounty(ComboBox& county, ComboBox& towns) {
  const std::string chosen = county.Text();
  // CountyCities below takes no argument and answers for the county set here, so this must come
  // first. It is done for an unchanged county too, because both county boxes share the one table
  // and the other may have set it since.
  program.TaxRateTable.SetCountyName(chosen);
  // The tag holds the county last chosen in this box. Picking the same one again gives false,
  // which keeps the chosen town and the custom rate.
  const bool changed = chosen != county.Tag();
  if (changed) {
    // The table's list starts with the county-only row's empty name: it goes to the end.
    towns.Clear();
    for (const std::string& town : program.TaxRateTable.CountyCities()) towns.AddItem(town);
    // The check keeps the removal from running on an empty list. A table list of "", A, B ends as
    // A, B, ""; an empty one ends as a single empty entry, so a blank town can still be picked.
    if (towns.ListCount() > 0) towns.RemoveItem(0);
    towns.AddItem("");
    program.Return().CustomTaxRateInUse = false;
  }
  // Must follow the comparison above; set earlier, the tag would equal the choice and no county
  // would count as changed.
  county.SetTag(chosen);
  return changed;
}

// Resets both halves together: the flag on the return that says a custom rate is in use, and the
// rate kept in the shown location. It does not test tracking, so the location is written either
// way.
void frmPage2::ClearCustomTaxRate() {
  program.Return().CustomTaxRateInUse = false;
  program.Return().ShownLocation().Let("CustomTaxRate", platform::Value(0));
}

void frmPage2::cboCountyPage2_Click() {
  // The location's rate is cleared only for a different county, while the mark below is set even
  // when the same county is picked again.
  if (ChooseCounty(cboCountyPage2, cboIncorpTownPage2)) ClearCustomTaxRate();
  program.MarkReturnChanged();
}

void frmPage2::cboCounty_Click() {
  ChooseCounty(cboCounty, cboIncorpTown);
  FieldOptions store;
  store.change = ChangeStyle::kStoreLocation;
  // Stores the county after the town list has been rebuilt, so the location receives it once the
  // cascade is complete.
  FieldChanged(cboCounty, store);
}

void frmPage2::cboIncorpTown_Click() {
  // Compares before the tag is updated on the next line; in the other order the names would agree
  // and the custom rate would outlive a change of town. Picking the same town again leaves the
  // rate alone.
  if (cboIncorpTown.Text() != cboIncorpTown.Tag()) ClearCustomTaxRate();
  cboIncorpTown.SetTag(cboIncorpTown.Text());
  FieldOptions store;
  store.change = ChangeStyle::kStoreLocation;
  FieldChanged(cboIncorpTown, store);
}

// ---- The hidden original-cost grid ----

void frmPage2::grdOriginalCost_Change(int col, int row) {
  // Marking and totalling come before the tracking test, so they run even while tracking is off;
  // only the two stores at the end are skipped then.
  program.MarkReturnChanged();
  Grid& g = grdOriginalCost;
  // Sums columns 2 to 8 of the changed row: 100 in column 2 and 250 in column 5 put 350 into
  // column 9. The total column is left out of its own sum.
  cells::WriteAmount(g, kGridTotalCol, row, g.SumValues(2, row, kGridTotalCol - 1, row));
  // Follows the sum, which gives 0 for a row without entries; clearing it keeps an empty row from
  // showing a zero total.
  DataEntry::ClearTotalIfRowEmpty(g, row, 2, kGridTotalCol - 1);
  if (!program.Return().TrackingEnabled) return;
  clsLocation& location = program.Return().ShownLocation();
  location.LetCell("grdOriginalCost", col, row, platform::Value(location_grid::CellValueText(g, col, row)));
  // The total is stored next to the changed cell, after it was recalculated, so the location does
  // not keep a total that belongs to the earlier amounts.
  location.LetCell("grdOriginalCost", kGridTotalCol, row,
                   platform::Value(location_grid::CellValueText(g, kGridTotalCol, row)));
}

void frmPage2::grdOriginalCost_LeaveCell(int oldCol, int oldRow, int newCol, int newRow) {
  cells::HighlightEntryCell(grdOriginalCost, &IsGridEntryCell, oldCol, oldRow, newCol, newRow);
}

void frmPage2::grdOriginalCost_GotFocus() {
  Grid& g = grdOriginalCost;
  // The scroll calculation takes 16-bit values, so the fraction is cut off and the number narrowed
  // first. The top counts from the frame around the grid, 2760 by design.
  const auto top = DataEntry::To16(vb::Fix(g.Top()));
  const auto height = DataEntry::To16(vb::Fix(g.Height()));
  VScroll1.SetValue(OffScreenScrollgrdOriginalCost(top, height, DataEntry::To16(VScroll1.Value())));
  // A grid last left in the year or total column restarts at column 2, row 1; a cursor in columns
  // 2 to 8 stays where it was.
  if (g.ActiveCol() == 1 || g.ActiveCol() == kGridTotalCol) g.SetActiveCell(2, 1);
  // Cell (1, 1) is a year label and not an entry cell, so it serves as a neutral place to come
  // from: only the cell now active is to be highlighted.
  grdOriginalCost_LeaveCell(1, 1, g.ActiveCol(), g.ActiveRow());
}

void frmPage2::grdOriginalCost_LostFocus() {
  // Leaving the grid brings the page to the property button, limited to the scroll bar's maximum.
  // The button's own click handler ends at the same position.
  VScroll1.SetValue(DataEntry::ClampScrollValue(DataEntry::To16(cmdBGPropertyDescription.Top()),
                                                DataEntry::To16(VScroll1.Max())));
}

void frmPage2::grdOriginalCost_KeyDown(int& keyCode, int /*shift*/) {
  Grid& g = grdOriginalCost;
  // Column 8, row 8 is the last entry cell and has no entry column after it, so Enter or Down
  // there sends a Tab to hand the focus to the next control.
  if ((keyCode == vbKeyReturn || keyCode == vbKeyDown) && g.ActiveCol() == kGridTotalCol - 1 &&
      g.ActiveRow() == kGridRows) {
    program.ui().SendKeys("{TAB}");
  }
  // The cursor goes to row 1 of the next column; the key's own move is spent on that.
  const shared_page::ColumnWalk walk{.lastRow = kGridRows, .lastCol = 0, .maxCol = kGridTotalCol, .topRow = 1};
  int left = 0;
  // Enter in column 3, row 8 makes column 4, row 1 active and puts 3 into left. The key is then
  // cleared, since the grid would otherwise carry out its own move from row 1 as well.
  if (shared_page::WalkToNextColumn(g, keyCode, walk, left) == shared_page::WalkResult::kNextColumn) {
    keyCode = 0;
    // The walk moved the cursor by code, so the highlight is moved by calling the handler directly
    // with the cell that was left and the one now active.
    grdOriginalCost_LeaveCell(left, kGridRows, g.ActiveCol(), 1);
  }
}

void frmPage2::grdOriginalCost_Advance(bool /*forward*/) {
  Grid& g = grdOriginalCost;
  const int col = g.ActiveCol();
  // Acts on the active cell alone and not on the direction given. Below row 1 the grid's own move
  // is enough, and from column 1 there is no column further left. From column 4, row 1 the cursor
  // goes to column 3, row 8.
  if (g.ActiveRow() != 1 || col <= 1) return;
  g.SetActiveCell(col - 1, kGridRows);
  grdOriginalCost_LeaveCell(col, 1, col - 1, kGridRows);
}

void frmPage2::grdOriginalCost_KeyPress(int& keyAscii) {
  Grid& g = grdOriginalCost;
  const int col = g.ActiveCol();
  // A row below 1 would point outside the data, so it is raised to the first row before it is used
  // to store or recalculate.
  const int row = std::max(g.ActiveRow(), 1);
  if (col == 1) return;
  if (keyAscii == vbKeySpace) {
    // The clearing comes before the recalculation, so the emptied cell no longer counts in the row
    // total. The total column gets the message instead, because its value comes from the other
    // cells.
    program.entry().ClearActiveGridCellIfAllowed(g, "grdOriginalCost");
    if (col == kGridTotalCol) {
      program.ui().MsgBox(form4::ComputationalCellMessage(), vbInformation);
    } else {
      grdOriginalCost_Change(col, row);
    }
    // Uses up the space, so it is not typed into the cell that was just emptied.
    keyAscii = 0;
  }
  if (!program.Return().TrackingEnabled) return;
  // Stores the text the cell holds at this moment. A character just pressed is not in it yet, and
  // arrives with the later Change or KeyUp.
  program.Return().ShownLocation().LetCell("grdOriginalCost", col, row,
                                           platform::Value(location_grid::CellValueText(g, col, row)));
}

void frmPage2::cmdBGPropertyDescription_Click() {
  // The B-G description note, beside the page like the other note windows.
  PageWindow& note = program.Windows().Window("frmNoteBGPropertyDescription");
  // The note is fetched by name and may already be open behind others, so it is brought to the
  // front and fitted again to the main window's present size before it is shown.
  note.ZOrder(0);
  mdiMain& main = program.MainWindow();
  note.Move(0, 0, main.SSTab1.Width(), main.ScaleHeight());
  note.Show();
  VScroll1.SetValue(DataEntry::ClampScrollValue(DataEntry::To16(cmdBGPropertyDescription.Top()),
                                                DataEntry::To16(VScroll1.Max())));
}

void frmPage2::mskPage2Amount2Manuf_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    // The page goes back to its top before the next one is shown, so it does not reappear scrolled
    // down to the hidden amounts.
    VScroll1.SetValue(0);
    program.Windows().Window("frmPage3").Show();
    // Tabs count from 0, so 2 selects the third tab, keeping the tab strip in step with the window
    // just shown.
    program.MainWindow().SSTab1.SetTab(2);
    keyAscii = 0;
  }
  // Runs for Enter as well, but the key is 0 by then, so the filter has no keystroke left to
  // judge.
  program.entry().FilterDigitKey(keyAscii);
}

std::int32_t frmPage2::OffScreenScrollgrdOriginalCost(std::int16_t fieldTop, std::int16_t fieldHeight,
                                                      std::int16_t scrollValue) {
  // Adds only this grid's fixed position to the shared calculation; the sizes and the present
  // scroll value come from the focus handler, which writes the result back to the scroll bar.
  return cells::GridScrollValue(program, fieldTop, fieldHeight, scrollValue, kGridScrollPosition);
}

// ---- The addendum's web page ----

void frmPage2::cmdDiversityAddendum_Click() { OpenWebPage(program.Deployment.stateFormsUrl); }

}  // namespace varno::corporate
