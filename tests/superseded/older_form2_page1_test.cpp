// The older Form 2 page 1 as printed: the fixed texts in their places and fonts after the factors,
// the year box, the values on their answer lines, the mailing address joined on one line, the
// location lines with the county spelt from its table (either apostrophe, any case), question B
// answered in words, the answer boxes of questions D to G, the fiscal-year dates, the zero rule of
// the gross sales, the division's footer and the error report.
#include "superseded/older_form2_page1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "individual/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "superseded/older_form2_test_support.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;
using printing::individual::BoldValueTop;
using printing::individual::Crossed;
using printing::individual::HasBox;
using printing::individual::HasLine;

// Single-page tests call Print, which draws on the fixture's shared target. Tests that loop over
// cases call PrintInto with a new target for each case, so that a text left by an earlier case
// cannot satisfy a later lookup. Both print whatever the window holds at that moment, so the boxes
// must be filled first.
class OlderPage1Test : public OlderForm2Test {
 protected:
  windows::frmPage1& page() { return windows::frmPage1::Of(program()); }
  void Print() { PrintForm2Page1Old(program(), target); }
  // Another page printed from the window as it stands.
  void PrintInto(pp::RecordingTarget& page) { PrintForm2Page1Old(program(), page); }
};

TEST_F(OlderPage1Test, FixedTextsStandAtTheirDesignPlacesInTheirFonts) {
  Print();
  const PageFactors fa = f();
  // Both factors must really shrink the page. At a factor of 1 a coordinate that was never scaled
  // would still match its expected place.
  ASSERT_LT(fa.x, 1);
  ASSERT_LT(fa.y, 1);
  const double ff = fa.font;
  // The two address lines under the title have no design height of their own. The first starts
  // where the title ends, at 13 scaled plus the height of the bold 11.16 font, and the second one
  // regular 9.3 line further down.
  const double below = 13 * fa.y + HeightMm(Arial(11.16 * ff, true));
  const double line93 = HeightMm(Arial(9.3 * ff));
  // Sizes do not all scale alike. Most are multiplied by the font factor, but the mailing address
  // check caption and the e-mail reminder are 8.5 times the vertical factor, while the location
  // check caption is 9.3 times the font factor.
  const testing::PrintedRow rows[] = {
      {"BUSINESS PERSONAL PROPERTY RETURN", 43 * fa.x, 13 * fa.y, 11.16 * ff, true, false},
      {"2. NAME OF OWNER", 18 * fa.x, 52 * fa.y, 9.3 * ff, true, false},
      {"3. MAILING ADDRESS", 18 * fa.x, 59 * fa.y, 9.3 * ff, true, false},
      {"Check here if this is a change of mailing address", 30 * fa.x, 63 * fa.y, 8.5 * fa.y, false, false},
      {"4. DEPARTMENT ID NUMBER", 18 * fa.x, 70 * fa.y, 9.3 * ff, true, false},
      {"5. FEDERAL EMPLOYER IDENTIFICATION NUMBER", 18 * fa.x, 81.5 * fa.y, 9.3 * ff, true, false},
      {"6. NATURE OF BUSINESS:", 18 * fa.x, 102.5 * fa.y, 9.3 * ff, true, false},
      {"7. TOTAL GROSS SALES", 18 * fa.x, 110 * fa.y, 9.3 * ff, true, false},
      {"Include an email address below to receive important reminders from the Department of Assessments and "
       "Taxation",
       11 * fa.x, 118 * fa.y, 8.5 * fa.y, false, true},
      {"Check here if this is a change of location", 68 * fa.x, 145 * fa.y, 9.3 * ff, false, false},
      {"B. Is any business conducted in Varevava?", 11 * fa.x, 177 * fa.y, 8.68 * ff, false, false},
      {"C. Fiscal year start date", 11 * fa.x, 183 * fa.y, 8.68 * ff, false, false},
      {"Fiscal year end date", 100 * fa.x, 183 * fa.y, 8.68 * ff, false, false},
      {"D. Does the business own, lease, or use personal property located in Varevava?", 11 * fa.x, 190 * fa.y,
       8.68 * ff, false, false},
      {"F. Does the business own any fully depreciated and/or expensed personal property located in Varevava?",
       11 * fa.x, 226.5 * fa.y, 8.68 * ff, false, false},
      {"If yes, is that property reported on this return?", 15 * fa.x, 233.5 * fa.y, 8.68 * ff, false, false},
      {"G. Has the business disposed of assets or transferred assets in or out of Varevava during the prior year?",
       11 * fa.x, 241 * fa.y, 8.68 * ff, false, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  // The tops of these rows depend on the height of the line above. The notes under captions 4 and
  // 5, for instance, start one bold 9.3 line below 70 and 81.5, so a change of the caption font
  // moves them too.
  const testing::PrintedRow following[] = {
      {"VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION TAXPAYER SERVICES", 15 * fa.x, below, 9.3 * ff, false},
      {"DIVISION, P.O. BOX 17052 Baltimore, Varevava 21297-1052", 40 * fa.x, below + line93, 9.3 * ff, false},
      {"Required in order to correctly credit your account", 26 * fa.x, 70 * fa.y + HeightMm(Arial(9.3 * ff, true)),
       9.3 * ff, false, true},
      {"(9-digit number assigned by the IRS)", 26 * fa.x, 81.5 * fa.y + HeightMm(Arial(9.3 * ff, true)), 9.3 * ff,
       false, false},
  };
  testing::ExpectPrintedRows(target, following);
}

// The E notes are bold, each with three leading blanks; the first keeps its typographic quotes
// and apostrophe.
TEST_F(OlderPage1Test, QuestionEsNotesAreBoldWithTypographicQuotes) {
  Print();
  const PageFactors fa = f();
  const std::vector<std::string> notes = {
      "   Note: If you answered \u201cNo\u201d and you reported property on the previous year\u2019s return or "
      "received an assessment,",
      "   you must complete the Form SD-1 to report the sale, transfer, or disposal of property in 2023. Otherwise, you",
      "   may proceed to the signature section on page 3. By answering no and signing, you are attesting that the",
      "   business personal property of this entity has a total original cost that is less than $20,000 on January 1, "
      "2024.",
  };
  const double line = HeightMm(Arial(8.68 * fa.font));
  // The notes begin two regular 8.68 lines below 202.5. From there each top is the previous one
  // plus the height of the bold font that note was drawn in, so one misplaced note also shifts the
  // expected place of those after it.
  double top = 202.5 * fa.y + 2 * line;
  for (const std::string& note : notes) {
    SCOPED_TRACE(note);
    const pp::DrawOp& op = Text(note);
    EXPECT_TRUE(op.font.bold);
    EXPECT_NEAR(op.x, 11 * fa.x, kTol);
    EXPECT_NEAR(op.y, top, 1e-4);
    top += HeightMm(op.font);
  }
}

// The year box is the live page's, two millimetres taller; the footer is the division's.
TEST_F(OlderPage1Test, YearBoxAndFooter) {
  Print();
  const PageFactors fa = f();
  const pp::DrawOp* box = nullptr;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Box)) {
    // The box is recognised by its left edge and its bottom together. The bottom at 50 is what
    // sets this page's box apart, so a box of another height leaves the pointer null and the
    // assertion below stops the test.
    if (printing::individual::Near(op->x, 169 * fa.x) && printing::individual::Near(op->y2, 50 * fa.y)) box = op;
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->drawWidth, 5);
  // A divider crosses the year box from its left edge at 169 to 202, at height 30.
  EXPECT_TRUE(HasLine(target, 169 * fa.x, 30 * fa.y, 202 * fa.x, 30 * fa.y));
  ExpectDivisionFooter(target, fa, program().Deployment.agencyWebAddress);
  EXPECT_EQ(target.FindText("PPR Form 2 Revised 02/06/2025"), nullptr);
}

