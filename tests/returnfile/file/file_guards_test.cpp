// The guards of every file the programs read and the mode of every return file they create: a
// pipe, a device and a file larger than its kind allows are refused by each reader, at once and
// with a message that names the file and the reason; a new return file gets the mode the user's
// umask gives a new file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "corporate/file/corporate_return_file.h"
#include "letters/letter_template.h"
#include "platform/ini/profile.h"
#include "returnfile/return_file.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// What one reader made of a file: whether it read it, and the message it gave.
struct Outcome {
  bool read = false;
  std::string message;
};

class FileGuards : public FileTest {
 protected:
  // Runs a read in its own thread. A read still waiting after ten seconds (a pipe opened for
  // reading blocks until a writer comes) is released by opening the pipe for writing, and fails
  // the test.
  Outcome ReadWithin(const std::string& path, const std::function<Outcome()>& read) {
    std::packaged_task<Outcome()> task(read);
    std::future<Outcome> result = task.get_future();
    std::thread reader(std::move(task));
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the read of " << path << " did not end";
      const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
    reader.join();
    return result.get();
  }

  // A sparse file of `size` bytes that starts like a file of its kind.
  std::string Oversize(const std::string& name, const std::string& start, std::uintmax_t size) {
    std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << start;
    fs::resize_file(path, size);
    return path;
  }
};

struct Reader {
  const char* name;
  std::uintmax_t largest;  // the size cap of its kind
  const char* kind;        // as the message names it
  const char* start;       // how a file of its kind starts
};

constexpr std::uintmax_t kMegabyte = std::uintmax_t{1024} * 1024;
const Reader kReaders[] = {
    {"return file", 64 * kMegabyte, "return file", "\"Pelvar2025v01.31.2025\"\r\n"},
    {"letter template", 16 * kMegabyte, "letter template", "1\r\n1\r\n1\r\n1\r\n{\\rtf1 x}\r\n"},
    {"preferences file", kMegabyte, "settings file", "[PELVAR2025]\r\nFILE1=x\r\n"},
};

TEST_F(FileGuards, EveryReaderRefusesPipesDevicesAndOversizeFilesAtOnceAndSaysWhy) {
  ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
  const std::string notRegular = " is not a regular file (a folder, a device or a pipe)";
  for (const Reader& reader : kReaders) {
    const std::string huge = Oversize(std::string("huge-") + reader.name, reader.start, reader.largest + 1);
    struct Case {
      std::string path;
      std::string reason;
    };
    const Case cases[] = {
        {PathOf("pipe"), notRegular},
        {"/dev/zero", notRegular},
        {huge, std::string(" is too large to be a ") + reader.kind + " (over " +
                   std::to_string(reader.largest / kMegabyte) + " MB)"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(reader.name) + ": " + c.path);
      const std::string name = reader.name;
      const Outcome outcome = ReadWithin(c.path, [&]() -> Outcome {
        if (name == "return file") {
          t.dialogs().AnswerMsgBox(vbOK);
          const bool read = p().OpenReturnFile(c.path);
          return {read, t.dialogs().LastBox().prompt};
        }
        if (name == "letter template") {
          const TemplateRead read = ReadLetterTemplate(c.path);
          return {!read.failure, read.failure ? TemplateFailureText(*read.failure, c.path) : ""};
        }
        std::string told;
        const platform::ini::ProfileFile file(c.path, [&](const std::string& m) { told = m; });
        const bool read = file.Read("PELVAR2025", "FILE1").has_value();
        // Nor is it written: a pipe or device is not replaced by a file, a large file not cut.
        EXPECT_FALSE(file.Write("PELVAR2025", "FILE2", "y"));
        return {read, told};
      });
      EXPECT_FALSE(outcome.read);
      EXPECT_NE(outcome.message.find(c.path + c.reason), std::string::npos) << outcome.message;
    }
    EXPECT_EQ(fs::file_size(huge), reader.largest + 1);
  }
  EXPECT_TRUE(fs::is_fifo(PathOf("pipe")));
}

// A file of exactly its kind's largest size is still read.
TEST_F(FileGuards, AFileAtItsKindsSizeCapIsRead) {
  std::string prefs = "[PELVAR2025]\r\nFILE1=x\r\n";
  prefs += std::string(kMegabyte - prefs.size(), ';');
  std::ofstream(PathOf("at-cap.ini"), std::ios::binary) << prefs;
  EXPECT_EQ(platform::ini::ProfileFile(PathOf("at-cap.ini")).Read("PELVAR2025", "FILE1"), "x");
}

// A new return file gets 0666 less the umask, as an editor creates files; a file saved over keeps
// its own mode.
TEST_F(FileGuards, ANewReturnFileGetsTheModeTheUmaskGives) {
  const mode_t saved = umask(0);
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}, mode_t{0}}) {
    SCOPED_TRACE(mask);
    umask(mask);
    const std::string path = PathOf("new-" + std::to_string(mask) + ".C25");
    EXPECT_TRUE(WriteReturnFile(p(), CorporateReturnFile(), path));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  }
  umask(022);
  const std::string kept = PathOf("kept.C25");
  EXPECT_TRUE(WriteReturnFile(p(), CorporateReturnFile(), kept));
  fs::permissions(kept, fs::perms(0640));
  EXPECT_TRUE(WriteReturnFile(p(), CorporateReturnFile(), kept));
  EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms(0640));
  umask(saved);
  // Only the saved files are left: every temporary file was renamed.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(t.programFolder().Path())) {
    files += entry.path().extension() == ".C25" ? 1 : 0;
    EXPECT_NE(entry.path().filename().string().rfind(".new-", 0), 0u) << entry.path();
  }
  EXPECT_EQ(files, 5);
}

}  // namespace
}  // namespace varno::filetest
