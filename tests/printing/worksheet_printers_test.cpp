// The assessment worksheets as printed: headings at fixed point sizes, the disclaimer a print zone
// in, the location's figures where the worksheet puts them after the factors, the grid table of
// the long worksheet down to its foot on both pages, the identification line in the bottom right
// corner, and the summary's rows, continuation pages and its window computed afresh and closed.
#include "printing/worksheet_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assessment/assessment_fixture.h"
#include "assessment/frmGrandTotalAssessment.h"
#include "corporate/show_location.h"
#include "corporate/windows/frmPage1.h"
#include "platform/basic/value.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using namespace varno::testing;

struct Area {
  double width, height;
  PageFactors f;
};
Area AreaOf(const pp::RecordingTarget& target) {
  pp::RecordingTarget probe(target.Printer());
  probe.SetScaleMode(pp::vbMillimeters);
  return {probe.ScaleWidth(), probe.ScaleHeight(),
          ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kWorksheetFrame)};
}

std::vector<const pp::DrawOp*> OpsOnPage(const pp::RecordingTarget& target, int page, pp::OpKind kind) {
  std::vector<const pp::DrawOp*> ops;
  for (const pp::DrawOp& op : target.Pages().at(static_cast<size_t>(page)).ops) {
    if (op.kind == kind) ops.push_back(&op);
  }
  return ops;
}

const pp::DrawOp* TextOnPage(const pp::RecordingTarget& target, int page, const std::string& text) {
  for (const pp::DrawOp* op : OpsOnPage(target, page, pp::OpKind::Text)) {
    if (op->text == text) return op;
  }
  return nullptr;
}

class WorksheetPrinterTest : public AssessmentTest {
 protected:
  void FillReturn() {
    auto& page1 = corporate::frmPage1::Of(p());
    page1.txtNameOfBusiness.SetText("Harbor Lights Trading Company");
    page1.txtDepartmentIDNumber.SetText("D01234567");
    page3().txtPhysicalPropertyAddress1.SetText("12 Canal Street");
    SetPlace("ALLEGANY", "Cumberland");
    SetOriginalCost(kCatF, 1, "20000");  // assessed 10,000: county 206, town 265
  }
  // Locations beyond the first, as a return file leaves them.
  void AddLocation(const std::string& name, const std::string& county, const std::string& town,
                   const std::string& categoryFCost) {
    clsLocation& loc = p().Return().locations().Add();
    loc.setGrdOriginalCostZeros();
    ZeroLocationPageTotals(p());
    loc.SetName(name);
    loc.Let("cboCounty", platform::Value(county));
    loc.Let("cboIncorpTown", platform::Value(town));
    loc.LetCell("grdOriginalCost", kCatF, 2, platform::Value(categoryFCost));
  }

  void ExpectIdentificationLine(const pp::RecordingTarget& target, int page, const Area& a) {
    const std::string id = "Harbor Lights Trading Company D01234567 12 Canal Street";
    const pp::DrawOp* op = TextOnPage(target, page, id);
    ASSERT_NE(op, nullptr) << "page " << page;
    const pp::FontSpec font = Arial(6.2 * a.f.font, true);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->font.size, font.size, kTol);
    EXPECT_NEAR(op->x + WidthMm(font, id), a.width, 1e-4);
    EXPECT_NEAR(op->y + HeightMm(font), a.height, 1e-4);
  }
};

// The figures block of the short worksheet; the long one prints it 25 mm higher.
struct FigureRow {
  std::string text;
  double x;  // from x, or ending at x
  double y;  // the line's bottom
  bool right;
  bool bold;  // bold texts are the taxes due at 12 x font factor; the others at 9
};
std::vector<FigureRow> FigureRows() {
  return {
      {"County:", 25, 80, false, false},
      {"ALLEGANY", 46, 80, false, false},
      {"Incorporated Town:", 105, 80, false, false},
      {"CUMBERLAND", 141, 80, false, false},
      {"Assessed Value:", 25, 85, false, false},
      {"Assessed Value", 105, 85, false, false},
      {"X", 78, 92, false, false},
      {"X", 158, 92, false, false},
      {"0.02062", 95, 92, true, false},
      {"County Taxes Due:", 25, 101, false, true},
      {"City Taxes Due:", 105, 101, false, true},
      {"$206", 95, 101, true, true},
      {"$265", 175, 101, true, true},
  };
}

