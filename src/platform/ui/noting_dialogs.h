#pragma once
// A dialog service that passes every box on to the application's own service and keeps the
// prompts of the message boxes shown meanwhile. A run over many files uses it to say at its end
// what went wrong with each file, in the words the user already saw.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace platform::ui {

class NotingDialogs : public Dialogs {
 public:
  // Takes the application's service's place until destroyed.
  explicit NotingDialogs(Application& app) : app_(app), inner_(app.DialogService()) {
    SetAppTitle(inner_.AppTitle());
    app_.SetDialogService(this);
  }
  ~NotingDialogs() override { app_.SetDialogService(&inner_); }
  NotingDialogs(const NotingDialogs&) = delete;
  NotingDialogs& operator=(const NotingDialogs&) = delete;

  // The prompts noted since the last call, oldest first; the list starts empty again.
  std::vector<std::string> TakePrompts() { return std::exchange(prompts_, {}); }

  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
    prompts_.push_back(prompt);
    return inner_.MsgBox(prompt, buttons, title);
  }
  std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                       bool masked) override {
    return inner_.InputBox(prompt, title, defaultText, masked);
  }
  void ShowOpen(CommonDialogState& state) override { inner_.ShowOpen(state); }
  void ShowSave(CommonDialogState& state) override { inner_.ShowSave(state); }
  void ShowPrinter(CommonDialogState& state) override { inner_.ShowPrinter(state); }
  void ShowPrinterSetup(CommonDialogState& state) override { inner_.ShowPrinterSetup(state); }
  void ShowColor(CommonDialogState& state) override { inner_.ShowColor(state); }
  void Beep() override { inner_.Beep(); }

 private:
  Application& app_;
  Dialogs& inner_;
  std::vector<std::string> prompts_;
};

}  // namespace platform::ui
