// The old return page 1 as printed: fixed texts at their scaled places and sizes, the agency block
// drawn twice on the same place, the justified labels, the ten business types with a cross for the
// selected one, the character cells of the identification block, the underlined change-of-address
// lines, the " KPW " mark, the edge texts turned at their device positions or stacked when
// "&Do Not Rotate Print" is ticked, the open return left as it was, and the "Print Error" report.
#include "superseded/old_return_page1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "platform/print/fontmetrics.h"
#include "platform/ui/buttons.h"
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

// Print() adds to the fixture's target without emptying it, so tests that print repeatedly clear
// it in between. Values and menu settings have to be in place before the call.
class OldReturnPage1Test : public StartedProgramTest {
 protected:
  frmPage1& page() { return frmPage1::Of(t.program()); }
  void Print() { PrintOldReturnPage1(t.program(), target); }
  Recorded drawn() const { return {target}; }
};

TEST_F(OldReturnPage1Test, FixedTextsSitAtTheirScaledPlacesInTheirSizes) {
  // Places are design millimetres times kXf and kYf, sizes are design points times kFf. Fractions
  // such as 31.01 and 180.5 count as they stand, and the two texts on the line at 61.7 have
  // different sizes, 8.62 and 8.68.
  const testing::PrintedRow rows[] = {
      {"Personal Property Return", 88 * kXf, 1 * kYf, 12.4 * kFf, true},
      {"Date Received", 180.5 * kXf, 37 * kYf, 9.92 * kFf, false},
      {"CHECK", 3.5 * kXf, 45 * kYf, 7.44 * kFf, false},
      {"ID #", 59.5 * kXf, 28 * kYf, 9.3 * kFf, true},
      {"Type of Business", 21 * kXf, 31.3 * kYf, 9.3 * kFf, true},
      {"Domestic Stock Corp.", 22 * kXf, 36.5 * kYf, 8.68 * kFf, false},
      {"VERU Certified Family Farm", 22 * kXf, 61.7 * kYf, 8.62 * kFf, false},
      {"(A,D,M,P)", 60 * kXf, 61.7 * kYf, 8.68 * kFf, false},
      {"Real Estate Investment Trust", 94 * kXf, 65.9 * kYf, 8.68 * kFf, false},
      {"Make", 4 * kXf, 71 * kYf, 7.44 * kFf, false},
      {"Business", 31.01 * kXf, 73.5 * kYf, 7.44 * kFf, false},
      {"Check here", 11 * kXf, 85 * kYf, 7.44 * kFf, true},
      {"DEPARTMENT ID NUMBER", 22.5 * kXf, 99.5 * kYf, 6.82 * kFf, false},
      {"FEDERAL EMPLOYER IDENTIFICATION NUMBER", 110 * kXf, 99.5 * kYf, 6.82 * kFf, false},
      {"TRADING AS NAME", 22.5 * kXf, 121 * kYf, 6.82 * kFf, false},
      {"Check here if you use a preparer and do not want", 122.5 * kXf, 122 * kYf, 7.44 * kFf, true},
      {"SECTION I", 24 * kXf, 139 * kYf, 8.06 * kFf, true},
      {"(Yes or No)", 136 * kXf, 161 * kYf, 6.82 * kFf, false},
      {". If No, skip SECTION II.", 154.5 * kXf, 158 * kYf, 8.06 * kFf, false},
      {"ONLY CORPORATIONS COMPLETE ITEM D", 65 * kXf, 169 * kYf, 8.06 * kFf, true},
      {"OFFICERS", 101 * kXf, 188.5 * kYf, 8.06 * kFf, false},
      {"DIRECTORS", 101 * kXf, 229 * kYf, 8.06 * kFf, false},
  };
  Print();
  testing::ExpectPrintedRows(target, rows);
  const pp::DrawOp& year = drawn().Text("2025");
  EXPECT_NEAR(year.font.size, 22.32 * kFf, kTol);
  EXPECT_TRUE(year.font.bold);
  // The year is centred on x = 191. Half its width, measured in the scaled font, is subtracted
  // before the multiplication by kXf.
  EXPECT_NEAR(year.x, (191 - WidthMm(year.font, "2025") / 2) * kXf, kTol);
  EXPECT_NE(target.FindText("Page 1 of 4"), nullptr);
  EXPECT_NE(target.FindText("Due April 15, 2025"), nullptr);
}

