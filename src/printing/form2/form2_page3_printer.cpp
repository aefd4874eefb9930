/*
 * Draws one portrait sheet at fixed design coordinates, which the page factors xf and yf turn into
 * positions on the target. PrintForm2Page3 starts the form page, bundles target, program, window
 * and layout in a Page3 and runs DrawPage3 inside the error-reporting wrapper; DrawPage3 then
 * works down the sheet section by section. The sections share the target's current font and
 * position, so these have to be set again before a section prints. Empty totals may get a zero in
 * the window just before they are read, so drawing can change the window.
 */
#include "printing/form2/form2_page3_printer.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "individual/windows/frmPage3.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form2/form2_page.h"
#include "shell/program.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
using windows::frmPage3;

constexpr double kGridCellPoints = 9;  // not scaled: the cells only shrink to fit

// Lives for a single drawing and adds only references. The window is not const because the zero
// fill writes into its boxes, and the layout must outlive this object.
struct Page3 : Form2Page {
  frmPage3& form;
  const Form2Page3Layout& layout;
};

// 144 is also where PrintSignatureLine puts the taxpayer's contact caption, so in this layout the
// two captions stand under each other.
const Form2Page3Layout kLiveLayout{144, true, {[](Form2Page& p) { PrintPortraitFooter(p, 3); }, ""}};

// A run of texts on one line, each in its own style.
struct Run {
  // A view, not a copy: the text must stay alive until RunsFrom returns, as the local web does in
  // PrintQuestion5Text.
  std::string_view text;
  bool bold = false;
  bool underline = false;
};

// Prints the runs from design x on the current line, then ends the line.
void RunsFrom(Page3& p, double x, std::initializer_list<Run> runs) {
  // Only the horizontal start is set here. The height is whatever the caller or the previous line
  // left, so successive calls stack their lines downwards.
  p.t.SetCurrentX(x * p.xf());
  for (const Run& run : runs) {
    p.t.SetFontBold(run.bold);
    p.t.SetFontUnderline(run.underline);
    p.t.Print(run.text, pp::LineEnd::Stay);
  }
  // Underline is switched off before the line ends so that it cannot carry over into later text.
  // Bold keeps the state of the last run, so text printed afterwards has to choose its own weight.
  p.t.SetFontUnderline(false);
  p.t.Print();
}

// Takes unscaled design coordinates and hands the factors on with them, so callers must not
// multiply by xf or yf first.
void CentredFitted(Page3& p, double x1, double x2, double lineY, std::string_view text) {
  PrintCenteredFitted(p.t, x1, x2, lineY, p.xf(), p.yf(), text);
}

// ---- question 5

void PrintQuestion5Text(Page3& p) {
  const std::string web = p.program.Deployment.agencyWebAddress;
  p.Font(kSize9_3, true);
  // Only the first line has a fixed height. The others, with the blank one, follow by line height,
  // so a line added here moves the rest closer to the table that starts at 56.
  p.t.SetCurrentY(20.5 * p.yf());
  RunsFrom(p, 10,
           {{"5. Tools, machinery, and/or equipment used for manufacturing or research and development:", true}});
  RunsFrom(p, 10,
           {{"State the original cost of the property by year of acquisition. "},
            {"Include all fully depreciated property and property expensed under IRS", false, true}});
  RunsFrom(p, 10,
           {{"rules.", false, true},
            {"  If this business is engaged in manufacturing / R&D, and is claiming such an exemption for the first "
             "time, "},
            {"a manufacturing / R&D", true}});
  RunsFrom(p, 10,
           {{"exemption application must be submitted within 6 months after the date of the first assessment notice "
             "for the taxable year",
             true}});
  RunsFrom(p, 10,
           {{"that includes the manufacturing / R&D property.", true},
            {"  Visit the website "},
            {web},
            {" for an application."}});
  p.t.Print();
  RunsFrom(p, 10,
           {{"If the property is located in a taxable jurisdiction, a detailed schedule by depreciation category "
             "should be included to take advantage of"}});
  RunsFrom(p, 10, {{"higher depreciation allowances."}});
}

