// Opening and saving: the questions, the marker dispatch, the failures and what they leave, the
// atomic write, the guard against last year's file, Save As and the remembered folders.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "corporate/clear_return.h"
#include "corporate/file/corporate_return_file.h"
#include "platform/basic/errors.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "support/failing_disk.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using namespace platform::ui;

const std::string kAppTitle = "Personal Property Tax - 2025";

class OpenSave : public FileTest {
 protected:
  // A return with something in every block, marked unchanged, as after a save.
  void Fill() {
    FillReturn(p());
    p().Return().ReturnChanged = false;
  }
  std::string RecentFile1() {
    std::string value;
    p().ReadIniValue("FILESOPENED2025", "FILE1", value);
    return value;
  }
  // The state of a return cleared after a failed read.
  void ExpectCleared() {
    EXPECT_EQ(p().Return().locations().Count(), 1);
    EXPECT_EQ(p().Return().locations()(1).Name(), "Original Location");
    EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "");
    EXPECT_EQ(FieldText(p(), "frmSectionIX.txtPreparerName"), "");
    EXPECT_EQ(FieldText(p(), "frmPage6.txtCityTransfersSD1"), "");
    EXPECT_EQ(FieldText(p(), "frmNoteGeneral.txtGeneralNotes"), "");
    EXPECT_EQ(p().Return().CurrentReturnPath, "");
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_FALSE(p().Return().ReturnChanged);
    EXPECT_FALSE(p().Return().PriorYearImported);
    EXPECT_EQ(p().MainWindow().Caption(), Program::NewReturnCaption());
  }
};

// ---- Reading failures ----

TEST_F(OpenSave, FilesThatDoNotLoadLeaveAClearedReturn) {
  FillReturn(p());
  const std::string full = Save("good.C25");
  // Where block 4 begins: the cut keeps the locations, which the reader has stored by then.
  const std::size_t cut = full.find("\"End Additional Locations\"\r\n") + 28;
  struct Case {
    const char* name;
    std::string bytes;  // "-" : no such file; "->name": a link to name
    std::string prompt;
    std::string title;
  };
  const std::string corrupted =
      "The file is either corrupted, outdated, or not a supported file type.\nError = 62\n"
      "Input past end of file\n\nBecause of this error, no data was loaded.";
  const Case cases[] = {
      {"empty.C25", "", corrupted, "Incorrect or Corrupted File "},
      {"cut.C25", full.substr(0, cut), corrupted, "Incorrect or Corrupted File "},
      {"lastitem.C25", full.substr(0, full.size() - 4), corrupted, "Incorrect or Corrupted File "},
      {"marker.int", "\"Hello World 2025\"\r\n", "", kAppTitle},
      {"blank.C25", "\"Pelvar2025v01.31.2025 \"\r\n" + full.substr(full.find("\r\n") + 2), "", kAppTitle},
      {"case.C25", "\"pelvar2025v01.31.2025\"\r\n" + full.substr(full.find("\r\n") + 2), "", kAppTitle},
      {"lastA.C24", "\"Pelvar2024v01.31.2024A\"\r\n" + full.substr(full.find("\r\n") + 2), "", kAppTitle},
      {"clock.C25", ReplaceItem(full, "N9", "1E+300\r\n"),
       "The file is either corrupted, outdated, or not a supported file type.\nError = 6\nOverflow\n\n"
       "Because of this error, no data was loaded.",
       "Incorrect or Corrupted File "},
      {"count.C25", ReplaceItem(full, "B3.count", "0\r\n"),
       "The file is either corrupted, outdated, or not a supported file type.\nError = 5\n"
       "Invalid procedure call or argument\n\nBecause of this error, no data was loaded.",
       "Incorrect or Corrupted File "},
      {"missing.C25", "-",
       "The file could not be opened.\nError = 53\nFile not found: " + PathOf("missing.C25") +
           "\n\nBecause of this error, no data was loaded.",
       "File NOT Opened"},
      // A link that leads round in a circle is a path that cannot be followed, in every dialog.
      {"loop.C25", "->loop.C25",
       "The file could not be opened.\nError = 75\nPath/File access error: " + PathOf("loop.C25") +
           "\n\nBecause of this error, no data was loaded.",
       "File NOT Opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill();
    p().ClearLocations();
    p().Return().locations().Add().SetName("Stale");
    const std::string path = PathOf(c.name);
    if (c.bytes.rfind("->", 0) == 0) {
      fs::remove(path);
      fs::create_symlink(c.bytes.substr(2), path);
    } else if (c.bytes != "-") {
      WriteBytes(path, c.bytes);
    }
    p().AddRecentFile(PathOf("other.C25"));
    p().Return().CurrentReturnPath = path;
    t.dialogs().AnswerMsgBox(vbOK);
    EXPECT_FALSE(p().OpenReturnFile(path));
    const RecordedBox& box = t.dialogs().LastBox();
    EXPECT_EQ(box.prompt, c.prompt.empty() ? "Sorry, Unrecognizable File Format:\n\n" + path : c.prompt);
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.buttons, vbOKOnly);
    // Only a file that loaded goes into the recent files.
    EXPECT_EQ(RecentFile1(), PathOf("other.C25"));
    ExpectCleared();
  }
}

