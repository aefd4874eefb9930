#pragma once
// What the older corporate page layouts draw alike: the drawing kit with font sizes in points, grey
// panels, the "&Do Not Rotate Print" choice, the printer's resolution for turned texts, and the
// small " KPW " mark at the foot of a page.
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

// A page of the older layouts: the drawing kit, with font sizes in points times `fontScale` (the
// factor the page sizes its fonts by) in place of the ladder.
struct OldPageWriter : printing::FormPageWriter {
  double fontScale = 1;

  // The font at `points` times the page's font scale.
  void Font(double points, bool bold);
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
