// The previous edition's page 1 as printed by both of its printers: fixed texts at their scaled
// places and sizes, the business-type labels right-aligned in their rows, one cross per selected
// type, the two ways of printing the mailing addresses, the preparer's date only when entered,
// the section labels turned upwards at their device positions or stacked in Courier when
// "&Do Not Rotate Print" is ticked, and the "Print Error" report.
#include "superseded/old_page1_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/printer_test_support.h"
#include "shell/main_window.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace ui = platform::ui;
using corporate::frmPage1;
using printing::Arial;
using printing::HeightMm;
using printing::WidthMm;

// Both print helpers draw on the fixture's one target and recorded operations add up there, so a
// test that prints a second time calls target.Clear() first. Otherwise counts such as Diagonals()
// and searches by text would also meet the earlier page. Values have to be set through page()
// before the print call that should show them.
class OldPage1PrintersTest : public StartedProgramTest {
 protected:
  frmPage1& page() { return frmPage1::Of(t.program()); }
  void Print() { PrintForm1Page1Old(t.program(), target); }
  void PrintFull() { PrintForm1Page1OldFullAddress(t.program(), target); }
  Recorded page1() const { return {target}; }
};

TEST_F(OldPage1PrintersTest, FixedTextsSitAtTheirScaledPlacesInTheirSizes) {
  // Each row gives x, y, font size and boldness. Places are design millimetres multiplied by kXf
  // across and kYf down, while sizes are design points multiplied by kFf, so a wrong factor shows
  // up even where the design number is right.
  const testing::PrintedRow rows[] = {
      {"Varevava", 10 * kXf, 12 * kYf, 11.16 * kFf, true},
      {"BUSINESS ENTITY ANNUAL REPORT (FORM 1)", 55 * kXf, 10 * kYf, 12.4 * kFf, true},
      {"Initial/", 189 * kXf, 27 * kYf, 6.2 * kFf, false},
      {"Amended", 200 * kXf, 27 * kYf, 6.2 * kFf, false},
      {"Check Here if the business received", 164 * kXf, 71 * kYf, 7.44 * kFf, false},
      {"VERU ID NUMBER", 17 * kXf, 95 * kYf, 6.82 * kFf, true},
      {"FULL BUSINESS NAME", 120 * kXf, 95 * kYf, 6.82 * kFf, true},
      {"CHECK HERE IF THIS IS A CHANGE OF MAILING ADDRESS", 134 * kXf, 106 * kYf, 6.82 * kFf, true},
      {"Only Corporations must complete:", 17 * kXf, 113 * kYf, 5.58 * kFf, true},
      {"TREASURER'S CITY, STATE, ZIP", 160 * kXf, 137 * kYf, 6.2 * kFf, true},
      {"DIRECTOR #3 NAME", 113 * kXf, 157 * kYf, 6.2 * kFf, true},
      {"Only Complete if you are either:", 17 * kXf, 166 * kYf, 6.82 * kFf, true},
      {"Board of director membership:", 167 * kXf, 166 * kYf, 6.82 * kFf, false},
      {"Number of females", 169 * kXf, 174 * kYf, 6.82 * kFf, false},
      {"Check One:", 17 * kXf, 239 * kYf, 6.2 * kFf, true},
      {"Option #1:", 32 * kXf, 239 * kYf, 6.2 * kFf, false},
      {"PHONE NUMBER", 166 * kXf, 248 * kYf, 6.2 * kFf, true},
      {"MAILING ADDRESS OF PERSON COMPLETING THIS FORM", 103 * kXf, 256.5 * kYf, 6.2 * kFf, true},
      {"1100", 7.5 * kXf, 270.5 * kYf, 6.2 * kFf, false},
  };
  Print();
  testing::ExpectPrintedRows(target, rows);
  // The year box: the tax year big and bold, centred in the box.
  const pp::DrawOp& year = page1().Text("2025");
  EXPECT_NEAR(year.font.size, 24.8 * kFf, kTol);
  // The box runs from 185 to 210, so its centre is 185 + 12.5 = 197.5. Half the text width comes
  // off before the multiplication by kXf, although that width is already measured in the scaled
  // font. The expected value has to keep this order.
  EXPECT_NEAR(year.x, (185 + 12.5 - WidthMm(year.font, "2025") / 2) * kXf, kTol);
  EXPECT_TRUE(page1().HasBox(185 * kXf, 5 * kYf, 210 * kXf, 24 * kYf));
  EXPECT_NE(target.FindText("Due April 15, 2025"), nullptr);
}

