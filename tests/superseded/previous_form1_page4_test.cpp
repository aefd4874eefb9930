// The previous edition's page 4 as printed: questions 5 to 10 where the page puts them, the grids' cells in their
// columns, the zero rule of the vehicle total and of the amounts of questions 7 to 10, and the unfinished page with its
// empty grid.
#include "superseded/previous_form1_page4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmPage4.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "superseded/previous_pages_test_support.h"
#include "support/printed_rows.h"

namespace varno::superseded {
namespace {

// Two printing functions are tested with this fixture: Print() draws the finished page, and the
// last test calls the unfinished page's function itself. Both draw from the same program and
// windows.
class PreviousPage4Test : public PreviousPageTest {
 protected:
  corporate::frmPage4& window() { return corporate::frmPage4::Of(program()); }
  // The tick box belongs to the print dialog and not to page 4, and it has to be set before
  // printing for the zero rule to follow it.
  void SetPrintWithoutNone(bool ticked) {
    printing::frmVARNO::Of(program()).chkblankform.SetValue(ticked ? platform::ui::vbChecked
                                                                   : platform::ui::vbUnchecked);
  }
  void Print() { PrintForm1Page4Old(program(), target); }

  // Shared by Print() and the checks of one test. Tests that print twice record the second page
  // separately, so that counts and comparisons do not mix the two.
  pp::RecordingTarget target;
};

TEST_F(PreviousPage4Test, FixedTextsStandWhereThePageSays) {
  Print();
  const PageFactors f = FrameFactors(target, false);
  const double ff = f.font;
  const pp::FontSpec q = Arial(9.3 * ff), table = Arial(8.06 * ff);
  const std::string q5 = "5. For all assets that you have as of JANUARY 1, 2024:";
  using Row = testing::PrintedRow;
  // Where bold words sit inside a sentence, each run is a text of its own and starts where the run
  // before it ends: "tools," begins at 39 times f.x plus the width of the words before it. That
  // width is not multiplied again, because the font it is measured in is already scaled.
  const Row rows[] = {
      {q5, CentredX(q, 28, 135.5, q5, f.x), 33 * f.y, 9.3 * ff, false},
      {"Provide the original cost by year of acquisition for any ", 39 * f.x, 37 * f.y, 9.3 * ff, false},
      {"tools,", 39 * f.x + WidthMm(q, "Provide the original cost by year of acquisition for any "), 37 * f.y, 9.3 * ff,
       true},
      {"research & development", 43 * f.x, 45 * f.y, 9.3 * ff, true},
      {"Category D", CentredX(table, 92.5, 114, "Category D", f.x), TopOnLine(62, table, f.y), 8.06 * ff, false},
      {"2017 & Prior", CentredX(table, 28, 49.5, "2017 & Prior", f.x), TopOnLine(162, table, f.y), 8.06 * ff, false},
      {"Describe property identified in C and D above:", 30 * f.x, 176.5 * f.y, 8.06 * ff, false},
      {"vehicles", 150 * f.x + WidthMm(q, "of acquisition for any "), 45 * f.y, 9.3 * ff, true},
      {"unregistered vehicles", CentredX(Arial(9.3 * ff, true), 143.5, 199.5, "unregistered vehicles", f.x), 57 * f.y,
       9.3 * ff, true},
      {"2021 & Prior", CentredX(table, 143.5, 168.5, "2021 & Prior", f.x), TopOnLine(114, table, f.y), 8.06 * ff,
       false},
      {"Report all dealer, recycler, finance company,",
       CentredX(Arial(7.44 * ff), 143.5, 199.5, "Report all dealer, recycler, finance company,", f.x), 129 * f.y,
       7.44 * ff, false},
      {"JANUARY 1, 2024:", CentredX(q, 143.5, 199.5, "JANUARY 1, 2024:", f.x), 153 * f.y + 2 * HeightMm(q), 9.3 * ff,
       false},
      {"Market Value", CentredX(table, 143.5, 168.5, "Market Value", f.x), TopOnLine(193, table, f.y), 8.06 * ff,
       false},
      {"8. Other personal property:", 30 * f.x, 203 * f.y, 9.3 * ff, true},
      {"10. Property owned by the business, used by others as lessee or otherwise:", 30 * f.x, 229 * f.y, 9.3 * ff,
       true},
      {"manufacturing cost.", 30 * f.x, 229 * f.y + HeightMm(Arial(9.3 * ff, true)) + 3 * HeightMm(table), 8.06 * ff,
       false},
  };
  // Lower lines of a block are placed by font height from the scaled top of the first line.
  // "JANUARY 1, 2024:" is the third line of its block, so it stands two line heights below 153,
  // and "manufacturing cost." comes one bold heading and three smaller lines below 229.
  testing::ExpectPrintedRows(target, rows);
  EXPECT_EQ(target.FindAllText("Total Cost:").size(), 3u);
  EXPECT_EQ(target.FindAllText("Acquired In").size(), 12u);  // 2024 to 2017, and 2024 to 2021
  const DrawnShapes shapes{target, f};
  // The filled corner covers the head of question 5's year column. The second filled box is the
  // band across question 6's full width, directly under its last row at 128.
  const pp::DrawOp* corner = shapes.Find(pp::OpKind::Box, 28, 56, 49.5, 68);
  ASSERT_NE(corner, nullptr);
  EXPECT_TRUE(corner->filled);
  const pp::DrawOp* band = shapes.Find(pp::OpKind::Box, 143.5, 128, 199.5, 140);
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->filled);
  EXPECT_TRUE(shapes.HasBox(28, 201, 199.5, 248));
  // This rule cuts the box of questions 8 to 10 into the wording on the left and a 21.5 mm amount
  // column, 178 to 199.5, on the right.
  EXPECT_TRUE(shapes.HasLine(178, 201, 178, 248));
  EXPECT_TRUE(shapes.HasLine(168.5, 68, 168.5, 128));
}

// Question 5's cells under their heads and question 6's column, right-aligned at 9 points bold.
TEST_F(PreviousPage4Test, GridCellsPrintInTheirColumnsOnTheirRowLines) {
  platform::ui::Grid& tools = window().grdToolsMachineryEquipmentNew;
  platform::ui::Grid& vehicles = window().grdVehiclesWithInterchangeableRegistrationNew;
  for (int col = 2; col <= 5; ++col) {
    // Column times 1000 plus row keeps the texts apart, "2002" to "5010", and column 2 ends at
    // "2010", clear of the printed years 2017 to 2024. The vehicle values start at 70002, so they
    // cannot be taken for a tool cell.
    for (int row = 2; row <= 10; ++row) tools.SetText(col, row, std::to_string(col * 1000 + row));
  }
  for (int row = 2; row <= 6; ++row) vehicles.SetText(2, row, std::to_string(70000 + row));
  Print();
  const PageFactors f = FrameFactors(target, false);
  // Both grids go into one list of 36 tool cells and 5 vehicle cells, so a single loop applies the
  // same font and alignment rules to all of them. x2 is the right edge of the cell's column and y
  // the line its text stands on.
  struct Cell {
    platform::ui::Grid* grid;
    int col, row;
    double x2, y;
  };
  std::vector<Cell> cells;
  const double toolRights[] = {71, 92.5, 114, 135.5};
  // Indexed by row - 2. The lines are 12 mm apart down to 164, but the totals row is lower, so row
  // 10 stands on 174 and not on 176.
  const double toolLines[] = {80, 92, 104, 116, 128, 140, 152, 164, 174};
  for (int col = 2; col <= 5; ++col) {
    for (int row = 2; row <= 10; ++row) cells.push_back({&tools, col, row, toolRights[col - 2], toolLines[row - 2]});
  }
  const double vehicleLines[] = {80, 92, 104, 116, 128};
  for (int row = 2; row <= 6; ++row) cells.push_back({&vehicles, 2, row, 199.5, vehicleLines[row - 2]});
  for (const Cell& c : cells) {
    const std::string text = c.grid->GetText(c.col, c.row);
    SCOPED_TRACE(text);
    const pp::DrawOp* op = target.FindText(text);
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->font.size, 9, kTol);
    EXPECT_TRUE(op->font.bold);
    // The margin is one "i" in the cell's own font. For "2002" the right edge 71 loses the widths
    // of "2002" and "i" before the whole is scaled.
    EXPECT_NEAR(op->x, (c.x2 - WidthMm(op->font, text) - WidthMm(op->font, "i")) * f.x, kTol);
    EXPECT_NEAR(op->y, TopOnLine(c.y, op->font, f.y), kTol);
  }
}

