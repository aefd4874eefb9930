#include "letters/letter_printing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "letters/frmedit.h"
#include "letters/letter_merge.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/richtext.h"
#include "platform/ui/richtext_layout.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"

namespace varno {

namespace pp = platform::print;
namespace ui = platform::ui;

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kStrikeHeight = 0.3;  // of the font size, above the baseline

// The drawing rectangle of a letter page in the printer's twips, which count from the corner of
// the printable area.
struct PageRect {
  double left, top, right, bottom;
};

PageRect LetterRect(const pp::PrintTarget& target, long left, long right, long top, long bottom) {
  const double offsetX = target.PhysicalOffsetX() * target.TwipsPerPixelX();
  const double offsetY = target.PhysicalOffsetY() * target.TwipsPerPixelY();
  return {left - offsetX, top - offsetY, target.Width() - right - offsetX, target.Height() - bottom - offsetY};
}

// The printer's fonts have no strikethrough of their own: a line through the text, at the height
// of a lower-case letter's middle.
void StrikeThrough(pp::PrintTarget& target, const std::string& text, double x, double baseline, double points) {
  const double y = baseline - points * kStrikeHeight * kTwipsPerPoint;
  target.Line(x, y, x + target.TextWidth(text), y);
}

// Draws one laid-out page: every piece of text in its own font and colour, the pieces of a line
// on one baseline.
void DrawLayoutPage(pp::PrintTarget& target, const ui::RichLayoutPage& page, const PageRect& rect) {
  for (const ui::RichLayoutLine& line : page.lines) {
    for (const ui::RichLayoutPiece& piece : line.pieces) {
      const pp::FontSpec font = ui::FontOf(piece.format);
      target.SetFontName(font.name);
      target.SetFontSize(font.size);
      target.SetFontBold(font.bold);
      target.SetFontItalic(font.italic);
      target.SetFontUnderline(font.underline);
      target.SetForeColor(piece.format.color);
      const double x = rect.left + piece.x;
      const double baseline = rect.top + line.top + line.ascent;
      target.SetCurrentX(x);
      target.SetCurrentY(baseline - pp::AscentPoints(font) * kTwipsPerPoint);
      target.Print(piece.text, pp::LineEnd::Stay);
      if (piece.format.strike) StrikeThrough(target, piece.text, x, baseline, font.size);
    }
  }
}

// Starts the document and the page with one blank, as the letters always have, and draws in twips.
void StartLetterPage(pp::PrintTarget& target) {
  target.Print(" ");
  target.SetScaleMode(pp::vbTwips);
}

// The resolved letter is printed from a document of its own: the editor's box, which may be on the
// screen with edits the user has not assigned yet, is left as it is.
void PrintLetter(Program& program, pp::PrintTarget& target, const std::string& letter, float left, float right,
                 float top, float bottom) {
  const frmedit& editor = frmedit::Of(program);
  ui::RichTextDocument resolved;
  resolved.SetDefaultFormat(editor.RichTextBox1.Document().DefaultFormat());
  ui::SetDocumentRtf(resolved, ResolveTemplateFields(program, letter));
  PrintRichText(target, resolved, MarginTwips(left), MarginTwips(right), MarginTwips(top), MarginTwips(bottom));
}

std::filesystem::path FreeLetterPdf(const std::filesystem::path& folder, const std::string& stem) {
  std::filesystem::path path = folder / (stem + ".pdf");
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (stem + " (" + std::to_string(n) + ").pdf");
  return path;
}

}  // namespace

// A margin read from a file can hold any Single; beyond the range of a 32-bit integer it stands at
// that range's end, so that the sums of the layout stay within range (no margin there leaves room
// for text anyway).
long MarginTwips(float inches) {
  const double twips = std::round(static_cast<double>(inches) * kTwipsPerInch);
  if (std::isnan(twips)) return 0;
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<long>(std::clamp(twips, kLowest, kHighest));
}

void FitRichTextToPrinter(ui::RichTextBox& box, long left, long right, long top, long bottom, long& lineWidth,
                          long& pageHeight, const pp::VirtualPrinter& printer) {
  lineWidth = std::lround(printer.pageWidthInches * kTwipsPerInch) - right - left;
  pageHeight = std::lround(printer.pageHeightInches * kTwipsPerInch) - bottom - top;
  box.SetTargetLineWidth(static_cast<double>(lineWidth));
}

void PrintRichText(pp::PrintTarget& target, const ui::RichTextBox& box, long left, long right, long top, long bottom) {
  PrintRichText(target, box.Document(), left, right, top, bottom);
}

void PrintRichText(pp::PrintTarget& target, const ui::RichTextDocument& doc, long left, long right, long top,
                   long bottom) {
  StartLetterPage(target);
  const PageRect rect = LetterRect(target, left, right, top, bottom);
  const long length = doc.Length();
  long start = 0;
  while (true) {
    const ui::RichLayoutPage page = ui::LayoutRichText(doc, rect.right - rect.left, rect.bottom - rect.top, start);
    DrawLayoutPage(target, page, rect);
    if (page.next >= length || page.next <= start) break;
    start = page.next;
    target.NewPage();
    StartLetterPage(target);
  }
}

void PrintPreparerLetter(Program& program, pp::PrintTarget& target) {
  const frmedit& e = frmedit::Of(program);
  PrintLetter(program, target, e.PreparerLetter, e.PreparerLeftMargin, e.PreparerRightMargin, e.PreparerTopMargin,
              e.PreparerBottomMargin);
}

void PrintBillingLetter(Program& program, pp::PrintTarget& target) {
  const frmedit& e = frmedit::Of(program);
  PrintLetter(program, target, e.BillingLetter, e.BillingLeftMargin, e.BillingRightMargin, e.BillingTopMargin,
              e.BillingBottomMargin);
}

std::string PrintLetterBox(Program& program, const ui::RichTextBox& box, const std::array<long, 4>& margins,
                           const std::filesystem::path& folder, const std::string& stem, const std::string& printer) {
  const std::filesystem::path file = FreeLetterPdf(folder.empty() ? std::filesystem::current_path() : folder, stem);
  pp::PdfTarget target(pp::VirtualPrinter{}, file);
  PrintRichText(target, box, margins[0], margins[1], margins[2], margins[3]);
  target.EndDoc();
  if (printer.empty()) return file.string();
  return SendToPrinter(program, printer, target.LastWrittenFile(), "Client Preparation Letter");
}

}  // namespace varno
