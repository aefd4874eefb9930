// The batch import as a user drives it: Import Prior Year > Multiple Clients, Select All, Import,
// the destination folder and O.K.; the target names, the overwrite question, a damaged file among
// the others, the report and the program's state afterwards.
#include "batch/batch_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_fixture.h"
#include "platform/ui/timer.h"

namespace varno::batch {
namespace {

using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

TEST(ImportTargetPath, BaseNameWithThisYearsExtensionInTheDestination) {
  // One path to convert: the source file, the chosen folder, the letter that starts the extension,
  // and the expected result. The expected names assume that this year's two digits are 25.
  struct Case {
    const char* file;
    const char* destination;
    const char* letter;
    const char* target;
  };
  // The rows cover a folder without and with a closing slash, the root folder, a name with a dot
  // of its own (acme.co.C24 loses only .C24), a file that already has this year's extension, and
  // another extension letter.
  const Case cases[] = {
      {"/c/Clients 2024/ACME.C24", "/d/Returns", "C", "/d/Returns/ACME.C25"},
      {"/c/Clients 2024/BETA.C24", "/", "C", "/BETA.C25"},
      {"/c/Clients/acme.co.C24", "/d/Returns/", "C", "/d/Returns/acme.co.C25"},
      {"/c/Clients/ACME.C25", "/d", "C", "/d/ACME.C25"},
      {"/c/Clients/SOLE.I24", "/d", "I", "/d/SOLE.I25"},
  };
  for (const Case& c : cases) EXPECT_EQ(ImportTargetPath(c.file, c.destination, c.letter), c.target) << c.file;
  // A name without an extension is an error. The dot in the folder Clients.2024 must not be taken
  // for the start of one.
  EXPECT_THROW(ImportTargetPath("/c/Clients.2024/ACME", "/d", "C"), platform::RuntimeError);
}

class BatchImportTest : public BatchTest {
 protected:
  // Makes the destination and points the last-year setting at the folder "last" before a test
  // opens the browser. That folder itself appears when a test saves its first file there.
  void SetUp() override {
    BatchTest::SetUp();
    fs::create_directories(folder.Path() / "out");
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "LASTYEAR", In("last"));
  }

  // Opens the browser in import mode on the last-year folder, selects every file, presses Import,
  // picks the destination and presses O.K.; the batch's report is answered.
  void ImportAll(const std::string& destination) {
    WinSeek& browser = OpenBrowser(true);
    browser.CmdSelectAll.UserClick();
    browser.CmdImport.UserClick();
    // The browser is hidden, not unloaded, while the destination is chosen, which is what lets a
    // Cancel there bring it back.
    EXPECT_FALSE(browser.Visible());
    frmBatchConvert& convert = frmBatchConvert::Of(p());
    EXPECT_TRUE(convert.Visible());
    convert.Dir1.SetPath(destination);
    // The answer is queued before the click, because the whole batch, its report included, runs
    // inside Command1's click.
    t.dialogs().AnswerMsgBox(vbOK);  // the report
    convert.Command1.UserClick();
  }

  // Opens a written file and reads the business name from the page. The text is copied before
  // MakeNew clears the page, and MakeNew leaves an empty return for the checks that follow.
  std::string NameIn(const std::string& path) {
    EXPECT_TRUE(p().OpenReturnFile(path)) << path;
    std::string name = page1().txtNameOfBusiness.Text();
    p().MakeNew();
    return name;
  }
};

TEST_F(BatchImportTest, EachFileIsRolledForwardUnderItsNameInTheDestination) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  SavePriorYearReturn("last/BETA.C24", "Beta Tools");
  ImportAll(In("out"));
  // The report gives the count first, then one line per file with its source and its target.
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Batch Import: 2 of 2 returns imported.\r\n\r\nDone:\r\n" +
                                              In("last/ACME.C24") + " -- " + In("out/ACME.C25") + "\r\n" +
                                              In("last/BETA.C24") + " -- " + In("out/BETA.C25"));
  // Opening the target as a return shows that its content was converted, which the file's name
  // alone would not prove.
  EXPECT_EQ(NameIn(In("out/ACME.C25")), "Acme Widgets");
  EXPECT_EQ(NameIn(In("out/BETA.C25")), "Beta Tools");
  // The browser is gone, the flags are clear and an empty new return is open.
  EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmBatchConvert"));
  EXPECT_FALSE(p().SplashLoaded());
  EXPECT_FALSE(p().Return().BatchImportActive);
  EXPECT_FALSE(p().Return().BatchRunActive);
  EXPECT_FALSE(p().Return().BatchPrintActive);
  EXPECT_TRUE(p().MainWindow().Visible());
  EXPECT_EQ(p().MainWindow().WindowState(), platform::ui::vbNormal);
}

