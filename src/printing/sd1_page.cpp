/*
 * Draws the parts of one property table page, each from fixed design coordinates that are
 * multiplied by the page's x and y factors on the way to the print target. The tables at the top
 * hold the geometry and wording, and the drawing functions walk them, so a row, column or option
 * is changed there. The parts share the target's font, pen, fill and print position, so a part
 * sets what it needs and may leave it changed for the next. Frames are separate from the text and
 * values that go inside them. Where a shift is taken, it is added in design units before scaling.
 */
#include "printing/sd1_page.h"

#include <array>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/sd1_exemption.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr int kYearBoxPen = 5;
constexpr long kShade = pp::RGB(220, 220, 220);
constexpr double kGridCellSize = 9;    // the table's values print at 9 points whatever the factors are
constexpr double kBlockLabelSize = 9;  // the transfers block: 9 and 7.6 pt times the y factor
constexpr double kBlockCaptionSize = 7.6;

// Also the mark of an ordinary column group: PrintSd1ColumnHeadings treats a group whose
// heading1Size differs from this as the narrow one.
constexpr int kHeadingSize = 16;  // 9.92 pt; the narrow heading "Transfers OUT& DISPOSALS" 8.68 pt

// The five column groups, each a within-Varevava and a total sub-column.
struct ColumnGroup {
  // The within sub-column runs from left to middle and the total from middle to right. In kGroups
  // each group's right is the next one's left, so moving an edge means changing both entries.
  double left, middle, right;
  const char* heading1;
  const char* heading2;
  int heading1Size;
};
constexpr std::array<ColumnGroup, 5> kGroups{{
    {56, 78, 99, "Balance at Beginning", "of Period", 16},
    {99, 122, 141, "Acquisitions", "During period", 16},
    {141, 163, 182, "Transfers IN", "During period", 16},
    {182, 205, 224, "Transfers OUT& DISPOSALS", "During period", 14},
    {224, 244, 263, "Balance at the End", "of Period", 16},
}};

// One row of the table: its grid row, its label lines (a top of 0 prints on the next text line),
// the label's ladder size and the line its values end on.
struct TableRow {
  int gridRow;
  std::array<const char*, 3> lines;
  std::array<double, 3> tops;
  int size;
  double valueLine;
};
// Label lines not given are null and end the label. The order of the rows is also the order of the
// tops and sizes that callers hand to PrintSd1TypeLabelsAt, so a row moved here must be moved
// there too.
constexpr std::array<TableRow, 12> kRows{{
    {3, {"1. Inventory"}, {52}, 15, 58},
    {4, {"2. Land"}, {59}, 15, 66},
    {5, {"3. Buildings"}, {67}, 15, 74.5},
    {6, {"4. Leasehold Improvements"}, {75.5}, 15, 82.5},
    {7, {"5. Furniture & Fixtures"}, {83.5}, 14, 89.5},
    {8,
     {"6. Tools, Machinery & Equipment for", "Manufacturing or Research &", "Development (Exempt)"},
     {90.25, 93.25, 96.25},
     14,
     99.5},
    {9, {"7. Tools, Machinery & Equipment", "(Non-Exempt)"}, {100.5, 0}, 15, 107},
    {10, {"8. Transportation Equipment", "(Registered)"}, {108, 0}, 15, 114.5},
    {11,
     {"9. Transportation Equipment", "(Not Registered and Interchangeable", "Registrations)"},
     {115.25, 118.25, 121.25},
     14,
     124.5},
    {12, {"10. Leased Property"}, {125.5}, 15, 131.5},
    {13, {"11. Other (ex. Fully depreciated or", "Expensed)"}, {132.5, 135.5}, 15, 138.5},
    {14, {"12. Exempt Personal Property", "   *See Below"}, {139.5, 142.5}, 15, 145.5},
}};

// The band of each grid column 2 to 11: the sub-columns of the groups, left to right.
struct ValueColumn {
  int gridCol;
  double x1, x2;
};
std::array<ValueColumn, 10> ValueColumns() {
  std::array<ValueColumn, 10> columns{};
  for (size_t g = 0; g < kGroups.size(); ++g) {
    // Each group takes two grid columns, starting at 2. The fourth group (g = 3) gives grid column
    // 8 from x 182 to 205 and grid column 9 from 205 to 224.
    const int within = 2 + 2 * static_cast<int>(g);
    columns[2 * g] = {within, kGroups[g].left, kGroups[g].middle};
    columns[2 * g + 1] = {within + 1, kGroups[g].middle, kGroups[g].right};
  }
  return columns;
}

