/*
 * Lays out a balance sheet form from tables of millimetre positions, taking what varies from
 * window controls, deployment settings and the tax year. The entry point sets the target's unit,
 * measures the page and bundles target, factors, window and settings into one page object that the
 * section functions share. Font, draw width, fill and current position live on the target and
 * carry over from one section to the next, so the call order is part of the layout. The frame goes
 * down before amounts and labels, and the stamp comes last because it prints opaque over the
 * table.
 */
#include "superseded/form4a.h"

#include <array>
#include <string>
#include <vector>

#include "corporate/windows/frm4A.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/deployment.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/old_page_writer.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;
using corporate::frm4A;

// The design frame, less the slack the page keeps from the printable area's edges.
constexpr printing::DesignFrame kForm4AFrame{205, 272};
// Taken off both width and height before the factors are computed: a printable width of 206.5 mm
// leaves exactly the frame's 205.
constexpr double kSlack = 1.5;
constexpr double kDotRadius = 0.45;  // millimetres, not scaled

// Holds references only to the window and the settings, so both must outlive the page object.
struct Form4APage : OldPageWriter {  // font sizes times the y factor
  frm4A& form;
  const DeploymentSettings& web;
};

// ---- heading

void PrintFormBox(Form4APage& p) {
  // The heavy width serves the box and the rule under the year alike; it drops back to 1 below.
  p.t.SetDrawWidth(8);
  p.Box(168.5, 5.9, 198, 27);
  p.Font(20, true);
  p.CentredAt(170.5, 196, 7.4, YearText());
  p.Line(172, 17.2, 194, 17.2);
  p.t.SetDrawWidth(1);
  p.Font(15, true);
  p.CentredAt(170.5, 196, 19.5, "Form 4A");
}

void PrintAgency(Form4APage& p) {
  p.Font(7, false);
  p.TextAt(10, 4.7, "STATE OF VAREVAVA");
  p.TextAt(10, 7.3, "DEPARTMENT OF ASSESSMENTS AND TAXATION");
  p.TextAt(10, 9.9, "PERSONAL PROPERTY DIVISION");
  p.Font(20, true);
  p.TextAt(76, 4.9, "Balance Sheet");
  p.Font(7, false);
  p.TextAt(10, 12.5, p.web.agencyWebAddress);
  // PrintFrom takes an x but no y, so these lines stack from wherever the previous print left the
  // current position.
  p.PrintFrom(10, p.web.agencyEmailAddress);
  p.PrintFrom(10, " ");
  // Kept before the telephone line is printed, because ending that line moves CurrentY and the dot
  // still needs the line's top.
  const double top = p.t.CurrentY();
  p.PrintFrom(10, "(410)767-1170  ", pp::LineEnd::Stay);
  // Read while the line is still open. Two blanks trail the first number and two lead the second,
  // so this x falls in the middle of the gap.
  const double dotX = p.t.CurrentX();
  p.t.Print("  (888) 246-5941 within Varevava");
  p.PrintFrom(10, "MRS 1-800-735-2258 TT/VOICE");
  // The dot between the two numbers, centred where the first one ends.
  p.t.SetDrawWidth(1);
  p.t.SetFillColor(0);
  p.t.SetFillStyle(pp::vbFSSolid);
  // The centre is already in target millimetres, being read from the target, so it is not
  // multiplied by the page factors.
  p.t.Circle(dotX, top + p.t.TextHeight("M") / 2, kDotRadius);
  // Restored so that the solid fill does not carry over to shapes drawn later.
  p.t.SetFillStyle(pp::vbFSTransparent);
}

void PrintBusinessName(Form4APage& p) {
  p.Font(7.6, false);
  p.TextAt(10, 30, "Name of Business");
  p.t.SetDrawWidth(2);
  p.Line(40, 32.2, 156, 32.2);
  // The name takes the same x and y as the start of the underline above; move the two together.
  printing::PrintBoldLabel(p.t, 40, 32.2, p.xf(), p.yf(), p.form.lblPg4ANameOfCorp.Caption());
}

// The nine cells of the department ID: a box for the first character, underlines for the others.
constexpr std::array<Band, 9> kIdCells{Band{45, 52}, {54, 61},  {62, 69},   {70, 77},  {78, 85},
                                       {86, 93},     {94, 101}, {102, 109}, {110, 117}};
// One y for the bottom of the box, the underlines and the lower edge of the characters.
constexpr double kIdLine = 40;

