// The print dialog and the print job driven as a user drives them: the dialog's boxes, the
// "Printing Status" log, cancel between items, the empty rules, the three modes, the PDF file
// of a job and a batch of returns.
#include "printing/print_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "corporate/locations_menu.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/note_window.h"
#include "platform/print/recordingtarget.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "support/pdf_tools.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using platform::ui::vbChecked;
using testing::RunTool;
using testing::Squeezed;

// A recording printer that keeps the log as it stood when the job ended its document, and can
// act as the user while a page starts (page index from 0).
class WatchedTarget : public pp::RecordingTarget {
 public:
  WatchedTarget(Program& p) : program(p) {}
  Program& program;
  std::function<void(int page)> onPage;

 protected:
  void OnBeginPage(const pp::PageInfo& page) override {
    const int index = static_cast<int>(Pages().size());
    pp::RecordingTarget::OnBeginPage(page);
    if (onPage) onPage(index);
  }
};

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    page1().txtNameOfBusiness.SetText("Acme Widgets");
    page1().txtDepartmentIDNumber.SetText("D07654321");
  }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  Taborn& p() { return t.program(); }
  corporate::frmPage1& page1() { return corporate::frmPage1::Of(p()); }
  corporate::frmPage2& page2() { return p().Windows().WindowAs<corporate::frmPage2>("frmPage2"); }
  frmVARNO& dialog() { return frmVARNO::Of(p()); }
  // Opens the dialog as File > Print does.
  frmVARNO& OpenDialog() {
    p().MainWindow().mnuPrint.UserClick();
    return dialog();
  }
  // Runs the job; the log as it stood when the job closed the status window.
  std::string Job(WatchedTarget& target) {
    std::string log;
    frmPrintMsg::Of(p()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(p()).RichTextBox1.Text(); });
    RunPrintJob(p(), target);
    return log;
  }

  // Page 1's two location lines end in a single CR, which the log box keeps as a line end.
  static constexpr const char* kPage1Lines = "Location Acme Widgets\r\nLocation D07654321\r\nPrinting Page 1\r\n";

  testing::TestProgram t;
};

TEST_F(PrintJobTest, FilePrintOpensTheDialogWithAllPagesChosen) {
  frmVARNO& d = OpenDialog();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), "Print VARNO");
  EXPECT_TRUE(d.OptPrintAllPages.Value());
  EXPECT_EQ(d.TxtCopies.Text(), "1");
  EXPECT_EQ(d.cbolocations.ListCount(), 1);
  EXPECT_EQ(d.cbolocations.Text(), p().MainWindow().mnudisplayadditionallocations[1].Caption());
  EXPECT_TRUE(d.chkIncludeSupportDoc.Enabled());
  EXPECT_FALSE(d.OptIncludeAssessmentShort.Enabled());
  EXPECT_FALSE(d.ChkPrintPage1.Enabled());
  EXPECT_FALSE(d.ChkPrintSD1.Visible());
  EXPECT_EQ(d.chkblankform.Caption(), "Print without \"NONE\"");
}

TEST_F(PrintJobTest, OptionClicksEnableTheirBoxes) {
  frmVARNO& d = OpenDialog();
  d.chkIncludeAssessment.UserClick();
  EXPECT_TRUE(d.OptIncludeAssessmentShort.Enabled());
  d.OptIncludeAssessmentShort.UserClick();
  d.chkIncludeAssessment.UserClick();  // unchecked again: the chosen Short is cleared
  EXPECT_FALSE(d.OptIncludeAssessmentShort.Value());
  EXPECT_FALSE(d.OptIncludeAssessmentShort.Enabled());

  d.chkIncludeSupportDoc.UserClick();
  d.OptPrintSelectedPages.UserClick();
  EXPECT_FALSE(d.chkIncludeSupportDoc.Enabled());
  EXPECT_EQ(d.chkIncludeSupportDoc.Value(), 0);
  for (auto* box : d.PageSelectionBoxes()) EXPECT_TRUE(box->Enabled()) << box->Name();
  d.ChkPrintAssessment.UserClick();
  d.ChkPrintAssessment.UserClick();
  EXPECT_TRUE(d.OptPrintAssessmentLong.Enabled());  // checked then unchecked: still enabled

  d.ChkPrintPage1.UserClick();
  d.cbolocations.UserDropDown();
  EXPECT_EQ(d.ChkPrintPage1.Value(), 0);

  d.OptPrintCurrentPage.UserClick();
  for (auto* box : d.PageSelectionBoxes()) EXPECT_FALSE(box->Enabled()) << box->Name();
  for (auto* box : d.IncludeBoxes()) EXPECT_FALSE(box->Enabled()) << box->Name();
}

