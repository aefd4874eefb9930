/*
 * Lays out the second sheet of the form as text flowing down the page. Each section function
 * prints from the target's current Y and leaves it where the next one starts, so the calling order
 * is the layout. Horizontal positions are form units multiplied by xf at drawing time, while a Y
 * read back from the target is a page position already and must not be scaled again. Answer
 * squares are drawn after their text, from line tops noted while printing, and the text position
 * is then set again.
 */
#include "printing/form1/page2_printer.h"

#include <array>
#include <cctype>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "platform/basic/runtime.h"
#include "printing/form1/form1_page_parts.h"
#include "printing/form1/page3_printer.h"
#include "printing/page_drawing.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using platform::ui::ComboBox;

// Ladder steps of this page.
constexpr int kSmall = 13;    // 8.06 pt: definitions and the Section IV notice
constexpr int kText = 14;     // 8.68 pt: questions and guidance
constexpr int kLetter = 15;   // 9.3 pt: question letters
constexpr int kHeading = 17;  // 10.54 pt: section headings

// Left edges of the running text: letters and guidance, and the questions' own text.
constexpr double kLetterX = 6;
constexpr double kQuestionX = 15;

// The Yes/No squares (x from, x to) and their labels, and the squares' height.
constexpr double kYesLeft = 178, kYesRight = 181, kYesLabelX = 182;
constexpr double kNoLeft = 190, kNoRight = 193, kNoLabelX = 194;
// Scaled by yf, while the squares' width of 3 (178 to 181) is scaled by xf, so they are truly
// square only when both factors are equal.
constexpr double kSquareHeight = 3;

// Question E's rules.
constexpr double kDirectorsRuleLeft = 55, kDirectorsRuleRight = 70;
constexpr double kFemaleDirectorsLabelX = 120;
constexpr double kFemaleRuleLeft = 170, kFemaleRuleRight = 185;

// The initials rule.
constexpr double kInitialsRuleLeft = 55, kInitialsRuleRight = 185;

// Everything the page needs while it draws: the target, its factors and ladder, the windows.
struct Page2 : FormPageWriter {
  Program& program;
  corporate::frmPage2& window;

  // "Yes" and "No" on the line whose top is `top`, ending the line.
  void YesNoLabels(double top) {
    // Sets the line's top again so that both labels share the line with the question's text
    // already printed there; "No" is printed without Stay and so moves the position to the next
    // line.
    t.SetCurrentY(top);
    PrintFrom(kYesLabelX, "Yes", pp::LineEnd::Stay);
    PrintFrom(kNoLabelX, "No");
  }
};

// The two squares of an answer whose text line starts at the page position `top`, the one that
// the combo box's answer names crossed.
void YesNoSquares(Page2& p, double top, const ComboBox& answer) {
  // Only the height is scaled, since the top was read from the target. With a top of 100 and a yf
  // of 2 the bottom is 100 + 3 × 2 = 106.
  const double bottom = top + kSquareHeight * p.yf();
  // Upper case makes "Yes" and "YES" equal. An empty answer, or any other text, matches neither
  // square and leaves both uncrossed.
  const std::string said = platform::vb::UCase(answer.Text());
  struct Square {
    double left, right;
    const char* answer;
  };
  for (const Square& s : {Square{kYesLeft, kYesRight, "YES"}, Square{kNoLeft, kNoRight, "NO"}}) {
    p.t.Box(s.left * p.xf(), top, s.right * p.xf(), bottom);
    // The top is a page position already: only x is scaled.
    if (said == s.answer) DrawBoxCross(p.t, s.left, top, s.right, bottom, p.xf(), 1);
  }
}

void DepartmentId(Page2& p) {
  PrintDepartmentIdLine(p, 29.5, 33, corporate::frmPage1::Of(p.program).txtDepartmentIDNumber.Text());
}

void SectionIIIHeading(Page2& p) {
  p.Font(kHeading, true);
  p.t.SetCurrentY(39 * p.yf());
  p.PrintFrom(kLetterX, "SECTION III – Completion Required Pursuant to MD Code, Tax Property Article §11-101");
  p.BlankLine();
}

