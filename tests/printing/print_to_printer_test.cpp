// The print dialog's printers: a return printed to a printer of a real CUPS scheduler (the test's
// own cupsd, whose printer writes what it receives to a file), a printer that refuses the job or
// is paused, and a machine without a scheduler, where only PDF files are offered.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/test_cupsd.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace fs = std::filesystem;
using platform::ui::BoxKind;
using testing::ReadPdf;

// For each page of a PDF: whether its words run across the sheet (wider than high) rather than up
// it, as pdftotext places them; a page whose content was turned onto the sheet reads false.
std::vector<bool> WordsRunAcross(const fs::path& pdf, int pages) {
  std::vector<bool> across;
  for (int page = 1; page <= pages; ++page) {
    const std::string n = std::to_string(page);
    const std::string boxes = testing::RunProgram({"/usr/bin/pdftotext", "-bbox", "-f", n, "-l", n, pdf.string(), "-"});
    int wide = 0, tall = 0;
    for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
      double xMin, yMin, xMax, yMax;
      if (std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin, &yMin,
                      &xMax, &yMax) != 4) {
        continue;
      }
      (xMax - xMin > yMax - yMin ? wide : tall) += 1;
    }
    across.push_back(wide > tall);
  }
  return across;
}

class PrintToPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scheduler.SkipReason().empty()) GTEST_SKIP() << scheduler.SkipReason();
    ASSERT_EQ(scheduler.AddPdfPrinter("Office", received), "");
    t.Start();
    auto& page1 = corporate::frmPage1::Of(t.program());
    page1.txtNameOfBusiness.SetText("Acme Widgets");
    page1.txtDepartmentIDNumber.SetText("D07654321");
  }
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << box;
  }

  frmVARNO& dialog() { return frmVARNO::Of(t.program()); }
  // File > Print with pages 1 and 7 (7 is landscape) chosen, two copies, and `printer` chosen in
  // the printer dialog, and the message boxes that follow answered OK; returns the "Printing
  // Status" log as the job left it.
  std::string PrintPages1And7(const std::string& printer, int boxes) {
    t.program().MainWindow().mnuPrint.UserClick();
    dialog().OptPrintSelectedPages.UserClick();
    dialog().ChkPrintPage1.UserClick();
    dialog().ChkPrintPage7.UserClick();
    dialog().TxtCopies.SetText("2");
    t.program().WriteIniValue("PELVAR" + YearText(), "PRINT FOLDER", folder.Str());
    std::string log;
    frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(t.program()).RichTextBox1.Text(); });
    t.dialogs().AnswerPrinterChoice(printer);
    for (int box = 0; box < boxes; ++box) t.dialogs().AnswerMsgBox(platform::ui::vbOK);
    dialog().cmdPrint.UserClick();
    return log;
  }
  std::vector<std::string> PrintersOffered() {
    for (const auto& box : t.dialogs().Boxes()) {
      if (box.kind == BoxKind::Printer) return box.state.Printers;
    }
    return {};
  }

  testing::TestScheduler scheduler;
  fs::path received = scheduler.Folder() / "office.out";
  testing::TestProgram t;
  testing::TempFolder folder;
};

