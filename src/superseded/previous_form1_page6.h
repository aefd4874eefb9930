#pragma once
// Page 6 of the previous edition of Form 1, on a landscape sheet: the exemption claimed (type of
// organization and type of property, with their check squares) and the transfers and disposals
// of the prior year, from the older SD-1 window that no tab shows. Nothing in the live program
// calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on the target's current page, which it turns to landscape first; never starts or
// ends a page (the page after it starts portrait again). A failure ends the page with "Print Error".
void PrintForm1Page6Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