TEST_F(OldPage1PrintersTest, BusinessTypeLabelsEndOneDigitBeforeTheirColumnOnTheRowsLowerRule) {
  struct Row {
    const char* label;
    double right, lower, points;
  };
  // Here right is the column edge the label ends against, lower is the rule under its row, and
  // points is the design size before kFf. The sizes differ from label to label, so the width must
  // be measured again for each one.
  const Row rows[] = {
      {"Domestic Limited Liability Company", 55, 47, 6.82}, {"Domestic Limited Liability Partnership", 55, 52, 6.2},
      {"Real Estate Investment Trust", 55, 82, 7.44},       {"Foreign Non-Stock Corporation", 128, 62, 6.82},
      {"Foreign Interstate Corporation", 128, 82, 7.44},
  };
  Print();
  for (const Row& row : rows) {
    const pp::DrawOp& op = page1().Text(row.label);
    const auto font = Arial(row.points * kFf);
    EXPECT_NEAR(op.font.size, font.size, kTol) << row.label;
    // The label is pushed left from the column edge by its own width and by the width of one "9",
    // which leaves a digit's gap before the edge. Both widths are measured in the scaled font and
    // subtracted before the result is scaled by kXf.
    EXPECT_NEAR(op.x, (row.right - WidthMm(font, row.label) - WidthMm(font, "9")) * kXf, kTol) << row.label;
    EXPECT_NEAR(op.y, (row.lower - HeightMm(font)) * kYf, kTol) << row.label;
  }
  // The family-farm prefix is fitted between 65 and 75 on the line ending at 76.
  const pp::DrawOp& farm = page1().Text("A,D,M,W");
  // The space from 65 to 75 is 10 mm in the design, hence 10 * kXf on the page. The test limits
  // the printed width and leaves the font size open, because the size follows from the fitting.
  EXPECT_LE(WidthMm(farm.font, "A,D,M,W"), 10 * kXf + kTol);
  EXPECT_NEAR(farm.y, (76 - HeightMm(farm.font)) * kYf, kTol);
}

TEST_F(OldPage1PrintersTest, EachSelectedTypeIsCrossedInItsCheckCellAndNothingElse) {
  struct Row {
    ui::OptionButton frmPage1::*option;
    double x1, upper, x2, lower;
  };
  const Row rows[] = {
      {&frmPage1::optDomesticLimitedLiab, 55, 42, 65, 47}, {&frmPage1::optDomesticNonStock, 55, 57, 65, 62},
      {&frmPage1::OptRealEstateInvTrust, 55, 77, 65, 82},  {&frmPage1::optForeignLimitedLiabPart, 128, 47, 137, 52},
      {&frmPage1::optForeignInsurance, 128, 72, 137, 77},  {&frmPage1::optForeignInterstate, 128, 77, 137, 82},
  };
  Print();
  // With no type selected the page has no diagonal line at all. This makes the later count
  // meaningful: two diagonals can then come from nothing but the one cross.
  EXPECT_EQ(page1().Diagonals(), 0);
  for (const Row& row : rows) {
    // The previous row's page must go before the next print, or its two diagonals would be counted
    // again and its cross would still be found. The option is also switched off at the end of each
    // pass, so one type is tested at a time.
    target.Clear();
    (page().*row.option).SetValue(true);
    Print();
    EXPECT_TRUE(page1().Crossed(row.x1 * kXf, row.upper * kYf, row.x2 * kXf, row.lower * kYf));
    EXPECT_EQ(page1().Diagonals(), 2);
    (page().*row.option).SetValue(false);
  }
}

