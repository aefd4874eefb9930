// The diversity addendum as printed: the fixed texts where the form puts them, the twenty check
// squares level with their captions and crossed for the boxes checked, the affidavit's rules and
// values, the common footer and each page's "Print Error" sentence.
#include "printing/form1/diversity_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "corporate/windows/frmSpecialInstructions.h"
#include "platform/basic/errors.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// Prints each page of the addendum into a recording target and compares the recorded operations
// with design millimetres multiplied by the factors in f. Those factors belong to the default
// printer, which the tests' own targets use as well; a test for another printer must compute its
// own with FactorsOf. An unexpected dialog, or a scripted answer that was not used up, fails the
// test at its end.
class DiversityPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    f = FactorsOf(pp::RecordingTarget{});
  }
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }

  corporate::frmSpecialInstructions& window() {
    return t->Windows().WindowAs<corporate::frmSpecialInstructions>("frmSpecialInstructions");
  }
  // Measures a second target built for the same printer, because choosing a scale mode changes the
  // target and the one passed in is const. Millimetres must be set before ScaleWidth and
  // ScaleHeight are read, since the design positions are in millimetres.
  static PageFactors FactorsOf(const pp::RecordingTarget& target) {
    pp::RecordingTarget probe(target.Printer());
    probe.SetScaleMode(pp::vbMillimeters);
    return ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kPortraitFrame);
  }

  using Row = testing::PrintedRow;
  static void ExpectRows(const pp::RecordingTarget& target, const std::vector<Row>& rows) {
    testing::ExpectPrintedRows(target, rows);
  }

  testing::TestProgram t;
  PageFactors f;
};

TEST_F(DiversityPrinterTest, AddendumTextsAndFooterStandWhereTheFormPutsThem) {
  pp::RecordingTarget target;
  PrintDiversityAddendum(t.program(), target);
  ASSERT_EQ(target.Pages().size(), 1u);
  // Sizes of the running text scale with the font factor, positions with the x and y factors. The
  // footer sizes 9 and 8.5 in the rows below carry no factor.
  const double body = 9.92 * f.font;
  const std::string email = t->Deployment.agencyEmailAddress;
  const std::string heading = "Department of Assessments and Taxation";
  // The two centred footer lines share the axis 10 + 98 = 108: a heading 60 mm wide starts at (108
  // - 30) * f.x = 78 * f.x. The width has to be measured in the font the row expects, 9 points for
  // the heading and 8.5 for the e-mail address.
  ExpectRows(target, {
                         {"2025 CORPORATE DIVERSITY ADDENDUM", 62 * f.x, 25 * f.y, 11.78 * f.font, true},
                         {"Instructions: ", 25 * f.x, -1, body, true},
                         {"Alaska Native", 37 * f.x, -1, body, false},
                         {"None of the above", 37 * f.x, -1, body, false},
                         {"1.", 32 * f.x, -1, body, false},
                         {"DEI efforts.", 32 * f.x, -1, body, false},
                         {"applicable boxes, qualify to receive a State benefit.", 25 * f.x, -1, body, false},
                         {heading, (10 + 98 - WidthMm(Arial(9, false), heading) / 2) * f.x, 244 * f.y, 9, false},
                         {"2025 Corporate Diversity Addendum", 7.5 * f.x, -1, 8.5, false},
                         {email, (10 + 98 - WidthMm(Arial(8.5, false), email) / 2) * f.x, -1, 8.5, false},
                         {"1", 207 * f.x, 255 * f.y, 8.5, false},
                         {"1100", 7.5 * f.x, 260.5 * f.y, 8.5, false},
                     });
  // The instructions' first line continues after the bold word, not bold.
  const pp::DrawOp* word = target.FindText("Instructions: ");
  const pp::DrawOp* rest =
      target.FindText("If you are required to attach a Corporate Diversity Addendum to your Annual Report,");
  ASSERT_NE(rest, nullptr);
  EXPECT_NEAR(rest->y, word->y, kTol);
  // widthPt is in points and x in millimetres, hence / 72 * 25.4: a word 36 points wide moves the
  // next text 12.7 mm to the right. The trailing space belongs to the bold word, so it is part of
  // that width.
  EXPECT_NEAR(rest->x, word->x + word->widthPt / 72 * 25.4, kTol);
  EXPECT_FALSE(rest->font.bold);
  // The note of Item II is italic and underlined; the closing words are not.
  const pp::DrawOp* note = target.FindText("Note that");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->font.italic && note->font.underline);
  const pp::DrawOp* select = target.FindText(" Select all that apply.");
  ASSERT_NE(select, nullptr);
  EXPECT_FALSE(select->font.italic || select->font.underline);
  // The running text keeps above the footer.
  const pp::DrawOp* last = target.FindText("applicable boxes, qualify to receive a State benefit.");
  EXPECT_LT(last->y + HeightMm(last->font), 244 * f.y);
}

