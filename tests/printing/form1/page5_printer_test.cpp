// Form 1 page 5 as printed for the location shown: the fixed texts at their design positions, the
// change-of-location cross, the location line with the county in title case and the town or the
// city, the cost table under question 1, the B-G description, and the amounts of questions 2 to 4
// with their zero-fill.
#include "printing/form1/page5_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "shell/tax_year.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage3;

// Whether a value printed with the y factor as its scale stands on design line y: its top is
// (y less its line height) times the factor.
bool StandsOn(const pp::DrawOp& op, double line, double yFactor) {
  return std::abs(op.y - (line - HeightMm(op.font)) * yFactor) < 1e-6;
}

// The non-empty texts printed from page x.
std::vector<std::string> TextsFrom(const pp::RecordingTarget& target, double x, double y) {
  std::vector<std::string> texts;
  for (const pp::DrawOp* op : target.TextOps()) {
    if (!op->text.empty() && std::abs(op->x - x) < kTol && std::abs(op->y - y) < 1e-3) texts.push_back(op->text);
  }
  return texts;
}

class Page5PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().ReturnChanged = false;
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  frmPage3& page3() { return t->Windows().WindowAs<frmPage3>("frmPage3"); }

  testing::TestProgram t;
};

TEST_F(Page5PrinterTest, FixedTextsStandWhereTheFormPutsThem) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page5(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  ASSERT_LT(f.x, 1);
  ASSERT_LT(f.y, 1);
  const double ff = f.font;
  const pp::FontSpec year = Arial(10.54 * ff, true);
  using Row = testing::PrintedRow;
  const Row rows[] = {
      {"2025", (183.5 - WidthMm(year, "2025") / 2) * f.x, 6 * f.y, 10.54 * ff, true},
      {"Form 1", (183.5 - WidthMm(year, "Form 1") / 2) * f.x, 11 * f.y, 10.54 * ff, true},
      {"Department ID #", 10 * f.x, 34.5 * f.y, 8.68 * ff, true},
      {"D01234567", 36 * f.x, (38 - HeightMm(Arial(9 * f.y, true))) * f.y, 9 * f.y, true},
      {"SECTION VII - ALL BUSINESS ENTITIES COMPLETE", 10 * f.x, 40.5 * f.y, 10.54 * ff, true},
      {"A. PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA.", 10 * f.x, 48.5 * f.y,
       10.54 * ff, true},
      {"Yes", 16 * f.x, 84 * f.y, 9.3 * ff, true},
      {"No   Check here if this is a change of location.", 33 * f.x, 84 * f.y, 9.3 * ff, true},
      {"Address, Number and Street", 10 * f.x, 99 * f.y, 9.3 * ff, true},
      {"Zip Code", 110 * f.x, 99 * f.y, 9.3 * ff, true},
      {"County", 127 * f.x, 99 * f.y, 9.3 * ff, true},
      {"Town", 157 * f.x, 99 * f.y, 9.3 * ff, true},
      {"1. Please provide the original cost by year of acquisition for any furniture, fixtures, tool, machinery "
       "and/or",
       10 * f.x, 107 * f.y, 9.3 * ff, true},
      {"equipment not used for manufacturing or research and development :", 10 * f.x,
       107 * f.y + HeightMm(Arial(9.3 * ff, true)), 9.3 * ff, true},
      {"Describe property identified in B - G above:", 10 * f.x, 204 * f.y, 9.3 * ff, true},
      {"2. Commercial Inventory – Furnish amounts from your most recent Varevava Income Tax Return.", 10 * f.x,
       224 * f.y, 9.3 * ff, true},
      {"**Note : Businesses that need a Traders’ License (Retail sales) must report commercial inventory here.**",
       10 * f.x, 224 * f.y + HeightMm(Arial(9.3 * ff, true)), 9.3 * ff, false},
      {"Average Monthly Inventory $", 10 * f.x, 234 * f.y, 9.3 * ff, true},
      {"3. Supplies Average Cost $", 10 * f.x, 241 * f.y, 9.3 * ff, true},
      {"4. Manufacturing / Research & Development (R&D) Avg. Monthly Inventory $", 10 * f.x, 248 * f.y, 9.3 * ff, true},
      {"Page 5 of 8", 170 * f.x, 255 * f.y, 9.3 * ff, false},
      {"1100", 7.5 * f.x, 260.5 * f.y, 9.3 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows, {.yTolerance = 1e-3, .transparent = true, .upright = true});
  // Five italic instruction lines from x 25, one under the other.
  const pp::DrawOp* first = target.FindTextContaining("Show the exact physical location of all personal property");
  ASSERT_NE(first, nullptr);
  const auto texts = target.TextOps();
  size_t i = 0;
  while (texts[i] != first) ++i;
  ASSERT_LT(i + 4, texts.size());
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(texts[i + k]->x, 25 * f.x, kTol);
    EXPECT_NEAR(texts[i + k]->y, first->y + k * HeightMm(Arial(9.3 * ff, false)), 1e-3);
    EXPECT_TRUE(texts[i + k]->font.italic);
    EXPECT_NEAR(texts[i + k]->font.size, 9.3 * ff, kTol);
  }
  EXPECT_LT(texts[i + 4]->y, 84 * f.y);
  // The year box with the 5-pixel pen; the lines after it with 4.
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(boxes[0]->x, 168 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y2, 21 * f.y, kTol);
  EXPECT_EQ(boxes[0]->drawWidth, 5);
  for (size_t k = 1; k < boxes.size(); ++k) EXPECT_EQ(boxes[k]->drawWidth, 4);
  EXPECT_TRUE(LineAt(target, 36 * f.x, 38 * f.y, 76 * f.x, 38 * f.y));
  EXPECT_TRUE(LineAt(target, 10 * f.x, 98 * f.y, 198 * f.x, 98 * f.y));
  EXPECT_TRUE(LineAt(target, 10 * f.x, 214 * f.y, 200 * f.x, 214 * f.y));
  EXPECT_TRUE(LineAt(target, 10 * f.x, 221 * f.y, 200 * f.x, 221 * f.y));
  ASSERT_EQ(target.Pages().size(), 1u);
}

