#pragma once
// Form 2 page 2 of 4 from the page-2 window: the remarks, Section III question 1 (the original
// cost by year of acquisition and category, with its totals, and the description of categories B
// to G), question 2 (commercial inventory), question 3 (supplies) and question 4 (manufacturing
// and R&D). Empty amounts are printed as zeros and kept in their boxes unless the print dialog's
// "Print without "NONE"" is ticked.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

// Draws the page; never starts or ends one. A run-time error ends the page with the "Print Error"
// message and the printer returns normally.
void PrintForm2Page2(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing::individual
