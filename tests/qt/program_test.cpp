// The corporate program on the desktop: what a person does with mouse and keyboard reaches the
// program's windows, and the screen shows what they hold.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <filesystem>

#include "desktop_program.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

// The test takes no step of its own: the program is already started when the body begins, so these
// checks hold the state the start-up leaves, with the splash window unloaded again.
TEST_F(DesktopProgram, StartsWithTheMainWindowAndPageOneOnTheScreen) {
  QWidget* main = MainWidget();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle().toStdString(), program_->MainWindow().Caption());
  EXPECT_TRUE(WidgetOf(Control<TextBox>("frmPage1", "txtNameOfBusiness"))->isVisible());
  EXPECT_FALSE(program_.program().SplashLoaded());
  Screenshot(main, "page1");
}

// One entry is followed through four places: the model's text box, the widget on the screen, the
// return's changed flag and the main window's title. The title expected is the one for a return
// that is new and already changed.
TEST_F(DesktopProgram, TypingABusinessNameChangesTheCaption) {
  auto& name = Control<TextBox>("frmPage1", "txtNameOfBusiness");
  TypeInto(name, "Acme Widgets");
  EXPECT_EQ(name.Text(), "Acme Widgets");
  EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(name))->text(), "Acme Widgets");
  EXPECT_TRUE(program_->Return().ReturnChanged);
  EXPECT_EQ(MainWidget()->windowTitle().toStdString(), Program::ChangedNewCaption());
}

// The result shows what becomes of the refused key. After "Bob", a double quote and "s" the box
// holds "Bob's", so an apostrophe stands where the double quote was typed; had the key merely been
// dropped, the text would be "Bobs".
TEST_F(DesktopProgram, ADoubleQuoteIsRefusedAfterAMessageBoxIsAnswered) {
  auto& name = Control<TextBox>("frmPage1", "txtNameOfBusiness");
  TypeInto(name, "Bob");
  {
    // The answer must be in place before the key is sent, because the message box comes up while
    // that key is being handled. The block ends its life before the next letter is typed.
    Answer warning("MsgBox", [](QWidget& w) {
      auto& box = static_cast<QMessageBox&>(w);
      EXPECT_TRUE(box.text().contains("Sorry we cannot allow double quotes.")) << box.text().toStdString();
      Click(box.button(QMessageBox::Ok));
    });
    QTest::keyClicks(WidgetOf(name), "\"");
  }
  QTest::keyClicks(WidgetOf(name), "s");
  EXPECT_EQ(name.Text(), "Bob's");
  EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(name))->text(), "Bob's");
}

TEST_F(DesktopProgram, ALocationTakesCountyTownAndCostsAndShowsTheTotals) {
  ClickTab(4);
  EXPECT_EQ(program_->ui().MainWindow()->ActiveForm(), &Window("frmPage3"));
  auto& county = Control<ComboBox>("frmPage3", "cboCounty");
  auto& town = Control<ComboBox>("frmPage3", "cboIncorpTown");
  PickEntry(county, "ALLEGANY");
  EXPECT_EQ(county.Text(), "ALLEGANY");
  PickEntry(town, "Cumberland");
  EXPECT_EQ(town.Text(), "Cumberland");
  EXPECT_EQ(qobject_cast<QComboBox*>(WidgetOf(town))->currentText(), "Cumberland");
  auto& grid = Control<Grid>("frmPage3", "grdOriginalCost");
  auto* table = qobject_cast<QTableWidget*>(WidgetOf(grid));
  ASSERT_NE(table, nullptr);
  // Columns and rows count from 1 here, as in the model's GetText, while the Qt table counts from
  // 0: the cell {3, 2} is table->item(1, 2).
  const struct {
    int col, row;
    const char* typed;
  } cells[] = {{2, 2, "1000"}, {3, 2, "2500"}, {2, 3, "500"}};
  for (const auto& c : cells) {
    // Scrolling comes first because visualItemRect gives a place relative to the viewport, and for
    // a cell out of view that place lies outside it, where a click would miss. For the same reason
    // the click goes to the viewport, while the keys go to the table.
    table->scrollToItem(table->item(c.row - 1, c.col - 1));
    Click(table->viewport(), table->visualItemRect(table->item(c.row - 1, c.col - 1)).center());
    QTest::keyClicks(table, c.typed);
    QTest::keyClick(table, Qt::Key_Return);
  }
  // Column 9 adds up a row and row 10 a column: 1000 + 2500 gives 3,500 in row 2, 1000 + 500 gives
  // 1,500 in column 2, and all three costs give 4,000 where the totals meet.
  EXPECT_EQ(grid.GetText(9, 2), "3,500");
  EXPECT_EQ(grid.GetText(2, 10), "1,500");
  EXPECT_EQ(grid.GetText(9, 10), "4,000");
  // The same totals read from the screen, with both indexes one lower and the row first:
  // GetText(9, 2) is item(1, 8).
  EXPECT_EQ(table->item(1, 8)->text(), "3,500");
  EXPECT_EQ(table->item(9, 8)->text(), "4,000");
  Screenshot(MainWidget(), "location");
}

