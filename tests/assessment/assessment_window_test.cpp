// The assessment page itself: its fixed texts before any assessment, its scroll bars, and the
// two windows its buttons open.
#include <string>

#include "assessment/frmAssess.h"
#include "assessment/frmReadAssumptions.h"
#include "assessment_fixture.h"

namespace varno {
namespace {

using namespace testing;

// Reaching the window through assess() alone must not compute anything. The test neither selects
// the assessment tab nor calls ComputeAssessment, because either would replace these placeholders
// with amounts and rates.
TEST_F(AssessmentTest, BeforeAnyAssessmentTheLabelsShowTheirDesignTexts) {
  EXPECT_EQ(assess().Tag(), "assessment");
  EXPECT_EQ(assess().Caption(), "Assessment");
  EXPECT_EQ(assess().lblCountyTax.Caption(), "Not Selected");
  EXPECT_EQ(assess().lblTownshipTax.Caption(), "Not Selected");
  EXPECT_EQ(assess().lblTotalAG.Caption(), "AssessValue");
  EXPECT_EQ(assess().lblTotalAG2.Caption(), "AssessValue");
  EXPECT_EQ(assess().lblCountyRate.Caption(), "Tax Rate");
  EXPECT_EQ(assess().lblCityRate.Caption(), "Tax Rate");
  EXPECT_EQ(assess().lblCountyTaxesDue.Caption(), "Taxes Due");
  EXPECT_EQ(assess().lblCityTaxesDue.Caption(), "Taxes Due");
  EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), "Total Taxes Due");
  EXPECT_EQ(assess().cmdReadAssumptions.Caption(), "Read Assumptions");
  EXPECT_EQ(assess().cmdModTaxRates.Caption(), "Modify Tax Rates");
  EXPECT_EQ(assess().Label10.Caption(),
            "The above assessment calculation is to be used as an estimate only.    Actual assessments ");
}

struct FixedText {
  int col;
  int row;
  const char* text;
};

// The grid is laid out in blocks of eleven rows with titles in rows 2, 13, 24 and 35. In the first
// block rows 3 to 9 are the years 2024 down to 2018, row 10 is "Prior" and row 11 the total.
// Question 6 has only four years, so its total stands in row 29 instead of 33. The year texts are
// literals and hold only while 2024 is the program's last year.
TEST_F(AssessmentTest, TheGridsFixedTextsAreWrittenAtLoad) {
  const FixedText texts[] = {
      {1, 1, "Year"},
      {2, 1, "Orig. Cost"},
      {3, 1, "%"},
      {4, 1, "Assess. Val."},
      {10, 1, "Orig. Cost"},
      {12, 1, "Assess. Val."},
      {2, 2, "Question 1-A"},
      {6, 2, "Question 1-B"},
      {10, 2, "Question 1-C"},
      {2, 13, "Question 1-D"},
      {6, 13, "Question 1-E"},
      {10, 13, "Question 1-F"},
      {2, 24, "Question 1-G"},
      {10, 24, "Question 6"},
      {2, 35, "Question 5-A"},
      {6, 35, "Question 5-C"},
      {10, 35, "Question 5-D"},
      {1, 3, "2024"},
      {1, 9, "2018"},
      {1, 10, "Prior"},
      {1, 14, "2024"},
      {1, 21, "Prior"},
      {1, 25, "2024"},
      {1, 28, "2021"},
      {1, 32, "Prior"},
      {1, 36, "2024"},
      {1, 42, "2018"},
      {1, 43, "Prior"},
      {2, 11, "Total"},
      {3, 11, "="},
      {10, 22, "Total"},
      {11, 22, "="},
      {6, 44, "Total"},
      {2, 33, "Total"},
      {3, 33, "="},
      {10, 29, "Total"},
      {11, 29, "="},
      {6, 33, ""},
      {5, 11, ""},
      {9, 2, ""},
  };
  // The three empty entries at the end of the table guard cells that must stay blank, such as
  // column 6 of row 33, where no section stands between 1-G and question 6.
  for (const FixedText& f : texts) EXPECT_EQ(Cell(f.col, f.row), f.text) << f.col << "," << f.row;
  EXPECT_EQ(assess().grdAssessment.MaxCols(), 12);
  EXPECT_EQ(assess().grdAssessment.MaxRows(), 60);
}

TEST_F(AssessmentTest, ScrollBarsStandAtTheEdgesOfASmallWindowAndOutsideALargeOne) {
  frmAssess& w = assess();
  w.Move(0, 0, 9000, 7000);
  // The inner sizes are read after Move, since they follow from the new window size.
  const double W = w.ScaleWidth();
  const double H = w.ScaleHeight();
  EXPECT_EQ(w.VScroll1.Left(), W - w.VScroll1.Width());
  EXPECT_EQ(w.HScroll1.Top(), H - w.HScroll1.Height());
  // The range of a bar is the part of the canvas that the window hides: the canvas height less the
  // height left above the horizontal bar, cut to a whole number.
  EXPECT_EQ(w.VScroll1.Max(), static_cast<int>(frmAssess::kCanvasHeight - w.HScroll1.Top()));
  EXPECT_EQ(w.HScroll1.Max(), static_cast<int>(frmAssess::kCanvasWidth - w.VScroll1.Left()));
  // Adding 1 keeps both steps above zero when the range is small. A range of 1600 gives steps of
  // 101 and 401.
  EXPECT_EQ(w.VScroll1.SmallChange(), w.VScroll1.Max() / 16 + 1);
  EXPECT_EQ(w.VScroll1.LargeChange(), w.VScroll1.Max() / 4 + 1);
  w.VScroll1.SetValue(1000);
  // Scrolling moves the picture the opposite way, so a value of 1000 puts its top at -1000.
  EXPECT_EQ(w.Picture1.Top(), -1000);
  w.HScroll1.SetValue(200);
  EXPECT_EQ(w.Picture1.Left(), -200);
  w.VScroll1.SetValue(0);
  w.HScroll1.SetValue(0);

  w.Move(0, 0, 20000, 30000);
  // A bar whose left edge equals the inner width lies wholly beyond the window and cannot be seen.
  EXPECT_EQ(w.VScroll1.Left(), w.ScaleWidth());
  EXPECT_EQ(w.HScroll1.Top(), w.ScaleHeight());
}

TEST_F(AssessmentTest, ReadAssumptionsShowsTheAssumptionsUntilOK) {
  SelectAssessmentTab();
  assess().cmdReadAssumptions.UserClick();
  ASSERT_TRUE(p().Windows().IsWindowLoaded("frmReadAssumptions"));
  auto& w = p().Windows().WindowAs<frmReadAssumptions>("frmReadAssumptions");
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "Assessment Calculation Assumptions.");
  const std::string text = w.txtModTaxRateForm.Text();
  // With a start position of 0, rfind can match only at the beginning, so a result of 0 means the
  // text starts with this sentence.
  EXPECT_EQ(text.rfind("The assessment calculation is to be used as an estimate only.  Actual assessments will be "
                       "calculated by the State of ",
                       0),
            0u);
  EXPECT_EQ(text.substr(text.size() - 7), "The End");
  w.Command1.UserClick();
  // The window is looked up by name here, because w must not be used once OK has unloaded it.
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmReadAssumptions"));
}

}  // namespace
}  // namespace varno