TEST_F(DiversityPrinterTest, CheckSquaresSitLevelWithTheirCaptionsAndAreCrossedWhenChecked) {
  struct Case {
    std::vector<int> itemI;       // ItemIBox indexes checked
    std::vector<int> indicators;  // chk numbers checked
  };
  const Case cases[] = {
      {{}, {}},
      {{0, 3, 7}, {1, 8, 12}},  // communities together with "None of the above": no consistency check
      {{0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.itemI) + " " + ::testing::PrintToString(c.indicators));
    // One program serves all three cases, so the boxes are cleared first; otherwise a case would
    // also print the ticks of the one before it.
    for (int i = 0; i < 8; ++i) window().ItemIBox(i).SetValue(ui::vbUnchecked);
    for (int n = 1; n <= 12; ++n) window().Indicator(n).SetValue(ui::vbUnchecked);
    for (int i : c.itemI) window().ItemIBox(i).SetValue(ui::vbChecked);
    for (int n : c.indicators) window().Indicator(n).SetValue(ui::vbChecked);

    pp::RecordingTarget target;
    PrintDiversityAddendum(t.program(), target);
    const auto boxes = target.OpsOfKind(pp::OpKind::Box);
    ASSERT_EQ(boxes.size(), 20u);
    const auto crosses = target.OpsOfKind(pp::OpKind::Line);
    // The addendum draws no rules, so each line on it belongs to a cross and an exact count can be
    // asked for. On the affidavit the lines are rules instead.
    ASSERT_EQ(crosses.size(), 2 * (c.itemI.size() + c.indicators.size()));
    // Every cross lies on the diagonals of a square drawn before it.
    size_t crossed = 0;
    // Takes the strokes in pairs, which relies on both strokes of a cross being drawn one right
    // after the other. The bound k + 1 keeps crosses[k + 1] inside the vector and, unlike size() -
    // 1, does not wrap round when there are no crosses.
    for (size_t k = 0; k + 1 < crosses.size(); k += 2) {
      const pp::DrawOp& a = *crosses[k];
      const pp::DrawOp& b = *crosses[k + 1];
      bool onASquare = false;
      for (const pp::DrawOp* box : boxes) {
        // The first stroke runs from the top left corner to the bottom right, the second from the
        // bottom left to the top right. Start and end are compared as recorded, so a diagonal
        // drawn from its other end would not match.
        onASquare |= std::abs(a.x - box->x) < kTol && std::abs(a.y - box->y) < kTol &&
                     std::abs(a.x2 - box->x2) < kTol && std::abs(a.y2 - box->y2) < kTol &&
                     std::abs(b.x - box->x) < kTol && std::abs(b.y - box->y2) < kTol &&
                     std::abs(b.x2 - box->x2) < kTol && std::abs(b.y2 - box->y) < kTol;
      }
      EXPECT_TRUE(onASquare) << k;
      crossed += onASquare;
    }
    EXPECT_EQ(crossed, c.itemI.size() + c.indicators.size());
  }
}

