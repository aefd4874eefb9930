#include "shell/clearing.h"

#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;

Control* FindPageControl(Program& program, const std::string& window, const std::string& control, int index) {
  PageWindow* page = program.PageWindowByName(window);
  if (page == nullptr) return nullptr;
  return page->FindControl(control, index);
}

void EmptyControl(Control& control) {
  // A masked box shows its empty pattern only when the text is emptied without the mask.
  if (auto* masked = dynamic_cast<MaskEdBox*>(&control); masked != nullptr && !masked->Mask().empty()) {
    const std::string mask = masked->Mask();
    masked->SetMask("");
    masked->SetText("");
    masked->SetMask(mask);
    return;
  }
  control.SetDefaultValue(platform::Value());
}

bool SaveBeforeClearing(Program& program) {
  if (!program.CurrentReturnPath.empty()) return program.SaveReturn(program.CurrentReturnPath);
  return program.SaveReturnAs(program.CurrentReturnPath);
}

bool SaveQuestionLetsClearingGoOn(Program& program) {
  if (program.BatchRunActive != 0 || !program.ReturnChanged) return true;
  const int answer = program.ui().MsgBox("Tax Forms Changed -- Do you wish to Save before clearing to start again?",
                                         vbYesNoCancel + vbQuestion + vbDefaultButton3, "Save Modifications?");
  if (answer == vbCancel) return false;
  if (answer == vbYes) return SaveBeforeClearing(program);
  return true;
}

void ResetBillingClock(mdiMain& main) {
  main.chkTime.SetValue(0);
  main.lblClockTime.SetCaption("00:00");
  main.lblBillings.SetCaption("$0.00");
  main.ClockElapsed = 0;
  main.ClockAccumulated = 0;
}

void UseTableRates(Program& program) {
  program.CustomTaxRateInUse = 0;
  platform::RunIgnoringErrors(
      [&] { program.locations()(program.ShownLocationIndex).Let("CustomTaxRate", platform::Value(0)); });
}

RestoreOnFailure::~RestoreOnFailure() {
  if (std::uncaught_exceptions() <= exceptions_) return;
  program_.TrackingEnabled = true;
  platform::RunIgnoringErrors([this] {
    mdiMain& main = program_.MainWindow();
    main.SSTab1.SetEnabled(true);
    main.SetEnabled(true);
  });
}

}  // namespace varno
