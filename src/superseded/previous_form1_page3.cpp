/*
 * Draws one portrait page in fixed page coordinates: a cost table by acquisition year, description
 * lines under it and three amount rows at the foot. The entry point prepares the sheet, then
 * builds a Page3 that joins the drawing target with the live location window and the print option,
 * and the drawing steps work from that one object. Within each section the frame goes down first,
 * then the captions, then the values read from the window. The rule, label and value tables
 * describe the same rows, so they have to change together.
 */
#include "superseded/previous_form1_page3.h"

#include <array>
#include <string_view>

#include "corporate/windows/frmPage3.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form1/question8_printer.h"
#include "shell/program.h"
#include "superseded/previous_edition_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using corporate::frmPage3;
using printing::PrintCenteredFitted;

constexpr double kInstructionSize = 8.68;
constexpr double kTableSize = 8.06;

// Question 1's rules; the column rules are the cost table's.
constexpr std::array<double, 11> kRowRules{49, 57, 69, 81, 93, 105, 117, 129, 141, 157, 165};

// The heads of the cost table's value columns on this page.
constexpr std::array<std::string_view, 8> kColumnHeads{"Category A", "Category B", "Category C", "Category D",
                                                       "Category E", "Category F", "Category G", "Total Cost"};

// Grid rows 2 to 10 end on these lines: the years 2024 to 2018, 2017 and prior, the totals.
constexpr std::array<double, 9> kValueLines{69, 81, 93, 105, 117, 129, 141, 157, 165};

// The row labels between x 7 and 29, each on the line that ends at its y.
struct RowLabel {
  std::string_view text;
  double y;
};
// Labels are centred line by line, so a two-line cell needs two entries. The 2024 row lies between
// the rules at 57 and 69 and carries lines at 62 and 66; the 2017 row is taller, 141 to 157,
// because it holds three lines, at 146, 150 and 154.
constexpr std::array<RowLabel, 18> kRowLabels{{
    {"Acquired in", 62},
    {"2024", 66},
    {"Acquired in", 74},
    {"2023", 78},
    {"Acquired in", 86},
    {"2022", 90},
    {"Acquired in", 98},
    {"2021", 102},
    {"Acquired in", 110},
    {"2020", 114},
    {"Acquired in", 122},
    {"2019", 126},
    {"Acquired in", 134},
    {"2018", 138},
    {"Acquired in", 146},
    {"2017 &", 150},
    {"Prior", 154},
    {"Totals", 162},
}};

// The entry point fills the base part first and then these two members in this order. window
// refers to the live form, so an amount written through it stays in the form after printing.
struct Page3 : PreviousEditionPage {
  frmPage3& window;
  bool printWithoutNone;
};

// The band between the rules at 49 and 57 is the head row, and the black box covers its year cell,
// x 7 to 29. From 69 on the rules match kValueLines one for one, so a moved rule needs its value
// line moved too.
void Question1Frame(Page3& p) {
  p.Box(7, 30, 202, 185);
  for (double y : kRowRules) p.Line(7, y, 202, y);
  printing::DrawCostColumnRules(p.t, p.page.factors, 49, 165);
  p.BlackBox(7, 49, 29, 57);
}

void Question1Instructions(Page3& p) {
  p.Size(kInstructionSize, false);
  p.TextAt(65, 32, "1. For ", pp::LineEnd::Stay);
  p.t.Print("all assets", pp::LineEnd::Stay);
  p.t.Print(" that you have as of JANUARY 1, 2024:");
  constexpr std::array<RowLabel, 3> kLines{{
      {"Provide the original cost by year of acquisition for any furniture, fixtures, tools, machinery and/or", 40},
      {"equipment that you are actively using.", 44},
      {"Note: Do not report items that are used for manufacturing or research & development:", 48},
  }};
  for (const RowLabel& line : kLines) PrintCenteredFitted(p.t, 7, 202, line.y, p.xf(), p.yf(), line.text);
}

void HeadsAndRowLabels(Page3& p) {
  p.Size(kTableSize, false);
  printing::PrintCostColumnHeadings(p.t, p.page.factors, 54, kColumnHeads, false);
  for (const RowLabel& label : kRowLabels) PrintCenteredFitted(p.t, 7, 29, label.y, p.xf(), p.yf(), label.text);
  p.TextAt(9, 168, "Describe property identified in B, C, D, E, F, and G above:");
}

