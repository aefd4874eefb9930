#pragma once
// Form 1 page 7 of 8, on a landscape sheet: the supplemental details of Section VIII (the SD-1
// table of balances, acquisitions, transfers and disposals by type of property), the exemption
// claimed and the transfer and disposal details, all from the SD-1 window (frmPage5), with page
// 1's department ID. The page turns the printer to landscape itself; the print job turns it back
// to portrait for the next page.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing sentence of this page's "Print Error" report.
inline constexpr std::string_view kPage7PrintErrorWhat = "page 7.";

// Draws page 7 on the target; never starts a new page. A failure while drawing is reported with
// "Print Error" and the page returns normally.
void PrintForm1Page7(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
