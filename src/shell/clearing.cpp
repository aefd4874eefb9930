#include "shell/clearing.h"

#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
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

}  // namespace varno