TEST_F(OldPage1PrintersTest, InitialAmendedWaiverAndChangeOfAddressBoxesAreCrossedWhenTheyApply) {
  page().optAmendedReturn.SetValue(true);
  page().chkWaiverVarevavaSaves.SetValue(ui::vbChecked);
  page().chkChangeOfAddress.SetValue(ui::vbChecked);
  page().optSignedByFirmOrIndividual.SetValue(true);
  Print();
  // Of the Initial and Amended pair the first box must stay empty when the second is crossed. The
  // two boxes of the "Check One" line are tested the same way further down, the one at 44 empty
  // and the one at 106 crossed.
  EXPECT_FALSE(page1().Crossed(185 * kXf, 26 * kYf, 188 * kXf, 29 * kYf));
  EXPECT_TRUE(page1().Crossed(196 * kXf, 26 * kYf, 199 * kXf, 29 * kYf));
  EXPECT_TRUE(page1().Crossed(159 * kXf, 70 * kYf, 162 * kXf, 73 * kYf));
  EXPECT_TRUE(page1().Crossed(130 * kXf, 106 * kYf, 133 * kXf, 109 * kYf));
  EXPECT_FALSE(page1().Crossed(44 * kXf, 238 * kYf, 47 * kXf, 241 * kYf));
  EXPECT_TRUE(page1().Crossed(106 * kXf, 238 * kYf, 109 * kXf, 241 * kYf));
  // Four boxes apply here: amended, waiver, change of address and the second signing option. At
  // two diagonals a cross that makes 8, so a stray cross anywhere else on the page fails the test.
  EXPECT_EQ(page1().Diagonals(), 8);
}

TEST_F(OldPage1PrintersTest, MailingAddressesArePrintedShortOrFullByThePrinter) {
  struct Row {
    const char *line1, *line2, *city, *state, *zip;
    const char *shortEntity, *fullEntity, *shortPreparer;
  };
  // An empty second line disappears together with its separator, but an empty first line or city
  // keeps its separator in the full form, as in ",  Towson,  VV 21204" and "12 Main St,  ,  VV
  // 21204". In the short preparer form an empty first line leaves a leading blank, while an empty
  // city leaves no extra one.
  const Row rows[] = {
      {"12 Main St", "Suite 4", "Towson", "VV", "21204", "Towson VV 21204", "12 Main St,  Suite 4,  Towson,  VV 21204",
       "12 Main St Suite 4 Towson VV 21204"},
      {"12 Main St", "", "Towson", "VV", "21204", "Towson VV 21204", "12 Main St,  Towson,  VV 21204",
       "12 Main St Towson VV 21204"},
      {"", "", "Towson", "VV", "21204", "Towson VV 21204", ",  Towson,  VV 21204", " Towson VV 21204"},
      {"12 Main St", "", "", "VV", "21204", " VV 21204", "12 Main St,  ,  VV 21204", "12 Main St VV 21204"},
  };
  for (const Row& row : rows) {
    // The full address names the failing row because it differs in all four, whereas the short
    // entity address is the same in the first three.
    SCOPED_TRACE(row.fullEntity);
    frmPage1& w = page();
    w.txtAddress1.SetText(row.line1);
    w.txtAddress2.SetText(row.line2);
    w.mailingAddressRow.txtCity.SetText(row.city);
    w.mailingAddressRow.txtState.SetText(row.state);
    w.mailingAddressRow.txtZipCode.SetText(row.zip);
    w.preparer.txtAddress1.SetText(row.line1);
    w.preparer.txtAddress2.SetText(row.line2);
    w.preparer.txtCity.SetText(row.city);
    w.preparer.txtState.SetText(row.state);
    w.preparer.txtZipCode.SetText(row.zip);
    target.Clear();
    Print();
    const auto entity = target.FindAllText(row.shortEntity);
    ASSERT_FALSE(entity.empty());
    EXPECT_NEAR(entity.front()->x, 78 * kXf, kTol);
    EXPECT_TRUE(entity.front()->font.bold);
    const pp::DrawOp& preparer = page1().Text(row.shortPreparer);
    EXPECT_NEAR(preparer.x, 103 * kXf, kTol);
    target.Clear();
    PrintFull();
    const auto full = target.FindAllText(row.fullEntity);
    // The same values were entered for the entity and the preparer, so the full printer yields one
    // string twice and the x position tells them apart. The entity's at 78 is recorded before the
    // preparer's at 103. The size is asserted because both elements are read next.
    ASSERT_EQ(full.size(), 2u);  // the entity's and the preparer's
    EXPECT_NEAR(full[0]->x, 78 * kXf, kTol);
    EXPECT_NEAR(full[1]->x, 103 * kXf, kTol);
  }
}