// One half of the question-5 table: its year column and the A, C and D columns.
struct ToolsHalf {
  // Column n lies between edges n and n + 1: the left half has its years from 19 to 48 and
  // category A from 48 to 62.
  std::array<double, 5> edges;  // year, A, C, D, right edge
  // Fixed text in the order of grid rows 2 to 5. PrintQuestion6 has its own copies of the years,
  // so a change of year has to be made in both places.
  std::array<std::string_view, 4> years;
  // The grid column of category A. C and D take the next two, which gives columns 2 to 4 on the
  // left and 6 to 8 on the right.
  int firstGridCol;
};
constexpr std::array<ToolsHalf, 2> kToolsHalves{{
    {{19, 48, 62, 78, 93}, {"2024", "2023", "2022", "2021"}, 2},
    {{93, 120, 133, 147, 161}, {"2020", "2019", "2018", "2017 & prior"}, 6},
}};
// The lines that the rows of values stand on: the three lower rules of the table and its bottom
// edge at 79.
constexpr std::array<double, 4> kToolsRowLines{67, 71, 75, 79};

void PrintToolsTable(Page3& p) {
  p.Box(19, 56, 161, 79);
  for (double y : {63, 67, 71, 75}) p.Rule(19, 161, y);
  // These repeat the inner edges of kToolsHalves. A column moved there has to be moved here too,
  // or its text no longer sits between its rules.
  for (double x : {48, 62, 78, 93, 120, 133, 147}) p.VerticalRule(x, 56, 79);
  for (const ToolsHalf& half : kToolsHalves) {
    CentredFitted(p, half.edges[0], half.edges[1], 59.5, "Year");
    CentredFitted(p, half.edges[0], half.edges[1], 62.5, "Acquired");
    constexpr std::string_view kCategories[] = {"A", "C", "D"};
    for (int i = 0; i < 3; ++i) CentredFitted(p, half.edges[i + 1], half.edges[i + 2], 60, kCategories[i]);
    for (size_t row = 0; row < half.years.size(); ++row) {
      CentredFitted(p, half.edges[0], half.edges[1], kToolsRowLines[row], half.years[row]);
    }
  }
  for (const ToolsHalf& half : kToolsHalves) {
    for (int i = 0; i < 3; ++i) {
      for (int row = 2; row <= 5; ++row) {
        PrintGridCell(p.t, "right", kGridCellPoints, true, half.edges[i + 1], half.edges[i + 2],
                      kToolsRowLines[row - 2], p.xf(), p.yf(), p.form.grdToolsMachineryEquipment, half.firstGridCol + i,
                      row);
      }
    }
  }
}

// "Total Cost" and "$" over a box, with the total ending at its right edge.
void TotalBox(Page3& p, double y, const std::string& total) {
  // The box is 10 high from y and the total stands on its bottom edge. In questions 5 and 6 that
  // edge meets the end of the table: 69 gives 79 and 107 gives 117.
  p.Font(kSize9_3, true);
  p.TextAt(168, y + 1, "Total Cost");
  p.TextAt(165.5, y + 5.5, "$");
  p.t.SetFontBold(false);
  p.Box(165, y, 204, y + 10);
  PrintBoldRightAligned(p.t, 204, y + 10, p.xf(), p.yf(), total);
}

// The fill has to come before the text is read: it works on the box, while TotalBox gets only a
// string and would not see a zero added later.
void TextTotalBox(Page3& p, double y, platform::ui::TextBox& total) {
  ZeroFillIfEmpty(total, p.PrintWithoutNone());
  TotalBox(p, y, total.Text());
}

// The counterpart of TextTotalBox for masked boxes, with the same order of steps, but printing
// FormattedText instead of Text.
void MaskedTotalBox(Page3& p, double y, platform::ui::MaskEdBox& total) {
  ZeroFillIfEmpty(total, p.PrintWithoutNone());
  TotalBox(p, y, total.FormattedText());
}

// ---- question 6