// Only a regular file is read: a pipe would block for ever and a device never end. A file larger
// than any return is refused before anything is read.
TEST_F(OpenSave, FilesThatAreNoReturnFilesAreRefusedWithoutReading) {
  ASSERT_EQ(mkfifo(PathOf("pipe.C25").c_str(), 0600), 0);
  fs::create_directory(PathOf("folder.C25"));
  {
    std::ofstream huge(PathOf("huge.C25"), std::ios::binary);
    huge << "\"Pelvar2025v01.31.2025\"\r\n";
  }
  fs::resize_file(PathOf("huge.C25"), 64u * 1024 * 1024 + 1);  // sparse: nothing is written
  // The message names the file and why it was not read; a file over the size cap is too large to be
  // a return file, not a lack of memory.
  const auto notOpened = [](const std::string& path, const std::string& reason) {
    return "The file could not be opened.\nError = 75\n" + path + reason +
           "\n\nBecause of this error, no data was loaded.";
  };
  const std::string notRegular = " is not a regular file (a folder, a device or a pipe)";
  struct Case {
    std::string path;
    std::string prompt;
    std::string title;
  };
  const Case cases[] = {
      {PathOf("pipe.C25"), notOpened(PathOf("pipe.C25"), notRegular), "File NOT Opened"},
      {PathOf("folder.C25"), notOpened(PathOf("folder.C25"), notRegular), "File NOT Opened"},
      {"/dev/zero", notOpened("/dev/zero", notRegular), "File NOT Opened"},
      {PathOf("huge.C25"), notOpened(PathOf("huge.C25"), " is too large to be a return file (over 64 MB)"),
       "File NOT Opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Fill();
    t.dialogs().AnswerMsgBox(vbOK);
    EXPECT_FALSE(p().OpenReturnFile(c.path));
    EXPECT_EQ(t.dialogs().LastBox().prompt, c.prompt);
    EXPECT_EQ(t.dialogs().LastBox().title, c.title);
    ExpectCleared();
  }
  // Saving over a pipe does not wait for it either: its first item is not looked at.
  Fill();
  EXPECT_TRUE(WriteReturnFile(p(), CorporateReturnFile(), PathOf("pipe.C25")));
  EXPECT_TRUE(fs::is_regular_file(PathOf("pipe.C25")));
}

// A backslash is part of a file name here: the file the user chose is the file that is written and
// read back, never another one in a folder of the name's first part.
TEST_F(OpenSave, BackslashInAFileNameNamesThatFile) {
  fs::create_directory(PathOf("sub"));
  WriteBytes(PathOf("sub/x.C25"), "keep");
  Fill();
  const std::string chosen = PathOf("sub\\x.C25");
  std::string path;
  t.dialogs().AnswerSave(chosen);
  ASSERT_TRUE(p().SaveReturnAs(path));
  EXPECT_EQ(path, chosen);
  EXPECT_EQ(ReadBytes(PathOf("sub/x.C25")), "keep");
  EXPECT_EQ(ReadBytes(chosen).substr(0, 25), "\"Pelvar2025v01.31.2025\"\r\n");
  const std::string name = FieldText(p(), "frmPage1.txtNameOfBusiness");
  ASSERT_FALSE(name.empty());
  ASSERT_TRUE(p().MakeNew());
  EXPECT_TRUE(p().OpenReturnFile(chosen));
  EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), name);
  EXPECT_EQ(p().Return().locations().Count(), 3);
  EXPECT_EQ(RecentFile1(), chosen);
}

