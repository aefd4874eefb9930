// The text front end's developer reach through the real corporate program: `reveal` changes
// nothing until page 1's developer prompt has accepted the access word, and afterwards makes the
// main window's hidden "Print Preview" item visible and enabled for the run, and the print dialog's
// hidden SD-1 box one that prints its page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/developer_mode_support.h"
#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"
#include "support/pdf_tools.h"

namespace varno::e2e {
namespace {

using testing::RunTool;
using testing::TempFolder;

TEST(TabornReveal, RevealOpensOnlyAfterTheAccessWordWasAccepted) {
  const std::string word = ShippedAccessWord();
  ASSERT_FALSE(word.empty()) << "the program folder's developer settings hold no word";
  struct Case {
    const char* what;
    std::string answer;  // the developer prompt's answer; empty: the prompt is not opened
    bool opens;
  };
  const Case cases[] = {
      {"no prompt", "", false},
      {"a wrong word", word + "x", false},
      {"the word", word, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder settings, work;
    std::string script;
    if (!c.answer.empty()) script += "dblclick frmPage1.FrmForm1Page1\nanswer " + c.answer + "\n";
    script += kMarkerCommand;
    script +=
        "reveal menu File > Print Preview\n"
        "prop mdiMain.mnuPrintPrev Visible\n"
        "prop mdiMain.mnuPrintPrev Enabled\n"
        "menu File\n"
        "quit\n";
    ProgramRun run =
        RunProgram("taborn", script, settings.Path(), work.Path(),
                   c.opens ? std::vector<std::string>{} : std::vector<std::string>{"error: the developer mode is off"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> after = LinesAfterMarker(run);
    ASSERT_GE(after.size(), 4u) << run.output;
    const std::string shown = c.opens ? "True" : "False";
    EXPECT_EQ(after[0], c.opens ? "revealed mdiMain.mnuPrintPrev" : "error: the developer mode is off");
    EXPECT_EQ(after[1], shown);
    EXPECT_EQ(after[2], shown);
    EXPECT_EQ(after[3], "[MENU] File");
    EXPECT_EQ(run.HasLine("  Print Preview"), c.opens) << run.output;
    EXPECT_FALSE(run.HasLine("  Print Preview (disabled)")) << run.output;
  }
}

TEST(TabornReveal, AfterTheWordRevealShowsAHiddenCheckBoxAndAnUnshownPage) {
  TempFolder settings, work;
  const std::string script = OpenDeveloperModeScript() + kMarkerCommand +
                             "prop frmPage1.chkUsePreparer Visible\n"
                             "reveal frmPage1.chkUsePreparer\n"
                             "prop frmPage1.chkUsePreparer Visible\n"
                             "reveal frmpage2\n"
                             "show frmPage2\n"
                             "reveal frmNoSuchWindow.txtName\n"
                             "quit\n";
  ProgramRun run =
      RunProgram("taborn", script, settings.Path(), work.Path(), {"error: no window or toolbar 'frmNoSuchWindow'"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> after = LinesAfterMarker(run);
  ASSERT_GE(after.size(), 5u) << run.output;
  EXPECT_EQ(after[0], "False");
  EXPECT_EQ(after[1], "revealed frmPage1.chkUsePreparer");
  EXPECT_EQ(after[2], "True");
  EXPECT_EQ(after[3], "revealed frmPage2");
  EXPECT_EQ(after[4].rfind("[WINDOW] frmPage2 caption=", 0), 0u) << after[4];
  EXPECT_EQ(after[4].find("(hidden)"), std::string::npos) << after[4];
  EXPECT_TRUE(run.HasLine("error: no window or toolbar 'frmNoSuchWindow'")) << run.output;
}

// "Print Selected Pages" with the hidden SD-1 box ticked prints the SD-1 page into the PDF; without
// the word the box cannot be revealed, and the job has nothing to print.
TEST(TabornReveal, TheRevealedSD1BoxPrintsItsPageIntoThePdf) {
  for (bool withWord : {true, false}) {
    SCOPED_TRACE(withWord ? "after the word" : "without the word");
    TempFolder settings, work, pdfs;
    std::string script = withWord ? OpenDeveloperModeScript() : "";
    script +=
        "set frmPage1.txtNameOfBusiness Harbor Tools\n"
        "menu File > Print ...\n"
        "click frmVARNO.OptPrintSelectedPages\n"
        "reveal frmVARNO.ChkPrintSD1\n"
        "click frmVARNO.ChkPrintSD1\n"
        "click frmVARNO.cmdPrint\n";
    // Without the word the job has nothing to print: it says so before it would ask for a file.
    script += withWord ? "answer " + pdfs.Str() + "\nanswer OK\n" : "answer OK\n";
    script += "quit\nanswer No\n";
    const std::vector<std::string> refused = {"error: the developer mode is off",
                                              "error: 'frmVARNO.ChkPrintSD1' cannot be clicked (hidden or disabled)"};
    ProgramRun run =
        RunProgram("taborn", script, settings.Path(), work.Path(), withWord ? std::vector<std::string>{} : refused);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(pdfs.Path())) written.push_back(entry.path());
    if (!withWord) {
      EXPECT_TRUE(written.empty()) << run.output;
      EXPECT_TRUE(run.HasLine("error: the developer mode is off")) << run.output;
      continue;
    }
    ASSERT_EQ(written.size(), 1u) << run.output;
    EXPECT_EQ(PageCount(RunTool("pdfinfo \"" + written[0].string() + "\" 2>&1")), 1) << run.output;
    const std::string text = RunTool("pdftotext -layout \"" + written[0].string() + "\" - 2>&1");
    for (const char* key : {"Varevava Dept#", "7. Non-farming livestock:", "1100"}) {
      EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
    }
  }
}

}  // namespace
}  // namespace varno::e2e
