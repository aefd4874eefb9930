// The previous edition's page 2 as printed: the shared portrait heading and footer, the Section V
// texts where the page puts them, question A's squares crossed by the combo's answer in any case,
// the answers fitted or at full size, the grey panels, and a failure that leaves the heading.
#include "superseded/previous_form1_page2.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage2.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "superseded/previous_edition_page.h"
#include "superseded/previous_pages_test_support.h"
#include "support/printed_rows.h"

namespace varno::superseded {
namespace {

// Each test sets answers on the page 2 window if it needs any, prints the page into a recording
// target and looks up what was drawn. Expected places are written in the units of the design frame
// and multiplied by the target's own factors, so text, boxes and lines are checked after scaling.
// The window is looked up by name in the running program, and the printer reads the same live
// controls that the tests fill.
class PreviousPage2Test : public PreviousPageTest {
 protected:
  corporate::frmPage2& window() { return program().Windows().WindowAs<corporate::frmPage2>("frmPage2"); }
  // Prints into the fixture's shared target. Tests that print several times or need a failing
  // printer bring their own target and call the printer directly.
  void Print() { PrintForm1Page2Old(program(), target); }

  pp::RecordingTarget target;
};

TEST_F(PreviousPage2Test, HeadingAndFooterStandWhereThePortraitFrameSays) {
  Print();
  const PageFactors f = FrameFactors(target, false);
  // The target must be narrower than the design frame; at a factor of 1 a position that was never
  // scaled would pass unnoticed.
  ASSERT_LT(f.x, 1);
  const double ff = f.font;
  // The second heading line has no design position of its own: it starts where the first one ends,
  // so its top depends on the height of the scaled bold font. The third line is stacked on the
  // second in the same way.
  const double below = 12 * f.y + HeightMm(Arial(11.16 * ff, true));
  const std::string due = "Due April 15, 2025";
  using Row = testing::PrintedRow;
  // Each row gives text, left edge, top, font size and weight. Positions scale by the x and y
  // factors, sizes by the font factor. The texts in the year box are centred between 185 and 210,
  // so their middle is at 197.5 times the x factor whatever their width.
  const Row rows[] = {
      {"Varevava", 10 * f.x, 12 * f.y, 11.16 * ff, true},
      {"DEPARTMENT OF", 10 * f.x, below, 6.2 * ff, false},
      {"ASSESSMENTS AND TAXATION", 10 * f.x, below + HeightMm(Arial(6.2 * ff)), 6.2 * ff, false},
      {"BUSINESS ENTITY ANNUAL REPORT (FORM 1)", 55 * f.x, 10 * f.y, 12.4 * ff, true},
      {"File online at " + t->Deployment.onlineFilingUrl + " or send this fillable form and payment to:", 55 * f.x,
       10 * f.y + HeightMm(Arial(12.4 * ff, true)), 8.06 * ff, false},
      {"2025", CentredX(Arial(24.8 * ff, true), 185, 210, "2025", f.x), 6.5 * f.y, 24.8 * ff, true},
      {"Form 1", CentredX(Arial(8.06 * ff, true), 185, 210, "Form 1", f.x), 17 * f.y, 8.06 * ff, true},
      {due, CentredX(Arial(8.06 * ff), 185, 210, due, f.x), 20.5 * f.y, 8.06 * ff, false},
      {"Page 2", CentredX(Arial(8.06 * ff, true), 185, 210, "Page 2", f.x), 25 * f.y, 8.06 * ff, true},
      // The footer keeps the weight of the page's last answer: regular.
      {t->Deployment.agencyWebAddress, 96 * f.x, 263 * f.y, 8.68 * ff, false},
      {"1100", 7.5 * f.x, 270.5 * f.y, 6.2 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  // Searched for by a part of its text and checked apart from the table, for left edge and size
  // alone.
  const pp::DrawOp* warning = target.FindTextContaining("Do not send this form via email nor fax.");
  ASSERT_NE(warning, nullptr);
  EXPECT_NEAR(warning->x, 50 * f.x, kTol);
  EXPECT_NEAR(warning->font.size, 5.58 * ff, kTol);
  // The outline around the year, from 185,5 to 210,24 in design units. The due date at 20.5 is
  // still inside it, while "Page 2" at 25 stands below.
  const pp::DrawOp* yearBox = DrawnShapes{target, f}.Find(pp::OpKind::Box, 185, 5, 210, 24);
  ASSERT_NE(yearBox, nullptr);
  EXPECT_EQ(yearBox->drawWidth, 5);
  EXPECT_EQ(target.Pages().size(), 1u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORPortrait);
}

TEST_F(PreviousPage2Test, SectionTextsStandWhereThePageSays) {
  Print();
  const PageFactors f = FrameFactors(target, false);
  const double ff = f.font;
  const std::string title = "BUSINESS PERSONAL PROPERTY RETURN (SECTION V)";
  using Row = testing::PrintedRow;
  // Sentences with mixed weights are printed in pieces: "Frederick County " is bold and starts
  // where the regular "In " ends, so its left edge is 17 scaled plus the printed width of "In ".
  // The dollar sign belongs to the second line of question C, one text height below the top at
  // 151.
  const Row rows[] = {
      {title, CentredX(Arial(9.92 * ff), 15, 210, title, f.x), 31 * f.y, 9.92 * ff, false},
      {"Complete the following if you are a business that owns, leases, or uses personal property, including", 17 * f.x,
       39 * f.y, 9.92 * ff, false},
      {"Note: This section is optional if you are not applying for a trader's license AND ", 17 * f.x, 55 * f.y,
       9.92 * ff, false},
      {"In ", 17 * f.x, 67 * f.y, 9.92 * ff, false},
      {"Frederick County ", 17 * f.x + WidthMm(Arial(9.92 * ff), "In "), 67 * f.y, 9.92 * ff, true},
      {"A: Is any business conducted in Varevava?", 17 * f.x, 124 * f.y, 8.68 * ff, false},
      {"Check one:", 85 * f.x, 124 * f.y, 8.68 * ff, true},
      {"YES", 110 * f.x, 124 * f.y, 8.68 * ff, false},
      {"NO", 125 * f.x, 124 * f.y, 8.68 * ff, false},
      {"B: Description of business activity:", 17 * f.x, 137 * f.y, 8.68 * ff, false},
      {"$", 160 * f.x, 151 * f.y + HeightMm(Arial(8.68 * ff)), 8.68 * ff, false},
      {"VERU ID NUMBER", 17 * f.x, 175 * f.y, 6.82 * ff, true},
      {"FEIN (FROM IRS)", 62 * f.x, 175 * f.y, 6.82 * ff, true},
      {"FULL BUSINESS NAME", 120 * f.x, 175 * f.y, 6.82 * ff, true},
      {"MAILING ADDRESS OF ENTITY", 17 * f.x, 184 * f.y, 6.82 * ff, true},
      {"NOTICE: If the business owns any fully depreciated and/or expensed personal property it must be reported.",
       37 * f.x, 196 * f.y, 7.44 * ff, true},
      {"STREET ADDRESS", 27 * f.x, 227 * f.y, 6.82 * ff, true},
      {"MUNICIPALITY (IF APPLICABLE)", 61 * f.x, 233 * f.y, 6.82 * ff, true},
      {"COUNTY OR BALTIMORE CITY", 120 * f.x, 233 * f.y, 6.82 * ff, true},
  };
  testing::ExpectPrintedRows(target, rows);
  // Emphasis differs by word: "ALL" is both bold and underlined, while "AND outside" is underlined
  // in regular weight.
  EXPECT_TRUE(target.FindText("ALL")->font.underline);
  EXPECT_TRUE(target.FindText("ALL")->font.bold);
  EXPECT_EQ(target.FindAllText("AND outside").size(), 7u);
  EXPECT_TRUE(target.FindText("AND outside")->font.underline);
  EXPECT_FALSE(target.FindText("AND outside")->font.bold);
  EXPECT_NE(target.FindText("Market, Eldorado, Galestown, Hurlock, Secretary, or Vienna"), nullptr);
  ASSERT_NE(target.FindTextContaining("C: Dollar amount"), nullptr);
  EXPECT_NEAR(target.FindTextContaining("C: Dollar amount")->y, 151 * f.y, kTol);
}

// The three grey panels are filled light grey; the other boxes are outlines.
TEST_F(PreviousPage2Test, InstructionQuestionDAndNoticePanelsAreGrey) {
  Print();
  const DrawnShapes shapes{target, FrameFactors(target, false)};
  int grey = 0;
  // Every filled box is checked for the colour and counted. Together with the three positions
  // below, the count of 3 proves that no other box is filled.
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Box)) {
    if (!op->filled) continue;
    ++grey;
    EXPECT_EQ(op->fillColor, pp::RGB(220, 220, 220));
  }
  EXPECT_EQ(grey, 3);
  for (auto [x1, y1, x2, y2] : {std::array{15.0, 37.0, 210.0, 118.0}, std::array{15.0, 163.0, 210.0, 189.0},
                                std::array{15.0, 194.0, 210.0, 205.0}}) {
    const pp::DrawOp* box = shapes.Find(pp::OpKind::Box, x1, y1, x2, y2);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->filled);
  }
  for (auto [x1, y1, x2, y2] : {std::array{15.0, 29.0, 210.0, 37.0}, std::array{15.0, 122.0, 210.0, 130.0},
                                std::array{15.0, 135.0, 210.0, 143.0}, std::array{15.0, 148.0, 210.0, 161.0},
                                std::array{25.0, 215.0, 193.0, 237.0}}) {
    const pp::DrawOp* box = shapes.Find(pp::OpKind::Box, x1, y1, x2, y2);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->filled);
  }
  // These are all level lines, with the same y at both ends. The first, at 52, divides the upper
  // grey panel, which runs from 37 to 118.
  for (auto [x1, y1, x2, y2] : {std::array{15.0, 52.0, 210.0, 52.0}, std::array{72.0, 141.0, 205.0, 141.0},
                                std::array{162.0, 158.0, 205.0, 158.0}, std::array{17.0, 183.0, 205.0, 183.0},
                                std::array{61.0, 232.0, 110.0, 232.0}}) {
    EXPECT_TRUE(shapes.HasLine(x1, y1, x2, y2)) << x1 << "," << y1;
  }
}

