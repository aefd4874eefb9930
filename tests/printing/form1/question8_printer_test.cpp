// The question-8 page as printed: the heading with the department ID on its rule, the year box
// whose texts stand 1 mm right of its middle, the title, and the cost table at y 79 with every
// cell of the grid window, totals included, unchanged; no footer.
#include "printing/form1/question8_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "printing/printer_test_support.h"
#include "shell/tax_year.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// The program is started in SetUp, so window texts set in one test do not reach the next. Teardown
// turns a message box the test did not expect into a failure, even when the printed page itself is
// right.
class Question8PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  // This is the grid of the running program's own window, so a text set through it is what
  // PrintQuestion8Grid finds when it reads the window.
  ui::Grid& grid() { return corporate::frmOtherPersonalPropertyGrid::Of(t.program()).grdOtherPersonalPropertyNew; }

  testing::TestProgram t;
};

TEST_F(Question8PrinterTest, HeadingYearBoxAndTitle) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  pp::RecordingTarget target(WideMargins());
  PrintQuestion8Grid(t.program(), target);
  const PageFactors f = FactorsOf(target);
  // With a factor of 1 a scaled and an unscaled position would be the same number, and a factor
  // forgotten in the printer would go unnoticed. The wide margins must therefore really shrink the
  // page.
  ASSERT_LT(f.x, 1);
  const double ff = f.font;
  const pp::FontSpec box = Arial(11.16 * ff, true);
  const pp::FontSpec title = Arial(19.84 * ff, true);
  const pp::FontSpec subtitle = Arial(14.88 * ff, true);
  using Row = testing::PrintedRow;
  const std::string heading = "BUSINESS PERSONAL PROPERTY TAX RETURN OF DEPT ID#";
  // Centred texts take half their width off the centre before the factor is applied, so a 20 mm
  // text in the year box starts at (191 - 10) * f.x = 181 * f.x. The subtitle goes two title
  // heights below the title, and those heights are not scaled again because they are measured in
  // the already scaled font.
  const Row rows[] = {
      {heading, 10 * f.x, 8 * f.y, 9.3 * ff, true},
      {YearText(), (191 - WidthMm(box, YearText()) / 2) * f.x, 5 * f.y, 11.16 * ff, true},
      {"Form 1", (191 - WidthMm(box, "Form 1") / 2) * f.x, 11 * f.y, 11.16 * ff, true},
      {"Question 8", (191 - WidthMm(box, "Question 8") / 2) * f.x, 17 * f.y, 11.16 * ff, true},
      {"Question 8. Other Personal Property", (104.5 - WidthMm(title, "Question 8. Other Personal Property") / 2) * f.x,
       50 * f.y, 19.84 * ff, true},
      {"Original Cost by Year of Acquisition",
       (104.5 - WidthMm(subtitle, "Original Cost by Year of Acquisition") / 2) * f.x, 50 * f.y + 2 * HeightMm(title),
       14.88 * ff, true},
  };
  testing::ExpectPrintedRows(target, rows);
  const pp::DrawOp* label = target.FindText(heading);
  // The label's x and measured width are already millimetres on the sheet, so the one millimetre
  // gap is added without a factor. Both the ID and its rule start at this point.
  const double after = label->x + WidthMm(label->font, heading) + 1;
  const pp::DrawOp* id = target.FindText("D01234567");
  ASSERT_NE(id, nullptr);
  EXPECT_NEAR(id->x, after, kTol);
  // The ID's font follows the vertical factor, not f.font, and its height is taken off the rule's
  // 12 mm before scaling.
  EXPECT_NEAR(id->y, (12 - HeightMm(Arial(9 * f.y, true))) * f.y, kTol);
  // The rule is recognised by its starting point alone, then its end and width are checked. The
  // flag keeps the loop from passing silently when no line starts there.
  bool ruleFound = false;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    if (std::abs(op->x - after) < kTol && std::abs(op->y - 12 * f.y) < kTol) {
      ruleFound = true;
      EXPECT_NEAR(op->x2, 172 * f.x, kTol);
      EXPECT_EQ(op->drawWidth, 4);
    }
  }
  EXPECT_TRUE(ruleFound);
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  // The boxes are told apart by drawing order, the year box first and the table frame second, so
  // the count has to hold before they are indexed.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[0]->x, 173 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y2, 22 * f.y, kTol);
  EXPECT_EQ(boxes[0]->drawWidth, 5);
  EXPECT_NEAR(boxes[1]->y, 79 * f.y, kTol);
  EXPECT_EQ(boxes[1]->drawWidth, 4);
  // No footer: nothing is drawn below the table.
  for (const pp::DrawOp* op : target.TextOps()) EXPECT_LT(op->y, 158 * f.y) << op->text;
  EXPECT_EQ(target.Pages().size(), 1u);
}

