// The preparer's setup in its older arrangement: the older keys and the plain-text letter files
// written into a folder of their own and read back, never over the live preferences or the live
// letter templates; the messages of a letter file that cannot be read or written; and the
// individual edition's older loader and recent-file list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "letters/plain_letter_windows.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "superseded/older_preparer_setup.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

using platform::ui::vbOK;

// Each test drives one started program: it puts values into the preparer's boxes, the two letter
// windows and the rotate menu item, or writes the setup files by hand, then calls a save or load
// function and checks both the windows and the files on disk. The windows and the folder belong to
// that program, so nothing set in one test is still there in the next. Answers to message boxes
// have to be queued before the call that raises them, and the teardown holds each test to the
// exact number.
std::string ContentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class OlderPreparerSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // A box the test did not expect fails it, and so does a queued answer that was never used. Queue
  // exactly one answer for each message box a step raises.
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << box;
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  Program& p() { return t.program(); }
  frmPreparer& preparer() { return p().Preparer(); }
  // Both letter windows name their text box txtSetupBody1, so the window decides which letter is
  // meant.
  platform::ui::TextBox& formLetter() {
    return p().Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1;
  }
  platform::ui::TextBox& billingLetter() {
    return p().Windows().WindowAs<frmBillingLetter>("frmBillingLetter").txtSetupBody1;
  }
  std::filesystem::path Older(const std::string& name) { return std::filesystem::path(OlderSetupFolder(p())) / name; }
  // The index ties a text to its key: box 0 is saved as PREPARER and box 4 as CITY_STATE_ZIP. The
  // commas in box 4 and in the form letter are there to show that a value is not cut at a comma.
  void Fill() {
    const char* texts[] = {"Pat Lee", "Lee & Co", "5 Main St", "Suite 2", "Alba, VA 21001", "4105551234"};
    for (int i = 0; i < 6; ++i) preparer().txtSetup(i).SetText(texts[i]);
    preparer().mskHourlyRate.SetText("85");
    formLetter().SetText("Dear client, here is your return.");
    billingLetter().SetText("Our fee is due.");
    p().MainWindow().mnuNoRotate.SetChecked(true);
  }

  testing::TestProgram t;
};

TEST_F(OlderPreparerSetupTest, SavedAndLoadedBackWithoutTouchingTheLivePreferencesOrTemplates) {
  Fill();
  // The live preferences and template are captured before the save, since they are what the later
  // comparison rests on.
  const std::string livePreferences = t.PreferencesText();
  const std::filesystem::path liveTemplate = t.programFolder().Path() / p().edition().preparerTemplate;
  const std::string liveTemplateBytes = ContentOf(liveTemplate);
  SaveOlderPreparerSetup(p());
  EXPECT_EQ(t.PreferencesText(), livePreferences);
  EXPECT_EQ(ContentOf(liveTemplate), liveTemplateBytes);
  const std::string older = ContentOf(OlderSetupFile(p()));
  for (const char* line :
       {"CITY_STATE_ZIP=Alba, VA 21001", "BILLING RATE=85", "DO NOT ROTATE PRINT=True", "PREPARER=Pat Lee"})
    EXPECT_NE(older.find(line), std::string::npos) << line << "\n" << older;
  // The letter is one quoted item ended by CR LF. ContentOf reads in binary mode, so the line
  // ending is compared byte for byte.
  EXPECT_EQ(ContentOf(Older(p().edition().preparerTemplate)), "\"Dear client, here is your return.\"\r\n");
  EXPECT_EQ(ContentOf(Older(p().edition().billingTemplate)), "\"Our fee is due.\"\r\n");

  // Everything is emptied first, so that the values checked below can only have come from the
  // older files.
  for (int i = 0; i < 6; ++i) preparer().txtSetup(i).SetText("");
  preparer().mskHourlyRate.SetText("");
  formLetter().SetText("");
  billingLetter().SetText("");
  p().MainWindow().mnuNoRotate.SetChecked(false);
  LoadOlderPreparerSetup(p());
  EXPECT_EQ(preparer().txtSetup(4).Text(), "Alba, VA 21001");
  EXPECT_EQ(preparer().txtSetup(0).Text(), "Pat Lee");
  EXPECT_EQ(preparer().mskHourlyRate.Text(), "85");
  EXPECT_TRUE(p().MainWindow().mnuNoRotate.Checked());
  EXPECT_EQ(formLetter().Text(), "Dear client, here is your return.");
  EXPECT_EQ(billingLetter().Text(), "Our fee is due.");
}

