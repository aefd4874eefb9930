#pragma once
// Page 4 of the previous edition of Form 1, in two versions: the full page with questions 5 to 10
// of the shown location (tools and machinery for manufacturing or research and development by
// year, vehicles with interchangeable registration by year, non-farming livestock, other personal
// property, property used as lessee and property leased to others), and an unfinished page with
// an empty year grid that reads no data. Nothing in the live program calls either.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the full page on the target's current page, portrait; never starts or ends a page. While
// "Print without "NONE"" is unticked, the empty vehicle total and the empty amounts of questions 7
// to 10 get "0" written into their controls first. A failure ends the page with "Print Error".
void PrintForm1Page4Old(Program& program, platform::print::PrintTarget& target);

// Draws the unfinished page: the heading, the empty year grid with columns A, C and D, the footer.
void PrintForm1Page4OldReport(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
