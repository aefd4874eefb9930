/*
 * Draws questions 5 to 10 in one pass, taking the values from frmPage4. A question prints its text
 * first, then its grid or boxes, and its amounts last, all at fixed design positions scaled by the
 * page factors. Amounts go through ZeroFilledAmount, which may write a zero into the window before
 * it reads the box. Bold and underline stay on the print target until changed, so the routines
 * switch them around each piece of text. The functions after the unnamed namespace take the target
 * and factors as arguments and do not depend on the Page6 writer.
 */
#include "printing/form1/page6_printer.h"

#include <array>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form1/page3_printer.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

// Ladder steps of this page.
constexpr int kIdSize = 14;    // 8.68 pt: the department ID caption
constexpr int kTextSize = 15;  // 9.3 pt: questions, headings, captions

// Set after the year box, which leaves a 5-pixel pen behind.
constexpr int kRulePen = 4;

constexpr double kGridCellSize = 9;  // grid cells print at 9 points whatever the factors are
constexpr double kLeft = 10;         // left edge of the questions' text

// Built as an aggregate: the base's target and page come first in their own braces, then these
// members in order, so reordering them breaks DrawPage6. The window is held by non-const reference
// because zero-filling changes its boxes.
struct Page6 : FormPageWriter {
  corporate::frmPage4& page4;
  bool printWithoutNone;
};

// The captions and the box of a question's total cost; the value ends on the box's bottom.
struct TotalBox {
  double captionTop;
  double dollarTop;
  double top;
  double bottom;
};
// The boxes are all 13 units high, with "Total Cost" 1 below the top edge. The dollar sign is 8
// below it for questions 5, 6 and 8, and 9 below it for questions 9 and 10.
constexpr TotalBox kQuestion5Total{88, 95, 87, 100};
constexpr TotalBox kQuestion6Total{138, 145, 137, 150};
constexpr TotalBox kQuestion8Total{178, 185, 177, 190};
constexpr TotalBox kQuestion9Total{198, 206, 197, 210};
constexpr TotalBox kQuestion10Total{218, 226, 217, 230};
constexpr double kTotalBoxLeft = 165, kTotalBoxRight = 204;

// Leaves the target in plain type. The value is printed by a separate call, which sets its own
// boldness.
void PrintTotalCaptionsAndBox(Page6& p, const TotalBox& box) {
  p.Font(kTextSize, true);
  p.TextAt(168, box.captionTop, "Total Cost");
  p.TextAt(165.5, box.dollarTop, "$");
  p.t.SetFontBold(false);
  p.Box(kTotalBoxLeft, box.top, kTotalBoxRight, box.bottom);
}

// The amount ends at the box's right edge, 204, and grows to the left. No left bound is passed, so
// nothing here limits its length.
void PrintTotalValue(Page6& p, const TotalBox& box, const std::string& value) {
  PrintBoldRightAligned(p.t, kTotalBoxRight, box.bottom, p.xf(), p.yf(), value);
}

// ---- heading

void PrintDepartmentId(Page6& p, std::string_view departmentId) {
  p.Font(kIdSize, true);
  p.TextAt(10, 14.5, "Department ID #");
  // The grids and boxes of the questions below draw with this pen too, so this routine must run
  // before them.
  p.t.SetDrawWidth(kRulePen);
  p.Line(36, 18, 76, 18);
  PrintBoldLabel(p.t, 36, 18, p.xf(), p.yf(), departmentId);
  p.t.SetFontBold(false);
}

// ---- question 5

std::array<std::string, 5> ExemptionNoteLines(std::string_view webAddress) {
  // Returns strings rather than literals because the third line contains the web address. The view
  // is copied into a string first, since a literal and a string_view cannot be joined with +
  // before C++26.
  return {
      "exemption for the first time, an exemption application must be filed by September 1 or within",
      "6 months after the date of the first assessment notice that includes the manufacturing / R&D",
      "property. Visit the website : " + std::string(webAddress) + " for the application.  For property located",
      "in a taxable jurisdiction, attach a detailed schedule of the property by depreciation category with its",
      "depreciation allowances.",
  };
}

