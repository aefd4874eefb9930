// The individual edition's assessment: its inputs on Form 2 pages 1 to 3 and the texts of the
// assessment window, the summary and the assumptions.
#include <gtest/gtest.h>

#include <string>

#include "assessment/compute_assessment.h"
#include "assessment/frmAssess.h"
#include "assessment/frmModTaxRates.h"
#include "assessment/frmReadAssumptions.h"
#include "edition_fixture.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "platform/basic/value.h"
#include "shell/location.h"

namespace varno {
namespace {

using testing::MirestTest;

class IndividualAssessmentTest : public MirestTest {
 protected:
  frmAssess& assess() { return frmAssess::Of(p()); }
  std::string Cell(int col, int row) { return assess().grdAssessment.GetText(col, row); }
  void SetPlace(const std::string& county, const std::string& town) {
    individual::frmPage1& page1 = individual::frmPage1::Of(p());
    page1.cboCounty.SetText(county);
    page1.cboIncorpTown.SetText(town);
  }
};

struct TitleCell {
  int row;
  int col;
  const char* title;
};

TEST_F(IndividualAssessmentTest, TheGridNamesTheSectionsOfForm2) {
  const TitleCell titles[] = {
      {2, 2, "Sec. III 1-A"},  {2, 6, "Sec. III 1-B"},   {2, 10, "Sec. III 1-C"},  {13, 2, "Sec. III 1-D"},
      {13, 6, "Sec. III 1-E"}, {13, 10, "Sec. III 1-F"}, {24, 2, "Sec. III 1-G"},  {24, 10, "Sec. III 6"},
      {35, 2, "Sec. III 5-A"}, {35, 6, "Sec. III 5-C"},  {35, 10, "Sec. III 5-D"},
  };
  for (const TitleCell& t : titles) EXPECT_EQ(Cell(t.col, t.row), t.title) << t.row << "," << t.col;
  // The rest of the fixed texts are those of the corporate edition.
  EXPECT_EQ(Cell(1, 1), "Year");
  EXPECT_EQ(Cell(2, 1), "Orig. Cost");
  EXPECT_EQ(Cell(1, 3), "2024");
  EXPECT_EQ(Cell(1, 10), "Prior");
  EXPECT_EQ(Cell(2, 11), "Total");
}

TEST_F(IndividualAssessmentTest, TheSummaryNamesSectionSix) {
  const char* labels[] = {"Sec. VI 1-A", "Sec. VI 1-B", "Sec. VI 1-C",  "Sec. VI 1-D",  "Sec. VI 1-E",
                          "Sec. VI 1-F", "Sec. VI 1-G", "Sec. VI-Com.", "Sec. VI-Sup.", "Sec. VI-Man.",
                          "Sec. VI-5.",  "Sec. VI-6.",  "Grand Total"};
  ComputeAssessment(p());
  EXPECT_EQ(Cell(2, 47), "Summary");
  for (int i = 0; i < 13; ++i) EXPECT_EQ(Cell(2, 48 + i), labels[i]) << 48 + i;
}

// Question 1 from page 2's grid, question 5 from page 3's tools grid (shown, assumed 0 in the
// summary), question 6 from page 3's vehicles grid.
TEST_F(IndividualAssessmentTest, ReadsTheCostsOfPagesTwoAndThree) {
  individual::frmPage2& page2 = individual::frmPage2::Of(p());
  page2.grdOriginalCost.SetText(2, 2, "1000");  // A, 2024: 90%
  individual::frmPage3& page3 = individual::frmPage3::Of(p());
  page3.grdToolsMachineryEquipment.SetText(2, 2, "1000");                  // 5-A, 2024
  page3.grdVehiclesWithInterchangeableRegistration.SetText(2, 2, "1000");  // vehicles, first year
  ComputeAssessment(p());
  EXPECT_EQ(Cell(2, 3), "1,000");
  EXPECT_EQ(Cell(4, 3), "900");
  EXPECT_EQ(Cell(4, 48), "900");  // Sec. VI 1-A
  EXPECT_EQ(Cell(2, 36), "1,000");
  EXPECT_EQ(Cell(4, 36), "900");  // Sec. III 5-A shows its value ...
  EXPECT_EQ(Cell(2, 58), "Sec. VI-5.");
  EXPECT_EQ(Cell(4, 58), "0");  // ... while the summary takes it as 0
  EXPECT_EQ(Cell(6, 58), "<- Assumed 0");
  EXPECT_EQ(Cell(10, 25), "1,000");
  EXPECT_NE(Cell(4, 59), "0");  // Sec. VI-6.
}

// Page 1's county and town decide the rates; the hidden boxes of page 2 play no part.
TEST_F(IndividualAssessmentTest, PageOnesCountyAndTownDecideTheRates) {
  individual::frmPage2& page2 = individual::frmPage2::Of(p());
  page2.cboCounty.SetText("KENT");
  page2.cboIncorpTown.SetText("Betterton");
  page2.grdOriginalCost.SetText(7, 2, "20000");  // F, 2024: assessed 10,000
  SetPlace("ALLEGANY", "Cumberland");
  ComputeAssessment(p());
  EXPECT_EQ(assess().lblCountyTax.Caption(), "ALLEGANY");
  EXPECT_EQ(assess().lblTownshipTax.Caption(), "CUMBERLAND");
  EXPECT_EQ(assess().lblCountyRate.Caption(), "0.02062");
  EXPECT_EQ(assess().lblTotalAG.Caption(), "$10,000");
  EXPECT_EQ(assess().lblTotalTaxesDue.Caption(), "$471");
  EXPECT_DOUBLE_EQ(p().Return().locations()(1).Get("CountyRate").ToNumber(), 0.02062);
}

TEST_F(IndividualAssessmentTest, TheRateOverrideNamesPageOnesCountyAndTown) {
  SetPlace("ALLEGANY", "Cumberland");
  ComputeAssessment(p());
  auto& window = p().Windows().WindowAs<frmModTaxRates>("frmModTaxRates");
  EXPECT_EQ(window.lblCountyName.Caption(), "ALLEGANY");
  EXPECT_EQ(window.lblTownShipName.Caption(), "Cumberland");
}

TEST_F(IndividualAssessmentTest, TheAssumptionsNameSectionThree) {
  assess().cmdReadAssumptions.UserClick();
  auto& window = p().Windows().WindowAs<frmReadAssumptions>("frmReadAssumptions");
  const std::string text = window.txtModTaxRateForm.Text();
  for (const char* item : {"Section III-1 (", "Section III-6 (", "   Section III-2 - ", "   Section III-3 - ",
                           "   Section III-4 - ", "   Section III-5 - "}) {
    EXPECT_NE(text.find(item), std::string::npos) << item;
  }
  EXPECT_EQ(text.find("Question"), std::string::npos);
  EXPECT_EQ(text, frmReadAssumptions::AssumptionsText("Section III-"));
  EXPECT_EQ(window.txtModTaxRateForm.Left(), 90);
  // The corporate text is the same text with its own item names.
  std::string corporate = frmReadAssumptions::AssumptionsText();
  for (std::size_t at; (at = corporate.find("Question ")) != std::string::npos;)
    corporate.replace(at, 9, "Section III-");
  EXPECT_EQ(text, corporate);
}

}  // namespace
}  // namespace varno
