/*
 * The drawing kit shared by the printed pages: scale factors and font sizes, text placed or fitted
 * into fields, grid cells, rotated and justified text, zero-filling and the print error messages.
 * BeginFormPage or BeginWorksheetPage comes first; it sets millimetres and returns the factors
 * that turn design positions into page positions. Fitting lowers the target's font size until the
 * measured text fits, so the font must be set before anything is measured. Helpers that keep the
 * caller's font put its size back, while the bold ones end in a regular 8.5 point font times their
 * scale.
 */
#include "printing/page_drawing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/ui/application.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

// Nominal sizes are keys of the ladder, not points; SizeLadder::At turns them into points. Each
// ladder holds these, plus the extras of its page kind.
constexpr std::array<int, 16> kBaseNominals{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 32, 36, 40};
constexpr double kBoldLabelSize = 9;
constexpr double kBoldGridCellRightSize = 7.75;
constexpr double kSizeAfterBold = 8.5;
constexpr double kHalfPoint = 0.5;
// Multiplied by the number of the pass, so the steps start fine and speed up: ten passes lower the
// size by 0.01 + 0.02 + ... + 0.10 = 0.55 points.
constexpr double kGrowingStep = 0.01;
constexpr double kTwipsPerInch = 1440;
constexpr double kGridCellSpare = 1;  // a grid cell's text stays at least 1 mm narrower than its box

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 can be in a plain char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Top of a text whose line ends at design y, measured with a reference character.
double TopOfLine(const PrintTarget& target, double y, std::string_view reference, double factor) {
  // The text height is taken off before the factor is applied: y 33, height 4 and factor 0.9 give
  // (33 - 4) * 0.9 = 26.1. A caller whose y is already a page position must pass a factor of 1.
  return (y - target.TextHeight(reference)) * factor;
}

double CentredX(const PrintTarget& target, double x1, double x2, std::string_view text) {
  // A text 11 wide between 168 and 199 starts at 183.5 - 5.5 = 178. A text wider than the range
  // sticks out equally on both sides.
  return x1 + (x2 - x1) / 2 - target.TextWidth(text) / 2;
}

// What the pass of the given number lowers the size by.
double Step(FitSteps steps, int pass) { return steps == FitSteps::kHalfPoints ? kHalfPoint : kGrowingStep * pass; }

// Lowers the size by the steps while the text is too big, not below the floor. Returns whether it
// no longer is.
template <class TooBig>
bool LowerWhile(PrintTarget& target, FitSteps steps, double floor, TooBig tooBig) {
  // The size is tested before the floor, so a text that just fits at the floor still counts as
  // fitting. The last step is cut to land on the floor: from 9 with a floor of 8.7, a half-point
  // step gives 8.7, not 8.5. A size that starts at or below the floor is left alone.
  for (int pass = 1;; ++pass) {
    if (!tooBig()) return true;
    if (target.FontSize() <= floor) return false;
    target.SetFontSize(std::max(floor, target.FontSize() - Step(steps, pass)));
  }
}

// Lowers the size while the text plus `spare` is wider than the box, not below the floor.
// Returns whether the text fits.
bool ShrinkToFit(PrintTarget& target, FitSteps steps, double boxWidth, double spare, std::string_view text,
                 double floor) {
  // Measured again on each pass, in the size just set; a text exactly as wide as the box fits.
  return LowerWhile(target, steps, floor, [&] { return target.TextWidth(text) + spare > boxWidth; });
}

// Prints from page x on the line that ends at design y, measured with `reference`; a text that would
// leave the sheet is fitted first, so that it still stands on its line. The size afterwards is the
// caller's.
void PrintOnLine(PrintTarget& target, double x, double y, std::string_view reference, double yFactor,
                 std::string_view text) {
  // Here x is already a page position, while y is still a design position that TopOfLine scales.
  const double callersSize = target.FontSize();
  FitToSheetFrom(target, x, text);
  target.SetCurrentX(x);
  // Worked out after the fitting, because a smaller size has a lower line and so needs a lower top
  // to end at the same y.
  target.SetCurrentY(TopOfLine(target, y, reference, yFactor));
  target.Print(text);
  target.SetFontSize(callersSize);
}

