// Form 1 page 4 as printed: the fixed texts of Section VI in their fonts, the answer squares
// crossed for the answers given, each value ending on its rule at 9 points from where its label
// ends, the zero-fill of page 1's gross sales, the other business's location lines shrunk to fit
// while every other value prints at full size, and the remarks.
#include "printing/form1/page4_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSectionVI.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

double NineHigh() { return HeightMm(Arial(9, true)); }

// Where a printed label ends and the page position just below its line.
double LineBelow(const pp::DrawOp& op) { return op.y + op.heightPt / 72 * 25.4; }

// The horizontal rule drawn on page height y from page x1 to page x2, if any.
const pp::DrawOp* RuleAt(const pp::RecordingTarget& target, double x1, double x2, double y) {
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    if (std::abs(op->x - x1) < kTol && std::abs(op->x2 - x2) < kTol && std::abs(op->y - y) < kTol &&
        std::abs(op->y2 - y) < kTol) {
      return op;
    }
  }
  return nullptr;
}

// Whether the two diagonals of the box (x1, y1)-(x2, y2) were drawn.
bool Crossed(const pp::RecordingTarget& target, double x1, double y1, double x2, double y2) {
  bool down = false, up = false;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    auto is = [&](double ax, double ay, double bx, double by) {
      return std::abs(op->x - ax) < kTol && std::abs(op->y - ay) < kTol && std::abs(op->x2 - bx) < kTol &&
             std::abs(op->y2 - by) < kTol;
    };
    down = down || is(x1, y1, x2, y2);
    up = up || is(x1, y2, x2, y1);
  }
  return down && up;
}

const pp::DrawOp* BoxAt(const pp::RecordingTarget& target, double x1, double y1, double x2, double y2) {
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Box)) {
    if (std::abs(op->x - x1) < kTol && std::abs(op->y - y1) < kTol && std::abs(op->x2 - x2) < kTol &&
        std::abs(op->y2 - y2) < kTol) {
      return op;
    }
  }
  return nullptr;
}

// The non-empty text printed from page x whose top puts its bottom on page line y at 9 points.
const pp::DrawOp* ValueOn(const pp::RecordingTarget& target, double x, double line) {
  for (const pp::DrawOp* op : target.TextOps()) {
    if (!op->text.empty() && std::abs(op->x - x) < kTol && std::abs(op->y + HeightMm(op->font) - line) < 1e-3) {
      return op;
    }
  }
  return nullptr;
}

class Page4PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().ReturnChanged = false;
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  corporate::frmSectionVI& page() { return t->Windows().WindowAs<corporate::frmSectionVI>("frmSectionVI"); }
  corporate::frmPage1& page1() { return corporate::frmPage1::Of(t.program()); }

  testing::TestProgram t;
};

