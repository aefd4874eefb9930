// The hidden fields of the page windows and the letter editor's hidden Find, driven through the
// text front end of both programs after the developer's access word, as their callers would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"
#include "shell/tax_year.h"

namespace varno::e2e {
namespace {

using testing::TempFolder;

// Reads the word at run time from the developer settings in the source tree's data folder, so a
// changed word needs no edit in these scripts.
std::string HiddenFieldsAccessWord() {
  return ReadDeveloperSettings(std::string(VARNO_SOURCE_DIR) + "/data/").accessWord;
}

// The script's first lines: the developer prompt behind the "FORM" box, answered with the word.
std::string OpenDeveloperMode() { return "dblclick frmPage1.FrmForm1Page1\nanswer " + HiddenFieldsAccessWord() + "\n"; }

// The preparer's settings in an edition's preferences file of the run's settings folder.
void WritePreparerSettings(const std::filesystem::path& settings, const char* fileName = "VARNOQAX.INI") {
  // An ofstream does not create missing folders: without this step the open below would fail
  // silently and the program would start with no preparer settings.
  std::filesystem::create_directories(settings / "varno");
  // Binary mode keeps each \r\n as written on every platform. The section name carries the current
  // year from YearText(), so the entries follow the program's tax year. The stream is a temporary,
  // closed at the end of the statement, so the file is complete before a run starts.
  std::ofstream(settings / "varno" / fileName, std::ios::binary)
      << "[PELVAR" + YearText() +
             "]\r\nPREPARER=Ann Preparer\r\nADDRESS1=1 Main St\r\nCITY=Annapolis\r\n"
             "STATE=VV\r\nPHONE=5551234567\r\nEMAIL=ann@ledger.example\r\nCOMPANY=Ledger & Co\r\n";
}

TEST(HiddenFieldsE2E, PreparerButtonFillsThePage1BlockAndUndoPutsTheEarlierValuesBack) {
  TempFolder settings, work;
  // The settings must be on disk before RunProgram starts the program.
  WritePreparerSettings(settings.Path());
  // Name and city get earlier values before the marker, so the output of those steps stays out of
  // the compared lines. Phone and signed-by option are left untouched, so the undo has to bring
  // back an empty mask and False as well as the two typed values.
  const std::string script = OpenDeveloperMode() +
                             "reveal frmPage1.cmdUsePreparers\n"
                             "set frmPage1.txtPreparerName Old Name\n"
                             "set frmPage1.txtPreparerMailingAddressCity Elkton\n" +
                             kMarkerCommand +
                             "click frmPage1.cmdUsePreparers\n"
                             "get frmPage1.txtPreparerName\n"
                             "get frmPage1.txtPreparerMailingAddressCity\n"
                             "get frmPage1.mskPreparerPhoneNumber\n"
                             "get frmPage1.optSignedByFirmOrIndividual\n"
                             "click frmPage1.cmdUndoPreparerInfo\n"
                             "get frmPage1.txtPreparerName\n"
                             "get frmPage1.txtPreparerMailingAddressCity\n"
                             "get frmPage1.mskPreparerPhoneNumber\n"
                             "get frmPage1.optSignedByFirmOrIndividual\n"
                             "prop frmPage1.cmdUndoPreparerInfo Visible\n"
                             "quit\nanswer No\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // In the order of the queries: four values after the fill, the same four after the undo, then
  // the undo button's Visible property, False once it has been used. The phone is stored as
  // 5551234567 and read back through the field's mask as (555) 123-4567.
  const std::vector<std::string> want = {"Ann Preparer", "Annapolis",      "(555) 123-4567", "True", "Old Name",
                                         "Elkton",       "(___) ___-____", "False",          "False"};
  const std::vector<std::string> after = LinesAfterMarker(run);
  // Stops the test before the loop could index past the end of a short output; further lines, such
  // as those from quitting, are allowed.
  ASSERT_GE(after.size(), want.size()) << run.output;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(after[i], want[i]) << "line " << i << "\n" << run.output;
}

// The individual edition keeps its older preparer button on page 3: it fills the firm's name,
// e-mail and phone.
TEST(HiddenFieldsE2E, Page3sHiddenPreparerButtonFillsTheOlderFieldsInMirest) {
  TempFolder settings, work;
  // This edition reads its own preferences file, so the default file name would not do here.
  WritePreparerSettings(settings.Path(), "VARNO97I.INI");
  // Tabs count from 0, so tab 2 brings up page 3, the window holding the button.
  const std::string script = OpenDeveloperMode() +
                             "tab 2\n"
                             "reveal frmPage3.cmdUsePreparers\n" +
                             kMarkerCommand +
                             "click frmPage3.cmdUsePreparers\n"
                             "get frmPage3.txtNameOfFirmPreparingReturn\n"
                             "get frmPage3.txtPreparerEmailAddress\n"
                             "get frmPage3.mskPreparerPhoneNumber\n"
                             "quit\nanswer No\n";
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The first value comes from the COMPANY entry, not from PREPARER.
  const std::vector<std::string> want = {"Ledger & Co", "ann@ledger.example", "(555) 123-4567"};
  const std::vector<std::string> after = LinesAfterMarker(run);
  ASSERT_GE(after.size(), want.size()) << run.output;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(after[i], want[i]) << "line " << i << "\n" << run.output;
}

// Enter walks the hidden original-cost grid of page 2 down each column of eight year rows and on to
// the top of the next; a typed amount totals into its row.
TEST(HiddenFieldsE2E, EnterWalksPage2sHiddenGridPastRow8ToTheNextColumn) {
  TempFolder settings, work;
  // Tab 1 is page 2. The focus lands on column 2, row 1, so the first amount goes there.
  std::string script = OpenDeveloperMode() +
                       "tab 1\n"
                       "reveal frmPage2.grdOriginalCost\n"
                       "focus frmPage2.grdOriginalCost\n"
                       "type 1\n";
  // Seven ENTERs, for rows 2 to 8, take the cell from row 1 to row 8.
  for (int row = 2; row <= 8; ++row) script += "key ENTER\n";
  // The 8 goes into row 8; ENTER then moves to column 3, row 1, which takes the 9. The last ENTER
  // leaves that cell, so its amount is entered and totalled before the queries.
  script += "type 8\nkey ENTER\ntype 9\nkey ENTER\n";
  script += kMarkerCommand;
  script +=
      "get frmPage2.grdOriginalCost 2 1\n"
      "get frmPage2.grdOriginalCost 2 8\n"
      "get frmPage2.grdOriginalCost 3 1\n"
      "get frmPage2.grdOriginalCost 3 2\n"
      "get frmPage2.grdOriginalCost 9 1\n"
      "get frmPage2.grdOriginalCost 9 8\n"
      "quit\nanswer No\n";
  ProgramRun run = RunProgram("taborn", script, settings.Path(), work.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The queries give column, then row. Column 9 holds the row totals: row 1 is 1 + 9 = 10 and row
  // 8 is 8. Column 3, row 2 stays empty because nothing was typed after the last ENTER.
  const std::vector<std::string> want = {"1", "8", "9", "", "10", "8"};
  const std::vector<std::string> after = LinesAfterMarker(run);
  ASSERT_GE(after.size(), want.size()) << run.output;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(after[i], want[i]) << "line " << i << "\n" << run.output;
}

// The letter editor's hidden Find counts a word only where it stands between blanks.
TEST(HiddenFieldsE2E, LetterEditorFindCountsTheWordBetweenBlanksInBothPrograms) {
  for (const char* program : {"taborn", "mirest"}) {
    // Names the program in any failure message, since both passes run the same checks.
    SCOPED_TRACE(program);
    // Declared inside the loop so that the second program starts with fresh folders, without
    // anything the first one left.
    TempFolder settings, work;
    // CTRL+A selects the letter's text so that the typed line replaces it; otherwise words of the
    // letter itself could enter the count. The first answer is the word to find, the second closes
    // the message with the count.
    const std::string script = OpenDeveloperMode() +
                               "menu Letters > Preparer...\n"
                               "focus frmedit.RichTextBox1\n"
                               "key CTRL+A\n"
                               "type Ann met ann and Ann at the Annex, Ann Lee saw Ann\n"
                               "reveal frmedit.mnuFind\n" +
                               kMarkerCommand +
                               "click frmedit.mnuFind\n"
                               "answer Ann\n"
                               "answer OK\n"
                               "quit\nanswer No\n";
    ProgramRun run = RunProgram(program, script, settings.Path(), work.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Two matches: "Ann at" and "Ann Lee". The first Ann has no blank before it, the last has none
    // after it, Annex runs on past the word, and the lower-case ann differs in case; ignoring case
    // would give 3.
    EXPECT_TRUE(run.HasLine(" 2 instances found.")) << run.output;
    EXPECT_TRUE(run.HasLine("Enter the string to find.")) << run.output;
  }
}

}  // namespace
}  // namespace varno::e2e
