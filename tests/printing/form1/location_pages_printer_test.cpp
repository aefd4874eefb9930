// The additional-location pages as printed: the fixed texts where the workbook page puts them, the
// values on their rules after the labels, the address line's joins, the county in title case, the
// change-of-location box, the cost table and the zero-fill of the amounts (never of the dates).
#include "printing/form1/location_pages_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/note_window.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "shell/tax_year.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage3;

// The top of a value printed bold at 9 x the y factor on the line that ends at design y.
double ValueTop(const PageFactors& f, double y) { return (y - HeightMm(Arial(9 * f.y, true))) * f.y; }

// Returns the first line, in drawing order, that starts at the given point, or null when none
// does. The point is in page millimetres, so callers apply the factors beforehand. Just the start
// is compared: the end has to be checked by the caller, and a line drawn from its other end is not
// found.
const pp::DrawOp* LineFrom(const pp::RecordingTarget& target, double x, double y) {
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) {
    if (std::abs(op->x - x) < kTol && std::abs(op->y - y) < kTol) return op;
  }
  return nullptr;
}

// Prints the first additional-location page of a freshly started program. The tests fill the
// windows, print through Print below and look up the recorded texts, boxes and lines by design
// position times page factor. Factors come from each test's own target, since some tests use wide
// margins and others the default printer.
class LocationPage1Test : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  frmPage3& page3() { return frmPage3::Of(t.program()); }

  // Prints as the print job does: tracking off for the run.
  void Print(pp::RecordingTarget& target, bool printWithoutNone = false) {
    // Tracking goes off before the flag is cleared, so the zeros that the printer writes into
    // empty amounts should leave ReturnChanged false. Tests read the flag after this call; edits
    // they made while filling the windows no longer show in it.
    t->Return().TrackingEnabled = false;
    t->Return().ReturnChanged = false;
    PrintLocationPage1(t.program(), target, printWithoutNone);
    t->Return().TrackingEnabled = true;
  }

  testing::TestProgram t;
};