void PrintQuestion5Text(Page6& p, std::string_view webAddress) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 20.5, "5. Tools, machinery, and/or equipment used or manufacturing or research and development:");
  p.t.SetFontBold(false);
  // Staying on the line lets the next Print continue where this text ended, which is how one
  // printed line mixes plain and underlined words. Underlining starts with the next piece, carries
  // over the line break and stops after "IRS rules."
  p.PrintFrom(kLeft, "State the original cost of the property by year of acquisition.", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  p.t.Print("Include all fully depreciated property expensed and such");
  p.PrintFrom(kLeft, "Property expensed under IRS rules.", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  p.t.Print("  If this business is engaged in manufacturing / R&D, and is claiming such an");
  for (const std::string& line : ExemptionNoteLines(webAddress)) p.PrintFrom(kLeft, line);
}

// The two halves of the question-5 grid: a year column and the categories A, C and D.
struct GridHalf {
  double yearLeft;
  std::array<double, 4> categoryEdges;  // A from [0] to [1], C to [2], D to [3]
  std::array<int, 3> gridColumns;       // the grid's columns of A, C and D
  // Years fall by one with each row below.
  int newestYear;                       // the year of grid row 2
};
// With a prior tax year of 2020 the left half would run from 2020 to 2017 and the right half from
// 2016 to 2013. The columns are all 21.5 units wide and the halves meet at 94. Grid columns 1 and
// 5 are not read.
constexpr std::array<GridHalf, 2> kQuestion5Halves{{
    {8, {29.5, 51, 72.5, 94}, {2, 3, 4}, kPriorTaxYear},
    {94, {115.5, 137, 158.5, 180}, {6, 7, 8}, kPriorTaxYear - 4},
}};
// The same index selects the caption, the pair of edges and the grid column, so the three arrays
// must keep one order.
constexpr std::array<const char*, 3> kCategories{"A", "C", "D"};
// Grid rows 2 to 5: where each year's label and its values end.
constexpr std::array<double, 4> kQuestion5YearLines{62, 69, 76, 83};
// These are the bottom lines of the four year rows; the year labels end 3 units higher.
constexpr std::array<double, 4> kQuestion5ValueLines{65, 72, 79, 86};
// The oldest year row holds that year and everything acquired before it.
constexpr int kOldestYear = kPriorTaxYear - 7;

// The suffix appears on an exact match only, seven years before kPriorTaxYear. Question 6 ends its
// list at an earlier row and adds the suffix itself.
std::string YearLabel(int year) {
  return year == kOldestYear ? std::to_string(year) + " & Prior" : std::to_string(year);
}

// Four horizontal lines split the box into a heading row and four year rows, each 7 units high.
// The vertical lines repeat the edges held in kQuestion5Halves, so a change to one needs the same
// change in the other.
void DrawQuestion5Grid(Page6& p) {
  p.Box(8, 51, 180, 86);
  for (double y : {58.0, 65.0, 72.0, 79.0}) p.Line(8, y, 180, y);
  for (double x : {29.5, 51.0, 72.5, 94.0, 115.5, 137.0, 158.5}) p.Line(x, 51, x, 86);
}

void PrintQuestion5Headings(Page6& p) {
  p.Font(kTextSize, false);
  for (const GridHalf& half : kQuestion5Halves) {
    // The year column ends where category A begins.
    const double yearRight = half.categoryEdges[0];
    p.CentredFitted(half.yearLeft, yearRight, 55, "Year");
    p.CentredFitted(half.yearLeft, yearRight, 58, "Acquired");
    for (size_t c = 0; c < kCategories.size(); ++c) {
      p.CentredFitted(half.categoryEdges[c], half.categoryEdges[c + 1], 56, kCategories[c]);
    }
    for (size_t r = 0; r < kQuestion5YearLines.size(); ++r) {
      p.CentredFitted(half.yearLeft, yearRight, kQuestion5YearLines[r],
                      YearLabel(half.newestYear - static_cast<int>(r)));
    }
  }
}

std::vector<GridCellSpot> Question5Spots() {
  std::vector<GridCellSpot> spots;
  for (const GridHalf& half : kQuestion5Halves) {
    for (size_t c = 0; c < half.gridColumns.size(); ++c) {
      for (size_t r = 0; r < kQuestion5ValueLines.size(); ++r) {
        spots.push_back({half.gridColumns[c], static_cast<int>(r) + 2, half.categoryEdges[c], half.categoryEdges[c + 1],
                         kQuestion5ValueLines[r]});
      }
    }
  }
  return spots;
}

void PrintQuestion5DescriptionAndTotal(Page6& p) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 90, "Describe Property in C & D above:");
  PrintTotalCaptionsAndBox(p, kQuestion5Total);
  // The first rule stops at 163.5, just short of the total box at 165. The second lies below the
  // box's bottom edge at 100 and can run on to 198. Both values end half a unit above their rules.
  p.Line(10, 99, 163.5, 99);
  p.Line(10, 107, 198, 107);
  PrintBoldFitted(p.t, 10, 163.5, 98.5, p.xf(), p.yf(), p.page4.txtDescribeQuestion5Line1.Text());
  PrintBoldFitted(p.t, 10, 198, 106.5, p.xf(), p.yf(), p.page4.txtDescribeQuestion5Line2.Text());
  PrintTotalValue(p, kQuestion5Total,
                  ZeroFilledAmount(p.page4.txtTotalCostToolsMachineryEquipment, p.printWithoutNone));
}