// Of the texts reading `text` on the first page, the one standing nearest to x.
const pp::DrawOp* NearestText(const pp::RecordingTarget& target, const std::string& text, double x) {
  const pp::DrawOp* nearest = nullptr;
  for (const pp::DrawOp* op : OpsOnPage(target, 0, pp::OpKind::Text)) {
    if (op->text == text && (!nearest || std::abs(op->x - x) < std::abs(nearest->x - x))) nearest = op;
  }
  return nearest;
}

void ExpectFigures(const pp::RecordingTarget& target, const Area& a, double shift) {
  for (const FigureRow& r : FigureRows()) {
    const pp::FontSpec font = Arial((r.bold ? 12 : 9) * a.f.font, r.bold);
    const double x = r.right ? r.x - WidthMm(font, r.text) - WidthMm(font, "9") : r.x;
    const pp::DrawOp* op = NearestText(target, r.text, x * a.f.x);
    ASSERT_NE(op, nullptr) << r.text;
    EXPECT_NEAR(op->font.size, font.size, kTol) << r.text;
    EXPECT_EQ(op->font.bold, r.bold) << r.text;
    EXPECT_NEAR(op->x, x * a.f.x, kTol) << r.text;
    EXPECT_NEAR(op->y, (r.y - shift - HeightMm(font)) * a.f.y, kTol) << r.text;
  }
  const pp::FontSpec value = Arial(9 * a.f.font, false);
  const auto assessed = target.FindAllText("$10,000");
  ASSERT_EQ(assessed.size(), 2u);
  EXPECT_NEAR(assessed[0]->x, (95 - WidthMm(value, "$10,000") - WidthMm(value, "9")) * a.f.x, kTol);
  EXPECT_NEAR(assessed[1]->x, (175 - WidthMm(value, "$10,000") - WidthMm(value, "9")) * a.f.x, kTol);
  // The rate rules under both rates.
  int rules = 0;
  for (const pp::DrawOp* op : OpsOnPage(target, 0, pp::OpKind::Line)) {
    const bool atRule = std::abs(op->y - (93 - shift) * a.f.y) < kTol && std::abs(op->y2 - op->y) < kTol;
    if (atRule && (std::abs(op->x - 72 * a.f.x) < kTol || std::abs(op->x - 152 * a.f.x) < kTol)) ++rules;
  }
  EXPECT_EQ(rules, 2);
  const pp::DrawOp* total = TextOnPage(target, 0, "Total Taxes Due:  $471");
  ASSERT_NE(total, nullptr);
  const pp::FontSpec taxes = Arial(12 * a.f.font, true);
  EXPECT_NEAR(total->y, (109 - shift) * a.f.y, kTol);
  EXPECT_NEAR(total->x, (a.width - WidthMm(taxes, total->text)) / 2, kTol);
}

// The four disclaimer lines, bold at 12 points, one print zone (14 average characters) in.
void ExpectDisclaimer(const pp::RecordingTarget& target) {
  const pp::FontSpec font = Arial(12, true);
  const double zone = 14 * pp::AverageCharWidthPoints(font) / 72 * 25.4;
  for (const char* line : {"Actual assessments will be calculated by the State of Varevava.  This worksheet",
                           "is for informational purposes only.  All property taxes in Varevava are billed",
                           "by and paid to the county/town finance office where the property is located.",
                           "Do NOT include this amount with your filing fee check."}) {
    const pp::DrawOp* op = TextOnPage(target, 0, line);
    ASSERT_NE(op, nullptr) << line;
    EXPECT_NEAR(op->x, zone, kTol) << line;
    EXPECT_NEAR(op->font.size, 12, kTol);
    EXPECT_TRUE(op->font.bold);
  }
}

