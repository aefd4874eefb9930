#pragma once
// A started corporate program with a Form 4A and a Forms 4B and 4C window of its own, loaded and
// shown at a usual page size, on an unchanged return.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corporate/windows/frm4A.h"
#include "corporate/windows/frm4B4C.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {

class Forms4Test : public testing::ProgramTest {
 protected:
  void SetUp() override {
    t.Start();
    // The one-time double-quote warning belongs to the data-entry helpers, not to these windows.
    t->Session.doubleQuoteWarningShown = true;
    Rebuild();
  }

  // Fresh windows with their design values, shown, on an unchanged return.
  void Rebuild() {
    a4.reset();
    b4.reset();
    a4 = std::make_unique<frm4A>(t.program());
    b4 = std::make_unique<frm4B4C>(t.program());
    for (PageWindow* w : {static_cast<PageWindow*>(a4.get()), static_cast<PageWindow*>(b4.get())}) {
      w->Show();
      w->Move(0, 0, 12000, 8670);
    }
    t->Return().ReturnChanged = false;
    t->Return().TrackingEnabled = true;
  }

  PageWindow& Window(const std::string& name) {
    if (name == "frm4A") return *a4;
    return *b4;
  }

  // Types a text into a cell and ends the edit as leaving the cell does (the grid's Change runs).
  static void TypeInto(platform::ui::Grid& g, int col, int row, const std::string& text) {
    ASSERT_TRUE(g.UserTypeIntoCell(col, row, text)) << col << "," << row;
    g.SetEditMode(false);
  }
  static std::string Cursor(const platform::ui::Grid& g) {
    return std::to_string(g.ActiveCol()) + "," + std::to_string(g.ActiveRow());
  }

  std::unique_ptr<frm4A> a4;
  std::unique_ptr<frm4B4C> b4;
};

}  // namespace varno::corporate