TEST_F(Page4PrinterTest, FixedTextsStandInTheirFontsTopToBottom) {
  page1().txtDepartmentIDNumber.SetText("D01234567");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page4(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  ASSERT_LT(f.x, 1);
  ASSERT_LT(f.y, 1);
  const double ff = f.font;
  // In drawing order, so each stands below (or on the line of) the one before.
  const testing::PrintedRow rows[] = {
      {"SECTION VI", 11 * f.x, -1, 10.54 * ff, true, false},
      {"A. Is any business conducted in Varevava?", 11 * f.x, -1, 9.3 * ff, true, false},
      {"B. Date began", 11 * f.x, -1, 9.3 * ff, true, false},
      {"C. If the business operates on a fiscal year : Start date", 11 * f.x, -1, 9.3 * ff, true, false},
      {"E. Total Gross Sales, or amount of business transacted during prior in Varevava : $ ", 11 * f.x, -1, 9.3 * ff,
       true, false},
      {"If you report Total Gross Sales in Section I but do not report any personal property in Section VII, please "
       "explain how",
       11 * f.x, -1, 8.5, false, true},
      {"F. Explanation : ", 11 * f.x, -1, 8.5, true, false},
      {"NAME OF OTHER BUSINESS : ", 11 * f.x, -1, 8.5, true, false},
      {"MD DEPT. ID OF OTHER BUSINESS :", 11 * f.x, -1, 8.5, true, false},
      {"LOCATION OF OTHER BUSINESS :", 11 * f.x, -1, 8.5, true, false},
      {"G. If this is the business’ first MD Personal Property Return, state whether or not it succeeds an "
       "established",
       11 * f.x, -1, 8.5, true, false},
      {"business and give name :", 11 * f.x, -1, 8.5, true, false},
      {"H. Does the business own any fully depreciated and/or expensed personal property located in", 11 * f.x, -1,
       9.3 * ff, true, false},
      {"MD :", 11 * f.x, -1, 9.3 * ff, true, false},
      {"If yes, is that property reported on this return?", 11 * f.x, -1, 9.3 * ff, true, false},
      {"REMARKS:", 11 * f.x, -1, 9.3 * ff, true, false},
      {"TPS Form 1 revised 02/06/2025", 11 * f.x, -1, 9.3 * ff, false, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  if (HasFatalFailure()) return;
  double previousTop = 33 * f.y;  // the department ID's rule
  for (const testing::PrintedRow& r : rows) {
    const double top = target.FindText(r.text)->y;
    EXPECT_GT(top, previousTop) << r.text;
    previousTop = top;
  }
  // The end date stands 37 mm after the start date's label, on its line.
  const pp::DrawOp* start = target.FindText("C. If the business operates on a fiscal year : Start date");
  const pp::DrawOp* endDate = target.FindText("End date");
  ASSERT_NE(endDate, nullptr);
  EXPECT_NEAR(endDate->x, EndOf(*start) + 37, kTol);
  EXPECT_NEAR(endDate->y, start->y, kTol);
  // The heading and department ID are page 3's; the footer names page 4.
  EXPECT_NE(target.FindText("D01234567"), nullptr);
  const pp::DrawOp* pageNo = target.FindText("Page 4 of 8");
  ASSERT_NE(pageNo, nullptr);
  EXPECT_NEAR(pageNo->x, 170 * f.x, kTol);
  EXPECT_NEAR(pageNo->y, 255 * f.y, kTol);
  EXPECT_NE(target.FindText(t->Deployment.agencyWebAddress), nullptr);
  EXPECT_LT(target.FindText("REMARKS:")->y, 255 * f.y);
  ASSERT_EQ(target.Pages().size(), 1u);
}

// Each pair of squares stands 5 mm left of its "Yes" and "No", as high as the question's line
// and 3 mm tall; the answer in any case crosses its square, anything else neither.
TEST_F(Page4PrinterTest, AnswerSquaresAreCrossedForTheAnswerGiven) {
  struct Question {
    const char* lineText;  // the text at the start of the question's line
    double yesX, noX;      // the squares' left edges
    platform::ui::ComboBox corporate::frmSectionVI::*answer;
  };
  const Question questions[] = {
      {"A. Is any business conducted in Varevava?", 85, 103,
       &corporate::frmSectionVI::cboYesNoBusinessConductedInVarevava},
      {"MD :", 125, 143, &corporate::frmSectionVI::cboYesNoOwnFullyDeprecatedPropertyPage6},
      {"If yes, is that property reported on this return?", 125, 143,
       &corporate::frmSectionVI::cboYesNoReportedOnThisReturnPage6},
  };
  struct Case {
    const char* said;
    bool yes, no;
  };
  const Case cases[] = {
      {"Yes", true, false}, {"no", false, true}, {"YES", true, false}, {"", false, false}, {"Maybe", false, false}};
  for (const Question& q : questions) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(q.lineText) + " answered '" + c.said + "'");
      for (const Question& other : questions) (page().*other.answer).SetText("");
      (page().*q.answer).SetText(c.said);
      pp::RecordingTarget target(WideMargins());
      PrintForm1Page4(t.program(), target, false);
      const PageFactors f = FactorsOf(target);
      const pp::DrawOp* line = target.FindText(q.lineText);
      ASSERT_NE(line, nullptr);
      const double top = line->y;
      const double bottom = top + 3 * f.y;
      for (const auto& [x, crossed, label] : {std::tuple{q.yesX, c.yes, "Yes"}, std::tuple{q.noX, c.no, "No"}}) {
        const pp::DrawOp* box = BoxAt(target, x * f.x, top, (x + 3) * f.x, bottom);
        ASSERT_NE(box, nullptr) << label;
        EXPECT_EQ(box->drawWidth, 4);
        EXPECT_EQ(Crossed(target, x * f.x, top, (x + 3) * f.x, bottom), crossed) << label;
        // The label's text stands 5 mm right of its square on the question's line.
        bool labelThere = false;
        for (const pp::DrawOp* op : target.FindAllText(label)) {
          labelThere = labelThere || (std::abs(op->x - (x + 5) * f.x) < kTol && std::abs(op->y - top) < kTol);
        }
        EXPECT_TRUE(labelThere) << label;
      }
      // Only the answered square (of all six) carries a cross: two diagonals at most.
      EXPECT_EQ(target.OpsOfKind(pp::OpKind::Box).size(), 7u);  // the year box and six squares
    }
  }
}

