// The returns browser as a user drives it: where it starts, the type list, the search of a folder
// tree and its Cancel, the reset, the preview, Select All and the flags of Exit and of closing.
#include "batch/returns_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_fixture.h"
#include "platform/ui/lists.h"
#include "platform/ui/timer.h"
#include "shell/splash.h"

namespace varno::batch {
namespace {

using platform::ui::vbOK;

class BrowserTest : public BatchTest {};

// ---- Where the browser starts ----

struct StartCase {
  const char* name;
  bool importMode;
  const char* thisYear;  // relative to the folder; nullptr: unset
  const char* lastYear;
  const char* file1;
  const char* expectedFolder;  // relative to the folder; nullptr: the program folder
  const char* pattern;
  std::vector<std::string> types;
};

TEST_F(BrowserTest, StartFolderAndPatternFollowTheModeAndThePreferences) {
  for (const char* sub : {"this", "last", "recent"}) fs::create_directories(folder.Path() / sub);
  const std::vector<StartCase> cases = {
      {"print mode, THISYEAR",
       false,
       "this",
       "last",
       "recent/ACME.C25",
       "this",
       "*.C25",
       {"Corporation(*.C25)", "All Files(*.*)"}},
      {"print mode, FILE1's folder",
       false,
       nullptr,
       "last",
       "recent/ACME.C25",
       "recent",
       "*.C25",
       {"Corporation(*.C25)", "All Files(*.*)"}},
      {"import mode, LASTYEAR", true, "this", "last", "recent/ACME.C25", "last", "*.C24", {"Corporation(*.C24)"}},
      {"import mode, FILE1's folder",
       true,
       "this",
       nullptr,
       "recent/ACME.C25",
       "recent",
       "*.C24",
       {"Corporation(*.C24)"}},
      {"nothing set", false, nullptr, nullptr, nullptr, nullptr, "*.C25", {"Corporation(*.C25)", "All Files(*.*)"}},
  };
  const std::string year = YearText();
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    p().WriteIniValue("DEFAULTDIRECTORIES" + year, "THISYEAR", c.thisYear ? In(c.thisYear) : "");
    p().WriteIniValue("DEFAULTDIRECTORIES" + year, "LASTYEAR", c.lastYear ? In(c.lastYear) : "");
    p().WriteIniValue("FILESOPENED" + year, "FILE1", c.file1 ? In(c.file1) : "");
    WinSeek& browser = OpenBrowser(c.importMode);
    const std::string expected = c.expectedFolder ? In(c.expectedFolder) : t.documentsFolder().Str();
    EXPECT_EQ(fs::path(browser.dirList.Path()), fs::path(expected));
    EXPECT_EQ(fs::path(browser.filList.Path()), fs::path(expected));
    EXPECT_EQ(browser.txtSearchSpec.Text(), c.pattern);
    EXPECT_EQ(browser.txtListFilesType.Text(), c.pattern);
    EXPECT_EQ(browser.filList.Pattern(), c.pattern);
    EXPECT_EQ(browser.cboFileType.ListIndex(), -1);
    std::vector<std::string> types;
    types.reserve(static_cast<std::size_t>(browser.cboFileType.ListCount()));
    for (int i = 0; i < browser.cboFileType.ListCount(); ++i) types.push_back(browser.cboFileType.List(i));
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(browser.CmdPrint.Visible(), !c.importMode);
    EXPECT_EQ(browser.CmdImport.Visible(), c.importMode);
    EXPECT_EQ(browser.txtImportInstructions.Visible(), c.importMode);
    EXPECT_EQ(browser.txtBatchPrintInstructions.Visible(), !c.importMode);
    if (c.importMode) {
      EXPECT_EQ(browser.CmdImport.Top(), browser.CmdPrint.Top());
    }
    browser.cmdExit.UserClick();
    EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
  }
}

TEST_F(BrowserTest, AFolderThatNoLongerExistsIsReportedAndTheTypesAreStillSet) {
  p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", In("gone"));
  t.dialogs().AnswerMsgBox(vbOK);
  WinSeek& browser = OpenBrowser(false);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Invalid Directory - Check Preferences");
  EXPECT_EQ(browser.txtSearchSpec.Text(), "*.C25");
  EXPECT_EQ(browser.cboFileType.ListCount(), 2);
}

TEST_F(BrowserTest, TheTypeListSwitchesBetweenAllFilesAndReturnFiles) {
  SaveReturn("a.C25", "A");
  SaveReturn("b.C25", "B");
  filetest::WriteBytes(In("notes.txt"), "x");
  p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", folder.Str());
  WinSeek& browser = OpenBrowser(false);
  struct Pick {
    const char* entry;
    const char* pattern;
    int files;
  };
  for (const Pick& pick : {Pick{"All Files(*.*)", "*.*", 3}, Pick{"Corporation(*.C25)", "*.C25", 2}}) {
    browser.cboFileType.UserPick(browser.cboFileType.FindExact(pick.entry));
    EXPECT_FALSE(browser.txtListFilesType.Visible());
    EXPECT_EQ(browser.txtSearchSpec.Text(), pick.pattern);
    EXPECT_EQ(browser.filList.ListCount(), pick.files) << pick.entry;
  }
}

// ---- The search ----

class SearchTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    SaveReturn("tree/a.C25", "Root Co");
    SaveReturn("tree/Alpha/x.C25", "Alpha Co");
    SaveReturn("tree/Alpha/Deep/y.C25", "Deep Co");
    SaveReturn("tree/beta/z.C25", "Beta Co");
    fs::create_directories(folder.Path() / "tree/Gamma");
    filetest::WriteBytes(In("tree/beta/notes.txt"), "not a return");
    filetest::WriteBytes(In("tree/old.C24"), "last year");
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", In("tree"));
  }
};