// Ticked: a cross in the Yes box; unticked: in the No box; never both empty.
TEST_F(Page5PrinterTest, ChangeOfLocationCrossesOneBox) {
  for (const int value : {ui::vbChecked, ui::vbUnchecked}) {
    SCOPED_TRACE(value);
    page3().chkLocationChange.SetValue(value);
    pp::RecordingTarget target(WideMargins());
    PrintForm1Page5(t.program(), target, false);
    const PageFactors f = FactorsOf(target);
    const bool yes = value == ui::vbChecked;
    struct Square {
      double x1, x2;
      bool crossed;
    };
    for (const Square& s : {Square{11, 14, yes}, Square{28, 31, !yes}}) {
      bool boxed = false;
      for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Box)) {
        boxed = boxed || (std::abs(op->x - s.x1 * f.x) < kTol && std::abs(op->y - 84 * f.y) < kTol &&
                          std::abs(op->x2 - s.x2 * f.x) < kTol && std::abs(op->y2 - 87 * f.y) < kTol);
      }
      EXPECT_TRUE(boxed) << s.x1;
      EXPECT_EQ(LineAt(target, s.x1 * f.x, 84 * f.y, s.x2 * f.x, 87 * f.y), s.crossed) << s.x1;
      EXPECT_EQ(LineAt(target, s.x1 * f.x, 87 * f.y, s.x2 * f.x, 84 * f.y), s.crossed) << s.x1;
    }
  }
}

// The location line's values stand on the rule at y 98, bold and shrunk to their spans: the street
// lines joined, the ZIP code, the county in title case followed by whatever followed the name, and
// the town, or the city when no town is chosen.
TEST_F(Page5PrinterTest, LocationLineValues) {
  struct Case {
    const char* address1;
    const char* address2;
    const char* county;
    const char* town;
    const char* city;
    std::string street, countyPrinted, townPrinted;
  };
  const Case cases[] = {
      {"1 Main St", "Suite 4", "PRINCE GEORGE\xE2\x80\x99S", "", "Bowie", "1 Main St Suite 4", "Prince George's",
       "Bowie"},
      {"1 Main St", "", "WORCESTER", "OCEAN CITY", "Berlin", "1 Main St", "Worcester", "OCEAN CITY"},
      {"", "Unit 9", "st. mary's (part)", "", "", " Unit 9", "St. Mary's (part)", ""},
      {"9 Elm Rd", "", "", "", "Easton", "9 Elm Rd", "", "Easton"},
      {"9 Elm Rd", "", "NOWHERE", "", "", "9 Elm Rd", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.street + " | " + c.county);
    frmPage3& p = page3();
    p.txtPhysicalPropertyAddress1.SetText(c.address1);
    p.txtPhysicalPropertyAddress2.SetText(c.address2);
    p.txtPhysicalPropertyZipcode.SetText("21601");
    p.cboCounty.SetText(c.county);
    p.cboIncorpTown.SetText(c.town);
    p.txtPhysicalPropertyCity.SetText(c.city);
    pp::RecordingTarget target(WideMargins());
    PrintForm1Page5(t.program(), target, false);
    const PageFactors f = FactorsOf(target);
    struct Field {
      double x1, x2;
      std::string text;
    };
    const Field fields[] = {
        {10, 108, c.street}, {110, 125, "21601"}, {127, 155, c.countyPrinted}, {157, 198, c.townPrinted}};
    for (const Field& field : fields) {
      std::vector<const pp::DrawOp*> found;
      for (const pp::DrawOp* op : target.TextOps()) {
        if (!op->text.empty() && std::abs(op->x - field.x1 * f.x) < kTol && op->font.bold && StandsOn(*op, 98, f.y)) {
          found.push_back(op);
        }
      }
      if (field.text.empty()) {
        EXPECT_TRUE(found.empty()) << field.x1;
        continue;
      }
      ASSERT_EQ(found.size(), 1u) << field.text;
      EXPECT_EQ(found[0]->text, field.text);
      EXPECT_LE(WidthMm(found[0]->font, field.text), (field.x2 - field.x1) * f.x + kTol);
    }
    // A chosen town hides the city everywhere on the page.
    if (*c.town != '\0' && *c.city != '\0') {
      EXPECT_EQ(target.FindText(c.city), nullptr);
    }
  }
}

