#include "platform/ini/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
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

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// While a hold lasts the file stays as it was and reads see what was written meanwhile; when the
// last hold ends, the file gets every write in one replacement. A hold without writes leaves the
// file alone.
TEST_F(PreferencesFileTest, HeldWritesReachTheFileOnceWhenTheLastHoldEnds) {
  ASSERT_TRUE(preferences_.Write("PELVAR2025", "PREPARER", "Ann"));
  const std::string path = preferences_.IniFileName();
  const std::string before = initest::ReadBytes(path);
  const ino_t inode = InodeOf(path);
  { PreferencesFile::Hold nothingWritten(preferences_); }
  EXPECT_EQ(InodeOf(path), inode);
  {
    PreferencesFile::Hold batch(preferences_);
    PreferencesFile::Hold inner(preferences_);
    for (int i = 1; i <= 5; ++i) {
      ASSERT_TRUE(preferences_.Write("FILESOPENED2025", "FILE1", "/r/" + std::to_string(i) + ".c25"));
    }
    EXPECT_TRUE(inner.End());
    std::string value;
    EXPECT_EQ(preferences_.ReadIniValue("FILESOPENED2025", "FILE1", value), 8);
    EXPECT_EQ(value, "/r/5.c25");
    EXPECT_EQ(preferences_.Read("PELVAR2025", "PREPARER"), "Ann");
    EXPECT_EQ(initest::ReadBytes(path), before);
    EXPECT_EQ(InodeOf(path), inode);
  }
  EXPECT_NE(InodeOf(path), inode);
  EXPECT_EQ(initest::ReadBytes(path), "[PELVAR2025]\r\nPREPARER=Ann\r\n[FILESOPENED2025]\r\nFILE1=/r/5.c25\r\n");
  EXPECT_EQ(initest::EntryCount(folder_.Path()), 1u);
}

// A file that cannot be written is told once per run, with the error number and the reason; the
// file stays as it was and no temporary file is left. Held writes fail when the hold ends.
TEST_F(PreferencesFileTest, SettingsThatCannotBeSavedAreToldOnceWithTheReason) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    int number;
    const char* reason;                               // found in the reason
    std::function<void(const fs::path& file)> spoil;  // after a first write that worked
  };
  const Case cases[] = {
      {"a full disk", 61, "Disk full (File too large)", nullptr},
      {"a settings folder that is gone", 53, "File not found (No such file or directory)",
       [](const fs::path& file) { fs::remove_all(file.parent_path()); }},
      {"a folder in place of the file", 75, "is not a regular file",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       }},
      {"a read-only settings folder", 70, "Permission denied (Permission denied)",
       [](const fs::path& file) {
         fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  for (const Case& c : cases) {
    if (c.number == 70 && ::geteuid() == 0) continue;  // folder permissions do not bind the super-user
    for (bool held : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (held ? ", held" : ""));
      initest::TempFolder folder;
      const fs::path file = fs::path(folder.Path()) / "settings" / "VARNOQAX.INI";
      fs::create_directories(file.parent_path());
      PreferencesFile prefs(
          "VARNOQAX.INI", [&](std::string_view) { return file.string(); }, folder.Path());
      prefs.SetReport([](const std::string&) {});
      std::vector<WriteFailure> told;
      prefs.SetWriteReport([&](const WriteFailure& failure) { told.push_back(failure); });
      ASSERT_TRUE(prefs.Write("PELVAR2025", "PREPARER", "Ann"));
      const std::string before = initest::ReadBytes(file.string());
      if (c.spoil) c.spoil(file);
      {
        initest::FileSizeLimit limit(c.spoil ? RLIM_INFINITY : 16);
        std::optional<PreferencesFile::Hold> hold;
        if (held) hold.emplace(prefs);
        const bool first = prefs.Write("PELVAR2025", "COMPANY", "Smith and Company");
        const bool second = prefs.Write("FILESOPENED2025", "FILE1", "/r/a.c25");
        // Held writes go into the copy, unless the file could not even be read.
        EXPECT_EQ(first && second, held && c.number != 75);
        // The end of the hold writes what it held; nothing was held of a file that was not read.
        if (hold) {
          EXPECT_EQ(hold->End(), c.number == 75);
        }
        EXPECT_FALSE(prefs.Write("PELVAR2025", "CITY", "Springfield"));
      }
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].path, file.string());
      EXPECT_EQ(told[0].number, c.number);
      EXPECT_NE(told[0].reason.find(c.reason), std::string::npos) << told[0].reason;
      std::error_code ec;
      fs::permissions(file.parent_path(), fs::perms::owner_all, ec);
      if (fs::is_regular_file(file)) {
        EXPECT_EQ(initest::ReadBytes(file.string()), before);
      }
      if (fs::is_directory(file.parent_path())) {
        EXPECT_EQ(initest::EntryCount(file.parent_path().string()), 1u);
      }
    }
  }
}

// A hold ended by an error on its way out writes the file; a failure then is told at the next
// write, not while the error leaves.
TEST_F(PreferencesFileTest, AFailureWhileAnErrorLeavesIsToldAtTheNextWrite) {
  std::vector<WriteFailure> told;
  preferences_.SetWriteReport([&](const WriteFailure& failure) { told.push_back(failure); });
  ASSERT_TRUE(preferences_.Write("PELVAR2025", "PREPARER", "Ann"));
  try {
    initest::FileSizeLimit limit(16);
    PreferencesFile::Hold batch(preferences_);
    ASSERT_TRUE(preferences_.Write("FILESOPENED2025", "FILE1", "/r/a.c25"));
    throw std::runtime_error("the batch failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(preferences_.Read("FILESOPENED2025", "FILE1"), std::nullopt);
  ASSERT_TRUE(preferences_.Write("PELVAR2025", "COMPANY", "Smith"));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].number, 61);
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
