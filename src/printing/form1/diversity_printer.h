#pragma once
// The two pages of the Corporate Diversity Addendum that an entity attaches to its Form 1 when
// its Section III answers require it: page 1 with the check squares of Item I (the
// underrepresented communities on the board or in executive leadership) and Item II (the twelve
// diversity indicators), page 2 with the affidavit. Every value comes from the extension and
// diversity window; nothing is counted and nothing is written back.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing sentences of the two pages' "Print Error" reports.
inline constexpr std::string_view kDiversityAddendumErrorWhat = "page 1.";
inline constexpr std::string_view kDiversityAffidavitErrorWhat = "page 2.";

// Each draws one page and never starts a new one; a failure ends the page with "Print Error".
void PrintDiversityAddendum(Program& program, platform::print::PrintTarget& target);
void PrintDiversityAffidavit(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
