// Keys and focus in the SD-1 grid: the Enter and Down walk through the entry cells, the paint of
// the cell left and the cell entered, the space that clears an entry cell, and the scroll when the
// grid gets the focus.
#include <vector>

#include "corporate/sd1/sd1_fixture.h"
#include "support/colors.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

using testing::kCyan;
constexpr long kGrey = 0xC0C0C0;
using testing::kWhite;
constexpr long kGreen = 0xC1FFC1;
constexpr long kYellow = 0xFFFFC6;

class Sd1GridKeysTest : public Sd1Test {
 protected:
  // Presses the key from the active cell on and records where the cursor stands after each press,
  // until the focus leaves the grid. Returns the visited cells (the first included).
  std::vector<std::string> Follow(int keyCode, int limit) {
    std::vector<std::string> visited{Cursor()};
    for (int i = 0; i < limit && grid().HasFocus(); ++i) {
      grid().PressKey(keyCode);
      if (grid().HasFocus()) visited.push_back(Cursor());
    }
    return visited;
  }
  // The entry cells that show the highlight colour.
  std::vector<std::string> HighlightedCells() {
    std::vector<std::string> cells;
    for (int row = 1; row <= 14; ++row) {
      for (int col = 1; col <= 11; ++col) {
        if (grid().CellBackColor(col, row) == kCyan) cells.push_back(Cell(col, row));
      }
    }
    return cells;
  }
};

TEST_F(Sd1GridKeysTest, EnterAndDownWalkEveryColumnThenLeaveTheGrid) {
  std::vector<std::string> walk;
  for (int col = 2; col <= 9; ++col)
    for (int row = 3; row <= 14; ++row) walk.push_back(Cell(col, row));
  for (int key : {vbKeyReturn, vbKeyDown}) {
    SCOPED_TRACE(key);
    page().mskEndingPeriodDate.UserFocus();
    grid().SetActiveCell(2, 3);
    ASSERT_TRUE(grid().UserFocus());
    EXPECT_EQ(Follow(key, 200), walk);
    // The focus moved on to the next field; the last cell is painted back and none stays lit.
    EXPECT_TRUE(page().exemption.chkCharitableSD1.HasFocus());
    EXPECT_EQ(grid().CellBackColor(9, 14), kWhite);
    EXPECT_EQ(HighlightedCells(), std::vector<std::string>{});
  }
}

