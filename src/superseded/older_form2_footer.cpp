#include "superseded/older_form2_footer.h"

#include "shell/deployment.h"
#include "shell/program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using printing::individual::Form2Page;

// The footer's sizes are plain points; only "1100" follows the font factor.
constexpr double kDivisionPoints = 9;
constexpr double kMarkPoints = 8.5;

constexpr std::string_view kDivisionLine =
    "Business Personal Property Division | 301 West Preston Street | Baltimore, MD 21201 | 410-767-1170 | "
    "888-246-5941";
constexpr std::string_view kFormMark = "VERU_PPR Form 2";

// The form mark from the left edge with its top at design `top`, where the line before left x.
void PrintFormMark(Form2Page& p, double top, pp::LineEnd end) {
  p.t.SetFontBold(false);
  p.t.SetFontSize(kMarkPoints);
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(top * p.yf());
  p.t.Print(kFormMark, end);
}

void PrintFormNumber(Form2Page& p) {
  p.Font(printing::individual::kSize6_2, false);
  p.TextAt(200, 265.5, "1100");
}

}  // namespace

void PrintOlderForm2Footer(Form2Page& p) {
  p.t.SetFontBold(true);
  p.t.SetFontSize(kDivisionPoints);
  p.CentredAt(10, 206, 258, kDivisionLine);
  PrintFormMark(p, 264, pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  printing::PrintCenteredBetween(p.t, 10, 206, p.xf(), p.program.Deployment.agencyWebAddress);
  PrintFormNumber(p);
}

void PrintOlderForm2MarkOnly(Form2Page& p) {
  PrintFormMark(p, 265, pp::LineEnd::NewLine);
  PrintFormNumber(p);
}

}  // namespace varno::superseded