// Each date stands 2 mm after its label on the line below the label, at 9 points; an empty date
// prints nothing, and the labels after it keep their 9.3-point size.
TEST_F(Page4PrinterTest, DatesEndOnTheirRulesOnlyWhenFilled) {
  struct Case {
    const char* began;
    const char* start;
    const char* end;
  };
  const Case cases[] = {{"03/01/2019", "07/01/2024", "06/30/2025"}, {"", "", ""}, {"03/01/2019", "", "06/30/2025"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.began) + "|" + c.start + "|" + c.end);
    page().mskDateBegan.SetText(c.began);
    page().mskBusinessFiscalYearStart.SetText(c.start);
    page().mskBusinessFiscalYearEnd.SetText(c.end);
    pp::RecordingTarget target(WideMargins());
    PrintForm1Page4(t.program(), target, false);
    const PageFactors f = FactorsOf(target);
    const pp::DrawOp* began = target.FindText("B. Date began");
    const pp::DrawOp* start = target.FindText("C. If the business operates on a fiscal year : Start date");
    const pp::DrawOp* end = target.FindText("End date");
    ASSERT_NE(began, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    struct Slot {
      const pp::DrawOp* label;
      double ruleEnd;  // page x
      const char* value;
    };
    const Slot slots[] = {{began, 100 * f.x, c.began}, {start, EndOf(*start) + 35, c.start}, {end, 193 * f.x, c.end}};
    for (const Slot& s : slots) {
      const double line = LineBelow(*s.label);
      const pp::DrawOp* rule = RuleAt(target, EndOf(*s.label) + 2, s.ruleEnd, line);
      ASSERT_NE(rule, nullptr) << s.label->text;
      EXPECT_EQ(rule->drawWidth, 4);
      const pp::DrawOp* value = ValueOn(target, EndOf(*s.label) + 2, line);
      if (*s.value == '\0') {
        EXPECT_EQ(value, nullptr) << s.label->text;
      } else {
        ASSERT_NE(value, nullptr) << s.label->text;
        EXPECT_EQ(value->text, s.value);
        EXPECT_NEAR(value->font.size, 9, kTol);
        EXPECT_TRUE(value->font.bold);
      }
    }
    for (const char* label : {"B. Date began", "C. If the business operates on a fiscal year : Start date",
                              "E. Total Gross Sales, or amount of business transacted during prior in Varevava : $ "}) {
      EXPECT_NEAR(target.FindText(label)->font.size, 9.3 * f.font, kTol) << label;
    }
  }
}

