// The individual edition's print dialog and print job: the dialog's own boxes and clicks, the
// items of all pages with and without supporting documents and their log lines, the empty rules
// of the notes, selected pages in the job's order, the current page by the active window's Tag
// (page 4 landscape and portrait after it), tracking off while the job runs, and a whole return
// printed into a PDF.
#include "printing/form2/form2_print_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "form2_fixture.h"
#include "form2_test_support.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmSD1.h"
#include "individual/windows/note_windows.h"
#include "platform/ui/buttons.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "support/pdf_tools.h"

namespace varno::printing::individual {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using platform::ui::vbChecked;
using testing::RunTool;
using testing::Squeezed;

// The tests set the dialog's options and the windows' texts, run the job through Job() and compare
// the returned log with the pages recorded in target. The log shows what the job decided for each
// item, including blank notes that give no page; the target shows what was really printed.
class Form2PrintJobTest : public Form2Fixture {
 protected:
  Form2PrintJobTest() {
    page1().txtNameOfBusiness.SetText("Sam's Bakery");
    page1().txtDepartmentIDNumber.SetText("P01234567");
    // Page 4's location line is taken from this window and not from page 1, so the two log
    // constants below name different places.
    windows::frmPage4::Of(program()).txtPhysicalPropertyAddress1.SetText("8 Oven Lane");
    dialog().Show();
    // Filling the windows may itself mark the return as changed, so the flag is cleared last. A
    // test that finds it set can then blame the job.
    program().Return().ReturnChanged = false;
  }

  windows::frmPage1& page1() { return windows::frmPage1::Of(program()); }
  frmVARNO& dialog() { return frmVARNO::Of(program()); }
  void SetNote(const char* window, const std::string& text) {
    windows::NoteWindow::Of(program(), window).txtNote.SetText(text);
  }
  // Runs the job; the log as it stood when the job closed the status window.
  std::string Job() {
    std::string log;
    // The log has to be copied while the window unloads, because the job closes the status window
    // before RunPrintJob returns.
    frmPrintMsg::Of(program()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(program()).RichTextBox1.Text(); });
    trackingSeen.clear();
    RunPrintJob(program(), target);
    return log;
  }
  // Where each text is in the log; -1 when it is missing.
  static std::vector<long> Positions(const std::string& log, std::initializer_list<const char*> parts) {
    std::vector<long> at;
    for (const char* part : parts) {
      const size_t p = log.find(part);
      // The -1 for a missing text sorts before any real position, so callers must reject negative
      // values before they test the order; a missing first entry would otherwise pass as sorted.
      at.push_back(p == std::string::npos ? -1 : static_cast<long>(p));
    }
    return at;
  }

  static constexpr const char* kPage1Lines = "Location Sam's Bakery\r\nID Number P01234567\r\nPrinting Page 1\r\n";
  static constexpr const char* kPage4Lines = "Location 8 Oven Lane\r\nPrinting Page 4\r\n";

  pp::RecordingTarget target;
  std::vector<bool> trackingSeen;
};

TEST_F(Form2PrintJobTest, DialogShowsFormTwoBoxesAndHidesTheCorporateOnes) {
  frmVARNO& d = dialog();
  EXPECT_EQ(d.ChkSupEmpQuest.Caption(), "Print Supplemental Employer Questions");
  EXPECT_EQ(d.ChkBGDoc.Caption(), "Print BG Property ");
  EXPECT_EQ(d.ChkSchedule5Doc.Caption(), "Print Schedule 5");
  // The letters in these control names do not match the captions: I, J and K are Schedules 8, 9
  // and 10.
  EXPECT_EQ(d.ChkScheduleIDoc.Caption(), "Print Schedule 8");
  EXPECT_EQ(d.ChkScheduleJDoc.Caption(), "Print Schedule 9");
  EXPECT_EQ(d.ChkScheduleKdoc.Caption(), "Print Schedule 10");
  using Shown = std::initializer_list<const platform::ui::Control*>;
  // The listed boxes have different control types. The alias turns them all into pointers to the
  // common base, which a plain braced list could not deduce.
  for (const platform::ui::Control* shown :
       Shown{&d.ChkPrintPage1, &d.ChkPrintPage4, &d.chkPrintGeneralNotes, &d.ChkPrintAssessment, &d.Chkprintformletter,
             &d.chkPrintBillingLetter}) {
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  }
  for (const platform::ui::Control* hidden :
       Shown{&d.ChkPrintPage5, &d.ChkPrintPage6, &d.ChkPrintPage8, &d.ChkPrintSD1, &d.ChkScheduleIGrid,
             &d.ChkSummaryAssessment, &d.ChkPrintDiversity, &d.ChkPrintAddLocPage1, &d.cbolocations}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  }
}

