// Both programs on a real X desktop with a window manager (Xvfb and openbox): every shown control
// of every window lies inside its window's client area, every tab is reached by mouse in a main
// window 800 pixels wide and by the tab keys, and each window is pictured with its frame into
// build-test/screenshots/.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "desktop_program.h"
#include "desktop_run.h"
#include "platform/qt/form_view.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/help.h"
#include "shell/rollover_notes.h"
#include "support/test_mirest.h"
#include "x_desktop.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

// The launcher: starts the X desktop and runs the X tests of this program on it.
TEST(XDesktopRun, TheDesktopTestsPassUnderAWindowManager) {
  if (InXDesktopRun()) GTEST_SKIP() << "this is the run on the X desktop";
  XDesktop desktop;
  if (!desktop.started()) GTEST_SKIP() << "no X desktop with a window manager: " << desktop.reason();
  EXPECT_EQ(desktop.RunTests("XWindows.*"), 0);
}

// A box or dialog that a window's load opens is pictured and closed, so that no run waits on it.
class BoxCloser {
 public:
  explicit BoxCloser(std::string prefix) : prefix_(std::move(prefix)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Close(); });
    timer_.start(300);
  }

 private:
  void Close() {
    QWidget* box = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(box);
    if (!dialog || !dialog->isVisible() || closing_) return;
    closing_ = true;
    FramedScreenshot(*dialog, prefix_ + "-" + dialog->objectName().toStdString() + "-" + std::to_string(++count_));
    dialog->reject();
    closing_ = false;
  }
  std::string prefix_;
  QTimer timer_;
  int count_ = 0;
  bool closing_ = false;
};

// Lines are strokes on the window, not controls a user reaches: only the boxes are checked.
bool HasBox(const Control& control) { return HasFace(control) && control.Kind() != "Line"; }

// A page's picture is taller or wider than its window by design and scrolls under it: it and
// what stands on it are seen through the window's scroll bars.
bool OnScrolledPage(const Control& control, const QSize& client) {
  for (const Control* c = &control; c != nullptr; c = c->Container())
    if (c->Container() == nullptr && c->IsContainer() &&
        (c->Height() * c->Parent().TwipsPerUnitY() / 15 > client.height() || c->Width() / 15 > client.width()))
      return true;
  return false;
}

// Every shown control of the window lies inside the window's client area (for a child window of
// the main window: inside the child window).
void ExpectInsideClientArea(platform::qt::Screen& screen, Form& form) {
  QWidget* window = screen.WindowOf(form);
  ASSERT_NE(window, nullptr) << form.Name();
  const QRect client = window->rect();
  for (const Control* c : form.Controls()) {
    if (!HasBox(*c) || !ShownInModel(*c) || OnScrolledPage(*c, client.size())) continue;
    QWidget* w = screen.WidgetOf(*c);
    ASSERT_NE(w, nullptr) << form.Name() << "." << c->Name();
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    // A page's scroll bar that is not needed is parked just below the window, as the model puts it.
    const bool parked = (c->Kind() == "HScrollBar" || c->Kind() == "VScrollBar") && !client.intersects(place);
    if (parked) continue;
    EXPECT_TRUE(client.contains(place)) << form.Name() << "." << c->Name() << " at " << place.x() << "," << place.y()
                                        << " " << place.width() << "x" << place.height() << " in a client area of "
                                        << client.width() << "x" << client.height();
  }
}

// Every window the edition registers and the shell's own, each shown on its own. (The status-of-
// returns report reads a folder of returns as it loads; the batch tests show it.)
template <class P>
std::vector<Form*> EveryWindow(P& program) {
  std::vector<Form*> forms;
  for (const std::string& name : program->Windows().Names())
    if (name != "frmStatusOfReturns") forms.push_back(program->Windows().FormByName(name));
  for (Form* f : std::initializer_list<Form*>{&program->Preparer(), &program->DefaultDirectories(), &program->About(),
                                              &program->RolloverNotes(), &program->DefaultDirectoriesBrowse()})
    forms.push_back(f);
  return forms;
}

// The first tab of the main window's strip that shows each child window, found by choosing each
// tab as the person does, so that a child window is pictured under its own selected tab.
template <class P>
std::map<const Form*, int> TabsShowingWindows(DesktopRun<P>& run, SSTab& strip) {
  std::map<const Form*, int> tabs;
  for (int t = 0; t < strip.Tabs(); ++t) {
    if (!strip.TabVisible(t) || !strip.TabEnabled(t)) continue;
    strip.SetTab(t);
    run.Refresh();
    for (const char* name : run.program()->TabWindows())
      if (const Form* shown = run.program()->Windows().FormByName(name); shown && shown->Visible())
        tabs.emplace(shown, t);
  }
  strip.SetTab(0);
  run.Refresh();
  return tabs;
}

