/*
 * Prints the old worksheet page from what the page 1 and page 3 windows hold. The page is set up
 * first; reading the controls and drawing run inside the error reporter, which is given "page 1."
 * as the place to name in its message.
 */
#include "superseded/additional_locations_worksheet.h"

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "shell/program.h"
#include "superseded/location_section_vii.h"

namespace varno::superseded {

void PrintAdditionalLocationsWorksheetOld(Program& program, platform::print::PrintTarget& target) {
  const printing::FormPage page = printing::BeginFormPage(target, printing::PortraitPage());
  printing::DrawReportingErrors(program.ui(), "page 1.", [&] {
    printing::MakeTextTransparent(target);
    AgencyFormPage p{{target, page}, program.Deployment};
    const auto& page1 = corporate::frmPage1::Of(program);
    PrintLocationsWorksheetPage1(p, page1.txtNameOfBusiness.Text(), page1.txtDepartmentIDNumber.Text(),
                                 SectionViiControls::Of(corporate::frmPage3::Of(program)), kCorporateSectionVii);
  });
}

}  // namespace varno::superseded
