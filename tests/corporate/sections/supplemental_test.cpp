// The supplemental employer questions as a user meets them: the window opens with no answer
// highlighted, each question keeps one answer, answers and their absence survive a save, and the
// resources text names the employer pages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "corporate/windows/frmSupplemental.h"
#include "sections_fixture.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Puts the supplemental page on screen before each test and reads its two questions as one list,
// so that a test can compare all answers at once.
class SupplementalTest : public ShownSectionsTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because Show works on the program it prepares.
    ShownSectionsTest::SetUp();
    w = &Show<frmSupplemental>(kSupplementalTab);
  }
  // The thirteen answers in the order of the page.
  std::vector<OptionButton*> Answers() {
    // Positions 0 to 6 are the worker counts, 7 to 12 the obligations. The first group numbers its
    // options from 0 and the second from 1, so obligation option n stands at n + 6.
    return {&w->NoOfWorkersOption0,         &w->NoOfWorkersOption1,         &w->NoOfWorkersOption2,
            &w->NoOfWorkersOption3,         &w->NoOfWorkersOption4,         &w->NoOfWorkersOption5,
            &w->NoOfWorkersOption6,         &w->EmployerObligationsOption1, &w->EmployerObligationsOption2,
            &w->EmployerObligationsOption3, &w->EmployerObligationsOption4, &w->EmployerObligationsOption5,
            &w->EmployerObligationsOption6};
  }
  std::vector<bool> Chosen() {
    std::vector<bool> chosen;
    for (OptionButton* o : Answers()) chosen.push_back(o->Value());
    return chosen;
  }
  // Null until SetUp has shown the page; the fixture only points at the window and does not delete
  // it.
  frmSupplemental* w = nullptr;
};

TEST_F(SupplementalTest, OpensOnTheLockedBoxWithNoAnswerHighlighted) {
  EXPECT_TRUE(w->Text1.HasFocus());
  EXPECT_EQ(w->VScroll1.Value(), 0);
  for (OptionButton* o : Answers()) EXPECT_NE(o->BackColor(), kHighlightColor) << o->Name();
  // Back on the locked box from further down, the page returns to its top.
  ASSERT_TRUE(w->EmployerObligationsOption3.UserFocus());
  // Makes sure that the page has really scrolled down; otherwise the return to 0 below would prove
  // nothing.
  ASSERT_GT(w->VScroll1.Value(), 0);
  ASSERT_TRUE(w->Text1.UserFocus());
  EXPECT_EQ(w->VScroll1.Value(), 0);
  // The locked box accepts the keys, so typing reports success, yet its text stays empty.
  EXPECT_TRUE(w->Text1.TypeText("typed"));
  EXPECT_EQ(w->Text1.Text(), "");
}

TEST_F(SupplementalTest, EachQuestionKeepsItsLastAnswerAndEveryClickMarks) {
  struct Step {
    OptionButton* clicked;
  };
  // Two clicks in each question: the second must displace the first there without touching the
  // other question.
  const Step steps[] = {{&w->NoOfWorkersOption1},
                        {&w->NoOfWorkersOption3},
                        {&w->EmployerObligationsOption2},
                        {&w->EmployerObligationsOption5}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clicked->Name());
    // Cleared before each click, so every click has to mark the return itself, also one that only
    // changes an earlier answer.
    t->Return().ReturnChanged = false;
    s.clicked->UserClick();
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
  // Exactly two answers remain: worker option 3 at position 3 and obligation option 5 at 5 + 6 =
  // 11. Options 1 and 2, clicked earlier, must be off again.
  std::vector<bool> expected(13, false);
  expected[3] = true;   // "20-99"
  expected[11] = true;  // "I pay my workers by 1099."
  EXPECT_EQ(Chosen(), expected);
}

TEST_F(SupplementalTest, AnswersAndTheirAbsenceSurviveASave) {
  const std::string path = t.programFolder().Str() + "/employer.C25";
  // Saved before anything is clicked, so the file holds two unanswered questions, and opening it
  // must not choose an answer for either.
  ASSERT_TRUE(t->SaveReturn(path));
  ASSERT_TRUE(t->OpenReturnFile(path));
  EXPECT_EQ(Chosen(), std::vector<bool>(13, false));

  w = &Show<frmSupplemental>(kSupplementalTab);
  w->NoOfWorkersOption6.UserClick();
  w->EmployerObligationsOption2.UserClick();
  ASSERT_TRUE(w->txtEmailNeedMoreInfo.TypeText("me@example.com"));
  ASSERT_TRUE(t->SaveReturn(path));
  // A new return empties the page first. The answers found after the next opening can then only
  // come from the file, not from what was still on screen.
  ASSERT_TRUE(t->MakeNew());
  EXPECT_EQ(Chosen(), std::vector<bool>(13, false));
  ASSERT_TRUE(t->OpenReturnFile(path));
  std::vector<bool> expected(13, false);
  // Worker option 6 is at position 6, and obligation option 2 at 2 + 6 = 8.
  expected[6] = true;
  expected[8] = true;
  EXPECT_EQ(Chosen(), expected);
  EXPECT_EQ(w->txtEmailNeedMoreInfo.Text(), "me@example.com");
}

TEST_F(SupplementalTest, ResourcesNameTheEmployerPagesUnderlined) {
  const DeploymentSettings& d = t->Deployment;
  const std::string crlf = "\r\n";
  RichTextBox& box = w->RichTextBox6;
  EXPECT_EQ(box.Text(),
            crlf + "This data helps us better understand Varevava business' employment activities. " + crlf + crlf +
                "For Unemployment Insurance, visit :" + crlf + d.labourNewEmployersUrl + crlf +
                "For information on Workers' Compensation Insurance, visit " + d.workersCompensationUrl +
                "  and select " + crlf + "Questions and Answers for Employers " + crlf +
                "For information on Worker Classification, visit : " + d.labourWorkplaceUrl + "  " + crlf +
                "For a Tax Withholding account with the Comptroller, visit : " + "Varevava Tax Connect " + crlf);
  // The runs include trailing blanks because the underlining covers them: the two blanks after the
  // compensation address are underlined, while "and select " right behind them is not.
  const std::pair<std::string, bool> runs[] = {
      {d.labourNewEmployersUrl, true}, {d.workersCompensationUrl + "  ", true},
      {"and select ", false},          {"Questions and Answers for Employers ", true},
      {"Varevava Tax Connect ", true}, {"For information on Worker Classification, visit : ", false}};
  for (const auto& [text, underlined] : runs) ExpectRun(box, {text, rtfLeft, 8, underlined});
}

}  // namespace
}  // namespace varno::corporate
