/*
 * Draws Form 2 page 2 from the values in the page-2 window: the remarks, the cost table and the
 * inventory, supplies and manufacturing amounts. The public entry point without a layout passes
 * the live one to the other, which begins the page and runs the drawing under the layout's error
 * report. A layout replaces only the wording of question 1, the footer and that report; all else
 * is common to every layout. Printing can also write to the window, because an empty amount box
 * may be filled with a zero before it is read.
 */
#include "printing/form2/form2_page2_printer.h"

#include <array>
#include <string>
#include <string_view>

#include "individual/windows/frmPage2.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form2/form2_page.h"
#include "shell/program.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
using windows::frmPage2;

constexpr double kGridCellPoints = 9;  // not scaled: the cells only shrink to fit

struct Page2 : Form2Page {
  frmPage2& form;
  // Held by reference, so a layout passed in must live until the printer returns.
  const Form2Page2Layout& layout;
};

const Form2Page2Layout kLiveLayout{
    {"1. Please provide the original cost by year of acquisition. For any furniture, fixtures, tools, machinery "
     "and/or equipment not used",
     "for manufacturing or research & development:"},
    {[](Form2Page& p) { PrintPortraitFooter(p, 2); }, ""},
};

void PrintRemarks(Page2& p) {
  p.Font(kSize8_68, false);
  p.TextAt(13, 24,
           "If you answered yes to Question G, in Section II, please comment in remarks and/or complete Form SD-1, "
           "Supplemental Details.");
  p.Box(10, 29, 200, 62);
  p.TextAt(13, 31, "REMARKS:");
  const platform::ui::TextBox* remarks[] = {&p.form.txtRemarks1, &p.form.txtRemarks2, &p.form.txtRemarks3,
                                            &p.form.txtRemarks4, &p.form.txtRemarks5};
  // The five lines stand at 40, 45, 50, 55 and 60, the last one 2 millimetres above the box's
  // lower edge at 62. A sixth would fall outside.
  double lineY = 40;
  for (const platform::ui::TextBox* line : remarks) {
    PrintBoldFitted(p.t, 14, 199, lineY, p.xf(), p.yf(), line->Text());
    lineY += 5;
  }
}

void PrintQuestion1Text(Page2& p) {
  p.Font(kSize9_3, true);
  p.TextAt(10, 64, "SECTION III - ALL BUSINESS ENTITIES COMPLETE");
  p.Font(kSize8_68, false);
  p.TextAt(10, 70, p.layout.question1[0]);
  p.PrintFrom(10, p.layout.question1[1]);
}

// The table's column edges: year, A to G, Total.
constexpr std::array<double, 10> kColumnEdges{7, 29, 50.5, 72, 94, 115, 137, 158, 179, 202};

void DrawCostTableFrame(Page2& p) {
  p.Box(7, 79, 202, 158);
  // The heading band is 7 high, from 79 to 86; nine bands of 8 follow, eight for the years and one
  // for the totals, ending at 158. The label and value heights below are worked out from these
  // bands and must change with them.
  for (double y : {86, 94, 102, 110, 118, 126, 134, 142, 150}) p.Rule(7, 202, y);
  // Skips the first and last edges, which the frame has already drawn.
  for (size_t i = 1; i + 1 < kColumnEdges.size(); ++i) p.VerticalRule(kColumnEdges[i], 79, 158);
}

void CentredFitted(Page2& p, double x1, double x2, double lineY, std::string_view text) {
  PrintCenteredFitted(p.t, x1, x2, lineY, p.xf(), p.yf(), text);
}

