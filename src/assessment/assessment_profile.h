#pragma once
// What the assessment of one edition reads and how it names its sections. The computation, the
// window and its rules are the same in both editions; an edition's Form keeps the county, town and
// cost grids on other pages and calls its questions by other names. The edition hands its profile
// to the assessment window when it registers it; the computation and the rate override take it
// from there.
#include <array>

#include "assessment/assessment_grid.h"

namespace varno {

struct AssessmentProfile {
  // The page windows that hold the inputs, each under the control name the corporate pages use.
  const char* ratesWindow;          // cboCounty and cboIncorpTown
  const char* originalCostWindow;   // grdOriginalCost (question 1)
  const char* manufacturingWindow;  // grdToolsMachineryEquipment (question 5)
  const char* vehiclesWindow;       // grdVehiclesWithInterchangeableRegistration (question 6)
  // The section titles of the grid, in the order of assessment_grid::kSections, and question 6's.
  std::array<const char*, assessment_grid::kSections.size()> sectionTitles;
  const char* vehiclesTitle;
  // The summary block's labels, rows 48 to 59: question 1 by category, questions 2 to 5
  // (assumed 0) and question 6; "Grand Total" follows in both editions.
  std::array<const char*, 12> summaryLabels;
  // How the assumptions text names the items ("Question " + number in the corporate edition) and
  // where its text box stands (left, twips).
  const char* assumptionsItemWord;
  double assumptionsLeft;
};

// The corporate edition's: Form 1's location pages frmPage3 and frmPage4, "Question 1-A" ...
const AssessmentProfile& CorporateAssessmentProfile();

}  // namespace varno
