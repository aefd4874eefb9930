#pragma once
// Form 2 page 1 of 4, drawn whole on a portrait sheet from the page-1 window: the title and year
// box, Section I (type of business, owner, mailing address, department ID, employer number, nature
// of business, gross sales, workers, e-mail) and Section II (the physical location with the county
// in mixed case, questions B to H). An empty gross sales is printed as a zero and kept in its box
// unless the print dialog's "Print without "NONE"" is ticked.
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

inline constexpr std::string_view kForm2Page1ErrorWhat = "page 1.";

// Draws the page; never starts or ends one. A run-time error ends the page with the "Print Error"
// message and the printer returns normally.
void PrintForm2Page1(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing::individual
