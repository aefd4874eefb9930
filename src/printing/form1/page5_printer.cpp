/*
 * Draws one location's page in a single pass: DrawPage5 runs the section routines from top to
 * bottom, and each places its text, rules and values at fixed design positions that the page
 * factors scale to the target. Font, boldness and pen width are state of the print target that
 * carries over from call to call, so a section sets its font before its first label. Values are
 * read from the windows at the moment they are drawn. The amount lines can also write to the
 * location window, because an empty amount may be zero-filled before it is read.
 */
#include "printing/form1/page5_printer.h"

#include <array>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "platform/ui/buttons.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form1/location_pages_printer.h"
#include "printing/form1/page3_printer.h"
#include "printing/form1/question8_printer.h"
#include "printing/page_drawing.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frmPage3;

constexpr int kRulePen = 4;
constexpr double kGap = 1;  // target millimetres between a label's end and its rule or value
constexpr double kCostTableTop = 119;

// Each element is one printed line. The breaks are set by hand, since the loop that prints them
// wraps nothing.
constexpr std::array<const char*, 5> kInstructions = {
    "Show the exact physical location of all personal property in Varevava: the county, the city or town and the",
    "street address. P.O. boxes are not acceptable. If the business has personal property in two or more",
    "jurisdictions, complete an additional copy of Section VII for each location and give the breakdown of the",
    "property for each. Businesses with 5 or more locations must report them in the electronic format that the",
    "Department provides.",
};

using Page5 = FormPageWriter;

// The ID takes the same x and y as its rule, 36 and 38, so the two must move together.
void PrintDepartmentId(Page5& p, std::string_view departmentId) {
  p.Font(14, true);
  p.TextAt(10, 34.5, "Department ID #", pp::LineEnd::Stay);
  p.Rule(36, 76, 38);
  PrintBoldLabel(p.t, 36, 38, p.xf(), p.yf(), departmentId);
}

void PrintHeadingsAndInstructions(Page5& p) {
  p.Font(17, true);
  p.TextAt(10, 40.5, "SECTION VII - ALL BUSINESS ENTITIES COMPLETE", pp::LineEnd::Stay);
  // This heading ends its line, unlike the one above it. The blank line and the instructions then
  // flow down from the current position, while the next section starts at a fixed 84, so extra
  // instruction lines would run into it.
  p.TextAt(10, 48.5, "A. PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA.");
  p.t.Print();
  p.Font(15, false);
  p.t.SetFontItalic(true);
  for (const char* line : kInstructions) p.PrintFrom(25, line);
  p.t.SetFontItalic(false);
}

// The page never leaves both boxes empty: an unticked box crosses "No".
void PrintChangeOfLocation(Page5& p, const frmPage3& page3) {
  p.Font(15, true);
  p.TextAt(16, 84, "Yes", pp::LineEnd::Stay);
  p.TextAt(33, 84, "No   Check here if this is a change of location.", pp::LineEnd::Stay);
  struct Square {
    double x1, x2;
  };
  constexpr Square kYes{11, 14}, kNo{28, 31};
  for (const Square& s : {kYes, kNo}) p.Box(s.x1, 84, s.x2, 87);
  // Any state other than vbChecked crosses "No". A ticked box crosses the square from 11 to 14,
  // everything else the one from 28 to 31.
  const Square& crossed = page3.chkLocationChange.Value() == ui::vbChecked ? kYes : kNo;
  DrawBoxCross(p.t, crossed.x1, 84, crossed.x2, 87, p.xf(), p.yf());
}

// The town chosen from the list, or the city typed when no town is chosen.
std::string TownOf(const frmPage3& page3) {
  // The list wins even when a city is typed as well; with both empty the result is empty.
  const std::string& town = page3.cboIncorpTown.Text();
  return town.empty() ? page3.txtPhysicalPropertyCity.Text() : town;
}

void PrintLocationLine(Page5& p, const frmPage3& page3) {
  // One rule serves all four columns: the values stand on it at 98 and the captions hang below it
  // from 99.
  p.Rule(10, 198, 98);
  p.Font(15, true);
  struct Label {
    double x;
    const char* text;
  };
  for (const Label& label :
       {Label{10, "Address, Number and Street"}, Label{110, "Zip Code"}, Label{127, "County"}, Label{157, "Town"}}) {
    p.TextAt(label.x, 99, label.text, pp::LineEnd::Stay);
  }
  const std::array<std::string, 2> street{page3.txtPhysicalPropertyAddress1.Text(),
                                          page3.txtPhysicalPropertyAddress2.Text()};
  const std::array<std::string, 1> zip{page3.txtPhysicalPropertyZipcode.Text()};
  // Each value's space reaches up to the change-of-location line.
  constexpr double kSpaceTop = 88.5;
  // Each value ends 2 units before the next column starts (108 and 110, 125 and 127, 155 and 157),
  // so neighbours cannot touch. The space is 9.5 units high, from 88.5 to 98.
  p.Fitted(10, 108, 98, JoinNonEmptyParts(street), kSpaceTop);
  p.Fitted(110, 125, 98, JoinNonEmptyParts(zip), kSpaceTop);
  p.Fitted(127, 155, 98, CountyInTitleCase(page3.cboCounty.Text()), kSpaceTop);
  p.Fitted(157, 198, 98, TownOf(page3), kSpaceTop);
}

