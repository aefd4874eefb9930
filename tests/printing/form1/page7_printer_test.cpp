// Form 1 page 7 as printed on its landscape sheet: the landscape frame and the portrait page after
// it, the fixed texts, the SD-1 table's 120 cells in their bands, the exemption squares crossed
// for the boxes ticked, and the transfer and disposal details.
#include "printing/form1/page7_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "printing/form1/page6_printer.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

// The factors of the landscape frame on the target's printer turned to landscape.
PageFactors LandscapeFactors(const pp::RecordingTarget& target) {
  // The size is read from a separate target, so the printed one is not disturbed. The probe must
  // be turned to landscape before it is measured, and set to millimetres, the unit of the frame.
  // The printed target's own size would not do, as it can be back in portrait when a test asks.
  pp::RecordingTarget probe(target.Printer());
  probe.SetOrientation(pp::vbPRORLandscape);
  probe.SetScaleMode(pp::vbMillimeters);
  return ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kLandscapeFrame);
}

class Page7PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().TrackingEnabled = false;
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  corporate::frmPage5& sd1() { return corporate::frmPage5::Of(t.program()); }

  // Prints on the default virtual printer and leaves the document open. No wide margins are needed
  // to make scaling visible, because the landscape frame already gives an x factor below 1 on this
  // printer.
  std::unique_ptr<pp::RecordingTarget> Print() {
    auto target = std::make_unique<pp::RecordingTarget>();
    PrintForm1Page7(t.program(), *target);
    return target;
  }

  testing::TestProgram t;
};

// Page 7 is drawn landscape in the landscape frame; the next page is portrait again.
TEST_F(Page7PrinterTest, LandscapePageThenPortraitAgain) {
  // Built here instead of with Print, because both pages have to go to the same target: a
  // landscape setting left behind by page 7 would show on the second page.
  pp::RecordingTarget target;
  PrintForm1Page7(t.program(), target);
  target.NewPage();
  PrintForm1Page6(t.program(), target, false, 1);
  target.EndDoc();
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  // The sizes are compared too, because the orientation value alone would not show that the
  // sheet's width and height were swapped.
  EXPECT_GT(target.Pages()[0].info.widthPt, target.Pages()[0].info.heightPt);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
  EXPECT_LT(target.Pages()[1].info.widthPt, target.Pages()[1].info.heightPt);
  // The year box ends near the landscape sheet's right edge: the landscape frame's x factor.
  const PageFactors f = LandscapeFactors(target);
  EXPECT_LT(f.x, 1);
  // front() is the first op of whatever kind, so the year box has to be drawn before everything
  // else. It is taken from the first page explicitly, since page 6 has a year box of its own.
  const pp::DrawOp& yearBox = target.Pages()[0].ops.front();
  ASSERT_EQ(yearBox.kind, pp::OpKind::Box);
  EXPECT_NEAR(yearBox.x, 224 * f.x, kTol);
  EXPECT_NEAR(yearBox.x2, 247 * f.x, kTol);
  EXPECT_NEAR(yearBox.y2, 21 * f.y, kTol);
  EXPECT_EQ(yearBox.drawWidth, 5);
}

