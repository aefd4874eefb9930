// The person's mouse and keyboard reach the model as the same events the text front end raises;
// the widgets show what the model holds afterwards.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "all_kinds_form.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_common.h"

namespace platform::qt::testing {
namespace {

using namespace platform::ui;

// The events of a control, in order, as one text.
struct Log {
  std::vector<std::string> events;
  // Lets a handler record an event by calling the log like a function.
  void operator()(const std::string& e) { events.push_back(e); }
  // Joins the events with single spaces, so one string comparison checks which events came, how
  // many and in what order.
  std::string Text() const {
    std::string out;
    for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
    return out;
  }
};

TEST_F(DesktopTest, ClicksRaiseTheModelsClickAndTheWidgetsShowTheNewValues) {
  Log log;
  form().cmdCancel.Click.connect([&] { log("cmdCancel.Click"); });
  form().chkTicked.Click.connect([&] { log("chkTicked.Click=" + std::to_string(form().chkTicked.Value())); });
  form().optSecond.Click.connect([&] { log("optSecond.Click"); });
  form().lblCaption.Click.connect([&] { log("lblCaption.Click"); });
  // The first option is set so that the click on the second has something to clear; both sit in
  // the same frame and exclude each other. Refresh brings the widgets up to date with a change
  // made by code.
  form().optFirst.SetValue(true);
  front_.Refresh();
  Click(WidgetOf(form().cmdCancel));
  Click(WidgetOf(form().chkTicked));
  Click(WidgetOf(form().optSecond));
  Click(WidgetOf(form().optSecond));  // already set: no Click
  Click(WidgetOf(form().lblCaption));
  EXPECT_EQ(log.Text(), "cmdCancel.Click chkTicked.Click=1 optSecond.Click lblCaption.Click");
  EXPECT_TRUE(ViewOf<QCheckBox>(form().chkTicked)->isChecked());
  EXPECT_TRUE(ViewOf<QRadioButton>(form().optSecond)->isChecked());
  EXPECT_FALSE(ViewOf<QRadioButton>(form().optFirst)->isChecked());
  EXPECT_FALSE(form().optFirst.Value());
}

TEST_F(DesktopTest, ADisabledControlTakesNoClick) {
  int clicks = 0;
  form().cmdCancel.Click.connect([&] { ++clicks; });
  form().cmdCancel.SetEnabled(false);
  // The disabled state is set on the model only; it has to reach the widget before the click is
  // sent.
  front_.Refresh();
  Click(WidgetOf(form().cmdCancel));
  EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopTest, DoubleClickAddsDblClickAfterTheClick) {
  Log log;
  form().txtName.Click.connect([&] { log("Click"); });
  form().txtName.DblClick.connect([&] { log("DblClick"); });
  QWidget* box = WidgetOf(form().txtName);
  QTest::mouseClick(box, Qt::LeftButton);
  // This step must add DblClick alone, with no second Click, so the ordinary click that comes
  // first on a desktop is sent separately above.
  QTest::mouseDClick(box, Qt::LeftButton);
  EXPECT_EQ(log.Text(), "Click DblClick");
}

// The handlers get the key by reference and may change it before the text does: 0 drops it,
// another value replaces it. Only KeyPress sees characters; KeyDown and KeyUp carry key codes.
TEST_F(DesktopTest, KeysGoThroughKeyDownKeyPressAndKeyUpAndARefusedKeyNeverAppears) {
  Log log;
  form().txtName.KeyDown.connect([&](int& code, int) { log("Down" + std::to_string(code)); });
  form().txtName.KeyPress.connect([&](int& key) {
    if (key >= '0' && key <= '9') key = 0;    // digits refused
    // Capitals lie 32 below small letters: 'a' is 97 and becomes 65, 'A'. A digit already set to 0
    // falls outside this range and stays refused.
    if (key >= 'a' && key <= 'z') key -= 32;  // letters made capitals
  });
  form().txtName.KeyUp.connect([&](int& code, int) { log("Up" + std::to_string(code)); });
  Click(WidgetOf(form().txtName));
  QTest::keyClicks(WidgetOf(form().txtName), "a1b");
  EXPECT_EQ(form().txtName.Text(), "AB");
  EXPECT_EQ(ViewOf<QLineEdit>(form().txtName)->text(), "AB");
  // The box shows text rewritten by the model, and the caret must still end up behind the last
  // character.
  EXPECT_EQ(ViewOf<QLineEdit>(form().txtName)->cursorPosition(), 2);
  // Typing "a1b" gives codes 65, 49 and 66. The refused digit still raises KeyDown and KeyUp; it
  // is missing only from the text.
  EXPECT_EQ(log.Text(), "Down65 Up65 Down49 Up49 Down66 Up66");
  QTest::keyClick(WidgetOf(form().txtName), Qt::Key_Backspace);
  EXPECT_EQ(form().txtName.Text(), "A");
  EXPECT_EQ(ViewOf<QLineEdit>(form().txtName)->text(), "A");
}

// With the mask ##/##/#### the typed "12x312024" loses its x, and the remaining eight digits fill
// the places around the slashes, which are part of the mask and need no typing: 12, 31, 2024.
TEST_F(DesktopTest, MaskedBoxTakesOnlyWhatItsMaskTakes) {
  Click(WidgetOf(form().mskDate));
  QTest::keyClicks(WidgetOf(form().mskDate), "12x312024");
  EXPECT_EQ(form().mskDate.Text(), "12/31/2024");
  EXPECT_EQ(ViewOf<QLineEdit>(form().mskDate)->text(), "12/31/2024");
}

TEST_F(DesktopTest, MultiLineAndRichTextBoxesTakeTypedText) {
  Click(WidgetOf(form().txtNotes));
  QTest::keyClicks(WidgetOf(form().txtNotes), "Dear");
  EXPECT_EQ(form().txtNotes.Text(), "Dear");
  Click(WidgetOf(form().rtfLetter));
  QTest::keyClicks(WidgetOf(form().rtfLetter), "Hello");
  EXPECT_EQ(form().rtfLetter.Text(), "Hello");
  EXPECT_EQ(ViewOf<QTextEdit>(form().rtfLetter)->toPlainText(), "Hello");
}

TEST_F(DesktopTest, TabMovesTheFocusInTabOrderAndAValidateThatCancelsKeepsIt) {
  Log log;
  form().txtName.LostFocus.connect([&] { log("txtName.LostFocus"); });
  form().mskDate.GotFocus.connect([&] { log("mskDate.GotFocus"); });
  // txtNotes is created between the two boxes, so the date box is moved directly behind the name
  // box in the tab order.
  form().mskDate.SetTabIndex(form().txtName.TabIndex() + 1);
  Click(WidgetOf(form().txtName));
  QTest::keyClick(WidgetOf(form().txtName), Qt::Key_Tab);
  EXPECT_EQ(app_.ActiveControl(), &form().mskDate);
  EXPECT_TRUE(WidgetOf(form().mskDate)->hasFocus());
  EXPECT_EQ(log.Text(), "txtName.LostFocus mskDate.GotFocus");
  // Connected only now, so the handler refuses the move away from the date box but played no part
  // in reaching it.
  form().mskDate.Validate.connect([](bool& cancel) { cancel = true; });
  Click(WidgetOf(form().txtName));
  EXPECT_EQ(app_.ActiveControl(), &form().mskDate);
  // A click could leave Qt's focus in the name box while the model stays on the date box, so both
  // sides are checked.
  EXPECT_TRUE(WidgetOf(form().mskDate)->hasFocus());
}

// The keys go to a text box, not to the buttons. They reach cmdOK and cmdCancel because the form's
// constructor marked these as default and cancel button.
TEST_F(DesktopTest, EnterAndEscClickTheDefaultAndCancelButtons) {
  Log log;
  form().cmdOK.Click.connect([&] { log("OK"); });
  form().cmdCancel.Click.connect([&] { log("Cancel"); });
  Click(WidgetOf(form().txtName));
  QTest::keyClick(WidgetOf(form().txtName), Qt::Key_Return);
  QTest::keyClick(WidgetOf(form().txtName), Qt::Key_Escape);
  EXPECT_EQ(log.Text(), "OK Cancel");
}

TEST_F(DesktopTest, ComboBoxOpensWithDropDownAndAPickIsTheModelsPick) {
  Log log;
  form().cboCounty.DropDown.connect([&] { log("DropDown"); });
  form().cboCounty.Click.connect([&] { log("Click=" + form().cboCounty.Text()); });
  auto* combo = ViewOf<QComboBox>(form().cboCounty);
  // Five pixels from the right edge lies on the arrow; the middle of the widget would hit the edit
  // field and open nothing.
  Click(combo, QPoint(combo->width() - 5, combo->height() / 2));
  EXPECT_EQ(log.Text(), "DropDown");
  QAbstractItemView* popup = combo->view();
  ASSERT_TRUE(popup->isVisible());
  // The list ignores a release that comes quicker than a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // Rows count from 0, so row 2 is Carroll, behind Allegany and Baltimore. The rectangle is taken
  // after the wait, while the list is open.
  const QRect entry = popup->visualRect(popup->model()->index(2, 0));
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
  EXPECT_EQ(log.Text(), "DropDown Click=Carroll");
  EXPECT_EQ(form().cboCounty.ListIndex(), 2);
  EXPECT_EQ(combo->currentText(), "Carroll");
  // Typing into the edit field is the model's typing: Change, no Click.
  int changes = 0;
  form().cboCounty.Change.connect([&] { ++changes; });
  QTest::keyClick(combo, Qt::Key_End);  // a pick selects the whole text
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(form().cboCounty.Text(), "Carrol");
  EXPECT_EQ(combo->lineEdit()->text(), "Carrol");
  EXPECT_EQ(changes, 1);
}

// The colour a window gives the field that has the focus.
constexpr long kFocusBack = 0xFFFF00;

// The click gives the box the focus, so the handler recolours it at the moment the list opens. The
// list must not inherit that colour, and entry 1, set by code beforehand, must stand out in it.
TEST_F(DesktopTest, AnOpenedListKeepsTheListColoursAndHighlightsTheCurrentEntry) {
  form().cboCounty.GotFocus.connect([&] { form().cboCounty.SetBackColor(kFocusBack); });
  form().cboCounty.SetListIndex(1);
  front_.Refresh();
  auto* combo = ViewOf<QComboBox>(form().cboCounty);
  Click(combo, QPoint(combo->width() - 5, combo->height() / 2));
  QAbstractItemView* popup = combo->view();
  ASSERT_TRUE(popup->isVisible());
  // The closed box shows the focus colour; the list does not, and its current entry is highlighted.
  EXPECT_EQ(combo->palette().color(QPalette::Base), ColorOf(kFocusBack));
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Highlight})
    EXPECT_NE(popup->palette().color(role), ColorOf(kFocusBack)) << role;
  // A highlight equal to the background would leave the current entry invisible even though it is
  // selected.
  EXPECT_NE(popup->palette().color(QPalette::Highlight), popup->palette().color(QPalette::Base));
  EXPECT_EQ(popup->currentIndex().row(), 1);
  EXPECT_TRUE(popup->selectionModel()->isRowSelected(1, QModelIndex()));
  // Nothing was picked, so the list is still open and has to be closed here.
  combo->hidePopup();
}