// Question A: the upper-cased answer picks the square; any other answer crosses neither, and both
// squares are always drawn with the 4-pixel pen.
TEST_F(PreviousPage2Test, QuestionASquaresAreCrossedByTheAnswerInAnyCase) {
  struct Case {
    const char* answer;
    // A crossed square has two diagonals, so 2 means a full cross and 0 an empty square.
    int yesDiagonals, noDiagonals;
  };
  for (const Case& c : {Case{"Yes", 2, 0}, Case{"yes", 2, 0}, Case{"No", 0, 2}, Case{"no", 0, 2}, Case{"", 0, 0},
                        Case{"Maybe", 0, 0}}) {
    SCOPED_TRACE(c.answer);
    window().cboYesNoInVarevavaBusi.SetText(c.answer);
    // A fresh target for each case; on a shared one the crosses of earlier answers would still be
    // there and be counted again.
    pp::RecordingTarget page;
    PrintForm1Page2Old(program(), page);
    const DrawnShapes shapes{page, FrameFactors(page, false)};
    // Both squares are 3 design units wide and high, and their upper left corners, 106,124 and
    // 121,124, are what the diagonals are looked up by.
    const pp::DrawOp* yes = shapes.Find(pp::OpKind::Box, 106, 124, 109, 127);
    const pp::DrawOp* no = shapes.Find(pp::OpKind::Box, 121, 124, 124, 127);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->drawWidth, 4);
    EXPECT_EQ(shapes.Diagonals(106, 124), c.yesDiagonals);
    EXPECT_EQ(shapes.Diagonals(121, 124), c.noDiagonals);
  }
}

