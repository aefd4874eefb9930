// The letter editor's two settings windows as a user drives them: "Page Setup" (the margins of the
// letter in hand, refused when not a number or below 0) and "Font" (the selection's font shown,
// changed on a sample and applied on Accept).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letters/frmFont.h"
#include "letters/frmMargins.h"
#include "letters/frmedit.h"
#include "platform/basic/runtime.h"
#include "platform/ui/richtext.h"
#include "support/program_test.h"

namespace varno {
namespace {

using platform::ui::vbChecked;
namespace vb = platform::vb;

// Drives the editor's margin and font windows through their controls and checks what reaches the
// editor, its text box and the return. The fixture starts the program and gives the editor known
// margins and this letter; a window takes its values from the editor when it opens and hands them
// back on OK or Accept. The template suffix picks the margins in play: "ctp" the preparer's, "ctb"
// the billing ones. A closed window is unloaded, so the tests open it again to see fresh values.
const std::string kLetter =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear client, {\\b thank you}.\\par}";

class LetterWindowsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    // The start comes first, because SetLetters reaches the editor through the running program.
    t.Start();
    SetLetters();
  }
  // The four preparer margins differ from each other and from the billing ones, so a swapped side
  // or the wrong set shows up. Tests that loop over cases call this again to undo what the case
  // before stored.
  void SetLetters() {
    editor().TemplateFileSuffix = "ctp";
    editor().PreparerLeftMargin = 0.75f;
    editor().PreparerRightMargin = 1;
    editor().PreparerTopMargin = 1.25f;
    editor().PreparerBottomMargin = 0.5f;
    editor().BillingLeftMargin = editor().BillingRightMargin = 2;
    editor().BillingTopMargin = editor().BillingBottomMargin = 3;
    editor().RichTextBox1.SetTextRTF(kLetter);
  }
  Taborn& p() { return t.program(); }
  frmedit& editor() { return frmedit::Of(p()); }
  frmMargins& OpenMargins() {
    auto& window = p().Windows().WindowAs<frmMargins>("frmMargins");
    window.Show();
    return window;
  }
  frmFont& OpenFont() {
    auto& window = p().Windows().WindowAs<frmFont>("frmFont");
    window.Show();
    return window;
  }
  // In the order left, right, top, bottom, which the expected lists below follow.
  std::vector<float> PreparerMargins() {
    return {editor().PreparerLeftMargin, editor().PreparerRightMargin, editor().PreparerTopMargin,
            editor().PreparerBottomMargin};
  }
};

TEST_F(LetterWindowsTest, PageSetupShowsTheMarginsOfTheLetterInHand) {
  frmMargins& m = OpenMargins();
  EXPECT_EQ(m.Caption(), "Page Setup");
  EXPECT_EQ(m.Frame1.Caption(), "Margins");
  EXPECT_TRUE(m.cmdOK.Default());
  EXPECT_TRUE(m.cmdCancel.Cancel());
  // Compared as numbers, so the spelling in the box, "0.75" or ".75", does not matter.
  EXPECT_EQ(vb::Val(m.txtLeft.Text()), 0.75);
  EXPECT_EQ(vb::Val(m.txtRight.Text()), 1);
  EXPECT_EQ(vb::Val(m.txtTop.Text()), 1.25);
  EXPECT_EQ(vb::Val(m.txtBottom.Text()), 0.5);
  m.cmdCancel.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmMargins"));
  // With the other suffix the reopened window must show the billing top margin, 3, and not the
  // preparer's 1.25.
  editor().TemplateFileSuffix = "ctb";
  EXPECT_EQ(vb::Val(OpenMargins().txtTop.Text()), 3);
}