// The model numbers cells from 1 as (column, row), the table from 0 as (row, column): cell (2, 2)
// is item(1, 1). The model keeps the focus colour in the cell after the grid loses the focus, and
// it is the drawing that must hide it.
TEST_F(DesktopTest, TheGridsEntryCellShowsTheFocusColourOnlyWhileTheGridHasTheFocus) {
  Grid& grid = form().grdCost;
  // SetCol and SetRow choose the cell that SetBackColor then paints, so they must come first.
  const auto paint = [&](int col, int row, long color) {
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetBackColor(color);
  };
  grid.GotFocus.connect([&] { paint(grid.ActiveCol(), grid.ActiveRow(), kFocusBack); });
  // Moving inside the grid puts the left cell back to white and paints the new one. Going to
  // another control does not run this, so the model's colour stays.
  grid.LeaveCell.connect([&](int col, int row, int newCol, int newRow, bool&) {
    paint(col, row, 0xFFFFFF);
    paint(newCol, newRow, kFocusBack);
  });
  auto* table = ViewOf<QTableWidget>(grid);
  front_.Refresh();
  // The resting colour is read before the first click, while the grid has no focus yet; it is what
  // the cell must return to.
  const QBrush rest = table->item(1, 1)->background();
  Click(table->viewport(), table->visualItemRect(table->item(1, 1)).center());
  ASSERT_EQ(grid.ActiveRow(), 2);
  EXPECT_EQ(table->item(1, 1)->background().color(), ColorOf(kFocusBack));
  Click(WidgetOf(form().txtName));
  ASSERT_EQ(app_.ActiveControl(), &form().txtName);
  EXPECT_EQ(grid.CellBackColor(2, 2), kFocusBack);  // the window repaints it only on leaving the cell
  EXPECT_EQ(table->item(1, 1)->background().color(), rest.color());
  // Code that paints the cell while the grid has no focus is shown; the focus coming back too.
  paint(2, 2, 0xC0C0C0);
  front_.Refresh();
  EXPECT_EQ(table->item(1, 1)->background().color(), QColor(192, 192, 192));
  // The focus colour is put back while the focus is elsewhere; the click that follows must make it
  // visible.
  paint(2, 2, kFocusBack);
  Click(table->viewport(), table->visualItemRect(table->item(1, 1)).center());
  EXPECT_EQ(table->item(1, 1)->background().color(), ColorOf(kFocusBack));
}

