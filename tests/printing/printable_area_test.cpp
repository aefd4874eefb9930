// Every page printer of both editions on an office printer's sheet (US Letter, 0.25 in unprintable
// at each edge): a return filled by the developer sample data, every text value made as long as
// its box takes and every note several hundred words long, is printed one printer at a time, and
// every text drawn must lie inside the printable area. A text allowed to leave it is a row of the
// exceptions table with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "corporate/developer_sample.h"
#include "individual/windows/developer_sample.h"
#include "letters/letter_printing.h"
#include "platform/basic/errors.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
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
#include "printing/form2/form2_page1_printer.h"
#include "printing/form2/form2_page2_printer.h"
#include "printing/form2/form2_page3_printer.h"
#include "printing/form2/form2_page4_printer.h"
#include "printing/form2/question_note_printers.h"
#include "printing/print_dialog.h"
#include "printing/printer_test_support.h"
#include "printing/supplemental_questions_printer.h"
#include "printing/supporting_note_printers.h"
#include "printing/worksheet_printers.h"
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
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

constexpr double kPointsPerInch = 72;
// Rounding slack for texts set right on an edge, since positions reach points through millimetres
// and design factors. 0.01 pt is about 0.0035 mm, which does not show on paper.
constexpr double kTolerancePt = 0.01;

using Printer = void (*)(Program& program, pp::PrintTarget& target);

// The name labels the failure trace, and an Exception row's printer has to equal it. Printer is a
// plain function pointer, so a lambda in the tables can hold no captures.
struct PagePrinterRow {
  const char* name;
  Printer print;
};

// The corporate edition's page printers.
const std::vector<PagePrinterRow>& Form1Printers() {
  // Built once at the first call, so the reference stays valid. A printer with arguments beyond
  // the program and the target is wrapped in a lambda that fixes them; page 6 gets the index of
  // the location shown at that moment.
  static const std::vector<PagePrinterRow> rows = {
      {"page 1", PrintForm1Page1},
      {"page 2", PrintForm1Page2},
      {"page 3", PrintForm1Page3},
      {"page 4", [](Program& p, pp::PrintTarget& t) { PrintForm1Page4(p, t, kPrintWithoutNone); }},
      {"page 5", [](Program& p, pp::PrintTarget& t) { PrintForm1Page5(p, t, kPrintWithoutNone); }},
      {"page 6", [](Program& p,
                    pp::PrintTarget& t) { PrintForm1Page6(p, t, kPrintWithoutNone, p.Return().ShownLocationIndex()); }},
      {"page 7", PrintForm1Page7},
      {"page 8", PrintForm1Page8},
      {"additional page 1", [](Program& p, pp::PrintTarget& t) { PrintLocationPage1(p, t, kPrintWithoutNone); }},
      {"additional page 2", [](Program& p, pp::PrintTarget& t) { PrintLocationPage2(p, t, kPrintWithoutNone); }},
      {"question-8 page", PrintQuestion8Grid},
      {"general notes", PrintGeneralNotes},
      {"question-5 notes", PrintQuestion5Notes},
      {"question-8 notes", PrintQuestion8Notes},
      {"question-9 notes", PrintQuestion9Notes},
      {"question-10 notes", PrintQuestion10Notes},
      {"B-G property notes", PrintBGPropertyNotes},
      {"diversity addendum", PrintDiversityAddendum},
      {"diversity affidavit", PrintDiversityAffidavit},
      {"short worksheet", PrintAssessmentShort},
      {"long worksheet", PrintAssessmentLong},
      {"summary worksheet", PrintSummaryAssessment},
      {"supplemental questions", PrintSupplementalEmployerQuestions},
      {"preparer letter", PrintPreparerLetter},
      {"billing letter", PrintBillingLetter},
      {"previous page 2", superseded::PrintForm1Page2Old},
      {"previous page 3", superseded::PrintForm1Page3Old},
      {"previous page 4", superseded::PrintForm1Page4Old},
      {"previous page 4 report", superseded::PrintForm1Page4OldReport},
      {"previous page 5", superseded::PrintForm1Page5Old},
      {"previous page 6", superseded::PrintForm1Page6Old},
      {"SD-1 page", [](Program& p, pp::PrintTarget& t) { superseded::PrintSD1Page(p, t, kPrintWithoutNone); }},
      {"Section VIII B notes", superseded::PrintSectionVIIIBNotes},
      {"Section VIII C notes", superseded::PrintSectionVIIICNotes},
      {"disposal notes", superseded::PrintDisposalNotes},
      {"plain preparer letter", superseded::PrintPreparerLetterPage},
      {"plain billing letter", superseded::PrintBillingLetterPage},
      {"older additional locations worksheet", superseded::PrintAdditionalLocationsWorksheetOld},
      // It stops by design at its first field; what it drew before stands inside the area.
      {"landscape supplemental details",
       [](Program& p, pp::PrintTarget& t) {
         // The catch stands in the row so that the shared loop goes on to close the document and
         // check what was drawn. Only platform::RuntimeError is taken; another exception still
         // fails the test. The printer must have drawn at least one text before it stops, or the
         // loop's TextOps() assertion fails.
         try {
           superseded::PrintSupplementalDetailsLandscape(p, t);
         } catch (const platform::RuntimeError&) {
         }
       }},

      {"previous page 1", superseded::PrintForm1Page1Old},
      {"previous page 1, full addresses", superseded::PrintForm1Page1OldFullAddress},
      {"old return page 1", superseded::PrintOldReturnPage1},
      {"draft page 5", superseded::PrintForm1Page5Draft},
      {"older supplemental questions", superseded::PrintSupplementalEmployerQuestionsOld},
      {"form 4A", superseded::PrintForm4A},
      {"forms 4B and 4C", superseded::PrintForm4B4C},
  };
  return rows;
}

