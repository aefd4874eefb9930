// The previous edition's page 5 as printed on its landscape sheet: the landscape heading and
// footer, the grey cells and rules of the Section VI table, its headings and row labels, the
// period dates and department ID, the 120 cells in their bands, and the portrait page after it.
#include "superseded/previous_form1_page5.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "superseded/previous_form1_page2.h"
#include "superseded/previous_pages_test_support.h"
#include "support/printed_rows.h"

namespace varno::superseded {
namespace {

// Page 5 is measured in the landscape frame, so the tests here pass true to FrameFactors. Values
// come from two windows, page 5's own and page 1's for the department ID.
class PreviousPage5Test : public PreviousPageTest {
 protected:
  corporate::frmPage5& sd1() { return corporate::frmPage5::Of(program()); }
  // Draws on the current page of the recorder. Starting the next page and ending the document are
  // left to the caller, as the first test does.
  void Print() { PrintForm1Page5Old(program(), target); }

  pp::RecordingTarget target;
};

// The page turns the sheet to landscape and draws in the landscape frame; the next page starts
// portrait again.
TEST_F(PreviousPage5Test, LandscapePageThenPortraitAgain) {
  // The order matters: NewPage() comes between the two printing functions, so that each draws on
  // its own sheet, and EndDoc() closes the job before its pages are counted.
  Print();
  target.NewPage();
  PrintForm1Page2Old(program(), target);
  target.EndDoc();
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  // Checks the size of the sheet as well as the orientation value, so a page marked landscape but
  // still measured as portrait would fail.
  EXPECT_GT(target.Pages()[0].info.widthPt, target.Pages()[0].info.heightPt);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
  const PageFactors f = FrameFactors(target, true);
  // A horizontal factor below 1 means the layout is narrowed to fit, so a nominal x of 240 lands
  // left of 240 mm. Expected positions therefore always need the factor.
  EXPECT_LT(f.x, 1);
  const pp::DrawOp* yearBox = DrawnShapes{target, f}.Find(pp::OpKind::Box, 240, 5, 265, 24);
  ASSERT_NE(yearBox, nullptr);
  EXPECT_EQ(yearBox->drawWidth, 5);
  // Pages are numbered from 0 in the recording. The recorder holds both pages by now, so this
  // makes sure that the box found is the landscape page's and not one from page 2.
  EXPECT_EQ(yearBox->page, 0);
}

TEST_F(PreviousPage5Test, HeadingTableTextsAndFooterStandWhereThePageSays) {
  Print();
  const PageFactors f = FrameFactors(target, true);
  const double ff = f.font;
  const std::string title = "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION VI)";
  const pp::FontSpec heading = Arial(9.92 * ff);
  const std::string& web = t->Deployment.agencyWebAddress;
  // The address is the third line of the centre heading: from the top at 10 it lies below one bold
  // 12.4 point line and one 8.06 point line. Line heights are added unscaled because the fonts
  // already carry the factor.
  const double addressTop = 10 * f.y + HeightMm(Arial(12.4 * ff, true)) + HeightMm(Arial(8.06 * ff));
  using Row = testing::PrintedRow;
  // Leading and trailing spaces belong to the texts, as in "Balance at " and "   *See Exemption
  // Claimed", and they shift a centred text because they count in its width.
  const Row rows[] = {
      {"Varevava", 10 * f.x, 10 * f.y, 12.4 * ff, true},
      {"DEPARTMENT OF", 10 * f.x, 10 * f.y + HeightMm(Arial(12.4 * ff, true)), 7.44 * ff, false},
      {"BUSINESS ENTITY ANNUAL REPORT (FORM 1)", 82 * f.x, 10 * f.y, 12.4 * ff, true},
      {"Varevava Department of Assessments and Taxation, P.O. BOX 17052, BALTIMORE, VAREVAVA 21297-1052", 73 * f.x,
       addressTop, 8.06 * ff, false},
      {"2025", CentredX(Arial(24.8 * ff, true), 240, 265, "2025", f.x), 6.5 * f.y, 24.8 * ff, true},
      {"Page 5", CentredX(Arial(8.06 * ff, true), 240, 265, "Page 5", f.x), 25 * f.y, 8.06 * ff, true},
      {title, CentredX(Arial(12.4 * ff, true), 10, 272, title, f.x), 33 * f.y, 12.4 * ff, true},
      {"VERU ID NUMBER:", CentredX(heading, 99, 141, "VERU ID NUMBER:", f.x), 41.5 * f.y, 9.92 * ff, false},
      {"Balance at ", CentredX(heading, 56, 99, "Balance at ", f.x), 47 * f.y, 9.92 * ff, false},
      {"Disposals During period", CentredX(heading, 182, 224, "Disposals During period", f.x), 51 * f.y, 9.92 * ff,
       false},
      {"End of Period", CentredX(heading, 224, 263, "End of Period", f.x), 51 * f.y, 9.92 * ff, false},
      {"1. Inventory", 5 * f.x, 67 * f.y, 8.06 * ff, false},
      {"(Non-Exempt)", 5 * f.x, 115.5 * f.y + HeightMm(Arial(8.06 * ff)), 8.06 * ff, false},
      {"Registrations)", 5 * f.x, 136.25 * f.y, 8.06 * ff, false},
      {"   *See Exemption Claimed", 5 * f.x, 158.5 * f.y, 8.06 * ff, false},
      {web, CentredX(Arial(14.88 * ff), 1, 275, web, f.x), 203 * f.y, 14.88 * ff, false},
      {"1100", 7.5 * f.x, 205 * f.y, 8.06 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows);
  // A search by part of the text is enough here, because what is checked is the place and size of
  // the warning and not its full wording.
  const pp::DrawOp* warning = target.FindTextContaining("Do not make any handwritten changes");
  ASSERT_NE(warning, nullptr);
  EXPECT_NEAR(warning->x, 67 * f.x, kTol);
  EXPECT_NEAR(warning->font.size, 5.83 * ff, kTol);
  // One empty line after the address: the first warning stands two lines below it.
  const pp::DrawOp* first = target.FindTextContaining("Do not send this form via email nor fax.");
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->y, addressTop + 2 * HeightMm(Arial(8.06 * ff)), kTol);
  // The table has five column groups, between 56, 99, 141, 182, 224 and 263, and each repeats the
  // same sub-heads.
  EXPECT_EQ(target.FindAllText("Within").size(), 5u);
  EXPECT_EQ(target.FindAllText("Varevava").size(), 6u);  // the agency's name and five column heads
  EXPECT_EQ(target.FindAllText("Total").size(), 5u);
}

TEST_F(PreviousPage5Test, GreyCellsAndRulesOfTheTable) {
  Print();
  const DrawnShapes shapes{target, FrameFactors(target, true)};
  // The first three cells lie in the top row, at the beginning date, the department ID and the end
  // date. The fourth is the head above the row labels, and the last five are the left band of each
  // column group, down to the foot of the table.
  const double grey[][4] = {{56, 38.5, 99, 46.5},  {141, 38.5, 182, 46.5}, {224, 38.5, 263, 46.5},
                            {4, 46.5, 56, 66.5},   {56, 55.5, 78, 171},    {99, 55.5, 122, 171},
                            {141, 55.5, 163, 171}, {182, 55.5, 205, 171},  {224, 55.5, 244, 171}};
  for (const auto& g : grey) {
    const pp::DrawOp* box = shapes.Find(pp::OpKind::Box, g[0], g[1], g[2], g[3]);
    ASSERT_NE(box, nullptr) << g[0] << "," << g[1];
    EXPECT_TRUE(box->filled);
    EXPECT_EQ(box->fillColor, pp::RGB(220, 220, 220));
    EXPECT_EQ(box->drawWidth, 4);
  }
  const pp::DrawOp* frame = shapes.Find(pp::OpKind::Box, 4, 38.5, 263, 171);
  ASSERT_NE(frame, nullptr);
  // The frame covers the same area as the table, so with the grey fill still on it would be one
  // large grey box instead of an outline.
  EXPECT_FALSE(frame->filled);
  // The rules between the twelve rows and above the first. The last row needs none, as the frame
  // closes it at 171.
  for (double y : {66.5, 73.5, 81.5, 90.0, 98.0, 105.0, 115.0, 122.5, 130.0, 140.0, 147.0, 154.0}) {
    EXPECT_TRUE(shapes.HasLine(4, y, 263, y)) << y;
  }
  EXPECT_TRUE(shapes.HasLine(56, 46.5, 263, 46.5));
  EXPECT_TRUE(shapes.HasLine(55.5, 55.5, 263, 55.5));
  // The rules between column groups are checked in the head only, down to 55.5, where the value
  // bands begin.
  EXPECT_TRUE(shapes.HasLine(99, 38.5, 99, 55.5));
  EXPECT_TRUE(shapes.HasLine(182, 46.5, 182, 55.5));
}

TEST_F(PreviousPage5Test, DatesDepartmentIdAndEveryCellPrintInTheirPlaces) {
  // The department ID is typed on page 1, and page 5 prints it from there. The end date is left
  // empty on purpose for the check further down.
  corporate::frmPage1::Of(program()).txtDepartmentIDNumber.SetText("D07654321");
  sd1().mskBeginningPeriodDate.SetText("01/01/2024");
  // Two bands for each column group, for grid columns 2 to 11 at index col - 2.
  const double bands[][2] = {{56, 78},   {78, 99},   {99, 122},  {122, 141}, {141, 163},
                             {163, 182}, {182, 205}, {205, 224}, {224, 244}, {244, 263}};
  // For grid rows 3 to 14 at index row - 3. Each value stands half a millimetre above the rule
  // below its row, 73 over 73.5 for example, and the last row stands on 160.5.
  const double lines[] = {73, 81, 89.5, 97.5, 104.5, 114.5, 122, 129.5, 139.5, 146.5, 153.5, 160.5};
  platform::ui::Grid& grid = sd1().grdSD1;
  for (int col = 2; col <= 11; ++col) {
    for (int row = 3; row <= 14; ++row) grid.SetText(col, row, std::to_string(col * 1000 + row));
  }
  Print();
  const PageFactors f = FrameFactors(target, true);
  const pp::FontSpec value = Arial(12.4 * f.font, true);
  const std::string date = sd1().mskBeginningPeriodDate.FormattedText();
  // Unlike the grid cells, these two values are centred between the edges of their cells, at 12.4
  // points times the font factor.
  for (auto [text, x1, x2] : {std::tuple{date, 56.0, 99.0}, std::tuple{std::string("D07654321"), 141.0, 182.0}}) {
    SCOPED_TRACE(text);
    const pp::DrawOp* op = target.FindText(text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->font.size, 12.4 * f.font, kTol);
    EXPECT_NEAR(op->x, CentredX(value, x1, x2, text, f.x), kTol);
    EXPECT_NEAR(op->y, TopOnLine(44.25, value, f.y), kTol);
  }
  // The empty end date prints nothing: no text in its cell.
  for (const pp::DrawOp* op : target.TextOps()) {
    // The end date's cell runs from 224 rightwards between 38.5 and 46.5. A drawn but empty text
    // is accepted, since it leaves no mark on the paper.
    const bool inEndCell = op->x > 224 * f.x && op->y > 38.5 * f.y && op->y < 46.5 * f.y;
    EXPECT_FALSE(inEndCell && !op->text.empty()) << op->text;
  }
  for (int col = 2; col <= 11; ++col) {
    for (int row = 3; row <= 14; ++row) {
      const std::string text = grid.GetText(col, row);
      const pp::DrawOp* op = target.FindText(text);
      ASSERT_NE(op, nullptr) << text;
      // The cells stay at 9 points although the rest of the page is scaled. Their positions still
      // follow the factors.
      EXPECT_NEAR(op->font.size, 9, kTol) << text;
      EXPECT_TRUE(op->font.bold) << text;
      EXPECT_NEAR(op->x, (bands[col - 2][1] - WidthMm(op->font, text) - WidthMm(op->font, "i")) * f.x, kTol) << text;
      EXPECT_NEAR(op->y, TopOnLine(lines[row - 3], op->font, f.y), kTol) << text;
    }
  }
}

TEST_F(PreviousPage5Test, AFailureEndsThePageWithPrintErrorAndLeavesWhatWasDrawn) {
  // This recorder fails when the page draws "1. Inventory", the first row label, so the heading is
  // already there and the rest of the table is still to come.
  FailingOnText failing("1. Inventory");
  // The answer has to be queued before printing, because the message box opens while the printing
  // function is still running.
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  PrintForm1Page5Old(program(), failing);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error");
  // The text drawn before the failure stays, while the next row label and the footer are missing.
  // So the page stops at the failure and does not skip the one text and go on.
  EXPECT_NE(failing.FindText("VERU ID NUMBER:"), nullptr);
  EXPECT_EQ(failing.FindText("2. Land"), nullptr);
  EXPECT_EQ(failing.FindText("1100"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