TEST_F(Form2PrintJobTest, SelectedPagesClickEnablesTheFormTwoBoxesAndKeepsTheAssessmentLength) {
  frmVARNO& d = dialog();
  // The include box and its length are chosen first, so that the click on selected pages has
  // something to clear. It must uncheck and disable them both.
  d.chkIncludeAssessment.UserClick();
  d.OptIncludeAssessmentShort.UserClick();
  d.OptPrintSelectedPages.UserClick();
  EXPECT_TRUE(d.ChkPrintPage4.Enabled());
  EXPECT_TRUE(d.ChkScheduleKdoc.Enabled());
  EXPECT_TRUE(d.ChkSupEmpQuest.Enabled());
  EXPECT_FALSE(d.ChkPrintDiversity.Enabled());
  EXPECT_FALSE(d.chkIncludeAssessment.Enabled());
  EXPECT_EQ(d.chkIncludeAssessment.Value(), platform::ui::vbUnchecked);
  EXPECT_FALSE(d.OptIncludeAssessmentShort.Value());
  EXPECT_FALSE(d.OptIncludeAssessmentShort.Enabled());

  d.ChkPrintAssessment.UserClick();
  EXPECT_TRUE(d.OptPrintAssessmentShort.Enabled());
  // A length is chosen before the box is unchecked, to show that the choice is cleared and not
  // merely disabled.
  d.OptPrintAssessmentShort.UserClick();
  // Unchecking clears the choice and disables both options.
  d.ChkPrintAssessment.UserClick();
  EXPECT_FALSE(d.OptPrintAssessmentShort.Value());
  EXPECT_FALSE(d.OptPrintAssessmentShort.Enabled());
  EXPECT_FALSE(d.OptPrintAssessmentLong.Enabled());
}

TEST_F(Form2PrintJobTest, AllPagesWithoutIncludesPrintsTheFourPagesAndTheSupplementalQuestions) {
  // Tracking starts as true, so the check after the job shows that it was switched on again.
  program().Return().TrackingEnabled = true;
  const std::string log = Job();
  // The whole log is compared, so any extra line fails the test. Without the include box the
  // supporting documents are passed over silently, with no "NOT printed" lines.
  EXPECT_EQ(log, std::string("Copy 1\r\n\r\n") + kPage1Lines + "Printing Page 2\r\nPrinting Page 3\r\n" + kPage4Lines +
                     "Printing Supplemental Employer Questions\r\n");
  ASSERT_EQ(target.Pages().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(target.Pages()[i].info.orientation, i == 3 ? pp::vbPRORLandscape : pp::vbPRORPortrait) << i;
  }
  EXPECT_NE(target.FindText("Page 1 of 4 " + program().Deployment.agencyWebAddress), nullptr);
  EXPECT_NE(target.FindText("TPS_BPP Form 2 2025 Revised 02/06/2025"), nullptr);
  EXPECT_EQ(target.EndedDocuments(), 1);
  EXPECT_TRUE(program().Return().TrackingEnabled);
  EXPECT_FALSE(program().Return().ReturnChanged);
  EXPECT_FALSE(program().Windows().IsWindowLoaded("frmPrintMsg"));
}

TEST_F(Form2PrintJobTest, SupportDocumentsLogTheirBlankNotesInPlace) {
  // Three of the five notes are filled. The BG and Schedule 9 notes stay empty, so both kinds of
  // log line occur between page 4 and the supplemental questions.
  SetNote("frmNoteToolsMachineryEquipment", "Lathe bought in March.");
  SetNote("frmNotePage5I", "Other property list.");
  SetNote("frmNotePage5K", "Leased to others.");
  dialog().chkIncludeSupportDoc.SetValue(vbChecked);
  const std::string log = Job();
  const std::vector<long> at = Positions(log, {kPage4Lines, "BG NOT printed (Blank)", "Printing Schedule 5",
                                               "Printing Schedule 8", "Schedule 9 NOT printed (Blank)",
                                               "Printing Schedule 10", "Printing Supplemental Employer Questions"});
  for (long p : at) ASSERT_GE(p, 0) << log;
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << log;
  // The four pages, three notes and the supplemental questions.
  EXPECT_EQ(target.Pages().size(), 8u);
  EXPECT_NE(target.FindText("Department ID#  P01234567  --  Question 10 Supporting Documentation"), nullptr);
  // The question-10 footer ends with a blank and page 2's street address, which is empty.
  EXPECT_NE(target.FindText("Page 1  --  Sam's Bakery P01234567 "), nullptr);
}

