// Form 1 page 6 as printed: the fixed texts where the form puts them, the question 5 and 6 grid
// cells right-aligned in their bands, the totals and amounts with their zero-fill (and its
// exceptions), and the location line of the locations after the first.
#include "printing/form1/page6_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

// Where a text printed right-aligned by the bold routines starts: it ends one "i" before x.
double RightAlignedLeft(const pp::DrawOp& op, double x, double xFactor) {
  // Both widths are measured in the op's own font, so a shrunk text is checked at the size it was
  // drawn in. The factor applies to the whole start, not to x alone: for x 204, a text 20 mm wide
  // and an "i" of 1 mm, a factor of 0.9 gives (204 - 20 - 1) * 0.9 = 164.7.
  return (x - WidthMm(op.font, op.text) - WidthMm(op.font, "i")) * xFactor;
}

// googletest builds a new fixture for each test, so entries made in one test's program do not
// reach the next. The tests fill the windows, print to a recording target and compare its ops with
// form millimetres times the page factors.
class Page6PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().TrackingEnabled = false;  // as the print job runs the printers
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  // These windows belong to the same program that Print hands to the printer, so text set through
  // them is what gets printed, and a zero written by the printer can be read back here.
  corporate::frmPage4& page4() { return corporate::frmPage4::Of(t.program()); }
  corporate::frmPage3& page3() { return corporate::frmPage3::Of(t.program()); }

  // The defaults are zero-fill on, the first location and a plain printer. The caller owns the
  // target and keeps it in a local variable while it uses the DrawOp pointers taken from it.
  std::unique_ptr<pp::RecordingTarget> Print(bool printWithoutNone = false, int location = 1,
                                             const pp::VirtualPrinter& printer = pp::VirtualPrinter{}) {
    auto target = std::make_unique<pp::RecordingTarget>(printer);
    PrintForm1Page6(t.program(), *target, printWithoutNone, location);
    return target;
  }

  testing::TestProgram t;
};

TEST_F(Page6PrinterTest, FixedTextsStandWhereTheFormPutsThem) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  const auto targetOwner = Print(false, 1, WideMargins());
  const pp::RecordingTarget& target = *targetOwner;
  const PageFactors f = FactorsOf(target);
  // Both factors must be under 1 here: at exactly 1, a position printed without its factor would
  // still match and the checks below would prove nothing about scaling.
  ASSERT_LT(f.x, 1);
  ASSERT_LT(f.y, 1);
  const double ff = f.font;
  const pp::FontSpec year = Arial(10.54 * ff, true);
  using Row = testing::PrintedRow;
  const std::string& web = t->Deployment.agencyWebAddress;
  const Row rows[] = {
      {"2025", (183.5 - WidthMm(year, "2025") / 2) * f.x, 6 * f.y, 10.54 * ff, true},
      {"Form 1", (183.5 - WidthMm(year, "Form 1") / 2) * f.x, 11 * f.y, 10.54 * ff, true},
      {"Department ID #", 10 * f.x, 14.5 * f.y, 8.68 * ff, true},
      {"D01234567", 36 * f.x, (18 - HeightMm(Arial(9 * f.y, true))) * f.y, 9 * f.y, true},
      {"5. Tools, machinery, and/or equipment used or manufacturing or research and development:", 10 * f.x, 20.5 * f.y,
       9.3 * ff, true},
      {"State the original cost of the property by year of acquisition.", 10 * f.x, -1, 9.3 * ff, false},
      {"Property expensed under IRS rules.", 10 * f.x, -1, 9.3 * ff, false},
      {"Describe Property in C & D above:", 10 * f.x, 90 * f.y, 9.3 * ff, true},
      {"6. Vehicles with interchangeable Registration and/or Unregistered vehicles:", 10 * f.x, 110 * f.y, 9.3 * ff,
       true},
      {"reported here. See specific instructions.", 10 * f.x, -1, 9.3 * ff, false},
      {"7. Non-farming livestock:", 10 * f.x, 156 * f.y, 9.3 * ff, true},
      {"Book Value $", 17.5 * f.x, 163 * f.y, 9.3 * ff, true},
      {"8. Other Personal Property: ", 10 * f.x, 177 * f.y, 9.3 * ff, true},
      {"date of acquisition.", 10 * f.x, -1, 9.3 * ff, false},
      {"9. Property owned by others and used or held by the business as lessee or", 10 * f.x, 197 * f.y, 9.3 * ff,
       true},
      {"otherwise. ", 10 * f.x, -1, 9.3 * ff, true},
      {"10. Property owned by others as lessee or otherwise:", 10 * f.x, 217 * f.y, 9.3 * ff, true},
      {"TPS Form 1 revised 02/06/2025", 11 * f.x, 255 * f.y, 9.3 * ff, false},
      {web, 95 * f.x, 255 * f.y, 9.3 * ff, false},
      {"Page 6 of 8", 170 * f.x, 255 * f.y, 9.3 * ff, false},
      {"1100", 7.5 * f.x, 260.5 * f.y, 9.3 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows, {.transparent = true});
  // The underlined parts of question 5's text, and the note naming the agency's site.
  const pp::DrawOp* include = target.FindText("Include all fully depreciated property expensed and such");
  ASSERT_NE(include, nullptr);
  EXPECT_TRUE(include->font.underline);
  EXPECT_TRUE(target.FindText("Property expensed under IRS rules.")->font.underline);
  EXPECT_FALSE(target.FindTextContaining("If this business is engaged")->font.underline);
  ASSERT_NE(target.FindTextContaining("property. Visit the website : " + web), nullptr);
  EXPECT_TRUE(target.FindText("File separate schedule")->font.underline);
  ASSERT_EQ(target.FindAllText("Total Cost").size(), 5u);
  // The year box with the 5-pixel pen, everything else with 4 pixels.
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  // The checks by index depend on drawing order: the year box must be the first box drawn.
  // Stopping on an empty list keeps boxes[0] within bounds.
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(boxes[0]->x, 168 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y2, 21 * f.y, kTol);
  EXPECT_EQ(boxes[0]->drawWidth, 5);
  for (size_t i = 1; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->drawWidth, 4);
  EXPECT_EQ(target.Pages().size(), 1u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORPortrait);
}

