#include "superseded/supplemental_details.h"

#include <algorithm>
#include <array>
#include <string>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmSD1.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "printing/sd1_page.h"
#include "shell/program.h"
#include "superseded/landscape_sd1_layout.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using printing::Sd1Page;

constexpr double kOldFrameMargin = 1.5;  // mm the older variant takes off the target before scaling
constexpr double kTableShift = -15;      // the table and the exemption block stand higher than on Form 2 page 4
constexpr double kTransfersShift = -5;   // and so does the transfers block
constexpr const char* kAgencyPhone = "410-767-1170";
constexpr const char* kMailTo =
    "Mail to Varevava State Department of Assessments and Taxation, Business Personal Property, P.O. Box 17052 "
    "Baltimore Varevava 21297-1052.";

// What the two variants print differently.
struct Sd1Variant {
  bool narrowTransfersHeading;     // "Transfers OUT& DISPOSALS" at 8.68 pt
  std::array<int, 12> labelSizes;  // each kind of property's ladder size
  bool contactOnFirstFooterLine;   // the phone number ends the mail line; the e-mail stands alone
  bool scaledOnPortraitFrame;      // the factors of the target less a margin against 212 x 263 mm
};

constexpr int kT = kLandscapeSd1TextSize;
constexpr int kN = kLandscapeSd1NarrowSize;
constexpr Sd1Variant kCurrent{true, {kT, kT, kT, kT, kT, kN, kT, kT, kN, kN, kN, kN}, false, false};
constexpr Sd1Variant kOlder{false, {kT, kT, kT, kT, kT, kT, kT, kT, kT, kT, kT, kT}, true, true};

// The older variant's factors: the target less its margin against a portrait frame, although the
// page keeps its landscape coordinates.
printing::FormPage OnPortraitFrame(const pp::PrintTarget& target, printing::FormPage page) {
  page.factors = printing::ComputeFactors(target.ScaleWidth() - kOldFrameMargin, target.ScaleHeight() - kOldFrameMargin,
                                          {212, 263});
  page.ladder = printing::SizeLadder(page.factors.font, printing::LandscapePage().extraNominals, true);
  return page;
}

// Both period dates as their boxes hold them, entered or not.
void PrintPeriodDates(Sd1Page& p) {
  p.Font(kLandscapeSd1TitleSize, true);
  printing::PrintCenteredFitted(p.t, 56, 99, 14.25, p.xf(), p.yf(), p.sd1.mskBeginningPeriodDate.Text());
  printing::PrintCenteredFitted(p.t, 224, 263, 14.25, p.xf(), p.yf(), p.sd1.mskEndingPeriodDate.Text());
}

void PrintTransfersIntroduction(Sd1Page& p) {
  p.Font(kLandscapeSd1TextSize, false);
  p.TextAt(8, 162.5,
           "If transfers out and disposals made during the prior year are more than $200,000 or greater than 50% "
           "of the total property reported as of January 1st of the prior year, complete the");
  p.PrintFrom(8, "information below.");
}

// The transfer's address, city and state joined with ", " even when empty.
void PrintTransfersValues(Sd1Page& p) {
  printing::Sd1Controls& w = p.sd1;
  printing::PrintSd1EnteredDate(p, w.mskDateOfTransfersSD1, 180);
  p.Font(kLandscapeSd1BlockSize, true);
  p.TextAt(95, 176,
           w.txtAddressTransfersSD1.Text() + ", " + w.txtCityTransfersSD1.Text() + ", " +
               w.txtStateTransfersSD1.Text());
  printing::PrintSd1EnteredDate(p, w.mskDateOfDisposalsSD1, 190);
  printing::PrintBoldFitted(p.t, 63, 137, 190, p.xf(), p.yf(), w.txtMannerDisposalsSD1.Text());
  p.Font(kLandscapeSd1BlockSize, false);
  p.TextAt(137, 186, w.txtNameOfBuyerDisposalsSD1.Text());
}

void PrintFooter(Sd1Page& p, const Sd1Variant& variant, const std::string& email) {
  p.Font(kLandscapeSd1TextSize, false);
  if (variant.contactOnFirstFooterLine) {
    p.TextAt(8, 195, std::string(kMailTo) + " Contact the Personal Property unit with questions " + kAgencyPhone + ".");
    p.PrintFrom(8, email + ".");
  } else {
    p.TextAt(8, 195, kMailTo);
    p.PrintFrom(8,
                std::string("Contact the Personal Property unit with questions ") + kAgencyPhone + ".  " + email + ".");
  }
  // " 1100 " stands at 209 mm unless its foot would fall below the printable area (on an office
  // printer's Letter sheet it would): then it stands on the area's last line.
  p.Font(kLandscapeSd1TextSize, true);
  p.t.SetCurrentY(std::min(209 * p.yf(), p.t.ScaleHeight() - p.t.TextHeight(" 1100 ")));
  p.PrintFrom(5, " 1100 ");
  p.t.SetFontBold(false);
}

void DrawPage(Program& program, Sd1Page& p, const Sd1Variant& variant) {
  // The grey fill goes first: a long department ID runs into the first shaded column and stays seen.
  ShadeLandscapeSd1PeriodCellsAndWithinColumns(p);
  PrintLandscapeSd1AgencyHead(p, individual::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  DrawLandscapeSd1Frame(p);
  PrintLandscapeSd1TitleHead(p);
  PrintLandscapeSd1ColumnHeadings(p, variant.narrowTransfersHeading);
  printing::PrintSd1TypeLabelsAt(p, kLandscapeSd1TypeTops, variant.labelSizes);
  PrintPeriodDates(p);
  printing::PrintSd1TableValues(p, kTableShift);
  p.t.SetFontBold(false);
  printing::PrintSd1ExemptionBlockOnFixedLines(p, 137.5, kTableShift);
  PrintTransfersIntroduction(p);
  printing::DrawSd1TransfersFrameAndCaptions(p, kTransfersShift);
  p.t.SetFillColor(pp::RGB(0, 0, 0));  // after the grey label cell: outlines only, in black
  PrintTransfersValues(p);
  PrintFooter(p, variant, program.Deployment.agencyEmailAddress);
}

void PrintVariant(Program& program, pp::PrintTarget& target, const Sd1Variant& variant) {
  printing::FormPage page = printing::BeginFormPage(target, printing::LandscapePage());
  if (variant.scaledOnPortraitFrame) page = OnPortraitFrame(target, page);
  target.SetCurrentX(0);
  target.SetCurrentY(0);
  target.SetDrawWidth(kLandscapeSd1Pen);
  printing::MakeTextTransparent(target);
  Sd1Page p{{target, page}, printing::Sd1Controls::Of(individual::frmSD1::Of(program))};
  DrawPage(program, p, variant);
}

}  // namespace

void PrintSupplementalDetails(Program& program, pp::PrintTarget& target) { PrintVariant(program, target, kCurrent); }

void PrintSupplementalDetailsOld(Program& program, pp::PrintTarget& target) { PrintVariant(program, target, kOlder); }

}  // namespace varno::superseded