TEST_F(DesktopTest, ListAndFileListPicksAreTheModelsPicks) {
  int clicks = 0;
  form().lstTowns.Click.connect([&] { ++clicks; });
  auto* list = ViewOf<QListWidget>(form().lstTowns);
  Click(list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(form().lstTowns.ListIndex(), 1);
  EXPECT_EQ(clicks, 1);
  // The chosen row is shown through the item's own background brush, which has to match the list's
  // highlight.
  EXPECT_EQ(list->item(1)->background(), list->palette().brush(QPalette::Highlight));
  // One step down from entry 1, Frostburg, gives entry 2, Lonaconing.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(form().lstTowns.ListIndex(), 2);
}

TEST_F(DesktopTest, FolderListOpensAFolderOnDoubleClick) {
  form().dirList.SetPath("/");
  front_.Refresh();
  auto* folders = ViewOf<QListWidget>(form().dirList);
  // The widget's row 1 stands for the model's List(0), one row further down, so there must be at
  // least two rows.
  ASSERT_GE(folders->count(), 2);
  // Read before the double click, because opening the folder changes the path and the entries with
  // it.
  const std::string first = form().dirList.List(0);
  const QRect row = folders->visualItemRect(folders->item(1));
  QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  QTest::mouseDClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_EQ(form().dirList.Path(), first);
}

TEST_F(DesktopTest, GridCellsTakeTypedNumbersAndShowTheModelsText) {
  std::vector<std::pair<int, int>> changes;
  form().grdCost.Change.connect([&](int col, int row) { changes.emplace_back(col, row); });
  auto* table = ViewOf<QTableWidget>(form().grdCost);
  Click(table->viewport(), table->visualItemRect(table->item(1, 1)).center());
  EXPECT_EQ(form().grdCost.ActiveCol(), 2);
  EXPECT_EQ(form().grdCost.ActiveRow(), 2);
  // The typed 1, 2, x, 5, 0 leaves 1250, which the cell shows with a thousands separator as
  // "1,250".
  QTest::keyClicks(table, "12x50");  // a number cell refuses the letter
  // Leaving the cell completes the entry. Change must come once for the whole entry, not once for
  // each key.
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(form().grdCost.GetText(2, 2), "1,250");
  EXPECT_EQ(table->item(1, 1)->text(), "1,250");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(2, 2));
  // Table row 2 is the model's row 3, one below the edited cell.
  EXPECT_EQ(table->currentRow(), 2);  // the cursor moved down
}