template <class P>
void LookAtEveryWindow(const std::string& edition) {
  DesktopRun<P> run;
  BoxCloser boxes(edition);
  Form& main = run.program()->MainWindow();
  QWidget* mainWindow = run.screen().WindowOf(main);
  ASSERT_NE(mainWindow, nullptr);
  FramedScreenshot(*mainWindow, edition + "-main");
  ExpectInsideClientArea(run.screen(), main);
  auto& strip = *main.FindChild<SSTab>("SSTab1");
  const std::map<const Form*, int> tabs = TabsShowingWindows(run, strip);
  for (Form* form : EveryWindow(run.program())) {
    SCOPED_TRACE(form->Name());
    // A child window fills the main window's client area, as the program shows each of them.
    if (form->MDIChild()) form->Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
    if (const auto tab = tabs.find(form); tab != tabs.end()) strip.SetTab(tab->second);
    form->Show();
    run.Refresh();
    QWidget* window = run.screen().WindowOf(*form);
    if (!window || !window->isVisible()) continue;  // its load closed it again
    ExpectInsideClientArea(run.screen(), *form);
    FramedScreenshot(form->MDIChild() ? *mainWindow : *window, edition + "-" + form->Name());
    if (!form->MDIChild()) form->Hide();
    run.Refresh();
  }
}

TEST(XWindows, EveryControlOfEveryCorporateWindowLiesInsideItsClientArea) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  LookAtEveryWindow<varno::testing::TestProgram>("taborn");
}

TEST(XWindows, EveryControlOfEveryIndividualWindowLiesInsideItsClientArea) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  LookAtEveryWindow<varno::testing::TestMirest>("mirest");
}

// ---- tabs ----

QTabBar* StripOf(platform::qt::Screen& screen, Form& main) {
  auto* strip = main.FindChild<SSTab>("SSTab1");
  return strip ? qobject_cast<QTabBar*>(screen.WidgetOf(*strip)) : nullptr;
}

// Whether the person can click the tab: inside the strip and not under its scroll arrows.
bool Clickable(QTabBar& bar, int tab) {
  const QRect r = bar.tabRect(tab);
  if (!bar.rect().contains(r.center())) return false;
  for (QToolButton* arrow : bar.findChildren<QToolButton*>())
    if (arrow->isVisible() && arrow->geometry().contains(r.center())) return false;
  return bar.rect().contains(r);
}

// Scrolls the strip with its arrows until the tab can be clicked; false when it cannot be reached.
bool ScrollToTab(QTabBar& bar, int tab) {
  for (int step = 0; step < 40 && !Clickable(bar, tab); ++step) {
    const bool right = bar.tabRect(tab).center().x() > bar.width() / 2;
    QToolButton* arrow = nullptr;
    for (QToolButton* b : bar.findChildren<QToolButton*>())
      if (b->isVisible() && b->isEnabled() && b->arrowType() == (right ? Qt::RightArrow : Qt::LeftArrow)) arrow = b;
    if (!arrow) return false;
    QTest::mouseClick(arrow, Qt::LeftButton);
    QTest::qWait(20);
  }
  return Clickable(bar, tab);
}

// Long location names on the location tabs, as a preparer names locations.
void NameTheLocationTabsLong(SSTab& strip) {
  const int shown = strip.Tab();
  strip.SetEnabled(false);
  for (int t = 0; t < strip.Tabs(); ++t) {
    strip.SetTab(t);
    if (strip.TabCaption().find("Loc") != std::string::npos || strip.TabCaption().find("Pg") != std::string::npos)
      strip.SetTabCaption("Original Location Warehouse " + strip.TabCaption());
  }
  strip.SetTab(shown);
  strip.SetEnabled(true);
}

template <class P>
void ReachEveryTab(const std::string& edition) {
  DesktopRun<P> run;
  Form& main = run.program()->MainWindow();
  auto& strip = *main.FindChild<SSTab>("SSTab1");
  NameTheLocationTabsLong(strip);
  QWidget* window = run.screen().WindowOf(main);
  window->resize(800, window->height());
  QTest::qWait(200);
  run.Refresh();
  ASSERT_EQ(window->width(), 800);
  QTabBar* bar = StripOf(run.screen(), main);
  ASSERT_NE(bar, nullptr);
  std::vector<int> usable;
  for (int t = 0; t < strip.Tabs(); ++t)
    if (strip.TabVisible(t) && strip.TabEnabled(t)) usable.push_back(t);
  ASSERT_GT(usable.size(), 1u);
  // By mouse, last tab first, so that the strip must scroll both ways.
  for (auto it = usable.rbegin(); it != usable.rend(); ++it) {
    SCOPED_TRACE(edition + " tab " + std::to_string(*it));
    ASSERT_TRUE(ScrollToTab(*bar, *it)) << "cannot be reached";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(*it).center());
    EXPECT_EQ(strip.Tab(), *it);
  }
  FramedScreenshot(*window, edition + "-tabs-800");
  // By the tab keys from the shown page's focused field, forward round the strip, then back.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(usable.front()).center());
  ASSERT_EQ(strip.Tab(), usable.front());
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(focused, key, modifiers);
    run.Refresh();
  };
  for (std::size_t i = 1; i <= usable.size(); ++i) {
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(strip.Tab(), usable[i % usable.size()]) << "Ctrl+Tab " << i;
    EXPECT_TRUE(Clickable(*bar, strip.Tab())) << "the selected tab is scrolled into view";
  }
  press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(strip.Tab(), usable.back());
  press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(strip.Tab(), usable.front());
  press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(strip.Tab(), usable.back());
}

TEST(XWindows, EveryCorporateTabIsReachedAt800PixelsByMouseAndByKeys) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  ReachEveryTab<varno::testing::TestProgram>("taborn");
}

TEST(XWindows, EveryIndividualTabIsReachedAt800PixelsByMouseAndByKeys) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  ReachEveryTab<varno::testing::TestMirest>("mirest");
}

}  // namespace
}  // namespace varno::desktop_testing