// A value that a control refuses, met while the read values are set after the file is read.
TEST_F(OpenSave, FailureWhileSettingTheReadValuesLeavesAClearedReturn) {
  Fill();
  const std::string full = Save("good.C25");
  WriteBytes(PathOf("bad.C25"), ReplaceItem(full, "B2.23", "5\r\n"));  // chkChangeOfAddress
  p().Return().CurrentReturnPath = PathOf("bad.C25");
  t.dialogs().AnswerMsgBox(vbOK);
  EXPECT_FALSE(p().OpenReturnFile(PathOf("bad.C25")));
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "The input file was not successfully loaded.\nError = 380\nInvalid property value\n\n"
            "A value read from the file could not be set.\nBecause of this error, no data was loaded.");
  EXPECT_EQ(t.dialogs().LastBox().title, "File Data Not Successfully Loaded");
  ExpectCleared();
}

// A damaged file of this year that the return-file fuzz target made from its seeds (the filled
// and the empty return spliced together): its items read, but one of its values does not fit the
// field it is set into. Nothing of it stays, and the message says so instead of telling of data
// that was loaded.
TEST_F(OpenSave, ADamagedFileWhoseValueFitsNoFieldSaysThatNothingWasLoaded) {
  const std::string path = std::string(VARNO_SOURCE_DIR) + "/tests/returnfile/file/damaged_value.C25";
  Fill();
  p().Return().CurrentReturnPath = PathOf("before.C25");
  t.dialogs().AnswerMsgBox(vbOK);
  EXPECT_FALSE(p().OpenReturnFile(path));
  EXPECT_EQ(t.dialogs().LastBox().title, "File Data Not Successfully Loaded");
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "The input file was not successfully loaded.\nError = 13\nType mismatch\n\n"
            "A value read from the file could not be set.\nBecause of this error, no data was loaded.");
  ExpectCleared();
}

// ---- The save question ----

