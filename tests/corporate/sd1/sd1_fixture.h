#pragma once
// A started corporate program with the SD-1 page shown (the seventh tab) and an unchanged return.
#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmPage5.h"
#include "corporate/windows/frmPage6.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {

class Sd1Test : public testing::ProgramTest {
 protected:
  Sd1Test() : testing::ProgramTest(testing::LeftoverAnswers::kAllowed) {}
  static constexpr int kSd1Tab = 6;

  void SetUp() override {
    t.Start();
    t->MainWindow().SSTab1.UserSelectTab(kSd1Tab);
    t->Return().ReturnChanged = false;
  }

  frmPage5& page() { return frmPage5::Of(t.program()); }
  frmPage6& older() { return t->Windows().WindowAs<frmPage6>("frmPage6"); }
  platform::ui::Grid& grid() { return page().grdSD1; }
  // The cursor of the grid as "col,row".
  std::string Cursor() { return Cell(grid().ActiveCol(), grid().ActiveRow()); }
  static std::string Cell(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }
};

}  // namespace varno::corporate
