// Form 1 page 2 as printed: the year box, the department ID, the Section III heading, the Yes/No
// squares crossed for the answers given and kept level with their labels, the director counts on
// their rules, and the footer.
#include "printing/form1/page2_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using platform::ui::ComboBox;

// Unlike a fixture with a shared recording, this one leaves the target to each test, so the same
// controls can be printed on several printers without clearing anything.
class Page2PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().ReturnChanged = false;
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  // The window is looked up in the running program, so whatever a test sets through it is what the
  // printer reads.
  corporate::frmPage2& page() { return t->Windows().WindowAs<corporate::frmPage2>("frmPage2"); }
  // The order matters: the squares test pairs answer i with the i-th "Yes" label and the i-th
  // squares recorded on the page. A new question has to be put in at its place down the page, not
  // at the end.
  std::vector<ComboBox*> Answers() {
    corporate::frmPage2& p = page();
    return {&p.cboSectionIIIABusiness,     &p.cboSectionIIIBLLC,  &p.cboSectionIIIC75,
            &p.cboSectionIIIDStateBenefit, &p.cboSectionIVA20000, &p.cboSectionIVBJanuary1};
  }
  // The page's factors on a target: x and y, and the font factor (the smaller).
  static PageFactors FactorsOf(const pp::RecordingTarget& target) {
    // Measures on a fresh target for the same printer, which leaves the recording under test
    // untouched. The scale is set to millimetres before the width and height are read, because
    // both are reported in the current unit.
    pp::RecordingTarget probe(target.Printer());
    probe.SetScaleMode(pp::vbMillimeters);
    return ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kPortraitFrame);
  }

  testing::TestProgram t;
};

