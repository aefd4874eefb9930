// Every page printer of the corporate print job, alone, into a real PDF file: a return filled by
// the developer sample data (two locations, the second one shown) is printed through one printer,
// and the file is read back with pdfinfo (its pages and their sheet) and pdftotext (captions of
// the page and values the return holds, so that a page drawn from the wrong window or left empty
// fails).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corporate/developer_sample.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/buttons.h"
#include "printing/form1/diversity_printer.h"
#include "printing/form1/location_pages_printer.h"
#include "printing/form1/note_printers.h"
#include "printing/form1/page1_printer.h"
#include "printing/form1/page2_printer.h"
#include "printing/form1/page3_printer.h"
#include "printing/form1/page4_printer.h"
#include "printing/form1/page5_printer.h"
#include "printing/form1/page6_printer.h"
#include "printing/form1/page7_printer.h"
#include "printing/form1/page8_printer.h"
#include "printing/form1/question8_printer.h"
#include "printing/printer_test_support.h"
#include "printing/supplemental_questions_printer.h"
#include "printing/supporting_note_printers.h"
#include "printing/worksheet_printers.h"
#include "support/pdf_tools.h"
#include "support/temp_folder.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using testing::RunTool;
using testing::Squeezed;

// A page whose values are marks rather than text: clears them, so that the same page drawn again
// shows how many strokes the return's marks took.
struct Marks {
  void (*clear)(Program& program) = nullptr;
  int strokes = 0;  // line strokes of the marks the sample return sets
};

// Every check square of the diversity addendum unticked (the sample ticks all 20, each crossed by
// two lines).
void ClearDiversityChecks(Program& program) {
  auto& w = program.Windows().WindowAs<corporate::frmSpecialInstructions>("frmSpecialInstructions");
  for (platform::ui::CheckBox* box : {&w.chkAlaska,
                                      &w.chkAsianPacific,
                                      &w.chkBlack,
                                      &w.chkHispanic,
                                      &w.chkNativeAmerican,
                                      &w.chkNativeHawaiian,
                                      &w.chkOneOrMore,
                                      &w.chkNone,
                                      &w.chk1,
                                      &w.chk2,
                                      &w.chk3,
                                      &w.chk4,
                                      &w.chk5,
                                      &w.chk6,
                                      &w.chk7,
                                      &w.chk8,
                                      &w.chk9,
                                      &w.chk10,
                                      &w.chk11,
                                      &w.chk12}) {
    box->SetValue(platform::ui::vbUnchecked);
  }
}

// One printer: how it is called, the pages it writes, whether they lie in landscape, texts its
// pages must show (each row holds values of the sample return, not only captions) and, for a page
// of marks, how to clear them.
struct PrinterRow {
  const char* name;
  void (*print)(Program& program, pp::PrintTarget& target);
  int pages;
  bool landscape;
  std::vector<std::string> texts;
  Marks marks{};
};