TEST_F(BatchImportTest, AnExistingTargetIsReplacedOnlyOnYes) {
  // Both answers run through the same steps. ImportAll is not used here because it queues an
  // answer for the report alone, and the overwrite question comes before that.
  for (int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer);
    SavePriorYearReturn("last/ACME.C24", "Acme Rolled Forward");
    const std::string target = SaveReturn("out/ACME.C25", "Acme Already Here");
    // The target's bytes before the batch, to prove that No leaves the file untouched and not
    // merely readable.
    const std::string before = filetest::ReadBytes(target);
    WinSeek& browser = OpenBrowser(true);
    browser.CmdSelectAll.UserClick();
    browser.CmdImport.UserClick();
    frmBatchConvert::Of(p()).Dir1.SetPath(In("out"));
    // Answers are used in the order they are queued: first the overwrite question, then the
    // report.
    t.dialogs().AnswerMsgBox(answer);
    t.dialogs().AnswerMsgBox(vbOK);
    frmBatchConvert::Of(p()).Command1.UserClick();
    // The report is the last box, so the question is the one before it.
    const auto& question = t.dialogs().Boxes()[t.dialogs().BoxCount() - 2];
    EXPECT_EQ(question.prompt, "File " + target + " already exists.\r\nDo you wish to overwrite it?");
    EXPECT_EQ(question.buttons, platform::ui::vbYesNo);
    // The second button of a Yes/No box is No, so pressing Enter without reading keeps the
    // existing file.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(question.icon, 0);
    if (answer == vbNo) {
      EXPECT_EQ(filetest::ReadBytes(target), before);
      // A kept target counts as not imported, hence 0 of 1, and the report names the file that
      // stood in the way.
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Batch Import: 0 of 1 returns imported.\r\n\r\nNot done:\r\n" +
                                                  In("last/ACME.C24") + " -- Not written: " + target +
                                                  " already exists and was kept.");
    } else {
      EXPECT_EQ(NameIn(target), "Acme Rolled Forward");
    }
    fs::remove_all(folder.Path() / "last");
  }
}

TEST_F(BatchImportTest, ADamagedFileIsReportedAndSkippedAndTheOthersAreImported) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  WriteDamaged("last/BAD.C24");
  SavePriorYearReturn("last/ZULU.C24", "Zulu Co");
  // Queued ahead of the report's answer, which ImportAll adds later, since the damaged file's
  // message appears while the batch is still running.
  t.dialogs().AnswerMsgBox(vbOK);  // the damaged file's own message
  ImportAll(In("out"));
  const auto& boxes = t.dialogs().Boxes();
  // The message is found by its opening words, so the check does not depend on how many boxes came
  // before it.
  const auto damaged = std::find_if(boxes.begin(), boxes.end(), [](const platform::ui::RecordedBox& b) {
    return b.prompt.rfind("Sorry, Unrecognizable File Format:", 0) == 0;
  });
  ASSERT_NE(damaged, boxes.end());
  EXPECT_NE(damaged->prompt.find(In("last/BAD.C24")), std::string::npos);
  EXPECT_FALSE(fs::exists(In("out/BAD.C25")));
  EXPECT_EQ(NameIn(In("out/ACME.C25")), "Acme Widgets");
  EXPECT_EQ(NameIn(In("out/ZULU.C25")), "Zulu Co");
  // BAD lies between the other two by name, yet the report lists the imported files first and the
  // failures in a section of their own, with the reason after the file.
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Batch Import: 2 of 3 returns imported.\r\n\r\nDone:\r\n" +
                                              In("last/ACME.C24") + " -- " + In("out/ACME.C25") + "\r\n" +
                                              In("last/ZULU.C24") + " -- " + In("out/ZULU.C25") +
                                              "\r\n\r\nNot done:\r\n" + In("last/BAD.C24") +
                                              " -- Sorry, Unrecognizable File Format: " + In("last/BAD.C24"));
  // No temporary file of the atomic save is left behind.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path() / "out")) files += entry.is_regular_file() ? 1 : 0;
  // The two imported returns and nothing else: a leftover temporary file would make it three.
  EXPECT_EQ(files, 2);
}

