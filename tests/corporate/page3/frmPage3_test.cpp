// Location page 1: the county and town lists, the original-cost grid and its totals, and what the
// page stores into the shown location.
#include "corporate/windows/frmPage3.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "corporate/show_location.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno {
namespace {

using platform::Value;
using platform::ui::vbKeyReturn;
using platform::ui::vbKeySpace;
using testing::TestProgram;

// Each test gets its own started program, because gtest builds a new fixture object per test. The
// accessors look their object up at each call, so shown() follows a test that switches to another
// location halfway.
class Page3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // Tab 4 brings the page forward, so its fields can take the focus.
    p().MainWindow().SSTab1.SetTab(4);
    ASSERT_TRUE(page().Visible());
    // Cleared after the start and the tab change, so that whatever those steps did to the mark
    // cannot satisfy or break a test's own check of it.
    p().Return().ReturnChanged = false;
  }

  Program& p() { return t.program(); }
  corporate::frmPage3& page() { return corporate::frmPage3::Of(p()); }
  clsLocation& shown() { return p().Return().ShownLocation(); }

  // Appends a second location and makes it the shown one.
  clsLocation& ShowSecondLocation() {
    // Locations count from 1: the started return already holds number 1, so the one added here is
    // number 2. It has to be added before the index can point to it.
    clsLocation& second = p().Return().locations().Add();
    second.SetName("Warehouse");
    p().Return().SetShownLocationIndex(2);
    return second;
  }

  // UserPick takes a list position, so tests name the county and let this find where it stands in
  // the list.
  int CountyIndex(const std::string& county) { return page().cboCounty.FindExact(county); }

  // Returns a copy, blank entry included, so a test can hold on to the towns and compare them
  // after a later action on the combo box.
  std::vector<std::string> TownList() {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(page().cboIncorpTown.ListCount()));
    for (int i = 0; i < page().cboIncorpTown.ListCount(); ++i) out.push_back(page().cboIncorpTown.List(i));
    return out;
  }

  // Types into a cell and ends the edit with Enter, as the user does.
  void TypeIntoCell(int col, int row, const std::string& text) {
    // A failed ASSERT ends only this helper: the Enter is skipped, but the calling test runs on to
    // its own checks.
    ASSERT_TRUE(page().grdOriginalCost.UserTypeIntoCell(col, row, text));
    page().grdOriginalCost.PressKey(vbKeyReturn);
  }

  TestProgram t;
};

// ---- Load ----

TEST_F(Page3Test, LoadFillsTheListsLabelsAndZeroTotals) {
  auto& g = page().grdOriginalCost;
  const std::vector<std::string>& counties = p().TaxRateTable.Counties();
  ASSERT_EQ(page().cboCounty.ListCount(), static_cast<int>(counties.size()));
  for (std::size_t i = 0; i < counties.size(); ++i) EXPECT_EQ(page().cboCounty.List(static_cast<int>(i)), counties[i]);
  EXPECT_EQ(page().cboIncorpTown.ListCount(), 0);
  ASSERT_EQ(page().cboYesNoPropertyInIncorporatedTown.ListCount(), 3);
  EXPECT_EQ(page().cboYesNoPropertyInIncorporatedTown.List(2), "");
  const char* years[] = {"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017 & prior", "Totals"};
  // Row 1 holds the headings, hence the offset of 2: row 2 shows years[0], "2024", and row 10
  // shows years[8], "Totals".
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(g.GetText(1, r), years[r - 2]);
  for (int c = 2; c <= 9; ++c) {
    // Entry cells are columns 2 to 8 in rows 2 to 9 and load empty. Column 9 holds the row totals
    // and row 10 the column totals; both load as "0", and they meet in the grand total at 9,10.
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(g.GetText(c, r), (c == 9 || r == 10) ? "0" : "") << c << "," << r;
  }
  EXPECT_EQ(g.GetText(1, 1), "Year Aquired");
  EXPECT_EQ(g.GetText(9, 1), "Total Cost");
  EXPECT_TRUE(page().Frame8.Visible());
  EXPECT_FALSE(page().Frame10.Visible());
  EXPECT_EQ(page().Tag(), "page3");
}

// ---- County and town ----