TEST_F(PrintJobTest, ASecondLocationLeavesOnlyItsOwnBoxes) {
  t.dialogs().AnswerInputBox("Warehouse");
  mnuAddLocation_Click(p());
  frmVARNO& d = OpenDialog();
  ASSERT_EQ(d.cbolocations.ListCount(), 2);
  d.OptPrintSelectedPages.UserClick();
  d.ChkPrintPage1.UserClick();
  d.cbolocations.UserPick(1);
  for (auto* box : {&d.ChkPrintPage5, &d.ChkPrintPage6, &d.ChkBGDoc, &d.ChkScheduleIGrid, &d.chkPrintGeneralNotes,
                    &d.ChkPrintAssessment, &d.ChkSummaryAssessment, &d.Chkprintformletter, &d.chkPrintBillingLetter}) {
    EXPECT_TRUE(box->Enabled()) << box->Name();
  }
  for (auto* box : {&d.ChkPrintPage1, &d.ChkPrintPage2, &d.ChkPrintPage3, &d.ChkPrintPage4, &d.ChkPrintPage7,
                    &d.ChkPrintPage8, &d.ChkPrintDiversity, &d.ChkSupEmpQuest}) {
    EXPECT_FALSE(box->Enabled()) << box->Name();
    EXPECT_EQ(box->Value(), 0) << box->Name();
  }
}

// All pages with Section IV A not "Yes": pages 1 to 3, the line that says why pages 4 to 8 are left
// out, the supplemental employer questions and the summary assessment, once per copy, each on its
// sheet.
TEST_F(PrintJobTest, AllPagesLogsEachPageOncePerCopy) {
  struct Case {
    std::string copies;
    int expectedCopies;
  };
  for (const Case& c : {Case{"1", 1}, Case{"2", 2}, Case{" 2.9 copies", 2}, Case{"none", 0}}) {
    OpenDialog().TxtCopies.SetText(c.copies);
    WatchedTarget target(p());
    if (c.expectedCopies == 0) t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // nothing printed, and why
    const std::string log = Job(target);
    if (c.expectedCopies == 0) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Nothing was printed: the number of copies is less than 1.");
    }
    std::string expected;
    for (int copy = 1; copy <= c.expectedCopies; ++copy) {
      expected += "Copy " + std::to_string(copy) + "\r\n\r\n" + kPage1Lines +
                  "Printing Page 2\r\nPrinting Page 3\r\nPages 4 to 8 NOT printed (Section IV A unanswered)\r\n"
                  "Printing Supplemental Employer Questions\r\n"
                  "Printing Summary Assessment\r\n";
    }
    EXPECT_EQ(log, expected) << c.copies;
    EXPECT_EQ(target.Pages().size(), 5u * c.expectedCopies) << c.copies;
    EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
    EXPECT_TRUE(p().Return().TrackingEnabled);
  }
}