TEST_F(DiversityPrinterTest, SquaresTakeTheTopOfTheirCaptionLine) {
  window().chkHispanic.SetValue(ui::vbChecked);
  window().chk8.SetValue(ui::vbChecked);
  pp::RecordingTarget target;
  PrintDiversityAddendum(t.program(), target);
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  ASSERT_EQ(boxes.size(), 20u);
  struct Case {
    std::string caption;
    size_t square;
    double x1;
  };
  const Case cases[] = {{"Alaska Native", 0, 32},
                        {"Hispanic or Latino", 3, 32},
                        {"None of the above", 7, 32},
                        {"1.", 8, 38},
                        {"8.", 15, 38},
                        {"12.", 19, 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const pp::DrawOp* caption = target.FindText(c.caption);
    ASSERT_NE(caption, nullptr);
    const pp::DrawOp& square = *boxes[c.square];
    EXPECT_NEAR(square.x, c.x1 * f.x, kTol);
    EXPECT_NEAR(square.x2, (c.x1 + 3) * f.x, kTol);
    EXPECT_NEAR(square.y, caption->y, kTol);
    EXPECT_NEAR(square.y2, caption->y + 3 * f.y, kTol);
  }
  // The crosses are those of "Hispanic or Latino" and indicator 8.
  const auto crosses = target.OpsOfKind(pp::OpKind::Line);
  ASSERT_EQ(crosses.size(), 4u);
  EXPECT_NEAR(crosses[0]->y, boxes[3]->y, kTol);
  EXPECT_NEAR(crosses[2]->y, boxes[15]->y, kTol);
}

// Each check line stands one text line below the one before it, whichever squares are crossed:
// drawing a square or its cross does not move the running text back up onto the square.
TEST_F(DiversityPrinterTest, CheckLinesFollowEachOtherLineByLine) {
  // Each caption with the line that precedes it on the page, and how many text lines apart.
  struct Step {
    const char* previous;
    const char* caption;
    int lines;
  };
  const Step steps[] = {
      {"Alaska Native", "Asian-Pacific Islander", 1},
      {"Asian-Pacific Islander", "Black or African-American", 1},
      {"Native Hawaiian", "One or more of the racial or ethnic groups listed above", 1},
      {"One or more of the racial or ethnic groups listed above", "None of the above", 1},
      {"1.", "2.", 1},
      {"2.", "3.", 1},
      {"3.", "4.", 2},  // indicator 3 has two lines
      {"8.", "9.", 3},
      {"11.", "12.", 2},
      {"12.",
       "Only entities that meet at least 33% (4) of the Corporate Diversity Indicators above, by checking all the",
       4},  // two lines of indicator 12, then two blank lines
  };
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "all checked" : "none checked");
    const int value = checked ? ui::vbChecked : ui::vbUnchecked;
    for (int i = 0; i < 8; ++i) window().ItemIBox(i).SetValue(value);
    for (int n = 1; n <= 12; ++n) window().Indicator(n).SetValue(value);
    pp::RecordingTarget target;
    PrintDiversityAddendum(t.program(), target);
    for (const Step& s : steps) {
      SCOPED_TRACE(s.caption);
      const pp::DrawOp* previous = target.FindText(s.previous);
      const pp::DrawOp* caption = target.FindText(s.caption);
      ASSERT_NE(previous, nullptr);
      ASSERT_NE(caption, nullptr);
      // The recorded font already has its scaled size, so its height needs no further factor: with
      // a line height of 4 mm, "9." is expected 3 * 4 = 12 mm below "8.".
      EXPECT_NEAR(caption->y, previous->y + s.lines * HeightMm(previous->font), 1e-3);
    }
  }
}

TEST_F(DiversityPrinterTest, AffidavitLabelsRulesAndFooterStandAtTheirHeights) {
  pp::RecordingTarget target;
  PrintDiversityAffidavit(t.program(), target);
  ASSERT_EQ(target.Pages().size(), 1u);
  const double body = 9.92 * f.font;
  ExpectRows(target, {
                         {"AFFIDAVIT", 96 * f.x, 25 * f.y, 11.78 * f.font, true},
                         {"UNDER PENALTIES OF PERJURY,", 25 * f.x, 34 * f.y, body, true},
                         {"Entity/Business Name:", 25 * f.x, 52 * f.y, body, false},
                         {"Federal Employer Identification Number (FEIN):", 25 * f.x, 67 * f.y, body, false},
                         {"VERU Identification Number:", 25 * f.x, 82 * f.y, body, false},
                         {"Name of Entity\u2019s representative completing this Affidavit (print clearly):", 25 * f.x,
                          97 * f.y, body, false},
                         {"Title:", 25 * f.x, 120 * f.y, body, false},
                         {"Signature", 25 * f.x, 132 * f.y, body, false},
                         {"Date", 130 * f.x, 132 * f.y, body, false},
                         {"Penalties for Submitting False Information.", 25 * f.x, 145 * f.y, body, true},
                         {"Submission Instructions.", 25 * f.x, -1, body, true},
                         {"Additional Resources.", 25 * f.x, -1, body, true},
                         {"2", 207 * f.x, 255 * f.y, 8.5, false},
                         {"1100", 7.5 * f.x, 260.5 * f.y, 8.5, false},
                     });
  EXPECT_TRUE(target.FindText("AFFIDAVIT")->font.underline);
  EXPECT_FALSE(target.FindText("UNDER PENALTIES OF PERJURY,")->font.underline);
  const pp::DrawOp* must = target.FindText("must");
  ASSERT_NE(must, nullptr);
  EXPECT_TRUE(must->font.underline);
  EXPECT_FALSE(target.FindText(" be")->font.underline);
  EXPECT_NE(target.FindText("\u2022   Varevava Department of Commerce: " + t->Deployment.commerceEmail), nullptr);

  struct Rule {
    double x1, x2, y;
  };
  // Listed in drawing order, because the loop pairs them with the lines by index. All but the
  // representative's name have their rule 4 mm below the top of the label, such as 52 and 56; the
  // name has its label at 97 and its rule at 110.
  const Rule rules[] = {{62, 190, 56},  {104, 190, 71}, {73, 190, 86},  {25, 190, 110},
                        {34, 190, 124}, {41, 129, 136}, {138, 190, 136}};
  const auto lines = target.OpsOfKind(pp::OpKind::Line);
  ASSERT_EQ(lines.size(), std::size(rules));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(lines[i]->x, rules[i].x1 * f.x, kTol) << i;
    EXPECT_NEAR(lines[i]->x2, rules[i].x2 * f.x, kTol) << i;
    EXPECT_NEAR(lines[i]->y, rules[i].y * f.y, kTol) << i;
    EXPECT_NEAR(lines[i]->y2, rules[i].y * f.y, kTol) << i;
    EXPECT_EQ(lines[i]->drawWidth, 8) << i;
  }
}

