#pragma once
// Form 1 page 8: Section IX, the attestation with the taxpayer's and the preparer's signature
// lines, then the reminder on discontinued or sold businesses, the penalty clauses and the
// depreciation categories. The signature values come from the Section IX window, the department
// ID from page 1.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing sentence of this page's "Print Error" report.
inline constexpr std::string_view kPage8PrintErrorWhat = "page 8.";

// Draws page 8 of 8 on the target; never starts a new page. A failure while drawing is reported
// with "Print Error" and the page returns normally.
void PrintForm1Page8(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
