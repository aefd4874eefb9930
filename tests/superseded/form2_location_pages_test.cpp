// Page 1 of the additional business locations worksheet and Form 2's older page 4 of five on the
// recording target: the regions at their design places in their sizes, the location page's values,
// the change-of-location and question A marks with the pen they leave, each inventory row's date
// before its amount, the page 4 of five's note and its body drawn line for line as the
// worksheet's, and the error reports.
#include "superseded/form2_location_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "individual/windows/frmPage4.h"
#include "individual_pages_test_support.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;

// Prints each page into a recording target and compares the recorded operations with design
// millimetres multiplied by the page's factors. Both print functions get only the program and the
// target, so a test puts the address, costs, inventory and answers into the frmPage4 window before
// it prints. The factors are then taken from the page that was recorded. The two pages share the
// body below the heading, which lets the last layout test use the worksheet as the reference for
// page 4 of five.
class LocationPagesTest : public IndividualPageTest {
 protected:
  individual::frmPage4& page4() { return individual::frmPage4::Of(t.program()); }
  // The grid takes the column first, then the row. 20,000 goes into columns 2 and 9 of row 2, so
  // it is expected twice on the page. The inventory amount is entered as 5000 and expected as
  // 5,000, and the closing amount stays empty.
  void Fill() {
    page4().txtPhysicalPropertyAddress1.SetText("12 Main Street");
    page4().txtPhysicalPropertyCity.SetText("Cumberland");
    page4().txtPhysicalPropertyZipcode.SetText("21502");
    page4().cboIncorpTown.SetText("Frostburg");
    page4().grdOriginalCost.SetText(2, 2, "20,000");
    page4().grdOriginalCost.SetText(9, 2, "20,000");
    page4().grdOriginalCost.SetText(9, 10, "21,500");
    page4().txtDescribeBGProp1.SetText("Ovens and counters");
    page4().mskDateOpeningCommercialInventory.SetText("01/01/2024");
    page4().mskDollarAmountOpeningCommercialInventory.SetText("5000");
    page4().mskDateClosingCommercialInventory.SetText("12/31/2024");
  }
  // The page is a parameter because some tests print on a local target instead of the fixture's.
  Factors f(const pp::RecordingTarget& page) const { return FactorsOn(page, 0, 212, 273); }
};

TEST_F(LocationPagesTest, TheWorksheetsCaptionsAndValuesStandAtTheirPlaces) {
  Fill();
  PrintAdditionalLocationsPage1(t.program(), target);
  const Factors fa = f(target);
  const double s = fa.font;
  // Captions scale with the font factor, values from the window with the y factor. The
  // description's x of 0 is a placeholder that is replaced below, once its label has been found.
  const TextRegion regions[] = {
      {"ADDITIONAL BUSINESS LOCATIONS WORKSHEET", 48, 2, 11.16 * s, true},
      {"Page 1 of 2", 174, 27, 10.54 * s, true, 208},
      {"NAME OF BUSINESS", 21, 16.5, 6.2 * s, false},
      {"CORNER BAKERY", 67, 20.5, 9 * fa.y, true, 0, true},
      {"P07654321", 67, 27.5, 9 * fa.y, true, 0, true},
      {"SECTION VII - ALL BUSINESS ENTITIES COMPLETE", 33, 39, 8.06 * s, true},
      {"PLEASE PROVIDE THE ACTUAL", 14, 45.5, 6.2 * s, false},
      {"Check here if this is a change of ", 20, 57, 5.58 * s, false},
      {"12 Main Street", 60.5, 48, 9 * fa.y, true, 0, true},
      {"Cumberland", 60.5, 62, 9 * fa.y, true, 0, true},
      {"21502", 148.5, 62, 9 * fa.y, true, 0, true},
      {"A. Is the personal property located inside the limits of an incorporated town?", 38, 69, 7.44 * s, false},
      {"Frostburg", 60.5, 83, 9 * fa.y, true, 0, true},
      {"2017 & Prior", 13.5, 166, 6.2 * s, false, 32.5, true},
      {"Total Cost in Columns A - G", 127.5, 173, 6.2 * s, false, 165.5, true},
      {"Ovens and counters", 0, 182, 9 * fa.y, true, 0, true},
      {"C. Commercial Inventory:", 17, 207, 7.44 * s, false},
      {"01/01/2024", 146, 208, 7.44 * s, true, 176, true},
      {"5,000", 176, 208, 7.44 * s, true, 206, true},
      {"(SDATPPR_AdditionalLocations_01.2018.1)", 7.5, 266.5, 6.2 * s, false},
  };
  std::vector<TextRegion> placed(std::begin(regions), std::end(regions));
  // The description starts 1 mm after its label.
  const pp::DrawOp& label = *target.FindText("Describe property identified in B - G above:");
  // Entry 15 is the description, so a region added or removed before it shifts this index. The
  // label's x is recorded in page millimetres and its width in points, so the width is converted
  // first and the sum is divided by fa.x to get back to design millimetres.
  placed[15].x = (label.x + label.widthPt * kMmPerPoint) / fa.x + 1;
  ExpectTextRegions(target, placed, fa);
  // The grand total before 206 on the band's foot; row 2's total before 206 on its row.
  const auto totals = target.FindAllText("20,000");
  // The count has to hold before index 1 is read; the later drawn of the two is taken as the row's
  // total.
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_NEAR(BottomOf(*totals[1], fa), 119 * fa.y, 0.01);
  EXPECT_NEAR(BottomOf(*target.FindText("21,500"), fa), 175 * fa.y, 0.01);
  EXPECT_LT(target.FindText("21,500")->x + target.FindText("21,500")->widthPt * kMmPerPoint, 206 * fa.x);
}

