// Start-up, the first-run carry-over, the second-copy question and the main window's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/controls.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/rollover_notes.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno {
namespace {

using testing::TestProgram;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(StartUp, LeavesAnEmptyReturnOnPageOne) {
  TestProgram t;
  t.Start();
  Program& p = t.program();
  mdiMain& main = p.MainWindow();
  EXPECT_EQ(main.Caption(), "2025 Varevava Corporate Personal Property Tax Return");
  EXPECT_TRUE(main.Visible());
  EXPECT_TRUE(main.Enabled());
  EXPECT_EQ(main.Width(), 1000 * 15);
  EXPECT_EQ(main.Height(), 600 * 15);
  EXPECT_EQ(p.ui().Title(), "Personal Property Tax - 2025");
  EXPECT_FALSE(p.Return().ReturnChanged);
  EXPECT_TRUE(p.Return().TrackingEnabled);
  EXPECT_TRUE(p.Return().CurrentReturnPath.empty());
  EXPECT_EQ(p.Return().FileIoMode, "Regular IO - no MakeNew");
  EXPECT_FALSE(p.FirstRunOfYear);
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  EXPECT_EQ(main.ActiveForm(), &corporate::frmPage1::Of(p));
  EXPECT_FALSE(p.SplashLoaded());
  // One location, shown.
  EXPECT_EQ(p.Return().locations().Count(), 1);
  EXPECT_EQ(p.Return().locations()(1).Name(), "Original Location");
  EXPECT_EQ(p.Return().ShownLocationIndex(), 1);
  // The rate table was built before the location page filled its county list.
  EXPECT_EQ(p.TaxRateTable.Counties().size(), 24u);
  // Focus on the first entity type, painted, none chosen.
  auto& option = corporate::frmPage1::Of(p).optDomesticLimitedLiab;
  EXPECT_EQ(corporate::frmPage1::Of(p).ActiveControl(), &option);
  EXPECT_EQ(option.BackColor(), 0xFFFF00);
  EXPECT_FALSE(option.Value());
  // The year labels.
  EXPECT_EQ(corporate::frmPage1::Of(p).form1.lbl1996.Caption(), "2025");
  // No box was shown and no copy of the settings made.
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  EXPECT_FALSE(p.RolloverNotes().Visible());
}

TEST(StartUp, ScreenSmallerThanTheWindowPlacesItAtTheCorner) {
  TestProgram t;
  t.program().ui().Screen().SetSizePixels(800, 500);
  t.Start();
  EXPECT_EQ(t->MainWindow().Left(), 0);
  EXPECT_EQ(t->MainWindow().Top(), 0);
}

TEST(StartUp, WindowIsCentredOnALargerScreen) {
  TestProgram t;
  t.program().ui().Screen().SetSizePixels(1200, 800);
  t.Start();
  EXPECT_EQ(t->MainWindow().Left(), (1200 - 1000) / 2 * 15);
  EXPECT_EQ(t->MainWindow().Top(), (800 - 600) / 2 * 15);
}

TEST(StartUp, SecondCopyDeclinedEndsBeforeAnyWindowOrFile) {
  TestProgram t;
  t.anotherCopyRunning = true;
  t.dialogs().AnswerMsgBox(platform::ui::vbNo);
  t.Start(/*firstRun=*/true);
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  const auto& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt,
            "A copy of this program is already running and can be selected from the taskbar.  Choose YES to start "
            "an additional copy.");
  EXPECT_EQ(box.buttons & 7, platform::ui::vbYesNo);
  EXPECT_TRUE(t->ui().Ended());
  EXPECT_TRUE(t->ui().Forms().empty());
  EXPECT_FALSE(fs::exists(t.settingsFolder().Path() / "VARNO25.int"));
  EXPECT_FALSE(fs::exists(t.PreferencesPath()));
}

TEST(StartUp, SecondCopyAcceptedStartsNormally) {
  TestProgram t;
  t.anotherCopyRunning = true;
  t.dialogs().AnswerMsgBox(platform::ui::vbYes);
  t.Start();
  EXPECT_FALSE(t->ui().Ended());
  EXPECT_TRUE(t->MainWindow().Visible());
}

