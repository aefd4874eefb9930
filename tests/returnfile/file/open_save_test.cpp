// Opening and saving: the questions, the marker dispatch, the failures and what they leave, the
// atomic write, the guard against last year's file, Save As and the remembered folders.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_fixture.h"
#include "platform/basic/errors.h"
#include "returnfile/corporate_return_file.h"
#include "returnfile/location.h"
#include "returnfile/return_file.h"
#include "shell/main_window.h"
#include "shell/program.h"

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
    p().ReturnChanged = false;
  }
  std::string RecentFile1() {
    std::string value;
    p().ReadIniValue("FILESOPENED2025", "FILE1", value);
    return value;
  }
  // The state of a return cleared after a failed read.
  void ExpectCleared() {
    EXPECT_EQ(p().locations().Count(), 1);
    EXPECT_EQ(p().locations()(1).Name(), "Original Location");
    EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "");
    EXPECT_EQ(FieldText(p(), "frmSectionIX.txtPreparerName"), "");
    EXPECT_EQ(FieldText(p(), "frmPage6.txtCityTransfersSD1"), "");
    EXPECT_EQ(FieldText(p(), "frmNoteGeneral.txtGeneralNotes"), "");
    EXPECT_EQ(p().CurrentReturnPath, "");
    EXPECT_TRUE(p().TrackingEnabled);
    EXPECT_FALSE(p().ReturnChanged);
    EXPECT_EQ(p().PriorYearImported, 0);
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
    std::string bytes;  // "-" : no such file
    std::string prompt;
    std::string title;
    bool recent;  // the path becomes the first recent file
  };
  const std::string corrupted = "The file is either corrupted, outdated, or not a supported file type.\nError = 62\n"
                                "Input past end of file\n\nBecause of this error, no data was loaded.";
  const Case cases[] = {
      {"empty.C25", "", corrupted, "Incorrect or Corrupted File ", true},
      {"cut.C25", full.substr(0, cut), corrupted, "Incorrect or Corrupted File ", true},
      {"lastitem.C25", full.substr(0, full.size() - 4), corrupted, "Incorrect or Corrupted File ", true},
      {"marker.int", "\"Hello World 2025\"\r\n", "", kAppTitle, true},
      {"blank.C25", "\"Pelvar2025v01.31.2025 \"\r\n" + full.substr(full.find("\r\n") + 2), "", kAppTitle, true},
      {"case.C25", "\"pelvar2025v01.31.2025\"\r\n" + full.substr(full.find("\r\n") + 2), "", kAppTitle, true},
      {"lastA.C24", "\"Pelvar2024v01.31.2024A\"\r\n" + full.substr(full.find("\r\n") + 2), "", kAppTitle, true},
      {"missing.C25", "-",
       "The file could not be opened.\nError = 53\nFile not found\n\nBecause of this error, no data was loaded.",
       "File NOT Opened", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill();
    ClearLocations(p());
    p().locations().Add().SetName("Stale");
    const std::string path = PathOf(c.name);
    if (c.bytes != "-") WriteBytes(path, c.bytes);
    p().AddRecentFile(PathOf("other.C25"));
    p().CurrentReturnPath = path;
    t.dialogs().AnswerMsgBox(vbOK);
    EXPECT_FALSE(OpenReturnFile(p(), path));
    const RecordedBox& box = t.dialogs().LastBox();
    EXPECT_EQ(box.prompt, c.prompt.empty() ? "Sorry, Unrecognizable File Format:\n\n" + path : c.prompt);
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.buttons, vbOKOnly);
    EXPECT_EQ(RecentFile1(), c.recent ? path : PathOf("other.C25"));
    ExpectCleared();
  }
}

// ---- The save question ----

TEST_F(OpenSave, SaveQuestionBeforeOpening) {
  Fill();
  Save("target.C25");
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("Changed Since"));
  p().CurrentReturnPath = PathOf("current.C25");
  p().MarkReturnChanged();

  // Cancel: nothing changes, tracking included.
  t.dialogs().AnswerMsgBox(vbCancel);
  EXPECT_FALSE(OpenReturnFile(p(), PathOf("target.C25")));
  const RecordedBox& q = t.dialogs().LastBox();
  EXPECT_EQ(q.prompt, "Do you wish to save your work before opening another file?");
  EXPECT_EQ(q.title, "Save Your Changes?");
  EXPECT_EQ(q.buttons, vbYesNoCancel);
  EXPECT_EQ(q.icon, vbQuestion);
  EXPECT_EQ(q.defaultButton, 3);
  EXPECT_TRUE(p().TrackingEnabled);
  EXPECT_TRUE(p().ReturnChanged);
  EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "Changed Since");

  // Yes, then the Save As dialog cancelled: the open stops as if Cancel had been answered.
  t.dialogs().AnswerMsgBox(vbYes);
  t.dialogs().CancelSave();
  EXPECT_FALSE(OpenReturnFile(p(), PathOf("target.C25")));
  EXPECT_EQ(FieldText(p(), "frmPage1.txtNameOfBusiness"), "Changed Since");
  EXPECT_TRUE(p().ReturnChanged);

  // Yes and a file name: the return is saved there, then the file asked for is opened.
  t.dialogs().AnswerMsgBox(vbYes);
  t.dialogs().AnswerSave(PathOf("kept.C25"));
  p().CurrentReturnPath = PathOf("target.C25");
  EXPECT_TRUE(OpenReturnFile(p(), PathOf("target.C25")));
  EXPECT_NE(FieldText(p(), "frmPage1.txtNameOfBusiness"), "Changed Since");
  EXPECT_NE(ReadBytes(PathOf("kept.C25")).find("\"Changed Since\""), std::string::npos);

  // During a batch run nothing is asked.
  p().MarkReturnChanged();
  p().BatchRunActive = -1;
  EXPECT_TRUE(OpenReturnFile(p(), PathOf("target.C25")));
  p().BatchRunActive = 0;
}

TEST_F(OpenSave, ThisYearsFileRemembersItsFolder) {
  Fill();
  Save("year.C25");
  p().Session.openFolder.clear();
  p().CurrentReturnPath = PathOf("year.C25");
  EXPECT_TRUE(OpenReturnFile(p(), PathOf("year.C25")));
  EXPECT_EQ(p().Session.openFolder, t.programFolder().Str() + "/");
  EXPECT_EQ(p().MainWindow().CMDialog1.InitDir, t.programFolder().Str() + "/");
  EXPECT_EQ(RecentFile1(), PathOf("year.C25"));
  EXPECT_EQ(p().BoxCountSinceStartForTest(), 0);
}

}  // namespace
}  // namespace varno::filetest