void PrintCostTableHeadings(Page2& p) {
  p.Font(kSize8_06, false);
  CentredFitted(p, 7, 29, 83, "Year");
  CentredFitted(p, 7, 29, 86, "Acquired");
  constexpr std::string_view kCategories[] = {"A", "B", "C", "D", "E", "F", "G"};
  // Edge 0 belongs to the year column, so category i lies between edges i + 1 and i + 2: "A" from
  // 29 to 50.5, "G" from 158 to 179.
  for (size_t i = 0; i < 7; ++i) CentredFitted(p, kColumnEdges[i + 1], kColumnEdges[i + 2], 83, kCategories[i]);
  CentredFitted(p, 179, 202, 83, "Total");
  CentredFitted(p, 179, 202, 86, "Cost");
  constexpr std::string_view kYears[] = {"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017 & Prior"};
  // Year labels stand in the middle of their bands: 90 for the band 86 to 94, and 146 for the
  // last, 142 to 150. Their order must match grid rows 2 to 9.
  double lineY = 90;
  for (std::string_view year : kYears) {
    CentredFitted(p, 7, 29, lineY, year);
    lineY += 8;
  }
  CentredFitted(p, 7, 29, 154, "Totals A - G");
  CentredFitted(p, 7, 29, 158, "columns");
}

// Columns 2 to 9 (A to Total), rows 2 to 10, each on the lower edge of its band.
void PrintCostTableValues(Page2& p) {
  for (int col = 2; col <= 9; ++col) {
    for (int row = 2; row <= 10; ++row) {
      // Grid columns count from 1 with the years first, so column 2 takes edges 1 and 2. Row 2
      // stands at 94 and row 10, the totals, at 94 + 64 = 158.
      PrintGridCell(p.t, "right", kGridCellPoints, true, kColumnEdges[col - 1], kColumnEdges[col], 94 + 8.0 * (row - 2),
                    p.xf(), p.yf(), p.form.grdOriginalCost, col, row);
    }
  }
}

