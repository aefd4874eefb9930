// Form 1 page 8 as printed: the year box and department ID, the two signature lines with their
// dates, fitted names and joined phone and e-mail, the fixed texts and the footer.
#include "printing/form1/page8_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSectionIX.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

class Page8PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  corporate::frmSectionIX& page() { return t->Windows().WindowAs<corporate::frmSectionIX>("frmSectionIX"); }
  static PageFactors FactorsOf(const pp::RecordingTarget& target) {
    pp::RecordingTarget probe(target.Printer());
    probe.SetScaleMode(pp::vbMillimeters);
    return ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kPortraitFrame);
  }
  // The text whose line ends on design line y, drawn from x (target millimetres).
  static const pp::DrawOp* ValueOnLine(const pp::RecordingTarget& target, double x, double lineY,
                                       const PageFactors& f) {
    for (const pp::DrawOp* op : target.TextOps()) {
      if (std::abs(op->x - x) < kTol && std::abs(op->y - (lineY - HeightMm(op->font)) * f.y) < kTol) return op;
    }
    return nullptr;
  }

  testing::TestProgram t;
};

TEST_F(Page8PrinterTest, FixedTextsStandWhereTheFormPutsThem) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D07654321");
  pp::RecordingTarget target;
  PrintForm1Page8(t.program(), target);
  const PageFactors f = FactorsOf(target);
  const double ff = f.font;
  const pp::FontSpec year = Arial(10.54 * ff, true);
  using Row = testing::PrintedRow;
  const Row rows[] = {
      {"2025", (168 + 15.5 - WidthMm(year, "2025") / 2) * f.x, 6 * f.y, 10.54 * ff, true},
      {"Department ID #", 11 * f.x, 24.5 * f.y, 8.68 * ff, true},
      {"D07654321", 36 * f.x, (28 - HeightMm(Arial(9 * f.y, true))) * f.y, 9 * f.y, true},
      {"X Taxpayer's Signature", 11 * f.x, 55 * f.y, 9.3 * ff, true},
      {"X Preparer's Signature", 11 * f.x, 68 * f.y, 9.3 * ff, true},
      {"Phone # & email address", 144 * f.x, 55 * f.y, 9.3 * ff, true},  // the first, the taxpayer's
      {"CATEGORYG5% perannum***Boats, ships, vessels,(over100 feet).", 11 * f.x, -1, 7.44 * ff, false},
      {"Page 8 of 8", 170 * f.x, 255 * f.y, 9.3 * ff, false},
      {"1100", 7.5 * f.x, 260.5 * f.y, 9.3 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows);
  const pp::DrawOp* clauses = target.FindText("PENALTY CLAUSES");
  ASSERT_NE(clauses, nullptr);
  EXPECT_TRUE(clauses->font.underline);
  EXPECT_TRUE(clauses->font.bold);
  const pp::DrawOp* reminder = target.FindText("IMPORTANT REMINDER");
  ASSERT_NE(reminder, nullptr);
  EXPECT_NEAR(reminder->x, (11 + 94 - WidthMm(year, "IMPORTANT REMINDER") / 2) * f.x, kTol);
  // Everything of the running text ends above the footer.
  for (const pp::DrawOp* op : target.TextOps()) {
    if (op->y < 255 * f.y) {
      EXPECT_LT(op->y + HeightMm(op->font), 255 * f.y) << op->text;
    }
  }
}

// Dates print only when entered, names are fitted between x 80 and 120, and the phone number and
// e-mail address share one fitted value.
TEST_F(Page8PrinterTest, SignatureLinesCarryTheirValues) {
  struct Case {
    std::string date, name, phone, email, contact;
  };
  const Case cases[] = {
      {"04/01/2025", "Ann Officer", "4105550123", "ann@example.com", "(410) 555-0123 ann@example.com"},
      {"", "Bo", "4105550123", "", "(410) 555-0123"},
      {"", "A Very Long Name Of A Preparer Indeed, Esquire", "", "prep@example.com", " prep@example.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (corporate::SignatureBlock* block : {&page().officer, &page().preparer}) {
      block->mskDate.SetText(c.date);
      block->txtName.SetText(c.name);
      block->mskPhoneNumber.SetText(c.phone);
      block->txtEmailAddress.SetText(c.email);
    }
    pp::RecordingTarget target;
    PrintForm1Page8(t.program(), target);
    const PageFactors f = FactorsOf(target);
    for (double line : {54.0, 67.0}) {
      SCOPED_TRACE(line);
      const pp::DrawOp* date = ValueOnLine(target, 60 * f.x, line, f);
      if (c.date.empty()) {
        EXPECT_EQ(date, nullptr);
      } else {
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->text, c.date);
        EXPECT_NEAR(date->font.size, 9 * f.y, kTol);
      }
      // The name on its line at 9 pt when it fits there, else on two lines in the room above the
      // rule (up to y 49 on the taxpayer's line, 59 on the preparer's).
      std::string name;
      int lines = 0;
      for (const pp::DrawOp* op : target.TextOps()) {
        if (std::abs(op->x - 80 * f.x) > kTol || op->y > line * f.y || op->y < (line == 54 ? 49 : 59) * f.y) continue;
        name += (name.empty() ? "" : " ") + op->text;
        ++lines;
        EXPECT_TRUE(op->font.bold);
        EXPECT_GE(op->font.size, kReadableFontSize);
        EXPECT_LE(op->widthPt * 25.4 / 72, 40 * f.x + kTol);
      }
      EXPECT_EQ(name, c.name);
      EXPECT_EQ(lines, WidthMm(Arial(9 * f.y, true), c.name) > 40 * f.x ? 2 : 1);
      const pp::DrawOp* contact = ValueOnLine(target, 124 * f.x, line, f);
      ASSERT_NE(contact, nullptr);
      EXPECT_EQ(contact->text, c.contact);
    }
  }
}

}  // namespace
}  // namespace varno::printing