TEST_F(SearchTest, TheLastSubfolderComesFirstAndAFoldersOwnFilesAfterItsSubfolders) {
  WinSeek& browser = OpenBrowser(false);
  browser.cmdSearch.UserClick();
  const std::vector<std::string> expected = {In("tree/beta/z.C25"), In("tree/Alpha/Deep/y.C25"), In("tree/Alpha/x.C25"),
                                             In("tree/a.C25")};
  EXPECT_EQ(Found(browser), expected);
  EXPECT_EQ(browser.lblCount.Caption(), " 4");
  EXPECT_TRUE(browser.Picture2.Visible());
  EXPECT_EQ(browser.cmdSearch.Caption(), "&Reset");
  EXPECT_EQ(browser.cmdExit.Caption(), "E&xit");
  // The folder view is back where the search began.
  EXPECT_EQ(fs::path(browser.dirList.Path()), folder.Path() / "tree");
  EXPECT_EQ(fs::path(browser.filList.Path()), folder.Path() / "tree");
}

// A click on Cancel while the search yields on entering a folder: that folder and the folders it
// lies in stop at once, without their files and without going back up; the folder where the search
// began then adds the files of the folder the list was left in (the cancelled one), and the
// folder view stays there.
TEST_F(SearchTest, CancelStopsTheSearchAtTheNextFolder) {
  WinSeek& browser = OpenBrowser(false);
  struct Clicker : platform::ui::Form {
    explicit Clicker(platform::ui::Application& app) : Form(app, "Clicker") {}
    platform::ui::Timer tmr{*this, "tmr"};
  } clicker(p().ui());
  clicker.LoadForm();
  clicker.tmr.SetInterval(1);
  clicker.tmr.Tick.connect([&] {
    clicker.tmr.SetEnabled(false);
    EXPECT_EQ(browser.cmdExit.Caption(), "Cancel");
    browser.cmdExit.UserClick();
  });
  // The user clicks while the search yields on entering tree/Alpha/Deep.
  browser.dirList.Change.replace([&] {
    browser.dirList_Change();
    if (fs::path(browser.dirList.Path()).filename() != "Deep") return;
    clicker.tmr.SetEnabled(true);
    t.clock().Advance(1);
  });
  browser.cmdSearch.UserClick();
  EXPECT_EQ(Found(browser), (std::vector<std::string>{In("tree/beta/z.C25"), In("tree/Alpha/Deep/y.C25")}));
  EXPECT_EQ(fs::path(browser.dirList.Path()), folder.Path() / "tree/Alpha/Deep");
  EXPECT_EQ(browser.lblCount.Caption(), " 2");
  EXPECT_FALSE(browser.SearchGoesOn());
  EXPECT_EQ(browser.cmdSearch.Caption(), "&Reset");
  EXPECT_EQ(browser.cmdExit.Caption(), "E&xit");
  EXPECT_TRUE(p().Windows().IsWindowLoaded("WinSeek"));  // Cancel did not close the browser
}