// An empty gross-sales box on page 1 receives "0" and prints it while "Print without "NONE"" is
// unchecked; checked, it prints nothing and stays empty; any text, even a blank, is left alone.
TEST_F(Page4PrinterTest, GrossSalesAreZeroFilledUnlessPrintedWithoutNone) {
  struct Case {
    const char* typed;
    bool printWithoutNone;
    const char* after;    // the box's text after printing
    const char* printed;  // "" for nothing visible
  };
  const Case cases[] = {
      {"", false, "0", "0"},
      {"", true, "", ""},
      {"1234567", false, "1234567", "1,234,567"},
      {"1234567", true, "1234567", "1,234,567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "' without NONE " + std::to_string(c.printWithoutNone));
    page1().mskTotalGrossSales.SetText(c.typed);
    t->Return().ReturnChanged = false;
    t->Return().TrackingEnabled = false;  // as the print job runs
    pp::RecordingTarget target(WideMargins());
    PrintForm1Page4(t.program(), target, c.printWithoutNone);
    t->Return().TrackingEnabled = true;
    EXPECT_EQ(page1().mskTotalGrossSales.Text(), c.after);
    EXPECT_FALSE(t->Return().ReturnChanged);
    const PageFactors f = FactorsOf(target);
    const pp::DrawOp* label =
        target.FindText("E. Total Gross Sales, or amount of business transacted during prior in Varevava : $ ");
    ASSERT_NE(label, nullptr);
    const double line = LineBelow(*label);
    ASSERT_NE(RuleAt(target, EndOf(*label) + 1, 193 * f.x, line), nullptr);
    const pp::DrawOp* value = ValueOn(target, EndOf(*label), line);
    if (*c.printed == '\0') {
      EXPECT_EQ(value, nullptr);
    } else {
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->text, c.printed);
      EXPECT_NEAR(value->font.size, 9, kTol);
      EXPECT_TRUE(value->font.bold);
    }
  }
}

TEST_F(Page4PrinterTest, AGrossSalesBoxHoldingABlankIsLeftAlone) {
  page1().mskTotalGrossSales.SetText(" ");
  const std::string before = page1().mskTotalGrossSales.Text();
  ASSERT_FALSE(before.empty());
  pp::RecordingTarget target;
  PrintForm1Page4(t.program(), target, false);
  EXPECT_EQ(page1().mskTotalGrossSales.Text(), before);
}

// The explanation, the other business and its location: each value from its label's end (1 mm
// after it but for the explanation) on the line below the label, the second lines from x 11 two
// lines further down; only the location lines shrink to fit before x 193.
TEST_F(Page4PrinterTest, OtherBusinessValuesStandOnTheirRules) {
  const std::string longName(90, 'W');
  page().txtExplanation1.SetText("We rent all equipment from our parent company");
  page().txtExplanation2.SetText("under a master lease.");
  page().txtOtherBusinessName.SetText(longName);
  page().txtOtherBusinessMDDeptID.SetText("D99887766");
  page().txtOtherBusinessAddress1.SetText("12345 Extraordinarily Long Boulevard Name Northwest Extension");
  page().txtOtherBusinessAddress2.SetText("Building Seventeen, Suite 1200");
  page().txtOtherBusinessCity.SetText("Annapolis Junction");
  page().txtOtherBusinessState.SetText("VV");
  page().txtOtherBusinessZipCode.SetText("21401");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page4(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* explanation = target.FindText("F. Explanation : ");
  const pp::DrawOp* name = target.FindText("NAME OF OTHER BUSINESS : ");
  const pp::DrawOp* dept = target.FindText("MD DEPT. ID OF OTHER BUSINESS :");
  const pp::DrawOp* location = target.FindText("LOCATION OF OTHER BUSINESS :");
  ASSERT_TRUE(explanation && name && dept && location);
  const double lineHeight = HeightMm(Arial(8.5, true));
  struct Value {
    std::string text;
    double x;     // page x
    double line;  // page y
    bool fitted;
    double ruleStart;  // page x
  };
  const std::string street =
      "12345 Extraordinarily Long Boulevard Name Northwest Extension ,  Building Seventeen, Suite 1200";
  const Value values[] = {
      {"We rent all equipment from our parent company", EndOf(*explanation), LineBelow(*explanation), false,
       EndOf(*explanation) + 1},
      {"under a master lease.", 11 * f.x, LineBelow(*explanation) + 2 * lineHeight, false, 11 * f.x},
      {longName, EndOf(*name) + 1, LineBelow(*name), true, EndOf(*name) + 1},
      {"D99887766", EndOf(*dept) + 1, LineBelow(*dept), false, EndOf(*dept) + 1},
      {street, EndOf(*location) + 1, LineBelow(*location), true, EndOf(*location) + 1},
      {"Annapolis Junction ,  VV 21401", 11 * f.x, LineBelow(*location) + 2 * lineHeight, false, 11 * f.x},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.text);
    const pp::DrawOp* op = target.FindText(v.text);
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->x, v.x, kTol);
    EXPECT_NEAR(op->y + HeightMm(op->font), v.line, 1e-3);
    EXPECT_TRUE(op->font.bold);
    if (v.text == longName) {
      // Too long for the sheet: fitted to the printable area's edge, past its rule.
      EXPECT_LT(op->font.size, 9);
      EXPECT_LE(op->x + WidthMm(op->font, v.text), 203.2 + kTol);
    } else if (v.fitted) {
      EXPECT_LT(op->font.size, 9);
      EXPECT_LE(op->x + WidthMm(op->font, v.text), 193 * f.x + kTol);
    } else {
      EXPECT_NEAR(op->font.size, 9, kTol);
    }
    // Every value has its rule on its line, up to x 193.
    EXPECT_NE(RuleAt(target, v.ruleStart, 193 * f.x, v.line), nullptr);
  }
  // A long name runs past x 193, fitted only to the sheet.
  EXPECT_GT(EndOf(*target.FindText(longName)), 193 * f.x);
}

