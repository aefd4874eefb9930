#pragma once
// What every page printer shares: the design frame its coordinates are written for, the x, y and
// font factors that fit the frame onto the printable area, the ladder of font sizes, the start of
// a form page, the routines that place text and mark answer boxes, the zero-fill of empty amount
// fields and the "Print Error" report of a page that failed.
//
// Design coordinates are millimetres from the top left corner of the printable area. A routine
// that prints text leaves the position at the start of the line below it; printing "on the line
// that ends at y" puts the text's top at (y less the height of a reference character) times the
// factor, so that the line's bottom sits at the scaled y.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/print/printtarget.h"

namespace platform::ui {
class Application;
class Grid;
class MaskEdBox;
class TextBox;
}  // namespace platform::ui

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

using platform::print::PrintTarget;

// The page size, in millimetres, that a page printer's coordinates are written for.
struct DesignFrame {
  double width = 0;
  double height = 0;
};
inline constexpr DesignFrame kPortraitFrame{212, 273};
inline constexpr DesignFrame kLandscapeFrame{276, 212};
inline constexpr DesignFrame kWorksheetFrame{200, 263};

// Factors never exceed 1: a larger printable area keeps the page at full size in its top left
// corner, a smaller one shrinks the drawing to fit.
struct PageFactors {
  double x = 1;
  double y = 1;
  double font = 1;
};
PageFactors ComputeFactors(double scaleWidth, double scaleHeight, DesignFrame frame);

// The fixed list of font sizes of a form page: 0.62 pt times a nominal size times the font
// factor, for the nominal sizes every form page has and those its kind of page adds.
class SizeLadder {
 public:
  static constexpr double kPointsPerNominal = 0.62;
  static constexpr double kSmallStepPoints = 5.83;  // the landscape pages' extra step

  SizeLadder() = default;
  SizeLadder(double fontFactor, std::vector<int> extraNominals, bool withSmallStep);

  // The ladder size of a nominal size; std::out_of_range when the page has no such step.
  double At(int nominal) const;
  bool Has(int nominal) const;
  // 9 x font factor, which every form page also keeps.
  double Nine() const { return 9 * fontFactor_; }
  // The landscape page's small step, the font factor times 5.83 pt; std::out_of_range on a page
  // without that step.
  double SmallStep() const;
  const std::vector<int>& Nominals() const { return nominals_; }

 private:
  double fontFactor_ = 1;
  std::vector<int> nominals_;
  bool smallStep_ = false;
};

// The nominal sizes of every form page.
std::span<const int> BaseNominalSizes();

// A kind of form page: its frame, whether it is drawn landscape, and the ladder steps it adds.
struct FormPageKind {
  DesignFrame frame = kPortraitFrame;
  bool landscape = false;
  std::vector<int> extraNominals;
  bool smallStep = false;
};
FormPageKind PortraitPage();               // Form 1 pages 2 to 6 and 8, location pages, ...
FormPageKind PortraitPageWith24();         // Form 1 page 1, the question-8 grid page
FormPageKind LandscapePage();              // Form 1 page 7, Form 2 page 4
FormPageKind SupplementalQuestionsPage();  // the supplemental employer questions

struct FormPage {
  PageFactors factors;
  SizeLadder ladder;
};

// The top of the space of a field that is one line high: its value is never parted.
inline constexpr double kOneLineField = std::numeric_limits<double>::infinity();

// The drawing kit of every page printer: writing on a started form page by its design
// coordinates, the page's factors and ladder with the target. Every x is scaled by the x factor
// and every y by the y factor; a text printed from a position is fitted to the sheet.
struct FormPageWriter {
  PrintTarget& t;
  const FormPage& page;

