// Form 2 page 3 as printed: question 5's styled text, the two tables with their cells, the total
// boxes with the zero rule, livestock, the signature lines with their contact lines, the preparer's
// name and address, the mailing instructions and the error report.
#include "printing/form2/form2_page3_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "form2_fixture.h"
#include "form2_test_support.h"
#include "individual/windows/frmPage3.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// Each test fills the window that page() returns, calls Print() and then searches the operations
// that target recorded. Expected places are written in the form's design millimetres and
// multiplied by the factors from f(), so a check such as 10 * fa.x holds whatever scale the
// margins force on the frame. The helpers below compute the places that depend on the measured
// width of a text.
class Form2Page3Test : public Form2Fixture {
 protected:
  windows::frmPage3& page() { return windows::frmPage3::Of(program()); }
  void Print() { PrintForm2Page3(program(), target); }
  PageFactors f() const { return FrameFactors(target, kPortraitFrame, false); }
  const pp::DrawOp& Text(const std::string& text) const { return TextOp(target, text); }
  // A right value: ends the width of "i" before x with a digit's bottom on design y.
  void ExpectRightValue(const std::string& text, double x, double lineY) const {
    SCOPED_TRACE(text);
    const PageFactors fa = f();
    const pp::DrawOp& op = Text(text);
    // The font is measured at its scaled size, and the widths are then taken off x before the
    // factor is applied. With a factor of 0.9, a text 10 wide and an "i" 1 wide, x 204 gives (204
    // - 11) * 0.9 = 173.7.
    const pp::FontSpec font = Arial(9 * fa.y, true);
    EXPECT_NEAR(op.x, (x - WidthMm(font, text) - WidthMm(font, "i")) * fa.x, 1e-4);
    EXPECT_NEAR(op.y, (lineY - HeightMm(font)) * fa.y, 1e-4);
    EXPECT_TRUE(op.font.bold);
  }

  // The window shows its totals as zeros when it loads; these tests start from empty ones.
  void EmptyTotals() {
    windows::frmPage3& w = page();
    w.txtTotalCostToolsMachineryEquipment.SetText("");
    w.txtTotalVehiclesWithInterchangeableRegistration.SetText("");
    // The five masked boxes can share a loop because they have one type; the two text boxes above
    // have another and are emptied singly.
    for (ui::MaskEdBox* box :
         {&w.mskBookValueNonFarmingLivestock, &w.mskMarketValueNonFarmingLivestock, &w.mskTotalOtherPersonalProperty,
          &w.mskTotalCostPropertyOwnedByOthers, &w.mskTotalCostPropertyOwnedByBusiness}) {
      box->SetText("");
    }
  }

  // Where the phone and e-mail may start: the end of a date in the date's bold 9 x y factor, and a gap.
  static double ContactLeft(const PageFactors& fa) {
    // 88 is the date's design x. The width is measured in real millimetres, so it is divided by
    // fa.x to become a design length, and callers multiply the whole sum by fa.x again. A date 18
    // mm wide at a factor of 0.9 takes 18 / 0.9 = 20, so the contact text may start at 108 plus
    // the gap.
    return 88 + WidthMm(Arial(9 * fa.y, true), "00/00/0000") / fa.x + kContactGapAfterDate;
  }
  static bool BoxesIntersect(const pp::DrawOp& a, const pp::DrawOp& b) {
    // Positions are in millimetres but widths and heights in points, hence the conversion: 72
    // points are 25.4 mm. The comparisons below are strict, so two boxes that merely touch do not
    // intersect. A box at x 88 that is 72 points wide ends at 113.4, and one starting there is
    // clear of it.
    const double mm = 25.4 / 72;
    return a.x < b.x + b.widthPt * mm && b.x < a.x + a.widthPt * mm && a.y < b.y + b.heightPt * mm &&
           b.y < a.y + a.heightPt * mm;
  }

  // The wide margins make the printer fit the frame into a smaller area, which puts the scaling to
  // the test along with the layout.
  pp::RecordingTarget target{WideMargins()};
};

