// Form 1 page 1 as printed: the heading and footer, the type-of-business table and its crosses, the
// fee-waiver and amended-return answers, Section I's values on their rules and Section II's
// officers and directors, all after the page's factors, and that nothing is written back.
#include "printing/form1/page1_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "platform/basic/errors.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage1;

// The default printer: US Letter less 0.25 in on each side, so 203.2 x 266.7 mm printable.
constexpr double kXf = 203.2 / 212;
// Height is scaled on its own, by about 0.977 against about 0.958 across, so a design y must go
// through this factor and a design x through kXf; swapping them moves a mark by up to several
// millimetres near the foot of the page.
constexpr double kYf = 266.7 / 273;
// Text takes the smaller factor so that it fits in both directions. Here that is kXf, 203.2 / 212
// or about 0.958, so a 9.3 point text is expected at about 8.91 points.
constexpr double kFontF = kXf < kYf ? kXf : kYf;

double ArialHeightMm(double size, bool bold) {
  pp::FontSpec f;
  f.name = "Arial";
  f.size = size;
  f.bold = bold;
  return pp::LineHeightPoints(f) / 72 * 25.4;
}
// The comparison is strict and absolute, with the tolerance in whatever unit the two values share.
// Here it is used on page positions in millimetres.
bool Near(double a, double b) { return std::abs(a - b) < kTol; }

// Holds one running program and one recording for the whole test. A test that prints again clears
// the recording first, since the searches and counts below look through everything in it. The
// expected factors hold for this default target, not for one built on another printer.
class Page1PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // Fails a test that raised a dialog it did not announce, and also one that queued an answer
  // nobody asked for. An answer queued with AnswerMsgBox must therefore be used up before the test
  // ends.
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  frmPage1& page() { return frmPage1::Of(t.program()); }
  void Print() { PrintForm1Page1(t.program(), target); }

  // Throws instead of returning null, so that callers can work with a reference. GoogleTest
  // reports the exception as a failure of the running test, with the text that was looked for in
  // the message.
  const pp::DrawOp& Text(const std::string& text) const {
    const pp::DrawOp* op = target.FindText(text);
    if (op == nullptr) throw std::runtime_error("not printed: " + text);
    return *op;
  }
  // Both diagonals of the design box, after the factors.
  bool Crossed(double x1, double y1, double x2, double y2, double yf = kYf) const {
    // The corners come in as design millimetres and are scaled here. Both strokes are looked for
    // from their left end to their right end, one falling and one rising, because HasLine compares
    // the ends in order.
    return HasLine(x1 * kXf, y1 * yf, x2 * kXf, y2 * yf) && HasLine(x1 * kXf, y2 * yf, x2 * kXf, y1 * yf);
  }
  // Takes page positions, already scaled, unlike Crossed. A line drawn from its other end does not
  // match, so a printer that reversed a stroke would fail here even though the paper looked the
  // same.
  bool HasLine(double x1, double y1, double x2, double y2) const {
    const auto lines = target.OpsOfKind(pp::OpKind::Line);
    return std::any_of(lines.begin(), lines.end(), [&](const pp::DrawOp* op) {
      return Near(op->x, x1) && Near(op->y, y1) && Near(op->x2, x2) && Near(op->y2, y2);
    });
  }
  // Makes the same comparison as HasLine but hands back the line itself, for tests that also read
  // its pen width. With several equal lines it gives the first one recorded.
  const pp::DrawOp* LineOp(double x1, double y1, double x2, double y2) const {
    for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
      if (Near(op->x, x1) && Near(op->y, y1) && Near(op->x2, x2) && Near(op->y2, y2)) return op;
    }
    return nullptr;
  }
  bool HasBox(double x1, double y1, double x2, double y2) const {
    const auto boxes = target.OpsOfKind(pp::OpKind::Box);
    return std::any_of(boxes.begin(), boxes.end(), [&](const pp::DrawOp* op) {
      return Near(op->x, x1) && Near(op->y, y1) && Near(op->x2, x2) && Near(op->y2, y2);
    });
  }
  // Counts lines whose ends differ in both x and y, which leaves out horizontal and vertical
  // rules. One crossed square adds two, so a total of 2 beside a successful Crossed shows that no
  // other square was crossed.
  int Diagonals() const {
    const auto lines = target.OpsOfKind(pp::OpKind::Line);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const pp::DrawOp* op) {
      return !Near(op->x, op->x2) && !Near(op->y, op->y2);
    }));
  }

  varno::testing::TestProgram t;
  pp::RecordingTarget target;
};