TEST_F(Form2PrintJobTest, IncludedExtrasFollowInTheirOrder) {
  frmVARNO& d = dialog();
  d.chkIncludeGeneralNotes.SetValue(vbChecked);
  d.chkIncludeAssessment.SetValue(vbChecked);
  d.OptIncludeAssessmentShort.SetValue(true);
  const std::string log = Job();
  const std::vector<long> at =
      Positions(log, {"Printing Supplemental Employer Questions", "Printing Assessment", "Printing Prep Notes"});
  for (long p : at) ASSERT_GE(p, 0) << log;
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << log;
  // The form letter was not chosen, so it must leave no line in the log.
  EXPECT_EQ(log.find("Printing Form Letter"), std::string::npos);
  EXPECT_NE(target.FindTextContaining("Estimated Assessment Calculation"), nullptr);
  // The dialog is not reset after the copy.
  EXPECT_EQ(d.chkIncludeGeneralNotes.Value(), vbChecked);
}

TEST_F(Form2PrintJobTest, SelectedPagesPrintInTheJobsOrder) {
  frmVARNO& d = dialog();
  d.OptPrintSelectedPages.UserClick();
  // The boxes are checked in the reverse of the printing order, so the log proves that the job
  // follows its own item list and not the order of selection.
  d.ChkSupEmpQuest.SetValue(vbChecked);
  d.ChkScheduleJDoc.SetValue(vbChecked);
  d.ChkPrintPage2.SetValue(vbChecked);
  const std::string log = Job();
  EXPECT_EQ(log,
            "Copy 1\r\n\r\nPrinting Page 2\r\nSchedule 9 NOT printed (Blank)\r\n"
            "Printing Supplemental Employer Questions\r\n");
  // The blank Schedule 9 gets a log line but no sheet, which leaves two pages from three chosen
  // items.
  EXPECT_EQ(target.Pages().size(), 2u);
}

TEST_F(Form2PrintJobTest, CurrentPageOnTheSd1WindowPrintsPageFourLandscapeThenPortrait) {
  dialog().OptPrintCurrentPage.UserClick();
  windows::frmSD1::Of(program()).Show();
  // The job finds the current page through the active window, so the test makes sure that this
  // window really became active before it runs.
  ASSERT_EQ(program().MainWindow().ActiveForm(), &windows::frmSD1::Of(program()));
  dialog().TxtCopies.SetText("2");
  const std::string log = Job();
  EXPECT_EQ(log, std::string("Copy 1\r\n\r\n") + kPage4Lines + "Copy 2\r\n\r\n" + kPage4Lines);
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORLandscape);
  // Each copy of page 4 turns the printer to landscape; the job must leave it in portrait for
  // whatever is printed next.
  EXPECT_EQ(target.Orientation(), pp::vbPRORPortrait);
}

TEST_F(Form2PrintJobTest, CurrentPageByTag) {
  struct Case {
    const char* window;
    const char* logLine;
  };
  for (const Case& c : {Case{"frmPage2", "Printing Page 2"}, Case{"frmNotePage5K", "Schedule 10 NOT printed (Blank)"},
                        Case{"frmNoteToolsMachineryEquipment", "Schedule 5 NOT printed (Blank)"}}) {
    SCOPED_TRACE(c.window);
    dialog().OptPrintCurrentPage.UserClick();
    program().Windows().FormByName(c.window)->Show();
    // The target lives through all the rounds, so the operations of the previous window are
    // dropped first.
    target.Clear();
    const bool blank = std::string(c.logLine).find("NOT printed") != std::string::npos;
    // When the only item is a blank note, nothing is printed and the job opens a message box,
    // whose answer must be waiting. Page 2 does print, so no answer is queued for it.
    if (blank) dialogs.AnswerMsgBox(platform::ui::vbOK);  // nothing printed, and why
    EXPECT_EQ(Job(), std::string("Copy 1\r\n\r\n") + c.logLine + "\r\n");
  }
  // A window whose Tag names no item (the hidden location page, "page4") prints nothing, and
  // says so.
  windows::frmPage4::Of(program()).Show();
  dialogs.AnswerMsgBox(platform::ui::vbOK);
  // The copy heading is logged before any item is looked up, so it stands alone here.
  EXPECT_EQ(Job(), "Copy 1\r\n\r\n");
  EXPECT_EQ(dialogs.LastBox().prompt, "Nothing was printed: the pages chosen hold nothing to print.");
}

