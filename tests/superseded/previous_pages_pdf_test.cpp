// Each page of the previous edition, alone, into a real PDF file: a return filled by the developer
// sample data (two locations, the second one shown) is printed through one printer, and the file
// is read back with pdfinfo (one sheet, portrait or landscape) and pdftotext (captions of the page
// and values the return holds).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corporate/developer_sample.h"
#include "platform/print/pdftarget.h"
#include "superseded/previous_form1_page2.h"
#include "superseded/previous_form1_page3.h"
#include "superseded/previous_form1_page4.h"
#include "superseded/previous_form1_page5.h"
#include "superseded/previous_form1_page6.h"
#include "support/pdf_tools.h"
#include "support/temp_folder.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using testing::RunTool;
using testing::Squeezed;

struct PdfRow {
  const char* name;
  void (*print)(Program& program, pp::PrintTarget& target);
  bool landscape;
  std::vector<std::string> texts;
};

const std::vector<PdfRow>& Rows() {
  static const std::vector<PdfRow> rows = {
      {"previous page 2",
       PrintForm1Page2Old,
       false,
       {"BUSINESS PERSONAL PROPERTY RETURN (SECTION V)", "Page 2", "Precision machining of widget parts",
        "Another Business Name", "100 Sample Street"}},
      {"previous page 3", PrintForm1Page3Old, false, {"Page 3", "Category G", "B and G Property 2 Line 1"}},
      {"previous page 4",
       PrintForm1Page4Old,
       false,
       {"Page 4", "8. Other personal property:", "Question 5 description line 1"}},
      {"previous page 4 report", PrintForm1Page4OldReport, false, {"Page 4", "2017 & Prior"}},
      {"previous page 5",
       PrintForm1Page5Old,
       true,
       {"Page 5", "SUPPLEMENTAL DETAILS (SECTION VI)", "D12345678", "12. Exempt Personal Property"}},
      {"previous page 6", PrintForm1Page6Old, true, {"Page 6", "EXEMPTION CLAIMED", "Charitable trust"}},
  };
  return rows;
}

class PreviousPagesPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t.dialogs().AnswerInputBox("2");  // "How many locations"
    corporate::GenerateSampleData(t.program());
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  testing::TestProgram t;
  testing::TempFolder folder;
};

TEST_F(PreviousPagesPdfTest, EachPageWritesOneLetterSheetWithTheReturnsValues) {
  int index = 0;
  for (const PdfRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    const fs::path file = folder.Path() / ("previous" + std::to_string(++index) + ".pdf");
    pp::PdfTarget target(pp::VirtualPrinter{}, file);
    row.print(t.program(), target);
    target.EndDoc();
    const fs::path pdf = target.LastWrittenFile();
    ASSERT_FALSE(pdf.empty());
    const std::string info = Squeezed(RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1"));
    EXPECT_NE(info.find("Pages: 1\n"), std::string::npos) << info;
    const char* size = row.landscape ? "size: 792 x 612 pts (letter)" : "size: 612 x 792 pts (letter)";
    EXPECT_NE(info.find(size), std::string::npos) << info;
    const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
    for (const std::string& key : row.texts) EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
}

}  // namespace
}  // namespace varno::superseded
