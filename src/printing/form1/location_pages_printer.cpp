/*
 * Draws the two portrait pages of a further business location straight from the controls of the
 * location windows. Each public printer begins the page and then runs its draw function under
 * DrawReportingErrors; the draw function sets text mode and pen once and calls the section
 * printers one after another. The sections share the target's font and cursor, and some print in
 * the font the section before left behind, so their order is part of the layout. Positions come in
 * two kinds: design coordinates, scaled by xf() and yf(), and target millimetres, as measured at a
 * label's end.
 */
#include "printing/form1/location_pages_printer.h"

#include <array>
#include <string>
#include <vector>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/note_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form1/page6_printer.h"
#include "printing/form1/question8_printer.h"
#include "printing/page_drawing.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage3;

// Each page sets this width once, before its first rule. The section printers set none of their
// own, so one that changed the pen would have to restore it for those after it.
constexpr int kRulePen = 4;
constexpr double kGap = 1;  // target millimetres between a label's end and its rule or value

// ---- drawing in design coordinates

struct LocationPage : FormPageWriter {
  // A value bold at 9 x the y factor, from a position on the target, on the line that ends at y.
  void ValueFrom(double targetX, double y, std::string_view text) { PrintBoldLabel(t, targetX, y, 1, yf(), text); }
  // A value shrunk to fit from a position on the target to design x2, its space reaching up to
  // design `spaceTop`.
  void FittedFrom(double targetX, double x2, double y, std::string_view text, double spaceTop = kOneLineField) {
    // Fitted scales both x values itself, so a target position is turned back into a design one
    // first. With an x factor of 0.95, target 38 is passed as design 40 and lands on 38 again.
    Fitted(targetX / xf(), x2, y, text, spaceTop);
  }
};

// ---- page 1

// "Year" with the tax year underlined beside it and "Form 1" under the year.
void PrintYearAndForm(LocationPage& p) {
  p.Font(18, true);
  p.TextAt(160, 7, "Year", pp::LineEnd::Stay);
  // The underline stays on the target until it is switched off, so it is ended right after the
  // year; otherwise "Form 1" would be underlined too.
  p.t.SetFontUnderline(true);
  // PrintCenteredBetween takes no y and prints on the current line. "Year" was printed with Stay,
  // which keeps the year beside it.
  PrintCenteredBetween(p.t, 170, 190, p.xf(), YearText());
  p.t.SetFontUnderline(false);
  p.Font(18, false);
  PrintCenteredBetween(p.t, 170, 190, p.xf(), "Form 1");
}

// Only the title has a y of its own. The lines after it follow at the line height of the font in
// force, so a change of font size here moves them.
void PrintReturnTitle(LocationPage& p, const DeploymentSettings& agency) {
  p.Font(20, true);
  p.TextAt(55, 15, "BUSINESS PERSONAL PROPERTY TAX RETURN");
  p.Font(14, false);
  p.PrintFrom(27, "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION");
  p.PrintFrom(42, agency.agencyPostalBoxAddress + "   " + agency.agencyGeneralPhone + " / " +
                      agency.agencyPersonalPropertyPhone + " (within Varevava)");
}

void PrintDepartment(LocationPage& p, std::string_view departmentId) {
  p.Font(14, false);
  // TextAt returns where the label ended in target millimetres, which depends on the font. The
  // rule and the value both start kGap further on: a label that ends at 48 puts them at 49, while
  // the rule's far end, 172, is a design x.
  const double end = p.TextAt(17, 31, "Varevava DEPT# ", pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, 172, 34);
  p.ValueFrom(end + kGap, 34, departmentId);
}

// The three labels stand in the regular size that the value before each leaves behind.
void PrintLocation(LocationPage& p, const frmPage3& page3) {
  const double addressEnd = p.TextAt(17, 39, "Location address ", pp::LineEnd::Stay);
  p.RuleFrom(addressEnd + kGap, 172, 42);
  // The address may be as high as the space from 34.5, just under the department's rule at 34,
  // down to its own rule at 42, and may run to 198, further than the rule itself, before it is
  // shrunk.
  p.FittedFrom(addressEnd + kGap, 198, 42, StreetAndCityLine(page3), 34.5);
  const double countyEnd = p.TextAt(17, 47, "County ", pp::LineEnd::Stay);
  p.RuleFrom(countyEnd + kGap, 100, 50);
  p.ValueFrom(countyEnd + kGap, 50, CountyInTitleCase(page3.cboCounty.Text()));
  const double townEnd = p.TextAt(103, 47, "Town ", pp::LineEnd::Stay);
  p.RuleFrom(townEnd + kGap, 172, 50);
  p.ValueFrom(townEnd + kGap, 50, page3.cboIncorpTown.Text());
}

