// Every control of a window the person can reach is on the screen: drawn, shown, with a size, at
// the model's place.
#include <QRect>
#include <QWidget>
#include <string>

#include "desktop_program.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/help.h"
#include "shell/rollover_notes.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

// The place and size the model gives a control, in pixels of its container (a control placed on a
// window with a vertical scale of its own counts its Top and Height in the window's units).
QRect ModelGeometry(const Control& c) {
  const double unitY = c.Container() ? 1.0 : c.Parent().TwipsPerUnitY();
  return QRect(qRound(c.Left() / 15), qRound(c.Top() * unitY / 15), qRound(c.Width() / 15),
               qRound(c.Height() * unitY / 15));
}

// Every shown control of the window: a visible widget with a size, at the model's place. (A place
// outside the visible area is the model's own: a page's scroll bar that is not needed lies just
// below it.)
void ExpectEveryControlOnScreen(platform::qt::Screen& screen, const Form& form) {
  for (const Control* c : form.Controls()) {
    if (!HasFace(*c) || !ShownInModel(*c)) continue;
    const std::string name = form.Name() + "." + c->Name();
    QWidget* w = screen.WidgetOf(*c);
    ASSERT_NE(w, nullptr) << name << " is not drawn";
    EXPECT_TRUE(w->isVisible()) << name;
    if (c->Kind() == "Line") continue;  // a line covers its two points
    EXPECT_GT(w->width(), 0) << name;
    EXPECT_GT(w->height(), 0) << name;
    // A box that needs room beside its text on the desktop (the letter editor's, fitted to the
    // printer's line) is wider than its design by that room, and so is its window; the strips
    // across the window (its cool bars, its status bar) grow with the window.
    QRect model = ModelGeometry(*c);
    if (const platform::qt::ControlView* view = screen.ViewOf(*c)) model.setWidth(model.width() + view->ExtraWidth());
    const int growth = screen.WindowOf(form)->width() - qRound(form.InnerWidthTwips() / 15);
    if (!c->Container() && c->Left() + c->Width() >= form.InnerWidthTwips() - 150)
      model.setWidth(model.width() + growth);
    EXPECT_EQ(w->geometry(), model) << name << " at " << w->x() << "," << w->y() << " " << w->width() << "x"
                                    << w->height() << ", the model's " << model.x() << "," << model.y() << " "
                                    << model.width() << "x" << model.height();
  }
}

class DesktopWindows : public DesktopProgram {
 protected:
  // Shows the window (modeless, so that the test can look at it while it is up), looks at every
  // control of it on the screen and hides it again.
  void ShowAndLook(Form& form) {
    SCOPED_TRACE(form.Name());
    form.Show();
    front_.Refresh();
    QWidget* window = screen().WindowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ExpectEveryControlOnScreen(screen(), form);
    form.Hide();
    front_.Refresh();
  }
};

// The windows behind the tabs, each brought up by its tab.
TEST_F(DesktopWindows, EveryControlOfEveryTabsWindowIsOnTheScreen) {
  const auto tabs = program_->Tabs();
  for (int tab = 0; tab < static_cast<int>(tabs.size()); ++tab) {
    ClickTab(tab);
    Form& shown = Window(tabs[static_cast<std::size_t>(tab)].window);
    SCOPED_TRACE(shown.Name());
    QWidget* window = screen().WindowOf(shown);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ExpectEveryControlOnScreen(screen(), shown);
  }
  ExpectEveryControlOnScreen(screen(), program_->MainWindow());
}

// The windows the menus, the toolbar and the pages' buttons open. (The status-of-returns report
// reads a folder of returns as it loads; the batch tests show it.)
TEST_F(DesktopWindows, EveryControlOfTheOtherWindowsIsOnTheScreen) {
  // clang-format off
  const char* const windows[] = {
      "frmVARNO",          "frmPrintMsg",        "Calculator",          "frmGrandTotalAssessment",
      "frmReadAssumptions", "frmModTaxRates",    "frmedit",             "frmMargins",
      "frmFont",           "frmPreparerLetter",  "frmBillingLetter",    "WinSeek",
      "frmBatchConvert",   "frmReturnsCompleted", "frmSpecialInstructions", "frm4A",
      "frm4B4C",           "frmDispo",           "Line14BalanceSheet",  "frmOtherPersonalPropertyGrid",
      "frmNoteGeneral",    "frmNotePage5VIIIB",  "frmNotePage5VIIIC",   "frmNoteToolsMachineryEquipment",
      "frmNoteQuestion8",  "frmNoteQuestion9",   "frmNoteQuestion10",   "frmNoteBGPropertyDescription",
  };
  // clang-format on
  for (const char* name : windows) ShowAndLook(Window(name));
}

// The shell's own windows: the preparer's settings, the folders, About and the what's-new notes.
TEST_F(DesktopWindows, EveryControlOfTheShellsWindowsIsOnTheScreen) {
  Form* const windows[] = {&program_->Preparer(), &program_->DefaultDirectoriesBrowse(), &program_->About(),
                           &program_->RolloverNotes()};
  for (Form* form : windows) ShowAndLook(*form);
}

}  // namespace
}  // namespace varno::desktop_testing