TEST_F(OlderPreparerSetupTest, LoadingKeepsBoxesOfAbsentKeysAndSaysWhichLetterFileIsMissing) {
  // An output stream does not create missing folders, so the folder must exist before the files
  // are written.
  std::filesystem::create_directories(OlderSetupFolder(p()));
  std::ofstream(OlderSetupFile(p()), std::ios::binary)
      << "[PELVAR" << YearText() << "]\r\nPREPARER=Pat Lee\r\nPHONE=\r\nDO NOT ROTATE PRINT=False\r\n";
  // A letter file whose first item is a number, as a live template begins with its margin.
  std::ofstream(Older(p().edition().billingTemplate), std::ios::binary) << "1440,1440,1440,1440\r\n\"{\\rtf1 x}\"\r\n";
  preparer().txtSetup(5).SetText("4105551234");
  formLetter().SetText("old text");
  // One answer is enough: the billing letter file exists, and only the form letter's is missing.
  t.dialogs().AnswerMsgBox(vbOK);
  LoadOlderPreparerSetup(p());
  EXPECT_EQ(preparer().txtSetup(0).Text(), "Pat Lee");
  // PHONE is present but empty, and the box keeps its number.
  EXPECT_EQ(preparer().txtSetup(5).Text(), "4105551234");
  EXPECT_TRUE(p().MainWindow().mnuNoRotate.Checked());  // only the key's presence counts
  // The failed load still clears the box, so the old text does not remain.
  EXPECT_EQ(formLetter().Text(), "");
  // Only the first item is taken: an unquoted item ends at the comma, so "1440,1440,1440,1440"
  // gives "1440" and the second line is not reached.
  EXPECT_EQ(billingLetter().Text(), "1440");
  const auto& box = t.dialogs().LastBox();
  const std::string path = Older(p().edition().preparerTemplate).string();
  EXPECT_EQ(box.title, "Open Failure");
  // Searching backwards from position 0 can match only at the start, so this checks the prompt's
  // beginning.
  EXPECT_EQ(box.prompt.rfind("Error 53 occurred opening file " + path + "\n", 0), 0u) << box.prompt;
  EXPECT_NE(box.prompt.find("\n\nThis error occurred while opening the file containing the form letter.\n\nAs a result "
                            "of this error, no form letter could be loaded."),
            std::string::npos)
      << box.prompt;
}

TEST_F(OlderPreparerSetupTest, ALetterFileThatCannotBeWrittenIsSaidForEachLetter) {
  Fill();
  // The older setup's folder is a file: nothing can be created in it.
  std::ofstream(OlderSetupFolder(p()), std::ios::binary) << "not a folder";
  // Two answers, because the failure for the form letter does not stop the attempt at the billing
  // letter.
  t.dialogs().AnswerMsgBox(vbOK);
  t.dialogs().AnswerMsgBox(vbOK);
  SaveOlderPreparerSetup(p());
  const auto& boxes = t.dialogs().Boxes();
  // This must stop the test when there are fewer than two boxes, since the index size() - 2 below
  // would wrap around.
  ASSERT_GE(boxes.size(), 2u);
  const auto& form = boxes[boxes.size() - 2];
  const auto& billing = boxes.back();
  EXPECT_EQ(form.title, "Open Failure");
  EXPECT_NE(form.prompt.find("the modified form letter.\n\nAs a result of this error, no form letter modifications "
                             "were saved."),
            std::string::npos)
      << form.prompt;
  EXPECT_EQ(billing.title, "Open Failure");
  EXPECT_NE(billing.prompt.find("no billing letter modifications were saved."), std::string::npos) << billing.prompt;
}

TEST_F(OlderPreparerSetupTest, TheIndividualLoaderReadsTheOlderKeysOfTheLivePreferences) {
  p().WriteIniValue("PELVAR" + YearText(), "PREPARER", "Pat Lee");
  p().WriteIniValue("PELVAR" + YearText(), "CITY", "Alba");
  // The blanks around the rate are gone when it reaches the box.
  p().WriteIniValue("PELVAR" + YearText(), "BILLING RATE", "  90 ");
  // CITY is not a key that fills box 4 here, so this text must survive the load.
  preparer().txtSetup(4).SetText("kept");
  LoadOlderPreparerSettings(p());
  EXPECT_EQ(preparer().txtSetup(0).Text(), "Pat Lee");
  EXPECT_EQ(preparer().txtSetup(4).Text(), "kept");
  EXPECT_EQ(preparer().mskHourlyRate.Text(), "90");
}

TEST_F(OlderPreparerSetupTest, RecentFilesInTurnFillTheSlotsInOrderAndSkipOnlyEarlierEntries) {
  auto& menu = p().MainWindow().mnufilearray;
  RecentFilesInTurn recent;
  recent.AddRecentFileInTurn(p(), "/r/A.C25");
  // The second A is skipped: the slot to fill next is 2, and slot 1 before it already holds A. The
  // slot number stays at 1.
  recent.AddRecentFileInTurn(p(), "/r/A.C25");
  EXPECT_EQ(recent.RecentFileSlot(), 1);
  for (const char* path : {"/r/B.C25", "/r/C.C25", "/r/D.C25", "/r/E.C25", "/r/F.C25"})
    recent.AddRecentFileInTurn(p(), path);
  // B, C, D and E take slots 2 to 5, then F wraps around and replaces A in slot 1.
  EXPECT_EQ(recent.RecentFileSlot(), 1);
  EXPECT_EQ(menu(1).Caption(), "/r/F.C25");
  EXPECT_EQ(menu(2).Caption(), "/r/B.C25");
  // C is in slot 3, after the slot being filled: it is added again.
  recent.AddRecentFileInTurn(p(), "/r/C.C25");
  // Slot 2 was next, and only slot 1 (F) lies before it, so C overwrites B and now stands in slots
  // 2 and 3.
  EXPECT_EQ(recent.RecentFileSlot(), 2);
  EXPECT_EQ(menu(2).Caption(), "/r/C.C25");
  // The entry is also written to the older setup file, under a key that carries the slot number.
  EXPECT_NE(ContentOf(OlderSetupFile(p())).find("FILE2=/r/C.C25"), std::string::npos);
}

}  // namespace
}  // namespace varno::superseded