void PrintQuestion5(Page6& p, std::string_view webAddress) {
  PrintQuestion5Text(p, webAddress);
  DrawQuestion5Grid(p);
  PrintQuestion5Headings(p);
  // The temporary vector lives until the end of this statement, so the span made from it stays
  // valid during the call.
  PrintGridCells(p.t, p.page.factors, p.page4.grdToolsMachineryEquipment, Question5Spots());
  PrintQuestion5DescriptionAndTotal(p);
}

// ---- question 6

constexpr std::array<GridCellSpot, 4> kQuestion6Spots{{
    {2, 2, 44, 83, 140},
    {2, 3, 44, 83, 147},
    {4, 2, 111, 147, 140},
    {4, 3, 111, 147, 147},
}};

void PrintQuestion6Text(Page6& p) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 110,
           "6. Vehicles with interchangeable Registration and/or Unregistered vehicles:", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.Print(" (dealer, recycler, finance");
  p.PrintFrom(kLeft, "Company, special mobile equipment, and transporter plates) and unregistered vehicles should be");
  p.PrintFrom(kLeft, "reported here. See specific instructions.");
}

// Two year-and-cost pairs stand side by side above the same rows. Values end on the row bottoms,
// 140 and 147, as kQuestion6Spots states, and year labels end 3 units higher.
void PrintQuestion6Grid(Page6& p) {
  p.Box(16, 126, 147, 147);
  for (double y : {133.0, 140.0}) p.Line(16, y, 147, y);
  for (double x : {44.0, 83.0, 111.0}) p.Line(x, 126, x, 147);
  p.Font(kTextSize, false);
  p.CentredFitted(16, 44, 130, "Year Acquired");
  p.CentredFitted(44, 83, 130, "Original Cost");
  p.CentredFitted(83, 111, 130, "Year Acquired");
  p.CentredFitted(111, 147, 130, "Original Cost");
  p.CentredFitted(16, 44, 137, YearLabel(kPriorTaxYear));
  p.CentredFitted(16, 44, 144, YearLabel(kPriorTaxYear - 1));
  p.CentredFitted(83, 111, 137, YearLabel(kPriorTaxYear - 2));
  // YearLabel would give no suffix for this year, because this table reaches back only three years
  // before kPriorTaxYear, so it is added here.
  p.CentredFitted(83, 111, 144, std::to_string(kPriorTaxYear - 3) + " & Prior");
  PrintGridCells(p.t, p.page.factors, p.page4.grdVehiclesWithInterchangeableRegistration, kQuestion6Spots);
}