// A masked date's text, or nothing when no digit was entered: our masked boxes give their
// placeholders in the text, and an empty period must not print as a row of them.
std::string EnteredText(const platform::ui::MaskEdBox& box) { return box.ClipText().empty() ? "" : box.Text(); }

// One tick box of the exemption block. The member pointers let a single table reach the controls
// in p.sd1.exemption; a non-null specify marks an "Other" option, which has a line of text after
// its label.
struct ExemptionOption {
  double x1, y1;  // the 3 mm square's top left corner
  const char* label;
  double labelX, labelTop;
  platform::ui::CheckBox Sd1ExemptionBox::*box;
  double otherLineEnd;  // "Other": where its specify line ends; 0 for the others
  platform::ui::TextBox Sd1ExemptionBox::*specify;
};
using E = Sd1ExemptionBox;
constexpr double kSquare = 3;
const std::array<ExemptionOption, 10> kOptions{{
    {28, 155.5, "Charitable/Educational", 34, 156, &E::chkCharitableSD1, 0, nullptr},
    {28, 159, "Religious", 34, 159, &E::chkReligiousSD1, 0, nullptr},
    {28, 162.5, "Veterans", 34, 162.5, &E::chkVeteransSD1, 0, nullptr},
    {28, 166, "Other", 34, 166, &E::chkOtherTypeOfOrganizationSD1, 92, &E::txtSpecifyTypeOfOrganizationSD1},
    {113, 155.5, "Vehicles (Registered)", 118.5, 156, &E::chkRegisteredVehiclesSD1, 0, nullptr},
    {113, 159, "Aircraft", 118.5, 159, &E::chkAircraftSD1, 0, nullptr},
    {113, 162.5, "Rental Heavy Equipment", 118.5, 162.5, &E::chkRentalHeavyEquipment, 0, nullptr},
    {113, 166, "Other", 118.5, 166, &E::chkOtherTypeOfPropertySD1, 176, &E::txtOtherSpecifyTypeOfProperty},
    {162, 156, "Vessels (under 100 ft)", 168, 156, &E::chkVesselsSD1, 0, nullptr},
    {162, 159.5, "Farming Implements (Farmers Only)", 168, 159, &E::chkFarmingImplementsSD1, 0, nullptr},
}};
constexpr double kSpecifyLineY = 169.25;
constexpr double kSpecifyValueTop = 165.75;
constexpr double kOtherLineGap = 2;  // mm after "Other", on the page: not scaled

// "Other" stays on its line; its specify line runs from just after it. The specify text is
// printed on that line whatever the box says.
void PrintOtherSpecifyLine(Sd1Page& p, const ExemptionOption& o) {
  // The label must have been printed with LineEnd::Stay just before, because the line starts at
  // the print position it left. That position is already in page units, so unlike the other
  // coordinates it is not multiplied by the x factor.
  const double lineStart = p.t.CurrentX() + kOtherLineGap;
  p.t.Line(lineStart, kSpecifyLineY * p.yf(), o.otherLineEnd * p.xf(), kSpecifyLineY * p.yf());
  p.Font(16, true);
  p.t.SetCurrentX(lineStart);
  p.t.SetCurrentY(kSpecifyValueTop * p.yf());
  p.t.Print((p.sd1.exemption.*o.specify).Text());
  // Puts back the label font, which PrintSd1ExemptionBlock sets only once, before its loop;
  // without this the options after an "Other" would print larger and bold.
  p.Font(15, false);
}

}  // namespace

// ---- drawing by design coordinates

void Sd1Page::ShadedBox(double x1, double y1, double x2, double y2) {
  t.SetFillStyle(pp::vbFSSolid);
  t.SetFillColor(kShade);
  Box(x1, y1, x2, y2);
  // Box uses the fill in force, so it is made transparent again; otherwise the plain frames drawn
  // later would cover the shading and text beneath them.
  t.SetFillStyle(pp::vbFSTransparent);
}

