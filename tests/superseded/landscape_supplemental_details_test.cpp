// The older landscape supplemental details page: it draws its fixed upper part in landscape and
// stops with "Object required" at the first field it reads, before any amount.
#include "superseded/landscape_supplemental_details.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage5.h"
#include "platform/basic/errors.h"
#include "platform/print/recordingtarget.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

TEST(LandscapeSupplementalDetails, DrawsTheFixedPartThenStopsAtTheFirstField) {
  testing::TestProgram t;
  t.Start();
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D07654321");
  corporate::frmPage5::Of(t.program()).grdSD1.SetText(2, 3, "7,777");
  pp::RecordingTarget target;
  try {
    PrintSupplementalDetailsLandscape(t.program(), target);
    FAIL() << "the page read its first field without failing";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number, platform::kErrObjectRequired);
  }
  ASSERT_EQ(target.Pages().size(), 1u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  const double fx = std::min(1.0, target.ScaleWidth() / 276), fy = std::min(1.0, target.ScaleHeight() / 212);
  const double f = std::min(fx, fy);
  struct Region {
    const char* text;
    double y;  // design top
    double size;
    bool bold;
  };
  const Region regions[] = {
      {"Varevava", 4.5, 10.54 * f, false},
      {"FORM SD1", 19.5, 12.4 * f, false},
      {"Department ID#  D07654321", 26.5, 12.4 * f, false},
      {"Business Personal Property Return", 4.5, 9.92 * f, true},
      {"SUPPLEMENTAL DETAILS", 8.5, 12.4 * f, true},
      {"Please read the Form 1 instructions before filing out this form.", 13, 9.3 * f, true},
      {"Transfers OUT& DISPOSALS", 17, 10.54 * f, false},
      {"During period", 21, 10.54 * f, false},
      {"1. Inventory", 37, 9.3 * f, false},
      {"(Registered)", -1, 9.3 * f, false},
      {"12. Exempt Personal Property", 124.5, 9.3 * f, false},
      {"   *See Below", 127.5, 9.3 * f, false},
  };
  for (const Region& r : regions) {
    SCOPED_TRACE(r.text);
    const pp::DrawOp* op = target.FindText(r.text);
    ASSERT_NE(op, nullptr);
    if (r.y >= 0) {
      EXPECT_NEAR(op->y, r.y * fy, 0.01);
    }
    EXPECT_NEAR(op->font.size, r.size, 0.01);
    EXPECT_EQ(op->font.bold, r.bold);
  }
  EXPECT_NEAR(target.FindText("1. Inventory")->x, 5 * fx, 0.01);
  EXPECT_EQ(target.FindAllText("Within").size(), 5u);
  // Grey period cells and within-Varevava columns; no amount, and the target left bold.
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                          [](const pp::DrawOp* op) { return op->filled && op->fillColor == pp::RGB(220, 220, 220); }),
            7);
  EXPECT_EQ(target.FindText("7,777"), nullptr);
  EXPECT_TRUE(target.FontBold());
  EXPECT_NEAR(target.FontSize(), 12.4 * f, 0.01);
  // The grey is drawn before the department ID, which it would otherwise hide in part.
  EXPECT_FALSE(testing::FilledOverAfterwards(target, *target.FindText("Department ID#  D07654321")));
}

}  // namespace
}  // namespace varno::superseded
