// The individual edition's landscape SD-1 page and its older variant on the recording target: the
// landscape page with the next page portrait again, the regions at their design places in their
// sizes, the values of the SD-1 window, the exemption crosses, what blank fields print, the older
// variant's factors, sizes and footer, and a failure that goes to the caller.
#include "superseded/supplemental_details.h"

#include <gtest/gtest.h>

#include <string>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmSD1.h"
#include "individual_pages_test_support.h"
#include "platform/basic/errors.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "support/printed_rows.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

// The landscape design frame in millimetres. Expected positions are written in this frame and
// multiplied by the page's factors; the older variant is laid out on a different frame and passes
// its own numbers.
constexpr double kFrameWidth = 276, kFrameHeight = 212;

class SupplementalDetailsTest : public IndividualPageTest {
 protected:
  individual::frmSD1& sd1() { return individual::frmSD1::Of(t.program()); }
  // Gives the window a recognisable text in each field that the value test looks up. It must run
  // before the page is printed, since the printer reads the window at that moment.
  void Fill() {
    sd1().mskBeginningPeriodDate.SetText("01/01/2024");
    sd1().mskEndingPeriodDate.SetText("12/31/2024");
    sd1().grdSD1.SetText(2, 3, "1,000");
    sd1().grdSD1.SetText(11, 14, "52");
    sd1().exemption.txtSpecifyTypeOfOrganizationSD1.SetText("Museum");
    sd1().exemption.txtOtherSpecifyTypeOfProperty.SetText("Organ");
    sd1().mskDateOfTransfersSD1.SetText("03/15/2024");
    sd1().txtAddressTransfersSD1.SetText("12 Elm St");
    sd1().txtCityTransfersSD1.SetText("Dover");
    sd1().txtStateTransfersSD1.SetText("DE");
    sd1().mskDateOfDisposalsSD1.SetText("06/30/2024");
    sd1().txtMannerDisposalsSD1.SetText("Sold");
    sd1().txtNameOfBuyerDisposalsSD1.SetText("J Smith");
  }
  // The tests ask for this after printing, when the target already holds the landscape page that
  // the frame is fitted to.
  Factors f() const { return FactorsOn(target, 0, kFrameWidth, kFrameHeight); }
};

TEST_F(SupplementalDetailsTest, ThePageIsLandscapeAndTheNextPagePortrait) {
  PrintSupplementalDetails(t.program(), target);
  target.NewPage();
  // Something is printed on the second page so that it is a real page with content before the
  // document ends.
  target.Print("next");
  target.EndDoc();
  // Must be an ASSERT: the lines below index the second page, which would be out of range if only
  // one had been recorded.
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  // The orientation is only a setting; comparing the sides checks that the sheet itself was turned
  // too.
  EXPECT_GT(target.Pages()[0].info.widthPt, target.Pages()[0].info.heightPt);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
  EXPECT_LT(target.Pages()[1].info.widthPt, target.Pages()[1].info.heightPt);
}

// The department ID's line runs into the first grey column; the grey is drawn first, so the ID's
// last digit is seen on both variants.
TEST_F(SupplementalDetailsTest, NoGreyFillCoversTheDepartmentId) {
  for (auto print : {PrintSupplementalDetails, PrintSupplementalDetailsOld}) {
    // A new target for each variant, so the second lookup can't find the ID that the first one
    // printed.
    pp::RecordingTarget page;
    print(t.program(), page);
    const pp::DrawOp* id = page.FindText("Department ID#  P07654321");
    ASSERT_NE(id, nullptr);
    EXPECT_FALSE(varno::testing::FilledOverAfterwards(page, *id));
  }
}

TEST_F(SupplementalDetailsTest, TheTargetIsLeftWithTransparentFillInBlackAndPenFour) {
  PrintSupplementalDetails(t.program(), target);
  // Fill, pen, font and scale settings outlive the call, so whatever is drawn next on this target
  // starts from them. A changed value here alters the pages that follow.
  EXPECT_EQ(target.FillStyle(), pp::vbFSTransparent);
  EXPECT_EQ(target.FillColor(), pp::RGB(0, 0, 0));
  EXPECT_EQ(target.DrawWidth(), 4);
  EXPECT_FALSE(target.FontBold());
  EXPECT_EQ(target.ScaleMode(), pp::vbMillimeters);
}

