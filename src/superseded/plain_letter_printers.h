#pragma once
// The plain-text client letters of older versions printed as a business letter: the date, the
// preparer's company address, the client's name and address, the letter's text over as many pages
// as it needs (each full page numbered at its foot), and the closing; the billing letter adds the
// billing amount. Only the print preview's hidden letter items call them.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

void PrintPreparerLetterPage(Program& program, platform::print::PrintTarget& target);
void PrintBillingLetterPage(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
