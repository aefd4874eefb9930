#pragma once
// Page 3 of an older layout of Form 2: the live page 3 (questions 5 to 10, the signature blocks,
// the preparer's name and address and where to mail the return) with the preparer's contact
// caption further left, the preparer's name and address joined with blanks alone, the form mark
// as footer and the "Print Error" report that names page 1. Nothing calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page; never starts or ends one. Empty totals get "0" unless the print dialog's "Print
// without "NONE"" is ticked. A failure ends the page with "Print Error".
void PrintForm2Page3Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
