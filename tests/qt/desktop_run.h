#pragma once
// A program of either edition on the desktop (offscreen, or the X desktop of the X tests), started
// as DesktopProgram starts the corporate one, with helpers that work on its own windows and
// picture them into build-test/screenshots/.
#include <QWidget>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/qt/front_end.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/screen.h"
#include "platform/ui/form.h"

namespace varno::desktop_testing {

template <class P>
class DesktopRun {
 public:
  DesktopRun() {
    // The program's own pictures in its folder, as the built program has them beside it.
    std::error_code ignored;
    std::filesystem::copy(std::filesystem::path(VARNO_BIN_DIR) / "icons", program_.programFolder().Path() / "icons",
                          ignored);
    program_->ui().SetDialogService(&front_.DialogService());
    front_.Attach(program_->ui());
    program_.Start();
    front_.Refresh();
  }
  ~DesktopRun() { front_.Detach(); }
  DesktopRun(const DesktopRun&) = delete;
  DesktopRun& operator=(const DesktopRun&) = delete;

  P& program() { return program_; }
  platform::qt::Screen& screen() { return front_.screen(); }
  platform::qt::FrontEnd& front() { return front_; }
  void Refresh() { front_.Refresh(); }

 private:
  bool desktop_ = (platform::qt::testing::Desktop(), true);  // before the front end, which would make its own
  platform::qt::FrontEnd front_;
  P program_;
};

// build-test/screenshots/, made when missing.
std::filesystem::path ScreenshotFolder();

// Pictures a widget as it draws itself (any desktop).
void Screenshot(QWidget& widget, const std::string& name);

// Waits until the window manager has framed the window and drawn it, then pictures it with its
// frame as the person sees it on the screen.
void FramedScreenshot(QWidget& window, const std::string& name);

// Chooses an item of a window's menu bar by its captions ("&File", "&Print"), with the mouse.
void ChooseMenuOf(platform::qt::Screen& screen, platform::ui::Form& form, const QString& top, const QString& item);

}  // namespace varno::desktop_testing