void PrintQuestion6(Page3& p) {
  p.Font(kSize9_3, true);
  p.t.SetCurrentY(84 * p.yf());
  RunsFrom(p, 10,
           {{"6. Vehicles with interchangeable Registration and/or Unregistered vehicles:", true},
            {" (dealer, recycler, finance company, "},
            {"special", true}});
  RunsFrom(p, 10,
           {{"mobile equipment, ", true},
            {"and transporter plates) and unregistered vehicles should be reported here.  See specific "
             "instructions"}});
  p.Box(16, 96, 147, 117);
  p.Rule(16, 147, 103);
  p.Rule(16, 147, 110);
  for (double x : {44, 83, 111}) p.VerticalRule(x, 96, 117);
  p.Font(kSize9_3, false);
  CentredFitted(p, 16, 44, 100, "Year Acquired");
  CentredFitted(p, 44, 83, 100, "Original Cost");
  CentredFitted(p, 83, 111, 100, "Year Acquired");
  CentredFitted(p, 111, 147, 100, "Original Cost");
  CentredFitted(p, 16, 44, 107, "2024");
  CentredFitted(p, 16, 44, 114, "2023");
  CentredFitted(p, 83, 111, 107, "2022");
  CentredFitted(p, 83, 111, 114, "2021 & prior");
  auto& grid = p.form.grdVehiclesWithInterchangeableRegistration;
  struct Column {
    int gridCol;
    double x1, x2;
  };
  for (const Column& c : {Column{2, 44, 83}, Column{4, 111, 147}}) {
    PrintGridCell(p.t, "right", kGridCellPoints, true, c.x1, c.x2, 110, p.xf(), p.yf(), grid, c.gridCol, 2);
    PrintGridCell(p.t, "right", kGridCellPoints, true, c.x1, c.x2, 117, p.xf(), p.yf(), grid, c.gridCol, 3);
  }
  TextTotalBox(p, 107, p.form.txtTotalVehiclesWithInterchangeableRegistration);
}

// ---- questions 7 to 10

void PrintQuestion7(Page3& p) {
  frmPage3& w = p.form;
  p.Font(kSize9_3, true);
  p.TextAt(10, 124, "7. Non-farming livestock:");
  p.Box(16, 128, 164, 135);
  p.VerticalRule(90, 128, 135);
  p.Font(kSize9_3, true);
  // Staying on the line lets PrintFrom put the second caption at the same height, just right of
  // the divider at 90.
  p.TextAt(17.5, 131, "Book Value $", pp::LineEnd::Stay);
  p.PrintFrom(91.5, "Market Value $");
  ZeroFillIfEmpty(w.mskBookValueNonFarmingLivestock, p.PrintWithoutNone());
  // Each amount ends at the right edge of its half of the box, 90 here and 164 for the market
  // value, on the bottom edge at 135.
  PrintBoldRightAligned(p.t, 90, 135, p.xf(), p.yf(), w.mskBookValueNonFarmingLivestock.FormattedText());
  ZeroFillIfEmpty(w.mskMarketValueNonFarmingLivestock, p.PrintWithoutNone());
  PrintBoldRightAligned(p.t, 164, 135, p.xf(), p.yf(), w.mskMarketValueNonFarmingLivestock.FormattedText());
}

