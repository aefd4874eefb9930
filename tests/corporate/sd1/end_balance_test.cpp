// The SD-1 grid's end balances: beginning balance plus acquisitions plus transfers in, less
// transfers out and disposals, within Varevava (column 10) and in total (column 11), each empty
// while its four entry cells are empty.
#include <string>

#include "corporate/sd1/sd1_fixture.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Four amounts of one row as typed: beginning, acquisitions, transfers in, transfers out and
// disposals ("" leaves the cell empty).
struct Amounts {
  const char* beginning;
  const char* acquisitions;
  const char* transfersIn;
  const char* transfersOut;
};

struct RowCase {
  const char* what;
  Amounts within;  // columns 2, 4, 6, 8
  Amounts total;   // columns 3, 5, 7, 9
  const char* endWithin;
  const char* endTotal;
};

const RowCase kRows[] = {
    {"nothing entered", {"", "", "", ""}, {"", "", "", ""}, "", ""},
    {"a zero in one cell", {"0", "", "", ""}, {"", "", "", ""}, "0", ""},
    {"disposals from the beginning balance", {"100", "", "", "40"}, {"", "", "", ""}, "60", ""},
    {"every column", {"1000", "250", "75", "325"}, {"5000", "0", "0", "0"}, "1,000", "5,000"},
    {"only disposals", {"", "", "", "40"}, {"", "", "", "0"}, "-40", "0"},
    {"more out than there was", {"10", "5", "", "100"}, {"", "", "3", "2"}, "-85", "1"},
    {"acquisitions and transfers in only", {"", "1234567", "89", ""}, {"", "", "700", ""}, "1,234,656", "700"},
    {"the largest amounts",
     {"99999999", "99999999", "99999999", ""},
     {"99999999", "", "", "99999999"},
     "299,999,997",
     "0"},
    {"zero in every cell", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}, "0", "0"},
    {"everything transferred out", {"500", "", "", "500"}, {"", "", "", ""}, "0", ""},
};

class EndBalanceTest : public Sd1Test {
 protected:
  // Types the row's amounts cell by cell as a user does, then steps once more in the row, which
  // recomputes it also when nothing was typed.
  void TypeRow(int row, const RowCase& c) {
    const char* within[] = {c.within.beginning, c.within.acquisitions, c.within.transfersIn, c.within.transfersOut};
    const char* total[] = {c.total.beginning, c.total.acquisitions, c.total.transfersIn, c.total.transfersOut};
    for (int i = 0; i < 4; ++i) {
      if (*within[i] != '\0') {
        ASSERT_TRUE(grid().UserTypeIntoCell(2 + 2 * i, row, within[i]));
      }
      if (*total[i] != '\0') {
        ASSERT_TRUE(grid().UserTypeIntoCell(3 + 2 * i, row, total[i]));
      }
    }
    ASSERT_TRUE(grid().UserClickCell(2, row));
    ASSERT_TRUE(grid().PressKey(vbKeyRight));
  }
  void SetEndBalances(int row, const std::string& text) {
    grid().SetText(10, row, text);
    grid().SetText(11, row, text);
  }
};

TEST_F(EndBalanceTest, EachRowComputesItsOwnEndBalances) {
  static_assert(std::size(kRows) <= 12);
  // Stale end balances, as a file could hold them: each row's are computed anew.
  for (int row = 3; row <= 14; ++row) SetEndBalances(row, "7");
  int row = 3;
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.what);
    t->Return().ReturnChanged = false;
    TypeRow(row, c);
    EXPECT_EQ(grid().GetText(10, row), c.endWithin);
    EXPECT_EQ(grid().GetText(11, row), c.endTotal);
    EXPECT_TRUE(t->Return().ReturnChanged);
    ++row;
  }
  // The rows not typed into keep what they held.
  for (; row <= 14; ++row) EXPECT_EQ(grid().GetText(10, row), "7") << row;
}