std::string_view TrimmedBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // A text of blanks only gives an empty view, which PartAtABlank takes as no usable half.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A value parted at the blank that leaves the wider of its two lines narrowest; both lines empty
// when it has no blank between two words.
struct TwoLines {
  // Views into the text that was parted, which must outlive them.
  std::string_view first, second;
};
// Tries each blank in turn. With letters of equal width, "AAA BB C" parts into "AAA" and "BB C", 4
// wide, rather than "AAA BB" and "C", 6 wide.
TwoLines PartAtABlank(const PrintTarget& target, std::string_view text) {
  TwoLines best;
  double bestWidth = std::numeric_limits<double>::infinity();
  for (size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
    const TwoLines lines{TrimmedBlanks(text.substr(0, at)), TrimmedBlanks(text.substr(at + 1))};
    // Skips blanks at either end of the text, where one of the lines would have no word.
    if (lines.first.empty() || lines.second.empty()) continue;
    const double wider = std::max(target.TextWidth(lines.first), target.TextWidth(lines.second));
    // Strictly narrower, so of two equally good blanks the earlier one is kept.
    if (wider < bestWidth) {
      bestWidth = wider;
      best = lines;
    }
  }
  return best;
}

// The page x where a line of the value starts in its field.
double LineLeft(const PrintTarget& target, const FitField& field, const FitRule& rule, std::string_view line) {
  // Measured in the current size like the text itself, so the inset shrinks along with a fitted
  // value. Centred lines do not use it.
  const double inset = rule.inset.empty() ? 0 : target.TextWidth(rule.inset);
  switch (rule.align) {
    case FitAlign::kCentre: return CentredX(target, field.x1, field.x2, line) * field.xFactor;
    case FitAlign::kRight: return (field.x2 - target.TextWidth(line) - inset) * field.xFactor;
    case FitAlign::kLeft: break;
  }
  return (field.x1 + inset) * field.xFactor;
}

void PrintLineInField(PrintTarget& target, const FitField& field, const FitRule& rule, double y,
                      std::string_view line) {
  PrintOnLine(target, LineLeft(target, field, rule, line), y, rule.reference, field.yFactor, line);
}

// The size both lines print at: each fitted from the starting size as one line is, not below the
// floor, then lowered until the two stand between y and the field's top; 0 when they cannot.
double TwoLineSize(PrintTarget& target, const TwoLines& lines, const FitField& field, const FitRule& rule,
                   double boxWidth, double floor) {
  const double start = target.FontSize();
  double size = start;
  for (std::string_view line : {lines.first, lines.second}) {
    // Back to the starting size for each line, so that the second is not fitted from the first
    // one's reduced size; the smaller of the two results then serves both.
    target.SetFontSize(start);
    if (!ShrinkToFit(target, rule.steps, boxWidth, rule.spare, line, floor)) return 0;
    size = std::min(size, target.FontSize());
  }
  target.SetFontSize(size);
  // With y 50 and the top of the space at 42, a line height of 4.5 is too big (50 - 9 = 41), while
  // 4 just fits. Lowering the size further only makes the lines narrower, so the widths need no
  // second test.
  const bool stand = LowerWhile(target, rule.steps, floor,
                                [&] { return field.y - 2 * target.TextHeight(rule.reference) < field.spaceTop; });
  return stand ? target.FontSize() : 0;
}

