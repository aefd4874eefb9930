// The grids of pages 2 and 3: totals, the space bar, Enter and Down running down the columns, the
// cursor leaving label cells on focus, the question totals' format, and the preparer button.
#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/frmPreparer.h"
#include "shell/tax_year.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using platform::ui::Grid;
using platform::ui::vbKeyDown;
using platform::ui::vbKeyReturn;
using windowstest::WindowsTest;

// Each test starts on page 2: SetUp picks the second tab and stops the test if the page is not
// visible. Grid calls take the column first, then the row. Row 1 holds the headings and column 1
// the years, entry cells fill columns 2 to 8 of rows 2 to 9, and column 9 and row 10 hold the
// totals.
class Page2GridTest : public WindowsTest {
 protected:
  void SetUp() override {
    ClickTab(1);
    ASSERT_TRUE(page().Visible());
  }
  frmPage2& page() { return frmPage2::Of(p()); }
  Grid& grid() { return page().grdOriginalCost; }
  // A failed assertion here returns from this helper only: the Return key is then skipped, but the
  // calling test runs on to its own checks.
  void Type(int col, int row, const std::string& text) {
    ASSERT_TRUE(grid().UserTypeIntoCell(col, row, text));
    grid().PressKey(vbKeyReturn);
  }
};

TEST_F(Page2GridTest, LoadWritesYearsLabelsAndZeroTotals) {
  const char* years[] = {"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017 & prior", "Totals"};
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(grid().GetText(1, r), years[r - 2]);
  const char* heads[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(grid().GetText(c, 1), heads[c - 1]);
  // Entry cells must load empty, while the total cells already show "0".
  for (int c = 2; c <= 9; ++c) {
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(grid().GetText(c, r), (c == 9 || r == 10) ? "0" : "") << c << "," << r;
  }
}

TEST_F(Page2GridTest, TypedCellsGiveRowColumnAndGrandTotals) {
  Type(2, 2, "1000");
  Type(3, 2, "500");
  EXPECT_EQ(grid().GetText(9, 2), "1,500");
  EXPECT_EQ(grid().GetText(2, 10), "1,000");
  EXPECT_EQ(grid().GetText(3, 10), "500");
  EXPECT_EQ(grid().GetText(9, 10), "1,500");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

TEST_F(Page2GridTest, TheSpaceBarEmptiesAnEntryCellOnlyAndLowersTheTotals) {
  Type(2, 2, "1000");
  grid().SetActiveCell(2, 2);
  ASSERT_TRUE(grid().UserFocus());
  // The cell is set again after the focus, because gaining the focus can itself move the cursor,
  // as the label cell test below shows.
  grid().SetActiveCell(2, 2);
  grid().TypeText(" ");
  EXPECT_EQ(grid().GetText(2, 2), "");
  EXPECT_EQ(grid().GetText(9, 2), "0");
  EXPECT_EQ(grid().GetText(9, 10), "0");
  // On a year or a total cell the key changes nothing.
  for (auto [c, r] : {std::pair{1, 3}, std::pair{9, 3}, std::pair{4, 10}}) {
    grid().SetActiveCell(c, r);
    // This is "2023" for the year cell and "0" for the two total cells, so emptying one of them
    // would be noticed.
    const std::string before = grid().GetText(c, r);
    grid().TypeText(" ");
    EXPECT_EQ(grid().GetText(c, r), before) << c << "," << r;
  }
}

TEST_F(Page2GridTest, ValuesBeyondTheLimitsAreRefused) {
  EXPECT_TRUE(grid().UserTypeIntoCell(2, 3, "999999999"));
  grid().PressKey(vbKeyReturn);
  EXPECT_EQ(grid().GetText(2, 3), "999,999,999");
  // The result of the typing is not checked, so the refusal may come at the typing or at Return.
  // Nine digits were accepted above; ten must not end up in the cell.
  grid().UserTypeIntoCell(3, 3, "9999999999");
  grid().PressKey(vbKeyReturn);
  EXPECT_NE(grid().GetText(3, 3), "9,999,999,999");
}

TEST_F(Page2GridTest, EnteringOnALabelCellPutsTheCursorOnTheFirstEntryCell) {
  // Column 1 of row 5 is the label "2021". The cursor must go to the top entry cell, not to the
  // first entry cell of the same row.
  grid().SetActiveCell(1, 5);
  ASSERT_TRUE(grid().UserFocus());
  EXPECT_EQ(grid().ActiveCol(), 2);
  EXPECT_EQ(grid().ActiveRow(), 2);
  EXPECT_EQ(grid().CellBackColor(2, 2), kHighlightColor);
}

TEST_F(Page2GridTest, EnterRunsDownEachCategoryAndLeavesAfterTheLast) {
  ASSERT_TRUE(grid().UserFocus());
  // Row 9 is the last entry row, so Return skips the totals in row 10 and goes from (2, 9) to the
  // top of the next column, (3, 2).
  grid().SetActiveCell(2, 9);
  grid().PressKey(vbKeyReturn);
  EXPECT_EQ(grid().ActiveCol(), 3);
  EXPECT_EQ(grid().ActiveRow(), 2);
  // Column 8 is the last category. Down must leave the grid here instead of entering the totals
  // column; which control gets the focus is left open.
  grid().SetActiveCell(8, 9);
  grid().PressKey(vbKeyDown);
  EXPECT_NE(page().ActiveControl(), &grid());
}

// The page 3 grids hold two blocks side by side, each with its own year column. The tools grid has
// years in columns 1 and 5 and entries in columns 2 to 4 and 6 to 8, rows 2 to 5. The vehicles
// grid has years in columns 1 and 3 and entries in columns 2 and 4, rows 2 and 3.
class Page3GridTest : public WindowsTest {
 protected:
  void SetUp() override {
    ClickTab(2);
    ASSERT_TRUE(page().Visible());
  }
  frmPage3& page() { return frmPage3::Of(p()); }
  Grid& tools() { return page().grdToolsMachineryEquipment; }
  Grid& vehicles() { return page().grdVehiclesWithInterchangeableRegistration; }
};

TEST_F(Page3GridTest, LoadLabelsTheYearsAndStartsTheTotalsAtZeroUnchanged) {
  const char* left[] = {"2024", "2023", "2022", "2021"};
  const char* right[] = {"2020", "2019", "2018", "2017 & prior"};
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(tools().GetText(1, r), left[r - 2]);
    EXPECT_EQ(tools().GetText(5, r), right[r - 2]);
  }
  EXPECT_EQ(vehicles().GetText(1, 2), "2024");
  EXPECT_EQ(vehicles().GetText(1, 3), "2023");
  EXPECT_EQ(vehicles().GetText(3, 2), "2022");
  EXPECT_EQ(vehicles().GetText(3, 3), "2021 & prior");
  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "0");
  EXPECT_EQ(page().txtTotalVehiclesWithInterchangeableRegistration.Text(), "0");
  EXPECT_EQ(page().mskTotalOtherPersonalProperty.Text(), "0");
  EXPECT_EQ(page().mskTotalCostPropertyOwnedByOthers.Text(), "0");
  EXPECT_EQ(page().mskTotalCostPropertyOwnedByBusiness.Text(), "0");
  // Writing labels and zero totals during the load must not count as an edit, yet tracking has to
  // be on afterwards so that later edits do.
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

TEST_F(Page3GridTest, QuestionTotalsFormatAboveOneWithSeparatorsElsePlain) {
  struct Case {
    const char* a;
    const char* b;
    const char* total;
  };
  // Blank cells count as zero and separators in the input are accepted: "1,000" and "2500" give
  // "3,500". A sum of -2500 is not above one, so it stays without a separator.
  const Case cases[] = {{"1,000", "2500", "3,500"}, {"1", "", "1"}, {"", "", "0"}, {"-3000", "500", "-2500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    tools().SetText(2, 2, c.a);
    tools().SetText(7, 5, c.b);
    // The handler is given one cell, but the total must also take in the amount in the other
    // block.
    page().grdToolsMachineryEquipment_Change(2, 2);
    EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), c.total);
    vehicles().SetText(2, 2, c.a);
    vehicles().SetText(4, 3, c.b);
    page().grdVehiclesWithInterchangeableRegistration_Change(4, 3);
    EXPECT_EQ(page().txtTotalVehiclesWithInterchangeableRegistration.Text(), c.total);
  }
}