TEST_F(LetterWindowsTest, PageSetupRefusesAMarginThatIsNoNumberOrBelowZero) {
  struct Case {
    std::vector<const char*> typed;  // left, right, top, bottom
    const char* side;                // the first refused, in that order
    const char* box;
  };
  // The whole text has to be a number: "1 inch" is refused although it starts with one, and 1e999
  // is beyond the range of a double. Zero is accepted, so in the last case the top margin is the
  // first one refused. Where several are bad, the message names just the first.
  const Case cases[] = {
      {{"-0.5", "1", "1", "1"}, "left", "txtLeft"},    {{"1", "abc", "1", "1"}, "right", "txtRight"},
      {{"1", "1", "", "1"}, "top", "txtTop"},          {{"1", "1", "1", "1e999"}, "bottom", "txtBottom"},
      {{"1 inch", "1", "-1", "x"}, "left", "txtLeft"}, {{"0", "0", "-1", "x"}, "top", "txtTop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    frmMargins& m = OpenMargins();
    m.txtLeft.SetText(c.typed[0]);
    m.txtRight.SetText(c.typed[1]);
    m.txtTop.SetText(c.typed[2]);
    m.txtBottom.SetText(c.typed[3]);
    // Focus is put on the button first, so that finding it in the refused box proves the click
    // moved it there.
    m.cmdOK.SetFocus();
    // The answer is set up before the click, because the message box opens while the click is
    // being handled.
    t.dialogs().AnswerMsgBox(platform::ui::vbOK);
    m.cmdOK.UserClick();
    EXPECT_EQ(t.dialogs().LastBox().prompt, std::string("Please enter a valid number for the ") + c.side + " margin.");
    EXPECT_EQ(t.dialogs().LastBox().title, p().ui().Title());
    EXPECT_TRUE(p().Windows().IsWindowLoaded("frmMargins"));
    ASSERT_NE(m.ActiveControl(), nullptr);
    EXPECT_EQ(m.ActiveControl()->Name(), c.box);
    // Checking comes before storing: even the valid sides ahead of the refused one leave the
    // editor as it was.
    EXPECT_EQ(PreparerMargins(), (std::vector<float>{0.75f, 1, 1.25f, 0.5f})) << "no margin is stored";
    m.cmdCancel.UserClick();
  }
}

TEST_F(LetterWindowsTest, PageSetupKeepsTheMarginsAndLaysTheLetterOut) {
  struct Case {
    const char* suffix;
    std::vector<const char*> typed;
    std::vector<float> preparer, billing;
    // The width is 12240 less 1440 for each unit of left and right margin: margins of 0.5 and 1.5
    // give 12240 - 2 * 1440 = 9360, and 3 and 3 give 3600.
    double lineWidth;
  };
  // "$2" is taken as 2. With a suffix that is neither of the two known ones, no margin is stored,
  // yet the letter is still laid out to the typed width.
  const std::vector<Case> cases = {
      {"ctp", {"1", "1", "1", "1"}, {1, 1, 1, 1}, {2, 2, 3, 3}, 9360},
      {"ctp", {"0", "0", "0", "0"}, {0, 0, 0, 0}, {2, 2, 3, 3}, 12240},
      {"ctb", {"0.5", "1.5", "1", "$2"}, {0.75f, 1, 1.25f, 0.5f}, {0.5f, 1.5f, 1, 2}, 9360},
      {"xyz", {"3", "3", "3", "3"}, {0.75f, 1, 1.25f, 0.5f}, {2, 2, 3, 3}, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix + std::string(" ") + c.typed[0]);
    SetLetters();
    editor().TemplateFileSuffix = c.suffix;
    // Both kept letters are emptied, so a match below can come only from this OK.
    editor().PreparerLetter = editor().BillingLetter = "";
    frmMargins& m = OpenMargins();
    m.txtLeft.SetText(c.typed[0]);
    m.txtRight.SetText(c.typed[1]);
    m.txtTop.SetText(c.typed[2]);
    m.txtBottom.SetText(c.typed[3]);
    m.cmdOK.UserClick();
    EXPECT_FALSE(p().Windows().IsWindowLoaded("frmMargins"));
    EXPECT_EQ(PreparerMargins(), c.preparer);
    EXPECT_EQ((std::vector<float>{editor().BillingLeftMargin, editor().BillingRightMargin, editor().BillingTopMargin,
                                  editor().BillingBottomMargin}),
              c.billing);
    EXPECT_EQ(editor().RichTextBox1.TargetLineWidth(), c.lineWidth);
    EXPECT_EQ(editor().Width(), c.lineWidth + 350) << "the editor follows the line width";
    const std::string& kept = std::string(c.suffix) == "ctp" ? editor().PreparerLetter : editor().BillingLetter;
    if (std::string(c.suffix) != "xyz") {
      EXPECT_EQ(kept, editor().RichTextBox1.TextRTF());
    }
  }
}

// The margins and the letter are saved with the return: OK marks it changed when either changed.
TEST_F(LetterWindowsTest, PageSetupMarksTheReturnChangedWhenItChangesTheLetter) {
  struct Case {
    const char* left;
    bool edited;  // the letter in the box was edited before
    bool changed;
  };
  // ".75" is the same number as the stored 0.75, so a different spelling is no change. An edited
  // letter counts as a change even when the margins stay the same.
  const Case cases[] = {{"0.75", false, false}, {".75", false, false}, {"1.5", false, true}, {"0.75", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + (c.edited ? " edited" : ""));
    SetLetters();
    // The kept letter is taken from the box itself, so that the two differ only if the case edits
    // the text.
    editor().PreparerLetter = editor().RichTextBox1.TextRTF();
    if (c.edited) {
      editor().RichTextBox1.SetSelStart(0);
      editor().RichTextBox1.SetSelText("Edited. ");
    }
    // Cleared after the edit, so that a mark found later was set by OK and not by the typing.
    p().Return().ReturnChanged = false;
    frmMargins& m = OpenMargins();
    m.txtLeft.SetText(c.left);
    m.cmdOK.UserClick();
    EXPECT_EQ(p().Return().ReturnChanged, c.changed);
    EXPECT_EQ(editor().PreparerLetter, editor().RichTextBox1.TextRTF());
  }
  SetLetters();
  p().Return().ReturnChanged = false;
  OpenMargins().cmdCancel.UserClick();
  EXPECT_FALSE(p().Return().ReturnChanged);
}

// Margins set while the resolved view is shown keep the letter with its fields, not its values.
TEST_F(LetterWindowsTest, PageSetupInTheResolvedViewKeepsTheLettersFields) {
  const std::string withField = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear <Tax Year> client.\\par}";
  editor().RichTextBox1.SetTextRTF(withField);
  // Taken as the box writes it, because later comparisons are with the box's own output and not
  // with the string put in.
  const std::string templateView = editor().RichTextBox1.TextRTF();
  editor().mnuEditorView_Click();
  // Stops here unless the field really was replaced by its value; otherwise the checks below would
  // prove nothing.
  ASSERT_EQ(editor().RichTextBox1.Text(), "Dear 2025 client.\r\n");
  frmMargins& m = OpenMargins();
  m.txtLeft.SetText("2");
  m.cmdOK.UserClick();
  EXPECT_EQ(editor().PreparerLeftMargin, 2);
  EXPECT_EQ(editor().PreparerLetter, templateView);
  // Switching back must bring the field back too, with the layout change in between leaving no
  // trace in the text.
  editor().mnuEditorView_Click();
  EXPECT_EQ(editor().RichTextBox1.TextRTF(), templateView);
}