// ---- fixed texts

TEST_F(Page1PrinterTest, FixedTextsSitAtTheirScaledPositionsInTheirSizes) {
  // Every row gives the text, x, y, size and weight. Positions take the factor of their own axis
  // and sizes take the font factor: "Form 1" with design y 16 and 10.54 points is expected at
  // about 15.63 mm and 10.10 points.
  const testing::PrintedRow rows[] = {
      {"Form 1 Annual Report and Business Personal Property Return", 46 * kXf, 12 * kYf, 11.16 * kFontF, true},
      {"Form 1", -1, 16 * kYf, 10.54 * kFontF, true},
      {"Due April 15th", -1, 20.5 * kYf, 8.68 * kFontF, false},
      {"Date Received", -1, 24 * kYf, 8.68 * kFontF, false},
      {"Type of Business", -1, 27.5 * kYf, 7.44 * kFontF, false},
      {"Domestic or Foreign Stock Corporation", 17 * kXf, 37 * kYf, 7.44 * kFontF, false},
      {"Domestic or Foreign Limited Liability Company", 94.5 * kXf, 37 * kYf, 7.44 * kFontF, false},
      {"Foreign Interstate Corporation", 17 * kXf, 46 * kYf, 7.44 * kFontF, false},
      {"(A,D,M,W)", 70 * kXf, 49 * kYf, 6.82 * kFontF, false},
      {"$100", 82.5 * kXf, 49 * kYf, 7.44 * kFontF, false},
      {"Real Estate Investment Trust", 94.5 * kXf, 49 * kYf, 7.44 * kFontF, false},
      {"For Immediate Submission - File Online at ", 30 * kXf, 53 * kYf, 9.92 * kFontF, true},
      {"SECTION I - ALL BUSINESS ENTITIES COMPLETE", 11 * kXf, 68 * kYf, 9.92 * kFontF, true},
      {"NAME OF BUSINESS*", 11 * kXf, 75 * kYf, 9.3 * kFontF, true},
      {"MAILING ADDRESS", 11 * kXf, 80 * kYf, 9.3 * kFontF, true},
      {"DEPARTMENT ID NUMBER*", 11 * kXf, 105 * kYf, 9.3 * kFontF, true},
      {"FEDERAL EMPLOYER ID NUMBER", 11 * kXf, 112 * kYf, 9.3 * kFontF, true},
      {"FEDERAL PRINCIPAL BUSINESS CODE", 115 * kXf, 112 * kYf, 9.3 * kFontF, true},
      {"NATURE OF BUSINESS*", 11 * kXf, 120 * kYf, 9.3 * kFontF, true},
      {"TOTAL GROSS SALES OR AMOUNT OF BUSINESS TRANSACTED IN MD IN PRIOR YEAR", 11 * kXf, 128 * kYf, 9.3 * kFontF,
       true},
      {"TRADING AS NAME", 11 * kXf, 152 * kYf, 9.3 * kFontF, true},
      {"EMAIL ADDRESS", 11 * kXf, 160 * kYf, 9.3 * kFontF, true},
      {"INCLUDE EMAIL ADDRESS TO RECEIVE IMPORTANT REMINDERS FROM THE DEPT. OF ASSESSMENTS AND TAXATION", 25 * kXf,
       165 * kYf, 8.06 * kFontF, true},
      {"SECTION II - ONLY CORPORATE ENTITIES COMPLETE", 11 * kXf, 176 * kYf, 10.54 * kFontF, true},
      {"President", 11 * kXf, 188 * kYf, 8.06 * kFontF, false},
      {"Vice President", 110 * kXf, 188 * kYf, 8.06 * kFontF, false},
      {"Treasurer", 112 * kXf, 196 * kYf, 8.06 * kFontF, false},
      {"B. Directors (names only)", 11 * kXf, 203 * kYf, 9.3 * kFontF, true},
      {"TPS Form 1 revised 02/06/2025", 11 * kXf, 255 * kYf, 9.3 * kFontF, false},
      {"Page 1 of 8", 170 * kXf, 255 * kYf, 9.3 * kFontF, false},
      {"1100", 7.5 * kXf, 260.5 * kYf, 9.3 * kFontF, false},
  };
  Print();
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
}

