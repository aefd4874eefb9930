#pragma once
// A small headless program for the ui tests: an application with scripted dialogs and a manual
// clock, an event log, and a window with one control of each common kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/scripted_dialogs.h"

namespace platform::ui::testing {

// A window with one control of each common kind. Build order = tab order.
struct EntryForm : Form {
  explicit EntryForm(Application& app, std::string name = "frmEntry") : Form(app, std::move(name)) {
    SetBorderStyle(vbFixedDialog);
    Move(0, 0, 9000, 7000);
    cbo.AddItem("Yes");
    cbo.AddItem("No");
    lst.AddItem("alpha");
    lst.AddItem("beta");
    lst.AddItem("gamma");
    vs.SetMax(100);
    tab.SetTabs(4);
    cmdOK.SetCaption("&OK");
    cmdCancel.SetCaption("Cancel");
  }
  Frame Frame1{*this, "Frame1"};
  TextBox txt1{*this, "txt1"};
  TextBox txt2{*this, "txt2"};
  TextBox txtInFrame{Frame1, "txtInFrame"};
  CheckBox chk{*this, "chk"};
  OptionButton optA{*this, "optA"};
  OptionButton optB{*this, "optB"};
  OptionButton optC{Frame1, "optC"};
  OptionButton optD{Frame1, "optD"};
  ComboBox cbo{*this, "cbo"};
  ListBox lst{*this, "lst"};
  VScrollBar vs{*this, "vs"};
  CommandButton cmdOK{*this, "cmdOK"};
  CommandButton cmdCancel{*this, "cmdCancel"};
  Label lbl{*this, "lbl"};
  SSTab tab{*this, "tab"};
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() { app.SetTitle("Personal Property Tax - 2025"); }
  void TearDown() override { EXPECT_TRUE(dialogs.Unexpected().empty()) << dialogs.Unexpected().front(); }

  void Log(std::string entry) { log.push_back(std::move(entry)); }

  // Logs the common events of a control as "name.Event".
  void Watch(Control& c) {
    const std::string n = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    c.GotFocus.connect([this, n] { Log(n + ".GotFocus"); });
    c.LostFocus.connect([this, n] { Log(n + ".LostFocus"); });
    c.Validate.connect([this, n](bool&) { Log(n + ".Validate"); });
    c.Click.connect([this, n] { Log(n + ".Click"); });
    c.Change.connect([this, n] { Log(n + ".Change"); });
    c.KeyDown.connect([this, n](int& k, int) { Log(n + ".KeyDown(" + std::to_string(k) + ")"); });
    c.KeyPress.connect([this, n](int& k) { Log(n + ".KeyPress(" + std::to_string(k) + ")"); });
    c.KeyUp.connect([this, n](int& k, int) { Log(n + ".KeyUp(" + std::to_string(k) + ")"); });
  }
  void WatchAll(Form& f) {
    for (Control* c : f.Controls()) Watch(*c);
  }

  ScriptedDialogs dialogs;
  ManualClock clock;
  Application app{&dialogs, &clock};
  std::vector<std::string> log;
};

using EventLog = std::vector<std::string>;

}  // namespace platform::ui::testing