// Each value bold on its answer line (101 to 196, or 11 to 196 for the e-mail address), drawn
// with the 4-pixel pen.
TEST_F(OlderPage1Test, ValuesStandOnTheirAnswerLines) {
  windows::frmPage1& w = page();
  w.txtNameOfBusiness.SetText("Harbor Lights Trading");
  w.txtDepartmentIDNumber.SetText("P12345678");
  w.txtFedEmpIDNo.SetText("12-3456789");
  w.txtNatureOfBusinessPage1.SetText("Retail of lamps");
  w.txtEmailAddress.SetText("owner@harbor.example");
  Print();
  const PageFactors fa = f();
  // x1 and x2 are the ends of the answer line and lineY its height. valueY is the level the value
  // rests on, half a millimetre above the line: 55.5 gives 55, and 128.5 gives 128.
  struct Value {
    std::string text;
    double x1, x2, lineY, valueY;
  };
  const Value values[] = {
      {"Harbor Lights Trading", 101, 196, 55.5, 55},
      {"P12345678", 101, 196, 81, 80.5},
      {"12-3456789", 101, 196, 91, 90.5},
      {"Retail of lamps", 101, 196, 109, 108.5},
      {"owner@harbor.example", 11, 196, 128.5, 128},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.text);
    const pp::DrawOp& op = Text(v.text);
    EXPECT_TRUE(op.font.bold);
    // The value's size follows the vertical factor and not the font factor that most captions use.
    EXPECT_NEAR(op.font.size, 9 * fa.y, kTol);
    // A value starts half a design millimetre inside its line, so at 101.5 for most of them and at
    // 11.5 for the e-mail address.
    EXPECT_NEAR(op.x, (v.x1 + 0.5) * fa.x, kTol);
    EXPECT_NEAR(op.y, BoldValueTop(v.valueY, fa), kTol);
    EXPECT_TRUE(HasLine(target, v.x1 * fa.x, v.lineY * fa.y, v.x2 * fa.x, v.lineY * fa.y));
  }
  // These are the answer lines of the mailing address and the gross sales. Only the lines are
  // checked here, as the values on them are subject to joining and zero rules that have tests of
  // their own.
  EXPECT_TRUE(HasLine(target, 101 * fa.x, 70 * fa.y, 196 * fa.x, 70 * fa.y));
  EXPECT_TRUE(HasLine(target, 101 * fa.x, 117 * fa.y, 196 * fa.x, 117 * fa.y));
}

