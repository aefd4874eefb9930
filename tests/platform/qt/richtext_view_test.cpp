// The rich-text box on the desktop: the mouse places the caret and selects where the text is shown,
// the caret keys move over the shown lines, the wheel scrolls, an edit keeps the text in sight,
// bullets show a glyph, a box fitted to a printer shows the printer's whole line.
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QWheelEvent>
#include <string>

#include "all_kinds_form.h"
#include "platform/qt/qt_common.h"

namespace platform::qt::testing {
namespace {

using namespace platform::ui;

class RichViewTest : public DesktopTest {
 protected:
  RichViewTest() {
    box().SetText("first line\r\nsecond line\r\nthird");
    front_.Refresh();
  }
  RichTextBox& box() { return form().rtfLetter; }
  QTextEdit* edit() { return ViewOf<QTextEdit>(box()); }
  // Where the desktop shows the caret standing before the model's index (one paragraph break is
  // one position there, two characters in the model).
  QPoint PointOf(long index) {
    QTextCursor cursor(edit()->document());
    cursor.setPosition(static_cast<int>(index - box().Document().ParagraphOf(index)));
    return edit()->cursorRect(cursor).center();
  }
};

TEST_F(RichViewTest, TheMousePlacesTheCaretAndSelectsWhereTheTextIsShown) {
  QWidget* viewport = edit()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, PointOf(15));  // "second" after "sec"
  EXPECT_TRUE(box().HasFocus());
  EXPECT_EQ(box().SelStart(), 15);
  EXPECT_EQ(box().SelLength(), 0);

  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, PointOf(3));
  EXPECT_EQ(box().SelStart(), 3);
  EXPECT_EQ(box().SelLength(), 12);
  EXPECT_EQ(edit()->textCursor().selectedText().size(), 11) << "the desktop shows the selection";

  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, PointOf(1));
  QTest::mouseMove(viewport, PointOf(9));
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, PointOf(9));
  EXPECT_EQ(box().SelStart(), 1);
  EXPECT_EQ(box().SelLength(), 8);

  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, PointOf(14));
  EXPECT_EQ(box().SelText(), "second");
}

TEST_F(RichViewTest, CaretKeysMoveOverTheLines) {
  QTest::mouseClick(edit()->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(2));
  QTest::keyClick(edit(), Qt::Key_Down);
  EXPECT_EQ(box().Document().ParagraphOf(box().SelStart()), 1);
  QTest::keyClick(edit(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box().SelStart() + box().SelLength(), box().Document().Length());
  EXPECT_EQ(edit()->textCursor().position(), edit()->document()->characterCount() - 1);
}

TEST_F(RichViewTest, TheWheelScrollsTheTextAndLeavesTheCaret) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\r\n";
  box().SetText(text);
  front_.Refresh();
  QScrollBar* bar = edit()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(0);
  QWidget* viewport = edit()->viewport();
  const QPointF at = viewport->rect().center();
  QWheelEvent down(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &down);
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(box().SelStart(), 0);
}

TEST_F(RichViewTest, AnEditKeepsTheViewAndScrollsOnlyAsFarAsTheCaretNeeds) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "paragraph " + std::to_string(i) + "\r\n";
  box().SetText(text + "the last words");
  front_.Refresh();
  QScrollBar* bar = edit()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // The person scrolls to the middle of the text and clicks into the line in the middle of the view.
  bar->setValue(bar->maximum() / 2);
  const int middle = bar->value();
  QTest::mouseClick(edit()->viewport(), Qt::LeftButton, Qt::NoModifier, edit()->viewport()->rect().center());
  ASSERT_GT(box().SelStart(), 0);
  ASSERT_EQ(bar->value(), middle);

  QTest::keyClicks(edit(), "Z");
  QTest::qWait(100);  // the desktop lays a long text out bit by bit
  EXPECT_NE(box().Text().find('Z'), std::string::npos);
  EXPECT_TRUE(CaretInView(*edit())) << "after typing";
  EXPECT_EQ(bar->value(), middle) << "the view moved although the caret was in sight";

  QTest::keyClick(edit(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_GT(box().SelLength(), 0);
  box().SetSelBold(true);  // the caret does not move in the model
  front_.Refresh();
  QTest::qWait(100);
  EXPECT_TRUE(CaretInView(*edit())) << "after Bold on the selection";
  EXPECT_EQ(bar->value(), middle) << "the view moved although the selection was in sight";

  QTest::keyClick(edit(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(edit(), "Z");
  QTest::qWait(100);
  EXPECT_EQ(box().Text().back(), 'Z');
  EXPECT_TRUE(CaretInView(*edit())) << "after Ctrl+End and typing";
  const int atEnd = bar->value();
  EXPECT_GT(atEnd, middle);

  // Code moving the caret to the top brings the top into view; the scroll bar then moves the view
  // away from the caret, and a step that moves nothing leaves the view there.
  box().SetSelStart(3);
  box().SetSelLength(0);
  front_.Refresh();
  EXPECT_TRUE(CaretInView(*edit()));
  EXPECT_LT(bar->value(), atEnd);
  bar->setValue(bar->maximum());
  front_.Refresh();
  EXPECT_EQ(bar->value(), bar->maximum()) << "nothing moved the caret";
}

TEST_F(RichViewTest, ABoxFittedToAPrinterShowsThePrintersWholeLine) {
  box().SetTargetLineWidth(box().Width());
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  box().SetText(words);
  front_.Refresh();
  QTextEdit& shown = *edit();
  const int line = Px(box().TargetLineWidth());
  EXPECT_EQ(shown.lineWrapColumnOrWidth(), line);
  EXPECT_GE(shown.viewport()->width(), line + 2 * qRound(shown.document()->documentMargin()))
      << "the text's lines are cut at the right";
  EXPECT_EQ(shown.horizontalScrollBar()->maximum(), 0);
  // The window widens by what the box needs beyond its design.
  QWidget* window = shown.window();
  EXPECT_LE(shown.mapTo(window, QPoint(shown.width(), 0)).x(), window->width());
}

TEST_F(RichViewTest, BulletedParagraphsShowABullet) {
  box().SetSelStart(12);
  box().SetSelBullet(true);
  front_.Refresh();
  const QTextBlock second = edit()->document()->findBlockByNumber(1);
  ASSERT_NE(second.textList(), nullptr);
  EXPECT_EQ(second.textList()->format().style(), QTextListFormat::ListDisc);
  EXPECT_EQ(edit()->document()->findBlockByNumber(0).textList(), nullptr);
  EXPECT_EQ(edit()->document()->findBlockByNumber(2).textList(), nullptr);
}

}  // namespace
}  // namespace platform::qt::testing
