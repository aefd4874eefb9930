#pragma once
// What the tests of the individual edition's older pages share: a started individual program with
// a department ID and a business name on page 1 and a recording printer, the factors of a page's
// design frame on the printed page, and a table check of texts at their design places.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "individual/windows/frmPage1.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/textbox.h"
#include "superseded_test_support.h"
#include "support/test_mirest.h"

namespace varno::superseded {

inline constexpr double kMmPerPoint = 25.4 / 72;

struct Factors {
  double x, y, font;
};

// The factors of a design frame on a recorded page of the target: its printable width and height
// (millimetres), less a margin, against the frame, each at most 1.
inline Factors FactorsOn(const pp::RecordingTarget& target, int page, double frameWidth, double frameHeight,
                         double margin = 0) {
  const pp::PageInfo& info = target.Pages().at(static_cast<size_t>(page)).info;
  const pp::VirtualPrinter& sheet = target.Printer();
  const bool landscape = info.orientation == pp::vbPRORLandscape;
  const double offsetX = (landscape ? sheet.offsetYInches : sheet.offsetXInches) * 72;
  const double offsetY = (landscape ? sheet.offsetXInches : sheet.offsetYInches) * 72;
  const double width = (info.widthPt - 2 * offsetX) * kMmPerPoint - margin;
  const double height = (info.heightPt - 2 * offsetY) * kMmPerPoint - margin;
  const double fx = std::min(1.0, width / frameWidth), fy = std::min(1.0, height / frameHeight);
  return {fx, fy, std::min(fx, fy)};
}

// Where the routines that place text by its bottom meant the line to end: they take the text's
// height from the design y before the y factor.
inline double BottomOf(const pp::DrawOp& op, const Factors& f) { return op.y + op.heightPt * kMmPerPoint * f.y; }

// A text at its design place: from x, or centred between x and x2 as the routines centre (half the
// text's width taken from the middle before the x factor); its top at y, or its line
// ending at y (the routines that place text by its bottom). The size is in points on the page.
struct TextRegion {
  const char* text;
  double x;
  double y;
  double size;
  bool bold;
  double x2 = 0;        // > 0: centred between x and x2
  bool bottom = false;  // y is the bottom of the line
};

inline void ExpectTextRegions(const pp::RecordingTarget& target, std::span<const TextRegion> regions,
                              const Factors& f) {
  for (const TextRegion& r : regions) {
    SCOPED_TRACE(r.text);
    const pp::DrawOp* op = target.FindText(r.text);
    ASSERT_NE(op, nullptr);
    const double width = op->widthPt * kMmPerPoint;
    if (r.x2 > 0) {
      EXPECT_NEAR(op->x, ((r.x + r.x2) / 2 - width / 2) * f.x, 0.01);
    } else {
      EXPECT_NEAR(op->x, r.x * f.x, 0.01);
    }
    EXPECT_NEAR(r.bottom ? BottomOf(*op, f) : op->y, r.y * f.y, 0.01);
    EXPECT_NEAR(op->font.size, r.size, 0.01);
    EXPECT_EQ(op->font.bold, r.bold);
  }
}

// A started individual program with "CORNER BAKERY" and "P07654321" on page 1; no box may be left
// unanswered or come unexpected.
class IndividualPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    auto& page1 = individual::frmPage1::Of(t.program());
    page1.txtNameOfBusiness.SetText("CORNER BAKERY");
    page1.txtDepartmentIDNumber.SetText("P07654321");
  }
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }

  varno::testing::TestMirest t;
  pp::RecordingTarget target;
};

}  // namespace varno::superseded
