#pragma once
// The corporate program on the desktop (offscreen), driven by real input events.
#include <QWidget>
#include <string>

#include "platform/qt/front_end.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/screen.h"
#include "platform/ui/controls.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno::desktop_testing {

using platform::qt::testing::Answer;
using platform::qt::testing::Click;

class DesktopProgram : public ::testing::Test {
 protected:
  DesktopProgram();
  ~DesktopProgram() override;

  platform::qt::Screen& screen() { return front_.screen(); }
  platform::ui::Form& Window(const std::string& name);
  // A control of a window by name; fails the test when there is none.
  template <class T>
  T& Control(const std::string& window, const std::string& name) {
    T* control = Window(window).FindChild<T>(name);
    if (!control) throw std::runtime_error(window + "." + name + " not found");
    return *control;
  }
  QWidget* WidgetOf(const platform::ui::Control& control);
  QWidget* MainWidget();
  // Clicks a tab of the main window's tab strip.
  void ClickTab(int tab);
  // Chooses a menu item of the main window's menu bar by its captions ("&File", "&Save").
  void ChooseMenu(const QString& top, const QString& item);
  // Types into a control after clicking it.
  void TypeInto(const platform::ui::Control& control, const QString& text);
  // Picks a combo box entry with the mouse.
  void PickEntry(platform::ui::ComboBox& combo, const QString& entry);
  // Writes a picture of a window into the build folder; returns its path.
  std::string Screenshot(QWidget* window, const std::string& name);

  bool desktop_ = (platform::qt::testing::Desktop(), true);
  platform::qt::FrontEnd front_;
  varno::testing::TestProgram program_;
};

// Whether the model shows the control: it and every container it stands in are visible.
bool ShownInModel(const platform::ui::Control& control);
// Kinds without a face of their own (menus live in the window's menu bar).
bool HasFace(const platform::ui::Control& control);

}  // namespace varno::desktop_testing