TEST_F(OldPage1PrintersTest, ValuesSitOnTheirRulesBoldAndFittedWhereThePageFitsThem) {
  frmPage1& w = page();
  w.txtDepartmentIDNumber.SetText("D12345678");
  w.president.txtName.SetText("Ada Byron");
  // Sixty capital W are far wider than the address column, which forces the fitting that the end
  // of this test measures.
  w.treasurer.txtAddress.SetText(std::string(60, 'W'));
  w.txtDirectorsName6.SetText("Grace Hopper");
  w.mskNoOfDirectors.SetText("125");
  w.preparer.mskPhoneNumber.SetText("(410) 555-0100");
  Print();
  struct Row {
    std::string text;
    double x, lineY;
  };
  const Row rows[] = {{"D12345678", 17, 94},
                      {"Ada Byron", 17, 120},
                      {"Grace Hopper", 113, 156},
                      {"125", 192, 172.5},
                      {"(410) 555-0100", 166, 247.5}};
  for (const Row& row : rows) {
    const pp::DrawOp& op = page1().Text(row.text);
    EXPECT_TRUE(op.font.bold) << row.text;
    // Entered values scale their 9 points by kYf, unlike the fixed texts, whose sizes are
    // multiplied by kFf.
    EXPECT_NEAR(op.font.size, 9 * kYf, kTol) << row.text;
    EXPECT_NEAR(op.x, row.x * kXf, kTol) << row.text;
    // The text hangs from the rule: its top is the rule's y less the font height, and the
    // difference is then scaled by kYf. The height is measured in the font as recorded, so it
    // already includes the scaled size.
    EXPECT_NEAR(op.y, (row.lineY - HeightMm(op.font)) * kYf, kTol) << row.text;
  }
  // A street address wider than its column shrinks until it fits between 160 and 206.
  const pp::DrawOp& street = page1().Text(std::string(60, 'W'));
  EXPECT_LT(street.font.size, 9 * kYf);
  // The column from 160 to 206 is 46 mm wide. The smaller size checked before this shows that the
  // fit comes from shrinking the font and not from cutting the text, which is still found whole.
  EXPECT_LE(WidthMm(street.font, std::string(60, 'W')), 46 * kXf + kTol);
}

TEST_F(OldPage1PrintersTest, ThePreparersDateIsPrintedOnlyWhenEntered) {
  Print();
  EXPECT_EQ(target.FindText("__/__/____"), nullptr);
  // Looking for the blank mask alone would miss another placeholder, so no text of any content may
  // stand at the date's x in the size used for entered values. Position and size are compared
  // together to leave other texts near that column out of it.
  for (const pp::DrawOp* op : target.TextOps()) {
    EXPECT_FALSE(Near(op->x, 130 * kXf) && Near(op->font.size, 9 * kYf)) << op->text;
  }
  page().preparer.mskDate.SetText("04/01/2025");
  target.Clear();
  Print();
  EXPECT_NEAR(page1().Text("04/01/2025").x, 130 * kXf, kTol);
}

// Device pixels at 600 dpi as the page computes them, in millimetres of the recorded position.
double Page1DeviceMm(double mm, double factor) { return std::lround(factor * (mm / 25.354) * 600) / 600.0 * 25.4; }

TEST_F(OldPage1PrintersTest, SectionLabelsRunUpTheLeftMarginAtTheLowerEdgesOfTheirSections) {
  struct Row {
    const char* text;
    double k;
  };
  const Row rows[] = {{"---SECTION I---", 110},
                      {"-----SECTION II-----", 143},
                      {"-----------------SECTION III-----------------", 205},
                      {"-----------SECTION IV-----------", 261}};
  Print();
  EXPECT_EQ(page1().TurnedTexts(), 4);
  // The label height is a 4 mm design cell rounded to whole pixels and turned into points. With a
  // factor of 1, 4 / 25.354 * 600 is 94.66, which rounds to 95 pixels or 11.4 points. Leaving out
  // the rounding would miss the 1e-9 tolerance used below.
  const double cellPt = std::lround(kFf * (4 / 25.354) * 600) / 600.0 * 72;
  for (const Row& row : rows) {
    const pp::DrawOp& op = page1().Text(row.text);
    EXPECT_NEAR(op.angle, 90, kTol) << row.text;
    EXPECT_TRUE(op.font.bold);
    EXPECT_EQ(op.font.name, "Arial");
    EXPECT_NEAR(op.x, Page1DeviceMm(8, kXf), kTol) << row.text;
    EXPECT_NEAR(op.y, Page1DeviceMm(row.k, kYf), kTol) << row.text;
    EXPECT_NEAR(op.heightPt, cellPt, 1e-9) << row.text;
  }
  // Courier belongs to the stacked form of these labels, so its absence shows that the turned form
  // replaces the stack and is not printed in addition to it.
  for (const pp::DrawOp* op : target.TextOps()) EXPECT_NE(op->font.name, "Courier") << op->text;
}

