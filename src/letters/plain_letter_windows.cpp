#include "letters/plain_letter_windows.h"

#include "shell/program.h"

namespace varno {

namespace {

void DesignLetterBox(platform::ui::Form& window, platform::ui::TextBox& box) {
  window.Move(0, 0, 9600, 7200);
  box.SetMultiLine(true);
  box.Move(120, 120, 9240, 5800);
}

}  // namespace

frmPreparerLetter::frmPreparerLetter(Program& program) : Form(program.ui(), "frmPreparerLetter") {
  SetCaption("Preparer's Letter");
  DesignLetterBox(*this, txtSetupBody1);
}

frmBillingLetter::frmBillingLetter(Program& program) : Form(program.ui(), "frmBillingLetter") {
  SetCaption("Billing Letter");
  DesignLetterBox(*this, txtSetupBody1);
}

}  // namespace varno