void PrintDepartmentId(Form4APage& p) {
  p.t.SetDrawWidth(1);
  p.Font(7.6, false);
  p.TextAt(15, 34.5, "Varevava Department");
  p.PrintFrom(15, "ID Number");
  p.t.SetDrawWidth(2);
  p.Box(45, 34, 52, kIdLine);
  // Starts at 1 because cell 0 is the box just drawn, whose sides repeat that cell's 45 and 52.
  for (size_t i = 1; i < kIdCells.size(); ++i) p.Line(kIdCells[i].x1, kIdLine, kIdCells[i].x2, kIdLine);
  const std::string id = p.form.lblPg4ACorpID.Caption();
  p.t.SetFontBold(true);
  // Stops at the shorter of cells and caption: a four-character ID leaves five cells blank, and
  // characters past the ninth are not printed.
  for (size_t i = 0; i < kIdCells.size() && i < id.size(); ++i) {
    // Set again for each character, so that a size changed by the fitted print cannot carry into
    // the next cell.
    p.t.SetFontSize(9 * p.ff());
    printing::PrintCenteredFitted(p.t, kIdCells[i].x1, kIdCells[i].x2, kIdLine, p.xf(), p.yf(), id.substr(i, 1));
  }
}

// ---- period dates

struct DateField {
  const char* caption;
  double captionX;
  std::array<double, 4> slashes;  // the two slashes' upper x, each falling 1.5 mm to the left
  std::array<Band, 3> bands;      // month, day, year
  // A pointer to member, so the table can be built without a window; PrintPeriodDate applies it to
  // the page's form.
  ui::MaskEdBox frm4A::*box;
};
// The foot of each slash falls on the right edge of a band: 101.3 and 117.3 end the month and day
// of the first date, 160.3 and 178.3 those of the second.
const DateField kPeriodDates[] = {
    {"Beginning of Period",
     96,
     {102.8, 101.3, 118.8, 117.3},
     {Band{84.8, 101.3}, {102.8, 117.3}, {117.3, 135.8}},
     &frm4A::mskBeginningPeriod},
    {"End of Period",
     158.9,
     {161.8, 160.3, 179.8, 178.3},
     {Band{143.3, 160.3}, {160.3, 178.3}, {178.3, 195.8}},
     &frm4A::mskEndingPeriod},
};
constexpr double kSlashTop = 53.2;
constexpr double kDateLine = 57.9;
// Lies 0.1 mm above the table's top edge at 62, so the captions stay inside the date boxes.
constexpr double kCaptionLine = 61.9;

void PrintPeriodDate(Form4APage& p, const DateField& field) {
  p.Font(7.6, false);
  p.TextAt(field.captionX, 48, field.caption);
  p.Line(field.slashes[0], kSlashTop, field.slashes[1], kDateLine);
  p.Line(field.slashes[2], kSlashTop, field.slashes[3], kDateLine);
  p.Line(field.bands[0].x1, kDateLine, field.bands[2].x2, kDateLine);
  const char* captions[] = {"month", "day", "year"};
  for (size_t i = 0; i < 3; ++i) {
    p.Font(7.6, false);
    printing::PrintCenteredFitted(p.t, field.bands[i].x1, field.bands[i].x2, kCaptionLine, p.xf(), p.yf(), captions[i]);
  }
  // Resolves the table's member pointer against the open window. The digits go into the same bands
  // as the captions, one line higher.
  PrintDateParts(p, p.form.*field.box, field.bands, kDateLine, 9 * p.ff());
}

void PrintPeriodDates(Form4APage& p) {
  p.t.SetDrawWidth(2);
  p.Line(81, 47, 198, 47);
  // No bottom edge is drawn here: the top of the table frame, at 62, closes both date boxes.
  for (double x : {81.0, 139.6, 198.0}) p.Line(x, 47, x, 62);
  for (const DateField& field : kPeriodDates) PrintPeriodDate(p, field);
}

// ---- the table

constexpr double kTableLeft = 17.2;
constexpr double kTableRight = 198;
// Indexed by grid column less 2, so column 2 ends at 110.2 and column 5 at the table's right edge.
constexpr double kAmountRights[] = {110.2, 139.6, 169, 198};  // grid columns 2 to 5

struct AmountRow {
  int gridRow;
  double lowerLine;
};
constexpr AmountRow kAmountRows[] = {
    {3, 85.4},   {4, 91.9}, {5, 98.2},   {6, 104.2},  {7, 111},    {9, 123.8},  {10, 130.1}, {11, 136.5},
    {12, 142.8}, {13, 149}, {14, 155.5}, {15, 162},   {17, 174.6}, {18, 181},   {19, 187.2}, {22, 203.4},
    {23, 209.5}, {25, 222}, {26, 228.3}, {27, 234.6}, {28, 241.1}, {29, 247.5}, {30, 254},   {31, 260.3},
};

