/*
 * Draws the two pages on a print target from wording kept here and from the boxes of the diversity
 * window. Each public function hands its draw function to PrintDiversityPage, which begins the
 * page, builds a DiversityPage around it and runs the drawing under error reporting. The draw
 * functions then call one small function per block. Some blocks set their own design y; the others
 * start where the previous block left the target, so moving a call moves text. Font, underline and
 * pen settings live in the target too and carry over from block to block.
 */
#include "printing/form1/diversity_printer.h"

#include <array>
#include <string>
#include <vector>

#include "corporate/windows/frmSpecialInstructions.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using corporate::frmSpecialInstructions;

// Ladder steps of both pages.
constexpr int kBody = 16;   // 9.92 pt
constexpr int kTitle = 19;  // 11.78 pt

// The common footer is printed at fixed sizes whatever the page's factors are.
constexpr double kFooterSize = 9;
constexpr double kFooterSmallSize = 8.5;

constexpr int kAffidavitRulePen = 8;

constexpr double kTextLeft = 25;
constexpr double kCheckSquareSide = 3;

// Holds the program and the window by reference, so it must not outlive either. PrintDiversityPage
// fills it as an aggregate, base first and then the members in the order declared here, so a
// reordering has to be made there as well.
struct DiversityPage : FormPageWriter {
  Program& program;
  frmSpecialInstructions& window;

  const DeploymentSettings& agency() const { return program.Deployment; }

  void Top(double y) { t.SetCurrentY(y * yf()); }
  void Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) PrintFrom(kTextLeft, line);
  }
  // Prints on the running line after what stands there, and stays on the line.
  void Continue(std::string_view text) { t.Print(text, pp::LineEnd::Stay); }

  // A 3 mm check square from design x1 at a saved page top, crossed when checked. Drawing moves
  // the target's position to the end of the last stroke, so the running text's position is kept
  // around it: the next caption goes on the line below this one, not back up on the square.
  void CheckSquare(double x1, double savedTop, bool checked) {
    const double runningX = t.CurrentX();
    const double runningY = t.CurrentY();
    const double left = x1 * xf();
    const double right = (x1 + kCheckSquareSide) * xf();
    // savedTop came from CurrentY and is already in the target's units, so only the side is scaled
    // here. With both factors at 2 and x1 at 32, the square runs from 64 to 70 across and from
    // savedTop to savedTop + 6 down.
    const double bottom = savedTop + kCheckSquareSide * yf();
    t.Box(left, savedTop, right, bottom);
    if (checked) DrawBoxCross(t, left, savedTop, right, bottom, 1, 1);
    t.SetCurrentX(runningX);
    t.SetCurrentY(runningY);
  }
};

// Only vbChecked counts; a greyed box prints as an empty square.
bool Checked(const platform::ui::CheckBox& box) { return box.Value() == platform::ui::vbChecked; }

// ---- the common footer

void Footer(DiversityPage& p, std::string_view pageNumber) {
  // The footer sets weight and size itself but leaves italic and underline alone, so the blocks
  // before it have to have turned those off.
  p.t.SetFontBold(false);
  p.t.SetFontSize(kFooterSize);
  // A fixed place, however far the body ran. Wording added to either page has to end above design
  // y 244 or the footer prints over it.
  p.Top(244);
  PrintCenteredBetween(p.t, 10, 206, p.xf(), "Department of Assessments and Taxation");
  const std::string phones = p.agency().agencyGeneralPhone + " | " + p.agency().agencyPersonalPropertyPhone;
  PrintCenteredBetween(p.t, 10, 206, p.xf(), phones);
  PrintCenteredBetween(p.t, 10, 206, p.xf(), p.agency().agencyPostalAddress);
  p.t.SetFontSize(kFooterSmallSize);
  // Stays on the line so that the e-mail address is centred on the same line.
  p.PrintFrom(7.5, YearText() + " Corporate Diversity Addendum", pp::LineEnd::Stay);
  PrintCenteredBetween(p.t, 10, 206, p.xf(), p.agency().agencyEmailAddress);
  p.Top(255);
  p.PrintFrom(207, pageNumber);
  p.Top(260.5);
  p.PrintFrom(7.5, "1100");
}

