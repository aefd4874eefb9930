#pragma once
// Form 1 page 2: Section III (the diversity questions A to D and the director counts of question
// E) and Section IV (whether the property part of the return must be completed), with the
// initials line. The answers come from the page-2 window, the department ID from page 1.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing sentence of this page's "Print Error" report.
inline constexpr std::string_view kPage2PrintErrorWhat = "page 2.";

// Draws page 2 of 8 on the target; never starts a new page. A failure while drawing is reported
// with "Print Error" and the page returns normally.
void PrintForm1Page2(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
