// Each of the older page printers alone into a real PDF file: one letter page, landscape where the
// page is, that pdfinfo reads and pdftotext finds the page's captions and the return's values on;
// the old return page 1's edge texts run up and down the sheet, or are gone as words when they are
// stacked.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "corporate/developer_sample.h"
#include "corporate/windows/frmPage1.h"
#include "individual/windows/developer_sample.h"
#include "individual/windows/frmPage1.h"
#include "platform/basic/errors.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "shell/main_window.h"
#include "superseded/additional_locations_worksheet.h"
#include "superseded/draft_page5.h"
#include "superseded/form2_location_pages.h"
#include "superseded/form2_page5.h"
#include "superseded/form4a.h"
#include "superseded/form4bc.h"
#include "superseded/individual_note_printers.h"
#include "superseded/individual_summary_worksheet.h"
#include "superseded/landscape_supplemental_details.h"
#include "superseded/old_page1_printers.h"
#include "superseded/old_return_page1.h"
#include "superseded/old_supplemental_questions.h"
#include "superseded/older_form2_page1.h"
#include "superseded/older_form2_page2.h"
#include "superseded/older_form2_page3.h"
#include "superseded/older_note_printers.h"
#include "superseded/plain_letter_printers.h"
#include "superseded/previous_form1_page2.h"
#include "superseded/previous_form1_page3.h"
#include "superseded/previous_form1_page4.h"
#include "superseded/previous_form1_page5.h"
#include "superseded/previous_form1_page6.h"
#include "superseded/question8_grid_old.h"
#include "superseded/sd1_page_printer.h"
#include "superseded/supplemental_details.h"
#include "support/pdf_tools.h"
#include "support/temp_folder.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using testing::RunTool;
using testing::Squeezed;

// One entry of the tables that the two "EachPrinter" tests walk. `print` goes to PrintAlone, the
// rest to ExpectOneLetterPageWithTexts. Each text is looked up verbatim in pdftotext's layout
// output, so a new key must stand there on a single line with the same spacing. A row that names
// no orientation is expected to be portrait.
struct PrinterRow {
  const char* name;
  void (*print)(Program& program, pp::PrintTarget& target);
  std::vector<std::string> texts;
  bool landscape = false;
};

// PrinterRow::print takes two parameters, so this binds the third one of PrintSD1Page; false lets
// empty amounts print their zeros.
void PrintSD1(Program& program, pp::PrintTarget& target) { PrintSD1Page(program, target, false); }

// It stops by design at its first field, after its fixed part.
void PrintLandscapeDetails(Program& program, pp::PrintTarget& target) {
  // Only platform::RuntimeError is swallowed. What was drawn before the stop stays on the target,
  // so PrintAlone can still end the document and the fixed part can be checked; an exception of
  // another type still fails the test.
  try {
    PrintSupplementalDetailsLandscape(program, target);
  } catch (const platform::RuntimeError&) {
  }
}

// A word pdftotext finds, with its box in points from the top left corner.
struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// Gets the words by scanning the markup pdftotext writes to standard output for its word tags. The
// tool's error stream is discarded, so a file it can't read gives an empty list rather than an
// error here; callers need a check that fails when nothing is found.
std::vector<Word> Words(const fs::path& pdf) {
  const std::string html = RunTool("pdftotext -bbox \"" + pdf.string() + "\" - 2>/dev/null");
  std::vector<Word> words;
  // The blank after "word" is part of the key, so only opening tags with attributes match.
  // Searching again from `at + 1` steps past the current tag, also when the body skips it with
  // `continue`.
  for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    Word w{};
    int consumed = 0;
    // %n stores how many characters were read up to the closing bracket and is not counted in the
    // result, so a full match returns 4, one for each coordinate.
    if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &w.xMin, &w.yMin,
                    &w.xMax, &w.yMax, &consumed) != 4) {
      continue;
    }
    // The word begins right after its opening tag: with a tag at 100 that is 60 characters long,
    // `start` is 160, and the text runs to the next closing tag. Escaped characters are kept in
    // their escaped form.
    const size_t start = at + static_cast<size_t>(consumed);
    w.text = html.substr(start, html.find("</word>", start) - start);
    words.push_back(w);
  }
  return words;
}

// One printer alone into a PDF file of its own in `folder`.
fs::path PrintAlone(Program& program, void (*print)(Program&, pp::PrintTarget&), const fs::path& file) {
  pp::PdfTarget target(pp::VirtualPrinter{}, file);
  print(program, target);
  // The document has to be ended before the written file is asked for and handed to the PDF tools.
  target.EndDoc();
  // The path the target reports is returned, not `file`, so callers can test it for empty before
  // they run a tool on it.
  return target.LastWrittenFile();
}

