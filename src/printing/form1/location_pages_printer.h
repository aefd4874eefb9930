#pragma once
// The two pages of an additional business location in the state's workbook format. Page 1 holds
// the location's address, county and town, the change-of-location box, the original cost of
// question 1, the B-G description and questions 2 to 4 with the opening and closing inventories;
// page 2 holds questions 5 to 10 with the question-8 grid. Both print the location that the
// location pages show when they are called.
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/county_name.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::corporate {
class frmPage3;
}  // namespace varno::corporate

namespace varno::printing {

// The closing sentences of the pages' "Print Error" reports.
inline constexpr std::string_view kLocationPage1PrintErrorWhat = "page 1.";
inline constexpr std::string_view kLocationPage2PrintErrorWhat = "page 2.";

// The street lines, each followed by ", " (the second only when it is filled), and the city,
// joined as JoinNonEmptyParts joins them.
std::string StreetAndCityLine(const corporate::frmPage3& page3);

// Draws the first additional-location page; never starts a new page. A failure while drawing is
// reported with "Print Error" and the page returns normally.
//   printWithoutNone: the print dialog's "Print without "NONE"" box (ticked: empty amounts stay
//                     empty; unchecked: "0" is written into them and printed).
void PrintLocationPage1(Program& program, platform::print::PrintTarget& target, bool printWithoutNone);

// Draws the second additional-location page: questions 5 to 10 of the location shown, with its
// question-8 grid and the street and city at the foot; never starts a new page. A failure while
// drawing is reported with "Print Error" and the page returns normally.
//   printWithoutNone: as for page 1; the five amounts of questions 7 to 10 are zero-filled, the
//                     totals of questions 5 and 6 never.
void PrintLocationPage2(Program& program, platform::print::PrintTarget& target, bool printWithoutNone);

}  // namespace varno::printing