TEST_F(Page1PrinterTest, HeadingLinesFollowOneAnotherAndTheYearIsCentredInItsBox) {
  Print();
  const pp::DrawOp& title = Text("Form 1 Annual Report and Business Personal Property Return");
  const pp::DrawOp& agency = Text("VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION");
  const pp::DrawOp& address = Text(t->Deployment.agencyPostalAddress);
  EXPECT_NEAR(agency.x, 46 * kXf, kTol);
  // Just the title has a fixed height on the page. The next lines start where the one above ends,
  // and the step is the real height of the font already reduced, so it is not multiplied by kYf
  // again.
  EXPECT_NEAR(agency.y, title.y + ArialHeightMm(11.16 * kFontF, true), kTol);
  EXPECT_NEAR(address.y, agency.y + ArialHeightMm(9.3 * kFontF, true), kTol);
  EXPECT_NEAR(agency.font.size, 9.3 * kFontF, kTol);

  const pp::DrawOp& year = Text("2025");
  EXPECT_NEAR(year.y, 11 * kYf, kTol);
  // The box runs from 176 to 203, which puts its centre at 189.5. Half the text's width is taken
  // off before the factor is applied, so the expected start is (189.5 - width / 2) * kXf and not
  // the scaled centre less half the width.
  EXPECT_NEAR(year.x, (176 + 27.0 / 2 - WidthMm(year.font, "2025") / 2) * kXf, kTol);
  EXPECT_TRUE(HasBox(176 * kXf, 9 * kYf, 203 * kXf, 40 * kYf));
}

TEST_F(Page1PrinterTest, SinglePrefixesSitFurtherRightAndFeesAreAlwaysPrinted) {
  Print();
  // "(F)" of the left column at 74, of the right at 156; "(D)" right at 156.
  const auto f = target.FindAllText("(F)");
  // The search matches whole texts: the two "(D) or (F)" entries counted below are not among these
  // two. The size must be asserted first because both elements are indexed next.
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NEAR(f[0]->x, 74 * kXf, kTol);
  EXPECT_NEAR(f[1]->x, 156 * kXf, kTol);
  EXPECT_NEAR(Text("(D)").x, 156 * kXf, kTol);
  EXPECT_EQ(target.FindAllText("(D) or (F)").size(), 2u);
  EXPECT_NEAR(Text("(W) or (Z)").x, 152 * kXf, kTol);
  // Seven and two, with the "$100" checked among the fixed texts, come to ten, which is also the
  // number of different squares in the business-type cases below. No type has been selected here,
  // so the fees do not depend on the choice.
  EXPECT_EQ(target.FindAllText("$300").size(), 7u);
  EXPECT_EQ(target.FindAllText("- 0 -").size(), 2u);
  EXPECT_EQ(Diagonals(), 0) << "no business type, no answer: no square is crossed";
}

// ---- type-of-business crosses