TEST_F(OldReturnPage1Test, TheAgencyBlockIsDrawnTwiceOnTheSamePlace) {
  Print();
  for (const char* line : {"STATE OF VAREVAVA", "PERSONAL PROPERTY DIVISION", "Baltimore, Varevava 21201-2395"}) {
    const auto ops = target.FindAllText(line);
    // Exactly two copies are required, because the checks below index both. The first copy is
    // compared with the design place and the second with the first, so copies that drifted apart
    // would fail.
    ASSERT_EQ(ops.size(), 2u) << line;
    EXPECT_NEAR(ops[0]->x, 2.5 * kXf, kTol);
    EXPECT_NEAR(ops[0]->x, ops[1]->x, kTol);
    EXPECT_NEAR(ops[0]->y, ops[1]->y, kTol);
  }
  EXPECT_NEAR(drawn().Text("STATE OF VAREVAVA").y, 1 * kYf, kTol);
}

TEST_F(OldReturnPage1Test, JustifiedLabelsEndAtTheirEdges) {
  struct Row {
    const char* first;
    const char* last;  // "" when the label ends with its blank
    double x, top, edge;
  };
  // A justified label is recorded in pieces, one for a word with its following blank, so the first
  // piece is searched for as "Date " and not "Date". "Date began:" starts at 115 and its last
  // piece must end at 132.
  const Row rows[] = {
      {"Date ", "began:", 115, 144, 132}, {"Nature ", "Varevava:", 29, 151, 83},  {"Does ", "Varevava?", 29, 158, 127},
      {"President ", "", 24, 195, 37},    {"Vice-President ", "", 24, 202.5, 43},
  };
  Print();
  for (const Row& row : rows) {
    const auto firsts = target.FindAllText(row.first);
    // The same word may be printed in other places, so one match at the expected position is
    // enough.
    const bool placed = std::any_of(firsts.begin(), firsts.end(), [&](const pp::DrawOp* op) {
      return Near(op->x, row.x * kXf) && Near(op->y, row.top * kYf);
    });
    EXPECT_TRUE(placed) << row.first;
    // "President " and "Vice-President " end with their blank, so there is no last word whose
    // right end could be measured, and the start position is all that is tested for them.
    if (*row.last == '\0') continue;
    const pp::DrawOp& last = drawn().Text(row.last);
    // The recorded x is already a page position and the width comes from the scaled font, so they
    // are added as they are. The design edge alone is multiplied by kXf.
    EXPECT_NEAR(last.x + WidthMm(last.font, row.last), row.edge * kXf, kTol) << row.last;
    EXPECT_NEAR(last.y, row.top * kYf, kTol) << row.last;
  }
}

TEST_F(OldReturnPage1Test, OnlyTheTenListedBusinessTypesAreCrossed) {
  struct Row {
    ui::OptionButton frmPage1::*option;
    double x, y;  // the box's top left; 3 mm square
  };
  const Row rows[] = {
      {&frmPage1::optDomesticStock, 17, 36.5},     {&frmPage1::optDomesticLimitedLiab, 89, 36.5},
      {&frmPage1::optDomesticNonStock, 17, 44.9},  {&frmPage1::optDomesticLimitedPart, 89, 44.9},
      {&frmPage1::optForeignInsurance, 17, 53.3},  {&frmPage1::optDomLimitedLiabPart, 89, 53.3},
      {&frmPage1::optForeignInterstate, 17, 57.5}, {&frmPage1::optVERUCertFamilyFarm, 17, 61.7},
      {&frmPage1::OptBusinessTrust, 89, 61.7},     {&frmPage1::OptRealEstateInvTrust, 89, 65.9},
  };
  Print();
  // These fixed diagonals are part of the page whatever is selected, so a cross is recognised as
  // two more than this count and not as an absolute number.
  const int baseline = drawn().Diagonals();  // the check-one tab and the arrow
  for (const Row& row : rows) {
    // The box is looked up in the page printed before this row's option is set, so it has to be
    // drawn for types that are not selected too. The first row uses the page without a selection,
    // later rows the page of the row before.
    EXPECT_TRUE(drawn().HasBox(row.x * kXf, row.y * kYf, (row.x + 3) * kXf, (row.y + 3) * kYf));
    target.Clear();
    (page().*row.option).SetValue(true);
    Print();
    EXPECT_TRUE(drawn().Crossed(row.x * kXf, row.y * kYf, (row.x + 3) * kXf, (row.y + 3) * kYf));
    EXPECT_EQ(drawn().Diagonals(), baseline + 2);
    (page().*row.option).SetValue(false);
  }
  // Selecting one of these four leaves the number of diagonals at the baseline: the page shows no
  // cross for them, neither in a box of their own nor in that of a listed type.
  for (ui::OptionButton* unlisted : {&page().optForeignStock, &page().optForeignLimitedLiab, &page().optForeignNonStock,
                                     &page().OptForeignBusinessTrust}) {
    target.Clear();
    unlisted->SetValue(true);
    Print();
    EXPECT_EQ(drawn().Diagonals(), baseline);
    unlisted->SetValue(false);
  }
}