  double xf() const { return page.factors.x; }
  double yf() const { return page.factors.y; }
  double ff() const { return page.factors.font; }
  // The ladder's size for a nominal size, bold or not.
  void Font(int nominal, bool bold) {
    t.SetFontBold(bold);
    t.SetFontSize(page.ladder.At(nominal));
  }
  // A plain print from design x on the current line, fitted to the sheet.
  void PrintFrom(double x, std::string_view text, platform::print::LineEnd end = platform::print::LineEnd::NewLine);
  // A plain print with its top at design (x, top), fitted to the sheet; returns where it ended, a
  // page position.
  double TextAt(double x, double top, std::string_view text,
                platform::print::LineEnd end = platform::print::LineEnd::NewLine);
  // A print centred between design x1 and x2 with its top at design `top`, ending the line.
  void CentredAt(double x1, double x2, double top, std::string_view text);
  // A print centred between design x1 and x2 on the line that ends at design `lineY`, lowered in
  // half points until it fits between them.
  void CentredFitted(double x1, double x2, double lineY, std::string_view text, double spaceTop = kOneLineField);
  void Box(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2);
  // A horizontal rule at design y.
  void Rule(double x1, double x2, double y) { Line(x1, y, x2, y); }
  void VerticalRule(double x, double y1, double y2) { Line(x, y1, x, y2); }
  // A horizontal rule at design y from a page position (where a text ended) to design x2.
  void RuleFrom(double pageX, double x2, double y) { t.Line(pageX, y * yf(), x2 * xf(), y * yf()); }
  // An answer box, crossed corner to corner when its answer applies.
  void AnswerBox(double x1, double y1, double x2, double y2, bool crossed);
  // A value bold at 9 points times the y factor, shrunk until it fits between design x1 and x2, on
  // the line that ends at design `lineY`, on two lines when its field reaches up to `spaceTop`
  // (PrintBoldFitted).
  void Fitted(double x1, double x2, double lineY, std::string_view text, double spaceTop);
  void Fitted(double x1, double x2, double lineY, std::string_view text);
  void BlankLine() { t.Print(); }
  void BlankLines(int count) {
    for (int i = 0; i < count; ++i) BlankLine();
  }
  // Each line printed from design x.
  void Lines(double x, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) PrintFrom(x, line);
  }
  // The design x of the current position plus `gap`, after a text that stayed on its line.
  double AfterText(double gap) const { return t.CurrentX() / xf() + gap; }
};

// The start of a form page before its error handler is in force: Arial, landscape when the page
// is, millimetres, the factors, the ladder, Arial again. A failure here goes to the print job.
FormPage BeginFormPage(PrintTarget& target, const FormPageKind& kind);

// The worksheets compute their factors like the form pages and have no ladder.
PageFactors BeginWorksheetPage(PrintTarget& target);

// Text drawn without filling its background: the font's transparent setting and the device
// context's background mode.
void MakeTextTransparent(PrintTarget& target);

// ---- placing text

void PrintTextAt(PrintTarget& target, double x, double y, double xFactor, double yFactor, std::string_view text);
void PrintRightAligned(PrintTarget& target, double x, double y, double xFactor, double yFactor, std::string_view text);
void PrintCenteredBetween(PrintTarget& target, double x1, double x2, double xFactor, std::string_view text);
// Centred on the printable width; a text wider than it is lowered in half points until it fits.
void PrintCenteredOnPage(PrintTarget& target, std::string_view text);

// ---- fitting a value into its field

// A fitted value stays readable: it is shrunk no further than the readable size. A value that
// does not fit on one line at that size is parted at a blank into two lines, each fitted as one
// line is and both printed at the smaller of their sizes, the second ending on y and the first
// above it; they stay inside the field, whose space reaches from y up to design `spaceTop`. Only
// where two lines do not fit there at the readable size is the value fitted on its one line
// below it. A field of one line's height (kOneLineField, the default) keeps its value on one
// line. A value whose starting size is below the readable size is not shrunk below its starting
// size before two lines are tried.

