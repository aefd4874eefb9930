// Every control kind of the window model has its view, drawn from the control's properties.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>

#include "all_kinds_form.h"
#include "platform/qt/form_view.h"

namespace platform::qt::testing {
namespace {

using namespace platform::ui;

TEST_F(DesktopTest, EveryKindHasItsWidget) {
  struct Case {
    const Control* control;
    const char* widgetClass;
  };
  const Case cases[] = {
      {&form().cmdOK, "QPushButton"},         {&form().chkTicked, "QCheckBox"},
      {&form().optFirst, "QRadioButton"},     {&form().fraGroup, "QGroupBox"},
      {&form().lblCaption, "QLabel"},         {&form().txtName, "QLineEdit"},
      {&form().txtNotes, "QPlainTextEdit"},   {&form().mskDate, "QLineEdit"},
      {&form().cboCounty, "QComboBox"},       {&form().lstTowns, "QListWidget"},
      {&form().grdCost, "QTableWidget"},      {&form().VScroll1, "QScrollBar"},
      {&form().HScroll1, "QScrollBar"},       {&form().SSTab1, "QTabBar"},
      {&form().picSwatch, "QWidget"},         {&form().imgLogo, "QLabel"},
      {&form().linRule, "QWidget"},           {&form().shpBox, "QWidget"},
      {&form().ProgressBar1, "QProgressBar"}, {&form().UpDown1, "QWidget"},
      {&form().rtfLetter, "QTextEdit"},       {&form().Toolbar1, "QWidget"},
      {&form().CoolBar1, "QFrame"},           {&form().StatusBar1, "QLabel"},
      {&form().drvList, "QComboBox"},         {&form().dirList, "QListWidget"},
      {&form().filList, "QListWidget"},
  };
  for (const Case& c : cases) {
    QWidget* w = WidgetOf(*c.control);
    ASSERT_NE(w, nullptr) << c.control->Name();
    EXPECT_STREQ(w->metaObject()->className(), c.widgetClass) << c.control->Name();
    EXPECT_TRUE(w->isVisible()) << c.control->Name();
  }
  // Kinds without a face of their own have no widget; menus live in the window's menu bar.
  for (const Control* c : std::initializer_list<const Control*>{&form().Timer1, &form().ImageList1, &form().mnuFile})
    EXPECT_EQ(front_.screen().WidgetOf(*c), nullptr) << c->Name();
}

TEST_F(DesktopTest, PositionsAndSizesAreTheModelsTwipsAtFifteenPerPixel) {
  QWidget* button = WidgetOf(form().cmdOK);
  EXPECT_EQ(button->geometry(), QRect(8, 8, 80, 25));
  // A control inside a frame stands relative to the frame.
  QWidget* option = WidgetOf(form().optSecond);
  EXPECT_EQ(option->parentWidget(), WidgetOf(form().fraGroup));
  EXPECT_EQ(option->geometry(), QRect(8, 40, 133, 17));
  form().cmdOK.Move(1500, 300, 1500, 450);
  form().optSecond.SetVisible(false);
  front_.Refresh();
  EXPECT_EQ(button->geometry(), QRect(100, 20, 100, 30));
  EXPECT_FALSE(option->isVisible());
  // The window's inner area is the model's (width less its frame; height less frame, caption and
  // the menu bar, which keeps the model's height).
  QWidget* window = front_.screen().WindowOf(form());
  EXPECT_EQ(window->width(), qRound(form().InnerWidthTwips() / 15));
  EXPECT_EQ(window->height(), qRound(form().InnerHeightTwips() / 15) + 20);
  EXPECT_EQ(window->windowTitle(), "All kinds");
}

TEST_F(DesktopTest, CaptionsTextsValuesAndStatesFollowTheModel) {
  form().cmdOK.SetCaption("&Print");
  form().chkTicked.SetValue(vbGrayed);
  form().optSecond.SetValue(true);
  form().txtName.SetText("Acme Tool Co.");
  form().txtName.SetEnabled(false);
  form().txtNotes.SetText("one\r\ntwo");
  form().mskDate.SetText("12312024");
  form().ProgressBar1.SetValue(62.5);
  form().HScroll1.SetValue(20);
  form().StatusBar1.SetPanelText(1, "Ready");
  front_.Refresh();
  EXPECT_EQ(ViewOf<QPushButton>(form().cmdOK)->text(), "&Print");
  EXPECT_EQ(ViewOf<QCheckBox>(form().chkTicked)->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(ViewOf<QRadioButton>(form().optSecond)->isChecked());
  EXPECT_FALSE(ViewOf<QRadioButton>(form().optFirst)->isChecked());
  EXPECT_EQ(ViewOf<QLineEdit>(form().txtName)->text(), "Acme Tool Co.");
  EXPECT_FALSE(WidgetOf(form().txtName)->isEnabled());
  EXPECT_EQ(ViewOf<QPlainTextEdit>(form().txtNotes)->toPlainText(), "one\ntwo");
  EXPECT_EQ(ViewOf<QLineEdit>(form().mskDate)->text(), "12/31/2024");
  EXPECT_EQ(ViewOf<QLabel>(form().lblCaption)->text(), "Name & address:");
  EXPECT_EQ(ViewOf<QProgressBar>(form().ProgressBar1)->value(), 6250);
  EXPECT_EQ(ViewOf<QScrollBar>(form().HScroll1)->value(), 20);
  EXPECT_EQ(ViewOf<QScrollBar>(form().VScroll1)->maximum(), 1000);
  EXPECT_EQ(ViewOf<QScrollBar>(form().VScroll1)->pageStep(), 100);
  EXPECT_EQ(ViewOf<QLabel>(form().StatusBar1)->text(), "Ready");
  EXPECT_EQ(ViewOf<QGroupBox>(form().fraGroup)->title(), "Group");
}

TEST_F(DesktopTest, FontsAndColoursAreTheModels) {
  form().lblCaption.SetFont({"Arial", 12, true, true, false});
  form().lblCaption.SetForeColor(0x008000);
  front_.Refresh();
  QWidget* label = WidgetOf(form().lblCaption);
  EXPECT_EQ(label->font().pointSizeF(), 12);
  EXPECT_TRUE(label->font().bold());
  EXPECT_TRUE(label->font().italic());
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(WidgetOf(form().picSwatch)->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(WidgetOf(form().cmdOK)->font().pointSizeF(), 8.25);
}

TEST_F(DesktopTest, RichTextShowsItsRunsAndParagraphs) {
  form().rtfLetter.SetTextRTF(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Dear \\b Sir\\b0\\par\\qc Centred\\par}");
  front_.Refresh();
  auto* edit = ViewOf<QTextEdit>(form().rtfLetter);
  EXPECT_EQ(edit->toPlainText().toStdString(), "Dear Sir\nCentred\n");
  QTextCursor at(edit->document());
  at.setPosition(6);  // inside "Sir"
  EXPECT_TRUE(at.charFormat().font().bold());
  at.setPosition(2);
  EXPECT_FALSE(at.charFormat().font().bold());
  EXPECT_EQ(edit->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
}

TEST_F(DesktopTest, ListsShowTheirEntriesAndTheChosenOne) {
  form().cboCounty.SetListIndex(1);
  form().lstTowns.SetListIndex(2);
  front_.Refresh();
  auto* combo = ViewOf<QComboBox>(form().cboCounty);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "Baltimore");
  auto* list = ViewOf<QListWidget>(form().lstTowns);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text(), "Lonaconing");
  EXPECT_EQ(list->item(2)->background(), list->palette().brush(QPalette::Highlight));
  EXPECT_EQ(list->item(0)->background(), QBrush());
  form().lstTowns.RemoveItem(0);
  front_.Refresh();
  EXPECT_EQ(list->count(), 2);
}

TEST_F(DesktopTest, GridCellsShowTheirTextsColoursAndHeadings) {
  form().grdCost.SetText(1, 0, "Item");
  form().grdCost.SetText(1, 1, "Desk");
  form().grdCost.SetText(2, 1, "1200");
  form().grdCost.SetCol(3);
  form().grdCost.SetRow(2);
  form().grdCost.SetBackColor(0xC0C0C0);
  front_.Refresh();
  auto* table = ViewOf<QTableWidget>(form().grdCost);
  ASSERT_EQ(table->rowCount(), 4);
  ASSERT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->item(0, 0)->text(), "Desk");
  EXPECT_EQ(table->item(0, 1)->text(), "1,200");
  EXPECT_TRUE(table->item(0, 1)->textAlignment() & Qt::AlignRight);
  EXPECT_EQ(table->item(1, 2)->background().color(), QColor(192, 192, 192));
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Item");
}

TEST_F(DesktopTest, TabsShowTheirCaptionsAndTheSelectedTab) {
  form().SSTab1.SetEnabled(false);
  for (int tab = 0; tab < 3; ++tab) {
    form().SSTab1.SetTab(tab);
    form().SSTab1.SetTabCaption(tab == 2 ? "Status and  Notes" : " Page " + std::to_string(tab + 1));
  }
  form().SSTab1.SetTab(1);
  form().SSTab1.SetEnabled(true);
  form().SSTab1.SetTabVisible(0, false);
  front_.Refresh();
  auto* tabs = ViewOf<QTabBar>(form().SSTab1);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(1), " Page 2");
  EXPECT_EQ(tabs->tabText(2), "Status and  Notes");
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_FALSE(tabs->isTabVisible(0));
}

TEST_F(DesktopTest, MenusShowCaptionsShortcutsAndCheckMarks) {
  QMenuBar* bar = front_.screen().FormViewOf(form())->menuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  int opened = 0;
  form().mnuFile.Click.connect([&] {
    ++opened;
    form().mnuSave.SetEnabled(false);  // the model's own click may change its items
  });
  QMenu* file = bar->actions()[0]->menu();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(bar->actions()[0]).center());
  ASSERT_TRUE(file->isVisible());
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(file->actions().size(), 2);
  EXPECT_EQ(file->actions()[0]->text(), "&Save\tCtrl+S");
  EXPECT_FALSE(file->actions()[0]->isEnabled());
  EXPECT_TRUE(file->actions()[1]->isChecked());
  file->close();
}