// Each question sets font and height anew, because the total box drawn beside the previous text
// has changed both.
void PrintQuestions8To10(Page3& p) {
  frmPage3& w = p.form;
  p.Font(kSize9_3, true);
  p.t.SetCurrentY(142 * p.yf());
  RunsFrom(p, 10,
           {{"8. Other Personal Property: ", true},
            {"(including Qualified Data Center personal property, see instructions for more information)"}});
  p.t.Print();
  RunsFrom(p, 10,
           {{"File separate schedule giving a description of property, original cost and the date of "
             "acquisition."}});
  MaskedTotalBox(p, 146, w.mskTotalOtherPersonalProperty);
  p.Font(kSize9_3, true);
  p.t.SetCurrentY(159 * p.yf());
  RunsFrom(p, 10,
           {{"9. Property owned by others and used or held by the business ", true}, {"or lessee or otherwise:"}});
  RunsFrom(p, 10,
           {{"File separate schedule", false, true},
            {" showing names and addresses of owners, lease number, description of"}});
  RunsFrom(p, 10, {{"property, installation date and separate cost in each case."}});
  MaskedTotalBox(p, 160, w.mskTotalCostPropertyOwnedByOthers);
  p.Font(kSize9_3, true);
  p.t.SetCurrentY(176 * p.yf());
  RunsFrom(p, 10, {{"10. Property owned by the business, but used by others ", true}, {"as lessee or otherwise:"}});
  RunsFrom(p, 10,
           {{"File separate schedule", false, true},
            {" showing names and addresses of lessees, lease number, description of property, installation "
             "date and"}});
  RunsFrom(p, 10,
           {{"original cost by year of acquisition for each location.  Schedule should group leases by county "
             "where the property is located."}});
  RunsFrom(p, 10,
           {{"Manufacturer lessors should submit the retail selling price of the property not the "
             "manufacturing cost."}});
  // From 188 the box ends at 198, just above 199, where the room for the taxpayer's signature
  // values begins. Moving it down would make the two overlap.
  MaskedTotalBox(p, 188, w.mskTotalCostPropertyOwnedByBusiness);
}

// ---- signatures

constexpr double kDateX = 88;
constexpr double kContactRight = 200;

// Where the phone and e-mail may start: after the widest date the date box shows, in the date's
// bold 9 x y factor, and the gap. Every date has the width of this one.
double ContactLeft(const Page3& p) { return kDateX + p.t.TextWidth("00/00/0000") / p.xf() + kContactGapAfterDate; }

// The phone and e-mail: right-aligned against 200 when they fit beside the date, else fitted
// between the date's end and 200, on two lines in the space above the rule when one is too small.
void PrintContact(Page3& p, double lineY, double spaceTop, const std::string& contact) {
  // Weight and size have to be set before ContactLeft is called, since it measures the date in
  // whatever font is current.
  p.t.SetFontBold(true);
  p.t.SetFontSize(9 * p.yf());
  const double left = ContactLeft(p);
  const bool narrow = p.t.TextWidth(contact) + p.t.TextWidth("i") <= kContactRight - left;
  if (narrow) {
    PrintBoldRightAligned(p.t, kContactRight, lineY, p.xf(), p.yf(), contact);
  } else {
    PrintBoldFitted(p.t, left, kContactRight, lineY, p.xf(), p.yf(), contact, spaceTop);
  }
}

// One row for each signatory, so that PrintSignatureLine serves both. The boxes are named by
// pointers to members because the table is constant and the window is known only when a page is
// drawn.
struct SignatureLine {
  double ruleY;
  double spaceTop;  // the top of the room above the rule that its values may take
  const char* signature;
  bool boldCaptions;
  bool preparer;  // its contact caption stands where the layout puts it
  platform::ui::MaskEdBox frmPage3::*date;
  platform::ui::MaskEdBox frmPage3::*phone;
  platform::ui::TextBox frmPage3::*email;
};
// The room for the preparer's values starts at 211, not higher, because the taxpayer's captions
// are printed from 207 downwards.
constexpr SignatureLine kSignatures[] = {
    {206, 199, "Taxpayer's Signature", true, false, &frmPage3::mskCorpOfficerDate, &frmPage3::mskCorpOfficerPhoneNumber,
     &frmPage3::txtCorpOfficerEmailAddress},
    {217, 211, "Preparer's Signature", false, true, &frmPage3::mskPreparerDate, &frmPage3::mskPreparerPhoneNo,
     &frmPage3::txtPreparerEmailAddress2},
};

void PrintSignatureLine(Page3& p, const SignatureLine& s) {
  frmPage3& w = p.form;
  p.Rule(10, 199, s.ruleY);
  p.Font(kSize9_3, s.boldCaptions);
  // The captions stand on one line just below the rule, so the first two stay on it and only the
  // last one ends it.
  p.TextAt(10, s.ruleY + 1, s.signature, pp::LineEnd::Stay);
  p.PrintFrom(92, "Date", pp::LineEnd::Stay);
  p.PrintFrom(s.preparer ? p.layout.preparerContactCaptionX : 144, "Phone Number & E-mail Address");
  p.t.SetFontBold(false);
  const std::string date = EnteredText(w.*s.date);
  // Without a date nothing is printed here, yet the contact does not move into the gap:
  // ContactLeft reserves the width of a full date in either case.
  if (!date.empty()) PrintBoldLabel(p.t, kDateX, s.ruleY, p.xf(), p.yf(), date);
  // The two blanks are added even when the phone or the e-mail is empty, so they count in the
  // width that PrintContact measures.
  PrintContact(p, s.ruleY, s.spaceTop, EnteredText(w.*s.phone) + "  " + (w.*s.email).Text());
}