// A question's letter, bold, staying on the line; the question's text follows at 8.68.
void QuestionLetter(Page2& p, std::string_view letter) {
  // The letter stays on the line, so CurrentY is still that line's top when this returns;
  // QuestionWithAnswerOnFirstLine relies on that. The font is switched last, ready for the
  // question's text.
  p.Font(kLetter, true);
  p.PrintFrom(kLetterX, letter, pp::LineEnd::Stay);
  p.Font(kText, false);
}

// Question A; returns the top of its answer line (the third).
double QuestionA(Page2& p) {
  QuestionLetter(p, "A.");
  p.PrintFrom(
      kQuestionX,
      "Is this business a (1) commercial enterprise or business that is formed in Varevava or does business in");
  p.PrintFrom(
      kQuestionX,
      "Varevava, or (2) a corporation, foundation, school, hospital, or other legal entity for which none of the");
  // Read after two finished lines and before the third is printed, which makes it the third line's
  // top. Reading it after YesNoLabels would put the squares one line too low.
  const double top = p.t.CurrentY();
  p.PrintFrom(
      kQuestionX,
      "earnings inure to the benefit of any private shareholder or individual holding an interest in the entity?",
      pp::LineEnd::Stay);
  p.YesNoLabels(top);
  p.BlankLine();
  return top;
}

void GuidanceForA(Page2& p) {
  // The sentence is printed in pieces: PrintFrom sets the left edge for the first, and the plain
  // Print calls go on from where the previous piece ended because of Stay. The last piece drops
  // Stay to finish the line.
  p.Font(kText, false);
  p.PrintFrom(kLetterX, "If you answered “", pp::LineEnd::Stay);
  p.t.Print("No", pp::LineEnd::Stay);
  p.t.Print(
      "” to Question A, please proceed to Question E. By proceeding to Question E, your signing of this Annual Report");
  p.PrintFrom(
      kLetterX,
      "confirms, under penalties of perjury, that the entity filing this Annual Report Is not required to submit a "
      "Corporate Diversity Addendum.");
  p.PrintFrom(kLetterX, "Please see Instructions for additional information. If you answered “", pp::LineEnd::Stay);
  p.t.Print("Yes", pp::LineEnd::Stay);
  p.t.Print("” to Question A, please proceed to Questions B, C, and D.");
  p.BlankLine();
}

struct YesNoQuestion {
  std::string_view letter;
  std::string_view firstLine;
  std::string_view secondLine;  // empty: a one-line question
};
// The order is fixed by QuestionsAToD, which stores the top of entry i at tops[i + 1] and pairs it
// with the answer of the same index.
constexpr std::array<YesNoQuestion, 3> kQuestionsBToD{{
    {"B.", "Is this business a limited liability company (LLC) owned by a single member?", ""},
    {"C.", "Is this business a privately held company with at least 75% of the company’s shareholders",
     "who are family members?"},
    {"D.", "Is this business an entity that (1) has an annual operating budget or annual sales less than",
     "$5,000,000; and (d) does not qualify or seek to qualify for a “State benefit” as defined below:"},
}};

// One of questions B to D with "Yes" and "No" on its first line; returns that line's top.
double QuestionWithAnswerOnFirstLine(Page2& p, const YesNoQuestion& q) {
  QuestionLetter(p, q.letter);
  const double top = p.t.CurrentY();
  p.PrintFrom(kQuestionX, q.firstLine, pp::LineEnd::Stay);
  p.YesNoLabels(top);
  if (!q.secondLine.empty()) p.PrintFrom(kQuestionX, q.secondLine);
  p.BlankLine();
  return top;
}

// Questions A to D with their squares; the position ends below D's blank line.
void QuestionsAToD(Page2& p) {
  corporate::frmPage2& w = p.window;
  std::array<double, 4> tops{};
  tops[0] = QuestionA(p);
  GuidanceForA(p);
  for (size_t i = 0; i < kQuestionsBToD.size(); ++i) tops[i + 1] = QuestionWithAnswerOnFirstLine(p, kQuestionsBToD[i]);
  // The squares go back up the page, as far as question A, so the end of the text is kept here and
  // restored after the loop. The definitions then start below question D, wherever the drawing
  // left the position.
  const double resume = p.t.CurrentY();
  // Must run A, B, C, D like tops: index 2, for instance, joins the top of C's line with
  // cboSectionIIIC75. A swapped pair would print one question's answer beside another.
  const std::array<const ComboBox*, 4> answers{&w.cboSectionIIIABusiness, &w.cboSectionIIIBLLC, &w.cboSectionIIIC75,
                                               &w.cboSectionIIIDStateBenefit};
  for (size_t i = 0; i < answers.size(); ++i) YesNoSquares(p, tops[i], *answers[i]);
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(resume);
}