TEST_F(DesktopTest, ScrollBarArrowsTrackAndThumbChangeTheValue) {
  Log log;
  form().VScroll1.Change.connect([&] { log("Change=" + std::to_string(form().VScroll1.Value())); });
  form().VScroll1.Scroll.connect([&] { log("Scroll"); });
  auto* bar = ViewOf<QScrollBar>(form().VScroll1);
  // Qt works out where the arrows and the thumb are from a style option. The widget's own method
  // for filling one is protected, so the fields that matter are copied from the bar by hand.
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.pageStep = bar->pageStep();
  option.sliderPosition = bar->value();
  auto centre = [&](QStyle::SubControl part) {
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
  };
  // One click on the lower arrow adds the small change: 0 + 10 = 10.
  Click(bar, centre(QStyle::SC_ScrollBarAddLine));
  EXPECT_EQ(form().VScroll1.Value(), 10);
  // Twenty pixels above the lower arrow lies the free track below the thumb. A click there adds
  // the large change: 10 + 100 = 110.
  Click(bar, QPoint(bar->width() / 2, centre(QStyle::SC_ScrollBarAddLine).y() - 20));
  EXPECT_EQ(form().VScroll1.Value(), 110);
  EXPECT_EQ(bar->value(), 110);
  QTest::mouseClick(bar, Qt::LeftButton);  // nothing stays pressed between the steps
  // Drops the Change events of the clicks, so that only those of the drag are counted.
  log.events.clear();
  // The thumb has moved since the option was filled. With the old position the press would aim at
  // the place where the thumb used to be.
  option.sliderPosition = bar->value();
  const QPoint grip =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
  QTest::mouseMove(bar, grip + QPoint(0, 30));
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 30));
  // The drag must log two events, with Scroll, raised while the thumb moves, ahead of the other.
  ASSERT_EQ(log.events.size(), 2u) << log.Text();
  EXPECT_EQ(log.events[0], "Scroll");
  EXPECT_GT(form().VScroll1.Value(), 110);
  EXPECT_EQ(bar->value(), form().VScroll1.Value());
}

