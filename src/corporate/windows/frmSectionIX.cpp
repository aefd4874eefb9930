/*
 * Builds the signature page: a declaration, an officer block and a preparer block on top of a
 * shared base page, and a long instruction text below them. The constructor designs the page and
 * connects its events; the instruction text is written later, when the page loads. That text is
 * held as lists of parts, which one writer turns into formatted runs. A button fills the officer
 * block from the officer fields of the frmSectionV window.
 */
#include "corporate/windows/frmSectionIX.h"

#include <string>
#include <vector>

#include "corporate/windows/design.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

// One part of the instructions: its text, the line breaks after it, and its look.
struct InstructionPart {
  // The lists below fill these members by position, so their order matters. A part that gives just
  // text and breaks is left-aligned, size 8 and not underlined. One break ends the line, two leave
  // one blank line after it, three leave two.
  std::string text;
  int breaks;
  int alignment = rtfLeft;
  double size = 8;
  bool underline = false;
};

// The list is built anew on each call, so it takes the year that YearText gives at that moment.
// With "2024" the first sentence reads "prior to January 1, 2024".
std::vector<InstructionPart> ReminderAndPenalties() {
  const std::string year = YearText();
  return {
      {"IMPORTANT REMINDER", 2, rtfCenter, 10},
      {"If you discontinued business prior to January 1, " + year +
           ", notify the Department immediately stating to whom and date all personal property was sold. If "
           "business is sold between January 1, " +
           year + " and July 1, " + year +
           ", submit Bill of Sale, including value of all personal property, name and address of the buyer, on or "
           "before October 1, " +
           year + ".",
       3},
      {"PENALTY CLAUSES", 2, rtfCenter, 8, true},
      {"1. An entity which files an annual return postmarked after the due date of April 15th is subject to a late "
       "filing penalty of 1/10 of one percent of the county assessment, plus interest of 2% of that penalty for each "
       "30 days or part of 30 days that the return is late.",
       2},
      {"2. Do not prepay any anticipated penalty. The Dept. will be the entity for any late filed penalty owed.", 2},
      {"3. Entities which fail to file this report will receive estimated assessments of twice the estimated value "
       "of their personal property, and may forfeit their Varevava charter or their right to do business in "
       "Varevava.",
       2},
  };
}

// The asterisks tie each category to one of the three closing footnotes, so headings and footnotes
// must change together. Category D carries two, which leads to the 5% minimum; Category G carries
// three, which leads to 25%.
std::vector<InstructionPart> DepreciationCategories() {
  return {
      {"CATEGORY A 10% per annum*", 1},
      {"All property not specifically listed below.", 2},
      {"SPECIAL DEPRECIATION RATES (Use of the rates listed below apply only to the items specifically listed. Use "
       "Category A for other assets.)",
       2},
      {"CATEGORY B 20% per annum*", 1},
      {"Mainframe computers originally costing $500,000 or more.", 2},
      {"CATEGORY C 20% per annum*", 1},
      {"Autos (unlicensed), bowling alley equipment, brain scanners, cable television equipment, car wash "
       "equipment, computers other than mainframes, electronic testing equipment, glassware, hand tools, laboratory "
       "equipment, medical and dental equipment, mobile telephones, office machines, photocopiers, rental "
       "furniture, video equipment, x-ray equipment.",
       2},
      {"CATEGORY D 30% per annum** ", 1},
      {"Data processing equipment, canned software.", 2},
      {"CATEGORY E 33 1/3% per annum*", 1},
      {"Blinds, carpets, drapes, shades. The following applies to equipment rental companies only: rental stereo "
       "and radio equipment, rental televisions, rental video cassette recorders and rental video tapes.",
       2},
      {"CATEGORY F 50% per annum*", 1},
      {"Pinball machines, rental tuxedos, rental uniforms, video games.", 2},
      {"CATEGORY G 5% per annum*** Boats, ships, vessels,(over100 feet).", 3},
      {"LONG-LIVED ASSETS", 1},
      {"Property determined by the Department to have an expected life in excess of 10 years at the time of "
       "acquisition shall be depreciated at an annual rate as specified by the Department.",
       2},
      {"* Subject to a minimum assessment of 10% of the original cost.", 1, rtfCenter},
      {"** Subject to a minimum assessment of 5% of the original cost.", 1, rtfCenter},
      {"***Subject to a minimum assessment of 25% of the original cost", 1, rtfCenter},
  };
}

