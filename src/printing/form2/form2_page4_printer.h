#pragma once
// Form 2 page 4 of 4, the supplemental details (Section IV), on a landscape sheet from the SD-1
// window: the table of balances, acquisitions, transfers and disposals by type of property, the
// exemption claimed and the transfer and disposal details, with page 1's department ID. The page
// turns the printer to landscape itself; the print job turns it back to portrait afterwards. It
// has no zero rule and writes into no window.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

// Draws the page; never starts or ends one. A run-time error ends the page with the "Print Error"
// message and the printer returns normally.
void PrintForm2Page4(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing::individual
