/*
 * Draws page 7 of the form on a landscape sheet, taking its values from the SD-1 window and the
 * department ID from page 1's window. PrintForm1Page7 begins the page first and then runs
 * DrawPage7 through DrawReportingErrors, so the error report covers the drawing but not the page
 * setup. DrawPage7 bundles the target, the page layout and the window's controls in one Sd1Page
 * and passes it to the blocks in turn. Font and pen width are state of the shared target, so a
 * block has to set what it needs before it prints.
 */
#include "printing/form1/page7_printer.h"

#include <array>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "printing/sd1_page.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr int kRulePen = 4;

constexpr const char* kFormRevision = "TPS Form 1 revised 02/06/2025";

void PrintDepartmentId(Sd1Page& p, std::string_view departmentId) {
  p.Font(14, true);
  p.TextAt(56, 12.5, "Department ID #");
  p.t.SetDrawWidth(kRulePen);
  p.Line(82, 16, 122, 16);
  // The ID gets the same start as the rule above, 82 and 16, so that it stands on that rule.
  PrintBoldLabel(p.t, 82, 16, p.xf(), p.yf(), departmentId);
  p.t.SetFontBold(false);
}

void PrintTransfersValues(Sd1Page& p) {
  Sd1Controls& w = p.sd1;
  PrintSd1EnteredDate(p, w.mskDateOfTransfersSD1, 187);
  const std::array<std::string, 3> parts{w.txtAddressTransfersSD1.Text(), w.txtCityTransfersSD1.Text(),
                                         w.txtStateTransfersSD1.Text()};
  // Address, city and state share one band from 105 to 196, so they are joined first and then
  // fitted as a single text.
  const std::string joinedText = JoinNonEmptyParts(parts);
  PrintBoldFitted(p.t, 105, 196, 182, p.xf(), p.yf(), joinedText);
  PrintSd1EnteredDate(p, w.mskDateOfDisposalsSD1, 197);
  PrintBoldFitted(p.t, 63, 137, 197, p.xf(), p.yf(), w.txtMannerDisposalsSD1.Text(), kMannerOfDisposalSpaceTop);
  p.Font(18, true);
  p.TextAt(137, 193, w.txtNameOfBuyerDisposalsSD1.Text());
}

void PrintFooter(Sd1Page& p, std::string_view webAddress) {
  p.Font(15, false);
  p.TextAt(26, 202, kFormRevision, pp::LineEnd::Stay);
  p.TextAt(130, 202, webAddress, pp::LineEnd::Stay);
  p.TextAt(215, 202, "Page 7 of 8");
  p.Font(15, true);
  p.TextAt(5, 206, " 1100 ");
}

void DrawPage7(Program& program, pp::PrintTarget& target, const FormPage& page) {
  MakeTextTransparent(target);
  Sd1Page p{{target, page}, Sd1Controls::Of(corporate::frmPage5::Of(program))};
  PrintSd1YearBox(p, "Form 1");
  PrintDepartmentId(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  DrawSd1TableFrame(p);
  PrintSd1PeriodCaptionsAndTitle(p, "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION VIII)");
  PrintSd1ColumnHeadings(p);
  PrintSd1TypeLabels(p);
  PrintSd1PeriodDates(p);
  PrintSd1TableValues(p);
  PrintSd1ExemptionBlock(p, 151.5);
  DrawSd1TransfersFrameAndCaptions(p);
  PrintTransfersValues(p);
  PrintFooter(p, program.Deployment.agencyWebAddress);
}

}  // namespace

void PrintForm1Page7(Program& program, PrintTarget& target) {
  const FormPage page = BeginFormPage(target, LandscapePage());
  DrawReportingErrors(program.ui(), kPage7PrintErrorWhat, [&] { DrawPage7(program, target, page); });
}

}  // namespace varno::printing
