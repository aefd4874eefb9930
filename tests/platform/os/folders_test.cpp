/*
 * Checks which folders the program uses for itself, its settings and the user's documents, and how
 * stored paths with either separator are joined, converted and opened. The settings and documents
 * lookups depend on HOME and XDG_CONFIG_HOME and create what is missing, so the tests point both
 * variables into a temporary folder before the call. The table cases there use a new home each,
 * since a folder made by an earlier case would hide a failure to create it.
 */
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
  // Both sides are resolved first, so a build folder reached through a symbolic link still
  // compares equal.
  EXPECT_EQ(fs::weakly_canonical(ProgramFolder()), fs::weakly_canonical(VARNO_BIN_DIR));
}

TEST(FoldersTest, SettingsFolderFollowsXdgAndIsCreated) {
  ostest::TempFolder folder;
  struct Case {
    std::optional<std::string> xdg;
    std::string home;
    std::string expected;
  };
  // An unset, an empty and a relative XDG_CONFIG_HOME all fall back to .config below HOME; only an
  // absolute one is followed, and then home1 plays no part.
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
    // The mask keeps the group and other bits: mode 0700 gives 0, while 0755 would leave 055 and
    // fail.
    EXPECT_EQ(st.st_mode & 077, 0u) << "settings folder open to others: " << c.expected;
  }
  // The relative value must not have made a folder below the current directory either.
  EXPECT_FALSE(fs::exists("relative"));
}

// The documents folder as the desktop names it: the user-dirs file's XDG_DOCUMENTS_DIR line, else
// ~/Documents; created when missing. The test's own HOME and XDG_CONFIG_HOME keep it away from the
// real home.
TEST(FoldersTest, DocumentsFolderFollowsTheUserDirsFileAndIsCreated) {
  ostest::TempFolder folder;
  struct Case {
    const char* name;
    std::optional<std::string> userDirs;  // the file's text; nullopt: no file
    std::string expected;                 // below the case's home
  };
  // An "@" stands for the case's home, whose path is known only at run time. The "later line wins"
  // text also ends in CR LF, so the CR must not become part of the folder name.
  const Case cases[] = {
      {"no file", std::nullopt, "Documents"},
      {"file without the line", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "Documents"},
      {"home form", "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "Dokumente"},
      {"absolute path", "XDG_DOCUMENTS_DIR=\"@/elsewhere/papers\"\n", "elsewhere/papers"},
      {"a later line wins", "XDG_DOCUMENTS_DIR=\"$HOME/one\"\nXDG_DOCUMENTS_DIR=\"$HOME/two\"\r\n", "two"},
      {"relative value ignored", "XDG_DOCUMENTS_DIR=\"papers\"\n", "Documents"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = folder.File("home" + std::to_string(++n));
    const std::string config = folder.File("config" + std::to_string(n));
    fs::create_directories(home);
    ostest::ScopedEnv homeEnv("HOME", home);
    ostest::ScopedEnv xdg("XDG_CONFIG_HOME", config);
    // Only here is the config folder made, so the "no file" case also runs without the folder that
    // would hold it.
    if (c.userDirs) {
      std::string text = *c.userDirs;
      if (const size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, home);
      fs::create_directories(config);
      std::ofstream(config + "/user-dirs.dirs") << text;
    }
    const std::string expected = home + "/" + c.expected;
    // Without this check the is_directory test below would prove nothing about who made the
    // folder.
    ASSERT_FALSE(fs::exists(expected));
    EXPECT_EQ(DocumentsFolder(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    // A second call finds the folder made by the first.
    EXPECT_EQ(DocumentsFolder(), expected);
  }
}

TEST(FoldersTest, DocumentsFolderWithoutXdgConfigHomeReadsTheHomesConfig) {
  ostest::TempFolder folder;
  const std::string home = folder.File("home");
  fs::create_directories(home + "/.config");
  // Uses the braced ${HOME} form, which must expand just as $HOME does.
  std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"${HOME}/Papers\"\n";
  ostest::ScopedEnv homeEnv("HOME", home);
  ostest::ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(DocumentsFolder(), home + "/Papers");
  EXPECT_TRUE(fs::is_directory(home + "/Papers"));
}

TEST(FoldersTest, DocumentsFolderInReadsOnlyAllowedForms) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // An empty result means that the text names no usable folder. "$HOMEWORK/x" must not be taken as
  // $HOME followed by "WORK/x", and XDG_DOCUMENTS_DIRS must not match as a longer spelling of the
  // key. The quotes are optional, and blanks around the line are dropped.
  const Case cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"", "/h/Documents"},
      {"  XDG_DOCUMENTS_DIR=$HOME/Bare  ", "/h/Bare"},
      {"XDG_DOCUMENTS_DIR=\"/srv/papers\"", "/srv/papers"},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"", ""},
      {"#XDG_DOCUMENTS_DIR=\"$HOME/Commented\"", ""},
      {"XDG_DOCUMENTS_DIRS=\"$HOME/Other\"", ""},
      {"XDG_DOCUMENTS_DIR=\"\"", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Works on the text alone, with "/h" as the home, so none of these folders has to exist.
    EXPECT_EQ(DocumentsFolderIn(c.text, "/h"), c.expected) << c.text;
  }
}

TEST(FoldersTest, StoredPathsAcceptBothSeparators) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  // One "/" ends up between the parts, whichever of them brings a separator. An empty folder adds
  // none: "VARNO25.int" stays relative instead of turning into a path at the root.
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
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // checks.
  std::ofstream(folder.File("VARNO25.int")) << "\"Hello World 2025\"\r\n";
  fs::create_directory(folder.File("sub"));
  // On Linux a backslash is an ordinary character in a file name, so this path is found only if it
  // is converted before opening.
  std::string withBackslashes = folder.Path() + "\\VARNO25.int";
  struct Case {
    std::string path;
    bool exists;
  };
  // The "sub" case matters because Linux lets a folder be opened for reading, so a successful open
  // alone does not prove that there is a file.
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
