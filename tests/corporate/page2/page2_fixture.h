/*
 * Starts the program, selects the tab at index 1 and checks that page 2 is visible before each
 * test body runs. ReturnChanged is cleared last, so a test that later finds it set knows its own
 * actions did that. The accessors look up the page and the shown location at each call.
 */
#pragma once
// A started corporate program with page 2 in front, as a user sees it after clicking its tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmPage2.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {

class Page2Test : public testing::ProgramTest {
 protected:
  void SetUp() override {
    t.Start();
    t->MainWindow().SSTab1.SetTab(1);
    ASSERT_TRUE(page().Visible());
    t->Return().ReturnChanged = false;
  }

  frmPage2& page() { return t->Windows().WindowAs<frmPage2>("frmPage2"); }
  clsLocation& shownLocation() { return t->Return().ShownLocation(); }
  std::string PathOf(const std::string& name) { return t.programFolder().Str() + "/" + name; }

  static std::vector<std::string> ListOf(const platform::ui::ComboBox& box) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(box.ListCount()));
    for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
    return items;
  }
};

}  // namespace varno::corporate