// Fitted answers shrink into their span; the amount, the ID and the FEIN print at full size from
// their start however long they are; each stands on its line.
TEST_F(PreviousPage2Test, AnswersAreFittedOrPrintedAtFullSizeOnTheirLines) {
  corporate::frmPage2& w = window();
  // Sixty wide letters cannot fit: a W at 9 points is about 3 mm wide, so the text needs some 180
  // mm where the span from 72 to 205 offers 133.
  const std::string longText(60, 'W');
  w.txtDescriptionOfBusinessActivity.SetText(longText);
  w.mskTotalGrossSales.SetText("123456789");
  w.txtAnotherDepartmentIDNumber.SetText("WWWWWWWWW");
  w.txtAnotherFedEmpIDNo.SetText("987654321");
  w.txtAnotherNameOfBusiness.SetText("Other Entity");
  w.txtAnotherAddress.SetText("1 Other Street, Othertown");
  w.txtStreetAddressPage2.SetText(std::string(80, 'M'));
  w.cboIncorpTownPage2.SetText("Rockville");
  w.cboCountyPage2.SetText("MONTGOMERY");
  Print();
  const PageFactors f = FrameFactors(target, false);
  // The answers' full size follows the vertical factor, not the font factor that scales the
  // captions.
  const double full = 9 * f.y;
  struct Answer {
    std::string text;
    double x1, x2, y;
    bool fitted;
  };
  // For answers at full size x2 is 0 and is not read, since they have a start but no limit. The y
  // is the line the answer stands on, not its top.
  const Answer answers[] = {
      {longText, 72, 205, 141, true},
      {w.mskTotalGrossSales.FormattedText(), 164, 0, 158, false},
      {"WWWWWWWWW", 17, 0, 174, false},
      {"987654321", 62, 0, 174, false},
      {"Other Entity", 120, 205, 174, true},
      {"1 Other Street, Othertown", 17, 205, 183, true},
      {std::string(80, 'M'), 27, 185, 226, true},
      {"Rockville", 61, 110, 232, true},
      {"MONTGOMERY", 120, 185, 232, true},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.text);
    const pp::DrawOp* op = target.FindText(a.text);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->x, a.x1 * f.x, kTol);
    // The top is worked out from the font actually printed: a shrunk answer is lower, so it has to
    // start further down to stand on the same line.
    EXPECT_NEAR(op->y, TopOnLine(a.y, op->font, f.y), kTol);
    if (a.fitted) {
      EXPECT_LE(WidthMm(op->font, a.text), (a.x2 - a.x1) * f.x + kTol);
    } else {
      EXPECT_NEAR(op->font.size, full, kTol);
    }
  }
  // The pair guards both directions: the long text must have shrunk, and the short one must not
  // have, although it is fitted too.
  EXPECT_LT(target.FindText(longText)->font.size, full);
  EXPECT_NEAR(target.FindText("Rockville")->font.size, full, kTol);
  // Nothing is written back to the window.
  EXPECT_EQ(w.txtDescriptionOfBusinessActivity.Text(), longText);
}

