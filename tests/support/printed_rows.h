#pragma once
// The printer tests' table of printed texts: each row a text a page must carry, where it starts,
// its size and weight, checked against the operations a recording target kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/print/recordingtarget.h"

namespace varno::testing {

struct PrintedRow {
  std::string text;
  double x;     // the target's millimetres; < 0: the text follows another on its line, its x is not fixed
  double y;     // the target's millimetres; < 0: running text, its height is not fixed
  double size;  // points; < 0: not checked
  bool bold;
  std::optional<bool> italic = {};  // checked when given
};

// What every row of a table is checked for besides its place, size and weight.
struct RowChecks {
  double yTolerance = 1e-6;
  bool arial = false;        // printed in Arial
  bool transparent = false;  // printed without a background
  bool upright = false;      // not italic
  double xTolerance = 1e-6;
  double sizeTolerance = 1e-6;
};

// Each row's text is printed, starting at its x (and y, when fixed), in its size and weight.
inline void ExpectPrintedRows(const platform::print::RecordingTarget& target, std::span<const PrintedRow> rows,
                              const RowChecks& checks = {}) {
  for (const PrintedRow& r : rows) {
    SCOPED_TRACE(r.text);
    const platform::print::DrawOp* op = target.FindText(r.text);
    ASSERT_NE(op, nullptr);
    if (r.x >= 0) {
      EXPECT_NEAR(op->x, r.x, checks.xTolerance);
    }
    if (r.y >= 0) {
      EXPECT_NEAR(op->y, r.y, checks.yTolerance);
    }
    if (r.size >= 0) {
      EXPECT_NEAR(op->font.size, r.size, checks.sizeTolerance);
    }
    EXPECT_EQ(op->font.bold, r.bold);
    if (r.italic) {
      EXPECT_EQ(op->font.italic, *r.italic);
    }
    if (checks.arial) {
      EXPECT_EQ(op->font.name, "Arial");
    }
    if (checks.transparent) {
      EXPECT_TRUE(op->transparent);
    }
    if (checks.upright) {
      EXPECT_FALSE(op->font.italic);
    }
  }
}

// Whether a filled box drawn after `text` on its page covers part of it (a text under a fill is
// hidden on paper even though it is in the drawing).
inline bool FilledOverAfterwards(const platform::print::RecordingTarget& target, const platform::print::DrawOp& text) {
  constexpr double kMmPerPoint = 25.4 / 72;
  const std::vector<platform::print::DrawOp>& ops = target.Pages().at(static_cast<size_t>(text.page)).ops;
  bool after = false;
  for (const platform::print::DrawOp& op : ops) {
    if (&op == &text) {
      after = true;
      continue;
    }
    if (!after || op.kind != platform::print::OpKind::Box || !op.filled) continue;
    const double left = std::min(op.x, op.x2), right = std::max(op.x, op.x2);
    const double top = std::min(op.y, op.y2), bottom = std::max(op.y, op.y2);
    if (left < text.x + text.widthPt * kMmPerPoint && text.x < right && top < text.y + text.heightPt * kMmPerPoint &&
        text.y < bottom) {
      return true;
    }
  }
  return false;
}

}  // namespace varno::testing
