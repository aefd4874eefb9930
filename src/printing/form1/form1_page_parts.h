#pragma once
// Regions that Form 1's pages 2 and 8 draw alike: the department-ID line below the year box and
// the footer.
#include <string_view>

#include "printing/page_drawing.h"

namespace varno::printing {

// "Department ID #" at design x 11 with its top at captionTop, bold at the 8.68 pt step, ending
// the line; the rule from x 36 to 76 at ruleY drawn with the 4-pixel pen, which it leaves in
// force, and the department ID bold on it.
void PrintDepartmentIdLine(FormPageWriter& p, double captionTop, double ruleY, std::string_view departmentId);

// The form's revision, the agency's web address and "Page n of 8" on the line at y 255, ending
// it, then "1100" at y 260.5.
void PrintPageFooter(FormPageWriter& p, std::string_view webAddress, int pageNumber);

}  // namespace varno::printing
