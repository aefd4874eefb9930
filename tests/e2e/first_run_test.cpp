// Both programs on one desktop share the settings folder: started one after the other there, each
// has its own first run of the year, carries its own settings over and gets its own folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/edition.h"

namespace varno::e2e {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

struct EditionRun {
  const char* program;
  const Edition& edition;
  const char* lastYearsFolder;  // THISYEAR of last year's section in the edition's preferences
};

// The folders Default Directories shows after start-up, and whether the what's-new notes opened.
struct Started {
  std::string thisYear;
  std::string lastYear;
  bool notesShown = false;
};

Started Start(const EditionRun& edition, const fs::path& settings, const fs::path& work) {
  const std::string script = std::string("show\n") + kMarkerCommand +
                             "get frmDefaultDirectories.txtThisYear\n"
                             "get frmDefaultDirectories.txtLastYear\n"
                             "quit\n";
  const ProgramRun run = RunProgramOnSettings(edition.program, script, settings, work);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> lines = LinesAfterMarker(run);
  if (lines.size() < 2) {
    ADD_FAILURE() << run.output;
    return {};
  }
  return {lines[0], lines[1], run.output.find("[MODAL] frmRolloverNotes") != std::string::npos};
}

TEST(FirstRun, BothProgramsInOneSettingsFolderEachGetTheirOwnFolders) {
  const EditionRun taborn{"taborn", Edition::Corporate(), "/old/corporate"};
  const EditionRun mirest{"mirest", Edition::Individual(), "/old/individual"};
  const std::vector<std::vector<const EditionRun*>> orders = {{&taborn, &mirest}, {&mirest, &taborn}};
  for (const auto& order : orders) {
    SCOPED_TRACE(std::string(order[0]->program) + " first");
    TempFolder settings, work;
    const fs::path folder = settings.Path() / "varno";
    fs::create_directories(folder);
    for (const EditionRun* edition : order) {
      std::ofstream(folder / edition->edition.preferencesFileName, std::ios::binary)
          << "[DEFAULTDIRECTORIES2024]\r\nTHISYEAR=" << edition->lastYearsFolder << "\r\n";
    }
    const std::string documents = (work.Path() / "home" / "Documents").string();
    for (const EditionRun* edition : order) {
      SCOPED_TRACE(edition->program);
      const Started first = Start(*edition, settings.Path(), work.Path());
      EXPECT_EQ(first.thisYear, documents);
      EXPECT_EQ(first.lastYear, edition->lastYearsFolder);
      // Only the corporate edition shows the what's-new notes on its first run.
      EXPECT_EQ(first.notesShown, edition == &taborn);
    }
    EXPECT_TRUE(fs::exists(folder / "VARNO25.int"));
    EXPECT_TRUE(fs::exists(folder / "mirest" / "VARNO25.int"));
    // A later start of each finds its own marker: no notes, the folders as the first run set them.
    for (const EditionRun* edition : order) {
      SCOPED_TRACE(std::string(edition->program) + " again");
      const Started again = Start(*edition, settings.Path(), work.Path());
      EXPECT_EQ(again.thisYear, documents);
      EXPECT_EQ(again.lastYear, edition->lastYearsFolder);
      EXPECT_FALSE(again.notesShown);
    }
  }
}

}  // namespace
}  // namespace varno::e2e