// The layout's comma goes only to the four parts up to the city. State and ZIP code are passed on
// as they stand in both kinds of layout.
std::string PreparerNameAndAddress(const Page3& p) {
  const frmPage3& w = p.form;
  const std::string comma = p.layout.preparerPartsWithCommas ? ", " : "";
  return JoinNonEmptyParts(std::array<std::string, 6>{
      w.txtPreparerName.Text() + comma, w.txtPreparerAddress1.Text() + comma, w.txtPreparerAddress2.Text() + comma,
      w.txtPreparerMailingAddressCity.Text() + comma, w.txtPreparerMailingAddressState.Text(),
      w.txtPreparerMailingAddressZipCode.Text()});
}

void PrintPreparerAndMailing(Page3& p) {
  p.Rule(10, 199, 228);
  p.Font(kSize9_3, false);
  p.TextAt(10, 229, "Name and Address of Preparer");
  // The text may use the room from 222 down to the rule at 228. The preparer's captions begin at
  // 218, so a higher top could bring a long address into them.
  PrintBoldFitted(p.t, 10, 200, 228, p.xf(), p.yf(), PreparerNameAndAddress(p), 222);
  p.Font(kSize8_68, false);
  constexpr std::string_view kMailTo[] = {
      "Please sign and mail the return to", "Varevava State Department of Assessments and Taxation",
      "Business Personal Property Division", "P.O. Box 17052", "Baltimore, Varevava 21297-1052"};
  p.t.SetCurrentY(236 * p.yf());
  p.Lines(10, kMailTo);
  // A named string, since the array below holds only views; a temporary put there directly would
  // be gone before Lines reads it.
  const std::string email = "Email: " + p.program.Deployment.agencyEmailAddress;
  const std::string_view contact[] = {"If you have questions or comments contact the",
                                      "Business Personal Property Division",
                                      "Phone: 410-767-1170, 888-246-5941 within Varevava", email};
  // Back to 236, because printing the mailing lines moved the position down; otherwise the
  // right-hand block would start below the left one.
  p.t.SetCurrentY(236 * p.yf());
  p.Lines(113, contact);
}

void DrawPage3(Page3& p) {
  MakeTextTransparent(p.t);
  PrintDepartmentIdAndYearBox(p, 20);
  PrintQuestion5Text(p);
  // PrintToolsTable chooses no font for its labels, so it has to be set here.
  p.Font(kSize9_3, false);
  PrintToolsTable(p);
  TextTotalBox(p, 69, p.form.txtTotalCostToolsMachineryEquipment);
  PrintQuestion6(p);
  PrintQuestion7(p);
  PrintQuestions8To10(p);
  for (const SignatureLine& s : kSignatures) PrintSignatureLine(p, s);
  PrintPreparerAndMailing(p);
  p.layout.variant.footer(p);
}

}  // namespace

void PrintForm2Page3(Program& program, pp::PrintTarget& target) { PrintForm2Page3(program, target, kLiveLayout); }

// The page is started before the wrapper because Page3 needs the start it returns. Page3 keeps a
// reference to the layout, so the caller's object must last until this returns.
void PrintForm2Page3(Program& program, pp::PrintTarget& target, const Form2Page3Layout& layout) {
  const FormPage start = BeginFormPage(target, PortraitPage());
  Page3 page{{{target, start}, program}, frmPage3::Of(program), layout};
  DrawReportingVariantErrors(program.ui(), layout.variant, [&] { DrawPage3(page); });
}

}  // namespace varno::printing::individual