TEST_F(OpenSave, SaveQuestionBeforeOpening) {
  Fill();
  Save("target.C25");
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("Changed Since"));
  p().Return().CurrentReturnPath = PathOf("current.C25");
  p().MarkReturnChanged();

  // Cancel: nothing changes, tracking included.
  t.dialogs().AnswerMsgBox(vbCancel);
  EXPECT_FALSE(p().OpenReturnFile(PathOf("target.C25")));
  const RecordedBox& q = t.dialogs().LastBox();
  EXPECT_EQ(q.prompt, "Do you wish to save your work before opening another file?");
  EXPECT_EQ(q.title, "Save Your Changes?");
  EXPECT_EQ(q.buttons, vbYesNoCancel);
  EXPECT_EQ(q.icon, vbQuestion);
  EXPECT_EQ(q.defaultButton, 3);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "Changed Since");

  // Yes, then the Save As dialog cancelled: the open stops as if Cancel had been answered.
  t.dialogs().AnswerMsgBox(vbYes);
  t.dialogs().CancelSave();
  EXPECT_FALSE(p().OpenReturnFile(PathOf("target.C25")));
  EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "Changed Since");
  EXPECT_TRUE(p().Return().ReturnChanged);

  // Yes and a file name: the return is saved there, then the file asked for is opened.
  t.dialogs().AnswerMsgBox(vbYes);
  t.dialogs().AnswerSave(PathOf("kept.C25"));
  p().Return().CurrentReturnPath = PathOf("target.C25");
  EXPECT_TRUE(p().OpenReturnFile(PathOf("target.C25")));
  EXPECT_NE(FieldText(p(), "frmPage1.txtNameOfBusiness"), "Changed Since");
  EXPECT_NE(ReadBytes(PathOf("kept.C25")).find("\"Changed Since\""), std::string::npos);

  // During a batch run nothing is asked.
  p().MarkReturnChanged();
  p().Return().BatchRunActive = true;
  EXPECT_TRUE(p().OpenReturnFile(PathOf("target.C25")));
  p().Return().BatchRunActive = false;
}

TEST_F(OpenSave, ThisYearsFileRemembersItsFolder) {
  Fill();
  Save("year.C25");
  p().Session.openFolder.clear();
  p().Return().CurrentReturnPath = PathOf("year.C25");
  EXPECT_TRUE(p().OpenReturnFile(PathOf("year.C25")));
  EXPECT_EQ(p().Session.openFolder, t.programFolder().Str() + "/");
  EXPECT_EQ(p().MainWindow().CMDialog1.InitDir, t.programFolder().Str() + "/");
  EXPECT_EQ(RecentFile1(), PathOf("year.C25"));
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// ---- Last year's file ----

TEST_F(OpenSave, LastYearsFileIsImportedOnlyAfterYes) {
  Fill();
  WriteBytes(PathOf("old.C24"), ToPriorYearFile(Save("this.C25")));
  ASSERT_TRUE(ClearReturn(p(), false));
  p().Return().CurrentReturnPath = PathOf("old.C24");

  for (int answer : {vbNo, vbCancel}) {
    t.dialogs().AnswerMsgBox(answer);
    EXPECT_FALSE(p().OpenReturnFile(PathOf("old.C24")));
    const RecordedBox& q = t.dialogs().LastBox();
    EXPECT_EQ(q.prompt, "Do you wish to import 2024 data into 2025?");
    EXPECT_EQ(q.title, "Import Prior Year Data?");
    EXPECT_EQ(q.buttons, vbYesNoCancel);
    EXPECT_EQ(q.defaultButton, 3);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_FALSE(p().Return().PriorYearImported);
    EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "");  // as the caller left the pages
    // Nothing was loaded: a new return, not last year's file.
    EXPECT_EQ(p().Return().CurrentReturnPath, "");
    EXPECT_EQ(p().MainWindow().Caption(), Program::NewReturnCaption());
    EXPECT_FALSE(p().Return().LastOpenWasImport);
    p().Return().CurrentReturnPath = PathOf("old.C24");
  }

  t.dialogs().AnswerMsgBox(vbYes);
  EXPECT_TRUE(p().OpenReturnFile(PathOf("old.C24")));
  EXPECT_NE(FieldText(p(), "frmPage1.txtNameOfBusiness"), "");
  EXPECT_FALSE(p().Return().PriorYearImported);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_EQ(p().MainWindow().Caption(), Program::UnchangedCaption(PathOf("old.C24")));
  EXPECT_EQ(p().Session.importFolder, t.programFolder().Str() + "/");
  EXPECT_TRUE(p().Return().LastOpenWasImport);

  // A batch imports without asking.
  ASSERT_TRUE(ClearReturn(p(), false));
  p().Return().BatchRunActive = true;
  EXPECT_TRUE(p().OpenReturnFile(PathOf("old.C24")));
  p().Return().BatchRunActive = false;
}

