#pragma once
// An unfinished Form 1 page 5 of 8: the year box, the department ID, the opening of Section VII
// (item A with its instructions and one yes/no line for a change of location), a rule, and the
// January revision's footer; the rest of the page stays blank. Nothing calls it; the print job
// prints page 5 through the live printer.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on the target; never starts a page or sets the orientation. A failure while
// drawing is reported with "Print Error" (the error only) and the printer returns normally.
void PrintForm1Page5Draft(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