// One letter page, in its orientation, carrying the row's texts.
void ExpectOneLetterPageWithTexts(const fs::path& pdf, const PrinterRow& row) {
  // A failed ASSERT leaves only this helper. The other checks of this row are skipped, and the
  // caller's loop goes on with the next printer.
  ASSERT_FALSE(pdf.empty());
  // The search keys below have single blanks, while pdfinfo pads its columns, hence Squeezed. The
  // tool's errors are merged in so that they show in the failure message.
  const std::string info = Squeezed(RunTool("pdfinfo \"" + pdf.string() + "\" 2>&1"));
  // The line end belongs to the key: without it a document of 10 or 12 pages would match as well.
  EXPECT_NE(info.find("Pages: 1\n"), std::string::npos) << info;
  // Letter is 8.5 x 11 in, which at 72 points to the inch is 612 x 792; a landscape page has the
  // two swapped.
  const char* size = row.landscape ? "size: 792 x 612 pts (letter)" : "size: 612 x 792 pts (letter)";
  EXPECT_NE(info.find(size), std::string::npos) << info;
  const std::string text = RunTool("pdftotext -layout \"" + pdf.string() + "\" - 2>&1");
  for (const std::string& key : row.texts) EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
}

// The corporate edition's sample return, made anew for each test together with a folder for its
// PDF files. A test can therefore change windows or menus without affecting the next one.
class SupersededPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // The answer must be queued before the sample data is generated, because the question comes up
    // during that call.
    t.dialogs().AnswerInputBox("2");  // "How many locations"
    corporate::GenerateSampleData(t.program());
  }
  // A message or input box that nobody prepared an answer for fails the test, even when the PDF
  // itself is right.
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  // This member hides the function of the same name at namespace level, so the call inside must
  // stay qualified.
  fs::path PrintAlone(void (*print)(Program&, pp::PrintTarget&), const std::string& fileName) {
    return superseded::PrintAlone(t.program(), print, folder.Path() / fileName);
  }
  // Read from the window instead of written out, so the expected texts follow whatever ID the
  // sample data sets. It has a value only after SetUp.
  std::string DepartmentId() { return corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.Text(); }

  testing::TestProgram t;
  testing::TempFolder folder;
};

TEST_F(SupersededPdfTest, EachPrinterWritesOneLetterPageWithItsTexts) {
  const std::vector<PrinterRow> rows = {
      {"previous page 1", PrintForm1Page1Old, {"BUSINESS ENTITY ANNUAL REPORT (FORM 1)", "TIMELINE", DepartmentId()}},
      {"previous page 1 full", PrintForm1Page1OldFullAddress, {"MAILING ADDRESS OF ENTITY", DepartmentId()}},
      {"previous page 2",
       PrintForm1Page2Old,
       {"BUSINESS PERSONAL PROPERTY RETURN (SECTION V)", "Page 2", "Precision machining of widget parts",
        "Another Business Name", "100 Sample Street"}},
      {"previous page 3", PrintForm1Page3Old, {"Page 3", "Category G", "B and G Property 2 Line 1"}},
      {"previous page 4",
       PrintForm1Page4Old,
       {"Page 4", "8. Other personal property:", "Question 5 description line 1"}},
      {"previous page 4 report", PrintForm1Page4OldReport, {"Page 4", "2017 & Prior"}},
      {"previous page 5",
       PrintForm1Page5Old,
       {"Page 5", "SUPPLEMENTAL DETAILS (SECTION VI)", DepartmentId(), "12. Exempt Personal Property"},
       true},
      {"previous page 6", PrintForm1Page6Old, {"Page 6", "EXEMPTION CLAIMED", "Charitable trust"}, true},
      {"old return page 1", PrintOldReturnPage1, {"Personal Property Return", "Page 1 of 4", "KPW"}},
      {"draft page 5",
       PrintForm1Page5Draft,
       {"A. PROVIDE THE ACTUAL, PHYSICAL LOCATION", "Page 5 of 8", DepartmentId()}},
      {"older supplemental", PrintSupplementalEmployerQuestionsOld, {"Supplemental Employer Questions"}},
      {"form 4A", PrintForm4A, {"Balance Sheet", "Omit TOTAL columns when all assets are located in Varevava."}},
      {"forms 4B and 4C", PrintForm4B4C, {"Depreciation Schedule", "DISPOSAL AND TRANSFER RECONCILIATION"}},
      {"SD-1 page", PrintSD1, {"Varevava Dept#", "7. Non-farming livestock:", DepartmentId()}},
      {"Section VIII B notes", PrintSectionVIIIBNotes, {"Section VIII B Supporting Documentation"}},
      {"disposal notes", PrintDisposalNotes, {"Disposals Supporting Documentation"}},
      {"plain preparer letter", PrintPreparerLetterPage, {"Sample Widget Company"}},
      {"older locations worksheet",
       PrintAdditionalLocationsWorksheetOld,
       {"ADDITIONAL BUSINESS LOCATIONS WORKSHEET", "(SDATPPR_AdditionalLocations_01.2018.1)"}},
      {"landscape supplemental details", PrintLandscapeDetails, {"SUPPLEMENTAL DETAILS", "FORM SD1"}, true},
  };
  int index = 0;
  // All rows print from the same program, so a change that one printer made to it would be seen by
  // the rows after it. The trace names the row in every failure.
  for (const PrinterRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The index is raised before use, giving page1.pdf, page2.pdf and so on; each printer has its
    // own file and none reads another's output.
    ExpectOneLetterPageWithTexts(PrintAlone(row.print, "page" + std::to_string(++index) + ".pdf"), row);
  }
}