// ---- page 1: the addendum

void AddendumTitle(DiversityPage& p) {
  p.Font(kTitle, true);
  // The one fixed start of page 1: everything from here to the footer runs on from this y, so a
  // line added or dropped shifts all that follows.
  p.Top(25);
  p.PrintFrom(62, YearText() + " CORPORATE DIVERSITY ADDENDUM");
  p.BlankLine();
}

void Instructions(DiversityPage& p) {
  p.Font(kBody, true);
  p.PrintFrom(kTextLeft, "Instructions: ", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.Print("If you are required to attach a Corporate Diversity Addendum to your Annual Report,");
  p.Lines({"completing the Affidavit on Page 2 is mandatory. Items I and II are optional; however, an entity",
           "that does not complete them, or that does not meet at least 33% (4) of the indicators in Item II, is",
           "not eligible to receive certain State benefits. For more information, refer to COMAR 24.01.07."});
  p.BlankLine();
}

// Each string passed to Lines is one printed line, broken by hand. The first two literals have no
// comma between them and join, so four literals give three lines.
void ItemI(DiversityPage& p) {
  p.Lines(
      {"I. A response to Item I is required. However, the content of your response has no bearing on eligibility "
       "for",
       "State benefits. Check the box next to each underrepresented community that is represented on the board of",
       "directors or in the executive leadership of this entity. Select all that apply."});
  p.BlankLine();
}

struct CheckLine {
  const char* caption;
  platform::ui::CheckBox frmSpecialInstructions::*box;
};
// The 8 has to match the rows: a larger size would add entries with a null caption and a null box,
// which the loop in ItemICheckLines would use.
constexpr std::array<CheckLine, 8> kItemILines{{
    {"Alaska Native", &frmSpecialInstructions::chkAlaska},
    {"Asian-Pacific Islander", &frmSpecialInstructions::chkAsianPacific},
    {"Black or African-American", &frmSpecialInstructions::chkBlack},
    {"Hispanic or Latino", &frmSpecialInstructions::chkHispanic},
    {"Native American", &frmSpecialInstructions::chkNativeAmerican},
    {"Native Hawaiian", &frmSpecialInstructions::chkNativeHawaiian},
    {"One or more of the racial or ethnic groups listed above", &frmSpecialInstructions::chkOneOrMore},
    {"None of the above", &frmSpecialInstructions::chkNone},
}};

void ItemICheckLines(DiversityPage& p) {
  for (const CheckLine& line : kItemILines) {
    // Taken before the caption prints, because printing it moves on to the next line; the square
    // needs the top of the caption's own line.
    const double top = p.t.CurrentY();
    p.PrintFrom(37, line.caption);
    p.CheckSquare(32, top, Checked(p.window.*line.box));
  }
}

void ItemIIHeading(DiversityPage& p) {
  p.BlankLine();
  p.BlankLine();
  p.PrintFrom(kTextLeft,
              "II. Check the box next to the following Corporate Diversity indicators that pertain to this entity. ",
              pp::LineEnd::Stay);
  // Italic and underline start in mid-line with "Note that" and last through "not exclusive.";
  // they go off before the closing sentence, which continues that line in plain type.
  p.t.SetFontItalic(true);
  p.t.SetFontUnderline(true);
  p.t.Print("Note that");
  p.PrintFrom(kTextLeft,
              "references to underrepresented communities refers to communities listed in Item I above. The examples");
  p.PrintFrom(kTextLeft, "provided are intended to be representative, not exclusive.", pp::LineEnd::Stay);
  p.t.SetFontItalic(false);
  p.t.SetFontUnderline(false);
  p.t.Print(" Select all that apply.");
  p.BlankLine();
}

// One indicator; lines must hold at least one string, since ItemIIIndicators takes front() without
// a test.
struct Indicator {
  const char* number;
  std::vector<std::string_view> lines;
  platform::ui::CheckBox frmSpecialInstructions::*box;
};

// The rows hold vectors, so the table is built once, on the first call, and kept as a local
// static. Its views point to string literals and stay valid.
const std::array<Indicator, 12>& Indicators() {
  using F = frmSpecialInstructions;
  static const std::array<Indicator, 12> indicators{{
      {"1.",
       {"Entity maintains written workforce diversity, equity, and inclusion (\u201cDEI\u201d) policies."},
       &F::chk1},
      {"2.", {"Entity offers DEI training to its workforce."}, &F::chk2},
      {"3.",
       {"Entity assigns a senior-level employee as responsible for oversight and direction of the entity\u2019s",
        "DEI efforts."},
       &F::chk3},
      {"4.", {"Entity reports performance of its workforce DEI programs on its website."}, &F::chk4},
      {"5.", {"Entity includes DEI objectives in performance plans of its managers."}, &F::chk5},
      {"6.", {"Entity publishes information on its website about its DEI commitments and efforts."}, &F::chk6},
      {"7.",
       {"Entity provides career advancement training/opportunities for employees, including members",
        "of underrepresented communities."},
       &F::chk7},
      {"8.",
       {"Entity collaborates with educational institutions, or is an educational institution, serving",
        "significant or predominant student populations or affinity groups from underrepresented communities",
        "(e.g., career fairs, scholarships, internships, apprenticeships)."},
       &F::chk8},
      {"9.",
       {"Entity has a supplier diversity policy that provides business opportunities to diverse suppliers,",
        "including businesses owned by members of underrepresented communities, such as State-certified",
        "Minority Business Enterprises (\u201cMBEs\u201d)."},
       &F::chk9},
      {"10.",
       {"Entity publicizes its procurement opportunities to encourage participation from businesses",
        "owned by members of underrepresented communities."},
       &F::chk10},
      {"11.",
       {"Entity measures percentage of contract dollars awarded to businesses owned by members of",
        "underrepresented communities, including MBEs."},
       &F::chk11},
      {"12.",
       {"Entity provides support and outreach to underrepresented communities and/or organizations",
        "that represent underrepresented communities."},
       &F::chk12},
  }};
  return indicators;
}

// Number at x 32, square from 38 to 41 and first text at 43, all on one line; further lines go
// back to x 32. Item 8, with three lines, prints one at 43 and two at 32, and its square stays
// beside the first because top is taken before anything prints.
void ItemIIIndicators(DiversityPage& p) {
  for (const Indicator& indicator : Indicators()) {
    const double top = p.t.CurrentY();
    p.PrintFrom(32, indicator.number, pp::LineEnd::Stay);
    p.PrintFrom(43, indicator.lines.front());
    for (size_t i = 1; i < indicator.lines.size(); ++i) p.PrintFrom(32, indicator.lines[i]);
    p.CheckSquare(38, top, Checked(p.window.*indicator.box));
  }
}

// The 4 follows from the twelve indicators: 33% of 12 is 3.96, so four are the least that meets
// it. Instructions states the same figure, and a change in the number of indicators touches both.
void QualifyingStatement(DiversityPage& p) {
  p.BlankLine();
  p.BlankLine();
  p.Lines({"Only entities that meet at least 33% (4) of the Corporate Diversity Indicators above, by checking all the",
           "applicable boxes, qualify to receive a State benefit."});
}

void DrawAddendum(DiversityPage& p) {
  MakeTextTransparent(p.t);
  AddendumTitle(p);
  Instructions(p);
  ItemI(p);
  ItemICheckLines(p);
  ItemIIHeading(p);
  ItemIIIndicators(p);
  QualifyingStatement(p);
  Footer(p, "1");
}

// ---- page 2: the affidavit

void AffidavitTitle(DiversityPage& p) {
  p.Font(kTitle, true);
  p.t.SetFontUnderline(true);
  p.Top(25);
  p.PrintFrom(96, "AFFIDAVIT");
  p.t.SetFontUnderline(false);
}

void Declaration(DiversityPage& p) {
  p.Font(kBody, true);
  p.Top(34);
  p.PrintFrom(kTextLeft, "UNDER PENALTIES OF PERJURY,", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.Print("I declare that I have examined this Corporate Diversity");
  p.PrintFrom(kTextLeft, "Addendum, and to the best of my knowledge and belief, it is true, correct, and complete.");
}

struct AffidavitLabel {
  double top;
  const char* text;
};
// The tops go with kRules below: the label at 52 has its rule at 56, while the long one at 97
// leaves room for a value on a line of its own, ruled at 110. Moving a label means moving its rule
// and its value in kValues.
constexpr std::array<AffidavitLabel, 5> kLabels{{
    {52, "Entity/Business Name:"},
    {67, "Federal Employer Identification Number (FEIN):"},
    {82, "VERU Identification Number:"},
    {97, "Name of Entity\u2019s representative completing this Affidavit (print clearly):"},
    {120, "Title:"},
}};

void Labels(DiversityPage& p) {
  p.Font(kBody, false);
  for (const AffidavitLabel& label : kLabels) {
    p.Top(label.top);
    p.PrintFrom(kTextLeft, label.text);
  }
  p.Top(132);
  // Stays on the line, or "Date" would print one line lower than "Signature".
  p.PrintFrom(kTextLeft, "Signature", pp::LineEnd::Stay);
  p.PrintFrom(130, "Date");
}

struct Rule {
  double x1, x2, y;
};
// The rule from 41 to 129 stays empty for the handwritten signature.
constexpr std::array<Rule, 7> kRules{{
    {62, 190, 56},
    {104, 190, 71},
    {73, 190, 86},
    {25, 190, 110},
    {34, 190, 124},
    {41, 129, 136},
    {138, 190, 136},
}};

void Rules(DiversityPage& p) {
  p.t.SetDrawWidth(kAffidavitRulePen);
  for (const Rule& r : kRules) p.Line(r.x1, r.y, r.x2, r.y);
}

struct AffidavitValue {
  platform::ui::TextBox frmSpecialInstructions::*box;
  double x, lineY;
};
// Each value starts 1 to the right of its rule's left end and 0.5 above it: the first rule starts
// at x 62, y 56 and its value at 63, 55.5. The date in Values follows the same offsets with 139
// and 135.5.
constexpr std::array<AffidavitValue, 5> kValues{{
    {&frmSpecialInstructions::txtNameOfBusinessDiversity, 63, 55.5},
    {&frmSpecialInstructions::txtFedEmpIDNoDiversity, 105, 70.5},
    {&frmSpecialInstructions::txtDepartmentIDNumberDiversity, 74, 85.5},
    {&frmSpecialInstructions::txtAffidavitName, 26, 109.5},
    {&frmSpecialInstructions::txtAffidavitTitle, 35, 123.5},
}};

void Values(DiversityPage& p) {
  for (const AffidavitValue& v : kValues) {
    PrintBoldLabel(p.t, v.x, v.lineY, p.xf(), p.yf(), (p.window.*v.box).Text());
  }
  const platform::ui::MaskEdBox& date = p.window.mskAffidavitDate;
  // ClipText leaves out the mask's own characters, so it is empty for an untouched date, whose
  // Text could still print the mask. A partly typed date prints as it stands.
  if (!date.ClipText().empty()) PrintBoldLabel(p.t, 139, 135.5, p.xf(), p.yf(), date.Text());
}

void Penalties(DiversityPage& p) {
  p.Font(kBody, true);
  // The running text of page 2 starts here: Submission and Resources set no y and follow on from
  // this block, in that order.
  p.Top(145);
  p.PrintFrom(kTextLeft, "Penalties for Submitting False Information.");
  p.t.SetFontBold(false);
  p.Lines({"If information provided by the entity in this form or by other means is materially false or misleading,",
           "the entity may be subject to penalties under State law, including the loss of any State benefit received",
           "on the basis of this Addendum, repayment of that benefit, debarment from State procurement, and, where",
           "the benefit is a State contract, suspension of work under the contract, withholding of payment, or",
           "termination for default. See COMAR 24.01.07."});
  p.BlankLine();
}

void Submission(DiversityPage& p) {
  p.Font(kBody, true);
  p.PrintFrom(kTextLeft, "Submission Instructions.");
  p.t.SetFontBold(false);
  p.PrintFrom(kTextLeft,
              "Attach the completed Corporate Diversity Addendum to the Annual Report and mail to: Dept. of");
  p.PrintFrom(kTextLeft, "Assessments and Taxation, " + p.agency().agencyPostalBoxAddress + ". The Addendum ",
              pp::LineEnd::Stay);
  // Only the word itself is underlined: the space before it ends the previous print and the space
  // after it begins the next. Continue keeps the line open, and the Print after it closes it.
  p.t.SetFontUnderline(true);
  p.Continue("must");
  p.t.SetFontUnderline(false);
  p.t.Print(" be");
  p.Lines({"submitted with the Annual Report if its completion is required by your answers on the Annual Report.",
           "Submitting the Addendum separately will result in significant processing delays to your Annual Report."});
  p.BlankLine();
}

void Resources(DiversityPage& p) {
  const DeploymentSettings& a = p.agency();
  p.Font(kBody, true);
  p.PrintFrom(kTextLeft, "Additional Resources.");
  p.t.SetFontBold(false);
  p.PrintFrom(kTextLeft,
              "For questions specific to Varevava state agencies that grant state benefits, refer to the following "
              "list:");
  p.PrintFrom(kTextLeft,
              "\u2022   Office of Small, Minority & Women Business Affairs: " + a.smallMinorityWomenBusinessEmail);
  p.PrintFrom(kTextLeft, "\u2022   Varevava Department of Commerce: " + a.commerceEmail);
  p.PrintFrom(kTextLeft, "\u2022   Varevava Department of General Services: " + a.generalServicesEmail);
  p.PrintFrom(kTextLeft, "\u2022   Office of the Comptroller of Varevava: " + a.comptrollerEmail);
  p.BlankLine();
  p.PrintFrom(kTextLeft, "For questions specific to submitting an Annual Report to VERU, refer to the following list:");
  p.PrintFrom(kTextLeft, "\u2022   General Questions: " + a.agencyGeneralPhone + " | " + a.agencyCustomerServiceEmail);
  p.PrintFrom(kTextLeft, "\u2022   Personal Property Return Questions: " + a.agencyPersonalPropertyPhone + " | " +
                             a.agencyEmailAddress);
}

void DrawAffidavit(DiversityPage& p) {
  MakeTextTransparent(p.t);
  AffidavitTitle(p);
  Declaration(p);
  Labels(p);
  Rules(p);
  Values(p);
  Penalties(p);
  Submission(p);
  Resources(p);
  Footer(p, "2");
}

// draw is any callable that takes a DiversityPage&; errorWhat is the closing wording of the error
// report. The page has to begin first, because the writer is built from the FormPage it returns.
template <class Draw>
void PrintDiversityPage(Program& program, pp::PrintTarget& target, std::string_view errorWhat, Draw draw) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), errorWhat, [&] {
    DiversityPage p{
        {target, page}, program, program.Windows().WindowAs<frmSpecialInstructions>("frmSpecialInstructions")};
    draw(p);
  });
}

}  // namespace

void PrintDiversityAddendum(Program& program, pp::PrintTarget& target) {
  PrintDiversityPage(program, target, kDiversityAddendumErrorWhat, DrawAddendum);
}

void PrintDiversityAffidavit(Program& program, pp::PrintTarget& target) {
  PrintDiversityPage(program, target, kDiversityAffidavitErrorWhat, DrawAffidavit);
}

}  // namespace varno::printing
