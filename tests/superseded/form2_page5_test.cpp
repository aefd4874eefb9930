// Form 2's older fifth page and page 2 of the additional business locations worksheet on the
// recording target: the regions at their design places in their sizes, the second location page's
// values, the Section VIII crosses by the answer in any case and the pen they leave, what the
// worksheet page leaves out, the same values at the same places on both pages, blank fields, and
// the error report.
#include "superseded/form2_page5.h"

#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage5.h"
#include "individual_pages_test_support.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

// Prints Form 2's fifth page and the worksheet's second page from the same frmPage5 window and
// checks the recorded operations against scaled design places. The tests fill the window first,
// print, and only then work out the factors, since these come from the recorded page. Form 2's
// page is the fuller one: it adds part K and Section VIII to the parts both pages draw. Values on
// the shared parts are therefore compared directly between the two recordings.
class Form2Page5Test : public IndividualPageTest {
 protected:
  individual::frmPage5& page5() { return individual::frmPage5::Of(t.program()); }
  // Column 2 is the first year, column 9 is "2017 & Prior" and column 10 the total. The first year
  // and the total of F hold the same 4,500, so that text is expected twice. The 70 sits in the
  // grid of part K, which the worksheet page does not draw.
  void Fill() {
    page5().grdToolsMachinery.SetText(2, 2, "4,500");
    page5().grdToolsMachinery.SetText(10, 2, "4,500");
    page5().grdOtherPersonalProperty.SetText(9, 2, "800");
    page5().txtOtherPersonalProperty.SetText("Espresso machines");
    page5().grdPropertyOwnedByBusinessUsedByOthers.SetText(3, 2, "70");
    page5().mskBookValueNonFarmingLivestock.SetText("1200");
  }
  // Reads the fixture's own target, so a test calls it after printing there. Tests with a local
  // target call FactorsOn themselves.
  Factors f() const { return FactorsOn(target, 0, 212, 273); }
};

