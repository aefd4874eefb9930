// Keys and focus in the location page-2 grids and the question-8 grid: the Enter and Down paths
// through the entry cells, the space that clears an entry cell, and keys on heading, year and
// total cells, which the grids keep to themselves.
#include <vector>

#include "corporate/page4/page4_fixture.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Gives a cell in the "col,row" form the tests compare with Cursor(g), so column 2, row 5 is
// "2,5".
std::string Cell(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

// The cells an Enter walk visits: each column top to bottom, then the next column.
std::vector<std::string> Walk(std::initializer_list<int> cols, int firstRow, int lastRow) {
  // Columns are taken in the order given, so a year column is skipped by leaving it out: Walk({2,
  // 4}, 2, 3) gives "2,2", "2,3", "4,2", "4,3".
  std::vector<std::string> cells;
  for (int c : cols)
    for (int r = firstRow; r <= lastRow; ++r) cells.push_back(Cell(c, r));
  return cells;
}

class Page4GridKeysTest : public Page4Test {
 protected:
  // Presses the key from the first cell on and records where the cursor stands after each press,
  // until the focus leaves the grid. Returns the visited cells (the first included).
  std::vector<std::string> Follow(Grid& g, int keyCode, int limit) {
    // The starting cell is recorded before any press, so the list can be compared with Walk() from
    // its first entry.
    std::vector<std::string> visited{Cursor(g)};
    // The limit ends the loop when the grid never gives up the focus. Callers pass more presses
    // than there are entry cells, so a walk that runs on shows up as a list that differs.
    for (int i = 0; i < limit && g.HasFocus(); ++i) {
      g.PressKey(keyCode);
      // The press that leaves the grid adds nothing, because the cursor is read only while the
      // grid still has the focus.
      if (g.HasFocus()) visited.push_back(Cursor(g));
    }
    return visited;
  }
};

// Six entry columns of four rows make 24 cells. Column 5 is missing from the walk because it holds
// the years of the right half.
TEST_F(Page4GridKeysTest, QuestionFiveEnterAndDownWalkTheEntryCellsThenLeave) {
  for (int key : {vbKeyReturn, vbKeyDown}) {
    Grid& g = page().grdToolsMachineryEquipment;
    // Each pass starts on Line2 while the walk has to end on Line1, so the last check cannot pass
    // on the focus it began with.
    page().txtDescribeQuestion5Line2.UserFocus();
    g.SetActiveCell(1, 1);
    ASSERT_TRUE(g.UserFocus());
    EXPECT_EQ(Cursor(g), "2,2");  // from the heading row the grid starts on (2, 2)
    // The 24th press leaves the grid, well inside the limit of 40.
    EXPECT_EQ(Follow(g, key, 40), Walk({2, 3, 4, 6, 7, 8}, 2, 5)) << key;
    EXPECT_TRUE(page().txtDescribeQuestion5Line1.HasFocus()) << key;
  }
}

// Column 3 holds years here, so the walk is four cells long and goes from (2, 3) straight to (4,
// 2).
TEST_F(Page4GridKeysTest, QuestionSixEnterWalksToTheLivestockBox) {
  Grid& g = page().grdVehiclesWithInterchangeableRegistration;
  ASSERT_TRUE(g.UserFocus());
  EXPECT_EQ(Cursor(g), "2,2");
  EXPECT_EQ(Follow(g, vbKeyReturn, 10), Walk({2, 4}, 2, 3));
  EXPECT_TRUE(page().mskBookValueNonFarmingLivestock.HasFocus());
}

// Seven columns of eight rows make 56 cells, under the limit of 80. The total column 9 and the
// total row 10 must not be visited, and the last press has to land on the carry-back button.
TEST_F(Page4GridKeysTest, QuestionEightEnterWalksEveryCategoryThenLeavesTheGrid) {
  grid8().ZOrder(0);
  grid8().Show();
  Grid& g = grid8().grdOtherPersonalPropertyNew;
  ASSERT_TRUE(g.UserFocus());
  EXPECT_EQ(Cursor(g), "2,2");
  EXPECT_EQ(Follow(g, vbKeyReturn, 80), Walk({2, 3, 4, 5, 6, 7, 8}, 2, 9));
  EXPECT_FALSE(g.HasFocus());
  EXPECT_EQ(grid8().ActiveControl(), &grid8().cmdCarryBackQuestion8Total);
}

TEST_F(Page4GridKeysTest, MovingPaintsOnlyEntryCells) {
  Grid& g = page().grdToolsMachineryEquipment;
  ASSERT_TRUE(g.UserFocus());
  EXPECT_EQ(g.CellBackColor(2, 2), 0xFFFF00);
  // Three presses go down column 2 from (2, 2) to (2, 5); the fourth crosses to the next column.
  // Leaving a cell must turn it white again and only the new cursor cell may be highlighted.
  for (int i = 0; i < 3; ++i) g.PressKey(vbKeyReturn);  // (2, 5)
  g.PressKey(vbKeyReturn);                              // to (3, 2) through (3, 1)
  EXPECT_EQ(Cursor(g), "3,2");
  EXPECT_EQ(g.CellBackColor(2, 5), 0xFFFFFF);
  EXPECT_EQ(g.CellBackColor(3, 2), 0xFFFF00);
  EXPECT_EQ(g.CellBackColor(3, 1), 0xC0C0C0);  // the heading it passed stays grey
}

// Entering the grid does two things: it puts the page's vertical bar back to 0, and it moves the
// cursor to (2, 2) only when the cursor is not on an entry cell already.
TEST_F(Page4GridKeysTest, FocusScrollsToTopAndKeepsAnEntryCell) {
  Grid& g = page().grdToolsMachineryEquipment;
  // The page is made only 4000 high so that the vertical bar has somewhere to go before the grid
  // is entered.
  page().Move(0, 0, 9000, 4000);
  page().txtDescribeQuestion5Line1.UserFocus();
  page().VScroll1.SetValue(2000);
  ASSERT_TRUE(g.UserClickCell(4, 3));
  EXPECT_EQ(page().VScroll1.Value(), 0);
  page().txtDescribeQuestion5Line1.UserFocus();
  ASSERT_TRUE(g.UserFocus());
  EXPECT_EQ(Cursor(g), "4,3");
  struct Case {
    int col;
    int row;
    std::string start;
  };
  // Columns 1 and 5 are year columns and row 1 is the heading, so these starts are sent to (2, 2).
  // The last case, (7, 5), is an entry cell in the bottom row and is kept.
  const Case cases[] = {{1, 3, "2,2"}, {5, 4, "2,2"}, {6, 1, "2,2"}, {7, 5, "7,5"}};
  for (const Case& c : cases) {
    // The focus has to leave the grid before each case, since the cursor is corrected on entry and
    // not by SetActiveCell.
    page().txtDescribeQuestion5Line1.UserFocus();
    g.SetActiveCell(c.col, c.row);
    ASSERT_TRUE(g.UserFocus());
    EXPECT_EQ(Cursor(g), c.start) << c.col << "," << c.row;
  }
}

// One script runs on three grids. The 1000 in (2, 3) stays and the 500 in the case's cell is
// cleared, so the total goes from 1,500 to 1,000.
TEST_F(Page4GridKeysTest, SpaceClearsAnEntryCellAndRecomputes) {
  struct Case {
    const char* what;
    Grid* grid;
    int col;
    int row;
    // Read through a function because questions 5 and 6 show the total in a text box while
    // question 8 keeps it in its own cell (9, 10); the value must be fetched anew at each check.
    std::function<std::string()> total;
    std::string totalBefore;
    std::string totalAfter;
  };
  Grid& g8 = grid8().grdOtherPersonalPropertyNew;
  const Case cases[] = {
      {"question 5", &page().grdToolsMachineryEquipment, 3, 4,
       [this] { return page().txtTotalCostToolsMachineryEquipment.Text(); }, "1,500", "1,000"},
      {"question 6", &page().grdVehiclesWithInterchangeableRegistration, 4, 2,
       [this] { return page().txtTotalVehiclesWithInterchangeableRegistration.Text(); }, "1,500", "1,000"},
      {"question 8", &g8, 5, 7, [&g8] { return g8.GetText(9, 10); }, "1,500", "1,000"},
  };
  for (const Case& c : cases) {
    // Only question 8 lives in a window of its own. It is last in the table, so the window is not
    // yet open while the two page grids are used.
    if (c.grid == &g8) {
      grid8().ZOrder(0);
      grid8().Show();
    }
    ASSERT_TRUE(c.grid->UserTypeIntoCell(2, 3, "1000")) << c.what;
    ASSERT_TRUE(c.grid->UserTypeIntoCell(c.col, c.row, "500")) << c.what;
    c.grid->PressKey(vbKeyLeft);
    EXPECT_EQ(c.total(), c.totalBefore) << c.what;
    ASSERT_TRUE(c.grid->UserClickCell(c.col, c.row));
    c.grid->TypeChar(' ');
    EXPECT_EQ(c.grid->GetText(c.col, c.row), "") << c.what;
    EXPECT_EQ(c.total(), c.totalAfter) << c.what;
    // The space is an accepted key in these grids, so clearing must not raise a message box.
    EXPECT_EQ(t.dialogs().BoxCount(), 0) << c.what;
  }
}

TEST_F(Page4GridKeysTest, KeysOnHeadingYearAndTotalCellsChangeNothing) {
  struct Case {
    Grid* grid;
    int col;
    int row;
  };
  Grid& q5 = page().grdToolsMachineryEquipment;
  Grid& q6 = page().grdVehiclesWithInterchangeableRegistration;
  Grid& g8 = grid8().grdOtherPersonalPropertyNew;
  // Covers each kind of cell that takes no entry: headings in row 1, year columns (1 and 5 in
  // question 5, 1 and 3 in question 6), and in question 8 the row totals, column totals and grand
  // total.
  const Case cases[] = {{&q5, 3, 1}, {&q5, 1, 4}, {&q5, 5, 2}, {&q6, 1, 3},  {&q6, 3, 2}, {&q6, 4, 1},
                        {&g8, 1, 5}, {&g8, 4, 1}, {&g8, 9, 3}, {&g8, 6, 10}, {&g8, 9, 10}};
  grid8().ZOrder(0);
  grid8().Show();
  // SetText alone computes nothing, so the change routine is run by hand. The 70 then stands in
  // the grand total, and a key that altered a total would show in the check after the loop.
  g8.SetText(2, 3, "70");
  grid8().grdOtherPersonalPropertyNew_Change(2, 3);
  for (const Case& c : cases) {
    const std::string before = c.grid->GetText(c.col, c.row);
    ASSERT_TRUE(c.grid->UserClickCell(c.col, c.row));
    // The space would clear an entry cell and the 7 would be accepted in one; the x is a character
    // no amount contains.
    for (char key : {' ', '7', 'x'}) c.grid->TypeChar(key);
    c.grid->PressKey(vbKeyDelete);
    EXPECT_EQ(c.grid->GetText(c.col, c.row), before) << c.grid->Name() << " " << c.col << "," << c.row;
  }
  EXPECT_EQ(g8.GetText(9, 10), "70");
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// An arrow key alters no amount, yet it marks the return as changed. The flag is guarded by
// TrackingEnabled, so the same key with tracking off leaves it false.
TEST_F(Page4GridKeysTest, AnyKeyInTheQuestionFiveGridMarksTheReturnChanged) {
  Grid& g = page().grdToolsMachineryEquipment;
  ASSERT_TRUE(g.UserFocus());
  t->Return().ReturnChanged = false;
  g.PressKey(vbKeyRight);
  EXPECT_TRUE(t->Return().ReturnChanged);

  t->Return().TrackingEnabled = false;
  t->Return().ReturnChanged = false;
  g.PressKey(vbKeyRight);
  EXPECT_FALSE(t->Return().ReturnChanged);
  t->Return().TrackingEnabled = true;
}

// A key on a heading still runs the sum over the whole grid, which is why the 300 written by code
// appears in the total only after the x. Nothing goes to the location: the cell stays unstored and
// the stored total stays "0", although the return is marked as changed.
TEST_F(Page4GridKeysTest, HeadingKeyUpRecomputesButStoresNothing) {
  Grid& g = page().grdToolsMachineryEquipment;
  g.SetText(2, 2, "300");  // code writes raise nothing
  ASSERT_TRUE(g.UserClickCell(3, 1));
  g.TypeChar('x');
  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "300");
  EXPECT_TRUE(t->Return().ReturnChanged);
  EXPECT_EQ(StoredCell("grdToolsMachineryEquipment", 2, 2), "");
  EXPECT_EQ(StoredCell("grdToolsMachineryEquipment", 3, 1), "");
  EXPECT_EQ(Stored("txtTotalCostToolsMachineryEquipment"), "0");
}

}  // namespace
}  // namespace varno::corporate