TEST_F(SupplementalDetailsTest, TheCaptionsStandAtTheirDesignPlacesInTheirSizes) {
  PrintSupplementalDetails(t.program(), target);
  const Factors fa = f();
  // With a factor of 1 the design positions and the page positions would be the same, and a
  // printer that forgot to scale would pass. Both factors must really shrink the page for the
  // checks below to mean anything.
  ASSERT_LT(fa.x, 1);
  ASSERT_LT(fa.y, 1);
  const double s = fa.font;
  // Most sizes shrink by the font factor, but TRANSFERS, DISPOSALS and the small captions beside
  // them shrink by the vertical factor alone, hence `fa.y` in their rows.
  const TextRegion regions[] = {
      {"Varevava", 4, 4.5, 10.54 * s, false, 55},
      {"FORM SD1", 4, 19.5, 12.4 * s, false, 55},
      {"Department ID#  P07654321", 4, 26.5, 12.4 * s, false, 55},
      {"Month/Day/Year", 56, 4.5, 9.92 * s, false, 99},
      {"Business Personal Property Return", 99, 4.5, 9.92 * s, true, 224},
      {"SUPPLEMENTAL DETAILS", 99, 8.5, 12.4 * s, true, 224},
      {"Please read the Form 1 instructions before filing out this form.", 99, 13, 9.3 * s, true, 224},
      {"Balance at Beginning", 56, 17, 10.54 * s, false, 99},
      {"Transfers OUT& DISPOSALS", 182, 17, 8.68 * s, false, 224},
      {"During period", 99, 21, 10.54 * s, false, 141},
      {"1. Inventory", 5, 37, 9.3 * s, false},
      {"5. Furniture & Fixtures", 5, 68.5, 9.3 * s, false},
      {"6. Tools, Machinery & Equipment for", 5, 75.25, 8.68 * s, false},
      {"Development (Exempt)", 5, 81.25, 8.68 * s, false},
      {"10. Leased Property", 5, 110.5, 8.68 * s, false},
      {"12. Exempt Personal Property", 5, 124.5, 8.68 * s, false},
      {"* EXEMPTION CLAIMED", 109, 135, 9.3 * s, false},
      {"Type of Organization", 55, 137.5, 9.3 * s, false},
      {"Charitable/Educational", 34, 141, 9.3 * s, false},
      {"Farming Implements (Farmers Only)", 168, 144, 9.3 * s, false},
      {"If transfers out and disposals made during the prior year are more than $200,000 or greater than 50% of the "
       "total property reported as of January 1st of the prior year, complete the",
       8, 162.5, 9.3 * s, false},
      {"TRANSFERS", 13, 176, 9 * fa.y, true},
      {"DISPOSALS", 13, 185, 9 * fa.y, true},
      {"Date of transfer:", 37, 173.5, 7.6 * fa.y, false},
      {"Name of buyer? (For Sales Only)", 137, 182.5, 7.6 * fa.y, false},
      {"Mail to Varevava State Department of Assessments and Taxation, Business Personal Property, P.O. Box 17052 "
       "Baltimore Varevava 21297-1052.",
       8, 195, 9.3 * s, false},
  };
  ExpectTextRegions(target, regions, fa);
  EXPECT_TRUE(target.FindText("Type of Organization")->font.underline);
  // Built from the deployment's address, so the test holds for whichever address is configured.
  const std::string contact = "Contact the Personal Property unit with questions 410-767-1170.  " +
                              t.program().Deployment.agencyEmailAddress + ".";
  const pp::DrawOp* contactLine = target.FindText(contact);
  ASSERT_NE(contactLine, nullptr);
  EXPECT_NEAR(contactLine->x, 8 * fa.x, 0.01);
  // The vertical place is checked only loosely: the line has to start below the top of the mailing
  // line at 195.
  EXPECT_GT(contactLine->y, 195 * fa.y);
  // " 1100 " belongs at 209 mm, where the office printer's sheet would cut its foot: its line ends
  // on the printable area's bottom edge.
  const pp::DrawOp& mark = *target.FindText(" 1100 ");
  EXPECT_NEAR(mark.x, 5 * fa.x, 0.01);
  EXPECT_TRUE(mark.font.bold);
  EXPECT_NEAR(mark.font.size, 9.3 * s, 0.01);
  EXPECT_LT(mark.y, 209 * fa.y);
  // The sheet lies on its side, so the printable width of 203.2 mm is now its height. From 209 to
  // the frame's end at 212 only 3 mm remain, while a 9.3 point font alone is about 3.28 mm high,
  // so the line has to move up.
  EXPECT_NEAR(mark.y + mark.heightPt * kMmPerPoint, kPrintableWidth, 0.01);
}

