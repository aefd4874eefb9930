#pragma once
// What the tests of the previous edition's pages share: the factors of the portrait and landscape
// frames on a target's printer, lookups of the lines, boxes and crosses drawn, and a headless
// corporate program whose printers the tests call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"
#include "superseded_test_support.h"
#include "support/test_program.h"

namespace varno::superseded {

using printing::Arial;
using printing::HeightMm;
using printing::PageFactors;
using printing::WidthMm;

// The factors of a design frame on the target's printer, in the orientation the frame is drawn.
inline PageFactors FrameFactors(const pp::RecordingTarget& target, bool landscape) {
  pp::RecordingTarget probe(target.Printer());
  if (landscape) probe.SetOrientation(pp::vbPRORLandscape);
  probe.SetScaleMode(pp::vbMillimeters);
  return printing::ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(),
                                  landscape ? printing::kLandscapeFrame : printing::kPortraitFrame);
}

// Drawn shapes looked up by their design corners after the factors.
struct DrawnShapes {
  const pp::RecordingTarget& target;
  PageFactors f;

  static bool Near(double a, double b) { return superseded::Near(a, b); }
  bool At(const pp::DrawOp& op, double x1, double y1, double x2, double y2) const {
    return Near(op.x, x1 * f.x) && Near(op.y, y1 * f.y) && Near(op.x2, x2 * f.x) && Near(op.y2, y2 * f.y);
  }
  int Count(pp::OpKind kind, double x1, double y1, double x2, double y2) const {
    int n = 0;
    for (const pp::DrawOp* op : target.OpsOfKind(kind)) n += At(*op, x1, y1, x2, y2);
    return n;
  }
  const pp::DrawOp* Find(pp::OpKind kind, double x1, double y1, double x2, double y2) const {
    for (const pp::DrawOp* op : target.OpsOfKind(kind)) {
      if (At(*op, x1, y1, x2, y2)) return op;
    }
    return nullptr;
  }
  bool HasLine(double x1, double y1, double x2, double y2) const { return Count(pp::OpKind::Line, x1, y1, x2, y2) > 0; }
  bool HasBox(double x1, double y1, double x2, double y2) const { return Count(pp::OpKind::Box, x1, y1, x2, y2) > 0; }
  // The 3 mm square at (x, y) is drawn; returns how many of its two diagonals are.
  int Diagonals(double x, double y) const {
    return Count(pp::OpKind::Line, x, y, x + 3, y + 3) + Count(pp::OpKind::Line, x, y + 3, x + 3, y);
  }
};

// A text printed on the line that ends at design y: its top after the factor.
inline double TopOnLine(double y, const pp::FontSpec& font, double yf) { return (y - HeightMm(font)) * yf; }

// Where a text centred between two design x values starts.
inline double CentredX(const pp::FontSpec& font, double x1, double x2, const std::string& text, double xf) {
  return (x1 + (x2 - x1) / 2 - WidthMm(font, text) / 2) * xf;
}

// A target whose printer fails on the first text containing `part`.
class FailingOnText : public pp::RecordingTarget {
 public:
  explicit FailingOnText(std::string part) : part_(std::move(part)) {}

 protected:
  void OnDraw(const pp::DrawOp& op) override {
    if (op.kind == pp::OpKind::Text && op.text.find(part_) != std::string::npos) {
      throw platform::RuntimeError(482, "Printer error");
    }
    RecordingTarget::OnDraw(op);
  }

 private:
  std::string part_;
};

// A started corporate program with tracking off, as a print job runs the printers.
class PreviousPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().TrackingEnabled = false;
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  Program& program() { return t.program(); }

  testing::TestProgram t;
};

}  // namespace varno::superseded