// The years of both grids count down from the tax year less one; the oldest row takes " & Prior".
TEST_F(Page6PrinterTest, YearLabelsCountDownFromTheYearBeforeTheTaxYear) {
  const auto targetOwner = Print();
  const pp::RecordingTarget& target = *targetOwner;
  const PageFactors f = FactorsOf(target);
  const double mHigh = HeightMm(Arial(9.3 * f.font, false));
  struct Label {
    std::string text;
    double x1, x2, lineY;
    // The year 2024 is printed in both grids, so the text alone does not name one label. This
    // index, counted from 0, picks question 5's with 0 and question 6's with 1.
    size_t occurrence;
  };
  // With tax year 2025, question 5 has eight years, 2024 to 2017, and question 6 four, 2024 to
  // 2021. So 2021 is a plain label in the first grid and "2021 & Prior" in the second, where it is
  // the first op with that text.
  const Label labels[] = {
      {"2024", 8, 29.5, 62, 0},       {"2023", 8, 29.5, 69, 0},
      {"2022", 8, 29.5, 76, 0},       {"2021", 8, 29.5, 83, 0},
      {"2020", 94, 115.5, 62, 0},     {"2019", 94, 115.5, 69, 0},
      {"2018", 94, 115.5, 76, 0},     {"2017 & Prior", 94, 115.5, 83, 0},
      {"2024", 16, 44, 137, 1},       {"2023", 16, 44, 144, 1},
      {"2022", 83, 111, 137, 1},      {"2021 & Prior", 83, 111, 144, 0},
      {"A", 115.5, 137, 56, 1},       {"D", 72.5, 94, 56, 0},
      {"Acquired", 94, 115.5, 58, 1}, {"Original Cost", 111, 147, 130, 1},
  };
  for (const Label& l : labels) {
    const auto ops = target.FindAllText(l.text);
    ASSERT_GT(ops.size(), l.occurrence) << l.text;
    const pp::DrawOp* op = ops[l.occurrence];
    // The label is centred between x1 and x2: a 10 mm text between 8 and 29.5 starts at 8 + 10.75
    // - 5 = 13.75, times the x factor.
    EXPECT_NEAR(op->x, (l.x1 + (l.x2 - l.x1) / 2 - WidthMm(op->font, l.text) / 2) * f.x, kTol) << l.text;
    EXPECT_NEAR(op->y, (l.lineY - mHigh) * f.y, kTol) << l.text;
    EXPECT_FALSE(op->font.bold) << l.text;
  }
}

