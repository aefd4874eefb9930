#pragma once
// The individual edition's older pages of Section VII (con't) for the location on the second
// location page: page 5 of five of an older Form 2 (items F to K and Section VIII) and page 2 of 2
// of the additional business locations worksheet (items F to J, the upper part of the same page
// under the worksheet's captions). Only the print dialog's hidden "Print Page 5" and "Print
// Additional 2" boxes reach them.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Each draws its page on `target` (neither starts nor ends a page, sets no orientation) from the
// texts the controls hold, and writes into no control. A failure ends the page with "Print Error"
// and the printer returns normally.
void PrintForm2Page5(Program& program, platform::print::PrintTarget& target);
void PrintAdditionalLocationsPage2(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
