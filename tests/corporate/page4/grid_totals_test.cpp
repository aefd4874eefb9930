// Totals of the location page-2 grids and of the question-8 grid: what is summed, what is skipped,
// how a total is shown, and that the sums hold in 64 bits.
#include <cstdint>
#include <vector>

#include "corporate/page4/page4_fixture.h"
#include "corporate/windows/grid_cells.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// One value put into a grid by code before its change routine is called.
struct CellWrite {
  int col;
  int row;
  std::string text;
};

TEST(LocationGridFormat, TotalsAndRegrouping) {
  struct Case {
    std::int64_t total;
    std::string shown;
  };
  // Separators begin at 1000. A negative total is shown without them, so -1234 stays "-1234",
  // unlike in RegroupAmount below, which gives "-1,234".
  const Case totals[] = {{0, "0"},         {1, "1"},
                         {2, "2"},         {999, "999"},
                         {1000, "1,000"},  {1234567, "1,234,567"},
                         {-1234, "-1234"}, {INT64_MAX, "9,223,372,036,854,775,807"}};
  for (const Case& c : totals) EXPECT_EQ(location_grid::FormatTotal(c.total), c.shown) << c.total;

  struct Regroup {
    std::string in;
    std::string out;
  };
  // Regrouping text that is already grouped must change nothing, and empty text or text that is no
  // number comes back as it was.
  const Regroup regroups[] = {
      {"", ""},           {"0", "0"},          {"1234", "1,234"},
      {"1,234", "1,234"}, {"-1234", "-1,234"}, {"9223372036854775807", "9,223,372,036,854,775,807"},
      {"abc", "abc"}};
  for (const Regroup& r : regroups) EXPECT_EQ(location_grid::RegroupAmount(r.in), r.out) << r.in;

  // At either end of the 64-bit range the sum stays at the limit instead of wrapping round to the
  // other sign.
  EXPECT_EQ(grid_cells::SaturatingAdd(INT64_MAX, 5), INT64_MAX);
  EXPECT_EQ(grid_cells::SaturatingAdd(INT64_MIN, -5), INT64_MIN);
  EXPECT_EQ(grid_cells::SaturatingAdd(40, 2), 42);
}

// The cases share one grid. Each clears the entry cells, writes its own and calls the change
// routine once, which sums the whole grid whatever cell it is given.
TEST_F(Page4Test, QuestionFiveTotalSkipsYearColumns) {
  struct Case {
    const char* what;
    std::vector<CellWrite> cells;
    bool fillAtLimit;  // every entry cell holds 99,999,999,999
    std::string total;
  };
  // Worked sums: 1,000 + 2000 + 1 gives 3,001 with or without typed separators; "abc" counts as 0
  // and "12abc" as 12; 24 cells of 99,999,999,999 give 2,399,999,999,976, far more than 32 bits
  // can hold.
  const Case cases[] = {
      {"empty grid", {}, false, "0"},
      {"one cell", {{2, 2, "500"}}, false, "500"},
      {"both halves", {{2, 2, "1,000"}, {8, 5, "2000"}, {6, 3, "1"}}, false, "3,001"},
      {"separators typed", {{3, 4, "1,234,567"}}, false, "1,234,567"},
      {"year columns and headings are not summed",
       {{1, 2, "999"}, {5, 3, "999"}, {4, 1, "999"}, {7, 2, "1"}},
       false,
       "1"},
      {"text counts by its leading number", {{2, 2, "abc"}, {3, 2, "12abc"}}, false, "12"},
      {"beyond 32 bits", {}, true, "2,399,999,999,976"},
  };
  Grid& g = page().grdToolsMachineryEquipment;
  for (const Case& c : cases) {
    // Two ranges are cleared so that the years in column 5 survive. The 999s that one case writes
    // into year and heading cells are therefore not cleared, and the later cases also prove that
    // they are not summed.
    g.ClearRange(2, 2, 4, 5);
    g.ClearRange(6, 2, 8, 5);
    for (const CellWrite& w : c.cells) g.SetText(w.col, w.row, w.text);
    for (int r = 2; r <= 5 && c.fillAtLimit; ++r)
      for (int col : {2, 3, 4, 6, 7, 8}) g.SetText(col, r, "99999999999");
    // SetText raises no change, so without this call the box would keep the total of the case
    // before.
    page().grdToolsMachineryEquipment_Change(2, 2);
    EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), c.total) << c.what;
  }
}

