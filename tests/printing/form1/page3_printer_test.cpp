// Form 1 page 3 as printed: the year box and department ID, the Section V heading and the
// attestation, the two signature blocks with their labels, their rules on the lines below the
// labels and their values ending on those rules at 9 points whatever the factors, the
// instructions and the footer.
#include "printing/form1/page3_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSectionV.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/printer_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using corporate::SignatureBlock;

// The horizontal rules that start and end at these design x values, in drawing order.
std::vector<const pp::DrawOp*> RulesBetween(const pp::RecordingTarget& target, const PageFactors& f, double x1,
                                            double x2) {
  // The lines are collected in the order they were drawn. The tests rely on this: where both
  // signature blocks have a rule between the same x values, index 0 is block A and index 1 is
  // block B.
  std::vector<const pp::DrawOp*> found;
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    // Comparing the two y values keeps out slanted lines. The height itself is left open, since it
    // is what the callers go on to check.
    if (std::abs(op->x - x1 * f.x) < kTol && std::abs(op->x2 - x2 * f.x) < kTol && std::abs(op->y - op->y2) < kTol) {
      found.push_back(op);
    }
  }
  return found;
}

// Non-empty texts whose top lies between two heights.
std::set<std::string> TextsBetween(const pp::RecordingTarget& target, double top, double bottom) {
  // A set drops duplicates and order, so this tells which texts appear in the band but not how
  // often. Both limits are exclusive: a text standing exactly at the top or bottom height is left
  // out.
  std::set<std::string> texts;
  for (const pp::DrawOp* op : target.TextOps()) {
    if (!op->text.empty() && op->y > top && op->y < bottom) texts.insert(op->text);
  }
  return texts;
}

class Page3PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // Cleared after the program has started, so that starting it cannot be what leaves the flag
    // set.
    t->Return().ReturnChanged = false;
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  corporate::frmSectionV& page() { return t->Windows().WindowAs<corporate::frmSectionV>("frmSectionV"); }

  // Expects nine entries in the order name, date, first and second address line, city, state, zip
  // code, e-mail and phone. A shorter list would be read past its end, so a blank field must be
  // passed as an empty string.
  static void Fill(SignatureBlock& b, const std::vector<std::string>& v) {
    b.txtName.SetText(v[0]);
    b.mskDate.SetText(v[1]);
    b.txtAddress1.SetText(v[2]);
    b.txtAddress2.SetText(v[3]);
    b.txtCity.SetText(v[4]);
    b.txtState.SetText(v[5]);
    b.txtZipCode.SetText(v[6]);
    b.txtEmailAddress.SetText(v[7]);
    b.mskPhoneNumber.SetText(v[8]);
  }

  testing::TestProgram t;
};

