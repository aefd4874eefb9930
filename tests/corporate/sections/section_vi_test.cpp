// Section VI as a user works it: the Yes/No questions, the date checks, the remark lines that bring
// the lines below them into view, the tab order and the note between questions E and F.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmSectionVI.h"
#include "platform/basic/runtime.h"
#include "sections_fixture.h"
#include "shell/data_entry.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Drives the Section VI window with simulated keys, clicks and focus moves, and checks the
// answers, the focus, the scroll position and the changed flag that result. SetUp starts the
// program and selects the window's tab, so w is ready before a test body runs. GoogleTest builds a
// new fixture for every test, so nothing carries over from one to the next. Loops that check the
// changed flag clear it again before each pass.
class SectionVITest : public ShownSectionsTest {
 protected:
  // The base SetUp has to come first, as it starts the program whose tab Show then clicks. Show
  // also clears ReturnChanged, so a test begins with an unchanged return.
  void SetUp() override {
    ShownSectionsTest::SetUp();
    w = &Show<frmSectionVI>(kSectionVITab);
  }
  // Null until SetUp has run; the test does not own the window and must not delete it.
  frmSectionVI* w = nullptr;
};

TEST_F(SectionVITest, YesNoQuestionsTakeTheirKeys) {
  struct Case {
    ComboBox* box;
    std::string before;
    int key;
    std::string after;
  };
  // One key replaces the whole answer, and lower case works too: 'n' turns Yes into No, and a
  // space empties the box.
  const Case cases[] = {
      {&w->cboYesNoBusinessConductedInVarevava, "", 'Y', "Yes"},
      {&w->cboYesNoBusinessConductedInVarevava, "Yes", 'n', "No"},
      {&w->cboYesNoOwnFullyDeprecatedPropertyPage6, "Yes", ' ', ""},
      {&w->cboYesNoReportedOnThisReturnPage6, "", 'y', "Yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name() + " " + static_cast<char>(c.key));
    c.box->SetText(c.before);
    // Cleared after SetText, so only the key typed next can account for the flag being set.
    t->Return().ReturnChanged = false;
    ASSERT_TRUE(c.box->TypeChar(c.key));
    EXPECT_EQ(c.box->Text(), c.after);
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

TEST_F(SectionVITest, PickingAnAnswerWithTheMouseMarksTheReturnChanged) {
  for (ComboBox* box : {&w->cboYesNoBusinessConductedInVarevava, &w->cboYesNoReportedOnThisReturnPage6}) {
    SCOPED_TRACE(box->Name());
    t->Return().ReturnChanged = false;
    // List positions count from 0 and the list runs Yes, No, empty, so 1 picks No.
    box->UserPick(1);
    EXPECT_EQ(box->Text(), "No");
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

TEST_F(SectionVITest, EnterInAYesNoQuestionMovesOnAndLeavesTheAnswer) {
  const std::pair<ComboBox*, Control*> cases[] = {
      {&w->cboYesNoBusinessConductedInVarevava, &w->mskDateBegan},
      {&w->cboYesNoOwnFullyDeprecatedPropertyPage6, &w->cboYesNoReportedOnThisReturnPage6},
      {&w->cboYesNoReportedOnThisReturnPage6, &w->txtRemarks1},
  };
  for (auto [box, next] : cases) {
    SCOPED_TRACE(box->Name());
    // Filled beforehand, so an Enter that cleared the answer would show up below.
    box->SetText("Yes");
    ASSERT_TRUE(box->PressKey(vbKeyReturn));
    EXPECT_TRUE(next->HasFocus());
    EXPECT_EQ(box->Text(), "Yes");
  }
}

TEST_F(SectionVITest, LeavingADateBoxRefusesAnInvalidDate) {
  for (MaskEdBox* box : {&w->mskDateBegan, &w->mskBusinessFiscalYearStart, &w->mskBusinessFiscalYearEnd}) {
    SCOPED_TRACE(box->Name());
    // The mask supplies the slashes, so only the eight digits are typed: 02302025 reads as
    // 02/30/2025.
    ASSERT_TRUE(box->TypeText("02302025"));
    t.dialogs().AnswerMsgBox(vbOK);
    // The answer has to be waiting before this key, because the message box opens while the Tab is
    // being handled.
    ASSERT_TRUE(box->PressKey(vbKeyTab));
    EXPECT_EQ(t.dialogs().LastBox().prompt, "The Date 02/30/2025 is invalid. \r\n\r\nPlease enter a valid date.\n");
    // The refused date is wiped back to the empty mask and the focus stays, so the valid date can
    // be typed at once.
    EXPECT_EQ(box->Text(), "__/__/____");
    EXPECT_TRUE(box->HasFocus());
    // A valid date passes.
    ASSERT_TRUE(box->TypeText("02282025"));
    ASSERT_TRUE(box->PressKey(vbKeyTab));
    EXPECT_EQ(box->Text(), "02/28/2025");
    EXPECT_FALSE(box->HasFocus());
  }
}

// The two lower remark lines scroll twice their height beyond the usual place, and never beyond the
// end of the page.
TEST_F(SectionVITest, LowerRemarkLinesBringTheLinesBelowIntoView) {
  // Without a scroll range the bar could not move and the sums below would mean nothing.
  ASSERT_GT(w->VScroll1.Max(), 0);
  for (TextBox* box : {&w->txtRemarks2, &w->txtRemarks3}) {
    SCOPED_TRACE(box->Name());
    w->txtRemarks1.UserFocus();
    // Set after the focus has gone to the first remark line, which undoes any scrolling that move
    // caused.
    w->VScroll1.SetValue(0);
    // The box's Top counts from its frame, so the frame's own Top is added to get its place on the
    // page.
    const auto top = DataEntry::To16(w->FrameRemarks.Top() + box->Top());
    const auto height = DataEntry::To16(box->Height());
    const int usual = t->entry().OffScreenScrollValue(top, height, 0, DataEntry::To16(w->VScroll1.Max()));
    ASSERT_TRUE(box->UserFocus());
    // With a height of 300 and a usual value of 5000, the bar has to stand at 5600.
    EXPECT_EQ(w->VScroll1.Value(), usual + 2 * height);
  }
  // A taller window scrolled to the end of the page shows the remarks near its bottom: the page
  // stays at its end.
  w->Move(0, 0, w->Width(), 12000);
  // Read after the Move, because the range shrinks as the window grows taller.
  const int end = w->VScroll1.Max();
  ASSERT_GT(end, 0);
  ASSERT_LT(end, w->FrameRemarks.Top() + w->txtRemarks2.Top());
  for (TextBox* box : {&w->txtRemarks2, &w->txtRemarks3}) {
    SCOPED_TRACE(box->Name());
    w->txtRemarks1.UserFocus();
    // Starting at the end, any extra scrolling would overshoot the range.
    w->VScroll1.SetValue(end);
    ASSERT_TRUE(box->UserFocus());
    EXPECT_EQ(w->VScroll1.Value(), end);
  }
}

TEST_F(SectionVITest, TabOrderFollowsThePageAndEndsWithCommand1) {
  // There are 21 stops; the first name stands again as the 22nd entry to show that Tab wraps
  // around.
  const std::vector<std::string> expected = {"cboYesNoBusinessConductedInVarevava",
                                             "mskDateBegan",
                                             "mskBusinessFiscalYearStart",
                                             "mskBusinessFiscalYearEnd",
                                             "mskTotalGrossSales",
                                             "txtExplanation1",
                                             "txtExplanation2",
                                             "txtOtherBusinessName",
                                             "txtOtherBusinessMDDeptID",
                                             "txtOtherBusinessAddress1",
                                             "txtOtherBusinessAddress2",
                                             "txtOtherBusinessCity",
                                             "txtOtherBusinessState",
                                             "txtOtherBusinessZipCode",
                                             "txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6",
                                             "cboYesNoOwnFullyDeprecatedPropertyPage6",
                                             "cboYesNoReportedOnThisReturnPage6",
                                             "txtRemarks1",
                                             "txtRemarks2",
                                             "txtRemarks3",
                                             "Command1",
                                             "cboYesNoBusinessConductedInVarevava"};
  // The starting box counts as the first step, so 22 names take 21 Tabs. A Tab that is not taken
  // ends the walk early and shows as a shorter list.
  EXPECT_EQ(TabOrderFrom(w->cboYesNoBusinessConductedInVarevava, static_cast<int>(expected.size())), expected);
  // Command1 does nothing.
  t->Return().ReturnChanged = false;
  w->Command1.UserClick();
  EXPECT_FALSE(t->Return().ReturnChanged);
  // The count covers the whole test, so it also shows that tabbing through the three empty date
  // boxes brings up no message.
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

TEST_F(SectionVITest, NoteBetweenQuestionsEAndFIsShownAndLocked) {
  EXPECT_EQ(w->RichTextBox1.Text(),
            "If you report Total Gross Sales in Section I but do not report any personal property in Section VII, "
            "please explain how business Is conducted without using personal property. If the business is using the "
            "personal property of another business entity, please provide the name and address of that business "
            "entity below.");
  // Between E (the amount) and F (the explanation), and closed to typing.
  EXPECT_GT(w->RichTextBox1.Top(), w->mskTotalGrossSales.Top());
  EXPECT_LT(w->RichTextBox1.Top() + w->RichTextBox1.Height(), w->txtExplanation1.Top());
  EXPECT_FALSE(w->cmdGetTotalGrossSales.Visible());
  w->RichTextBox1.UserClick();
  w->RichTextBox1.TypeText("#");
  // The note itself holds no '#', so finding one could only mean that the typing got through.
  EXPECT_EQ(w->RichTextBox1.Text().find('#'), std::string::npos);
}

}  // namespace
}  // namespace varno::corporate
