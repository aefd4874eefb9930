// Printing from the individual edition: File > Print and the toolbar's Print show the Form 2 print
// dialog, and File > Batch Print... prints this year's individual returns of a folder, each into a
// PDF of its own, ending on an empty new return.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/returns_browser.h"
#include "edition_fixture.h"
#include "individual/windows/frmPage1.h"
#include "platform/ui/dialogs.h"
#include "printing/print_dialog.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/pdf_tools.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using platform::ui::vbOK;
using testing::MirestTest;

std::string PdfText(const fs::path& pdf) { return testing::RunTool("pdftotext \"" + pdf.string() + "\" - 2>&1"); }

class PrintMenuTest : public MirestTest {
 protected:
  printing::frmVARNO& dialog() { return printing::frmVARNO::Of(p()); }
  // The dialog of Form 2: pages 1 to 4 and the supplemental questions, no page 5.
  void ExpectForm2Dialog() {
    printing::frmVARNO& d = dialog();
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.ChkPrintPage4.Visible());
    EXPECT_FALSE(d.ChkPrintPage5.Visible());
    EXPECT_EQ(d.ChkSupEmpQuest.Caption(), "Print Supplemental Employer Questions");
  }
  // This year's return of `business` at `name` in `dir`; the return is cleared again.
  void SaveReturn(const fs::path& dir, const std::string& name, const std::string& business) {
    p().MakeNew();
    individual::frmPage1::Of(p()).txtNameOfBusiness.SetText(business);
    ASSERT_TRUE(p().SaveReturn((dir / name).string()));
    p().MakeNew();
    p().Return().CurrentReturnPath.clear();
  }
};

TEST_F(PrintMenuTest, FilePrintShowsTheForm2PrintDialog) {
  p().MainWindow().mnuPrint.UserClick();
  ExpectForm2Dialog();
}

TEST_F(PrintMenuTest, TheToolbarsPrintShowsTheForm2PrintDialog) {
  p().MainWindow().Toolbar1.UserClickButton("Print");
  ExpectForm2Dialog();
}

TEST_F(PrintMenuTest, BatchPrintPrintsEachIndividualReturnIntoItsOwnPdf) {
  testing::TempFolder clients;
  testing::TempFolder pdfs;
  SaveReturn(clients.Path(), "Bakery.I" + TwoDigitYear(), "Corner Bakery");
  SaveReturn(clients.Path(), "Garage.I" + TwoDigitYear(), "Elm Street Garage");
  clients.Write("Other.C" + TwoDigitYear(), "a corporate return is not listed");
  p().WriteIniValue("DEFAULTDIRECTORIES" + YearText(), "THISYEAR", clients.Str());
  p().MainWindow().mnuBatchPrint.UserClick();
  batch::WinSeek& browser = batch::WinSeek::Of(p());
  ASSERT_TRUE(browser.Visible());
  EXPECT_FALSE(p().Return().BatchImportActive);
  ASSERT_EQ(browser.filList.ListCount(), 2);
  browser.CmdSelectAll.UserClick();
  browser.CmdPrint.UserClick();
  ASSERT_TRUE(dialog().Visible());
  t.dialogs().AnswerPrinter(pdfs.Str());
  t.dialogs().AnswerMsgBox(vbOK);  // the batch's report
  dialog().cmdPrint.UserClick();
  EXPECT_NE(t.dialogs().LastBox().prompt.find("Batch Print: 2 of 2 returns printed."), std::string::npos)
      << t.dialogs().LastBox().prompt;
  EXPECT_NE(PdfText(pdfs.Path() / "Bakery.pdf").find("Corner Bakery"), std::string::npos);
  EXPECT_NE(PdfText(pdfs.Path() / "Garage.pdf").find("Elm Street Garage"), std::string::npos);
  EXPECT_TRUE(p().Return().CurrentReturnPath.empty());
  EXPECT_EQ(individual::frmPage1::Of(p()).txtNameOfBusiness.Text(), "");
}

}  // namespace
}  // namespace varno