// The same rule for the smaller grid: only columns 2 and 4 in rows 2 and 3 count. The 5000s in
// columns 1 and 3 and in the heading row leave a total of 7, and two cells at 99,999,999,999 give
// 199,999,999,998.
TEST_F(Page4Test, QuestionSixTotalSkipsYearColumns) {
  struct Case {
    std::vector<CellWrite> cells;
    std::string total;
  };
  const Case cases[] = {
      {{}, "0"},
      {{{2, 2, "10"}, {2, 3, "20"}, {4, 2, "30"}, {4, 3, "40"}}, "100"},
      {{{1, 2, "5000"}, {3, 3, "5000"}, {2, 1, "5000"}, {4, 3, "7"}}, "7"},
      {{{2, 2, "99999999999"}, {4, 3, "99999999999"}}, "199,999,999,998"},
  };
  Grid& g = page().grdVehiclesWithInterchangeableRegistration;
  for (const Case& c : cases) {
    // Column 3 is left out of the clearing because it holds years, as column 5 does in the
    // question 5 grid.
    g.ClearRange(2, 2, 2, 3);
    g.ClearRange(4, 2, 4, 3);
    for (const CellWrite& w : c.cells) g.SetText(w.col, w.row, w.text);
    page().grdVehiclesWithInterchangeableRegistration_Change(2, 2);
    EXPECT_EQ(page().txtTotalVehiclesWithInterchangeableRegistration.Text(), c.total);
  }
}

// These grids tell an empty row from a row of zeros: with nothing entered the total is blank, and
// with at least one 0 entered it is "0".
TEST_F(Page4Test, OneRowGridTotals) {
  struct Case {
    std::vector<CellWrite> cells;
    std::string total;
  };
  const Case cases[] = {
      {{}, ""},                           // an empty row shows no total
      {{{2, 2, "0"}, {9, 2, "0"}}, "0"},  // a row of zeros keeps 0
      {{{2, 2, "100"}, {9, 2, "1,000"}}, "1,100"},
      {{{1, 2, "777"}, {5, 2, "3"}}, "3"},  // the caption cell is not summed
  };
  // All five grids go through the same routine, which gets the grid as an argument and writes the
  // total into that grid's column 10.
  for (Grid* g : {&page().grdToolsMachinery, &page().grdVehicles, &page().grdOtherPersonalProperty,
                  &page().grdPropertyOwnedByOthersUsedByBusiness, &page().grdPropertyOwnedByBusinessUsedByOthers}) {
    for (const Case& c : cases) {
      // The range includes the total in column 10, so a total left from the case before cannot
      // stand in for the blank one expected of an empty row.
      g->ClearRange(2, 2, 10, 2);
      // Column 1 holds a text caption, and in the last case the number 777. Neither may reach the
      // total.
      g->SetText(1, 2, "Original Cost");
      for (const CellWrite& w : c.cells) g->SetText(w.col, w.row, w.text);
      page().grdTwoRowsChange(*g, 2, 2);
      EXPECT_EQ(g->GetText(10, 2), c.total) << g->Name();
    }
  }
}

// A change reported for row 1 ends before any work is done: the 40 already in row 2 gives no
// total, and the return is not marked as changed.
TEST_F(Page4Test, OneRowGridHeadingChangeDoesNothing) {
  Grid& g = page().grdVehicles;
  g.SetText(3, 2, "40");
  page().grdTwoRowsChange(g, 3, 1);
  EXPECT_EQ(g.GetText(10, 2), "");
  EXPECT_FALSE(t->Return().ReturnChanged);
}

TEST_F(Page4Test, NewGridsTotals) {
  Grid& tn = page().grdToolsMachineryEquipmentNew;
  tn.SetText(2, 2, "10");
  tn.SetText(3, 2, "20");
  tn.SetText(4, 9, "30");
  tn.SetText(2, 5, "1,000");
  // One call fills every row total in column 5, every column total in row 10 and the grand total
  // in (5, 10), not only those of cell (2, 2).
  page().grdToolsMachineryEquipmentNew_Change(2, 2);
  struct Expect {
    int col;
    int row;
    std::string text;
  };
  // Column 2 is 10 + 1,000 = 1,010 and row 2 is 10 + 20 = 30; with the 30 in (4, 9) the grand
  // total is 1,060. Row 3 has no entries and shows "0", not a blank.
  const Expect tools[] = {{2, 10, "1,010"}, {3, 10, "20"},   {4, 10, "30"}, {5, 10, "1,060"},
                          {5, 2, "30"},     {5, 5, "1,000"}, {5, 9, "30"},  {5, 3, "0"}};
  for (const Expect& e : tools) EXPECT_EQ(tn.GetText(e.col, e.row), e.text) << e.col << "," << e.row;
  // The grand total of this grid also goes to the page's question 5 total box, the one the visible
  // grid writes to.
  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "1,060");

  Grid& vn = page().grdVehiclesWithInterchangeableRegistrationNew;
  vn.SetText(2, 2, "5");
  vn.SetText(2, 5, "7");
  // This grid has its total under the column, in row 6: 5 + 7 = 12.
  page().grdVehiclesWithInterchangeableRegistrationNew_Change(2, 2);
  EXPECT_EQ(vn.GetText(2, 6), "12");
}

