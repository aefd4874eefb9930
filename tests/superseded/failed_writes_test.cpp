// Every writer of a file the user keeps, on a disk that fails it: the return file, the PDF of a
// print, the letter template, the older letter file and the preferences, each on a full disk,
// in a folder that takes no new file and with a folder in its file's place. In every case the file
// that was there stays as it was, no temporary file is left beside it, and a message says why, with
// the system's reason (and the file, where the writer names it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "corporate/file/corporate_return_file.h"
#include "corporate/windows/frmPage1.h"
#include "letters/frmedit.h"
#include "letters/plain_letter_windows.h"
#include "platform/ui/scripted_dialogs.h"
#include "printing/print_dialog.h"
#include "returnfile/return_file.h"
#include "shell/main_window.h"
#include "superseded/older_preparer_setup.h"
#include "support/failing_disk.h"
#include "support/temp_folder.h"
#include "support/test_program.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// The dialogs of a write: the file dialogs as scripted, every question answered Yes (replace the
// file), every other box OK; each box's prompt is kept.
class WriterDialogs : public ScriptedDialogs {
 public:
  int MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
    prompts.push_back(title + ": " + prompt);
    const int kind = buttons & 7;
    return kind == vbYesNo || kind == vbYesNoCancel ? vbYes : vbOK;
  }
  std::vector<std::string> prompts;
};

enum class Failure { kFullDisk, kReadOnlyFolder, kTargetReplaced };

// One writer: the file it replaces in a started program, and the user's step that writes it.
struct Writer {
  const char* name;
  std::function<fs::path(testing::TestProgram&, const fs::path& folder)> target;
  std::function<void(testing::TestProgram&, WriterDialogs&, const fs::path& target)> write;
  // Whether its message names the file.
  bool namesFile;
  // Whether a failure is said in a message box of its own.
  bool saysWhy = true;
};

void ShowPreparerLetter(testing::TestProgram& t) { t->MainWindow().mnuPreparerLetter.UserClick(); }

const Writer kWriters[] = {
    {"return file", [](testing::TestProgram&, const fs::path& folder) { return folder / "client.C25"; },
     [](testing::TestProgram& t, WriterDialogs&, const fs::path& target) {
       corporate::frmPage1::Of(t.program()).txtNameOfBusiness.SetText("ACME Tools");
       WriteReturnFile(t.program(), CorporateReturnFile(), target.string());
     },
     true},
    {"PDF", [](testing::TestProgram&, const fs::path& folder) { return folder / "ACME Tools.pdf"; },
     [](testing::TestProgram& t, WriterDialogs& dialogs, const fs::path& target) {
       corporate::frmPage1::Of(t.program()).txtNameOfBusiness.SetText("ACME Tools");
       t->MainWindow().mnuPrint.UserClick();
       dialogs.AnswerPrinter(target.parent_path().string());
       printing::frmVARNO::Of(t.program()).cmdPrint.UserClick();
     },
     true},
    {"letter template", [](testing::TestProgram&, const fs::path& folder) { return folder / "letter.ctp"; },
     [](testing::TestProgram& t, WriterDialogs& dialogs, const fs::path& target) {
       ShowPreparerLetter(t);
       frmedit& editor = frmedit::Of(t.program());
       editor.RichTextBox1.SetSelStart(0);
       editor.RichTextBox1.TypeText("Dear client, this letter is longer than a full disk takes. ");
       dialogs.AnswerSave(target.string());
       editor.mnuFileSaveAs.UserClick();
     },
     true},
    {"older letter file",
     [](testing::TestProgram& t, const fs::path&) {
       return fs::path(superseded::OlderSetupFolder(t.program())) / t->edition().preparerTemplate;
     },
     [](testing::TestProgram& t, WriterDialogs&, const fs::path&) {
       t->Windows()
           .WindowAs<frmPreparerLetter>("frmPreparerLetter")
           .txtSetupBody1.SetText("Dear client, here is your return, longer than a full disk takes.");
       superseded::SaveOlderPreparerSetup(t.program());
     },
     true},
    // The preferences are written whole as the other files are; that a write failed is told once per
    // run by the preferences' own report, which the preferences' tests cover.
    {"preferences", [](testing::TestProgram& t, const fs::path&) { return fs::path(t->Preferences().IniFileName()); },
     [](testing::TestProgram& t, WriterDialogs&, const fs::path&) { t->MainWindow().mnuNoRotate.UserClick(); }, false,
     false},
};

struct FailureCase {
  Failure failure;
  const char* what;
  std::vector<std::string> reasons;  // the system's reason the message gives, in one of these words
};
const FailureCase kFailures[] = {
    {Failure::kFullDisk, "full disk", {"Disk full"}},
    {Failure::kReadOnlyFolder, "read-only folder", {"Permission denied"}},
    {Failure::kTargetReplaced, "folder in the file's place", {"Path/File access error", "is not a regular file"}},
};

// What stood at the target: a file's bytes, or a folder with one file in it.
struct Standing {
  bool folder = false;
  std::string bytes;
};

Standing Replace(const fs::path& target) {
  fs::remove(target);
  fs::create_directory(target);
  std::ofstream(target / "kept.txt", std::ios::binary) << "kept";
  return {true, "kept"};
}

Standing StandingAt(const fs::path& target) {
  if (fs::is_directory(target)) return {true, testsupport::ReadBytes((target / "kept.txt").string())};
  return {false, testsupport::ReadBytes(target.string())};
}

TEST(FailedWrites, EveryWriterKeepsTheOldFileLeavesNoTemporaryFileAndSaysWhy) {
  for (const Writer& writer : kWriters) {
    for (const FailureCase& c : kFailures) {
      SCOPED_TRACE(std::string(writer.name) + ", " + c.what);
      testing::TestProgram t;
      t.Start();
      WriterDialogs dialogs;
      t->ui().SetDialogService(&dialogs);
      testing::TempFolder files;
      const fs::path target = writer.target(t, files.Path());
      // The old file, as the writer itself writes it.
      writer.write(t, dialogs, target);
      ASSERT_TRUE(fs::is_regular_file(target)) << "the old file was not written";
      Standing before = StandingAt(target);
      if (c.failure == Failure::kTargetReplaced) before = Replace(target);
      dialogs.prompts.clear();
      {
        std::optional<testsupport::FullDisk> full;
        std::optional<testsupport::UnwritableFolder> locked;
        if (c.failure == Failure::kReadOnlyFolder) {
          locked.emplace(target.parent_path());
          if (!locked->Works()) GTEST_SKIP() << "cannot make a folder unwritable here";
        }
        if (c.failure == Failure::kFullDisk) full.emplace(16);
        writer.write(t, dialogs, target);
      }
      const Standing after = StandingAt(target);
      EXPECT_EQ(after.folder, before.folder);
      EXPECT_EQ(after.bytes, before.bytes);
      EXPECT_EQ(testsupport::TemporaryFilesBeside(target), "");
      if (!writer.saysWhy) continue;
      std::string said;
      for (const std::string& prompt : dialogs.prompts) {
        const bool reason = std::any_of(c.reasons.begin(), c.reasons.end(),
                                        [&](const std::string& r) { return prompt.find(r) != std::string::npos; });
        if (reason && (!writer.namesFile || prompt.find(target.string()) != std::string::npos)) {
          said = prompt;
        }
      }
      EXPECT_NE(said, "") << "no message gives the reason; the messages were:\n"
                          << [&] {
                               std::string all;
                               for (const std::string& p : dialogs.prompts) all += p + "\n";
                               return all;
                             }();
    }
  }
}

}  // namespace
}  // namespace varno