TEST_F(LetterWindowsTest, FontShowsTheSelectionAndAcceptAppliesTheSample) {
  platform::ui::RichTextBox& box = editor().RichTextBox1;
  // "Dear client, " is 13 characters long, so position 13 is the start of the bold words.
  box.SetSelStart(13);
  box.SetSelLength(9);  // "thank you": 12-point bold Arial
  frmFont& f = OpenFont();
  EXPECT_EQ(f.Caption(), "Font");
  // The next line uses this index to fetch an entry, so the test stops if no font is selected.
  ASSERT_GE(f.List1.ListIndex(), 0);
  EXPECT_EQ(f.List1.List(f.List1.ListIndex()), "Arial");
  EXPECT_EQ(f.List2.List(f.List2.ListIndex()), "12");
  EXPECT_EQ(f.List2.ListCount(), 68);
  EXPECT_EQ(f.Text1.Text(), "12");
  EXPECT_EQ(f.chkBold.Value(), vbChecked);
  EXPECT_EQ(f.chkItalic.Value(), 0);
  EXPECT_EQ(f.Label4.Font().name, "Arial");
  EXPECT_EQ(f.Label4.Font().size, 12);
  EXPECT_TRUE(f.Label4.Font().bold);

  // Typing a size moves the list to the matching entry.
  f.Text1.SetText("18");
  EXPECT_EQ(f.List2.List(f.List2.ListIndex()), "18");
  // The clicks toggle: bold was on for this selection and goes off, while italic and strikethrough
  // go on.
  f.chkBold.UserClick();
  f.chkItalic.UserClick();
  f.chkStrikethru.UserClick();
  // The colour is chosen in advance, because the colour dialog opens during the click on the
  // sample square.
  t.dialogs().AnswerColor(0x0000FF);
  f.picColor.UserClick();
  EXPECT_EQ(f.picColor.BackColor(), 0x0000FF);
  f.cmdAccept.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmFont"));
  EXPECT_EQ(box.SelFontName(), std::optional<std::string>("Arial"));
  EXPECT_EQ(box.SelFontSize(), std::optional<double>(18));
  EXPECT_EQ(box.SelBold(), std::optional<bool>(false));
  EXPECT_EQ(box.SelItalic(), std::optional<bool>(true));
  EXPECT_EQ(box.SelStrikeThru(), std::optional<bool>(true));
  EXPECT_EQ(box.SelColor(), std::optional<long>(0x0000FF));

  // Cancel changes nothing; a selection of mixed fonts selects no size or font.
  box.SetSelStart(0);
  // The whole letter now mixes 18 points in the changed words with 12 around them, so no size is
  // selected. Bold was removed above, so its box is clear.
  box.SetSelLength(box.Document().Length());
  frmFont& again = OpenFont();
  EXPECT_EQ(again.List2.ListIndex(), -1);
  EXPECT_EQ(again.chkBold.Value(), 0);
  again.cmdCancel.UserClick();
  // Back to the changed words, to see that they still have the size accepted earlier.
  box.SetSelStart(13);
  box.SetSelLength(9);
  EXPECT_EQ(box.SelFontSize(), std::optional<double>(18));
}

}  // namespace
}  // namespace varno