void DefinitionsAndConsequences(Page2& p) {
  p.Font(kSmall, false);
  // Kept as a named string because noToAll below holds only a view of it, and that view has to
  // stay valid until the last Lines call.
  const std::string formsLine =
      "Department’s forms page at " + p.program.Deployment.stateFormsUrl + " or by contacting the Department.";
  const std::array<std::string_view, 3> definitions{
      "A ‘State benefit” means (1) a state capital grant funding totaling $1.00 million or more, or (2) a State contract "
      "with",
      "a value of $1.00 million or more. A “State contract” means a contract for goods, services, construction or "
      "leases",
      "entered into by a unit of the State government, as further defined in the Instructions."};
  const std::array<std::string_view, 3> yesToAny{
      "If you answered “Yes” to Question B, C or D, please proceed to Question E.",
      "By proceeding to Question E, your signing of this Annual Report confirms, under penalties of perjury, that the",
      "entity filing this Annual Report is not required to submit a Corporate Diversity Addendum."};
  const std::array<std::string_view, 4> noToAll{
      "If you answered “No” to Question B, C and D, you are legally obligated to complete and return to VERU",
      "a Corporate Diversity Addendum with this Annual Report. The Corporate Diversity Addendum is available on the",
      formsLine,
      "Failure to submit the Corporate Diversity Addendum may result in the rejection of this Annual Report."};
  p.Lines(kLetterX, definitions);
  p.BlankLine();
  p.Lines(kLetterX, yesToAny);
  p.BlankLine();
  p.Lines(kLetterX, noToAll);
  p.BlankLine();
  p.t.SetFontBold(true);
}

void QuestionE(Page2& p) {
  p.Font(kText, true);
  p.PrintFrom(kLetterX, "E.", pp::LineEnd::Stay);
  p.PrintFrom(kQuestionX,
              "Required information for certain corporations. Please see instructions for more information.");
  p.PrintFrom(kQuestionX, "Total number of directors", pp::LineEnd::Stay);
  p.PrintFrom(kFemaleDirectorsLabelX, "Total number of female directors");
  // Taken after the label line has ended, so it lies just under the labels. Both rules and both
  // counts use it as a page position, hence the vertical factor of 1.
  const double line = p.t.CurrentY();
  p.t.Line(kDirectorsRuleLeft * p.xf(), line, kDirectorsRuleRight * p.xf(), line);
  p.t.Line(kFemaleRuleLeft * p.xf(), line, kFemaleRuleRight * p.xf(), line);
  // The counts as entered: the mask's empty places are not printed.
  PrintCenteredFitted(p.t, kDirectorsRuleLeft, kDirectorsRuleRight, line, p.xf(), 1,
                      p.window.mskTotalNumberOfDirectors.ClipText());
  PrintCenteredFitted(p.t, kFemaleRuleLeft, kFemaleRuleRight, line, p.xf(), 1,
                      p.window.mskTotalNumberOfFemaleDirectors.ClipText());
}

void SectionIVHeading(Page2& p) {
  p.BlankLine();
  p.Font(kHeading, true);
  p.PrintFrom(kLetterX, "SECTION IV – ALL BUSINESS ENTITIES COMPLETE");
  p.Font(kText, true);
  p.BlankLine();
}