void PrintChangeOfLocation(LocationPage& p, const frmPage3& page3) {
  // Only the checked state crosses the box; any other value of the check box leaves it empty.
  p.AnswerBox(17, 56, 23, 61, page3.chkLocationChange.Value() == ui::vbChecked);
  p.Font(15, true);
  p.TextAt(25, 57, "Check here if this is a change of location.", pp::LineEnd::Stay);
}

// The heading's second line follows the first by line height, but the table starts at a fixed y of
// 79, so a larger heading font would close the gap between them. Question 8 on page 2 draws its
// grid with the same table function.
void PrintQuestion1(LocationPage& p, frmPage3& page3) {
  p.Font(15, true);
  p.TextAt(10, 67,
           "1. Please provide the original cost by year of acquisition for any furniture, fixtures, tools, "
           "machinery and/or");
  p.PrintFrom(10, "equipment not used for manufacturing or research & development:");
  PrintCostByYearTable(p.t, p.page, page3.grdOriginalCost, 79);
}

// The three text boxes go on three rules, at 167.5, 174 and 181. The first rule shares its line
// with the label and starts where the label ends; the other two use the full width from 10. Each
// text is fitted to its own rule and does not flow on to the next.
void PrintDescription(LocationPage& p, const frmPage3& page3) {
  p.Font(15, false);
  const double end = p.TextAt(10, 164, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, 200, 167.5);
  p.Rule(10, 200, 174);
  p.Rule(10, 200, 181);
  p.FittedFrom(end + kGap, 200, 167.5, page3.txtDescribeBGProp1.Text());
  p.Fitted(10, 200, 174, page3.txtDescribeBGProp2.Text());
  p.Fitted(10, 200, 181, page3.txtDescribeBGProp3.Text());
}

