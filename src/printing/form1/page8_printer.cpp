/*
 * Draws page 8 in portrait from top to bottom. The department ID and the two signature lines stand
 * at fixed heights, while the reminder, the penalty clauses, the categories and the notes follow
 * one another at the current line, so the order of calls in DrawPage8 decides the layout and a
 * longer text pushes down what comes after it. The two parts are linked by the top of the
 * preparer's captions, which SignatureValues returns and Reminder starts from.
 */
#include "printing/form1/page8_printer.h"

#include <array>
#include <span>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSectionIX.h"
#include "printing/form1/form1_page_parts.h"
#include "printing/form1/page3_printer.h"
#include "printing/page_drawing.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

// Ladder steps of this page.
constexpr int kSmall = 12;    // 7.44 pt: clauses and categories
constexpr int kText = 15;     // 9.3 pt: attestation, captions and reminder
constexpr int kHeading = 17;  // 10.54 pt: headings

constexpr double kLeft = 11;    // left edge of the page's text
constexpr double kRight = 199;  // right edge of the signature rules and the centred headings

// One signature line: its rule, where its captions stand, and where its values end.
struct SignatureLine {
  double rule;        // line y of the rule and of the values
  double captionTop;  // top y of the captions
  double spaceTop;    // the top of the room above the rule that the values may take
  const char* signatureCaption;
};
// The room above the rule is 54 - 49 = 5 units for the taxpayer's values and 67 - 59 = 8 for the
// preparer's; both sets of captions start 1 unit below their rule.
constexpr SignatureLine kTaxpayerLine{54, 55, 49, "X Taxpayer's Signature"};
constexpr SignatureLine kPreparerLine{67, 68, 59, "X Preparer's Signature"};

// Caption and value columns of a signature line.
constexpr double kDateX = 60;
constexpr double kNameCaptionX = 92;
constexpr double kContactCaptionX = 144;
// The value bands start left of their captions (80 against 92, 124 against 144), which leaves more
// width for long names and email addresses. The name band has to end before 124, where the contact
// band begins.
constexpr double kNameLeft = 80, kNameRight = 120;
constexpr double kContactLeft = 124, kContactRight = 199;

// Holds the program and the window by reference, so it must not outlive them; it is built for a
// single drawing of the page.
struct Page8 : FormPageWriter {
  Program& program;
  corporate::frmSectionIX& window;

  // This name hides the base's Lines, so the call has to be qualified to reach it.
  void Lines(std::span<const std::string_view> lines) { FormPageWriter::Lines(kLeft, lines); }
  void Centred(std::string_view text) { PrintCenteredBetween(t, kLeft, kRight, xf(), text); }
};

void DepartmentId(Page8& p) {
  PrintDepartmentIdLine(p, 24.5, 28, corporate::frmPage1::Of(p.program).txtDepartmentIDNumber.Text());
  p.t.SetFontBold(false);
  p.BlankLine();
}

// Sets no vertical position of its own: the heading starts where DepartmentId left the cursor,
// after its blank line.
void Heading(Page8& p) {
  p.Font(kHeading, true);
  p.PrintFrom(kLeft, "SECTION IX – ALL ENTITIES MUST COMPLETE");
  p.Font(kText, false);
  const std::array<std::string_view, 3> attestation{
      "By signing this form below, you declare and attest, under penalty of perjury, and pursuant to Tax-Property "
      "Article §1-201 of the",
      "Annotated Code of Varevava, that this Form 1, including its accompanying forms and schedules, has been "
      "examined by you",
      "and that to the best of your knowledge and belief it is a true, correct, and complete return."};
  p.Lines(attestation);
}

// A masked box's text, or nothing when no character was entered into it (the mask's
// placeholders and separators alone are no value).
std::string EnteredText(const platform::ui::MaskEdBox& box) { return box.ClipText().empty() ? "" : box.Text(); }

