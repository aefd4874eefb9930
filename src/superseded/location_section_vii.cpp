/*
 * Draws Section VII for one location, and the first worksheet page for a further location, which
 * puts the agency heading, year box and name box above that same section. The values are read
 * straight from the location's controls while drawing; nothing is written back to them. The parts
 * run from top to bottom and share the target's pen, font and fill, so a setting one part leaves
 * behind reaches the next. Frames, captions and values have their own coordinates, mostly in rows
 * 7 high, and must be moved together.
 */
#include "superseded/location_section_vii.h"

#include <array>
#include <utility>

#include "platform/basic/runtime.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/tax_year.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using Location = SectionViiControls;

constexpr long kShade = pp::RGB(220, 220, 220);

// What the parts need, bundled so it can be passed by value. The page and controls are references,
// so a Section must not outlive the call that made it.
struct Section {
  AgencyFormPage& p;
  const Location& c;
  SectionViiLayout layout;
};

// A check mark in the box (x1, y1)-(x2, y2); the pen stays at 4 for the rest of the page.
void Mark(AgencyFormPage& p, double x1, double y1, double x2, double y2) {
  // Because the pen is not put back, the lines drawn after the first mark differ in width from
  // those before it, and which mark comes first depends on the answers.
  p.t.SetDrawWidth(kAgencyMarkPen);
  printing::DrawBoxCross(p.t, x1, y1, x2, y2, p.xf(), p.yf());
}

void PrintSectionTitle(AgencyFormPage& p, std::string_view heading) {
  // The wide pen is for the rule above the heading only; the 2 set after it is what the frames
  // below start with.
  p.t.SetDrawWidth(8);
  p.Line(13.5, 37, 206, 37);
  p.t.SetDrawWidth(2);
  p.Font(kAgencyHeadingSize, true);
  p.TextAt(33, 39, heading);
  p.t.SetFontBold(false);
}