TEST_F(PrintToPrinterTest, AReturnPrintedToAPrinterArrivesThereAndItsPdfIsKept) {
  const std::string log = PrintPages1And7("Office", 1);  // the end of the job says where the pages went
  EXPECT_EQ(PrintersOffered(), std::vector<std::string>{"Office"});

  const fs::path pdf = folder.Path() / "Acme Widgets - page 1, page 7.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(log.rfind("Printing to printer Office (" + pdf.string() + ")\r\n", 0), 0u) << log;
  const std::string end = t.dialogs().LastBox().prompt;
  const std::string lead = "The pages were printed to printer Office (job ";
  ASSERT_EQ(end.rfind(lead, 0), 0u) << end;
  EXPECT_NE(end.find("the PDF file is " + pdf.string()), std::string::npos) << end;
  const int jobId = std::stoi(end.substr(lead.size()));
  ASSERT_EQ(scheduler.WaitForJob(jobId), IPP_JSTATE_COMPLETED) << scheduler.ErrorLog();

  // Two copies of pages 1 and 7, each page turned as the job's file lays it out.
  const testing::PdfContent kept = ReadPdf(pdf);
  const testing::PdfContent arrived = ReadPdf(received);
  EXPECT_EQ(kept.pages, 4);
  EXPECT_EQ(arrived.pages, kept.pages) << arrived.info;
  EXPECT_EQ(kept.sheets, (std::vector<std::string>{"612 x 792", "792 x 612", "612 x 792", "792 x 612"})) << kept.info;
  EXPECT_EQ(arrived.sheets, std::vector<std::string>(4, "612 x 792")) << arrived.info;  // all on letter paper
  EXPECT_EQ(WordsRunAcross(pdf, 4), std::vector<bool>(4, true));
  // The landscape page 7 lies turned on its sheet; page 1 stays upright.
  EXPECT_EQ(WordsRunAcross(received, 4), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(testing::Occurrences(arrived.text, "D07654321"), testing::Occurrences(kept.text, "D07654321"));
  EXPECT_GE(testing::Occurrences(arrived.text, "Acme Widgets"), 2) << arrived.text;
}

// A printer that refuses the job, or a paused one that keeps it in its queue, is said once at the
// end of the job, with the PDF file kept; nothing says the pages were printed.
TEST_F(PrintToPrinterTest, ARefusingOrPausedPrinterIsSaidOnceAndThePdfIsKept) {
  struct Case {
    const char* what;
    std::string (testing::TestScheduler::*stop)(const std::string& printer);
    std::string lead;  // what the end of the job begins with
    const char* said;  // the scheduler's reason, or what the job does
  };
  const Case cases[] = {
      {"refusing", &testing::TestScheduler::RejectJobs, "The printer Office refused the job: ", "not accepting jobs"},
      {"paused", &testing::TestScheduler::PausePrinter, "The printer Office is paused: job ",
       " waits in its queue and prints when the printer is resumed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ((scheduler.*c.stop)("Office"), "");
    t.program().MainWindow().mnuPrint.UserClick();
    dialog().OptPrintAllPages.UserClick();  // the boxes of the case before unchecked
    const int boxesBefore = t.dialogs().BoxCount();
    PrintPages1And7("Office", 1);  // the end of the job, once
    const fs::path pdf = folder.Path() / "Acme Widgets - page 1, page 7.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(received));
    EXPECT_EQ(t.dialogs().BoxCount() - boxesBefore, 2);  // the printer dialog and the end of the job
    const auto& end = t.dialogs().LastBox();
    EXPECT_EQ(end.prompt.rfind(c.lead, 0), 0u) << end.prompt;
    EXPECT_NE(end.prompt.find(c.said), std::string::npos) << end.prompt;
    EXPECT_NE(end.prompt.find("\r\nThe pages were kept in " + pdf.string()), std::string::npos) << end.prompt;
    EXPECT_EQ(end.prompt.find("printed to"), std::string::npos) << end.prompt;
    EXPECT_EQ(end.icon, platform::ui::vbExclamation);
    EXPECT_EQ(end.title, "Print VARNO");
    fs::remove(pdf);
    // The paused printer's job waits in its queue: the scheduler says so.
    if (c.stop == &testing::TestScheduler::PausePrinter) {
      const int jobId = std::stoi(end.prompt.substr(c.lead.size()));
      EXPECT_EQ(scheduler.JobState(jobId), IPP_JSTATE_PENDING);
    }
    ASSERT_EQ(testing::RunProgram({"/usr/sbin/cupsaccept", "-h", scheduler.Socket(), "Office"}), "");
  }
}

TEST(PrintWithoutScheduler, OnlyThePdfTargetIsOffered) {
  testing::TempFolder folder;
  const std::string nobody = (folder.Path() / "cups.sock").string();  // no scheduler listens there
  cupsSetServer(nobody.c_str());
  testing::TestProgram t;
  t.Start();
  t.program().MainWindow().mnuPrint.UserClick();
  auto& d = frmVARNO::Of(t.program());
  d.CMDialog1.PrinterName = "Office";  // chosen in an earlier run, now gone
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);
  d.cmdPrint.UserClick();
  cupsSetServer(nullptr);
  ASSERT_GE(t.dialogs().Boxes().size(), 2u);
  const auto& printerBox = t.dialogs().Boxes()[0];
  ASSERT_EQ(printerBox.kind, BoxKind::Printer);
  EXPECT_TRUE(printerBox.state.Printers.empty());
  EXPECT_EQ(printerBox.state.PrinterName, "");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "The pages were printed to " + (folder.Path() / "VARNO.pdf").string() +
                                              "\r\n\r\nPages 4 to 8 NOT printed (Section IV A unanswered)");
  EXPECT_TRUE(t.dialogs().Unexpected().empty());
}

}  // namespace
}  // namespace varno::printing
