// Form 2 page 2 as printed: the heading with the department ID after its label, the remarks, the
// cost table's frame, headings and cells in their columns, the description lines, the inventory,
// supplies and manufacturing amounts after their labels with the zero rule, and the error report.
#include "printing/form2/form2_page2_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "form2_fixture.h"
#include "form2_test_support.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// Works as the page 1 tests do, with the values entered in the second page's window. The
// department ID is the exception: it comes from the first page's window.
class Form2Page2Test : public Form2Fixture {
 protected:
  windows::frmPage2& page() { return windows::frmPage2::Of(program()); }
  void Print() { PrintForm2Page2(program(), target); }
  PageFactors f() const { return FrameFactors(target, kPortraitFrame, false); }
  const pp::DrawOp& Text(const std::string& text) const { return TextOp(target, text); }
  // Gives the right end of a printed text in millimetres on the sheet, converting its width from
  // points: 72 points are 25.4 mm. Gaps added to it are therefore not scaled.
  static double EndOf(const pp::DrawOp& op) { return op.x + op.widthPt / 72 * 25.4; }

  pp::RecordingTarget target{WideMargins()};
};

TEST_F(Form2Page2Test, HeadingPrintsTheDepartmentIdAfterItsLabelAndTheYearBox) {
  windows::frmPage1::Of(program()).txtDepartmentIDNumber.SetText("P00012345");
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& label = Text("Department ID");
  EXPECT_NEAR(label.x, 10 * fa.x, kTol);
  EXPECT_NEAR(label.y, 8 * fa.y, kTol);
  EXPECT_NEAR(label.font.size, 9.3 * fa.font, kTol);
  EXPECT_TRUE(label.font.bold);
  const double end = EndOf(label);
  // The rule starts where the ID does, one millimetre after the label, and ends at a fixed design
  // place. A wider label thus shortens the rule and does not push it along.
  EXPECT_TRUE(HasLine(target, end + 1, 12 * fa.y, 87 * fa.x, 12 * fa.y, 1e-4));
  const pp::DrawOp& id = Text("P00012345");
  EXPECT_NEAR(id.x, end + 1, 1e-4);
  EXPECT_NEAR(id.y, BoldValueTop(12, fa), kTol);
  EXPECT_TRUE(HasBox(target, 173 * fa.x, 5 * fa.y, 207 * fa.x, 22 * fa.y));
  const pp::DrawOp& form = Text("Form 2");
  const double width = WidthMm(Arial(11.16 * fa.font, true), "Form 2");
  // The box runs from 173 to 207 with its middle at 190, but the text is centred on 174 + 17 =
  // 191. Its width is scaled along with the position.
  EXPECT_NEAR(form.x, (174 + 17 - width / 2) * fa.x, 1e-4);
  EXPECT_NEAR(form.y, 13 * fa.y, kTol);
}

TEST_F(Form2Page2Test, RemarksAreFittedOnTheirLines) {
  page().txtRemarks1.SetText("First remark");
  // At 9 points 150 capitals are far wider than the line, so this remark has to shrink, while the
  // short first one keeps its place.
  page().txtRemarks5.SetText(std::string(150, 'R'));
  Print();
  const PageFactors fa = f();
  EXPECT_NEAR(Text("REMARKS:").x, 13 * fa.x, kTol);
  EXPECT_TRUE(HasBox(target, 10 * fa.x, 29 * fa.y, 200 * fa.x, 62 * fa.y));
  const pp::DrawOp& first = Text("First remark");
  EXPECT_NEAR(first.x, 14 * fa.x, kTol);
  EXPECT_NEAR(first.y, BoldValueTop(40, fa), kTol);
  const pp::DrawOp& last = Text(std::string(150, 'R'));
  EXPECT_LT(last.font.size, 9 * fa.y);
  // The room for a remark runs from 14 to 199, one millimetre short of the frame's right edge at
  // 200.
  EXPECT_LE(last.widthPt / 72 * 25.4, (199 - 14) * fa.x + kTol);
}

