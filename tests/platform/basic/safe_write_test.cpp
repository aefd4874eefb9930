// The replacing write: a file is replaced whole or not at all. A new file gets the umask's mode, a
// file written over keeps its own, a link keeps pointing at the written file; a full disk, a folder
// that takes no new file and a folder in the target's place each fail at their step with the
// error's number, leave what stood at the target as it was and leave no temporary file.
#include "platform/basic/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/failing_disk.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileWriteError;
using platform::ReplaceFileWhole;
using platform::WriteStep;

class SafeWrite : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return fs::path(folder.Path()) / name; }
  void Put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

  testsupport::TempFolder folder{"varno-safe-write"};
};

TEST_F(SafeWrite, ReplacesTheFileWholeKeepingItsModeAndItsLink) {
  const mode_t saved = umask(027);
  ReplaceFileWhole(Path("new.txt"), "first");
  EXPECT_EQ(testsupport::ReadBytes(Path("new.txt")), "first");
  EXPECT_EQ(fs::status(Path("new.txt")).permissions() & fs::perms::all, fs::perms(0640));
  fs::permissions(Path("new.txt"), fs::perms(0604));
  ReplaceFileWhole(Path("new.txt"), "second, longer than the first");
  EXPECT_EQ(testsupport::ReadBytes(Path("new.txt")), "second, longer than the first");
  EXPECT_EQ(fs::status(Path("new.txt")).permissions() & fs::perms::all, fs::perms(0604));
  umask(saved);
  // A link at the target is written through: the link stays, the file it points to changes.
  fs::create_symlink("new.txt", Path("link.txt"));
  ReplaceFileWhole(Path("link.txt"), "through the link");
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_EQ(testsupport::ReadBytes(Path("new.txt")), "through the link");
  EXPECT_EQ(testsupport::TemporaryFilesBeside(Path("new.txt")), "");
}

// Each way a write fails: the step, the error's number and text, the target as it was, and no
// temporary file beside it.
TEST_F(SafeWrite, AFailedWriteLeavesTheTargetAsItWasAndNoTemporaryFile) {
  const std::string old = "the old file, whole";
  const std::string large(4096, 'x');
  struct Case {
    const char* what;
    WriteStep step;
    int number;
    const char* text;
  };
  const Case cases[] = {
      {"full disk", WriteStep::kWrite, 61, "Disk full"},
      {"read-only folder", WriteStep::kCreate, 70, "Permission denied"},
      {"folder in the target's place", WriteStep::kCommit, 75, "Path/File access error"},
      {"missing folder", WriteStep::kCreate, 76, "Path not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path sub = Path(c.what);
    fs::create_directories(sub);
    fs::path target = sub / "target.txt";
    if (std::string(c.what) == "folder in the target's place") {
      fs::create_directory(target);
      Put(target / "inside.txt", old);
    } else if (std::string(c.what) == "missing folder") {
      target = sub / "no such folder" / "target.txt";
    } else {
      Put(target, old);
    }
    std::optional<FileWriteError> failure;
    {
      // Nothing is printed while the disk is full: the test's own output might be a file too.
      std::optional<testsupport::FullDisk> full;
      std::optional<testsupport::UnwritableFolder> locked;
      if (c.step == WriteStep::kWrite) full.emplace();
      if (std::string(c.what) == "read-only folder") locked.emplace(sub);
      if (locked && !locked->Works()) continue;  // no such flag on this file system
      try {
        ReplaceFileWhole(target, large);
      } catch (const FileWriteError& e) {
        failure = e;
      }
    }
    ASSERT_TRUE(failure.has_value()) << "written";
    EXPECT_EQ(failure->step, c.step);
    EXPECT_EQ(failure->number, c.number);
    EXPECT_EQ(failure->description, c.text);
    if (fs::is_directory(target)) {
      EXPECT_EQ(testsupport::ReadBytes(target / "inside.txt"), old);
    } else if (fs::exists(target.parent_path())) {
      EXPECT_EQ(testsupport::ReadBytes(target), old);
    }
    EXPECT_EQ(testsupport::TemporaryFilesBeside(target), "");
  }
}

}  // namespace