// The name typed into the page-1 box as the person sees it.
QString ShownName(QWidget* widget) { return qobject_cast<QLineEdit*>(widget)->text(); }

// Types a path into a file dialog's name field and presses Enter (after Esc closes the list of
// completions that typing a path opens).
void TypeFileName(QWidget& dialog, const std::string& path) {
  // This is the object name Qt gives the name field of its own file dialog; a native dialog of the
  // platform would have no such child.
  auto* file = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(file, nullptr);
  QTest::keyClicks(file, QString::fromStdString(path));
  // Esc goes to the list itself, since the dialog would take it as Cancel. A field without a
  // completer, or with its list closed, goes straight on to Enter.
  if (file->completer() && file->completer()->popup()->isVisible())
    QTest::keyClick(file->completer()->popup(), Qt::Key_Escape);
  QTest::keyClick(file, Qt::Key_Return);
}

TEST_F(DesktopProgram, SaveAsAndOpenGoThroughTheDesktopDialogs) {
  varno::testing::TempFolder folder;
  const std::string path = (folder.Path() / "acme.C25").string();
  auto& name = Control<TextBox>("frmPage1", "txtNameOfBusiness");
  TypeInto(name, "Acme Widgets");
  {
    Answer save("SaveDialog", [&](QWidget& w) { TypeFileName(w, path); });
    ChooseMenu("&File", "Save &As ...");
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << program_->Return().CurrentReturnPath;
  // Saving clears the changed flag, and that is why the File, New below needs no answer prepared:
  // only a changed return brings up the question.
  EXPECT_FALSE(program_->Return().ReturnChanged);
  EXPECT_TRUE(MainWidget()->windowTitle().contains(QString::fromStdString(path)));
  ChooseMenu("&File", "&New");
  EXPECT_EQ(ShownName(WidgetOf(name)), "");
  {
    Answer open("OpenDialog", [&](QWidget& w) { TypeFileName(w, path); });
    ChooseMenu("&File", "&Open ...");
  }
  EXPECT_EQ(name.Text(), "Acme Widgets");
  EXPECT_EQ(ShownName(WidgetOf(name)), "Acme Widgets");
  EXPECT_EQ(program_->Return().CurrentReturnPath, path);
}

// The counterpart of New after a save: here the return is still changed, so a box with three
// buttons comes first, and No drops the typed name and leads to the caption of a new return.
TEST_F(DesktopProgram, NewAsksAboutAChangedReturnAndNoClearsIt) {
  auto& name = Control<TextBox>("frmPage1", "txtNameOfBusiness");
  TypeInto(name, "Acme Widgets");
  {
    Answer question("MsgBox", [](QWidget& w) {
      auto& box = static_cast<QMessageBox&>(w);
      EXPECT_EQ(box.buttons().size(), 3);
      Click(box.button(QMessageBox::No));
    });
    ChooseMenu("&File", "&New");
  }
  EXPECT_EQ(name.Text(), "");
  EXPECT_EQ(ShownName(WidgetOf(name)), "");
  EXPECT_EQ(MainWidget()->windowTitle().toStdString(), Program::NewReturnCaption());
}

TEST_F(DesktopProgram, EachTabBringsItsPageWindowToTheFront) {
  const auto tabs = program_->Tabs();
  // The numbers index Tabs() from 0. Tab 0 comes last, so its page has to rise above the three
  // shown before it.
  for (int tab : {1, 4, 8, 0}) {
    ClickTab(tab);
    Form& shown = Window(tabs[static_cast<std::size_t>(tab)].window);
    EXPECT_EQ(program_->ui().MainWindow()->ActiveForm(), &shown) << tab;
    QWidget* window = screen().WindowOf(shown);
    ASSERT_NE(window, nullptr) << tab;
    EXPECT_TRUE(window->isVisible()) << tab;
    // The shown page is the topmost visible child of the main window's client area.
    QWidget* top = nullptr;
    // Qt keeps sibling widgets in stacking order, and raising one moves it to the end of its
    // parent's children. The last visible widget found is therefore the topmost; children that are
    // no widgets are passed over.
    for (QObject* o : window->parentWidget()->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) top = w;
    EXPECT_EQ(top, window) << tab;
  }
}

TEST_F(DesktopProgram, SizingTheMainWindowRefitsThePagesAsTheModelDoes) {
  QWidget* main = MainWidget();
  // The model measures in twips, 15 to a pixel at 96 dots per inch, so 150 more pixels of width
  // are 2250 more twips.
  main->resize(main->width() + 150, main->height() + 90);
  mdiMain& model = program_->MainWindow();
  // The resize reaches the model through the event loop, later on a loaded machine.
  (void)QTest::qWaitFor([&] { return qRound(model.InnerWidthTwips() / 15) == main->width(); }, 5000);
  // The result of the wait is dropped because this check repeats its condition and reports both
  // widths if the time ran out.
  EXPECT_EQ(qRound(model.InnerWidthTwips() / 15), main->width());
  QWidget* page = screen().WindowOf(Window("frmPage1"));
  ASSERT_NE(page, nullptr);
  // The page window fills the client area the model gives it.
  EXPECT_EQ(page->width(), qRound(Window("frmPage1").Width() / 15));
  EXPECT_EQ(page->height(), qRound(Window("frmPage1").Height() / 15));
  EXPECT_EQ(page->width(), page->parentWidget()->width());
}

TEST_F(DesktopProgram, TheAssessmentShowsTheComputedTaxes) {
  ClickTab(4);
  PickEntry(Control<ComboBox>("frmPage3", "cboCounty"), "ALLEGANY");
  PickEntry(Control<ComboBox>("frmPage3", "cboIncorpTown"), "Cumberland");
  auto& grid = Control<Grid>("frmPage3", "grdOriginalCost");
  auto* table = qobject_cast<QTableWidget*>(WidgetOf(grid));
  ASSERT_NE(table, nullptr);
  // item(1, 6) is column 7, row 2 in the model's count.
  Click(table->viewport(), table->visualItemRect(table->item(1, 6)).center());
  QTest::keyClicks(table, "20000");
  QTest::keyClick(table, Qt::Key_Return);
  ClickTab(8);
  auto& total = Control<Label>("frmAssess", "lblTotalTaxesDue");
  // No amount is fixed here: the test asks only that a total is there and that the screen shows
  // the text the model's label gives for display.
  EXPECT_NE(total.Caption(), "");
  EXPECT_EQ(qobject_cast<QLabel*>(WidgetOf(total))->text().toStdString(), total.DisplayText());
  EXPECT_TRUE(WidgetOf(total)->isVisible());
  Screenshot(MainWidget(), "assessment");
}

TEST_F(DesktopProgram, ThePrintDialogPrintsTheReturnIntoAChosenFolder) {
  varno::testing::TempFolder folder;
  ChooseMenu("&File", "&Print ...");
  Form& dialog = Window("frmVARNO");
  QWidget* window = screen().WindowOf(dialog);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), dialog.Caption());
  Screenshot(window, "print-dialog");
  {
    // Both answers are set before the one click on Print, since the printer dialog and the closing
    // message box both come up in the course of it.
    Answer printer("PrinterDialog", [&](QWidget& w) {
      Screenshot(&w, "printer-dialog");
      auto* edit = w.findChild<QLineEdit*>("folder");
      ASSERT_NE(edit, nullptr);
      // The folder already in the field is selected so that the typed path replaces it and is not
      // added to it.
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromStdString(folder.Str()));
      QTest::keyClick(edit, Qt::Key_Return);
    });
    Answer done("MsgBox", [&](QWidget& w) {
      auto& box = static_cast<QMessageBox&>(w);
      EXPECT_TRUE(box.text().contains(QString::fromStdString(folder.Str()))) << box.text().toStdString();
      Click(box.button(QMessageBox::Ok));
    });
    Click(WidgetOf(Control<CommandButton>("frmVARNO", "cmdPrint")));
  }
  bool pdf = false;
  // Only the chosen folder itself is searched, not folders below it, and the extension counts in
  // small or capital letters because the comparison is exact.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    pdf = pdf || entry.path().extension() == ".pdf" || entry.path().extension() == ".PDF";
  EXPECT_TRUE(pdf) << "no PDF in " << folder.Str();
}

}  // namespace
}  // namespace varno::desktop_testing