TEST_F(Page3PrinterTest, FixedTextsStandWhereTheFormPutsThem) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page3(t.program(), target);
  const PageFactors f = FactorsOf(target);
  // Both factors must be below 1 here. Otherwise a position or size printed without its factor
  // would still match the table.
  ASSERT_LT(f.x, 1);
  ASSERT_LT(f.y, 1);
  const double ff = f.font;
  const pp::FontSpec year = Arial(10.54 * ff, true);
  using Row = testing::PrintedRow;
  // The heading and footer have fixed design heights. The rows with -1 for y belong to lines that
  // follow one another down the page, so the table gives no height for them and the comparisons
  // after it settle their order.
  const Row rows[] = {
      {"2025", (168 + 15.5 - WidthMm(year, "2025") / 2) * f.x, 6 * f.y, 10.54 * ff, true},
      {"Form 1", (168 + 15.5 - WidthMm(year, "Form 1") / 2) * f.x, 11 * f.y, 10.54 * ff, true},
      {"Department ID #", 11 * f.x, 29.5 * f.y, 8.68 * ff, true},
      {"D01234567", 36 * f.x, (33 - HeightMm(Arial(9 * f.y, true))) * f.y, 9 * f.y, true},
      {"SECTION V – ALL BUSINESS ENTITIES COMPLETE", 11 * f.x, -1, 10.54 * ff, true},
      {"A.", 11 * f.x, -1, 9.3 * ff, true},
      {"Corporate Officer or Principal of Entity:", 30 * f.x, -1, 9.3 * ff, true},
      {"B.", 11 * f.x, -1, 9.3 * ff, true},
      {"Firm or individual, other than taxpayer, preparing this Annual Report/Personal Property Return", 30 * f.x, -1,
       9.3 * ff, true},
      {"Print Name", 11 * f.x, -1, 8.68 * ff, true},
      {"X Signature", 90 * f.x, -1, 8.68 * ff, true},
      {"Date", 170 * f.x, -1, 8.68 * ff, true},
      {"Mailing Address", 11 * f.x, -1, 8.68 * ff, true},
      {"Email Address", 11 * f.x, -1, 8.68 * ff, true},
      {"Phone Number", 144 * f.x, -1, 8.68 * ff, true},
      {"PLEASE BE SURE TO SIGN THIS ANNUAL REPORT TO AVOID REJECTION BY THE DEPARTMENT", 23 * f.x, -1, 9.92 * ff, true},
      {"PLEASE MAKE CHECK PAYABLE TO DEPT. OF ASSESSMENTS & TAXATION. PLEASE INCLUDE YOUR DEPT.", 15 * f.x, -1,
       9.92 * ff, true},
      {"ID# ON THE CHECK.", 87 * f.x, -1, 9.92 * ff, true},
      {"If filing by mail, please return with applicable filing fee to:", 58 * f.x, -1, 9.92 * ff, true},
      {"Department of Assessments and Taxation, Business Services Unit", 54 * f.x, -1, 9.92 * ff, true},
      {t->Deployment.agencyPostalBoxAddress, 68 * f.x, -1, 9.92 * ff, true},
      {"File Online: " + t->Deployment.onlineFilingUrl, 62 * f.x, -1, 9.92 * ff, true},
      {t->Deployment.agencyGeneralPhone + " • Email: " + t->Deployment.agencyCustomerServiceEmail, 73 * f.x, -1,
       9.92 * ff, true},
      {"TPS Form 1 revised 02/06/2025", 11 * f.x, 255 * f.y, 9.3 * ff, false},
      {t->Deployment.agencyWebAddress, 95 * f.x, 255 * f.y, 9.3 * ff, false},
      {"Page 3 of 8", 170 * f.x, 255 * f.y, 9.3 * ff, false},
      {"1100", 7.5 * f.x, 260.5 * f.y, 9.3 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  // Block B's labels come below block A's; the instructions below both.
  EXPECT_EQ(target.FindAllText("Print Name").size(), 2u);
  // Together these four comparisons fix the sequence: the heading of block A, its labels, the
  // heading of block B, its labels, the instructions, and then the footer at 255. Index 0 is the
  // first block drawn and index 1 the second.
  EXPECT_LT(target.FindText("A.")->y, target.FindAllText("Print Name")[0]->y);
  EXPECT_LT(target.FindAllText("Phone Number")[0]->y, target.FindText("B.")->y);
  EXPECT_LT(target.FindAllText("Phone Number")[1]->y, target.FindText("ID# ON THE CHECK.")->y);
  EXPECT_LT(target.FindText("ID# ON THE CHECK.")->y, 255 * f.y);

  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  // The year box is the single box of this page. Any square added to the form would have to be
  // allowed for here.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0]->x, 168 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y, 5 * f.y, kTol);
  EXPECT_NEAR(boxes[0]->x2, 199 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y2, 21 * f.y, kTol);
  EXPECT_EQ(boxes[0]->drawWidth, 5);
  // The rule under the department ID lies at design height 33, the same line on which the ID's
  // text ends in the table above.
  const auto idRule = RulesBetween(target, f, 36, 76);
  ASSERT_EQ(idRule.size(), 1u);
  EXPECT_NEAR(idRule[0]->y, 33 * f.y, kTol);
  EXPECT_EQ(idRule[0]->drawWidth, 4);
  ASSERT_EQ(target.Pages().size(), 1u);
}

// Six lines from x 11 at 9.3 points, one under the other, after the heading and a blank line; the
// last ends with the federal agency's beneficial-ownership address.
TEST_F(Page3PrinterTest, AttestationRunsSixLinesUnderTheHeading) {
  pp::RecordingTarget target;
  PrintForm1Page3(t.program(), target);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* first = target.FindTextContaining("By signing this form below");
  ASSERT_NE(first, nullptr);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the line begins with this text and nothing is printed before it.
  EXPECT_EQ(
      first->text.rfind("By signing this form below, you declare and attest, under penalty of perjury, and pursuant to "
                        "Tax-Property Article §1-201",
                        0),
      0u);
  const pp::DrawOp* heading = target.FindText("SECTION V – ALL BUSINESS ENTITIES COMPLETE");
  ASSERT_NE(heading, nullptr);
  // The attestation is in regular weight, so its line height is measured without bold. The
  // heading's height below is measured in bold at its own size.
  const double line = HeightMm(Arial(9.3 * f.font, false));
  // The first line starts below the heading's own height plus one blank line, and that blank line
  // has the height of the 9.3 point text, not of the heading.
  EXPECT_NEAR(first->y, heading->y + HeightMm(Arial(10.54 * f.font, true)) + line, kTol);
  const auto texts = target.TextOps();
  // Finds where the first line stands in the drawing order by comparing pointers, which works
  // because both searches point to the same recorded texts. The five texts after it must be the
  // rest of the paragraph.
  size_t i = 0;
  while (texts[i] != first) ++i;
  ASSERT_LT(i + 5, texts.size());
  for (size_t k = 0; k < 6; ++k) {
    const pp::DrawOp* op = texts[i + k];
    EXPECT_NEAR(op->x, 11 * f.x, kTol);
    EXPECT_NEAR(op->y, first->y + k * line, kTol);
    EXPECT_NEAR(op->font.size, 9.3 * f.font, kTol);
    EXPECT_FALSE(op->font.bold);
    // The right limit is the full design width of 212 after scaling, so a line that is too long
    // for the sheet fails with its text in the message.
    EXPECT_LE(op->x + op->widthPt / 72 * 25.4, 212 * f.x) << op->text;
  }
  const std::string& last = texts[i + 5]->text;
  const std::string& url = t->Deployment.beneficialOwnershipUrl;
  // Must come before the subtraction. The sizes are unsigned, so a last line shorter than the
  // address would otherwise give a huge start position for substr.
  ASSERT_GE(last.size(), url.size());
  EXPECT_EQ(last.substr(last.size() - url.size()), url);
}

// Every value of both blocks ends on its own rule, the rule on the line just below its label line,
// bold at 9 points on a full-size and on a shrunken page alike.
TEST_F(Page3PrinterTest, BlockValuesEndOnTheirRulesAtNinePoints) {
  Fill(page().officer, {"Olive Officer", "03/14/2026", "1 Main St", "Suite 4", "Annapolis", "VV", "21401",
                        "olive@firm.example", "5550104400"});
  // The second address line is empty here, and the expected text is "9 Side Rd Dover DE 19901"
  // with a single blank between street and city, so an empty part must not leave a double one.
  Fill(page().preparer,
       {"Pat Preparer", "04/01/2026", "9 Side Rd", "", "Dover", "DE", "19901", "pat@cpa.example", "5550107700"});
  struct Value {
    std::string officer, preparer;
    double x;                // design x of the value
    double ruleX1, ruleX2;   // its rule
    const char* labelAbove;  // the label whose line the rule stands under
  };
  // The address is one joined text on one rule. The phone numbers go in as ten digits and come out
  // in their mask: "5550104400" prints as "(555) 010-4400".
  const Value values[] = {
      {"Olive Officer", "Pat Preparer", 31, 31, 87, "Print Name"},
      {"03/14/2026", "04/01/2026", 179, 179, 200, "Date"},
      {"1 Main St Suite 4 Annapolis VV 21401", "9 Side Rd Dover DE 19901", 42, 42, 200, "Mailing Address"},
      {"olive@firm.example", "pat@cpa.example", 38, 38, 141, "Email Address"},
      {"(555) 010-4400", "(555) 010-7700", 170, 170, 200, "Phone Number"},
  };
  t->Return().ReturnChanged = false;
  for (const pp::VirtualPrinter& printer : {pp::VirtualPrinter{}, WideMargins()}) {
    pp::RecordingTarget target(printer);
    PrintForm1Page3(t.program(), target);
    const PageFactors f = FactorsOf(target);
    const pp::FontSpec labelFont = Arial(8.68 * f.font, true);
    // The size is a plain 9 with no factor, unlike the department ID on this page, which is 9 *
    // f.y. The values therefore keep their size while the positions around them shrink.
    const double nineHigh = HeightMm(Arial(9, true));
    for (const Value& v : values) {
      SCOPED_TRACE(v.officer);
      const auto rules = RulesBetween(target, f, v.ruleX1, v.ruleX2);
      const auto labels = target.FindAllText(v.labelAbove);
      // Two rules and two labels, one for each block, have to be there before the loop indexes
      // them. A third line with the same ends would make the pairing by index wrong.
      ASSERT_EQ(rules.size(), 2u);
      ASSERT_EQ(labels.size(), 2u);
      const std::string texts[] = {v.officer, v.preparer};
      for (int block = 0; block < 2; ++block) {
        // The rule lies one line of the label's font below the label's top. That height is
        // measured on the reduced font and added as it is, with no further factor.
        EXPECT_NEAR(rules[block]->y, labels[block]->y + HeightMm(labelFont), kTol);
        EXPECT_EQ(rules[block]->drawWidth, 4);
        const pp::DrawOp* op = target.FindText(texts[block]);
        ASSERT_NE(op, nullptr) << texts[block];
        EXPECT_NEAR(op->x, v.x * f.x, kTol);
        // The top of the value plus the height of a 9 point bold line must reach the rule. The
        // text is therefore placed upwards from the rule, and a larger font would move its top and
        // not its foot.
        EXPECT_NEAR(op->y + nineHigh, rules[block]->y, kTol);
        EXPECT_NEAR(op->font.size, 9, kTol);
        EXPECT_TRUE(op->font.bold);
      }
    }
    // The signature's rule stays empty.
    const auto signature = RulesBetween(target, f, 112, 167);
    ASSERT_EQ(signature.size(), 2u);
    for (const pp::DrawOp* op : target.TextOps()) {
      // A text is on the signature's rule when it starts between 112 and 167 and a 9 point line
      // from its top would end there. The left limit is widened by the tolerance so that a text
      // starting exactly at 112 is not missed through rounding.
      const bool onSignatureRule = op->x >= 112 * f.x - kTol && op->x < 167 * f.x &&
                                   std::abs(op->y + nineHigh - signature[0]->y) < kTol;
      EXPECT_FALSE(onSignatureRule && !op->text.empty()) << op->text;
    }
  }
  // The flag was cleared after the boxes were filled, so it would now show a change made by either
  // of the two printings.
  EXPECT_FALSE(t->Return().ReturnChanged);
  EXPECT_EQ(page().officer.txtName.Text(), "Olive Officer");
}

// An empty date prints nothing on its rule; the phone prints whatever its box holds, and neither
// is shrunk.
TEST_F(Page3PrinterTest, DateOnlyWhenFilledPhoneAlways) {
  struct Case {
    const char* date;
    const char* phone;
    const char* datePrinted;  // nullptr: nothing at the date's place
    const char* phonePrinted;
  };
  // An untouched date is left out, but one with a single digit prints with its open places,
  // "1_/__/____". The phone prints in all three cases, even as a bare mask.
  const Case cases[] = {
      {"", "", nullptr, "(___) ___-____"},
      {"12/31/2025", "555", "12/31/2025", "(555) ___-____"},
      {"1", "5550104400", "1_/__/____", "(555) 010-4400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("date ") + c.date + ", phone " + c.phone);
    page().officer.mskDate.SetText(c.date);
    page().officer.mskPhoneNumber.SetText(c.phone);
    pp::RecordingTarget target(WideMargins());
    PrintForm1Page3(t.program(), target);
    const PageFactors f = FactorsOf(target);
    std::vector<const pp::DrawOp*> atDate, atPhone;
    for (const pp::DrawOp* op : target.TextOps()) {
      if (std::abs(op->x - 179 * f.x) < kTol) atDate.push_back(op);
      // The "Date" label also starts at design x 170, so position alone would pick it up as well.
      // The opening bracket, which every phone text has from its mask, tells them apart.
      if (std::abs(op->x - 170 * f.x) < kTol && op->text.starts_with("(")) atPhone.push_back(op);
    }
    ASSERT_EQ(atPhone.size(), 2u);  // block A's, then block B's
    EXPECT_EQ(atPhone[0]->text, c.phonePrinted);
    EXPECT_NEAR(atPhone[0]->font.size, 9, kTol);
    // The preparer's phone was not filled in any case, so its mask must stay empty. A value
    // carried over from block A would show here.
    EXPECT_EQ(atPhone[1]->text, "(___) ___-____");
    if (c.datePrinted == nullptr) {
      EXPECT_TRUE(atDate.empty());
    } else {
      ASSERT_EQ(atDate.size(), 1u);
      EXPECT_EQ(atDate[0]->text, c.datePrinted);
      EXPECT_NEAR(atDate[0]->font.size, 9, kTol);
    }
  }
}

// A long name, address or e-mail shrinks until it fits between its two x values.
TEST_F(Page3PrinterTest, LongValuesShrinkToTheirRules) {
  // Sixty of the widest capitals are far too long at 9 points for the name's rule, which is just
  // 56 design units, from 31 to 87.
  const std::string name(60, 'W');
  const std::string street = "12345 Extraordinarily Long Boulevard Name Northwest";
  const std::string email = "a.very.long.mailbox.name.for.testing.purposes@an-unusually-long-domain.example";
  Fill(page().preparer, {name, "", street, "Building Seventeen", "Annapolis Junction", "VV", "21401-1234", email, ""});
  pp::RecordingTarget target(WideMargins());
  PrintForm1Page3(t.program(), target);
  const PageFactors f = FactorsOf(target);
  struct Fit {
    std::string text;
    double x1, x2;
  };
  const Fit fits[] = {
      {name, 31, 87},
      {street + " Building Seventeen Annapolis Junction VV 21401-1234", 42, 200},
      {email, 38, 141},
  };
  for (const Fit& fit : fits) {
    const pp::DrawOp* op = target.FindText(fit.text);
    ASSERT_NE(op, nullptr) << fit.text;
    // The size has to have been lowered from 9 and, by the next check, far enough. Both are
    // needed, since a text that fitted at 9 points would not exercise the shrinking at all.
    EXPECT_LT(op->font.size, 9) << fit.text;
    // The width is taken with the recorded font in real millimetres and compared with the scaled
    // length of the rule. For the e-mail address that is (141 - 38) * f.x.
    EXPECT_LE(WidthMm(op->font, fit.text), (fit.x2 - fit.x1) * f.x + kTol) << fit.text;
    EXPECT_NEAR(op->x, fit.x1 * f.x, kTol);
  }
}

// A block with every field empty shows its heading, labels and rules, and of its values only the
// phone box's empty mask.
TEST_F(Page3PrinterTest, AnEmptyBlockPrintsItsLabelsAndRules) {
  // Block B is filled while block A stays empty, so a value of the preparer that was printed in
  // the officer's block would appear as an extra text in the comparison.
  Fill(page().preparer, {"Pat Preparer", "", "9 Side Rd", "", "Dover", "DE", "19901", "pat@cpa.example", ""});
  pp::RecordingTarget target;
  PrintForm1Page3(t.program(), target);
  const PageFactors f = FactorsOf(target);
  // The limits are exclusive, so the tolerance is taken off to let "A." itself into the band,
  // while "B." stands exactly on the lower limit and stays out.
  const double top = target.FindText("A.")->y - kTol;
  const double bottom = target.FindText("B.")->y;
  const std::set<std::string> expected = {"A.",
                                          "Corporate Officer or Principal of Entity:",
                                          "Print Name",
                                          "X Signature",
                                          "Date",
                                          "Mailing Address",
                                          "Email Address",
                                          "Phone Number",
                                          "(___) ___-____"};
  EXPECT_EQ(TextsBetween(target, top, bottom), expected);
  // Six rules belong to a block: name, signature, date, address, e-mail and phone. Each pair of
  // ends must occur twice, once for the empty block and once for the filled one, so a blank value
  // does not take its rule away.
  for (const auto& [x1, x2] :
       std::vector<std::pair<double, double>>{{31, 87}, {112, 167}, {179, 200}, {42, 200}, {38, 141}, {170, 200}}) {
    EXPECT_EQ(RulesBetween(target, f, x1, x2).size(), 2u) << x1 << "-" << x2;
  }
}

}  // namespace
}  // namespace varno::printing