TEST_F(LocationPagesTest, EachInventoryRowsDatePrintsBeforeItsAmount) {
  Fill();
  PrintAdditionalLocationsPage1(t.program(), target);
  const auto texts = target.TextOps();
  // Gives a text's position in drawing order by exact match. A text that is absent gets the length
  // of the list, which is after every drawn text.
  const auto at = [&](const char* text) {
    return std::find_if(texts.begin(), texts.end(), [&](const pp::DrawOp* op) { return op->text == text; }) -
           texts.begin();
  };
  EXPECT_LT(at("01/01/2024"), at("5,000"));
  EXPECT_LT(at("5,000"), at("12/31/2024"));
}

TEST_F(LocationPagesTest, TheMarksCrossTheirBoxesAndLeavePenFour) {
  struct Case {
    bool locationChanged;
    const char* answer;
    int answerBox;  // 0 none, 1 Yes, 2 No
  };
  // The answers cover lower case, mixed case, an empty field and a word that is neither Yes nor
  // No. The fourth case sets both marks at once.
  const Case cases[] = {{false, "", 0}, {true, "", 0}, {false, "yes", 1}, {true, "No", 2}, {false, "Maybe", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locationChanged ? "changed, " : "") + c.answer);
    // The window keeps its values from one round to the next, so both fields are set in each case,
    // also to their empty state.
    page4().chkLocationChange.SetValue(c.locationChanged ? ui::vbChecked : ui::vbUnchecked);
    page4().cboYesNoPropertyInIncorporatedTown.SetText(c.answer);
    // A fresh target for each case keeps crosses of an earlier round out of the checks.
    pp::RecordingTarget page;
    PrintAdditionalLocationsPage1(t.program(), page);
    const Factors fa = f(page);
    const Recorded drawn{page};
    EXPECT_TRUE(drawn.HasBox(15 * fa.x, 57 * fa.y, 18 * fa.x, 60 * fa.y));
    EXPECT_EQ(drawn.Crossed(15 * fa.x, 57 * fa.y, 18 * fa.x, 60 * fa.y), c.locationChanged);
    EXPECT_EQ(drawn.Crossed(172 * fa.x, 67 * fa.y, 177 * fa.x, 72 * fa.y), c.answerBox == 1);
    EXPECT_EQ(drawn.Crossed(190 * fa.x, 67 * fa.y, 195 * fa.x, 72 * fa.y), c.answerBox == 2);
    // A cross leaves the pen at 4 for the shapes drawn after it. The town box comes after both
    // marks, so either one thickens it. Question A's Yes box comes after the change-of-location
    // mark but before its own cross, so only the first mark counts there: with "yes" and no
    // change, the town box has 4 and the Yes box 2.
    const bool marked = c.locationChanged || c.answerBox != 0;
    const pp::DrawOp* townBox = drawn.Shape(pp::OpKind::Box, 13.5 * fa.x, 79 * fa.y, 206 * fa.x, 93 * fa.y);
    ASSERT_NE(townBox, nullptr);
    EXPECT_EQ(townBox->drawWidth, marked ? 4 : 2);
    const pp::DrawOp* questionABox = drawn.Shape(pp::OpKind::Box, 172 * fa.x, 67 * fa.y, 177 * fa.x, 72 * fa.y);
    EXPECT_EQ(questionABox->drawWidth, c.locationChanged ? 4 : 2);
  }
}