// A Section IV question: bold text with "Yes" and "No" (not bold) on its first line and its
// bold second line; returns the first line's top.
double SectionIVQuestion(Page2& p, std::string_view letter, std::string_view firstLine, std::string_view secondLine) {
  // Bold is set before the top is read, then dropped only around the Yes and No labels. The
  // squares are left to the caller, which draws them from the returned top.
  p.Font(kText, true);
  const double top = p.t.CurrentY();
  p.PrintFrom(kLetterX, letter, pp::LineEnd::Stay);
  p.PrintFrom(kQuestionX, firstLine, pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.YesNoLabels(top);
  p.t.SetFontBold(true);
  p.PrintFrom(kQuestionX, secondLine);
  return top;
}

void SectionIVQuestionA(Page2& p) {
  const double top =
      SectionIVQuestion(p, "A.",
                        "Does the business own, lease, or use personal property, including inventory, located in",
                        "Varevava with a total original cost of $20,000 or more");
  YesNoSquares(p, top, p.window.cboSectionIVA20000);
  p.t.SetCurrentX(0);
  // The text goes on from the bottom of the squares on the first line, not from the end of the
  // second line; question B keeps the position after its text instead.
  p.t.SetCurrentY(top + kSquareHeight * p.yf());
  p.BlankLine();
}

void SectionIVNotice(Page2& p) {
  p.Font(kSmall, true);
  p.t.Print(" ");
  p.PrintFrom(
      kQuestionX,
      "If you answered “Yes”, you must complete and include Section IV through Section 8 with this Annual Report");
  p.BlankLine();
}

void SectionIVQuestionB(Page2& p) {
  const double top =
      SectionIVQuestion(p, "B. ",
                        "Did the entity dispose, sell or transfer ANY of its business personal property prior to",
                        "January 1?");
  p.BlankLine();
  const double after = p.t.CurrentY();
  YesNoSquares(p, top, p.window.cboSectionIVBJanuary1);
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(after);
  p.BlankLine();
  p.BlankLine();
}

void SectionIVGuidance(Page2& p) {
  p.Font(kText, false);
  // The same year text as in the year box; for 2025 the closing line reads "January 1, 2025."
  const std::string year = YearText();
  const std::array<std::string_view, 3> disposal{
      "If you answered “No” to Question A and “Yes” to Question B, and reported property in the prior year",
      "you must submit Form SD-1 with this Annual Report, stating to whom and on what date the property was disposed",
      "of, sold or transferred, and complete Section IV through Section 8 for any property still owned."};
  p.Lines(kLetterX, disposal);
  p.PrintFrom(kLetterX, " ");
  p.PrintFrom(
      kLetterX,
      "If you answered “No” to both Questions A and B, the Business Personal Property portion of the return may "
      "not have to be completed.");
  p.PrintFrom(kLetterX,
              "By answering “No” you are attesting to owning a sum total of personal property in Varevava with an "
              "original cost of less than $20,000 on ");
  p.PrintFrom(kLetterX, "January 1, " + year + ".");
  p.BlankLine();
}

void Initials(Page2& p) {
  p.Font(kHeading, true);
  p.PrintFrom(kLetterX, "INITIAL OR SIGN HERE ");
  // Read below the finished prompt line. It is set again after the rule is drawn, so the note
  // starts right under the rule whatever Line does to the position.
  const double rule = p.t.CurrentY();
  p.t.Line(kInitialsRuleLeft * p.xf(), rule, kInitialsRuleRight * p.xf(), rule);
  p.t.SetCurrentY(rule);
  p.PrintFrom(kLetterX,
              "*Failure to initial or sign here may result in the rejection of your Form 1 and/or an estimated "
              "assessment.");
  p.t.SetFontBold(false);
}

// PrintForm1YearBox is shared with page 3 and leaves its pen width, bold font and position on the
// target, which is why the Section III heading sets its own font and Y.
void DrawPage2(Page2& p) {
  MakeTextTransparent(p.t);
  PrintForm1YearBox(p.t, p.page);
  DepartmentId(p);
  SectionIIIHeading(p);
  QuestionsAToD(p);
  DefinitionsAndConsequences(p);
  QuestionE(p);
  SectionIVHeading(p);
  SectionIVQuestionA(p);
  SectionIVNotice(p);
  SectionIVQuestionB(p);
  SectionIVGuidance(p);
  Initials(p);
  PrintPageFooter(p, p.program.Deployment.agencyWebAddress, 2);
}

}  // namespace

void PrintForm1Page2(Program& program, pp::PrintTarget& target) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  // The window is looked up inside the callback, so a failed lookup is reported like a drawing
  // error, while BeginFormPage runs before the reporting starts and is not covered by it.
  DrawReportingErrors(program.ui(), kPage2PrintErrorWhat, [&] {
    Page2 p{{target, page}, program, program.Windows().WindowAs<corporate::frmPage2>("frmPage2")};
    DrawPage2(p);
  });
}

}  // namespace varno::printing
