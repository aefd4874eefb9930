// The note printers as printed: each note's title and footer built from the department ID and
// business name (the B-G note's footer from the shown location's city, county and ZIP code), the
// note's own text, the general notes' dates, and the "Print Error" sentence of each note.
#include "printing/form1/note_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/note_window.h"
#include "corporate/windows/return_notes.h"
#include "platform/basic/errors.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/textwrap.h"
#include "printing/printer_test_support.h"
#include "printing/supporting_note_printers.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

using NotePrinter = std::function<void(Program&, pp::PrintTarget&)>;

// One printer, the window whose note box it prints, and what its title and error report say.
struct NoteCase {
  const char* name;
  NotePrinter print;
  // Key for NoteBox, so it must name a window that is a corporate::NoteWindow. It stays empty in
  // cases that never fill a note.
  const char* window;
  const char* titleSuffix;  // after the department title; the whole title for the general notes
  // The footers are compared exactly, so a single trailing blank counts: questions 9 and 10 end in
  // one, questions 5 and 8 do not.
  const char* footerTail;   // after the business name, a blank and the department ID
  // Completes "The error occurred while printing " and carries its own full stop.
  const char* errorWhat;
};

// The list is built on the first call and shared afterwards; a test that needs more cases has to
// copy it.
const std::vector<NoteCase>& PerLocationCases() {
  static const std::vector<NoteCase> cases = {
      {"question 5", PrintQuestion5Notes, "frmNoteToolsMachineryEquipment", "  --  Question 5 Supporting Documentation",
       "", "question 5 supporting documentation page."},
      {"question 8", PrintQuestion8Notes, "frmNoteQuestion8", "  --  Question 8 Supporting Documentation", "",
       "schedule I page."},
      {"question 9", PrintQuestion9Notes, "frmNoteQuestion9", "  --  Question 9 Supporting Documentation", " ",
       "schedule J page."},
      {"question 10", PrintQuestion10Notes, "frmNoteQuestion10", "  --  Question 10 Supporting Documentation", " ",
       "schedule K page."},
  };
  return cases;
}

// GoogleTest creates a new fixture for each test, so identity and notes never carry over between
// tests. Within one test they do: the loops over cases reuse the same program, and text set in one
// pass is still there in the next.
class NotePrintersTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  // Runs after each test, so a message box nobody planned for fails the printing tests as well,
  // and an answer queued but never used fails the error test.
  void TearDown() override {
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }

  void SetIdentity(const std::string& departmentId, const std::string& businessName) {
    corporate::frmPage1& page1 = corporate::frmPage1::Of(t.program());
    page1.txtDepartmentIDNumber.SetText(departmentId);
    page1.txtNameOfBusiness.SetText(businessName);
  }
  ui::TextBox& NoteBox(const std::string& window) {
    return t->Windows().WindowAs<corporate::NoteWindow>(window).txtNote;
  }
  // The general notes have their own window type and box name, so NoteBox cannot reach them.
  ui::TextBox& GeneralNotes() {
    return t->Windows().WindowAs<corporate::frmNoteGeneral>("frmNoteGeneral").txtGeneralNotes;
  }

  // The texts of one page in drawing order.
  static std::vector<std::string> TextsOnPage(const pp::RecordingTarget& target, size_t page) {
    std::vector<std::string> texts;
    // A missing page makes at() throw, which fails the test instead of reading past the end of the
    // list.
    for (const pp::DrawOp& op : target.Pages().at(page).ops) {
      if (op.kind == pp::OpKind::Text) texts.push_back(op.text);
    }
    return texts;
  }

  testing::TestProgram t;
};

TEST_F(NotePrintersTest, PerLocationNotesCarryTheDepartmentTitleAndTheBusinessFooter) {
  SetIdentity("D07654321", "ACME TOOL CO");
  for (const NoteCase& c : PerLocationCases()) {
    SCOPED_TRACE(c.name);
    // The case name makes each note different, so a printer that reads another question's window
    // prints the wrong text and fails. The line break must come out as two separate texts.
    NoteBox(c.window).SetText(std::string("Lathe moved for ") + c.name + "\r\nSecond line");
    pp::RecordingTarget target;
    c.print(t.program(), target);
    ASSERT_EQ(target.Pages().size(), 1u);
    const std::vector<std::string> texts = TextsOnPage(target, 0);
    // Comparing the whole list fixes the order too: title, note lines, footer. For question 9 the
    // last entry is "Page 1  --  ACME TOOL CO D07654321 " with its closing blank.
    const std::vector<std::string> expected = {
        std::string("Department ID#  D07654321") + c.titleSuffix,
        std::string("Lathe moved for ") + c.name,
        "Second line",
        std::string("Page 1  --  ACME TOOL CO D07654321") + c.footerTail,
    };
    EXPECT_EQ(texts, expected);
    // The note is laid out in Arial at the left margin of 0.75 inch.
    const pp::DrawOp* line = target.FindText("Second line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font.name, "Arial");
    EXPECT_FALSE(line->font.bold);
    // Positions are in twips, 1440 to the inch, so the margin is 1080.
    EXPECT_NEAR(line->x, 0.75 * 1440, 1e-3);
  }
}

TEST_F(NotePrintersTest, EmptyIdentityLeavesItsPlacesEmptyAndKeepsTheSeparators) {
  SetIdentity("", "");
  for (const NoteCase& c : PerLocationCases()) {
    SCOPED_TRACE(c.name);
    NoteBox(c.window).SetText("x");
    pp::RecordingTarget target;
    c.print(t.program(), target);
    const std::vector<std::string> texts = TextsOnPage(target, 0);
    // front() and back() on an empty vector are undefined, hence an assertion that stops the test
    // here.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), std::string("Department ID#  ") + c.titleSuffix);
    // Two blanks follow the dashes and a third separates the empty name from the empty ID;
    // questions 9 and 10 add a fourth.
    EXPECT_EQ(texts.back(), std::string("Page 1  --   ") + c.footerTail) << "the footer text begins with the blank";
  }
}

TEST_F(NotePrintersTest, BGPropertyFooterNamesTheShownLocationWithTheCountyAsListed) {
  struct Case {
    std::string city, zip, footer;
  };
  // With city and ZIP code empty, the comma and the blank after the county still print. The
  // business name is set below but has no place in this footer.
  const Case cases[] = {
      {"Upper Marlboro", "20772", "D07654321 -- Upper Marlboro, PRINCE GEORGE\u2019S 20772"},
      {"", "", "D07654321 -- , PRINCE GEORGE\u2019S "},
  };
  SetIdentity("D07654321", "ACME TOOL CO");
  corporate::frmPage3& page3 = corporate::frmPage3::Of(t.program());
  page3.cboCounty.SetText("PRINCE GEORGE\u2019S");
  // Checks that the combo box kept the text with its curly apostrophe, so that a later mismatch
  // points to the footer and not to the setup.
  ASSERT_EQ(page3.cboCounty.Text(), "PRINCE GEORGE\u2019S");
  NoteBox("frmNoteBGPropertyDescription").SetText("Leased kiosks");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footer);
    page3.txtPhysicalPropertyCity.SetText(c.city);
    page3.txtPhysicalPropertyZipcode.SetText(c.zip);
    pp::RecordingTarget target;
    PrintBGPropertyNotes(t.program(), target);
    const std::vector<std::string> expected = {"Department ID#  D07654321  --  BG Property Supporting Documentation",
                                               "Leased kiosks", "Page 1  --  " + c.footer};
    EXPECT_EQ(TextsOnPage(target, 0), expected);
  }
}

