// Form 4A as printed: its own factors (a 205 x 272 mm frame with 1.5 mm of slack), fixed texts in
// sizes taken by the y or the x factor, the department ID one character a cell, the period dates
// in their bands, the amounts right-aligned on their rows' lower lines, the " KPW " mark, the stamp
// over the table only when asked for, and the "Print Error" report of a date that is no date.
#include "superseded/form4a.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "corporate/windows/frm4A.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/printer_test_support.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;
using corporate::frm4A;
using printing::Arial;
using printing::HeightMm;
using printing::WidthMm;

// Every expected place in these tests is a design millimetre times one of these factors. The slack
// of 1.5 mm is taken off the printable size before it is divided by the frame.
constexpr double kFx4A = (kPrintableWidth - 1.5) / 205;
constexpr double kFy4A = (kPrintableHeight - 1.5) / 272;
// The smaller factor sizes the texts that have to fit both ways: the ID characters, the date parts
// and the " KPW " mark.
constexpr double kF4A = kFx4A < kFy4A ? kFx4A : kFy4A;

// Starts a program for each test, fills the frm4A window, prints into the recording target and
// measures what was drawn. Expected text sizes come from the printing module's own Arial metrics,
// so the tests follow the same font widths as the page.
class Form4ATest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // Fails a test that raised a dialog nobody expected, and also one that queued an answer which
  // was never used.
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  frm4A& form() { return t.program().Windows().WindowAs<frm4A>("frm4A"); }
  void Print() { PrintForm4A(t.program(), target); }
  Recorded drawn() const { return {target}; }
  // A text drawn bold at `size`, centred between design x1 and x2 on the line that ends at y.
  bool CentredOnLine(const std::string& text, double x1, double x2, double y, double size) const {
    const auto ops = target.FindAllText(text);
    return std::any_of(ops.begin(), ops.end(), [&](const pp::DrawOp* op) {
      return op->font.bold && Near(op->font.size, size) &&
             Near(op->x, ((x1 + x2) / 2 - WidthMm(op->font, text) / 2) * kFx4A) &&
             Near(op->y, (y - HeightMm(op->font)) * kFy4A);
    });
  }

  varno::testing::TestProgram t;
  // Operations pile up over several prints, so a test that prints twice clears the target in
  // between.
  pp::RecordingTarget target;
};

TEST_F(Form4ATest, FixedTextsSitAtTheirPlacesInSizesOfTheirFactor) {
  // Each row holds text, x, y, size and bold. Four of the longer labels take their size from the x
  // factor, the rest from the y factor.
  const testing::PrintedRow rows[] = {
      {"STATE OF VAREVAVA", 10 * kFx4A, 4.7 * kFy4A, 7 * kFy4A, false},
      {"PERSONAL PROPERTY DIVISION", 10 * kFx4A, 9.9 * kFy4A, 7 * kFy4A, false},
      {"Balance Sheet", 76 * kFx4A, 4.9 * kFy4A, 20 * kFy4A, true},
      {"Name of Business", 10 * kFx4A, 30 * kFy4A, 7.6 * kFy4A, false},
      {"Varevava Department", 15 * kFx4A, 34.5 * kFy4A, 7.6 * kFy4A, false},
      {"Beginning of Period", 96 * kFx4A, 48 * kFy4A, 7.6 * kFy4A, false},
      {"End of Period", 158.9 * kFx4A, 48 * kFy4A, 7.6 * kFy4A, false},
      {"WITHIN", 90.5 * kFx4A, 63.6 * kFy4A, 7.6 * kFy4A, false},
      {"VAREVAVA", 88 * kFx4A, 67 * kFy4A, 7.6 * kFy4A, false},
      {"ASSETS", 43.5 * kFx4A, 72 * kFy4A, 8 * kFy4A, true},
      {"CURRENT ASSETS", 19 * kFx4A, 76 * kFy4A, 8 * kFy4A, false},
      {"1. Cash", 20 * kFx4A, 82 * kFy4A, 7.6 * kFy4A, false},
      {"PROPERTY, PLANT AND EQUIPMENT", 19 * kFx4A, 113 * kFy4A, 8 * kFx4A, false},
      {"10. ", 19 * kFx4A, 144.9 * kFy4A, 7.6 * kFy4A, false},
      {"13. Intangible", 19 * kFx4A, 170.5 * kFy4A, 7.6 * kFx4A, false},
      {"LIABILITIES AND EQUITY", 32 * kFx4A, 189.5 * kFy4A, 8 * kFy4A, true},
      {"LONG TERM LIABILITIES AND EQUITY", 19 * kFx4A, 211.5 * kFy4A, 8 * kFx4A, false},
      {"23. Other", 19 * kFx4A, 249 * kFy4A, 7.6 * kFx4A, false},
  };
  Print();
  testing::ExpectPrintedRows(target, rows);
  // Segments of one line follow each other.
  const pp::DrawOp& footnote = drawn().Text("Omit TOTAL columns when all assets are located in Varevava.");
  // The segment starts where the "*" at 21 ends. The width is added after scaling, unlike in
  // centred texts, where it is scaled along with the place.
  EXPECT_NEAR(footnote.x, 21 * kFx4A + WidthMm(Arial(8 * kFy4A), "*"), kTol);
  EXPECT_NEAR(footnote.y, 262.5 * kFy4A, kTol);
  const pp::DrawOp& subtotal = drawn().Text("SUBTOTAL");
  EXPECT_NEAR(subtotal.x, 19 * kFx4A + WidthMm(Arial(7.6 * kFy4A), "10. "), kTol);
  EXPECT_NEAR(subtotal.font.size, 8 * kFy4A, kTol);
  const pp::DrawOp& year = drawn().Text("2025");
  EXPECT_NEAR(year.font.size, 20 * kFy4A, kTol);
  // 183.25 is the middle of the year's box, (168.5 + 198) / 2.
  EXPECT_NEAR(year.x, (183.25 - WidthMm(year.font, "2025") / 2) * kFx4A, kTol);
  EXPECT_TRUE(drawn().HasBox(168.5 * kFx4A, 5.9 * kFy4A, 198 * kFx4A, 27 * kFy4A));
  EXPECT_TRUE(drawn().HasBox(17.2 * kFx4A, 62 * kFy4A, 198 * kFx4A, 261.4 * kFy4A));
}