// Prints the value on two lines in its field, the second ending on its y; false, with nothing
// printed and the starting size back, when two lines do not fit there.
bool PrintOnTwoLines(PrintTarget& target, const FitField& field, const FitRule& rule, double boxWidth, double floor,
                     std::string_view text) {
  // A field whose space does not begin above its line has no room for a second one; this is how a
  // caller rules two lines out.
  if (field.spaceTop >= field.y) return false;
  const double start = target.FontSize();
  const TwoLines lines = PartAtABlank(target, text);
  const double size = lines.first.empty() ? 0 : TwoLineSize(target, lines, field, rule, boxWidth, floor);
  if (size == 0) {
    target.SetFontSize(start);
    return false;
  }
  // Ends one line height above the field's y, measured in the size just chosen. PrintOnLine puts
  // that size back, so the second line prints in the same one.
  PrintLineInField(target, field, rule, field.y - target.TextHeight(rule.reference), lines.first);
  PrintLineInField(target, field, rule, field.y, lines.second);
  return true;
}

void StartBold(PrintTarget& target, double size) {
  target.SetFontBold(true);
  target.SetFontSize(size);
}

// Sets a fixed regular font rather than the one the caller had, so callers must set their own font
// again after a bold print.
void EndBold(PrintTarget& target, double scale) {
  target.SetFontBold(false);
  target.SetFontSize(kSizeAfterBold * scale);
}

std::string SelectedCellText(platform::ui::Grid& grid, int col, int row) {
  // Reading a cell moves the grid's current cell, and it is not moved back afterwards.
  grid.SetCol(col);
  grid.SetRow(row);
  return grid.Text();
}

}  // namespace

// ---- factors and ladder

PageFactors ComputeFactors(double scaleWidth, double scaleHeight, DesignFrame frame) {
  // Factors only shrink: a printable width of 180 for a frame 200 wide gives 0.9, one of 220 gives
  // 1. The font takes the smaller of the two factors so that text fits in both directions.
  PageFactors f;
  f.x = std::min(1.0, scaleWidth / frame.width);
  f.y = std::min(1.0, scaleHeight / frame.height);
  f.font = std::min(f.x, f.y);
  return f;
}

std::span<const int> BaseNominalSizes() { return kBaseNominals; }

SizeLadder::SizeLadder(double fontFactor, std::vector<int> extraNominals, bool withSmallStep)
    : fontFactor_(fontFactor), nominals_(kBaseNominals.begin(), kBaseNominals.end()), smallStep_(withSmallStep) {
  nominals_.insert(nominals_.end(), extraNominals.begin(), extraNominals.end());
  // Has uses a binary search, which needs the extras merged in order.
  std::sort(nominals_.begin(), nominals_.end());
}

bool SizeLadder::Has(int nominal) const { return std::binary_search(nominals_.begin(), nominals_.end(), nominal); }

double SizeLadder::At(int nominal) const {
  // A size that is not on the page's ladder throws instead of being calculated, so a new nominal
  // size must first be added to the base list or to the page kind.
  if (!Has(nominal)) throw std::out_of_range("no ladder step for nominal size " + std::to_string(nominal));
  return kPointsPerNominal * nominal * fontFactor_;
}

double SizeLadder::SmallStep() const {
  if (!smallStep_) throw std::out_of_range("this page has no 5.83 pt step");
  return kSmallStepPoints * fontFactor_;
}

// The values are the design frame, whether to turn to landscape, the extra nominal sizes and
// whether the ladder has the small step.
FormPageKind PortraitPage() { return {kPortraitFrame, false, {}, false}; }
FormPageKind PortraitPageWith24() { return {kPortraitFrame, false, {24}, false}; }
FormPageKind LandscapePage() { return {kLandscapeFrame, true, {24}, true}; }
FormPageKind SupplementalQuestionsPage() { return {kPortraitFrame, false, {22}, false}; }

// ---- the drawing kit

void FormPageWriter::PrintFrom(double x, std::string_view text, platform::print::LineEnd end) {
  t.SetCurrentX(x * xf());
  PrintFittedToSheet(t, text, end);
}

double FormPageWriter::TextAt(double x, double top, std::string_view text, platform::print::LineEnd end) {
  t.SetCurrentY(top * yf());
  PrintFrom(x, text, end);
  // A page position, not a design one: it already contains the factor and must not go through
  // PrintFrom again. With LineEnd::Stay it is where the text ended.
  return t.CurrentX();
}

