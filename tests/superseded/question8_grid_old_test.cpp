// The corporate question-8 grid page as the individual edition carries it: with no question-8 grid
// in this edition it draws the heading, the year box reading "Form 1" and "Question 8", the titles
// and the table's frame and headings, then ends at the first cell with "Print Error"; the printer
// returns normally and the target goes on with the next page.
#include "superseded/question8_grid_old.h"

#include <gtest/gtest.h>

#include <string>

#include "individual_pages_test_support.h"
#include "superseded/form2_page5.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

class Question8GridOldTest : public IndividualPageTest {
 protected:
  void Print() {
    t.dialogs().AnswerMsgBox(ui::vbOK);
    PrintQuestion8GridOld(t.program(), target);
  }
};

TEST_F(Question8GridOldTest, TheFirstCellEndsThePageWithThePrintError) {
  Print();
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 424\nObject required\n\nThe error occurred while printing page 1.");
}

TEST_F(Question8GridOldTest, WhatStandsBeforeTheCellsIsDrawn) {
  Print();
  const Factors fa = FactorsOn(target, 0, 212, 273);
  const double s = fa.font;
  const TextRegion regions[] = {
      {"BUSINESS PERSONAL PROPERTY TAX RETURN OF DEPT ID#", 10, 8, 9.3 * s, true},
      {"2025", 174, 5, 11.16 * s, true, 208},
      {"Form 1", 174, 11, 11.16 * s, true, 208},
      {"Question 8", 174, 17, 11.16 * s, true, 208},
      {"Question 8. Other Personal Property", 7, 50, 19.84 * s, true, 202},
      {"Original Cost by Year of Acquisition", 7, 0, 14.88 * s, true, 202},
      {"Year Acquired", 7, 86, 6.2 * s, false, 29, true},
      {"G", 158, 86, 6.2 * s, false, 179, true},
      {"Total Cost", 179, 86, 6.2 * s, false, 202, true},
      {"2024", 7, 90, 8.06 * s, false, 29, true},
      {"2017", 7, 146, 8.06 * s, false, 29, true},
      {"& Prior", 7, 150, 8.06 * s, false, 29, true},
      {"Totals", 7, 154, 8.06 * s, false, 29, true},
  };
  std::vector<TextRegion> placed(std::begin(regions), std::end(regions));
  // The subtitle stands two lines of the title's size below it.
  const pp::DrawOp& title = *target.FindText("Question 8. Other Personal Property");
  placed[5].y = (title.y + 2 * title.heightPt * kMmPerPoint) / fa.y;
  ExpectTextRegions(target, placed, fa);
  const pp::DrawOp& id = *target.FindText("P07654321");
  const pp::DrawOp& heading = *target.FindText("BUSINESS PERSONAL PROPERTY TAX RETURN OF DEPT ID#");
  EXPECT_NEAR(id.x, heading.x + heading.widthPt * kMmPerPoint + 1, 0.01);
  EXPECT_NEAR(BottomOf(id, fa), 12 * fa.y, 0.01);
  const Recorded drawn{target};
  // The heading's rule takes the pen the target had; the year box and the table pen 5.
  const auto lines = target.OpsOfKind(pp::OpKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(lines[0]->y, 12 * fa.y, kTol);
  EXPECT_NEAR(lines[0]->x2, 172 * fa.x, kTol);
  EXPECT_EQ(lines[0]->drawWidth, pp::RecordingTarget{}.DrawWidth());
  const pp::DrawOp* yearBox = drawn.Shape(pp::OpKind::Box, 173 * fa.x, 5 * fa.y, 207 * fa.x, 22 * fa.y);
  const pp::DrawOp* table = drawn.Shape(pp::OpKind::Box, 7 * fa.x, 79 * fa.y, 202 * fa.x, 158 * fa.y);
  ASSERT_NE(yearBox, nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(yearBox->drawWidth, 5);
  EXPECT_EQ(table->drawWidth, 5);
  EXPECT_TRUE(drawn.HasLine(7 * fa.x, 150 * fa.y, 202 * fa.x, 150 * fa.y));
  EXPECT_TRUE(drawn.HasLine(179 * fa.x, 79 * fa.y, 179 * fa.x, 158 * fa.y));
  // No cell: the last text is the table's last year label.
  EXPECT_EQ(target.TextOps().back()->text, "Totals");
}

TEST_F(Question8GridOldTest, TheTargetGoesOnWithTheNextPage) {
  Print();
  target.NewPage();
  PrintForm2Page5(t.program(), target);
  target.EndDoc();
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
  const pp::DrawOp* page5 = target.FindText("Page 5 of 5");
  ASSERT_NE(page5, nullptr);
  EXPECT_EQ(page5->page, 1);
}

}  // namespace
}  // namespace varno::superseded
