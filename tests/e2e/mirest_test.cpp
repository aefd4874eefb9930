// The individual edition is not part of this build: its program says so and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2e_support.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

TEST(MirestProgram, SaysTheEditionIsNotInstalledAndWritesNothing) {
  TempFolder settings, work;
  ProgramRun run = RunProgram("mirest", "caption\nquit\n", settings.Path(), work.Path());
  EXPECT_NE(run.exitCode, 0);
  ASSERT_EQ(run.Lines().size(), 1u) << run.output;
  EXPECT_EQ(run.Lines()[0], "mirest: the individual edition is not installed.");
  EXPECT_TRUE(std::filesystem::is_empty(settings.Path()));
  // The work folder holds only the runner's own script and output files.
  for (const auto& entry : std::filesystem::directory_iterator(work.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "script.txt" || name == "out.txt") << name;
  }
}

}  // namespace
}  // namespace varno::e2e