void FormPageWriter::CentredAt(double x1, double x2, double top, std::string_view text) {
  t.SetCurrentY(top * yf());
  PrintCenteredBetween(t, x1, x2, xf(), text);
}

void FormPageWriter::CentredFitted(double x1, double x2, double lineY, std::string_view text, double spaceTop) {
  PrintCenteredFitted(t, x1, x2, lineY, xf(), yf(), text, spaceTop);
}

void FormPageWriter::Box(double x1, double y1, double x2, double y2) {
  t.Box(x1 * xf(), y1 * yf(), x2 * xf(), y2 * yf());
}

void FormPageWriter::Line(double x1, double y1, double x2, double y2) {
  t.Line(x1 * xf(), y1 * yf(), x2 * xf(), y2 * yf());
}

void FormPageWriter::AnswerBox(double x1, double y1, double x2, double y2, bool crossed) {
  Box(x1, y1, x2, y2);
  if (crossed) DrawBoxCross(t, x1, y1, x2, y2, xf(), yf());
}

void FormPageWriter::Fitted(double x1, double x2, double lineY, std::string_view text, double spaceTop) {
  // The y factor is passed as the scale, so it sets the bold font's size as well as the height of
  // the line.
  PrintBoldFitted(t, x1, x2, lineY, xf(), yf(), text, spaceTop);
}

void FormPageWriter::Fitted(double x1, double x2, double lineY, std::string_view text) {
  PrintBoldFitted(t, x1, x2, lineY, xf(), yf(), text);
}

// ---- page start

FormPage BeginFormPage(PrintTarget& target, const FormPageKind& kind) {
  target.SetFontName("Arial");
  // Must come before the measuring below, since turning the sheet changes its printable width and
  // height. Portrait is not set here; a portrait page relies on the printer being turned back
  // after a landscape one.
  if (kind.landscape) target.SetOrientation(pp::vbPRORLandscape);
  target.SetScaleMode(pp::vbMillimeters);
  FormPage page;
  page.factors = ComputeFactors(target.ScaleWidth(), target.ScaleHeight(), kind.frame);
  page.ladder = SizeLadder(page.factors.font, kind.extraNominals, kind.smallStep);
  target.SetFontName("Arial");
  return page;
}

// Worksheets get factors only, with no ladder, and keep the orientation the target already has.
PageFactors BeginWorksheetPage(PrintTarget& target) {
  target.SetFontName("Arial");
  target.SetScaleMode(pp::vbMillimeters);
  return ComputeFactors(target.ScaleWidth(), target.ScaleHeight(), kWorksheetFrame);
}

void MakeTextTransparent(PrintTarget& target) {
  target.SetFontTransparent(true);
  target.SetBkMode(pp::kBkTransparent);
}

// ---- placing text

void PrintTextAt(PrintTarget& target, double x, double y, double xFactor, double yFactor, std::string_view text) {
  // The height is measured with "M" and the right-aligned variants use "9"; a text that is wider
  // than the rest of the sheet is made smaller.
  PrintOnLine(target, x * xFactor, y, "M", yFactor, text);
}

void PrintRightAligned(PrintTarget& target, double x, double y, double xFactor, double yFactor, std::string_view text) {
  // Leaves the width of a "9" free before x: for x 100, a text 20 wide and a "9" 2 wide, the text
  // starts at 78 before the factor.
  const double left = (x - target.TextWidth(text) - target.TextWidth("9")) * xFactor;
  PrintOnLine(target, left, y, "9", yFactor, text);
}

void PrintCenteredBetween(PrintTarget& target, double x1, double x2, double xFactor, std::string_view text) {
  // Sets only x, so the caller must have set the height; the text is not fitted to the range.
  target.SetCurrentX(CentredX(target, x1, x2, text) * xFactor);
  target.Print(text);
}

void PrintCenteredOnPage(PrintTarget& target, std::string_view text) {
  const double callersSize = target.FontSize();
  // At the smallest size the text is printed even if it is still wider than the sheet.
  ShrinkToFit(target, FitSteps::kHalfPoints, target.ScaleWidth(), 0, text, kSmallestFontSize);
  target.SetCurrentX((target.ScaleWidth() - target.TextWidth(text)) / 2);
  target.Print(text);
  target.SetFontSize(callersSize);
}

