#pragma once
// The page behind the assessment tab: the estimated assessment of the shown location, county on
// the left and town on the right (assessed value x rate = taxes), and the calculation by section
// and year of acquisition in grdAssessment. ComputeAssessment fills it; the window itself only
// writes the grid's fixed texts and opens the assumptions and rate-override windows.
#include "assessment/assessment_profile.h"
#include "shell/page_window.h"

namespace varno {

class frmAssess : public PageWindow {
 public:
  // profile: where the edition keeps the assessment's inputs and what it calls its sections.
  explicit frmAssess(Program& program, const AssessmentProfile& profile = CorporateAssessmentProfile());
  // The run's window of this name.
  static frmAssess& Of(Program& program) { return program.Windows().WindowAs<frmAssess>("frmAssess"); }
  const AssessmentProfile& Profile() const { return *profile_; }

  platform::ui::Label lblCountyAssessPg;
  platform::ui::Label lblCountyTax;
  platform::ui::Label lblIncorporatedTown;
  platform::ui::Label lblTownshipTax;
  platform::ui::Label Label1;
  platform::ui::Label Label4;
  platform::ui::Label lblTotalAG;
  platform::ui::Label lblTotalAG2;
  platform::ui::Label Label2;
  platform::ui::Label Label3;
  platform::ui::Label Label8;
  platform::ui::Label Label7;
  platform::ui::Label lblCountyRate;
  platform::ui::Label lblCityRate;
  platform::ui::Line Line1;
  platform::ui::Line Line2;
  platform::ui::Line Line3;
  platform::ui::Line Line4;
  platform::ui::Label Label5;
  platform::ui::Label lblCountyTaxesDue;
  platform::ui::Label Label6;
  platform::ui::Label lblCityTaxesDue;
  platform::ui::CommandButton cmdReadAssumptions;
  platform::ui::Label Label9;
  platform::ui::Label lblTotalTaxesDue;
  platform::ui::CommandButton cmdModTaxRates;
  platform::ui::Grid grdAssessment;  // 12 x 60
  platform::ui::Label Label10;
  platform::ui::Label Label11;

  // The canvas's design size (twips).
  static constexpr double kCanvasWidth = 9645;
  static constexpr double kCanvasHeight = 24000;

 private:
  const AssessmentProfile* profile_;
  void BuildControls();
  void SetUpGrid();
  void Form_Load();
  void WriteGridFixedTexts();
  void cmdReadAssumptions_Click();
  void cmdModTaxRates_Click();
};

}  // namespace varno