// The table's top is fixed at 119 and does not follow the text, so both question lines must fit
// between 107 and there.
void PrintQuestion1(Page5& p, frmPage3& page3) {
  p.Font(15, true);
  p.TextAt(10, 107,
           "1. Please provide the original cost by year of acquisition for any furniture, fixtures, tool, machinery "
           "and/or");
  p.PrintFrom(10, "equipment not used for manufacturing or research and development :");
  PrintCostByYearTable(p.t, p.page, page3.grdOriginalCost, kCostTableTop, kBoldEndsCostTable);
}

void PrintDescription(Page5& p, const frmPage3& page3) {
  p.Font(15, true);
  // TextAt returns where the label ended on the target, already scaled. RuleFrom takes its start
  // in that form, but its right end and height as design values. With an x factor of 1.2 and a
  // label ending at 96, the rule starts at 97 and Fitted receives 97 / 1.2, about 80.8, which
  // scales back to 97.
  const double end = p.TextAt(10, 204, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, 200, 207.5);
  p.Rule(10, 200, 214);
  p.Rule(10, 200, 221);
  // The first value starts on the target where the label ended; the routine scales it back.
  p.Fitted((end + kGap) / p.xf(), 200, 207.5, page3.txtDescribeBGProp1.Text());
  p.Fitted(10, 200, 214, page3.txtDescribeBGProp2.Text());
  p.Fitted(10, 200, 221, page3.txtDescribeBGProp3.Text());
}

void PrintQuestion2(Page5& p) {
  p.Font(15, true);
  p.TextAt(10, 224,
           "2. Commercial Inventory \xE2\x80\x93 Furnish amounts from your most recent Varevava Income Tax Return.");
  // Only the boldness changes here; the note follows on the line after the question.
  p.Font(15, false);
  p.PrintFrom(10,
              "**Note : Businesses that need a Traders\xE2\x80\x99 License (Retail sales) must report commercial "
              "inventory here.**");
}

// An amount line: the label, its rule from just after it, and the amount on the rule; an empty
// amount is zero-filled first unless the print dialog asks for empty amounts to stay empty.
void PrintAmountLine(Page5& p, double top, const char* label, double ruleY, double ruleEnd, ui::MaskEdBox& amount,
                     bool printWithoutNone) {
  p.Font(15, true);
  const double end = p.TextAt(10, top, label, pp::LineEnd::Stay);
  p.RuleFrom(end + kGap, ruleEnd, ruleY);
  // The fill has to come before FormattedText is read, or the zero would reach the window but not
  // the paper.
  ZeroFillIfEmpty(amount, printWithoutNone);
  // The x factor is 1 because the start is already a target position; the height is still a design
  // value and needs the page's y factor.
  PrintBoldLabel(p.t, end + kGap, ruleY, 1, p.yf(), amount.FormattedText());
}

void PrintAmounts(Page5& p, frmPage3& page3, bool printWithoutNone) {
  struct Amount {
    double top;
    const char* label;
    double ruleY;
    double ruleEnd;
    // A reference, so that a zero fill reaches the window's own box even though the table of
    // amounts is const.
    ui::MaskEdBox& box;
  };
  // The lines are 7 units apart and each rule lies 3.5 below its label's top, as in 234, 237.5 and
  // then 241. The last rule runs to 197 because its label is much longer.
  const Amount amounts[] = {
      {234, "Average Monthly Inventory $", 237.5, 97, page3.mskDollarAmountAverageCommercialInventory},
      {241, "3. Supplies Average Cost $", 244.5, 97, page3.mskDollarAmountAverageCostSupplies},
      {248, "4. Manufacturing / Research & Development (R&D) Avg. Monthly Inventory $", 251.5, 197,
       page3.mskDollarAmountAverageManfacturingRandD},
  };
  for (const Amount& a : amounts) PrintAmountLine(p, a.top, a.label, a.ruleY, a.ruleEnd, a.box, printWithoutNone);
}

void DrawPage5(Program& program, pp::PrintTarget& target, const FormPage& page, bool printWithoutNone) {
  MakeTextTransparent(target);
  frmPage3& page3 = program.Windows().WindowAs<frmPage3>("frmPage3");
  Page5 p{target, page};
  PrintForm1YearBox(target, page);
  // The year box leaves the 5-pixel pen in force, so the width is set again before the first rule
  // is drawn.
  target.SetDrawWidth(kRulePen);
  PrintDepartmentId(p, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  PrintHeadingsAndInstructions(p);
  PrintChangeOfLocation(p, page3);
  PrintLocationLine(p, page3);
  PrintQuestion1(p, page3);
  PrintDescription(p, page3);
  PrintQuestion2(p);
  PrintAmounts(p, page3, printWithoutNone);
  PrintFormFooter(target, page, program.Deployment.agencyWebAddress, 5);
}

}  // namespace

// The page is begun outside the error guard because the drawing needs its factors; only errors
// raised while drawing get this page's closing line in the message.
void PrintForm1Page5(Program& program, platform::print::PrintTarget& target, bool printWithoutNone) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), kPage5ErrorWhat, [&] { DrawPage5(program, target, page, printWithoutNone); });
}

}  // namespace varno::printing