TEST_F(Page1PrinterTest, TheSelectedBusinessTypeCrossesItsRowsSquareInTheRowsPen) {
  // A pointer to member lets the table name an option button without having the window yet; it is
  // applied to page() inside the loop. x1 and top are the design corner of a square 5 wide and 3
  // high, and pen is the width expected for its cross.
  struct Case {
    ui::OptionButton frmPage1::*option;
    double x1, top;
    int pen;
  };
  // Domestic and foreign stock share the square at 11, 37, so eleven options lead to ten squares.
  // The first eight cases expect a pen of 8 and the last three a pen of 2.
  const Case cases[] = {
      {&frmPage1::optDomesticStock, 11, 37, 8},      {&frmPage1::optForeignStock, 11, 37, 8},
      {&frmPage1::optForeignLimitedLiab, 89, 37, 8}, {&frmPage1::optDomesticNonStock, 11, 40, 8},
      {&frmPage1::optForeignLimitedPart, 89, 40, 8}, {&frmPage1::OptForeignBusinessTrust, 11, 43, 8},
      {&frmPage1::optDomLimitedLiabPart, 89, 43, 8}, {&frmPage1::optForeignInterstate, 11, 46, 8},
      {&frmPage1::optForeignInsurance, 89, 46, 2},   {&frmPage1::optVERUCertFamilyFarm, 11, 49, 2},
      {&frmPage1::OptRealEstateInvTrust, 89, 49, 2},
  };
  for (const Case& c : cases) {
    (page().*c.option).SetValue(true);
    // Without this the crosses of the previous option would still be in the recording and the
    // count of two would fail from the second case on. The earlier option is not switched off by
    // hand, so that count also shows that selecting one option releases the other.
    target.Clear();
    Print();
    EXPECT_EQ(Diagonals(), 2) << (page().*c.option).Name();
    EXPECT_TRUE(Crossed(c.x1, c.top, c.x1 + 5, c.top + 3)) << (page().*c.option).Name();
    // The pen is read from the falling stroke, which runs from the top left to the bottom right
    // corner. The null check has to come before drawWidth is read.
    const pp::DrawOp* diagonal = LineOp(c.x1 * kXf, c.top * kYf, (c.x1 + 5) * kXf, (c.top + 3) * kYf);
    ASSERT_NE(diagonal, nullptr);
    EXPECT_EQ(diagonal->drawWidth, c.pen) << (page().*c.option).Name();
    EXPECT_TRUE(HasBox(c.x1 * kXf, c.top * kYf, (c.x1 + 5) * kXf, (c.top + 3) * kYf));
  }
}

// ---- fee waiver and amended return

TEST_F(Page1PrinterTest, FeeWaiverAnswerCrossesYesOrNoInAnyCase) {
  struct Case {
    const char* answer;
    bool yes, no;
  };
  // Case does not matter to the answer, but the word does: "Maybe" and the empty text must leave
  // both squares open.
  const Case cases[] = {{"Yes", true, false}, {"yes", true, false},    {"NO", false, true},
                        {"no", false, true},  {"Maybe", false, false}, {"", false, false}};
  for (const Case& c : cases) {
    page().cboAnnualReportFilingFee.SetText(c.answer);
    target.Clear();
    Print();
    const pp::DrawOp& question =
        Text("The business has been approved by VarevavaSaves for a waiver of its 2025 Annual Report filing fee.  ");
    const double top = question.y;  // a page position, the squares' top as it stands
    EXPECT_NEAR(question.x, 11 * kXf, kTol);
    EXPECT_NEAR(Text("Yes").x, 182 * kXf, kTol);
    EXPECT_NEAR(Text("Yes").y, top, kTol);
    EXPECT_NEAR(Text("No").x, 194 * kXf, kTol);
    // The line's height depends on the text above it, so the top is already a page position and
    // just the 3 mm side takes the factor.
    EXPECT_TRUE(HasBox(178 * kXf, top, 181 * kXf, top + 3 * kYf)) << c.answer;
    EXPECT_TRUE(HasBox(190 * kXf, top, 193 * kXf, top + 3 * kYf)) << c.answer;
    // Crossed multiplies its y arguments by kYf, so the page position is divided by kYf first and
    // comes back unchanged. The lower edge becomes (top / kYf + 3) * kYf, which equals top + 3 *
    // kYf as in the box check.
    EXPECT_EQ(Crossed(178, top / kYf, 181, top / kYf + 3), c.yes) << c.answer;
    EXPECT_EQ(Crossed(190, top / kYf, 193, top / kYf + 3), c.no) << c.answer;
    // The two flags add up as numbers: "Yes" gives 2 * (1 + 0) = 2 strokes on the whole page, and
    // "Maybe" gives 0.
    EXPECT_EQ(Diagonals(), 2 * (c.yes + c.no)) << c.answer;
  }
}