void PrintQuestion6(Page6& p) {
  PrintQuestion6Text(p);
  PrintQuestion6Grid(p);
  PrintTotalCaptionsAndBox(p, kQuestion6Total);
  PrintTotalValue(p, kQuestion6Total,
                  ZeroFilledAmount(p.page4.txtTotalVehiclesWithInterchangeableRegistration, p.printWithoutNone));
}

// ---- questions 7 to 10

void PrintQuestion7(Page6& p) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 156, "7. Non-farming livestock:");
  p.Box(16, 160, 164, 167);
  p.Line(90, 160, 90, 167);
  // Stays on the line so that the market value caption lands beside it, in the right half of the
  // box.
  p.TextAt(17.5, 163, "Book Value $", pp::LineEnd::Stay);
  p.PrintFrom(91.5, "Market Value $");
  // The book value ends at the dividing line, 90, and the market value at the box's right edge,
  // 164; both stand on its bottom, 167.
  PrintLivestockValues(p.t, p.page.factors, p.page4, p.printWithoutNone, 90, 164, 167);
}

void PrintQuestion8(Page6& p) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 177, "8. Other Personal Property: ");
  p.t.SetFontBold(false);
  p.PrintFrom(kLeft, "File separate schedule giving a description of property, original cost, and");
  p.PrintFrom(kLeft, "date of acquisition.");
  PrintTotalCaptionsAndBox(p, kQuestion8Total);
  PrintTotalValue(p, kQuestion8Total, ZeroFilledAmount(p.page4.mskTotalOtherPersonalProperty, p.printWithoutNone));
}