void PrintDescription(Page2& p) {
  p.Font(kSize9_3, false);
  p.TextAt(10, 164, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  const double end = p.t.CurrentX();
  p.t.Print();
  p.RuleFrom(end + 1, 200, 167.5);
  p.Rule(10, 200, 174);
  p.Rule(10, 200, 181);
  // Starts at a page position, so the x factor is 1 and the right edge of 200 is scaled by hand;
  // the next two lines start at design positions and pass xf() instead.
  PrintBoldFitted(p.t, end + 1, 200 * p.xf(), 167.5, 1, p.yf(), p.form.txtDescribeBGProp1.Text());
  PrintBoldFitted(p.t, 10, 200, 174, p.xf(), p.yf(), p.form.txtDescribeBGProp2.Text());
  PrintBoldFitted(p.t, 10, 200, 181, p.xf(), p.yf(), p.form.txtDescribeBGProp3.Text());
}

void PrintQuestion2Text(Page2& p) {
  p.Font(kSize9_3, true);
  p.TextAt(10, 187, "2. Commercial Inventory - Furnish amounts from your most recent Varevava Income Tax Return.");
  p.t.SetFontBold(false);
  p.t.SetFontItalic(true);
  // The sentence is printed in three pieces on one open line so that only "must" is underlined.
  p.PrintFrom(22, "Note:  Businesses that need a Trader's License ", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  p.t.Print("must", pp::LineEnd::Stay);
  p.t.SetFontUnderline(false);
  p.t.Print(" report commercial inventory here.");
  p.t.SetFontItalic(false);
}

// An amount after its label: the zero rule, then the box's display text on a rule from just after
// the label (a page position) to design x `ruleEnd`.
void AmountAfter(Page2& p, double end, double lineY, double ruleEnd, platform::ui::MaskEdBox& box) {
  p.RuleFrom(end + 1, ruleEnd, lineY);
  // The fill has to come before the read. It may change the box, which is why the box is not const
  // here, unlike the date's.
  ZeroFillIfEmpty(box, p.PrintWithoutNone());
  PrintBoldLabel(p.t, end + 1, lineY, 1, p.yf(), box.FormattedText());
}

void DateAfter(Page2& p, double end, double lineY, double ruleEnd, const platform::ui::MaskEdBox& box) {
  p.RuleFrom(end + 1, ruleEnd, lineY);
  // An empty date leaves its rule blank, without the mask's placeholders; unlike an amount it gets
  // no substitute.
  const std::string date = EnteredText(box);
  if (!date.empty()) PrintBoldLabel(p.t, end + 1, lineY, 1, p.yf(), date);
}

// "... date" and "Amount $" on one line, each with its value on its rule.
void InventoryLine(Page2& p, double top, std::string_view label, const platform::ui::MaskEdBox& date,
                   platform::ui::MaskEdBox& amount) {
  p.TextAt(22, top, label, pp::LineEnd::Stay);
  // Both labels are printed and measured first; printing the date in between would move the
  // position and change the font of "Amount $".
  const double endA = p.t.CurrentX();
  p.PrintFrom(101, "Amount $", pp::LineEnd::Stay);
  const double endB = p.t.CurrentX();
  p.t.Print();
  // The rule lies 3.5 below the top of the text: a line at 209 has its rule at 212.5.
  const double lineY = top + 3.5;
  DateAfter(p, endA, lineY, 92, date);
  AmountAfter(p, endB, lineY, 157, amount);
}

void PrintInventories(Page2& p) {
  frmPage2& w = p.form;
  p.Font(kSize9_3, false);
  p.TextAt(10, 202, "Average Monthly Inventory $", pp::LineEnd::Stay);
  const double end = p.t.CurrentX();
  p.t.Print();
  AmountAfter(p, end, 205.5, 97, w.mskDollarAmountAverageCommercialInventory);
  // In the 8.5 x y factor size that the amount left.
  InventoryLine(p, 209, "Opening Inventory date", w.mskDateOpeningCommercialInventory,
                w.mskDollarAmountOpeningCommercialInventory);
  InventoryLine(p, 215, "Closing Inventory date", w.mskDateClosingCommercialInventory,
                w.mskDollarAmountClosingCommercialInventory);
}

// A bold question with its amount after it.
void QuestionAmount(Page2& p, double top, std::string_view label, double ruleEnd, platform::ui::MaskEdBox& box) {
  // The font is set on each call, since the amount printed before leaves its own.
  p.Font(kSize9_3, true);
  p.TextAt(10, top, label, pp::LineEnd::Stay);
  const double end = p.t.CurrentX();
  p.t.Print();
  p.t.SetFontBold(false);
  AmountAfter(p, end, top + 3.5, ruleEnd, box);
}

// The heading comes first because it also leaves the rule pen that the boxes and table use; no
// later step here sets one. The inventories must follow question 2's text only on paper, as they
// start at a fixed height.
void DrawPage2(Page2& p) {
  MakeTextTransparent(p.t);
  PrintDepartmentIdAndYearBox(p, 22);
  PrintRemarks(p);
  PrintQuestion1Text(p);
  DrawCostTableFrame(p);
  PrintCostTableHeadings(p);
  PrintCostTableValues(p);
  PrintDescription(p);
  PrintQuestion2Text(p);
  PrintInventories(p);
  QuestionAmount(p, 229, "3. Supplies Average Cost $", 97, p.form.mskDollarAmountAverageCostSupplies);
  QuestionAmount(p, 241, "4. Manufacturing and/or Research and Development (R&D) $", 157,
                 p.form.mskDollarAmountAverageManfacturingRandD);
  p.layout.variant.footer(p);
}

}  // namespace

void PrintForm2Page2(Program& program, pp::PrintTarget& target) { PrintForm2Page2(program, target, kLiveLayout); }

void PrintForm2Page2(Program& program, pp::PrintTarget& target, const Form2Page2Layout& layout) {
  // Begun before the error report takes over, so only failures while drawing are reported here.
  const FormPage start = BeginFormPage(target, PortraitPage());
  Page2 page{{{target, start}, program}, frmPage2::Of(program), layout};
  DrawReportingVariantErrors(program.ui(), layout.variant, [&] { DrawPage2(page); });
}

}  // namespace varno::printing::individual