TEST_F(Page7PrinterTest, FixedTextsStandWhereTheFormPutsThem) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D07654321");
  const auto owner = Print();
  const pp::RecordingTarget& target = *owner;
  const PageFactors f = LandscapeFactors(target);
  const double ff = f.font;
  // Half the text's width is taken off the middle of the cell: a 20 mm text between 224 and 247
  // starts at 235.5 - 10 = 225.5, times the x factor.
  auto centred = [&](const pp::FontSpec& font, double x1, double x2, const std::string& text) {
    return (x1 + (x2 - x1) / 2 - WidthMm(font, text) / 2) * f.x;
  };
  using Row = testing::PrintedRow;
  const std::string& web = t->Deployment.agencyWebAddress;
  const Row rows[] = {
      {"2025", centred(Arial(10.54 * ff, true), 224, 247, "2025"), 6 * f.y, 10.54 * ff, true},
      {"Due April 15th", centred(Arial(8.68 * ff, true), 224, 247, "Due April 15th"), 16.5 * f.y, 8.68 * ff, true},
      {"Department ID #", 56 * f.x, 12.5 * f.y, 8.68 * ff, true},
      {"D07654321", 82 * f.x, (16 - HeightMm(Arial(9 * f.y, true))) * f.y, 9 * f.y, true},
      {"BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION VIII)", 56 * f.x, 19 * f.y, 9.92 * ff, true},
      {"Beginning Month/Day/Year", centred(Arial(9.92 * ff, false), 4, 56, "Beginning Month/Day/Year"), 23 * f.y,
       9.92 * ff, false},
      {"Transfers OUT& DISPOSALS", centred(Arial(8.68 * ff, false), 182, 224, "Transfers OUT& DISPOSALS"), 32 * f.y,
       8.68 * ff, false},
      {"Types of Property", centred(Arial(9.3 * ff, false), 4, 56, "Types of Property"), 45 * f.y, 9.3 * ff, false},
      {"1. Inventory", 5 * f.x, 52 * f.y, 9.3 * ff, false},
      {"5. Furniture & Fixtures", 5 * f.x, 83.5 * f.y, 8.68 * ff, false},
      {"Development (Exempt)", 5 * f.x, 96.25 * f.y, 8.68 * ff, false},
      {"(Non-Exempt)", 5 * f.x, 100.5 * f.y + HeightMm(Arial(9.3 * ff, false)), 9.3 * ff, false},
      {"Registrations)", 5 * f.x, 121.25 * f.y, 8.68 * ff, false},
      {"   *See Below", 5 * f.x, 142.5 * f.y, 9.3 * ff, false},
      {"* EXEMPTION CLAIMED", 109 * f.x, 150 * f.y, 9.3 * ff, false},
      {"Farming Implements (Farmers Only)", 168 * f.x, 159 * f.y, 9.3 * ff, false},
      {"TRANSFERS", 13 * f.x, 181 * f.y, 9 * f.y, true},
      {"Address, City & State", 63 * f.x, 182 * f.y, 7.6 * f.y, false},
      {"Name of buyer? (For Sales Only)", 137 * f.x, 187.5 * f.y, 7.6 * f.y, false},
      {"TPS Form 1 revised 02/06/2025", 26 * f.x, 202 * f.y, 9.3 * ff, false},
      {web, 130 * f.x, 202 * f.y, 9.3 * ff, false},
      {"Page 7 of 8", 215 * f.x, 202 * f.y, 9.3 * ff, false},
      {" 1100 ", 5 * f.x, 206 * f.y, 9.3 * ff, true},
  };
  testing::ExpectPrintedRows(target, rows);
  EXPECT_TRUE(target.FindText("Type of Organization")->font.underline);
  EXPECT_EQ(target.FindAllText("Within").size(), 5u);
  EXPECT_EQ(target.FindAllText("Total").size(), 5u);
  // Shaded cells: the title band, five heading cells and the transfers' label cell, light grey.
  int shaded = 0;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Box)) {
    if (!op->filled) continue;
    ++shaded;
    EXPECT_EQ(op->fillColor, pp::RGB(220, 220, 220));
  }
  EXPECT_EQ(shaded, 7);
}

// All 120 cells print bold at 9 points, right-aligned in their column's band on their row's line.
TEST_F(Page7PrinterTest, EveryGridCellPrintsInItsBandOnItsRowLine) {
  // Indexed by col - 2, and the value lines by row - 3, as the entries start at grid column 2 and
  // row 3. Cell (11, 14) therefore ends at 263 and stands on 145.5. Neither spacing is even, so
  // every position is listed.
  const double bands[][2] = {{56, 78},   {78, 99},   {99, 122},  {122, 141}, {141, 163},
                             {163, 182}, {182, 205}, {205, 224}, {224, 244}, {244, 263}};
  const double valueLines[] = {58, 66, 74.5, 82.5, 89.5, 99.5, 107, 114.5, 124.5, 131.5, 138.5, 145.5};
  auto& grid = sd1().grdSD1;
  for (int col = 2; col <= 11; ++col) {
    // Column times 1000 plus row gives each cell its own text, from 2003 to 11014, so a value
    // printed in another cell's place is caught.
    for (int row = 3; row <= 14; ++row) grid.SetText(col, row, std::to_string(col * 1000 + row));
  }
  const auto owner = Print();
  const PageFactors f = LandscapeFactors(*owner);
  for (int col = 2; col <= 11; ++col) {
    for (int row = 3; row <= 14; ++row) {
      const std::string text = grid.GetText(col, row);  // as the cell shows it, grouped
      ASSERT_FALSE(text.empty());
      const pp::DrawOp* op = owner->FindText(text);
      ASSERT_NE(op, nullptr) << text;
      const double x2 = bands[col - 2][1];
      EXPECT_NEAR(op->x, (x2 - WidthMm(op->font, text) - WidthMm(op->font, "i")) * f.x, kTol) << text;
      EXPECT_NEAR(op->y, (valueLines[row - 3] - HeightMm(op->font)) * f.y, kTol) << text;
      // No factor applies to this size. Even the longest values, six characters such as 11,014,
      // fit the narrowest bands of 19 mm without shrinking.
      EXPECT_NEAR(op->font.size, 9, kTol) << text;
      EXPECT_TRUE(op->font.bold) << text;
    }
  }
}

