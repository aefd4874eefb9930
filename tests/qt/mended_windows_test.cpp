// Windows of both programs as the person meets them on the desktop: the copies box selects its
// number when entered, the print dialog belongs to the main window, the default folders open
// centred on the main window, only the focused control shows the focus colour, grid labels are
// shown whole, amounts stand right, the page-3 grids of the individual program show their own
// heading row only, the preparer's phone hint and the About window's icon are seen.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop_program.h"
#include "desktop_run.h"
#include "platform/qt/qt_common.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/help.h"
#include "shell/location.h"
#include "support/test_mirest.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

// The colour the windows paint the field that has the focus.
const QColor kFocusCyan(0, 255, 255);

// A cell's text with the font the view gives it: on one line, or over as many lines as its row
// holds; the view's tool tip carries the whole text of a label shown smaller or wrapped.
::testing::AssertionResult ShownWhole(const QTableWidget& table, int row, int col) {
  const QTableWidgetItem* item = table.item(row, col);
  if (!item) return ::testing::AssertionFailure() << "no cell " << row << "," << col;
  const int room = table.columnWidth(col) - 6;
  const QFontMetrics metrics(item->font());
  const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, item->text());
  const bool oneLine = metrics.horizontalAdvance(item->text()) <= room;
  if (needed.width() > room || needed.height() > table.rowHeight(row))
    return ::testing::AssertionFailure() << "\"" << item->text().toStdString() << "\" needs " << needed.width() << "x"
                                         << needed.height() << " in " << room << "x" << table.rowHeight(row);
  if (item->font().pointSizeF() < table.font().pointSizeF() - 0.5)
    return ::testing::AssertionFailure() << "\"" << item->text().toStdString() << "\" shrunk to "
                                         << item->font().pointSizeF() << " pt";
  if (!(oneLine && item->font() == table.font()) && item->toolTip() != item->text())
    return ::testing::AssertionFailure() << "\"" << item->text().toStdString() << "\" has no tool tip";
  return ::testing::AssertionSuccess();
}

// The widgets of a window that show the focus colour (boxes, options; a grid once for each cell).
std::vector<QWidget*> FocusColouredFields(QWidget& window) {
  std::vector<QWidget*> coloured;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (table->item(r, c) && table->item(r, c)->background().color() == kFocusCyan) coloured.push_back(w);
      continue;
    }
    // A combo box's edit field shows the combo box's colour: the combo box counts once.
    const bool box = (qobject_cast<QLineEdit*>(w) && !w->parentWidget()->inherits("QComboBox")) ||
                     w->inherits("QComboBox");
    const bool toggle = w->inherits("QRadioButton") || w->inherits("QCheckBox");
    if ((box && w->palette().color(QPalette::Base) == kFocusCyan) ||
        (toggle && w->palette().color(QPalette::Window) == kFocusCyan))
      coloured.push_back(w);
  }
  return coloured;
}

// At most one field of the window shows the focus colour, and that one has the focus.
::testing::AssertionResult FocusColourOnTheFocusedFieldOnly(platform::qt::Screen& screen, QWidget& window,
                                                            const Control* focused) {
  const std::vector<QWidget*> coloured = FocusColouredFields(window);
  if (coloured.empty()) return ::testing::AssertionSuccess();
  QWidget* focusedWidget = focused ? screen.WidgetOf(*focused) : nullptr;
  if (coloured.size() == 1 && coloured.front() == focusedWidget) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << coloured.size() << " fields show the focus colour:";
  for (QWidget* w : coloured) failure << " " << w->objectName().toStdString();
  return failure << "; the focus is on " << (focused ? focused->Name() : std::string("nothing"));
}

// ---- the print dialog ----

TEST_F(DesktopProgram, TheCopiesBoxSelectsItsNumberWhenEnteredByClickOrTab) {
  ChooseMenu("&File", "&Print ...");
  auto& copies = Control<TextBox>("frmVARNO", "TxtCopies");
  auto* line = qobject_cast<QLineEdit*>(WidgetOf(copies));
  ASSERT_NE(line, nullptr);
  Click(line, QPoint(line->width() - 4, line->height() / 2));  // after the number
  EXPECT_EQ(program_->ui().ActiveControl(), &copies);
  EXPECT_EQ(copies.SelStart(), 0);
  EXPECT_EQ(copies.SelLength(), 1);
  EXPECT_EQ(line->selectedText(), "1");
  QTest::keyClicks(line, "5");
  EXPECT_EQ(copies.Text(), "5") << "typing replaces the number";
  QTest::keyClick(line, Qt::Key_Tab);
  ASSERT_NE(program_->ui().ActiveControl(), &copies);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(program_->ui().ActiveControl(), &copies);
  EXPECT_EQ(copies.SelLength(), 1);
  EXPECT_EQ(line->selectedText(), "5");
  Screenshot(screen().WindowOf(Window("frmVARNO")), "print-dialog-copies-selected");
}