void PrintTableFrame(Form4APage& p) {
  p.t.SetDrawWidth(2);
  p.Box(kTableLeft, 62, kTableRight, 261.4);
  // The first pair names its type so that the braces after it can be read as pairs too. These are
  // the heading bands, covered across the four amount columns.
  for (auto [top, bottom] : {std::pair{70.2, 78.9}, {111.0, 117.4}, {162.0, 168.1}, {188.2, 196.9}, {209.5, 215.9}}) {
    p.Panel(81, top, 198, bottom);
  }
  // Drawn after the panels, which would otherwise cover the column rules.
  for (double x : {81.0, 110.2, 139.6, 169.0}) p.Line(x, 62, x, 261.4);
  // The remaining band edges, at 111, 162 and 209.5, are the lower lines of grid rows 7, 15 and
  // 23, which PrintAmounts draws.
  for (double y : {70.2, 78.9, 117.4, 168.1, 188.2, 196.9, 215.9}) p.Line(kTableLeft, y, kTableRight, y);
}

void PrintAmounts(Form4APage& p) {
  for (const AmountRow& row : kAmountRows) {
    // Sets no draw width of its own and relies on the one PrintTableFrame chose.
    p.Line(kTableLeft, row.lowerLine, kTableRight, row.lowerLine);
    for (int col = 2; col <= 5; ++col) {
      printing::PrintBoldGridCellRight(p.t, kAmountRights[col - 2], row.lowerLine, p.xf(), p.yf(),
                                       p.form.grdBalanceSheet, col, row.gridRow);
    }
  }
}

// A segment of a label line: its text, size and the factor the size is taken by.
enum class Scale { Y, X };
// Scale picks the page factor for the size: X makes the text follow the page's width, Y its
// height.
struct Segment {
  const char* text;
  double points;
  Scale scale = Scale::Y;
  bool bold = false;
};
struct LabelLine {
  double x, top;
  std::vector<Segment> segments;
};

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<LabelLine>& LabelLines() {
  static const std::vector<LabelLine> lines = {
      {43.5, 72, {{"ASSETS", 8, Scale::Y, true}}},
      {19, 76, {{"CURRENT ASSETS", 8}}},
      {20, 82, {{"1. Cash", 7.6}}},
      {20, 87.5, {{"2. Marketable Securities", 7.6}}},
      {20, 94, {{"3. Accounts Receivable", 7.6}}},
      {20, 100, {{"4. Inventory", 7.6}}},
      {20, 107, {{"5. Other Current Assets", 7.6}}},
      {19, 113, {{"PROPERTY, PLANT AND EQUIPMENT", 8, Scale::X}}},
      {20, 119, {{"6. Land", 7.6}}},
      {20, 125.5, {{"7. Buildings", 7.6}}},
      {20, 132.5, {{"8. Leasehold Improvements", 7.6}}},
      {20, 138.5, {{"9. Equipment", 7.6}}},
      {19, 144.9, {{"10. ", 7.6}, {"SUBTOTAL", 8}, {" Property, Plant and Equipment", 7.6}}},
      {19, 151, {{"11. Accumulated Depreciation (Negative Number)", 7.6}}},
      {19, 158, {{"12. Net Property, Plant and Equipment", 7.6}}},
      {19, 164, {{"INTANGIBLE AND OTHER ASSETS", 8, Scale::X}}},
      {19, 170.5, {{"13. Intangible", 7.6, Scale::X}}},
      {19, 177, {{"14. Other (provide schedule)", 7.6, Scale::X}}},
      {19, 183, {{"15.", 7.6, Scale::X}, {"TOTAL ASSETS", 8}}},
      {32, 189.5, {{"LIABILITIES AND EQUITY", 8, Scale::Y, true}}},
      {19, 194, {{"CURRENT LIABILITIES", 8}}},
      {19, 199, {{"16. Accounts Payable", 7.6, Scale::X}}},
      {19, 205.4, {{"17. Other Current Liabilities", 7.6, Scale::X}}},
      {19, 211.5, {{"LONG TERM LIABILITIES AND EQUITY", 8, Scale::X}}},
      {19, 218, {{"18. Mortgage, Notes, Bonds Payable", 7.6, Scale::X}}},
      {19, 224, {{"19. Other Long Term Liabilities", 7.6, Scale::X}}},
      {19, 230.5, {{"20. Capital Stock", 7.6, Scale::X}}},
      {19, 236.5, {{"21. Paid in or Capital Surplus", 7.6, Scale::X}}},
      {19, 243, {{"22. Retained Earnings", 7.6, Scale::X}}},
      {19, 249, {{"23. Other", 7.6, Scale::X}}},
      {19, 256, {{"24. ", 7.6, Scale::X}, {"TOTAL LIABILITIES AND EQUITY", 8}}},
  };
  return lines;
}

