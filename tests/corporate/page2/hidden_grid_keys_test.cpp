// Page 2's hidden original-cost grid and buttons as a user would work them if they were shown:
// Enter walks down each year column and on to the next, moving up from the first row goes back to
// the last row of the column before, space empties a cell (a row total with a warning), a key
// stores the cell as it was, and the last inventory amount's Enter goes on to the location page.
#include <gtest/gtest.h>

#include <string>

#include "page2_fixture.h"
#include "support/reveal.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using testing::RevealControl;

class HiddenGridKeysTest : public Page2Test {
 protected:
  Grid& grid() { return page().grdOriginalCost; }
  std::string Cursor() { return std::to_string(grid().ActiveCol()) + "," + std::to_string(grid().ActiveRow()); }
  void FocusGrid() {
    RevealControl(grid());
    ASSERT_TRUE(grid().UserFocus());
  }
};

TEST_F(HiddenGridKeysTest, FocusLeavesTheYearAndTotalColumns) {
  for (int col : {1, 9}) {
    SCOPED_TRACE(col);
    grid().SetActiveCell(col, 5);
    FocusGrid();
    EXPECT_EQ(Cursor(), "2,1");
    ASSERT_TRUE(page().cboSectionIIIABusiness.UserFocus());
  }
  grid().SetActiveCell(4, 5);
  FocusGrid();
  EXPECT_EQ(Cursor(), "4,5");
}

TEST_F(HiddenGridKeysTest, EnterOnTheLastYearRowGoesToTheTopOfTheNextColumn) {
  struct Case {
    int col, row, key;
    std::string after;
  };
  const Case cases[] = {
      {3, 8, vbKeyReturn, "4,1"},
      {2, 8, vbKeyDown, "3,1"},
      {3, 5, vbKeyReturn, "3,6"},
      {5, 1, vbKeyUp, "4,8"},  // up from the first row: the last row of the column before
  };
  FocusGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    grid().SetActiveCell(c.col, c.row);
    grid().PressKey(c.key);
    EXPECT_EQ(Cursor(), c.after);
    EXPECT_TRUE(grid().HasFocus());
  }
}

TEST_F(HiddenGridKeysTest, SpaceEmptiesACellAndWarnsOnARowTotal) {
  FocusGrid();
  grid().SetText(3, 2, "40");
  page().grdOriginalCost_Change(3, 2);
  ASSERT_EQ(grid().GetText(9, 2), "40");
  // A year label: nothing.
  grid().SetText(1, 2, "2023");
  grid().SetActiveCell(1, 2);
  grid().TypeChar(' ');
  EXPECT_EQ(grid().GetText(1, 2), "2023");
  // The row total: emptied, with the warning; the key's release totals the row again.
  t.dialogs().AnswerMsgBox(vbOK);
  grid().SetActiveCell(9, 2);
  grid().TypeChar(' ');
  EXPECT_EQ(grid().GetText(9, 2), "40");
  const auto& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt,
            "You have cleared a computational cell.\r\nTo restore a value here, change an entry cell.\r\n\r\n"
            "Also be careful, erasing a computational cell\r\nmay create an improper balance.");
  EXPECT_EQ(box.icon, vbInformation);
  // An entry cell: emptied, and the row total follows.
  grid().SetActiveCell(3, 2);
  grid().TypeChar(' ');
  EXPECT_EQ(grid().GetText(3, 2), "");
  EXPECT_EQ(grid().GetText(9, 2), "");
}

TEST_F(HiddenGridKeysTest, AKeyStoresTheCellAsItWasBeforeTheKeyWhileTracking) {
  FocusGrid();
  for (bool tracking : {true, false}) {
    SCOPED_TRACE(tracking ? "tracking" : "not tracking");
    shownLocation().LetCell("grdOriginalCost", 4, 3, platform::Value("old"));
    grid().SetText(4, 3, "250");
    grid().SetActiveCell(4, 3);
    t->Return().TrackingEnabled = tracking;
    int key = '7';
    page().grdOriginalCost_KeyPress(key);
    t->Return().TrackingEnabled = true;
    EXPECT_EQ(key, '7');
    EXPECT_EQ(shownLocation().GetCell("grdOriginalCost", 4, 3).ToText(), tracking ? "250" : "old");
  }
}

TEST_F(HiddenGridKeysTest, EnterInTheLastInventoryAmountGoesToTheLocationPage) {
  MaskEdBox& amount = page().mskPage2Amount2Manuf;
  RevealControl(amount);
  ASSERT_TRUE(amount.UserFocus());
  amount.TypeChar(13);
  EXPECT_EQ(t->MainWindow().SSTab1.Tab(), 2);
  EXPECT_EQ(page().VScroll1.Value(), 0);
  // The key itself goes no further.
  EXPECT_EQ(amount.Text(), "");
}

TEST_F(HiddenGridKeysTest, TheBGButtonShowsTheNoteBesideThePage) {
  RevealControl(page().cmdBGPropertyDescription);
  page().cmdBGPropertyDescription.UserClick();
  PageWindow& note = t->Windows().Window("frmNoteBGPropertyDescription");
  EXPECT_TRUE(note.Visible());
  EXPECT_EQ(note.Left(), 0);
  EXPECT_EQ(note.Top(), 0);
  EXPECT_EQ(note.Width(), t->MainWindow().SSTab1.Width());
}

}  // namespace
}  // namespace varno::corporate