TEST_F(OldPage1PrintersTest, DoNotRotatePrintStacksTheLabelsInCourierInsteadOfTurningThem) {
  t.program().MainWindow().mnuNoRotate.SetChecked(true);
  // The full-address printer is used here, so between them this test and the previous one exercise
  // both printers on the section labels.
  PrintFull();
  EXPECT_EQ(page1().TurnedTexts(), 0);
  EXPECT_EQ(target.FindText("---SECTION I---"), nullptr);
  struct Row {
    double top, points;
    const char* numeral;
  };
  const Row rows[] = {{86, 7.5, "I"}, {114, 8, "II"}, {156, 8.5, "III"}, {220, 8.5, "IV"}};
  std::vector<const pp::DrawOp*> esses;
  // "SECTION" contains a single S, so each stack gives one Courier "S" that marks its top line.
  // The font filter drops any such letter printed in another face. The matches are paired with the
  // rows by index, so the stacks must be recorded from top to bottom.
  for (const pp::DrawOp* op : target.FindAllText("S")) {
    if (op->font.name == "Courier") esses.push_back(op);
  }
  ASSERT_EQ(esses.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const pp::DrawOp& s = *esses[i];
    EXPECT_EQ(s.font.name, "Courier");
    EXPECT_TRUE(s.font.bold);
    EXPECT_NEAR(s.font.size, rows[i].points * kFf, kTol);
    EXPECT_NEAR(s.y, rows[i].top * kYf, kTol);
    // In the sixth print column: five Courier cells (0.6 em each) from the left edge.
    EXPECT_NEAR(s.x, 5 * 0.6 * s.font.size / 72 * 25.4, 1e-3);
    // "SECTION" one letter a line, an empty line, then the numeral.
    const double line = HeightMm(s.font);
    const auto numeral = target.FindAllText(std::string(1, rows[i].numeral[0]));
    const bool found = std::any_of(numeral.begin(), numeral.end(), [&](const pp::DrawOp* op) {
      return op->font.name == "Courier" && Near(op->y, s.y + 8 * line, 1e-6);
    });
    EXPECT_TRUE(found) << rows[i].numeral;
  }
}

TEST_F(OldPage1PrintersTest, AFailureEndsThePageWithPrintErrorAndReturns) {
  FailingTarget failing;
  // The answer has to be given before printing, because the message box opens inside the print
  // call. That the call comes back and the following checks run shows that the error is reported
  // there and not passed on to the caller.
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintForm1Page1Old(t.program(), failing);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  // The heading was drawn before the failure and stays on the target, while "Form 1" is missing,
  // so the page stops where the error occurs instead of carrying on after the message.
  EXPECT_NE(failing.FindText("BUSINESS ENTITY ANNUAL REPORT (FORM 1)"), nullptr);
  EXPECT_EQ(failing.FindText("Form 1"), nullptr);
}

TEST_F(OldPage1PrintersTest, ASmallerPrintableAreaScalesPlacesSizesAndTheTurnedLabels) {
  pp::RecordingTarget narrow(printing::WideMargins());
  PrintForm1Page1Old(t.program(), narrow);
  const printing::PageFactors f = printing::FactorsOf(narrow);
  // The comparison proves that this target really has a smaller factor than the usual one. If the
  // two were equal, the checks below would pass even for a page that ignored its target's size.
  ASSERT_LT(f.x, kXf);
  const pp::DrawOp* title = narrow.FindText("BUSINESS ENTITY ANNUAL REPORT (FORM 1)");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x, 55 * f.x, kTol);
  EXPECT_NEAR(title->y, 10 * f.y, kTol);
  EXPECT_NEAR(title->font.size, 12.4 * f.font, kTol);
  const pp::DrawOp* label = narrow.FindText("-----SECTION II-----");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->x, Page1DeviceMm(8, f.x), kTol);
  EXPECT_NEAR(label->y, Page1DeviceMm(143, f.y), kTol);
}

}  // namespace
}  // namespace varno::superseded