// Unticked, the empty vehicle total and the empty amounts of questions 7 to 10 get "0" and keep
// it; the year cells above the total and question 5's cells never do. Ticked, all stay empty.
TEST_F(PreviousPage4Test, TheZeroRuleFillsTheVehicleTotalAndTheAmountsOnly) {
  corporate::frmPage4& w = window();
  platform::ui::Grid& vehicles = w.grdVehiclesWithInterchangeableRegistrationNew;
  platform::ui::MaskEdBox* amounts[] = {&w.mskBookValueNonFarmingLivestock, &w.mskMarketValueNonFarmingLivestock,
                                        &w.mskTotalOtherPersonalProperty, &w.mskTotalCostPropertyOwnedByOthers,
                                        &w.mskTotalCostPropertyOwnedByBusiness};
  // Printing writes into the window, so the state after one round would spoil the next. Both
  // rounds therefore empty the vehicle cells and the amounts first.
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    SetPrintWithoutNone(ticked);
    for (int row = 2; row <= 6; ++row) vehicles.SetText(2, row, "");
    for (platform::ui::MaskEdBox* box : amounts) box->SetText("");
    pp::RecordingTarget page;
    PrintForm1Page4Old(program(), page);
    const std::string zero = ticked ? "" : "0";
    // Row 6 of the vehicle grid is the total. Rows 2 to 5 hold the years and have to stay empty in
    // both rounds, which shows that the rule does not fill the whole column.
    EXPECT_EQ(vehicles.GetText(2, 6), zero);
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(vehicles.GetText(2, row), "");
    EXPECT_EQ(w.grdToolsMachineryEquipmentNew.GetText(2, 2), "");
    for (platform::ui::MaskEdBox* box : amounts) EXPECT_EQ(box->Text(), zero) << box->Name();
    const PageFactors f = FrameFactors(page, false);
    // Where the values stand: questions 7, 9 and 10 right-aligned on 199.5, question 8 fitted in
    // 178 to 199.5, the vehicle total on 128.
    // Question 5's totals hold the 0 the window wrote at load; the zeros right of x 168.5 are the
    // vehicle total's and the amounts'.
    std::vector<const pp::DrawOp*> zeros;
    // Question 5's columns end at 135.5, so the limit at 168.5, the left edge of question 6's
    // value column, drops its zeros and keeps those under test.
    for (const pp::DrawOp* op : page.FindAllText("0")) {
      if (op->x > 168.5 * f.x) zeros.push_back(op);
    }
    // Six is the vehicle total plus the five amount boxes.
    EXPECT_EQ(zeros.size(), ticked ? 0u : 6u);
    if (ticked) continue;
    // The lines of the two livestock values, then of questions 8, 9 and 10, in the order of the
    // boxes above. The vehicle total's line, 128, is checked in the grid test.
    const double amountLines[] = {184, 194, 212, 227, 248};
    for (size_t i = 0; i < 5; ++i) {
      bool found = false;
      for (const pp::DrawOp* op : zeros) {
        // Height and right alignment have to match on the same zero. Checked separately, one zero
        // on the right line and another at the right edge could pass together.
        found |= DrawnShapes::Near(op->y, TopOnLine(amountLines[i], op->font, f.y)) &&
                 DrawnShapes::Near(op->x, (199.5 - WidthMm(op->font, "0") - WidthMm(op->font, "i")) * f.x);
      }
      EXPECT_TRUE(found) << amountLines[i];
    }
  }
}

