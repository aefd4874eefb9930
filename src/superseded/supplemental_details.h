#pragma once
// The individual edition's supplemental details page (Form SD1) on one landscape page, from the
// SD-1 window and the department ID of page 1, in the older landscape layout; and its older
// variant, scaled on a portrait frame with a plainer font plan and another split of the footer.
// Only the print dialog's hidden SD-1 box reaches the first; nothing calls the second.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Turns the printer landscape and draws the page (neither starts nor ends a page). It handles no
// error: a failure ends it where it happened and goes to the caller.
void PrintSupplementalDetails(Program& program, platform::print::PrintTarget& target);
void PrintSupplementalDetailsOld(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