TEST_F(Page4Test, QuestionEightGridRowColumnAndGrandTotals) {
  Grid& g = grid8().grdOtherPersonalPropertyNew;
  struct Step {
    CellWrite cell;
    std::string rowTotal;     // (9, row)
    std::string columnTotal;  // (col, 10)
    std::string grand;        // (9, 10)
  };
  // The steps build on each other in one grid. After the third, column 3 is 50 + 1,000 = 1,050 and
  // the grand total 1,150; the fourth adds 99,999,999,999 for 100,000,001,149. Clearing (2, 2)
  // then takes away 100, leaving 50 in row 2 and 0 in column 2.
  const Step steps[] = {
      {{2, 2, "100"}, "100", "100", "100"},
      {{3, 2, "50"}, "150", "50", "150"},
      {{3, 9, "1,000"}, "1,000", "1,050", "1,150"},
      {{8, 5, "99999999999"}, "99,999,999,999", "99,999,999,999", "100,000,001,149"},
      {{2, 2, ""}, "50", "0", "100,000,001,049"},
  };
  for (const Step& s : steps) {
    g.SetText(s.cell.col, s.cell.row, s.cell.text);
    grid8().grdOtherPersonalPropertyNew_Change(s.cell.col, s.cell.row);
    EXPECT_EQ(g.GetText(9, s.cell.row), s.rowTotal) << s.cell.text;
    EXPECT_EQ(g.GetText(s.cell.col, 10), s.columnTotal) << s.cell.text;
    EXPECT_EQ(g.GetText(9, 10), s.grand) << s.cell.text;
  }
  // A change in the year column or the heading row computes nothing.
  g.SetText(4, 4, "5");
  // Row 4 now holds a 5 that no change has counted. Its total must still read "0" after these two
  // calls, which shows that both returned without computing.
  grid8().grdOtherPersonalPropertyNew_Change(1, 4);
  grid8().grdOtherPersonalPropertyNew_Change(4, 1);
  EXPECT_EQ(g.GetText(9, 4), "0");
  // A total typed over is replaced by the computed total.
  g.SetText(9, 2, "123456");
  // Unlike the year column, the total column does cause a recomputation, so the typed 123456 gives
  // way to the 50 still entered in row 2.
  grid8().grdOtherPersonalPropertyNew_Change(9, 2);
  EXPECT_EQ(g.GetText(9, 2), "50");
}

TEST_F(Page4Test, QuestionEightGridLayout) {
  Grid& g = grid8().grdOtherPersonalPropertyNew;
  EXPECT_EQ(g.MaxCols(), 9);
  EXPECT_EQ(g.MaxRows(), 10);
  const char* headings[] = {"Year Aquired", "A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(g.GetText(c, 1), headings[c - 1]);
  EXPECT_EQ(g.GetText(1, 2), "2024");
  EXPECT_EQ(g.GetText(1, 8), "2018");
  EXPECT_EQ(g.GetText(1, 9), "2017 & prior");
  EXPECT_EQ(g.GetText(1, 10), "Totals");
  // Lock and colour must agree in all 90 cells: the 56 entry cells are open and white, and
  // headings, years and totals are locked and grey.
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 10; ++r) {
      const bool entry = c >= 2 && c <= 8 && r >= 2 && r <= 9;
      EXPECT_EQ(g.Locked(c, r), !entry) << c << "," << r;
      EXPECT_EQ(g.CellBackColor(c, r), entry ? 0xFFFFFF : 0xC0C0C0) << c << "," << r;
    }
  }
  EXPECT_EQ(grid8().Caption(), "Other Personal Property Question 8 Grid");
  EXPECT_EQ(grid8().Tag(), "schedule8grid");
  EXPECT_EQ(grid8().cmdCarryBackQuestion8Total.Caption(), "Done - Carry back grand total");
  EXPECT_EQ(grid8().cmdDONOTCarryBackQuestion8Total.Caption(), "Done - DO NOT Carry back grand total");
}

