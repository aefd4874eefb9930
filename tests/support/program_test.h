#pragma once
// The fixture most corporate tests start from: a headless program, started before each test, and
// after it the check that no message box came unasked and, unless the fixture allows otherwise,
// that the test used every answer it scripted.
#include <gtest/gtest.h>

#include "support/test_program.h"

namespace varno::testing {

// Whether scripted answers may be left unused when a test ends.
enum class LeftoverAnswers { kFail, kAllowed };

class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(LeftoverAnswers leftovers = LeftoverAnswers::kFail) : leftovers_(leftovers) {}

  void SetUp() override { t.Start(); }
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    if (leftovers_ == LeftoverAnswers::kFail) {
      EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
    }
  }

  TestProgram t;

 private:
  LeftoverAnswers leftovers_;
};

}  // namespace varno::testing
