#pragma once
// Drawing on a started form page by design millimetres, for the older page printers: lines, boxes
// and texts placed by design coordinates times the page's factors.
#include <string_view>

#include "printing/page_drawing.h"

namespace varno::superseded {

struct DesignPage : printing::FormPageWriter {
  void Line(double x1, double y1, double x2, double y2) { t.Line(x1 * xf(), y1 * yf(), x2 * xf(), y2 * yf()); }
  void Box(double x1, double y1, double x2, double y2) { t.Box(x1 * xf(), y1 * yf(), x2 * xf(), y2 * yf()); }
  // A plain print with its top-left corner at design (x, y).
  void TextAt(double x, double y, std::string_view text,
              platform::print::LineEnd end = platform::print::LineEnd::NewLine) {
    t.SetCurrentY(y * yf());
    PrintFrom(x, text, end);
  }
  // Centred between design x1 and x2, its top at design y.
  void CentredAt(double x1, double x2, double top, std::string_view text) {
    t.SetCurrentY(top * yf());
    printing::PrintCenteredBetween(t, x1, x2, xf(), text);
  }
  // Centred between design x1 and x2, its line ending at design `lineY`, lowered to fit.
  void Centred(double x1, double x2, double lineY, std::string_view text) {
    printing::PrintCenteredFitted(t, x1, x2, lineY, xf(), yf(), text);
  }
  // The design x of the current position plus `gap`, after a text that stayed on its line.
  double AfterText(double gap) const { return t.CurrentX() / xf() + gap; }
};

}  // namespace varno::superseded