TEST_F(DiversityPrinterTest, AffidavitValuesAreBoldOnTheirRulesAndTheDateOnlyWhenEntered) {
  corporate::frmSpecialInstructions& w = window();
  w.txtNameOfBusinessDiversity.SetText("ACME TOOL CO");
  w.txtFedEmpIDNoDiversity.SetText("52-1234567");
  w.txtDepartmentIDNumberDiversity.SetText("D07654321");
  w.txtAffidavitName.SetText("A Representative With A Rather Long Name Who Signs For The Entity Today");
  w.txtAffidavitTitle.SetText("Treasurer");
  struct Value {
    std::string text;
    double x, lineY;
  };
  // Each value starts 1 mm right of its rule's start and ends half a millimetre above the rule:
  // the business name's rule starts at 62 at height 56, so its value stands at 63 and 55.5.
  const std::vector<Value> values = {{"ACME TOOL CO", 63, 55.5}, {"52-1234567", 105, 70.5},
                                     {"D07654321", 74, 85.5},    {w.txtAffidavitName.Text(), 26, 109.5},
                                     {"Treasurer", 35, 123.5},   {"04/01/2025", 139, 135.5}};
  const pp::FontSpec valueFont = Arial(9 * f.y, true);
  for (bool dated : {false, true}) {
    SCOPED_TRACE(dated);
    w.mskAffidavitDate.SetText(dated ? "04/01/2025" : "");
    pp::RecordingTarget target;
    PrintDiversityAffidavit(t.program(), target);
    for (const Value& v : values) {
      const pp::DrawOp* op = target.FindText(v.text);
      // The date row is recognised by its x of 139, which no other row has. Comparing doubles with
      // == is exact here, as both sides come from the same whole number.
      if (v.x == 139 && !dated) {
        EXPECT_EQ(op, nullptr);
        continue;
      }
      ASSERT_NE(op, nullptr) << v.text;
      EXPECT_NEAR(op->x, v.x * f.x, kTol) << v.text;
      // The text height is taken off in design millimetres and the difference is scaled
      // afterwards: with a height of 3.5 the business name has its top at (55.5 - 3.5) * f.y = 52
      // * f.y.
      EXPECT_NEAR(op->y, (v.lineY - HeightMm(valueFont)) * f.y, kTol) << v.text;
      EXPECT_NEAR(op->font.size, 9 * f.y, kTol) << v.text;  // printed at full size, no fitting
      EXPECT_TRUE(op->font.bold) << v.text;
    }
    // Values printed before the date: the five text boxes and, when entered, the date.
    size_t bold9 = 0;
    // Adds 1 for each text that is bold and of the value size. The bold labels are set at 9.92
    // times the font factor and fall outside, which leaves the values to be counted.
    for (const pp::DrawOp* op : target.TextOps()) bold9 += op->font.bold && std::abs(op->font.size - 9 * f.y) < kTol;
    EXPECT_EQ(bold9, dated ? 6u : 5u);
  }
}

TEST_F(DiversityPrinterTest, AFailureEndsThePageWithItsPrintErrorSentence) {
  struct Case {
    std::function<void(Program&, pp::PrintTarget&)> print;
    std::string sentence;
  };
  const Case cases[] = {{PrintDiversityAddendum, "page 1."}, {PrintDiversityAffidavit, "page 2."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    FailingTarget<pp::OpKind::Text> failing;
    // The box count runs on from case to case, so the test compares with the count before
    // printing. The OK has to be queued beforehand, because the message box asks for its answer
    // while the printer is still running.
    const int boxesBefore = t.dialogs().BoxCount();
    t.dialogs().AnswerMsgBox(ui::vbOK);
    c.print(t.program(), failing);
    // Exactly one box: the first failing text must end the page and not bring up a message for
    // each text after it. LastBox is read only once this holds.
    ASSERT_EQ(t.dialogs().BoxCount(), boxesBefore + 1);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              "Error 482\nPrinter error\n\nThe error occurred while printing " + c.sentence);
  }
}

}  // namespace
}  // namespace varno::printing