TEST_F(OldReturnPage1Test, CharacterCellsHoldOneCharacterEachAndAShortIdLeavesTheRestEmpty) {
  page().txtDepartmentIDNumber.SetText("D1234");
  page().txtFedEmpIDNo.SetText("520987654");
  Print();
  const double cellLine = 109.3;
  struct Cell {
    const char* ch;
    double x1, x2;
  };
  // The ID has its first cell at 35 to 42, then cells 8 mm apart from 44, so the fifth character
  // "4" falls at 44 + 3 * 8 = 68. The federal number's cells are 9 mm apart from 111, which puts
  // its fourth character "9" at 138.
  const Cell cells[] = {{"D", 35, 42}, {"1", 44, 51}, {"4", 68, 75}, {"5", 111, 119}, {"2", 120, 128}, {"9", 138, 146}};
  for (const Cell& cell : cells) {
    const auto ops = target.FindAllText(cell.ch);
    // Digits such as "2" and "4" occur in both numbers, and the ID appears again on the right
    // edge, so a match needs the right cell as well as the right character. For "D" the centre is
    // (35 + 42) / 2 = 38.5, less half the letter's width.
    const bool centred = std::any_of(ops.begin(), ops.end(), [&](const pp::DrawOp* op) {
      return op->font.bold && Near(op->font.size, 9 * kFf) &&
             Near(op->x, ((cell.x1 + cell.x2) / 2 - WidthMm(op->font, cell.ch) / 2) * kXf) &&
             Near(op->y, (cellLine - HeightMm(op->font)) * kYf);
    });
    EXPECT_TRUE(centred) << cell.ch;
  }
  // The right edge repeats the five characters, turned; the remaining four cells stay empty.
  int turnedCharacters = 0;
  // The other turned texts are longer than one character, so the length singles out the ID on the
  // right edge. An empty cell must add no operation of its own there, not even a blank.
  for (const pp::DrawOp* op : target.TextOps()) turnedCharacters += Near(op->angle, 270) && op->text.size() == 1;
  EXPECT_EQ(turnedCharacters, 5);
  EXPECT_TRUE(drawn().HasBox(35 * kXf, 102.3 * kYf, 42 * kXf, cellLine * kYf));
  // This is the bottom rule of the last ID cell, the ninth, which "D1234" does not reach. Cells
  // without a character are still drawn.
  EXPECT_TRUE(drawn().HasLine(100 * kXf, cellLine * kYf, 107 * kXf, cellLine * kYf));
}