TEST_F(WorksheetPrinterTest, ShortWorksheetAssessesAndPrintsTheLocationsFigures) {
  FillReturn();
  pp::RecordingTarget target(WideMargins());
  PrintAssessmentShort(p(), target);
  const Area a = AreaOf(target);
  ASSERT_LT(a.f.x, 1);
  ASSERT_LT(a.f.y, 1);
  ASSERT_EQ(target.Pages().size(), 1u);

  // Headings at 18 points whatever the factors, the first with its top at 18 mm.
  const pp::FontSpec title = Arial(18, true);
  const pp::DrawOp* heading = target.FindText("2025 Estimated Assessment Calculation");
  ASSERT_NE(heading, nullptr);
  EXPECT_NEAR(heading->y, 18, kTol);
  EXPECT_NEAR(heading->font.size, 18, kTol);
  EXPECT_NEAR(heading->x, (a.width - WidthMm(title, heading->text)) / 2, kTol);
  const std::vector<std::string> below{"for", "Harbor Lights Trading Company", "12 Canal Street"};
  for (size_t i = 0; i < below.size(); ++i) {
    const pp::DrawOp* op = target.FindText(below[i]);
    ASSERT_NE(op, nullptr) << below[i];
    EXPECT_NEAR(op->y, 18 + (i + 1) * HeightMm(title), 1e-4) << below[i];
    EXPECT_NEAR(op->x, (a.width - WidthMm(title, below[i])) / 2, 1e-4) << below[i];
  }
  ExpectDisclaimer(target);
  ExpectFigures(target, a, 0);
  ExpectIdentificationLine(target, 0, a);
  EXPECT_EQ(target.FindText("Page 1 of 2"), nullptr);
}

TEST_F(WorksheetPrinterTest, BusinessNameTooWideForThePageIsShrunkInHalfPoints) {
  FillReturn();
  const std::string name(60, 'W');
  corporate::frmPage1::Of(p()).txtNameOfBusiness.SetText(name);
  pp::RecordingTarget target;
  PrintAssessmentShort(p(), target);
  const Area a = AreaOf(target);
  const pp::DrawOp* op = target.FindText(name);
  ASSERT_NE(op, nullptr);
  EXPECT_LT(op->font.size, 18);
  EXPECT_NEAR(std::fmod(18 - op->font.size, 0.5), 0, kTol);
  EXPECT_LE(WidthMm(op->font, name), a.width + kTol);
  EXPECT_GT(WidthMm(Arial(op->font.size + 0.5, true), name), a.width);
  // The caller's size comes back for the address line.
  EXPECT_NEAR(target.FindText("12 Canal Street")->font.size, 18, kTol);
}

// The table's rules and dividers on one page: the horizontal rules from 12 to 194 and where the
// last one stands.
struct TableShape {
  int horizontalRules = 0;
  double lowest = 0;
  int shadedBoxes = 0;
};
TableShape ShapeOf(const pp::RecordingTarget& target, int page, const PageFactors& f) {
  TableShape shape;
  for (const pp::DrawOp* op : OpsOnPage(target, page, pp::OpKind::Line)) {
    if (std::abs(op->x - 12 * f.x) < kTol && std::abs(op->x2 - 194 * f.x) < kTol && std::abs(op->y - op->y2) < kTol) {
      ++shape.horizontalRules;
      shape.lowest = std::max(shape.lowest, op->y);
      EXPECT_EQ(op->drawWidth, 3);
    }
  }
  for (const pp::DrawOp* op : OpsOnPage(target, page, pp::OpKind::Box)) {
    if (op->filled && op->fillColor == pp::RGB(220, 220, 220) && op->outlined && op->color == 0) ++shape.shadedBoxes;
  }
  return shape;
}

