#pragma once
// What the tests of the older page layouts share: a started program with a recording printer, the
// recorded page's lookups (a text that must be there, a line or box at page positions, the crosses
// drawn) and a target that fails at its first box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "platform/basic/errors.h"
#include "platform/print/recordingtarget.h"
#include "support/test_program.h"

namespace varno::superseded {

namespace pp = platform::print;

inline constexpr double kTol = 1e-6;
// The office printer: US Letter less 0.25 in at each side, 203.2 x 266.7 mm printable.
inline constexpr double kPrintableWidth = 203.2;
inline constexpr double kPrintableHeight = 266.7;
// The factors of the portrait design frame (212 x 273 mm) on that area, and the font factor.
inline constexpr double kXf = kPrintableWidth / 212;
inline constexpr double kYf = kPrintableHeight / 273;
inline constexpr double kFf = kXf < kYf ? kXf : kYf;

inline bool Near(double a, double b, double tol = superseded::kTol) { return std::abs(a - b) < tol; }

// A printer that fails when the first box is drawn.
class FailingTarget : public pp::RecordingTarget {
 protected:
  void OnDraw(const pp::DrawOp& op) override {
    if (op.kind == pp::OpKind::Box) throw platform::RuntimeError(482, "Printer error");
    RecordingTarget::OnDraw(op);
  }
};

// Lookups on a recorded page, at page positions (design positions after the factors).
struct Recorded {
  const pp::RecordingTarget& target;

  const pp::DrawOp& Text(const std::string& text) const {
    const pp::DrawOp* op = target.FindText(text);
    if (op == nullptr) throw std::runtime_error("not printed: " + text);
    return *op;
  }
  const pp::DrawOp* Shape(pp::OpKind kind, double x1, double y1, double x2, double y2) const {
    for (const pp::DrawOp* op : target.OpsOfKind(kind)) {
      if (Near(op->x, x1) && Near(op->y, y1) && Near(op->x2, x2) && Near(op->y2, y2)) return op;
    }
    return nullptr;
  }
  bool HasLine(double x1, double y1, double x2, double y2) const {
    return Shape(pp::OpKind::Line, x1, y1, x2, y2) != nullptr;
  }
  bool HasBox(double x1, double y1, double x2, double y2) const {
    return Shape(pp::OpKind::Box, x1, y1, x2, y2) != nullptr;
  }
  bool Crossed(double x1, double y1, double x2, double y2) const {
    return HasLine(x1, y1, x2, y2) && HasLine(x1, y2, x2, y1);
  }
  int Diagonals() const {
    const auto lines = target.OpsOfKind(pp::OpKind::Line);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const pp::DrawOp* op) {
      return !Near(op->x, op->x2) && !Near(op->y, op->y2);
    }));
  }
  int TurnedTexts() const {
    const auto texts = target.TextOps();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [](const pp::DrawOp* op) { return !Near(op->angle, 0); }));
  }
};

// A started corporate program and a recording printer; every page test ends without a box left
// unanswered or unexpected.
class StartedProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }

  varno::testing::TestProgram t;
  pp::RecordingTarget target;
};

// The same with a department ID on page 1, and the factors of a recording target's printable area
// against the portrait design frame.
class OlderPageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D07654321");
  }
  static double Fx(const pp::RecordingTarget& r) { return std::min(1.0, r.ScaleWidth() / 212); }
  static double Fy(const pp::RecordingTarget& r) { return std::min(1.0, r.ScaleHeight() / 273); }
};

}  // namespace varno::superseded