// ---- Writing ----

TEST_F(OpenSave, WriterRefusesToOverwriteLastYearsFile) {
  for (const char* marker : {"\"Pelvar2024v01.31.2024\"\r\n", "\"Pelvar2024v01.31.2024A\"\r\n"}) {
    SCOPED_TRACE(marker);
    const std::string old = std::string(marker) + "\"whatever follows\"\r\n";
    WriteBytes(PathOf("client.C24"), old);
    p().Return().CurrentReturnPath = PathOf("client.C24");
    SetField(p(), "frmPage1.txtNameOfBusiness", Value("New Name"));
    p().MarkReturnChanged();
    const std::string caption = p().MainWindow().Caption();
    t.dialogs().AnswerMsgBox(vbOK);
    EXPECT_FALSE(p().SaveReturn(p().Return().CurrentReturnPath));
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              "Please rename your file so that you do not write over last year's data.\r\n"
              "Select <Save As ...> from the File menu to rename your data file.\r\n"
              "Last year's file was called " +
                  PathOf("client.C24") +
                  ".\r\n"
                  "We suggest you use the same filename but with a .C25 file extension.\r\n");
    EXPECT_EQ(t.dialogs().LastBox().title, kAppTitle);
    EXPECT_EQ(ReadBytes(PathOf("client.C24")), old);
    EXPECT_TRUE(p().Return().TrackingEnabled);
    EXPECT_TRUE(p().Return().ReturnChanged);
    EXPECT_EQ(p().MainWindow().Caption(), caption);
  }
}

TEST_F(OpenSave, SaveAsOntoLastYearsFileNamesThatFileInTheAdvice) {
  const std::string old = "\"Pelvar2024v01.31.2024\"\r\n";
  WriteBytes(PathOf("last.C24"), old);
  Fill();
  Save("this.C25");
  t.dialogs().AnswerSave(PathOf("last.C24"));
  t.dialogs().AnswerMsgBox(vbOK);
  std::string path = p().Return().CurrentReturnPath;
  const std::string before = path;
  EXPECT_FALSE(p().SaveReturnAs(path));
  EXPECT_NE(t.dialogs().LastBox().prompt.find("Last year's file was called " + PathOf("last.C24") + "."),
            std::string::npos);
  EXPECT_EQ(ReadBytes(PathOf("last.C24")), old);
  EXPECT_EQ(path, before);  // the refused target is not taken
}

TEST_F(OpenSave, SavingThroughALinkWritesTheFileItPointsTo) {
  Fill();
  Save("real.C25");
  const std::string link = PathOf("link.C25");
  std::filesystem::create_symlink(PathOf("real.C25"), link);
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("Through The Link"));
  EXPECT_TRUE(p().SaveReturn(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(RealItems(ReadBytes(PathOf("real.C25"))).at("B2.22"), "\"Through The Link\"\r\n");
}

TEST_F(OpenSave, SavedFileReplacesTheOldOneWholeAndSetsTheState) {
  Fill();
  Save("same.C25");
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("Second Version"));
  p().Session.openFolder.clear();
  EXPECT_TRUE(p().SaveReturn(PathOf("same.C25")));
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  EXPECT_EQ(RealItems(ReadBytes(PathOf("same.C25"))).at("B2.22"), "\"Second Version\"\r\n");
  EXPECT_EQ(p().MainWindow().Caption(), Program::UnchangedCaption(PathOf("same.C25")));
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().Session.openFolder, t.programFolder().Str() + "/");
  EXPECT_EQ(p().MainWindow().CMDialog1.InitDir, t.programFolder().Str() + "/");
  // Nothing but the file itself is left in the folder.
  for (const auto& entry : fs::directory_iterator(t.programFolder().Path())) {
    EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();
  }
}

