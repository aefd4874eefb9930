#pragma once
// Page 1 of 8 of Form 1, drawn whole on a portrait sheet: the heading and year box, the
// type-of-business table with its prefixes and fees, the online-filing line, the fee-waiver
// answer, the amended-return box, Section I (identity, mailing address, identification numbers,
// nature of business, gross sales, workers, trade name, e-mail) and Section II (officers and
// directors). Every value is read from the page-1 window; nothing is written back.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing line of the "Print Error" report of this page.
inline constexpr std::string_view kPage1ErrorWhat = "page 1.";

// Draws the page on the target and never starts a new one. A run-time error while drawing ends
// the page with the "Print Error" message and returns normally.
void PrintForm1Page1(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
