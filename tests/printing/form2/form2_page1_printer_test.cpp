// Form 2 page 1 as printed: the fixed texts in their places and fonts after the factors, the
// values on their rules, the crossed answer boxes, the zero rule of the gross sales, the address
// lines as they are joined, the county in mixed case, the fiscal-year dates and the error report.
#include "printing/form2/form2_page1_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form2_fixture.h"
#include "form2_test_support.h"
#include "individual/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/county_name.h"
#include "printing/print_dialog.h"
#include "shell/program.h"
#include "support/printed_rows.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// The tests fill the window, print page 1 onto a recording target and compare what was drawn with
// design millimetres multiplied by the factors.
class Form2Page1Test : public Form2Fixture {
 protected:
  windows::frmPage1& page() { return windows::frmPage1::Of(program()); }
  void Print() { PrintForm2Page1(program(), target); }
  // The factors come from the target and the portrait frame, not from anything printed, so a test
  // may ask for them before it prints. They also hold for a second target built with the same
  // margins.
  PageFactors f() const { return FrameFactors(target, kPortraitFrame, false); }
  const pp::DrawOp& Text(const std::string& text) const { return TextOp(target, text); }

  // Repeated prints add to the same record. A test that must show that a text or a cross is absent
  // after an earlier print therefore uses a fresh target of its own.
  pp::RecordingTarget target{WideMargins()};
};

TEST_F(Form2Page1Test, FixedTextsStandAtTheirDesignPlacesInTheirFonts) {
  Print();
  const PageFactors fa = f();
  // Both factors have to be below 1, or a place printed without its factor would still match.
  ASSERT_LT(fa.x, 1);
  ASSERT_LT(fa.y, 1);
  const double ff = fa.font;
  // Three rules for font sizes meet in this table. Most sizes scale with the font factor, the 8.5
  // point notes follow the vertical factor, and the two 8.5 point footer texts are not scaled at
  // all. The last two values of a row are bold and italic.
  const testing::PrintedRow rows[] = {
      {"SECTION I - ALL ENTITIES COMPLETE -", 11 * fa.x, 28 * fa.y, 9.3 * ff, true, false},
      {"CHECK HERE IF THIS IS AN AMENDED RETURN", 82 * fa.x, 28 * fa.y, 9.3 * ff, true, false},
      {"1. Check One:", 17 * fa.x, 36 * fa.y, 9.3 * ff, true, false},
      {"SOLE PROPRIETORSHIP", 35 * fa.x, 41.5 * fa.y, 9.3 * ff, true, false},
      {"GENERAL PARTNERSHIP", 84 * fa.x, 41.5 * fa.y, 9.3 * ff, true, false},
      {"2. NAME OF OWNER", 18 * fa.x, 52 * fa.y, 9.3 * ff, true, false},
      {"3. MAILING ADDRESS", 18 * fa.x, 59 * fa.y, 9.3 * ff, true, false},
      {"Check here if this is a change of mailing address", 30 * fa.x, 63 * fa.y, 8.5 * fa.y, false, false},
      {"4. DEPARTMENT ID NUMBER", 18 * fa.x, 78 * fa.y, 9.3 * ff, true, false},
      {"5. FEDERAL EMPLOYER IDENTIFICATION NUMBER", 18 * fa.x, 89.5 * fa.y, 9.3 * ff, true, false},
      {"6. NATURE OF BUSINESS:", 18 * fa.x, 102.5 * fa.y, 9.3 * ff, true, false},
      {"7. TOTAL GROSS SALES", 18 * fa.x, 109 * fa.y, 9.3 * ff, true, false},
      {"WORKERS ASSOCIATED WITH THIS BUSINESS", 18 * fa.x, 117 * fa.y, 9.3 * ff, true, false},
      {"Include an email address below to receive important reminders from the Department of Assessments and "
       "Taxation",
       11 * fa.x, 126 * fa.y, 8.5 * fa.y, false, true},
      {"SECTION II - ALL ENTITIES COMPLETE ", 11 * fa.x, 134 * fa.y, 9.3 * ff, true, false},
      {"A. PLEASE PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY ", 11 * fa.x, 141 * fa.y, 9.3 * ff,
       false, false},
      {"P.O. Boxes are not acceptable.", 14 * fa.x, 145 * fa.y, 9.3 * ff, false, false},
      {"Check here if this is a change of location", 70 * fa.x, 145 * fa.y, 9.3 * ff, false, false},
      {"Street Address/Suite No.", 12.5 * fa.x, 152 * fa.y, 8.68 * ff, true, false},
      {"City/Town,County & Zip Code", 12.5 * fa.x, 163 * fa.y, 8.68 * ff, true, false},
      {"B. Is any business conducted in Varevava?", 11 * fa.x, 177 * fa.y, 8.68 * ff, false, false},
      {"C. Fiscal year start date", 11 * fa.x, 183 * fa.y, 8.68 * ff, false, false},
      {"Fiscal year end date", 100 * fa.x, 183 * fa.y, 8.68 * ff, false, false},
      {"D. Does the business own, lease, or use personal property located in Varevava?", 11 * fa.x, 190 * fa.y,
       8.68 * ff, false, false},
      {"F. Does the business own any fully depreciated and/or expensed personal property located in Varevava?",
       11 * fa.x, 228.5 * fa.y, 8.68 * ff, false, false},
      {"G. If yes, is that property reported on this return?", 11 * fa.x, 235.5 * fa.y, 8.68 * ff, false, false},
      {"H. Has the business disposed of assets or transferred assets in or out of Varevava during the prior year?",
       11 * fa.x, 242.5 * fa.y, 8.68 * ff, false, false},
      {"PPR Form 2 Revised 02/06/2025", 20 * fa.x, 264 * fa.y, 8.5, false, false},
      {"Page 1 of 4 " + program().Deployment.agencyWebAddress, 130 * fa.x, 264 * fa.y, 8.5, false, false},
      {"1100", 200 * fa.x, 265.5 * fa.y, 6.2 * ff, false, false},
  };
  testing::ExpectPrintedRows(target, rows);
  // This text continues item A on the same line, in bold. Its left edge depends on the width of
  // the regular text before it, so only its weight and height on the page are checked.
  EXPECT_TRUE(Text("IN VAREVAVA.").font.bold);
  EXPECT_NEAR(Text("IN VAREVAVA.").y, 141 * fa.y, kTol);
  EXPECT_TRUE(Text("Required in order to correctly credit your account").font.italic);
  EXPECT_NEAR(Text("Required in order to correctly credit your account").x, 26 * fa.x, kTol);
  EXPECT_TRUE(Text("Employer Obligations " + program().Deployment.stateFormsUrl).font.bold);
}