TEST_F(OpenSave, UnwritableFolderKeepsTheOldFileAndTheState) {
  testing::TempFolder folder;
  const std::string path = folder.Str() + "/locked.C25";
  Fill();
  ASSERT_TRUE(WriteReturnFile(p(), CorporateReturnFile(), path));
  const std::string old = ReadBytes(path);
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("Not Saved"));
  p().MarkReturnChanged();
  const std::string caption = p().MainWindow().Caption();
  const std::string remembered = p().Session.openFolder = "/remembered/";
  testsupport::UnwritableFolder locked(folder.Path());
  if (!locked.Works()) GTEST_SKIP() << "cannot make a folder unwritable here";
  t.dialogs().AnswerMsgBox(vbOK);
  EXPECT_FALSE(WriteReturnFile(p(), CorporateReturnFile(), path));
  const RecordedBox& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt.substr(0, box.prompt.find('\n')), "The file could not be opened for output.");
  EXPECT_NE(box.prompt.find("\nError = "), std::string::npos);
  EXPECT_EQ(box.prompt.substr(box.prompt.size() - 43), "\n\nBecause of this error, no data was saved.");
  EXPECT_EQ(box.title, "File NOT Opened");
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().MainWindow().Caption(), caption);
  EXPECT_EQ(p().Session.openFolder, remembered);
}

// A writer that fails half-way, as a full disk would.
class FailingScheme : public DecoyScheme {
 public:
  void WriteDateCopies(Program&, platform::ItemWriter&, platform::Random&, int) const override {
    throw platform::RuntimeError(platform::kErrDiskFull);
  }
};

TEST_F(OpenSave, FailureWhileWritingKeepsTheOldFile) {
  Fill();
  const std::string old = Save("disk.C25");
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("Half Written"));
  p().MarkReturnChanged();
  const FailingScheme failing;
  const CorporateReturnFileFormat format(failing);
  t.dialogs().AnswerMsgBox(vbOK);
  EXPECT_FALSE(WriteReturnFile(p(), format, PathOf("disk.C25")));
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "An error occurred while writing to the output file.\nError = 61\nDisk full\n\n"
            "Because of this error, no data was saved.");
  EXPECT_EQ(t.dialogs().LastBox().title, "File Output Error");
  EXPECT_EQ(ReadBytes(PathOf("disk.C25")), old);
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  for (const auto& entry : fs::directory_iterator(t.programFolder().Path())) {
    EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();
  }
}

// ---- Save As ----

