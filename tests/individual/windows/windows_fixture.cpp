/*
 * Starts the individual program for each window test, with its settings file written before the
 * start, and afterwards fails the test if a dialog came unexpectedly or a queued answer was never
 * used.
 */
#include "windows_fixture.h"

#include <string>

#include "shell/developer_settings.h"
#include "shell/main_window.h"

namespace varno::individual::windowstest {

WindowsTest::WindowsTest() {
  mirest_.programFolder().Write(kDeveloperSettingsFile, std::string("[") + kDeveloperSection + "]\r\n" +
                                                            kAccessWordKey + "=" + kTestWord + "\r\n");
  mirest_.Start();
  p().Return().ReturnChanged = false;
}

void WindowsTest::TearDown() {
  EXPECT_TRUE(dialogs().Unexpected().empty());
  EXPECT_EQ(dialogs().PendingAnswers(), 0);
}

void WindowsTest::ClickTab(int tab) { p().MainWindow().SSTab1.UserSelectTab(tab); }

}  // namespace varno::individual::windowstest
