// The individual edition's start-up: captions, window size, the first page, the preferences file
// and its environment override, the year labels and the letter templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "edition_fixture.h"
#include "individual/windows/frmPage1.h"
#include "letters/frmedit.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/location.h"
#include "shell/main_window.h"

namespace varno {
namespace {

using testing::MirestTest;
using testing::TestMirest;
namespace fs = std::filesystem;

// Binary mode keeps the \r\n line ends as they stand in the file. A file that cannot be opened
// gives an empty string and no error, so a search in the result then finds nothing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares names exactly, letter case included, over the program's own list of forms, so a test
// can show that a form is absent without needing a reference to it.
bool FormLoaded(Program& program, const std::string& name) {
  for (const platform::ui::Form* form : program.ui().Forms()) {
    if (form->Name() == name) return true;
  }
  return false;
}

TEST_F(MirestTest, LeavesAnEmptyReturnOnPageOneOfAnEightHundredPixelWindow) {
  mdiMain& main = p().MainWindow();
  EXPECT_EQ(main.Caption(), "2025 Varevava Business Personal Property Tax Return");
  EXPECT_EQ(p().ui().Title(), "Personal Property Tax - 2025");
  EXPECT_TRUE(main.Visible());
  EXPECT_TRUE(main.Enabled());
  // Window sizes count 15 units to the pixel, so 800 by 600 pixels reads as 12000 by 9000.
  EXPECT_EQ(main.Width(), 800 * 15);
  EXPECT_EQ(main.Height(), 600 * 15);
  EXPECT_FALSE(p().SplashLoaded());
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_FALSE(p().Return().PriorYearImported);
  EXPECT_EQ(p().Return().FileIoMode, "Regular IO - no MakeNew");
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  individual::frmPage1& page1 = individual::frmPage1::Of(p());
  EXPECT_EQ(main.ActiveForm(), &page1);
  // Sole Proprietorship waits painted, with the focus, and neither business type is chosen.
  EXPECT_EQ(page1.ActiveControl(), &page1.optSoleProprietorship);
  EXPECT_EQ(page1.optSoleProprietorship.BackColor(), 0xFFFF00);
  EXPECT_FALSE(page1.optSoleProprietorship.Value());
  EXPECT_FALSE(page1.optGeneralPartnership.Value());
  // The rate table came before page 1, which filled its county list from it.
  EXPECT_EQ(page1.cboCounty.ListCount(), static_cast<int>(p().TaxRateTable.Counties().size()));
  // Keeps the comparison above from passing on nothing: an empty rate table and an empty county
  // list would also have equal counts.
  EXPECT_GT(page1.cboCounty.ListCount(), 0);
  ASSERT_EQ(p().Return().locations().Count(), 1);
  // The locations are counted from 1, so index 1 is the single location of an empty return.
  EXPECT_EQ(p().Return().locations()(1).Name(), "Original Location");
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// The screen size is set before Start because the window gets its position while starting. On 1200
// by 900 pixels the free space is 400 by 300, half of it is 200 by 150, and at 15 units to the
// pixel Left is 3000 and Top is 2250.
TEST(MirestStartUp, CentresTheWindowOnTheScreen) {
  TestMirest t;
  t->ui().Screen().SetSizePixels(1200, 900);
  t.Start();
  EXPECT_EQ(t->MainWindow().Left(), (1200 - 800) / 2 * 15);
  EXPECT_EQ(t->MainWindow().Top(), (900 - 600) / 2 * 15);
}

TEST(MirestStartUp, SecondCopyDeclinedEndsBeforeAnyWindow) {
  TestMirest t;
  t.anotherCopyRunning = true;
  // The answer has to be queued before Start, since the question comes up while Start is still
  // running.
  t.dialogs().AnswerMsgBox(platform::ui::vbNo);
  t.Start();
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "A copy of this program is already running and can be selected from the taskbar.  Choose YES to start "
            "an additional copy.");
  EXPECT_TRUE(t->ui().Ended());
  // Ended alone would also hold for a program that had opened its windows and then closed. The
  // empty list of forms shows that the question came before the first one was loaded.
  EXPECT_TRUE(t->ui().Forms().empty());
}

TEST(MirestStartUp, SecondCopyAcceptedStartsNormally) {
  TestMirest t;
  t.anotherCopyRunning = true;
  t.dialogs().AnswerMsgBox(platform::ui::vbYes);
  t.Start();
  EXPECT_FALSE(t->ui().Ended());
  EXPECT_TRUE(t->MainWindow().Visible());
}

TEST(MirestStartUp, FirstRunOfTheYearShowsNoImportNotes) {
  TestMirest t;
  t.Start(/*firstRun=*/true);
  // The individual edition keeps its own marker beside the corporate one.
  EXPECT_TRUE(fs::exists(t.settingsFolder().Path() / "mirest" / "VARNO25.int"));
  // Both places use the same file name, so it is the mirest subfolder that keeps the two markers
  // apart.
  EXPECT_FALSE(fs::exists(t.settingsFolder().Path() / "VARNO25.int"));
  EXPECT_FALSE(FormLoaded(t.program(), "frmRolloverNotes"));
  EXPECT_FALSE(t->MainWindow().mnuWhatsNew.Visible());
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

TEST(MirestStartUp, ReadsThePreparerAndFoldersFromItsOwnPreferencesFile) {
  TestMirest t;
  EXPECT_EQ(fs::path(t.PreferencesPath()).filename(), "VARNO97I.INI");
  // The file must be in place before Start, which reads it. Both section names end in the tax
  // year, so the settings belong to 2025.
  t.WritePreferences(
      "[PELVAR2025]\r\nPREPARER=Ann Preparer\r\nCOMPANY=Ledger & Co\r\nCITY=Annapolis\r\nSTATE=VV\r\n"
      "BILLING RATE=75\r\nDO NOT ROTATE PRINT=True\r\n"
      "[DEFAULTDIRECTORIES2025]\r\nTHISYEAR=/data/returns2025\r\nLASTYEAR=/data/returns2024\r\n");
  t.Start();
  frmPreparer& preparer = t->Preparer();
  // The box numbers do not follow the order of the keys in the file: PREPARER goes to box 0,
  // COMPANY to 1, CITY to 4 and STATE to 7.
  EXPECT_EQ(preparer.txtSetup[0].Text(), "Ann Preparer");
  EXPECT_EQ(preparer.txtSetup[1].Text(), "Ledger & Co");
  EXPECT_EQ(preparer.txtSetup[4].Text(), "Annapolis");
  EXPECT_EQ(preparer.txtSetup[7].Text(), "VV");
  EXPECT_TRUE(t->MainWindow().mnuNoRotate.Checked());
  EXPECT_EQ(t->DefaultDirectories().txtThisYear.Text(), "/data/returns2025");
  EXPECT_EQ(t->DefaultDirectories().txtLastYear.Text(), "/data/returns2024");
}

TEST(MirestStartUp, PreferencesWithoutThePreparerLeaveTheBoxesAsDesigned) {
  TestMirest t;
  // A preferences file exists here but has no section for the preparer, which is a different case
  // from a file whose keys have values. The eight boxes must stay empty and the menu item
  // unchecked.
  t.WritePreferences("[OTHER]\r\nKEY=1\r\n");
  t.Start();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(t->Preparer().txtSetup[i].Text(), "") << i;
  EXPECT_FALSE(t->MainWindow().mnuNoRotate.Checked());
}

// The environment variable of the file's name names another file, trimmed, for reads and writes
// alike. The name keeps its letter case: file names on this system tell capitals apart.
TEST(MirestStartUp, EnvironmentVariableNamesThePreferencesFile) {
  TestMirest t;
  // The variable's name is the file name in small letters, while the file itself is VARNO97I.INI.
  // The blanks around the value must go, and the bare name that remains is looked up in the
  // settings folder.
  t.environment()["varno97i.ini"] = "  Custom.INI ";
  const fs::path custom = t.settingsFolder().Path() / "Custom.INI";
  std::ofstream(custom, std::ios::binary) << "[PELVAR2025]\r\nPREPARER=From Custom\r\n";
  // Both files name a preparer, and differently, so the text in the box tells which of them was
  // read.
  t.WritePreferences("[PELVAR2025]\r\nPREPARER=From Default\r\n");
  t.Start();
  EXPECT_EQ(t->Preparer().txtSetup[0].Text(), "From Custom");
  // The click has to reach the file at once: the test reads it back without ending the program.
  t->MainWindow().mnuNoRotate.UserClick();
  EXPECT_NE(ReadFile(custom).find("DO NOT ROTATE PRINT=True"), std::string::npos) << ReadFile(custom);
  EXPECT_EQ(ReadFile(t.PreferencesPath()).find("DO NOT ROTATE PRINT"), std::string::npos);
}

// Names of a window and of the year label on it, used to look the control up at run time.
struct YearLabel {
  const char* window;
  const char* label;
};

TEST_F(MirestTest, WritesTheTaxYearIntoEveryYearLabel) {
  const YearLabel labels[] = {{"frmPage1", "lbl1996"},
                              {"frmPage2", "lblYear"},
                              {"frmPage3", "lblYear"},
                              {"frm4A", "lbl1996"},
                              {"frm4B4C", "lbl1996"}};
  for (const YearLabel& l : labels) {
    // The lookup gives a general control, and casting its address yields null when the control is
    // not a label. The assertion then stops the test before Caption is read through that pointer.
    auto* label = dynamic_cast<platform::ui::Label*>(&ControlOf(l.window, l.label));
    ASSERT_NE(label, nullptr) << l.window;
    EXPECT_EQ(label->Caption(), "2025") << l.window;
  }
  // The location windows carry the year under either name.
  for (const char* window : {"frmPage4", "frmPage5"}) {
    PageWindow& w = p().Windows().Window(window);
    auto* label = w.FindChild<platform::ui::Label>("lbl1996");
    // FindChild answers null for a name the window does not have, so the second name is tried
    // after that, and the assertion below fails if neither exists.
    if (label == nullptr) label = w.FindChild<platform::ui::Label>("lblYear");
    ASSERT_NE(label, nullptr) << window;
    EXPECT_EQ(label->Caption(), "2025") << window;
  }
}

TEST_F(MirestTest, HidesTheLocationsMenu) {
  EXPECT_FALSE(p().MainWindow().mnuAdditionalLocations.Visible());
  EXPECT_TRUE(p().MainWindow().mnuLetters.Visible());
}

TEST_F(MirestTest, TheToolbarOffersTheCorporateProgram) {
  mdiMain& main = p().MainWindow();
  main.Toolbar1.UserClickButton("Corporation");
  // Guards the next line, as back() on an empty list is undefined. There the file name alone is
  // compared, so the folder of the launched program does not matter.
  ASSERT_FALSE(t.launcher().Launches().empty());
  EXPECT_EQ(fs::path(t.launcher().Launches().back().target).filename(), "taborn");
}

// The letter templates the build places beside the program: four margins, then a letter with
// merge fields; start-up loads both into the letter editor.
TEST(MirestStartUp, LoadsTheDeliveredLetterTemplates) {
  TestMirest t;
  for (const char* name : {"FORMLETU.itp", "BILLLETU.itb"}) {
    // The copies must be there before Start, which loads them. Without overwrite_existing,
    // copy_file would throw if the folder already held a file of that name.
    fs::copy_file(fs::path(VARNO_SOURCE_DIR) / "data" / name, t.programFolder().Path() / name,
                  fs::copy_options::overwrite_existing);
  }
  t.Start();
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
  const frmedit& editor = frmedit::Of(t.program());
  // Searching backwards from position 0 can match at the very start alone, so this is a prefix
  // test. It also shows that the four margins standing before the letter have been taken off its
  // text.
  EXPECT_EQ(editor.PreparerLetter.rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(editor.BillingLetter.rfind("{\\rtf1", 0), 0u);
  for (const char* field : {"<Business's Name>", "<Tax Year>", "<Department ID Number>", "<Total Assessment>",
                            "<Total Taxes Due>", "<Tax Due Date>", "<Preparer's Name>"}) {
    EXPECT_NE(editor.PreparerLetter.find(field), std::string::npos) << field;
  }
  EXPECT_NE(editor.PreparerLetter.find("Form 2"), std::string::npos);
  for (const char* field : {"<Charge Time>", "<Charge Rate>", "<Charge Total>", "<Preparer's Company Name>"}) {
    EXPECT_NE(editor.BillingLetter.find(field), std::string::npos) << field;
  }
  EXPECT_EQ(editor.PreparerLeftMargin, 1);
  EXPECT_EQ(editor.BillingBottomMargin, 1);
  // Loading the templates fills the editor's fields but must not bring its window up.
  EXPECT_FALSE(editor.Visible());
}

TEST(MirestStartUp, AMissingTemplateIsReportedAndStartUpGoesOn) {
  TestMirest t;
  // Removed before Start so that the load fails. The failure costs one message box that names the
  // file, and the main window still appears.
  fs::remove(t.programFolder().Path() / "FORMLETU.itp");
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  t.Start();
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_NE(t.dialogs().LastBox().prompt.find("FORMLETU.itp"), std::string::npos);
  EXPECT_TRUE(t->MainWindow().Visible());
}

}  // namespace
}  // namespace varno
