/*
 * Starts the program afresh for each test and gives short ways to reach the page, the question 8
 * grid window and the stored values. The readers ask the return for its shown location at each
 * call, so after a switch of location they answer for the new one.
 */
#pragma once
// A started corporate program with location page 2 shown (the sixth tab) and an unchanged return.
#include <gtest/gtest.h>

#include <string>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage4.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {

class Page4Test : public testing::ProgramTest {
 protected:
  Page4Test() : testing::ProgramTest(testing::LeftoverAnswers::kAllowed) {}
  void SetUp() override {
    t.Start();
    // Tabs count from 0, so 5 is the sixth.
    t->MainWindow().SSTab1.UserSelectTab(5);
    // Cleared last, so that a mark left by the start or the tab change is not taken for an edit by
    // the test.
    t->Return().ReturnChanged = false;
  }

  frmPage4& page() { return corporate::frmPage4::Of(t.program()); }
  frmOtherPersonalPropertyGrid& grid8() { return corporate::frmOtherPersonalPropertyGrid::Of(t.program()); }
  clsLocation& shown() { return t->Return().ShownLocation(); }
  std::string Stored(const std::string& name) { return shown().Get(name).ToText(); }
  std::string StoredCell(const std::string& grid, int col, int row) { return shown().GetCell(grid, col, row).ToText(); }
  // The cursor of a grid as "col,row".
  static std::string Cursor(const platform::ui::Grid& g) {
    return std::to_string(g.ActiveCol()) + "," + std::to_string(g.ActiveRow());
  }
};

}  // namespace varno::corporate