TEST_F(OlderPage1Test, TheMailingAddressIsOneJoinedLine) {
  struct Case {
    std::vector<std::string> parts;  // address 1 and 2, city, state, ZIP
    std::string printed;
  };
  // An empty second address line disappears together with its separator, but an empty first line
  // leaves its comma at the start. City and state are set off by a comma and two blanks, while a
  // single blank stands before the ZIP code.
  const Case cases[] = {
      {{"12 Canal St", "Suite 4", "Cumberland", "MD", "21502"}, "12 Canal St,  Suite 4,  Cumberland,  MD 21502"},
      {{"12 Canal St", "", "Cumberland", "MD", "21502"}, "12 Canal St,  Cumberland,  MD 21502"},
      {{"", "", "Cumberland", "MD", "21502"}, ",  Cumberland,  MD 21502"},
  };
  windows::frmPage1& w = page();
  // The boxes are listed in the same order as the parts of a case, because the loop below pairs
  // them by index alone.
  ui::TextBox* boxes[] = {&w.txtAddress1, &w.txtAddress2, &w.txtMailingAddressCity, &w.txtMailingAddressState,
                          &w.txtMailingAddressZipCode};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    for (size_t i = 0; i < 5; ++i) boxes[i]->SetText(c.parts[i]);
    pp::RecordingTarget printed{printing::WideMargins()};
    PrintInto(printed);
    const pp::DrawOp* line = printed.FindText(c.printed);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->font.bold);
    EXPECT_NEAR(line->x, 101.5 * f().x, kTol);
    // The expected top is worked out from the operation that was drawn, so it holds for whatever
    // font size the joined line was given.
    EXPECT_NEAR(line->y, printing::individual::TopOnLine(*line, 69.5, f()), kTol);
    // The joined line may not run past the end of its answer line. The room is 196 - 101.5 = 94.5
    // design millimetres, scaled by the horizontal factor.
    EXPECT_LE(WidthMm(line->font, c.printed), (196 - 101.5) * f().x + kTol);
  }
}

