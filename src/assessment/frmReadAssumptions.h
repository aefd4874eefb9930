#pragma once
// "Assessment Calculation Assumptions.": what the estimate counts and what it leaves out, opened
// from the assessment window; OK closes it.
#include "platform/ui/controls.h"

namespace varno {

class Program;

class frmReadAssumptions : public platform::ui::Form {
 public:
  explicit frmReadAssumptions(Program& program);

  platform::ui::TextBox txtModTaxRateForm;
  platform::ui::CommandButton Command1;

  // The fixed text of the box.
  static const std::string& AssumptionsText();
};

}  // namespace varno