// Where a fitted value stands in its field: from its left edge, centred, or against its right edge.
enum class FitAlign { kLeft, kCentre, kRight };
// How its size is lowered: 0.5 pt per pass, or 0.01 pt times the number of the pass.
enum class FitSteps { kHalfPoints, kGrowing };

// How a fitting routine fits: each routine below is the one fitting with its own rule.
struct FitRule {
  FitAlign align = FitAlign::kLeft;
  FitSteps steps = FitSteps::kGrowing;
  double spare = 0;                  // target mm the value stays narrower than its field
  std::string_view inset = {};       // a character whose width stands between the value and its edge
  std::string_view reference = "M";  // the character whose height puts a line on its y
};

// A value's field: design x1 to x2 on the line that ends at design y, placed by the page's x
// factor and y factor, its space reaching up to design `spaceTop`.
struct FitField {
  double x1 = 0;
  double x2 = 0;
  double y = 0;
  double xFactor = 1;
  double yFactor = 1;
  double spaceTop = kOneLineField;
};

// The one fitting: the value in the target's current font, shrunk by the rule's steps until it
// fits its field, on two lines where one would go below the readable size (see above). The size
// afterwards is the size it was printed at.
void PrintFittedValue(PrintTarget& target, const FitField& field, const FitRule& rule, std::string_view text);

// Centred between x1 and x2, lowered in half points; the caller's size is restored afterwards.
void PrintCenteredFitted(PrintTarget& target, double x1, double x2, double y, double xFactor, double yFactor,
                         std::string_view text, double spaceTop = kOneLineField);

// The bold routines: `scale` is both the y factor of the position and the factor of the font
// size (9 x scale while printing); they leave bold off at 8.5 x scale.
void PrintBoldFitted(PrintTarget& target, double x1, double x2, double y, double xFactor, double scale,
                     std::string_view text, double spaceTop = kOneLineField);
// As PrintBoldFitted, right-aligned: the value's right edge one width of "i" left of x2, whatever
// its length. It starts at `points` times scale.
inline constexpr double kBoldValuePoints = 9;
void PrintBoldFittedRight(PrintTarget& target, double x1, double x2, double y, double xFactor, double scale,
                          std::string_view text, double points = kBoldValuePoints, double spaceTop = kOneLineField);
void PrintBoldLabel(PrintTarget& target, double x, double y, double xFactor, double scale, std::string_view text);
void PrintBoldRightAligned(PrintTarget& target, double x, double y, double xFactor, double scale,
                           std::string_view text);
void PrintBoldGridCellLeft(PrintTarget& target, double x, double y, double xFactor, double scale,
                           platform::ui::Grid& grid, int col, int row);
void PrintBoldGridCellRight(PrintTarget& target, double x, double y, double xFactor, double scale,
                            platform::ui::Grid& grid, int col, int row);
// Alignment "CENTER" or "RIGHT" in any case; any other word prints from x1.
void PrintGridCell(PrintTarget& target, std::string_view alignment, double fontSize, bool bold, double x1, double x2,
                   double y, double xFactor, double yFactor, platform::ui::Grid& grid, int col, int row,
                   double spaceTop = kOneLineField);

// The two diagonals of an answer box: the mark of an answer that applies. The box is the page's.
void DrawBoxCross(PrintTarget& target, double x1, double y1, double x2, double y2, double xFactor, double yFactor);

// The non-empty parts joined with single blanks; an empty first part leaves one leading blank
// before a later part ("", "MD", "21201" gives " MD 21201").
std::string JoinNonEmptyParts(std::span<const std::string> parts);

// Shrinking fonts stop at this size: a text that fits at no size prints there.
inline constexpr double kSmallestFontSize = 1.0;
// The smallest size a fitted value is read at on a filed return.
inline constexpr double kReadableFontSize = 6.0;