TEST_F(OldReturnPage1Test, ChangeOfAddressLinesAreUnderlinedAndItsBoxCrossedWhenTicked) {
  page().chkChangeOfAddress.SetValue(ui::vbChecked);
  page().chkUsePreparer.SetValue(ui::vbChecked);
  Print();
  const auto bold = Arial(7.44 * kFf, true);
  const double height = HeightMm(bold);
  // The underline lies a little above the bottom of the text line: the top at 85 * kYf, plus the
  // full font height, less a tenth of it. That tenth is scaled by kYf once more, but the height is
  // not, since it comes from the scaled font.
  const double y = 85 * kYf + height - 0.1 * height * kYf;
  const pp::DrawOp* underline = drawn().Shape(pp::OpKind::Line, 11 * kXf, y, 11 * kXf + WidthMm(bold, "Check here"), y);
  ASSERT_NE(underline, nullptr);
  EXPECT_EQ(underline->drawWidth, 4);  // the pen of the cross drawn before it
  EXPECT_TRUE(drawn().Crossed(4 * kXf, 86.5 * kYf, 9 * kXf, 91.5 * kYf));
  EXPECT_TRUE(drawn().Crossed(115.5 * kXf, 122.5 * kYf, 120.5 * kXf, 127.5 * kYf));
}

TEST_F(OldReturnPage1Test, TheKpwMarkStandsAtTheLeftEdgeNearTheFoot) {
  Print();
  const pp::DrawOp& mark = drawn().Text(" KPW ");
  EXPECT_TRUE(mark.font.bold);
  EXPECT_NEAR(mark.font.size, 6.2 * kFf, kTol);
  EXPECT_NEAR(mark.x, 0, kTol);
  // The foot is measured from the printable height itself and not from a scaled design position,
  // leaving one and a half line heights below the top of the mark.
  EXPECT_NEAR(mark.y, kPrintableHeight - 1.5 * HeightMm(mark.font), kTol);
}

double ReturnDeviceMm(double mm, double factor) { return std::lround(factor * (mm / 25.4) * 600) / 600.0 * 25.4; }
// This applies the same rounding to text heights but returns points. With a factor of 1, 4.09 mm
// is 96.61 pixels, rounds to 97 and gives 11.64 points.
double DevicePt(double mm, double factor) { return std::lround(factor * (mm / 25.4) * 600) / 600.0 * 72; }

TEST_F(OldReturnPage1Test, EdgeTextsAreTurnedAtTheirDevicePositions) {
  page().txtDepartmentIDNumber.SetText("D12345678");
  struct Row {
    std::string text;
    double angle, x, y, height;
  };
  const Row rows[] = {
      {"D", 270, 205.12, 133.24, 5.01},
      {"4", 270, 205.12, 158.09, 5.01},
      {"8", 270, 205.12, 182.33, 5.01},
      {"Department ID Number Here", 270, 203.57, 78.14, 4.09},
      {"Type or Print", 270, 207.38, 78.14, 4.09},
      {"ID # PREFIX", 270, 208.88, 129.73, 2.72},
      {"DETACH TOGETHER PAGES 1-4 AT PERFORATION", 90, 2.50, 220.90, 4.09},
      {"INCLUDE DEPARTMENT ID NUMBER ON CHECK", 90, 6.01, 219.40, 4.09},
      {"PLEASE STAPLE CHECK HERE", 90, 9.52, 204.37, 4.09},
  };
  Print();
  // Nine ID characters and six edge texts, three on the right and three on the left, make 15. A
  // shorter department ID would lower the count.
  EXPECT_EQ(drawn().TurnedTexts(), 15);
  for (const Row& row : rows) {
    const auto ops = target.FindAllText(row.text);
    const pp::DrawOp* turned = nullptr;
    for (const pp::DrawOp* op : ops) {
      // The ID characters are also printed upright in the identification cells, so the upright
      // matches have to be skipped before position and height are compared.
      if (!Near(op->angle, 0)) turned = op;
    }
    ASSERT_NE(turned, nullptr) << row.text;
    EXPECT_NEAR(turned->angle, row.angle, kTol) << row.text;
    EXPECT_TRUE(turned->font.bold);
    EXPECT_NEAR(turned->x, ReturnDeviceMm(row.x, kXf), kTol) << row.text;
    EXPECT_NEAR(turned->y, ReturnDeviceMm(row.y, kYf), kTol) << row.text;
    EXPECT_NEAR(turned->heightPt, DevicePt(row.height, kFf), 1e-9) << row.text;
  }
}

