#include "printing/supplemental_questions_printer.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "corporate/windows/frmSupplemental.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "printing/return_identity.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using corporate::frmSupplemental;
using platform::ui::OptionButton;

// Ladder steps of this page.
constexpr int kFooter = 14;  // 8.68 pt
constexpr int kNotes = 16;   // 9.92 pt: the closing notes
constexpr int kText = 17;    // 10.54 pt: instructions, questions and answers
constexpr int kTitle = 22;   // 13.64 pt

// The footer's first line: the page's text must end above it.
constexpr double kFooterTop = 258;

// One pen for the answer squares and the department ID's rule.
constexpr int kPen = 4;

// Left edges of the running text.
constexpr double kParagraphX = 15;
constexpr double kQuestionX = 25;
constexpr double kAnswerX = 37;

// The answer square's left edge, left of its label; its size is the layout's.
constexpr double kSquareLeft = 30;

// The e-mail line: the run of blanks that the address is fitted into, and the factor given to the
// fitted routine, so that the address starts at a fixed 9 pt and the run's ends, page positions
// already, are not scaled again.
constexpr int kEmailBlanks = 92;
constexpr double kUnscaled = 1;
// The empty lines after the e-mail answer, in the 8.5 pt that the fitted address leaves.
constexpr int kBlankLinesAfterEmail = 3;

// The employer resources that have no home in the deployment record.
constexpr std::string_view kWorkersCompensationEmployeeQuestionsUrl = "https://wcc.varevava.gov/faq/employees/";
constexpr std::string_view kComptrollerTaxRegistrationUrl =
    "https://interactive.comptroller.varevava.gov/registration/";

// How an answer ends. Most leave two empty lines after their square; the one that asks for more
// information carries the e-mail line under its label; the last goes back to its label's top.
enum class AnswerKind { Plain, WithEmailLine, Last };

struct Answer {
  std::string_view label;
  OptionButton frmSupplemental::*option;
  AnswerKind kind = AnswerKind::Plain;
};

constexpr Answer kWorkerCounts[] = {
    {"0", &frmSupplemental::NoOfWorkersOption0},         {"1 - 4", &frmSupplemental::NoOfWorkersOption1},
    {"5 - 19", &frmSupplemental::NoOfWorkersOption2},    {"20 - 99", &frmSupplemental::NoOfWorkersOption3},
    {"100 - 299", &frmSupplemental::NoOfWorkersOption4}, {"300 - 499", &frmSupplemental::NoOfWorkersOption5},
    {"500+", &frmSupplemental::NoOfWorkersOption6},
};

constexpr Answer kObligations[] = {
    {"I have reviewed and understand the 'Employer Obligations'", &frmSupplemental::EmployerObligationsOption1},
    {"I have reviewed the 'Employer Obligations' and need more information.",
     &frmSupplemental::EmployerObligationsOption2, AnswerKind::WithEmailLine},
    {"I have registered for an Unemployment Insurance account.", &frmSupplemental::EmployerObligationsOption3},
    {"I have obtained Workers' Compensation Insurance.", &frmSupplemental::EmployerObligationsOption4},
    {"I pay my workers by 1099.", &frmSupplemental::EmployerObligationsOption5},
    {"I have registered for a Tax Withholding Account with the Comptroller.",
     &frmSupplemental::EmployerObligationsOption6, AnswerKind::Last},
};

// The page's lines flow down from the target's own top margin to the closing notes, each one text
// line below the one before. A text line is the current font's height times `lineShare`: 1, unless
// the flow would run into the footer, which stands at a fixed height (at full scale, or after a
// large font held from the page before, whole lines end well below it); then the lines draw
// closer together, all alike, until the last one ends on the footer's top.
struct SupplementalPage : FormPageWriter {
  Program& program;
  frmSupplemental& window;
  const SupplementalLayout& layout;
  double lineShare = 1;

  // Ends the line whose top is `top`: back to the left edge, one text line lower.
  void EndLine(double top) {
    t.SetCurrentX(0);
    t.SetCurrentY(top + lineShare * t.TextHeight("M"));
  }
  void PrintFrom(double x, std::string_view text, pp::LineEnd end = pp::LineEnd::NewLine) {
    const double top = t.CurrentY();
    t.SetCurrentX(x * xf());
    t.Print(text, pp::LineEnd::Stay);
    if (end == pp::LineEnd::NewLine) EndLine(top);
  }
  void BlankLine() { EndLine(t.CurrentY()); }
  void Paragraph(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) PrintFrom(kParagraphX, line);
  }
};