void CostValues(Page3& p) {
  printing::PrintCostColumnCells(p.t, p.page.factors, p.window.grdOriginalCost, kValueLines);
}

void Descriptions(Page3& p) {
  const std::array<const platform::ui::TextBox*, 3> lines{&p.window.txtDescribeBGProp1, &p.window.txtDescribeBGProp2,
                                                          &p.window.txtDescribeBGProp3};
  // Paired by index with the boxes above; the last line, 184, stays just inside the frame that
  // ends at 185.
  const std::array<double, 3> ys{176, 180, 184};
  for (size_t i = 0; i < lines.size(); ++i) {
    printing::PrintBoldFitted(p.t, 9, 200, ys[i], p.xf(), p.yf(), lines[i]->Text());
  }
}

// Items 2 to 4: the caption, its "$" and the rule the amount stands on.
struct AmountItem {
  std::string_view caption;
  double captionTop;
  double valueLine;
  platform::ui::MaskEdBox frmPage3::*box;
};
// captionTop is where a caption starts, valueLine where its amount ends: item 2 starts at 204 and
// its amount stands on the short rule at 207, inside the row from 202 to 210.
const std::array<AmountItem, 3> kItems{{
    {"2. Estimation of your average monthly Inventory", 204, 207, &frmPage3::mskDollarAmountAverageCommercialInventory},
    {"3. Estimation of your average monthly Supply Cost", 212, 215, &frmPage3::mskDollarAmountAverageCostSupplies},
    {"4. Estimation of your average monthly Manufacturing or Research/Development Inventory", 220, 223,
     &frmPage3::mskDollarAmountAverageManfacturingRandD},
}};

void ItemsFrameAndCaptions(Page3& p) {
  p.Box(7, 190, 202, 226);
  for (double y : {202.0, 210.0, 218.0}) p.Line(7, y, 202, y);
  for (const AmountItem& item : kItems) p.Line(182, item.valueLine, 200, item.valueLine);
  p.Size(kInstructionSize, true);
  PrintCenteredFitted(p.t, 7, 202, 195, p.xf(), p.yf(), "Furnish amounts from your 2023 Varevava Income Tax Return.");
  p.Size(kInstructionSize, false);
  PrintCenteredFitted(p.t, 7, 202, 200, p.xf(), p.yf(),
                      "Note: Businesses that have retail sales and need a trader\xE2\x80\x99s license must report "
                      "commercial inventory here in item 2.");
  for (const AmountItem& item : kItems) {
    p.TextAt(9, item.captionTop, item.caption, pp::LineEnd::Stay);
    p.PrintFrom(180, "$");
  }
}

void ItemAmounts(Page3& p) {
  for (const AmountItem& item : kItems) {
    platform::ui::MaskEdBox& box = p.window.*item.box;
    // Has to come before FormattedText(), which then reads the filled-in zero in the same pass.
    printing::ZeroFillIfEmpty(box, p.printWithoutNone);
    printing::PrintBoldFitted(p.t, 182, 200, item.valueLine, p.xf(), p.yf(), box.FormattedText());
  }
}

void DrawPage3(Page3& p) {
  const PreviousEditionFrame& frame = PreviousPortraitFrame();
  PreviousEditionHeading(p, frame.heading, "Page 3");
  Question1Frame(p);
  Question1Instructions(p);
  HeadsAndRowLabels(p);
  CostValues(p);
  Descriptions(p);
  ItemsFrameAndCaptions(p);
  ItemAmounts(p);
  PreviousEditionFooter(p, frame.footer);
}

}  // namespace

void PrintForm1Page3Old(Program& program, pp::PrintTarget& target) {
  const printing::FormPage page = BeginPreviousEditionPage(target, PreviousPortraitFrame());
  // The window and the option are looked up inside the wrapper, so a failure there is reported
  // like a drawing failure; the sheet is prepared before it.
  printing::DrawReportingBareErrors(program.ui(), [&] {
    Page3 p{{{target, page}, program.Deployment}, frmPage3::Of(program), PrintWithoutNoneTicked(program)};
    DrawPage3(p);
  });
}

}  // namespace varno::superseded