TEST_F(Page1PrinterTest, FeeWaiverLineFollowsTheOnlineFilingLineAndABlankLine) {
  Print();
  const pp::DrawOp& online = Text("For Immediate Submission - File Online at ");
  const pp::DrawOp& url = Text(t->Deployment.onlineFilingUrl);
  EXPECT_TRUE(url.font.underline);
  EXPECT_FALSE(online.font.underline);
  // The address starts exactly where the bold text ends. The gap between them is the blank at the
  // end of "File Online at ", so trimming that text would run the two together.
  EXPECT_NEAR(url.x, online.x + WidthMm(online.font, online.text), kTol);
  EXPECT_NEAR(url.y, online.y, kTol);
  const pp::DrawOp& question = *target.FindTextContaining("approved by VarevavaSaves");
  // Two line heights at 9.92 points lie between the tops, one for the online filing line and one
  // for the blank line. The smaller 9.3 point size of the question does not enter into the step.
  EXPECT_NEAR(question.y, online.y + 2 * ArialHeightMm(9.92 * kFontF, true), kTol);
  EXPECT_NEAR(question.font.size, 9.3 * kFontF, kTol);
  EXPECT_TRUE(question.font.bold);
}

TEST_F(Page1PrinterTest, OnlyTheAmendedOptionCrossesTheAmendedSquare) {
  Print();
  EXPECT_TRUE(HasBox(104 * kXf, 67 * kYf, 109 * kXf, 72 * kYf));
  EXPECT_FALSE(Crossed(104, 67, 109, 72));

  page().optInitialReturn.SetValue(true);
  target.Clear();
  Print();
  // An initial return is an answer too, yet it has no square to cross, so the whole page must stay
  // free of diagonals.
  EXPECT_EQ(Diagonals(), 0);

  page().optAmendedReturn.SetValue(true);
  target.Clear();
  Print();
  EXPECT_TRUE(Crossed(104, 67, 109, 72));
  EXPECT_EQ(Diagonals(), 2);
  EXPECT_NEAR(Text("PLEASE CHECK HERE IF THIS IS AN AMENDED RETURN").x, 110.5 * kXf, kTol);
}

TEST_F(Page1PrinterTest, ChangeOfAddressSquareIsCrossedWhenChecked) {
  Print();
  EXPECT_TRUE(HasBox(11 * kXf, 84 * kYf, 14 * kXf, 87 * kYf));
  EXPECT_FALSE(Crossed(11, 84, 14, 87));
  page().chkChangeOfAddress.SetValue(ui::vbChecked);
  target.Clear();
  Print();
  EXPECT_TRUE(Crossed(11, 84, 14, 87));
  // This cross uses a pen of 4, unlike the business-type crosses with their 8 or 2.
  EXPECT_EQ(LineOp(11 * kXf, 84 * kYf, 14 * kXf, 87 * kYf)->drawWidth, 4);
}

// ---- Section I values

