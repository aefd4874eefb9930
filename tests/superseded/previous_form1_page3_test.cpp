// The previous edition's page 3 as printed: what it draws apart from the live cost table's columns
// (tested with the question-8 page): question 1's frame with its black corner, its own heads and
// row labels, the cost cells on its own row rules, the B-G descriptions fitted, and items 2 to 4
// with the zero rule of "Print without "NONE"".
#include "superseded/previous_form1_page3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmPage3.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "superseded/previous_pages_test_support.h"
#include "support/printed_rows.h"

namespace varno::superseded {
namespace {

// GoogleTest builds a new fixture object for each test, so the recorder starts empty every time.
// Window values have to be set before Print(), because the tests read the recorded page only
// afterwards.
class PreviousPage3Test : public PreviousPageTest {
 protected:
  corporate::frmPage3& window() { return corporate::frmPage3::Of(program()); }
  void Print() { PrintForm1Page3Old(program(), target); }

  // Operations add up here with every print. A test that prints several times and counts what it
  // finds needs a recorder of its own for each print, as the zero rule test does.
  pp::RecordingTarget target;
};

TEST_F(PreviousPage3Test, FixedTextsStandWhereThePageSays) {
  Print();
  // The factors come from the recorded page, so this call has to follow Print(). Positions below
  // are the page's millimetres times f.x or f.y, and font sizes are points times f.font.
  const PageFactors f = FrameFactors(target, false);
  const double ff = f.font;
  const pp::FontSpec table = Arial(8.06 * ff);
  const pp::FontSpec text = Arial(8.68 * ff);
  const std::string furnish = "Furnish amounts from your 2023 Varevava Income Tax Return.";
  using Row = testing::PrintedRow;
  // Each row gives the text, its left edge, its top, the font size and whether it is bold. The
  // text has to match in full, including the trailing space of "1. For ". CentredX takes the two
  // edges of the cell, and TopOnLine turns the line a text stands on into the top that is
  // recorded.
  const Row rows[] = {
      {"Page 3", CentredX(Arial(8.06 * ff, true), 185, 210, "Page 3", f.x), 25 * f.y, 8.06 * ff, true},
      {"1. For ", 65 * f.x, 32 * f.y, 8.68 * ff, false},
      {"equipment that you are actively using.", CentredX(text, 7, 202, "equipment that you are actively using.", f.x),
       TopOnLine(44, text, f.y), 8.68 * ff, false},
      {"Category A", CentredX(table, 29, 50.5, "Category A", f.x), TopOnLine(54, table, f.y), 8.06 * ff, false},
      {"Total Cost", CentredX(table, 179, 202, "Total Cost", f.x), TopOnLine(54, table, f.y), 8.06 * ff, false},
      {"2017 &", CentredX(table, 7, 29, "2017 &", f.x), TopOnLine(150, table, f.y), 8.06 * ff, false},
      {"Prior", CentredX(table, 7, 29, "Prior", f.x), TopOnLine(154, table, f.y), 8.06 * ff, false},
      {"Totals", CentredX(table, 7, 29, "Totals", f.x), TopOnLine(162, table, f.y), 8.06 * ff, false},
      {"Describe property identified in B, C, D, E, F, and G above:", 9 * f.x, 168 * f.y, 8.06 * ff, false},
      {furnish, CentredX(Arial(8.68 * ff, true), 7, 202, furnish, f.x), TopOnLine(195, Arial(8.68 * ff, true), f.y),
       8.68 * ff, true},
      {"2. Estimation of your average monthly Inventory", 9 * f.x, 204 * f.y, 8.68 * ff, false},
      {"3. Estimation of your average monthly Supply Cost", 9 * f.x, 212 * f.y, 8.68 * ff, false},
      {"4. Estimation of your average monthly Manufacturing or Research/Development Inventory", 9 * f.x, 220 * f.y,
       8.68 * ff, false},
      {t->Deployment.agencyWebAddress, 96 * f.x, 263 * f.y, 8.68 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows);
  // One for each year row: seven rows of 12 mm between the rules at 57 and 141, and the taller
  // "2017 & Prior" row down to 157. The Totals row has none.
  EXPECT_EQ(target.FindAllText("Acquired in").size(), 8u);
  // One dollar sign for each of items 2 to 4, at x 180, just left of the amount rules that start
  // at 182.
  const auto dollars = target.FindAllText("$");
  ASSERT_EQ(dollars.size(), 3u);
  for (const pp::DrawOp* op : dollars) EXPECT_NEAR(op->x, 180 * f.x, kTol);
}

TEST_F(PreviousPage3Test, FrameRulesAndTheBlackCornerCell) {
  Print();
  const DrawnShapes shapes{target, FrameFactors(target, false)};
  EXPECT_TRUE(shapes.HasBox(7, 30, 202, 185));
  for (double y : {49.0, 57.0, 69.0, 81.0, 93.0, 105.0, 117.0, 129.0, 141.0, 157.0, 165.0}) {
    EXPECT_TRUE(shapes.HasLine(7, y, 202, y)) << y;
  }
  // The column rules stop at 165 while the frame runs on to 185. The strip between is undivided,
  // because the descriptions there run across the full width.
  for (double x : {29.0, 50.5, 72.0, 94.0, 115.0, 137.0, 158.0, 179.0}) EXPECT_TRUE(shapes.HasLine(x, 49, x, 165)) << x;
  const pp::DrawOp* corner = shapes.Find(pp::OpKind::Box, 7, 49, 29, 57);
  ASSERT_NE(corner, nullptr);
  // Both checks are needed: a box can carry a fill colour and still be transparent, and a filled
  // box could have another colour. Colour 0 is black.
  EXPECT_TRUE(corner->filled);
  EXPECT_EQ(corner->fillColor, 0);
  EXPECT_TRUE(shapes.HasBox(7, 190, 202, 226));
  for (double y : {207.0, 215.0, 223.0}) EXPECT_TRUE(shapes.HasLine(182, y, 200, y)) << y;
  // Only the corner is filled: the fill is transparent again after it.
  int filled = 0;
  // Adding the bool counts 1 for each filled box. If the fill stayed on after the corner, boxes
  // drawn later would be filled too and the count would pass 1.
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Box)) filled += op->filled;
  EXPECT_EQ(filled, 1);
}

// The cost table's cells (column 2 to 9, row 2 to 10) stand on this page's row rules: bold at 9
// points whatever the factors, right-aligned one "i" inside the column's right rule.
TEST_F(PreviousPage3Test, EveryCostCellPrintsInItsColumnOnItsRowRule) {
  // Left and right edge of grid columns 2 to 9, so column col is at index col - 2. The check uses
  // the right edge, since the cells are right-aligned.
  const double spans[][2] = {{29, 50.5}, {50.5, 72}, {72, 94},   {94, 115},
                             {115, 137}, {137, 158}, {158, 179}, {179, 202}};
  // The rule under each of grid rows 2 to 10, at index row - 2: row 2 stands on 69, and row 10,
  // the totals, on 165.
  const double lines[] = {69, 81, 93, 105, 117, 129, 141, 157, 165};
  platform::ui::Grid& grid = window().grdOriginalCost;
  for (int col = 2; col <= 9; ++col) {
    // Column times 100 plus row gives every cell a different text, from "202" to "910", so a value
    // found on the page names the cell it came from.
    for (int row = 2; row <= 10; ++row) grid.SetText(col, row, std::to_string(col * 100 + row));
  }
  Print();
  const PageFactors f = FrameFactors(target, false);
  for (int col = 2; col <= 9; ++col) {
    for (int row = 2; row <= 10; ++row) {
      const std::string text = grid.GetText(col, row);
      const pp::DrawOp* op = target.FindText(text);
      ASSERT_NE(op, nullptr) << text;
      const double x2 = spans[col - 2][1];
      EXPECT_NEAR(op->font.size, 9, kTol) << text;
      EXPECT_TRUE(op->font.bold) << text;
      // The text width and the "i" margin are taken off in page millimetres before scaling. For
      // "202" in column 2 that is 50.5 less the width of "202" less the width of "i", all times
      // f.x.
      EXPECT_NEAR(op->x, (x2 - WidthMm(op->font, text) - WidthMm(op->font, "i")) * f.x, kTol) << text;
      EXPECT_NEAR(op->y, TopOnLine(lines[row - 2], op->font, f.y), kTol) << text;
    }
  }
}

TEST_F(PreviousPage3Test, DescriptionsAreFittedBetweenNineAndTwoHundred) {
  corporate::frmPage3& w = window();
  w.txtDescribeBGProp1.SetText("Office furniture");
  // A W in Arial is about 3 mm wide at 9 points, so a hundred of them need some 300 mm where the
  // line offers 191, and the font has to shrink.
  w.txtDescribeBGProp2.SetText(std::string(100, 'W'));
  w.txtDescribeBGProp3.SetText("Computers");
  Print();
  const PageFactors f = FrameFactors(target, false);
  const std::pair<std::string, double> lines[] = {
      {"Office furniture", 176}, {std::string(100, 'W'), 180}, {"Computers", 184}};
  for (const auto& [text, y] : lines) {
    SCOPED_TRACE(text);
    const pp::DrawOp* op = target.FindText(text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->x, 9 * f.x, kTol);
    EXPECT_NEAR(op->y, TopOnLine(y, op->font, f.y), kTol);
    EXPECT_LE(WidthMm(op->font, text), 191 * f.x + kTol);
  }
  // Fitted texts start from 9 points times f.y, unlike the cost cells, which stay at 9. The short
  // text keeps that size and the long one has to be strictly smaller.
  EXPECT_NEAR(target.FindText("Computers")->font.size, 9 * f.y, kTol);
  EXPECT_LT(target.FindText(std::string(100, 'W'))->font.size, 9 * f.y);
}

// Items 2 to 4: unticked, an empty box gets "0" and keeps it; ticked, it stays empty and prints
// nothing; a value prints either way.
TEST_F(PreviousPage3Test, ItemAmountsFollowTheZeroRule) {
  struct Case {
    bool printWithoutNone;
    const char* typed;
    const char* kept;  // the box's text afterwards
  };
  for (const Case& c :
       {Case{false, "", "0"}, Case{true, "", ""}, Case{false, "1500", "1500"}, Case{true, "1500", "1500"}}) {
    SCOPED_TRACE(std::string(c.typed) + (c.printWithoutNone ? " ticked" : " unticked"));
    corporate::frmPage3& w = window();
    printing::frmVARNO::Of(program()).chkblankform.SetValue(c.printWithoutNone ? platform::ui::vbChecked
                                                                               : platform::ui::vbUnchecked);
    platform::ui::MaskEdBox* boxes[] = {&w.mskDollarAmountAverageCommercialInventory,
                                        &w.mskDollarAmountAverageCostSupplies,
                                        &w.mskDollarAmountAverageManfacturingRandD};
    // The boxes keep their text from one case to the next, and the first case leaves "0" in them,
    // so each case types its own starting text.
    for (platform::ui::MaskEdBox* box : boxes) box->SetText(c.typed);
    pp::RecordingTarget page;
    PrintForm1Page3Old(program(), page);
    const PageFactors f = FrameFactors(page, false);
    const double lines[] = {207, 215, 223};
    std::vector<const pp::DrawOp*> values;
    for (const pp::DrawOp* op : page.TextOps()) {
      // The amounts are picked out by place and weight, bold at x 182, and not by text, so a wrong
      // value is still caught. Empty texts are left out because a blank amount counts as nothing
      // printed.
      if (op->font.bold && std::abs(op->x - 182 * f.x) < kTol && !op->text.empty()) values.push_back(op);
    }
    // Stopping here on any other count keeps the index below in range: past this line the list
    // holds either no values or all three, in the order of the boxes.
    ASSERT_EQ(values.size(), std::string(c.kept).empty() ? 0u : 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(boxes[i]->Text(), c.kept);
      if (values.empty()) continue;
      // The page shows the box's formatted text, while the check above compares the plain text it
      // keeps.
      EXPECT_EQ(values[i]->text, boxes[i]->FormattedText());
      EXPECT_NEAR(values[i]->y, TopOnLine(lines[i], values[i]->font, f.y), kTol);
    }
  }
}

}  // namespace
}  // namespace varno::superseded
