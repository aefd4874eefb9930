#pragma once
// Form 1 page 5 of 8, Section VII, for one business location: its physical address, ZIP code,
// county and town, the change-of-location mark, question 1 (original cost by year of acquisition
// in categories A to G), the description of the B-G property and questions 2 to 4 (commercial
// inventory, supplies, manufacturing and R&D inventory). It prints whichever location the
// location page shows when it is called.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing line of the "Print Error" report of this page.
inline constexpr std::string_view kPage5ErrorWhat = "page 5.";

// Draws the page from the location page and page 1's department ID; it never starts a new page.
// printWithoutNone is the print dialog's "Print without "NONE"" box: while it is unchecked each
// empty amount of questions 2 to 4 receives "0" before it is printed; the cost grid and the text
// fields are never filled. A run-time error ends the page with the "Print Error" message.
void PrintForm1Page5(Program& program, platform::print::PrintTarget& target, bool printWithoutNone);

}  // namespace varno::printing
