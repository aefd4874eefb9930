/*
 * Draws one Form 1 page from fixed wording, the department ID and one yes/no answer read from the
 * program's windows. The year box, the ID line and the footer sit at design positions, while the
 * section's opening, the answer line and the rule follow the current print position. The drawing
 * steps therefore depend on their order, and a change of font size or line count in one moves
 * those that flow after it.
 */
#include "superseded/draft_page5.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "shell/deployment.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/old_page_writer.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

constexpr int kBoxPen = 5;
constexpr int kPen = 4;
constexpr double kAnswerBoxHeight = 3;

// A base class holds the target and the factors; the program is added so the steps can reach its
// windows.
struct DraftPage5 : OldPageWriter {
  Program& program;
};

// The answer passed in must be in capitals, since only the box's text is converted. The cast to
// unsigned char is needed because toupper is undefined for negative char values.
bool AnswerIs(const platform::ui::ComboBox& combo, std::string_view answer) {
  std::string upper = combo.Text();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == answer;
}

void PrintYearBoxAndId(DraftPage5& p) {
  // The year box gets the heavier pen; the thinner one set further down stays on for the rule
  // under the ID.
  p.t.SetDrawWidth(kBoxPen);
  p.Box(168, 5, 199, 21);
  p.Font(10.54, true);
  p.CentredAt(168, 199, 6, YearText());
  p.CentredAt(168, 199, 11, "Form 1");
  p.Font(8.68, true);
  p.TextAt(11, 29.5, "Department ID #");
  p.t.SetDrawWidth(kPen);
  p.Line(36, 33, 76, 33);
  printing::PrintBoldLabel(p.t, 36, 33, p.xf(), p.yf(),
                           corporate::frmPage1::Of(p.program).txtDepartmentIDNumber.Text());
  p.t.SetFontBold(false);
}

void PrintSectionVIIOpening(DraftPage5& p) {
  // These blank lines start from where the ID line left the position and take the height of the
  // font still set there.
  p.t.Print();
  p.t.Print();
  p.Font(10.54, true);
  p.PrintFrom(11, "SECTION VII \u2013 ALL BUSINESS ENTITIES COMPLETE");
  p.t.Print();
  p.PrintFrom(11, "A. PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA");
  p.t.SetFontBold(false);
  // Italic outlasts this step and is turned off at the start of the next one.
  p.t.SetFontItalic(true);
  p.Font(9.3, false);
  static constexpr std::array<std::string_view, 5> kInstructions{
      "Show the exact physical location of all personal property owned and used in the State of Varevava, including "
      "county,",
      "city or town, and street address (P.O. Boxes are not acceptable). This ensures proper distribution of "
      "assessments.",
      "If property is located in two or more jurisdictions, provide a breakdown for each location by completing "
      "additional",
      "copies of Section VII (Pages 4 & 5 of Form 1). For 5 or more locations, please include the information per",
      "location in an electronic format (see Form 1 instructions)"};
  for (std::string_view line : kInstructions) p.PrintFrom(22, line);
}

// "Yes" and "No" with their boxes, the answer of page 2's hidden question A crossed.
void PrintChangeOfLocation(DraftPage5& p) {
  p.t.SetFontItalic(false);
  p.t.SetFontBold(true);
  p.t.Print();
  const double top = p.t.CurrentY();  // a page position already
  p.PrintFrom(16, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(33, "No   Check here if this is a change of location.", pp::LineEnd::Stay);
  const auto& answer = p.program.Windows().WindowAs<corporate::frmPage2>("frmPage2").cboYesNoInVarevavaBusi;
  // top is already scaled, so only the 3 mm height is multiplied by the factor.
  const double bottom = top + kAnswerBoxHeight * p.yf();
  struct AnswerBox {
    double x1, x2;
    const char* answer;
  };
  for (const AnswerBox& box : {AnswerBox{11, 14, "YES"}, AnswerBox{28, 31, "NO"}}) {
    // Goes straight to the target because the y values are page positions; p.Box would scale them
    // a second time. For the same reason the cross is given a y factor of 1.
    p.t.Box(box.x1 * p.xf(), top, box.x2 * p.xf(), bottom);
    if (AnswerIs(answer, box.answer)) printing::DrawBoxCross(p.t, box.x1, top, box.x2, bottom, p.xf(), 1);
  }
}

void PrintRuleAndFooter(DraftPage5& p) {
  for (int i = 0; i < 3; ++i) p.t.Print();
  // A page position again, so just the x values of the rule are scaled.
  const double y = p.t.CurrentY();
  p.t.Line(11 * p.xf(), y, 193 * p.xf(), y);
  p.Font(9.3, false);
  p.TextAt(11, 259, "TPS Form 1 revised 01/14/2025", pp::LineEnd::Stay);
  p.PrintFrom(95, p.program.Deployment.agencyWebAddress, pp::LineEnd::Stay);
  p.PrintFrom(170, "Page 5 of 8");
  // "1100" belongs at y 270.5, where this size would run below the printable area: its line ends
  // on the area's bottom edge at the latest.
  p.t.SetCurrentY(std::min(270.5 * p.yf(), p.t.ScaleHeight() - p.t.TextHeight("1100")));
  p.PrintFrom(7.5, "1100");
}

void DrawDraftPage5(DraftPage5& p) {
  // Done before the first text, so that letters do not paint a background over what is already
  // drawn.
  printing::MakeTextTransparent(p.t);
  PrintYearBoxAndId(p);
  PrintSectionVIIOpening(p);
  PrintChangeOfLocation(p);
  PrintRuleAndFooter(p);
}

}  // namespace

void PrintForm1Page5Draft(Program& program, PrintTarget& target) {
  const printing::FormPage start = printing::BeginFormPage(target, printing::PortraitPage());
  // The inner braces fill the bases from the inside out: target and page, then the font factor,
  // and last the program.
  DraftPage5 page{{{target, start}, start.factors.font}, program};
  // This page's report names no page: the error and its text only.
  printing::DrawReportingBareErrors(program.ui(), [&] { DrawDraftPage5(page); });
}

}  // namespace varno::superseded
