// The individual program's hidden print items through its text front end: after page 1's
// developer prompt has accepted the access word, `reveal` makes the print dialog's hidden "Print
// Page 5", "Print Additional 1", "Print Additional 2" and "Print Page SD1" boxes reachable, and
// "Print Selected Pages" prints Form 2's fifth page, the two worksheet pages and the landscape SD-1
// page into one PDF, the page after the SD-1 page portrait again; without the word nothing is
// revealed and nothing printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/developer_mode_support.h"
#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"
#include "support/pdf_tools.h"

// Its own namespace: the end-to-end tests are compiled as one unit.
namespace varno::e2e::hidden_print {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using testing::TempFolder;

// A poppler tool's command over one page of the PDF; `rest` follows the file's name.
std::string PageCommand(const char* tool, const fs::path& pdf, int page, const char* rest) {
  const std::string n = std::to_string(page);
  std::string command = tool;
  for (const char* part : {" -f ", n.c_str(), " -l ", n.c_str(), " \"", pdf.c_str(), "\"", rest}) command += part;
  return command;
}

// What pdftotext reads on one page.
std::string PageTextCommand(const fs::path& pdf, int page) { return PageCommand("pdftotext", pdf, page, " - 2>&1"); }

// The size pdfinfo reports for one page, "612 x 792" or "792 x 612".
std::string PageSize(const fs::path& pdf, int page) {
  const std::string info = RunTool(PageCommand("pdfinfo", pdf, page, " 2>&1"));
  const size_t at = info.find("size:", info.find("Page"));
  if (at == std::string::npos) return "";
  const size_t start = info.find_first_not_of(' ', at + 5);
  return info.substr(start, info.find(" pts", start) - start);
}

// The return's identity, the location pages' values and an SD-1 amount, entered as a developer
// would reach the hidden location pages.
const char kEnter[] =
    "set frmPage1.txtNameOfBusiness Corner Bakery\n"
    "set frmPage1.txtDepartmentIDNumber P01234567\n"
    "reveal frmPage4\n"
    "set frmPage4.txtPhysicalPropertyAddress1 12 Main Street\n"
    "reveal frmPage5\n"
    "cell frmPage5.grdToolsMachinery 2 2 4500\n"
    "set frmPage5.txtOtherPersonalProperty Espresso machines\n"
    "tab 6\n"
    "cell frmSD1.grdSD1 2 3 1000\n";

const char* const kHiddenBoxes[] = {"ChkPrintPage5", "ChkPrintAddLocPage1", "ChkPrintAddLocPage2", "ChkPrintSD1"};

std::string PrintHiddenBoxesScript() {
  std::string script =
      "menu File > Print ...\n"
      "click frmVARNO.OptPrintSelectedPages\n";
  for (const char* box : kHiddenBoxes) script += std::string("reveal frmVARNO.") + box + "\n";
  for (const char* box : kHiddenBoxes) script += std::string("click frmVARNO.") + box + "\n";
  return script + "set frmVARNO.TxtCopies 2\nclick frmVARNO.cmdPrint\n";
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

TEST(MirestHiddenPrint, TheRevealedBoxesPrintTheFifthPageTheWorksheetAndTheSd1PageIntoAPdf) {
  TempFolder settings, work, pdfs;
  const std::string script = OpenDeveloperModeScript() + kEnter + PrintHiddenBoxesScript() + "answer " + pdfs.Str() +
                             "\nanswer OK\nquit\nanswer No\n";
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
  for (const char* box : kHiddenBoxes) EXPECT_TRUE(run.HasLine(std::string("revealed frmVARNO.") + box)) << box;
  const fs::path pdf = pdfs.Path() / "Corner Bakery - page 5, additional page 1, additional page 2, SD-1 page.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << run.output;
  // Two copies of the four pages; each SD-1 page is landscape and the page after it portrait.
  ASSERT_EQ(PageCount(RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1")), 8);
  for (int page = 1; page <= 8; ++page) {
    EXPECT_EQ(PageSize(pdf, page), page % 4 == 0 ? "792 x 612" : "612 x 792") << "page " << page;
  }
  struct PageText {
    int page;
    std::vector<std::string> keys;
  };
  const PageText pages[] = {
      {1,
       {"Page 5 of 5", "SECTION VIII - ALL ENTITIES COMPLETE", "4500", "Espresso machines",
        "(SDATPPR_Form2_01.2018.2)"}},
      {2, {"ADDITIONAL BUSINESS LOCATIONS WORKSHEET", "Page 1 of 2", "Corner Bakery", "P01234567", "12 Main Street"}},
      {3, {"Page 2 of 2", "SECTION VII (con't) - ALL BUSINESS ENTITIES COMPLETE", "4500", "Espresso machines"}},
      {4, {"SUPPLEMENTAL DETAILS", "FORM SD1", "Department ID# P01234567", "1,000", "1100"}},
      {5, {"Page 5 of 5"}},
  };
  for (const PageText& p : pages) {
    const std::string text = RunTool(PageTextCommand(pdf, p.page));
    for (const std::string& key : p.keys) EXPECT_NE(text.find(key), std::string::npos) << p.page << ": " << key;
  }
  // The worksheet's second page has no item K and no Section VIII.
  const std::string page3 = RunTool(PageTextCommand(pdf, 3));
  EXPECT_EQ(page3.find("SECTION VIII"), std::string::npos) << page3;
  EXPECT_EQ(page3.find("K. Property owned by the business"), std::string::npos) << page3;
}

TEST(MirestHiddenPrint, WithoutTheWordNothingIsRevealedOrPrinted) {
  TempFolder settings, work, pdfs;
  // No box is ticked: the job says that nothing was printed before it would ask for a file.
  const std::string script = std::string(kEnter) + PrintHiddenBoxesScript() + "answer OK\nquit\nanswer No\n";
  std::vector<std::string> refused = {"error: the developer mode is off"};
  for (const char* field :
       {"frmPage4.txtPhysicalPropertyAddress1", "frmPage5.grdToolsMachinery", "frmPage5.txtOtherPersonalProperty"}) {
    const std::string window = std::string(field).substr(0, 8);
    refused.push_back("error: '" + std::string(field) + "' cannot take the focus (its window " + window +
                      " is not shown: show it first)");
  }
  for (const char* box : kHiddenBoxes) {
    refused.push_back("error: 'frmVARNO." + std::string(box) + "' cannot be clicked (hidden or disabled)");
  }
  ProgramRun run = RunProgram("mirest", script, settings.Path(), work.Path(), refused);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.HasLine("error: the developer mode is off")) << run.output;
  EXPECT_EQ(run.output.find("revealed"), std::string::npos) << run.output;
  EXPECT_TRUE(FilesIn(pdfs.Path()).empty()) << run.output;
}

}  // namespace
}  // namespace varno::e2e::hidden_print