// The table's headings and year labels stand on their lines below the top edge at y 79; every
// cell, totals included, on the lower rule of its row, right-aligned in its column.
TEST_F(Question8PrinterTest, TableAtY79WithEveryCell) {
  // x2 is the right edge of the cell's column and y the lower rule of its row, both in design
  // millimetres before the factors.
  struct Cell {
    int col, row;
    std::string text;
    double x2, y;
  };
  // Rows are 8 mm high and row 2 ends at 94, so row r ends at 94 + 8 * (r - 2): row 6 at 126, row
  // 10 at 158. The texts all differ, so a search by text cannot land on another of these cells.
  const Cell cells[] = {
      {2, 2, "101", 50.5, 94}, {3, 3, "202", 72, 102},   {5, 6, "303", 115, 126}, {8, 9, "404", 179, 150},
      {9, 2, "505", 202, 94},  {9, 10, "606", 202, 158}, {4, 10, "707", 94, 158},
  };
  for (const Cell& c : cells) grid().SetText(c.col, c.row, c.text);
  pp::RecordingTarget target(WideMargins());
  PrintQuestion8Grid(t.program(), target);
  const PageFactors f = FactorsOf(target);
  for (const Cell& c : cells) {
    // The expected text is read back from the grid, so the page is compared with what the window
    // holds, not with the text that was put in.
    const std::string shown = grid().GetText(c.col, c.row);
    const pp::DrawOp* op = target.FindText(shown);
    ASSERT_NE(op, nullptr) << shown;
    EXPECT_TRUE(op->font.bold);
    // Cells keep 9 points whatever the factors are, unlike the headings and year labels below,
    // which scale with f.font.
    EXPECT_NEAR(op->font.size, 9, kTol);
    // The gap between a cell's text and the right edge of its column is the width of an "i" in the
    // same font.
    EXPECT_NEAR(op->x, (c.x2 - WidthMm(op->font, shown) - WidthMm(op->font, "i")) * f.x, kTol) << shown;
    EXPECT_NEAR(op->y, (c.y - HeightMm(op->font)) * f.y, kTol) << shown;
  }
  const pp::FontSpec heading = Arial(6.2 * f.font, false);
  const pp::FontSpec year = Arial(8.06 * f.font, false);
  // The font member is a reference, so heading and year have to be declared before the labels and
  // outlive them.
  struct Label {
    std::string text;
    double x1, x2, y;
    const pp::FontSpec& font;
  };
  // Year labels stand 8 mm apart, from 90 for the latest year to 90 + 6 * 8 = 138 for the seventh.
  // The eighth shares its band with "& Prior", 4 mm lower at 150.
  const Label labels[] = {
      {"Year Acquired", 7, 29, 86, heading},
      {"A", 29, 50.5, 86, heading},
      {"G", 158, 179, 86, heading},
      {"Total Cost", 179, 202, 86, heading},
      {std::to_string(kTaxYear - 1), 7, 29, 90, year},
      {std::to_string(kTaxYear - 7), 7, 29, 138, year},
      {std::to_string(kTaxYear - 8), 7, 29, 146, year},
      {"& Prior", 7, 29, 150, year},
      {"Totals", 7, 29, 154, year},
  };
  for (const Label& l : labels) {
    const pp::DrawOp* op = target.FindText(l.text);
    ASSERT_NE(op, nullptr) << l.text;
    EXPECT_FALSE(op->font.bold) << l.text;
    EXPECT_NEAR(op->font.size, l.font.size, kTol) << l.text;
    EXPECT_NEAR(op->x, (l.x1 + (l.x2 - l.x1) / 2 - WidthMm(l.font, l.text) / 2) * f.x, kTol) << l.text;
    EXPECT_NEAR(op->y, (l.y - HeightMm(l.font)) * f.y, kTol) << l.text;
  }
  // The oldest year and "& Prior" are two separate texts here, so the joined form must not appear.
  EXPECT_TRUE(target.FindAllText(std::to_string(kTaxYear - 8) + " & Prior").empty());
}