TEST_F(SupplementalDetailsTest, TheWindowsValuesStandInTheirBoxes) {
  Fill();
  PrintSupplementalDetails(t.program(), target);
  const Factors fa = f();
  const double s = fa.font;
  const TextRegion regions[] = {
      {"01/01/2024", 56, 14.25, 12.4 * s, true, 99, true},
      {"12/31/2024", 224, 14.25, 12.4 * s, true, 263, true},
      {"Museum", 42.5, 150.75, 9.92 * s, true},
      {"Organ", 126, 150.75, 9.92 * s, true},
      {"03/15/2024", 34, 180, 11.16 * s, true, 62, true},
      {"06/30/2024", 34, 190, 11.16 * s, true, 62, true},
      {"12 Elm St, Dover, DE", 95, 176, 11.16 * s, true},
      {"Sold", 63, 190, 9 * fa.y, true, 0, true},
      {"J Smith", 137, 186, 11.16 * s, false},
  };
  ExpectTextRegions(target, regions, fa);
  // Grid values right-aligned in their column boxes, on the line of their row, from 9 points.
  struct Cell {
    const char* text;
    // `right` is the right edge of the column's box and `lineY` the line under the row, both in
    // design millimetres before the factors.
    double right, lineY;
  };
  for (const Cell& c : {Cell{"1,000", 78, 43}, Cell{"52", 263, 130.5}}) {
    SCOPED_TRACE(c.text);
    const pp::DrawOp* op = target.FindText(c.text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    // Nine points without a factor: unlike the captions, the grid's values don't shrink with the
    // page.
    EXPECT_NEAR(op->font.size, 9, 0.01);
    EXPECT_LT(op->x + op->widthPt * kMmPerPoint, c.right * fa.x);
    // Together with the check above, the text has to end within the last 2 mm before the box's
    // edge, which a left-aligned or centred short value would miss.
    EXPECT_GT(op->x + op->widthPt * kMmPerPoint, c.right * fa.x - 2);
    EXPECT_NEAR(BottomOf(*op, fa), c.lineY * fa.y, 0.01);
  }
}

TEST_F(SupplementalDetailsTest, TickedBoxesAreCrossedInTheirSquares) {
  struct Case {
    // A pointer to member, so that one loop can tick each of these boxes in the same window
    // without a branch for each.
    ui::CheckBox Sd1ExemptionBox::*box;
    double x, y;  // the square's top left corner
  };
  const Case cases[] = {{&Sd1ExemptionBox::chkCharitableSD1, 28, 140.5},
                        {&Sd1ExemptionBox::chkOtherTypeOfOrganizationSD1, 28, 151},
                        {&Sd1ExemptionBox::chkRentalHeavyEquipment, 113, 147.5},
                        {&Sd1ExemptionBox::chkFarmingImplementsSD1, 162, 144.5}};
  for (const Case& c : cases) {
    pp::RecordingTarget page;
    (sd1().exemption.*c.box).SetValue(ui::vbChecked);
    // The box is ticked just before this call and cleared right after it, so a single cross is
    // expected on each page.
    PrintSupplementalDetails(t.program(), page);
    (sd1().exemption.*c.box).SetValue(ui::vbUnchecked);
    const Factors fa = FactorsOn(page, 0, kFrameWidth, kFrameHeight);
    const Recorded drawn{page};
    // The squares have sides of 3 mm in the design: the one at 28, 140.5 ends at 31, 143.5. Both
    // corners are scaled, so the drawn square shrinks with the page.
    const double x1 = c.x * fa.x, y1 = c.y * fa.y, x2 = (c.x + 3) * fa.x, y2 = (c.y + 3) * fa.y;
    EXPECT_TRUE(drawn.HasBox(x1, y1, x2, y2)) << c.x << ", " << c.y;
    EXPECT_TRUE(drawn.Crossed(x1, y1, x2, y2)) << c.x << ", " << c.y;
    // A cross is two slanting lines, and the form's upright and level rules are not counted.
    // Exactly two therefore means that no other square was crossed.
    EXPECT_EQ(drawn.Diagonals(), 2);
  }
}

TEST_F(SupplementalDetailsTest, BlankFieldsPrintTheirBoxesTextAndTheJoinedCommas) {
  individual::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("");
  PrintSupplementalDetails(t.program(), target);
  EXPECT_NE(target.FindText("Department ID#  "), nullptr);
  // Address, city and state are joined with a comma and a blank whether or not they are filled, so
  // three empty fields leave just the separators.
  EXPECT_NE(target.FindText(", , "), nullptr);
  // The period dates print as their boxes hold them; the transfer and disposal dates only when
  // entered.
  EXPECT_EQ(target.FindAllText(sd1().mskBeginningPeriodDate.Text()).size(), 2u);
  const Recorded drawn{target};
  EXPECT_EQ(drawn.Diagonals(), 0);
  // No operation may consist of "0" or "NONE" alone: blank fields on this page get no filler.
  for (const pp::DrawOp* op : target.TextOps()) {
    EXPECT_NE(op->text, "0");
    EXPECT_NE(op->text, "NONE");
  }
}

TEST_F(SupplementalDetailsTest, TheOlderVariantScalesOnItsPortraitFrameWithItsPlainerSizes) {
  PrintSupplementalDetailsOld(t.program(), target);
  ASSERT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  const Factors fa = FactorsOn(target, 0, 212, 263, 1.5);
  // The landscape page is wider than this 212 mm frame, so the horizontal factor stays at 1, while
  // its height is below 263 mm and the vertical one shrinks.
  EXPECT_EQ(fa.x, 1);
  EXPECT_LT(fa.y, 1);
  const double s = fa.font;
  // Where this variant departs from the newer page: two captions are larger, the contact sentence
  // is part of the mailing line with the e-mail address as a text of its own, and " 1100 " stands
  // at its scaled design place instead of being moved up to the foot.
  const TextRegion regions[] = {
      {"Transfers OUT& DISPOSALS", 182, 17, 10.54 * s, false, 224},
      {"6. Tools, Machinery & Equipment for", 5, 75.25, 9.3 * s, false},
      {"12. Exempt Personal Property", 5, 124.5, 9.3 * s, false},
      {"Mail to Varevava State Department of Assessments and Taxation, Business Personal Property, P.O. Box 17052 "
       "Baltimore Varevava 21297-1052. Contact the Personal Property unit with questions 410-767-1170.",
       8, 195, 9.3 * s, false},
      {" 1100 ", 5, 209, 9.3 * s, true},
  };
  ExpectTextRegions(target, regions, fa);
  EXPECT_NE(target.FindText(t.program().Deployment.agencyEmailAddress + "."), nullptr);
}

TEST_F(SupplementalDetailsTest, AFailureGoesToTheCallerWithoutAMessage) {
  for (auto print : {PrintSupplementalDetails, PrintSupplementalDetailsOld}) {
    // This target throws at the first box drawn. Each variant gets its own, so the lookups below
    // see only what that printer managed to draw.
    FailingTarget failing;
    EXPECT_THROW(print(t.program(), failing), platform::RuntimeError);
    // The grey fill is the page's first drawing: the failure there leaves the head undrawn.
    EXPECT_EQ(failing.FindText("FORM SD1"), nullptr);
    EXPECT_EQ(failing.FindText("SUPPLEMENTAL DETAILS"), nullptr);
  }
}

}  // namespace
}  // namespace varno::superseded
