// The Form 4A balance sheet: its totals, the balance check, the space on a total, the way Enter
// walks the entry cells, the cell highlight and the line-14 schedule.
#include <cstdint>
#include <string>

#include "forms4_fixture.h"
#include "shell/tax_year.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

class BalanceSheetTest : public Forms4Test {
 protected:
  Grid& g() { return a4->grdBalanceSheet; }
  std::string At(int col, int row) { return g().GetText(col, row); }
};

TEST_F(BalanceSheetTest, TypedAssetsGiveTheSubTotalNetPlantAndTotalAssets) {
  for (int col = 2; col <= 5; ++col) {
    SCOPED_TRACE(col);
    TypeInto(g(), col, 3, "100");  // cash
    TypeInto(g(), col, 9, "50");   // land
    TypeInto(g(), col, 14, "20");  // accumulated depreciation
    EXPECT_EQ(At(col, 13), "50");
    EXPECT_EQ(At(col, 15), "30");
    EXPECT_EQ(At(col, 19), "130");
    EXPECT_EQ(At(col, 31), "");
  }
  // Intangible and other assets enter the total; a negative net plant lowers it.
  TypeInto(g(), 2, 17, "7");
  TypeInto(g(), 2, 18, "3");
  TypeInto(g(), 2, 14, "90");
  EXPECT_EQ(At(2, 15), "-40");
  EXPECT_EQ(At(2, 19), "70");
  // Keep the sheet balanced for the focus leaving at the end.
  for (int col = 2; col <= 5; ++col) TypeInto(g(), col, 22, At(col, 19));
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

TEST_F(BalanceSheetTest, ALiabilityRecomputesOnlyItsColumnsTotal) {
  TypeInto(g(), 3, 25, "400");
  TypeInto(g(), 3, 30, "25");
  EXPECT_EQ(At(3, 31), "425");
  for (int row : {13, 15, 19}) EXPECT_EQ(At(3, row), "") << row;
  for (int col : {2, 4, 5}) EXPECT_EQ(At(col, 31), "") << col;
  EXPECT_TRUE(t->Return().ReturnChanged);
}

TEST_F(BalanceSheetTest, TotalsAreExactBeyondThirtyTwoBits) {
  const std::string max = "9999999999";
  for (int row : {3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 17, 18, 22, 23, 25, 26, 27, 28, 29, 30}) {
    g().SetText(4, row, max);
  }
  g().SetActiveCell(4, 3);
  a4->grdBalanceSheet_Change(4, 3);
  g().SetActiveCell(4, 30);
  a4->grdBalanceSheet_Change(4, 30);
  EXPECT_EQ(At(4, 13), "39,999,999,996");
  EXPECT_EQ(At(4, 15), "29,999,999,997");
  // 5 current assets + net plant (3) + intangible + other = 10 times the largest amount.
  EXPECT_EQ(At(4, 19), "99,999,999,990");
  EXPECT_EQ(At(4, 31), "79,999,999,992");
}

TEST_F(BalanceSheetTest, TheSampleDataTotalsFollowTheRowNotTheCursor) {
  g().SetText(2, 3, "11");
  g().SetText(2, 30, "22");
  g().SetActiveCell(2, 3);
  t->Return().TrackingEnabled = false;
  a4->JunkgrdBalanceSheet_Change(2, 30);
  EXPECT_EQ(At(2, 31), "22");
  EXPECT_EQ(At(2, 19), "");
  a4->JunkgrdBalanceSheet_Change(2, 3);
  EXPECT_EQ(At(2, 19), "11");
  EXPECT_FALSE(t->Return().ReturnChanged);
}

TEST_F(BalanceSheetTest, LeavingAnUnbalancedSheetShowsTheDifferences) {
  struct Case {
    int answer;
  };
  for (const Case& c : {Case{vbOK}, Case{vbCancel}}) {
    SCOPED_TRACE(c.answer);
    Rebuild();
    TypeInto(g(), 2, 3, "130");
    TypeInto(g(), 2, 22, "100");
    for (int col = 3; col <= 5; ++col) {
      TypeInto(g(), col, 3, "5");
      TypeInto(g(), col, 23, "5");
    }
    const int before = t.dialogs().BoxCount();
    t.dialogs().AnswerMsgBox(c.answer);
    a4->mskBeginningPeriod.UserFocus();
    ASSERT_EQ(t.dialogs().BoxCount(), before + 1);
    const RecordedBox& box = t.dialogs().LastBox();
    const std::string expected =
        "Total Assets do not equal Total Liabilities and Equity on the Balance Sheet (Form 4A).\r\n\r\n"
        "Compare Line 15 and Line 24 of the Balance Sheet to see differences.\r\n\r\n"
        "Column 1 - Total Assets - Total Liabilities and Equity =  30\r\n"
        "Column 2 - Total Assets - Total Liabilities and Equity =  0\r\n"
        "Column 3 - Total Assets - Total Liabilities and Equity =  0\r\n"
        "Column 4 - Total Assets - Total Liabilities and Equity =  0\r\n\r\n"
        "If you would like to bring up the calculator, click on the OK button.  If not, click on the Cancel button.";
    EXPECT_EQ(box.prompt, expected);
    EXPECT_EQ(box.buttons, vbOKCancel);
    EXPECT_EQ(box.icon, vbInformation);
    EXPECT_EQ(box.title, t->ui().Title());
    // Nothing was changed by the check.
    EXPECT_EQ(At(2, 19), "130");
    EXPECT_EQ(At(2, 31), "100");
  }
}

TEST_F(BalanceSheetTest, ANegativeDifferenceHasNoLeadingBlank) {
  TypeInto(g(), 5, 30, "12");
  t.dialogs().AnswerMsgBox(vbCancel);
  a4->mskEndingPeriod.UserFocus();
  EXPECT_NE(t.dialogs().LastBox().prompt.find("Column 4 - Total Assets - Total Liabilities and Equity = -12\r\n"),
            std::string::npos);
  // A balanced sheet leaves quietly.
  TypeInto(g(), 5, 3, "12");
  const int before = t.dialogs().BoxCount();
  a4->mskEndingPeriod.UserFocus();
  EXPECT_EQ(t.dialogs().BoxCount(), before);
}

TEST_F(BalanceSheetTest, ASpaceClearsATotalWithTheMessageOrAnEntryWithItsTotals) {
  TypeInto(g(), 2, 9, "50");
  TypeInto(g(), 2, 3, "100");
  ASSERT_EQ(At(2, 13), "50");
  // On the subtotal: cleared, the message, and it stays cleared.
  t.dialogs().AnswerMsgBox(vbOK);
  ASSERT_TRUE(g().UserClickCell(2, 13));
  ASSERT_TRUE(g().TypeChar(' '));
  EXPECT_EQ(At(2, 13), "");
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "You have cleared a computational cell.\r\nTo restore a value here, change an entry cell.\r\n\r\n"
            "Also be careful, erasing a computational cell\r\nmay create an improper balance.");
  EXPECT_EQ(t.dialogs().LastBox().icon, vbInformation);
  EXPECT_EQ(At(2, 19), "150");
  // The next change in the assets half writes it again.
  TypeInto(g(), 2, 10, "5");
  EXPECT_EQ(At(2, 13), "55");
  // On an entry cell: cleared and the totals follow, without a message.
  const int before = t.dialogs().BoxCount();
  ASSERT_TRUE(g().UserClickCell(2, 3));
  ASSERT_TRUE(g().TypeChar(' '));
  EXPECT_EQ(At(2, 3), "");
  EXPECT_EQ(At(2, 19), "55");
  EXPECT_EQ(t.dialogs().BoxCount(), before);
  // On a caption: nothing is cleared.
  ASSERT_TRUE(g().UserClickCell(1, 9));
  ASSERT_TRUE(g().TypeChar(' '));
  EXPECT_EQ(At(1, 9), "  6. Land");
  // Balanced again before the focus leaves.
  TypeInto(g(), 2, 22, "55");
}

