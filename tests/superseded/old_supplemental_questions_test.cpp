// The older supplemental employer questions sheet: the live sheet's texts in the live order with
// 4 mm answer squares from x 30 to 34 (the live sheet keeps its 3.75 mm squares), a cross for each
// answer given, and a "Print Error" report without a closing line.
#include "superseded/old_supplemental_questions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmSupplemental.h"
#include "platform/ui/buttons.h"
#include "printing/supplemental_questions_printer.h"
#include "superseded_test_support.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

// Each test runs against a freshly started program, and TearDown settles the dialogs afterwards: a
// box no test foresaw fails it, and so does a queued answer that printing never used up.
class OldSupplementalQuestionsTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  corporate::frmSupplemental& window() {
    return t.program().Windows().WindowAs<corporate::frmSupplemental>("frmSupplemental");
  }

  varno::testing::TestProgram t;
};

// Keeps the texts in the order the target lists them, so comparing two results checks the order of
// the lines as well as their wording.
std::vector<std::string> Texts(const pp::RecordingTarget& target) {
  std::vector<std::string> texts;
  for (const pp::DrawOp* op : target.TextOps()) texts.push_back(op->text);
  return texts;
}

TEST_F(OldSupplementalQuestionsTest, TheSquaresAreFourMillimetresAndTheTextsThoseOfTheLiveSheet) {
  struct Layout {
    void (*print)(Program&, pp::PrintTarget&);
    double right, side;
  };
  // Each right edge is the left edge plus the side: 30 + 4 = 34 for the older sheet and 30 + 3.75
  // = 33.75 for the live one.
  const Layout layouts[] = {{PrintSupplementalEmployerQuestionsOld, 34, 4},
                            {printing::PrintSupplementalEmployerQuestions, 33.75, 3.75}};
  std::vector<std::vector<std::string>> texts;
  for (const Layout& layout : layouts) {
    pp::RecordingTarget target;
    layout.print(t.program(), target);
    const auto boxes = target.OpsOfKind(pp::OpKind::Box);
    // The count is asserted first because the loop below would pass without checking anything if
    // no square had been drawn.
    ASSERT_EQ(boxes.size(), 13u);
    for (const pp::DrawOp* box : boxes) {
      EXPECT_NEAR(box->x, 30 * kXf, kTol);
      EXPECT_NEAR(box->x2, layout.right * kXf, kTol);
      EXPECT_NEAR(box->y2 - box->y, layout.side * kYf, kTol);
    }
    texts.push_back(Texts(target));
  }
  EXPECT_EQ(texts[0], texts[1]);
}

TEST_F(OldSupplementalQuestionsTest, EachAnswerGivenIsCrossedInItsLargerSquare) {
  window().NoOfWorkersOption3.SetValue(true);
  window().EmployerObligationsOption2.SetValue(true);
  pp::RecordingTarget target;
  PrintSupplementalEmployerQuestionsOld(t.program(), target);
  const Recorded drawn{target};
  // Two answers were given and a cross is two diagonals, hence 4. A stray cross outside the
  // squares would also raise this number.
  EXPECT_EQ(drawn.Diagonals(), 4);
  int crossed = 0;
  // Crossed is asked about each square's exact corners, so a cross drawn to the smaller 3.75 mm
  // size would not count.
  for (const pp::DrawOp* box : target.OpsOfKind(pp::OpKind::Box))
    crossed += drawn.Crossed(box->x, box->y, box->x2, box->y2);
  EXPECT_EQ(crossed, 2);
}

TEST_F(OldSupplementalQuestionsTest, AFailureShowsTheErrorAloneAndReturns) {
  FailingTarget failing;
  // The answer has to be queued before printing starts, and the check in TearDown then proves that
  // the box was really shown and took it.
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintSupplementalEmployerQuestionsOld(t.program(), failing);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error");
  // The heading was recorded before the failure, so the error arose while the sheet was being
  // drawn and not before it began.
  EXPECT_NE(failing.FindText("Supplemental Employer Questions"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