// The rule, the captions and the values of one signature line; returns the captions' top.
double SignatureValues(Page8& p, const SignatureLine& line, corporate::SignatureBlock& block) {
  p.Line(kLeft, line.rule, kRight, line.rule);
  p.Font(kText, true);
  // Already scaled here, and returned in that form, so the caller must not apply the y factor to
  // it again.
  const double top = line.captionTop * p.yf();
  p.t.SetCurrentY(top);
  // Stay keeps the first three captions on one line; the fourth is printed without it and ends the
  // line.
  p.PrintFrom(kLeft, line.signatureCaption, pp::LineEnd::Stay);
  p.PrintFrom(kDateX, "Date", pp::LineEnd::Stay);
  p.PrintFrom(kNameCaptionX, "Print Name", pp::LineEnd::Stay);
  p.PrintFrom(kContactCaptionX, "Phone # & email address");
  const std::string date = EnteredText(block.mskDate);
  if (!date.empty()) PrintBoldLabel(p.t, kDateX, line.rule, p.xf(), p.yf(), date);
  PrintBoldFitted(p.t, kNameLeft, kNameRight, line.rule, p.xf(), p.yf(), block.txtName.Text(), line.spaceTop);
  // A phone box that holds nothing but mask characters has become an empty string here, so it
  // counts as an empty part and the email address stands alone.
  const std::array<std::string, 2> contact{EnteredText(block.mskPhoneNumber), block.txtEmailAddress.Text()};
  const std::string joinedText = JoinNonEmptyParts(contact);
  PrintBoldFitted(p.t, kContactLeft, kContactRight, line.rule, p.xf(), p.yf(), joinedText, line.spaceTop);
  return top;
}

void Reminder(Page8& p, double preparerTop) {
  p.Font(kHeading, true);
  p.t.SetCurrentX(0);
  // The captions' top is already scaled, so just the 7 takes the factor: 68 x yf + 7 x yf puts the
  // cursor at 75 x yf, before the blank line moves it on.
  p.t.SetCurrentY(preparerTop + 7 * p.yf());
  p.BlankLine();
  p.Centred("IMPORTANT REMINDER");
  p.Font(kText, false);
  p.BlankLine();
  const std::string year = YearText();
  // The three texts live in named strings because the views in the array below do not own their
  // characters; building the texts inside that array would leave views of destroyed temporaries.
  const std::string first = "If you discontinued business prior to January 1, " + year +
                            ", notify the Department immediately stating to whom and date all";
  const std::string second =
      "assets were sold or transferred. If the business was sold between January 1 and July 1, " + year +
      ", submit a copy of";
  const std::string third = "the bill of sale with the name and address of the buyer by October 1, " + year + ".";
  const std::array<std::string_view, 3> lines{first, second, third};
  p.Lines(lines);
  p.BlankLine();
}

void PenaltyClauses(Page8& p) {
  p.Font(kText, true);
  p.t.SetFontUnderline(true);
  p.Centred("PENALTY CLAUSES");
  p.t.SetFontUnderline(false);
  p.t.SetFontBold(false);
  p.BlankLine();
  p.Font(kSmall, false);
  const std::array<std::string_view, 3> lateFiling{
      "1. An entity which files an annual return postmarked after the due date of April 15th, will receive an initial "
      "penalty",
      "of 1/10 of one percent of the county assessment, and an additional penalty of 2% of the initial penalty for "
      "each 30 days or",
      "part thereof that the return is late."};
  const std::array<std::string_view, 1> prepaying{
      "2. Do not prepay any anticipated penalty. The Dept. will be the entity for any late filed penalty owed."};
  const std::array<std::string_view, 2> notFiling{
      "3. Entities which fail to file this report will receive estimated assessments of twice the estimated value of "
      "their property",
      "and will be subject to the forfeiture of their Varevava charter or right to do business in Varevava."};
  // The arrays hold 3, 1 and 2 lines, so each is turned into a span of run-time length to share
  // one loop.
  for (std::span<const std::string_view> clause :
       {std::span<const std::string_view>(lateFiling), std::span<const std::string_view>(prepaying),
        std::span<const std::string_view>(notFiling)}) {
    p.Lines(clause);
    p.BlankLine();
  }
  p.BlankLine();
}

