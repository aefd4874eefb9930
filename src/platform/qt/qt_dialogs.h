#pragma once
// The Dialogs service drawn as desktop dialogs: message boxes with the model's buttons, default
// button, icon and title; input boxes (masked for access words); the open and save dialogs with
// the model's filter, folder, proposed name, default extension and flags; the printer dialog with
// the machine's printers above the PDF file target, the copies and the folder of the PDF files;
// the colour dialog. A dialog's Cancel is error 32755 where CancelError asks for it.
//
// Each box is a modal desktop dialog with a fixed object name, so that a person's desktop and a
// test's QTest events reach the same buttons: "MsgBox", "InputBox", "OpenDialog", "SaveDialog",
// "PrinterDialog", "PrinterSetupDialog", "ColorDialog".
#include <functional>
#include <string>

#include "platform/ui/dialogs.h"

class QWidget;

namespace platform::qt {

class Screen;

class QtDialogs : public platform::ui::Dialogs {
 public:
  QtDialogs() = default;

  // The drawn windows: brought up to date before a box appears, and the owner of the box.
  void SetScreen(Screen* screen) { screen_ = screen; }

  int MsgBox(const std::string& prompt, int buttons = platform::ui::vbOKOnly, const std::string& title = "") override;
  std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "",
                       bool masked = false) override;
  void ShowOpen(platform::ui::CommonDialogState& state) override;
  void ShowSave(platform::ui::CommonDialogState& state) override;
  void ShowPrinter(platform::ui::CommonDialogState& state) override;
  void ShowPrinterSetup(platform::ui::CommonDialogState& state) override;
  void ShowColor(platform::ui::CommonDialogState& state) override;
  void Beep() override;

 private:
  // Runs a box: the screen is synced first, the timers wait while it is up.
  void Run(const std::function<void(QWidget* owner)>& box);
  void FileDialog(platform::ui::CommonDialogState& state, bool save);
  void PrinterDialog(platform::ui::CommonDialogState& state, bool setup);
  std::string TitleOr(const std::string& title) const { return title.empty() ? AppTitle() : title; }

  Screen* screen_ = nullptr;
};

}  // namespace platform::qt
