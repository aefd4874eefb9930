/*
 * Draws a page head and an empty table frame inside the error-reporting wrapper, then throws on
 * purpose before any cell is drawn, which hands control to the wrapper.
 */
#include "superseded/question8_grid_old.h"

#include "individual/windows/frmPage1.h"
#include "platform/basic/errors.h"
#include "printing/form1/question8_printer.h"
#include "printing/page_drawing.h"
#include "shell/program.h"

namespace varno::superseded {

void PrintQuestion8GridOld(Program& program, platform::print::PrintTarget& target) {
  // Runs before the wrapper, as does the resolution setting below, so an error in either goes to
  // the caller unreported.
  const printing::FormPage page = printing::BeginFormPage(target, printing::PortraitPageWith24());
  printing::SetPrinterDpi(program, target);
  printing::DrawReportingErrors(program.ui(), "page 1.", [&] {
    printing::MakeTextTransparent(target);
    printing::PrintQuestion8PageHead(target, page, individual::frmPage1::Of(program).txtDepartmentIDNumber.Text(),
                                     false);
    printing::DrawCostByYearTableFrame(target, page, printing::kQuestion8TableTop);
    // The cells belong to the question-8 grid window, which this edition does not have.
    throw platform::RuntimeError(platform::kErrObjectRequired);
  });
}

}  // namespace varno::superseded
