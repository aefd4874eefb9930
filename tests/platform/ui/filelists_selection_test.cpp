// The file list's several selected files and the drive list's places, as the returns browser uses
// them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui_fixture.h"

namespace fs = std::filesystem;

namespace platform::ui::testing {
namespace {

struct frmBrowse : Form {
  explicit frmBrowse(Application& app) : Form(app, "frmBrowse") {}
  DriveListBox drv{*this, "drv"};
  FileListBox fil{*this, "fil"};
};

class FileListSelection : public UiTest {
 protected:
  FileListSelection() {
    // The process ID in the name keeps test runs going on at the same time out of each other's
    // folder.
    root = fs::temp_directory_path() / ("varno-ui-selection-" + std::to_string(::getpid()));
    fs::create_directories(root / "home/sub");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a list reads the folder. Their names put them at indexes 0, 1 and 2.
    for (const char* f : {"a.C25", "b.C25", "c.C25"}) std::ofstream(root / f) << "x";
  }
  ~FileListSelection() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(FileListSelection, UnderMultiSelectAPickTogglesItsFileAndCodeMarksWithAClick) {
  frmBrowse f(app);
  f.Show();
  f.fil.SetMultiSelect(vbMultiSelectSimple);
  f.fil.SetPath(root.string());
  int clicks = 0;
  f.fil.Click.connect([&] { ++clicks; });
  f.fil.UserPick(0);
  f.fil.UserPick(2);
  EXPECT_TRUE(f.fil.Selected(0));
  EXPECT_FALSE(f.fil.Selected(1));
  EXPECT_TRUE(f.fil.Selected(2));
  EXPECT_EQ(f.fil.ListIndex(), 2);
  f.fil.UserPick(0);  // picked again: no longer selected
  EXPECT_FALSE(f.fil.Selected(0));
  f.fil.SetSelected(1, true);
  f.fil.SetSelected(1, true);  // unchanged: no click
  // Three picks and the first SetSelected make four clicks. The pick that takes a selection away
  // counts like the others.
  EXPECT_EQ(clicks, 4);
  EXPECT_TRUE(f.fil.Selected(1));
  f.fil.SetPattern("*.*");  // the folder is read again: nothing is selected
  for (int i = 0; i < f.fil.ListCount(); ++i) EXPECT_FALSE(f.fil.Selected(i)) << i;
}

TEST_F(FileListSelection, TheDriveOfAPathIsTheLongestPlaceThatHoldsIt) {
  const char* oldHome = std::getenv("HOME");
  // The text is copied at once because the pointer from getenv may no longer be valid after the
  // setenv below.
  const std::string saved = oldHome ? oldHome : "";
  ::setenv("HOME", (root / "home").c_str(), 1);
  frmBrowse f(app);
  // The list takes the home folder from HOME when it is refreshed. The variable needs to be
  // changed only until then, and the list keeps the place after HOME is set back.
  f.drv.Refresh();
  ::setenv("HOME", saved.c_str(), 1);
  ASSERT_GE(f.drv.ListCount(), 2);
  EXPECT_EQ(f.drv.List(0), "/");
  EXPECT_EQ(f.drv.List(1), (root / "home").string());
  int changes = 0;
  f.drv.Change.connect([&] { ++changes; });
  f.drv.SetDrive((root / "home/sub").string());
  EXPECT_EQ(f.drv.Drive(), (root / "home").string());
  // Only home/sub was created, so this folder does not exist and the drive is found from the path
  // alone. A comparison of leading characters would wrongly give home; whole folder names have to
  // match.
  f.drv.SetDrive((root / "homestead").string());  // a longer name beside it lies on the root
  EXPECT_EQ(f.drv.Drive(), "/");
  f.drv.SetDrive("/");
  // The first change goes to home and the second back to the root. Setting "/" again changes
  // nothing and raises nothing.
  EXPECT_EQ(changes, 2);
  EXPECT_THROW(f.drv.SetDrive("d:"), RuntimeError);
}

}  // namespace
}  // namespace platform::ui::testing
