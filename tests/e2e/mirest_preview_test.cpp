// The individual print preview through the text front end: after the access word the hidden
// "Print Preview" item opens it; each of its items draws its page (listed by `show`): Form 2 page 1
// with the joined mailing line and the county with its apostrophe, the pages, the assessment and
// the summary, the hidden plain-text letters; its Print writes the individual older page 1 into a
// PDF. Without the word nothing is revealed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/print_preview_e2e_support.h"

namespace varno::e2e::preview {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::TempFolder;

const char kIndividualReturn[] =
    "set frmPage1.txtNameOfBusiness Corner Bakery\n"
    "set frmPage1.txtAddress1 12 Main Street\n"
    "set frmPage1.txtAddress2 Suite 4\n"
    "set frmPage1.txtMailingAddressCity Towson\n"
    "set frmPage1.txtMailingAddressState MD\n"
    "set frmPage1.txtMailingAddressZipCode 21204\n"
    "set frmPage1.txtDepartmentIDNumber P01234567\n"
    "set frmPage1.txtPhysicalPropertyCity Upper Marlboro\n"
    "pick frmPage1.cboCounty PRINCE GEORGE\u2019S\n";

// Every item of the preview in menu order, the hidden ones revealed first; each followed by `show`.
const char* const kItems[] = {"Page 1",
                              "Page 2",
                              "Page 3",
                              "Page 4",
                              "Form 4A",
                              "Form 4B/4C",
                              "Assessment Short",
                              "Summary Assessment",
                              "Assessment Long",
                              "Billing Letter",
                              "Preparation Letter"};

TEST(MirestPreview, WithoutTheAccessWordNothingIsRevealed) {
  TempFolder settings, work;
  ProgramRun run = RunProgram("mirest", "reveal menu File > Print Preview\nmenu File > Print Preview\nquit\n",
                              settings.Path(), work.Path(),
                              {"error: the developer mode is off", "error: menu item 'Print Preview' is not shown"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.HasLine("error: the developer mode is off")) << run.output;
  EXPECT_TRUE(run.HasLine("error: menu item 'Print Preview' is not shown")) << run.output;
  EXPECT_EQ(run.output.find("[WINDOW] frmPrintPrev"), std::string::npos) << run.output;
}

TEST(MirestPreview, ThePreviewDrawsEachItemAndPrintsTheOlderPage1IntoAPdf) {
  TempFolder settings, work, pdfs;
  std::string script = std::string(kIndividualReturn) + OpenPreviewScript() +
                       "reveal frmPrintPrev.mnuAssessmentLong\n"
                       "reveal frmPrintPrev.mnuBillingLetter\n"
                       "reveal frmPrintPrev.mnuPreparationLetter\n";
  for (const char* item : kItems) script += std::string("menu ") + item + "\nshow frmPrintPrev\n";
  script += "menu Print\nanswer " + pdfs.Str() + "\nanswer OK\nquit\nanswer No\n";
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::vector<std::string>> shows = DrawnTextsPerShow(run);
  ASSERT_EQ(shows.size(), std::size(kItems)) << run.output;
  for (size_t i = 0; i < shows.size(); ++i) {
    const bool onlyClears = i == 4 || i == 5;  // "Form 4A" and "Form 4B/4C"
    EXPECT_EQ(shows[i].empty(), onlyClears) << kItems[i] << "\n" << run.output;
  }
  // Form 2 page 1: the mailing address on one line and the county as the form prints it.
  EXPECT_TRUE(Holds(shows[0], "Corner Bakery")) << run.output;
  EXPECT_TRUE(Holds(shows[0], "12 Main Street,  Suite 4")) << run.output;
  EXPECT_TRUE(Holds(shows[0], "Towson,  MD 21204")) << run.output;
  EXPECT_TRUE(Holds(shows[0], "Upper Marlboro,  Prince George's, ")) << run.output;
  // The plain-text letters: the client's address block from page 1.
  for (size_t letter : {9u, 10u}) {
    EXPECT_TRUE(Holds(shows[letter], "Corner Bakery")) << kItems[letter];
    EXPECT_TRUE(Holds(shows[letter], "Towson, MD 21204")) << kItems[letter];
  }

  const std::vector<fs::path> files = PdfFilesIn(pdfs.Path());
  ASSERT_EQ(files.size(), 1u) << run.output;
  EXPECT_EQ(files[0].filename().string(), "Corner Bakery - old page 1.pdf");
  EXPECT_EQ(PageCount(RunTool("pdfinfo '" + files[0].string() + "' 2>&1")), 1);
  const std::string text = RunTool("pdftotext -layout '" + files[0].string() + "' - 2>&1");
  for (const char* key : {"Personal Property Return", "Sole Proprietorship", "Is any business conducted in"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
  EXPECT_TRUE(BoxOfWord(files[0], "PERFORATION").Upright()) << text;
}

}  // namespace
}  // namespace varno::e2e::preview
