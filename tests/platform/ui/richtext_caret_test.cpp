// The rich-text box's caret and selection by keys and mouse: sequences of the user's keys and mouse
// actions with the caret and selection they leave, over lines as the box's layout breaks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/ui/richtext.h"
#include "ui_fixture.h"

namespace platform::ui::testing {
namespace {

// A fixed-pitch font: every character is 120 twips wide, so a column is an index on its line.
constexpr double kColumn = 120;
constexpr double kInset = 75;  // the box's border and margin on each side

// Paragraph 0 wraps after its first blank; paragraph 2 is empty.
//   line 0: [0, 11)   "0123456789 "          caret places 0..10
//   line 1: [11, 28)  "0123456789 0123" CRLF caret places 11..26
//   line 2: [28, 33)  "abc" CRLF             caret places 28..31
//   line 3: [33, 35)  CRLF                   caret place 33
//   line 4: [35, 49)  "last line here"       caret places 35..49
const char* const kText = "0123456789 0123456789 0123\r\nabc\r\n\r\nlast line here";

struct CaretForm : Form {
  explicit CaretForm(Application& app) : Form(app, "frmCaret") {
    Move(0, 0, 9000, 7000);
    txt.Move(0, 0, 1000, 300);
    rtb.SetFont(print::FontSpec{"Courier New", 10});
    const double line = print::LineHeightPoints(rtb.Font()) * 20;
    // Twenty columns to a line; a page of two and a half lines.
    rtb.Move(0, 400, 20 * kColumn + 2 * kInset, 2.5 * line + 2 * kInset);
  }
  TextBox txt{*this, "txt"};
  RichTextBox rtb{*this, "rtb"};
};

// One step of the user: a key with its Shift and Ctrl state, or a mouse action at an index.
struct Step {
  enum Kind { Key, Press, ShiftPress, Drag, DoubleClick } kind;
  int value;  // key code, or the index under the mouse
  int shift = 0;
};
Step K(int keyCode, int shift = 0) { return {Step::Key, keyCode, shift}; }
Step Press(int index) { return {Step::Press, index}; }
Step ShiftPress(int index) { return {Step::ShiftPress, index}; }
Step Drag(int index) { return {Step::Drag, index}; }
Step DoubleClick(int index) { return {Step::DoubleClick, index}; }
constexpr int S = vbShiftMask;
constexpr int C = vbCtrlMask;

class RichCaretTest : public UiTest {
 protected:
  RichCaretTest() {
    form.Show();
    rtb.SetText(kText);
  }
  void Run(const Step& step) {
    switch (step.kind) {
      case Step::Key: rtb.PressKey(step.value, step.shift); break;
      case Step::Press: rtb.UserPressAt(step.value, false); break;
      case Step::ShiftPress: rtb.UserPressAt(step.value, true); break;
      case Step::Drag: rtb.UserDragTo(step.value); break;
      case Step::DoubleClick: rtb.UserSelectWordAt(step.value); break;
    }
  }
  CaretForm form{app};
  RichTextBox& rtb = form.rtb;
};

struct Case {
  const char* what;
  long start;  // the caret before the steps
  std::vector<Step> steps;
  long selStart, selLength, caret;
};

TEST_F(RichCaretTest, KeysMoveTheCaretOverTheLaidOutLines) {
  const std::vector<Case> cases = {
      {"Down keeps the column on the wrapped line", 3, {K(vbKeyDown)}, 14, 0, 14},
      {"a shorter line takes its end", 3, {K(vbKeyDown), K(vbKeyDown)}, 31, 0, 31},
      {"an empty paragraph", 3, {K(vbKeyDown), K(vbKeyDown), K(vbKeyDown)}, 33, 0, 33},
      {"the column survives short lines", 3, {K(vbKeyDown), K(vbKeyDown), K(vbKeyDown), K(vbKeyDown)}, 38, 0, 38},
      {"Up", 14, {K(vbKeyUp)}, 3, 0, 3},
      {"Up and Down come back", 38, {K(vbKeyUp), K(vbKeyUp), K(vbKeyDown), K(vbKeyDown)}, 38, 0, 38},
      {"Up on the first line stays on it", 5, {K(vbKeyUp)}, 5, 0, 5},
      {"Down on the last line stays on it", 40, {K(vbKeyDown)}, 40, 0, 40},
      {"Home goes to the line's start", 14, {K(vbKeyHome)}, 11, 0, 11},
      {"End of a wrapped line stops before its last blank", 3, {K(vbKeyEnd)}, 10, 0, 10},
      {"End stops before the paragraph break", 14, {K(vbKeyEnd)}, 26, 0, 26},
      {"Ctrl+Home", 40, {K(vbKeyHome, C)}, 0, 0, 0},
      {"Ctrl+End", 3, {K(vbKeyEnd, C)}, 49, 0, 49},
      {"Page Down passes two lines", 3, {K(vbKeyPageDown)}, 31, 0, 31},
      {"Page Up passes two lines", 40, {K(vbKeyPageUp)}, 31, 0, 31},
      {"Page Down on the last page goes to the last line", 38, {K(vbKeyPageDown)}, 38, 0, 38},
      {"Left steps over a paragraph break", 28, {K(vbKeyLeft)}, 26, 0, 26},
      {"Right steps over a paragraph break", 26, {K(vbKeyRight)}, 28, 0, 28},
      {"Ctrl+Right to the next word", 0, {K(vbKeyRight, C)}, 11, 0, 11},
      {"Ctrl+Left to the word's start", 14, {K(vbKeyLeft, C)}, 11, 0, 11},
      {"Shift+Down selects a line", 3, {K(vbKeyDown, S)}, 3, 11, 14},
      {"Shift+Down then Shift+Up", 3, {K(vbKeyDown, S), K(vbKeyUp, S)}, 3, 0, 3},
      {"Shift+Right twice", 3, {K(vbKeyRight, S), K(vbKeyRight, S)}, 3, 2, 5},
      {"Shift+Left selects backwards", 3, {K(vbKeyLeft, S), K(vbKeyLeft, S)}, 1, 2, 1},
      {"Shift+End", 14, {K(vbKeyEnd, S)}, 14, 12, 26},
      {"Ctrl+Shift+Home", 14, {K(vbKeyHome, C | S)}, 0, 14, 0},
      {"Shift+Page Down", 3, {K(vbKeyPageDown, S)}, 3, 28, 31},
      {"Left collapses a selection to its start", 3, {K(vbKeyRight, S), K(vbKeyRight, S), K(vbKeyLeft)}, 3, 0, 3},
      {"Right collapses a selection to its end", 3, {K(vbKeyLeft, S), K(vbKeyRight)}, 3, 0, 3},
      {"Down from a selection goes from its caret", 3, {K(vbKeyRight, S), K(vbKeyDown)}, 15, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rtb.SetSelStart(c.start);
    for (const Step& step : c.steps) Run(step);
    EXPECT_EQ(rtb.SelStart(), c.selStart);
    EXPECT_EQ(rtb.SelLength(), c.selLength);
    EXPECT_EQ(rtb.Document().Caret(), c.caret);
  }
}

TEST_F(RichCaretTest, TheMousePlacesTheCaretAndSelects) {
  const std::vector<Case> cases = {
      {"a press places the caret", 40, {Press(5)}, 5, 0, 5},
      {"a drag selects from the press", 40, {Press(5), Drag(14)}, 5, 9, 14},
      {"a drag back before the press", 40, {Press(5), Drag(14), Drag(2)}, 2, 3, 2},
      {"a Shift press extends from the caret", 40, {Press(5), ShiftPress(20)}, 5, 15, 20},
      {"a Shift press after Shift+arrows keeps the anchor", 3, {K(vbKeyRight, S), ShiftPress(0)}, 0, 3, 0},
      {"a double click selects the word", 40, {DoubleClick(13)}, 11, 10, 21},
      {"a double click just after a word means that word", 40, {DoubleClick(31)}, 28, 3, 31},
      {"a double click on an empty paragraph selects nothing", 40, {DoubleClick(33)}, 33, 0, 33},
      {"Shift+Right after a press", 40, {Press(5), K(vbKeyRight, S)}, 5, 1, 6},
      {"a press inside a paragraph break stands before it", 40, {Press(27)}, 26, 0, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rtb.SetSelStart(c.start);
    for (const Step& step : c.steps) Run(step);
    EXPECT_EQ(rtb.SelStart(), c.selStart);
    EXPECT_EQ(rtb.SelLength(), c.selLength);
    EXPECT_EQ(rtb.Document().Caret(), c.caret);
  }
}

TEST_F(RichCaretTest, TypingGoesWhereTheKeysLeftTheCaret) {
  form.txt.UserFocus();
  rtb.UserFocus();
  for (int i = 0; i < 3; ++i) rtb.PressKey(vbKeyDown);
  rtb.TypeText("QQQ");
  EXPECT_EQ(rtb.Text(), "0123456789 0123456789 0123\r\nabc\r\nQQQ\r\nlast line here");
}

TEST_F(RichCaretTest, APressTakesTheFocusAndMovesRaiseSelChange) {
  int selChanges = 0;
  rtb.SelChange.connect([&selChanges] { ++selChanges; });
  form.txt.UserFocus();
  rtb.UserPressAt(12, false);
  EXPECT_TRUE(rtb.HasFocus());
  EXPECT_EQ(selChanges, 1);
  rtb.PressKey(vbKeyUp);  // the first line, same column
  EXPECT_EQ(rtb.SelStart(), 1);
  EXPECT_EQ(selChanges, 2);
  rtb.PressKey(vbKeyUp);  // nowhere to go: no change
  EXPECT_EQ(selChanges, 2);
  rtb.SetSelStart(30);  // code moves raise nothing
  EXPECT_EQ(selChanges, 2);
}

TEST_F(RichCaretTest, ALockedBoxMovesItsCaret) {
  rtb.SetLocked(true);
  rtb.UserPressAt(3, false);
  rtb.PressKey(vbKeyDown, vbShiftMask);
  EXPECT_EQ(rtb.SelStart(), 3);
  EXPECT_EQ(rtb.SelLength(), 11);
  EXPECT_EQ(rtb.Text(), kText);
}

TEST_F(RichCaretTest, AHiddenBoxTakesNoPress) {
  rtb.SetSelStart(40);
  rtb.SetVisible(false);
  rtb.UserPressAt(3, false);
  rtb.UserSelectWordAt(3);
  EXPECT_EQ(rtb.SelStart(), 40);
  EXPECT_EQ(rtb.SelLength(), 0);
}

}  // namespace
}  // namespace platform::ui::testing