TEST_F(WorksheetPrinterTest, LongWorksheetPrintsTheFiguresHigherAndTheWholeGridOverTwoPages) {
  FillReturn();
  pp::RecordingTarget target(WideMargins());
  PrintAssessmentLong(p(), target);
  const Area a = AreaOf(target);
  ASSERT_EQ(target.Pages().size(), 2u);

  EXPECT_NE(TextOnPage(target, 0, "Page 1 of 2"), nullptr);
  EXPECT_NE(TextOnPage(target, 1, "Page 2 of 2"), nullptr);
  const pp::DrawOp* first = TextOnPage(target, 0, "2025 Estimated Assessment Calculation for");
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->font.size, 16, kTol);
  const pp::DrawOp* second = TextOnPage(target, 1, "2025 Estimated Assessment Calculation");
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(second->font.size, 20, kTol);
  const pp::DrawOp* note = TextOnPage(target, 1, "(Actual assessments will be calculated by the State of Varevava)");
  ASSERT_NE(note, nullptr);
  EXPECT_NEAR(note->font.size, 14, kTol);
  ExpectDisclaimer(target);
  ExpectFigures(target, a, 25);

  // Page 1: the top rule at 93 and 33 rows; page 2: the top rule at 48, the headings again and
  // rows 35 to 75. Both end at 258.
  const struct {
    int page;
    int rows;
    int bands;  // full-width bands and part bands, besides the three shaded columns
  } pages[] = {{0, 33, 8}, {1, 42, 5}};
  for (const auto& pg : pages) {
    const TableShape shape = ShapeOf(target, pg.page, a.f);
    EXPECT_EQ(shape.horizontalRules, pg.rows + 1) << "page " << pg.page;
    EXPECT_NEAR(shape.lowest, 258 * a.f.y, kTol) << "page " << pg.page;
    EXPECT_EQ(shape.shadedBoxes, 3 + pg.bands) << "page " << pg.page;
  }

  // Cells end at their column's right edge on the line of their row's bottom, bold at 7.75 x y factor.
  const pp::FontSpec cell = Arial(7.75 * a.f.y, true);
  const struct {
    int page;
    std::string text;
    double rightEdge;
    double bottom;
  } cells[] = {
      {0, "Question 1-A", 45, 93 + 2 * 5},    // grid row 2
      {0, "Question 1-F", 161, 93 + 13 * 5},  // grid row 13
      {0, "20,000", 161, 93 + 14 * 5},        // row 14, question 1-F's 2024 cost ...
      {0, "10,000", 194, 93 + 14 * 5},        // ... and its assessed value
      {1, "Question 5-A", 45, 48 + 2 * 5},    // grid row 35 under the headings
  };
  for (const auto& c : cells) {
    const pp::DrawOp* op = TextOnPage(target, c.page, c.text);
    ASSERT_NE(op, nullptr) << c.text;
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->font.size, cell.size, kTol) << c.text;
    EXPECT_NEAR(op->x, (c.rightEdge - WidthMm(cell, c.text) - WidthMm(cell, "i")) * a.f.x, kTol) << c.text;
    EXPECT_NEAR(op->y, (c.bottom - HeightMm(cell)) * a.f.y, kTol) << c.text;
  }
  const pp::DrawOp* headings = TextOnPage(target, 1, "Year");
  ASSERT_NE(headings, nullptr);
  EXPECT_NEAR(headings->y, (48 + 5 - HeightMm(cell)) * a.f.y, kTol);
  ExpectIdentificationLine(target, 0, a);
  ExpectIdentificationLine(target, 1, a);
}

class SummaryWorksheetTest : public WorksheetPrinterTest {
 protected:
  frmGrandTotalAssessment& summary() { return frmGrandTotalAssessment::Of(p()); }
  // Texts of the summary's table rows: the texts below the taxes line, in drawing order.
  std::vector<std::string> TableTexts(const pp::RecordingTarget& target, int page) {
    std::vector<std::string> texts;
    bool inTable = false;
    for (const pp::DrawOp* op : OpsOnPage(target, page, pp::OpKind::Text)) {
      if (inTable && !op->text.empty()) texts.push_back(op->text);
      if (op->text.rfind("Taxes Due All Locations:", 0) == 0) inTable = true;
    }
    return texts;
  }
};