TEST_F(Page1PrinterTest, SectionIValuesPrintBoldOnTheirRules) {
  frmPage1& w = page();
  struct Row {
    ui::TextBox* box;
    const char* value;
    double x, lineY;
    double ruleX1, ruleX2, ruleY;
  };
  // In each row the value starts at the left end of its rule and its line ends half a design
  // millimetre above it, as with 78.5 over a rule at 79. Moving a rule therefore means moving
  // lineY with it.
  const Row rows[] = {
      {&w.txtNameOfBusiness, "ACME WIDGETS INC", 47, 78.5, 47, 200, 79},
      {&w.txtAddress1, "12 MAIN ST", 70, 86.5, 70, 200, 87},
      {&w.txtAddress2, "SUITE 4", 70, 94.5, 70, 200, 95},
      {&w.txtDepartmentIDNumber, "D12345678", 70, 108.5, 70, 200, 109},
      {&w.txtFedEmpIDNo, "521234567", 70, 115.5, 70, 107, 116},
      {&w.txtFedPrincBusinessCode, "423100", 180, 115.5, 180, 200, 116},
      {&w.txtNatureOfBusiness, "WHOLESALE TRADE", 50, 123.5, 50, 200, 124},
      {&w.txtWorkersAssociatedWithThisBusiness, "17", 88, 139.5, 88, 200, 140},
      {&w.txtTradeName, "ACME", 45, 155.5, 45, 200, 156},
      {&w.txtEmailAddress, "office@acme.example", 40, 163.5, 40, 200, 164},
  };
  for (const Row& row : rows) row.box->SetText(row.value);
  Print();
  // Filled-in values take the height factor, not the font factor of the fixed texts: 9 * kYf is
  // about 8.79 points, where kFontF would give about 8.63.
  const double size = 9 * kYf;
  for (const Row& row : rows) {
    const pp::DrawOp& op = Text(row.value);
    EXPECT_NEAR(op.x, row.x * kXf, kTol) << row.value;
    // The height of the already reduced font is taken off in design units and the result is then
    // scaled. For the business name the top is (78.5 - height) * kYf, which differs slightly from
    // 78.5 * kYf - height.
    EXPECT_NEAR(op.y, (row.lineY - ArialHeightMm(size, true)) * kYf, kTol) << row.value;
    EXPECT_NEAR(op.font.size, size, kTol) << row.value;
    EXPECT_TRUE(op.font.bold) << row.value;
    const pp::DrawOp* rule = LineOp(row.ruleX1 * kXf, row.ruleY * kYf, row.ruleX2 * kXf, row.ruleY * kYf);
    ASSERT_NE(rule, nullptr) << row.value;
    EXPECT_EQ(rule->drawWidth, 4) << row.value;
  }
}

TEST_F(Page1PrinterTest, CityStateAndZipAreJoinedAndGrossSalesPrintsFormatted) {
  frmPage1& w = page();
  w.mailingAddressRow.txtState.SetText("VV");
  w.mailingAddressRow.txtZipCode.SetText("21201");
  // The box is given bare digits, and the page must show them with thousands separators, 1234567
  // becoming "1,234,567".
  w.mskTotalGrossSales.SetText("1234567");
  Print();
  const pp::DrawOp& joined = Text(" VV 21201");  // the empty city leaves one leading blank
  EXPECT_NEAR(joined.x, 70 * kXf, kTol);
  EXPECT_NEAR(joined.y, (101.5 - ArialHeightMm(9 * kYf, true)) * kYf, kTol);
  const pp::DrawOp& sales = Text("1,234,567");
  EXPECT_NEAR(sales.x, 152 * kXf, kTol);
  EXPECT_NEAR(sales.y, (131.5 - ArialHeightMm(9 * kYf, true)) * kYf, kTol);
}

