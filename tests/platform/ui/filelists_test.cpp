// Drive, folder and file lists over a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace fs = std::filesystem;

namespace platform::ui::testing {
namespace {

struct frmPicker : Form {
  explicit frmPicker(Application& app) : Form(app, "frmPicker") {
    // The browser's wiring: the file list follows the folder list.
    Dir1.Change.connect([this] { File1.SetPath(Dir1.Path()); });
  }
  DriveListBox Drive1{*this, "Drive1"};
  DirListBox Dir1{*this, "Dir1"};
  FileListBox File1{*this, "File1"};
};

class FileLists : public UiTest {
 protected:
  FileLists() {
    // The test's name is added to the process ID because the tests of one run share a process. The
    // folder is emptied first, so files left by an earlier run that broke off cannot appear in the
    // lists.
    root = fs::temp_directory_path() / ("varno-ui-lists-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Beta");
    fs::create_directories(root / "alpha");
    fs::create_directories(root / ".cache");
    // The names mix upper and lower case, and include one without an extension, one hidden file
    // and one in a subfolder, so that a wrong filter shows up. Beta has to exist before its file
    // is written.
    for (const char* f : {"A.C25", "b.c25", "c.C24", "notes.txt", "README", ".hidden.C25", "Beta/x.C25"})
      std::ofstream(root / f) << "x";
  }
  ~FileLists() override { fs::remove_all(root); }
  // The names are returned in the list's own order, so the comparisons check the sorting as well:
  // notes.txt comes before README, which holds only when case is ignored.
  std::vector<std::string> Files(const FileListBox& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
  }
  fs::path root;
};

TEST_F(FileLists, PatternSelectsFilesWithoutRegardToCase) {
  frmPicker f(app);
  f.File1.SetPath(root.string());
  struct Case {
    const char* pattern;
    std::vector<std::string> expected;
  };
  // The pattern "*.*" also takes README, which has no dot, but not the hidden file. In "?.C2?"
  // each question mark stands for one character, so A.C25 fits and notes.txt does not.
  const std::vector<Case> cases = {
      {"*.C25", {"A.C25", "b.c25"}},
      {"*.c24", {"c.C24"}},
      {"*.C25;*.C24", {"A.C25", "b.c25", "c.C24"}},
      {"*.*", {"A.C25", "b.c25", "c.C24", "notes.txt", "README"}},
      {"?.C2?", {"A.C25", "b.c25", "c.C24"}},
      {"*.I25", {}},
  };
  int patternChanges = 0;
  f.File1.PatternChange.connect([&] { ++patternChanges; });
  for (const Case& c : cases) {
    f.File1.SetPattern(c.pattern);
    EXPECT_EQ(Files(f.File1), c.expected) << c.pattern;
  }
  EXPECT_EQ(patternChanges, static_cast<int>(cases.size()));
}

TEST_F(FileLists, FolderChangeMovesTheFileList) {
  frmPicker f(app);
  int changes = 0;
  // The window's constructor has already connected a handler and an event holds only one, so
  // connect would throw here. The replacement therefore has to move the file list itself besides
  // counting.
  f.Dir1.Change.replace([&] {
    ++changes;
    f.File1.SetPath(f.Dir1.Path());
  });
  // The pattern is set once, before any folder, and stays in force as the folder changes: Beta
  // later shows only x.C25.
  f.File1.SetPattern("*.C25");
  f.Dir1.SetPath(root.string());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(f.Dir1.ListCount(), 2);  // hidden folders left out
  EXPECT_EQ(f.Dir1.List(0), (root / "alpha").string());
  EXPECT_EQ(f.Dir1.List(1), (root / "Beta").string());
  // Negative indexes lead upwards from the subfolders: -1 is the open folder itself and -2 its
  // parent. A ListIndex of -1 therefore means that the open folder is the current entry.
  EXPECT_EQ(f.Dir1.List(-1), root.string());
  EXPECT_EQ(f.Dir1.List(-2), root.parent_path().string());
  EXPECT_EQ(f.Dir1.ListIndex(), -1);
  EXPECT_EQ(Files(f.File1), (std::vector<std::string>{"A.C25", "b.c25"}));

  f.Dir1.SetPath(root.string() + "/");  // the same folder: no Change
  EXPECT_EQ(changes, 1);
  // List gives full paths, so an entry can be passed straight back to SetPath.
  f.Dir1.SetPath(f.Dir1.List(1));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Files(f.File1), (std::vector<std::string>{"x.C25"}));

  // A path written with backslashes is accepted and reads back with forward slashes.
  std::string backslashed = (root / "alpha").string();
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  f.Dir1.SetPath(backslashed);
  EXPECT_EQ(f.Dir1.Path(), (root / "alpha").string());
  EXPECT_EQ(changes, 3);
}

TEST_F(FileLists, MissingFolderAndOtherDrivesFail) {
  frmPicker f(app);
  f.Dir1.SetPath(root.string());
  const std::string before = f.Dir1.Path();
  // A folder that is missing and a path that names a file fail alike, with error 76, and the
  // folder list stays where it was.
  for (const std::string& bad : {(root / "nope").string(), (root / "notes.txt").string()}) {
    try {
      f.Dir1.SetPath(bad);
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, 76) << bad;
    }
    EXPECT_THROW(f.File1.SetPath(bad), RuntimeError);
  }
  EXPECT_EQ(f.Dir1.Path(), before);
  EXPECT_NO_THROW(f.Drive1.SetDrive("/"));
  try {
    f.Drive1.SetDrive("d:");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    // An unknown drive has an error number of its own, 68, and the refused write leaves the drive
    // at "/".
    EXPECT_EQ(e.number, 68);
  }
  EXPECT_EQ(f.Drive1.Drive(), "/");
}

TEST_F(FileLists, PickingAFileClicksAndSelects) {
  frmPicker f(app);
  f.Show();
  f.File1.SetPath(root.string());
  f.File1.SetPattern("*.C25");
  int clicks = 0;
  f.File1.Click.connect([&] { ++clicks; });
  // The index counts within the filtered list, where A.C25 is 0 and b.c25 is 1. Without multiple
  // selection the pick marks just that one file.
  f.File1.UserPick(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.File1.FileName(), "b.c25");
  EXPECT_TRUE(f.File1.Selected(1));
  EXPECT_FALSE(f.File1.Selected(0));
  // Refreshing reads the folder again and drops the selection, even though the files are the same.
  f.File1.Refresh();
  EXPECT_EQ(f.File1.ListIndex(), -1);
}

TEST(FilePattern, Matching) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // In a list of patterns the spaces around each one are ignored, and the empty pattern after a
  // closing semicolon matches nothing, so "x.txt" fails "*.C25;". A final ".*" also accepts a name
  // without a dot. A question mark needs exactly one character, so "ac" fails "a?c".
  const Case cases[] = {
      {"RETURN.C25", "*.c25", true}, {"return.c25", "*.C25", true}, {"return.c250", "*.C25", false},
      {"noext", "*.*", true},        {"a.b.C25", "*.C25", true},    {"x.C24", " *.C25 ; *.C24 ", true},
      {"x.txt", "*.C25;", false},    {"abc", "a?c", true},          {"ac", "a?c", false},
      {"noext", "noext.*", true},    {"file.ctp", "*.ctp", true},   {"file.ctb", "*.ctp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

}  // namespace
}  // namespace platform::ui::testing