TEST_F(Form2PrintJobTest, CancelStopsBeforeTheNextItem) {
  class CancellingTarget : public pp::RecordingTarget {
   public:
    explicit CancellingTarget(Program& p) : program(p) {}
    Program& program;

   protected:
    void OnBeginPage(const pp::PageInfo& page) override {
      // The base class has to record the page first, because the count on the next line includes
      // the page just begun.
      pp::RecordingTarget::OnBeginPage(page);
      // Cancel is requested while page 2 is being printed. The job finishes that page and looks at
      // the request before the next item, so page 3 is neither logged nor begun.
      if (Pages().size() == 2) frmPrintMsg::Of(program).PrintCancelRequested = true;
    }
  } cancelling(program());
  std::string log;
  frmPrintMsg::Of(program()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(program()).RichTextBox1.Text(); });
  // A cancelled job returns false. Job() is not used here because it drops the result and prints
  // to the fixture's own target.
  EXPECT_FALSE(RunPrintJob(program(), cancelling));
  EXPECT_EQ(log, std::string("Copy 1\r\n\r\n") + kPage1Lines + "Printing Page 2\r\n");
  EXPECT_EQ(cancelling.Pages().size(), 2u);
  EXPECT_TRUE(program().Return().TrackingEnabled);
}

TEST_F(Form2PrintJobTest, EveryItemHasItsPrinterAndTheNotesTheirEmptyRules) {
  EXPECT_EQ(Form2Items().size(), 14u);
  int withEmptyRule = 0;
  for (const JobItem& row : Form2Items()) {
    EXPECT_NE(row.print, nullptr) << row.logLine;
    // A row that names a note window is skipped as blank when that note is empty. The five are the
    // BG document and Schedules 5, 8, 9 and 10, so a new note item changes this count as well as
    // the total above.
    if (row.noteWindow != nullptr) ++withEmptyRule;
  }
  EXPECT_EQ(withEmptyRule, 5);
}

TEST_F(Form2PrintJobTest, AFilledReturnPrintsIntoOnePdf) {
  testing::TempFolder folder;
  windows::frmPage1& w = page1();
  w.optSoleProprietorship.SetValue(true);
  // The county is entered in capitals and expected as "Talbot" in the PDF; likewise the sales
  // figure 250000 is expected as "$250,000".
  w.cboCounty.SetText("TALBOT");
  w.txtPhysicalPropertyCity.SetText("Easton");
  w.mskTotalGrossSalesPage1.SetText("250000");
  windows::frmSD1::Of(program()).grdSD1.SetText(2, 3, "5,000");
  SetNote("frmNotePage5I", "Display cases and ovens.");
  dialog().Show();
  dialog().chkIncludeSupportDoc.SetValue(vbChecked);
  // Both answers are queued before the click, because the printer dialog and the closing message
  // appear inside it. The folder given here receives the file, which is named after the business.
  dialogs.AnswerPrinter(folder.Str());
  dialogs.AnswerMsgBox(platform::ui::vbOK);  // the end of the job names the file
  dialog().cmdPrint.UserClick();
  const fs::path pdf = folder.Path() / "Sam's Bakery.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  // pdfinfo pads its columns with blanks, so the output is squeezed to let the expected strings
  // use single ones. The page range makes it list the size of each page.
  const std::string info = Squeezed(RunTool("pdfinfo -f 1 -l 99 \"" + pdf.string() + "\" 2>&1"));
  // Pages 1 to 4, the question-8 note and the supplemental questions; page 4 alone is landscape.
  EXPECT_NE(info.find("Pages: 6\n"), std::string::npos) << info;
  for (int page = 1; page <= 6; ++page) {
    // A letter sheet is 8.5 by 11 inches, which is 612 by 792 points at 72 to the inch; landscape
    // swaps the two.
    const char* size = page == 4 ? " size: 792 x 612 pts (letter)" : " size: 612 x 792 pts (letter)";
    EXPECT_NE(info.find("Page " + std::to_string(page) + size), std::string::npos) << info;
  }
  // The "-" sends the extracted text to standard output, where RunTool can collect it.
  const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
  for (const char* key : {"Sam's Bakery", "P01234567", "Talbot", "$250,000", "5,000", "Page 4 of 4",
                          "Display cases and ovens.", "Question 8 Supporting Documentation"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
  EXPECT_TRUE(dialog().Visible());
}

}  // namespace
}  // namespace varno::printing::individual
