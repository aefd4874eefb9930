// The printers of a real CUPS scheduler: the test's own cupsd on a socket in a temporary folder,
// with printers whose device is a file, so that what a printer received can be read back.
#include "platform/print/cups_printers.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/print/pdftarget.h"
#include "support/test_cupsd.h"

namespace platform::print {
namespace {

namespace fs = std::filesystem;
using varno::testing::Occurrences;
using varno::testing::ReadPdf;
using varno::testing::TestScheduler;

// A two-page PDF as the program's print jobs write them: one line of text on each page.
fs::path WriteTwoPages(const fs::path& file) {
  PdfTarget target({}, file);
  // The scale mode is set before the positions, so that the 20s below are millimetres.
  target.SetScaleMode(vbMillimeters);
  target.SetFontName("Arial");
  target.SetFontSize(14);
  target.SetCurrentX(20);
  target.SetCurrentY(20);
  // Each page has a word of its own, so a test can count the copies of either page in the text a
  // printer received.
  target.Print("Firstsheet of the return");
  target.NewPage();
  target.SetCurrentX(20);
  target.SetCurrentY(20);
  target.Print("Secondsheet of the return");
  // The file is written only here, so it is complete when its path is returned.
  target.EndDoc();
  return file;
}

TEST(CupsWithoutScheduler, NoPrinterIsListedAndAJobIsRefusedWithAReason) {
  // A writable array, because mkdtemp puts the real name in place of the six X characters.
  char folder[] = "/tmp/varno-nocups.XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string socket = std::string(folder) + "/cups.sock";  // nobody listens there
  // CUPS takes a server name that starts with a slash as a local socket. The setting outlasts the
  // test, so it is reset to the default at the end.
  cupsSetServer(socket.c_str());
  EXPECT_TRUE(CupsPrinterNames().empty());
  // The PDF really exists, which leaves the silent scheduler as the only cause of the refusal.
  const fs::path pdf = WriteTwoPages(fs::path(folder) / "job.pdf");
  const CupsJobResult result = SubmitPdfToPrinter("Office", pdf, {"job", 1, vbPRORPortrait});
  EXPECT_FALSE(result.Accepted());
  EXPECT_EQ(result.error, "The printing system (CUPS) does not answer.");
  cupsSetServer(nullptr);
  fs::remove_all(folder);
}

class CupsPrintersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Where the test scheduler cannot run, skipping in SetUp keeps the test body from running as
    // well.
    if (!scheduler.SkipReason().empty()) GTEST_SKIP() << scheduler.SkipReason();
    // An empty answer means the printer was added; other text makes the assertion fail and is
    // shown by it.
    ASSERT_EQ(scheduler.AddPdfPrinter("Office", office), "");
    ASSERT_EQ(scheduler.AddPdfPrinter("Annex", annex), "");
    pdf = WriteTwoPages(scheduler.Folder() / "return.pdf");
  }

  // Declared first because the paths below are built from its folder while the fixture is
  // constructed.
  TestScheduler scheduler;
  fs::path office = scheduler.Folder() / "office.out";
  fs::path annex = scheduler.Folder() / "annex.out";
  fs::path pdf;
};

TEST_F(CupsPrintersTest, ListsTheSchedulersPrinters) {
  std::vector<std::string> names = CupsPrinterNames();
  // Sorted so that the comparison does not depend on the order in which the scheduler lists its
  // printers.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Annex", "Office"}));
}