// With Section IV A "Yes" and "Support Doc" the location's empty notes and grid log their blank
// lines and start no page; a note with text does not.
TEST_F(PrintJobTest, EmptySupportingItemsLogTheirBlankLines) {
  page2().cboSectionIVA20000.SetText("Yes");
  p().Windows().WindowAs<corporate::NoteWindow>("frmNoteToolsMachineryEquipment").txtNote.SetText("");
  p().Windows().WindowAs<corporate::NoteWindow>("frmNoteQuestion9").txtNote.SetText("Rented cranes");
  OpenDialog().chkIncludeSupportDoc.UserClick();
  WatchedTarget target(p());
  const std::string log = Job(target);
  for (const char* blank :
       {"BG NOT printed (Blank)", "Schedule #5 NOT printed (Blank)", "Schedule #10 NOT printed (Blank)"}) {
    EXPECT_NE(log.find(std::string(blank) + "\r\n"), std::string::npos) << blank;
  }
  EXPECT_EQ(log.find("Schedule #9 NOT printed (Blank)"), std::string::npos) << log;
  // The question-8 note and the question-8 grid are both empty: two blank lines.
  const size_t first = log.find("Schedule #8 NOT printed (Blank)");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(log.find("Schedule #8 NOT printed (Blank)", first + 1), std::string::npos);
  EXPECT_NE(log.find("Printing Page 8\r\n"), std::string::npos);
  // Pages 1 to 8, the question-9 note, the supplemental questions and the summary; no sheet for an
  // empty item.
  EXPECT_EQ(target.Pages().size(), 11u);
  EXPECT_EQ(dialog().chkIncludeSupportDoc.Value(), vbChecked);  // checked again after the job
}

TEST_F(PrintJobTest, CancelDuringPage2StopsBeforeTheNextItem) {
  OpenDialog().TxtCopies.SetText("2");
  WatchedTarget target(p());
  target.onPage = [&](int page) {
    if (page == 1) frmPrintMsg::Of(p()).CmdCancel.UserClick();
  };
  const std::string log = Job(target);
  EXPECT_EQ(log, std::string("Copy 1\r\n\r\n") + kPage1Lines + "Printing Page 2\r\n");
  EXPECT_EQ(target.Pages().size(), 2u);
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

TEST_F(PrintJobTest, SelectedPagesPrintOnlyTheCheckedOnes) {
  frmVARNO& d = OpenDialog();
  d.OptPrintSelectedPages.UserClick();
  d.ChkPrintPage2.UserClick();
  d.ChkPrintPage8.UserClick();
  d.ChkScheduleIGrid.UserClick();
  WatchedTarget target(p());
  // Pages 7 and 8 come before the supporting items.
  EXPECT_EQ(Job(target), "Copy 1\r\n\r\nPrinting Page 2\r\nPrinting Page 8\r\nSchedule #8 NOT printed (Blank)\r\n");
  EXPECT_EQ(target.Pages().size(), 2u);
}

TEST_F(PrintJobTest, CurrentPagePrintsThePageBehindTheActiveWindow) {
  struct Case {
    const char* window;
    std::string log;
  };
  for (const Case& c : {Case{"frmPage2", "Printing Page 2\r\n"}, Case{"frmSectionIX", "Printing Page 8\r\n"},
                        Case{"frmPage1", kPage1Lines}, Case{"frmNoteQuestion9", "Schedule #9 NOT printed (Blank)\r\n"},
                        Case{"frm4A", ""}}) {
    p().Windows().Window(c.window).Show();
    ASSERT_EQ(p().MainWindow().ActiveForm(), &p().Windows().Window(c.window));
    OpenDialog().OptPrintCurrentPage.UserClick();
    WatchedTarget target(p());
    const bool printsAPage = c.log.rfind("Printing", 0) == 0 || c.log.rfind("Location", 0) == 0;
    if (!printsAPage) t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // nothing printed, and why
    EXPECT_EQ(Job(target), "Copy 1\r\n\r\n" + c.log) << c.window;
    EXPECT_EQ(target.Pages().size(), printsAPage ? 1u : 0u) << c.window;
    if (!printsAPage) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Nothing was printed: the pages chosen hold nothing to print.");
    }
  }
}

class PrintToPdfTest : public PrintJobTest {
 protected:
  std::vector<fs::path> Pdfs() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder.Path())) {
      if (e.path().extension() == ".pdf") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  void PrintThroughDialog() {
    t.dialogs().AnswerPrinter(folder.Str());
    t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the end of the job names the file
    dialog().cmdPrint.UserClick();
  }
  testing::TempFolder folder;
};

