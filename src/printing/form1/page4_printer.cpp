#include "printing/form1/page4_printer.h"

#include <array>
#include <cctype>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSectionVI.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form1/page3_printer.h"
#include "printing/page_drawing.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// Values are printed bold at 9 points whatever the page's factors are; their x and y are page
// positions, or design x values that the call scales itself.
constexpr double kValueScale = 1;
constexpr double kUnscaled = 1;

constexpr double kLeft = 11;
constexpr double kRuleEnd = 193;
constexpr double kSquareHeight = 3;

// A square is 3 mm wide and stands 5 mm left of its "Yes" or "No".
struct YesNoColumns {
  double yesLabel;
  double noLabel;
};
constexpr YesNoColumns kQuestionAColumns{90, 108};
constexpr YesNoColumns kQuestionHColumns{130, 148};
constexpr double kSquareToLabel = 5;
constexpr double kSquareWidth = 3;

constexpr std::array<const char*, 3> kGuidance = {
    "If you report Total Gross Sales in Section I but do not report any personal property in Section VII, please "
    "explain how",
    "the business is conducted without personal property. If the business uses the personal property of another "
    "business,",
    "give the name, department ID and location of that business.",
};

// Where a label's text ended and the page position just below its line.
struct LabelPlace {
  double end = 0;
  double line = 0;
};

struct Page4 : FormPageWriter {
  const corporate::frmSectionVI& form;

  // A label from a page x: where it ends and the line below it, where its answer goes.
  LabelPlace LabelAtPageX(double pageX, std::string_view text) {
    t.SetCurrentX(pageX);
    t.Print(text, pp::LineEnd::Stay);
    LabelPlace place{t.CurrentX(), 0};
    t.Print();
    place.line = t.CurrentY();
    return place;
  }
  LabelPlace Label(double x, std::string_view text) { return LabelAtPageX(x * xf(), text); }
  // A rule from a page x to a design x on a page line.
  void RuleTo(double pageX1, double designX2, double line) { t.Line(pageX1, line, designX2 * xf(), line); }
  void FullRule(double line) { RuleTo(kLeft * xf(), kRuleEnd, line); }
};

// A date box prints only when something was typed into it; then it prints as it shows.
std::string EnteredDate(const ui::MaskEdBox& box) { return box.ClipText().empty() ? std::string() : box.Text(); }

void PrintValueAt(Page4& p, double pageX, double line, std::string_view text) {
  PrintBoldLabel(p.t, pageX, line, kUnscaled, kValueScale, text);
}

// The two squares of an answer whose text line has its top at the page position `top`; the one
// that the combo box's answer names is crossed, and any other answer leaves both empty.
void YesNoSquares(Page4& p, double top, YesNoColumns columns, const ui::ComboBox& answer) {
  const std::string said = platform::vb::UCase(answer.Text());
  const double bottom = top + kSquareHeight * p.yf();
  struct Square {
    double label;
    const char* answer;
  };
  for (const Square& s : {Square{columns.yesLabel, "YES"}, Square{columns.noLabel, "NO"}}) {
    const double x1 = (s.label - kSquareToLabel) * p.xf();
    const double x2 = (s.label - kSquareToLabel + kSquareWidth) * p.xf();
    p.t.Box(x1, top, x2, bottom);
    if (said == s.answer) DrawBoxCross(p.t, x1, top, x2, bottom, kUnscaled, kUnscaled);
  }
}

