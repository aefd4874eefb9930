#include "printing/form2/form2_page4_printer.h"

#include <algorithm>
#include <string>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmSD1.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form2/form2_page.h"
#include "printing/sd1_page.h"
#include "shell/program.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;

constexpr double kDepartmentIdGap = 2;  // design mm after the caption
constexpr double kDepartmentIdRuleLength = 40;
constexpr double kFooterEdgeGap = 5;  // design mm between the footer and the sheet's side

void PrintDepartmentId(Sd1Page& p, const std::string& departmentId) {
  p.Font(kSize8_68, true);
  p.TextAt(56, 12.5, "DEPARTMENT ID # (required):", pp::LineEnd::Stay);
  const double end = p.t.CurrentX();  // a page position
  p.t.SetDrawWidth(kRulePen);
  const double start = end + kDepartmentIdGap * p.xf();
  p.t.Line(start, 16 * p.yf(), start + kDepartmentIdRuleLength * p.xf(), 16 * p.yf());
  PrintBoldLabel(p.t, start, 16, 1, p.yf(), departmentId);
  p.t.SetFontBold(false);
}

// Address, city and state as far as they are filled in, joined with ", ".
std::string WhereTransferred(const Sd1Controls& w) {
  std::string joined;
  for (const std::string& part :
       {w.txtAddressTransfersSD1.Text(), w.txtCityTransfersSD1.Text(), w.txtStateTransfersSD1.Text()}) {
    if (part.empty()) continue;
    joined += (joined.empty() ? "" : ", ") + part;
  }
  return joined;
}

void PrintTransfersValues(Sd1Page& p) {
  Sd1Controls& w = p.sd1;
  PrintSd1EnteredDate(p, w.mskDateOfTransfersSD1, 187);
  const std::string where = WhereTransferred(w);
  if (!where.empty()) {
    p.Font(kSize11_16, true);
    p.TextAt(95, 182, where);
  }
  PrintSd1EnteredDate(p, w.mskDateOfDisposalsSD1, 197);
  PrintBoldFitted(p.t, 63, 137, 197, p.xf(), p.yf(), w.txtMannerDisposalsSD1.Text(), kMannerOfDisposalSpaceTop);
  p.Font(kSize11_16, true);
  p.TextAt(137, 193, w.txtNameOfBuyerDisposalsSD1.Text());
}

// "Page 4 of 4 " and the agency's web address start at 215 mm, as on the form. The address is a
// setting: one too long for the rest of the page moves the text left, so that it ends inside the
// printable area, as far from its right edge as " 1100 " stands from the left, instead of running
// off the sheet.
void PrintPageNumberAndAddress(Sd1Page& p, const std::string& webAddress) {
  const std::string text = "Page 4 of 4 " + webAddress;
  const double lastStart = p.t.ScaleWidth() - kFooterEdgeGap * p.xf() - p.t.TextWidth(text);
  p.t.SetCurrentX(std::max(0.0, std::min(215 * p.xf(), lastStart)));
  p.t.Print(text);
}

void PrintFooter(Sd1Page& p, const std::string& webAddress) {
  p.Font(kSize9_3, false);
  p.TextAt(26, 202, "TPS_BPP Form 2 2025 Revised 02/06/2025", pp::LineEnd::Stay);
  PrintPageNumberAndAddress(p, webAddress);
  p.Font(kSize9_3, true);
  p.TextAt(5, 206, " 1100 ");
  p.t.SetFontBold(false);
}

void DrawPage4(Program& program, Sd1Page& p) {
  PrintSd1YearBox(p, "Form 2");
  PrintDepartmentId(p, windows::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  DrawSd1TableFrame(p);
  PrintSd1PeriodCaptionsAndTitle(p, "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION IV)");
  PrintSd1ColumnHeadings(p);
  PrintSd1TypeLabels(p);
  PrintSd1PeriodDates(p);
  PrintSd1TableValues(p);
  PrintSd1ExemptionBlock(p, 152);
  DrawSd1TransfersFrameAndCaptions(p);
  PrintTransfersValues(p);
  PrintFooter(p, program.Deployment.agencyWebAddress);
}

}  // namespace

void PrintForm2Page4(Program& program, pp::PrintTarget& target) {
  const FormPage page = BeginFormPage(target, LandscapePage());
  DrawReportingBareErrors(program.ui(), [&] {
    MakeTextTransparent(target);
    Sd1Page p{{target, page}, Sd1Controls::Of(windows::frmSD1::Of(program))};
    DrawPage4(program, p);
  });
}

}  // namespace varno::printing::individual
