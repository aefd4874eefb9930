/*
 * Prints two pages of original costs from one set of drawing steps, the last page of a Form 2 and
 * the second page of a locations worksheet. A variant record holds what differs: title, captions,
 * the lower cost items and whether Section VIII follows. Tables describe the cost items and
 * questions through pointers to members of the window, and the values are read from the window
 * while the page is drawn. Positions are fixed design millimetres, so an item that is left out
 * does not move the others, but pen and font settings carry over from step to step.
 */
#include "superseded/form2_page5.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "individual/windows/frmPage5.h"
#include "platform/basic/runtime.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/agency_form_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using individual::frmPage5;

// The columns fill the frame exactly: the headings take 13.5 to 32.5, eight years of 19 each reach
// 32.5 + 8 * 19 = 184.5, where the total begins, and the total runs to 206. Changing one of these
// numbers means changing the others.
constexpr double kGridLeft = 13.5;
constexpr double kGridRight = 206;
constexpr double kFirstYearColumn = 32.5;
constexpr double kColumnWidth = 19;
constexpr double kTotalColumn = 184.5;

// ---- the year-grid blocks of items F to K

struct YearGridItem {
  // Top of the grid's frame; the item's label, headings, values and description line are placed
  // relative to it.
  double top;
  const char* label;
  // A pointer to a member rather than to a control, so the table can be constant and is joined to
  // a window when printing.
  platform::ui::Grid frmPage5::*grid;
  platform::ui::TextBox frmPage5::*description;  // nullptr: no description line
  // Measured from the top of the frame, not from the page.
  double costBottom;                             // "Cost" under "Original"
};

constexpr YearGridItem kUpperItems[] = {
    {52, "F. Tools, machinery, and/or equipment used for manufacturing or research and development:",
     &frmPage5::grdToolsMachinery, nullptr, 13},
    {74, "G. Vehicles with interchangeable Registration and/or Unregistered vehicles:", &frmPage5::grdVehicles, nullptr,
     12},
};
constexpr YearGridItem kLowerItems[] = {
    {121, "I. Other personal property not already identified:", &frmPage5::grdOtherPersonalProperty,
     &frmPage5::txtOtherPersonalProperty, 13},
    {151, "J. Property owned by others and used or held by the business as lessee or otherwise:",
     &frmPage5::grdPropertyOwnedByOthersUsedByBusiness, &frmPage5::txtPropertyOwnedByOthersUsedByBusiness, 13},
    {181, "K. Property owned by the business, but used or held by others as lessee or otherwise:",
     &frmPage5::grdPropertyOwnedByBusinessUsedByOthers, &frmPage5::txtPropertyOwnedByBusinessUsedByOthers, 13},
};

// The right edge of a value column: grid columns 2 to 9 the years, 10 the total.
double ValueColumnRight(int col) { return col == 10 ? kGridRight : kFirstYearColumn + kColumnWidth * (col - 1); }

// Two rows of 7 mm, the headings above and the values below.
void DrawYearGridFrame(AgencyFormPage& p, double top) {
  p.Box(kGridLeft, top, kGridRight, top + 14);
  p.Line(kGridLeft, top + 7, kGridRight, top + 7);
  // Draws nine lines, from 32.5 to 184.5. These halves and the step of 19 are exact in binary, so
  // the comparison does not miss the last line through rounding.
  for (double x = kFirstYearColumn; x <= kTotalColumn; x += kColumnWidth) p.Line(x, top, x, top + 14);
}