// Leaves the lowered size set, because callers still have to measure and print with it; they put
// the old size back themselves.
void FitToSheetFrom(PrintTarget& target, double x, std::string_view text) {
  ShrinkToFit(target, FitSteps::kHalfPoints, target.ScaleWidth() - x, 0, text, kSmallestFontSize);
}

void PrintFittedToSheet(PrintTarget& target, std::string_view text, platform::print::LineEnd end) {
  const double callersSize = target.FontSize();
  FitToSheetFrom(target, target.CurrentX(), text);
  target.Print(text, end);
  target.SetFontSize(callersSize);
}

// Tries three ways in order: one line down to the readable size, then two lines down to the same
// size, then one line down to the smallest size. The size it ends with is left set, so callers
// must restore it or set another.
void PrintFittedValue(PrintTarget& target, const FitField& field, const FitRule& rule, std::string_view text) {
  const double boxWidth = (field.x2 - field.x1) * field.xFactor;
  const double start = target.FontSize();
  // The smaller of the two, so that a font that already starts below the readable size is never
  // raised to it.
  const double floor = std::min(kReadableFontSize, start);
  if (ShrinkToFit(target, rule.steps, boxWidth, rule.spare, text, floor)) {
    PrintLineInField(target, field, rule, field.y, text);
    return;
  }
  // The failed attempt left the size at the floor; the two lines are to be fitted from the full
  // size again.
  target.SetFontSize(start);
  if (PrintOnTwoLines(target, field, rule, boxWidth, floor, text)) return;
  // The result is not used: a value too wide even at the smallest size is printed all the same,
  // past its field.
  ShrinkToFit(target, rule.steps, boxWidth, rule.spare, text, kSmallestFontSize);
  PrintLineInField(target, field, rule, field.y, text);
}

void PrintCenteredFitted(PrintTarget& target, double x1, double x2, double y, double xFactor, double yFactor,
                         std::string_view text, double spaceTop) {
  // Keeps the caller's size, unlike the bold variants, which end in the font EndBold sets.
  const double callersSize = target.FontSize();
  PrintFittedValue(target, {x1, x2, y, xFactor, yFactor, spaceTop},
                   {.align = FitAlign::kCentre, .steps = FitSteps::kHalfPoints}, text);
  target.SetFontSize(callersSize);
}

void PrintBoldFitted(PrintTarget& target, double x1, double x2, double y, double xFactor, double scale,
                     std::string_view text, double spaceTop) {
  StartBold(target, kBoldLabelSize * scale);
  PrintFittedValue(target, {x1, x2, y, xFactor, scale, spaceTop}, {}, text);
  EndBold(target, scale);
}

void PrintBoldFittedRight(PrintTarget& target, double x1, double x2, double y, double xFactor, double scale,
                          std::string_view text, double points, double spaceTop) {
  StartBold(target, points * scale);
  // The inset keeps the width of an "i" free between the value and the field's right edge, at
  // whatever size the value ends up.
  PrintFittedValue(target, {x1, x2, y, xFactor, scale, spaceTop}, {.align = FitAlign::kRight, .inset = "i"}, text);
  EndBold(target, scale);
}

// Has no field to fit into; the text shrinks only when it would leave the sheet.
void PrintBoldLabel(PrintTarget& target, double x, double y, double xFactor, double scale, std::string_view text) {
  StartBold(target, kBoldLabelSize * scale);
  PrintOnLine(target, x * xFactor, y, "M", scale, text);
  EndBold(target, scale);
}

void PrintBoldRightAligned(PrintTarget& target, double x, double y, double xFactor, double scale,
                           std::string_view text) {
  StartBold(target, kBoldLabelSize * scale);
  // Measured after StartBold, since bold text at this size has its own width. The gap before x is
  // an "i" here, not the "9" of PrintRightAligned.
  const double left = (x - target.TextWidth(text) - target.TextWidth("i")) * xFactor;
  PrintOnLine(target, left, y, "9", scale, text);
  EndBold(target, scale);
}

