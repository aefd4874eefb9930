#pragma once
// The foot of the older Form 2 pages: the division's address line in bold, "VERU_PPR Form 2" at
// the left edge with the agency's web address centred beside it, and the small "1100"; page 3
// prints the form mark and "1100" alone.
#include "printing/form2/form2_page.h"

namespace varno::superseded {

// The closing line of the older Form 2 pages' "Print Error" report, on every page.
inline constexpr std::string_view kOlderForm2ErrorWhat = "page 1.";

// The footer of pages 1 and 2.
void PrintOlderForm2Footer(printing::individual::Form2Page& p);
// The footer of page 3.
void PrintOlderForm2MarkOnly(printing::individual::Form2Page& p);

}  // namespace varno::superseded
