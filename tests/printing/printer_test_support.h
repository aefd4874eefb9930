#pragma once
// What the printer tests share: fonts and their sizes in millimetres as the recording target
// measures them, a printer whose printable area is smaller than the design frame, and the factors
// of a portrait form page on a target's printer.
#include <cmath>
#include <string>

#include "platform/basic/errors.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"

namespace varno::printing {

// How far apart two positions in millimetres may be and still be the same place on the page.
inline constexpr double kTol = 1e-6;

// The print dialog's "Print without "NONE"" box as it opens: unchecked, empty amounts print "0".
inline constexpr bool kPrintWithoutNone = false;

// Where a printed text ends, in millimetres.
inline double EndOf(const platform::print::DrawOp& op) { return op.x + op.widthPt / 72 * 25.4; }

// Whether the target drew a line from (x1, y1) to (x2, y2), in millimetres.
inline bool LineAt(const platform::print::RecordingTarget& target, double x1, double y1, double x2, double y2) {
  for (const platform::print::DrawOp* op : target.OpsOfKind(platform::print::OpKind::Line)) {
    if (std::abs(op->x - x1) < kTol && std::abs(op->y - y1) < kTol && std::abs(op->x2 - x2) < kTol &&
        std::abs(op->y2 - y2) < kTol) {
      return true;
    }
  }
  return false;
}

// A target whose printer fails at its first drawing operation of one kind, with the error the
// printer's driver reports.
template <platform::print::OpKind kFailsAt>
class FailingTarget : public platform::print::RecordingTarget {
 public:
  using RecordingTarget::RecordingTarget;

 protected:
  void OnDraw(const platform::print::DrawOp& op) override {
    if (op.kind == kFailsAt) throw platform::RuntimeError(482, "Printer error");
    RecordingTarget::OnDraw(op);
  }
};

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