void PrintLabelLine(Form4APage& p, const LabelLine& line) {
  p.t.SetCurrentX(line.x * p.xf());
  p.t.SetCurrentY(line.top * p.yf());
  for (size_t i = 0; i < line.segments.size(); ++i) {
    const Segment& segment = line.segments[i];
    // Set per segment, so the bold of a heading such as "ASSETS" does not run on into the lines
    // below it.
    p.t.SetFontBold(segment.bold);
    p.t.SetFontSize(segment.points * (segment.scale == Scale::X ? p.xf() : p.yf()));
    p.t.Print(segment.text, i + 1 < line.segments.size() ? pp::LineEnd::Stay : pp::LineEnd::NewLine);
  }
}

void PrintHeadingsAndLabels(Form4APage& p) {
  p.t.SetDrawWidth(1);
  p.Font(7.6, false);
  for (double x : {90.5, 149.0}) p.TextAt(x, 63.6, "WITHIN");
  for (double x : {88.0, 146.5}) p.TextAt(x, 67, "VAREVAVA");
  for (double x : {120.0, 178.5}) {
    // The line stays open so that the asterisk, which points to the footnote, follows the word
    // directly.
    p.TextAt(x, 65, "TOTAL", pp::LineEnd::Stay);
    p.t.Print("*");
  }
  for (const LabelLine& line : LabelLines()) PrintLabelLine(p, line);
}

// ---- foot and stamp

void PrintFootnoteAndMark(Form4APage& p) {
  p.Font(8, false);
  p.TextAt(21, 262.5, "*", pp::LineEnd::Stay);
  p.t.Print("Omit TOTAL columns when all assets are located in Varevava.");
  PrintKpwMark(p.t, 6.2 * p.ff());
  // Ends the transparent text chosen at the start of the page, and so has to follow the footnote
  // and the mark. Just the stamp is printed after it.
  p.t.SetFontTransparent(false);
}

// The stamp covers the table lines behind it: centred on the line between the beginning and the
// end columns, just under the first amount row.
void PrintStamp(Form4APage& p) {
  // A greyed check box counts as unchecked here.
  if (p.form.chkUseRubberStamp.Value() != ui::vbChecked) return;
  // Chosen before the stamp is measured, because TextWidth and TextHeight depend on the current
  // font.
  p.Font(14, true);
  const std::string stamp = p.form.txtStamp.Text();
  p.t.SetBkMode(pp::kBkOpaque);
  p.t.SetCurrentX((139.6 - p.t.TextWidth(stamp) / 2) * p.xf());
  p.t.SetCurrentY((86 - p.t.TextHeight("9")) * p.yf());
  printing::PrintFittedToSheet(p.t, stamp);
}

void DrawForm4A(Form4APage& p) {
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(0);
  // Set once for the page; the sections change size and weight but not the font name.
  p.t.SetFontName("Arial");
  p.t.SetDrawWidth(8);
  // Without this the background of each text would blank out the rules and panels behind it.
  printing::MakeTextTransparent(p.t);
  PrintFormBox(p);
  PrintAgency(p);
  PrintBusinessName(p);
  PrintDepartmentId(p);
  PrintPeriodDates(p);
  PrintTableFrame(p);
  PrintAmounts(p);
  PrintHeadingsAndLabels(p);
  PrintFootnoteAndMark(p);
  PrintStamp(p);
}

}  // namespace

void PrintForm4A(Program& program, PrintTarget& target) {
  // Has to come before the page is measured: ScaleWidth and ScaleHeight answer in the current
  // unit, and the design frame is in millimetres.
  target.SetScaleMode(pp::vbMillimeters);
  const printing::FormPage start{
      printing::ComputeFactors(target.ScaleWidth() - kSlack, target.ScaleHeight() - kSlack, kForm4AFrame), {}};
  Form4APage page{{{target, start}, start.factors.y}, program.Windows().WindowAs<frm4A>("frm4A"), program.Deployment};
  printing::DrawReportingErrors(program.ui(), kForm4AErrorWhat, [&] { DrawForm4A(page); });
}

}  // namespace varno::superseded
