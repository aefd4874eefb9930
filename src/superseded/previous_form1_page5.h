#pragma once
// Page 5 of the previous edition of Form 1, on a landscape sheet: the supplemental details of
// Section VI, the period's dates, the department ID and, for twelve kinds of property, the
// balances at the beginning and end of the period, the acquisitions, the transfers in and the
// transfers out and disposals, within Varevava and in total, from the SD-1 window. Nothing in the
// live program calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on the target's current page, which it turns to landscape first; never starts or
// ends a page (the page after it starts portrait again). A failure ends the page with "Print Error".
void PrintForm1Page5Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
