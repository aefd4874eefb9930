// A batch print as a user runs it: File > Batch Print..., a search of a folder tree, Select All,
// Print, the print dialog's printer dialog and Print; each return into a PDF of its own, a damaged
// file reported and skipped, Cancel of one return's job, and the browser shown again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/batch_fixture.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmPage3.h"
#include "platform/ini/profile.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/timer.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "shell/location.h"
#include "support/file_replacements.h"
#include "support/pdf_tools.h"

namespace varno::batch {
namespace {

using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

std::string PdfText(const fs::path& pdf) { return testing::RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1"); }

class BatchPrintTest : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    fs::create_directories(pdfs.Path());
    p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", In("clients"));
  }

  std::vector<std::string> PdfNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(pdfs.Path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Searches the client folder tree, selects every return found and presses Print.
  printing::frmVARNO& SearchSelectAllAndPrint() {
    WinSeek& browser = OpenBrowser(false);
    browser.cmdSearch.UserClick();
    browser.CmdSelectAll.UserClick();
    browser.CmdPrint.UserClick();
    return printing::frmVARNO::Of(p());
  }

  // The recent files as the preferences file on disk holds them, newest first.
  std::vector<std::string> RecentFilesOnDisk() const {
    const platform::ini::ProfileFile file(t.PreferencesPath());
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i) {
      if (auto path = file.Read("FILESOPENED" + YearText(), "FILE" + std::to_string(i))) files.push_back(*path);
    }
    return files;
  }
  // The recent files the File menu shows.
  std::vector<std::string> RecentFilesInMenu() {
    std::vector<std::string> files;
    auto& entries = p().MainWindow().mnufilearray;
    for (int i = 1; i <= 5; ++i) {
      if (entries.Exists(i) && entries(i).Visible()) files.push_back(entries(i).Caption());
    }
    return files;
  }

  testing::TempFolder pdfs;
};

TEST_F(BatchPrintTest, EveryReturnFoundIsPrintedIntoItsOwnPdf) {
  SaveReturn("clients/north/Acme.C25", "Acme Widgets");
  SaveReturn("clients/south/Beta.C25", "Beta Tools");
  SaveReturn("clients/Gamma.C25", "Gamma Foods");
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  EXPECT_FALSE(WinSeek::Of(p()).Visible());
  EXPECT_TRUE(dialog.Visible());
  EXPECT_FALSE(dialog.OptPrintSelectedPages.Enabled());
  EXPECT_FALSE(dialog.OptPrintCurrentPage.Enabled());
  EXPECT_EQ(dialog.BatchFiles.size(), 3u);
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
  dialog.cmdPrint.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "Batch Print: 3 of 3 returns printed.\r\n\r\nDone:\r\n" + In("clients/south/Beta.C25") + " -- " +
                (pdfs.Path() / "Beta.pdf").string() + "\r\n" + In("clients/north/Acme.C25") + " -- " +
                (pdfs.Path() / "Acme.pdf").string() + "\r\n" + In("clients/Gamma.C25") + " -- " +
                (pdfs.Path() / "Gamma.pdf").string());
  EXPECT_EQ(PdfNames(), (std::vector<std::string>{"Acme.pdf", "Beta.pdf", "Gamma.pdf"}));
  EXPECT_NE(PdfText(pdfs.Path() / "Acme.pdf").find("Acme Widgets"), std::string::npos);
  EXPECT_NE(PdfText(pdfs.Path() / "Beta.pdf").find("Beta Tools"), std::string::npos);
  EXPECT_NE(PdfText(pdfs.Path() / "Gamma.pdf").find("Gamma Foods"), std::string::npos);
  // The browser is back with its search result; the open return is a new, empty one.
  EXPECT_TRUE(WinSeek::Of(p()).Visible());
  EXPECT_EQ(WinSeek::Of(p()).lstFoundFiles.ListCount(), 3);
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "");
  EXPECT_EQ(p().MainWindow().Caption(), Program::NewReturnCaption());
  EXPECT_TRUE(dialog.OptPrintSelectedPages.Enabled());
  EXPECT_TRUE(p().Return().BatchPrintActive);
}

