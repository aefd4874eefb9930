/*
 * Gives the older page layouts their shared helpers: scaled fonts, grey panels, printer
 * resolution, date parts, one-line addresses and the foot mark. Drawing state lives in the target,
 * so each helper sets the font or fill it needs first. Positions are design units scaled by the
 * page's factors, except in PrintKpwMark, which works on the target's own scale.
 */
#include "superseded/old_page_writer.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/basic/runtime.h"
#include "platform/ui/maskedit.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace varno::superseded {

namespace pp = platform::print;

void OldPageWriter::Font(double points, bool bold) {
  t.SetFontBold(bold);
  t.SetFontSize(points * fontScale);
}

void OldPageWriter::Panel(double x1, double y1, double x2, double y2) {
  t.SetFillColor(kPanelGrey);
  t.SetFillStyle(pp::vbFSSolid);
  Box(x1, y1, x2, y2);
  t.SetFillStyle(pp::vbFSTransparent);
}

bool DoNotRotatePrint(Program& program) { return program.MainWindow().mnuNoRotate.Checked(); }

double PrinterDpiX(const PrintTarget& target) { return 1440.0 / target.TwipsPerPixelX(); }
double PrinterDpiY(const PrintTarget& target) { return 1440.0 / target.TwipsPerPixelY(); }

// At 600 dpi and factor 1, 12.7 mm is half an inch and gives 300 pixels.
long DevicePixels(double mm, double millimetresPerInch, double dpi, double factor) {
  return std::lround(factor * (mm / millimetresPerInch) * dpi);
}

void PrintDateParts(OldPageWriter& p, const platform::ui::MaskEdBox& box, const std::array<Band, 3>& bands, double y,
                    double size) {
  // An empty date box must leave here, before CDate sees its text.
  if (box.ClipText().empty()) return;
  const double date = platform::vb::CDate(box.Text());
  const int parts[] = {platform::vb::Month(date), platform::vb::Day(date), platform::vb::Year(date)};
  p.t.SetFontBold(true);
  for (size_t i = 0; i < bands.size(); ++i) {
    // Set again for each part, so a size changed by fitting one part does not carry over to the
    // next.
    p.t.SetFontSize(size);
    printing::PrintCenteredFitted(p.t, bands[i].x1, bands[i].x2, y, p.xf(), p.yf(), std::to_string(parts[i]));
  }
}

std::string FullAddress(const std::string& line1, const std::string& line2, const std::string& city,
                        const std::string& state, const std::string& zip) {
  std::vector<std::string> parts{line1 + ", "};
  // Tested before the comma is added, since ", " alone would count as a non-empty part.
  if (!line2.empty()) parts.push_back(line2 + ", ");
  parts.insert(parts.end(), {city + ", ", state, zip});
  return printing::JoinNonEmptyParts(parts);
}

void PrintKpwMark(PrintTarget& target, double size) {
  target.SetFontBold(true);
  target.SetFontSize(size);
  target.SetCurrentX(0);
  target.SetCurrentY(target.ScaleHeight() - 1.5 * target.TextHeight("M"));
  target.Print(" KPW ");
  target.SetFontBold(false);
}

}  // namespace varno::superseded