TEST_F(Form2Page3Test, QuestionFiveTextKeepsItsBoldAndUnderlinedRuns) {
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& heading =
      Text("5. Tools, machinery, and/or equipment used for manufacturing or research and development:");
  EXPECT_TRUE(heading.font.bold);
  EXPECT_NEAR(heading.x, 10 * fa.x, kTol);
  EXPECT_NEAR(heading.y, 20.5 * fa.y, kTol);
  EXPECT_NEAR(heading.font.size, 9.3 * fa.font, kTol);
  // The underlined phrase runs over a line end, so it is recorded as two operations, and both must
  // carry the underline. The second is also checked for not being bold, since the two styles are
  // set independently within the paragraph.
  EXPECT_TRUE(Text("Include all fully depreciated property and property expensed under IRS").font.underline);
  EXPECT_TRUE(Text("rules.").font.underline);
  EXPECT_FALSE(Text("rules.").font.bold);
  EXPECT_TRUE(Text("a manufacturing / R&D").font.bold);
  EXPECT_TRUE(Text("that includes the manufacturing / R&D property.").font.bold);
  EXPECT_FALSE(Text(program().Deployment.agencyWebAddress).font.bold);
  // The last line of the paragraph must return to the left edge at 10, where the heading starts,
  // and not continue from the run before it.
  EXPECT_NEAR(Text("higher depreciation allowances.").x, 10 * fa.x, kTol);
}

TEST_F(Form2Page3Test, ToolsTablePrintsCategoriesACAndDOfBothHalves) {
  ui::Grid& grid = page().grdToolsMachineryEquipment;
  // The first index is the grid's column and the second its row. Columns 2 to 4 hold the left
  // half's categories and column 8 is D in the right half; row 5 is the last year of either half,
  // 2021 on the left and 2017 & prior on the right.
  grid.SetText(2, 2, "100");  // A, 2024
  grid.SetText(4, 5, "400");  // D, 2021
  grid.SetText(8, 5, "800");  // D, 2017 & prior
  Print();
  const PageFactors fa = f();
  EXPECT_TRUE(HasBox(target, 19 * fa.x, 56 * fa.y, 161 * fa.x, 79 * fa.y));
  EXPECT_EQ(target.FindAllText("Year").size(), 2u);
  // The table leaves out category B. Each half repeats its captions, so "Year" and "C" are both
  // found twice.
  EXPECT_EQ(target.FindText("B"), nullptr);
  EXPECT_EQ(target.FindAllText("C").size(), 2u);
  EXPECT_NE(target.FindText("2017 & prior"), nullptr);
  struct Cell {
    std::string text;
    double right, lineY;
  };
  for (const Cell& c : {Cell{"100", 62, 67}, Cell{"400", 93, 79}, Cell{"800", 161, 79}}) {
    SCOPED_TRACE(c.text);
    const pp::DrawOp& op = Text(c.text);
    EXPECT_NEAR(op.x, LeftEndingAt(op, c.right, fa), 1e-4);
    EXPECT_NEAR(op.y, TopOnLine(op, c.lineY, fa), 1e-4);
  }
}

TEST_F(Form2Page3Test, VehiclesTablePrintsItsTwoColumnsOfCosts) {
  ui::Grid& grid = page().grdVehiclesWithInterchangeableRegistration;
  // Both costs are in grid row 3, the last one printed, so they share the line at 117, which is
  // also the box's bottom edge. Columns 2 and 4 are the cost columns of the two halves.
  grid.SetText(2, 3, "2,300");
  grid.SetText(4, 3, "4,300");
  Print();
  const PageFactors fa = f();
  EXPECT_TRUE(HasBox(target, 16 * fa.x, 96 * fa.y, 147 * fa.x, 117 * fa.y));
  EXPECT_NE(target.FindText("2021 & prior"), nullptr);
  EXPECT_EQ(target.FindAllText("Original Cost").size(), 2u);
  const pp::DrawOp& left = Text("2,300");
  EXPECT_NEAR(left.x, LeftEndingAt(left, 83, fa), 1e-4);
  EXPECT_NEAR(left.y, TopOnLine(left, 117, fa), 1e-4);
  const pp::DrawOp& right = Text("4,300");
  EXPECT_NEAR(right.x, LeftEndingAt(right, 147, fa), 1e-4);
}