TEST_F(SummaryWorksheetTest, OneLocationPrintsHeadingsLocationAndTotalsAndClosesTheWindow) {
  FillReturn();
  shown().SetName("Original Location");
  pp::RecordingTarget target;
  PrintSummaryAssessment(p(), target);
  ASSERT_EQ(target.Pages().size(), 1u);
  const pp::DrawOp* title = target.FindText("2025 Estimated Summary Assessment Calculation");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->font.size, 20, kTol);
  const pp::DrawOp* taxes = target.FindText("Taxes Due All Locations:  $471");
  ASSERT_NE(taxes, nullptr);
  EXPECT_NEAR(taxes->font.size, 12, kTol);
  EXPECT_TRUE(taxes->font.bold);
  EXPECT_EQ(TableTexts(target, 0),
            (std::vector<std::string>{"Location Name", "County", "County Tax", "City", "City Tax", "Assessed Value",
                                      "Original Location", "ALLEGANY", "206", "CUMBERLAND", "265", "10,000", "TOTALS",
                                      "206", "265", "10,000"}));
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmGrandTotalAssessment"));

  // Cells on the line of their row's bottom: the table's top rule, then 5 mm per row.
  const PageFactors f = AreaOf(target).f;
  const pp::FontSpec left = Arial(9 * f.y, true);
  const pp::FontSpec right = Arial(7.75 * f.y, true);
  double topRule = -1;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    if (std::abs(op->x - 2 * f.x) < kTol && std::abs(op->x2 - 202 * f.x) < kTol) {
      topRule = op->y;
      break;
    }
  }
  ASSERT_GT(topRule, taxes->y);
  const pp::DrawOp* name = target.FindText("Original Location");
  EXPECT_NEAR(name->x, (2 + WidthMm(left, "i")) * f.x, kTol);
  EXPECT_NEAR(name->y, topRule + 10 * f.y - HeightMm(left) * f.y, kTol);
  const pp::DrawOp* town = target.FindText("CUMBERLAND");
  EXPECT_NEAR(town->x, (116 + WidthMm(left, "i")) * f.x, kTol);
  const pp::DrawOp* assessed = target.FindAllText("10,000").back();
  EXPECT_NEAR(assessed->x, (202 - WidthMm(right, "10,000") - WidthMm(right, "i")) * f.x, kTol);
  EXPECT_NEAR(assessed->y, topRule + 15 * f.y - HeightMm(right) * f.y, kTol);
}

TEST_F(SummaryWorksheetTest, AnOpenSummaryWindowIsComputedAgainNotPrintedStale) {
  FillReturn();
  ShowSummaryAssessmentWindow(p());
  ASSERT_EQ(summary().Label2.Caption(), "$471");
  SetOriginalCost(kCatF, 1, "40000");  // the window still shows the old figures
  pp::RecordingTarget target;
  PrintSummaryAssessment(p(), target);
  EXPECT_NE(target.FindText("Taxes Due All Locations:  $942"), nullptr);
  EXPECT_NE(target.FindText("20,000"), nullptr);
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmGrandTotalAssessment"));
}

TEST_F(SummaryWorksheetTest, RowsThatDoNotFitContinueOnANewPageUnderTheContinuationHeading) {
  FillReturn();
  for (int i = 2; i <= 45; ++i) AddLocation("Store " + std::to_string(i), "ALLEGANY", "Cumberland", "20000");
  pp::RecordingTarget target;
  PrintSummaryAssessment(p(), target);
  const Area a = AreaOf(target);
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(TextOnPage(target, 0, "Continued"), nullptr);
  const pp::DrawOp* continued = TextOnPage(target, 1, "Continued");
  ASSERT_NE(continued, nullptr);
  EXPECT_NEAR(continued->font.size, 14, kTol);
  EXPECT_NE(TextOnPage(target, 1, "2025 Estimated Summary Assessment Calculation"), nullptr);
  EXPECT_NE(TextOnPage(target, 1, "Taxes Due All Locations:  $21,195"), nullptr);
  EXPECT_NE(TextOnPage(target, 1, "TOTALS"), nullptr);
  // Every row's bottom on the first page stays at least a row and 2 mm clear of the foot but
  // the last, after which the next would not fit.
  double lowest = 0;
  for (const pp::DrawOp* op : OpsOnPage(target, 0, pp::OpKind::Line)) {
    if (std::abs(op->x - 2 * a.f.x) < kTol && std::abs(op->x2 - 202 * a.f.x) < kTol) lowest = std::max(lowest, op->y);
  }
  EXPECT_GT(lowest + 5 * a.f.y + 2, a.height);
  EXPECT_LE(lowest + 2, a.height);
  // Each location once over the two pages.
  int stores = 0;
  for (const pp::DrawOp* op : target.TextOps()) stores += op->text.rfind("Store ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(stores, 44);
}

}  // namespace
}  // namespace varno::printing