// ---- the parts

void PrintSd1YearBox(Sd1Page& p, std::string_view formName) {
  // The pen width is not put back, so lines drawn after this box keep it until another width is
  // set.
  p.t.SetDrawWidth(kYearBoxPen);
  p.Box(224, 5, 247, 21);
  p.Font(17, true);
  p.CentredAt(224, 247, 6, YearText());
  p.CentredAt(224, 247, 11, formName);
  p.Font(14, true);
  p.CentredAt(224, 247, 16.5, std::string("Due April ") + "15" + "th");
}

// The shading goes down first and the outlines over it, so that the fills do not hide the rules.
// Nothing here takes a shift: the positions in kRows and kGroups have to fit these fixed rules.
void DrawSd1TableFrame(Sd1Page& p) {
  p.ShadedBox(56, 23, 224, 31.5);
  for (const ColumnGroup& g : kGroups) p.ShadedBox(g.left, 40.5, g.middle, 51.5);
  p.Box(56, 23, 263, 146);
  p.Box(4, 51.5, 263, 146);
  p.Box(4, 23, 56, 51.5);
  p.Line(4, 40.5, 56, 40.5);
  p.Box(56, 31.5, 263, 40.5);
  // A box round each within sub-column also rules the total sub-columns, which lie between one box
  // and the next; the last one, 244 to 263, is closed by the outer frame.
  for (const ColumnGroup& g : kGroups) p.Box(g.left, 51.5, g.middle, 146);
  for (double x : {99.0, 141.0, 182.0}) p.Line(x, 31.5, x, 40.5);
  p.Line(224, 28, 224, 40.5);
  // Each band is a box across the table whose top and bottom edges both serve as row rules. Five
  // bands give ten rules, and the line at 139 makes eleven, which part the twelve rows between
  // 51.5 and 146.
  for (const auto& band : {std::array{58.5, 65.5}, std::array{75.0, 83.0}, std::array{90.0, 100.0},
                           std::array{107.5, 115.0}, std::array{125.0, 132.0}}) {
    p.Box(4, band[0], 263, band[1]);
  }
  p.Line(4, 139, 263, 139);
}

void PrintSd1PeriodCaptionsAndTitle(Sd1Page& p, std::string_view title) {
  p.Font(16, false);
  p.CentredAt(4, 56, 23, "Beginning Month/Day/Year");
  p.CentredAt(224, 263, 23, "End Month/Day/Year");
  p.Font(16, true);
  p.TextAt(56, 19, title);
}

void PrintSd1ColumnHeadings(Sd1Page& p, const Sd1HeadingPlaces& places) {
  // A oneSize of 0 means that each heading keeps its own size.
  const auto size = [&](int own) { return places.oneSize != 0 ? places.oneSize : own; };
  const auto heading1Size = [&](const ColumnGroup& g) {
    const bool narrow = g.heading1Size != kHeadingSize;
    // narrowSize counts only together with oneSize. With oneSize 15 and narrowSize 13 the
    // "Transfers OUT& DISPOSALS" heading prints at 13 and the rest at 15; with narrowSize 0 it
    // prints at 15 too, and with oneSize 0 it keeps its 14.
    return narrow && places.oneSize != 0 && places.narrowSize != 0 ? places.narrowSize : size(g.heading1Size);
  };
  for (const ColumnGroup& g : kGroups) {
    p.Font(heading1Size(g), false);
    p.CentredAt(g.left, g.right, places.heading1Top, g.heading1);
    p.Font(size(kHeadingSize), false);
    p.CentredAt(g.left, g.right, places.heading2Top, g.heading2);
    p.CentredAt(g.left, g.middle, places.withinTop, "Within");
    p.CentredAt(g.left, g.middle, places.varevavaTop, "Varevava");
    p.CentredAt(g.middle, g.right, places.withinTop, "Total");
  }
}

namespace {

// The lines of one kind of property from x 5; a top of 0 prints on the next text line.
void PrintTypeLabel(Sd1Page& p, const TableRow& row, const std::array<double, 3>& tops) {
  for (size_t i = 0; i < row.lines.size() && row.lines[i] != nullptr; ++i) {
    // Without a top the line goes where the previous one ended, so the caller must set the font
    // first, as its height decides that place. "(Non-Exempt)" in row 7 is placed this way, below
    // the line at 100.5.
    if (tops[i] > 0) p.t.SetCurrentY(tops[i] * p.yf());
    p.PrintFrom(5, row.lines[i]);
  }
}

}  // namespace

