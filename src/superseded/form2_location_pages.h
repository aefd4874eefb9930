#pragma once
// The individual edition's older pages of Section VII for the location on the location page: page
// 1 of 2 of the additional business locations worksheet (with the business's name and department
// ID from page 1) and page 4 of five of an older Form 2 (with a note on reporting every location
// instead). The print dialog's hidden "Print Additional 1" box reaches the first; nothing calls the
// second.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Each draws its page on `target` (neither starts nor ends a page, sets no orientation) and writes
// into no control. A failure ends the page with "Print Error" and the printer returns normally.
void PrintAdditionalLocationsPage1(Program& program, platform::print::PrintTarget& target);
void PrintForm2Page4Of5(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