TEST_F(Form2Page2Test, CostTableHasItsFrameHeadingsAndYearLabels) {
  Print();
  const PageFactors fa = f();
  EXPECT_TRUE(HasBox(target, 7 * fa.x, 79 * fa.y, 202 * fa.x, 158 * fa.y));
  for (double y : {86.0, 94.0, 150.0}) EXPECT_TRUE(HasLine(target, 7 * fa.x, y * fa.y, 202 * fa.x, y * fa.y)) << y;
  for (double x : {29.0, 50.5, 179.0}) EXPECT_TRUE(HasLine(target, x * fa.x, 79 * fa.y, x * fa.x, 158 * fa.y)) << x;
  struct Label {
    std::string text;
    double x1, x2, lineY;
  };
  // lineY is the line the text stands on. Years are 8 mm apart, so 2024 on 90 puts 2018 on 90 + 6
  // * 8 = 138. The oldest year and "& Prior" are a single text on this page.
  const Label labels[] = {{"Year", 7, 29, 83},          {"Acquired", 7, 29, 86}, {"A", 29, 50.5, 83},
                          {"G", 158, 179, 83},          {"Total", 179, 202, 83}, {"Cost", 179, 202, 86},
                          {"2024", 7, 29, 90},          {"2018", 7, 29, 138},    {"2017 & Prior", 7, 29, 146},
                          {"Totals A - G", 7, 29, 154}, {"columns", 7, 29, 158}};
  for (const Label& l : labels) {
    SCOPED_TRACE(l.text);
    const pp::DrawOp& op = Text(l.text);
    const double width = op.widthPt / 72 * 25.4;
    EXPECT_NEAR(op.x, (l.x1 + (l.x2 - l.x1) / 2 - width / 2) * fa.x, 1e-4);
    // The height comes from the printed text itself, because a label may have been reduced to fit
    // its column. For the same reason the size is checked only against an upper limit.
    EXPECT_NEAR(op.y, TopOnLine(op, l.lineY, fa), 1e-4);
    EXPECT_LE(op.font.size, 8.06 * fa.font + kTol);
  }
}

TEST_F(Form2Page2Test, CostCellsEndBeforeTheirColumnsRightEdgeOnTheLowerEdgeOfTheirBand) {
  ui::Grid& grid = page().grdOriginalCost;
  grid.SetText(2, 2, "1,000");             // A, 2024
  grid.SetText(8, 9, "250");               // G, 2017 & prior
  grid.SetText(9, 10, "123,456,789,012");  // the grand total, too wide for its column
  Print();
  const PageFactors fa = f();
  struct Cell {
    std::string text;
    double right, lineY;
  };
  // The grid's column 2 is A and ends at 50.5, its column 8 is G and ends at 179. Grid row 2 is
  // the 2024 band ending at 94, and row 9 is the oldest band ending at 150.
  for (const Cell& c : {Cell{"1,000", 50.5, 94}, Cell{"250", 179, 150}}) {
    SCOPED_TRACE(c.text);
    const pp::DrawOp& op = Text(c.text);
    EXPECT_TRUE(op.font.bold);
    // The cells start from 9 points without a factor, whereas the labels around them scale.
    EXPECT_NEAR(op.font.size, 9, kTol);
    EXPECT_NEAR(op.x, LeftEndingAt(op, c.right, fa), 1e-4);
    EXPECT_NEAR(op.y, TopOnLine(op, c.lineY, fa), 1e-4);
  }
  const pp::DrawOp& wide = Text("123,456,789,012");
  EXPECT_LT(wide.font.size, 9);
  // The total column is 202 - 179 = 23 mm wide before scaling, and one unscaled millimetre of it
  // must stay free beside the text.
  EXPECT_LE(wide.widthPt / 72 * 25.4 + 1, (202 - 179) * fa.x + kTol);
}

TEST_F(Form2Page2Test, DescriptionLinesAreFittedAfterTheLabelAndOnTheirRules) {
  page().txtDescribeBGProp1.SetText(std::string(120, 'D'));
  page().txtDescribeBGProp2.SetText("Second line");
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& label = Text("Describe property identified in B - G above:");
  EXPECT_FALSE(label.font.bold);
  // The first description line shares its line with the label, so both its start and its room
  // depend on where the label ends. The second line has a rule to itself and starts at 10.
  const double end = EndOf(label);
  EXPECT_TRUE(HasLine(target, end + 1, 167.5 * fa.y, 200 * fa.x, 167.5 * fa.y, 1e-4));
  const pp::DrawOp& first = Text(std::string(120, 'D'));
  EXPECT_NEAR(first.x, end + 1, 1e-4);
  EXPECT_LE(first.widthPt / 72 * 25.4, 200 * fa.x - (end + 1) + kTol);
  EXPECT_NEAR(Text("Second line").x, 10 * fa.x, kTol);
  EXPECT_NEAR(Text("Second line").y, BoldValueTop(174, fa), kTol);
}

TEST_F(Form2Page2Test, QuestionTwoNoteUnderlinesOnlyMust) {
  Print();
  // The sentence is drawn in pieces so that one word can be underlined. The piece after it begins
  // with a space and must have the underline switched off again.
  EXPECT_TRUE(Text("must").font.underline);
  EXPECT_TRUE(Text("must").font.italic);
  EXPECT_FALSE(Text(" report commercial inventory here.").font.underline);
  EXPECT_TRUE(
      Text("2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return.").font.bold);
}

