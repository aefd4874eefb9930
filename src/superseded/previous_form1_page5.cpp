/*
 * Draws one landscape sheet: a table of twelve property rows against five column groups, with the
 * period's dates and an ID in the band above the column heads. DrawPage5 finds the window that
 * holds the dates and the grid, and takes the ID from a second window. Grey areas go down first,
 * then rules, captions and values, so later drawing lies over the shading. The column heads, the
 * shading of the body and the grid values take their edges from kGroups, which ties those steps
 * together.
 */
#include "superseded/previous_form1_page5.h"

#include <array>
#include <string_view>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "superseded/previous_edition_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using printing::PrintCenteredFitted;

constexpr double kTitleSize = 12.4;
constexpr double kHeadingSize = 9.92;
constexpr double kLabelSize = 8.06;
constexpr double kGridValuePoints = 9;

constexpr double kTableLeft = 4, kTableTop = 38.5, kTableRight = 263, kTableBottom = 171;
// The bands from top to bottom: dates and ID from 38.5 to 46.5, group heads to 55.5, "Within" and
// "Total" heads to 66.5, then the body to 171. kBodyTop equals the first of kBodyRules, so the two
// change together.
constexpr double kHeadingRowBottom = 46.5, kGroupRowBottom = 55.5, kBodyTop = 66.5;

// The five column groups: a within-Varevava column (grey) and a total column.
struct ColumnGroup {
  double left, middle, right;
  std::string_view heading1, heading2;
};
// A group's right edge is the next one's left. Shifting 141, for example, means changing
// Acquisitions, Transfers IN and the fixed 141 in the grey cells, the rules and the heading steps.
constexpr std::array<ColumnGroup, 5> kGroups{{
    {56, 78, 99, "Balance at ", "Beginning of Period"},
    {99, 122, 141, "Acquisitions", "During period"},
    {141, 163, 182, "Transfers IN", "During period"},
    {182, 205, 224, "Transfers OUT &", "Disposals During period"},
    {224, 244, 263, "Balance at the ", "End of Period"},
}};

// The row rules of the body below the heading rows.
constexpr std::array<double, 12> kBodyRules{66.5, 73.5, 81.5, 90, 98, 105, 115, 122.5, 130, 140, 147, 154};

// The label lines of the twelve rows at x 5; a top of 0 prints on the line after the last.
struct LabelLine {
  std::string_view text;
  double top;
};
// A row with several lines either gives each its own top, as row 6 does with 105.25, 108.25 and
// 111.25, or lets the second follow on with 0, as rows 7 and 8 do. The first entry needs a real
// top, because the headings leave the position elsewhere.
constexpr std::array<LabelLine, 20> kLabels{{
    {"1. Inventory", 67},
    {"2. Land", 74},
    {"3. Buildings", 82},
    {"4. Leasehold Improvements", 90.5},
    {"5. Furniture & Fixtures", 98.5},
    {"6. Tools, Machinery & Equipment for", 105.25},
    {"Manufacturing or Research &", 108.25},
    {"Development (Exempt)", 111.25},
    {"7. Tools, Machinery & Equipment", 115.5},
    {"(Non-Exempt)", 0},
    {"8. Transportation Equipment", 123},
    {"(Registered)", 0},
    {"9. Transportation Equipment (Not", 130.25},
    {"Registered and Interchangeable", 133.25},
    {"Registrations)", 136.25},
    {"10. Leased Property", 140.5},
    {"11. Other (ex. Fully depreciated or", 147.5},
    {"Expensed)", 150.5},
    {"12. Exempt Personal Property", 154.5},
    {"   *See Exemption Claimed", 158.5},
}};

// Grid rows 3 to 14 end on these lines.
constexpr std::array<double, 12> kValueLines{73, 81, 89.5, 97.5, 104.5, 114.5, 122, 129.5, 139.5, 146.5, 153.5, 160.5};

// The first three boxes shade the cells where HeadingValues prints and leave the captions beside
// them unshaded. The loop shades the left half of each group and so marks the column edges of the
// body, as TableFrameAndRules draws no vertical rule below 55.5.
void GreyCells(PreviousEditionPage& p) {
  p.GreyBox(56, kTableTop, 99, kHeadingRowBottom);
  p.GreyBox(141, kTableTop, 182, kHeadingRowBottom);
  p.GreyBox(224, kTableTop, 263, kHeadingRowBottom);
  p.GreyBox(kTableLeft, kHeadingRowBottom, 56, kBodyTop);
  for (const ColumnGroup& g : kGroups) p.GreyBox(g.left, kGroupRowBottom, g.middle, kTableBottom);
}

