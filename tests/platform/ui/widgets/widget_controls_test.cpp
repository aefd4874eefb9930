// The masked edit box, the rich-text box and the text box's display lines as controls.
#include <functional>
#include <string>
#include <vector>

#include "widgets_fixture.h"

namespace platform::ui::widgets_test {
namespace {

// These tests drive a masked edit box, a rich-text box and a multi-line text box, and check both
// their contents and the Change events they raise. Set methods stand for changes made by code;
// TypeText, TypeChar and PressKey stand for the user. The first two fixtures connect a handler
// that writes to a shared log, which tests clear once their setup has raised events of its own.
// The table tests build a new WidgetForm for each row instead, so no mask, text or handler carries
// over.
class MaskEdBoxTest : public WidgetTest {
 protected:
  MaskEdBoxTest() {
    // Logs the text as it is during the event, so an expected log shows the number of events and
    // also the state the box had at each one.
    msk.Change.connect([this] { Log("Change " + msk.Text()); });
  }
  MaskEdBox& msk = form.msk;
};

TEST_F(MaskEdBoxTest, CodeThatChangesTheTextRaisesChange) {
  struct Case {
    const char* what;
    // May be null. It runs before the handler is connected, so its events are not part of the
    // expected log.
    std::function<void(MaskEdBox&)> arrange;
    std::function<void(MaskEdBox&)> write;
    EventLog expected;
  };
  const auto date = [](MaskEdBox& m) { m.SetMask("##/##/####"); };
  // Setting the text a box already has raises nothing. The reset of a date box makes three writes
  // but gives two events: the box becomes empty once, then shows the blank mask. The mask checks
  // places and not dates, so 13/45/2024 is accepted.
  const std::vector<Case> cases = {
      {"a mask on an empty box", nullptr, date, {"Change __/__/____"}},
      {"Text", date, [](MaskEdBox& m) { m.SetText("12/31/2024"); }, {"Change 12/31/2024"}},
      {"the same Text",
       [](MaskEdBox& m) {
         m.SetMask("###");
         m.SetText("123");
       },
       [](MaskEdBox& m) { m.SetText("123"); },
       {}},
      {"the reset sequence of a date box",
       [](MaskEdBox& m) {
         m.SetMask("##/##/####");
         m.SetText("13/45/2024");
       },
       [](MaskEdBox& m) {
         m.SetMask("");
         m.SetText("");
         m.SetMask("##/##/####");
       },
       {"Change ", "Change __/__/____"}},
      {"SelText",
       date,
       [](MaskEdBox& m) {
         m.SetSelStart(0);
         m.SetSelLength(10);
         m.SetSelText("02/28/2025");
       },
       {"Change 02/28/2025"}},
      {"PromptChar", date, [](MaskEdBox& m) { m.SetPromptChar("#"); }, {"Change ##/##/####"}},
      {"Format only", nullptr, [](MaskEdBox& m) { m.SetFormat("#,##0"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetForm f(app);
    if (c.arrange) c.arrange(f.msk);
    // Removes what the row before logged.
    log.clear();
    f.msk.Change.connect([this, &f] { Log("Change " + f.msk.Text()); });
    c.write(f.msk);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(MaskEdBoxTest, TypingRaisesChangeOnlyForAcceptedKeys) {
  msk.SetMask("(###) ###-####");
  // Setting the mask raised a Change through the fixture's handler.
  log.clear();
  msk.TypeText("55a5");
  // Four keys give three events, as the letter is refused without one. The first digit lands
  // behind the opening bracket, so typing steps over the mask's literals.
  EXPECT_EQ(log, (EventLog{"Change (5__) ___-____", "Change (55_) ___-____", "Change (555) ___-____"}));
  msk.TypeText("1234567");
  EXPECT_EQ(msk.Text(), "(555) 123-4567");
  EXPECT_EQ(msk.ClipText(), "5551234567");
}

TEST_F(MaskEdBoxTest, AKeyFilterTakesBackARefusedKeyWithShiftDelete) {
  // An amount box: no mask, digits kept by the window's key filter, which answers any other key
  // with its message and Shift+Delete.
  msk.SetMaxLength(12);
  msk.SetFormat("#,##0");
  // The handler does not set the key to zero; it lets Backspace (8) pass and answers other
  // non-digits with Shift+Delete. The result must be as if the letter had not been typed: "12a3"
  // leaves "123".
  msk.KeyPress.connect([this](int& key) {
    if ((key < '0' || key > '9') && key != 8) app.SendKeys("+{DELETE}");
  });
  msk.TypeText("12a3");
  EXPECT_EQ(msk.Text(), "123");
  msk.TypeText("4567");
  EXPECT_EQ(msk.Text(), "1234567");
  // Moving the focus to another box is what switches the display to the formatted text.
  form.txtLast.UserFocus();
  EXPECT_EQ(msk.FormattedText(), "1,234,567");
  EXPECT_EQ(msk.DisplayText(), "1,234,567") << "shown formatted without the focus";
}

TEST_F(MaskEdBoxTest, ClipboardKeys) {
  msk.SetMask("##/##/####");
  app.Clipboard().SetText("01/15/2025");
  msk.UserFocus();
  msk.TypeChar(22);  // Ctrl+V
  EXPECT_EQ(msk.Text(), "01/15/2025");
  msk.SetSelStart(0);
  msk.SetSelLength(2);
  msk.TypeChar(24);  // Ctrl+X
  EXPECT_EQ(app.Clipboard().GetText(), "01");
  // Cutting under a mask does not close the gap: the two places go back to the prompt character
  // and the rest of the date keeps its position.
  EXPECT_EQ(msk.Text(), "__/15/2025");
}

class RichTextBoxTest : public WidgetTest {
 protected:
  RichTextBoxTest() {
    rtb.Change.connect([this] { Log("Change"); });
  }
  RichTextBox& rtb = form.rtb;
};

TEST_F(RichTextBoxTest, ChangesOfTheContentsRaiseChange) {
  struct Case {
    const char* what;
    std::function<void(RichTextBox&)> act;
    int changes;
  };
  // Moving the selection raises nothing, nor do attributes set at an insertion point. With
  // characters selected each attribute counts, so that row has three: the text, bold and the size.
  const std::vector<Case> cases = {
      {"Text", [](RichTextBox& r) { r.SetText("Dear client"); }, 1},
      {"TextRTF", [](RichTextBox& r) { r.SetTextRTF("{\\rtf1 {\\b Dear} client}"); }, 1},
      {"an insertion point's attributes",
       [](RichTextBox& r) {
         r.SetSelStart(0);
         r.SetSelBold(true);
         r.SetSelColor(0xFF);
       },
       0},
      {"a selection's attributes",
       [](RichTextBox& r) {
         r.SetText("abc");
         r.SetSelStart(0);
         r.SetSelLength(2);
         r.SetSelBold(true);
         r.SetSelFontSize(12);
       },
       3},
      {"appending runs",
       [](RichTextBox& r) {
         r.SetSelStart(0);
         r.SetSelText("one");
         r.SetSelStart(3);
         r.SetSelText("\r\ntwo");
       },
       2},
      {"alignment", [](RichTextBox& r) { r.SetSelAlignment(rtfCenter); }, 1},
      {"typing three keys", [](RichTextBox& r) { r.TypeText("abc"); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetForm f(app);
    f.Show();
    int changes = 0;
    // Counts on this row's form; the fixture's own handler listens to a different box.
    f.rtb.Change.connect([&changes] { ++changes; });
    c.act(f.rtb);
    EXPECT_EQ(changes, c.changes);
  }
}

TEST_F(RichTextBoxTest, ALockedBoxRefusesTheUserButNotCode) {
  rtb.SetText("notes");
  rtb.SetLocked(true);
  // Drops the Change that SetText raised, so that the log can show that the keys below raise none.
  log.clear();
  rtb.UserFocus();
  EXPECT_TRUE(rtb.HasFocus()) << "a locked box takes the focus";
  rtb.TypeText("xy");
  rtb.PressKey(vbKeyDelete);
  rtb.TypeChar(26);  // Ctrl+Z
  EXPECT_EQ(rtb.Text(), "notes");
  EXPECT_TRUE(log.empty());
  // The box is still locked here; the lock holds back keys, not calls.
  rtb.SetSelStart(5);
  rtb.SetSelText(" kept");
  EXPECT_EQ(rtb.Text(), "notes kept");
}

TEST_F(RichTextBoxTest, KeysEditTheBoxAndUndoTakesTheTypingBack) {
  rtb.KeyPress.connect([](int& key) {
    // The key is passed by reference, so the box inserts what the handler leaves in it: a typed
    // "x" arrives in single quotes.
    if (key == '"') key = '\'';  // the editor's double-quote filter
  });
  rtb.SetText("Letter");
  rtb.SetSelStart(6);
  rtb.TypeText(" \"x\"");
  rtb.PressKey(vbKeyReturn);
  rtb.TypeText("end");
  EXPECT_EQ(rtb.Text(), "Letter 'x'\r\nend");
  EXPECT_EQ(rtb.SelStart(), rtb.Document().Length());
  rtb.PressKey(vbKeyBack);
  EXPECT_EQ(rtb.Text(), "Letter 'x'\r\nen");
  // The backspace is a step of its own, apart from the typing before it.
  rtb.TypeChar(26);  // Ctrl+Z: the backspace
  EXPECT_EQ(rtb.Text(), "Letter 'x'\r\nend");
  rtb.Undo();  // one run of typing is one step
  EXPECT_EQ(rtb.Text(), "Letter");
  // SetText itself cannot be undone, so the history is empty once the typing is gone.
  EXPECT_FALSE(rtb.CanUndo());
}

TEST_F(RichTextBoxTest, TextRtfRoundTripsAndTakesTheBoxFontForPlainText) {
  print::FontSpec font;
  font.name = "Arial";
  font.size = 10;
  // The font has to be set before the text, which takes it over as its character format.
  rtb.SetFont(font);
  rtb.SetText("plain");
  rtb.SetSelStart(0);
  rtb.SetSelLength(5);
  EXPECT_EQ(rtb.SelFontName(), "Arial");
  EXPECT_EQ(rtb.SelFontSize(), 10);
  rtb.SetSelStart(5);
  rtb.SetSelBold(true);
  rtb.SetSelText(" bold");
  const std::string rtf = rtb.TextRTF();
  // Empties the box, so that what is checked below can only come from the RTF.
  rtb.SetText("");
  rtb.SetTextRTF(rtf);
  EXPECT_EQ(rtb.Text(), "plain bold");
  // "plain " takes positions 0 to 5, so the selection of four covers exactly the word "bold".
  rtb.SetSelStart(6);
  rtb.SetSelLength(4);
  EXPECT_EQ(rtb.SelBold(), true);
}

TEST_F(RichTextBoxTest, PagesFromFormatRangeEndAtTheTextLength) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "Word number " + std::to_string(i) + " of the letter. ";
  rtb.SetText(text);
  long start = 0;
  int pages = 0;
  while (start < rtb.Document().Length()) {
    // Returns the position where the next page starts, which is fed back as the start of the
    // following call.
    const long next = rtb.FormatRange(9360, 4000, start);
    // A page that takes no text would keep the loop running forever, so this must stop the test.
    ASSERT_GT(next, start);
    start = next;
    ++pages;
  }
  EXPECT_EQ(start, rtb.Document().Length());
  // Makes sure that the text really was split, as a single call returning the full length would
  // pass the other checks.
  EXPECT_GT(pages, 2);
}

class TextBoxLines : public WidgetTest {};

TEST_F(TextBoxLines, AMultiLineBoxReportsItsWrappedLines) {
  TextBox& box = form.txtLast;
  print::FontSpec courier;
  courier.name = "Courier New";
  courier.size = 10;
  box.SetFont(courier);
  box.SetWidth(1200 + 90 * 2);  // ten characters in the text area
  box.SetText("hello world\r\n" + std::string(300, 'x'));
  EXPECT_EQ(DisplayLineCount(box), 1) << "a single-line box has one line";
  box.SetMultiLine(true);
  // "hello world" wraps into two lines and 300 characters at ten to a line make 30, so the valid
  // indexes are 0 to 31 and 32 below is one past the end.
  EXPECT_EQ(DisplayLineCount(box), 2 + 30);
  EXPECT_EQ(DisplayLine(box, 0), "hello ");
  EXPECT_EQ(DisplayLine(box, 1), "world");
  EXPECT_EQ(DisplayLine(box, 2), std::string(10, 'x'));
  EXPECT_EQ(DisplayLine(box, 32), "");
  box.SetScrollBars(vbBoth);  // a horizontal scroll bar: no wrapping
  EXPECT_EQ(DisplayLineCount(box), 2);
  // Without wrapping the second paragraph is one line of 300, which DisplayLine cuts at 256 and
  // DisplayLineWhole returns complete.
  EXPECT_EQ(DisplayLine(box, 1), std::string(256, 'x'));
  EXPECT_EQ(DisplayLineWhole(box, 1), std::string(300, 'x'));
}

}  // namespace
}  // namespace platform::ui::widgets_test