TEST_F(OldReturnPage1Test, DoNotRotatePrintStacksTheEdgeTextsAndPrintsIdAboveTheCells) {
  page().txtDepartmentIDNumber.SetText("D12345678");
  t.program().MainWindow().mnuNoRotate.SetChecked(true);
  Print();
  EXPECT_EQ(drawn().TurnedTexts(), 0);
  for (const char* gone : {"Department ID Number Here", "Type or Print", "ID # PREFIX"}) {
    EXPECT_EQ(target.FindText(gone), nullptr) << gone;
  }
  // "ID #" is also a fixed text near the top of the page, so finding the string proves nothing by
  // itself. The place at 199 and 125 and the 10-point bold font identify the one above the cells.
  const auto ids = target.FindAllText("ID #");
  const bool above = std::any_of(ids.begin(), ids.end(), [](const pp::DrawOp* op) {
    return Near(op->x, 199 * kXf) && Near(op->y, 125 * kYf) && op->font.bold && Near(op->font.size, 10 * kFf);
  });
  EXPECT_TRUE(above);
  // The department ID down the right edge, one character a cell.
  const double tops[] = {132.5, 139, 145, 151, 157, 163, 169, 175, 181};
  const std::string id = "D12345678";
  for (size_t i = 0; i < id.size(); ++i) {
    const auto ops = target.FindAllText(id.substr(i, 1));
    const bool placed = std::any_of(ops.begin(), ops.end(), [&](const pp::DrawOp* op) {
      return Near(op->x, 201.5 * kXf) && Near(op->y, tops[i] * kYf);
    });
    EXPECT_TRUE(placed) << i;
  }
  // The first stacked text from the left edge, the third after a step of six print columns.
  const auto detach = target.FindAllText("D");
  EXPECT_TRUE(std::any_of(detach.begin(), detach.end(),
                          [](const pp::DrawOp* op) { return Near(op->x, 0) && Near(op->y, 102 * kYf); }));
  const auto please = target.FindAllText("P");
  // A print column is as wide as the average character of the current font, converted from points
  // to millimetres. Columns count from one, so the sixth begins after five widths, which is the 5
  // * column compared below.
  const double column = pp::AverageCharWidthPoints(Arial(10 * kFf, true)) / 72 * 25.4;
  EXPECT_TRUE(std::any_of(please.begin(), please.end(), [&](const pp::DrawOp* op) {
    return Near(op->x, 5 * column, 1e-9) && Near(op->y, 125 * kYf);
  }));
}

TEST_F(OldReturnPage1Test, ThePageIsDrawnFromTheOpenReturnWhichStaysAsItWas) {
  page().txtDepartmentIDNumber.SetText("D99887766");
  page().txtTradeName.SetText("Blue Heron Books");
  page().president.txtName.SetText("Ada Byron");
  Print();
  // Reading the fields again after printing shows that drawing the page neither clears nor
  // reformats what the user has entered.
  EXPECT_EQ(page().txtDepartmentIDNumber.Text(), "D99887766");
  EXPECT_EQ(page().txtTradeName.Text(), "Blue Heron Books");
  EXPECT_NE(target.FindText("Blue Heron Books"), nullptr);
  const pp::DrawOp& president = drawn().Text("Ada Byron");
  EXPECT_NEAR(president.x, 37.5 * kXf, kTol);
  // The name stands on the rule at 197.5, with its top one font height above it, and the
  // difference is scaled by kYf.
  EXPECT_NEAR(president.y, (197.5 - HeightMm(president.font)) * kYf, kTol);
}

TEST_F(OldReturnPage1Test, AFailureEndsThePageWithPrintErrorAndReturns) {
  FailingTarget failing;
  t.dialogs().AnswerMsgBox(ui::vbOK);
  PrintOldReturnPage1(t.program(), failing);
  EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Error 482\nPrinter error\n\nThe error occurred while printing page 1.");
  // The heading precedes the failure and the tax year would follow it, so what was drawn stays and
  // nothing later is added once the error has been reported.
  EXPECT_NE(failing.FindText("Personal Property Return"), nullptr);
  EXPECT_EQ(failing.FindText("2025"), nullptr);
}

}  // namespace
}  // namespace varno::superseded