// Every entry cell of questions 5 and 6 prints bold at 9 points, right-aligned in its band on its
// row's line; a cell too wide for its band is shrunk, never cut.
TEST_F(Page6PrinterTest, GridCellsPrintRightAlignedInTheirBands) {
  struct Cell {
    platform::ui::Grid* grid;
    int col, row;
    double x1, x2, lineY;
  };
  std::vector<Cell> cells;
  // Each entry is the grid column, then the band's left and right edges. Column 5 is left out
  // because the band from 94 to 115.5 holds printed year labels.
  const double q5Bands[][3] = {{2, 29.5, 51},   {3, 51, 72.5},   {4, 72.5, 94},
                               {6, 115.5, 137}, {7, 137, 158.5}, {8, 158.5, 180}};
  // Entries stand 3 mm below the lines of their year labels: 65 for the label on 62, and in
  // question 6 140 for the one on 137.
  const double q5Lines[] = {65, 72, 79, 86};
  for (const auto& band : q5Bands) {
    for (int r = 0; r < 4; ++r) {
      cells.push_back({&page4().grdToolsMachineryEquipment, static_cast<int>(band[0]), r + 2, band[1], band[2],
                       q5Lines[r]});
    }
  }
  cells.push_back({&page4().grdVehiclesWithInterchangeableRegistration, 2, 2, 44, 83, 140});
  cells.push_back({&page4().grdVehiclesWithInterchangeableRegistration, 2, 3, 44, 83, 147});
  cells.push_back({&page4().grdVehiclesWithInterchangeableRegistration, 4, 2, 111, 147, 140});
  cells.push_back({&page4().grdVehiclesWithInterchangeableRegistration, 4, 3, 111, 147, 147});
  for (size_t i = 0; i < cells.size(); ++i) {
    // The 28 texts run from 1000 to 1189 in steps of 7 and are all different, so a search finds
    // the one cell meant. None equals a year label, nor the fixed text "1100", since 100 is not a
    // multiple of 7.
    cells[i].grid->SetText(cells[i].col, cells[i].row, std::to_string(1000 + 7 * i));
  }
  const std::string wide = "123,456,789,012,345";
  // Set after the loop, which would otherwise overwrite it. The band for column 7 is 137 to 158.5,
  // and its 21.5 mm are too narrow for these 19 characters at 9 points.
  page4().grdToolsMachineryEquipment.SetText(7, 5, wide);
  for (const pp::VirtualPrinter& printer : {pp::VirtualPrinter{}, WideMargins()}) {
    const auto targetOwner = Print(false, 1, printer);
    const pp::RecordingTarget& target = *targetOwner;
    const PageFactors f = FactorsOf(target);
    for (const Cell& c : cells) {
      const std::string text = c.grid->GetText(c.col, c.row);
      SCOPED_TRACE(text);
      const pp::DrawOp* op = target.FindText(text);
      ASSERT_NE(op, nullptr);
      EXPECT_TRUE(op->font.bold);
      EXPECT_NEAR(op->x, RightAlignedLeft(*op, c.x2, f.x), kTol);
      EXPECT_NEAR(op->y, (c.lineY - HeightMm(op->font)) * f.y, kTol);
      if (text == wide) {
        EXPECT_LT(op->font.size, 9);
        // The band shrinks with the factor but the text's width is already final: at a factor of
        // 0.9 the 21.5 mm band leaves 19.35 mm, of which the text may take 18.35.
        EXPECT_LE(WidthMm(op->font, text) + 1, (c.x2 - c.x1) * f.x);
      } else {
        // Grid cells stay at 9 points on both printers, whatever the factors; the totals and
        // amounts are scaled by the y factor instead.
        EXPECT_NEAR(op->font.size, 9, kTol);
      }
    }
  }
}