// The words of the edge texts that stand turned on the sheet: taller than they are wide.
int TurnedEdgeWords(const std::vector<Word>& words) {
  int turned = 0;
  for (const Word& w : words) {
    const bool edgeWord = w.text == "PERFORATION" || w.text == "STAPLE" || w.text == "Department";
    // A word box 8 points wide and 40 high counts, as 40 > 16; the same word lying flat, 40 wide
    // and 8 high, does not. The factor of 2 keeps a box that is only slightly taller than wide
    // from counting.
    if (edgeWord && w.yMax - w.yMin > 2 * (w.xMax - w.xMin)) ++turned;
  }
  return turned;
}

TEST_F(SupersededPdfTest, TheOldReturnsEdgeTextsAreTurnedOrStackedOnTheSheet) {
  EXPECT_EQ(TurnedEdgeWords(Words(PrintAlone(PrintOldReturnPage1, "turned.pdf"))), 3);
  // Set between the two prints: the first needs the menu item unticked to get turned texts, the
  // second needs it ticked to get stacked letters.
  t.program().MainWindow().mnuNoRotate.SetChecked(true);
  const std::vector<Word> stacked = Words(PrintAlone(PrintOldReturnPage1, "stacked.pdf"));
  // No turned words would also be the result if the texts simply lay flat. The loop below rules
  // that out for PERFORATION, which must not be readable as a word at all.
  EXPECT_EQ(TurnedEdgeWords(stacked), 0);
  for (const Word& w : stacked) EXPECT_NE(w.text, "PERFORATION");
}

TEST_F(SupersededPdfTest, ThePreviousPage1sSectionLabelsRunUpTheMargin) {
  const std::vector<Word> words = Words(PrintAlone(PrintForm1Page1Old, "labels.pdf"));
  int labels = 0;
  for (const Word& w : words) {
    // 72 points are one inch, so only words that end within the left inch of the sheet are taken
    // as margin labels; the word SECTION further right is passed over.
    if (w.text.find("SECTION") == std::string::npos || w.xMax > 72) continue;
    EXPECT_GT(w.yMax - w.yMin, w.xMax - w.xMin) << w.text;
    ++labels;
  }
  // The count also guards the loop above, which would pass without checking anything if no label
  // were found.
  EXPECT_EQ(labels, 4);
}

// The individual edition's older printers, on its own sample return.
class IndividualPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // Queued ahead of the sample data for the same reason as in the corporate fixture.
    t.dialogs().AnswerInputBox("1");  // "How many locations"
    ::varno::individual::GenerateSampleData(t.program());
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  fs::path PrintAlone(void (*print)(Program&, pp::PrintTarget&), const std::string& fileName) {
    return superseded::PrintAlone(t.program(), print, folder.Path() / fileName);
  }
  std::string DepartmentId() { return ::varno::individual::frmPage1::Of(t.program()).txtDepartmentIDNumber.Text(); }

  testing::TestMirest t;
  testing::TempFolder folder;
};