// Uses the tops and sizes of kRows and adds the column's caption, which the two
// PrintSd1TypeLabelsAt variants leave out.
void PrintSd1TypeLabels(Sd1Page& p) {
  p.Font(15, false);
  p.CentredAt(4, 56, 45, "Types of Property");
  for (const TableRow& row : kRows) {
    p.Font(row.size, false);
    PrintTypeLabel(p, row, row.tops);
  }
}

// For a layout with its own tops but one size for all the labels; tops[i] belongs to kRows[i], not
// to a grid row number.
void PrintSd1TypeLabelsAt(Sd1Page& p, const std::array<std::array<double, 3>, 12>& tops, int size) {
  p.Font(size, false);
  for (size_t i = 0; i < kRows.size(); ++i) PrintTypeLabel(p, kRows[i], tops[i]);
}

void PrintSd1TypeLabelsAt(Sd1Page& p, const std::array<std::array<double, 3>, 12>& tops,
                          const std::array<int, 12>& sizes) {
  for (size_t i = 0; i < kRows.size(); ++i) {
    p.Font(sizes[i], false);
    PrintTypeLabel(p, kRows[i], tops[i]);
  }
}

// The helper gets unscaled coordinates and the factors separately, so they must not be multiplied
// here. A period with no digit entered prints as empty text.
void PrintSd1PeriodDates(Sd1Page& p) {
  p.Font(20, true);
  PrintCenteredFitted(p.t, 4, 56, 31.25, p.xf(), p.yf(), EnteredText(p.sd1.mskBeginningPeriodDate));
  PrintCenteredFitted(p.t, 224, 263, 31.25, p.xf(), p.yf(), EnteredText(p.sd1.mskEndingPeriodDate));
}

// Fills 10 columns by 12 rows straight from the grid. The shift moves only the line the values end
// on: with a shift of 1, the Inventory values end at 59 instead of 58, while the columns stay in
// place.
void PrintSd1TableValues(Sd1Page& p, double shift) {
  for (const ValueColumn& c : ValueColumns()) {
    for (const TableRow& row : kRows) {
      PrintGridCell(p.t, "right", kGridCellSize, true, c.x1, c.x2, row.valueLine + shift, p.xf(), p.yf(), p.sd1.grdSD1,
                    c.gridCol, row.gridRow);
    }
  }
}

namespace {

// The shift does not move captionsTop, so a caller that shifts the block must include the shift in
// it. The font set here is also the one the option labels and "Specify" captions print in.
void PrintExemptionHeadings(Sd1Page& p, double captionsTop, double shift) {
  p.Font(15, false);
  p.TextAt(109, 150 + shift, "* EXEMPTION CLAIMED");
  p.t.SetFontUnderline(true);
  p.TextAt(55, captionsTop, "Type of Organization");
  p.TextAt(151.5, captionsTop, "Type of Property");
  p.t.SetFontUnderline(false);
}

// The option's square, crossed when its box is ticked.
void DrawExemptionSquare(Sd1Page& p, const ExemptionOption& o, double shift) {
  const double top = o.y1 + shift;
  p.Box(o.x1, top, o.x1 + kSquare, top + kSquare);
  // Only vbChecked draws the cross; with any other value the square stays empty.
  if ((p.sd1.exemption.*o.box).Value() == platform::ui::vbChecked) {
    DrawBoxCross(p.t, o.x1, top, o.x1 + kSquare, top + kSquare, p.xf(), p.yf());
  }
}

void PrintSpecifyCaptions(Sd1Page& p, double shift) {
  p.TextAt(61, 169 + shift, "Specify");
  p.TextAt(145.5, 169 + shift, "Specify");
}

}  // namespace

