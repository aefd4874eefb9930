#pragma once
// The upper part of the older landscape layout of the supplemental details page (Form SD1), which
// both editions' superseded SD-1 printers draw alike: the agency's name and the department ID at
// the left, the grey period cells and within-Varevava columns, the table's frame, the title, and
// the places of the column headings and of the kinds of property.
#include <array>
#include <string>

#include "printing/sd1_page.h"

namespace varno::superseded {

// Ladder steps of the layout (0.62 pt times the font factor each).
inline constexpr int kLandscapeSd1TextSize = 15;     // 9.3 pt
inline constexpr int kLandscapeSd1NarrowSize = 14;   // 8.68 pt
inline constexpr int kLandscapeSd1CaptionSize = 16;  // 9.92 pt
inline constexpr int kLandscapeSd1HeadSize = 17;     // 10.54 pt
inline constexpr int kLandscapeSd1BlockSize = 18;    // 11.16 pt
inline constexpr int kLandscapeSd1TitleSize = 20;    // 12.4 pt
inline constexpr int kLandscapeSd1Pen = 4;

// The tops of the kinds of property (0: the next text line).
extern const std::array<std::array<double, 3>, 12> kLandscapeSd1TypeTops;

// "Varevava", "State Department of", "Assessments & Taxation", "FORM SD1" and "Department ID#  "
// with the ID, centred between x 4 and 55, in the target's current weight.
void PrintLandscapeSd1AgencyHead(printing::Sd1Page& p, const std::string& departmentId);
void ShadeLandscapeSd1PeriodCellsAndWithinColumns(printing::Sd1Page& p);
void DrawLandscapeSd1Frame(printing::Sd1Page& p);
// "Month/Day/Year" over both period cells and the bold title lines between x 99 and 224.
void PrintLandscapeSd1TitleHead(printing::Sd1Page& p);
// The column headings at their places, every line at 10.54 pt; with `narrowTransfers` the
// "Transfers OUT& DISPOSALS" line at 8.68 pt.
void PrintLandscapeSd1ColumnHeadings(printing::Sd1Page& p, bool narrowTransfers);

}  // namespace varno::superseded