TEST_F(SearchTest, ResetReturnsToTheFolderViewInTheCurrentFolder) {
  WinSeek& browser = OpenBrowser(false);
  browser.cmdSearch.UserClick();
  ASSERT_EQ(browser.lstFoundFiles.ListCount(), 4);
  browser.cmdSearch.UserClick();
  EXPECT_EQ(browser.lstFoundFiles.ListCount(), 0);
  EXPECT_EQ(browser.lblCount.Caption(), "0");
  EXPECT_FALSE(browser.Picture2.Visible());
  EXPECT_TRUE(browser.Picture1.Visible());
  EXPECT_EQ(browser.cmdSearch.Caption(), "&Search");
  EXPECT_EQ(fs::path(browser.dirList.Path()), fs::current_path());
  EXPECT_EQ(browser.ActiveControl(), &browser.txtSearchSpec);
}

// Enter in the folder list presses Search while a folder is highlighted there; a click on Search
// would first leave the list, whose LostFocus opens the folder.
TEST_F(SearchTest, AHighlightedFolderIsOnlyOpened) {
  WinSeek& browser = OpenBrowser(false);
  browser.dirList.UserPick(0);                          // Alpha, highlighted but not opened
  browser.dirList.PressKey(platform::ui::vbKeyReturn);  // Enter: the default button, Search
  EXPECT_EQ(fs::path(browser.dirList.Path()), folder.Path() / "tree/Alpha");
  EXPECT_EQ(browser.cmdSearch.Caption(), "&Search");
  EXPECT_EQ(browser.lstFoundFiles.ListCount(), 0);
  EXPECT_EQ(browser.filList.ListCount(), 1);
}

// The found list holds as many entries as it can: the search ends with its own message, keeps what
// it found, and the browser shows the result as after any search.
TEST_F(SearchTest, AFullFoundListEndsTheSearchWithItsMessage) {
  WinSeek& browser = OpenBrowser(false);
  // Room for one more entry: the first folder searched (beta) fills the list.
  for (int i = 0; i < platform::ui::kMaxListEntries - 1; ++i) browser.lstFoundFiles.AddItem("x");
  t.dialogs().AnswerMsgBox(vbOK);
  browser.cmdSearch.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "You've filled the listbox. Search being abandoned...");
  EXPECT_EQ(browser.lstFoundFiles.ListCount(), platform::ui::kMaxListEntries);
  EXPECT_EQ(browser.lstFoundFiles.List(platform::ui::kMaxListEntries - 1), In("tree/beta/z.C25"));
  EXPECT_EQ(t.dialogs().BoxCount(), 1);  // the folders above searched no further
  EXPECT_EQ(browser.cmdSearch.Caption(), "&Reset");
  EXPECT_EQ(browser.cmdExit.Caption(), "E&xit");
}