TEST_F(Form4ATest, AmountsEndTheWidthOfIBeforeTheirColumnOnTheRowsLowerLine) {
  struct Row {
    int col, row;
    const char* text;
    double right, lower;
  };
  // One amount for each of the four columns, spread from row 3 to row 31. The right edges are
  // those of the columns, and the last one, 198, is also the edge of the table.
  const Row rows[] = {{2, 3, "1,000", 110.2, 85.4},
                      {3, 9, "250,000", 139.6, 123.8},
                      {4, 22, "77", 169, 203.4},
                      {5, 31, "9,999,999", 198, 260.3}};
  for (const Row& row : rows) form().grdBalanceSheet.SetText(row.col, row.row, row.text);
  Print();
  const auto amount = Arial(7.75 * kFy4A, true);
  for (const Row& row : rows) {
    const pp::DrawOp& op = drawn().Text(row.text);
    EXPECT_TRUE(op.font.bold);
    EXPECT_NEAR(op.font.size, amount.size, kTol);
    // The gap before the column's edge is the width of an "i" in the amount's own font, so it
    // grows and shrinks with the font.
    EXPECT_NEAR(op.x, (row.right - WidthMm(amount, row.text) - WidthMm(amount, "i")) * kFx4A, kTol) << row.text;
    EXPECT_NEAR(op.y, (row.lower - HeightMm(amount)) * kFy4A, kTol) << row.text;
    EXPECT_TRUE(drawn().HasLine(17.2 * kFx4A, row.lower * kFy4A, 198 * kFx4A, row.lower * kFy4A));
  }
}

TEST_F(Form4ATest, TheDepartmentIdFillsItsLeadingCellsAndStopsAtNine) {
  // Twelve characters for nine cells: "D" lands in the first, "8" in the ninth, and "X" is the
  // first one without a cell.
  form().lblPg4ACorpID.SetCaption("D12345678XYZ");
  form().lblPg4ANameOfCorp.SetCaption("Blue Heron Books");
  Print();
  const double size = 9 * kF4A;
  EXPECT_TRUE(CentredOnLine("D", 45, 52, 40, size));
  EXPECT_TRUE(CentredOnLine("1", 54, 61, 40, size));
  EXPECT_TRUE(CentredOnLine("8", 110, 117, 40, size));
  EXPECT_EQ(target.FindText("X"), nullptr);
  // The first cell is a closed box, while the ninth is checked by its base line.
  EXPECT_TRUE(drawn().HasBox(45 * kFx4A, 34 * kFy4A, 52 * kFx4A, 40 * kFy4A));
  EXPECT_TRUE(drawn().HasLine(110 * kFx4A, 40 * kFy4A, 117 * kFx4A, 40 * kFy4A));
  const pp::DrawOp& name = drawn().Text("Blue Heron Books");
  EXPECT_NEAR(name.x, 40 * kFx4A, kTol);
  EXPECT_NEAR(name.font.size, 9 * kFy4A, kTol);
}

