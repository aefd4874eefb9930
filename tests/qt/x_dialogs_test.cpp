// The print dialog and the splash window on the X desktop: the print dialog stays above the main
// window when the person clicks the main window, and the splash window shows each loading step on
// the screen as the step begins.
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <string>
#include <vector>

#include "desktop_run.h"
#include "platform/qt/qt_common.h"
#include "shell/default_directories.h"
#include "shell/main_window.h"
#include "shell/splash.h"
#include "support/test_program.h"
#include "x_desktop.h"

namespace varno::desktop_testing {
namespace {

// What the screen shows where the window stands.
QImage OnScreen(QWidget& window) {
  const QRect at(window.mapToGlobal(QPoint(0, 0)), window.size());
  return window.screen()->grabWindow(0, at.x(), at.y(), at.width(), at.height()).toImage();
}

// Whether the screen shows the window itself where it stands (no other window over it).
::testing::AssertionResult SeenWhole(QWidget& window) {
  const QImage screen = OnScreen(window).convertToFormat(QImage::Format_RGB32);
  const QImage own = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (screen.size() != own.size()) return ::testing::AssertionFailure() << "the screen shows another size";
  long same = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) same += screen.pixel(x, y) == own.pixel(x, y);
  const long all = static_cast<long>(own.width()) * own.height();
  if (same * 10 >= all * 9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "only " << same * 100 / all << "% of the window is seen";
}

// Whether the screen shows the widget's letters (the pixels of its own drawing in the ink colour)
// where it stands.
::testing::AssertionResult LettersSeen(QWidget& widget, const QColor& ink) {
  const QImage screen = OnScreen(widget).convertToFormat(QImage::Format_RGB32);
  const QImage own = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (screen.size() != own.size()) return ::testing::AssertionFailure() << "the screen shows another size";
  long letters = 0, seen = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) {
      if (own.pixel(x, y) != ink.rgb()) continue;
      ++letters;
      seen += screen.pixel(x, y) == ink.rgb();
    }
  if (letters > 0 && seen * 10 >= letters * 9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << seen << " of " << letters << " letter pixels on the screen";
}

TEST(XWindows, ThePrintDialogStaysAboveTheMainWindow) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  DesktopRun<varno::testing::TestProgram> run;
  platform::ui::Form& main = run.program()->MainWindow();
  ChooseMenuOf(run.screen(), main, "&File", "&Print ...");
  QWidget* dialog = run.screen().WindowOf(*run.program()->Windows().FormByName("frmVARNO"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QTest::qWait(300);
  ASSERT_TRUE(SeenWhole(*dialog)) << "before the main window comes to the front";
  // The person clicks the main window beside the dialog: the window manager brings it to the front.
  QWidget* mainWindow = run.screen().WindowOf(main);
  const QRect dialogFrame = dialog->frameGeometry();
  QPoint beside = mainWindow->mapToGlobal(QPoint(10, mainWindow->height() - 10));
  if (dialogFrame.contains(beside)) beside = mainWindow->mapToGlobal(QPoint(10, 150));
  ASSERT_FALSE(dialogFrame.contains(beside)) << "no place of the main window beside the dialog";
  std::string reason;
  if (!ClickOnTheServer(beside, reason)) GTEST_SKIP() << reason;
  (void)QTest::qWaitForWindowActive(mainWindow, 2000);
  QTest::qWait(500);
  EXPECT_TRUE(SeenWhole(*dialog)) << "the main window covers the print dialog";
  FramedScreenshot(*mainWindow, "taborn-print-dialog-above-main");
}

// The person moves the main window; Default Directories opens centred on it where it stands, and
// the window manager leaves it there.
TEST(XWindows, TheDefaultFoldersOpenCentredOnTheMainWindow) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  DesktopRun<varno::testing::TestProgram> run;
  platform::ui::Form& main = run.program()->MainWindow();
  QWidget* mainWindow = run.screen().WindowOf(main);
  ASSERT_NE(mainWindow, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
  mainWindow->move(120, 90);
  ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->pos() == QPoint(120, 90); }, 2000));
  ChooseMenuOf(run.screen(), main, "&Preferences", "Default Direc&tories...");
  QWidget* folders = run.screen().WindowOf(run.program()->DefaultDirectories());
  ASSERT_NE(folders, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(folders));
  QTest::qWait(300);
  const QPoint offset = folders->geometry().center() - mainWindow->geometry().center();
  EXPECT_LE(offset.manhattanLength(), 4) << "Default Directories stands " << offset.x() << "," << offset.y()
                                         << " off the main window's centre";
  EXPECT_TRUE(SeenWhole(*folders));
  FramedScreenshot(*mainWindow, "taborn-default-directories-centred");
}

// The splash window as the screen shows it when each loading step begins.
TEST(XWindows, TheSplashShowsEachLoadingStepOnTheScreen) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  platform::qt::testing::Desktop();
  platform::qt::FrontEnd front;
  varno::testing::TestProgram program;
  program->ui().SetDialogService(&front.DialogService());
  front.Attach(program->ui());
  platform::qt::Screen& screen = front.screen();
  std::vector<std::string> unseen;
  int steps = 0;
  program->ui().SetPainter([&](platform::ui::Form& form) {
    screen.PaintNow(form);
    auto* splash = dynamic_cast<Splash*>(&form);
    const std::string status = splash ? splash->Label1.Caption() : "";
    if (status.rfind("Load", 0) != 0) return;
    QWidget* line = screen.WidgetOf(splash->Label1);
    if (!line || !line->isVisible()) return;
    ++steps;
    if (!LettersSeen(*line, platform::qt::ColorOf(splash->Label1.ForeColor()))) unseen.push_back(status);
    if (status != "Loading Page 3") return;
    const QString picture = QString::fromStdString((ScreenshotFolder() / "taborn-splash-loading-page-3.png").string());
    EXPECT_TRUE(OnScreen(*line->window()).save(picture));
  });
  program.Start();
  front.Detach();
  EXPECT_GE(steps, 20) << "loading steps painted";
  EXPECT_TRUE(unseen.empty()) << "not on the screen as their step began: " << ::testing::PrintToString(unseen);
}

}  // namespace
}  // namespace varno::desktop_testing