// Squares are crossed exactly for the boxes ticked; the specify texts stand on their lines after
// "Other" whether or not "Other" is ticked.
TEST_F(Page7PrinterTest, ExemptionSquaresAreCrossedForTheBoxesTicked) {
  auto& e = sd1().exemption;
  e.chkReligiousSD1.SetValue(platform::ui::vbChecked);
  e.chkOtherTypeOfPropertySD1.SetValue(platform::ui::vbChecked);
  e.chkFarmingImplementsSD1.SetValue(platform::ui::vbChecked);
  // The organization's own "Other" box is left unticked, which shows that this text prints without
  // it.
  e.txtSpecifyTypeOfOrganizationSD1.SetText("Museum");
  const auto owner = Print();
  const PageFactors f = LandscapeFactors(*owner);
  struct Square {
    double x1, y1;
    bool crossed;
  };
  // Each entry holds the square's top left corner, and the sides are 3 mm long. The three marked
  // true answer to the three boxes ticked above.
  const Square squares[] = {{28, 155.5, false},  {28, 159, true},   {28, 162.5, false},  {28, 166, false},
                            {113, 155.5, false}, {113, 159, false}, {113, 162.5, false}, {113, 166, true},
                            {162, 156, false},   {162, 159.5, true}};
  const auto lines = owner->OpsOfKind(pp::OpKind::Line);
  const auto boxes = owner->OpsOfKind(pp::OpKind::Box);
  for (const Square& s : squares) {
    SCOPED_TRACE(std::to_string(s.x1) + "," + std::to_string(s.y1));
    // Both end points must match in the order given, so a line drawn from its opposite end does
    // not count. The tolerance applies to each coordinate after scaling.
    auto at = [&](const pp::DrawOp* op, double x1, double y1, double x2, double y2) {
      return std::abs(op->x - x1 * f.x) < kTol && std::abs(op->y - y1 * f.y) < kTol &&
             std::abs(op->x2 - x2 * f.x) < kTol && std::abs(op->y2 - y2 * f.y) < kTol;
    };
    int outlines = 0, diagonals = 0;
    for (const pp::DrawOp* op : boxes) outlines += at(op, s.x1, s.y1, s.x1 + 3, s.y1 + 3);
    for (const pp::DrawOp* op : lines) {
      // A cross is the diagonal down from the top left plus the one up from the bottom left, 1 + 1
      // = 2. An unticked square must have 0, so a single diagonal fails in either case.
      diagonals += at(op, s.x1, s.y1, s.x1 + 3, s.y1 + 3) + at(op, s.x1, s.y1 + 3, s.x1 + 3, s.y1);
    }
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(diagonals, s.crossed ? 2 : 0);
  }
  const auto others = owner->FindAllText("Other");
  // Index 0 below is the caption "Museum" follows, which relies on the organization's "Other"
  // being drawn before the one for the type of property.
  ASSERT_EQ(others.size(), 2u);
  const pp::DrawOp* specify = owner->FindText("Museum");
  ASSERT_NE(specify, nullptr);
  // The caption's x is already scaled, so no factor is applied here. Its width is in points: 24
  // points are 24 / 72 * 25.4 = 8.47 mm, and with the 2 mm gap the line begins 10.47 mm after the
  // caption's start.
  const double lineStart = others[0]->x + others[0]->widthPt / 72 * 25.4 + 2;
  EXPECT_NEAR(specify->x, lineStart, kTol);
  EXPECT_NEAR(specify->y, 165.75 * f.y, kTol);
  EXPECT_TRUE(specify->font.bold);
  EXPECT_NEAR(specify->font.size, 9.92 * f.font, kTol);
  int specifyLines = 0;
  for (const pp::DrawOp* op : lines) {
    if (std::abs(op->x - lineStart) < kTol && std::abs(op->x2 - 92 * f.x) < kTol &&
        std::abs(op->y - 169.25 * f.y) < kTol) {
      ++specifyLines;
    }
  }
  EXPECT_EQ(specifyLines, 1);
}