TEST_F(LocationPagesTest, PageFourOfFiveHasItsNoteAndTheWorksheetsBody) {
  Fill();
  page4().chkLocationChange.SetValue(ui::vbChecked);
  PrintForm2Page4Of5(t.program(), target);
  const Factors fa = f(target);
  const double s = fa.font;
  // Wording, spelling and trailing blanks are matched as the page draws them, piece by piece.
  const TextRegion regions[] = {
      {"PERSONAL PROPERTY TAX RETURN - Due by April 15th", 43, 2, 11.16 * s, true},
      {"Form 2", 174, 20.5, 10.54 * s, true, 208},
      {"Page 4 of 5", 174, 27, 10.54 * s, true, 208},
      {"Note: ", 32, 18.5, 6.82 * s, true},
      {"town, and street address (PO Boxes are not acceptable.) Doing this will assure proper distribution of "
       "assessments.  If property is",
       27, 21.5, 6.82 * s, false},
      {"located in two or more jurisdictions, provide a break-down for each locationi by completing additional copies "
       "of ",
       34, 24.5, 6.82 * s, false},
      {"for 5 or more locations, please provide the information per location in an electronic format (", 45, 27.5,
       6.82 * s, false},
      {"SECTION VII - ALL ENTITIES COMPLETE", 33, 39, 8.06 * s, true},
      {"(SDATPPR_Form2_01.2018.2)", 7.5, 266.5, 6.2 * s, false},
  };
  ExpectTextRegions(target, regions, fa);
  // This word is a text operation of its own, because its font differs from the rest of the line.
  const pp::DrawOp& see = *target.FindText("see");
  EXPECT_TRUE(see.font.bold);
  EXPECT_TRUE(see.font.underline);
  // The worksheet prints the name and the ID for the same program, so their absence here is a
  // property of this page and not of missing data.
  for (const char* absent :
       {"CORNER BAKERY", "P07654321", "NAME OF BUSINESS", "ADDITIONAL BUSINESS LOCATIONS WORKSHEET"}) {
    EXPECT_EQ(target.FindText(absent), nullptr) << absent;
  }
  // The grey note box is drawn before its text.
  const Recorded drawn{target};
  const pp::DrawOp* note = drawn.Shape(pp::OpKind::Box, 25 * fa.x, 17 * fa.y, 173 * fa.x, 33 * fa.y);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->filled);
  EXPECT_EQ(note->drawWidth, 5);
  const auto& ops = target.Pages()[0].ops;
  // Subtracting pointers gives a drawing position only while both operations lie in the vector of
  // page 0.
  const auto index = [&](const pp::DrawOp* op) { return op - ops.data(); };
  EXPECT_LT(index(note), index(target.FindText("Note: ")));

  // From the heavy rule down the page is the worksheet's, but for the heading and the form code.
  pp::RecordingTarget worksheet;
  PrintAdditionalLocationsPage1(t.program(), worksheet);
  // Turns each operation into one line of text, so that comparing two vectors checks kind, text,
  // coordinates, pen, font size and also the drawing order. std::to_string writes six decimals, so
  // smaller differences in the coordinates do not count.
  const auto below = [&](const pp::RecordingTarget& page) {
    std::vector<std::string> drawnBelow;
    for (const pp::DrawOp& op : page.Pages()[0].ops) {
      if (op.y < 37 * fa.y - kTol || op.text.find("SECTION VII") == 0 || op.text.find("(SDATPPR") == 0) continue;
      drawnBelow.push_back(std::to_string(static_cast<int>(op.kind)) + " " + op.text + " " + std::to_string(op.x) +
                           " " + std::to_string(op.y) + " " + std::to_string(op.x2) + " " + std::to_string(op.y2) +
                           " " + std::to_string(op.drawWidth) + " " + std::to_string(op.font.size));
    }
    return drawnBelow;
  };
  EXPECT_EQ(below(target), below(worksheet));
  // Two empty lists would also be equal, so the body must be shown to hold more than a hundred
  // operations.
  EXPECT_GT(below(target).size(), 100u);
}

TEST_F(LocationPagesTest, AFailureEndsThePageWithItsReport) {
  struct Case {
    // Both print functions share this signature, so one loop runs the same checks on each.
    void (*print)(Program&, pp::PrintTarget&);
    const char* closing;
  };
  for (const Case& c : {Case{PrintAdditionalLocationsPage1, "page 1."}, Case{PrintForm2Page4Of5, "page 4."}}) {
    FailingTarget failing;
    // The answer is queued before printing, because the report is shown while the print function
    // is still running.
    t.dialogs().AnswerMsgBox(ui::vbOK);
    c.print(t.program(), failing);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
    EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              std::string("Error 482\nPrinter error\n\nThe error occurred while printing ") + c.closing);
    // The year belongs to the heading, so its absence shows that drawing stopped there instead of
    // going on after the report.
    EXPECT_EQ(failing.FindText("2025"), nullptr);
  }
}

}  // namespace
}  // namespace varno::superseded