TEST_F(BatchPrintTest, ADamagedFileIsReportedAndSkipped) {
  SaveReturn("clients/a.C25", "Alpha Co");
  WriteDamaged("clients/b.C25");
  SaveReturn("clients/c.C25", "Charlie Co");
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);  // the damaged file's own message
  t.dialogs().AnswerMsgBox(vbOK);  // the report
  dialog.cmdPrint.UserClick();
  EXPECT_EQ(PdfNames(), (std::vector<std::string>{"a.pdf", "c.pdf"}));
  const std::string report = t.dialogs().LastBox().prompt;
  EXPECT_EQ(report.rfind("Batch Print: 2 of 3 returns printed.", 0), 0u) << report;
  EXPECT_NE(report.find(In("clients/b.C25") + " -- Sorry, Unrecognizable File Format:"), std::string::npos) << report;
  EXPECT_NE(report.find(In("clients/a.C25") + " -- " + (pdfs.Path() / "a.pdf").string()), std::string::npos);
}

// Batch Print prints this year's returns: last year's file under this year's extension is skipped
// without the import question, and the report says why.
TEST_F(BatchPrintTest, LastYearsFileIsSkippedWithoutTheImportQuestion) {
  SaveReturn("clients/a.C25", "Alpha Co");
  SavePriorYearReturn("clients/old.C25", "Old Year Co");
  SaveReturn("clients/c.C25", "Charlie Co");
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);  // the report, the only message box
  const std::size_t boxesBefore = t.dialogs().Boxes().size();
  dialog.cmdPrint.UserClick();
  int messages = 0;
  for (std::size_t i = boxesBefore; i < t.dialogs().Boxes().size(); ++i) {
    messages += t.dialogs().Boxes()[i].kind == platform::ui::BoxKind::MsgBox ? 1 : 0;
  }
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(PdfNames(), (std::vector<std::string>{"a.pdf", "c.pdf"}));
  const std::string report = t.dialogs().LastBox().prompt;
  EXPECT_EQ(report.rfind("Batch Print: 2 of 3 returns printed.", 0), 0u) << report;
  EXPECT_NE(report.find("Not done:\r\n" + In("clients/old.C25") + " -- a last year's file: use Import Prior Year"),
            std::string::npos)
      << report;
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
  EXPECT_FALSE(p().Return().PriorYearImported);
}

// A PDF file whose write fails with an error that is none of the program's file errors: the batch
// ends with it.
class BrokenPdfTarget : public platform::print::PdfTarget {
 public:
  explicit BrokenPdfTarget(const fs::path& file) : PdfTarget(platform::print::VirtualPrinter{}, file) {}

 protected:
  ssize_t WriteToFile(int, const char*, size_t) override { throw std::runtime_error("the batch failed"); }
};

// Each return of a batch goes first in the recent files as it is opened, but the preferences file
// is written once, when the batch ends: after the whole batch, and after a batch that an error
// ended (here while printing the second return).
TEST_F(BatchPrintTest, ABatchWritesThePreferencesFileOnceWithItsRecentFiles) {
  SaveReturn("clients/a.C25", "Alpha Co");
  SaveReturn("clients/b.C25", "Bravo Co");
  SaveReturn("clients/c.C25", "Charlie Co");
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "an error ends the batch" : "the whole batch");
    // Each run prints into an empty folder, so that no PDF asks to be replaced.
    for (const fs::directory_entry& pdf : fs::directory_iterator(pdfs.Path())) fs::remove(pdf.path());
    p().AddRecentFile(In("earlier.C25"));
    testing::FileReplacements writes(t.settingsFolder().Str(), "VARNOQAX.INI");
    ASSERT_TRUE(writes.Watching());
    printing::frmVARNO& dialog = SearchSelectAllAndPrint();
    const std::vector<std::string> batch = dialog.BatchFiles;
    ASSERT_EQ(batch.size(), 3u);
    int jobs = 0;
    dialog.MakePdfTarget = [&](const fs::path& file) -> std::unique_ptr<platform::print::PdfTarget> {
      if (fails && ++jobs == 2) return std::make_unique<BrokenPdfTarget>(file);
      return std::make_unique<platform::print::PdfTarget>(platform::print::VirtualPrinter{}, file);
    };
    t.dialogs().AnswerPrinter(pdfs.Str());
    if (fails) {
      EXPECT_THROW(dialog.cmdPrint.UserClick(), std::runtime_error);
    } else {
      t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
      dialog.cmdPrint.UserClick();
    }
    EXPECT_EQ(writes.Count(), 1);
    // The second run starts from what the first one left: c, b, a, earlier, and earlier put first.
    const std::vector<std::string> expected =
        fails ? std::vector<std::string>{batch[1], batch[0], In("earlier.C25"), batch[2]}
              : std::vector<std::string>{batch[2], batch[1], batch[0], In("earlier.C25")};
    EXPECT_EQ(RecentFilesOnDisk(), expected);
    EXPECT_EQ(RecentFilesInMenu(), expected);
    dialog.MakePdfTarget = nullptr;
    dialog.cmdCancel.UserClick();
    WinSeek::Of(p()).cmdExit.UserClick();
    p().MakeNew();
  }
}

