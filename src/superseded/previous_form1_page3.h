#pragma once
// Page 3 of the previous edition of Form 1: question 1, the original cost of furniture, fixtures,
// tools, machinery and equipment by year of acquisition and category, the description of the B to
// G property, and items 2 to 4 (average inventory, supply cost and manufacturing or research and
// development inventory), from the location page of the shown location. Nothing in the live
// program calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on the target's current page, portrait; never starts or ends a page. While the
// print dialog's "Print without "NONE"" is unticked, an empty amount of items 2 to 4 gets "0"
// written into its box first. A failure ends the page with "Print Error".
void PrintForm1Page3Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
