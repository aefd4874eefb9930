// The rich-text box on the desktop: the mouse places the caret and selects where the text is shown,
// the caret keys move over the shown lines, the wheel scrolls, bullets show a glyph.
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