TEST_F(PreviousPage4Test, AWideQuestion8TotalShrinksIntoItsCell) {
  // Twelve bold Arial digits at 9 points take about 21.2 mm before any separators. With the "i"
  // margin of about 0.9 mm they are already wider than the 21.5 mm cell.
  window().mskTotalOtherPersonalProperty.SetText("999999999999");
  Print();
  const PageFactors f = FrameFactors(target, false);
  const std::string shown = window().mskTotalOtherPersonalProperty.FormattedText();
  const pp::DrawOp* op = target.FindText(shown);
  ASSERT_NE(op, nullptr);
  // 21.5 is the cell from 178 to 199.5. The formatted text is measured, since that is what stands
  // on the page.
  EXPECT_LE(WidthMm(op->font, shown), 21.5 * f.x + kTol);
  EXPECT_NEAR(op->x, (199.5 - WidthMm(op->font, shown) - WidthMm(op->font, "i")) * f.x, kTol);
}

// The unfinished page: the heading, the empty grid with its heads and years, and the bold footer;
// the return's values change nothing on it.
TEST_F(PreviousPage4Test, TheUnfinishedPageDrawsItsEmptyGridWhateverTheReturnHolds) {
  PrintForm1Page4OldReport(program(), target);
  const PageFactors f = FrameFactors(target, false);
  const double ff = f.font;
  const pp::FontSpec bold = Arial(8.06 * ff, true);
  using Row = testing::PrintedRow;
  const Row rows[] = {
      {"Page 4", CentredX(bold, 185, 210, "Page 4", f.x), 25 * f.y, 8.06 * ff, true},
      {"2024", CentredX(bold, 8, 29.5, "2024", f.x), TopOnLine(62, bold, f.y), 8.06 * ff, true},
      {"2021", CentredX(bold, 8, 29.5, "2021", f.x), TopOnLine(83, bold, f.y), 8.06 * ff, true},
      {"2020", CentredX(bold, 94, 115.5, "2020", f.x), TopOnLine(62, bold, f.y), 8.06 * ff, true},
      {"2017 & Prior", CentredX(bold, 94, 115.5, "2017 & Prior", f.x), TopOnLine(83, bold, f.y), 8.06 * ff, true},
      {t->Deployment.agencyWebAddress, 96 * f.x, 263 * f.y, 8.68 * ff, true},
      {"1100", 7.5 * f.x, 270.5 * f.y, 6.2 * ff, true},
  };
  testing::ExpectPrintedRows(target, rows);
  // Each head stands once in each half of the grid, hence two of each.
  for (const char* head : {"Year", "Acquired", "A", "C", "D"}) EXPECT_EQ(target.FindAllText(head).size(), 2u) << head;
  const std::vector<const pp::DrawOp*> as = target.FindAllText("A");
  // The left half's head is expected first. The second "A" stands 86 mm further right, the width
  // of four columns: 29.5 becomes 115.5.
  EXPECT_NEAR(as[0]->x, CentredX(bold, 29.5, 51, "A", f.x), kTol);
  EXPECT_NEAR(as[1]->x, CentredX(bold, 115.5, 137, "A", f.x), kTol);
  const DrawnShapes shapes{target, f};
  EXPECT_TRUE(shapes.HasBox(8, 51, 180, 86));
  // The seven inner rules between the eight columns. The outer edges at 8 and 180 belong to the
  // box checked above.
  for (double x : {29.5, 51.0, 72.5, 94.0, 115.5, 137.0, 158.5}) EXPECT_TRUE(shapes.HasLine(x, 51, x, 86)) << x;

  window().grdToolsMachineryEquipmentNew.SetText(2, 2, "12345");
  window().mskTotalOtherPersonalProperty.SetText("");
  // A second recorder keeps the first drawing intact for the comparison.
  pp::RecordingTarget again;
  PrintForm1Page4OldReport(program(), again);
  // The counts have to agree before the loop, which uses one index for both lists.
  ASSERT_EQ(again.TextOps().size(), target.TextOps().size());
  for (size_t i = 0; i < again.TextOps().size(); ++i) EXPECT_EQ(again.TextOps()[i]->text, target.TextOps()[i]->text);
  // The emptied amount is still empty, so printing this page did not write a zero into the window.
  EXPECT_EQ(window().mskTotalOtherPersonalProperty.Text(), "");
}

}  // namespace
}  // namespace varno::superseded