// The text and the total box share the same height on the page, so the lines are broken to the
// left of the box, whose edge is at 165.
void PrintQuestion9(Page6& p) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 197, "9. Property owned by others and used or held by the business as lessee or");
  // Bold ends with this word. The underlined phrase and the plain remainder continue the same
  // printed line, and the last piece ends it.
  p.PrintFrom(kLeft, "otherwise. ", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.t.SetFontUnderline(true);
  p.t.Print("File separate schedule", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  p.t.Print(" showing names and addresses of owners,");
  p.PrintFrom(kLeft, "lease number, description of property installation date and separate cost in");
  p.PrintFrom(kLeft, "each case.");
  PrintTotalCaptionsAndBox(p, kQuestion9Total);
  PrintTotalValue(p, kQuestion9Total, ZeroFilledAmount(p.page4.mskTotalCostPropertyOwnedByOthers, p.printWithoutNone));
}

constexpr std::array<const char*, 5> kQuestion10Lines{
    "File separate schedule showing names and addresses of lessees, lease",
    "number, description of property, installation date and original cost by year of",
    "acquisition for each location.  Schedule should group leases by the county where",
    "the property is located.  Lessors who are manufacturers must report the retail selling",
    "price of the property, not the manufacturing cost.  See specific instructions.",
};

void PrintQuestion10(Page6& p) {
  p.Font(kTextSize, true);
  p.TextAt(kLeft, 217, "10. Property owned by others as lessee or otherwise:");
  p.t.SetFontBold(false);
  for (const char* line : kQuestion10Lines) p.PrintFrom(kLeft, line);
  PrintTotalCaptionsAndBox(p, kQuestion10Total);
  PrintTotalValue(p, kQuestion10Total,
                  ZeroFilledAmount(p.page4.mskTotalCostPropertyOwnedByBusiness, p.printWithoutNone));
}

void DrawPage6(Program& program, pp::PrintTarget& target, const FormPage& page, bool printWithoutNone,
               int locationIndex) {
  // Values are printed over lines already drawn, so the text background must not cover them.
  MakeTextTransparent(target);
  Page6 p{{target, page}, corporate::frmPage4::Of(program), printWithoutNone};
  PrintForm1YearBox(target, page);
  PrintDepartmentId(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  PrintQuestion5(p, program.Deployment.agencyWebAddress);
  PrintQuestion6(p);
  PrintQuestion7(p);
  PrintQuestion8(p);
  PrintQuestion9(p);
  PrintQuestion10(p);
  PrintFormFooter(target, page, program.Deployment.agencyWebAddress, 6);
  // An index below 2 adds no line. The index supplies only the number; the address is whatever
  // frmPage3 shows at this moment, so the caller must have that location on display first.
  if (locationIndex >= 2) {
    const std::string joinedText = LocationLine(corporate::frmPage3::Of(program), locationIndex);
    PrintBoldFitted(p.t, 30, 190, 264.5, p.xf(), p.yf(), joinedText);
  }
}

}  // namespace

// Each cell is right-aligned at x2 and ends on y, with x1 as the left edge of its space. An empty
// span prints nothing.
void PrintGridCells(PrintTarget& target, const PageFactors& f, platform::ui::Grid& grid,
                    std::span<const GridCellSpot> spots) {
  for (const GridCellSpot& s : spots) {
    PrintGridCell(target, "right", kGridCellSize, true, s.x1, s.x2, s.y, f.x, f.y, grid, s.col, s.row);
  }
}

// Filling comes before reading, so the returned text already contains the zero. When
// printWithoutNone is true an empty box is left as it is.
std::string ZeroFilledAmount(platform::ui::MaskEdBox& box, bool printWithoutNone) {
  ZeroFillIfEmpty(box, printWithoutNone);
  return box.FormattedText();
}

// A plain text box has no mask, so its text is returned as it stands.
std::string ZeroFilledAmount(platform::ui::TextBox& box, bool printWithoutNone) {
  ZeroFillIfEmpty(box, printWithoutNone);
  return box.Text();
}

// The positions are parameters, so the caller decides the layout; both values share one line. Each
// box is zero-filled on its own, so one can be filled while the other keeps its amount.
void PrintLivestockValues(PrintTarget& target, const PageFactors& f, corporate::frmPage4& page4, bool printWithoutNone,
                          double bookValueX, double marketValueX, double lineY) {
  PrintBoldRightAligned(target, bookValueX, lineY, f.x, f.y,
                        ZeroFilledAmount(page4.mskBookValueNonFarmingLivestock, printWithoutNone));
  PrintBoldRightAligned(target, marketValueX, lineY, f.x, f.y,
                        ZeroFilledAmount(page4.mskMarketValueNonFarmingLivestock, printWithoutNone));
}

std::string LocationLine(const corporate::frmPage3& page3, int locationIndex) {
  // The same choice as TownOf makes for page 5, so both pages name the same town for a location.
  const std::string town = page3.cboIncorpTown.Text().empty() ? page3.txtPhysicalPropertyCity.Text()
                                                              : page3.cboIncorpTown.Text();
  // The parts carry their own separators. Index 2, street "1 Elm St", no second address line and
  // town "Oak" give "Location - ", "2", " ", "1 Elm St, " and "Oak".
  std::vector<std::string> parts{"Location - ", std::to_string(locationIndex), " ",
                                 page3.txtPhysicalPropertyAddress1.Text() + ", "};
  // The test is needed because the added comma would turn an empty second address line into a
  // non-empty part, which the join would then keep.
  if (!page3.txtPhysicalPropertyAddress2.Text().empty())
    parts.push_back(page3.txtPhysicalPropertyAddress2.Text() + ", ");
  parts.push_back(town);
  return JoinNonEmptyParts(parts);
}

void PrintForm1Page6(Program& program, PrintTarget& target, bool printWithoutNone, int locationIndex) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), kPage6PrintErrorWhat,
                      [&] { DrawPage6(program, target, page, printWithoutNone, locationIndex); });
}

}  // namespace varno::printing