// Unchecked "Print without "NONE"": each empty total or amount gets "0" in its control and on the
// page; ticked: nothing is written and nothing printed. Grid cells and descriptions never get one.
TEST_F(Page6PrinterTest, EmptyTotalsAndAmountsAreZeroFilledUnlessPrintedWithoutNone) {
  // text is a function because the amounts sit in different controls and must be read again after
  // each print run.
  struct Amount {
    std::string name;
    std::function<std::string()> text;
    double x, lineY;
  };
  auto& p4 = page4();
  // The zeros are compared by index, so this list must follow the order in which the printer draws
  // the amounts.
  const std::vector<Amount> amounts{
      {"q5 total", [&] { return p4.txtTotalCostToolsMachineryEquipment.Text(); }, 204, 100},
      {"q6 total", [&] { return p4.txtTotalVehiclesWithInterchangeableRegistration.Text(); }, 204, 150},
      {"book", [&] { return p4.mskBookValueNonFarmingLivestock.Text(); }, 90, 167},
      {"market", [&] { return p4.mskMarketValueNonFarmingLivestock.Text(); }, 164, 167},
      {"q8", [&] { return p4.mskTotalOtherPersonalProperty.Text(); }, 204, 190},
      {"q9", [&] { return p4.mskTotalCostPropertyOwnedByOthers.Text(); }, 204, 210},
      {"q10", [&] { return p4.mskTotalCostPropertyOwnedByBusiness.Text(); }, 204, 230},
  };
  // The window keeps its two totals itself; a location shown with none leaves them empty.
  p4.txtTotalCostToolsMachineryEquipment.SetText("");
  p4.txtTotalVehiclesWithInterchangeableRegistration.SetText("");
  for (const Amount& a : amounts) ASSERT_EQ(a.text(), "") << a.name;

  // The ticked run has to come first. The unchecked run leaves "0" in the seven controls, and a
  // ticked run after it would find them filled.
  const auto tickedOwner = Print(true);
  const pp::RecordingTarget& ticked = *tickedOwner;
  for (const Amount& a : amounts) EXPECT_EQ(a.text(), "") << a.name;
  EXPECT_EQ(ticked.FindText("0"), nullptr);

  const auto uncheckedOwner = Print(false);
  const pp::RecordingTarget& unchecked = *uncheckedOwner;
  const PageFactors f = FactorsOf(unchecked);
  const auto zeros = unchecked.FindAllText("0");
  ASSERT_EQ(zeros.size(), amounts.size());
  for (size_t i = 0; i < amounts.size(); ++i) {
    SCOPED_TRACE(amounts[i].name);
    EXPECT_EQ(amounts[i].text(), "0");
    EXPECT_NEAR(zeros[i]->x, RightAlignedLeft(*zeros[i], amounts[i].x, f.x), kTol);
    EXPECT_NEAR(zeros[i]->y, (amounts[i].lineY - HeightMm(zeros[i]->font)) * f.y, kTol);
    EXPECT_TRUE(zeros[i]->font.bold);
    EXPECT_NEAR(zeros[i]->font.size, 9 * f.y, kTol);
  }
  EXPECT_EQ(p4.grdToolsMachineryEquipment.GetText(2, 2), "");
  EXPECT_EQ(p4.txtDescribeQuestion5Line1.Text(), "");
  // The zero-fill has written to the controls by now; with tracking turned off in SetUp, that must
  // not mark the return as changed.
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// Masked amounts print as their boxes format them, thousands grouped; the total text boxes as
// they stand.
TEST_F(Page6PrinterTest, AmountsPrintFormattedAndRightAligned) {
  auto& p4 = page4();
  p4.mskTotalOtherPersonalProperty.SetText("1234567");
  p4.mskBookValueNonFarmingLivestock.SetText("2500");
  p4.txtTotalCostToolsMachineryEquipment.SetText("98,765");
  const auto targetOwner = Print(false, 1, WideMargins());
  const pp::RecordingTarget& target = *targetOwner;
  const PageFactors f = FactorsOf(target);
  struct Expect {
    std::string text;
    double x, lineY;
  };
  for (const Expect& e : {Expect{"1,234,567", 204, 190}, Expect{"2,500", 90, 167}, Expect{"98,765", 204, 100}}) {
    const pp::DrawOp* op = target.FindText(e.text);
    ASSERT_NE(op, nullptr) << e.text;
    EXPECT_NEAR(op->x, RightAlignedLeft(*op, e.x, f.x), kTol) << e.text;
    EXPECT_NEAR(op->y, (e.lineY - HeightMm(op->font)) * f.y, kTol) << e.text;
  }
  // The grouping is for the page only; printing must leave the control's own text as it was
  // entered.
  EXPECT_EQ(p4.mskTotalOtherPersonalProperty.Text(), "1234567");
}

TEST_F(Page6PrinterTest, DescriptionLinesAreFittedOnTheirRules) {
  page4().txtDescribeQuestion5Line1.SetText("Lathes and presses");
  // At 9 points, 140 capital Ws are far wider than 188 mm, so this line has to shrink. Finding the
  // full text below also shows that none of it was cut.
  page4().txtDescribeQuestion5Line2.SetText(std::string(140, 'W'));
  const auto targetOwner = Print();
  const pp::RecordingTarget& target = *targetOwner;
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* first = target.FindText("Lathes and presses");
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->x, 10 * f.x, kTol);
  EXPECT_NEAR(first->y, (98.5 - HeightMm(first->font)) * f.y, kTol);
  EXPECT_NEAR(first->font.size, 9 * f.y, kTol);
  const pp::DrawOp* second = target.FindText(std::string(140, 'W'));
  ASSERT_NE(second, nullptr);
  EXPECT_LT(second->font.size, 9 * f.y);
  EXPECT_LE(WidthMm(second->font, second->text), 188 * f.x);
}

