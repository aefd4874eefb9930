#pragma once
// What the older corporate page layouts draw alike: writing at design millimetres after the
// page's factors, check boxes with their cross, grey panels, the "&Do Not Rotate Print" choice,
// the printer's resolution for turned texts, and the small " KPW " mark at the foot of a page.
#include <array>
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace platform::ui {
class MaskEdBox;
}  // namespace platform::ui

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

using platform::print::PrintTarget;
using printing::PageFactors;

// The grey of the older forms' panels and bands.
inline constexpr long kPanelGrey = platform::print::RGB(220, 220, 220);

// A page written in design millimetres: every x times the x factor, every y times the y factor,
// every font size times `fontScale` (the factor the page sizes its fonts by).
struct OldPageWriter {
  PrintTarget& t;
  PageFactors f;
  double fontScale = 1;

  double xf() const { return f.x; }
  double yf() const { return f.y; }
  double ff() const { return f.font; }

  // The font at `points` times the page's font scale.
  void Font(double points, bool bold);
  // A plain print with its top left at design (x, top), fitted to the sheet.
  void TextAt(double x, double top, std::string_view text,
              platform::print::LineEnd end = platform::print::LineEnd::NewLine);
  // A plain print from design x on the current line, fitted to the sheet.
  void From(double x, std::string_view text, platform::print::LineEnd end = platform::print::LineEnd::NewLine);
  // A text centred between design x1 and x2 with its top at design y, ending the line.
  void CentredAt(double x1, double x2, double top, std::string_view text);
  void Line(double x1, double y1, double x2, double y2);
  void Box(double x1, double y1, double x2, double y2);
  // A box, crossed corner to corner when its answer applies.
  void CheckBox(double x1, double y1, double x2, double y2, bool crossed);
  // A box filled grey with its outline; the fill is transparent again afterwards.
  void Panel(double x1, double y1, double x2, double y2);
};

// The check mark of the Preferences item "&Do Not Rotate Print": stacked letters instead of
// turned texts.
bool DoNotRotatePrint(Program& program);

// The target's device resolution, which places the turned texts in device pixels.
double PrinterDpiX(const PrintTarget& target);
double PrinterDpiY(const PrintTarget& target);

// Design millimetres in device pixels, rounded to a whole pixel: `mm` / millimetres per inch ×
// dots per inch × factor.
long DevicePixels(double mm, double millimetresPerInch, double dpi, double factor);

// A span of design x.
struct Band {
  double x1, x2;
};

// The month number, day number and four-digit year of a date box, without leading zeros, each
// bold at `size` centred and fitted in its band on the line that ends at design y; nothing when
// the box holds no date. A text that is no date is run-time error 13.
void PrintDateParts(OldPageWriter& p, const platform::ui::MaskEdBox& box, const std::array<Band, 3>& bands, double y,
                    double size);

// A mailing address on one line: the street lines and the city each followed by ", ", the state
// and the ZIP code, joined with blanks; an empty second street line is left out, an empty first
// one still gives its ", ".
std::string FullAddress(const std::string& line1, const std::string& line2, const std::string& city,
                        const std::string& state, const std::string& zip);

// " KPW " in bold at the left edge, its top one and a half heights of "M" above the bottom of the
// printable area (a page position, not scaled); bold off afterwards.
void PrintKpwMark(PrintTarget& target, double size);

}  // namespace varno::superseded