TEST_F(PrintToPdfTest, AJobWritesOnePdfNamedAfterTheBusiness) {
  page2().cboSectionIVA20000.SetText("Yes");
  OpenDialog();
  PrintThroughDialog();
  const fs::path pdf = folder.Path() / "Acme Widgets.pdf";
  ASSERT_EQ(Pdfs(), std::vector<fs::path>{pdf});
  EXPECT_NE(t.dialogs().LastBox().prompt.find(pdf.string()), std::string::npos);
  const std::string info = Squeezed(RunTool("pdfinfo -f 1 -l 99 \"" + pdf.string() + "\" 2>&1"));
  // Form 1's eight pages, the supplemental questions and the summary assessment; page 7 alone is
  // landscape.
  EXPECT_NE(info.find("Pages: 10\n"), std::string::npos) << info;
  for (int page = 1; page <= 10; ++page) {
    const std::string n = std::to_string(page);
    const char* size = page == 7 ? " size: 792 x 612 pts (letter)" : " size: 612 x 792 pts (letter)";
    EXPECT_NE(info.find("Page " + n + size), std::string::npos) << info;
    EXPECT_NE(info.find("Page " + n + " rot: 0"), std::string::npos) << info;
  }
  const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
  for (const char* key : {"Acme Widgets", "D07654321", "Page 8 of 8"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  EXPECT_TRUE(dialog().Visible());  // the dialog stays open after printing

  // The folder is remembered; the next job asks before it replaces the file, and "No" keeps it.
  std::string remembered;
  p().ReadIniPath("PELVAR" + YearText(), "PRINT FOLDER", remembered);
  EXPECT_EQ(fs::path(remembered), folder.Path());
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(platform::ui::vbNo);
  t.dialogs().CancelPrinter();  // "No" goes back to the printer dialog
  dialog().cmdPrint.UserClick();
  EXPECT_EQ(Pdfs(), std::vector<fs::path>{pdf});
}

TEST_F(PrintToPdfTest, ACancelledPrinterDialogPrintsNothing) {
  OpenDialog().OptPrintSelectedPages.UserClick();
  dialog().ChkPrintPage2.UserClick();
  t.dialogs().CancelPrinter();
  dialog().cmdPrint.UserClick();
  EXPECT_TRUE(Pdfs().empty());
  EXPECT_EQ(dialog().ChkPrintPage2.Value(), vbChecked);
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmPrintMsg"));
}

TEST_F(PrintToPdfTest, ABatchPrintsEachReturnIntoItsOwnFile) {
  const std::vector<std::string> files = {(folder.Path() / "first.C25").string(),
                                          (folder.Path() / "second.C25").string()};
  ASSERT_TRUE(p().SaveReturn(files[0]));
  page1().txtNameOfBusiness.SetText("Second Co");
  ASSERT_TRUE(p().SaveReturn(files[1]));
  p().Return().BatchPrintActive = true;
  OpenDialog().BatchFiles = files;
  EXPECT_FALSE(dialog().OptPrintCurrentPage.Enabled());
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the batch's report, one box for the whole batch
  dialog().cmdPrint.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Batch Print: 2 of 2 returns printed.\r\n\r\nDone:\r\n" + files[0] + " -- " +
                                              (folder.Path() / "first.pdf").string() + "\r\n" + files[1] + " -- " +
                                              (folder.Path() / "second.pdf").string());
  ASSERT_EQ(Pdfs(), (std::vector<fs::path>{folder.Path() / "first.pdf", folder.Path() / "second.pdf"}));
  EXPECT_NE(RunTool("pdftotext \"" + Pdfs()[1].string() + "\" - 2>&1").find("Second Co"), std::string::npos);
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "");
  EXPECT_TRUE(dialog().OptPrintCurrentPage.Enabled());
}

}  // namespace
}  // namespace varno::printing