TEST_F(Page5PrinterTest, ALongAddressShrinksToItsSpan) {
  page3().txtPhysicalPropertyAddress1.SetText("12345 Extraordinarily Long Boulevard Name Northwest");
  page3().txtPhysicalPropertyAddress2.SetText("Suite 1200");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page5(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  const std::string street = "12345 Extraordinarily Long Boulevard Name Northwest Suite 1200";
  const pp::DrawOp* op = target.FindText(street);
  ASSERT_NE(op, nullptr);
  EXPECT_LT(op->font.size, 9 * f.y);
  EXPECT_LE(WidthMm(op->font, street), 98 * f.x + kTol);
}

// Question 1's cells stand in the cost table whose top edge is at y 119: right-aligned bold at
// 9 points on the lower rule of their row; the grid is never filled.
TEST_F(Page5PrinterTest, CostCellsStandInTheTableUnderQuestion1) {
  ui::Grid& grid = page3().grdOriginalCost;
  struct Cell {
    int col, row;
    double right;  // the page column's right edge
    double line;   // the row's lower rule
  };
  const Cell cells[] = {{2, 2, 50.5, 134}, {4, 5, 94, 158}, {9, 10, 202, 198}};
  grid.SetText(2, 2, "1500");
  grid.SetText(4, 5, "27000");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page5(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  for (const Cell& c : cells) {
    const std::string shown = grid.GetText(c.col, c.row);
    SCOPED_TRACE(shown);
    ASSERT_FALSE(shown.empty());
    const pp::DrawOp* cell = nullptr;
    for (const pp::DrawOp* op : target.FindAllText(shown)) {
      if (StandsOn(*op, c.line, f.y)) cell = op;
    }
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->font.bold);
    EXPECT_NEAR(cell->x, (c.right - WidthMm(cell->font, shown) - WidthMm(cell->font, "i")) * f.x, kTol);
  }
  EXPECT_TRUE(LineAt(target, 7 * f.x, 126 * f.y, 202 * f.x, 126 * f.y));
  EXPECT_TRUE(LineAt(target, 7 * f.x, 190 * f.y, 202 * f.x, 190 * f.y));
  EXPECT_TRUE(LineAt(target, 179 * f.x, 119 * f.y, 179 * f.x, 198 * f.y));
  for (const char* label : {"Year Acquired", "Total Cost", "& Prior", "Totals"}) {
    EXPECT_NE(target.FindText(label), nullptr) << label;
  }
  EXPECT_NE(target.FindText(std::to_string(kTaxYear - 1)), nullptr);
  EXPECT_NE(target.FindText(std::to_string(kTaxYear - 8)), nullptr);
  EXPECT_EQ(grid.GetText(3, 3), "");
}

// The cost table's "Year Acquired" and "Total Cost" headings and its year labels are bold, the
// category letters regular, each centred in its column on its line below the top edge at y 119.
TEST_F(Page5PrinterTest, CostTableHeadingsAreBoldAtTheEnds) {
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page5(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  struct Label {
    std::string text;
    double x1, x2, line;
    double size;
    bool bold;
  };
  const double heading = 6.2 * f.font;
  const double year = 8.06 * f.font;
  const Label labels[] = {
      {"Year Acquired", 7, 29, 126, heading, true},
      {"A", 29, 50.5, 126, heading, false},
      {"D", 94, 115, 126, heading, false},
      {"G", 158, 179, 126, heading, false},
      {"Total Cost", 179, 202, 126, heading, true},
      {std::to_string(kTaxYear - 1), 7, 29, 130, year, true},
      {std::to_string(kTaxYear - 7), 7, 29, 178, year, true},
      {std::to_string(kTaxYear - 8), 7, 29, 186, year, true},
      {"& Prior", 7, 29, 190, year, true},
      {"Totals", 7, 29, 194, year, true},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.text);
    const pp::FontSpec font = Arial(l.size, l.bold);
    const pp::DrawOp* op = nullptr;
    for (const pp::DrawOp* candidate : target.FindAllText(l.text)) {
      if (std::abs(candidate->y - (l.line - HeightMm(font)) * f.y) < kTol) op = candidate;
    }
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->font.bold, l.bold);
    EXPECT_NEAR(op->font.size, l.size, kTol);
    EXPECT_NEAR(op->x, (l.x1 + (l.x2 - l.x1) / 2 - WidthMm(font, l.text) / 2) * f.x, kTol);
  }
}

