// The individual program prints a filled return through its print dialog: all pages with the
// supporting notes into one PDF, read back with pdfinfo and pdftotext, and the current page from
// the SD-1 tab in landscape with the printer turned back to portrait.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmSD1.h"
#include "individual/windows/note_windows.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "support/pdf_tools.h"
#include "support/test_mirest.h"

namespace varno::printing {
namespace {

namespace fs = std::filesystem;
namespace pp = platform::print;
using testing::RunTool;
using testing::Squeezed;
namespace windows = ::varno::individual;

// Fills one small business return in SetUp and drives the print job over it by two routes: a click
// on the dialog's print button that leaves a real PDF in a temporary folder, and a direct call
// that draws into a recording target in memory. The texts typed by the fixture are the ones the
// tests later look for in the output. Answers to the printer and message boxes are queued before
// the click, and TearDown turns each box no test expected into a failure.
class MirestPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // The edition hosts the print dialog; until it registers it, the test does.
    if (t->Windows().FormByName("frmVARNO") == nullptr) {
      t->Windows().RegisterWindow<frmVARNO>("frmVARNO", [this] { return std::make_unique<frmVARNO>(t.program()); });
    }
    FillReturn();
  }
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }

  // Some values are typed in a different form from the one printed, so a match also shows the
  // formatting: "88000" must come out as "$88,000" and "TALBOT" as "Talbot".
  void FillReturn() {
    windows::frmPage1& p1 = windows::frmPage1::Of(t.program());
    p1.txtNameOfBusiness.SetText("Harbor Kites");
    p1.txtDepartmentIDNumber.SetText("P07770001");
    p1.optSoleProprietorship.SetValue(true);
    p1.txtPhysicalPropertyAddress1.SetText("3 Pier Road");
    p1.txtPhysicalPropertyCity.SetText("Easton");
    p1.cboCounty.SetText("TALBOT");
    p1.mskTotalGrossSalesPage1.SetText("88000");
    windows::frmSD1::Of(t.program()).grdSD1.SetText(2, 3, "7,500");
    // The question-9 note needs text here, as its page is one of the six the PDF test counts.
    windows::NoteWindow::Of(t.program(), "frmNotePage5J").txtNote.SetText("Leased kiln from Kiln Co.");
  }

  // Directory order is unspecified, so a caller may take the front only after checking that there
  // is exactly one file.
  std::vector<fs::path> Pdfs() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder.Path())) {
      if (e.path().extension() == ".pdf") files.push_back(e.path());
    }
    return files;
  }

  testing::TestMirest t;
  testing::TempFolder folder;
};

TEST_F(MirestPrintTest, AllPagesWithSupportingNotesPrintIntoOnePdf) {
  frmVARNO& dialog = frmVARNO::Of(t.program());
  dialog.Show();
  dialog.chkIncludeSupportDoc.SetValue(platform::ui::vbChecked);
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(platform::ui::vbOK);  // the end of the job names the file
  dialog.cmdPrint.UserClick();
  ASSERT_EQ(Pdfs().size(), 1u);
  const fs::path pdf = Pdfs().front();
  EXPECT_EQ(pdf.filename(), "Harbor Kites.pdf");
  // The range to 99 makes pdfinfo list a size for each page rather than the first alone, and 2>&1
  // carries the tool's own errors into the failure message. The newline after "Pages: 6" keeps a
  // count such as 60 from matching.
  const std::string info = Squeezed(RunTool("pdfinfo -f 1 -l 99 \"" + pdf.string() + "\" 2>&1"));
  // Form 2's four pages, the question-9 note and the supplemental questions; page 4 alone is landscape.
  EXPECT_NE(info.find("Pages: 6\n"), std::string::npos) << info;
  for (int page = 1; page <= 6; ++page) {
    // Letter paper at 72 points to the inch: 8.5 x 72 = 612 and 11 x 72 = 792, with the width
    // first, so landscape swaps the two.
    const char* size = page == 4 ? " size: 792 x 612 pts (letter)" : " size: 612 x 792 pts (letter)";
    EXPECT_NE(info.find("Page " + std::to_string(page) + size), std::string::npos) << info;
  }
  const std::string text = RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1");
  for (const char* key :
       {"BUSINESS PERSONAL PROPERTY RETURN", "Harbor Kites", "P07770001", "Talbot", "$88,000", "Page 2 of 4",
        "Page 3 of 4", "(SECTION IV)", "7,500", "Leased kiln from Kiln Co.", "Question 9 Supporting Documentation"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
  EXPECT_TRUE(t->Return().TrackingEnabled);
  EXPECT_TRUE(dialog.Visible());
}

TEST_F(MirestPrintTest, CurrentPageOnTheSd1TabPrintsPageFourLandscape) {
  t->ShowTab(6);
  // The current page is chosen from the active form, so the test stops here if the tab did not
  // bring up SD-1.
  ASSERT_EQ(t->MainWindow().ActiveForm(), &windows::frmSD1::Of(t.program()));
  frmVARNO& dialog = frmVARNO::Of(t.program());
  dialog.Show();
  dialog.OptPrintCurrentPage.UserClick();
  pp::RecordingTarget target;
  std::string log;
  // Connected before the job runs, since the log is copied at the moment the status window
  // unloads.
  frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(t.program()).RichTextBox1.Text(); });
  RunPrintJob(t.program(), target);
  EXPECT_EQ(log, "Copy 1\r\n\r\nLocation \r\nPrinting Page 4\r\n");
  ASSERT_EQ(target.Pages().size(), 1u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  // The page keeps the orientation it was printed with, while the target reports its present one,
  // so the two checks together show the turn and the return.
  EXPECT_EQ(target.Orientation(), pp::vbPRORPortrait);
  EXPECT_NE(target.FindText("7,500"), nullptr);
}

}  // namespace
}  // namespace varno::printing
