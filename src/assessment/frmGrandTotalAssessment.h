#pragma once
// "Summary Assessment": the county, town, taxes and assessed value of every location, a TOTALS
// row and the taxes of all locations. Its figures are computed when it loads and again whenever
// it is shown or read while it stays loaded, so they always describe the return as it is.
#include <string>

#include "assessment/summary_assessment.h"
#include "platform/ui/controls.h"
#include "shell/program.h"

namespace varno {

class frmGrandTotalAssessment : public platform::ui::Form {
 public:
  explicit frmGrandTotalAssessment(Program& program);
  static frmGrandTotalAssessment& Of(Program& program) {
    return program.Windows().WindowAs<frmGrandTotalAssessment>("frmGrandTotalAssessment");
  }

  Program& program;
  platform::ui::Label Label1;
  platform::ui::Label Label2;
  platform::ui::Grid grdGrandTotalAssessment;
  platform::ui::CommandButton Command1;

  // Assesses every location again and fills the grid and Label2.
  void Recompute();

  static constexpr int kColumns = 6;
  static constexpr long kHeadingColor = 0xC0C0C0;
  static constexpr long kTotalsColor = 0x8000000F;  // the system's button face

 private:
  void BuildControls();
  void FillRows(const SummaryFigures& figures);
  void FillTotals(const SummaryFigures& figures, int row);
  void PaintRow(int row, long color);
};

// The locations menu's "&Summary Assessment...": the summary computed afresh and shown (not modal).
void ShowSummaryAssessmentWindow(Program& program);
// Clearing the return closes the summary.
void CloseSummaryAssessmentWindow(Program& program);
// The taxes of all locations as the summary shows them ("$#,##0"), computed afresh; the window is
// loaded for it when it is not, and stays hidden then.
std::string SummaryTaxesDue(Program& program);

}  // namespace varno