TEST_F(Page1PrinterTest, LongFittedValuesShrinkBetweenTheirEndsAndFullSizeValuesDoNot) {
  frmPage1& w = page();
  const std::string longText(62, 'W');
  w.txtNatureOfBusiness.SetText(longText);
  // The business name starts at 47 * kXf, about 45.0 mm, and its rule ends at 200 * kXf, about
  // 191.7 mm. Fifty-nine Ms end between that point and the sheet's edge at 203.2 mm, the range in
  // which a name is left at full size.
  w.txtNameOfBusiness.SetText(std::string(59, 'M'));
  Print();
  const pp::DrawOp& nature = Text(longText);
  EXPECT_LT(nature.font.size, 9 * kYf);
  // The nature of business has to stay between 50 and 200 in design units, which is 150 * kXf or
  // about 143.8 mm on the page. The width is measured with the reduced font that was recorded.
  EXPECT_LE(WidthMm(nature.font, longText), 150 * kXf + kTol);
  const pp::DrawOp& name = Text(std::string(59, 'M'));
  EXPECT_NEAR(name.font.size, 9 * kYf, kTol);
  EXPECT_GT(name.x + WidthMm(name.font, name.text), 200 * kXf) << "runs past its rule at full size";
  EXPECT_LE(name.x + WidthMm(name.font, name.text), 203.2) << "but stays on the sheet";
}

TEST_F(Page1PrinterTest, AValueThatWouldLeaveTheSheetIsFittedToItsEdgeOnItsLine) {
  const std::string longName(80, 'M');
  page().txtNameOfBusiness.SetText(longName);
  Print();
  const pp::DrawOp& name = Text(longName);
  EXPECT_LT(name.font.size, 9 * kYf);
  EXPECT_GE(name.font.size, kSmallestFontSize);
  EXPECT_LE(name.x + WidthMm(name.font, name.text), 203.2 + kTol);
  pp::FontSpec halfPointLarger = name.font;  // lowered in half points, no further than it needs
  halfPointLarger.size += 0.5;
  // Proves that the size is the largest that fits: one half-point step back up would already cross
  // the edge. A printer that shrank too far would pass the earlier checks and fail this one.
  EXPECT_GT(name.x + WidthMm(halfPointLarger, name.text), 203.2);
}

TEST_F(Page1PrinterTest, EmptyGrossSalesPrintsNothingAndIsNotFilledWithZero) {
  frmPage1& w = page();
  ASSERT_EQ(w.mskTotalGrossSales.Text(), "");
  // This fixture does not reset the flag at the start, so the test compares it before and after
  // printing instead of expecting false.
  const bool changed = t->Return().ReturnChanged;
  Print();
  EXPECT_EQ(w.mskTotalGrossSales.Text(), "");
  EXPECT_EQ(t->Return().ReturnChanged, changed);
  // The search is for a text that is exactly "0", so the "- 0 -" entries of the fee table do not
  // disturb it.
  EXPECT_EQ(target.FindText("0"), nullptr);
}

// ---- Section II