void TableFrameAndRules(PreviousEditionPage& p) {
  p.Box(kTableLeft, kTableTop, kTableRight, kTableBottom);
  p.Line(56, kHeadingRowBottom, kTableRight, kHeadingRowBottom);
  p.Line(55.5, kGroupRowBottom, kTableRight, kGroupRowBottom);
  for (double y : kBodyRules) p.Line(kTableLeft, y, kTableRight, y);
  for (double x : {99.0, 224.0}) p.Line(x, kTableTop, x, kGroupRowBottom);
  for (double x : {141.0, 182.0}) p.Line(x, kHeadingRowBottom, x, kGroupRowBottom);
}

void Title(PreviousEditionPage& p) {
  p.Size(kTitleSize, true);
  p.CentredAt(10, 272, 33, "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION VI)");
}

void Headings(PreviousEditionPage& p) {
  p.Size(kHeadingSize, false);
  p.CentredAt(4, 56, 41.5, "Beginning Month/Day/Year:");
  p.CentredAt(99, 141, 41.5, "VERU ID NUMBER:");
  p.CentredAt(182, 224, 41.5, "End Month/Day/Year:");
  for (const ColumnGroup& g : kGroups) {
    p.CentredAt(g.left, g.right, 47, g.heading1);
    p.CentredAt(g.left, g.right, 51, g.heading2);
    p.CentredAt(g.left, g.middle, 56, "Within");
    p.CentredAt(g.left, g.middle, 60, "Varevava");
    p.CentredAt(g.middle, g.right, 56, "Total");
  }
}

void RowLabels(PreviousEditionPage& p) {
  p.Size(kLabelSize, false);
  for (const LabelLine& line : kLabels) {
    // With 0 the position stays where the last PrintFrom left it: "(Non-Exempt)" lands under the
    // line set at 115.5.
    if (line.top > 0) p.t.SetCurrentY(line.top * p.yf());
    p.PrintFrom(5, line.text);
  }
}

void HeadingValues(PreviousEditionPage& p, const corporate::frmPage5& sd1, std::string_view departmentId) {
  p.Size(kTitleSize, true);
  PrintCenteredFitted(p.t, 56, 99, 44.25, p.xf(), p.yf(), EnteredDate(sd1.mskBeginningPeriodDate));
  PrintCenteredFitted(p.t, 141, 182, 44.25, p.xf(), p.yf(), departmentId);
  PrintCenteredFitted(p.t, 224, 263, 44.25, p.xf(), p.yf(), EnteredDate(sd1.mskEndingPeriodDate));
}

void TableValues(PreviousEditionPage& p, platform::ui::Grid& grid) {
  for (size_t g = 0; g < kGroups.size(); ++g) {
    const int within = 2 + 2 * static_cast<int>(g);
    const std::array<std::array<double, 2>, 2> bands{
        {{kGroups[g].left, kGroups[g].middle}, {kGroups[g].middle, kGroups[g].right}}};
    for (int half = 0; half < 2; ++half) {
      for (size_t r = 0; r < kValueLines.size(); ++r) {
        printing::PrintGridCell(p.t, "right", kGridValuePoints, true, bands[half][0], bands[half][1], kValueLines[r],
                                p.xf(), p.yf(), grid, within + half, static_cast<int>(r) + 3);
      }
    }
  }
}

void DrawPage5(Program& program, PreviousEditionPage& p) {
  const PreviousEditionFrame& frame = PreviousLandscapeFrame();
  corporate::frmPage5& sd1 = corporate::frmPage5::Of(program);
  PreviousEditionHeading(p, frame.heading, "Page 5");
  GreyCells(p);
  TableFrameAndRules(p);
  Title(p);
  Headings(p);
  RowLabels(p);
  HeadingValues(p, sd1, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  TableValues(p, sd1.grdSD1);
  PreviousEditionFooter(p, frame.footer);
}

}  // namespace

void PrintForm1Page5Old(Program& program, pp::PrintTarget& target) {
  // The frame has to be the one DrawPage5 uses: the sheet is prepared with it here, and the
  // heading and footer are drawn from it there.
  const printing::FormPage page = BeginPreviousEditionPage(target, PreviousLandscapeFrame());
  printing::DrawReportingBareErrors(program.ui(), [&] {
    PreviousEditionPage p{{target, page}, program.Deployment};
    DrawPage5(program, p);
  });
}

}  // namespace varno::superseded
