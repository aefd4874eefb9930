/*
 * Takes pictures of windows into a screenshots folder beside the binaries' folder and chooses menu
 * items by mouse. These are free functions that need no fixture: the caller hands over the widget,
 * or the screen and form.
 */
#include "desktop_run.h"

#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "platform/qt/form_view.h"

namespace varno::desktop_testing {

std::filesystem::path ScreenshotFolder() {
  std::filesystem::path folder = std::filesystem::path(VARNO_BIN_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

void Screenshot(QWidget& widget, const std::string& name) {
  const std::string path = (ScreenshotFolder() / (name + ".png")).string();
  EXPECT_TRUE(widget.grab().save(QString::fromStdString(path))) << path;
}

// A widget's grab() leaves out title bar and borders, so this copies the frame's rectangle from
// the screen; the window must be showing there, uncovered.
void FramedScreenshot(QWidget& window, const std::string& name) {
  // A window without a frame (the splash) is pictured as it is.
  (void)QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 2000);
  // The frame can be in place before the content is painted; the pause leaves time for that.
  QTest::qWait(150);
  const QRect frame = window.frameGeometry();
  const QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const std::string path = (ScreenshotFolder() / (name + ".png")).string();
  EXPECT_TRUE(picture.save(QString::fromStdString(path))) << path;
}

void ChooseMenuOf(platform::qt::Screen& screen, platform::ui::Form& form, const QString& top, const QString& item) {
  platform::qt::FormView* view = screen.FormViewOf(form);
  // A form without a view gives a null bar too, so the one assertion below covers both cases.
  QMenuBar* bar = view ? view->menuBar() : nullptr;
  ASSERT_NE(bar, nullptr) << form.Name();
  for (QAction* a : bar->actions()) {
    if (a->text() != top) continue;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(a).center());
    QMenu* menu = a->menu();
    // The popup may open only once events are processed; the wait ends as soon as it is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << top.toStdString() << " did not open";
    for (QAction* i : menu->actions()) {
      if (i->text().section('\t', 0, 0) != item) continue;
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(i).center());
      return;
    }
    menu->close();
    FAIL() << "no menu item " << item.toStdString();
  }
  FAIL() << "no menu " << top.toStdString();
}

}  // namespace varno::desktop_testing