// The individual edition's page printers; its job prints the shared notes, questions, worksheets
// and letters through the corporate printers.
const std::vector<PagePrinterRow>& Form2Printers() {
  static const std::vector<PagePrinterRow> rows = {
      {"page 1", individual::PrintForm2Page1},
      {"page 2", individual::PrintForm2Page2},
      {"page 3", individual::PrintForm2Page3},
      {"page 4", individual::PrintForm2Page4},
      {"question-8 notes", individual::PrintQuestion8Notes},
      {"question-9 notes", individual::PrintQuestion9Notes},
      {"question-10 notes", individual::PrintQuestion10Notes},
      {"general notes", PrintGeneralNotes},
      {"question-5 notes", PrintQuestion5Notes},
      {"B-G property notes", PrintBGPropertyNotes},
      {"short worksheet", PrintAssessmentShort},
      {"long worksheet", PrintAssessmentLong},
      {"supplemental questions", PrintSupplementalEmployerQuestions},
      {"preparer letter", PrintPreparerLetter},
      {"billing letter", PrintBillingLetter},
      {"older supplemental questions", superseded::PrintSupplementalEmployerQuestionsOld},
      {"form 4A", superseded::PrintForm4A},
      {"forms 4B and 4C", superseded::PrintForm4B4C},
      {"older page 1", superseded::PrintForm2Page1Old},
      {"older page 2", superseded::PrintForm2Page2Old},
      {"older page 3", superseded::PrintForm2Page3Old},
      {"older summary worksheet", superseded::PrintSummaryAssessment},
      {"schedule I notes", superseded::individual_edition::PrintScheduleINotesOld},
      {"schedule J notes", superseded::individual_edition::PrintScheduleJNotesOld},
      {"schedule K notes", superseded::individual_edition::PrintScheduleKNotesOld},
      {"Section VIII B notes", superseded::individual_edition::PrintSectionVIIIBNotes},
      {"Section VIII C notes", superseded::individual_edition::PrintSectionVIIICNotes},
      {"SD-1 page", superseded::PrintSupplementalDetails},
      {"older SD-1 page", superseded::PrintSupplementalDetailsOld},
      {"page 5 of 5", superseded::PrintForm2Page5},
      {"worksheet page 1", superseded::PrintAdditionalLocationsPage1},
      {"worksheet page 2", superseded::PrintAdditionalLocationsPage2},
      {"page 4 of 5", superseded::PrintForm2Page4Of5},
      // It ends at its first cell with "Print Error"; what it drew before stands inside the area.
      {"older question-8 grid", superseded::PrintQuestion8GridOld},
  };
  return rows;
}

// A text allowed to leave the printable area, with the reason.
struct Exception {
  const char* edition;
  const char* printer;
  const char* textPart;  // a part of the drawn text
  const char* reason;
};
const std::vector<Exception>& Exceptions() {
  // With no rows, Excepted() answers false for every text, so each text found outside is a
  // failure.
  static const std::vector<Exception> rows = {};
  return rows;
}

bool Excepted(const char* edition, const char* printer, const std::string& text) {
  return std::any_of(Exceptions().begin(), Exceptions().end(), [&](const Exception& e) {
    return std::string(e.edition) == edition && std::string(e.printer) == printer &&
           text.find(e.textPart) != std::string::npos;
  });
}

// ---- the long return