// This year's file under last year's extension has nothing to import: it is reported and nothing is
// written for it, while the others are imported.
TEST_F(BatchImportTest, ThisYearsFileUnderLastYearsExtensionIsReportedAndNotWritten) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  // SaveReturn writes this year's format whatever the name says, so this file's extension and
  // content disagree.
  SaveReturn("last/NEW.C24", "Already This Year");
  ImportAll(In("out"));
  EXPECT_FALSE(fs::exists(In("out/NEW.C25")));
  EXPECT_EQ(NameIn(In("out/ACME.C25")), "Acme Widgets");
  // The mismatch shows up in the report with its reason, and the count stays at 1 of 2.
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "Batch Import: 1 of 2 returns imported.\r\n\r\nDone:\r\n" + In("last/ACME.C24") + " -- " +
                In("out/ACME.C25") + "\r\n\r\nNot done:\r\n" + In("last/NEW.C24") +
                " -- this year's file under last year's extension: nothing to import, nothing written");
}

TEST_F(BatchImportTest, ADestinationThatIsNoFolderEndsTheBatchWithInvalidDirectory) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  WinSeek& browser = OpenBrowser(true);
  browser.CmdSelectAll.UserClick();
  browser.CmdImport.UserClick();
  frmBatchConvert& convert = frmBatchConvert::Of(p());
  convert.Dir1.SetPath(In("out"));
  // The folder is removed after it was chosen, so the batch meets the missing folder when it
  // starts and not when the path is set.
  fs::remove_all(folder.Path() / "out");
  // Two boxes are expected: the Invalid Directory message and then the report, which still appears
  // and lists the file as not imported.
  t.dialogs().AnswerMsgBox(vbOK);
  t.dialogs().AnswerMsgBox(vbOK);
  convert.Command1.UserClick();
  EXPECT_EQ(t.dialogs().Boxes()[t.dialogs().BoxCount() - 2].prompt, "Invalid Directory");
  EXPECT_NE(t.dialogs().LastBox().prompt.find("Not imported: the batch was stopped."), std::string::npos);
  // The program stays usable: windows back, flags clear.
  EXPECT_TRUE(p().MainWindow().Visible());
  EXPECT_FALSE(p().SplashLoaded());
  EXPECT_FALSE(p().Return().BatchRunActive);
  EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
}