TEST_F(IndividualPdfTest, EachPrinterWritesOneLetterPageWithItsTexts) {
  const std::vector<PrinterRow> rows = {
      {"older Form 2 page 1",
       PrintForm2Page1Old,
       {"BUSINESS PERSONAL PROPERTY RETURN", "VERU_PPR Form 2", "Sample Lantern Shop", DepartmentId()}},
      {"older Form 2 page 2", PrintForm2Page2Old, {"REMARKS:", "manufacturing or research & development:"}},
      {"older Form 2 page 3", PrintForm2Page3Old, {"7. Non-farming livestock:", "VERU_PPR Form 2", DepartmentId()}},
      {"summary worksheet", PrintSummaryAssessment, {"Estimated Summary Assessment Calculation", "TOTALS"}},
      {"schedule I notes", individual_edition::PrintScheduleINotesOld, {"Schedule I Supporting Documentation"}},
      {"Section VIII C notes",
       individual_edition::PrintSectionVIIICNotes,
       {"Section VIII C Supporting Documentation", "Sample Lantern Shop"}},
      {"SD-1 page", PrintSupplementalDetails, {"SUPPLEMENTAL DETAILS", "FORM SD1", DepartmentId()}, true},
      {"older SD-1 page", PrintSupplementalDetailsOld, {"SUPPLEMENTAL DETAILS", "Transfers OUT& DISPOSALS"}, true},
      {"page 5 of 5", PrintForm2Page5, {"Page 5 of 5", "SECTION VIII - ALL ENTITIES COMPLETE"}},
      {"worksheet page 1", PrintAdditionalLocationsPage1, {"Page 1 of 2", "NAME OF BUSINESS", DepartmentId()}},
      {"worksheet page 2", PrintAdditionalLocationsPage2, {"Page 2 of 2", "(SDATPPR_AdditionalLocations_01.2018.1)"}},
      {"page 4 of 5", PrintForm2Page4Of5, {"Page 4 of 5", "SECTION VII - ALL ENTITIES COMPLETE"}},
      {"older question-8 grid", PrintQuestion8GridOld, {"Question 8. Other Personal Property", "Totals"}},
      {"old return page 1", PrintIndividualOldReturnPage1, {"Personal Property Return", "Sole Proprietorship", "KPW"}},
      {"plain preparer letter", PrintPreparerLetterPage, {"Sample Lantern Shop"}},
  };
  int index = 0;
  for (const PrinterRow& row : rows) {
    SCOPED_TRACE(row.name);
    // This printer shows a message box, so its answer is queued just before it runs and for this
    // row alone. The row is recognised by its function pointer, which keeps working if the table
    // is reordered.
    if (row.print == PrintQuestion8GridOld) t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // its missing grid
    ExpectOneLetterPageWithTexts(PrintAlone(row.print, "individual" + std::to_string(++index) + ".pdf"), row);
  }
}

// The PDF's font draws the typographic quotes and apostrophe of question E's note, and pdftotext
// reads them back as such; the county prints with the plain apostrophe of its spelling.
TEST_F(IndividualPdfTest, TheOlderPage1ShowsTypographicApostrophesAndTheCountysSpelling) {
  ::varno::individual::frmPage1& page1 = ::varno::individual::frmPage1::Of(t.program());
  page1.txtPhysicalPropertyCity.SetText("Laurel");
  // The county is entered in capitals with the typographic apostrophe U+2019, so the test can tell
  // the printed spelling from the window's own text.
  page1.cboCounty.SetText("PRINCE GEORGE\u2019S");
  page1.txtPhysicalPropertyZipcode.SetText("20707");
  const fs::path pdf = PrintAlone(PrintForm2Page1Old, "apostrophes.pdf");
  ASSERT_FALSE(pdf.empty());
  const std::string text = RunTool("pdftotext -layout -enc UTF-8 \"" + pdf.string() + "\" - 2>&1");
  EXPECT_NE(text.find("If you answered \u201cNo\u201d and you reported property on the previous year\u2019s return"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Laurel Prince George's 20707"), std::string::npos) << text;
  EXPECT_EQ(text.find("PRINCE GEORGE"), std::string::npos) << text;
}

// A landscape SD-1 page, then a new page with Form 2's fifth page: the second sheet is portrait.
TEST_F(IndividualPdfTest, ThePageAfterTheLandscapeSd1PageIsPortrait) {
  for (auto sd1 : {PrintSupplementalDetails, PrintSupplementalDetailsOld}) {
    pp::PdfTarget target(pp::VirtualPrinter{}, folder.Path() / "two.pdf");
    sd1(t.program(), target);
    // The orientation of this page is what the test is about: a landscape setting left behind by
    // the SD-1 printer would carry over to the page that follows.
    target.NewPage();
    PrintForm2Page5(t.program(), target);
    target.EndDoc();
    const fs::path pdf = target.LastWrittenFile();
    ASSERT_FALSE(pdf.empty());
    // With a page range pdfinfo reports the size of each page on its own line, "Page 1 size" and
    // "Page 2 size", instead of one size for the document.
    const std::string info = Squeezed(RunTool("pdfinfo -f 1 -l 2 \"" + pdf.string() + "\" 2>&1"));
    EXPECT_NE(info.find("Pages: 2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page 1 size: 792 x 612 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page 2 size: 612 x 792 pts (letter)"), std::string::npos) << info;
    // Both variants write to two.pdf; removing it keeps the second pass from reading the first
    // one's file.
    fs::remove(pdf);
  }
}

}  // namespace
}  // namespace varno::superseded
