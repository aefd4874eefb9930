/*
 * Prints two portrait pages about the same location, both taking its values from the controls of
 * the individual location window. One helper prepares the page, the printer's resolution and the
 * error report, then hands a page writer to a callback that draws the contents. The shared Section
 * VII routines do most of the drawing, and the heading, note and footer around them set the Form 2
 * page apart.
 */
#include "superseded/form2_location_pages.h"

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage4.h"
#include "shell/program.h"
#include "superseded/location_section_vii.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

// The grey note on reporting every physical location, in four lines.
void PrintLocationsNote(AgencyFormPage& p) {
  // The band is drawn first, so that the note's text lies on top of it.
  DrawAgencyNoteBand(p);
  p.Font(kAgencyAddressSize, false);
  // Each run pairs a text with its bold flag, and the runs follow one another on one line.
  p.Runs(32, 18.5,
         {{"Note: ", true},
          {"Show the exact physical location(s) of all personal property owned and used in the State of Varevava, "
           "including county,",
           false}});
  p.TextAt(27, 21.5,
           "town, and street address (PO Boxes are not acceptable.) Doing this will assure proper distribution of "
           "assessments.  If property is");
  p.Runs(34, 24.5,
         {{"located in two or more jurisdictions, provide a break-down for each locationi by completing additional "
           "copies of ",
           false},
          {"Section VII", true}});
  // Stays on the line so the pieces below join up; the last Print, without Stay, ends it.
  p.TextAt(45, 27.5, "for 5 or more locations, please provide the information per location in an electronic format (",
           pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.t.SetFontUnderline(true);
  p.t.Print("see", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.SetFontUnderline(false);
  p.t.Print(" instructions.)");
}

// The page writer exists only while draw runs, so the callback must not keep a reference to it.
template <class Draw>
void DrawPortraitPage(Program& program, pp::PrintTarget& target, const char* whatWasPrinting, Draw&& draw) {
  const printing::FormPage page = printing::BeginFormPage(target, printing::PortraitPage());
  printing::SetPrinterDpi(program, target);
  printing::DrawReportingErrors(program.ui(), whatWasPrinting, [&] {
    printing::MakeTextTransparent(target);
    AgencyFormPage p{{target, page}, program.Deployment};
    draw(p);
  });
}

}  // namespace

void PrintAdditionalLocationsPage1(Program& program, pp::PrintTarget& target) {
  DrawPortraitPage(program, target, "page 1.", [&](AgencyFormPage& p) {
    // The controls are read inside the callback, so a failure in reading them is reported like one
    // in drawing.
    const auto& page1 = individual::frmPage1::Of(program);
    PrintLocationsWorksheetPage1(p, page1.txtNameOfBusiness.Text(), page1.txtDepartmentIDNumber.Text(),
                                 SectionViiControls::Of(individual::frmPage4::Of(program)), kIndividualSectionVii);
  });
}

void PrintForm2Page4Of5(Program& program, pp::PrintTarget& target) {
  DrawPortraitPage(program, target, "page 4.", [&](AgencyFormPage& p) {
    PrintAgencyHeading(p, 43, kForm2Title, EmailGap::BelowDots);
    PrintAgencyYearBox(p, YearBoxForm::Form2, "Page 4 of 5");
    PrintLocationsNote(p);
    // Uses the same controls and the same kIndividualSectionVii as the worksheet, so a change to
    // either shows on both pages.
    PrintSectionViiLocation(p, SectionViiControls::Of(individual::frmPage4::Of(program)), kIndividualSectionVii,
                            "SECTION VII - ALL ENTITIES COMPLETE");
    PrintAgencyFooter(p, "(SDATPPR_Form2_01.2018.2)");
  });
}

}  // namespace varno::superseded
