// The letter editor on the desktop: the letter is edited in place with the mouse and the keys, the
// font lists show the font of the text at the caret, and the ruler is drawn over the box.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <string>

#include "desktop_program.h"
#include "letters/frmedit.h"
#include "platform/print/recordingtarget.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

TEST_F(DesktopProgram, TheLetterEditorEditsInPlace) {
  ChooseMenu("&Letters", "Preparer...");
  frmedit& e = frmedit::Of(program_.program());
  ASSERT_TRUE(e.Visible());
  RichTextBox& box = e.RichTextBox1;
  auto* edit = qobject_cast<QTextEdit*>(WidgetOf(box));
  ASSERT_NE(edit, nullptr);
  box.SetTextRTF(
      "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 Dear client,\\par\\par Enclosed is your "
      "return.\\par Please sign it.\\par Yours\\par}");
  front_.Refresh();
  EXPECT_EQ(e.cbofonts.Text(), "Times New Roman") << "the letter's font, not the box's";
  EXPECT_EQ(e.cboFontSize.Text(), "12");
  const long third = box.Document().ParagraphStart(2);
  Screenshot(screen().WindowOf(e), "letter_editor");

  // A click at the start of the third paragraph, Down, and typing.
  QTextCursor at(edit->document()->findBlockByNumber(2));
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, edit->cursorRect(at).center());
  EXPECT_EQ(box.SelStart(), third);
  QTest::keyClick(edit, Qt::Key_Down);
  const long fourth = box.Document().ParagraphStart(3);
  EXPECT_EQ(box.SelStart(), fourth);
  QTest::keyClicks(edit, "QQQ");
  EXPECT_EQ(box.Text().substr(static_cast<std::size_t>(fourth), 3), "QQQ");
  EXPECT_EQ(edit->document()->findBlockByNumber(3).text().left(3), "QQQ");
  EXPECT_FALSE(e.PicRuler.Surface().TextOps().empty()) << "the ruler's figures";
}

}  // namespace
}  // namespace varno::desktop_testing
