// The hidden "New" grids of location page 2 as a user would reach them, and the other hidden
// buttons of the location and section windows: the older inventory block of location page 1 and
// Section VI's gross-sales button.
#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmSectionVI.h"
#include "page4_fixture.h"
#include "support/colors.h"
#include "support/reveal.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using testing::RevealControl;

using HiddenNewGridsTest = Page4Test;

TEST_F(HiddenNewGridsTest, FocusPutsTheToolsGridCursorOnItsFirstEntryCell) {
  Grid& g = page().grdToolsMachineryEquipmentNew;
  RevealControl(g);
  // Cursor and scroll bar are first put far from where they should end, so that both resets on
  // focus can be seen.
  g.SetActiveCell(4, 7);
  page().VScroll1.SetValue(page().VScroll1.Max());
  ASSERT_TRUE(g.UserFocus());
  EXPECT_EQ(Cursor(g), "2,2");
  EXPECT_EQ(page().VScroll1.Value(), 0);
  // BackColor is read for the cell chosen with SetCol and SetRow, so (2, 2) is chosen before the
  // highlight is checked.
  g.SetCol(2);
  g.SetRow(2);
  EXPECT_EQ(g.BackColor(), testing::kCyan);
}

TEST_F(HiddenNewGridsTest, SpaceOnTheToolsGridEmptiesEntryAndLabelCellsButNoTotal) {
  Grid& g = page().grdToolsMachineryEquipmentNew;
  RevealControl(g);
  ASSERT_TRUE(g.UserFocus());
  struct Case {
    int col, row;
    bool emptied;
    bool beeps;
  };
  // Totals ignore the space without a sound. A year label is not protected from it: the label is
  // emptied, and a beep is given as well.
  const Case cases[] = {
      {3, 4, true, false},    // an entry cell: emptied, totals follow
      {5, 4, false, false},   // the row total
      {3, 10, false, false},  // the column total
      {1, 4, true, true},     // a year label
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    // The first case empties this cell, so the 700 and its totals are put back before each one.
    // That also gives the total cells something to lose.
    g.SetText(3, 4, "700");
    page().grdToolsMachineryEquipmentNew_Change(3, 4);
    ASSERT_EQ(g.GetText(5, 4), "700");
    const std::string before = g.GetText(c.col, c.row);
    // A cell that was empty to begin with would make the check for emptying meaningless.
    ASSERT_FALSE(before.empty());
    // The beep counter runs on through the whole test, so only the difference made by this one key
    // is compared.
    const int beeps = t.dialogs().Beeps();
    g.SetActiveCell(c.col, c.row);
    g.TypeChar(' ');
    EXPECT_EQ(g.GetText(c.col, c.row).empty(), c.emptied);
    EXPECT_EQ(t.dialogs().Beeps() - beeps, c.beeps ? 1 : 0);
    // Emptying the cell by key must recompute the row as well, taking its total from 700 to "0".
    if (c.col == 3 && c.row == 4) {
      EXPECT_EQ(g.GetText(5, 4), "0");
    }
  }
}

// As in the tools grid, taking the focus moves the cursor to (2, 2), even from (2, 4) in the same
// column.
TEST_F(HiddenNewGridsTest, FocusOnTheVehiclesGridStartsAnEntryCursorAtItsFirstCell) {
  Grid& g = page().grdVehiclesWithInterchangeableRegistrationNew;
  RevealControl(g);
  g.SetActiveCell(2, 4);
  ASSERT_TRUE(g.UserFocus());
  EXPECT_EQ(Cursor(g), "2,2");
}

TEST_F(HiddenNewGridsTest, SectionVIsButtonCopiesPage1sGrossSalesEvenWhenEmpty) {
  frmSectionVI& vi = t->Windows().WindowAs<frmSectionVI>("frmSectionVI");
  frmPage1& p1 = frmPage1::Of(t.program());
  RevealControl(vi.cmdGetTotalGrossSales);
  for (const char* amount : {"125000", ""}) {
    SCOPED_TRACE(amount);
    vi.mskTotalGrossSales.SetText("999");
    p1.mskTotalGrossSales.SetText(amount);
    // The 999 is written again after page 1's amount, so the button surely has an old value to
    // replace. With page 1 empty, the copy has to blank the box and not leave the 999.
    vi.mskTotalGrossSales.SetText("999");
    t->MainWindow().SSTab1.UserSelectTab(3);
    vi.cmdGetTotalGrossSales.UserClick();
    EXPECT_EQ(vi.mskTotalGrossSales.Text(), p1.mskTotalGrossSales.Text());
  }
}

TEST_F(HiddenNewGridsTest, TheOlderInventoryBlockPaintsAndKeepsItsDigitsOnly) {
  t->MainWindow().SSTab1.UserSelectTab(4);
  frmPage3& p3 = frmPage3::Of(t.program());
  MaskEdBox& amount = p3.mskDollarAmountClosingCommercialInventory;
  RevealControl(amount);
  ASSERT_TRUE(amount.UserFocus());
  EXPECT_EQ(amount.BackColor(), testing::kCyan);
  // The answer is set before typing, because the letter raises a message box during TypeText. The
  // digits 1 and 2 come first and are accepted.
  t.dialogs().AnswerMsgBox(vbOK);
  amount.TypeText("12a");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n A number between 0 and 9 ");
}

}  // namespace
}  // namespace varno::corporate
