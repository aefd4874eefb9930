#pragma once
// The individual edition's assessment: the county and town of Form 2 page 1, question 1 from page
// 2's original-cost grid, questions 5 and 6 from page 3's grids, and the section names of Form 2
// ("Sec. III 1-A" in the grid, "Sec. VI 1-A" in the summary, "Section III-1" in the assumptions).
// The computation and the window are those of the corporate edition.
#include "assessment/assessment_profile.h"

namespace varno::individual {

const AssessmentProfile& IndividualAssessmentProfile();

}  // namespace varno::individual
