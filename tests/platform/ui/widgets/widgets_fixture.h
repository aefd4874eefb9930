#pragma once
// A headless window with the widget controls, an application with scripted dialogs, and an event
// log, for the control tests of this folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/textwrap.h"

namespace platform::ui::widgets_test {

using EventLog = std::vector<std::string>;

// Tab order = build order: txtFirst, grd, msk, rtb, txtLast.
struct WidgetForm : Form {
  explicit WidgetForm(Application& app) : Form(app, "frmWidgets") {
    SetBorderStyle(vbFixedDialog);
    Move(0, 0, 12000, 9000);
    grd.SetMaxCols(9);
    grd.SetMaxRows(10);
    grd.SetDisplayRowHeaders(false);
    grd.SetDisplayColHeaders(false);
    grd.SetNumberCells(2, 2, 9, 10, NumberCellType{0, 99999999999.0, true, 0});
    grd.SetLocked(1, 1, 9, 1, true);  // the heading row
    grd.SetText(1, 1, "Year Aquired");
  }
  TextBox txtFirst{*this, "txtFirst"};
  Grid grd{*this, "grd"};
  MaskEdBox msk{*this, "msk"};
  RichTextBox rtb{*this, "rtb"};
  TextBox txtLast{*this, "txtLast"};
};

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    app.SetTitle("Personal Property Tax - 2025");
    form.Show();
  }
  void TearDown() override { EXPECT_TRUE(dialogs.Unexpected().empty()) << dialogs.Unexpected().front(); }
  void Log(std::string entry) { log.push_back(std::move(entry)); }
  static std::string Cell(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }

  // Logs the grid's own events.
  void WatchGrid(Grid& g) {
    g.Change.connect([this](int c, int r) { Log("Change(" + Cell(c, r) + ")"); });
    g.Click.connect([this](int c, int r) { Log("Click(" + Cell(c, r) + ")"); });
    g.LeaveCell.connect([this](int c, int r, int nc, int nr, bool&) {
      Log("LeaveCell(" + Cell(c, r) + "->" + Cell(nc, nr) + ")");
    });
    g.LostFocus.connect([this] { Log("LostFocus"); });
    g.Advance.connect([this](bool forward) { Log(forward ? "Advance(next)" : "Advance(previous)"); });
  }

  ScriptedDialogs dialogs;
  ManualClock clock;
  Application app{&dialogs, &clock};
  WidgetForm form{app};
  EventLog log;
};

}  // namespace platform::ui::widgets_test