// A cell too wide for its column shrinks until it and one millimetre fit.
TEST_F(Question8PrinterTest, AWideCellShrinksUntilItAndOneMillimetreFit) {
  grid().SetText(2, 2, "888,888,888,888");
  pp::RecordingTarget target(WideMargins());
  PrintQuestion8Grid(t.program(), target);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* op = target.FindText(grid().GetText(2, 2));
  ASSERT_NE(op, nullptr);
  EXPECT_LT(op->font.size, 9);
  // Column 2 runs from 29 to 50.5, which gives 21.5 mm before scaling. The room shrinks with f.x,
  // but the spare millimetre does not.
  EXPECT_LE(WidthMm(op->font, op->text) + 1, 21.5 * f.x + kTol);
}

// The same table at another top edge: the second additional-location page puts it at y 139.
TEST_F(Question8PrinterTest, TableMovesWithItsTopEdge) {
  grid().SetText(5, 6, "303");
  pp::RecordingTarget target;
  target.SetScaleMode(pp::vbMillimeters);
  // The table is drawn directly on the target, so the test supplies the scale mode and the factors
  // itself. With factors of 1 the expected places are plain millimetres.
  const FormPage page{PageFactors{1, 1, 1}, SizeLadder(1, {24}, false)};
  PrintCostByYearTable(target, page, grid(), 139);
  const pp::DrawOp* op = target.FindText(grid().GetText(5, 6));
  ASSERT_NE(op, nullptr);
  // Row 6 ends at 126 when the table starts at 79, so its offset from the top edge is 47. The
  // frame's height of 79 and the 75 of the "Totals" line follow in the same way.
  EXPECT_NEAR(op->y, 139 + 47 - HeightMm(op->font), kTol);
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0]->y, 139, kTol);
  EXPECT_NEAR(boxes[0]->y2, 218, kTol);
  // The outer frame is a box, so these are the inner rules: nine across, and eight down between
  // nine columns. A missing or doubled rule changes the sum.
  EXPECT_EQ(target.OpsOfKind(pp::OpKind::Line).size(), 9u + 8u);
  EXPECT_NEAR(target.FindText("Totals")->y, 139 + 75 - HeightMm(Arial(8.06, false)), kTol);
}

// The style sets the end headings and the year labels bold or regular; the category letters and
// their position stay as they are, and the cells are bold either way.
TEST_F(Question8PrinterTest, TableStyleSetsTheEndHeadingsAndYearsBold) {
  grid().SetText(3, 4, "818");
  struct Case {
    CostTableStyle style;
    bool endsBold;
    bool yearsBold;
  };
  // The third case mixes the two flags, which shows that the headings and the years are set
  // independently of each other.
  for (const Case& c : {Case{kRegularCostTable, false, false}, Case{kBoldEndsCostTable, true, true},
                        Case{CostTableStyle{true, false}, true, false}}) {
    SCOPED_TRACE(std::to_string(c.endsBold) + std::to_string(c.yearsBold));
    pp::RecordingTarget target;
    target.SetScaleMode(pp::vbMillimeters);
    const FormPage page{PageFactors{1, 1, 1}, SizeLadder(1, {}, false)};
    PrintCostByYearTable(target, page, grid(), 119, c.style);
    struct Label {
      std::string text;
      double x1, x2, line;
      bool bold;
    };
    // All lines are measured from the top edge at 119: the headings at 119 + 7, the first year at
    // 119 + 11 and "Totals" at 119 + 75.
    const Label labels[] = {
        {"Year Acquired", 7, 29, 126, c.endsBold}, {"C", 72, 94, 126, false},
        {"Total Cost", 179, 202, 126, c.endsBold}, {std::to_string(kTaxYear - 1), 7, 29, 130, c.yearsBold},
        {"& Prior", 7, 29, 190, c.yearsBold},      {"Totals", 7, 29, 194, c.yearsBold},
    };
    for (const Label& l : labels) {
      const pp::DrawOp* op = target.FindText(l.text);
      ASSERT_NE(op, nullptr) << l.text;
      EXPECT_EQ(op->font.bold, l.bold) << l.text;
      // Bold text is wider, so a centred label starts further left. The size comes from the
      // printed text and the weight from the case, which ties the position to the weight that was
      // asked for.
      const pp::FontSpec font = Arial(op->font.size, l.bold);
      EXPECT_NEAR(op->x, l.x1 + (l.x2 - l.x1) / 2 - WidthMm(font, l.text) / 2, kTol) << l.text;
      EXPECT_NEAR(op->y, l.line - HeightMm(font), kTol) << l.text;
    }
    const pp::DrawOp* cell = target.FindText(grid().GetText(3, 4));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->font.bold);
    // Although the cells are bold, the target must be left with a regular font for whatever is
    // drawn after the table.
    EXPECT_FALSE(target.FontBold());
  }
}

}  // namespace
}  // namespace varno::printing