void PrintPhysicalLocation(Section s) {
  AgencyFormPage& p = s.p;
  p.Box(13.5, 44, 206, 65);
  p.Line(60, 51, 206, 51);
  p.Line(60, 58, 206, 58);
  p.Line(60, 44, 60, 65);
  p.Line(116, 58, 116, 65);
  p.Line(148, 58, 148, 65);
  if (s.layout.changeOfLocationBox) {
    p.Box(15, 57, 18, 60);
    if (s.c.chkLocationChange.Value() == platform::ui::vbChecked) Mark(p, 15, 57, 18, 60);
  }
  p.Font(kAgencyLabelSize, false);
  // TextAt sets the height of the first line; the two PrintFrom calls give only x and continue
  // below it.
  p.TextAt(14, 45.5, "PLEASE PROVIDE THE ACTUAL");
  p.PrintFrom(14, "PHYSICAL LOATION OF ALL");
  p.PrintFrom(14, "PERSONAL PROPERTY (address)");
  p.Font(kAgencyNoteSize, false);
  // Stay holds the cursor at the end of the text, so that the underlined word follows on the same
  // line.
  p.TextAt(20, 57, "Check here if this is a change of ", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  p.t.Print("location");
  p.t.SetFontUnderline(false);
  p.Label(60.5, 48, s.c.txtPhysicalPropertyAddress1.Text());
  p.Label(60.5, 55, s.c.txtPhysicalPropertyAddress2.Text());
  p.Label(60.5, 62, s.c.txtPhysicalPropertyCity.Text());
  p.Label(116.5, 62, s.c.txtPhysicalPropertyState.Text());
  p.Label(148.5, 62, s.c.txtPhysicalPropertyZipcode.Text());
}

void PrintQuestionA(Section s) {
  AgencyFormPage& p = s.p;
  p.Font(kAgencyItemSize, false);
  p.TextAt(38, 69, "A. Is the personal property located inside the limits of an incorporated town?", pp::LineEnd::Stay);
  p.PrintFrom(180, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(197, "No");
  p.Box(172, 67, 177, 72);
  p.Box(190, 67, 195, 72);
  const std::string answer = platform::vb::UCase(s.c.cboYesNoPropertyInIncorporatedTown.Text());
  // Upper case makes the comparison ignore how the answer is typed. "Yes" gives 172 and a cross
  // from 172 to 177, "No" gives 190, and an empty or other answer gives 0, which leaves both boxes
  // unmarked.
  const double crossLeft = answer == "YES" ? 172 : answer == "NO" ? 190 : 0;
  if (crossLeft > 0) Mark(p, crossLeft, 67, crossLeft + 5, 72);
  p.Font(kAgencyNoteSize, false);
  p.t.SetFontItalic(true);
  p.Runs(20, 76, {{"if you answer \"", false}, {"Yes", true}, {"\" , please complete this section.", false}});
  p.t.SetFontItalic(false);
}

void PrintIncorporatedTown(Section s) {
  AgencyFormPage& p = s.p;
  p.Box(13.5, 79, 206, 93);
  p.Line(13.5, 86, 206, 86);
  p.Line(60, 79, 60, 93);
  p.Font(kAgencyLabelSize, false);
  p.TextAt(14, 80.5, "NAME OF INCORPORATED TOWN");
  p.TextAt(14, 87.5, "COUNTY OF INCORPORATED TOWN");
  p.Label(60.5, 83, s.c.cboIncorpTown.Text());
  p.Label(60.5, 90, s.c.cboCounty.Text());
}

// ---- question B: the original-cost grid

constexpr std::array<double, 9> kBandEdges{32.5, 51.5, 70.5, 89.5, 108.5, 127.5, 146.5, 165.5, 206};

void DrawQuestionBFrame(AgencyFormPage& p) {
  p.Font(kAgencyItemSize, false);
  p.TextAt(38, 96,
           "B. Please provide the original cost, by year of acquisition, for any furniture, fixtures, tools, "
           "machinery and/or equipment not used for");
  p.PrintFrom(38, "manufacturing or research & development.");
  p.Box(13.5, 105, 206, 175);
  // Nine lines, from 112 to 168, close the heading row and the eight year rows; the total row
  // below them ends at the box's own edge, 175.
  for (double y = 112; y <= 168; y += 7) p.Line(13.5, y, 206, y);
  // The first seven edges stop at 168 so that the total row stays open for its long caption. The
  // edge at 165.5 is drawn apart because it runs on to 175, and 206 is the box's right side.
  for (int i = 0; i < 7; ++i) p.Line(kBandEdges[i], 105, kBandEdges[i], 168);
  p.Line(165.5, 105, 165.5, 175);
}

void PrintQuestionBHeadings(AgencyFormPage& p) {
  p.Font(kAgencyLabelSize, false);
  p.CentredFitted(13.5, 32.5, 109, "Year");
  p.CentredFitted(13.5, 32.5, 111, "Acquired");
  const char* columns[] = {"A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  // Column i lies between edges i and i + 1, so the eight headings need all nine edges.
  for (int i = 0; i < 8; ++i) p.CentredFitted(kBandEdges[i], kBandEdges[i + 1], 110, columns[i]);
  // The newest year is on top: year 1 prints kTaxYear - 1 at 117 and year 7 prints kTaxYear - 7 at
  // 159. The eighth row, at 166, gathers everything older.
  for (int year = 1; year <= 7; ++year) p.CentredFitted(13.5, 32.5, 110 + 7 * year, std::to_string(kTaxYear - year));
  p.CentredFitted(13.5, 32.5, 166, std::to_string(kTaxYear - 8) + " & Prior");
  p.CentredFitted(127.5, 165.5, 173, "Total Cost in Columns A - G");
}

void PrintQuestionBCells(Section s) {
  platform::ui::Grid& grid = s.c.grdOriginalCost;
  AgencyFormPage& p = s.p;
  for (int col = 2; col <= 9; ++col) {
    for (int row = 2; row <= 9; ++row) {
      // Grid columns and rows count from 2 here. Column 2 ends at edge 1 (51.5) and column 9 at
      // edge 8 (206); row 2 sits on the line at 119 and row 9 on 168, matching the year captions.
      printing::PrintBoldGridCellRight(p.t, kBandEdges[col - 1], 119 + 7 * (row - 2), p.xf(), p.yf(), grid, col, row);
    }
  }
  // The overall total is in the Total Cost column, one row below the years, and goes into the cell
  // at the lower right.
  printing::PrintBoldGridCellRight(p.t, 206, 175, p.xf(), p.yf(), grid, 9, 10);
}

void PrintDescription(Section s) {
  AgencyFormPage& p = s.p;
  p.Font(kAgencyItemSize, false);
  p.TextAt(13.5, 179, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  // The ruled line and the first answer start where the question's text ended, so this must be
  // read before anything else moves the cursor; the Stay above keeps it there.
  const double after = p.AfterText(1);
  p.Line(after, 182, 206, 182);
  p.Line(13.5, 189, 206, 189);
  p.Label(after, 182, s.c.txtDescribeBGProp1.Text());
  p.Label(14, 189, s.c.txtDescribeBGProp2.Text());
}

// ---- questions C to E

void DrawQuestionsFrame(AgencyFormPage& p) {
  p.Box(13.5, 196, 206, 252);
  // These run the full width because they part the questions: C from 203 to 224, D from 224 to
  // 231, E from 231 to 252. The next set divides rows within C and E, so it starts at 116.
  for (double y : {203.0, 224.0, 231.0}) p.Line(13.5, y, 206, y);
  for (double y : {210.0, 217.0, 238.0, 245.0}) p.Line(116, y, 206, y);
  for (double x : {116.0, 146.0, 176.0}) p.Line(x, 196, x, 252);
  p.t.SetFillStyle(pp::vbFSSolid);
  p.t.SetFillColor(kShade);
  // The grey cells are the date cells of the three average rows, which have no date. They match
  // the rows with a null date in PrintQuestionsValues.
  for (double top : {217.0, 224.0, 245.0}) p.Box(146, top, 176, top + 7);
  // Without this, boxes drawn later would be filled grey as well.
  p.t.SetFillStyle(pp::vbFSTransparent);
}

void PrintQuestionsCaptions(AgencyFormPage& p) {
  p.Font(kAgencyLabelSize, false);
  p.t.SetFontItalic(true);
  p.TextAt(17, 198, "*Please provide amounts from your most recent Varevava Income Tax Return");
  p.t.SetFontItalic(false);
  p.Font(kAgencyItemSize, false);
  p.TextAt(17, 207, "C. Commercial Inventory:");
  p.TextAt(17, 226, "D. Supplies:");
  p.TextAt(17, 235, "E. Manufacturing and/or Research and Development (R&D):");
  p.CentredFitted(116, 146, 201, "Inventory Type");
  p.CentredFitted(146, 176, 201, "Date");
  p.CentredFitted(176, 206, 201, "US Dollar ($) Amount");
  const std::pair<double, const char*> kinds[] = {{208, "Opening"},      {215, "Closing"}, {222, "Average"},
                                                  {229, "Average Cost"}, {236, "Opening"}, {243, "Closing"},
                                                  {250, "Average"}};
  for (const auto& [lineY, kind] : kinds) p.CentredFitted(116, 146, lineY, kind);
}

// By row: each row's date before its amount; else the dates, then the amounts.
void PrintQuestionsValues(Section s) {
  const Location& w = s.c;
  struct Row {
    double lineY;
    // Null for a row without a date; the amount is a reference because every row has one.
    platform::ui::MaskEdBox* date;
    platform::ui::MaskEdBox& amount;
  };
  // Each text height is 5 below the top of its row, so the row from 203 to 210 prints at 208. The
  // heights repeat those of the captions.
  const Row rows[] = {{208, &w.mskDateOpeningCommercialInventory, w.mskDollarAmountOpeningCommercialInventory},
                      {215, &w.mskDateClosingCommercialInventory, w.mskDollarAmountClosingCommercialInventory},
                      {222, nullptr, w.mskDollarAmountAverageCommercialInventory},
                      {229, nullptr, w.mskDollarAmountAverageCostSupplies},
                      {236, &w.mskDateOpeningManufacturingRandD, w.mskDollarAmountOpeningManfacturingRandD},
                      {243, &w.mskDateClosingManufacturingRandD, w.mskDollarAmountClosingManfacturingRandD},
                      {250, nullptr, w.mskDollarAmountAverageManfacturingRandD}};
  const auto printDate = [&](const Row& row) {
    if (row.date != nullptr) s.p.CentredFitted(146, 176, row.lineY, row.date->Text());
  };
  // Amounts print as their mask formats them, while dates print the box's plain text.
  const auto printAmount = [&](const Row& row) { s.p.CentredFitted(176, 206, row.lineY, row.amount.FormattedText()); };
  s.p.t.SetFontBold(true);
  for (const Row& row : rows) {
    printDate(row);
    if (s.layout.inventoryValuesByRow) printAmount(row);
  }
  // Both orders put each value in the same place; only the sequence of drawing differs.
  if (!s.layout.inventoryValuesByRow) {
    for (const Row& row : rows) printAmount(row);
  }
  s.p.t.SetFontBold(false);
}

void PrintNameAndIdBox(AgencyFormPage& p, const std::string& businessName, const std::string& departmentId) {
  p.Box(20, 16, 168, 30);
  p.Line(20, 23, 168, 23);
  p.Line(66, 16, 66, 30);
  p.Font(kAgencyLabelSize, false);
  p.TextAt(21, 16.5, "NAME OF BUSINESS");
  p.TextAt(21, 23.5, "MD DEPARTMENT ID NUMBER");
  p.Font(kAgencyNoteSize, false);
  p.PrintFrom(21, "(Letter Prefix followed by 8-digit number)");
  p.Runs(25, 31.5,
         {{"Please include the ", false},
          {"Name of the Business ", true},
          {"and the ", false},
          {"MD Department ID ", true},
          {"from your ", false},
          {"Annual Report ", true},
          {"in the spaces above.", false}});
  // RunsHere starts at the cursor, so x is set back to the left margin of the sentence above. The
  // target is addressed directly here, hence the scaling by xf().
  p.t.SetCurrentX(25 * p.xf());
  p.RunsHere({{"All other data, below, should reflect all personal property (as indicated) for this business at the "
               "location provided at the top of  ",
               false},
              {"Section VII.", true}});
  p.Label(67, 20.5, businessName);
  p.Label(67, 27.5, departmentId);
}

}  // namespace

void PrintSectionViiLocation(AgencyFormPage& p, const SectionViiControls& location, SectionViiLayout layout,
                             std::string_view heading) {
  const Section s{p, location, layout};
  // The title goes first because it also sets the pen for the frames that follow.
  PrintSectionTitle(p, heading);
  PrintPhysicalLocation(s);
  PrintQuestionA(s);
  PrintIncorporatedTown(s);
  DrawQuestionBFrame(p);
  PrintQuestionBHeadings(p);
  PrintQuestionBCells(s);
  PrintDescription(s);
  DrawQuestionsFrame(p);
  PrintQuestionsCaptions(p);
  PrintQuestionsValues(s);
}

void PrintLocationsWorksheetPage1(AgencyFormPage& p, const std::string& businessName, const std::string& departmentId,
                                  const SectionViiControls& location, SectionViiLayout layout) {
  PrintAgencyHeading(p, 48, "ADDITIONAL BUSINESS LOCATIONS WORKSHEET", EmailGap::BelowDots);
  PrintAgencyYearBox(p, YearBoxForm::AdditionalLocations, "Page 1 of 2");
  // The name box and its two lines of advice fill the space above the section's rule at 37, so
  // text added there would run into it.
  PrintNameAndIdBox(p, businessName, departmentId);
  PrintSectionViiLocation(p, location, layout, "SECTION VII - ALL BUSINESS ENTITIES COMPLETE");
  PrintAgencyFooter(p, "(SDATPPR_AdditionalLocations_01.2018.1)");
}

}  // namespace varno::superseded