TEST_F(Form2Page2Test, EmptyAmountsPrintZerosAfterTheirLabelsAndKeepThem) {
  Print();
  const PageFactors fa = f();
  windows::frmPage2& w = page();
  for (const ui::MaskEdBox* box :
       {&w.mskDollarAmountAverageCommercialInventory, &w.mskDollarAmountOpeningCommercialInventory,
        &w.mskDollarAmountClosingCommercialInventory, &w.mskDollarAmountAverageCostSupplies,
        &w.mskDollarAmountAverageManfacturingRandD}) {
    // Printing fills the empty boxes themselves, all five of them, so the zeros remain in the
    // window afterwards.
    EXPECT_EQ(box->Text(), "0") << box->Name();
  }
  // The amount starts one millimetre after its label, as its rule does, and ruleEnd is the design
  // place where that rule stops. The pointer leads to the live box, from which the formatted zero
  // is read after printing.
  struct Amount {
    std::string label;
    double lineY, ruleEnd;
    const ui::MaskEdBox* box;
  };
  const Amount amounts[] = {{"Average Monthly Inventory $", 205.5, 97, &w.mskDollarAmountAverageCommercialInventory},
                            {"3. Supplies Average Cost $", 232.5, 97, &w.mskDollarAmountAverageCostSupplies},
                            {"4. Manufacturing and/or Research and Development (R&D) $", 244.5, 157,
                             &w.mskDollarAmountAverageManfacturingRandD}};
  for (const Amount& a : amounts) {
    SCOPED_TRACE(a.label);
    const double end = EndOf(Text(a.label));
    EXPECT_TRUE(HasLine(target, end + 1, a.lineY * fa.y, a.ruleEnd * fa.x, a.lineY * fa.y, 1e-4));
    bool found = false;
    // The same formatted zero can be printed on several lines, so all matches are looked through
    // and one in the right place is enough.
    for (const pp::DrawOp* op : target.FindAllText(a.box->FormattedText())) {
      found = found || (Near(op->x, end + 1, 1e-4) && Near(op->y, BoldValueTop(a.lineY, fa), 1e-4));
    }
    EXPECT_TRUE(found);
  }
  // The opening and closing lines carry their amount after "Amount $".
  EXPECT_EQ(target.FindAllText("Amount $").size(), 2u);
}

TEST_F(Form2Page2Test, PrintWithoutNoneLeavesEmptyAmountsEmpty) {
  // Here the check box suppresses the zero rule, so the boxes have to come out of printing as
  // empty as they went in.
  frmVARNO::Of(program()).chkblankform.SetValue(ui::vbChecked);
  Print();
  EXPECT_EQ(page().mskDollarAmountAverageCostSupplies.Text(), "");
  EXPECT_EQ(page().mskDollarAmountOpeningCommercialInventory.Text(), "");
  // Nothing is printed on the amount rules; the grid's own totals still print.
  const double end = EndOf(Text("3. Supplies Average Cost $"));
  for (const pp::DrawOp* op : target.TextOps()) EXPECT_FALSE(Near(op->x, end + 1, 1e-4)) << op->text;
}

TEST_F(Form2Page2Test, InventoryDatesPrintOnlyWhenEntered) {
  // Only the opening date is filled in, which makes the closing line the counterexample on the
  // same page.
  page().mskDateOpeningCommercialInventory.SetText("01/01/2024");
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& opening = Text("Opening Inventory date");
  EXPECT_NEAR(opening.font.size, 8.5 * fa.y, kTol);
  const pp::DrawOp& date = Text("01/01/2024");
  EXPECT_NEAR(date.x, EndOf(opening) + 1, 1e-4);
  EXPECT_NEAR(date.y, BoldValueTop(212.5, fa), kTol);
  const double closingEnd = EndOf(Text("Closing Inventory date"));
  // A date would start one millimetre after its label. Only texts are searched, so a rule starting
  // at that point does not disturb the check.
  for (const pp::DrawOp* op : target.TextOps()) EXPECT_FALSE(Near(op->x, closingEnd + 1, 1e-4)) << op->text;
}

TEST_F(Form2Page2Test, FooterNamesPageTwoOfFour) {
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& page = Text("Page 2 of 4 " + program().Deployment.agencyWebAddress);
  EXPECT_NEAR(page.x, 130 * fa.x, kTol);
  // The footer line keeps its 8.5 points unscaled, while the small number at the right follows the
  // font factor.
  EXPECT_NEAR(page.font.size, 8.5, kTol);
  EXPECT_NEAR(Text("1100").font.size, 6.2 * fa.font, kTol);
}

TEST_F(Form2Page2Test, ADrawingErrorIsReportedWithoutAPageSentence) {
  FailingTarget failing(WideMargins());
  dialogs.AnswerMsgBox(ui::vbOK);
  PrintForm2Page2(program(), failing);
  ASSERT_EQ(dialogs.BoxCount(), 1);
  EXPECT_EQ(dialogs.LastBox().title, "Print Error");
  // The report for this page ends after the error text; page 1 adds a sentence naming the page.
  EXPECT_EQ(dialogs.LastBox().prompt, "Error 482\nPrinter error");
  EXPECT_NE(failing.FindText("Department ID"), nullptr);
  // The label printed before the error stays on the page, and the year box's text, which comes
  // later, is not drawn.
  EXPECT_EQ(failing.FindText("Form 2"), nullptr);
}

}  // namespace
}  // namespace varno::printing::individual