void PrintYearGridHeadings(AgencyFormPage& p, const YearGridItem& item) {
  const double top = item.top;
  p.Font(kAgencyLabelSize, false);
  p.CentredFitted(kGridLeft, kFirstYearColumn, top + 3, "Year");
  p.CentredFitted(kGridLeft, kFirstYearColumn, top + 5, "Acquired");
  // The years run backwards from left to right. With a tax year of 2025 the columns read 2024 to
  // 2018, and the eighth says "2017 & Prior". Year n stands over grid column n + 1.
  for (int year = 1; year <= 8; ++year) {
    const double left = kFirstYearColumn + kColumnWidth * (year - 1);
    const std::string text = year < 8 ? std::to_string(kTaxYear - year) : std::to_string(kTaxYear - 8) + " & Prior";
    p.CentredFitted(left, left + kColumnWidth, top + 4, text);
  }
  p.CentredFitted(kTotalColumn, kGridRight, top + 4, "Total Cost");
  p.CentredFitted(kGridLeft, kFirstYearColumn, top + 10, "Original");
  p.CentredFitted(kGridLeft, kFirstYearColumn, top + item.costBottom, "Cost");
}

// "Describe property identified above:" with its rule and the box's text 1 mm after its end.
void PrintDescriptionLine(AgencyFormPage& p, double top, const std::string& text) {
  p.Font(kAgencyItemSize, false);
  p.TextAt(kGridLeft, top + 18, "Describe property identified above:", pp::LineEnd::Stay);
  // Read right after a text that stayed on its line, so it is the end of that text in page units
  // and not in design millimetres.
  const double start = p.t.CurrentX() + 1;
  const double lineY = (top + 21) * p.yf();
  p.t.Line(start, lineY, kGridRight * p.xf(), lineY);
  // The x factor is 1 because start is already a page position, while top + 21 still needs the y
  // factor.
  printing::PrintBoldLabel(p.t, start, top + 21, 1, p.yf(), text);
}

void PrintYearGridItem(AgencyFormPage& p, frmPage5& w, const YearGridItem& item) {
  p.Font(kAgencyItemSize, false);
  // For item F, with its top at 52, the label starts at 47 and the frame covers 52 to 66.
  p.TextAt(38, item.top - 5, item.label);
  DrawYearGridFrame(p, item.top);
  PrintYearGridHeadings(p, item);
  for (int col = 2; col <= 10; ++col) {
    // Values come from row 2 of the grid and end at the right edge of their column on the frame's
    // bottom line: column 2 at 51.5, column 9 at 184.5 and the total in column 10 at 206.
    printing::PrintBoldGridCellRight(p.t, ValueColumnRight(col), item.top + 14, p.xf(), p.yf(), w.*item.grid, col, 2);
  }
  // The test is needed because items F and G have no description box, and a null member pointer
  // must not be followed.
  if (item.description != nullptr) PrintDescriptionLine(p, item.top, (w.*item.description).Text());
}

void PrintLivestock(AgencyFormPage& p, frmPage5& w, std::string_view instructions) {
  p.Font(kAgencyItemSize, false);
  p.TextAt(38, 92, "H. Non-farming livestock:");
  p.Box(kGridLeft, 97, kGridRight, 104);
  // The dividers make four cells: book value label and amount, then market value label and amount.
  // The amounts end at 108.5 and 206, the right edges of the second and fourth cell.
  for (double x : {51.5, 108.5, 146.5}) p.Line(x, 97, x, 104);
  p.Font(kAgencyLabelSize, false);
  p.TextAt(35, 100, "Book Value ($)", pp::LineEnd::Stay);
  p.PrintFrom(128, "Market Value ($)");
  printing::PrintBoldRightAligned(p.t, 108.5, 104, p.xf(), p.yf(), w.mskBookValueNonFarmingLivestock.FormattedText());
  printing::PrintBoldRightAligned(p.t, kGridRight, 104, p.xf(), p.yf(),
                                  w.mskMarketValueNonFarmingLivestock.FormattedText());
  p.Font(kAgencyItemSize, true);
  p.t.SetFontItalic(true);
  p.TextAt(28, 109, instructions);
  // Both styles are turned off here so that they do not carry over into the item printed next.
  p.t.SetFontBold(false);
  p.t.SetFontItalic(false);
}

