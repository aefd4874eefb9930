// The draft Form 1 page 5 as printed: fixed texts at their scaled places and sizes, the
// department ID on its rule, the change-of-location boxes crossed by page 2's hidden answer in any
// case, the rule with nothing below it but the footer, the footer's "1100" kept inside the
// printable area, and the "Print Error" report without a closing line.
#include "superseded/draft_page5.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "printing/printer_test_support.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;
using printing::HeightMm;
using printing::WidthMm;

// The page is drawn into a recording target, which keeps the operations of earlier prints until it
// is cleared. A test that prints twice has to call Clear in between.
class DraftPage5Test : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // Fails a test that met an unscripted box or left a scripted answer unused, so the tests without
  // answers also prove that a successful print shows no message.
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  corporate::frmPage2& page2() { return t.program().Windows().WindowAs<corporate::frmPage2>("frmPage2"); }
  void Print() { PrintForm1Page5Draft(t.program(), target); }
  Recorded drawn() const { return {target}; }

  varno::testing::TestProgram t;
  pp::RecordingTarget target;
};

TEST_F(DraftPage5Test, FixedTextsSitAtTheirPlacesInTheirSizes) {
  // Places are given in the form's own units and multiplied by the scale factors. Heights are
  // stated for the department ID label and the two footer texts; the section heading gets a lower
  // bound at the end of the test instead.
  const testing::PrintedRow rows[] = {
      {"Department ID #", 11 * kXf, 29.5 * kYf, 8.68 * kFf, true, false},
      {"SECTION VII \u2013 ALL BUSINESS ENTITIES COMPLETE", 11 * kXf, -1, 10.54 * kFf, true, false},
      {"A. PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA", 11 * kXf, -1, 10.54 * kFf, true,
       false},
      {"location in an electronic format (see Form 1 instructions)", 22 * kXf, -1, 9.3 * kFf, false, true},
      {"Yes", 16 * kXf, -1, 9.3 * kFf, true, false},
      {"No   Check here if this is a change of location.", 33 * kXf, -1, 9.3 * kFf, true, false},
      {"TPS Form 1 revised 01/14/2025", 11 * kXf, 259 * kYf, 9.3 * kFf, false, false},
      {"Page 5 of 8", 170 * kXf, 259 * kYf, 9.3 * kFf, false, false},
  };
  Print();
  testing::ExpectPrintedRows(target, rows);
  const pp::DrawOp& year = drawn().Text("2025");
  // The year is centred in its box: the middle of 168 and 199 is 183.5, and half the text's width
  // is taken off before scaling to get the left edge.
  EXPECT_NEAR(year.x, (183.5 - WidthMm(year.font, "2025") / 2) * kXf, kTol);
  EXPECT_NEAR(year.y, 6 * kYf, kTol);
  EXPECT_TRUE(drawn().HasBox(168 * kXf, 5 * kYf, 199 * kXf, 21 * kYf));
  // The section heading follows two empty lines after the department ID.
  EXPECT_GT(drawn().Text("SECTION VII \u2013 ALL BUSINESS ENTITIES COMPLETE").y, 33 * kYf);
}

TEST_F(DraftPage5Test, TheDepartmentIdStandsOnItsRuleAndTheRuleIsDrawnWhenItIsEmpty) {
  Print();
  // The ID is still empty in this first print, so the rule does not depend on it.
  EXPECT_TRUE(drawn().HasLine(36 * kXf, 33 * kYf, 76 * kXf, 33 * kYf));
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D12345678");
  target.Clear();
  Print();
  const pp::DrawOp& id = drawn().Text("D12345678");
  EXPECT_TRUE(id.font.bold);
  // The ID's size is scaled by kYf, unlike the fixed texts, whose sizes use kFf.
  EXPECT_NEAR(id.font.size, 9 * kYf, kTol);
  EXPECT_NEAR(id.x, 36 * kXf, kTol);
  // The y of a text is its top edge, so the text's height is taken off the rule's 33 to set its
  // bottom on the rule.
  EXPECT_NEAR(id.y, (33 - HeightMm(id.font)) * kYf, kTol);
}

TEST_F(DraftPage5Test, PageTwosAnswerCrossesItsBoxInAnyCase) {
  struct Row {
    const char* answer;
    bool yes, no;
  };
  // An empty answer leaves both boxes uncrossed, and both are still drawn.
  const Row rows[] = {{"Yes", true, false}, {"No", false, true}, {"", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    page2().cboYesNoInVarevavaBusi.SetText(row.answer);
    target.Clear();
    Print();
    // The height of this line is not fixed, so it is read from the printed "Yes". The boxes share
    // that top and are 3 wide and 3 high; each label starts 2 to the right of its box, at 16 and
    // 33.
    const double top = drawn().Text("Yes").y, bottom = top + 3 * kYf;
    EXPECT_TRUE(drawn().HasBox(11 * kXf, top, 14 * kXf, bottom));
    EXPECT_TRUE(drawn().HasBox(28 * kXf, top, 31 * kXf, bottom));
    EXPECT_EQ(drawn().Crossed(11 * kXf, top, 14 * kXf, bottom), row.yes);
    EXPECT_EQ(drawn().Crossed(28 * kXf, top, 31 * kXf, bottom), row.no);
  }
}

TEST_F(DraftPage5Test, NothingButTheFooterIsDrawnBelowTheRule) {
  Print();
  const pp::DrawOp* rule = nullptr;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    // The rule is known by its ends at 11 and 193 and by being level, which leaves out the shorter
    // rule under the department ID.
    if (Near(op->x, 11 * kXf) && Near(op->x2, 193 * kXf) && Near(op->y, op->y2)) rule = op;
  }
  ASSERT_NE(rule, nullptr);
  EXPECT_GT(rule->y, drawn().Text("Yes").y);
  for (const pp::DrawOp* op : target.TextOps()) {
    // A text below the rule must belong to the footer, which starts at 259. The tolerance allows
    // for rounding in the scaling.
    if (op->y > rule->y) {
      EXPECT_GE(op->y, 259 * kYf - kTol) << op->text;
    }
  }
  // "1100" ends on the printable area's bottom edge at the latest.
  const pp::DrawOp& mark = drawn().Text("1100");
  EXPECT_NEAR(mark.x, 7.5 * kXf, kTol);
  // Top plus height meets the bottom edge of the printable area, so the mark is moved up by its
  // own height to stay whole.
  EXPECT_NEAR(mark.y + HeightMm(mark.font), kPrintableHeight, kTol);
}

TEST_F(DraftPage5Test, AFailureShowsTheErrorAloneAndReturns) {
  // The failing target replaces the fixture's recording one for this print.
  FailingTarget failing;
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintForm1Page5Draft(t.program(), failing);
  // The last box shown is the error itself, so no closing message follows it.
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error");
  // The year was never drawn, so the print gave up at the failure.
  EXPECT_EQ(failing.FindText("2025"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