TEST(StartUp, FirstRunCarriesLastYearsSettingsOver) {
  TestProgram t;
  t.WritePreferences(
      "[DEFAULTDIRECTORIES2024]\r\nTHISYEAR=/data/returns2024\r\n"
      "[PELVAR2024]\r\nPREPARER=Ann Preparer\r\nCOMPANY=Ledger & Co\r\nADDRESS1=1 Main St\r\n"
      "PHONE=(410) 555-1212\r\nBILLING RATE=75.50\r\nCITY=Annapolis\r\nEMAIL=ann@example.com\r\n"
      "DO NOT ROTATE PRINT=True\r\n");
  t.Start(/*firstRun=*/true);
  Program& p = t.program();
  EXPECT_TRUE(p.FirstRunOfYear);
  EXPECT_EQ(ReadFile(t.settingsFolder().Path() / "VARNO25.int"), "\"Hello World 2025\"\r\n");

  struct Key {
    const char* section;
    const char* key;
    std::string expected;  // empty: absent or empty
  };
  const Key keys[] = {
      {"DEFAULTDIRECTORIES2025", "THISYEAR", t.documentsFolder().Str()},
      {"DEFAULTDIRECTORIES2025", "LASTYEAR", "/data/returns2024"},
      {"FILESOPENED2025", "FILE1", ""},
      {"FILESOPENED2025", "FILE2", ""},
      {"PELVAR2025", "PREPARER", "Ann Preparer"},
      {"PELVAR2025", "COMPANY", "Ledger & Co"},
      {"PELVAR2025", "ADDRESS1", "1 Main St"},
      {"PELVAR2025", "ADDRESS2", ""},
      {"PELVAR2025", "PHONE", "(410) 555-1212"},
      {"PELVAR2025", "BILLING RATE", "75.50"},
      {"PELVAR2025", "CITY", "Annapolis"},
      {"PELVAR2025", "EMAIL", "ann@example.com"},
      {"PELVAR2025", "DO NOT ROTATE PRINT", "True"},
  };
  for (const Key& k : keys) {
    std::string value;
    p.ReadIniValue(k.section, k.key, value);
    EXPECT_EQ(value, k.expected) << k.section << " " << k.key;
  }
  EXPECT_NE(t.PreferencesText().find("FILE5=\r\n"), std::string::npos);
  // The run's copies.
  EXPECT_EQ(p.Preparer().txtSetup(0).Text(), "Ann Preparer");
  EXPECT_EQ(p.Preparer().txtSetup(4).Text(), "Annapolis");
  EXPECT_EQ(p.Preparer().mskHourlyRate.Text(), "75.50");
  EXPECT_EQ(p.DefaultDirectories().txtThisYear.Text(), t.documentsFolder().Str());
  EXPECT_EQ(p.DefaultDirectories().txtLastYear.Text(), "/data/returns2024");
  EXPECT_TRUE(p.MainWindow().mnuNoRotate.Checked());
  // The recent files start empty; the what's-new notes open once.
  EXPECT_FALSE(p.MainWindow().mnufilearray(0).Visible());
  EXPECT_TRUE(p.RolloverNotes().Visible());
  EXPECT_NE(p.RolloverNotes().RichTextBox1.Text().find("Note 6: You will only see this message once."),
            std::string::npos);
}

// The program folder of an installation is not writable and no place for returns: the first run
// writes nothing there, and this year's returns, last year's (none known yet) and the first Save As
// all start in the documents folder.
TEST(StartUp, FirstRunWritesNothingIntoTheProgramFolder) {
  TestProgram t;
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(t.programFolder().Path())) before.push_back(entry.path());
  t.Start(/*firstRun=*/true);
  std::vector<fs::path> after;
  for (const auto& entry : fs::directory_iterator(t.programFolder().Path())) after.push_back(entry.path());
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  EXPECT_TRUE(fs::exists(t.settingsFolder().Path() / "VARNO25.int"));
  const std::string documents = t.documentsFolder().Str();
  for (const char* kind : {"Open", "Save As", "Import"}) {
    EXPECT_EQ(t->DefaultDirectory("Get", kind), documents) << kind;
  }
}

// The marker is looked for in the settings folder: a marker left in the program folder by an older
// installation does not count, one in the settings folder does.
TEST(StartUp, TheMarkerIsLookedForInTheSettingsFolder) {
  struct Case {
    bool inProgramFolder;
    bool inSettingsFolder;
    bool firstRun;
  };
  const Case cases[] = {{true, false, true}, {false, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inProgramFolder) + std::to_string(c.inSettingsFolder));
    TestProgram t;
    t.WritePreferences("[PELVAR2024]\r\nPREPARER=Old Name\r\n");
    if (c.inProgramFolder) t.programFolder().Write("VARNO25.int", "\"Hello World 2025\"\r\n");
    if (c.inSettingsFolder) t.settingsFolder().Write("VARNO25.int", "\"Hello World 2025\"\r\n");
    t.Start(/*firstRun=*/!c.inSettingsFolder);
    EXPECT_EQ(t->FirstRunOfYear, c.firstRun);
    EXPECT_TRUE(fs::exists(t.settingsFolder().Path() / "VARNO25.int"));
  }
}