// A folder that goes while it is searched (Alpha, removed while its subfolder Deep is searched, so
// that the way back up fails): the failure is reported once, the search ends with what it found,
// no file is listed twice, and the program goes on.
TEST_F(SearchTest, AFailingSearchIsReportedAndTheProgramGoesOn) {
  WinSeek& browser = OpenBrowser(false);
  browser.dirList.Change.replace([&] {
    browser.dirList_Change();
    if (fs::path(browser.dirList.Path()).filename() == "Deep") fs::remove_all(folder.Path() / "tree/Alpha");
  });
  t.dialogs().AnswerMsgBox(vbOK);
  browser.cmdSearch.UserClick();
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_FALSE(t.dialogs().LastBox().prompt.empty());
  EXPECT_EQ(Found(browser), (std::vector<std::string>{In("tree/beta/z.C25"), In("tree/Alpha/Deep/y.C25")}));
  EXPECT_FALSE(browser.SearchGoesOn());
  EXPECT_EQ(browser.cmdSearch.Caption(), "&Reset");
  EXPECT_TRUE(p().Windows().IsWindowLoaded("WinSeek"));
}

// ---- Preview ----

TEST_F(BrowserTest, APreviewShowsNameAndAddressAndLeavesAnEmptyReturn) {
  const std::string full = SaveReturn("full.C25", "Acme Widgets", "1 Main St");
  SaveReturn("bare.C25", "Bare Co");
  p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", folder.Str());
  WinSeek& browser = OpenBrowser(false);
  struct Case {
    int index;
    const char* shown;
  };
  for (const Case& c : {Case{1, "Acme Widgets\r\n1 Main St\r\n\r\n, , "}, Case{0, "Bare Co\r\n\r\n\r\n, , "}}) {
    browser.filList.UserPick(c.index);
    EXPECT_TRUE(browser.lblViewData.Visible());
    EXPECT_EQ(browser.lblViewData.Caption(), c.shown);
    EXPECT_EQ(page1().txtNameOfBusiness.Text(), "");
    EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
    EXPECT_EQ(p().MainWindow().Caption(), Program::NewReturnCaption());
  }
  std::string recent;
  p().ReadIniPath("FILESOPENED" + YearText(), "FILE2", recent);
  EXPECT_EQ(recent, full);
}

// In import mode a preview of last year's file imports it without the import question (a batch
// runs), and the browser stays in front, ready for the next file.
TEST_F(BrowserTest, AnImportModePreviewImportsWithoutAQuestion) {
  SavePriorYearReturn("last/OLD.C24", "Old Year Co");
  p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "LASTYEAR", In("last"));
  WinSeek& browser = OpenBrowser(true);
  ASSERT_EQ(browser.filList.ListCount(), 1);
  browser.filList.UserPick(0);
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  EXPECT_EQ(browser.lblViewData.Caption(), "Old Year Co\r\n\r\n\r\n, , ");
  EXPECT_TRUE(browser.Visible());
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "");
  EXPECT_EQ(p().MainWindow().Caption(), Program::NewReturnCaption());
  EXPECT_TRUE(p().Return().BatchRunActive);
}

// ---- Select All ----

TEST_F(BrowserTest, SelectAllMarksEveryFileWithoutPreviewingAndRestoresTheWindows) {
  struct Case {
    int files;
  };
  for (const Case& c : {Case{0}, Case{1}, Case{3}}) {
    SCOPED_TRACE(c.files);
    const std::string sub = "select" + std::to_string(c.files);
    fs::create_directories(folder.Path() / sub);
    std::vector<std::string> expected;
    expected.reserve(static_cast<std::size_t>(c.files));
    for (int i = 0; i < c.files; ++i) expected.push_back(SaveReturn(sub + "/r" + std::to_string(i) + ".C25", "R"));
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", In(sub));
    WinSeek& browser = OpenBrowser(false);
    browser.CmdSelectAll.UserClick();
    EXPECT_EQ(browser.SelectedFiles(), expected);
    // No file was opened for a preview.
    EXPECT_FALSE(browser.lblViewData.Visible());
    EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
    std::string recent;
    EXPECT_EQ(p().ReadIniPath("FILESOPENED" + YearText(), "FILE1", recent), 0) << recent;
    EXPECT_EQ(t.dialogs().BoxCount(), 0);
    EXPECT_FALSE(p().SplashLoaded());
    EXPECT_TRUE(browser.Visible());
    EXPECT_TRUE(p().MainWindow().Visible());
    EXPECT_EQ(p().MainWindow().WindowState(), platform::ui::vbNormal);
    browser.cmdExit.UserClick();
  }
}