// ---- the note band and Section VIII

void PrintOriginalCostNote(AgencyFormPage& p) {
  // Comes before the text, which is printed over the band.
  DrawAgencyNoteBand(p);
  p.Font(kAgencyAddressSize, false);
  p.Runs(51, 20,
         {{"Note: ", true},
          {"Show the original cost of all personal property owned and used in the State of Varevava.", false}});
  p.TextAt(57, 24, "by year of acquisition.  Please round-up any values to the nearest whole dollar amount.");
  p.Runs(42, 28,
         {{"Complete ", false},
          {"Section VII", true},
          {" for each location conducting business in Varevava at any time during the taxable year.", false}});
}

void PrintSectionHeading(AgencyFormPage& p, double ruleY, double headingTop, std::string_view heading) {
  // The thick pen is for the rule alone. The thin pen set after it stays on and draws the grid
  // frames and boxes that follow.
  p.t.SetDrawWidth(8);
  p.Line(kGridLeft, ruleY, kGridRight, ruleY);
  p.t.SetDrawWidth(2);
  p.Font(kAgencyHeadingSize, true);
  p.TextAt(33, headingTop, heading);
  p.t.SetFontBold(false);
}

struct YesNoQuestion {
  // The top of the question's text and the top of its boxes; in the three questions the text
  // starts 2 mm lower than the boxes.
  double q, y;
  // Elements not given are filled with a null text, which is how a question with a single run ends
  // early.
  std::array<std::pair<const char*, bool>, 3> firstLine;  // runs, the marked ones bold; nullptr ends
  const char* secondLine;                                 // nullptr: none
  platform::ui::ComboBox frmPage5::*answer;
};