// Writes the parts bold, each followed by its breaks, and aligns the paragraphs each part wrote.
void WriteParts(RichTextRuns& runs, RichTextBox& box, const std::vector<InstructionPart>& parts) {
  // The document length before and after a run gives the range to align. If the text is 100
  // characters long and "IMPORTANT REMINDER" adds 18, the selection starts at 100 and covers 18.
  // Each part sets its own alignment, left included, so a centred heading does not pass its
  // alignment on to the text after it.
  for (const InstructionPart& part : parts) {
    const long from = box.Document().Length();
    RunLook look;
    look.bold = true;
    look.underline = part.underline;
    look.size = part.size;
    runs.Run(part.text, look);
    box.SetSelStart(from);
    box.SetSelLength(box.Document().Length() - from);
    box.SetSelAlignment(part.alignment);
    // The breaks keep the part's size and weight but drop the underline, so it ends with the
    // heading's words.
    look.underline = false;
    for (int i = 0; i < part.breaks; ++i) runs.Run(kCrLf, look);
  }
}

}  // namespace

// Design must come before Connect, since connecting a block reads the position of its frame.
frmSectionIX::frmSectionIX(Program& program)
    : SignatureBlocksPage(program, "frmSectionIX", "SectionIX", "SECTION IX - ALL BUSINESS ENTITIES COMPLETE", 13541,
                          30000, 1680, 7080) {
  SetCaption("frmSectionIX");
  Design();
  TodayButtonsLast();
  Connect();
}

void frmSectionIX::Design() {
  DesignLabel(Label5,
              "By signing this form below, you declare and attest, under penalty of perjury, and pursuant to "
              "Tax-Property Article §1-201 of the Annotated Code of Varevava, that the statements made in this "
              "Form #1, including any accompanying forms, schedules, and/or statements, have been examined by you "
              "and, to the best of your knowledge and belief, is a true, correct, and complete.",
              240, 960, 12400, 720);
  // The declaration is set in regular weight, in contrast to the instructions, which are written
  // bold.
  Label5.SetFontBold(false);
  officer.DesignFillButton(cmdGetCorporateOfficer, "Get Corporate Officer Info Page 3");
  DesignRichLabel(RichTextBox1, 240, 12240, 12400, 12000);
}

void frmSectionIX::Connect() {
  Load.connect([this] { Form_Load(); });
  ConnectBlock(officer);
  ConnectBlock(preparer);
  cmdGetCorporateOfficer.Click.connect([this] { cmdGetCorporateOfficer_Click(); });
}

void frmSectionIX::ConnectBlock(SignatureBlock& block) {
  // Every field highlights without scrolling; the first and the last field of the block (name and
  // phone) first bring the block's frame to the top. Every change marks the return changed, the
  // date box keeps whatever is typed, and the masked boxes filter a double quote like text boxes.
  FieldOptions inBlock;
  inBlock.frame = &block.frame;
  inBlock.focus = FocusStyle::kHighlightOnly;
  inBlock.validateDate = false;
  for (TextBox* box : {&block.txtName, &block.txtAddress1, &block.txtAddress2, &block.txtCity, &block.txtState,
                       &block.txtZipCode, &block.txtEmailAddress}) {
    UseTextBox(*box, inBlock);
  }
  // A copy, so the masked boxes share the frame, focus style and date setting, while the extra key
  // filter stays out of the text boxes' options.
  FieldOptions masked = inBlock;
  masked.keyFilter = DoubleQuoteFilter();
  for (MaskEdBox* box : {&block.mskDate, &block.mskPhoneNumber}) UseMaskedBox(*box, masked);
  // The frame's top is read here, once, and not at the time of focus. A frame moved after this
  // point would still be scrolled to by its old position.
  JumpOnFocus(block.txtName, block.frame.Top());
  JumpOnFocus(block.mskPhoneNumber, block.frame.Top());
}

void frmSectionIX::cmdGetCorporateOfficer_Click() {
  // Fields are paired by index, so both lists must run in the same order and the source must have
  // at least as many entries as the target. Each target value is overwritten, even by an empty
  // one. The copy is made per click; later edits in the other window do not follow.
  auto from = program.Windows().WindowAs<frmSectionV>("frmSectionV").officer.Fields();
  auto to = officer.Fields();
  for (std::size_t i = 0; i < to.size(); ++i) to[i]->SetDefaultValue(from[i]->DefaultValue());
}

void frmSectionIX::Form_Load() {
  Picture1.Move(0, 0);
  FillInstructions();
}

void frmSectionIX::FillInstructions() {
  // Both lists go through the same writer, so the depreciation categories continue where the
  // penalty clauses end.
  RichTextRuns runs(RichTextBox1, kLabelFont);
  WriteParts(runs, RichTextBox1, ReminderAndPenalties());
  WriteParts(runs, RichTextBox1, DepreciationCategories());
  // Writing leaves the selection at the last part; this puts it back to the start of the text.
  RichTextBox1.SetSelStart(0);
}

}  // namespace varno::corporate
