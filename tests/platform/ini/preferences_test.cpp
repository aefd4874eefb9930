#include "platform/ini/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace platform::ini {
namespace {

TEST(SettlePreferencesPathTest, EnvironmentOverridesTheBuiltInName) {
  struct Case {
    const char* builtIn;
    const char* environmentValue;
    const char* expected;
  };
  const Case cases[] = {
      {"VARNOQAX.INI", "", "/cfg/varno/VARNOQAX.INI"},
      {"VARNO97I.INI", "", "/cfg/varno/VARNO97I.INI"},
      {"VARNOQAX.INI", "   ", "/cfg/varno/VARNOQAX.INI"},         // blanks only: built-in name
      {"VARNOQAX.INI", "  other.ini  ", "/cfg/varno/other.ini"},  // trimmed, letter case kept
      {"VARNOQAX.INI", " /data/My Prefs/p.ini ", "/data/My Prefs/p.ini"},
      {"VARNOQAX.INI", "C:\\Prefs\\P.INI", "C:/Prefs/P.INI"},  // "\" separators accepted
      {"VARNO97I.INI", "sub/p.ini", "sub/p.ini"},
  };
  for (const Case& c : cases) {
    std::string asked;
    EnvironmentLookup lookup = [&](std::string_view name) {
      asked = name;
      return std::string(c.environmentValue);
    };
    EXPECT_EQ(SettlePreferencesPath(c.builtIn, lookup, "/cfg/varno"), c.expected) << c.environmentValue;
    EXPECT_EQ(asked, c.builtIn);
  }
  EXPECT_EQ(SettlePreferencesPath("VARNOQAX.INI", nullptr, "/cfg/varno/"), "/cfg/varno/VARNOQAX.INI");
}

class PreferencesFileTest : public ::testing::Test {
 protected:
  initest::TempFolder folder_;
  std::map<std::string, std::string> environment_;
  int lookups_ = 0;
  int folderQueries_ = 0;
  PreferencesFile preferences_{"VARNOQAX.INI",
                               [this](std::string_view name) {
                                 ++lookups_;
                                 auto it = environment_.find(std::string(name));
                                 return it == environment_.end() ? std::string() : it->second;
                               },
                               std::function<std::string()>([this] {
                                 ++folderQueries_;
                                 return folder_.Path();
                               })};
};

TEST_F(PreferencesFileTest, NameIsSettledAtTheFirstUseAndKept) {
  EXPECT_EQ(lookups_, 0);
  EXPECT_EQ(folderQueries_, 0);
  environment_["VARNOQAX.INI"] = folder_.File("first.ini");
  ASSERT_EQ(preferences_.WriteIniValue("PELVAR2025", "PREPARER", "Ann"), 1);
  environment_["VARNOQAX.INI"] = folder_.File("second.ini");
  std::string out;
  EXPECT_EQ(preferences_.ReadIniValue("PELVAR2025", "PREPARER", out), 3);
  EXPECT_EQ(out, "Ann");
  EXPECT_EQ(preferences_.IniFileName(), folder_.File("first.ini"));
  EXPECT_EQ(lookups_, 1);
  EXPECT_EQ(initest::ReadBytes(folder_.File("first.ini")), "[PELVAR2025]\r\nPREPARER=Ann\r\n");
}

TEST_F(PreferencesFileTest, BuiltInNameLivesInTheSettingsFolder) {
  EXPECT_TRUE(preferences_.Write("FILESOPENED2025", "FILE1", "/r/a.c25"));
  EXPECT_EQ(preferences_.IniFileName(), folder_.File("VARNOQAX.INI"));
  EXPECT_EQ(preferences_.Read("filesopened2025", "file1"), "/r/a.c25");
  EXPECT_EQ(folderQueries_, 1);
}

TEST_F(PreferencesFileTest, FreshNameReadSettlesOnEveryCall) {
  ProfileFile(folder_.File("a.ini")).Write("PELVAR2025", "PREPARER", "from a");
  ProfileFile(folder_.File("b.ini")).Write("PELVAR2025", "PREPARER", "from b");
  environment_["VARNOQAX.INI"] = folder_.File("a.ini");
  std::string out;
  EXPECT_GT(preferences_.ReadIniValue("PELVAR2025", "PREPARER", out), 0);
  EXPECT_EQ(out, "from a");
  environment_["VARNOQAX.INI"] = folder_.File("b.ini");
  EXPECT_GT(preferences_.ReadIniValueFreshName("PELVAR2025", "PREPARER", out), 0);
  EXPECT_EQ(out, "from b");
  // The fresh name is the run's name from then on.
  EXPECT_GT(preferences_.ReadIniValue("PELVAR2025", "PREPARER", out), 0);
  EXPECT_EQ(out, "from b");
  environment_.clear();
  EXPECT_EQ(preferences_.ReadIniValueFreshName("PELVAR2025", "PREPARER", out), 0);
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace platform::ini

namespace platform::ini {
namespace {

// A preferences file named from the environment may be anything: a pipe or a device reads as a
// missing file, at once, and the reason is told once however many values are read.
TEST(PreferencesFileGuardTest, APipeNamedByTheEnvironmentReadsAsMissingAndIsToldOnce) {
  initest::TempFolder folder;
  const std::string pipe = folder.File("prefs.pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    PreferencesFile prefs(
        "VARNOQAX.INI", [&](std::string_view) { return path; }, folder.Path());
    std::vector<std::string> told;
    prefs.SetReport([&](const std::string& message) { told.push_back(message); });
    std::string value;
    EXPECT_EQ(prefs.ReadIniValue("PELVAR2025", "FILE1", value), 0);
    EXPECT_FALSE(prefs.Read("PELVAR2025", "FILE2"));
    EXPECT_FALSE(prefs.Write("PELVAR2025", "FILE1", "x"));
    EXPECT_EQ(told, (std::vector<std::string>{"The preferences file was not read: " + path +
                                              " is not a regular file (a folder, a device or a pipe)"}));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace platform::ini