TEST_F(NotePrintersTest, GeneralNotesPrintTheirTitleDatesAndFooterEvenWhenEmpty) {
  SetIdentity("D07654321", "ACME TOOL CO");
  auto& general = t->Windows().WindowAs<corporate::frmNoteGeneral>("frmNoteGeneral");
  general.mskDateReturnFiled.SetText("04/10/2025");
  struct Case {
    std::string notes;
    std::vector<std::string> texts;
  };
  // An empty note adds no text of its own: the page goes straight from the date to the footer.
  const Case cases[] = {
      {"", {"General Preparation Notes", "Date Return Filed:  04/10/2025", "Page 1  --  ACME TOOL CO D07654321"}},
      {"Call the owner in May",
       {"General Preparation Notes", "Date Return Filed:  04/10/2025", "Call the owner in May",
        "Page 1  --  ACME TOOL CO D07654321"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notes);
    GeneralNotes().SetText(c.notes);
    pp::RecordingTarget target;
    PrintGeneralNotes(t.program(), target);
    ASSERT_EQ(target.Pages().size(), 1u);
    EXPECT_EQ(TextsOnPage(target, 0), c.texts);
  }
}

TEST_F(NotePrintersTest, ALongNoteRunsOverNumberedPagesEachWithTheTitle) {
  SetIdentity("D07654321", "ACME TOOL CO");
  std::string text;
  // The break goes before every item but the first, so the text has exactly 150 lines and no empty
  // one at the end.
  for (int i = 0; i < 150; ++i) text += (i ? "\r\n" : "") + ("item " + std::to_string(i));
  NoteBox("frmNoteQuestion8").SetText(text);
  // Confirms that no item wraps; otherwise the printed lines could not be counted against 150.
  ASSERT_EQ(ui::DisplayLineCount(NoteBox("frmNoteQuestion8")), 150);
  pp::RecordingTarget target;
  PrintQuestion8Notes(t.program(), target);
  ASSERT_GE(target.Pages().size(), 2u);
  size_t noteLines = 0;
  for (size_t page = 0; page < target.Pages().size(); ++page) {
    const std::vector<std::string> texts = TextsOnPage(target, page);
    EXPECT_EQ(texts.front(), "Department ID#  D07654321  --  Question 8 Supporting Documentation");
    EXPECT_EQ(texts.back(), "Page " + std::to_string(page + 1) + "  --  ACME TOOL CO D07654321");
    // Title and footer are taken off, so a page with 52 texts would add 50 note lines. A line lost
    // or printed twice at a page break changes the sum.
    noteLines += texts.size() - 2;
  }
  EXPECT_EQ(noteLines, 150u);
}

TEST_F(NotePrintersTest, AFailureEndsTheNoteWithItsPrintErrorSentence) {
  // A copy, because the two printers added below belong only to this test. Their window, title and
  // footer fields stay empty since nothing here reads them.
  std::vector<NoteCase> cases = PerLocationCases();
  cases.push_back({"general", PrintGeneralNotes, "", "", "", "general notes page."});
  cases.push_back({"B-G", PrintBGPropertyNotes, "", "", "", "BG property supporting doc page."});
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    FailingTarget<pp::OpKind::Text> failing;
    // Boxes add up over the loop, so each pass compares with the count just before it.
    const int boxesBefore = t.dialogs().BoxCount();
    // The answer has to be queued before printing, because the box opens while the printer runs.
    t.dialogs().AnswerMsgBox(ui::vbOK);
    c.print(t.program(), failing);
    ASSERT_EQ(t.dialogs().BoxCount(), boxesBefore + 1);
    EXPECT_EQ(t.dialogs().LastBox().title, "Print Error");
    EXPECT_EQ(t.dialogs().LastBox().buttons, ui::vbOKOnly);
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              std::string("Error 482\nPrinter error\n\nThe error occurred while printing ") + c.errorWhat);
  }
}

}  // namespace
}  // namespace varno::printing