// The county box's leading name, in any case and with either apostrophe, gives the spelling; what
// follows it is kept; a county no row names is left out; the state never prints.
TEST_F(OlderPage1Test, TheLocationLinesSpellTheCountyFromItsTable) {
  struct Case {
    std::string county;
    std::string printed;
  };
  // The name may lack its ending, as "PRINCE GEORGE" still gives "Prince George's". For "BALTIMORE
  // COUNTY (rural)" the tail is kept as typed. When the county is left out, as with "ATLANTIS",
  // only one blank remains between the city and the ZIP code.
  const Case cases[] = {
      {"PRINCE GEORGE\u2019S", "Laurel Prince George's 20707"},
      {"prince george's", "Laurel Prince George's 20707"},
      {"PRINCE GEORGE", "Laurel Prince George's 20707"},
      {"QUEEN ANNE\u2019S", "Laurel Queen Anne's 20707"},
      {"St. Mary\u2019s", "Laurel St. Mary's 20707"},
      {"ALLEGANY", "Laurel Allegany 20707"},
      {"BALTIMORE COUNTY (rural)", "Laurel Baltimore County (rural) 20707"},
      {"WORCESTER", "Laurel Worcester 20707"},
      {"ATLANTIS", "Laurel 20707"},
  };
  windows::frmPage1& w = page();
  w.txtPhysicalPropertyAddress1.SetText("5 Mill Road");
  w.txtPhysicalPropertyAddress2.SetText("Unit 2");
  w.txtPhysicalPropertyCity.SetText("Laurel");
  // The state is filled in on purpose, so that its absence from the page below is a real result
  // and not just an empty box.
  w.txtPhysicalPropertyState.SetText("Varevava State");
  w.txtPhysicalPropertyZipcode.SetText("20707");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.county);
    w.cboCounty.SetText(c.county);
    pp::RecordingTarget printed{printing::WideMargins()};
    PrintInto(printed);
    const pp::DrawOp* line = printed.FindText(c.printed);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->font.bold);
    EXPECT_NEAR(line->x, 11.5 * f().x, kTol);
    EXPECT_NEAR(line->y, printing::individual::TopOnLine(*line, 172.5, f()), kTol);
    // The two street lines are joined by one blank and rest at 161.5, half a millimetre above the
    // divider at 162, just as the city line rests at 172.5 above the frame's bottom at 173.
    const pp::DrawOp* street = printed.FindText("5 Mill Road Unit 2");
    ASSERT_NE(street, nullptr);
    EXPECT_NEAR(street->y, printing::individual::TopOnLine(*street, 161.5, f()), kTol);
    EXPECT_EQ(printed.FindTextContaining("Varevava State"), nullptr);
  }
  // An empty first street line and an empty city begin their lines with a blank.
  w.txtPhysicalPropertyAddress1.SetText("");
  w.txtPhysicalPropertyCity.SetText("");
  // The second street line and the ZIP code still hold the values set before the loop, which is
  // why "Unit 2" and "20707" appear in the texts expected below.
  w.cboCounty.SetText("KENT");
  pp::RecordingTarget printed{printing::WideMargins()};
  PrintInto(printed);
  EXPECT_NE(printed.FindText(" Unit 2"), nullptr);
  EXPECT_NE(printed.FindText(" Kent 20707"), nullptr);
}

TEST_F(OlderPage1Test, QuestionBIsAnsweredInWordsWithoutBoxes) {
  struct Case {
    const char* answer;
    const char* printed;  // nullptr: nothing after the question
  };
  // The answer is matched in any case but printed in one spelling, so "yes" gives "Yes" and "NO"
  // gives "No". An answer that is neither of the two prints nothing, exactly like an empty one.
  for (const Case& c :
       {Case{"Yes", "Yes"}, Case{"yes", "Yes"}, Case{"NO", "No"}, Case{"", nullptr}, Case{"Maybe", nullptr}}) {
    SCOPED_TRACE(c.answer);
    page().cboYesNoF_BusinessConductedVarevava.SetText(c.answer);
    pp::RecordingTarget printed{printing::WideMargins()};
    PrintInto(printed);
    const pp::DrawOp* word = nullptr;
    for (const pp::DrawOp* op : printed.TextOps()) {
      // The word is found by its place at 75 and not by its text. A null result therefore means
      // that nothing at all was printed there, whatever the wording.
      if (printing::individual::Near(op->x, 75 * f().x)) word = op;
    }
    if (c.printed == nullptr) {
      EXPECT_EQ(word, nullptr);
      continue;
    }
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, c.printed);
    EXPECT_TRUE(word->font.bold);
    EXPECT_NEAR(word->font.size, 9.92 * f().font, kTol);
    EXPECT_NEAR(word->y, 177 * f().y, kTol);
  }
}