// A question line with "Yes" and "No" at the right; returns the line's top.
double YesNoQuestionLine(Page4& p, std::string_view question, YesNoColumns columns) {
  const double top = p.t.CurrentY();
  p.PrintFrom(kLeft, question, pp::LineEnd::Stay);
  p.PrintFrom(columns.yesLabel, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(columns.noLabel, "No");
  return top;
}

void PrintHeading(Page4& p) {
  p.Font(17, true);
  p.PrintFrom(kLeft, "SECTION VI");
  p.BlankLines(1);
}

void PrintQuestionA(Page4& p) {
  p.Font(15, true);
  const double top = YesNoQuestionLine(p, "A. Is any business conducted in Varevava?", kQuestionAColumns);
  YesNoSquares(p, top, kQuestionAColumns, p.form.cboYesNoBusinessConductedInVarevava);
  p.BlankLines(1);
}

void PrintQuestionB(Page4& p) {
  p.Font(15, true);
  const LabelPlace began = p.Label(kLeft, "B. Date began");
  p.RuleTo(began.end + 2, 100, began.line);
  PrintValueAt(p, began.end + 2, began.line, EnteredDate(p.form.mskDateBegan));
  p.BlankLines(1);
}

void PrintQuestionC(Page4& p) {
  p.Font(15, true);
  p.PrintFrom(kLeft, "C. If the business operates on a fiscal year : Start date", pp::LineEnd::Stay);
  const double startEnd = p.t.CurrentX();
  const LabelPlace end = p.LabelAtPageX(startEnd + 37, "End date");
  p.t.Line(startEnd + 2, end.line, startEnd + 35, end.line);
  p.RuleTo(end.end + 2, kRuleEnd, end.line);
  PrintValueAt(p, startEnd + 2, end.line, EnteredDate(p.form.mskBusinessFiscalYearStart));
  PrintValueAt(p, end.end + 2, end.line, EnteredDate(p.form.mskBusinessFiscalYearEnd));
  p.BlankLines(1);
}

// The gross sales come from page 1; an empty box there is filled with zero first unless the
// print dialog asks for empty amounts to stay empty. The value is printed whether empty or not.
void PrintQuestionE(Page4& p, ui::MaskEdBox& grossSales, bool printWithoutNone) {
  p.Font(15, true);
  const LabelPlace sales =
      p.Label(kLeft, "E. Total Gross Sales, or amount of business transacted during prior in Varevava : $ ");
  p.RuleTo(sales.end + 1, kRuleEnd, sales.line);
  ZeroFillIfEmpty(grossSales, printWithoutNone);
  PrintValueAt(p, sales.end, sales.line, grossSales.FormattedText());
  p.BlankLines(1);
}

// Printed at the 8.5 points that the gross-sales value leaves behind.
void PrintGuidance(Page4& p) {
  p.t.SetFontBold(false);
  p.t.SetFontItalic(true);
  for (const char* line : kGuidance) p.PrintFrom(kLeft, line);
  p.t.SetFontItalic(false);
  p.t.SetFontBold(true);
  p.BlankLines(1);
}

struct OtherBusinessPlaces {
  LabelPlace explanation;
  double secondExplanationLine = 0;
  LabelPlace name;
  LabelPlace deptId;
  LabelPlace location;
  double secondLocationLine = 0;
};

OtherBusinessPlaces PrintOtherBusinessLabels(Page4& p) {
  OtherBusinessPlaces at;
  at.explanation = p.Label(kLeft, "F. Explanation : ");
  p.BlankLines(2);
  at.secondExplanationLine = p.t.CurrentY();
  p.BlankLines(1);
  at.name = p.Label(kLeft, "NAME OF OTHER BUSINESS : ");
  p.BlankLines(1);
  at.deptId = p.Label(kLeft, "MD DEPT. ID OF OTHER BUSINESS :");
  p.BlankLines(1);
  at.location = p.Label(kLeft, "LOCATION OF OTHER BUSINESS :");
  p.BlankLines(2);
  at.secondLocationLine = p.t.CurrentY();
  return at;
}

void DrawOtherBusinessRules(Page4& p, const OtherBusinessPlaces& at) {
  for (const LabelPlace& label : {at.explanation, at.name, at.deptId, at.location}) {
    p.RuleTo(label.end + 1, kRuleEnd, label.line);
  }
  p.FullRule(at.secondExplanationLine);
  p.FullRule(at.secondLocationLine);
}

std::string JoinedStreet(const corporate::frmSectionVI& form) {
  const std::array<std::string, 3> parts{form.txtOtherBusinessAddress1.Text(), ", ",
                                         form.txtOtherBusinessAddress2.Text()};
  return JoinNonEmptyParts(parts);
}

std::string JoinedCityStateZip(const corporate::frmSectionVI& form) {
  const std::array<std::string, 4> parts{form.txtOtherBusinessCity.Text(), ", ", form.txtOtherBusinessState.Text(),
                                         form.txtOtherBusinessZipCode.Text()};
  return JoinNonEmptyParts(parts);
}

void PrintOtherBusinessValues(Page4& p, const OtherBusinessPlaces& at) {
  const auto& form = p.form;
  const double fx = p.xf();
  PrintValueAt(p, at.explanation.end, at.explanation.line, form.txtExplanation1.Text());
  PrintBoldLabel(p.t, kLeft, at.secondExplanationLine, fx, kValueScale, form.txtExplanation2.Text());
  PrintValueAt(p, at.name.end + 1, at.name.line, form.txtOtherBusinessName.Text());
  PrintValueAt(p, at.deptId.end + 1, at.deptId.line, form.txtOtherBusinessMDDeptID.Text());
  // Only the two location lines shrink to fit; the right end is scaled here, the start is a page x.
  PrintBoldFitted(p.t, at.location.end + 1, kRuleEnd * fx, at.location.line, kUnscaled, kValueScale,
                  JoinedStreet(form));
  PrintBoldFitted(p.t, kLeft, kRuleEnd, at.secondLocationLine, fx, kValueScale, JoinedCityStateZip(form));
}

void PrintExplanationAndOtherBusiness(Page4& p) {
  const OtherBusinessPlaces at = PrintOtherBusinessLabels(p);
  DrawOtherBusinessRules(p, at);
  PrintOtherBusinessValues(p, at);
}

// Still at the 8.5 points that the values leave behind.
void PrintPredecessorBusiness(Page4& p) {
  p.t.SetFontBold(true);
  p.PrintFrom(kLeft,
              "G. If this is the business\xE2\x80\x99 first MD Personal Property Return, state whether or not it "
              "succeeds an established");
  p.PrintFrom(kLeft, "business and give name :");
  p.BlankLines(2);
  const double answerLine = p.t.CurrentY();
  p.FullRule(answerLine);
  PrintBoldLabel(p.t, kLeft, answerLine, p.xf(), kValueScale,
                 p.form.txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6.Text());
  p.BlankLines(1);
}

struct QuestionHTops {
  double ownsProperty = 0;
  double reported = 0;
};

QuestionHTops PrintQuestionH(Page4& p) {
  p.Font(15, true);
  p.PrintFrom(kLeft, "H. Does the business own any fully depreciated and/or expensed personal property located in");
  QuestionHTops tops;
  tops.ownsProperty = YesNoQuestionLine(p, "MD :", kQuestionHColumns);
  p.BlankLines(1);
  tops.reported = YesNoQuestionLine(p, "If yes, is that property reported on this return?", kQuestionHColumns);
  p.BlankLines(1);
  return tops;
}

using RemarkLines = std::array<double, 3>;

RemarkLines PrintRemarksLabelAndRules(Page4& p) {
  p.PrintFrom(kLeft, "REMARKS:");
  RemarkLines lines{};
  for (double& line : lines) {
    p.BlankLines(2);
    line = p.t.CurrentY();
    p.FullRule(line);
  }
  return lines;
}

void PrintRemarkValues(Page4& p, const RemarkLines& lines) {
  const std::array<const ui::TextBox*, 3> remarks{&p.form.txtRemarks1, &p.form.txtRemarks2, &p.form.txtRemarks3};
  for (size_t i = 0; i < lines.size(); ++i) {
    PrintBoldLabel(p.t, kLeft, lines[i], p.xf(), kValueScale, remarks[i]->Text());
  }
}

void DrawPage4(Program& program, PrintTarget& target, const FormPage& page, bool printWithoutNone) {
  MakeTextTransparent(target);
  auto& page1 = corporate::frmPage1::Of(program);
  Page4 p{{target, page}, program.Windows().WindowAs<corporate::frmSectionVI>("frmSectionVI")};
  PrintYearBoxAndDepartmentId(target, page, page1.txtDepartmentIDNumber.Text());
  PrintHeading(p);
  PrintQuestionA(p);
  PrintQuestionB(p);
  PrintQuestionC(p);
  PrintQuestionE(p, page1.mskTotalGrossSales, printWithoutNone);
  PrintGuidance(p);
  PrintExplanationAndOtherBusiness(p);
  PrintPredecessorBusiness(p);
  const QuestionHTops hTops = PrintQuestionH(p);
  const RemarkLines remarkLines = PrintRemarksLabelAndRules(p);
  YesNoSquares(p, hTops.ownsProperty, kQuestionHColumns, p.form.cboYesNoOwnFullyDeprecatedPropertyPage6);
  YesNoSquares(p, hTops.reported, kQuestionHColumns, p.form.cboYesNoReportedOnThisReturnPage6);
  PrintRemarkValues(p, remarkLines);
  PrintFormFooter(target, page, program.Deployment.agencyWebAddress, 4);
}

}  // namespace

void PrintForm1Page4(Program& program, PrintTarget& target, bool printWithoutNone) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), kPage4ErrorWhat, [&] { DrawPage4(program, target, page, printWithoutNone); });
}

}  // namespace varno::printing
