/*
 * Shows a fixed explanation of the estimate in a read-only, scrolling box. The constructor does
 * all the work: it places the controls, builds the text with the profile's word for an item and
 * lets OK unload the form.
 */
#include "assessment/frmReadAssumptions.h"

#include "assessment/window_placement.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;

frmReadAssumptions::frmReadAssumptions(Program& program, const AssessmentProfile& profile)
    : Form(program.ui(), "frmReadAssumptions"),
      txtModTaxRateForm(*this, "txtModTaxRateForm"),
      Command1(*this, "Command1") {
  SetCaption("Assessment Calculation Assumptions.");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetFont({"MS Sans Serif", 8.25, true});
  Move(0, 0, 8955, 4410);
  // Centring uses the form's width and height, so it has to follow the Move that sets them.
  CentreOnScreen(*this);
  txtModTaxRateForm.Move(profile.assumptionsLeft, 240, 8655, 3255);
  txtModTaxRateForm.SetMultiLine(true);
  txtModTaxRateForm.SetScrollBars(2);
  txtModTaxRateForm.SetBackColor(0xC0C0C0);
  txtModTaxRateForm.SetText(AssumptionsText(profile.assumptionsItemWord));
  txtModTaxRateForm.SetLocked(true);
  Command1.Move(3720, 3720, 1575, 495);
  Command1.SetCaption("OK");
  // As the Cancel button, OK also answers the Escape key.
  Command1.SetCancel(true);
  Command1.Click.connect([this] { UnloadForm(); });
}

// Built once from the corporate profile and kept; a window opened with another profile builds its
// own text through the overload below.
const std::string& frmReadAssumptions::AssumptionsText() {
  static const std::string text = AssumptionsText(CorporateAssessmentProfile().assumptionsItemWord);
  return text;
}

// Nothing is put between the word and the number, so itemWord must bring its own trailing space.
// Items 1 and 6 are described as counted, 2 to 5 as left out.
std::string frmReadAssumptions::AssumptionsText(const std::string& itemWord) {
  auto item = [&itemWord](int number) { return itemWord + std::to_string(number); };
  return "The assessment calculation is to be used as an estimate only.  Actual assessments will be calculated by "
         "the State of Varevava." +
         kCrLf + kCrLf + "Please scroll down to see the assumptions made in this calculation." + kCrLf + kCrLf +
         "The estimate is based on " + item(1) +
         " (furniture, fixtures, tools, machinery and equipment by year of "
         "acquisition) and " +
         item(6) + " (vehicles with interchangeable registration)." + kCrLf + kCrLf +
         "The following are not included in the estimate:" + kCrLf + "   " + item(2) + " - commercial inventory" +
         kCrLf + "   " + item(3) + " - supplies" + kCrLf + "   " + item(4) +
         " - manufacturing and research and development inventory" + kCrLf + "   " + item(5) +
         " - tools, machinery and equipment used for manufacturing or research and development" + kCrLf + kCrLf +
         "The assessment grid can be cut and pasted into a spreadsheet if you wish to modify the estimate." + kCrLf +
         kCrLf + "The End";
}

}  // namespace varno