TEST_F(Form2Page1Test, HeadingTextsAreCentredInTheirBands) {
  Print();
  const PageFactors fa = f();
  // x1 and x2 bound the band in which the text is centred. top is the upper edge of the text
  // itself, so no text height is taken off, unlike for values that stand on a rule.
  struct Row {
    std::string text;
    double x1, x2, top, size;
    bool bold;
  };
  const Row rows[] = {
      {"BUSINESS PERSONAL PROPERTY RETURN", 11, 169, 13, 11.16, true},
      {"2025", 169, 202, 13, 11.78, true},
      {"Form 2", 169, 202, 18, 11.78, true},
      {"Due April 15th", 169, 202, 24, 8.68, true},
      {"Date Received", 169, 202, 31, 8.68, false},
      {"by Department", 169, 202, 34, 8.68, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const pp::DrawOp& op = Text(r.text);
    const double size = r.size * fa.font;
    const double width = WidthMm(Arial(size, r.bold), r.text);
    // The band from 169 to 202 has its centre at 185.5, so a 10 mm text starts at (185.5 - 5) *
    // fa.x = 180.5 * fa.x. The width is measured in the scaled font and is then scaled once more
    // with the position, which the expected value has to repeat.
    EXPECT_NEAR(op.x, (r.x1 + (r.x2 - r.x1) / 2 - width / 2) * fa.x, 1e-4);
    EXPECT_NEAR(op.y, r.top * fa.y, kTol);
    EXPECT_NEAR(op.font.size, size, kTol);
    EXPECT_EQ(op.font.bold, r.bold);
  }
  // The two address lines of the agency follow the title on the lines below it.
  const pp::DrawOp& agency = Text("VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION BUSINESS");
  EXPECT_FALSE(agency.font.bold);
  // Only the order down the page is checked for the agency's lines, y growing towards the foot of
  // the sheet.
  EXPECT_GT(agency.y, Text("BUSINESS PERSONAL PROPERTY RETURN").y);
  EXPECT_GT(Text("SERVICES DIVISION P.O. BOX 17052 Baltimore, Varevava 21297-1052").y, agency.y);
}

TEST_F(Form2Page1Test, YearBoxIsHeavyAndTheFormIsRuledAfterIt) {
  Print();
  const PageFactors fa = f();
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  // The year box is taken as the first box drawn, so the list must not be empty before front() is
  // used.
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(boxes.front()->x, 169 * fa.x, kTol);
  EXPECT_NEAR(boxes.front()->y2, 48 * fa.y, kTol);
  EXPECT_EQ(boxes.front()->drawWidth, 5);
  EXPECT_TRUE(HasLine(target, 169 * fa.x, 30 * fa.y, 202 * fa.x, 30 * fa.y));
  EXPECT_TRUE(HasBox(target, 11 * fa.x, 151 * fa.y, 202 * fa.x, 173 * fa.y));
  EXPECT_TRUE(HasLine(target, 11 * fa.x, 162 * fa.y, 202 * fa.x, 162 * fa.y));
  struct Rule {
    double x1, x2, y;
  };
  // The value rules run from 101 to 196, except the email rule, which starts at the left edge of
  // the form. The values themselves are placed half a millimetre above these rules and half a
  // millimetre in from their left ends.
  for (const Rule& r :
       {Rule{101, 196, 55.5}, Rule{101, 196, 66}, Rule{101, 196, 74}, Rule{101, 196, 85}, Rule{101, 196, 95},
        Rule{101, 196, 105}, Rule{101, 196, 112}, Rule{101, 196, 120}, Rule{11, 196, 133.5}}) {
    SCOPED_TRACE(r.y);
    EXPECT_TRUE(HasLine(target, r.x1 * fa.x, r.y * fa.y, r.x2 * fa.x, r.y * fa.y));
  }
  // The heavy pen belongs to the year box alone. If the width were not set back after it, the
  // answer boxes and the location frame would come out at 5 as well.
  for (const pp::DrawOp* box : boxes) {
    if (box != boxes.front()) {
      EXPECT_EQ(box->drawWidth, 4);
    }
  }
}

TEST_F(Form2Page1Test, SectionIValuesPrintBoldOnTheirRulesUnshrunk) {
  windows::frmPage1& w = page();
  const std::string longName(45, 'N');  // past its rule, still on the sheet
  w.txtNameOfBusiness.SetText(longName);
  w.txtDepartmentIDNumber.SetText("P12345678");
  w.txtFedEmpIDNo.SetText("52-1234567");
  w.txtNatureOfBusinessPage1.SetText("Consulting");
  w.mskTotalGrossSalesPage1.SetText("1234567");
  w.txtWorkersAssociatedWithThisBusiness.SetText("3");
  w.txtEmailAddress.SetText("owner@example.com");
  Print();
  const PageFactors fa = f();
  struct Row {
    std::string text;
    double x, lineY;
  };
  // lineY is the rule's place less 0.5, so the name stands on 55 above the rule at 55.5. The gross
  // sales are entered as bare digits and expected with the dollar sign and separators of the
  // formatted text.
  const Row rows[] = {{longName, 101.5, 55},           {"P12345678", 101.5, 84.5},   {"52-1234567", 101.5, 94.5},
                      {"Consulting", 101.5, 104.5},    {"$1,234,567", 101.5, 111.5}, {"3", 101.5, 119.5},
                      {"owner@example.com", 11.5, 133}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const pp::DrawOp& op = Text(r.text);
    EXPECT_NEAR(op.x, r.x * fa.x, kTol);
    EXPECT_NEAR(op.y, BoldValueTop(r.lineY, fa), kTol);
    // The full 9 points times the vertical factor show that the long name was not fitted to its
    // rule, which ends at 196.
    EXPECT_NEAR(op.font.size, 9 * fa.y, kTol);
    EXPECT_TRUE(op.font.bold);
  }
  // A non-empty gross sales is printed as formatted and never changed.
  EXPECT_EQ(w.mskTotalGrossSalesPage1.Text(), "1234567");

  // A name too long for the sheet is fitted to the printable area's edge.
  const std::string tooLong(80, 'N');
  w.txtNameOfBusiness.SetText(tooLong);
  // This second print goes onto the same target. Looking up the 80-letter name is still
  // unambiguous, since the first print held the 45-letter one.
  Print();
  const pp::DrawOp& fitted = Text(tooLong);
  EXPECT_NEAR(fitted.x, 101.5 * fa.x, kTol);
  EXPECT_LT(fitted.font.size, 9 * fa.y);
  // 203.2 mm is 8 inches, the edge of what the printer can reach. It is a place on the sheet and
  // not a design place, so it takes no factor.
  EXPECT_LE(fitted.x + WidthMm(fitted.font, tooLong), 203.2 + kTol);
}

TEST_F(Form2Page1Test, EmptyGrossSalesPrintsZeroAndKeepsItUnlessPrintWithoutNone) {
  const PageFactors fa = f();
  // Printing writes a zero into the empty box. With tracking off, that write must not mark the
  // return as changed, which is checked after the print.
  program().Return().TrackingEnabled = false;  // as the print job has it
  Print();
  const pp::DrawOp& zero = Text("$0");
  EXPECT_NEAR(zero.x, 101.5 * fa.x, kTol);
  EXPECT_NEAR(zero.y, BoldValueTop(111.5, fa), kTol);
  // The zero is kept in the box as plain "0", while the page shows it formatted as "$0".
  EXPECT_EQ(page().mskTotalGrossSalesPage1.Text(), "0");
  EXPECT_FALSE(program().Return().ReturnChanged);

  // The first print left "0" in the box, so it is emptied again. Otherwise the second print would
  // meet a filled box and prove nothing about empty ones.
  page().mskTotalGrossSalesPage1.SetText("");
  frmVARNO::Of(program()).chkblankform.SetValue(ui::vbChecked);
  // A fresh target is needed because the first one already holds a "$0".
  pp::RecordingTarget blank(WideMargins());
  PrintForm2Page1(program(), blank);
  EXPECT_EQ(blank.FindText("$0"), nullptr);
  EXPECT_EQ(page().mskTotalGrossSalesPage1.Text(), "");
}

TEST_F(Form2Page1Test, AnswerBoxesAreCrossedForTheAnswersGiven) {
  windows::frmPage1& w = page();
  w.chkAmendedReturn.SetValue(ui::vbChecked);
  w.optGeneralPartnership.SetValue(true);
  w.chkChangeOfAddress.SetValue(ui::vbChecked);
  // The letters in the control names are not those on the page: F_ answers question B, C_ answers
  // E, H_ answers F, Part2H_ answers G and I_ answers H, while D_ answers D. The texts vary on
  // purpose: "yes" and "YES" both count, a single "Y" does not, and an empty answer crosses
  // neither box.
  w.cboYesNoF_BusinessConductedVarevava.SetText("yes");
  w.cboYesNoD_OwnLeaseUsePropertyInVarevava.SetText("No");
  w.cboYesNoC_TotalOriginalCostProperty.SetText("YES");
  w.cboYesNoH_FullyDepreciatedExpensedPropertyVarevava.SetText("Y");
  w.cboYesNoPart2H_PropertyReportedReturn.SetText("");
  w.cboYesNoI_DisposedTransferredAssets.SetText("no");
  Print();
  const PageFactors fa = f();
  // The corners are design millimetres and span 5 mm each way in all the rows below.
  struct Square {
    const char* what;
    double x1, y1, x2, y2;
    bool crossed;
  };
  // The "no" boxes start at 189 for questions B, D and E but at 190 for F, G and H, so the two
  // columns are not quite in line.
  const Square squares[] = {
      {"amended", 76, 27, 81, 32, true},
      {"sole", 27, 41, 32, 46, false},
      {"partnership", 77, 41, 82, 46, true},
      {"mailing change", 24, 62.5, 29, 67.5, true},
      {"location change", 62, 144.5, 67, 149.5, false},
      {"B yes", 175, 177, 180, 182, true},
      {"B no", 189, 177, 194, 182, false},
      {"D yes", 175, 190, 180, 195, false},
      {"D no", 189, 190, 194, 195, true},
      {"E yes", 175, 202.5, 180, 207.5, true},
      {"E no", 189, 202.5, 194, 207.5, false},
      {"F yes (a single Y)", 175, 228, 180, 233, false},
      {"F no", 190, 228, 195, 233, false},
      {"G yes (empty)", 175, 235, 180, 240, false},
      {"G no", 190, 235, 195, 240, false},
      {"H yes", 175, 242.5, 180, 247.5, false},
      {"H no", 190, 242.5, 195, 247.5, true},
  };
  for (const Square& s : squares) {
    SCOPED_TRACE(s.what);
    // The empty square must be there whether or not it is crossed. HasBox takes places on the
    // sheet, so the factors are applied here, while Crossed is given the design corners together
    // with the factors.
    EXPECT_TRUE(HasBox(target, s.x1 * fa.x, s.y1 * fa.y, s.x2 * fa.x, s.y2 * fa.y));
    EXPECT_EQ(Crossed(target, fa, s.x1, s.y1, s.x2, s.y2), s.crossed);
  }
}

TEST_F(Form2Page1Test, SoleProprietorshipCrossesOnlyItsOwnBox) {
  const PageFactors fa = f();
  // Both buttons are cleared first, so the result does not depend on which one the window starts
  // with, and a page with neither box crossed is covered too.
  page().optSoleProprietorship.SetValue(false);
  page().optGeneralPartnership.SetValue(false);
  pp::RecordingTarget neither(WideMargins());
  PrintForm2Page1(program(), neither);
  EXPECT_FALSE(Crossed(neither, fa, 27, 41, 32, 46));
  EXPECT_FALSE(Crossed(neither, fa, 77, 41, 82, 46));
  page().optSoleProprietorship.SetValue(true);
  Print();
  EXPECT_TRUE(Crossed(target, fa, 27, 41, 32, 46));
  EXPECT_FALSE(Crossed(target, fa, 77, 41, 82, 46));
}

TEST_F(Form2Page1Test, AddressLinesJoinTheirPartsAsTheFormDoes) {
  // The same five parts fill the mailing address and, for the street lines, the location. One case
  // can therefore show how differently the two are joined.
  struct Case {
    const char* what;
    std::string address1, address2, city, state, zip;
    std::string mailingFirst, mailingSecond, locationFirst;
  };
  // A filled part brings a space of its own after the comma and space, hence the two spaces in
  // "Towson,  VV 21204". Without a state the line becomes "Towson,  21204", and with no parts at
  // all ", " remains. An empty second street line drops the comma from the mailing address but not
  // from the location, which prints as "12 Main St, ".
  const Case cases[] = {
      {"both lines", "12 Main St", "Suite 4", "Towson", "VV", "21204", "12 Main St,  Suite 4", "Towson,  VV 21204",
       "12 Main St,  Suite 4"},
      {"one line", "12 Main St", "", "Towson", "", "21204", "12 Main St", "Towson,  21204", "12 Main St, "},
      {"nothing", "", "", "", "", "", "", ", ", ", "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    windows::frmPage1& w = page();
    w.txtAddress1.SetText(c.address1);
    w.txtAddress2.SetText(c.address2);
    w.txtMailingAddressCity.SetText(c.city);
    w.txtMailingAddressState.SetText(c.state);
    w.txtMailingAddressZipCode.SetText(c.zip);
    w.txtPhysicalPropertyAddress1.SetText(c.address1);
    w.txtPhysicalPropertyAddress2.SetText(c.address2);
    // This target hides the fixture's program of the same name inside the loop; program() still
    // reaches the program. A target for each case keeps the lines of earlier cases out of the
    // search.
    pp::RecordingTarget t(WideMargins());
    PrintForm2Page1(program(), t);
    const PageFactors fa = f();
    auto textOnLine = [&](double x, double lineY) -> std::string {
      for (const pp::DrawOp* op : t.TextOps()) {
        if (op->font.bold && Near(op->x, x * fa.x) && Near(op->y, TopOnLine(*op, lineY, fa), 1e-4) &&
            op->font.size <= 9 * fa.y + kTol) {
          return op->text;
        }
      }
      return "<none>";
    };
    // With both street lines empty there is no first mailing line to look for. The other two lines
    // still print their comma and are checked in all cases.
    if (!c.mailingFirst.empty()) {
      EXPECT_EQ(textOnLine(101.5, 65.5), c.mailingFirst);
    }
    EXPECT_EQ(textOnLine(101.5, 73.5), c.mailingSecond);
    EXPECT_EQ(textOnLine(11.5, 161.5), c.locationFirst);
  }
}

TEST_F(Form2Page1Test, LongAddressLinesShrinkToTheirRules) {
  page().txtAddress1.SetText(std::string(120, 'W'));
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& op = Text(std::string(120, 'W'));
  EXPECT_LT(op.font.size, 9 * fa.y);
  // Widths are recorded in points, 72 to the inch of 25.4 mm. The room is the rule less its
  // half-millimetre inset, 196 - 101.5 = 94.5 mm before scaling. Unlike the owner's name, an
  // address line may not run past its rule.
  EXPECT_LE(op.widthPt / 72 * 25.4, (196 - 101.5) * fa.x + kTol);
}

TEST_F(Form2Page1Test, CountyNamesTurnToMixedCase) {
  struct Case {
    const char* county;
    const char* printed;
  };
  // A typographic apostrophe is turned into a plain one, and "PRINCE GEORGE" gains its missing
  // ending. A name that is not recognised gives an empty text and is not passed through as
  // entered.
  const Case cases[] = {
      {"ALLEGANY", "Allegany"},
      {"prince george's", "Prince George's"},
      {"PRINCE GEORGE\u2019S", "Prince George's"},
      {"PRINCE GEORGE", "Prince George's"},
      {"QUEEN ANNE\u2019S", "Queen Anne's"},
      {"ST. MARY'S", "St. Mary's"},
      {"BALTIMORE COUNTY", "Baltimore County"},
      {"WORCESTER", "Worcester"},
      {"Kent Island", "Kent Island"},
      {"ATLANTIS", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.county);
    EXPECT_EQ(CountyInTitleCase(c.county), c.printed);
  }
}

TEST_F(Form2Page1Test, LocationSecondLineUsesTheTownOrElseTheCityWithTheCountyInMixedCase) {
  windows::frmPage1& w = page();
  w.txtPhysicalPropertyCity.SetText("Upper Marlboro");
  w.cboCounty.SetText("PRINCE GEORGE\u2019S");
  w.txtPhysicalPropertyZipcode.SetText("20772");
  Print();
  // No town has been chosen yet, so the city is used. The parts are joined by a comma and two
  // spaces.
  EXPECT_NE(target.FindText("Upper Marlboro,  Prince George's,  20772"), nullptr);

  // The city is still filled in, so this shows that the town takes precedence. The unknown county
  // leaves its place empty between the commas, and the line is not closed up.
  w.cboIncorpTown.SetText("BOWIE");
  w.cboCounty.SetText("ATLANTIS");
  pp::RecordingTarget town(WideMargins());
  PrintForm2Page1(program(), town);
  EXPECT_NE(town.FindText("BOWIE,  ,  20772"), nullptr);
}

TEST_F(Form2Page1Test, FiscalYearDatesPrintOnlyWhenEntered) {
  windows::frmPage1& w = page();
  w.mskStartDate.SetText("07/01/2024");
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& label = Text("C. Fiscal year start date");
  // Rule and date are placed after the label's printed end, so that end is worked out from the
  // recorded width, in points, and not from a design place.
  const double endA = label.x + label.widthPt / 72 * 25.4;
  EXPECT_TRUE(HasLine(target, endA + 1, 186 * fa.y, 98 * fa.x, 186 * fa.y, 1e-4));
  const pp::DrawOp& date = Text("07/01/2024");
  // The inset of 4.5 mm is scaled, while the gap of 1 mm before the rule is not. The date stands
  // on 185.5, half a millimetre above its rule.
  EXPECT_NEAR(date.x, endA + 4.5 * fa.x, 1e-4);
  EXPECT_NEAR(date.y, BoldValueTop(185.5, fa), kTol);
  // The end date box shows only its mask: its rule, and no text after the label.
  const pp::DrawOp& endLabel = Text("Fiscal year end date");
  const double endB = endLabel.x + endLabel.widthPt / 72 * 25.4;
  EXPECT_TRUE(HasLine(target, endB + 1, 186 * fa.y, 160 * fa.x, 186 * fa.y, 1e-4));
  // An empty date would show up as a text starting where the entered one does, so all the texts on
  // the page are checked against that x.
  for (const pp::DrawOp* op : target.TextOps()) {
    EXPECT_FALSE(Near(op->x, endB + 4.5 * fa.x, 1e-4)) << op->text;
  }
}

TEST_F(Form2Page1Test, QuestionENoteAndItsSignatureRule) {
  Print();
  const PageFactors fa = f();
  const pp::DrawOp& sign = Text("   Sign or initial here");
  EXPECT_TRUE(sign.font.bold);
  EXPECT_NEAR(Text("Required").x, 142 * fa.x, kTol);
  EXPECT_NEAR(Text("Required").y, sign.y, kTol);
  const double endC = sign.x + sign.widthPt / 72 * 25.4;
  // The signature rule has no fixed design height: it lies half a scaled millimetre above the
  // bottom of the bold text before it, so it moves with that text.
  const double ruleY = sign.y + sign.heightPt / 72 * 25.4 - 0.5 * fa.y;
  EXPECT_TRUE(HasLine(target, endC + 2, ruleY, 138 * fa.x, ruleY, 1e-4));
  EXPECT_NE(target.FindTextContaining("answered \u201cNo\u201d and you reported property on the previous year\u2019s"),
            nullptr);
  // "Yes" is printed once for each question in page order, B, D and then E, so index 2 is question
  // E. Its top is level with the answer boxes at 202.5.
  EXPECT_NEAR(target.FindAllText("Yes")[2]->y, 202.5 * fa.y, kTol);
}

TEST_F(Form2Page1Test, ADrawingErrorEndsThePageWithItsReport) {
  FailingTarget failing(WideMargins());
  // The box opens inside the print call, so its answer has to be scripted beforehand.
  dialogs.AnswerMsgBox(ui::vbOK);
  PrintForm2Page1(program(), failing);
  ASSERT_EQ(dialogs.BoxCount(), 1);
  EXPECT_EQ(dialogs.LastBox().title, "Print Error");
  EXPECT_EQ(dialogs.LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(dialogs.LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  EXPECT_NE(failing.FindText("BUSINESS PERSONAL PROPERTY RETURN"), nullptr);
  // The title was drawn before the failure and "Form 2" was not. This shows that printing stops at
  // the error and does not carry on with the rest of the page.
  EXPECT_EQ(failing.FindText("Form 2"), nullptr);
}

TEST_F(Form2Page1Test, AFullSizePrintableAreaKeepsFactorOne) {
  pp::VirtualPrinter large;
  // At 9 by 12 inches, 228.6 by 304.8 mm with no offsets, the sheet is larger than the form. The
  // factors must stop at 1 and not enlarge it, so texts stand exactly at their design places and
  // sizes.
  large.pageWidthInches = 9;
  large.pageHeightInches = 12;
  large.offsetXInches = 0;
  large.offsetYInches = 0;
  pp::RecordingTarget big(large);
  PrintForm2Page1(program(), big);
  EXPECT_NEAR(TextOp(big, "2. NAME OF OWNER").x, 18, kTol);
  EXPECT_NEAR(TextOp(big, "2. NAME OF OWNER").y, 52, kTol);
  EXPECT_NEAR(TextOp(big, "2. NAME OF OWNER").font.size, 9.3, kTol);
}

}  // namespace
}  // namespace varno::printing::individual