// The bar moves after each file is marked: it reads 0 while the first two are marked and
// reaches its maximum with the last (the divisor is the count less one, at least 1).
TEST_F(BrowserTest, SelectAllMovesTheSplashBarFileByFile) {
  struct Case {
    int files;
    std::vector<double> barAtEachMark;
  };
  const std::vector<Case> cases = {{1, {0}}, {2, {0, 0}}, {3, {0, 0, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    const std::string sub = "bar" + std::to_string(c.files);
    for (int i = 0; i < c.files; ++i) SaveReturn(sub + "/r" + std::to_string(i) + ".C25", "R");
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", In(sub));
    WinSeek& browser = OpenBrowser(false);
    std::vector<double> bars;
    browser.filList.Click.replace([&] { bars.push_back(p().SplashWindow().ProgressBar1.Value()); });
    browser.CmdSelectAll.UserClick();
    EXPECT_EQ(bars, c.barAtEachMark);
    browser.cmdExit.UserClick();
  }
}

TEST_F(SearchTest, SelectAllAfterASearchMarksEveryFoundFile) {
  WinSeek& browser = OpenBrowser(false);
  browser.cmdSearch.UserClick();
  browser.CmdSelectAll.UserClick();
  EXPECT_EQ(browser.SelectedFiles(), Found(browser));
  EXPECT_EQ(browser.lstFoundFiles.SelCount(), 4);
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
}

TEST_F(SearchTest, PickedFilesAreTheSelection) {
  WinSeek& browser = OpenBrowser(false);
  browser.filList.SetSelected(0, true);
  EXPECT_EQ(browser.SelectedFiles(), std::vector<std::string>{In("tree/a.C25")});
  browser.cmdSearch.UserClick();
  browser.lstFoundFiles.SetSelected(2, true);
  browser.lstFoundFiles.SetSelected(0, true);
  EXPECT_EQ(browser.SelectedFiles(), (std::vector<std::string>{In("tree/beta/z.C25"), In("tree/Alpha/x.C25")}));
}

// ---- The flags ----

// Closing the browser by its close box also ends the batch print: a print dialog left open then
// prints the open return, not a batch.
TEST_F(BrowserTest, ExitAndClosingClearTheBatchFlags) {
  struct Case {
    bool importMode;
    bool byExit;
  };
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    WinSeek& browser = OpenBrowser(c.importMode);
    EXPECT_EQ(p().Return().BatchImportActive, c.importMode);
    EXPECT_EQ(p().Return().BatchRunActive, c.importMode);
    p().Return().BatchPrintActive = true;
    if (c.byExit) {
      browser.cmdExit.UserClick();
    } else {
      browser.UserClose();
    }
    EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
    EXPECT_FALSE(p().Return().BatchImportActive);
    EXPECT_FALSE(p().Return().BatchRunActive);
    EXPECT_FALSE(p().Return().BatchPrintActive);
  }
}

TEST_F(BrowserTest, TheImportMenuOffersAChangedReturnForSavingFirst) {
  page1().txtNameOfBusiness.SetText("Unsaved Co");
  ASSERT_TRUE(p().Return().ReturnChanged);
  t.dialogs().AnswerMsgBox(platform::ui::vbCancel);
  p().MainWindow().mnuImportMultiple.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().title, "Save Modifications?");
  EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
  EXPECT_FALSE(p().Return().BatchRunActive);
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "Unsaved Co");
}

// ---- The drive list ----

TEST(BrowsableDrives, RootHomeAndMediaMountsInAStableOrder) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
      "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
      "/dev/sdd1 /run/media/ann/CARD vfat rw 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n";
  EXPECT_EQ(platform::ui::BrowsableDrives("/home/ann/", mounts),
            (std::vector<std::string>{"/", "/home/ann", "/media/ann/USB STICK", "/mnt/backup", "/run/media/ann/CARD"}));
  EXPECT_EQ(platform::ui::BrowsableDrives("", ""), std::vector<std::string>{"/"});
}

}  // namespace
}  // namespace varno::batch
