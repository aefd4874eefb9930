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
  if (auto* masked = dynamic_cast<MaskEdBox*>(&control)) {
    const std::string mask = masked->Mask();
    if (mask.empty()) {
      masked->SetText("");
    } else {
      masked->SetMask("");
      masked->SetText("");
      masked->SetMask(mask);
    }
    return;
  }
  if (auto* text = dynamic_cast<TextBox*>(&control)) return text->SetText("");
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) return combo->SetText("");
  if (auto* check = dynamic_cast<CheckBox*>(&control)) return check->SetValue(0);
  if (auto* option = dynamic_cast<OptionButton*>(&control)) return option->SetValue(false);
  if (auto* label = dynamic_cast<Label*>(&control)) return label->SetCaption("");
  throw platform::RuntimeError(platform::kErrTypeMismatch);
}

bool SaveBeforeClearing(Program& program) {
  if (!program.CurrentReturnPath.empty()) return program.SaveReturn(program.CurrentReturnPath);
  return program.SaveReturnAs(program.CurrentReturnPath);
}

}  // namespace varno
