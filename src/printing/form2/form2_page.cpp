/*
 * Supplies the drawing steps and text rules that the Form 2 page printers share. The drawing
 * functions work on a page already begun and leave their last font and pen on the target, so the
 * order in which a page calls them matters. The combo and masked-box helpers only read the
 * controls and turn their contents into a yes/no result or printable text.
 */
#include "printing/form2/form2_page.h"

#include <cctype>

#include "individual/windows/frmPage1.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing::individual {

namespace pp = platform::print;

void Form2Page::YesNoBoxes(const platform::ui::ComboBox& combo, double yesX1, double noX1, double y1, double y2) {
  constexpr double kBoxWidth = 5;
  AnswerBox(yesX1, y1, yesX1 + kBoxWidth, y2, AnswerIs(combo, "YES"));
  AnswerBox(noX1, y1, noX1 + kBoxWidth, y2, AnswerIs(combo, "NO"));
}

bool Form2Page::PrintWithoutNone() const {
  // Compared with unchecked rather than checked, so a greyed box counts as ticked too.
  return frmVARNO::Of(program).chkblankform.Value() != platform::ui::vbUnchecked;
}

bool AnswerIs(const platform::ui::ComboBox& combo, std::string_view answer) {
  // The whole text must match after capitalising: "Yes" equals "YES", but an empty combo or one
  // with extra blanks matches neither answer.
  std::string upper = combo.Text();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == answer;
}

std::string EnteredText(const platform::ui::MaskEdBox& box) { return box.ClipText().empty() ? "" : box.Text(); }

void PrintPortraitFooter(Form2Page& p, int pageNumber) {
  constexpr double kFooterPoints = 8.5;  // not scaled by the font factor
  p.t.SetFontBold(false);
  p.t.SetFontSize(9);
  p.t.SetFontSize(kFooterPoints);
  p.TextAt(20, 264, "PPR Form 2 Revised 02/06/2025", pp::LineEnd::Stay);
  p.PrintFrom(130, "Page " + std::to_string(pageNumber) + " of 4 " + p.program.Deployment.agencyWebAddress);
  p.Font(kSize6_2, false);
  p.TextAt(200, 265.5, "1100");
}

void PrintDepartmentIdAndYearBox(Form2Page& p, double yearBoxBottom) {
  p.Font(kSize9_3, true);
  p.TextAt(10, 8, "Department ID", pp::LineEnd::Stay);
  const double end = p.t.CurrentX();  // a page position
  p.t.SetDrawWidth(kRulePen);
  p.RuleFrom(end + 1, 87, 12);
  // The end is already a page position, hence the x factor 1; the line at 12 is still a design
  // value and needs yf().
  PrintBoldLabel(p.t, end + 1, 12, 1, p.yf(), windows::frmPage1::Of(p.program).txtDepartmentIDNumber.Text());
  p.t.SetDrawWidth(kHeavyPen);
  p.Box(173, 5, 207, yearBoxBottom);
  p.Font(kSize11_16, true);
  p.CentredAt(174, 208, 7, YearText());
  p.CentredAt(174, 208, 13, "Form 2");
  p.t.SetFontBold(false);
  p.t.SetDrawWidth(kRulePen);
}

}  // namespace varno::printing::individual