TEST_F(PreviousPage2Test, EmptyAnswersPrintNothingButTheirCaptionsAndLines) {
  Print();
  const DrawnShapes shapes{target, FrameFactors(target, false)};
  for (const pp::DrawOp* op : target.TextOps()) {
    // Answers are recognised by their look, bold at 9 points times the vertical factor, which none
    // of the captions has. An operation with empty text is allowed; one with any text is not.
    if (op->font.bold && std::abs(op->font.size - 9 * shapes.f.y) < kTol) {
      EXPECT_TRUE(op->text.empty()) << op->text;
    }
  }
  EXPECT_NE(target.FindText("STREET ADDRESS"), nullptr);
  EXPECT_TRUE(shapes.HasLine(27, 226, 185, 226));
}

// A failure after the heading: the heading stays, the message names the error alone, the rest of
// the page is not drawn and the printer returns.
TEST_F(PreviousPage2Test, AFailureAfterTheHeadingEndsThePageWithPrintError) {
  // The Section V title is the first text after the shared heading, so an error raised there falls
  // exactly between heading and body.
  FailingOnText failing("BUSINESS PERSONAL PROPERTY RETURN (SECTION V)");
  const int before = t.dialogs().BoxCount();
  // The answer is queued before printing, because the printer handles the error itself and shows a
  // box; the fixture's program would otherwise have none ready.
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  PrintForm1Page2Old(program(), failing);
  ASSERT_EQ(t.dialogs().BoxCount(), before + 1);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, platform::ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error");
  // "Page 2" belongs to the heading and must survive. Question B stands for the body and "1100"
  // for the footer; neither may appear, so the footer is not drawn after an error.
  EXPECT_NE(failing.FindText("Page 2"), nullptr);
  EXPECT_EQ(failing.FindText("B: Description of business activity:"), nullptr);
  EXPECT_EQ(failing.FindText("1100"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
