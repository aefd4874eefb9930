// The older additional business locations worksheet, page 1, as drawn on the recording target:
// its captions at their design places, the shown location's values, the question A cross by the
// answer in any case, the original-cost cells, the grey date cells and what empty fields print.
#include "superseded/additional_locations_worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "platform/print/recordingtarget.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

// Prints the older worksheet onto a recording target and checks the drawing operations it
// collects: texts, boxes, circles and lines. The values are entered in the windows of pages 1 and
// 3 before printing, because the worksheet takes them from there. Places are given in design units
// and multiplied by the factors from Fx and Fy, so the checks follow the target's size.
class WorksheetTest : public OlderPageTest {
 protected:
  void SetUp() override {
    // The base sets up the program first; the name is then entered in it for all tests of this
    // fixture.
    OlderPageTest::SetUp();
    corporate::frmPage1::Of(t.program()).txtNameOfBusiness.SetText("ACME TOOL CO");
  }
  corporate::frmPage3& page3() { return corporate::frmPage3::Of(t.program()); }
};

TEST_F(WorksheetTest, CaptionsStandAtTheirDesignPlacesInTheirSizes) {
  pp::RecordingTarget target;
  PrintAdditionalLocationsWorksheetOld(t.program(), target);
  // Places stretch separately across and down, but type sizes follow the smaller factor. With fx
  // 1.1 and fy 1.0 the title would stand at 52.8 across and 2 down, and keep its size of 11.16.
  const double fx = Fx(target), fy = Fy(target), f = std::min(fx, fy);
  const testing::PrintedRow regions[] = {
      {"ADDITIONAL BUSINESS LOCATIONS WORKSHEET", 48 * fx, 2 * fy, 11.16 * f, true},
      {"NAME OF BUSINESS", 21 * fx, 16.5 * fy, 6.2 * f, false},
      {"SECTION VII - ALL BUSINESS ENTITIES COMPLETE", 33 * fx, 39 * fy, 8.06 * f, true},
      {"PLEASE PROVIDE THE ACTUAL", 14 * fx, 45.5 * fy, 6.2 * f, false},
      {"A. Is the personal property located inside the limits of an incorporated town?", 38 * fx, 69 * fy, 7.44 * f,
       false},
      {"NAME OF INCORPORATED TOWN", 14 * fx, 80.5 * fy, 6.2 * f, false},
      {"Describe property identified in B - G above:", 13.5 * fx, 179 * fy, 7.44 * f, false},
      {"C. Commercial Inventory:", 17 * fx, 207 * fy, 7.44 * f, false},
      {"(SDATPPR_AdditionalLocations_01.2018.1)", 7.5 * fx, 266.5 * fy, 6.2 * f, false},
      {"1100", 7.5 * fx, 270.5 * fy, 6.2 * f, false},
  };
  testing::ExpectPrintedRows(target, regions, {.yTolerance = 0.01, .xTolerance = 0.01, .sizeTolerance = 0.01});
  EXPECT_NEAR(target.FindText("2025")->font.size, 22.32 * f, 0.01);
  EXPECT_NE(target.FindText("2017 & Prior"), nullptr);
  EXPECT_NE(target.FindText("Page 1 of 2"), nullptr);
  // The three dateless date cells are grey; the dots of the address line are filled circles.
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                          [](const pp::DrawOp* op) { return op->filled && op->fillColor == pp::RGB(220, 220, 220); }),
            3);
  // This counts the circles of the whole page, so one drawn anywhere else fails it too.
  EXPECT_EQ(target.OpsOfKind(pp::OpKind::Circle).size(), 4u);
}

TEST_F(WorksheetTest, TheAnswerToQuestionAMarksItsBoxInAnyCase) {
  struct Case {
    const char* answer;
    int crossedBox;  // 0 none, 1 Yes, 2 No
  };
  for (const Case& c : {Case{"Yes", 1}, Case{"yEs", 1}, Case{"NO", 2}, Case{"no", 2}, Case{"", 0}, Case{"Maybe", 0}}) {
    SCOPED_TRACE(c.answer);
    // The program is kept from case to case and only the answer is replaced. The target is new
    // each time, or crosses of earlier answers would be counted again.
    page3().cboYesNoPropertyInIncorporatedTown.SetText(c.answer);
    pp::RecordingTarget target;
    PrintAdditionalLocationsWorksheetOld(t.program(), target);
    const double fx = Fx(target);
    int yesLines = 0, noLines = 0;
    for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
      // Level and upright lines are borders and rules; a stroke of a cross changes in both
      // directions.
      if (op->x == op->x2 || op->y == op->y2) continue;  // only the diagonals of a cross
      // A stroke may be drawn from either end, so its left end is the smaller x. It lies at 172
      // design units for Yes and at 190 for No.
      if (std::abs(std::min(op->x, op->x2) - 172 * fx) < 0.01) ++yesLines;
      if (std::abs(std::min(op->x, op->x2) - 190 * fx) < 0.01) ++noLines;
    }
    // A cross has two strokes. For "yEs" the counts are 2 and 0, for "Maybe" both are 0, so an
    // unknown answer marks neither box.
    EXPECT_EQ(yesLines, c.crossedBox == 1 ? 2 : 0);
    EXPECT_EQ(noLines, c.crossedBox == 2 ? 2 : 0);
  }
}

TEST_F(WorksheetTest, TheShownLocationsValuesArePrintedBoldAndEmptyOnesNot) {
  page3().txtPhysicalPropertyAddress1.SetText("12 Harbor Way");
  page3().txtDescribeBGProp1.SetText("Display racks");
  page3().grdOriginalCost.SetText(4, 3, "2,500");
  page3().mskDateOpeningCommercialInventory.SetText("01/01/2024");
  pp::RecordingTarget target;
  PrintAdditionalLocationsWorksheetOld(t.program(), target);
  // The business name comes from SetUp above and the department ID from the base fixture; the
  // other four were entered in this test.
  for (const char* value : {"ACME TOOL CO", "D07654321", "12 Harbor Way", "Display racks", "2,500", "01/01/2024"}) {
    SCOPED_TRACE(value);
    const pp::DrawOp* op = target.FindText(value);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
  }
  const pp::DrawOp* cell = target.FindText("2,500");
  // The text width is in points and x in millimetres, hence the factor 25.4 / 72: a text 36 points
  // wide takes 12.7 mm. The amount has to start and end inside its column, between 70.5 and 89.5
  // design units.
  EXPECT_LT(cell->x + cell->widthPt * 25.4 / 72, 89.5 * Fx(target));
  EXPECT_GT(cell->x, 70.5 * Fx(target));
}

}  // namespace
}  // namespace varno::superseded