// Cancel in "Printing Status" ends the return's job; the batch asks whether to go on.
TEST_F(BatchPrintTest, ACancelledReturnAsksWhetherTheBatchGoesOn) {
  struct Case {
    int answer;
    std::vector<std::string> pdfs;
    const char* reportStart;
  };
  // The cancelled job had drawn no page yet, so it leaves no file.
  const std::vector<Case> cases = {{vbNo, {}, "Batch Print: 0 of 3 returns printed."},
                                   {vbYes, {"b.pdf", "c.pdf"}, "Batch Print: 2 of 3 returns printed."}};
  SaveReturn("clients/a.C25", "Alpha Co");
  SaveReturn("clients/b.C25", "Bravo Co");
  SaveReturn("clients/c.C25", "Charlie Co");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    for (const auto& e : fs::directory_iterator(pdfs.Path())) fs::remove(e.path());
    struct Clicker : platform::ui::Form {
      explicit Clicker(platform::ui::Application& app) : Form(app, "Clicker") {}
      platform::ui::Timer tmr{*this, "tmr"};
    } clicker(p().ui());
    clicker.LoadForm();
    clicker.tmr.SetInterval(1);
    // The user presses Cancel once, while the first return's job lets pending actions run.
    clicker.tmr.Tick.connect([&] {
      if (!p().Windows().IsWindowLoaded("frmPrintMsg")) {
        t.clock().Advance(1);  // not printing yet: the user waits for the next pump
        return;
      }
      clicker.tmr.SetEnabled(false);
      printing::frmPrintMsg::Of(p()).CmdCancel.UserClick();
    });
    printing::frmVARNO& dialog = SearchSelectAllAndPrint();
    t.clock().Advance(1);
    t.dialogs().AnswerPrinter(pdfs.Str());
    t.dialogs().AnswerMsgBox(c.answer);
    t.dialogs().AnswerMsgBox(vbOK);
    testing::FileReplacements writes(t.settingsFolder().Str(), "VARNOQAX.INI");
    dialog.cmdPrint.UserClick();
    // A stopped batch has opened its first return only; the preferences file is written once.
    EXPECT_EQ(writes.Count(), 1);
    const std::string lastOpened = dialog.BatchFiles[c.answer == vbNo ? 0 : 2];
    EXPECT_EQ(RecentFilesOnDisk().front(), lastOpened);
    EXPECT_EQ(RecentFilesInMenu(), RecentFilesOnDisk());
    const auto& question = t.dialogs().Boxes()[t.dialogs().BoxCount() - 2];
    EXPECT_EQ(question.prompt, "Printing of " + In("clients/a.C25") +
                                   " was cancelled.\r\nDo you wish to go on with the remaining returns?");
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(PdfNames(), c.pdfs);
    const std::string report = t.dialogs().LastBox().prompt;
    EXPECT_EQ(report.rfind(c.reportStart, 0), 0u) << report;
    EXPECT_NE(report.find(In("clients/a.C25") + " -- Printing was cancelled."), std::string::npos) << report;
    if (c.answer == vbNo) {
      EXPECT_NE(report.find(In("clients/c.C25") + " -- Not printed: the batch was stopped."), std::string::npos);
    }
    dialog.cmdCancel.UserClick();
    WinSeek::Of(p()).cmdExit.UserClick();
  }
}