void PrintBoldGridCellLeft(PrintTarget& target, double x, double y, double xFactor, double scale,
                           platform::ui::Grid& grid, int col, int row) {
  const std::string text = SelectedCellText(grid, col, row);
  StartBold(target, kBoldLabelSize * scale);
  // Starts one "i" to the right of x, to keep the text off the cell's edge.
  PrintOnLine(target, (x + target.TextWidth("i")) * xFactor, y, "9", scale, text);
  EndBold(target, scale);
}

void PrintBoldGridCellRight(PrintTarget& target, double x, double y, double xFactor, double scale,
                            platform::ui::Grid& grid, int col, int row) {
  const std::string text = SelectedCellText(grid, col, row);
  StartBold(target, kBoldGridCellRightSize * scale);
  const double left = (x - target.TextWidth(text) - target.TextWidth("i")) * xFactor;
  PrintOnLine(target, left, y, "9", scale, text);
  EndBold(target, scale);
}

void PrintGridCell(PrintTarget& target, std::string_view alignment, double fontSize, bool bold, double x1, double x2,
                   double y, double xFactor, double yFactor, platform::ui::Grid& grid, int col, int row,
                   double spaceTop) {
  // The font size is used as passed, so the caller must already have scaled it, unlike the sizes
  // of the bold grid helpers.
  target.SetFontBold(bold);
  target.SetFontSize(fontSize);
  const std::string text = SelectedCellText(grid, col, row);
  const std::string word = Upper(alignment);
  // Left-aligned unless the word, in any case, is "center" or "right"; other words fall back to
  // the left without an error. With the spare of 1, a cell 20 mm wide takes text of up to 19 mm.
  FitRule rule{.spare = kGridCellSpare};
  if (word == "CENTER") {
    rule.align = FitAlign::kCentre;
  } else if (word == "RIGHT") {
    rule.align = FitAlign::kRight;
    rule.inset = "i";
  }
  PrintFittedValue(target, {x1, x2, y, xFactor, yFactor, spaceTop}, rule, text);
  EndBold(target, yFactor);
}

void DrawBoxCross(PrintTarget& target, double x1, double y1, double x2, double y2, double xFactor, double yFactor) {
  target.Line(x1 * xFactor, y1 * yFactor, x2 * xFactor, y2 * yFactor);
  target.Line(x1 * xFactor, y2 * yFactor, x2 * xFactor, y1 * yFactor);
}

std::string JoinNonEmptyParts(std::span<const std::string> parts) {
  // Needed before front and subspan(1), which are both undefined on an empty span.
  if (parts.empty()) return {};
  std::string joined = parts.front();
  for (const std::string& part : parts.subspan(1)) {
    // The blank is added only together with a part, so "A", "" and "B" give "A B" with a single
    // blank.
    if (!part.empty()) joined += " " + part;
  }
  return joined;
}

// ---- the device and the document

PrinterDpi DevicePixelsPerInch(const PrintTarget& target) {
  // At 2.4 twips to the pixel this gives 1440 / 2.4 = 600 pixels per inch.
  return {kTwipsPerInch / target.TwipsPerPixelX(), kTwipsPerInch / target.TwipsPerPixelY()};
}

void SetPrinterDpi(Program& program, const PrintTarget& target) {
  const PrinterDpi dpi = DevicePixelsPerInch(target);
  program.PrinterDpiX = dpi.x;
  program.PrinterDpiY = dpi.y;
}

void AbortPrintJob(PrintTarget& target) { target.KillDoc(); }

// ---- zero-fill

namespace {

// One count for the whole process. Relaxed order is enough because no other data depends on the
// counter.
std::atomic<std::uint64_t> zeroFills{0};

template <class Field>
bool ZeroFillFieldIfEmpty(Field& field, bool printWithoutNone) {
  // With printWithoutNone set, an empty field stays empty. The result is true only when this call
  // wrote the "0", which stays in the window's field after printing.
  if (printWithoutNone || !field.Text().empty()) return false;
  zeroFills.fetch_add(1, std::memory_order_relaxed);
  field.SetText("0");
  return true;
}

}  // namespace

