#pragma once
// Page 2 of the previous edition of Form 1, "BUSINESS PERSONAL PROPERTY RETURN (SECTION V)":
// questions A to D, the notice on fully depreciated property and the physical location of the
// property, from the legacy fields that page 2's window keeps in its hidden frames. Nothing in the
// live program calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on the target's current page, portrait; never starts or ends a page. A failure
// while drawing ends the page with "Print Error" and the printer returns normally.
void PrintForm1Page2Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