TEST_F(OpenSave, SaveAsDialogAndItsOutcome) {
  Fill();
  struct Case {
    bool imported;
    std::string path;
    std::string proposal;
  };
  const Case cases[] = {
      {false, PathOf("client.C25"), ""},
      {true, "C:\\Returns\\ACME.C24", "ACME.C25"},
      {true, PathOf("acme.C24"), "acme.C25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    p().Return().PriorYearImported = c.imported;
    std::string path = c.path;
    t.dialogs().CancelSave();
    EXPECT_FALSE(p().SaveReturnAs(path));
    const RecordedBox& box = t.dialogs().LastBox();
    EXPECT_EQ(box.kind, BoxKind::Save);
    EXPECT_EQ(box.state.FileName, c.proposal);
    EXPECT_EQ(box.state.Flags, 34822);
    EXPECT_EQ(box.state.Filter, "Company Files (C25)|*.C25|All Files (*.*)|*.*");
    EXPECT_EQ(box.state.DefaultExt, "C25");
    EXPECT_TRUE(box.state.CancelError);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(p().Return().PriorYearImported, c.imported);
  }

  std::string path = PathOf("old.C24");
  p().Return().PriorYearImported = true;
  t.dialogs().AnswerSave(PathOf("chosen.C25"));
  EXPECT_TRUE(p().SaveReturnAs(path));
  EXPECT_EQ(path, PathOf("chosen.C25"));
  EXPECT_FALSE(p().Return().PriorYearImported);
  EXPECT_EQ(RecentFile1(), PathOf("chosen.C25"));
  EXPECT_EQ(p().MainWindow().CMDialog1.FileName, "");
  EXPECT_EQ(ReadBytes(PathOf("chosen.C25")).substr(0, 25), "\"Pelvar2025v01.31.2025\"\r\n");
}

TEST_F(OpenSave, SaveGoesThroughSaveAsForANewReturnOrAPendingImport) {
  Fill();
  // A new return: the dialog with an empty name; the chosen file becomes the return's path.
  p().Return().CurrentReturnPath.clear();
  t.dialogs().AnswerSave(PathOf("new.C25"));
  EXPECT_TRUE(p().SaveReturn(p().Return().CurrentReturnPath));
  EXPECT_EQ(t.dialogs().LastBox().state.FileName, "");
  EXPECT_EQ(p().Return().CurrentReturnPath, PathOf("new.C25"));
  EXPECT_EQ(p().MainWindow().Caption(), Program::UnchangedCaption(PathOf("new.C25")));
  // A pending import: Save As with the proposal, even though there is a path.
  p().Return().PriorYearImported = true;
  p().Return().CurrentReturnPath = PathOf("ACME.C24");
  t.dialogs().AnswerSave(PathOf("ACME.C25"));
  EXPECT_TRUE(p().SaveReturn(p().Return().CurrentReturnPath));
  EXPECT_EQ(t.dialogs().LastBox().state.FileName, "ACME.C25");
  EXPECT_EQ(p().Return().CurrentReturnPath, PathOf("ACME.C25"));
  // A cancelled dialog keeps the path.
  p().Return().CurrentReturnPath.clear();
  t.dialogs().CancelSave();
  EXPECT_FALSE(p().SaveReturn(p().Return().CurrentReturnPath));
  EXPECT_EQ(p().Return().CurrentReturnPath, "");
}

// ---- Remembered folders ----

TEST_F(OpenSave, DefaultDirectoryRemembersAndFallsBack) {
  const std::string documents = t.documentsFolder().Str();
  struct Step {
    const char* action;
    const char* kind;
    std::string path;
    std::string thisYear, lastYear, recent;  // preferences
    std::string expected;
  };
  const Step steps[] = {
      {"Get", "Open", "", "", "", "", documents},
      {"Get", "open", "", "", "", "/clients/x.C25", "/clients/"},
      {"Get", "Open", "", "", "", "x.C25", ""},
      {"Get", "Save As", "", "/this/", "/last/", "/clients/x.C25", "/this/"},
      {"Get", "IMPORT", "", "/this/", "/last/", "/clients/x.C25", "/last/"},
      {"Set", "Open", "/work/a/b.C25", "/this/", "", "", "/work/a/"},
      {"get", "Save As", "", "/this/", "", "", "/work/a/"},
      {"Get", "Import", "", "", "", "", documents},
      {"Set", "Import", "C:\\Old\\x.C24", "", "", "", "C:\\Old\\"},
      {"Get", "Import", "", "", "/last/", "", "C:\\Old\\"},
      {"Set", "Open", "nofolder.C25", "/this/", "", "", "/this/"},
      {"Get", "Print", "", "/this/", "", "", ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " " + s.kind + " " + s.path);
    p().WriteIniValue("DEFAULTDIRECTORIES2025", "THISYEAR", s.thisYear);
    p().WriteIniValue("DEFAULTDIRECTORIES2025", "LASTYEAR", s.lastYear);
    p().WriteIniValue("FILESOPENED2025", "FILE1", s.recent);
    EXPECT_EQ(p().DefaultDirectory(s.action, s.kind, s.path), s.expected);
  }
  EXPECT_EQ(p().Session.openFolder, "");  // the last "Set" had no folder
}

}  // namespace
}  // namespace varno::filetest