TEST_F(LocationPage1Test, FixedTextsStandWhereTheWorkbookPutsThem) {
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  // The wide margins push both factors below 1. With a factor of exactly 1, a position printed
  // without its scaling would still match, and the checks below would prove less.
  ASSERT_LT(f.x, 1);
  ASSERT_LT(f.y, 1);
  const double ff = f.font;
  // This size depends on the y factor, not the font factor. "Varevava DEPT# " comes before the
  // first value and keeps 8.68 * ff; "Location address " comes after it and takes this size.
  const double afterValue = 8.5 * f.y;  // the size a value leaves behind
  // Year and form name are centred on 180 before scaling, each measured in its own weight: a text
  // 20 mm wide starts at (180 - 10) * f.x = 170 * f.x.
  const pp::FontSpec year = Arial(11.16 * ff, true);
  const pp::FontSpec form = Arial(11.16 * ff, false);
  using Row = testing::PrintedRow;
  const Row rows[] = {
      {"Year", 160 * f.x, 7 * f.y, 11.16 * ff, true},
      {YearText(), (180 - WidthMm(year, YearText()) / 2) * f.x, 7 * f.y, 11.16 * ff, true},
      {"Form 1", (180 - WidthMm(form, "Form 1") / 2) * f.x, -1, 11.16 * ff, false},
      {"BUSINESS PERSONAL PROPERTY TAX RETURN", 55 * f.x, 15 * f.y, 12.4 * ff, true},
      {"VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION", 27 * f.x, -1, 8.68 * ff,
       false},
      {"Varevava DEPT# ", 17 * f.x, 31 * f.y, 8.68 * ff, false},
      {"Location address ", 17 * f.x, 39 * f.y, afterValue, false},
      {"County ", 17 * f.x, 47 * f.y, afterValue, false},
      {"Town ", 103 * f.x, 47 * f.y, afterValue, false},
      {"Check here if this is a change of location.", 25 * f.x, 57 * f.y, 9.3 * ff, true},
      {"1. Please provide the original cost by year of acquisition for any furniture, fixtures, tools, machinery "
       "and/or",
       10 * f.x, 67 * f.y, 9.3 * ff, true},
      {"equipment not used for manufacturing or research & development:", 10 * f.x, -1, 9.3 * ff, true},
      {"Describe property identified in B - G above:", 10 * f.x, 164 * f.y, 9.3 * ff, false},
      {"2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return.", 10 * f.x,
       194 * f.y, 9.3 * ff, true},
      {"Note:  Businesses that need a Trader's License (Retail sales) ", 10 * f.x, -1, 9.3 * ff, true},
      {"Average Monthly Inventory $", 10 * f.x, 207 * f.y, 9.3 * ff, false},
      {"Opening Inventory date", 22 * f.x, 214 * f.y, afterValue, false},
      {"Closing Inventory date", 22 * f.x, 220 * f.y, afterValue, false},
      {"3. Supplies Average Cost $", 10 * f.x, 234 * f.y, 9.3 * ff, true},
      {"4. Manufacturing and/or Research and Development (R&D) Avg. Monthly Inventory $", 10 * f.x, 241 * f.y, 9.3 * ff,
       true},
      {"1100", 7.5 * f.x, 265.5 * f.y, afterValue, false},
      {"1", 207 * f.x, 265.5 * f.y, afterValue, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  EXPECT_TRUE(target.FindText(YearText())->font.underline);
  EXPECT_FALSE(target.FindText("Form 1")->font.underline);
  EXPECT_GT(target.FindText("Form 1")->y, target.FindText("Year")->y);
  // "must" is underlined on the note's line, between its two halves.
  const pp::DrawOp* must = target.FindText("must");
  const pp::DrawOp* note = target.FindText("Note:  Businesses that need a Trader's License (Retail sales) ");
  const pp::DrawOp* rest = target.FindText(" report commercial inventory here.");
  ASSERT_NE(must, nullptr);
  ASSERT_NE(rest, nullptr);
  EXPECT_TRUE(must->font.underline);
  EXPECT_FALSE(rest->font.underline);
  EXPECT_NEAR(must->y, note->y, kTol);
  // The note's text ends in a space, which is measured with it, so "must" begins straight after
  // the note with no gap added.
  EXPECT_NEAR(must->x, note->x + WidthMm(note->font, note->text), 1e-6);
  // No year box: the change-of-location box and the cost table's frame are the only boxes.
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  // Boxes come in drawing order. The first is 6 by 5 design millimetres, from 17 to 23 across and
  // 56 to 61 down, and takes the cross of the change-of-location test; the second is the cost
  // table.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[0]->x, 17 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y, 56 * f.y, kTol);
  EXPECT_NEAR(boxes[0]->x2, 23 * f.x, kTol);
  EXPECT_NEAR(boxes[0]->y2, 61 * f.y, kTol);
  EXPECT_NEAR(boxes[1]->y, 79 * f.y, kTol);
  EXPECT_NEAR(boxes[1]->y2, 158 * f.y, kTol);
  for (const pp::DrawOp* op : target.OpsOfKind(pp::OpKind::Line)) EXPECT_EQ(op->drawWidth, 4);
  EXPECT_EQ(target.Pages().size(), 1u);
}

// Each value stands on its rule from 1 mm after its label's end, bold at 9 x the y factor; the
// rules run from there to their design ends.
TEST_F(LocationPage1Test, ValuesStandOnTheirRulesAfterTheLabels) {
  // The department number is held by the page 1 window, the other values by the page 3 window; the
  // printer gathers them from both.
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  page3().txtPhysicalPropertyAddress1.SetText("12 Main St");
  page3().txtPhysicalPropertyCity.SetText("Towson");
  page3().cboCounty.SetText("BALTIMORE COUNTY");
  page3().cboIncorpTown.SetText("Towson Heights");
  page3().mskDollarAmountAverageCostSupplies.SetText("12345");
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  struct Row {
    std::string label;
    std::string value;
    double ruleY;
    double ruleEnd;
  };
  // The county goes in as capitals and the supplies cost as plain digits, while the rows hold the
  // printed forms "Baltimore County" and "12,345". County and Town share the rule height 50, so
  // their rules are told apart by where they start.
  const Row rows[] = {
      {"Varevava DEPT# ", "D01234567", 34, 172},
      {"Location address ", "12 Main St,  Towson", 42, 172},
      {"County ", "Baltimore County", 50, 100},
      {"Town ", "Towson Heights", 50, 172},
      {"3. Supplies Average Cost $", "12,345", 237.5, 97},
  };
  for (const Row& r : rows) {
    const pp::DrawOp* label = target.FindText(r.label);
    const pp::DrawOp* value = target.FindText(r.value);
    ASSERT_NE(label, nullptr) << r.label;
    ASSERT_NE(value, nullptr) << r.value;
    // The gap of 1 mm is added after scaling and takes no factor: a label printed at x 15 and 20
    // mm wide puts both value and rule at 36. The width comes from the label's recorded font,
    // because labels that follow a value have another size.
    const double after = label->x + WidthMm(label->font, r.label) + 1;
    EXPECT_NEAR(value->x, after, kTol) << r.value;
    EXPECT_NEAR(value->y, ValueTop(f, r.ruleY), kTol) << r.value;
    EXPECT_NEAR(value->font.size, 9 * f.y, kTol) << r.value;
    EXPECT_TRUE(value->font.bold) << r.value;
    const pp::DrawOp* rule = LineFrom(target, after, r.ruleY * f.y);
    ASSERT_NE(rule, nullptr) << r.label;
    EXPECT_NEAR(rule->x2, r.ruleEnd * f.x, kTol) << r.label;
    EXPECT_NEAR(rule->y2, r.ruleY * f.y, kTol) << r.label;
  }
}

TEST_F(LocationPage1Test, AddressLineJoinsStreetsAndCityWithTheirCommas) {
  struct Case {
    std::string line1, line2, city, printed;
  };
  // The expected texts follow one pattern: the first line is followed by a comma and a space even
  // when empty, a second line adds a space, itself, a comma and a space, and a city adds a space
  // and itself. Hence the two spaces between parts, the leading comma of the third case and the
  // trailing comma and space of the fourth.
  const Case cases[] = {
      {"12 Main St", "", "Towson", "12 Main St,  Towson"},
      {"12 Main St", "Suite 4", "Towson", "12 Main St,  Suite 4,  Towson"},
      {"", "Suite 4", "Towson", ",  Suite 4,  Towson"},
      {"12 Main St", "", "", "12 Main St, "},
  };
  for (const Case& c : cases) {
    page3().txtPhysicalPropertyAddress1.SetText(c.line1);
    page3().txtPhysicalPropertyAddress2.SetText(c.line2);
    page3().txtPhysicalPropertyCity.SetText(c.city);
    // Checks the joining by itself before the printed page, so a failure tells whether the text or
    // its printing differs.
    EXPECT_EQ(StreetAndCityLine(page3()), c.printed) << c.line1 << "|" << c.line2 << "|" << c.city;
    pp::RecordingTarget target;
    Print(target);
    const pp::DrawOp* address = target.FindText(c.printed);
    ASSERT_NE(address, nullptr) << c.printed;
    EXPECT_GT(address->x, target.FindText("Location address ")->x);
  }
}

// The town rule holds the incorporated town alone: with none chosen it stays empty and the city
// is printed only in the address line.
TEST_F(LocationPage1Test, TownIsTheIncorporatedTownAlone) {
  page3().txtPhysicalPropertyAddress1.SetText("12 Main St");
  page3().txtPhysicalPropertyCity.SetText("Ellicott");
  page3().cboIncorpTown.SetText("");
  pp::RecordingTarget target;
  Print(target);
  // FindAllText compares whole texts, so the city inside the address line does not count; a text
  // "Ellicott" by itself would mean that the city had been printed as the town.
  EXPECT_TRUE(target.FindAllText("Ellicott").empty());
  EXPECT_NE(target.FindText("12 Main St,  Ellicott"), nullptr);
  const pp::DrawOp* town = target.FindText("Town ");
  ASSERT_NE(town, nullptr);
  const PageFactors f = FactorsOf(target);
  // Looks right of the "Town " label for a text at the height of values on the rule at 50. A
  // county value would have the same height but stands left of the label, and empty texts are
  // passed over because they show nothing on the rule.
  for (const pp::DrawOp* op : target.TextOps()) {
    if (op->text.empty() || op->x <= town->x) continue;
    EXPECT_GT(std::abs(op->y - ValueTop(f, 50)), 1e-3) << op->text;
  }
}

// Matching ignores case and keeps what follows the name, as with "(north)"; a text that matches no
// county gives an empty string. "BALTIMORE" alone is such a text, as it names neither the city nor
// the county. The function needs nothing but the string, so no program is started.
TEST(CountyInTitleCase, FirstMatchingNameInTitleCaseWithAPlainApostrophe) {
  struct Case {
    std::string text, printed;
  };
  // Bytes E2 80 99 are the UTF-8 form of the curly apostrophe. The S after them is no hex digit
  // and so ends the escape; a letter from A to F in its place would be read as part of it.
  const Case cases[] = {
      {"PRINCE GEORGE\xE2\x80\x99S", "Prince George's"},
      {"prince george's", "Prince George's"},
      {"PRINCE GEORGES", "Prince George'sS"},
      {"QUEEN ANNE\xE2\x80\x99S", "Queen Anne's"},
      {"St. Mary's", "St. Mary's"},
      {"WORCESTER", "Worcester"},
      {"BALTIMORE CITY", "Baltimore City"},
      {"baltimore county", "Baltimore County"},
      {"ANNE ARUNDEL (north)", "Anne Arundel (north)"},
      {"ALLEGANY", "Allegany"},
      {"WICOMICO", "Wicomico"},
      {"BALTIMORE", ""},
      {"ORANGE", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CountyInTitleCase(c.text), c.printed) << c.text;
}

TEST_F(LocationPage1Test, ChangeOfLocationCrossesItsBoxOnlyWhenTicked) {
  for (const int value : {ui::vbChecked, ui::vbUnchecked}) {
    page3().chkLocationChange.SetValue(value);
    pp::RecordingTarget target(WideMargins());
    Print(target);
    const PageFactors f = FactorsOf(target);
    // Both strokes start at the left edge, one at the top corner and one at the bottom, which
    // gives LineFrom two distinct points. The frame is recorded as a Box, so with the box unticked
    // no line starts at either.
    const pp::DrawOp* down = LineFrom(target, 17 * f.x, 56 * f.y);
    const pp::DrawOp* up = LineFrom(target, 17 * f.x, 61 * f.y);
    if (value == ui::vbChecked) {
      ASSERT_NE(down, nullptr);
      ASSERT_NE(up, nullptr);
      EXPECT_NEAR(down->x2, 23 * f.x, kTol);
      EXPECT_NEAR(down->y2, 61 * f.y, kTol);
      EXPECT_NEAR(up->y2, 56 * f.y, kTol);
    } else {
      EXPECT_EQ(down, nullptr);
      EXPECT_EQ(up, nullptr);
    }
  }
}

// Question 1's cells stand in the cost table whose top edge is at y 79.
TEST_F(LocationPage1Test, CostCellsPrintInTheTableBelowQuestion1) {
  ui::Grid& grid = page3().grdOriginalCost;
  grid.SetText(3, 4, "1500");
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  // Reads the text back from the grid, so that the expectation follows any formatting the cell
  // applies to "1500".
  const std::string shown = grid.GetText(3, 4);
  const pp::DrawOp* cell = target.FindText(shown);
  ASSERT_NE(cell, nullptr) << shown;
  EXPECT_TRUE(cell->font.bold);
  EXPECT_NEAR(cell->font.size, 9, kTol);
  // Cells are right-aligned with the width of an "i" as padding: with the right edge at 72, a text
  // 8 mm wide and an "i" 1 mm wide, the text starts at (72 - 8 - 1) * f.x = 63 * f.x. The font is
  // a fixed 9 points, but the position is still scaled.
  EXPECT_NEAR(cell->x, (72 - WidthMm(cell->font, shown) - WidthMm(cell->font, "i")) * f.x, kTol);
  EXPECT_NEAR(cell->y, (110 - HeightMm(cell->font)) * f.y, kTol);
  EXPECT_NE(target.FindText(std::to_string(kTaxYear - 1)), nullptr);
}

// Unchecked "Print without "NONE"": the five empty amounts get "0" written and printed, the
// return stays unchanged; the dates are never filled and a date showing only its mask prints
// nothing. Checked: nothing is written or printed.
TEST_F(LocationPage1Test, EmptyAmountsAreZeroFilledDatesNever) {
  frmPage3& p = page3();
  ui::MaskEdBox* amounts[] = {&p.mskDollarAmountAverageCommercialInventory,
                              &p.mskDollarAmountOpeningCommercialInventory,
                              &p.mskDollarAmountClosingCommercialInventory, &p.mskDollarAmountAverageCostSupplies,
                              &p.mskDollarAmountAverageManfacturingRandD};
  for (const bool printWithoutNone : {false, true}) {
    // The first pass leaves "0" in the amounts, so they must be emptied again before the second,
    // which expects nothing to be written.
    for (ui::MaskEdBox* amount : amounts) amount->SetText("");
    p.mskDateOpeningCommercialInventory.SetText("");
    p.mskDateClosingCommercialInventory.SetText("");
    // The text an empty date box shows, mask characters included, is taken before printing. It may
    // itself be empty, hence the check before the search below.
    const std::string emptyDate = p.mskDateOpeningCommercialInventory.Text();
    pp::RecordingTarget target(WideMargins());
    Print(target, printWithoutNone);
    const PageFactors f = FactorsOf(target);
    EXPECT_FALSE(t->Return().ReturnChanged);
    for (ui::MaskEdBox* amount : amounts) EXPECT_EQ(amount->Text(), printWithoutNone ? "" : "0") << amount->Name();
    // Values stand at 9 x the y factor; the grid's own totals at a fixed 9 points.
    size_t zeros = 0;
    // Size separates the two kinds of zero: filled amounts use 9 * f.y, which the wide margins
    // keep below 9, while the grid totals use 9. Counting by text alone would take in the totals
    // too.
    for (const pp::DrawOp* op : target.FindAllText("0")) zeros += std::abs(op->font.size - 9 * f.y) < kTol;
    EXPECT_EQ(zeros, printWithoutNone ? 0u : 5u);
    // ClipText leaves out the mask's literals, so it shows whether the printer wrote a digit into
    // the date, which Text() would mix with the mask.
    EXPECT_TRUE(p.mskDateOpeningCommercialInventory.ClipText().empty());
    if (!emptyDate.empty()) {
      EXPECT_TRUE(target.FindAllText(emptyDate).empty());
    }
  }
}

TEST_F(LocationPage1Test, EnteredDatesPrintWithTheirLiterals) {
  frmPage3& p = page3();
  p.mskDateOpeningCommercialInventory.SetText("01012024");
  p.mskDateClosingCommercialInventory.SetText("12312024");
  p.mskDollarAmountClosingCommercialInventory.SetText("2500000");
  pp::RecordingTarget target(WideMargins());
  // Passing true suppresses the zero fill, so a "0" found at the end of the test has to be a grid
  // total at 9 points.
  Print(target, true);
  const PageFactors f = FactorsOf(target);
  const std::string opening = p.mskDateOpeningCommercialInventory.Text();
  // The digits went in without slashes. This makes sure that the mask has added them; otherwise
  // finding the box's text on the page would not show that literals are printed.
  ASSERT_NE(opening.find('/'), std::string::npos);
  const pp::DrawOp* date = target.FindText(opening);
  ASSERT_NE(date, nullptr);
  const pp::DrawOp* label = target.FindText("Opening Inventory date");
  EXPECT_NEAR(date->x, label->x + WidthMm(label->font, label->text) + 1, kTol);
  // Value lines lie 3.5 mm below the design top of their labels: 214 gives 217.5 here, and 220
  // gives 223.5 for the closing date and the closing amount on the same line.
  EXPECT_NEAR(date->y, ValueTop(f, 217.5), kTol);
  const pp::DrawOp* closing = target.FindText(p.mskDateClosingCommercialInventory.Text());
  ASSERT_NE(closing, nullptr);
  EXPECT_NEAR(closing->y, ValueTop(f, 223.5), kTol);
  const pp::DrawOp* amount = target.FindText("2,500,000");
  ASSERT_NE(amount, nullptr);
  EXPECT_NEAR(amount->y, ValueTop(f, 223.5), kTol);
  for (const pp::DrawOp* op : target.FindAllText("0")) EXPECT_NEAR(op->font.size, 9, kTol);
}

// Counterpart of LocationPage1Test for the second page: Print keeps the same order of tracking
// off, flag cleared, print, tracking on, but calls PrintLocationPage2. The amounts come from the
// page 4 window, the address at the foot from page 3.
class LocationPage2Test : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  corporate::frmPage4& page4() { return corporate::frmPage4::Of(t.program()); }

  void Print(pp::RecordingTarget& target, bool printWithoutNone = false) {
    t->Return().TrackingEnabled = false;
    t->Return().ReturnChanged = false;
    PrintLocationPage2(t.program(), target, printWithoutNone);
    t->Return().TrackingEnabled = true;
  }

  testing::TestProgram t;
};

TEST_F(LocationPage2Test, FixedTextsStandWhereTheWorkbookPutsThem) {
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  ASSERT_LT(f.x, 1);
  const double ff = f.font;
  using Row = testing::PrintedRow;
  const Row rows[] = {
      {"Varevava Dept# ", 17 * f.x, 9 * f.y, 9.3 * ff, false},
      {"Year", 160 * f.x, 7 * f.y, 11.16 * ff, true},
      {"5. Tools, machinery, and/or equipment used for manufacturing or research & development", 9 * f.x, 15.5 * f.y,
       9.3 * ff, true},
      {"Describe C-D property here:", 9 * f.x, 85 * f.y, 9.3 * ff, true},
      {"6. Vehicles with interchangeable Registration and/or Unregistered vehicles", 9 * f.x, 100 * f.y, 9.3 * ff,
       true},
      {"7. Non-farming livestock:", 9 * f.x, 120 * f.y, 9.3 * ff, true},
      {"Book Value $", 9.5 * f.x, 127 * f.y, 9.3 * ff, false},
      {"Market Value $", 61.5 * f.x, 127 * f.y, 9.3 * ff, false},
      {"8. Other personal property: ", 9 * f.x, 135 * f.y, 9.3 * ff, true},
      {"Describe property identified in B - G above:", 9 * f.x, 221 * f.y, 9.3 * ff, false},
      {"9. Property owned by others and used or held by the business or lessee or otherwise: ", 9 * f.x, 237 * f.y,
       9.3 * ff, true},
      {"10. Property owned by the business and used or held by others as lessee or otherwise: ", 9 * f.x, 249 * f.y,
       9.3 * ff, true},
      {"1100", 7.5 * f.x, 264.5 * f.y, 9.3 * ff, false},
      {"2", 207 * f.x, 264.5 * f.y, 9.3 * ff, false},
  };
  testing::ExpectPrintedRows(target, rows);
  const auto schedules = target.FindAllText("File separate schedule");
  ASSERT_EQ(schedules.size(), 2u);
  for (const pp::DrawOp* op : schedules) EXPECT_TRUE(op->font.underline && !op->font.bold);
  // The two labels move with kTaxYear: for a tax year of 2025 they read "2017 & Prior" and "2021 &
  // Prior".
  EXPECT_NE(target.FindText(std::to_string(kTaxYear - 8) + " & Prior"), nullptr);
  EXPECT_NE(target.FindText(std::to_string(kTaxYear - 4) + " & Prior"), nullptr);
  // Question 5's table, question 6's, question 7's box and question 8's grid at y 139.
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  // The boxes are told apart by drawing order, question 5 to question 8, so a box added between
  // them would shift the indexes below.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_NEAR(boxes[0]->y2, 84 * f.y, kTol);
  EXPECT_NEAR(boxes[1]->x2, 136 * f.x, kTol);
  EXPECT_NEAR(boxes[2]->x2, 112 * f.x, kTol);
  EXPECT_NEAR(boxes[3]->y, 139 * f.y, kTol);
  EXPECT_NEAR(boxes[3]->y2, 218 * f.y, kTol);
}

// Both halves of the question-5 grid fold into the single table's categories; question 6's four
// cells go under their years; the two totals print unchanged in their cells.
TEST_F(LocationPage2Test, GridCellsFoldIntoTheSingleTables) {
  ui::Grid& tools = page4().grdToolsMachineryEquipment;
  ui::Grid& vehicles = page4().grdVehiclesWithInterchangeableRegistration;
  struct Cell {
    ui::Grid* grid;
    int col, row;
    std::string text;
    double x2, y;
  };
  // In the question-5 grid columns 2 and 6 end at the right edge 51, columns 4 and 8 at 94. Rows
  // are 6 mm apart and the right half continues 24 mm lower: column 7, row 3 gives 36 + 6 + 24 =
  // 66. A vehicle cell moves 40 mm right from column 2 to 4 and 20 from row 2 to 3: column 4, row
  // 3 gives 56 + 40 + 20 = 116.
  const Cell cells[] = {
      {&tools, 2, 2, "1111", 51, 36},       {&tools, 4, 5, "2222", 94, 54},       {&tools, 6, 2, "3333", 51, 60},
      {&tools, 8, 5, "4444", 94, 78},       {&tools, 7, 3, "5555", 72.5, 66},     {&vehicles, 2, 2, "6666", 56, 115.5},
      {&vehicles, 2, 3, "7777", 76, 115.5}, {&vehicles, 4, 2, "8888", 96, 115.5}, {&vehicles, 4, 3, "9999", 116, 115.5},
  };
  for (const Cell& c : cells) c.grid->SetText(c.col, c.row, c.text);
  page4().txtTotalCostToolsMachineryEquipment.SetText("123,456");
  page4().txtTotalVehiclesWithInterchangeableRegistration.SetText("65,432");
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  for (const Cell& c : cells) {
    // The nine texts all differ, so a search cannot hit another cell's value.
    const std::string shown = c.grid->GetText(c.col, c.row);
    const pp::DrawOp* op = target.FindText(shown);
    ASSERT_NE(op, nullptr) << shown;
    EXPECT_NEAR(op->x, (c.x2 - WidthMm(op->font, shown) - WidthMm(op->font, "i")) * f.x, kTol) << shown;
    EXPECT_NEAR(op->y, (c.y - HeightMm(op->font)) * f.y, kTol) << shown;
    EXPECT_TRUE(op->font.bold);
  }
  const pp::DrawOp* total5 = target.FindText(page4().txtTotalCostToolsMachineryEquipment.Text());
  ASSERT_NE(total5, nullptr);
  // Totals are left-aligned, half a millimetre to the right of an edge the cells use: 94 + 0.5
  // here and 116 + 0.5 for the vehicles.
  EXPECT_NEAR(total5->x, 94.5 * f.x, kTol);
  EXPECT_NEAR(total5->y, ValueTop(f, 84), kTol);
  const pp::DrawOp* total6 = target.FindText(page4().txtTotalVehiclesWithInterchangeableRegistration.Text());
  ASSERT_NE(total6, nullptr);
  EXPECT_NEAR(total6->x, 116.5 * f.x, kTol);
  EXPECT_NEAR(total6->y, ValueTop(f, 115.5), kTol);
}

// The five amounts of questions 7 to 10 are zero-filled unless "Print without "NONE"" is ticked;
// the totals of questions 5 and 6 never are.
TEST_F(LocationPage2Test, ZeroFillTakesTheFiveAmountsNotTheTwoTotals) {
  corporate::frmPage4& p = page4();
  // All five are emptied before each pass, but the question-8 total is expected to stay empty in
  // both, so it is checked apart from the other four.
  ui::MaskEdBox* amounts[] = {&p.mskBookValueNonFarmingLivestock, &p.mskMarketValueNonFarmingLivestock,
                              &p.mskTotalOtherPersonalProperty, &p.mskTotalCostPropertyOwnedByOthers,
                              &p.mskTotalCostPropertyOwnedByBusiness};
  const std::string filled = "0";
  for (const bool printWithoutNone : {false, true}) {
    for (ui::MaskEdBox* amount : amounts) amount->SetText("");
    p.txtTotalCostToolsMachineryEquipment.SetText("");
    p.txtTotalVehiclesWithInterchangeableRegistration.SetText("");
    pp::RecordingTarget target;
    Print(target, printWithoutNone);
    EXPECT_FALSE(t->Return().ReturnChanged);
    EXPECT_EQ(p.mskBookValueNonFarmingLivestock.Text(), printWithoutNone ? "" : filled);
    EXPECT_EQ(p.mskMarketValueNonFarmingLivestock.Text(), printWithoutNone ? "" : filled);
    EXPECT_EQ(p.mskTotalCostPropertyOwnedByOthers.Text(), printWithoutNone ? "" : filled);
    EXPECT_EQ(p.mskTotalCostPropertyOwnedByBusiness.Text(), printWithoutNone ? "" : filled);
    // Question 8's total is not printed on this page.
    EXPECT_EQ(p.mskTotalOtherPersonalProperty.Text(), "");
    EXPECT_EQ(p.txtTotalCostToolsMachineryEquipment.Text(), "");
    EXPECT_EQ(p.txtTotalVehiclesWithInterchangeableRegistration.Text(), "");
  }
}

// Questions 9 and 10 end on rules 3.5 mm below the top of their last lines, both starting 1 mm
// after where question 9's text ended; the totals stand at a fixed 9 points.
TEST_F(LocationPage2Test, Question9And10TotalsShareTheRuleStart) {
  page4().mskTotalCostPropertyOwnedByOthers.SetText("45000");
  page4().mskTotalCostPropertyOwnedByBusiness.SetText("7000");
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* nine = target.FindTextContaining("names and addresses of owners");
  const pp::DrawOp* ten =
      target.FindText("submit the retail selling price of the property not the manufacturing cost.");
  ASSERT_NE(nine, nullptr);
  ASSERT_NE(ten, nullptr);
  // Both rules start from the end of question 9's last line, so the start is computed once,
  // outside the loop. The 1 mm gap is not scaled, and the width uses the recorded font.
  const double start = nine->x + WidthMm(nine->font, nine->text) + 1;
  struct Case {
    const pp::DrawOp* line;
    std::string total;
  };
  for (const Case& c : {Case{nine, "45,000"}, Case{ten, "7,000"}}) {
    // The rule lies 3.5 mm below the printed top of the line, with no y factor: a line at 200 puts
    // its rule at 203.5. The height is read from the recorded line rather than from a design
    // position, so it follows the text above it.
    const pp::DrawOp* rule = LineFrom(target, start, c.line->y + 3.5);
    ASSERT_NE(rule, nullptr) << c.total;
    EXPECT_NEAR(rule->x2, 205 * f.x, kTol);
    const pp::DrawOp* total = target.FindText(c.total);
    ASSERT_NE(total, nullptr) << c.total;
    EXPECT_NEAR(total->font.size, 9, kTol);
    EXPECT_TRUE(total->font.bold);
    const pp::FontSpec bold9 = Arial(9, true);
    // Right-aligned like a grid cell: with a total 10 mm wide and an "i" 1 mm wide it starts at
    // (205.5 - 10 - 1) * f.x = 194.5 * f.x.
    EXPECT_NEAR(total->x, (205.5 - WidthMm(bold9, c.total) - WidthMm(bold9, "i")) * f.x, kTol);
    EXPECT_NEAR(total->y, c.line->y + 3.5 - HeightMm(bold9), kTol);
  }
}

TEST_F(LocationPage2Test, Question8PointerOnlyWithANote) {
  auto& note = t->Windows().WindowAs<corporate::NoteWindow>("frmNoteQuestion8").txtNote;
  const std::string pointer = "See Attached Question 8 Supporting Documentation";
  // Without a note the pointer must be missing. With one the pointer prints, but the note's own
  // text must not appear on this page, as the last check of the loop demands.
  for (const std::string& text : {std::string(), std::string("Desks and chairs")}) {
    note.SetText(text);
    pp::RecordingTarget target(WideMargins());
    Print(target);
    const pp::DrawOp* op = target.FindText(pointer);
    if (text.empty()) {
      EXPECT_EQ(op, nullptr);
      continue;
    }
    ASSERT_NE(op, nullptr);
    const PageFactors f = FactorsOf(target);
    const pp::DrawOp* label = target.FindText("Describe property identified in B - G above:");
    EXPECT_NEAR(op->x, label->x + WidthMm(label->font, label->text) + 1, kTol);
    EXPECT_NEAR(op->y, ValueTop(f, 224.5), kTol);
    EXPECT_TRUE(target.FindAllText(text).empty());
  }
}

// The foot carries the street lines and the city, never the town nor a location number.
TEST_F(LocationPage2Test, FootPrintsStreetAndCity) {
  // The foot of this page is filled from the page 3 window. Town and city differ here, so a foot
  // built from the wrong box shows up, and the search for part of a text also catches the town
  // inside a longer line.
  frmPage3& p3 = frmPage3::Of(t.program());
  p3.txtPhysicalPropertyAddress1.SetText("12 Main St");
  p3.txtPhysicalPropertyCity.SetText("Towson");
  p3.cboIncorpTown.SetText("Towson Heights");
  pp::RecordingTarget target(WideMargins());
  Print(target);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* line = target.FindText("12 Main St,  Towson");
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->x, 30 * f.x, kTol);
  EXPECT_NEAR(line->y, ValueTop(f, 268), kTol);
  EXPECT_EQ(target.FindTextContaining("Towson Heights"), nullptr);
  EXPECT_EQ(target.FindTextContaining("Location - "), nullptr);
}

}  // namespace
}  // namespace varno::printing
