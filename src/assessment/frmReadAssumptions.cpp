#include "assessment/frmReadAssumptions.h"

#include "assessment/window_placement.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;

frmReadAssumptions::frmReadAssumptions(Program& program)
    : Form(program.ui(), "frmReadAssumptions"),
      txtModTaxRateForm(*this, "txtModTaxRateForm"),
      Command1(*this, "Command1") {
  SetCaption("Assessment Calculation Assumptions.");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetFont({"MS Sans Serif", 8.25, true});
  Move(0, 0, 8955, 4410);
  CentreOnScreen(*this);
  txtModTaxRateForm.Move(210, 240, 8655, 3255);
  txtModTaxRateForm.SetMultiLine(true);
  txtModTaxRateForm.SetScrollBars(2);
  txtModTaxRateForm.SetBackColor(0xC0C0C0);
  txtModTaxRateForm.SetText(AssumptionsText());
  txtModTaxRateForm.SetLocked(true);
  Command1.Move(3720, 3720, 1575, 495);
  Command1.SetCaption("OK");
  Command1.Click.connect([this] { UnloadForm(); });
}

const std::string& frmReadAssumptions::AssumptionsText() {
  static const std::string text =
      "The assessment calculation is to be used as an estimate only.  Actual assessments will be calculated by "
      "the State of Varevava." + kCrLf + kCrLf +
      "Please scroll down to see the assumptions made in this calculation." + kCrLf + kCrLf +
      "The estimate is based on Question 1 (furniture, fixtures, tools, machinery and equipment by year of "
      "acquisition) and Question 6 (vehicles with interchangeable registration)." + kCrLf + kCrLf +
      "The following are not included in the estimate:" + kCrLf +
      "   Question 2 - commercial inventory" + kCrLf +
      "   Question 3 - supplies" + kCrLf +
      "   Question 4 - manufacturing and research and development inventory" + kCrLf +
      "   Question 5 - tools, machinery and equipment used for manufacturing or research and development" +
      kCrLf + kCrLf +
      "The assessment grid can be cut and pasted into a spreadsheet if you wish to modify the estimate." +
      kCrLf + kCrLf + "The End";
  return text;
}

}  // namespace varno