// The first location prints no location line; later ones print it fitted from x 30 on line 264.5,
// with the town (else the city), and the second street line only when there is one.
TEST_F(Page6PrinterTest, LocationLineNamesLocationsAfterTheFirst) {
  struct Case {
    int location;
    std::string street1, street2, city, town;
    std::string expected;  // "" : no line
  };
  const Case cases[] = {
      {1, "12 Main St", "", "Elkton", "", ""},
      {3, "12 Main St", "", "Elkton", "", "Location -  3   12 Main St,  Elkton"},
      {2, "12 Main St", "Unit 4", "Elkton", "", "Location -  2   12 Main St,  Unit 4,  Elkton"},
      {4, "12 Main St", "", "Elkton", "Chesapeake City", "Location -  4   12 Main St,  Chesapeake City"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    // All four fields are set in every round because the cases share one window: "Unit 4" from the
    // third case would otherwise still be printed in the fourth.
    page3().txtPhysicalPropertyAddress1.SetText(c.street1);
    page3().txtPhysicalPropertyAddress2.SetText(c.street2);
    page3().txtPhysicalPropertyCity.SetText(c.city);
    page3().cboIncorpTown.SetText(c.town);
    // Confirms that the town box took the text. If it stayed empty in the last case, the line
    // would show the city and the printer would seem to be at fault.
    ASSERT_EQ(page3().cboIncorpTown.Text(), c.town);
    const auto targetOwner = Print(false, c.location, WideMargins());
    const pp::RecordingTarget& target = *targetOwner;
    // Searching by the opening words still finds a line whose rest is wrong, so the comparison
    // below can show the difference. For the first location the same search proves that no line
    // was printed.
    const pp::DrawOp* op = target.FindTextContaining("Location - ");
    if (c.expected.empty()) {
      EXPECT_EQ(op, nullptr);
      continue;
    }
    ASSERT_NE(op, nullptr);
    const PageFactors f = FactorsOf(target);
    EXPECT_EQ(op->text, c.expected);
    EXPECT_NEAR(op->x, 30 * f.x, kTol);
    EXPECT_NEAR(op->y, (264.5 - HeightMm(op->font)) * f.y, kTol);
    EXPECT_TRUE(op->font.bold);
  }
}

}  // namespace
}  // namespace varno::printing
