#pragma once
// A started corporate program and the return-level windows built on it by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corporate/windows/frmPage5.h"
#include "corporate/windows/frmPage6.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "corporate/windows/return_notes.h"
#include "platform/ui/controls.h"
#include "support/program_test.h"

namespace varno::corporate {

class ReturnWindowsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().ReturnChanged = false;
  }

  // One of the windows by its name; nullptr for a name that is none of them.
  std::unique_ptr<PageWindow> Make(const std::string& window) {
    Program& p = t.program();
    if (window == "frmPage5") return std::make_unique<frmPage5>(p);
    if (window == "frmPage6") return std::make_unique<frmPage6>(p);
    if (window == "frmSpecialInstructions") return std::make_unique<frmSpecialInstructions>(p);
    if (window == "frmNoteGeneral") return std::make_unique<frmNoteGeneral>(p);
    if (window == "frmNotePage5VIIIB") return std::make_unique<frmNotePage5VIIIB>(p);
    if (window == "frmNotePage5VIIIC") return std::make_unique<frmNotePage5VIIIC>(p);
    if (window == "frmDispo") return std::make_unique<frmDispo>(p);
    if (window == "Line14BalanceSheet") return std::make_unique<Line14BalanceSheet>(p);
    return nullptr;
  }

  // Loads and shows a window at a usual page size, so that its fields take the focus.
  static void ShowAt(PageWindow& w, double width = 12000, double height = 8670) {
    w.Show();
    w.Move(0, 0, width, height);
  }
};

}  // namespace varno::corporate