TEST_F(BatchPrintTest, ReturnsWithSeveralLocationsPrintEachLocationAndLeaveOneLocation) {
  fs::create_directories(folder.Path() / "clients");
  p().MakeNew();
  page1().txtNameOfBusiness.SetText("Three Sites Co");
  p().Windows().WindowAs<corporate::frmPage2>("frmPage2").cboSectionIVA20000.SetText("Yes");
  auto& address = p().Windows().WindowAs<corporate::frmPage3>("frmPage3").txtPhysicalPropertyAddress1;
  address.SetText("1 Head Office Way");
  for (const char* name : {"Warehouse", "Shop"}) {
    t.dialogs().AnswerInputBox(name);
    p().MainWindow().mnuAddLocation.UserClick();
    address.SetText(std::string("9 ") + name + " Rd");
  }
  ASSERT_TRUE(p().SaveReturn(In("clients/three.C25")));
  p().MakeNew();
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);
  dialog.cmdPrint.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt.rfind("Batch Print: 1 of 1 returns printed.\r\n", 0), 0u);
  const std::string text = PdfText(pdfs.Path() / "three.pdf");
  for (const char* site : {"1 Head Office Way", "9 Warehouse Rd", "9 Shop Rd"})
    EXPECT_NE(text.find(site), std::string::npos) << site;
  EXPECT_EQ(p().Return().locations().Count(), 1);
}

// The print dialog stays open after a batch; once the browser is closed, its Print prints the open
// return again, not the last batch.
TEST_F(BatchPrintTest, AfterTheBrowserIsClosedThePrintDialogPrintsTheOpenReturn) {
  SaveReturn("clients/a.C25", "Alpha Co");
  const std::string own = SaveReturn("own/Own.C25", "Own Co");
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
  dialog.cmdPrint.UserClick();
  ASSERT_EQ(PdfNames(), std::vector<std::string>{"a.pdf"});
  WinSeek::Of(p()).UserClose();
  EXPECT_FALSE(p().Return().BatchPrintActive);
  p().Return().CurrentReturnPath = own;
  ASSERT_TRUE(p().OpenReturnFile(own));
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);  // where the pages went
  dialog.cmdPrint.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "The pages were printed to " + (pdfs.Path() / "Own.pdf").string() +
                                              "\r\n\r\nPages 4 to 8 NOT printed (Section IV A unanswered)");
  EXPECT_EQ(PdfNames(), (std::vector<std::string>{"Own.pdf", "a.pdf"}));
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "Own Co");
  EXPECT_EQ(p().Return().CurrentReturnPath, own);
}

// A changed open return is offered for saving before the batch replaces it; Cancel there prints
// nothing and leaves the return as it was.
TEST_F(BatchPrintTest, AChangedReturnIsOfferedForSavingAndCancelPrintsNothing) {
  SaveReturn("clients/a.C25", "Alpha Co");
  page1().txtNameOfBusiness.SetText("Unsaved Work");
  ASSERT_TRUE(p().Return().ReturnChanged);
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(platform::ui::vbCancel);
  dialog.cmdPrint.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().title, "Save Modifications?");
  EXPECT_TRUE(PdfNames().empty());
  EXPECT_EQ(page1().txtNameOfBusiness.Text(), "Unsaved Work");
  EXPECT_TRUE(p().Return().ReturnChanged);
  EXPECT_TRUE(WinSeek::Of(p()).Visible());
}

TEST_F(BatchPrintTest, TheDialogsCancelShowsTheBrowserAgain) {
  SaveReturn("clients/a.C25", "Alpha Co");
  printing::frmVARNO& dialog = SearchSelectAllAndPrint();
  dialog.cmdCancel.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frmVARNO"));
  EXPECT_TRUE(WinSeek::Of(p()).Visible());
}

}  // namespace
}  // namespace varno::batch
