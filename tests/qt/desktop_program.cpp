/*
 * Drives the running program through its drawn widgets: a test names a form, control or caption,
 * the screen maps it to the Qt widget, and mouse or key events go to that widget. The constructor
 * joins front end and program and shows the main window before a test body runs. Window throws
 * when a form is missing, while a failed assertion in the void helpers ends only the helper, not
 * the calling test.
 */
#include "desktop_program.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <filesystem>

#include "platform/qt/form_view.h"

namespace varno::desktop_testing {

using namespace platform::ui;

// The dialog service and the front end are set before Start, so that what the program shows while
// starting already has somewhere to go.
DesktopProgram::DesktopProgram() {
  program_->ui().SetDialogService(&front_.DialogService());
  front_.Attach(program_->ui());
  program_.Start();
  front_.Refresh();
  EXPECT_TRUE(QTest::qWaitForWindowActive(MainWidget()));
}

// Members are destroyed in reverse order, program_ before front_, so the front end lets go here
// while the program still exists.
DesktopProgram::~DesktopProgram() { front_.Detach(); }

Form& DesktopProgram::Window(const std::string& name) {
  Form* form = program_->Windows().FormByName(name);
  if (!form) throw std::runtime_error("no window " + name);
  return *form;
}

QWidget* DesktopProgram::WidgetOf(const platform::ui::Control& control) {
  QWidget* w = screen().WidgetOf(control);
  EXPECT_NE(w, nullptr) << control.Name() << " is not drawn";
  return w;
}

QWidget* DesktopProgram::MainWidget() { return screen().WindowOf(program_->MainWindow()); }

void DesktopProgram::ClickTab(int tab) {
  auto* strip = qobject_cast<QTabBar*>(screen().WidgetOf(*program_->MainWindow().FindChild<SSTab>("SSTab1")));
  ASSERT_NE(strip, nullptr);
  Click(strip, strip->tabRect(tab).center());
}

void DesktopProgram::ChooseMenu(const QString& top, const QString& item) {
  QMenuBar* bar = screen().FormViewOf(program_->MainWindow())->menuBar();
  ASSERT_NE(bar, nullptr);
  for (QAction* a : bar->actions()) {
    if (a->text() != top) continue;
    Click(bar, bar->actionGeometry(a).center());
    QMenu* menu = a->menu();
    ASSERT_TRUE(menu->isVisible());
    for (QAction* i : menu->actions()) {
      // Qt menus keep a shortcut behind a tab in the caption: "&Save\tCtrl+S" is compared as
      // "&Save", ampersand included.
      if (i->text().section('\t', 0, 0) != item) continue;
      Click(menu, menu->actionGeometry(i).center());
      return;
    }
    // A popup left open would take the mouse and keys of whatever comes next.
    menu->close();
    FAIL() << "no menu item " << item.toStdString();
  }
  FAIL() << "no menu " << top.toStdString();
}

void DesktopProgram::TypeInto(const platform::ui::Control& control, const QString& text) {
  QWidget* w = WidgetOf(control);
  Click(w);
  QTest::keyClicks(w, text);
}

void DesktopProgram::PickEntry(ComboBox& combo, const QString& entry) {
  auto* w = qobject_cast<QComboBox*>(WidgetOf(combo));
  ASSERT_NE(w, nullptr);
  // The drop-down arrow stands at the right edge; in an editable combo box a click further left
  // would only place the text cursor.
  Click(w, QPoint(w->width() - 4, w->height() / 2));
  QAbstractItemView* list = w->view();
  ASSERT_TRUE(list->isVisible());
  const int row = w->findText(entry, Qt::MatchFixedString);
  ASSERT_GE(row, 0) << entry.toStdString();
  // An entry scrolled out of sight has its rectangle outside the viewport, where the click would
  // miss it.
  list->scrollTo(list->model()->index(row, 0));
  // The list ignores a release that comes quicker than a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualRect(list->model()->index(row, 0)).center());
}

std::string DesktopProgram::Screenshot(QWidget* window, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(VARNO_BIN_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  std::string path = (folder / (name + ".png")).string();
  EXPECT_TRUE(window->grab().save(QString::fromStdString(path))) << path;
  return path;
}

bool ShownInModel(const platform::ui::Control& control) {
  for (const platform::ui::Control* c = &control; c != nullptr; c = c->Container())
    if (!c->Visible()) return false;
  return true;
}

bool HasFace(const platform::ui::Control& control) {
  const std::string kind = control.Kind();
  return kind != "Timer" && kind != "ImageList" && kind != "Menu";
}

}  // namespace varno::desktop_testing
