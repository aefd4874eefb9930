/*
 * Builds the corporate edition's profile once, on the first call, and takes the section titles
 * from the grid's own table so that the grid and the summary name question 1 alike.
 */
#include "assessment/assessment_profile.h"

#include <iterator>

namespace varno {

namespace ag = assessment_grid;

namespace {
constexpr std::size_t kQuestion1Count = ag::kQuestion1Sections;
}  // namespace

// The grid's own section titles, which question 1's summary lines repeat.
const AssessmentProfile& CorporateAssessmentProfile() {
  static const AssessmentProfile profile = [] {
    AssessmentProfile p{};
    p.ratesWindow = "frmPage3";
    p.originalCostWindow = "frmPage3";
    p.manufacturingWindow = "frmPage4";
    p.vehiclesWindow = "frmPage4";
    for (std::size_t k = 0; k < ag::kSections.size(); ++k) p.sectionTitles[k] = ag::kSections[k].title;
    p.vehiclesTitle = ag::kVehiclesTitle;
    for (std::size_t k = 0; k < kQuestion1Count; ++k) p.summaryLabels[k] = ag::kSections[k].title;
    // These five fill slots 7 to 11 after question 1's slots 0 to 6. The last must stay question
    // 6, because the summary pairs the final label with the vehicle total.
    const char* assumed[] = {"Question 2-Com.", "Question 3-Sup.", "Question 4-Man.", "Question-5.", "Question-6."};
    for (std::size_t k = 0; k < std::size(assumed); ++k) p.summaryLabels[kQuestion1Count + k] = assumed[k];
    p.assumptionsItemWord = "Question ";
    p.assumptionsLeft = 210;
    return p;
  }();
  return profile;
}

}  // namespace varno