TEST_F(EndBalanceTest, EndBalanceFollowsTheTypingAndEmptiesWithTheLastAmount) {
  ASSERT_TRUE(grid().UserTypeIntoCell(2, 5, "12"));  // the edit still runs
  EXPECT_EQ(grid().GetText(10, 5), "12");
  EXPECT_EQ(grid().GetText(11, 5), "");
  ASSERT_TRUE(grid().UserTypeIntoCell(8, 5, "40"));
  EXPECT_EQ(grid().GetText(10, 5), "-28");

  struct Step {
    int col;  // the cell cleared with a space
    const char* endWithin;
  };
  const Step steps[] = {{2, "-40"}, {8, ""}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.col);
    t->Return().ReturnChanged = false;
    ASSERT_TRUE(grid().UserClickCell(s.col, 5));
    ASSERT_TRUE(grid().TypeChar(' '));
    EXPECT_EQ(grid().GetText(s.col, 5), "");
    EXPECT_EQ(grid().GetText(10, 5), s.endWithin);
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

// The change routine acts on entry cells only: labels, header rows and the end balances
// themselves change nothing and leave the return unchanged.
TEST_F(EndBalanceTest, ChangeRoutineIgnoresCellsOutsideTheEntryCells) {
  grid().SetText(2, 6, "300");
  grid().SetText(9, 6, "25");
  SetEndBalances(6, "7");
  const int outside[][2] = {{1, 6}, {10, 6}, {11, 6}, {2, 1}, {9, 2}, {1, 1}};
  for (const auto& cell : outside) {
    SCOPED_TRACE(Cell(cell[0], cell[1]));
    page().grdSD1_Change(cell[0], cell[1]);
    EXPECT_EQ(grid().GetText(10, 6), "7");
    EXPECT_FALSE(t->Return().ReturnChanged);
  }
  // Any entry cell of the row recomputes both end balances.
  for (int col : {2, 9, 5}) {
    SCOPED_TRACE(col);
    SetEndBalances(6, "7");
    page().grdSD1_Change(col, 6);
    EXPECT_EQ(grid().GetText(10, 6), "300");
    EXPECT_EQ(grid().GetText(11, 6), "-25");
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

// Code that fills the grid (the sample data) computes the rows through the change routine; while
// tracking is off it marks nothing, and a key released in the grid recomputes nothing.
TEST_F(EndBalanceTest, WithTrackingOffRowsComputeButNothingIsMarked) {
  t->Return().TrackingEnabled = false;
  for (int row = 3; row <= 14; ++row) {
    for (int col = 2; col <= 9; ++col) grid().SetValue(col, row, 3000000 + col * row);
  }
  for (int row = 3; row <= 14; ++row) page().grdSD1_Change(2, row);
  for (int row : {3, 9, 14}) {
    SCOPED_TRACE(row);
    const double within = (3000000 + 2 * row) + (3000000 + 4 * row) + (3000000 + 6 * row) - (3000000 + 8 * row);
    const double total = (3000000 + 3 * row) + (3000000 + 5 * row) + (3000000 + 7 * row) - (3000000 + 9 * row);
    EXPECT_EQ(grid().GetValue(10, row), within);
    EXPECT_EQ(grid().GetValue(11, row), total);
  }
  EXPECT_FALSE(t->Return().ReturnChanged);

  grid().SetText(4, 3, "1");
  ASSERT_TRUE(grid().UserClickCell(4, 3));
  ASSERT_TRUE(grid().PressKey(vbKeyLeft));
  EXPECT_EQ(grid().GetValue(10, 3), 6000012);  // not recomputed
  t->Return().TrackingEnabled = true;
  ASSERT_TRUE(grid().PressKey(vbKeyRight));
  EXPECT_EQ(grid().GetValue(10, 3), 3000006 + 1 + 3000018 - 3000024);
  EXPECT_TRUE(t->Return().ReturnChanged);
}

// A saved return opens with the end balances it was saved with, the negative ones included, and
// unchanged.
TEST_F(EndBalanceTest, SavedEndBalancesComeBackAsSaved) {
  ASSERT_TRUE(grid().UserTypeIntoCell(2, 3, "100"));
  ASSERT_TRUE(grid().UserTypeIntoCell(8, 3, "160"));
  ASSERT_TRUE(grid().UserTypeIntoCell(5, 14, "2500"));
  ASSERT_TRUE(grid().UserClickCell(2, 4));
  const std::string path = t.programFolder().Str() + "/sd1.C25";
  ASSERT_TRUE(t->SaveReturn(path));

  testing::TestProgram other;
  other.Start();
  ASSERT_TRUE(other->OpenReturnFile(path));
  Grid& reopened = frmPage5::Of(other.program()).grdSD1;
  EXPECT_EQ(reopened.GetText(10, 3), "-60");
  EXPECT_EQ(reopened.GetText(11, 3), "");
  EXPECT_EQ(reopened.GetText(11, 14), "2,500");
  EXPECT_EQ(reopened.GetText(10, 14), "");
  EXPECT_FALSE(other->Return().ReturnChanged);
  EXPECT_TRUE(other.dialogs().Unexpected().empty());
}

}  // namespace
}  // namespace varno::corporate
