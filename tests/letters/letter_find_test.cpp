// The letter editor's hidden Find, in both editions' editors: it marks a word only where it stands
// between blanks, red and bold, and tells how many places it found.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "letters/frmedit.h"
#include "letters/letter_test_support.h"
#include "platform/ui/richtext.h"
#include "support/reveal.h"
#include "support/test_mirest.h"

namespace varno {
namespace {

using namespace platform::ui;

constexpr long kFindRed = 0xFF;

struct FindCase {
  const char* what;
  const char* letter;
  const char* answer;        // "" cancels the input box
  const char* message;       // "" when no count is shown
  std::vector<long> marked;  // where a marked occurrence (with its blanks) starts
};

const FindCase kFindCases[] = {
    {"between blanks only",
     "Ann met ann and Ann at the Annex, Ann Lee saw Ann",
     "Ann",
     " 2 instances found.",
     {15, 33}},
    {"not found", "Dear client, your return.", "Ann", " 0 instances found.", {}},
    {"cancelled", "Ann and Ann and Ann", "", "", {}},
    {"one after another", "x Ann Ann Ann y", "Ann", " 2 instances found.", {1, 9}},
};

template <class Test>
void RunFindCases(Test& t) {
  frmedit& editor = frmedit::Of(t.program());
  editor.Show();
  testing::RevealControl(editor.mnuFind);
  for (const FindCase& c : kFindCases) {
    SCOPED_TRACE(c.what);
    t.dialogs().Reset();
    editor.RichTextBox1.SetTextRTF(testing::Letter(c.letter));
    t.dialogs().AnswerInputBox(c.answer);
    if (*c.message != '\0') t.dialogs().AnswerMsgBox(vbOK);
    editor.mnuFind.UserClick();
    ASSERT_GE(t.dialogs().BoxCount(), 1);
    const RecordedBox& ask = t.dialogs().Boxes()[0];
    EXPECT_EQ(ask.prompt, "Enter the string to find.");
    EXPECT_EQ(ask.title, "Findit");
    if (*c.message != '\0') {
      EXPECT_EQ(t.dialogs().LastBox().prompt, c.message);
    } else {
      EXPECT_EQ(t.dialogs().BoxCount(), 1);
    }
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
    // Each marked place is red and bold, blanks included; the text before the first is not.
    RichTextBox& box = editor.RichTextBox1;
    for (long at : c.marked) {
      box.SetSelStart(at);
      box.SetSelLength(static_cast<long>(std::string(c.answer).size()) + 2);
      EXPECT_EQ(box.SelColor(), std::optional<long>(kFindRed)) << at;
      EXPECT_EQ(box.SelBold(), std::optional<bool>(true)) << at;
    }
    box.SetSelStart(0);
    box.SetSelLength(1);
    EXPECT_NE(box.SelColor(), std::optional<long>(kFindRed));
    EXPECT_EQ(box.SelLength(), 1);
  }
  EXPECT_TRUE(t.dialogs().Unexpected().empty());
}

TEST(LetterFind, MarksAndCountsTheWordBetweenBlanksInBothEditions) {
  {
    SCOPED_TRACE("corporate");
    testing::TestProgram t;
    t.Start();
    RunFindCases(t);
  }
  {
    SCOPED_TRACE("individual");
    testing::TestMirest t;
    t.Start();
    RunFindCases(t);
  }
}

// A second find of the same text counts the same places again.
TEST(LetterFind, ASecondFindCountsTheSamePlaces) {
  testing::TestProgram t;
  t.Start();
  frmedit& editor = frmedit::Of(t.program());
  editor.Show();
  testing::RevealControl(editor.mnuFind);
  editor.RichTextBox1.SetTextRTF(testing::Letter("a tax and a tax"));
  for (int time = 1; time <= 2; ++time) {
    t.dialogs().AnswerInputBox("tax");
    t.dialogs().AnswerMsgBox(vbOK);
    editor.mnuFind.UserClick();
    EXPECT_EQ(t.dialogs().LastBox().prompt, " 1 instances found.") << time;
  }
  EXPECT_EQ(editor.RichTextBox1.SelLength(), 0);
}

}  // namespace
}  // namespace varno