// Both editions on one desktop share the settings folder. Each keeps its own first-run marker
// there, so whichever starts second still carries its own settings over and gets its own folders;
// a later start of either copies nothing.
TEST(StartUp, EachEditionSetsItsOwnFoldersOnItsOwnFirstRun) {
  struct Case {
    const char* name;
    bool corporateFirst;
  };
  const Case cases[] = {{"Taborn, then Mirest", true}, {"Mirest, then Taborn", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto settings = std::make_shared<testing::TempFolder>();
    TestProgram taborn(settings);
    testing::TestMirest mirest(settings);
    taborn.WritePreferences("[DEFAULTDIRECTORIES2024]\r\nTHISYEAR=/old/corporate\r\n");
    mirest.WritePreferences("[DEFAULTDIRECTORIES2024]\r\nTHISYEAR=/old/individual\r\n");
    struct Run {
      Program* program;
      std::function<void()> start;
      std::string documents;
      std::string lastYear;
    };
    Run runs[] = {
        {&taborn.program(), [&] { taborn.Start(/*firstRun=*/true); }, taborn.documentsFolder().Str(), "/old/corporate"},
        {&mirest.program(), [&] { mirest.Start(/*firstRun=*/true); }, mirest.documentsFolder().Str(),
         "/old/individual"}};
    if (!c.corporateFirst) std::swap(runs[0], runs[1]);
    for (Run& run : runs) {
      SCOPED_TRACE(run.program->edition().programName);
      run.start();
      EXPECT_TRUE(run.program->FirstRunOfYear);
      EXPECT_EQ(run.program->DefaultDirectories().txtThisYear.Text(), run.documents);
      EXPECT_EQ(run.program->DefaultDirectories().txtLastYear.Text(), run.lastYear);
      std::string value;
      run.program->ReadIniValue("DEFAULTDIRECTORIES2025", "THISYEAR", value);
      EXPECT_EQ(value, run.documents);
    }
    EXPECT_TRUE(fs::exists(settings->Path() / "VARNO25.int"));
    EXPECT_TRUE(fs::exists(settings->Path() / "mirest" / "VARNO25.int"));
    // A later start of each edition finds its own marker.
    TestProgram tabornAgain(settings);
    testing::TestMirest mirestAgain(settings);
    tabornAgain->Main();
    mirestAgain->Main();
    EXPECT_FALSE(tabornAgain->FirstRunOfYear);
    EXPECT_FALSE(mirestAgain->FirstRunOfYear);
    EXPECT_EQ(mirestAgain->DefaultDirectories().txtThisYear.Text(), mirest.documentsFolder().Str());
  }
}

TEST(StartUp, LaterStartCopiesNothing) {
  TestProgram t;
  t.WritePreferences("[PELVAR2024]\r\nPREPARER=Old Name\r\n[PELVAR2025]\r\nPREPARER=New Name\r\n");
  t.Start();
  std::string value;
  t->ReadIniValue("PELVAR2025", "PREPARER", value);
  EXPECT_EQ(value, "New Name");
  EXPECT_EQ(t->Preparer().txtSetup(0).Text(), "New Name");
  EXPECT_FALSE(t->RolloverNotes().Visible());
}

TEST(StartUp, MissingMarkerWithThisYearsSettingsCopiesNothing) {
  // A marker that could not be written (or was removed) must not make every start overwrite this
  // year's settings with last year's.
  TestProgram t;
  t.WritePreferences("[PELVAR2024]\r\nPREPARER=Old Name\r\n[PELVAR2025]\r\nPREPARER=New Name\r\n");
  t.Start(/*firstRun=*/true);
  std::string value;
  t->ReadIniValue("PELVAR2025", "PREPARER", value);
  EXPECT_EQ(value, "New Name");
  EXPECT_FALSE(t->FirstRunOfYear);
  EXPECT_FALSE(t->RolloverNotes().Visible());
}

TEST(StartUp, RecentFileEntriesFollowThePreferences) {
  TestProgram t;
  t.WritePreferences("[FILESOPENED2025]\r\nFILE3=/r/c.C25\r\n");
  t.Start();
  mdiMain& main = t->MainWindow();
  EXPECT_TRUE(main.mnufilearray(0).Visible());
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(main.mnufilearray(i).Visible(), i == 3) << i;
  EXPECT_EQ(main.mnufilearray(3).Caption(), "/r/c.C25");
}

TEST(StartUp, PauseEndsAfterMidnight) {
  TestProgram t;
  t.clock().SetDateTime(2025, 3, 1, 23, 59, 59);
  t.clock().Advance(0.5);
  double before = t.clock().Now();
  t->Pause(1);
  double waited = (t.clock().Now() - before) * 86400;
  EXPECT_GE(waited, 1.0 - 1e-6);
  EXPECT_LT(waited, 1.1);
}

TEST(StartUp, PauseWakesWhenATimerIsDueOrThePauseEnds) {
  TestProgram t;
  t.Start();
  std::vector<double> waits;
  t->services().idle = [&](double seconds) {
    waits.push_back(seconds);
    t.clock().Advance(seconds);
  };
  mdiMain& main = t->MainWindow();
  main.Timer1.SetInterval(400);  // due 0.4 s and 0.8 s into the pause
  t->Pause(1);
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_NEAR(waits[0], 0.4, 1e-3);
  EXPECT_NEAR(waits[1], 0.4, 1e-3);
  EXPECT_NEAR(waits[2], 0.2, 1e-3);

  main.Timer1.SetEnabled(false);
  waits.clear();
  t->Pause(1);
  EXPECT_EQ(waits.size(), 1u);
}

TEST(StartUp, PauseWithoutAWayToWaitDoesNotHang) {
  TestProgram t;
  t->services().idle = nullptr;  // a clock that never moves and nothing to wait with
  t->Pause(1);
  SUCCEED();
}

}  // namespace
}  // namespace varno