TEST_F(Page3GridTest, EnterWalksTheToolsGridPastTheYearColumnThenOnToVehiclesAndLivestock) {
  ASSERT_TRUE(tools().UserFocus());
  // From the last cell of the left block Return jumps over the years in column 5 to (6, 2).
  tools().SetActiveCell(4, 5);
  tools().PressKey(vbKeyReturn);
  EXPECT_EQ(tools().ActiveCol(), 6);
  EXPECT_EQ(tools().ActiveRow(), 2);
  tools().SetActiveCell(8, 5);
  tools().PressKey(vbKeyReturn);
  EXPECT_EQ(page().ActiveControl(), &vehicles());
  vehicles().SetActiveCell(2, 3);
  vehicles().PressKey(vbKeyReturn);
  EXPECT_EQ(vehicles().ActiveCol(), 4);
  EXPECT_EQ(vehicles().ActiveRow(), 2);
  vehicles().SetActiveCell(4, 3);
  vehicles().PressKey(vbKeyReturn);
  EXPECT_EQ(page().ActiveControl(), &page().mskBookValueNonFarmingLivestock);
}

TEST_F(Page3GridTest, TheSpaceBarEmptiesAnEntryCellAndUpdatesTheTotal) {
  tools().SetText(3, 3, "700");
  page().grdToolsMachineryEquipment_Change(3, 3);
  ASSERT_TRUE(tools().UserFocus());
  // This cell is the label "2019" of the right block, which the space bar must leave alone; the
  // 700 in (3, 3) is then emptied and the total falls to "0".
  tools().SetActiveCell(5, 3);
  tools().TypeText(" ");
  EXPECT_EQ(tools().GetText(5, 3), "2019");
  tools().SetActiveCell(3, 3);
  tools().TypeText(" ");
  EXPECT_EQ(tools().GetText(3, 3), "");
  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "0");
}