// The layout whose specify lines follow the printed width of "Other". It takes no shift;
// captionsTop alone can be varied.
void PrintSd1ExemptionBlock(Sd1Page& p, double captionsTop) {
  p.Box(26, 149, 224, 173);
  PrintExemptionHeadings(p, captionsTop, 0);
  for (const ExemptionOption& o : kOptions) {
    const bool other = o.specify != nullptr;
    p.TextAt(o.labelX, o.labelTop, o.label, other ? pp::LineEnd::Stay : pp::LineEnd::NewLine);
    // Has to come straight after the label and before the square, since it reads the print
    // position that the label left.
    if (other) PrintOtherSpecifyLine(p, o);
    DrawExemptionSquare(p, o, 0);
  }
  PrintSpecifyCaptions(p, 0);
}

// Here the specify lines start at fixed places, 42 and 125.5, instead of after the word "Other".
// Nothing depends on the print position, so the entered texts can go first and the labels need no
// LineEnd::Stay. The shift moves the whole block except captionsTop.
void PrintSd1ExemptionBlockOnFixedLines(Sd1Page& p, double captionsTop, double shift) {
  struct FixedLine {
    double x1, x2;
    platform::ui::TextBox Sd1ExemptionBox::*specify;
  };
  constexpr FixedLine kFixedLines[] = {{42, 92, &E::txtSpecifyTypeOfOrganizationSD1},
                                       {125.5, 176, &E::txtOtherSpecifyTypeOfProperty}};
  constexpr double kTextInset = 0.5;
  p.Box(26, 149 + shift, 224, 173 + shift);
  for (const FixedLine& line : kFixedLines) p.Line(line.x1, kSpecifyLineY + shift, line.x2, kSpecifyLineY + shift);
  p.Font(16, true);
  for (const FixedLine& line : kFixedLines) {
    p.TextAt(line.x1 + kTextInset, kSpecifyValueTop + shift, (p.sd1.exemption.*line.specify).Text());
  }
  p.t.SetFontBold(false);
  PrintExemptionHeadings(p, captionsTop, shift);
  for (const ExemptionOption& o : kOptions) p.TextAt(o.labelX, o.labelTop + shift, o.label);
  for (const ExemptionOption& o : kOptions) DrawExemptionSquare(p, o, shift);
  PrintSpecifyCaptions(p, shift);
}

void DrawSd1TransfersFrameAndCaptions(Sd1Page& p, double shift) {
  p.Box(12, 177 + shift, 258, 197 + shift);
  // The shading is drawn before the rule at 187, which crosses it; in the other order the fill
  // would hide the rule between x 12 and 34.
  p.ShadedBox(12, 177 + shift, 34, 197 + shift);
  p.Line(12, 187 + shift, 258, 187 + shift);
  p.Line(62, 177 + shift, 62, 197 + shift);
  p.Line(135, 187 + shift, 135, 197 + shift);
  p.t.SetFontBold(true);
  // This size is in points and is scaled by hand, unlike the ladder sizes given to Font: a y
  // factor of 0.9 makes the 9 points 8.1.
  p.t.SetFontSize(kBlockLabelSize * p.yf());
  p.TextAt(13, 181 + shift, "TRANSFERS");
  p.TextAt(13, 190 + shift, "DISPOSALS");
  p.t.SetFontBold(false);
  p.t.SetFontSize(kBlockCaptionSize * p.yf());
  // Staying on the line lets the next caption print at the same height from x 63, just right of
  // the rule at 62.
  p.TextAt(37, 178.5 + shift, "Date of transfer:", pp::LineEnd::Stay);
  p.PrintFrom(63, "Location where transferred?");
  p.TextAt(63, 182 + shift, "Address, City & State");
  p.TextAt(37, 187.5 + shift, "Date of disposal:", pp::LineEnd::Stay);
  p.PrintFrom(63, "Manner of disposal? (sale, junked, donation, etc.)", pp::LineEnd::Stay);
  p.PrintFrom(137, "Name of buyer? (For Sales Only)");
}

// Prints one date of the transfers block between the shaded column and the rule at 62. A date
// without digits returns before the font is touched, so its placeholders do not print. lineY is
// used as given, so any shift of the block must already be in it.
void PrintSd1EnteredDate(Sd1Page& p, const platform::ui::MaskEdBox& box, double lineY) {
  if (box.ClipText().empty()) return;
  p.Font(18, true);
  PrintCenteredFitted(p.t, 34, 62, lineY, p.xf(), p.yf(), box.FormattedText());
}

}  // namespace varno::printing