TEST_F(DesktopTest, ToolbarShowsItsButtonsAndDrivesAndFoldersShowThePath) {
  auto buttons = WidgetOf(form().Toolbar1)->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[1]->text(), "Save");
  form().Toolbar1.Button("Save").Enabled = false;
  form().dirList.SetPath("/");
  front_.Refresh();
  EXPECT_FALSE(buttons[1]->isEnabled());
  EXPECT_EQ(ViewOf<QComboBox>(form().drvList)->currentText(), "/");
  auto* folders = ViewOf<QListWidget>(form().dirList);
  ASSERT_GE(folders->count(), 2);
  EXPECT_EQ(folders->item(0)->text(), "/");
  EXPECT_EQ(folders->item(1)->text().trimmed().toStdString(), form().dirList.List(0).substr(1));
}

TEST_F(DesktopTest, HiddenWindowsAreNotDrawnUntilShownAndUnloadedOnesGo) {
  AllKinds other(app_);
  other.LoadForm();
  front_.Refresh();
  ASSERT_NE(front_.screen().WindowOf(other), nullptr);
  EXPECT_FALSE(front_.screen().WindowOf(other)->isVisible());
  EXPECT_EQ(front_.screen().WidgetOf(other.cmdOK), nullptr);
  other.Show();
  front_.Refresh();
  EXPECT_TRUE(front_.screen().WindowOf(other)->isVisible());
  EXPECT_NE(front_.screen().WidgetOf(other.cmdOK), nullptr);
  other.UnloadForm();
  front_.Refresh();
  EXPECT_EQ(front_.screen().WindowOf(other), nullptr);
}

}  // namespace
}  // namespace platform::qt::testing