TEST_F(Page1PrinterTest, OfficersPrintJoinedAndDirectorsOnTheirLines) {
  frmPage1& w = page();
  w.president.txtName.SetText("ANN LEE");
  w.president.txtAddress.SetText("1 OAK RD");
  w.president.row.txtCity.SetText("TOWSON");
  w.president.row.txtState.SetText("VV");
  w.president.row.txtZipCode.SetText("21204");
  // With just the city filled in, the joined text keeps one leading blank and no trailing ones,
  // which is why the expected text below is " BALTIMORE".
  w.secretary.row.txtCity.SetText("BALTIMORE");
  // The box names do not tell where the names print. txtDirectorNames1 and txtDirectorsName6 share
  // the first line, left and right, and txtDirectorsName and txtDirectorsName7 share the second.
  w.txtDirectorNames1.SetText("DIRECTOR ONE");
  w.txtDirectorsName6.SetText("DIRECTOR TWO");
  w.txtDirectorsName.SetText("DIRECTOR THREE");
  w.txtDirectorsName7.SetText("DIRECTOR FOUR");
  Print();
  struct Row {
    const char* text;
    double x, lineY;
  };
  const Row rows[] = {
      {"ANN LEE 1 OAK RD TOWSON VV 21204", 25, 190.5},
      {" BALTIMORE", 25, 198.5},
      {"DIRECTOR ONE", 11, 211.5},
      {"DIRECTOR TWO", 112, 211.5},
      {"DIRECTOR THREE", 11, 219.5},
      {"DIRECTOR FOUR", 112, 219.5},
  };
  for (const Row& row : rows) {
    const pp::DrawOp& op = Text(row.text);
    EXPECT_NEAR(op.x, row.x * kXf, kTol) << row.text;
    // The top is worked out from the size actually recorded, so the check holds whether or not a
    // value was reduced to fit. What it fixes is the line on which the text ends.
    EXPECT_NEAR(op.y, (row.lineY - ArialHeightMm(op.font.size, true)) * kYf, kTol) << row.text;
    EXPECT_TRUE(op.font.bold) << row.text;
  }
  // The vice president and treasurer, with nothing filled in, print nothing on their lines.
  for (const pp::DrawOp* op : target.TextOps()) {
    if (op->font.bold && Near(op->x, 129 * kXf)) ADD_FAILURE() << "vice president printed: " << op->text;
    if (op->font.bold && Near(op->x, 126 * kXf)) ADD_FAILURE() << "treasurer printed: " << op->text;
  }
  // The rules must be drawn even where the officer above them is blank, as for the vice president
  // and the treasurer here.
  EXPECT_TRUE(HasLine(129 * kXf, 191 * kYf, 199 * kXf, 191 * kYf));
  EXPECT_TRUE(HasLine(126 * kXf, 199 * kYf, 199 * kXf, 199 * kYf));
  EXPECT_TRUE(HasLine(11 * kXf, 219 * kYf, 103 * kXf, 219 * kYf));
}

// ---- the page as a whole

TEST_F(Page1PrinterTest, FullSizePrintableAreaDrawsAtDesignCoordinates) {
  // Without margins Letter paper offers 215.9 by 279.4 mm, more than the 212 by 273 of the design.
  // The page is still expected at its design positions, so the factors stop at 1 and a larger
  // sheet does not enlarge the form.
  pp::VirtualPrinter printer;
  printer.offsetXInches = 0;
  printer.offsetYInches = 0;
  pp::RecordingTarget full(printer);
  PrintForm1Page1(t.program(), full);
  ASSERT_EQ(full.Pages().size(), 1u);
  EXPECT_EQ(full.Pages()[0].info.orientation, pp::vbPRORPortrait);
  const pp::DrawOp* page = full.FindText("Page 1 of 8");
  ASSERT_NE(page, nullptr);
  EXPECT_NEAR(page->x, 170, kTol);
  EXPECT_NEAR(page->y, 255, kTol);
  EXPECT_NEAR(page->font.size, 9.3, kTol);
  EXPECT_EQ(full.PageCount(), 1);
}

TEST_F(Page1PrinterTest, AFailureEndsThePageWithPrintErrorAndReturns) {
  FailingTarget<pp::OpKind::Box> failing;  // fails at the first box it draws, the year box
  const int boxesBefore = t.dialogs().BoxCount();
  // The message box opens inside the print call, so its answer has to be queued beforehand.
  // TearDown then checks that it was used.
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintForm1Page1(t.program(), failing);
  ASSERT_EQ(t.dialogs().BoxCount(), boxesBefore + 1);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  // What was drawn before the year box stays; nothing after it is drawn.
  EXPECT_NE(failing.FindText("Form 1 Annual Report and Business Personal Property Return"), nullptr);
  EXPECT_EQ(failing.FindText("2025"), nullptr);
  EXPECT_EQ(failing.FindText("Page 1 of 8"), nullptr);
}

}  // namespace
}  // namespace varno::printing