// The handler's argument is the tab that was left, not the one clicked: going from tab 0 to tab 2
// reports 0, while Tab() already gives 2.
TEST_F(DesktopTest, ATabClickIsTheStripsClickWithThePreviousTab) {
  std::vector<int> previous;
  form().SSTab1.Click.connect([&](int tab) { previous.push_back(tab); });
  auto* tabs = ViewOf<QTabBar>(form().SSTab1);
  Click(tabs, tabs->tabRect(2).center());
  EXPECT_EQ(form().SSTab1.Tab(), 2);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(previous, std::vector<int>{0});
}

TEST_F(DesktopTest, MenuItemsAndTheirShortcutsClickTheModelsItem) {
  int saves = 0;
  form().mnuSave.Click.connect([&] { ++saves; });
  QMenuBar* bar = front_.screen().FormViewOf(form())->menuBar();
  // File is the first menu and Save its first item, in the order the form declares them.
  QMenu* file = bar->actions()[0]->menu();
  Click(bar, bar->actionGeometry(bar->actions()[0]).center());
  ASSERT_TRUE(file->isVisible());
  Click(file, file->actionGeometry(file->actions()[0]).center());
  EXPECT_EQ(saves, 1);
  Click(WidgetOf(form().txtName));
  // The focus is in a text box here. The shortcut must reach the menu item from there and leave no
  // letter in the box, which the last check confirms.
  QTest::keyClick(WidgetOf(form().txtName), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(form().txtName.Text(), "");
}

TEST_F(DesktopTest, ToolbarUpDownAndTimerReachTheModel) {
  std::vector<std::string> keys;
  form().Toolbar1.ButtonClick.connect([&](ToolbarButton& b) { keys.push_back(b.Key); });
  // Index 1 is the second button added, Save; its caption also serves as the key that the handler
  // records.
  Click(WidgetOf(form().Toolbar1)->findChildren<QToolButton*>()[1]);
  EXPECT_EQ(keys, std::vector<std::string>{"Save"});
  auto arrows = WidgetOf(form().UpDown1)->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  // The first arrow counts up and the second down: 0 + 1 + 1 - 1 = 1.
  Click(arrows[0]);
  Click(arrows[0]);
  Click(arrows[1]);
  EXPECT_EQ(form().UpDown1.Value(), 1);
  int ticks = 0;
  form().Timer1.Tick.connect([&] { ++ticks; });
  form().Timer1.SetInterval(1000);
  // The clock moves only when told to. An advance of 1.5 seconds covers the 1000 ms interval once
  // but not twice, and the short real wait lets the event loop notice it.
  clock_.Advance(1.5);
  QTest::qWait(250);
  EXPECT_EQ(ticks, 1);
}

TEST_F(DesktopTest, TheWheelScrollsTheWindowsScrollBarAndABoxHasNoEditMenuOfItsOwn) {
  QWidget* picture = WidgetOf(form().picSwatch);
  // The picture has no scroll bar of its own, so the turn of the wheel must go to the window's
  // vertical bar. One notch, -120, moves it by three small changes: 3 * 10 = 30.
  const QPointF at = picture->rect().center();
  QWheelEvent down(at, picture->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(picture, &down);
  EXPECT_EQ(form().VScroll1.Value(), 30);
  EXPECT_EQ(ViewOf<QScrollBar>(form().VScroll1)->value(), 30);
  // The box's own menu (Cut, Paste ...) would change its text behind the model's back.
  QWidget* box = WidgetOf(form().txtName);
  const QPoint centre = box->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
  EXPECT_TRUE(QApplication::sendEvent(box, &menu) || !menu.isAccepted());
  // Whichever way the request was handled above, no menu may be open afterwards.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(DesktopTest, ClosingTheWindowAsksQueryUnloadWhichMayRefuse) {
  bool refuse = true;
  int asked = 0;
  // The handler reads refuse by reference, so changing the variable later changes its answer
  // without connecting another one. The mode must say that the window itself was closed, not that
  // code unloaded the form.
  form().QueryUnload.connect([&](bool& cancel, int mode) {
    ++asked;
    EXPECT_EQ(mode, vbFormControlMenu);
    cancel = refuse;
  });
  QWidget* window = front_.screen().WindowOf(form());
  QCloseEvent refused;
  // The first attempt sends the close event directly and is refused: the form stays loaded and its
  // window visible.
  QApplication::sendEvent(window, &refused);
  EXPECT_TRUE(form().IsLoaded());
  EXPECT_TRUE(window->isVisible());
  refuse = false;
  window->close();
  // Both attempts must ask, one question each; only the second, which was not refused, unloads the
  // form.
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(form().IsLoaded());
}

}  // namespace
}  // namespace platform::qt::testing
