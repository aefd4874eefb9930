#pragma once
// The individual edition's program, started, for the window tests: its Form 2 pages, location
// pages, SD-1 page and note windows, with the windows both editions share, under scripted dialogs,
// a manual clock and temporary folders. The program folder holds a developer settings file with a
// test access word.
#include <gtest/gtest.h>

#include "platform/ui/scripted_dialogs.h"
#include "shell/program.h"
#include "support/test_mirest.h"

namespace varno::individual::windowstest {

// The access word of the test's developer settings file.
inline constexpr char kTestWord[] = "marigold";

class WindowsTest : public ::testing::Test {
 protected:
  WindowsTest();
  void TearDown() override;

  Program& p() { return mirest_.program(); }
  platform::ui::ScriptedDialogs& dialogs() { return mirest_.dialogs(); }
  // Clicks a tab of the main window's tab strip, as the user does.
  void ClickTab(int tab);

 private:
  varno::testing::TestMirest mirest_;
};

}  // namespace varno::individual::windowstest