TEST_F(BalanceSheetTest, EnterWalksTheEntryCells) {
  struct Step {
    int col, row;
    const char* lands;
  };
  const Step steps[] = {
      {2, 3, "2,4"},   {2, 7, "2,9"},   {4, 12, "4,14"}, {3, 14, "3,17"}, {5, 17, "5,18"},
      {2, 18, "2,22"}, {3, 23, "3,25"}, {3, 31, "4,3"},  {4, 29, "4,30"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.col) + "," + std::to_string(s.row));
    ASSERT_TRUE(g().UserClickCell(s.col, s.row));
    ASSERT_TRUE(g().PressKey(vbKeyReturn));
    EXPECT_EQ(Cursor(g()), s.lands);
    // The cell entered is highlighted; the cells left are white again.
    const int c = g().ActiveCol(), r = g().ActiveRow();
    EXPECT_EQ(g().CellBackColor(c, r), kHighlightColor);
    EXPECT_EQ(g().CellBackColor(s.col, s.row), s.row == 31 ? kForm4Green : kWhite);
  }
  // The heading and total rows were never painted.
  EXPECT_EQ(g().CellBackColor(2, 8), kForm4Grey);
  EXPECT_EQ(g().CellBackColor(4, 13), kForm4Green);
  EXPECT_EQ(g().CellBackColor(2, 21), kForm4Grey);
}

