// The individual program prints through its text front end as a user would: a return entered on
// Form 2, File > Print ..., all pages with the supporting notes, the assessment, the preparation
// notes and both letters, into a PDF that pdfinfo and pdftotext read back; then the current page
// from the SD-1 tab, alone and in landscape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "support/pdf_tools.h"

namespace varno::e2e {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::TempFolder;

// The size pdfinfo reports for one page, "612 x 792" or "792 x 612".
std::string PageSize(const fs::path& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string info = RunTool("pdfinfo -f " + n + " -l " + n + " \"" + pdf.string() + "\" 2>&1");
  const size_t at = info.find("size:", info.find("Page"));
  if (at == std::string::npos) return "";
  const size_t start = info.find_first_not_of(' ', at + 5);
  const size_t end = info.find(" pts", start);
  return info.substr(start, end - start);
}

// Form 2 pages 1 to 4, a question-8 note and the preparation notes, entered as a user would.
const char kEnter[] =
    "click frmPage1.optSoleProprietorship\n"
    "set frmPage1.txtNameOfBusiness Corner Bakery\n"
    "set frmPage1.txtDepartmentIDNumber P01234567\n"
    "set frmPage1.txtAddress1 12 Main Street\n"
    "pick frmPage1.cboCounty ALLEGANY\n"
    "pick frmPage1.cboIncorpTown Cumberland\n"
    "tab 1\n"
    "cell frmPage2.grdOriginalCost 7 2 20000\n"
    "cell frmPage2.grdOriginalCost 2 3 1500\n"
    "tab 2\n"
    "cell frmPage3.grdToolsMachineryEquipment 2 2 500\n"
    "click frmPage3.cmdSchedule8\n"
    "set frmNotePage5I.txtNotePage5I Leased oven from Acme Leasing\n"
    "click frmNotePage5I.Command1\n"
    "tab 6\n"
    "cell frmSD1.grdSD1 2 3 1000\n"
    "set frmSD1.txtMannerDisposalsSD1 Sold\n"
    "tab 5\n"
    "set frmNoteGeneral.txtGeneralNotes Call before filing\n";

TEST(MirestPrint, AnEnteredReturnPrintsEveryPageIntoAPdf) {
  TempFolder settings, work, pdfs;
  const std::string script = std::string(kEnter) +
                             "menu File > Print ...\n"
                             "click frmVARNO.OptPrintAllPages\n"
                             "click frmVARNO.chkIncludeSupportDoc\n"
                             "click frmVARNO.chkIncludeGeneralNotes\n"
                             "click frmVARNO.chkIncludeAssessment\n"
                             "click frmVARNO.OptIncludeAssessmentShort\n"
                             "click frmVARNO.chkIncludePreparerLetter\n"
                             "click frmVARNO.chkIncludeBillingLetter\n"
                             "click frmVARNO.cmdPrint\n"
                             "answer " +
                             pdfs.Str() +
                             "\n"
                             "answer OK\n"
                             "quit\n"
                             "answer No\n";
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path pdf = pdfs.Path() / "Corner Bakery.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << run.output;
  EXPECT_TRUE(run.HasLine("The pages were printed to " + pdf.string())) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
  // Pages 1 to 4, the question-8 note, the supplemental questions, the short worksheet, the
  // preparation notes and the two letters.
  EXPECT_EQ(PageCount(RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1")), 10);
  for (int page = 1; page <= 10; ++page) {
    EXPECT_EQ(PageSize(pdf, page), page == 4 ? "792 x 612" : "612 x 792") << "page " << page;
  }
  const std::string text = RunTool("pdftotext -layout \"" + pdf.string() + "\" - 2>&1");
  for (const char* key :
       {"BUSINESS PERSONAL PROPERTY RETURN", "Form 2", "Corner Bakery", "P01234567", "12 Main Street",
        "Cumberland, Allegany,", "20,000", "21,500", "Page 4 of 4", "SUPPLEMENTAL DETAILS (SECTION IV)", "Sold",
        "Question 8 Supporting Documentation", "Leased oven from Acme Leasing", "Supplemental Employer Questions",
        "Estimated Assessment Calculation", "General Preparation Notes", "Call before filing", "Dear Owner:"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
  // Empty notes print nothing.
  EXPECT_EQ(text.find("Question 9 Supporting Documentation"), std::string::npos);
}

TEST(MirestPrint, TheCurrentPageOfTheSd1TabPrintsPageFourInLandscape) {
  TempFolder settings, work, pdfs;
  const std::string script = std::string(kEnter) +
                             "tab 6\n"
                             "menu File > Print ...\n"
                             "click frmVARNO.OptPrintCurrentPage\n"
                             "click frmVARNO.cmdPrint\n"
                             "answer " +
                             pdfs.Str() +
                             "\n"
                             "answer OK\n"
                             "quit\n"
                             "answer No\n";
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path pdf = pdfs.Path() / "Corner Bakery - page 4.pdf";  // named after the page it holds
  ASSERT_TRUE(fs::exists(pdf)) << run.output;
  EXPECT_EQ(PageCount(RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1")), 1);
  EXPECT_EQ(PageSize(pdf, 1), "792 x 612");
  const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
  for (const char* key : {"SUPPLEMENTAL DETAILS (SECTION IV)", "P01234567", "1,000", "Sold"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
  EXPECT_EQ(text.find("NAME OF OWNER"), std::string::npos) << text;
}

}  // namespace
}  // namespace varno::e2e
