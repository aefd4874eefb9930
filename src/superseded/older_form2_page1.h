#pragma once
// Page 1 of an older layout of Form 2, the "BUSINESS PERSONAL PROPERTY RETURN" of sole
// proprietorships and general partnerships: Section I (amended return, kind of business, owner,
// the mailing address on one line, department ID, federal employer identification number, nature
// of business, total gross sales, e-mail address) and Section II (the physical location with the
// county spelt in mixed case, and questions B to G), from the individual page-1 window. Nothing
// calls it; the live page 1 is another printer.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page; never starts or ends one. An empty gross sales gets "0" unless the print
// dialog's "Print without "NONE"" is ticked. A failure ends the page with "Print Error".
void PrintForm2Page1Old(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
