/*
 * Draws two small regions through the caller's page writer, turning design y into the target's
 * units with yf, and leaves its font and position in force for whatever the caller draws next.
 */
#include "printing/form1/form1_page_parts.h"

#include <string>

namespace varno::printing {

namespace pp = platform::print;

namespace {

constexpr int kCaptionStep = 14;  // 8.68 pt
constexpr int kFooterStep = 15;   // 9.3 pt
constexpr int kRulePen = 4;

}  // namespace

void PrintDepartmentIdLine(FormPageWriter& p, double captionTop, double ruleY, std::string_view departmentId) {
  p.Font(kCaptionStep, true);
  p.t.SetCurrentY(captionTop * p.yf());
  p.PrintFrom(11, "Department ID #");
  p.t.SetDrawWidth(kRulePen);
  p.Line(36, ruleY, 76, ruleY);
  PrintBoldLabel(p.t, 36, ruleY, p.xf(), p.yf(), departmentId);
}

void PrintPageFooter(FormPageWriter& p, std::string_view webAddress, int pageNumber) {
  p.Font(kFooterStep, false);
  // Revision, web address and page number share one line, so only the page number's print may end
  // it.
  p.t.SetCurrentY(255 * p.yf());
  p.PrintFrom(11, "TPS Form 1 revised 02/06/2025", pp::LineEnd::Stay);
  p.PrintFrom(95, webAddress, pp::LineEnd::Stay);
  p.PrintFrom(170, "Page " + std::to_string(pageNumber) + " of 8");
  p.t.SetCurrentY(260.5 * p.yf());
  p.PrintFrom(7.5, "1100");
}

}  // namespace varno::printing