TEST_F(DesktopProgram, ThePrintDialogBelongsToTheMainWindow) {
  ChooseMenu("&File", "&Print ...");
  QWidget* dialog = screen().WindowOf(Window("frmVARNO"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->windowHandle(), nullptr);
  EXPECT_EQ(dialog->windowHandle()->transientParent(), MainWidget()->windowHandle());
  // Closed and opened again (a batch print loads it anew), it still belongs to the main window.
  Click(WidgetOf(Control<CommandButton>("frmVARNO", "cmdCancel")));
  ChooseMenu("&File", "&Print ...");
  dialog = screen().WindowOf(Window("frmVARNO"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowHandle()->transientParent(), MainWidget()->windowHandle());
}

// ---- the default folders ----

TEST_F(DesktopProgram, TheDefaultFoldersOpenCentredOnTheMainWindow) {
  QWidget* main = MainWidget();
  main->move(40, 30);
  QTest::qWait(50);
  ChooseMenu("&Preferences", "Default Direc&tories...");
  QWidget* folders = screen().WindowOf(program_->DefaultDirectories());
  ASSERT_NE(folders, nullptr);
  ASSERT_TRUE(folders->isVisible());
  const QPoint offset = folders->geometry().center() - main->geometry().center();
  EXPECT_LE(offset.manhattanLength(), 4) << "centre " << folders->geometry().center().x() << ","
                                         << folders->geometry().center().y() << ", the main window's "
                                         << main->geometry().center().x() << "," << main->geometry().center().y();
  EXPECT_NE(folders->pos(), QPoint(0, 0));
}

// ---- the focus colour ----

TEST_F(DesktopProgram, OnlyTheFocusedControlShowsTheFocusColourAfterANewLocationOrATown) {
  {
    Answer name("InputBox", [](QWidget& box) {
      QTest::keyClicks(box.findChild<QLineEdit*>("text"), "North Yard");
      QTest::keyClick(box.findChild<QLineEdit*>("text"), Qt::Key_Return);
    });
    ChooseMenu("&Additional Locations", "&Add...");
  }
  ASSERT_EQ(program_->Return().locations().Count(), 2);
  QWidget* main = MainWidget();
  EXPECT_TRUE(FocusColourOnTheFocusedFieldOnly(screen(), *main, program_->ui().ActiveControl()))
      << "after adding a location";
  Screenshot(main, "new-location-focus-colour");
  PickEntry(Control<ComboBox>("frmPage3", "cboCounty"), "ALLEGANY");
  PickEntry(Control<ComboBox>("frmPage3", "cboIncorpTown"), "Cumberland");
  EXPECT_TRUE(FocusColourOnTheFocusedFieldOnly(screen(), *main, program_->ui().ActiveControl()))
      << "after choosing a town";
  // The grid takes the focus colour while it has the focus.
  auto* table = qobject_cast<QTableWidget*>(WidgetOf(Control<Grid>("frmPage3", "grdOriginalCost")));
  ASSERT_NE(table, nullptr);
  table->scrollToItem(table->item(1, 1));
  Click(table->viewport(), table->visualItemRect(table->item(1, 1)).center());
  EXPECT_EQ(table->item(1, 1)->background().color(), kFocusCyan);
  EXPECT_TRUE(FocusColourOnTheFocusedFieldOnly(screen(), *main, program_->ui().ActiveControl()));
}

// ---- labels, amounts and headings of the grids ----

void ExpectSd1LabelsWhole(platform::qt::FrontEnd& front, platform::ui::Form& page, const std::string& picture) {
  auto* grid = page.FindChild<Grid>("grdSD1");
  ASSERT_NE(grid, nullptr);
  page.Show();
  front.Refresh();
  auto* table = qobject_cast<QTableWidget*>(front.screen().WidgetOf(*grid));
  ASSERT_NE(table, nullptr);
  for (int row = 2; row < 14; ++row) EXPECT_TRUE(ShownWhole(*table, row, 0)) << "line " << row - 1;
  EXPECT_EQ(table->item(7, 0)->toolTip(), table->item(7, 0)->text()) << "line 6 is wrapped and tells its text";
  Screenshot(*table, picture);
}

TEST_F(DesktopProgram, TheSd1LinesAreShownWhole) {
  ClickTab(6);
  ExpectSd1LabelsWhole(front_, Window("frmPage5"), "taborn-sd1-lines");
}

TEST(DesktopIndividual, TheSd1LinesAreShownWhole) {
  DesktopRun<varno::testing::TestMirest> run;
  ExpectSd1LabelsWhole(run.front(), *run.program()->Windows().FormByName("frmSD1"), "mirest-sd1-lines");
}

TEST(DesktopIndividual, ThePage3GridsShowTheirOwnHeadingRowWhole) {
  DesktopRun<varno::testing::TestMirest> run;
  Form& page = *run.program()->Windows().FormByName("frmPage3");
  page.Show();
  run.Refresh();
  for (const char* name : {"grdToolsMachineryEquipment", "grdVehiclesWithInterchangeableRegistration"}) {
    SCOPED_TRACE(name);
    auto* table = qobject_cast<QTableWidget*>(run.screen().WidgetOf(*page.FindChild<Grid>(name)));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->horizontalHeader()->isVisible()) << "an empty heading row above the grid's own";
    EXPECT_FALSE(table->verticalHeader()->isVisible()) << "row numbers beside the grid";
    for (int col = 0; col < table->columnCount(); ++col) {
      EXPECT_TRUE(ShownWhole(*table, 0, col));
      EXPECT_EQ(table->item(0, col)->font(), table->font()) << table->item(0, col)->text().toStdString();
    }
    Screenshot(*table, std::string("mirest-page3-") + name);
  }
}

TEST_F(DesktopProgram, TheAssessmentsAmountsStandRightInEveryBlock) {
  ClickTab(4);
  PickEntry(Control<ComboBox>("frmPage3", "cboCounty"), "ALLEGANY");
  PickEntry(Control<ComboBox>("frmPage3", "cboIncorpTown"), "Cumberland");
  auto* costs = qobject_cast<QTableWidget*>(WidgetOf(Control<Grid>("frmPage3", "grdOriginalCost")));
  ASSERT_NE(costs, nullptr);
  for (int col : {1, 2, 3}) {  // categories A, B and C of the newest year
    costs->scrollToItem(costs->item(1, col));
    Click(costs->viewport(), costs->visualItemRect(costs->item(1, col)).center());
    QTest::keyClicks(costs, "20000");
    QTest::keyClick(costs, Qt::Key_Return);
  }
  ClickTab(8);
  auto* table = qobject_cast<QTableWidget*>(WidgetOf(Control<Grid>("frmAssess", "grdAssessment")));
  ASSERT_NE(table, nullptr);
  // Blocks 1-A, 1-B and 1-C: cost, percent and assessed value of the newest year, and the totals.
  for (int block : {1, 5, 9}) {
    for (int col = block; col < block + 3; ++col) {
      const QTableWidgetItem* item = table->item(2, col);
      ASSERT_NE(item, nullptr);
      ASSERT_FALSE(item->text().isEmpty()) << "row 3, column " << col + 1;
      EXPECT_TRUE(item->textAlignment() & Qt::AlignRight) << item->text().toStdString() << " in column " << col + 1;
    }
    EXPECT_TRUE(table->item(10, block + 2)->textAlignment() & Qt::AlignRight) << "the block's total";
    EXPECT_FALSE(table->item(1, block)->textAlignment() & Qt::AlignRight) << "the block's title";
    EXPECT_FALSE(table->item(10, block)->textAlignment() & Qt::AlignRight) << "\"Total\"";
  }
  EXPECT_FALSE(table->item(2, 0)->textAlignment() & Qt::AlignRight) << "the year";
  Screenshot(MainWidget(), "taborn-assessment-amounts");
}

// ---- the shell's windows ----

TEST_F(DesktopProgram, ThePreparersPhoneHintIsShownWhole) {
  ChooseMenu("&Preferences", "&Preparer's Information...");
  auto* hint = qobject_cast<QLabel*>(WidgetOf(program_->Preparer().lblPhoneHint));
  ASSERT_NE(hint, nullptr);
  const QRect room = hint->contentsRect();
  EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), room.width()) << "the hint is cut";
  EXPECT_EQ(hint->font().pointSizeF(), hint->window()->font().pointSizeF()) << "the hint is shrunk";
  EXPECT_LE(hint->mapTo(hint->window(), QPoint(hint->width(), 0)).x(), hint->window()->width());
  Screenshot(hint->window(), "preparer-phone-hint");
}

TEST_F(DesktopProgram, TheAboutWindowShowsTheProgramsIcon) {
  const std::filesystem::path icon = std::filesystem::path(VARNO_BIN_DIR) / program_->edition().iconFile;
  ASSERT_TRUE(std::filesystem::exists(icon)) << icon;
  std::filesystem::create_directories(program_.programFolder().Path() / "icons");
  std::filesystem::copy_file(icon, program_.programFolder().Path() / program_->edition().iconFile);
  ChooseMenu("&Help", "&About");
  QWidget* box = WidgetOf(program_.program().About().picIcon);
  ASSERT_NE(box, nullptr);
  const QImage shown = box->grab().toImage();
  const QColor back = box->palette().color(QPalette::Window);
  int drawn = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) drawn += shown.pixelColor(x, y) != back;
  EXPECT_GT(drawn, shown.width() * shown.height() / 4) << "the icon box is empty";
  Screenshot(box->window(), "about-icon");
}

}  // namespace
}  // namespace varno::desktop_testing
