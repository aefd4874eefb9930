#pragma once
// Page 1 of the previous edition of Form 1, the "BUSINESS ENTITY ANNUAL REPORT (FORM 1)" with last
// year's timeline: the identity block with the year box, the domestic and foreign business-type
// tables with prefixes and fees, the timeline with the fee waiver, Section I (identity and mailing
// address), Section II (officers), the directors, the board membership and diversity notice, the
// signature block with the preparer's details, and section labels along the left margin, turned
// upwards or, with "&Do Not Rotate Print" ticked, stacked letter by letter. No menu, dialog or
// job reaches these printers; they read page 1's window and store nothing.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// The closing line of the "Print Error" report of these pages.
inline constexpr std::string_view kOldPage1ErrorWhat = "page 1.";

// The entity's mailing address as city, state and ZIP code only; the preparer's as its five
// parts joined with blanks.
void PrintForm1Page1Old(Program& program, platform::print::PrintTarget& target);
// The same page with both mailing addresses printed with their street lines and commas.
void PrintForm1Page1OldFullAddress(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