bool ZeroFillIfEmpty(platform::ui::MaskEdBox& field, bool printWithoutNone) {
  return ZeroFillFieldIfEmpty(field, printWithoutNone);
}

bool ZeroFillIfEmpty(platform::ui::TextBox& field, bool printWithoutNone) {
  return ZeroFillFieldIfEmpty(field, printWithoutNone);
}

std::uint64_t ZeroFillCount() { return zeroFills.load(std::memory_order_relaxed); }

// ---- "Print Error"

std::string PrintErrorPrompt(const platform::RuntimeError& error, std::string_view whatWasPrinting) {
  // The phrase comes last and should bring its own full stop, for example "The error occurred
  // while printing page 3."
  return BarePrintErrorPrompt(error) + "\n\n" + "The error occurred while printing " + std::string(whatWasPrinting);
}

void ReportPrintError(platform::ui::Application& ui, const platform::RuntimeError& error,
                      std::string_view whatWasPrinting) {
  ui.MsgBox(PrintErrorPrompt(error, whatWasPrinting), platform::ui::vbOKOnly, std::string(kPrintErrorTitle));
}

std::string BarePrintErrorPrompt(const platform::RuntimeError& error) {
  return "Error " + std::to_string(error.number) + "\n" + error.description;
}

void ReportBarePrintError(platform::ui::Application& ui, const platform::RuntimeError& error) {
  ui.MsgBox(BarePrintErrorPrompt(error), platform::ui::vbOKOnly, std::string(kPrintErrorTitle));
}

// ---- turned and justified text

void PrintRotatedText(PrintTarget& target, std::string_view text, double x, double y, double height,
                      double angleDegrees) {
  pp::FontSpec font;
  font.name = "Arial";
  font.bold = true;
  // Measured at 1 point first, so that LineHeightPoints gives the line height for each point of
  // size.
  font.size = 1;
  // The device's character cell in points, and the size whose line is that high.
  const double cellPoints = height / target.Printer().dpiY * 72.0;
  // With 600 dots per inch, a height of 50 dots is 6 points; if a line is 1.2 times its font size,
  // the font becomes 5 points.
  font.size = cellPoints / pp::LineHeightPoints(font);
  target.DrawRotatedText(x, y, text, font, angleDegrees);
}

void PrintJustifiedLine(PrintTarget& target, double rightEdge, std::string_view text) {
  std::vector<std::string_view> words;
  // Splits at every single blank, so two blanks in a row give an empty word and count as two gaps.
  // An empty text gives one empty word.
  for (size_t start = 0;;) {
    const size_t blank = text.find(' ', start);
    words.push_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  const auto blanks = static_cast<double>(words.size() - 1);
  // A line with a single word has no gap to widen and is printed from the current position; this
  // also avoids dividing by zero below.
  if (blanks == 0) {
    target.Print(text);
    return;
  }
  // The room left between the current position and the right edge once the text has its natural
  // width. With a slack of 12, 4 blanks and no kerning, each gap grows by 3.
  const double slack = rightEdge - target.CurrentX() - target.TextWidth(text);
  // How much closer two letters stand when printed together than when measured one by one; the
  // words are printed singly, so the gaps make up for it.
  const double kerning = 2 * target.TextWidth("H") - target.TextWidth("HH");
  const double extra = (slack + kerning - blanks * kerning) / blanks;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    target.Print(std::string(words[i]) + " ", pp::LineEnd::Stay);
    target.SetCurrentX(target.CurrentX() + extra);
  }
  // The last word is placed from the right edge rather than after the gaps, so rounding in the
  // earlier steps cannot make the edge uneven.
  target.SetCurrentX(rightEdge - target.TextWidth(words.back()));
  target.Print(words.back());
}

}  // namespace varno::printing