// The description's first line starts 1 mm after its label on the rule at y 207.5; the other two
// from x 10 on the rules at 214 and 221.
TEST_F(Page5PrinterTest, DescriptionLinesStandOnTheirRules) {
  page3().txtDescribeBGProp1.SetText("Office furniture");
  page3().txtDescribeBGProp2.SetText("Computers and printers");
  page3().txtDescribeBGProp3.SetText("Shop tools");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page5(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* label = target.FindText("Describe property identified in B - G above:");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(LineAt(target, EndOf(*label) + 1, 207.5 * f.y, 200 * f.x, 207.5 * f.y));
  struct Value {
    const char* text;
    double x;  // page x
    double line;
  };
  const Value values[] = {{"Office furniture", EndOf(*label) + 1, 207.5},
                          {"Computers and printers", 10 * f.x, 214},
                          {"Shop tools", 10 * f.x, 221}};
  for (const Value& v : values) {
    const pp::DrawOp* op = target.FindText(v.text);
    ASSERT_NE(op, nullptr) << v.text;
    EXPECT_NEAR(op->x, v.x, kTol) << v.text;
    EXPECT_TRUE(StandsOn(*op, v.line, f.y)) << v.text;
    EXPECT_NEAR(op->font.size, 9 * f.y, kTol) << v.text;
    EXPECT_TRUE(op->font.bold) << v.text;
  }
}

// Each amount 1 mm after its label on its rule, as the box displays it; an empty box gets "0"
// unless "Print without "NONE"" is checked, and the return is not marked changed.
TEST_F(Page5PrinterTest, AmountsPrintFormattedAndZeroFilled) {
  struct Amount {
    ui::MaskEdBox frmPage3::*box;
    const char* label;
    double line;
    double ruleEnd;
  };
  const Amount amounts[] = {
      {&frmPage3::mskDollarAmountAverageCommercialInventory, "Average Monthly Inventory $", 237.5, 97},
      {&frmPage3::mskDollarAmountAverageCostSupplies, "3. Supplies Average Cost $", 244.5, 97},
      {&frmPage3::mskDollarAmountAverageManfacturingRandD,
       "4. Manufacturing / Research & Development (R&D) Avg. Monthly Inventory $", 251.5, 197},
  };
  struct Case {
    const char* typed;
    bool printWithoutNone;
    const char* after;
    const char* printed;  // "" for nothing visible
  };
  const Case cases[] = {
      {"", false, "0", "0"},
      {"", true, "", ""},
      {"1234567", false, "1234567", "1,234,567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "' without NONE " + std::to_string(c.printWithoutNone));
    for (const Amount& a : amounts) (page3().*a.box).SetText(c.typed);
    t->Return().ReturnChanged = false;
    t->Return().TrackingEnabled = false;  // as the print job runs
    pp::RecordingTarget target(WideMargins());
    PrintForm1Page5(t.program(), target, c.printWithoutNone);
    t->Return().TrackingEnabled = true;
    EXPECT_FALSE(t->Return().ReturnChanged);
    const PageFactors f = FactorsOf(target);
    for (const Amount& a : amounts) {
      SCOPED_TRACE(a.label);
      EXPECT_EQ((page3().*a.box).Text(), c.after);
      const pp::DrawOp* label = target.FindText(a.label);
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(LineAt(target, EndOf(*label) + 1, a.line * f.y, a.ruleEnd * f.x, a.line * f.y));
      const std::vector<std::string> printed =
          TextsFrom(target, EndOf(*label) + 1, (a.line - HeightMm(Arial(9 * f.y, true))) * f.y);
      if (*c.printed == '\0') {
        EXPECT_TRUE(printed.empty());
      } else {
        EXPECT_EQ(printed, std::vector<std::string>{c.printed});
      }
    }
  }
}

}  // namespace
}  // namespace varno::printing