void Title(SupplementalPage& p) {
  p.Font(kTitle, true);
  const double top = p.t.CurrentY();
  PrintCenteredBetween(p.t, 11, 199, p.xf(), "Supplemental Employer Questions");
  p.EndLine(top);
}

void Instructions(SupplementalPage& p) {
  p.Font(kText, false);
  p.BlankLine();
  p.PrintFrom(kParagraphX, "Instructions:");
  p.BlankLine();
  const std::array<std::string_view, 2> paragraph{
      "Please estimate the total number of full time, part time, contractual, and other workers the business",
      "will employ this year. This data helps us better understand the jobs Varevava businesses create."};
  p.Paragraph(paragraph);
  p.BlankLine();
  p.PrintFrom(kQuestionX, "1.  How many workers will be affiliated with this business this year?");
  p.BlankLine();
}

// The answer's label, staying on its line; returns the label's top.
double AnswerLabel(SupplementalPage& p, const Answer& answer) {
  const double top = p.t.CurrentY();
  p.PrintFrom(kAnswerX, answer.label, pp::LineEnd::Stay);
  return top;
}

// The square beside a label whose top is `top`, crossed when the answer is chosen; a crossed
// square is followed at once by an empty line from the cross's end, the square's top.
void AnswerSquare(SupplementalPage& p, const Answer& answer, double top) {
  const double bottom = top + p.layout.squareSide * p.yf();
  p.t.Box(kSquareLeft * p.xf(), top, p.layout.squareRight * p.xf(), bottom);
  if (!(p.window.*answer.option).Value()) return;
  // The top and bottom are page positions already: only x is scaled.
  DrawBoxCross(p.t, kSquareLeft, top, p.layout.squareRight, bottom, p.xf(), 1);
  p.BlankLine();
}

// "Please email me at : ( " and a run of blanks closed by " )" on the line under the label, with
// the address fitted into the run at 9 points. Leaves the font at the fitted routine's 8.5 pt.
void EmailLine(SupplementalPage& p) {
  p.BlankLine();
  const double top = p.t.CurrentY();
  p.PrintFrom(kAnswerX, "Please email me at : ( ", pp::LineEnd::Stay);
  const double runStart = p.t.CurrentX();
  p.t.Print(std::string(kEmailBlanks, ' '), pp::LineEnd::Stay);
  const double runEnd = p.t.CurrentX();
  p.t.Print(" )", pp::LineEnd::Stay);
  p.EndLine(top);
  PrintBoldFitted(p.t, runStart, runEnd, p.t.CurrentY(), kUnscaled, kUnscaled, p.window.txtEmailNeedMoreInfo.Text());
}

void PrintAnswer(SupplementalPage& p, const Answer& answer) {
  const double top = AnswerLabel(p, answer);
  switch (answer.kind) {
    case AnswerKind::Plain:
      AnswerSquare(p, answer, top);
      p.BlankLine();
      p.BlankLine();
      break;
    case AnswerKind::WithEmailLine:
      EmailLine(p);
      AnswerSquare(p, answer, top);
      for (int i = 0; i < kBlankLinesAfterEmail; ++i) p.BlankLine();
      p.Font(kText, false);
      break;
    case AnswerKind::Last:
      AnswerSquare(p, answer, top);
      p.t.SetCurrentY(top);
      p.BlankLine();
      p.BlankLine();
      break;
  }
}

void PrintAnswers(SupplementalPage& p, std::span<const Answer> answers) {
  for (const Answer& answer : answers) PrintAnswer(p, answer);
}

void ObligationsNote(SupplementalPage& p) {
  p.BlankLine();
  const std::array<std::string_view, 2> paragraph{
      "Visit the 'Employer Obligations' link (below) to review State employer obligations. If you'd like",
      "additional information from the Varevava Department of Labor, please provide an email address."};
  p.Paragraph(paragraph);
  p.BlankLine();
  p.PrintFrom(kQuestionX, "2. Please select one of the following:");
  p.BlankLine();
}

// The host name of a web address: without its scheme and its path.
std::string DomainOf(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  return std::string(url.substr(0, url.find('/')));
}