TEST_F(Page3GridTest, ToolsGridFocusGoesToTheTopAndOffTheYearColumns) {
  ASSERT_TRUE(page().txtCorpOfficerName.UserFocus());
  // The page must be scrolled down first, or the later check for zero would pass without any
  // scrolling back.
  ASSERT_GT(page().VScroll1.Value(), 0);
  tools().SetActiveCell(5, 4);
  ASSERT_TRUE(tools().UserFocus());
  EXPECT_EQ(page().VScroll1.Value(), 0);
  EXPECT_EQ(tools().ActiveCol(), 2);
  EXPECT_EQ(tools().ActiveRow(), 2);
}

TEST_F(Page3GridTest, PreparerButtonCopiesTheSettingsAndBlanksAnIllegalPhone) {
  frmPreparer& preparer = p().Preparer();
  // Slots 0 and 2 to 7 feed the name, two address lines, city, phone, email and state checked
  // below; the ZIP code comes from its own masked box. The phone in slot 5 has only nine digits,
  // so the page must show the empty mask.
  const char* setup[] = {"Pat Preparer", "Ledger Co", "40 Ledger St", "Suite P",
                         "Annapolis",    "410555010", "p@x.example",  "Varevava"};
  for (int i = 0; i < 8; ++i) preparer.txtSetup[i].SetText(setup[i]);
  preparer.mskPreparerZipCode.SetText("21401");
  page().Command1.UserClick();
  EXPECT_EQ(page().txtPreparerName.Text(), "Pat Preparer");
  EXPECT_EQ(page().txtPreparerAddress1.Text(), "40 Ledger St");
  EXPECT_EQ(page().txtPreparerAddress2.Text(), "Suite P");
  EXPECT_EQ(page().txtPreparerMailingAddressCity.Text(), "Annapolis");
  EXPECT_EQ(page().txtPreparerMailingAddressState.Text(), "Varevava");
  EXPECT_EQ(page().txtPreparerMailingAddressZipCode.Text(), "21401");
  EXPECT_EQ(page().txtPreparerEmailAddress2.Text(), "p@x.example");
  EXPECT_EQ(page().mskPreparerPhoneNo.Text(), "(___) ___-____");
  EXPECT_TRUE(p().Return().ReturnChanged);
  // With ten digits a second click replaces the empty mask, so the button reads the settings
  // afresh and puts the number into the mask's own format.
  preparer.txtSetup[5].SetText("410-555-0101");
  page().Command1.UserClick();
  EXPECT_EQ(page().mskPreparerPhoneNo.Text(), "(410) 555-0101");
}

}  // namespace
}  // namespace varno::individual
