/*
 * Draws the fixed upper part of the landscape page in separate steps that share the target's font,
 * weight and fill settings. The shading has to come before the texts and the frame, since its fill
 * would cover them. The row tops, the frame's rules and the shaded columns are separate sets of
 * numbers describing one table, so moving a row or column means changing them together.
 */
#include "superseded/landscape_sd1_layout.h"

#include <utility>

namespace varno::superseded {

using printing::Sd1Page;

// One entry for each of the table's twelve rows, with up to three text lines. Places left out are
// zero, so {37} is {37, 0, 0}: the first line at 37, any others on the next text line.
const std::array<std::array<double, 3>, 12> kLandscapeSd1TypeTops{{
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

void PrintLandscapeSd1AgencyHead(Sd1Page& p, const std::string& departmentId) {
  p.t.SetFontSize(p.page.ladder.At(kLandscapeSd1HeadSize));
  // Only the first line gives a height; the two after it follow from where the target's cursor was
  // left.
  p.CentredAt(4, 55, 4.5, "Varevava");
  printing::PrintCenteredBetween(p.t, 4, 55, p.xf(), "State Department of");
  printing::PrintCenteredBetween(p.t, 4, 55, p.xf(), "Assessments & Taxation");
  p.t.SetFontSize(p.page.ladder.At(kLandscapeSd1TitleSize));
  p.CentredAt(4, 55, 19.5, "FORM SD1");
  p.CentredAt(4, 55, 26.5, "Department ID#  " + departmentId);
}

void ShadeLandscapeSd1PeriodCellsAndWithinColumns(Sd1Page& p) {
  p.ShadedBox(56, 8.5, 99, 16.5);
  p.ShadedBox(224, 8.5, 263, 16.5);
  for (const auto& [left, right] :
       {std::pair{56.0, 78.0}, {99.0, 122.0}, {141.0, 163.0}, {182.0, 205.0}, {224.0, 244.0}}) {
    p.ShadedBox(left, 25.5, right, 131);
  }
}

// Outlines only, in black fill colour.
void DrawLandscapeSd1Frame(Sd1Page& p) {
  // The transparent style matters: a solid fill would black out the shading already on the page.
  p.t.SetFillColor(platform::print::RGB(0, 0, 0));
  p.t.SetFillStyle(platform::print::vbFSTransparent);
  p.Box(56, 5, 263, 131);
  p.Box(4, 36.5, 263, 131);
  p.Box(56, 16.5, 263, 25.5);
  // Only every second row is boxed, as each box's top and bottom also close its neighbours: 43.5
  // to 51.5 and 60 to 68 leave the row 51.5 to 60 between them. With the line at 124 this makes
  // twelve rows.
  for (const auto& [top, bottom] : {std::pair{43.5, 51.5}, {60.0, 68.0}, {75.0, 85.0}, {92.5, 100.0}, {110.0, 117.0}}) {
    p.Box(4, top, 263, bottom);
  }
  p.Line(4, 124, 263, 124);
  // The lines at 99 and 224 also part the title from the period cells, so they start at the top;
  // those at 141 and 182 divide the heading row alone.
  for (double x : {99.0, 224.0}) p.Line(x, 4.5, x, 25.5);
  for (double x : {141.0, 182.0}) p.Line(x, 16.5, x, 25.5);
}

void PrintLandscapeSd1TitleHead(Sd1Page& p) {
  p.Font(kLandscapeSd1CaptionSize, false);
  p.CentredAt(56, 99, 4.5, "Month/Day/Year");
  p.CentredAt(224, 263, 4.5, "Month/Day/Year");
  p.t.SetFontBold(true);
  p.CentredAt(99, 224, 4.5, "Business Personal Property Return");
  p.Font(kLandscapeSd1TitleSize, true);
  p.CentredAt(99, 224, 8.5, "SUPPLEMENTAL DETAILS");
  p.Font(kLandscapeSd1TextSize, true);
  p.CentredAt(99, 224, 13, "Please read the Form 1 instructions before filing out this form.");
  p.t.SetFontBold(false);
}

void PrintLandscapeSd1ColumnHeadings(Sd1Page& p, bool narrowTransfers) {
  // A narrow size of 0 means no exception, so that every heading keeps the one size.
  printing::PrintSd1ColumnHeadings(p, {.heading1Top = 17,
                                       .heading2Top = 21,
                                       .withinTop = 26,
                                       .varevavaTop = 30,
                                       .oneSize = kLandscapeSd1HeadSize,
                                       .narrowSize = narrowTransfers ? kLandscapeSd1NarrowSize : 0});
}

}  // namespace varno::superseded