TEST_F(BalanceSheetTest, EnterOnTheLastEntryCellGoesBackToTheFirstAndOnToLocationPage2) {
  mdiMain& main = t->MainWindow();
  main.SSTab1.SetTab(0);
  ASSERT_TRUE(g().UserClickCell(5, 30));
  ASSERT_TRUE(g().PressKey(vbKeyDown));
  EXPECT_EQ(Cursor(g()), "2,3");
  EXPECT_EQ(g().CellBackColor(5, 30), kWhite);
  EXPECT_EQ(g().CellBackColor(2, 3), kHighlightColor);
  EXPECT_EQ(main.SSTab1.Tab(), 5);
}

TEST_F(BalanceSheetTest, TheGridTakesTheFocusOnAnEntryCell) {
  a4->Move(0, 0, 12000, 4000);
  a4->VScroll1.SetValue(a4->VScroll1.Max());
  g().SetActiveCell(1, 9);
  ASSERT_TRUE(g().UserFocus());
  EXPECT_EQ(Cursor(g()), "2,3");
  EXPECT_EQ(a4->RememberedCol, 2);
  EXPECT_EQ(a4->RememberedRow, 3);
  EXPECT_EQ(a4->VScroll1.Value(), static_cast<int>(a4->lblBeginningPeriod.Top()));
  EXPECT_EQ(g().CellBackColor(2, 3), kHighlightColor);
  // Leaving from the caption column puts the cursor back on the first entry cell.
  g().SetActiveCell(1, 20);
  a4->mskBeginningPeriod.UserFocus();
  EXPECT_EQ(Cursor(g()), "2,3");
}

TEST_F(BalanceSheetTest, TheLine14CaptionOpensItsSchedule) {
  PageWindow* schedule = t->Windows().PageWindowByName("Line14BalanceSheet");
  ASSERT_NE(schedule, nullptr);
  schedule->Hide();
  schedule->Move(700, 700, 1000, 1000);
  ASSERT_TRUE(g().UserClickCell(1, 17));
  EXPECT_FALSE(schedule->Visible());
  ASSERT_TRUE(g().UserClickCell(1, 18));
  EXPECT_TRUE(schedule->Visible());
  mdiMain& main = t->MainWindow();
  EXPECT_EQ(schedule->Left(), 0);
  EXPECT_EQ(schedule->Top(), 0);
  EXPECT_EQ(schedule->Width(), main.SSTab1.Width());
  EXPECT_EQ(schedule->Height(), main.ScaleHeight());
}

}  // namespace
}  // namespace varno::corporate
