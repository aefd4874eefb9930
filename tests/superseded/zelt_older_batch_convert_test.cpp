// The older batch conversion over the returns browser's selection: each return written with this
// year's extension into the chosen folder, the question before an existing file, a file that does
// not load skipped, and a name without "." ending the run with the message of an invalid folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_fixture.h"
#include "batch/batch_import.h"
#include "superseded/conversion_windows.h"
#include "superseded/older_batch_convert.h"

namespace varno::superseded {
namespace {

using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

class OlderBatchConvertTest : public batch::BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    std::filesystem::create_directories(folder.Path() / "out");
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "LASTYEAR", In("last"));
  }

  // The browser on the last-year folder with every file selected, the destination chosen, and the
  // older conversion run in place of O.K.
  std::vector<std::string> ConvertAll() {
    batch::WinSeek& browser = OpenBrowser(true);
    browser.CmdSelectAll.UserClick();
    browser.CmdImport.UserClick();
    batch::frmBatchConvert::Of(p()).Dir1.SetPath(In("out"));
    return Command1_Clickold(p());
  }

  std::string BusinessIn(const std::string& path) {
    EXPECT_TRUE(p().OpenReturnFile(path)) << path;
    std::string name = page1().txtNameOfBusiness.Text();
    p().MakeNew();
    return name;
  }
};

TEST_F(OlderBatchConvertTest, EachReturnIsWrittenUnderThisYearsExtensionAndTheRunEndsClean) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  SavePriorYearReturn("last/BETA.C24", "Beta Tools");
  const std::vector<std::string> written = ConvertAll();
  EXPECT_EQ(written, (std::vector<std::string>{In("out/ACME.C25"), In("out/BETA.C25")}));
  EXPECT_EQ(BusinessIn(In("out/ACME.C25")), "Acme Widgets");
  EXPECT_EQ(BusinessIn(In("out/BETA.C25")), "Beta Tools");
  EXPECT_FALSE(p().Windows().IsWindowLoaded("WinSeek"));
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmBatchConvert"));
  EXPECT_FALSE(p().Return().BatchRunActive);
  EXPECT_FALSE(p().Return().BatchPrintActive);
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
  // The conversion window was loaded by clearing its list, and not shown.
  EXPECT_TRUE(p().Windows().IsWindowLoaded("frmSelectConversion"));
  EXPECT_FALSE(frmSelectConversion::Of(p()).Visible());
}

TEST_F(OlderBatchConvertTest, AnExistingFileIsReplacedOnlyOnYes) {
  for (int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer);
    SavePriorYearReturn("last/ACME.C24", "Acme Rolled Forward");
    const std::string target = SaveReturn("out/ACME.C25", "Acme Already Here");
    t.dialogs().AnswerMsgBox(answer);
    const std::vector<std::string> written = ConvertAll();
    const auto& question = t.dialogs().LastBox();
    EXPECT_EQ(question.prompt, "File " + target + " already exists.\r\nDo you wish to overwrite it?");
    EXPECT_EQ(question.buttons, platform::ui::vbYesNo);
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(written.size(), answer == vbYes ? 1u : 0u);
    EXPECT_EQ(BusinessIn(target), answer == vbYes ? "Acme Rolled Forward" : "Acme Already Here");
  }
}

TEST_F(OlderBatchConvertTest, AFileThatDoesNotLoadIsSkippedAndNothingIsWrittenForIt) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  WriteDamaged("last/BAD.C24");
  t.dialogs().AnswerMsgBox(vbOK);  // the damaged file's message
  const std::vector<std::string> written = ConvertAll();
  EXPECT_EQ(written, std::vector<std::string>{In("out/ACME.C25")});
  EXPECT_FALSE(std::filesystem::exists(In("out/BAD.C25")));
}

// A search result whose name has no "." ends the run with the message of an invalid folder, in
// the words of the message and no more (no error description); the returns before it are written,
// and the browser and the destination window stay loaded.
TEST_F(OlderBatchConvertTest, ANameWithoutADotEndsTheRunWithTheInvalidFolderMessage) {
  SavePriorYearReturn("last/ACME.C24", "Acme Widgets");
  SavePriorYearReturn("last/NODOT", "No Dot Tools");
  batch::WinSeek& browser = OpenBrowser(true);
  browser.cmdSearch.SetCaption("&New Search");
  for (const char* name : {"last/ACME.C24", "last/NODOT"}) browser.lstFoundFiles.AddItem(In(name));
  for (int i = 0; i < 2; ++i) browser.lstFoundFiles.SetSelected(i, true);
  browser.CmdImport.UserClick();
  batch::frmBatchConvert::Of(p()).Dir1.SetPath(In("out"));
  t.dialogs().AnswerMsgBox(vbOK);
  const std::vector<std::string> written = Command1_Clickold(p());
  EXPECT_EQ(written, std::vector<std::string>{In("out/ACME.C25")});
  const auto& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt, "The Directory selected does not contain a valid Zelt " + PriorYearText() +
                            " Database\n\nError = 5\nPlease select a Directory where a valid Zelt database exists.\n"
                            "A valid Directory contains a dataset with the name VOSKEL" +
                            PriorYearText().substr(2) + ".DBF");
  EXPECT_EQ(box.buttons, platform::ui::vbOKOnly);
  EXPECT_TRUE(p().Windows().IsWindowLoaded("WinSeek"));
  EXPECT_TRUE(p().Windows().IsWindowLoaded("frmBatchConvert"));
}

TEST(OlderBatchConvertMessage, NamesLastYearsDatabaseAndTheError) {
  const std::string yy = PriorYearText().substr(2);
  EXPECT_EQ(InvalidZeltFolderMessage(5), "The Directory selected does not contain a valid Zelt " + PriorYearText() +
                                             " Database\n\nError = 5\nPlease select a Directory where a valid Zelt "
                                             "database exists.\nA valid Directory contains a dataset with the name "
                                             "VOSKEL" +
                                             yy + ".DBF");
}

}  // namespace
}  // namespace varno::superseded