// A note of several hundred words in paragraphs, with words of every length.
std::string LongNote() {
  static const char* const kWords[] = {"Warehouse",    "MMW",      "equipment",    "leased", "from",
                                       "Wide",         "Works",    "Incorporated", "of",     "Wilmington",
                                       "WWWWWWWWWWWW", "espresso", "machines"};
  std::string note;
  for (int word = 0; word < 600; ++word) {
    // The whole conditional is the right side of +=, so each word but the first gets one
    // separator. Breaks fall before words 90, 180, 270, 360, 450 and 540, which makes seven
    // paragraphs, the last of 60 words.
    if (word > 0) note += word % 90 == 0 ? "\r\n" : " ";
    // The list has 13 words and 90 % 13 is 12, so each paragraph starts one word earlier in the
    // cycle than the one before: the first with "Warehouse", the second with "machines", the third
    // with "espresso". The lines can therefore wrap differently from paragraph to paragraph.
    note += kWords[word % std::size(kWords)];
  }
  return note;
}

bool HasLetter(const std::string& text) {
  // The parameter is unsigned char because std::isalpha is undefined for the negative values a
  // signed char can hold. An empty text gives false.
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// The widest letters, as many as the box takes (80 where it sets no limit).
std::string LongValue(const std::string& start, int maxLength) {
  const size_t length = maxLength > 0 ? static_cast<size_t>(maxLength) : 80;
  // The sample text stays at the front, so the value still starts as the sample did. With
  // "Baltimore" and a limit of 15, "Baltimore " has 10 characters, three "WM" bring it to 16, and
  // the resize cuts it to "Baltimore WMWMW".
  std::string value = start + " ";
  while (value.size() < length) value += "WM";
  // This also trims a start that already fills the box: "MD" with a limit of 2 becomes "MD " and
  // is cut back to "MD".
  value.resize(length);
  return value;
}

// Every note made long and every text that holds letters made as long as its box takes.
void LengthenEveryText(Program& program) {
  // This has to run after the sample data is in, since a single-line box without letters is passed
  // over. That leaves amounts, dates in digits and empty boxes as they are, so code that reads
  // them as numbers still gets numbers.
  for (ui::Form* form : program.ui().Forms()) {
    for (ui::Control* control : form->Controls()) {
      auto* box = dynamic_cast<ui::TextBox*>(control);
      if (box == nullptr) continue;
      // Asked first, so a multi-line box gets the long note even when it is empty or holds digits
      // only.
      if (box->MultiLine()) {
        box->SetText(LongNote());
      } else if (HasLetter(box->Text())) {
        box->SetText(LongValue(box->Text(), box->MaxLength()));
      }
    }
  }
}

// ---- the check

// The corners of a drawn text's ink (its trailing blanks draw nothing) on the sheet, in points.
struct TextBounds {
  double left, top, right, bottom;
};
TextBounds BoundsOf(const pp::DrawOp& op) {
  const size_t end = op.text.find_last_not_of(' ');
  const std::string ink = end == std::string::npos ? std::string() : op.text.substr(0, end + 1);
  // The width is measured anew from the trimmed text, as the blanks at its end would push the
  // right edge outwards; the height is the recorded line height.
  const double width = pp::TextWidthPoints(op.font, ink), height = op.heightPt;
  // Worked case: a text 100 pt wide and 12 pt high at 90 degrees has co = 0 and si = 1, so xs are
  // 0, 0, 12, 12 and ys are 0, -100, 0, -100. It covers x to x + 12 and y - 100 to y, running up
  // the sheet from its origin.
  const double radians = op.angle * M_PI / 180, co = std::cos(radians), si = std::sin(radians);
  // The text runs along (co, -si) on the sheet (y downwards) and its height along (si, co).
  const double xs[] = {0, width * co, height * si, width * co + height * si};
  const double ys[] = {0, -width * si, height * co, -width * si + height * co};
  return {op.xPt + *std::min_element(std::begin(xs), std::end(xs)),
          op.yPt + *std::min_element(std::begin(ys), std::end(ys)),
          op.xPt + *std::max_element(std::begin(xs), std::end(xs)),
          op.yPt + *std::max_element(std::begin(ys), std::end(ys))};
}

// Every text of the recorded pages that leaves the sheet's printable area and is no exception.
std::vector<std::string> TextsOutside(const pp::RecordingTarget& target, const char* edition, const char* printer) {
  const pp::VirtualPrinter& sheet = target.Printer();
  std::vector<std::string> outside;
  for (const pp::RecordedPage& page : target.Pages()) {
    // The printer's offsets are in inches and the drawing operations in points: 0.25 in is 18 pt,
    // so an upright Letter sheet of 612 x 792 pt has a printable area of 18..594 by 18..774.
    const double marginX = sheet.offsetXInches * kPointsPerInch, marginY = sheet.offsetYInches * kPointsPerInch;
    const bool landscape = page.info.orientation == pp::vbPRORLandscape;
    // The orientation is read page by page, as a document may mix both. On a landscape page the
    // sheet is turned, so the vertical offset becomes the left margin and the horizontal one the
    // top.
    const double left = landscape ? marginY : marginX, top = landscape ? marginX : marginY;
    const double right = page.info.widthPt - left, bottom = page.info.heightPt - top;
    for (const pp::DrawOp& op : page.ops) {
      // Lines and other shapes are not measured, and a blank text leaves no ink to be cut off.
      if (op.kind != pp::OpKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
      const TextBounds b = BoundsOf(op);
      const bool inside = b.left >= left - kTolerancePt && b.top >= top - kTolerancePt &&
                          b.right <= right + kTolerancePt && b.bottom <= bottom + kTolerancePt;
      if (inside || Excepted(edition, printer, op.text)) continue;
      outside.push_back("\"" + op.text.substr(0, 60) + "\" at " + std::to_string(op.font.size) + " pt: " +
                        std::to_string(b.left) + ".." + std::to_string(b.right) + " x " + std::to_string(b.top) + ".." +
                        std::to_string(b.bottom) + " pt, printable " + std::to_string(left) + ".." +
                        std::to_string(right) + " x " + std::to_string(top) + ".." + std::to_string(bottom));
    }
  }
  return outside;
}

// Edition is a test program that offers program() and dialogs(). Its one program serves all rows
// in table order, while each row gets a target of its own, so pages do not mix. The function
// returns void because the ASSERT macros need that.
template <class Edition>
void ExpectEveryTextInside(Edition& t, const char* edition, const std::vector<PagePrinterRow>& printers) {
  for (const PagePrinterRow& row : printers) {
    SCOPED_TRACE(std::string(edition) + " " + row.name);
    pp::RecordingTarget target{pp::VirtualPrinter{}};
    row.print(t.program(), target);
    target.EndDoc();
    // These two guard against a printer that draws nothing and so would pass the bounds check. A
    // failing ASSERT leaves the function, so later rows and the check for unexpected boxes are
    // then not run; ADD_FAILURE below lets the loop go on.
    ASSERT_FALSE(target.Pages().empty());
    ASSERT_FALSE(target.TextOps().empty());
    for (const std::string& text : TextsOutside(target, edition, row.name)) ADD_FAILURE() << text;
  }
  for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
}

TEST(PrintableAreaTest, TheOfficePrinterSheetIsLetterWithAQuarterInchAtEachEdge) {
  pp::RecordingTarget target{pp::VirtualPrinter{}};
  target.SetScaleMode(pp::vbMillimeters);
  // 8.5 in less 0.25 in at both sides is 8 in, or 203.2 mm; 11 in less the same is 10.5 in, or
  // 266.7 mm.
  EXPECT_NEAR(target.ScaleWidth(), 203.2, 1e-9);
  EXPECT_NEAR(target.ScaleHeight(), 266.7, 1e-9);
  // The design frame is 212 mm wide, more than the 203.2 mm available, so widths shrink by a
  // factor of about 0.958.
  EXPECT_NEAR(ComputeFactors(target.ScaleWidth(), target.ScaleHeight(), kPortraitFrame).x, 203.2 / 212, 1e-12);
  target.SetOrientation(pp::vbPRORLandscape);
  EXPECT_NEAR(target.ScaleWidth(), 266.7, 1e-9);
  EXPECT_NEAR(target.ScaleHeight(), 203.2, 1e-9);
}

TEST(PrintableAreaTest, EveryCorporatePrinterKeepsLongValuesAndNotesInsideThePrintableArea) {
  testing::TestProgram t;
  t.Start();
  t.dialogs().AnswerInputBox("2");  // "How many locations"
  corporate::GenerateSampleData(t.program());
  LengthenEveryText(t.program());
  ExpectEveryTextInside(t, "Taborn", Form1Printers());
}

TEST(PrintableAreaTest, EveryIndividualPrinterKeepsLongValuesAndNotesInsideThePrintableArea) {
  testing::TestMirest t;
  t.Start();
  t.dialogs().AnswerInputBox("1");  // "How many locations"
  ::varno::individual::GenerateSampleData(t.program());
  LengthenEveryText(t.program());
  // Given before the printers run, as the box comes up inside the last row's printer.
  t.dialogs().AnswerMsgBox(ui::vbOK);  // the older question-8 grid page's "Print Error"
  ExpectEveryTextInside(t, "Mirest", Form2Printers());
}

}  // namespace
}  // namespace varno::printing