TEST_F(Page4PrinterTest, StreetLineJoinsTheAddressesAroundAComma) {
  struct Case {
    const char* address1;
    const char* address2;
    const char* printed;
  };
  const Case cases[] = {
      {"1 Main St", "Suite 4", "1 Main St ,  Suite 4"},
      {"1 Main St", "", "1 Main St , "},
      {"", "", " , "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    page().txtOtherBusinessAddress1.SetText(c.address1);
    page().txtOtherBusinessAddress2.SetText(c.address2);
    pp::RecordingTarget target;
    PrintForm1Page4(t.program(), target, false);
    const pp::DrawOp* location = target.FindText("LOCATION OF OTHER BUSINESS :");
    ASSERT_NE(location, nullptr);
    const pp::DrawOp* op = target.FindText(c.printed);
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->x, EndOf(*location) + 1, kTol);
  }
}

// The predecessor's answer two lines below its label, and the three remarks each two lines below
// the one before, from x 11 on their full-width rules at 9 points.
TEST_F(Page4PrinterTest, PredecessorAndRemarksStandOnTheirLines) {
  page().txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6.SetText("Succeeds Old Mill Supply LLC");
  page().txtRemarks1.SetText("First remark");
  page().txtRemarks2.SetText("Second remark");
  page().txtRemarks3.SetText("Third remark");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page4(t.program(), target, false);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* giveName = target.FindText("business and give name :");
  const pp::DrawOp* remarks = target.FindText("REMARKS:");
  ASSERT_TRUE(giveName && remarks);
  const double small = HeightMm(Arial(8.5, true));
  const double large = HeightMm(Arial(9.3 * f.font, true));
  struct Value {
    const char* text;
    double line;
  };
  const Value values[] = {
      {"Succeeds Old Mill Supply LLC", LineBelow(*giveName) + 2 * small},
      {"First remark", LineBelow(*remarks) + 2 * large},
      {"Second remark", LineBelow(*remarks) + 4 * large},
      {"Third remark", LineBelow(*remarks) + 6 * large},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.text);
    const pp::DrawOp* op = target.FindText(v.text);
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->x, 11 * f.x, kTol);
    EXPECT_NEAR(op->y + NineHigh(), v.line, 1e-3);
    EXPECT_NEAR(op->font.size, 9, kTol);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NE(RuleAt(target, 11 * f.x, 193 * f.x, v.line), nullptr);
  }
  EXPECT_LT(target.FindText("Third remark")->y, 255 * f.y);
}

}  // namespace
}  // namespace varno::printing
