#pragma once
// The graphical front end (Qt 6 Widgets) over the window model, as the program's entry point
// sees it (the desktop programs, tests and benchmarks). This header names no Qt type, so that the
// code that includes it does not pay for the toolkit's headers.
//
//   platform::qt::FrontEnd desktop;            // the desktop application, once per process
//   services.dialogs = &desktop.DialogService();
//   ... build the program ...
//   desktop.Attach(program->ui());              // modal windows, timers, the first painting
//   program->Main();
//   return desktop.Run();                       // until the main window unloads or End
//
// The model decides everything: every widget is drawn from the properties of its control after
// each event, and every mouse and keyboard action reaches the model as the user operation the
// text front end uses (UserClick, TypeChar, PressKey, UserPick, UserSelectTab, ...).
#include <memory>
#include <string>

class QApplication;

namespace platform::ui {
class Application;
class Dialogs;
}  // namespace platform::ui

namespace platform::qt {

class Screen;
class QtDialogs;

class FrontEnd {
 public:
  // Creates the desktop application object when the process has none yet.
  FrontEnd();
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // Message boxes, input boxes and the common dialogs drawn as desktop dialogs.
  platform::ui::Dialogs& DialogService();

  // Draws the application's windows from now on and runs its modal windows and timers.
  void Attach(platform::ui::Application& app);
  // Stops drawing (the windows close) and gives the modal runner back.
  void Detach();

  // Lets the desktop paint and take input while the program waits (a pause of the start-up).
  void Idle(double seconds);
  // Brings every window on the screen up to date with the model.
  void Refresh();
  // Runs the desktop's event loop until the program ends: its main window unloaded, or End.
  int Run();

  // The drawn windows (tests and the start-up benchmark reach the widgets through screen.h).
  Screen& screen();

 private:
  int argc_ = 1;
  char name_[8] = "varno";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;  // when the process had none
  std::unique_ptr<QtDialogs> dialogs_;
  std::unique_ptr<Screen> screen_;
};

}  // namespace platform::qt
