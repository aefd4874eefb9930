#pragma once
// What the printer tests share: fonts and their sizes in millimetres as the recording target
// measures them, a printer whose printable area is smaller than the design frame, and the factors
// of a portrait form page on a target's printer.
#include <string>

#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"

namespace varno::printing {

inline platform::print::FontSpec Arial(double size, bool bold = false) {
  platform::print::FontSpec f;
  f.name = "Arial";
  f.size = size;
  f.bold = bold;
  return f;
}

inline double WidthMm(const platform::print::FontSpec& f, const std::string& s) {
  return platform::print::TextWidthPoints(f, s) / 72 * 25.4;
}

inline double HeightMm(const platform::print::FontSpec& f) { return platform::print::LineHeightPoints(f) / 72 * 25.4; }

// A printer whose printable area is smaller than the design frame in both directions, so that
// every factor shows.
inline platform::print::VirtualPrinter WideMargins() {
  platform::print::VirtualPrinter printer;
  printer.offsetXInches = 0.6;
  printer.offsetYInches = 0.7;
  return printer;
}

inline PageFactors FactorsOf(const platform::print::RecordingTarget& target) {
  platform::print::RecordingTarget probe(target.Printer());
  probe.SetScaleMode(platform::print::vbMillimeters);
  return ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kPortraitFrame);
}

}  // namespace varno::printing
