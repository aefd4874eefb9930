#pragma once
// Page 1 of 4 of an older layout of the return, "Personal Property Return": the agency
// block, the year box, the check-one tab and a business-type table, the address
// corrections, the identification block with its character cells, Section I with the officers
// and directors, and texts along the left and right edges, turned by 90 degrees or, with
// "&Do Not Rotate Print" ticked, stacked letter by letter. Only the print preview calls it. The
// individual edition's page lists fifteen business types, asks Section I's question A and names
// nine directors; the corporate one lists ten types and names four directors.
//
// The page is drawn from the open return's page-1 window: the printer never opens, clears or
// replaces the return, whatever the completed-returns picker lists.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

inline constexpr std::string_view kOldReturnPage1ErrorWhat = "page 1.";

// Draws the page on the target; never starts a page or sets the orientation. A failure while
// drawing is reported with "Print Error" and the printer returns normally.
void PrintOldReturnPage1(Program& program, platform::print::PrintTarget& target);
// The same page of the individual edition.
void PrintIndividualOldReturnPage1(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