TEST_F(Form2Page3Test, EmptyTotalsPrintZerosInTheirBoxesAndKeepThem) {
  EmptyTotals();
  program().Return().TrackingEnabled = false;  // as the print job has it
  // The flag is cleared after EmptyTotals() has written to the window, so finding it set at the
  // end would mean that Print() set it. Printing does write zeros into the window, and with
  // tracking off that must not count as a change to the return.
  program().Return().ReturnChanged = false;
  Print();
  const PageFactors fa = f();
  windows::frmPage3& w = page();
  EXPECT_EQ(w.txtTotalCostToolsMachineryEquipment.Text(), "0");
  EXPECT_EQ(w.txtTotalVehiclesWithInterchangeableRegistration.Text(), "0");
  for (const ui::MaskEdBox* box :
       {&w.mskBookValueNonFarmingLivestock, &w.mskMarketValueNonFarmingLivestock, &w.mskTotalOtherPersonalProperty,
        &w.mskTotalCostPropertyOwnedByOthers, &w.mskTotalCostPropertyOwnedByBusiness}) {
    EXPECT_EQ(box->Text(), "0") << box->Name();
  }
  // The y values are the tops of the five total boxes, each 39 mm wide and 10 mm high. The first
  // runs from 69 to 79, and 79 is the line on which its value stands.
  for (double y : {69.0, 107.0, 146.0, 160.0, 188.0}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(HasBox(target, 165 * fa.x, y * fa.y, 204 * fa.x, (y + 10) * fa.y));
  }
  EXPECT_EQ(target.FindAllText("Total Cost").size(), 5u);
  // Five zeros belong to the total boxes and two to the livestock values, which have no "Total
  // Cost" caption.
  EXPECT_EQ(target.FindAllText("0").size(), 7u);
  EXPECT_FALSE(program().Return().ReturnChanged);
}

TEST_F(Form2Page3Test, TotalsAndLivestockEndAtTheirBoxesRightEdges) {
  windows::frmPage3& w = page();
  w.txtTotalCostToolsMachineryEquipment.SetText("1,300");
  w.mskBookValueNonFarmingLivestock.SetText("2500");
  w.mskMarketValueNonFarmingLivestock.SetText("3100");
  w.mskTotalCostPropertyOwnedByBusiness.SetText("77000");
  Print();
  ExpectRightValue("1,300", 204, 79);
  ExpectRightValue("2,500", 90, 135);
  ExpectRightValue("3,100", 164, 135);
  ExpectRightValue("77,000", 204, 198);
  // The comma is added for the paper alone: the masked box goes in as "2500", prints as "2,500"
  // and must still hold "2500" afterwards.
  EXPECT_EQ(w.mskBookValueNonFarmingLivestock.Text(), "2500");
}

TEST_F(Form2Page3Test, PrintWithoutNoneLeavesEmptyTotalsEmpty) {
  EmptyTotals();
  // This option switches the zero rule off, so the empty totals are neither printed as zeros nor
  // filled in the window.
  frmVARNO::Of(program()).chkblankform.SetValue(ui::vbChecked);
  Print();
  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "");
  EXPECT_EQ(page().mskTotalOtherPersonalProperty.Text(), "");
  EXPECT_EQ(target.FindText("0"), nullptr);
}

TEST_F(Form2Page3Test, SignatureCaptionsAreBoldForTheTaxpayerOnly) {
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& taxpayer = Text("Taxpayer's Signature");
  EXPECT_TRUE(taxpayer.font.bold);
  EXPECT_NEAR(taxpayer.y, 207 * fa.y, kTol);
  const pp::DrawOp& preparer = Text("Preparer's Signature");
  EXPECT_FALSE(preparer.font.bold);
  EXPECT_NEAR(preparer.y, 218 * fa.y, kTol);
  // Both captions read the same, so they are told apart by the order of drawing: the taxpayer's
  // line comes first. The count is asserted because the indexes below need two entries.
  const auto dates = target.FindAllText("Date");
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_TRUE(dates[0]->font.bold);
  EXPECT_FALSE(dates[1]->font.bold);
  EXPECT_NEAR(dates[0]->x, 92 * fa.x, kTol);
  EXPECT_TRUE(HasLine(target, 10 * fa.x, 206 * fa.y, 199 * fa.x, 206 * fa.y));
  EXPECT_TRUE(HasLine(target, 10 * fa.x, 217 * fa.y, 199 * fa.x, 217 * fa.y));
}

TEST_F(Form2Page3Test, ContactLinesAreRightAlignedWhenNarrowAndFittedWhenWide) {
  windows::frmPage3& w = page();
  w.mskCorpOfficerPhoneNumber.SetText("4105551212");
  w.txtCorpOfficerEmailAddress.SetText("a@b.co");
  // At 102 characters the address is too wide for the room between the date and the right edge at
  // 200, which forces the fitting.
  const std::string longMail = std::string(90, 'm') + "@example.com";
  w.txtPreparerEmailAddress2.SetText(longMail);
  w.mskCorpOfficerDate.SetText("04/01/2025");
  Print();
  const PageFactors fa = f();
  // The phone is read back from its box, so the expected text has whatever form the mask gives the
  // digits.
  const std::string phone = w.mskCorpOfficerPhoneNumber.Text();
  ExpectRightValue(phone + "  a@b.co", 200, 206);
  // The preparer has no phone: the two blanks stay before the e-mail, which has no blank to part
  // it into two lines, so it is fitted on its one line from the end of the date's space.
  const pp::DrawOp& wide = Text("  " + longMail);
  const double contactLeft = ContactLeft(fa);
  EXPECT_NEAR(wide.x, contactLeft * fa.x, kTol);
  EXPECT_LE(wide.widthPt / 72 * 25.4, (200 - contactLeft) * fa.x + kTol);
  const pp::DrawOp& date = Text("04/01/2025");
  EXPECT_NEAR(date.x, 88 * fa.x, kTol);
  EXPECT_NEAR(date.y, BoldValueTop(206, fa), kTol);
}