// A value printed from x (in the current unit) whose long entry would run past the printable
// area's right edge: the font is lowered in half points, not below the floor, until it ends there.
// Every routine that prints a value from a position fits it so; a text that fits is not touched.
void FitToSheetFrom(PrintTarget& target, double x, std::string_view text);
// Print at the current position, fitted to the sheet; the size afterwards is the caller's.
void PrintFittedToSheet(PrintTarget& target, std::string_view text,
                        platform::print::LineEnd end = platform::print::LineEnd::NewLine);

// ---- the device and the document

// The dots per inch of the target's device context, across and down. Each target here draws on a
// device context of its own, in pixels of its own resolution: a printer's, or the screen's for a
// page drawn for the screen, so the target's own pixel size gives them.
struct PrinterDpi {
  double x = 0;
  double y = 0;
};
PrinterDpi DevicePixelsPerInch(const PrintTarget& target);
// Sets the run's PrinterDpiX and PrinterDpiY from the target, as every page printer does at its
// start: they turn inches into the device units of rotated text.
void SetPrinterDpi(Program& program, const PrintTarget& target);

// Abandons the target's document: its pages are discarded and nothing of it is printed.
void AbortPrintJob(PrintTarget& target);

// ---- zero-fill of empty amounts

// With "Print without "NONE"" unchecked, an empty amount field gets "0" written into its control
// before it is printed; checked, it stays empty. Returns true when it wrote.
bool ZeroFillIfEmpty(platform::ui::MaskEdBox& field, bool printWithoutNone);
bool ZeroFillIfEmpty(platform::ui::TextBox& field, bool printWithoutNone);
// How many amounts have been zero-filled so far in this process: a job that sees it unchanged
// across a printer that writes nothing else knows the windows still hold what they held.
std::uint64_t ZeroFillCount();

// ---- the "Print Error" report

inline constexpr std::string_view kPrintErrorTitle = "Print Error";

// "Error " n LF error text LF LF "The error occurred while printing " + what (e.g. "page 1.").
std::string PrintErrorPrompt(const platform::RuntimeError& error, std::string_view whatWasPrinting);
void ReportPrintError(platform::ui::Application& ui, const platform::RuntimeError& error,
                      std::string_view whatWasPrinting);

// Runs the drawing of a page under its handler: a run-time error ends the page with the
// "Print Error" message and the page printer returns normally. Returns false when it failed.
template <class Draw>
bool DrawReportingErrors(platform::ui::Application& ui, std::string_view whatWasPrinting, Draw&& draw) {
  try {
    std::forward<Draw>(draw)();
    return true;
  } catch (const platform::RuntimeError& error) {
    ReportPrintError(ui, error, whatWasPrinting);
    return false;
  }
}

// "Error " n LF error text: the report of the pages that name no page.
std::string BarePrintErrorPrompt(const platform::RuntimeError& error);
void ReportBarePrintError(platform::ui::Application& ui, const platform::RuntimeError& error);

// Runs a page's drawing under its handler: a run-time error ends the page with the two-line
// "Print Error" report and the printer returns normally.
template <class Draw>
bool DrawReportingBareErrors(platform::ui::Application& ui, Draw&& draw) {
  try {
    std::forward<Draw>(draw)();
    return true;
  } catch (const platform::RuntimeError& error) {
    ReportBarePrintError(ui, error);
    return false;
  }
}

// ---- turned and justified text

// A bold Arial text drawn straight onto the target's device: its top left corner at the device
// position (x, y), in pixels from the printable area's corner whatever the scale mode, turned
// counter-clockwise by the angle in degrees. The character cell (the line's height) is `height`
// device pixels. The target's font, position and state stay as they were.
void PrintRotatedText(PrintTarget& target, std::string_view text, double x, double y, double height,
                      double angleDegrees);

// The text spread from the current position to the right edge (a target position): every blank
// widened alike so that the last word ends at the edge, then a line end. A text without a blank
// has nothing to spread and is printed as it is, with a line end.
void PrintJustifiedLine(PrintTarget& target, double rightEdge, std::string_view text);

}  // namespace varno::printing
