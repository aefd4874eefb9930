#pragma once
// The dialogs of a fuzz target's started program: no person answers them, so every box gets the
// answer that lets the reader go on or stop cleanly.
#include <string>
#include <utility>

#include "platform/basic/errors.h"
#include "platform/ui/dialogs.h"

namespace varno::fuzz {

// A question titled `yesTitle` is answered Yes, any other question No, a plain box OK; a file
// dialog is cancelled as a person's Cancel would be.
class AnsweringDialogs : public platform::ui::Dialogs {
 public:
  explicit AnsweringDialogs(std::string yesTitle = {}) : yesTitle_(std::move(yesTitle)) {}

  int MsgBox(const std::string& /*prompt*/, int buttons, const std::string& title) override {
    namespace ui = platform::ui;
    if (!yesTitle_.empty() && title == yesTitle_) return ui::vbYes;
    const int kind = buttons & 7;
    if (kind == ui::vbYesNo || kind == ui::vbYesNoCancel) return ui::vbNo;
    if (kind == ui::vbOKCancel) return ui::vbCancel;
    return ui::vbOK;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&, bool) override { return ""; }
  void ShowOpen(platform::ui::CommonDialogState& state) override { Cancel(state); }
  void ShowSave(platform::ui::CommonDialogState& state) override { Cancel(state); }
  void ShowPrinter(platform::ui::CommonDialogState& state) override { Cancel(state); }
  void ShowPrinterSetup(platform::ui::CommonDialogState& state) override { Cancel(state); }
  void ShowColor(platform::ui::CommonDialogState& state) override { Cancel(state); }

 private:
  static void Cancel(platform::ui::CommonDialogState& state) {
    state.cancelled = true;
    if (state.CancelError) throw platform::RuntimeError(platform::kErrCancel);
  }

  std::string yesTitle_;
};

}  // namespace varno::fuzz