// Every printer of Form 1 with what its page must show.
const std::vector<PrinterRow> kEachPrinterRows = {
    {"page 1", PrintForm1Page1, 1, false, {"Sample Widget Company", "D12345678", "Annapolis Varevava 21401"}},
    {"page 2", PrintForm1Page2, 1, false, {"Page 2 of 8", "Total number of directors\n13", "D12345678"}},
    {"page 3", PrintForm1Page3, 1, false, {"Page 3 of 8", "Officer Name", "Preparer City VV 21201-4321"}},
    {"page 4",
     [](Program& p, pp::PrintTarget& t) { PrintForm1Page4(p, t, kPrintWithoutNone); },
     1,
     false,
     {"Page 4 of 8", "NAME OF OTHER BUSINESS : Other Business Name", "$ 54,321"}},
    {"page 5",
     [](Program& p, pp::PrintTarget& t) { PrintForm1Page5(p, t, kPrintWithoutNone); },
     1,
     false,
     {"Page 5 of 8", "2 Quarry Road Suite 2", "B and G Property 2 Line 1", "Average Monthly Inventory $ 243,000"}},
    {"page 6",
     [](Program& p, pp::PrintTarget& t) { PrintForm1Page6(p, t, kPrintWithoutNone, p.Return().ShownLocationIndex()); },
     1,
     false,
     {"Page 6 of 8", "Location - 2 2 Quarry Road", "88,888,888", "Question 5 description line 1"}},
    {"page 7",
     PrintForm1Page7,
     1,
     true,
     {"Page 7 of 8", "Transfer Address Transfer City Transfer State", "Buyer Name"}},
    {"page 8", PrintForm1Page8, 1, false, {"Page 8 of 8", "Officer Name", "(555) 010-3300"}},
    {"additional page 1",
     [](Program& p, pp::PrintTarget& t) { PrintLocationPage1(p, t, kPrintWithoutNone); },
     1,
     false,
     {"Location address 2 Quarry Road, Suite 2, City2", "Amount $ 245,000"}},
    {"additional page 2",
     [](Program& p, pp::PrintTarget& t) { PrintLocationPage2(p, t, kPrintWithoutNone); },
     1,
     false,
     {"8. Other personal property:", "12,340,122", "1,010,101,010", "2 Quarry Road, Suite 2, City2"}},
    {"question-8 page",
     PrintQuestion8Grid,
     1,
     false,
     {"Question 8. Other Personal Property", "D12345678", "86,382,954"}},
    {"general notes",
     PrintGeneralNotes,
     1,
     false,
     {"General Preparation Notes", "General notes of the sample return."}},
    {"question-5 notes",
     PrintQuestion5Notes,
     1,
     false,
     {"Question 5 Supporting", "Page 3/4 PPR Question 5 Location 2"}},
    {"question-8 notes",
     PrintQuestion8Notes,
     1,
     false,
     {"Question 8 Supporting", "Page 3/4 PPR Question 8 Location 2"}},
    {"question-9 notes", PrintQuestion9Notes, 1, false, {"Question 9 Supporting", "PPR Question 9"}},
    {"question-10 notes", PrintQuestion10Notes, 1, false, {"Question 10 Supporting", "PPR Question 10"}},
    {"B-G property notes",
     PrintBGPropertyNotes,
     1,
     false,
     {"BG Property Supporting", "Page 4 BG Property Description Location 2", "City2, MONTGOMERY 22345"}},
    {"diversity addendum",
     PrintDiversityAddendum,
     1,
     false,
     {"CORPORATE DIVERSITY ADDENDUM", "Entity offers DEI training to its workforce."},
     {ClearDiversityChecks, 40}},
    {"diversity affidavit",
     PrintDiversityAffidavit,
     1,
     false,
     {"AFFIDAVIT", "Entity/Business Name: Sample Widget Company", "Title: Representative Title"}},
    {"short worksheet",
     PrintAssessmentShort,
     1,
     false,
     {"Estimated Assessment Calculation", "GAITHERSBURG", "Sample Widget Company D12345678 2 Quarry Road"}},
    {"long worksheet",
     PrintAssessmentLong,
     2,
     false,
     {"Page 2 of 2", "GAITHERSBURG", "Sample Widget Company D12345678 2 Quarry Road"}},
    {"summary worksheet",
     PrintSummaryAssessment,
     1,
     false,
     {"Estimated Summary Assessment Calculation", "Location 1", "Location 2", "Sample Widget Company"}},
    {"supplemental questions",
     PrintSupplementalEmployerQuestions,
     1,
     false,
     {"Supplemental Employer Questions", "hr@sample-widget.example", "Department ID # D12345678"}},
};

class EachPrinterPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t.dialogs().AnswerInputBox("2");  // "How many locations"
    corporate::GenerateSampleData(t.program());
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  // Prints the row's printer alone into a file of its own and ends the document as the job does;
  // the file written, empty when none was.
  fs::path PrintAlone(const PrinterRow& row, const std::string& fileName) {
    pp::PdfTarget target(pp::VirtualPrinter{}, folder.Path() / fileName);
    row.print(t.program(), target);
    target.EndDoc();
    return target.LastWrittenFile();
  }

  testing::TestProgram t;
  testing::TempFolder folder;
};

void ExpectPages(const fs::path& pdf, const PrinterRow& row) {
  const std::string info = Squeezed(RunTool("pdfinfo -f 1 -l 99 \"" + pdf.string() + "\" 2>&1"));
  EXPECT_NE(info.find("Pages: " + std::to_string(row.pages) + "\n"), std::string::npos) << info;
  const char* size = row.landscape ? " size: 792 x 612 pts (letter)" : " size: 612 x 792 pts (letter)";
  for (int page = 1; page <= row.pages; ++page) {
    EXPECT_NE(info.find("Page " + std::to_string(page) + size), std::string::npos) << info;
  }
}

void ExpectTexts(const fs::path& pdf, const PrinterRow& row) {
  const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
  for (const std::string& key : row.texts) EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
}

// The straight lines stroked in the file: its page contents are written uncompressed, a line
// segment as "x y l".
int StrokedLines(const fs::path& pdf) {
  const std::string bytes = testsupport::ReadBytes(pdf.string());
  int count = 0;
  for (size_t at = bytes.find(" l\n"); at != std::string::npos; at = bytes.find(" l\n", at + 1)) ++count;
  return count;
}

TEST_F(EachPrinterPdfTest, EachPrinterWritesItsPagesOnLetterSheetsWithTheReturnsValues) {
  int index = 0;
  for (const PrinterRow& row : kEachPrinterRows) {
    SCOPED_TRACE(row.name);
    const std::string stem = "printer" + std::to_string(++index);
    const size_t unexpectedBefore = t.dialogs().Unexpected().size();
    const fs::path pdf = PrintAlone(row, stem + ".pdf");
    EXPECT_EQ(t.dialogs().Unexpected().size(), unexpectedBefore);  // no "Print Error"
    ASSERT_FALSE(pdf.empty());
    ExpectPages(pdf, row);
    ExpectTexts(pdf, row);
    if (row.marks.clear == nullptr) continue;
    row.marks.clear(t.program());
    const fs::path cleared = PrintAlone(row, stem + "-cleared.pdf");
    ASSERT_FALSE(cleared.empty());
    EXPECT_EQ(StrokedLines(pdf) - StrokedLines(cleared), row.marks.strokes);
  }
}

}  // namespace
}  // namespace varno::printing
