// The older page-3 window and the test buttons through the real programs' text front ends, as a
// developer reaches them after the access word: the older window's totals follow typed amounts,
// and "Create Files" writes its numbered returns into a chosen folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/developer_mode_support.h"
#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

// Page 1's developer prompt answered with the access word; "--" marks where the lines of interest
// begin (its answer is an unknown-command error).
std::string OpenDeveloperMode() { return OpenDeveloperModeScript() + kMarkerCommand; }

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(DeveloperToolsReveal, TheOlderPage3WindowsTotalsFollowTypedAmounts) {
  TempFolder settings, work;
  const std::string script = OpenDeveloperMode() +
                             "reveal frmPage3Old\n"
                             "reveal frmPage3Old.grdTools\n"
                             "reveal frmPage3Old.lblTotalTools\n"
                             "cell frmPage3Old.grdTools 2 1 1200\n"
                             "get frmPage3Old.lblTotalTools\n"
                             "cell frmPage3Old.grdTools 4 3 2500\n"
                             "get frmPage3Old.lblTotalTools\n"
                             "quit\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> after = LinesAfterMarker(run);
  ASSERT_GE(after.size(), 4u) << run.output;
  EXPECT_EQ(after[0], "revealed frmPage3Old");
  EXPECT_TRUE(run.HasLine("1,200")) << run.output;
  EXPECT_TRUE(run.HasLine("3,700")) << run.output;
}

TEST(DeveloperToolsReveal, WithoutTheWordTheOlderWindowStaysOutOfReach) {
  TempFolder settings, work;
  ProgramRun run = RunProgram("taborn", "reveal frmPage3Old\nreveal frmPage1.cmdTestIO(1)\nquit\n", settings.Path(),
                              work.Path(), {"error: the developer mode is off"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.HasLine("revealed frmPage3Old")) << run.output;
  EXPECT_TRUE(run.HasLine("error: the developer mode is off")) << run.output;
}

// In both programs: "Create Files" asked for three files writes them beside the chosen name.
TEST(DeveloperToolsReveal, CreateFilesWritesNumberedReturnsIntoTheChosenFolder) {
  struct Case {
    const char* program;
    const char* extension;
  };
  for (const Case& c : {Case{"taborn", "C25"}, Case{"mirest", "I25"}}) {
    SCOPED_TRACE(c.program);
    TempFolder settings, work, returns;
    const std::string ext = c.extension;
    const std::string script = OpenDeveloperMode() +
                               "reveal frmPage1.cmdTestIO(1)\n"
                               "click frmPage1.cmdTestIO(1)\n"
                               "answer 3\n"
                               "answer " +
                               (returns.Path() / ("client." + ext)).string() + "\n" +
                               "prop frmPage1.cmdTestIO(1) Caption\n"
                               "quit\n";
    ProgramRun run = RunProgram(c.program, script, settings.Path(), work.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FilesIn(returns.Path()), (std::set<std::string>{"client1." + ext, "client12." + ext, "client123." + ext}))
        << run.output;
    EXPECT_TRUE(run.HasLine("Create Files 3")) << run.output;
  }
}

// The individual program's locations menu stays hidden; revealed, its Add lists the new location.
TEST(DeveloperToolsReveal, TheIndividualLocationsMenuAddsALocationOnceRevealed) {
  TempFolder settings, work;
  const std::string script = OpenDeveloperMode() +
                             "reveal menu Additional Locations > Add\n"
                             "menu Additional Locations > Add\n"
                             "answer Warehouse\n"
                             "reveal menu Additional Locations > Display/Change\n"
                             "menu Additional Locations > Display/Change\n"
                             "quit\n";
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> after = LinesAfterMarker(run);
  ASSERT_FALSE(after.empty()) << run.output;
  EXPECT_EQ(after[0], "revealed mdiMain.mnuAddLocation");
  bool listed = false;
  for (const std::string& line : after) listed = listed || line.find("Warehouse") != std::string::npos;
  EXPECT_TRUE(listed) << run.output;
}

}  // namespace
}  // namespace varno::e2e
