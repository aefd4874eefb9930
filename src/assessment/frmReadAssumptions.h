#pragma once
// "Assessment Calculation Assumptions.": what the estimate counts and what it leaves out, opened
// from the assessment window; OK closes it.
#include <string>

#include "assessment/assessment_profile.h"
#include "platform/ui/controls.h"

namespace varno {

class Program;

class frmReadAssumptions : public platform::ui::Form {
 public:
  // profile: how the edition names the items of the text, and where the text box stands.
  explicit frmReadAssumptions(Program& program, const AssessmentProfile& profile = CorporateAssessmentProfile());

  platform::ui::TextBox txtModTaxRateForm;
  platform::ui::CommandButton Command1;

  // The fixed text of the box, the corporate edition's.
  static const std::string& AssumptionsText();
  // The same text with each item named itemWord + its number ("Question " + "1").
  static std::string AssumptionsText(const std::string& itemWord);
};

}  // namespace varno