void PrintQuestion2(LocationPage& p) {
  p.Font(15, true);
  p.TextAt(10, 194, "2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return.");
  // Stay keeps the cursor at the end of the text, so that the underlined word and the rest of the
  // sentence continue on this line. The last of the three prints ends the line.
  p.PrintFrom(10, "Note:  Businesses that need a Trader's License (Retail sales) ", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  p.t.Print("must", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  p.t.Print(" report commercial inventory here.");
}

// A label with its amount on a rule that runs from the label's end to x2.
struct AmountLine {
  // Design coordinates: the top of the label, the y of the rule and the x where the rule ends. In
  // the three uses the rule lies 3.5 below the top, as with 207 and 210.5.
  double top;
  double ruleY;
  double ruleEnd;
  const char* label;
};

// Prints the label in whatever font the caller has set, then its rule and value. The amount is
// passed as a changeable control because, with "Print without NONE" unticked, ZeroFilledAmount
// writes "0" into an empty one: printing then alters the window.
void PrintAmountLine(LocationPage& p, const AmountLine& line, ui::MaskEdBox& amount, bool printWithoutNone) {
  const double end = p.TextAt(10, line.top, line.label, pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, line.ruleEnd, line.ruleY);
  p.ValueFrom(end + kGap, line.ruleY, ZeroFilledAmount(amount, printWithoutNone));
}

// The opening and closing inventories, in the regular size the average inventory leaves behind.
// A date prints only when a digit was entered; the amounts are zero-filled.
void PrintInventoryDates(LocationPage& p, frmPage3& page3, bool printWithoutNone) {
  // Holds the controls by reference, so the amount that is zero-filled is the window's own field.
  struct InventoryLine {
    double top;
    const char* dateLabel;
    ui::MaskEdBox& date;
    ui::MaskEdBox& amount;
  };
  const InventoryLine lines[] = {
      {214, "Opening Inventory date", page3.mskDateOpeningCommercialInventory,
       page3.mskDollarAmountOpeningCommercialInventory},
      {220, "Closing Inventory date", page3.mskDateClosingCommercialInventory,
       page3.mskDollarAmountClosingCommercialInventory},
  };
  for (const InventoryLine& line : lines) {
    const double ruleY = line.top + 3.5;
    const double dateEnd = p.TextAt(22, line.top, line.dateLabel, pp::LineEnd::Stay);
    // Both labels are printed before either value, and their ends are kept for the rules. The
    // amount is printed for both rows even when the date is left out, so the second row's labels
    // find the font that the first row's amount left.
    const double amountEnd = p.TextAt(101, line.top, "Amount $", pp::LineEnd::Stay);
    p.RuleFrom(dateEnd + kGap, 92, ruleY);
    p.RuleFrom(amountEnd + kGap, 157, ruleY);
    // ClipText leaves out the mask's literal characters and is empty while nothing has been typed.
    // Text would still yield the mask's own characters then, and an unfilled date would print as
    // bare separators.
    if (!line.date.ClipText().empty()) p.ValueFrom(dateEnd + kGap, ruleY, line.date.Text());
    p.ValueFrom(amountEnd + kGap, ruleY, ZeroFilledAmount(line.amount, printWithoutNone));
  }
}

void PrintInventories(LocationPage& p, frmPage3& page3, bool printWithoutNone) {
  // Sets the regular size for the average inventory and for the two dated lines after it.
  // Questions 3 and 4 are bold, so they set their font again. Question 4's long label needs a rule
  // that ends at 197 instead of 97.
  p.Font(15, false);
  PrintAmountLine(p, {207, 210.5, 97, "Average Monthly Inventory $"}, page3.mskDollarAmountAverageCommercialInventory,
                  printWithoutNone);
  PrintInventoryDates(p, page3, printWithoutNone);
  p.Font(15, true);
  PrintAmountLine(p, {234, 237.5, 97, "3. Supplies Average Cost $"}, page3.mskDollarAmountAverageCostSupplies,
                  printWithoutNone);
  // The amount of question 3 left the regular weight behind, so bold must be set once more or the
  // label of question 4 would lose it.
  p.Font(15, true);
  PrintAmountLine(p,
                  {241, 244.5, 197, "4. Manufacturing and/or Research and Development (R&D) Avg. Monthly Inventory $"},
                  page3.mskDollarAmountAverageManfacturingRandD, printWithoutNone);
}

// In the regular size the last value leaves behind.
void PrintPage1Foot(LocationPage& p) {
  p.TextAt(7.5, 265.5, "1100", pp::LineEnd::Stay);
  p.PrintFrom(207, "1");
}

// PrintLocation and PrintPage1Foot set no font and depend on the section called just before them;
// moving either changes how it looks. The department number comes from the return's first page,
// everything about the location from frmPage3, which is not const because the inventories may
// write zeros into it.
void DrawLocationPage1(Program& program, pp::PrintTarget& target, const FormPage& page, bool printWithoutNone) {
  MakeTextTransparent(target);
  target.SetDrawWidth(kRulePen);
  // The inner braces fill the FormPageWriter base, which carries the target and the page with its
  // scale factors; LocationPage adds functions and no data.
  LocationPage p{{target, page}};
  frmPage3& page3 = frmPage3::Of(program);
  PrintYearAndForm(p);
  PrintReturnTitle(p, program.Deployment);
  PrintDepartment(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  PrintLocation(p, page3);
  PrintChangeOfLocation(p, page3);
  PrintQuestion1(p, page3);
  PrintDescription(p, page3);
  PrintQuestion2(p);
  PrintInventories(p, page3, printWithoutNone);
  PrintPage1Foot(p);
}

// ---- page 2

// The department label takes whatever font the target holds when the page starts; the page sets
// ladder size 15, regular, so that it prints alike on every target.
void PrintPage2Department(LocationPage& p, std::string_view departmentId) {
  p.Font(15, false);
  const double end = p.TextAt(17, 9, "Varevava Dept# ", pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, 100, 12.5);
  p.ValueFrom(end + kGap, 12.5, departmentId);
}

// Headings, year labels and the grid's frame of question 5's single eight-year table.
void PrintQuestion5Table(LocationPage& p) {
  p.Font(15, true);
  p.TextAt(9, 15.5, "5. Tools, machinery, and/or equipment used for manufacturing or research & development",
           pp::LineEnd::Stay);
  p.Box(8, 20, 115.5, 84);
  // The heading band runs from 20 to 30. The nine rules from 30 to 78 then make nine rows 6 high:
  // eight for the years and one, from 78 to 84, for the total. The labels and values below are
  // placed by this pitch.
  for (double y = 30; y <= 78; y += 6) p.Rule(8, 115.5, y);
  for (double x : {29.5, 51.0, 72.5, 94.0}) p.Line(x, 20, x, 84);
  p.Font(13, false);
  struct Heading {
    double x1, x2, y;
    const char* text;
  };
  const Heading headings[] = {
      {8, 29.5, 24, "Year"},        {8, 29.5, 27, "Acquired"},    {29.5, 51, 24, "Category A"},
      {51, 72.5, 24, "Category C"}, {72.5, 94, 24, "Category D"}, {94, 115.5, 24, "Total Cost"},
  };
  for (const Heading& h : headings) PrintCenteredFitted(p.t, h.x1, h.x2, h.y, p.xf(), p.yf(), h.text);
  for (int i = 0; i < 8; ++i) {
    // With a tax year of 2025, row 0 is 2024 and row 7 is 2017, which also takes the earlier years
    // and gets " & Prior". The label's y is 2 above the rule that closes its row: 34 for the first
    // row, 76 for the last.
    const int year = kTaxYear - 1 - i;
    const std::string label = i == 7 ? std::to_string(year) + " & Prior" : std::to_string(year);
    PrintCenteredFitted(p.t, 8, 29.5, 34 + 6.0 * i, p.xf(), p.yf(), label);
  }
  PrintCenteredFitted(p.t, 8, 29.5, 82, p.xf(), p.yf(), "Total");
}

void PrintQuestion5Description(LocationPage& p, const corporate::frmPage4& page4) {
  p.Font(15, true);
  const double end = p.TextAt(9, 85, "Describe C-D property here:", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.RuleFrom(end + kGap, 200, 90);
  // Starts twice the gap after the label, 1 mm inside the rule, which itself begins one gap after
  // it. The label's end was measured in bold and remains valid after bold is switched off.
  p.FittedFrom(end + 2 * kGap, 200, 90, page4.txtDescribeQuestion5Line1.Text());
  p.Rule(8, 200, 94);
  PrintBoldFitted(p.t, 8, 200, 94, p.xf(), p.yf(), page4.txtDescribeQuestion5Line2.Text());
}

// The grid's left half (years 2024 to 2021) and right half (2020 to 2017 and prior) both print
// under categories A, C and D of the single table; the total, never zero-filled, in its last row.
void PrintQuestion5Values(LocationPage& p, corporate::frmPage4& page4) {
  struct Band {
    double x1, x2;
  };
  constexpr Band kCategories[] = {{29.5, 51}, {51, 72.5}, {72.5, 94}};
  std::vector<GridCellSpot> spots;
  for (int half = 0; half < 2; ++half) {
    for (int category = 0; category < 3; ++category) {
      for (int row = 2; row <= 5; ++row) {
        // The y is that of the rule closing the row. The left half's grid rows 2 to 5 give 36 to
        // 54 and the right half's give 60 to 78, so the eight years follow one another without a
        // break.
        const double y = 36 + 6.0 * (row - 2) + 24.0 * half;
        // The categories are in grid columns 2 to 4 for the left half and 6 to 8 for the right.
        // Half 1, category 1, row 3 is column 7 at y 66 between 51 and 72.5: Category C in the
        // sixth year row.
        spots.push_back({2 + category + 4 * half, row, kCategories[category].x1, kCategories[category].x2, y});
      }
    }
  }
  PrintGridCells(p.t, p.page.factors, page4.grdToolsMachineryEquipment, spots);
  PrintBoldFitted(p.t, 94.5, 115, 84, p.xf(), p.yf(), page4.txtTotalCostToolsMachineryEquipment.Text());
}

// The table is a label column 28 wide and five columns of 20, with one heading row and one value
// row 6 high. The texts sit 1.5 above the rule that closes their row, at 109.5 and 115.5.
void PrintQuestion6(LocationPage& p, corporate::frmPage4& page4) {
  p.Font(15, true);
  p.TextAt(9, 100, "6. Vehicles with interchangeable Registration and/or Unregistered vehicles", pp::LineEnd::Stay);
  p.Box(8, 105, 136, 117);
  p.Rule(8, 136, 111);
  for (double x : {36, 56, 76, 96, 116}) p.Line(x, 105, x, 117);
  p.Font(15, false);
  struct Heading {
    double x1, x2;
    std::string text;
  };
  const Heading headings[] = {
      {8, 36, "Year Acquired"},
      {36, 56, std::to_string(kTaxYear - 1)},
      {56, 76, std::to_string(kTaxYear - 2)},
      {76, 96, std::to_string(kTaxYear - 3)},
      {96, 116, std::to_string(kTaxYear - 4) + " & Prior"},
      {116, 136, "Total Cost"},
  };
  for (const Heading& h : headings) PrintCenteredFitted(p.t, h.x1, h.x2, 109.5, p.xf(), p.yf(), h.text);
  PrintCenteredFitted(p.t, 8, 36, 115.5, p.xf(), p.yf(), "Original Cost");
  // The window's grid holds the four years in two columns, here they stand side by side: column 2,
  // rows 2 and 3, gives the two latest years, and column 4, rows 2 and 3, the third year and the
  // one with the prior years.
  const GridCellSpot spots[] = {
      {2, 2, 36, 56, 115.5}, {2, 3, 56, 76, 115.5}, {4, 2, 76, 96, 115.5}, {4, 3, 96, 116, 115.5}};
  PrintGridCells(p.t, p.page.factors, page4.grdVehiclesWithInterchangeableRegistration, spots);
  PrintBoldFitted(p.t, 116.5, 135.5, 115.5, p.xf(), p.yf(),
                  page4.txtTotalVehiclesWithInterchangeableRegistration.Text());
}

void PrintQuestion7(LocationPage& p, corporate::frmPage4& page4, bool printWithoutNone) {
  p.Font(15, true);
  p.TextAt(9, 120, "7. Non-farming livestock:", pp::LineEnd::Stay);
  p.Box(8, 125, 112, 132);
  p.Line(60, 125, 60, 132);
  p.Font(15, false);
  p.TextAt(9.5, 127, "Book Value $", pp::LineEnd::Stay);
  p.PrintFrom(61.5, "Market Value $");
  // 60 and 112 are the right edges of the two halves of the box, and 131 is 1 above its lower
  // edge. The zero-fill choice is passed on to the livestock amounts as well.
  PrintLivestockValues(p.t, p.page.factors, page4, printWithoutNone, 60, 112, 131);
}

// The question-8 grid at y 139 and, when the location's question-8 note holds text, the pointer to
// it on the description's first rule.
void PrintQuestion8(LocationPage& p, Program& program) {
  p.Font(15, true);
  p.TextAt(9, 135, "8. Other personal property: ", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  PrintCostByYearTable(p.t, p.page, corporate::frmOtherPersonalPropertyGrid::Of(program).grdOtherPersonalPropertyNew,
                       139);
  // Set anew after the table, so that the label does not depend on the font the table drawing
  // leaves.
  p.Font(15, false);
  const double end = p.TextAt(9, 221, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, 200, 224.5);
  p.Rule(9, 200, 230);
  // This is the window that PrintQuestion8Notes prints from. Any text in it counts, even a single
  // blank; without text both rules stay empty.
  if (!program.Windows().WindowAs<corporate::NoteWindow>("frmNoteQuestion8").txtNote.Text().empty()) {
    PrintBoldFitted(p.t, end + kGap, 200, 224.5, 1, p.yf(), "See Attached Question 8 Supporting Documentation");
  }
}

// The heading of question 9 or 10: bold text, then "File separate schedule" underlined and
// " showing", which ends the line.
void PrintScheduleHeading(LocationPage& p, double top, std::string_view heading) {
  p.Font(15, true);
  p.TextAt(9, top, heading, pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.SetFontUnderline(true);
  p.t.Print("File separate schedule", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  // Printed without Stay, so the cursor moves to the next line, where both callers go on with
  // their own text.
  p.t.Print(" showing");
}

// The total of question 9 or 10 on a rule from 1 mm after `ruleStart` (target millimetres) to
// x 205, 3.5 mm below the top of the line, bold at a fixed 9 points.
void PrintTotalOnRule(LocationPage& p, double ruleStart, double lineTop, ui::MaskEdBox& total, bool printWithoutNone) {
  const double ruleY = lineTop + 3.5;
  // Line takes target positions. The start and the y were read from the cursor and are used as
  // they are; only the fixed end at 205 has to be scaled.
  p.t.Line(ruleStart + kGap, ruleY, 205 * p.xf(), ruleY);
  // The x is a design position and gets the x factor, while the y factor is 1 because ruleY is
  // already a position on the target.
  PrintBoldRightAligned(p.t, 205.5, ruleY, p.xf(), 1, ZeroFilledAmount(total, printWithoutNone));
}

// Returns where question 9's text ended: question 10's rule starts there too.
double PrintQuestion9(LocationPage& p, corporate::frmPage4& page4, bool printWithoutNone) {
  PrintScheduleHeading(p, 237, "9. Property owned by others and used or held by the business or lessee or otherwise: ");
  p.t.SetCurrentX(9 * p.xf());
  // Read before the text is printed. The line's place follows from the heading's line height and
  // not from a design y, so the rule and the total can find it only through the cursor.
  const double top = p.t.CurrentY();
  p.t.Print(
      "names and addresses of owners, lease number, description of property, installation date and separate cost "
      "in each case.",
      pp::LineEnd::Stay);
  // Valid only because the text was printed with Stay; after an ended line the cursor would no
  // longer stand at the end of the text.
  const double end = p.t.CurrentX();
  PrintTotalOnRule(p, end, top, page4.mskTotalCostPropertyOwnedByOthers, printWithoutNone);
  return end;
}

// Must run after question 9, whose text end it needs. Both total rules then start at the same x
// and end at 205, although the last text line of this question is shorter.
void PrintQuestion10(LocationPage& p, corporate::frmPage4& page4, bool printWithoutNone, double question9End) {
  PrintScheduleHeading(p, 249,
                       "10. Property owned by the business and used or held by others as lessee or otherwise: ");
  p.PrintFrom(9,
              " names and addresses of lessees, lease number, description of property, installation date and "
              "original cost");
  p.PrintFrom(9,
              "for each location.  Schedule should group leases by county.  Manufacturers leasing their own "
              "products must");
  p.t.SetCurrentX(9 * p.xf());
  const double top = p.t.CurrentY();
  p.t.Print("submit the retail selling price of the property not the manufacturing cost.", pp::LineEnd::Stay);
  PrintTotalOnRule(p, question9End, top, page4.mskTotalCostPropertyOwnedByBusiness, printWithoutNone);
}

void PrintPage2Foot(LocationPage& p, const frmPage3& page3) {
  p.Font(15, false);
  p.TextAt(7.5, 264.5, "1100", pp::LineEnd::Stay);
  p.PrintFrom(207, "2");
  const std::string joinedText = StreetAndCityLine(page3);
  // Fitted between 30 and 190, which leaves room for the number at the left edge and the page
  // number at 207. It is the same line that page 1 prints as the location address.
  PrintBoldFitted(p.t, 30, 190, 268, p.xf(), p.yf(), joinedText);
}

// Questions 5 to 10 read frmPage4 and the windows of question 8, while the foot takes the address
// from frmPage3, so these windows must show the same location when the page is drawn. page4 is not
// const because empty amounts may be filled with "0".
void DrawLocationPage2(Program& program, pp::PrintTarget& target, const FormPage& page, bool printWithoutNone) {
  MakeTextTransparent(target);
  target.SetDrawWidth(kRulePen);
  LocationPage p{{target, page}};
  corporate::frmPage4& page4 = corporate::frmPage4::Of(program);
  PrintPage2Department(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  PrintYearAndForm(p);
  PrintQuestion5Table(p);
  PrintQuestion5Description(p, page4);
  PrintQuestion5Values(p, page4);
  PrintQuestion6(p, page4);
  PrintQuestion7(p, page4, printWithoutNone);
  PrintQuestion8(p, program);
  const double question9End = PrintQuestion9(p, page4, printWithoutNone);
  PrintQuestion10(p, page4, printWithoutNone, question9End);
  PrintPage2Foot(p, frmPage3::Of(program));
}

}  // namespace

std::string StreetAndCityLine(const corporate::frmPage3& page3) {
  const std::string& second = page3.txtPhysicalPropertyAddress2.Text();
  // The separators are part of the pieces themselves. An empty second line becomes an empty piece,
  // so that no comma is left standing for it.
  const std::array<std::string, 3> parts{page3.txtPhysicalPropertyAddress1.Text() + ", ",
                                         second.empty() ? std::string() : second + ", ",
                                         page3.txtPhysicalPropertyCity.Text()};
  return JoinNonEmptyParts(parts);
}

void PrintLocationPage1(Program& program, platform::print::PrintTarget& target, bool printWithoutNone) {
  // Runs outside DrawReportingErrors, so only failures of the drawing itself are reported under
  // "page 1.". A failure in one section leaves the sections after it undrawn.
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), kLocationPage1PrintErrorWhat,
                      [&] { DrawLocationPage1(program, target, page, printWithoutNone); });
}

void PrintLocationPage2(Program& program, platform::print::PrintTarget& target, bool printWithoutNone) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), kLocationPage2PrintErrorWhat,
                      [&] { DrawLocationPage2(program, target, page, printWithoutNone); });
}

}  // namespace varno::printing