// Dates print only when entered; the transfer location joins its parts (a leading blank when the
// street is empty); the buyer prints at full size from its place.
TEST_F(Page7PrinterTest, TransfersAndDisposalsPrintTheirDetails) {
  auto& w = sd1();
  w.mskDateOfTransfersSD1.SetText("03/15/2025");
  w.txtCityTransfersSD1.SetText("Dover");
  w.txtStateTransfersSD1.SetText("DE");
  w.txtMannerDisposalsSD1.SetText("Sold at auction");
  w.txtNameOfBuyerDisposalsSD1.SetText("Ridgeway Salvage Partners");
  const auto owner = Print();
  const pp::RecordingTarget& target = *owner;
  const PageFactors f = LandscapeFactors(target);
  const double ff = f.font;

  const pp::DrawOp* date = target.FindText("03/15/2025");
  ASSERT_NE(date, nullptr);
  EXPECT_TRUE(date->font.bold);
  // The date may be shrunk to fit, so this size is an upper limit, and the width and height below
  // are measured in the op's own font. The buyer's name further down must have exactly this size.
  EXPECT_LE(date->font.size, 11.16 * ff + kTol);
  EXPECT_NEAR(date->x, (48 - WidthMm(date->font, "03/15/2025") / 2) * f.x, kTol);
  EXPECT_NEAR(date->y, (187 - HeightMm(date->font)) * f.y, kTol);
  EXPECT_EQ(target.FindAllText("03/15/2025").size(), 1u);  // the empty disposal date prints nothing

  const pp::DrawOp* place = target.FindText(" Dover DE");
  ASSERT_NE(place, nullptr);
  EXPECT_NEAR(place->x, 105 * f.x, kTol);
  EXPECT_NEAR(place->y, (182 - HeightMm(place->font)) * f.y, kTol);

  const pp::DrawOp* manner = target.FindText("Sold at auction");
  ASSERT_NE(manner, nullptr);
  EXPECT_NEAR(manner->x, 63 * f.x, kTol);
  EXPECT_NEAR(manner->y, (197 - HeightMm(manner->font)) * f.y, kTol);

  const pp::DrawOp* buyer = target.FindText("Ridgeway Salvage Partners");
  ASSERT_NE(buyer, nullptr);
  EXPECT_NEAR(buyer->x, 137 * f.x, kTol);
  // Unlike the place and the manner, which stand on a line, the buyer's y is the top of the text,
  // so no height is taken off.
  EXPECT_NEAR(buyer->y, 193 * f.y, kTol);
  EXPECT_NEAR(buyer->font.size, 11.16 * ff, kTol);
  EXPECT_TRUE(buyer->font.bold);
}

// An empty SD-1 grid prints the whole table with no values: no zero, no "NONE".
TEST_F(Page7PrinterTest, EmptyGridPrintsNoValues) {
  const auto owner = Print();
  EXPECT_EQ(owner->FindText("0"), nullptr);
  EXPECT_EQ(owner->FindTextContaining("NONE"), nullptr);
  // Shows that the table was printed at all; without it, the two checks above would also pass on a
  // blank page.
  EXPECT_NE(owner->FindText("12. Exempt Personal Property"), nullptr);
  EXPECT_EQ(sd1().grdSD1.GetText(2, 3), "");
  // Empty date boxes print no placeholders.
  EXPECT_EQ(owner->FindTextContaining("__"), nullptr);
}

// Entered period dates print bold, centred over their cells on line 31.25.
TEST_F(Page7PrinterTest, PeriodDatesPrintCentredInTheirCells) {
  sd1().mskBeginningPeriodDate.SetText("01/01/2024");
  sd1().mskEndingPeriodDate.SetText("12/31/2024");
  const auto owner = Print();
  const PageFactors f = LandscapeFactors(*owner);
  struct Date {
    std::string text;
    double x1, x2;
  };
  // The cells' centres are 30 and 243.5. A date 20 mm wide in the first cell starts at 30 - 10 =
  // 20, times the x factor.
  for (const Date& d : {Date{"01/01/2024", 4, 56}, Date{"12/31/2024", 224, 263}}) {
    const pp::DrawOp* op = owner->FindText(d.text);
    ASSERT_NE(op, nullptr) << d.text;
    EXPECT_TRUE(op->font.bold);
    // The cell is scaled but the text's width is final: at a factor of 0.9, the first cell's 52 mm
    // leave 46.8 mm for the date.
    EXPECT_LE(WidthMm(op->font, d.text), (d.x2 - d.x1) * f.x);
    EXPECT_NEAR(op->x, (d.x1 + (d.x2 - d.x1) / 2 - WidthMm(op->font, d.text) / 2) * f.x, kTol);
    EXPECT_NEAR(op->y, (31.25 - HeightMm(op->font)) * f.y, kTol);
  }
}

}  // namespace
}  // namespace varno::printing
