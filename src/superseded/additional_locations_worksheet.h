#pragma once
// Page 1 of 2 of an older revision of the additional business locations worksheet, for the
// location the corporate location pages show: the business name and department ID, then Section
// VII of that location. Nothing calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on `target` (neither starts nor ends a page); writes into no control. A failure
// ends the page with "Print Error".
void PrintAdditionalLocationsWorksheetOld(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