TEST_F(Page4Test, PageGridLayouts) {
  struct Layout {
    Grid* grid;
    int cols;
    int rows;
    // The page's own test for an entry cell. It is compared with the lock and colour of each cell,
    // so changing the rule without changing the grid's set-up, or the other way round, fails here.
    bool (*entry)(int, int);
  };
  const Layout layouts[] = {
      {&page().grdToolsMachineryEquipment, 8, 5, &frmPage4::IsToolsEntryCell},
      {&page().grdVehiclesWithInterchangeableRegistration, 4, 3, &frmPage4::IsVehiclesEntryCell},
      {&page().grdToolsMachinery, 10, 2, &frmPage4::IsOneRowEntryCell},
      {&page().grdOtherPersonalProperty, 10, 2, &frmPage4::IsOneRowEntryCell},
  };
  for (const Layout& l : layouts) {
    EXPECT_EQ(l.grid->MaxCols(), l.cols) << l.grid->Name();
    EXPECT_EQ(l.grid->MaxRows(), l.rows) << l.grid->Name();
    // The expected values come from the page's rule itself, so a wrong rule matched by a wrong
    // grid would go unnoticed. The count checks it independently: 6 columns by 4 rows is 24, and 2
    // by 2 is 4.
    int entries = 0;
    for (int c = 1; c <= l.cols; ++c) {
      for (int r = 1; r <= l.rows; ++r) {
        const bool entry = l.entry(c, r);
        entries += entry ? 1 : 0;
        EXPECT_EQ(l.grid->Locked(c, r), !entry) << l.grid->Name() << " " << c << "," << r;
        // Entry cells are white; the cursor of a focused grid is highlighted.
        const bool cursor = l.grid->HasFocus() && c == l.grid->ActiveCol() && r == l.grid->ActiveRow();
        // Grey is decided first, so a cursor on a locked cell is never expected to be highlighted.
        const long expected = !entry ? 0xC0C0C0 : cursor ? 0xFFFF00 : 0xFFFFFF;
        EXPECT_EQ(l.grid->CellBackColor(c, r), expected) << l.grid->Name() << " " << c << "," << r;
      }
    }
    if (l.cols == 8) {
      EXPECT_EQ(entries, 24);
    }
    if (l.cols == 4) {
      EXPECT_EQ(entries, 4);
    }
  }
  Grid& q5 = page().grdToolsMachineryEquipment;
  const char* q5Row1[] = {"Year Acquired", "A", "C", "D", "Year Acquired", "A", "C", "D"};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(q5.GetText(c, 1), q5Row1[c - 1]);
  const char* q5Years[] = {"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017 & Prior"};
  // The years run down the left half and go on in the right: row 2 has 2024 in column 1 and, four
  // places further in the list, 2020 in column 5.
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(q5.GetText(1, r), q5Years[r - 2]);
    EXPECT_EQ(q5.GetText(5, r), q5Years[r + 2]);
  }
  Grid& q6 = page().grdVehiclesWithInterchangeableRegistration;
  EXPECT_EQ(q6.GetText(1, 2), "2024");
  EXPECT_EQ(q6.GetText(1, 3), "2023");
  EXPECT_EQ(q6.GetText(3, 2), "2022");
  EXPECT_EQ(q6.GetText(3, 3), "2021 & prior");
  Grid& one = page().grdVehicles;
  EXPECT_EQ(one.GetText(2, 1), "2024");
  EXPECT_EQ(one.GetText(8, 1), "2018");
  EXPECT_EQ(one.GetText(9, 1), "2017 & Prior");
  EXPECT_EQ(one.GetText(10, 1), "Total Cost");
  // The last label is worded differently from grid to grid, with "Prior" or "prior" and here a
  // leading space. The comparison is exact, so these differences must be kept.
  EXPECT_EQ(page().grdVehiclesWithInterchangeableRegistrationNew.GetText(1, 5), " 2021 & Prior");
  EXPECT_EQ(page().grdToolsMachineryEquipmentNew.GetText(1, 9), "2017 & prior");
}

}  // namespace
}  // namespace varno::corporate
