#pragma once
// A started corporate program with a department ID, for the older page printers' tests, and the
// factors of the recording target's printable area against the portrait design frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "corporate/windows/frmPage1.h"
#include "platform/print/recordingtarget.h"
#include "support/test_program.h"

namespace varno::superseded {

class OlderPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D07654321");
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  static double Fx(const platform::print::RecordingTarget& r) { return std::min(1.0, r.ScaleWidth() / 212); }
  static double Fy(const platform::print::RecordingTarget& r) { return std::min(1.0, r.ScaleHeight() / 273); }

  testing::TestProgram t;
};

}  // namespace varno::superseded
