#pragma once
// Form 1 page 4 of 8, Section VI: whether business is conducted in Varevava, the date it began,
// the fiscal year, the total gross sales, the explanation and the other business whose property
// is used, the predecessor business, the fully depreciated property and three lines of remarks.
//
// Below the department ID the page runs as text lines: a label is printed, the place where it
// ends and the line just below it are remembered, and the rule and the answer go there. Those
// remembered places are page positions already and are never scaled again.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing line of the "Print Error" report of this page.
inline constexpr std::string_view kPage4ErrorWhat = "page 4.";

// Draws the page from the Section VI window and page 1's department ID and gross sales; it never
// starts a new page. printWithoutNone is the print dialog's "Print without "NONE"" box: while it
// is unchecked an empty gross-sales box on page 1 receives "0" before it is printed, the only
// thing this page writes. A run-time error ends the page with the "Print Error" message.
void PrintForm1Page4(Program& program, platform::print::PrintTarget& target, bool printWithoutNone);

}  // namespace varno::printing