TEST_F(Page3Test, PickingACountyFillsItsTownsAndClearsTheCustomRate) {
  // The custom rate is kept in two places, the location's property and the return's flag. Both are
  // set first, so that the pick has something to clear in each.
  shown().Let("CustomTaxRate", Value(-1));
  p().Return().CustomTaxRateInUse = true;
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  // A blank entry follows the seven towns, at index 7; picking it means no town.
  const std::vector<std::string> expected = {"Barton", "Cumberland", "Frostburg",   "Lonaconing",
                                             "Luke",   "Midland",    "Westernport", ""};
  EXPECT_EQ(TownList(), expected);
  EXPECT_FALSE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(shown().Get("CustomTaxRate"), Value(0));
  EXPECT_EQ(shown().Get("cboCounty"), Value("ALLEGANY"));
  // After a pick the Tag holds the picked county. Typing leaves both it and the town list alone,
  // so the Tag names the county whose towns are listed.
  EXPECT_EQ(page().cboCounty.Tag(), "ALLEGANY");
  EXPECT_EQ(p().TaxRateTable.CountyName(), "ALLEGANY");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

// The custom rate is set only after the first county and town picks, since those would clear it.
// The second pick of CAROLINE must then count as no change: a refill of the list would also lose
// the chosen town.
TEST_F(Page3Test, PickingTheSameCountyAgainKeepsListAndCustomRate) {
  page().cboCounty.UserPick(CountyIndex("CAROLINE"));
  page().cboIncorpTown.UserPick(1);
  const std::vector<std::string> towns = TownList();
  shown().Let("CustomTaxRate", Value(-1));
  p().Return().CustomTaxRateInUse = true;
  page().cboCounty.UserPick(CountyIndex("CAROLINE"));
  EXPECT_EQ(TownList(), towns);
  EXPECT_EQ(page().cboIncorpTown.Text(), "Federalsburg");
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(shown().Get("CustomTaxRate"), Value(-1));
}

// The town has to go from the record as well as from the box; otherwise the location would be
// stored in ANNE ARUNDEL with Frostburg, a town of ALLEGANY.
TEST_F(Page3Test, ANewCountyEmptiesTheTownInPageAndLocation) {
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  page().cboIncorpTown.UserPick(2);
  ASSERT_EQ(shown().Get("cboIncorpTown"), Value("Frostburg"));
  page().cboCounty.UserPick(CountyIndex("ANNE ARUNDEL"));
  EXPECT_EQ(page().cboIncorpTown.Text(), "");
  EXPECT_EQ(shown().Get("cboIncorpTown"), Value(""));
  EXPECT_EQ(shown().Get("cboCounty"), Value("ANNE ARUNDEL"));
}

TEST_F(Page3Test, PickingATownResetsTheCustomRateOnlyWhenItChanges) {
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  struct Step {
    int pick;
    const char* town;
    bool resets;
  };
  // The steps build on each other: each pick is judged against the town the step before left. The
  // second pick of index 1 finds Cumberland already there and resets nothing, while going from
  // Luke to the blank entry at 7 is a change like the others.
  const Step steps[] = {{1, "Cumberland", true}, {1, "Cumberland", false}, {4, "Luke", true}, {7, "", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.town);
    // Set again for every step, because a step that resets leaves both cleared for the next one.
    shown().Let("CustomTaxRate", Value(-1));
    p().Return().CustomTaxRateInUse = true;
    page().cboIncorpTown.UserPick(s.pick);
    EXPECT_EQ(shown().Get("cboIncorpTown"), Value(s.town));
    EXPECT_EQ(p().Return().CustomTaxRateInUse, !s.resets);
    EXPECT_EQ(shown().Get("CustomTaxRate"), Value(s.resets ? 0 : -1));
  }
}

// Typed text is stored as the county, but the work a pick does is not run: towns, custom rate and
// Tag stay as ALLEGANY left them. The box is emptied first so that the typed letters make up the
// whole text.
TEST_F(Page3Test, TypingACountyStoresItWithoutTheCascade) {
  page().cboCounty.UserPick(CountyIndex("ALLEGANY"));
  const std::vector<std::string> towns = TownList();
  shown().Let("CustomTaxRate", Value(-1));
  p().Return().CustomTaxRateInUse = true;
  page().cboCounty.SetText("");
  page().cboCounty.TypeText("KENT");
  EXPECT_EQ(shown().Get("cboCounty"), Value("KENT"));
  EXPECT_EQ(TownList(), towns);
  EXPECT_TRUE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(page().cboCounty.Tag(), "ALLEGANY");
}

// ---- The original-cost grid ----

struct GridCase {
  const char* name;
  struct Cell {
    int col, row;
    const char* text;
  };
  // Written in this order, with the change routine run after each one, so a cell listed twice is
  // overwritten. The last case uses this to clear a cell that was already totalled.
  std::vector<Cell> cells;
  std::vector<Cell> expected;  // cell texts after the change routine
  // A double holds whole numbers of this size exactly, so the sums past the 32-bit range can be
  // compared for equality.
  double grand;
};

TEST_F(Page3Test, GridTotalsRowsColumnsAndGrandTotal) {
  // Worked through for the second case: row 3 holds 1,000 and 1,234,567, which gives 1,235,567 in
  // column 9. Column 2 holds 1,000 and 2,500, which gives 3,500 in row 10. The grand total is
  // 1,235,567 + 2,500 = 1,238,067.
  const GridCase cases[] = {
      {"two cells of one row",
       {{2, 2, "100"}, {3, 2, "50"}},
       {{9, 2, "150"}, {2, 10, "100"}, {3, 10, "50"}, {9, 10, "150"}},
       150},
      {"thousands separators are ignored",
       {{2, 3, "1,000"}, {2, 4, "2,500"}, {8, 3, "1,234,567"}},
       {{9, 3, "1,235,567"}, {9, 4, "2,500"}, {2, 10, "3,500"}, {8, 10, "1,234,567"}, {9, 10, "1,238,067"}},
       1238067},
      {"sums beyond 32 bits",
       {{2, 2, "99,999,999,999"}, {3, 2, "99,999,999,999"}, {2, 9, "99,999,999,999"}},
       {{9, 2, "199,999,999,998"}, {2, 10, "199,999,999,998"}, {9, 9, "99,999,999,999"}, {9, 10, "299,999,999,997"}},
       299999999997.0},
      {"a cleared cell lowers the totals", {{2, 2, "100"}, {2, 2, ""}}, {{9, 2, "0"}, {2, 10, "0"}, {9, 10, "0"}}, 0},
  };
  for (const GridCase& gc : cases) {
    SCOPED_TRACE(gc.name);
    // Each case gets a program of its own, because cells left from one case would enter the totals
    // of the next. Page and location must therefore be reached through prog here, not through the
    // fixture's accessors.
    TestProgram fresh;
    fresh.Start();
    Program& prog = fresh.program();
    auto& g = corporate::frmPage3::Of(prog).grdOriginalCost;
    for (const auto& c : gc.cells) {
      g.SetText(c.col, c.row, c.text);
      // Column comes first, then row. The cell's text must be in place before this call, as the
      // totals are expected to include it.
      corporate::frmPage3::Of(prog).grdOriginalCost_Change(c.col, c.row);
    }
    clsLocation& loc = prog.Return().locations()(1);
    for (const auto& e : gc.expected) {
      EXPECT_EQ(g.GetText(e.col, e.row), e.text) << e.col << "," << e.row;
    }
    EXPECT_EQ(g.GetValue(9, 10), gc.grand);
    // The location holds the same values: the grand total as a number, the cells as plain text.
    EXPECT_EQ(loc.GetCell("grdOriginalCost", 9, 10), Value(gc.grand));
    // Compared as numbers, so that thousands separators in the grid's text do not matter. The
    // grand total is left out because it was compared above.
    for (const auto& e : gc.expected) {
      if (e.col == 9 && e.row == 10) continue;
      EXPECT_EQ(loc.GetCell("grdOriginalCost", e.col, e.row).ToNumber(), g.GetValue(e.col, e.row));
    }
  }
}

// With the second location shown, typed cells and the totals they cause must all land in that
// record. Entry cells, row totals and column totals are compared as text, the grand total as a
// number.
TEST_F(Page3Test, TypedCellsReachTotalsAndTheShownLocation) {
  clsLocation& second = ShowSecondLocation();
  second.setGrdOriginalCostZeros();
  ZeroLocationPageTotals(p());
  TypeIntoCell(2, 2, "100");
  TypeIntoCell(3, 2, "50");
  auto& g = page().grdOriginalCost;
  EXPECT_EQ(g.GetText(9, 2), "150");
  EXPECT_EQ(g.GetText(2, 10), "100");
  EXPECT_EQ(g.GetText(3, 10), "50");
  EXPECT_EQ(g.GetText(9, 10), "150");
  EXPECT_EQ(second.GetCell("grdOriginalCost", 2, 2), Value("100"));
  EXPECT_EQ(second.GetCell("grdOriginalCost", 3, 2), Value("50"));
  EXPECT_EQ(second.GetCell("grdOriginalCost", 9, 2), Value("150"));
  EXPECT_EQ(second.GetCell("grdOriginalCost", 3, 10), Value("50"));
  EXPECT_EQ(second.GetCell("grdOriginalCost", 9, 10), Value(150));
  EXPECT_TRUE(p().Return().ReturnChanged);
  // The first location is untouched.
  EXPECT_TRUE(p().Return().locations()(1).GetCell("grdOriginalCost", 2, 2).IsEmpty());
}

// The grid routine differs here from the page's fields, which store nothing while tracking is off.
// Cells and totals still reach the location; only the changed mark is held back.
TEST_F(Page3Test, GridRoutineStoresEvenWithTrackingOff) {
  p().Return().TrackingEnabled = false;
  page().grdOriginalCost.SetText(4, 5, "700");
  page().grdOriginalCost_Change(4, 5);
  EXPECT_EQ(shown().GetCell("grdOriginalCost", 4, 5), Value("700"));
  EXPECT_EQ(shown().GetCell("grdOriginalCost", 9, 5), Value("700"));
  EXPECT_EQ(shown().GetCell("grdOriginalCost", 9, 10), Value(700));
  EXPECT_FALSE(p().Return().ReturnChanged);
}

TEST_F(Page3Test, HeadingAndLabelChangesDoNothing) {
  // The pairs are column, row: a year label in column 1 and a heading in row 1. Neither may mark
  // the return.
  for (auto cell : {std::pair{1, 5}, std::pair{5, 1}}) {
    page().grdOriginalCost_Change(cell.first, cell.second);
    EXPECT_FALSE(p().Return().ReturnChanged);
  }
  EXPECT_TRUE(shown().GetCell("grdOriginalCost", 5, 1).IsEmpty());
}

// Enter on the totals row of column 5 goes to row 2 of column 6, past the heading row. Column 8 is
// the last entry column, so Enter at its foot gives up the focus instead of walking into the
// totals column.
TEST_F(Page3Test, EnterWalksColumnsAndLeavesAfterTheLast) {
  auto& g = page().grdOriginalCost;
  ASSERT_TRUE(g.UserClickCell(5, 10));
  g.PressKey(vbKeyReturn);
  EXPECT_EQ(g.ActiveCol(), 6);
  EXPECT_EQ(g.ActiveRow(), 2);
  EXPECT_EQ(g.CellBackColor(6, 2), 0xFFFF00);
  ASSERT_TRUE(g.UserClickCell(8, 10));
  g.PressKey(vbKeyReturn);
  EXPECT_FALSE(g.HasFocus());
}

// Space on the row total leaves its 100 standing. On the entry cell it empties the text, stores
// the empty text in the location and brings the row and grand totals back to "0".
TEST_F(Page3Test, SpaceClearsAnEntryCellButNotATotal) {
  auto& g = page().grdOriginalCost;
  TypeIntoCell(2, 2, "100");
  ASSERT_TRUE(g.UserClickCell(9, 2));
  g.TypeChar(vbKeySpace);
  EXPECT_EQ(g.GetText(9, 2), "100");
  ASSERT_TRUE(g.UserClickCell(2, 2));
  g.TypeChar(vbKeySpace);
  EXPECT_EQ(g.GetText(2, 2), "");
  EXPECT_EQ(g.GetText(9, 2), "0");
  EXPECT_EQ(g.GetText(9, 10), "0");
  EXPECT_EQ(shown().GetCell("grdOriginalCost", 2, 2), Value(""));
  // Page 2's grid warns when space is pressed on a row total; this grid ignores the key without a
  // message.
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// ---- Fields and the shown location ----

struct Page3Field {
  const char* control;
  // The name the location stores the value under. For the masked boxes it is the control's name
  // without "msk"; the text boxes use the same name for both.
  const char* property;
  const char* typed;
};
// Shared by the test that types with tracking on and the one that writes with tracking off, so a
// row added here is checked both ways.
const Page3Field kPage3Fields[] = {
    {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress1", "12 Main Street"},
    {"txtPhysicalPropertyCity", "txtPhysicalPropertyCity", "Dover"},
    {"txtPhysicalPropertyZipcode", "txtPhysicalPropertyZipcode", "21201"},
    {"txtDescribeBGProp2", "txtDescribeBGProp2", "Shelving"},
    {"mskDollarAmountAverageCommercialInventory", "DollarAmountAverageCommercialInventory", "12345"},
    {"mskDollarAmountAverageCostSupplies", "DollarAmountAverageCostSupplies", "800"},
    {"mskDollarAmountAverageManfacturingRandD", "DollarAmountAverageManfacturingRandD", "42"},
};

// Showing the second location makes a store into the wrong record visible: the first one's
// property must stay empty for each field.
TEST_F(Page3Test, TypingStoresIntoTheShownLocationWhileTracking) {
  clsLocation& second = ShowSecondLocation();
  for (const Page3Field& f : kPage3Fields) {
    SCOPED_TRACE(f.control);
    // Cleared for each field, since the mark left by the first would otherwise hide a later field
    // that fails to set it.
    p().Return().ReturnChanged = false;
    platform::ui::Control& box = page().ControlByName(f.control);
    ASSERT_TRUE(box.TypeText(f.typed));
    EXPECT_EQ(second.Get(f.property), Value(f.typed));
    EXPECT_TRUE(p().Return().locations()(1).Get(f.property).IsEmpty());
    EXPECT_TRUE(p().Return().ReturnChanged);
  }
}

// Turning tracking off is what lets code fill the page without writing back. If these writes were
// stored, they would alter the shown location and mark the return changed.
TEST_F(Page3Test, CodeWritesWithTrackingOffStoreNothing) {
  p().Return().TrackingEnabled = false;
  for (const Page3Field& f : kPage3Fields) {
    SCOPED_TRACE(f.control);
    // Writes through the control's default property, so one loop serves text boxes and masked
    // boxes alike.
    page().ControlByName(f.control).SetDefaultValue(Value(f.typed));
    EXPECT_TRUE(shown().Get(f.property).IsEmpty());
  }
  page().chkLocationChange.SetValue(1);
  page().cboCounty.SetText("KENT");
  EXPECT_TRUE(shown().Get("chkLocationChange").IsEmpty());
  EXPECT_TRUE(shown().Get("cboCounty").IsEmpty());
  EXPECT_FALSE(p().Return().ReturnChanged);
}

// The location keeps the check box's number, 1 for ticked and 0 for cleared. Clearing the box
// stores a 0; it does not remove the value.
TEST_F(Page3Test, ATickStoresTheCheckValue) {
  page().chkLocationChange.UserClick();
  EXPECT_EQ(shown().Get("chkLocationChange"), Value(1));
  page().chkLocationChange.UserClick();
  EXPECT_EQ(shown().Get("chkLocationChange"), Value(0));
  // "x" does not tick the box on this page.
  page().chkLocationChange.TypeChar('x');
  EXPECT_EQ(page().chkLocationChange.Value(), 0);
}

// Values set by code are stored too as long as tracking is on. The date keeps its slashes, and the
// combo box stores the text of the chosen entry, "Yes", not its index 0.
TEST_F(Page3Test, HiddenBoxesStoreUnderTheirProperties) {
  page().mskDateOpeningCommercialInventory.SetText("02/03/2024");
  page().mskDollarAmountClosingManfacturingRandD.SetText("77");
  page().cboYesNoPropertyInIncorporatedTown.SetListIndex(0);
  EXPECT_EQ(shown().Get("DateOpeningCommercialInventory"), Value("02/03/2024"));
  EXPECT_EQ(shown().Get("DollarAmountClosingManfacturingRandD"), Value("77"));
  EXPECT_EQ(shown().Get("cboYesNoPropertyInIncorporatedTown"), Value("Yes"));
}

TEST_F(Page3Test, TheBGButtonBringsItsNoteWindowForward) {
  // The window has to start hidden, or finding it visible after the click would prove nothing.
  // Being visible does not show that it is in front, so the active form is compared with it by
  // address as well.
  PageWindow& note = p().Windows().Window("frmNoteBGPropertyDescription");
  ASSERT_FALSE(note.Visible());
  page().cmdFrmNoteBGPropertyDescription.UserClick();
  EXPECT_TRUE(note.Visible());
  EXPECT_EQ(p().MainWindow().ActiveForm(), static_cast<platform::ui::Form*>(&note));
}

// Asks the page for the property name of each of its controls and looks that name up in a bare
// record. An empty name means the control is not saved, so it is passed over.
TEST_F(Page3Test, EveryPropertyOfThePageIsAMemberOfTheRecord) {
  clsLocation loc;
  int saved = 0;
  for (platform::ui::Control* c : page().Controls()) {
    std::string property = corporate::frmPage3::LocationProperty(c->Name());
    if (property.empty()) continue;
    ++saved;
    EXPECT_TRUE(loc.HasProperty(property)) << c->Name();
  }
  // Guards the loop above, which would pass without checking anything if every name came back
  // empty. Adding or removing a saved control changes this count.
  EXPECT_EQ(saved, 24);
}

}  // namespace
}  // namespace varno
