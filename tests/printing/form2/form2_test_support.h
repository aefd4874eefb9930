#pragma once
// What the Form 2 printer tests share: finding a printed text, a rule, a box and a crossed box by
// their design coordinates after the factors, and a printer that fails at its first box.
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/basic/errors.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"

namespace varno::individual {}  // namespace varno::individual

namespace varno::printing::individual {

namespace windows = ::varno::individual;

inline bool Near(double a, double b, double tol = kTol) { return std::abs(a - b) < tol; }

// The factors of a page with the given design frame on a target's printer.
inline PageFactors FrameFactors(const platform::print::RecordingTarget& target, DesignFrame frame, bool landscape) {
  platform::print::RecordingTarget probe(target.Printer());
  if (landscape) probe.SetOrientation(platform::print::vbPRORLandscape);
  probe.SetScaleMode(platform::print::vbMillimeters);
  return ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), frame);
}

inline const platform::print::DrawOp& TextOp(const platform::print::RecordingTarget& target, const std::string& text) {
  const platform::print::DrawOp* op = target.FindText(text);
  if (op == nullptr) throw std::runtime_error("not printed: " + text);
  return *op;
}

inline bool HasLine(const platform::print::RecordingTarget& target, double x1, double y1, double x2, double y2,
                    double tol = kTol) {
  for (const platform::print::DrawOp* op : target.OpsOfKind(platform::print::OpKind::Line)) {
    if (Near(op->x, x1, tol) && Near(op->y, y1, tol) && Near(op->x2, x2, tol) && Near(op->y2, y2, tol)) return true;
  }
  return false;
}

inline bool HasBox(const platform::print::RecordingTarget& target, double x1, double y1, double x2, double y2) {
  for (const platform::print::DrawOp* op : target.OpsOfKind(platform::print::OpKind::Box)) {
    if (Near(op->x, x1) && Near(op->y, y1) && Near(op->x2, x2) && Near(op->y2, y2)) return true;
  }
  return false;
}

// The design box (x1, y1)-(x2, y2) with both its diagonals, after the factors.
inline bool Crossed(const platform::print::RecordingTarget& target, const PageFactors& f, double x1, double y1,
                    double x2, double y2) {
  return HasLine(target, x1 * f.x, y1 * f.y, x2 * f.x, y2 * f.y) &&
         HasLine(target, x1 * f.x, y2 * f.y, x2 * f.x, y1 * f.y);
}

// Where a value printed by the bold routines with its bottom on design y stands: its top.
inline double BoldValueTop(double lineY, const PageFactors& f) {
  return (lineY - HeightMm(Arial(9 * f.y, true))) * f.y;
}

// The top of a text whose line, in the text's own font, ends on design y.
inline double TopOnLine(const platform::print::DrawOp& op, double lineY, const PageFactors& f) {
  return (lineY - HeightMm(op.font)) * f.y;
}

// The left of a text that ends the width of "i" (in its font) before design x.
inline double LeftEndingAt(const platform::print::DrawOp& op, double x, const PageFactors& f) {
  return (x - WidthMm(op.font, op.text) - WidthMm(op.font, "i")) * f.x;
}

// A printer that fails when the first box is drawn.
using FailingTarget = printing::FailingTarget<platform::print::OpKind::Box>;

}  // namespace varno::printing::individual
