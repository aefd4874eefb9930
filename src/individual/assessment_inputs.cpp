/*
 * Supplies one constant profile of window names and section labels for the individual edition's
 * assessment.
 */
#include "individual/assessment_inputs.h"

namespace varno::individual {

const AssessmentProfile& IndividualAssessmentProfile() {
  // Values fill the members by position, so the second frmPage3 is a member of its own, not a
  // repeat.
  static const AssessmentProfile profile = {
      "frmPage1",
      "frmPage2",
      "frmPage3",
      "frmPage3",
      {"Sec. III 1-A", "Sec. III 1-B", "Sec. III 1-C", "Sec. III 1-D", "Sec. III 1-E", "Sec. III 1-F", "Sec. III 1-G",
       "Sec. III 5-A", "Sec. III 5-C", "Sec. III 5-D"},
      "Sec. III 6",
      {"Sec. VI 1-A", "Sec. VI 1-B", "Sec. VI 1-C", "Sec. VI 1-D", "Sec. VI 1-E", "Sec. VI 1-F", "Sec. VI 1-G",
       "Sec. VI-Com.", "Sec. VI-Sup.", "Sec. VI-Man.", "Sec. VI-5.", "Sec. VI-6."},
      "Section III-",
      90,
  };
  return profile;
}

}  // namespace varno::individual