TEST_F(Form2Page5Test, TheCaptionsStandAtTheirDesignPlacesInTheirSizes) {
  PrintForm2Page5(t.program(), target);
  const Factors fa = f();
  const double s = fa.font;
  const TextRegion regions[] = {
      {"PERSONAL PROPERTY TAX RETURN - Due by April 15th", 43, 2, 11.16 * s, true},
      {"2025", 174, 9.5, 22.32 * s, true, 208},
      {"Form 2", 174, 20.5, 10.54 * s, true, 208},
      {"Page 5 of 5", 174, 27, 10.54 * s, true, 208},
      {"Note: ", 51, 20, 6.82 * s, true},
      {"by year of acquisition.  Please round-up any values to the nearest whole dollar amount.", 57, 24, 6.82 * s,
       false},
      {"Complete ", 42, 28, 6.82 * s, false},
      {"SECTION VII (con't) - ALL ENTITIES COMPLETE", 33, 41, 8.06 * s, true},
      {"F. Tools, machinery, and/or equipment used for manufacturing or research and development:", 38, 47, 7.44 * s,
       false},
      {"Year", 13.5, 55, 6.2 * s, false, 32.5, true},
      {"2024", 32.5, 56, 6.2 * s, false, 51.5, true},
      {"2017 & Prior", 165.5, 56, 6.2 * s, false, 184.5, true},
      {"Total Cost", 184.5, 56, 6.2 * s, false, 206, true},
      {"Cost", 13.5, 65, 6.2 * s, false, 32.5, true},
      {"G. Vehicles with interchangeable Registration and/or Unregistered vehicles:", 38, 69, 7.44 * s, false},
      {"H. Non-farming livestock:", 38, 92, 7.44 * s, false},
      {"Book Value ($)", 35, 100, 6.2 * s, false},
      {"** Before you complete I, J, or K below, please review the Special Instructions", 28, 109, 7.44 * s, true},
      {"I. Other personal property not already identified:", 38, 116, 7.44 * s, false},
      {"Describe property identified above:", 13.5, 139, 7.44 * s, false},
      {"K. Property owned by the business, but used or held by others as lessee or otherwise:", 38, 176, 7.44 * s,
       false},
      {"SECTION VIII - ALL ENTITIES COMPLETE", 33, 209, 8.06 * s, true},
      {"A. Does the business own any fully depreciated and/or expensed personal property", 38, 218, 7.44 * s, false},
      {"B. If so, is that property reported in ", 38, 229, 7.44 * s, false},
      {"Section VII", 0, 0, 7.44 * s, true},
      {"(SDATPPR_Form2_01.2018.2)", 7.5, 266.5, 6.2 * s, false},
      {"1100", 7.5, 270.5, 6.2 * s, false},
  };
  // "Section VII" first stands bold in the note band, where its place follows "Complete ".
  std::vector<TextRegion> placed;
  // An x of 0 marks a region without a fixed place of its own. It is dropped here and only its
  // bold font is checked further down.
  for (const TextRegion& r : regions) {
    if (r.x > 0) placed.push_back(r);
  }
  ExpectTextRegions(target, placed, fa);
  // The region list carries a bold flag but no italic one, so the slant is checked separately.
  EXPECT_TRUE(
      target.FindText("** Before you complete I, J, or K below, please review the Special Instructions")->font.italic);
  EXPECT_TRUE(target.FindText("Section VII")->font.bold);
  // Five year grids, the grey band and four dots after the contact line's pieces.
  EXPECT_EQ(target.FindAllText("Acquired").size(), 5u);
  // The count is for the whole page, so a circle drawn anywhere else would fail it as well.
  EXPECT_EQ(target.OpsOfKind(pp::OpKind::Circle).size(), 4u);
  const Recorded drawn{target};
  // The band is found by its scaled corners; the null check has to come before its fill and pen
  // are read.
  const pp::DrawOp* band = drawn.Shape(pp::OpKind::Box, 25 * fa.x, 17 * fa.y, 173 * fa.x, 33 * fa.y);
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(band->filled);
  EXPECT_EQ(band->fillColor, pp::RGB(220, 220, 220));
  EXPECT_EQ(band->drawWidth, 5);
  // The two heavy rules stand above the section headings: 39 above the one at 41, and 206 above
  // Section VIII at 209.
  EXPECT_EQ(drawn.Shape(pp::OpKind::Line, 13.5 * fa.x, 39 * fa.y, 206 * fa.x, 39 * fa.y)->drawWidth, 8);
  EXPECT_EQ(drawn.Shape(pp::OpKind::Line, 13.5 * fa.x, 206 * fa.y, 206 * fa.x, 206 * fa.y)->drawWidth, 8);
  EXPECT_TRUE(drawn.HasBox(13.5 * fa.x, 52 * fa.y, 206 * fa.x, 66 * fa.y));
  // This divider is the left edge of the total column in the grid of part K. It runs from 181 to
  // 195, the same height of 14 as the grid of F between 52 and 66.
  EXPECT_TRUE(drawn.HasLine(184.5 * fa.x, 181 * fa.y, 184.5 * fa.x, 195 * fa.y));
}

