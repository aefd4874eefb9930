#include "superseded/landscape_supplemental_details.h"

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/basic/errors.h"
#include "printing/page_drawing.h"
#include "printing/sd1_page.h"
#include "shell/program.h"
#include "superseded/landscape_sd1_layout.h"

namespace varno::superseded {

using printing::Sd1Page;

void PrintSupplementalDetailsLandscape(Program& program, platform::print::PrintTarget& target) {
  const printing::FormPage page = printing::BeginFormPage(target, printing::LandscapePage());
  target.SetCurrentX(0);
  target.SetCurrentY(0);
  target.SetDrawWidth(kLandscapeSd1Pen);
  printing::MakeTextTransparent(target);
  Sd1Page p{{target, page}, printing::Sd1Controls::Of(corporate::frmPage5::Of(program))};
  // The grey fill goes first: a long department ID runs into the first shaded column and stays seen.
  ShadeLandscapeSd1PeriodCellsAndWithinColumns(p);
  PrintLandscapeSd1AgencyHead(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  DrawLandscapeSd1Frame(p);
  PrintLandscapeSd1TitleHead(p);
  PrintLandscapeSd1ColumnHeadings(p, false);
  printing::PrintSd1TypeLabelsAt(p, kLandscapeSd1TypeTops, kLandscapeSd1TextSize);
  // The period dates: bold 12.4 pt, then the beginning date read from the window reference that
  // nothing sets.
  p.Font(kLandscapeSd1TitleSize, true);
  throw platform::RuntimeError(platform::kErrObjectRequired);
}

}  // namespace varno::superseded