TEST_F(Form4ATest, EachPeriodDateIsPrintedInItsBandsWithoutLeadingZeros) {
  // Month and day lose their zero, so 01/05/2024 is expected as "1", "5" and "2024", each centred
  // in its own band.
  form().mskBeginningPeriod.SetText("01/05/2024");
  Print();
  const double size = 9 * kF4A;
  EXPECT_TRUE(CentredOnLine("1", 84.8, 101.3, 57.9, size));
  EXPECT_TRUE(CentredOnLine("5", 102.8, 117.3, 57.9, size));
  EXPECT_TRUE(CentredOnLine("2024", 117.3, 135.8, 57.9, size));
  // The end of the period is empty: its captions, slashes and base line only.
  EXPECT_EQ(target.FindAllText("2024").size(), 1u);
  // The captions are printed for both periods, whether a date was entered or not.
  EXPECT_EQ(target.FindAllText("month").size(), 2u);
  EXPECT_TRUE(drawn().HasLine(161.8 * kFx4A, 53.2 * kFy4A, 160.3 * kFx4A, 57.9 * kFy4A));
  EXPECT_TRUE(drawn().HasLine(143.3 * kFx4A, 57.9 * kFy4A, 195.8 * kFx4A, 57.9 * kFy4A));
}

TEST_F(Form4ATest, TheMarkEndsThePageAndTheStampIsPrintedOpaqueOnlyWhenTicked) {
  // The text alone must not print the stamp; the first print runs with the box unticked.
  form().txtStamp.SetText("See Attached Balance Sheet");
  Print();
  const pp::DrawOp& mark = drawn().Text(" KPW ");
  EXPECT_TRUE(mark.font.bold);
  EXPECT_NEAR(mark.font.size, 6.2 * kF4A, kTol);
  EXPECT_NEAR(mark.x, 0, kTol);
  // The mark's top lies one and a half text heights above the foot of the printable area, without
  // the form's factors.
  EXPECT_NEAR(mark.y, kPrintableHeight - 1.5 * HeightMm(mark.font), kTol);
  EXPECT_EQ(target.FindText("See Attached Balance Sheet"), nullptr);
  EXPECT_EQ(target.TextOps().back()->text, " KPW ");

  form().chkUseRubberStamp.SetValue(ui::vbChecked);
  target.Clear();
  Print();
  const pp::DrawOp& stamp = drawn().Text("See Attached Balance Sheet");
  // The stamp lies over the table, so it must hide what is beneath it, while ordinary texts such
  // as the label checked below stay transparent.
  EXPECT_FALSE(stamp.transparent);
  EXPECT_TRUE(stamp.font.bold);
  EXPECT_NEAR(stamp.font.size, 14 * kFy4A, kTol);
  EXPECT_NEAR(stamp.x, (139.6 - WidthMm(stamp.font, "See Attached Balance Sheet") / 2) * kFx4A, kTol);
  EXPECT_NEAR(stamp.y, (86 - HeightMm(stamp.font)) * kFy4A, kTol);
  EXPECT_TRUE(drawn().Text("1. Cash").transparent);
}

TEST_F(Form4ATest, ADateThatIsNoDateEndsThePageWithPrintError) {
  form().mskEndingPeriod.SetText("13/45/2024");
  t.dialogs().AnswerMsgBox(ui::vbOK);
  Print();
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  const std::string prompt = t.dialogs().LastBox().prompt;
  // rfind from position 0 tests that the prompt begins with this text.
  EXPECT_EQ(prompt.rfind("Error 13\n", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("\n\nThe error occurred while printing form 4A page."), std::string::npos) << prompt;
  // The caption beside the bad date is already drawn and the table's first row is not: what was
  // printed before the error stays, and nothing follows it.
  EXPECT_NE(target.FindText("End of Period"), nullptr);
  EXPECT_EQ(target.FindText("1. Cash"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