TEST_F(Form2Page5Test, TheSecondLocationPagesValuesStandInTheirColumns) {
  Fill();
  PrintForm2Page5(t.program(), target);
  const Factors fa = f();
  struct Value {
    const char* text;
    double right, lineY;
  };
  // Year columns are 19 wide from 32.5 on, so column 2 ends at 51.5, column 3 at 70.5 and column 9
  // at 32.5 + 8 * 19 = 184.5. The livestock value is no grid cell and ends before 108.5.
  const Value values[] = {{"4,500", 51.5, 66}, {"800", 184.5, 135}, {"70", 70.5, 195}, {"1,200", 108.5, 104}};
  for (const Value& v : values) {
    SCOPED_TRACE(v.text);
    const pp::DrawOp* op = target.FindText(v.text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    // The right end may lie up to 2 mm before the column's edge but must not reach it. This proves
    // the alignment without fixing the exact gap.
    EXPECT_LT(op->x + op->widthPt * kMmPerPoint, v.right * fa.x);
    EXPECT_GT(op->x + op->widthPt * kMmPerPoint, v.right * fa.x - 2);
    EXPECT_NEAR(BottomOf(*op, fa), v.lineY * fa.y, 0.01);
  }
  // Grid amounts are smaller than values that stand alone: 7.75 against 9, both scaled by the y
  // factor.
  EXPECT_NEAR(target.FindText("4,500")->font.size, 7.75 * fa.y, 0.01);
  EXPECT_NEAR(target.FindText("1,200")->font.size, 9 * fa.y, 0.01);
  // The total of F before 206; the description 1 mm after its label, on its rule.
  const auto totals = target.FindAllText("4,500");
  // Index 1 is read next, so both the first year and the total must have been found.
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_LT(totals[1]->x + totals[1]->widthPt * kMmPerPoint, 206 * fa.x);
  EXPECT_GT(totals[1]->x + totals[1]->widthPt * kMmPerPoint, 206 * fa.x - 2);
  EXPECT_NEAR(BottomOf(*totals[1], fa), 66 * fa.y, 0.01);
  const pp::DrawOp& label = *target.FindText("Describe property identified above:");
  const pp::DrawOp& description = *target.FindText("Espresso machines");
  // Both sides are page millimetres here, so the gap of 1 is added without a factor.
  EXPECT_NEAR(description.x, label.x + label.widthPt * kMmPerPoint + 1, 0.01);
  EXPECT_NEAR(BottomOf(description, fa), 142 * fa.y, 0.01);
  EXPECT_NEAR(description.font.size, 9 * fa.y, 0.01);
}

TEST_F(Form2Page5Test, EachAnswerCrossesItsBoxInAnyCaseAndLeavesPenFour) {
  struct Case {
    const char* answer;
    int crossedBox;  // 0 none, 1 Yes, 2 No
  };
  // The answers differ in case only, except for the empty field and a word that is neither answer;
  // these two must leave both boxes open.
  for (const Case& c : {Case{"Yes", 1}, Case{"yEs", 1}, Case{"NO", 2}, Case{"no", 2}, Case{"", 0}, Case{"Maybe", 0}}) {
    SCOPED_TRACE(c.answer);
    // Only this question is answered, so every diagonal on the page belongs to its pair of boxes.
    page5().cboYesNoDisposedOrTransferedAssets.SetText(c.answer);
    pp::RecordingTarget page;
    PrintForm2Page5(t.program(), page);
    const Factors fa = FactorsOn(page, 0, 212, 273);
    const Recorded drawn{page};
    // A box is 5 wide and 5 high, so 172 stands for the Yes box from 172 to 177 and 190 for the No
    // box from 190 to 195.
    const auto box = [&](double x) { return drawn.Crossed(x * fa.x, 236 * fa.y, (x + 5) * fa.x, 241 * fa.y); };
    EXPECT_EQ(box(172), c.crossedBox == 1);
    EXPECT_EQ(box(190), c.crossedBox == 2);
    // One cross consists of two diagonals.
    EXPECT_EQ(drawn.Diagonals(), c.crossedBox == 0 ? 0 : 2);
    // The rule above the footer is drawn after the answers, so it shows the pen they leave: 4
    // after a cross, 2 when nothing was crossed.
    const pp::DrawOp* footerRule = drawn.Shape(pp::OpKind::Line, 5 * fa.x, 265 * fa.y, 90 * fa.x, 265 * fa.y);
    ASSERT_NE(footerRule, nullptr);
    EXPECT_EQ(footerRule->drawWidth, c.crossedBox == 0 ? 2 : 4);
  }
}

TEST_F(Form2Page5Test, TheWorksheetPageIsTheUpperPartUnderItsOwnCaptions) {
  Fill();
  // Gives Section VIII an answer, so that the worksheet's lack of diagonals comes from leaving the
  // section out and not from an empty field.
  page5().cboYesNoReportedInSectionVII.SetText("Yes");
  PrintForm2Page5(t.program(), target);
  pp::RecordingTarget worksheet;
  PrintAdditionalLocationsPage2(t.program(), worksheet);
  const Factors fa = FactorsOn(worksheet, 0, 212, 273);
  const double s = fa.font;
  const TextRegion regions[] = {
      {"ADDITIONAL BUSINESS LOCATIONS WORKSHEET", 48, 2, 11.16 * s, true},
      {"Additional Business", 174, 19.5, 8.06 * s, true, 208},
      {"Page 2 of 2", 174, 27, 10.54 * s, true, 208},
      {"SECTION VII (con't) - ALL BUSINESS ENTITIES COMPLETE", 33, 41, 8.06 * s, true},
      {"** Before you complete I or J below, please review the Special Instructions", 28, 109, 7.44 * s, true},
      {"J. Property owned by others and used or held by the business as lessee or otherwise:", 38, 146, 7.44 * s,
       false},
      {"(SDATPPR_AdditionalLocations_01.2018.1)", 7.5, 266.5, 6.2 * s, false},
  };
  ExpectTextRegions(worksheet, regions, fa);
  EXPECT_NE(worksheet.FindText("Locations"), nullptr);
  // The 70 was filled in above; its absence shows that part K is left out with its values and not
  // just its caption.
  for (const char* absent : {"K. Property owned by the business, but used or held by others as lessee or otherwise:",
                             "SECTION VIII - ALL ENTITIES COMPLETE", "70", "Form 2", "Page 5 of 5"}) {
    EXPECT_EQ(worksheet.FindText(absent), nullptr) << absent;
  }
  EXPECT_EQ(Recorded{worksheet}.Diagonals(), 0);
  // One fewer than on Form 2's page, because the grid of part K is missing.
  EXPECT_EQ(worksheet.FindAllText("Acquired").size(), 4u);
  // For 4,500 the first match on each page is compared. Equal positions also require that both
  // pages use the same factors.
  for (const char* value : {"4,500", "800", "1,200", "Espresso machines"}) {
    const pp::DrawOp* here = worksheet.FindText(value);
    const pp::DrawOp* there = target.FindText(value);
    ASSERT_NE(here, nullptr) << value;
    ASSERT_NE(there, nullptr) << value;
    EXPECT_NEAR(here->x, there->x, kTol) << value;
    EXPECT_NEAR(here->y, there->y, kTol) << value;
  }
}

TEST_F(Form2Page5Test, BlankFieldsPrintNothingInTheirPlaces) {
  // The window is left as the program starts it. Both functions have the same type, which the
  // braced list needs in order to be looped over.
  for (auto print : {PrintForm2Page5, PrintAdditionalLocationsPage2}) {
    pp::RecordingTarget page;
    print(t.program(), page);
    for (const pp::DrawOp* op : page.TextOps()) {
      // Whole texts are compared, so a caption that merely contains a dollar sign, such as "Book
      // Value ($)", does not count.
      EXPECT_NE(op->text, "0");
      EXPECT_NE(op->text, "NONE");
      EXPECT_NE(op->text, "$");
    }
    // Makes sure the grids were drawn; on an empty page the loop above would pass without checking
    // anything.
    EXPECT_NE(page.FindText("Original"), nullptr);
  }
}

TEST_F(Form2Page5Test, AFailureEndsThePageWithItsReport) {
  struct Case {
    void (*print)(Program&, pp::PrintTarget&);
    const char* closing;
  };
  // Each page names itself in the report by its own number: 5 for Form 2's page, 2 for the
  // worksheet's.
  for (const Case& c : {Case{PrintForm2Page5, "page 5."}, Case{PrintAdditionalLocationsPage2, "page 2."}}) {
    FailingTarget failing;
    t.dialogs().AnswerMsgBox(ui::vbOK);
    c.print(t.program(), failing);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
    EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              std::string("Error 482\nPrinter error\n\nThe error occurred while printing ") + c.closing);
    // The contact line was drawn before the failure and the year was not, which places the stop
    // between the two.
    EXPECT_NE(failing.FindText("STATE OF VAREVAVA, DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION"),
              nullptr);
    EXPECT_EQ(failing.FindText("2025"), nullptr);
  }
}

}  // namespace
}  // namespace varno::superseded