// From the last line of a column the walk goes on at the first line of the next column (never
// beyond column 9); the cell left in the last line takes its column's colour again.
TEST_F(Sd1GridKeysTest, LastLineGoesOnAtTheNextColumnsFirstLine) {
  struct Case {
    int col;
    std::string landing;
    int paintedCol;  // the last-line cell painted back
    long painted;
  };
  const Case cases[] = {
      {2, "3,3", 2, kGrey}, {4, "5,3", 4, kGrey}, {7, "8,3", 7, kWhite},
      {8, "9,3", 8, kGrey}, {1, "2,3", 1, kGrey}, {10, "9,3", 8, kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    ASSERT_TRUE(grid().UserClickCell(c.col, 14));
    ASSERT_TRUE(grid().PressKey(vbKeyReturn));
    EXPECT_TRUE(grid().HasFocus());
    EXPECT_EQ(Cursor(), c.landing);
    EXPECT_EQ(grid().CellBackColor(c.paintedCol, 14), c.painted);
    EXPECT_EQ(HighlightedCells(), std::vector<std::string>{c.landing});
  }
}

// The cell left goes back to its column's colour (grey in even entry columns, white in odd ones);
// the entry cell entered turns cyan; labels and end balances keep their colours.
TEST_F(Sd1GridKeysTest, LeavingAndEnteringCellsPaintsOnlyEntryCells) {
  ASSERT_TRUE(grid().UserClickCell(2, 3));
  EXPECT_EQ(grid().CellBackColor(2, 3), kCyan);
  struct Move {
    int col;
    int row;
    int leftCol;
    int leftRow;
    long left;     // the colour of the cell left
    long entered;  // the colour of the cell entered
  };
  const Move moves[] = {
      {3, 3, 2, 3, kGrey, kCyan},    {10, 3, 3, 3, kWhite, kGreen}, {11, 7, 10, 3, kGreen, kYellow},
      {6, 7, 11, 7, kYellow, kCyan}, {6, 2, 6, 7, kGrey, kGrey},    {1, 5, 6, 2, kGrey, kGrey},
      {9, 14, 1, 5, kGrey, kCyan},   {4, 1, 9, 14, kWhite, kGrey},  {10, 1, 4, 1, kGrey, kGreen},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(Cell(m.col, m.row));
    ASSERT_TRUE(grid().UserClickCell(m.col, m.row));
    EXPECT_EQ(grid().CellBackColor(m.leftCol, m.leftRow), m.left);
    EXPECT_EQ(grid().CellBackColor(m.col, m.row), m.entered);
  }
  EXPECT_EQ(HighlightedCells(), std::vector<std::string>{});
}

// A space clears an entry cell and recomputes its row; on labels, header rows and end balances a
// space, and any other key, changes nothing.
TEST_F(Sd1GridKeysTest, SpaceClearsOnlyEntryCells) {
  grid().SetText(2, 4, "500");
  grid().SetText(3, 4, "80");
  page().grdSD1_Change(2, 4);
  struct Case {
    int col;
    int row;
    char key;
    std::string text;       // the cell's text afterwards
    std::string endWithin;  // column 10 of row 4 afterwards
    bool changed;
  };
  const Case cases[] = {
      {10, 4, ' ', "500", "500", false},   {11, 4, ' ', "80", "500", false}, {1, 4, ' ', "2. Land", "500", false},
      {2, 1, ' ', "Within", "500", false}, {3, 2, '5', "", "500", false},    {10, 4, '5', "500", "500", false},
      {3, 4, ' ', "", "500", true},        {2, 4, ' ', "", "", true},        {4, 4, '7', "7", "7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Cell(c.col, c.row) + " '" + c.key + "'");
    ASSERT_TRUE(grid().UserClickCell(c.col, c.row));
    t->Return().ReturnChanged = false;
    ASSERT_TRUE(grid().TypeChar(c.key));
    EXPECT_EQ(grid().GetText(c.col, c.row), c.text);
    EXPECT_EQ(grid().GetText(10, 4), c.endWithin);
    EXPECT_EQ(t->Return().ReturnChanged, c.changed);
  }
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// The grid brings the page's heading into view and the page's left edge; in a window taller and
// wider than the page the bars stay within their ranges.
TEST_F(Sd1GridKeysTest, FocusScrollsToTheHeadingAndThePagesLeftEdge) {
  struct Case {
    double width;
    double height;
    int vertical;  // expected values
    int horizontal;
  };
  const Case cases[] = {{9000, 4000, 1080, 0}, {20000, 25000, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    page().Move(0, 0, c.width, c.height);
    page().mskBeginningPeriodDate.UserFocus();
    page().VScroll1.SetValue(page().VScroll1.Max());
    page().HScroll1.SetValue(page().HScroll1.Max());
    ASSERT_TRUE(grid().UserClickCell(5, 8));
    EXPECT_EQ(page().VScroll1.Value(), c.vertical);
    EXPECT_EQ(page().HScroll1.Value(), c.horizontal);
    EXPECT_EQ(page().Picture1.Top(), -c.vertical);
    EXPECT_EQ(grid().CellBackColor(5, 8), kCyan);
  }
}

// Back in the grid the cell the cursor stands on is lit again.
TEST_F(Sd1GridKeysTest, FocusLightsTheCellTheCursorStandsOn) {
  ASSERT_TRUE(grid().UserClickCell(7, 12));
  page().exemption.chkCharitableSD1.UserFocus();
  grid().SetActiveCell(4, 6);
  ASSERT_TRUE(grid().UserFocus());
  EXPECT_EQ(grid().CellBackColor(4, 6), kCyan);
  ASSERT_TRUE(grid().PressKey(vbKeyDown));
  EXPECT_EQ(Cursor(), "4,7");
  EXPECT_EQ(grid().CellBackColor(4, 6), kGrey);
}

}  // namespace
}  // namespace varno::corporate