TEST_F(Page2PrinterTest, FixedTextsStandWhereTheFormPutsThem) {
  // The ID is typed into the window of page 1 and must appear on page 2, so this page reads more
  // than its own window.
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  pp::RecordingTarget target;
  PrintForm1Page2(t.program(), target);
  const PageFactors f = FactorsOf(target);
  // The factor must really shrink the page. At a factor of 1 a printer that forgot to scale its x
  // positions would pass unnoticed.
  ASSERT_LT(f.x, 1);
  const double ff = f.font;
  const pp::FontSpec year = Arial(10.54 * ff, true);
  using Row = testing::PrintedRow;
  // The year box runs from 168 to 199, so both of its texts are centred on 183.5. The department
  // ID differs from the fixed texts: its size is 9 * f.y instead of following the font factor, and
  // it is placed so that its line ends at design height 33.
  const Row rows[] = {
      {"2025", (168 + 15.5 - WidthMm(year, "2025") / 2) * f.x, 6 * f.y, 10.54 * ff, true},
      {"Form 1", (168 + 15.5 - WidthMm(year, "Form 1") / 2) * f.x, 11 * f.y, 10.54 * ff, true},
      {"Department ID #", 11 * f.x, 29.5 * f.y, 8.68 * ff, true},
      {"D01234567", 36 * f.x, (33 - HeightMm(Arial(9 * f.y, true))) * f.y, 9 * f.y, true},
      {"SECTION III – Completion Required Pursuant to MD Code, Tax Property Article §11-101", 6 * f.x, 39 * f.y,
       10.54 * ff, true},
      {"TPS Form 1 revised 02/06/2025", 11 * f.x, 255 * f.y, 9.3 * ff, false},
      {t->Deployment.agencyWebAddress, 95 * f.x, 255 * f.y, 9.3 * ff, false},
      {"Page 2 of 8", 170 * f.x, 255 * f.y, 9.3 * ff, false},
      {"1100", 7.5 * f.x, 260.5 * f.y, 9.3 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows, {.transparent = true});
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  ASSERT_FALSE(boxes.empty());
  // The year box has to be the first box drawn. The answer squares are boxes too, so drawing any
  // of them earlier would break this index.
  EXPECT_NEAR(boxes[0]->x, 168 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y, 5 * f.y, kTol);
  EXPECT_NEAR(boxes[0]->x2, 199 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y2, 21 * f.y, kTol);
  EXPECT_EQ(boxes[0]->drawWidth, 5);
  ASSERT_EQ(target.Pages().size(), 1u);
}

// Each answer's squares stand on the line of its "Yes" and "No", 3 mm (scaled) high; the square
// that the answer names, in any case, is crossed, and any other text crosses neither.
TEST_F(Page2PrinterTest, AnswersCrossTheirSquaresOnTheirLabelsLine) {
  // One entry per control in the order of Answers(). Positions 0 and 3 mean yes, 1 and 5 mean no,
  // and the empty text and "maybe" mean neither.
  const std::vector<std::string> given = {"Yes", "no", "", "YES", "maybe", "No"};
  const std::vector<ComboBox*> answers = Answers();
  for (size_t i = 0; i < answers.size(); ++i) answers[i]->SetText(given[i]);
  // The same answers are printed with default and with wide margins. The factors differ, so
  // squares and labels that agree at just one scale would be caught.
  for (const pp::VirtualPrinter& printer : {pp::VirtualPrinter{}, WideMargins()}) {
    pp::RecordingTarget target(printer);
    PrintForm1Page2(t.program(), target);
    const PageFactors f = FactorsOf(target);
    // The labels beside the squares (the guidance for A prints "Yes" and "No" in its text too).
    auto labelsAt = [&](const char* text, double x) {
      std::vector<const pp::DrawOp*> found;
      for (const pp::DrawOp* op : target.FindAllText(text)) {
        if (std::abs(op->x - x * f.x) < kTol) found.push_back(op);
      }
      return found;
    };
    const auto yesLabels = labelsAt("Yes", 182);
    const auto noLabels = labelsAt("No", 194);
    ASSERT_EQ(yesLabels.size(), answers.size());
    std::vector<const pp::DrawOp*> yesSquares, noSquares;
    for (const pp::DrawOp* box : target.OpsOfKind(pp::OpKind::Box)) {
      // A square is recognised by its left edge alone, 178 for yes and 190 for no. The size checks
      // that follow make indexing by answer valid and would reveal a stray box at the same x.
      if (std::abs(box->x - 178 * f.x) < kTol) yesSquares.push_back(box);
      if (std::abs(box->x - 190 * f.x) < kTol) noSquares.push_back(box);
    }
    ASSERT_EQ(yesSquares.size(), answers.size());
    ASSERT_EQ(noSquares.size(), answers.size());
    const auto lines = target.OpsOfKind(pp::OpKind::Line);
    // Counts the strokes that join opposite corners of the square, taking each from left to right.
    // An open square gives 0 and a crossed one 2; a single stroke counts as not crossed.
    auto crossed = [&](const pp::DrawOp& sq) {
      int diagonals = 0;
      for (const pp::DrawOp* l : lines) {
        const bool down = std::abs(l->x - sq.x) < kTol && std::abs(l->y - sq.y) < kTol &&
                          std::abs(l->x2 - sq.x2) < kTol && std::abs(l->y2 - sq.y2) < kTol;
        const bool up = std::abs(l->x - sq.x) < kTol && std::abs(l->y - sq.y2) < kTol &&
                        std::abs(l->x2 - sq.x2) < kTol && std::abs(l->y2 - sq.y) < kTol;
        diagonals += (down || up) ? 1 : 0;
      }
      return diagonals == 2;
    };
    for (size_t i = 0; i < answers.size(); ++i) {
      SCOPED_TRACE(answers[i]->Name() + " = \"" + given[i] + "\"");
      const pp::DrawOp* label = nullptr;
      // The "No" label is matched by height, not by index, so the test does not rely on how many
      // of them were found at that x.
      for (const pp::DrawOp* no : noLabels) {
        if (std::abs(no->y - yesLabels[i]->y) < kTol) label = no;
      }
      ASSERT_NE(label, nullptr);
      EXPECT_NEAR(yesLabels[i]->x, 182 * f.x, kTol);
      EXPECT_NEAR(label->x, 194 * f.x, kTol);
      for (const pp::DrawOp* sq : {yesSquares[i], noSquares[i]}) {
        EXPECT_NEAR(sq->y, yesLabels[i]->y, kTol);
        // Height and width take different factors, so on paper the mark can be slightly off
        // square. Both sides are 3 in design units.
        EXPECT_NEAR(sq->y2 - sq->y, 3 * f.y, kTol);
        EXPECT_NEAR(sq->x2 - sq->x, 3 * f.x, kTol);
      }
      const std::string upper = i == 0 || i == 3 ? "YES" : i == 1 || i == 5 ? "NO" : "";
      EXPECT_EQ(crossed(*yesSquares[i]), upper == "YES");
      EXPECT_EQ(crossed(*noSquares[i]), upper == "NO");
    }
  }
}

// The counts print centred on their 15 mm rules, bold at 8.68 pt scaled, ending on the rule's
// line; an empty box prints nothing there.
TEST_F(Page2PrinterTest, DirectorCountsStandOnTheirRules) {
  struct Case {
    std::string directors, femaleDirectors;
  };
  // The cases leave each box empty once while the other is filled, and include a count of three
  // digits, which shifts the centred start further left.
  for (const Case& c : {Case{"12", "7"}, Case{"", "3"}, Case{"105", ""}}) {
    SCOPED_TRACE(c.directors + " / " + c.femaleDirectors);
    page().mskTotalNumberOfDirectors.SetText(c.directors);
    page().mskTotalNumberOfFemaleDirectors.SetText(c.femaleDirectors);
    for (const pp::VirtualPrinter& printer : {pp::VirtualPrinter{}, WideMargins()}) {
      pp::RecordingTarget target(printer);
      PrintForm1Page2(t.program(), target);
      const PageFactors f = FactorsOf(target);
      const pp::FontSpec font = Arial(8.68 * f.font, true);
      const pp::DrawOp* label = target.FindText("Total number of female directors");
      ASSERT_NE(label, nullptr);
      EXPECT_NEAR(label->x, 120 * f.x, kTol);
      // The rules have no fixed design height. They lie one line of the count's font below the top
      // of the female directors label, and the rule for all directors shares that line.
      const double line = label->y + HeightMm(font);
      struct Rule {
        double left, right;
        std::string count;
      };
      for (const Rule& r : {Rule{55, 70, c.directors}, Rule{170, 185, c.femaleDirectors}}) {
        bool ruled = false;
        for (const pp::DrawOp* l : target.OpsOfKind(pp::OpKind::Line)) {
          ruled |= std::abs(l->x - r.left * f.x) < kTol && std::abs(l->x2 - r.right * f.x) < kTol &&
                   std::abs(l->y - line) < kTol && std::abs(l->y2 - line) < kTol;
        }
        EXPECT_TRUE(ruled) << r.left;
        // Whatever prints between the rule's ends on its line.
        const pp::DrawOp* value = nullptr;
        for (const pp::DrawOp* op : target.TextOps()) {
          // The value is searched for by place, not by text, so anything unexpected on the rule is
          // found as well. A text counts as standing there when it starts between the rule's ends
          // and its top plus its own line height reaches the rule.
          if (op->x >= r.left * f.x && op->x < r.right * f.x && std::abs(op->y + HeightMm(op->font) - line) < kTol) {
            value = op;
          }
        }
        if (r.count.empty()) {
          // The message reads value only if the check fails, and it cannot fail with a null value,
          // so no null pointer is followed here.
          EXPECT_TRUE(value == nullptr || value->text.empty()) << value->text;
          continue;
        }
        ASSERT_NE(value, nullptr) << r.count;
        EXPECT_EQ(value->text, r.count);
        EXPECT_NEAR(value->font.size, font.size, kTol);
        EXPECT_TRUE(value->font.bold);
        // For the rule from 55 to 70 the centre is 55 + 7.5 = 62.5. Half the text's width is taken
        // off in design units before the factor is applied, as for the year.
        EXPECT_NEAR(value->x, (r.left + (r.right - r.left) / 2 - WidthMm(font, r.count) / 2) * f.x, kTol);
      }
    }
  }
}

// The page reads the windows and writes nothing back.
TEST_F(Page2PrinterTest, PrintingChangesNoControl) {
  const std::vector<ComboBox*> answers = Answers();
  for (ComboBox* box : answers) box->SetText("");
  page().mskTotalNumberOfDirectors.SetText("");
  // Cleared after the boxes have been set, so that a true flag at the end can come from the
  // printing alone.
  t->Return().ReturnChanged = false;
  pp::RecordingTarget target;
  PrintForm1Page2(t.program(), target);
  for (ComboBox* box : answers) EXPECT_EQ(box->Text(), "") << box->Name();
  // ClipText gives the entry without the characters of the mask, so an empty result means that no
  // digit was filled in.
  EXPECT_EQ(page().mskTotalNumberOfDirectors.ClipText(), "");
  EXPECT_FALSE(t->Return().ReturnChanged);
  // Every text of the page stays on the sheet.
  for (const pp::DrawOp* op : target.TextOps()) {
    // The recorded width is in points and the position in millimetres, so the width is divided by
    // 72 and multiplied by 25.4 before the two are added.
    EXPECT_LE(op->x + op->widthPt / 72 * 25.4, target.ScaleWidth() + kTol) << op->text;
  }
}

}  // namespace
}  // namespace varno::printing
