#include "platform/os/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "os_test_support.h"

namespace platform::os {
namespace {

namespace fs = std::filesystem;

TEST(FoldersTest, ProgramFolderIsTheExecutablesFolder) {
  EXPECT_EQ(fs::weakly_canonical(ProgramFolder()), fs::weakly_canonical(VARNO_BIN_DIR));
}

TEST(FoldersTest, SettingsFolderFollowsXdgAndIsCreated) {
  ostest::TempFolder folder;
  struct Case {
    std::optional<std::string> xdg;
    std::string home;
    std::string expected;
  };
  const Case cases[] = {
      {folder.File("config"), folder.File("home1"), folder.File("config/varno")},
      {std::nullopt, folder.File("home2"), folder.File("home2/.config/varno")},
      {std::string(""), folder.File("home3"), folder.File("home3/.config/varno")},
      {std::string("relative/config"), folder.File("home4"), folder.File("home4/.config/varno")},
  };
  for (const Case& c : cases) {
    ostest::ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ostest::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(SettingsFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    struct stat st {};
    ASSERT_EQ(::stat(c.expected.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "settings folder open to others: " << c.expected;
  }
  EXPECT_FALSE(fs::exists("relative"));
}

TEST(FoldersTest, StoredPathsAcceptBothSeparators) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  const Case cases[] = {
      {"/opt/varno", "Mirest", "/opt/varno/Mirest"},
      {"/opt/varno/", "Mirest", "/opt/varno/Mirest"},
      {"/opt/varno", "\\Mirest", "/opt/varno/Mirest"},
      {"\\data\\returns\\", "ACME.C25", "/data/returns/ACME.C25"},
      {"/", "VARNO25.int", "/VARNO25.int"},
      {"", "VARNO25.int", "VARNO25.int"},
      {"/opt/varno", "help\\taborn.html", "/opt/varno/help/taborn.html"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
  }
  EXPECT_EQ(NativePath("\\home\\ann\\2025\\ACME.C25"), "/home/ann/2025/ACME.C25");
  EXPECT_EQ(NativePath("/already/native"), "/already/native");
}

TEST(FoldersTest, FileExistsOpensForReading) {
  ostest::TempFolder folder;
  std::ofstream(folder.File("VARNO25.int")) << "\"Hello World 2025\"\r\n";
  fs::create_directory(folder.File("sub"));
  std::string withBackslashes = folder.Path() + "\\VARNO25.int";
  struct Case {
    std::string path;
    bool exists;
  };
  const Case cases[] = {
      {folder.File("VARNO25.int"), true},
      {withBackslashes, true},
      {folder.File("missing.int"), false},
      {folder.File("sub"), false},  // a folder is not a file
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
  }
}

}  // namespace
}  // namespace platform::os