// Cancel while the batch runs stops it after the file being imported: the files written so far
// stay, the later ones are reported as not imported, and the program is left as at the batch's
// normal end. A Cancel while the progress window comes up stops the batch before its first file.
TEST_F(BatchImportTest, CancelDuringTheBatchStopsAfterTheCurrentFile) {
  // How many targets must exist before Cancel is pressed, and the report's first line in that
  // case.
  struct Case {
    int filesBeforeCancel;
    const char* report;
  };
  const std::vector<Case> cases = {{0, "Batch Import: 0 of 3 returns imported."},
                                   {1, "Batch Import: 1 of 3 returns imported."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filesBeforeCancel);
    // Each case starts with an empty destination, because the timer below counts the files found
    // there.
    fs::remove_all(folder.Path() / "out");
    fs::create_directories(folder.Path() / "out");
    const char* const names[] = {"ACME", "BETA", "GAMMA"};
    for (const char* name : names) SavePriorYearReturn(std::string("last/") + name + ".C24", name);
    // A form with a timer stands in for the user: its tick can press Cancel while Command1's click
    // is still running the batch.
    struct Clicker : platform::ui::Form {
      explicit Clicker(platform::ui::Application& app) : Form(app, "Clicker") {}
      platform::ui::Timer tmr{*this, "tmr"};
    } clicker(p().ui());
    clicker.LoadForm();
    clicker.tmr.SetInterval(1);
    // The timer fires at each pause of the batch; the user presses Cancel once the case's number of
    // files has been written.
    clicker.tmr.Tick.connect([&] {
      // Counts targets on disk. For the first case 0 < 0 is false, so the first tick cancels; for
      // the second, ticks pass until ACME.C25 exists.
      int written = 0;
      for (const char* name : names) written += fs::exists(In(std::string("out/") + name + ".C25")) ? 1 : 0;
      if (written < c.filesBeforeCancel) {
        // Time moves only when the test moves it. Advancing by the timer's interval makes it due
        // again at the batch's next pause; without this it would not fire again.
        t.clock().Advance(1);
        return;
      }
      // Switched off before the click, so that Cancel is pressed once even if more pauses follow.
      clicker.tmr.SetEnabled(false);
      frmBatchConvert& convert = frmBatchConvert::Of(p());
      EXPECT_TRUE(convert.Running());
      convert.Command2.UserClick();
    });
    WinSeek& browser = OpenBrowser(true);
    browser.CmdSelectAll.UserClick();
    browser.CmdImport.UserClick();
    frmBatchConvert& convert = frmBatchConvert::Of(p());
    convert.Dir1.SetPath(In("out"));
    // Makes the timer due before the batch starts, so it fires at the first pause.
    t.clock().Advance(1);
    t.dialogs().AnswerMsgBox(vbOK);  // the report
    convert.Command1.UserClick();
    // A timer still enabled would mean that Cancel was never pressed and the case had tested an
    // ordinary batch.
    EXPECT_FALSE(clicker.tmr.Enabled());
    std::string report = std::string(c.report) + "\r\n\r\n";
    // The Done section appears only when something was imported; with no file written the report
    // goes straight to Not done.
    if (c.filesBeforeCancel == 1)
      report += "Done:\r\n" + In("last/ACME.C24") + " -- " + In("out/ACME.C25") + "\r\n\r\n";
    report += "Not done:";
    // The files from the cancelled position on are reported as stopped and have no target: all
    // three in the first case, BETA and GAMMA in the second.
    for (size_t i = static_cast<size_t>(c.filesBeforeCancel); i < std::size(names); ++i) {
      report += "\r\n" + In(std::string("last/") + names[i] + ".C24") + " -- Not imported: the batch was stopped.";
      EXPECT_FALSE(fs::exists(In(std::string("out/") + names[i] + ".C25"))) << names[i];
    }
    EXPECT_EQ(t.dialogs().LastBox().prompt, report);
    if (c.filesBeforeCancel == 1) {
      EXPECT_EQ(NameIn(In("out/ACME.C25")), "ACME");
    }
    EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
    EXPECT_FALSE(p().Windows().IsWindowLoaded("frmBatchConvert"));
    EXPECT_FALSE(p().SplashLoaded());
    EXPECT_FALSE(p().Return().BatchRunActive);
    EXPECT_FALSE(p().Return().BatchImportActive);
    EXPECT_TRUE(p().MainWindow().Visible());
    // Clears the sources as well, so the next case lists just the three files it makes itself.
    fs::remove_all(folder.Path() / "last");
  }
}

TEST_F(BatchImportTest, CancelBeforeOKShowsTheBrowserAgain) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  WinSeek& browser = OpenBrowser(true);
  // Import is pressed without Select All: the destination window opens even with nothing selected.
  browser.CmdImport.UserClick();
  frmBatchConvert::Of(p()).Command2.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmBatchConvert"));
  EXPECT_TRUE(browser.Visible());
  // The flag stays set because the browser is still open; Cancel here only goes back one step.
  EXPECT_TRUE(p().Return().BatchRunActive);
}

TEST_F(BatchImportTest, TheDestinationStartsInThisYearsFolderOrTheRecentFilesFolder) {
  fs::create_directories(folder.Path() / "this");
  fs::create_directories(folder.Path() / "recent/Clients");
  struct Case {
    // Null stands for no folder set for this year, and is written to the settings as an empty
    // value.
    const char* thisYear;
    std::string file1;
    std::string expected;
  };
  // This year's folder wins even when a recent file is known. Otherwise the recent file's folder
  // is used, with a closing slash and doubled slashes reduced to one, and with neither setting the
  // documents folder.
  const std::vector<Case> cases = {
      {"this", In("recent/Clients/ACME.C25"), In("this")},
      {nullptr, In("recent/Clients/ACME.C25"), In("recent/Clients") + "/"},
      {nullptr, In("recent") + "//Clients//ACME.C25", In("recent/Clients") + "/"},
      {nullptr, "", t.documentsFolder().Str()},
  };
  for (const Case& c : cases) {
    // Both settings are written in each pass, empty ones too, so that nothing from the case before
    // carries over.
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", c.thisYear ? In(c.thisYear) : "");
    p().WriteIniValue("FILESOPENED" + YearText(), "FILE1", c.file1);
    EXPECT_EQ(ImportStartFolder(p()), c.expected) << c.file1;
  }
}

}  // namespace
}  // namespace varno::batch