TEST_F(OlderPage1Test, AnswerBoxesAreCrossedByTheirAnswers) {
  windows::frmPage1& w = page();
  // yesX and noX are the left edges of the two boxes, each 5 wide, and y1 and y2 are their common
  // top and bottom. The first row thus describes boxes from 16 to 21 and from 31 to 36, both
  // between 194 and 199.
  struct Pair {
    ui::ComboBox* combo;
    double yesX, noX, y1, y2;
  };
  // The letters in the combo names are not those of the printed questions.
  // cboYesNoH_FullyDepreciatedExpensedPropertyVarevava answers question F, whose text stands at
  // 226.5, and cboYesNoI_DisposedTransferredAssets answers question G at 241. Match a row by its
  // position, not by the letter.
  const Pair pairs[] = {
      {&w.cboYesNoD_OwnLeaseUsePropertyInVarevava, 16, 31, 194, 199},
      {&w.cboYesNoC_TotalOriginalCostProperty, 175, 189, 202.5, 207.5},
      {&w.cboYesNoH_FullyDepreciatedExpensedPropertyVarevava, 175, 190, 226, 231},
      {&w.cboYesNoPart2H_PropertyReportedReturn, 175, 190, 233, 238},
      {&w.cboYesNoI_DisposedTransferredAssets, 175, 190, 240.5, 245.5},
  };
  struct Case {
    const char* answer;
    bool yes, no;
  };
  // The empty answer matters as much as the other two: both boxes must still be drawn, with
  // neither of them crossed.
  for (const Case& c : {Case{"yes", true, false}, Case{"No", false, true}, Case{"", false, false}}) {
    SCOPED_TRACE(c.answer);
    // All the combos are set before the page is printed, so one page per case serves every pair,
    // and a cross landing in another question's box would show.
    for (const Pair& p : pairs) p.combo->SetText(c.answer);
    pp::RecordingTarget printed{printing::WideMargins()};
    PrintInto(printed);
    const PageFactors fa = f();
    for (const Pair& p : pairs) {
      SCOPED_TRACE(p.combo->Name());
      EXPECT_TRUE(HasBox(printed, p.yesX * fa.x, p.y1 * fa.y, (p.yesX + 5) * fa.x, p.y2 * fa.y));
      EXPECT_TRUE(HasBox(printed, p.noX * fa.x, p.y1 * fa.y, (p.noX + 5) * fa.x, p.y2 * fa.y));
      EXPECT_EQ(Crossed(printed, fa, p.yesX, p.y1, p.yesX + 5, p.y2), c.yes);
      EXPECT_EQ(Crossed(printed, fa, p.noX, p.y1, p.noX + 5, p.y2), c.no);
    }
  }
  // Question D's words stand beside its boxes.
  const PageFactors fa = f();
  // The last case of the loop left all the combos empty, so the words found here are printed
  // whether or not question D has an answer.
  Print();
  bool found = false;
  for (const pp::DrawOp* op : target.FindAllText("Yes")) {
    // "Yes" alone does not identify the text, so the place decides: 22 is one millimetre right of
    // the box that ends at 21, and 194 is that box's top.
    found = found || (printing::individual::Near(op->x, 22 * fa.x) && printing::individual::Near(op->y, 194 * fa.y));
  }
  EXPECT_TRUE(found);
}

TEST_F(OlderPage1Test, CheckMarksFollowTheirBoxes) {
  windows::frmPage1& w = page();
  w.chkAmendedReturn.SetValue(ui::vbChecked);
  // This option is expected to cross the box from 77 to 82, while the box from 27 to 32 in the
  // same row has to stay empty.
  w.optGeneralPartnership.SetValue(true);
  w.chkChangeOfAddress.SetValue(ui::vbChecked);
  w.chkLocationChange.SetValue(ui::vbUnchecked);
  Print();
  const PageFactors fa = f();
  EXPECT_TRUE(Crossed(target, fa, 76, 27, 81, 32));
  EXPECT_FALSE(Crossed(target, fa, 27, 41, 32, 46));
  EXPECT_TRUE(Crossed(target, fa, 77, 41, 82, 46));
  // This box stands just left of its caption, which starts at 30, 63. The location box checked
  // next stands in the same way before the caption at 68, 145.
  EXPECT_TRUE(Crossed(target, fa, 24, 62.5, 29, 67.5));
  // An unticked box has to be drawn all the same, so the box and the missing cross are checked
  // separately.
  EXPECT_TRUE(HasBox(target, 60 * fa.x, 144.5 * fa.y, 65 * fa.x, 149.5 * fa.y));
  EXPECT_FALSE(Crossed(target, fa, 60, 144.5, 65, 149.5));
  // The frame of the location lines runs from 151 to 173, and the divider at 162 splits it into
  // two rows of 11.
  EXPECT_TRUE(HasBox(target, 11 * fa.x, 151 * fa.y, 202 * fa.x, 173 * fa.y));
  EXPECT_TRUE(HasLine(target, 11 * fa.x, 162 * fa.y, 202 * fa.x, 162 * fa.y));
}