TEST_F(CupsPrintersTest, APrinterReceivesThePdfWithTheCopiesAndOrientation) {
  struct Case {
    const char* printer;
    fs::path output;
    int copies;
    int orientation;
  };
  for (const Case& c : {Case{"Office", office, 1, vbPRORPortrait}, Case{"Annex", annex, 3, vbPRORLandscape}}) {
    const CupsJobResult result = SubmitPdfToPrinter(c.printer, pdf, {"Acme return", c.copies, c.orientation});
    ASSERT_TRUE(result.Accepted()) << c.printer << ": " << result.error;
    // An accepted job is merely queued. The output can be read only once the job has completed.
    ASSERT_EQ(scheduler.WaitForJob(result.jobId), IPP_JSTATE_COMPLETED) << c.printer << scheduler.ErrorLog();
    const varno::testing::PdfContent received = ReadPdf(c.output);
    // Three copies of the two-page file give 6 pages, with each page's word found 3 times, so a
    // page repeated in place of the other would show.
    EXPECT_EQ(received.pages, 2 * c.copies) << c.printer;
    EXPECT_EQ(Occurrences(received.text, "Firstsheet"), c.copies) << c.printer << received.text;
    EXPECT_EQ(Occurrences(received.text, "Secondsheet"), c.copies) << c.printer;
    // A landscape job turns the portrait pages onto the sheet's long side.
    const bool landscape = c.orientation == vbPRORLandscape;
    EXPECT_EQ(received.sheets,
              std::vector<std::string>(2 * static_cast<std::size_t>(c.copies), landscape ? "792 x 612" : "612 x 792"))
        << c.printer << received.info;
    ASSERT_EQ(received.rotations.size(), received.sheets.size());
    // Modulo 180, turns of 90 and 270 both count as sideways, and 0 and 180 as upright, so the
    // direction of the turn does not matter.
    for (int rotation : received.rotations) EXPECT_EQ(rotation % 180, landscape ? 90 : 0) << c.printer;
  }
}

// The scheduler's printer state and job state, asked once the job is sent: a paused printer keeps
// the job waiting in its queue; an enabled one does not.
TEST_F(CupsPrintersTest, AJobSentToAPausedPrinterWaitsInItsQueue) {
  ASSERT_EQ(scheduler.PausePrinter("Office"), "");
  struct Case {
    const char* printer;
    bool waits;
  };
  for (const Case& c : {Case{"Office", true}, Case{"Annex", false}}) {
    const CupsJobResult result = SubmitPdfToPrinter(c.printer, pdf, {"Acme return", 1, vbPRORPortrait});
    ASSERT_TRUE(result.Accepted()) << c.printer << ": " << result.error;
    EXPECT_EQ(result.WaitsOnPausedPrinter(), c.waits) << c.printer;
    EXPECT_EQ(result.printerState == IPP_PSTATE_STOPPED, c.waits) << c.printer << ": " << result.printerState;
    // Job states in CUPS start at IPP_JSTATE_PENDING, which is 3, so 0 would mean that no state
    // was obtained. For the enabled printer no more can be asked, as its job may be at any stage
    // by now.
    EXPECT_NE(result.jobState, 0) << c.printer;
    if (c.waits) {
      EXPECT_EQ(result.jobState, IPP_JSTATE_PENDING);
      EXPECT_EQ(scheduler.JobState(result.jobId), IPP_JSTATE_PENDING);  // still waiting
    } else {
      EXPECT_EQ(scheduler.WaitForJob(result.jobId), IPP_JSTATE_COMPLETED) << scheduler.ErrorLog();
    }
  }
  // The loop waited for the Annex job to complete, so its file is there, while the Office job has
  // still printed nothing.
  EXPECT_FALSE(fs::exists(office));
  EXPECT_TRUE(fs::exists(annex));
}

TEST_F(CupsPrintersTest, ARefusedJobSaysWhyAndNothingArrives) {
  // Unlike a paused printer, which takes a job and holds it, one that rejects jobs refuses it at
  // submission.
  ASSERT_EQ(scheduler.RejectJobs("Office"), "");
  struct Case {
    const char* printer;
    const char* reason;  // as the scheduler words it
  };
  for (const Case& c :
       {Case{"Office", "not accepting jobs"}, Case{"NoSuchPrinter", "There is no printer named NoSuchPrinter."}}) {
    const CupsJobResult result = SubmitPdfToPrinter(c.printer, pdf, {"Acme return", 1, vbPRORPortrait});
    EXPECT_FALSE(result.Accepted()) << c.printer;
    // Only part of the message is compared, since the scheduler may put other words around the
    // reason.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.printer << ": " << result.error;
  }
  EXPECT_FALSE(fs::exists(office));
  // Annex still takes jobs, so this refusal can come only from the missing file, which the message
  // has to name.
  const CupsJobResult missingFile = SubmitPdfToPrinter("Annex", scheduler.Folder() / "none.pdf", {"x", 1, 1});
  EXPECT_FALSE(missingFile.Accepted());
  EXPECT_NE(missingFile.error.find("none.pdf"), std::string::npos) << missingFile.error;
}

}  // namespace
}  // namespace platform::print
