#include "letters/plain_letter_windows.h"

#include "shell/program.h"

namespace varno {

namespace {

// The letter's text box, 7395 twips wide with a vertical scroll bar; its lines wrap at that width,
// which the plain-text letter printers scale to the page.
void DesignLetterBox(platform::ui::Form& window, platform::ui::TextBox& box) {
  window.Move(0, 0, 9600, 7200);
  box.SetMultiLine(true);
  box.SetScrollBars(platform::ui::vbVertical);
  box.Move(120, 120, 7395, 5800);
}

}  // namespace

frmPreparerLetter::frmPreparerLetter(Program& program) : Form(program.ui(), "frmPreparerLetter") {
  SetCaption("Preparer's Letter");
  DesignLetterBox(*this, txtSetupBody1);
}

frmBillingLetter::frmBillingLetter(Program& program) : Form(program.ui(), "frmBillingLetter") {
  SetCaption("Billing Letter");
  DesignLetterBox(*this, txtSetupBody1);
  platform::print::FontSpec bold = txtSetupBody1.Font();
  bold.bold = true;
  txtSetupBody1.SetFont(bold);
}

}  // namespace varno
