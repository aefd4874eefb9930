#include "superseded/landscape_supplemental_details.h"

#include <array>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/basic/errors.h"
#include "printing/page_drawing.h"
#include "printing/sd1_page.h"
#include "shell/program.h"

namespace varno::superseded {
namespace {

using printing::Sd1Page;

constexpr int kTextSize = 15;     // 9.3 pt
constexpr int kCaptionSize = 16;  // 9.92 pt
constexpr int kHeadSize = 17;     // 10.54 pt
constexpr int kTitleSize = 20;    // 12.4 pt
constexpr int kRulePen = 4;

// The tops of the kinds of property in this layout (0: the next text line).
constexpr std::array<std::array<double, 3>, 12> kTypeTops{{
    {37},
    {44},
    {52},
    {60.5},
    {68.5},
    {75.25, 78.25, 81.25},
    {85.5, 0},
    {93, 0},
    {100.25, 103.25, 106.25},
    {110.5},
    {117.5, 120.5},
    {124.5, 127.5},
}};

void PrintAgencyHead(Sd1Page& p, const std::string& departmentId) {
  p.t.SetFontSize(p.page.ladder.At(kHeadSize));
  p.CentredAtTop(4, 55, 4.5, "Varevava");
  printing::PrintCenteredBetween(p.t, 4, 55, p.f().x, "State Department of");
  printing::PrintCenteredBetween(p.t, 4, 55, p.f().x, "Assessments & Taxation");
  p.t.SetFontSize(p.page.ladder.At(kTitleSize));
  p.CentredAtTop(4, 55, 19.5, "FORM SD1");
  p.CentredAtTop(4, 55, 26.5, "Department ID#  " + departmentId);
}

void ShadePeriodCellsAndWithinColumns(Sd1Page& p) {
  p.ShadedBox(56, 8.5, 99, 16.5);
  p.ShadedBox(224, 8.5, 263, 16.5);
  for (const auto& [left, right] :
       {std::pair{56.0, 78.0}, {99.0, 122.0}, {141.0, 163.0}, {182.0, 205.0}, {224.0, 244.0}}) {
    p.ShadedBox(left, 25.5, right, 131);
  }
}

void DrawFrame(Sd1Page& p) {
  p.Box(56, 5, 263, 131);
  p.Box(4, 36.5, 263, 131);
  p.Box(56, 16.5, 263, 25.5);
  for (const auto& [top, bottom] : {std::pair{43.5, 51.5}, {60.0, 68.0}, {75.0, 85.0}, {92.5, 100.0}, {110.0, 117.0}}) {
    p.Box(4, top, 263, bottom);
  }
  p.Line(4, 124, 263, 124);
  for (double x : {99.0, 224.0}) p.Line(x, 4.5, x, 25.5);
  for (double x : {141.0, 182.0}) p.Line(x, 16.5, x, 25.5);
}

void PrintTitleHead(Sd1Page& p) {
  p.Font(kCaptionSize, false);
  p.CentredAtTop(56, 99, 4.5, "Month/Day/Year");
  p.CentredAtTop(224, 263, 4.5, "Month/Day/Year");
  p.t.SetFontBold(true);
  p.CentredAtTop(99, 224, 4.5, "Business Personal Property Return");
  p.Font(kTitleSize, true);
  p.CentredAtTop(99, 224, 8.5, "SUPPLEMENTAL DETAILS");
  p.Font(kTextSize, true);
  p.CentredAtTop(99, 224, 13, "Please read the Form 1 instructions before filing out this form.");
  p.t.SetFontBold(false);
}

}  // namespace

void PrintSupplementalDetailsLandscape(Program& program, platform::print::PrintTarget& target) {
  const printing::FormPage page = printing::BeginFormPage(target, printing::LandscapePage());
  target.SetCurrentX(0);
  target.SetCurrentY(0);
  target.SetDrawWidth(kRulePen);
  printing::MakeTextTransparent(target);
  Sd1Page p{target, page, printing::Sd1Controls::Of(corporate::frmPage5::Of(program))};
  PrintAgencyHead(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  ShadePeriodCellsAndWithinColumns(p);
  DrawFrame(p);
  PrintTitleHead(p);
  printing::PrintSd1ColumnHeadings(
      p, {.heading1Top = 17, .heading2Top = 21, .withinTop = 26, .varevavaTop = 30, .oneSize = kHeadSize});
  printing::PrintSd1TypeLabelsAt(p, kTypeTops, kTextSize);
  // The period dates: bold 12.4 pt, then the beginning date read from the window reference that
  // nothing sets.
  p.Font(kTitleSize, true);
  throw platform::RuntimeError(platform::kErrObjectRequired);
}

}  // namespace varno::superseded