// The date of signature stays readable beside a long phone and e-mail on both signature lines.
TEST_F(Form2Page3Test, TheContactTextNeverCoversItsLinesDate) {
  windows::frmPage3& w = page();
  w.mskCorpOfficerPhoneNumber.SetText("4105551212");
  w.txtCorpOfficerEmailAddress.SetText("accounts.payable.department@harborkitesupplyco.com");
  w.mskCorpOfficerDate.SetText("12/28/2025");
  w.mskPreparerPhoneNo.SetText("4435550199");
  w.txtPreparerEmailAddress2.SetText("services.team.preparers@chesapeake-taxadvisors.com");
  w.mskPreparerDate.SetText("12/29/2025");
  Print();
  // The search below uses the text held by the boxes, so the test stops here if either box did not
  // keep all 50 characters.
  ASSERT_EQ(w.txtCorpOfficerEmailAddress.Text().size(), 50u);
  ASSERT_EQ(w.txtPreparerEmailAddress2.Text().size(), 50u);
  const struct {
    std::string date, mail;
  } lines[] = {{"12/28/2025", w.txtCorpOfficerEmailAddress.Text()}, {"12/29/2025", w.txtPreparerEmailAddress2.Text()}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.mail);
    const pp::DrawOp& date = Text(line.date);
    int contactOps = 0;
    for (const pp::DrawOp* op : target.TextOps()) {
      // A phone and e-mail may be drawn as one operation or as two. "(4" finds a phone drawn
      // apart; it fits both numbers, so such a phone is compared with the dates of both lines.
      if (op->text.find(line.mail) == std::string::npos && op->text.find("(4") == std::string::npos) continue;
      ++contactOps;
      EXPECT_FALSE(BoxesIntersect(*op, date)) << op->text;
      EXPECT_GE(op->font.size, kReadableFontSize);
    }
    // Without this count the loop would pass without checking anything if no contact text had been
    // drawn.
    EXPECT_GE(contactOps, 1);
  }
}

TEST_F(Form2Page3Test, PreparerWithOnlyANameKeepsEveryCommaOfTheAddress) {
  page().txtPreparerName.SetText("Pat Preparer");
  Print();
  const PageFactors fa = f();
  // The separators are printed even when the parts between them are empty, so a name alone is
  // followed by four commas. Page 4's transfer address follows the other rule and joins just the
  // filled parts.
  const pp::DrawOp& op = Text("Pat Preparer,  ,  ,  , ");
  EXPECT_NEAR(op.x, 10 * fa.x, kTol);
  EXPECT_NEAR(op.y, BoldValueTop(228, fa), kTol);
}

TEST_F(Form2Page3Test, MailingInstructionsAndFooter) {
  Print();
  const PageFactors fa = f();
  EXPECT_NEAR(Text("Please sign and mail the return to").y, 236 * fa.y, kTol);
  EXPECT_NEAR(Text("Please sign and mail the return to").font.size, 8.68 * fa.font, kTol);
  EXPECT_NEAR(Text("If you have questions or comments contact the").x, 113 * fa.x, kTol);
  EXPECT_NEAR(Text("If you have questions or comments contact the").y, 236 * fa.y, kTol);
  EXPECT_NE(target.FindText("Email: " + program().Deployment.agencyEmailAddress), nullptr);
  EXPECT_NE(target.FindText("Page 3 of 4 " + program().Deployment.agencyWebAddress), nullptr);
}

TEST_F(Form2Page3Test, ADrawingErrorIsReportedWithoutAPageSentence) {
  FailingTarget failing(WideMargins());
  // The answer has to be queued before printing, because the message box opens while
  // PrintForm2Page3 is still running.
  dialogs.AnswerMsgBox(ui::vbOK);
  PrintForm2Page3(program(), failing);
  ASSERT_EQ(dialogs.BoxCount(), 1);
  EXPECT_EQ(dialogs.LastBox().prompt, "Error 482\nPrinter error");
}

}  // namespace
}  // namespace varno::printing::individual