// A depreciation entry: its heading line (or none) and the lines that follow it.
struct Category {
  std::string_view heading;
  // Places that an entry does not use stay empty views and are skipped when printing, so an entry
  // may have fewer than five lines.
  std::array<std::string_view, 5> lines;
};
// The count is part of the type: a tenth entry needs the 9 raised, and removing an entry without
// lowering it leaves an empty one that still prints a blank line.
constexpr std::array<Category, 9> kCategories{{
    {"CATEGORY A 10% per annum*", {"All property not specifically listed below."}},
    {"",
     {"SPECIAL DEPRECIATION RATES (Use of the rates listed below apply only to the items specifically listed. Use "
      "Category A for other assets.)"}},
    {"CATEGORY B 20% per annum*", {"Mainframe computers originally costing $500,000 or more."}},
    {"CATEGORY C 20% per annum*",
     {"Autos (unlicensed), bowling alley equipment, brain scanners, cash registers, electronic testing equipment,",
      "fitness and exercise equipment, glassware, hand tools, linens, mobile telephones, molds, patterns, pinsetters,",
      "photocopiers, rental clothing other than tuxedos and uniforms, rental furniture and appliances, sound recording",
      "equipment, television sets, trucks (unlicensed), video cassette and disc rentals, video recorders and players,",
      "and x-ray equipment."}},
    {"CATEGORY D 30% per annum**", {"Data processing equipment, canned software."}},
    {"CATEGORY E 33 1/3% per annum*",
     {"Blinds, carpets, drapes, shades.",
      "Computer-controlled equipment, personal computers and their peripherals, and rental video tapes and discs."}},
    {"CATEGORY F 50% per annum*", {"Pinball machines, rental tuxedos, rental uniforms, video games."}},
    {"CATEGORYG5% perannum***Boats, ships, vessels,(over100 feet).", {}},
    {"LONG-LIVED ASSETS",
     {"Property determined by the Department to have an expected life in excess of 10 years, such as pipelines,",
      "rail cars, and transmission equipment, is depreciated at the rate the Department finds for that property."}},
}};

// Category E, for example, takes four lines: its heading, two lines of text and the blank line.
// The entry on special rates has no heading and takes two.
void DepreciationCategories(Page8& p) {
  p.Font(kSmall, false);
  for (const Category& c : kCategories) {
    if (!c.heading.empty()) p.PrintFrom(kLeft, c.heading);
    for (std::string_view line : c.lines) {
      if (!line.empty()) p.PrintFrom(kLeft, line);
    }
    p.BlankLine();
  }
}

void MinimumAssessmentNotes(Page8& p) {
  p.Font(kSmall, false);
  p.BlankLine();
  for (std::string_view note : {"* Subject to a minimum assessment of 10% of the original cost.",
                                "** Subject to a minimum assessment of 5% of the original cost.",
                                "***Subject to a minimum assessment of 25% of the original cost."}) {
    p.Centred(note);
  }
}

void DrawPage8(Page8& p) {
  MakeTextTransparent(p.t);
  PrintForm1YearBox(p.t, p.page);
  DepartmentId(p);
  Heading(p);
  SignatureValues(p, kTaxpayerLine, p.window.officer);
  // The reminder follows the lower of the two signature lines, so the top returned for the
  // taxpayer's line is not needed.
  const double preparerTop = SignatureValues(p, kPreparerLine, p.window.preparer);
  Reminder(p, preparerTop);
  PenaltyClauses(p);
  DepreciationCategories(p);
  MinimumAssessmentNotes(p);
  PrintPageFooter(p, p.program.Deployment.agencyWebAddress, 8);
}

}  // namespace

void PrintForm1Page8(Program& program, pp::PrintTarget& target) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), kPage8PrintErrorWhat, [&] {
    // The window is looked up inside the callback, so a failed lookup is handled like a failure
    // while drawing.
    Page8 p{{target, page}, program, program.Windows().WindowAs<corporate::frmSectionIX>("frmSectionIX")};
    DrawPage8(p);
  });
}

}  // namespace varno::printing