// The question's lines, its Yes and No boxes in the current pen, and the cross of its answer in
// any case, drawn at pen 4, which stays.
void PrintYesNoQuestion(AgencyFormPage& p, frmPage5& w, const YesNoQuestion& question) {
  p.Font(kAgencyItemSize, false);
  p.t.SetCurrentY(question.q * p.yf());
  p.t.SetCurrentX(38 * p.xf());
  for (const auto& [text, bold] : question.firstLine) {
    if (text == nullptr) break;
    p.t.SetFontBold(bold);
    p.t.Print(text, pp::LineEnd::Stay);
  }
  p.t.SetFontBold(false);
  // "Yes" and "No" have to be printed before the second line, since they share the first line with
  // the question and "No" ends it.
  p.PrintFrom(180, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(197, "No");
  if (question.secondLine != nullptr) p.PrintFrom(38, question.secondLine);
  p.Box(172, question.y, 177, question.y + 5);
  p.Box(190, question.y, 195, question.y + 5);
  const std::string answer = platform::vb::UCase((w.*question.answer).Text());
  // Zero stands for no cross, which works because neither box starts at 0. An empty or other
  // answer leaves both boxes open.
  const double crossLeft = answer == "YES" ? 172 : answer == "NO" ? 190 : 0;
  if (crossLeft == 0) return;
  // Reached only when there is an answer, so an unanswered question leaves the pen as it found it.
  p.t.SetDrawWidth(kAgencyMarkPen);
  printing::DrawBoxCross(p.t, crossLeft, question.y, crossLeft + 5, question.y + 5, p.xf(), p.yf());
}

void PrintSectionVIII(AgencyFormPage& p, frmPage5& w) {
  PrintSectionHeading(p, 206, 209, "SECTION VIII - ALL ENTITIES COMPLETE");
  const YesNoQuestion questions[] = {
      {218,
       216,
       {{{"A. Does the business own any fully depreciated and/or expensed personal property", false}}},
       "located in Varevava?",
       &frmPage5::cboYesNoOwnFullyDeprecatedPropery},
      {229,
       227,
       {{{"B. If so, is that property reported in ", false}, {"Section VII", true}, {"?", false}}},
       nullptr,
       &frmPage5::cboYesNoReportedInSectionVII},
      {238,
       236,
       {{{"C. Has the business disposed of any assets, or transferred any assets, in or out of", false}}},
       "Varevava during the prior year?",
       &frmPage5::cboYesNoDisposedOrTransferedAssets},
  };
  // The pen passes from one question to the next: when A is answered, the boxes of B and C are
  // drawn with the pen of A's cross, and when it is not, B's boxes keep the thin one.
  for (const YesNoQuestion& question : questions) PrintYesNoQuestion(p, w, question);
}

// ---- the two pages

struct Page5Variant {
  double titleX;
  std::string_view title;
  YearBoxForm form;
  const char* pageCaption;
  const char* sectionHeading;
  const char* instructions;
  // A view and not a copy, so the table behind it must live as long as the variant; both tables
  // used are constants of this namespace.
  std::span<const YearGridItem> lowerItems;
  bool sectionVIII;
  const char* formCode;
  const char* whatWasPrinting;
};

const Page5Variant kPage5{43,
                          kForm2Title,
                          YearBoxForm::Form2,
                          "Page 5 of 5",
                          "SECTION VII (con't) - ALL ENTITIES COMPLETE",
                          "** Before you complete I, J, or K below, please review the Special Instructions",
                          kLowerItems,
                          true,
                          "(SDATPPR_Form2_01.2018.2)",
                          "page 5."};
const Page5Variant kWorksheetPage2{48,
                                   "ADDITIONAL BUSINESS LOCATIONS WORKSHEET",
                                   YearBoxForm::AdditionalLocations,
                                   "Page 2 of 2",
                                   "SECTION VII (con't) - ALL BUSINESS ENTITIES COMPLETE",
                                   "** Before you complete I or J below, please review the Special Instructions",
                                   std::span(kLowerItems).first(2),
                                   false,
                                   "(SDATPPR_AdditionalLocations_01.2018.1)",
                                   "page 2."};

void DrawPage(AgencyFormPage& p, frmPage5& w, const Page5Variant& v) {
  PrintAgencyHeading(p, v.titleX, v.title, EmailGap::Unscaled);
  PrintAgencyYearBox(p, v.form, v.pageCaption);
  PrintOriginalCostNote(p);
  // Has to come before the grids, as it leaves the thin pen they are drawn with.
  PrintSectionHeading(p, 39, 41, v.sectionHeading);
  for (const YearGridItem& item : kUpperItems) PrintYearGridItem(p, w, item);
  PrintLivestock(p, w, v.instructions);
  for (const YearGridItem& item : v.lowerItems) PrintYearGridItem(p, w, item);
  if (v.sectionVIII) PrintSectionVIII(p, w);
  PrintAgencyFooter(p, v.formCode);
}

void PrintVariant(Program& program, pp::PrintTarget& target, const Page5Variant& variant) {
  const printing::FormPage page = printing::BeginFormPage(target, printing::PortraitPage());
  // Done before the reported part begins, so the error message with the page's name covers only
  // the drawing steps below.
  printing::SetPrinterDpi(program, target);
  printing::DrawReportingErrors(program.ui(), variant.whatWasPrinting, [&] {
    printing::MakeTextTransparent(target);
    AgencyFormPage p{{target, page}, program.Deployment};
    // The window is fetched inside the reported part, so a failure in getting it is reported as a
    // print error too.
    DrawPage(p, frmPage5::Of(program), variant);
  });
}

}  // namespace

void PrintForm2Page5(Program& program, pp::PrintTarget& target) { PrintVariant(program, target, kPage5); }

// Reads the same window as the Form 2 page, so both print the same costs for items F to J.
void PrintAdditionalLocationsPage2(Program& program, pp::PrintTarget& target) {
  PrintVariant(program, target, kWorksheetPage2);
}

}  // namespace varno::superseded