TEST_F(OlderPage1Test, FiscalYearDatesPrintOnlyWhenEntered) {
  // Only the start date is entered. The end date is left alone so that one page shows both the
  // printed and the omitted case.
  page().mskStartDate.SetText("07/01/2024");
  Print();
  const PageFactors fa = f();
  // The rules start at the measured end of their captions and not at a fixed place, so a change of
  // caption text or font moves the line and the date with it.
  const double startEnd = printing::EndOf(Text("C. Fiscal year start date"));
  const double endEnd = printing::EndOf(Text("Fiscal year end date"));
  // The gap of 1 after the caption is not scaled, unlike the offset of 4.5 at which the date
  // starts below.
  EXPECT_TRUE(HasLine(target, startEnd + 1, 186 * fa.y, 98 * fa.x, 186 * fa.y, 1e-4));
  EXPECT_TRUE(HasLine(target, endEnd + 1, 186 * fa.y, 194 * fa.x, 186 * fa.y, 1e-4));
  const pp::DrawOp& date = Text("07/01/2024");
  EXPECT_NEAR(date.x, startEnd + 4.5 * fa.x, 1e-4);
  EXPECT_NEAR(date.y, BoldValueTop(185.5, fa), kTol);
  // The end date would start 4.5 scaled millimetres after its caption, so no text of any wording
  // may begin there.
  for (const pp::DrawOp* op : target.TextOps()) {
    EXPECT_FALSE(printing::individual::Near(op->x, endEnd + 4.5 * fa.x, 1e-4)) << op->text;
  }
}

TEST_F(OlderPage1Test, AnEmptyGrossSalesGetsZeroUnlessPrintWithoutNoneIsTicked) {
  ui::MaskEdBox& sales = page().mskTotalGrossSalesPage1;
  for (bool withoutNone : {true, false}) {
    SCOPED_TRACE(withoutNone);
    printing::frmVARNO::Of(program()).chkblankform.SetValue(withoutNone ? ui::vbChecked : ui::vbUnchecked);
    sales.SetText("");
    // The flag is reset after the box is cleared and just before printing, so that a change seen
    // afterwards can only come from the print. Both resets are needed on every pass, because
    // printing itself may write "0" into the box and set the flag.
    t->Return().ReturnChanged = false;
    pp::RecordingTarget printed{printing::WideMargins()};
    PrintInto(printed);
    EXPECT_EQ(sales.Text(), withoutNone ? "" : "0");
    EXPECT_EQ(t->Return().ReturnChanged, !withoutNone);
    const pp::DrawOp* value = nullptr;
    for (const pp::DrawOp* op : printed.TextOps()) {
      // The value is found by its height on the gross sales line at 116.5. Empty texts are passed
      // over, since drawing an empty string there must not count as a printed value.
      if (printing::individual::Near(op->y, BoldValueTop(116.5, f())) && !op->text.empty()) value = op;
    }
    if (withoutNone) {
      EXPECT_EQ(value, nullptr);
    } else {
      ASSERT_NE(value, nullptr);
      // The page shows the box's formatted text, which is read only after printing, when the box
      // already holds its "0".
      EXPECT_EQ(value->text, sales.FormattedText());
      EXPECT_NEAR(value->x, 101.5 * f().x, kTol);
    }
  }
}

TEST_F(OlderPage1Test, AFailureEndsThePageWithPrintErrorOnPageOne) {
  printing::individual::FailingTarget failing(printing::WideMargins());
  // The answer is queued ahead of the print because the error box is raised from within it.
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintForm2Page1Old(program(), failing);
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  // The title was drawn before the failure and "2025" was not, which shows that the page stops at
  // the error and does not go on with the rest.
  EXPECT_NE(failing.FindText("BUSINESS PERSONAL PROPERTY RETURN"), nullptr);
  EXPECT_EQ(failing.FindText("2025"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
