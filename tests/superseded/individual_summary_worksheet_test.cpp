// The individual edition's summary worksheet as printed: the shared worksheet's heading and rows,
// with the dividers at 58, 116 and 174 hanging one row below the row that draws them, the town
// name at full size however wide, and a continuation page's shorter top rule.
#include "superseded/individual_summary_worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "individual/windows/developer_sample.h"
#include "individual/windows/frmPage1.h"
#include "platform/basic/value.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/lists.h"
#include "printing/printer_test_support.h"
#include "printing/worksheet_printers.h"
#include "shell/location.h"
#include "support/test_mirest.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using printing::Arial;
using printing::kTol;
using printing::WidthMm;

constexpr int kCategoryF = 7;  // the original-cost grid's column of category F
constexpr double kRow = 5;     // a row's height before the y factor

class IndividualSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t.dialogs().AnswerInputBox("1");  // "How many locations"
    ::varno::individual::GenerateSampleData(t.program());
  }
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }

  void AddLocation(const std::string& name) {
    clsLocation& loc = t->Return().locations().Add();
    loc.setGrdOriginalCostZeros();
    loc.SetName(name);
    loc.Let("cboCounty", platform::Value("ALLEGANY"));
    loc.Let("cboIncorpTown", platform::Value("Cumberland"));
    loc.LetCell("grdOriginalCost", kCategoryF, 2, platform::Value("20000"));
  }
  // The factors of the worksheet frame (200 x 263 mm) on the target's printer.
  static printing::PageFactors Factors(const pp::RecordingTarget& target) {
    pp::RecordingTarget probe(target.Printer());
    probe.SetScaleMode(pp::vbMillimeters);
    return printing::ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), printing::kWorksheetFrame);
  }
  // The highest horizontal rule of a page from design x1 to x2: the table's top rule.
  static double TopRule(const pp::RecordedPage& page, double x1, double x2, const printing::PageFactors& f) {
    double top = -1;
    for (const pp::DrawOp& op : page.ops) {
      const bool rule = op.kind == pp::OpKind::Line && std::abs(op.y - op.y2) < kTol &&
                        std::abs(op.x - x1 * f.x) < kTol && std::abs(op.x2 - x2 * f.x) < kTol;
      if (rule && (top < 0 || op.y < top)) top = op.y;
    }
    return top;
  }
  static int VerticalLines(const pp::RecordedPage& page) {
    return static_cast<int>(std::count_if(page.ops.begin(), page.ops.end(), [](const pp::DrawOp& op) {
      return op.kind == pp::OpKind::Line && std::abs(op.x - op.x2) < kTol;
    }));
  }

  testing::TestMirest t;
  pp::RecordingTarget target{printing::WideMargins()};
};

// Each row: its bottom rule, rules up to its top at 2, 93, 151 and 202 and rules down into the
// next row at 58, 116 and 174; the three middle ones span no row of their own.
TEST_F(IndividualSummaryTest, DividersRiseAtTheEdgesAndHangBelowTheRowAt58116And174) {
  PrintSummaryAssessment(t.program(), target);
  ASSERT_EQ(target.Pages().size(), 1u);
  const printing::PageFactors f = Factors(target);
  ASSERT_LT(f.y, 1);
  const double top = TopRule(target.Pages()[0], 2, 202, f);
  ASSERT_GT(top, 0);
  const double h = kRow * f.y;
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    const double bottom = top + row * h;
    EXPECT_TRUE(printing::LineAt(target, 2 * f.x, bottom, 202 * f.x, bottom));
    for (double x : {2, 93, 151, 202}) EXPECT_TRUE(printing::LineAt(target, x * f.x, bottom, x * f.x, bottom - h)) << x;
    for (double x : {58, 116, 174}) EXPECT_TRUE(printing::LineAt(target, x * f.x, bottom, x * f.x, bottom + h)) << x;
  }
  // The heading row has no divider of its own at 58, 116 and 174.
  for (double x : {58, 116, 174}) {
    EXPECT_FALSE(printing::LineAt(target, x * f.x, top, x * f.x, top + h)) << x;
    EXPECT_FALSE(printing::LineAt(target, x * f.x, top + h, x * f.x, top)) << x;
  }
  EXPECT_EQ(VerticalLines(target.Pages()[0]), 3 * 7);
  EXPECT_NE(target.FindText("TOTALS"), nullptr);
  EXPECT_FALSE(t->Windows().IsWindowLoaded("frmGrandTotalAssessment"));
}

// The shared worksheet shrinks a town name wider than its column; this one prints it whole.
TEST_F(IndividualSummaryTest, ALongTownNamePrintsAtFullSizeWhereTheSharedWorksheetShrinksIt) {
  const std::string town = "TEMPLEVILLE (ALSO IN QUEEN ANNE'S CO.)";  // the summary shows towns in capitals
  ::varno::individual::frmPage1& page1 = ::varno::individual::frmPage1::Of(t.program());
  page1.cboCounty.SetText("CAROLINE");
  page1.cboIncorpTown.SetText("Templeville (Also in Queen Anne's Co.)");
  PrintSummaryAssessment(t.program(), target);
  const printing::PageFactors f = Factors(target);
  const pp::DrawOp* cell = target.FindText(town);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->font.bold);
  EXPECT_NEAR(cell->font.size, 9 * f.y, kTol);
  EXPECT_NEAR(cell->x, (116 + WidthMm(Arial(9 * f.y, true), "i")) * f.x, kTol);
  EXPECT_GT(WidthMm(cell->font, town), 35);

  // The shared worksheet fits it into its column: smaller, here on two lines at a readable size.
  pp::RecordingTarget shared{printing::WideMargins()};
  printing::PrintSummaryAssessment(t.program(), shared);
  const printing::PageFactors g = Factors(shared);
  std::string fitted;
  for (const pp::DrawOp* op : shared.TextOps()) {
    if (op->x < 116 * g.x || op->x >= 151 * g.x || op->text.empty() || op->text == "City") continue;
    fitted += (fitted.empty() ? "" : " ") + op->text;
    EXPECT_LT(op->font.size, 9 * g.y);
    EXPECT_GE(op->font.size, printing::kReadableFontSize);
  }
  EXPECT_EQ(fitted, town);
}

TEST_F(IndividualSummaryTest, AContinuationPageStartsWithTheShorterTopRule) {
  for (int i = 2; i <= 45; ++i) AddLocation("Store " + std::to_string(i));
  PrintSummaryAssessment(t.program(), target);
  ASSERT_EQ(target.Pages().size(), 2u);
  const printing::PageFactors f = Factors(target);
  const pp::RecordedPage& first = target.Pages()[0];
  const pp::RecordedPage& second = target.Pages()[1];
  EXPECT_GT(TopRule(first, 2, 202, f), 0);
  EXPECT_LT(TopRule(first, 12, 194, f), 0);
  const double continuedTop = TopRule(second, 12, 194, f);
  ASSERT_GT(continuedTop, 0);
  // The first row of the continuation hangs below the shorter rule, its bottom rule row-wide.
  EXPECT_GT(TopRule(second, 2, 202, f), continuedTop);
  int stores = 0;
  for (const pp::DrawOp* op : target.TextOps()) stores += op->text.rfind("Store ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(stores, 44);
}

}  // namespace
}  // namespace varno::superseded
