// The letter editor of both programs on the X desktop: an edit at the end of a long letter keeps
// the caret in sight (typing, Bold on a selection), the editor shows the printer's whole line, and
// Alt with the File menu's letter opens the File menu every time, also after "Assign this Template
// to Current Client". Each editor is pictured scrolled to its end after the edits.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>
#include <optional>
#include <string>

#include "desktop_run.h"
#include "letters/frmedit.h"
#include "platform/qt/form_view.h"
#include "shell/main_window.h"
#include "support/test_mirest.h"
#include "support/test_program.h"
#include "x_desktop.h"

namespace varno::desktop_testing {
namespace {

using platform::qt::testing::CaretInView;

// A letter a good deal longer than the editor shows.
std::string LongLetter() {
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 ";
  for (int i = 1; i <= 80; ++i) rtf += "Paragraph " + std::to_string(i) + " of the letter to the client.\\par ";
  rtf +=
      "The last paragraph of the letter runs on for a good while, so that its lines break where the printed "
      "letter breaks them and none of them is cut at the right edge of the editor.\\par ";
  return rtf + "The closing words}";
}

// The menu of the editor's bar that the desktop shows open, nullptr when none.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Alt+F in the editor opens its File menu (pictured open when a picture is named), which Escape
// closes again.
void ExpectAltFOpensFile(QWidget& window, const char* when, const std::string& picture = "") {
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return OpenMenu() != nullptr; }, 2000)) << "no menu opened " << when;
  EXPECT_EQ(OpenMenu()->objectName(), "mnuFile") << when;
  if (!picture.empty()) FramedScreenshot(window, picture);
  QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  QMenuBar* bar = window.findChild<QMenuBar*>();
  if (OpenMenu() == nullptr && bar) QTest::keyClick(bar, Qt::Key_Escape);  // out of the bar's keyboard mode
}

template <class P>
void EditTheEndOfALetter(const std::string& edition) {
  DesktopRun<P> run;
  ChooseMenuOf(run.screen(), run.program()->MainWindow(), "&Letters", "Preparer...");
  frmedit& editor = frmedit::Of(run.program().program());
  ASSERT_TRUE(editor.Visible());
  platform::ui::RichTextBox& box = editor.RichTextBox1;
  box.SetTextRTF(LongLetter());
  run.Refresh();
  auto* edit = qobject_cast<QTextEdit*>(run.screen().WidgetOf(box));
  ASSERT_NE(edit, nullptr);
  QWidget* window = run.screen().WindowOf(editor);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  // The printer's whole line is seen: nothing to scroll sideways, the box inside its window.
  EXPECT_EQ(edit->lineWrapMode(), QTextEdit::FixedPixelWidth);
  EXPECT_GE(edit->viewport()->width(), edit->lineWrapColumnOrWidth()) << "each long line is cut at the right";
  EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(edit->mapTo(window, QPoint(edit->width(), 0)).x(), window->width());

  // The person scrolls to the middle of the letter, clicks into the line in the middle of the view
  // and types: the view stays where it is.
  QScrollBar* bar = edit->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the letter is longer than the editor shows";
  bar->setValue(bar->maximum() / 2);
  const int middle = bar->value();
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, edit->viewport()->rect().center());
  QTest::keyClicks(edit, "Z");
  QTest::qWait(200);  // the desktop lays a long text out bit by bit
  EXPECT_NE(box.Text().find('Z'), std::string::npos);
  EXPECT_TRUE(CaretInView(*edit)) << "after typing in the middle";
  EXPECT_EQ(bar->value(), middle) << "the view jumped";

  // Bold on the word before the caret.
  QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_GT(box.SelLength(), 0);
  ChooseMenuOf(run.screen(), editor, "&Format", "&Bold");
  QTest::qWait(200);
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  EXPECT_TRUE(CaretInView(*edit)) << "after Bold on the selection";
  EXPECT_EQ(bar->value(), middle) << "the view jumped";

  // Ctrl+End and typing at the end of the letter.
  QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
  ASSERT_EQ(box.SelStart(), box.Document().Length());
  QTest::keyClicks(edit, "Z");
  QTest::qWait(200);
  EXPECT_EQ(box.Text().back(), 'Z');
  EXPECT_TRUE(CaretInView(*edit)) << "after typing at the end";
  EXPECT_GT(bar->value(), middle);
  const int end = bar->value();

  // Bold on the closing words there.
  QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_GT(box.SelLength(), 0);
  ChooseMenuOf(run.screen(), editor, "&Format", "&Bold");
  QTest::qWait(200);
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  EXPECT_TRUE(CaretInView(*edit)) << "after Bold at the end";
  EXPECT_EQ(bar->value(), end) << "the view jumped";
  FramedScreenshot(*window, edition + "-letter-editor-end");

  // Alt+F opens File every time: before and after Assign, and twice in a row.
  ExpectAltFOpensFile(*window, "at first");
  ChooseMenuOf(run.screen(), editor, "&File", "&Assign this Template to Current Client");
  ExpectAltFOpensFile(*window, "after Assign", edition + "-letter-editor-file-after-assign");
  ExpectAltFOpensFile(*window, "the second time");
  // A click on File opens it at once.
  QMenuBar* menus = run.screen().FormViewOf(editor)->menuBar();
  ASSERT_NE(menus, nullptr);
  QTest::mouseClick(menus, Qt::LeftButton, Qt::NoModifier, menus->actionGeometry(menus->actions().front()).center());
  ASSERT_TRUE(QTest::qWaitFor([] { return OpenMenu() != nullptr; }, 2000)) << "the first click on File did nothing";
  EXPECT_EQ(OpenMenu()->objectName(), "mnuFile");
  OpenMenu()->close();
}

TEST(XWindows, TheCorporateLetterEditorKeepsTheCaretInSightAndOpensFileByAltF) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  EditTheEndOfALetter<varno::testing::TestProgram>("taborn");
}

TEST(XWindows, TheIndividualLetterEditorKeepsTheCaretInSightAndOpensFileByAltF) {
  if (!InXDesktopRun()) GTEST_SKIP() << "runs on the X desktop that XDesktopRun starts";
  EditTheEndOfALetter<varno::testing::TestMirest>("mirest");
}

}  // namespace
}  // namespace varno::desktop_testing