void ClosingNotes(SupplementalPage& p) {
  const DeploymentSettings& web = p.program.Deployment;
  p.Font(kNotes, false);
  p.PrintFrom(kParagraphX, "This data helps us better understand Varevava business' employment activities.");
  p.BlankLine();
  const std::string newEmployers = web.labourNewEmployersUrl + ":";
  const std::string compensation = "For information on Workers' Compensation Insurance, visit : " +
                                   DomainOf(web.workersCompensationUrl) + " and select :";
  const std::string classification = "For information on Worker Classification, visit : " + web.labourWorkplaceUrl;
  const std::string withholding =
      "For a Tax Withholding account with the Comptroller, visit : " + std::string(kComptrollerTaxRegistrationUrl);
  const std::array<std::string_view, 6> resources{
      "For Unemployment Insurance, visit:",     newEmployers,   compensation,
      kWorkersCompensationEmployeeQuestionsUrl, classification, withholding};
  p.Paragraph(resources);
}

void Footer(SupplementalPage& p) {
  p.Font(kFooter, false);
  p.t.SetCurrentY(kFooterTop * p.yf());
  p.PrintFrom(15, "Department ID #");
  p.t.SetDrawWidth(kPen);
  p.Line(40, 261.5, 80, 261.5);
  PrintBoldLabel(p.t, 40, 261.5, p.xf(), p.yf(), ReadReturnIdentity(p.program).departmentId);
  p.Font(kFooter, false);
  p.t.SetCurrentY(262.5 * p.yf());
  p.PrintFrom(7.5, "1100");
}

// Everything above the footer.
void DrawFlow(SupplementalPage& p) {
  // The page starts three lines down in whatever font the target holds.
  for (int i = 0; i < 3; ++i) p.BlankLine();
  Title(p);
  Instructions(p);
  PrintAnswers(p, kWorkerCounts);
  ObligationsNote(p);
  PrintAnswers(p, kObligations);
  ClosingNotes(p);
}

// The bottom of the flow's last text, drawn on a recording copy of the target's page with lines of
// `share`. The text keeps the whole height of its font below its top.
double FlowBottom(const SupplementalPage& page, double share) {
  const PrintTarget& t = page.t;
  pp::RecordingTarget probe(t.Printer());
  probe.SetOrientation(t.Orientation());
  probe.SetScaleMode(t.ScaleMode());
  probe.SetFontName(t.FontName());
  probe.SetFontSize(t.FontSize());
  probe.SetFontBold(t.FontBold());
  probe.SetFontItalic(t.FontItalic());
  probe.SetCurrentX(t.CurrentX());
  probe.SetCurrentY(t.CurrentY());
  SupplementalPage copy{{probe, page.page}, page.program, page.window, page.layout, share};
  DrawFlow(copy);
  return probe.CurrentY() + (1 - share) * probe.TextHeight("M");
}

// The share of a font's height that keeps the flow above the footer. Only the text lines follow
// the share (the squares keep their size), so the flow's bottom moves in a straight line with it
// and two trials give the share that ends the flow on the footer's top. When a trial fails, the
// page draws with whole lines and its own drawing reports the failure where it happens.
double LineShareAboveFooter(const SupplementalPage& page) {
  try {
    const double whole = FlowBottom(page, 1);
    const double footerTop = kFooterTop * page.yf();
    if (whole <= footerTop) return 1;
    const double none = FlowBottom(page, 0);
    return std::clamp((footerTop - none) / (whole - none), 0.0, 1.0);
  } catch (const platform::RuntimeError&) {
    return 1;
  }
}

void DrawSupplementalPage(SupplementalPage& p) {
  MakeTextTransparent(p.t);
  p.t.SetDrawWidth(kPen);
  p.lineShare = LineShareAboveFooter(p);
  DrawFlow(p);
  Footer(p);
}

}  // namespace

void PrintSupplementalEmployerQuestions(Program& program, pp::PrintTarget& target) {
  PrintSupplementalEmployerQuestions(program, target, kCurrentSupplementalLayout);
}

void PrintSupplementalEmployerQuestions(Program& program, pp::PrintTarget& target, const SupplementalLayout& layout) {
  const FormPage page = BeginFormPage(target, SupplementalQuestionsPage());
  const auto draw = [&] {
    SupplementalPage p{{target, page}, program, program.Windows().WindowAs<frmSupplemental>("frmSupplemental"), layout};
    DrawSupplementalPage(p);
  };
  if (layout.errorWhat.empty()) {
    DrawReportingBareErrors(program.ui(), draw);
  } else {
    DrawReportingErrors(program.ui(), layout.errorWhat, draw);
  }
}

}  // namespace varno::printing
