// The print preview of both editions: its menu items at load, each page item drawing its edition's
// printer on the page picture (the same texts the printer draws on a printer), the items that only
// clear, the load after a status-of-returns request that hides the page items and draws the older
// page 1, a recorded job of several pages shown one page at a time, and Print writing the older
// page 1 into a PDF file through the print job whatever the print dialog's page choice.
#include "superseded/print_preview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/frmReturnsCompleted.h"
#include "letters/plain_letter_windows.h"
#include "platform/print/recordingtarget.h"
#include "printing/form1/page1_printer.h"
#include "printing/form1/page2_printer.h"
#include "printing/form2/form2_page1_printer.h"
#include "printing/form2/form2_page3_printer.h"
#include "printing/print_dialog.h"
#include "shell/main_window.h"
#include "superseded/old_return_page1.h"
#include "superseded/plain_letter_printers.h"
#include "support/pdf_tools.h"
#include "support/temp_folder.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::superseded::preview_window {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// The texts of a recorded page, in drawing order.
std::vector<std::string> PreviewTexts(const pp::RecordingTarget& target, size_t page = 0) {
  std::vector<std::string> texts;
  // A page index past the recorded pages gives an empty list instead of reading out of range, so a
  // picture that holds no page at all can still be compared.
  if (page >= target.Pages().size()) return texts;
  for (const pp::DrawOp& op : target.Pages()[page].ops) {
    if (op.kind == pp::OpKind::Text) texts.push_back(op.text);
  }
  return texts;
}

// The texts `print` draws on a printer of its own, first page.
std::vector<std::string> PrinterTexts(Program& program, printing::PagePrinter print) {
  // The printer draws on a fresh target, so the list holds its own texts and nothing left from the
  // preview. Only page 0 is read, which matches the single page the picture shows.
  pp::RecordingTarget printer;
  print(program, printer);
  return PreviewTexts(printer);
}

bool PreviewHasText(const pp::RecordingTarget& target, const std::string& text) {
  return target.FindText(text) != nullptr;
}

// The template parameter hides the application's Program type: inside the fixture, Program is the
// test program of one edition, TestProgram or TestMirest, and t.program() gives the application
// that the printers take.
template <class Program>
class PreviewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    // Set after Start, so each test begins with an unchanged return whatever starting up left in
    // the flag.
    t->Return().ReturnChanged = false;
  }
  void TearDown() override {
    // Each leftover box becomes a failure of its own with its text; ADD_FAILURE does not stop the
    // loop, so one run reports them all.
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }
  // Looked up on each call rather than kept in the fixture, because a test may unload the window
  // and open it again.
  frmPrintPrev& Preview() { return frmPrintPrev::Of(t.program()); }
  // The main window's hidden item, as the developer's reach would click it.
  void OpenPreview() {
    ui::Menu& item = t->MainWindow().mnuPrintPrev;
    item.SetVisible(true);
    item.SetEnabled(true);
    item.UserClick();
  }
  // The picture's surface is a recording target like the one PrinterTexts draws on, so the same
  // helpers read both sides of a comparison.
  const pp::RecordingTarget& Page() { return Preview().Picture2.Surface(); }

  Program t;
};

using CorporatePreviewTest = PreviewFixture<testing::TestProgram>;
using IndividualPreviewTest = PreviewFixture<testing::TestMirest>;

// The item is held as a pointer to member, so the table can be written without a window and
// applied to the loaded one with w.*item.menu.
struct ItemShown {
  ui::Menu frmPrintPrev::*menu;
  bool shown;
};

TEST_F(CorporatePreviewTest, TheHiddenMenuItemShowsThePreviewWithItsItemsAndAnEmptyPage) {
  OpenPreview();
  frmPrintPrev& w = Preview();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Width(), 640 * 15);
  EXPECT_EQ(w.Height(), 480 * 15);
  EXPECT_EQ(w.Picture1.Left(), 200);
  EXPECT_EQ(w.Picture1.Width(), 13680);
  // Picture2, the page, lies inside Picture1: its right edge is at 400 + 12240 = 12640, which
  // leaves 1040 of the outer picture's 13680.
  EXPECT_EQ(w.Picture2.Left(), 400);
  EXPECT_EQ(w.Picture2.Top(), 400);
  EXPECT_EQ(w.Picture2.Width(), 12240);
  EXPECT_EQ(w.Picture2.Height(), 15840);
  const ItemShown items[] = {
      {&frmPrintPrev::mnuPage1, true},
      {&frmPrintPrev::mnuPage2, true},
      {&frmPrintPrev::mnuPage3, true},
      {&frmPrintPrev::mnupage4, true},
      {&frmPrintPrev::mnuFrom4A, true},
      {&frmPrintPrev::mnuForm4B4C, true},
      {&frmPrintPrev::mnuAssessmentShort, true},
      {&frmPrintPrev::mnusummaryassessment, true},
      {&frmPrintPrev::mnuAssessmentLong, false},
      {&frmPrintPrev::mnuBillingLetter, false},
      {&frmPrintPrev::mnuPreparationLetter, false},
      {&frmPrintPrev::mnuPrint, true},
  };
  for (const ItemShown& item : items) EXPECT_EQ((w.*item.menu).Visible(), item.shown) << (w.*item.menu).Caption();
  // Without a status-of-returns request the load draws nothing; a text appears only once a page
  // item is clicked.
  EXPECT_TRUE(Page().TextOps().empty());
}

TEST_F(CorporatePreviewTest, TheScrollBarsReachThePagesFarEdgesAndMoveTheOuterPicture) {
  OpenPreview();
  frmPrintPrev& w = Preview();
  EXPECT_GT(w.HScroll1.Max(), 0);
  EXPECT_GT(w.VScroll1.Max(), 0);
  // The range is the part of the outer picture that does not fit: its right edge, 200 + 13680 =
  // 13880, less the window's width that the vertical bar leaves free. With 9000 free, for example,
  // the maximum would be 4880. The vertical bar follows the same rule with 17280 as the bottom
  // edge.
  EXPECT_EQ(w.HScroll1.Max(), static_cast<int>(200 + 13680 - (w.ScaleWidth() - w.VScroll1.Width())));
  EXPECT_EQ(w.VScroll1.Max(), static_cast<int>(17280 - (w.ScaleHeight() - w.HScroll1.Height())));
  w.HScroll1.SetValue(500);
  w.VScroll1.SetValue(1200);
  // The scroll value is subtracted from the picture's resting place: 200 - 500 = -300 across and 0
  // - 1200 = -1200 down.
  EXPECT_EQ(w.Picture1.Left(), -300);
  EXPECT_EQ(w.Picture1.Top(), -1200);
  EXPECT_EQ(w.Picture2.Left(), 400);  // the page keeps its place in the outer picture
}

TEST_F(CorporatePreviewTest, EachPageItemDrawsItsPrinterOnThePictureAndTheFormItemsOnlyClear) {
  // The body is set once, before either side draws, so the item and the separate printer work from
  // the same letter.
  t->Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1.SetText("Thank you.");
  struct Case {
    ui::Menu frmPrintPrev::*menu;
    printing::PagePrinter printer;  // nullptr: the item only clears
  };
  const Case cases[] = {
      {&frmPrintPrev::mnuPage1, printing::PrintForm1Page1},
      {&frmPrintPrev::mnuPage2, printing::PrintForm1Page2},
      {&frmPrintPrev::mnuPreparationLetter, PrintPreparerLetterPage},
      {&frmPrintPrev::mnuFrom4A, nullptr},
      {&frmPrintPrev::mnuForm4B4C, nullptr},
  };
  OpenPreview();
  for (const Case& c : cases) {
    frmPrintPrev& w = Preview();
    SCOPED_TRACE((w.*c.menu).Caption());
    w.mnuPage3.UserClick();  // something on the page first, which the item clears
    // Makes sure there is something to clear; otherwise the check on the items that only clear
    // would pass on a picture that was empty anyway. The item is then made visible, since the
    // preparation letter's is hidden at load.
    ASSERT_FALSE(Page().TextOps().empty());
    (w.*c.menu).SetVisible(true);
    (w.*c.menu).UserClick();
    if (c.printer == nullptr) {
      // Clearing leaves no page at all, not one blank page.
      EXPECT_TRUE(Page().Pages().empty());
      continue;
    }
    const std::vector<std::string> expected = PrinterTexts(t.program(), c.printer);
    // Two empty lists would compare equal, so the printer must have drawn some text before the
    // lists are compared.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(PreviewTexts(Page()), expected);
  }
}

TEST_F(CorporatePreviewTest, AfterContinueTheLoadHidesThePageItemsAndDrawsTheOlderPage1) {
  // An empty folder gives the picker no saved returns to list; the request is still recorded on
  // the return.
  testing::TempFolder noReturns;
  auto& picker = batch::frmReturnsCompleted::Of(t.program());
  picker.flsFileList.SetPath(noReturns.Str());
  picker.Command1_Click();
  EXPECT_TRUE(t->Return().StatusReportRequested);
  // The preview's load goes by the flag on the return, so the status window can be closed first.
  // The individual edition's test sets that flag directly.
  t->Windows().UnloadWindow("frmStatusOfReturns");
  OpenPreview();
  frmPrintPrev& w = Preview();
  // These eight are the items an ordinary load shows, apart from Print, which must stay visible.
  for (ui::Menu* hidden : {&w.mnuPage1, &w.mnuPage2, &w.mnuPage3, &w.mnupage4, &w.mnuFrom4A, &w.mnuForm4B4C,
                           &w.mnuAssessmentShort, &w.mnusummaryassessment}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Caption();
  }
  EXPECT_TRUE(w.mnuPrint.Visible());
  EXPECT_EQ(PreviewTexts(Page()), PrinterTexts(t.program(), PrintOldReturnPage1));
  // A fixed text from the page backs up the comparison above, which two empty lists would also
  // satisfy.
  EXPECT_TRUE(PreviewHasText(Page(), "Domestic Stock Corp."));
}

TEST_F(CorporatePreviewTest, ALetterOfSeveralPagesShowsOnePageAtATimeAndAClickShowsTheNext) {
  std::string body;
  // Far more lines than one page takes. The exact page count depends on the layout, so the test
  // reads it from the recorded job and asks only for two or more.
  for (int i = 1; i <= 120; ++i) body += "Line " + std::to_string(i) + " of the letter.\r\n";
  t->Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1.SetText(body);
  OpenPreview();
  frmPrintPrev& w = Preview();
  w.mnuPreparationLetter.SetVisible(true);
  w.mnuPreparationLetter.UserClick();
  const size_t pages = w.RecordedJob().Pages().size();
  ASSERT_GE(pages, 2u);
  const std::string of = " of " + std::to_string(pages);
  EXPECT_EQ(w.Caption(), "Print Preview - Page 1" + of);
  // The job keeps all its pages while the picture holds just the one on show.
  EXPECT_EQ(Page().Pages().size(), 1u);
  EXPECT_TRUE(PreviewHasText(Page(), "Line 1 of the letter."));
  EXPECT_TRUE(PreviewHasText(Page(), "Page 1"));
  w.Picture2.UserClick();
  EXPECT_EQ(w.Caption(), "Print Preview - Page 2" + of);
  // The recorded job counts its pages from 0, so index 1 is the page captioned Page 2.
  EXPECT_EQ(PreviewTexts(Page()), PreviewTexts(w.RecordedJob(), 1));
  EXPECT_FALSE(PreviewHasText(Page(), "Line 1 of the letter."));
  // Goes on from page 2 with pages - 1 clicks, which steps past the last page and back to the
  // first: with three pages, to page 3 and then page 1.
  for (size_t i = 1; i < pages; ++i) w.Picture2.UserClick();
  EXPECT_EQ(w.Caption(), "Print Preview - Page 1" + of);
  w.mnuPage1.UserClick();
  // A job of one page drops the page count from the caption.
  EXPECT_EQ(w.Caption(), "Print Preview");
}

TEST_F(CorporatePreviewTest, PrintWritesTheOlderPage1IntoAPdfThroughTheJobWhateverThePageChoice) {
  t->MainWindow().mnuNoRotate.SetChecked(true);
  auto& dialog = printing::frmVARNO::Of(t.program());
  dialog.OptPrintSelectedPages.SetValue(true);  // a page choice of the return's job holds nothing here
  testing::TempFolder folder;
  OpenPreview();
  // Both answers are queued before the click, because the printer dialog and the closing message
  // come up while it runs. The chosen folder is where the PDF must appear.
  t.dialogs().AnswerPrinter(folder.Str());
  t.dialogs().AnswerMsgBox(ui::vbOK);
  Preview().mnuPrint.UserClick();
  std::vector<std::filesystem::path> written;
  // Everything in the folder is collected, so a second file would fail the count just as a missing
  // one would; the assertion also guards written[0] below.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) written.push_back(entry.path());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].filename().string(), "VARNO - old page 1.pdf");
  EXPECT_NE(t.dialogs().LastBox().prompt.find("The pages were printed to"), std::string::npos);
  const std::string text = testing::RunTool("pdftotext -layout '" + written[0].string() + "' - 2>&1");
  EXPECT_NE(text.find("Personal Property Return"), std::string::npos) << text;
  // This is wording printed on the form; the file itself has one page, as pdfinfo confirms next.
  EXPECT_NE(text.find("Page 1 of 4"), std::string::npos) << text;
  EXPECT_NE(testing::Squeezed(testing::RunTool("pdfinfo '" + written[0].string() + "'")).find("Pages: 1"),
            std::string::npos);
  EXPECT_FALSE(t->Windows().IsWindowLoaded("frmPrintMsg"));
}

// No message box answer is queued here, so a box shown after the cancel would be reported at
// teardown.
TEST_F(CorporatePreviewTest, CancellingThePrinterDialogPrintsNothing) {
  OpenPreview();
  t.dialogs().CancelPrinter();
  Preview().mnuPrint.UserClick();
  EXPECT_FALSE(t->Windows().IsWindowLoaded("frmPrintMsg"));
}

TEST_F(IndividualPreviewTest, ThePageItemsDrawTheIndividualPrintersAndTheLoadAfterContinueItsOlderPage1) {
  OpenPreview();
  struct Case {
    ui::Menu frmPrintPrev::*menu;
    printing::PagePrinter printer;
  };
  const Case cases[] = {
      {&frmPrintPrev::mnuPage1, printing::individual::PrintForm2Page1},
      {&frmPrintPrev::mnuPage3, printing::individual::PrintForm2Page3},
  };
  for (const Case& c : cases) {
    frmPrintPrev& w = Preview();
    SCOPED_TRACE((w.*c.menu).Caption());
    (w.*c.menu).UserClick();
    const std::vector<std::string> expected = PrinterTexts(t.program(), c.printer);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(PreviewTexts(Page()), expected);
  }
  // The load decides which items show, so the window has to be unloaded and opened again for the
  // changed flag to take effect.
  t->Windows().UnloadWindow("frmPrintPrev");
  t->Return().StatusReportRequested = true;
  OpenPreview();
  EXPECT_FALSE(Preview().mnuPage1.Visible());
  EXPECT_TRUE(Preview().mnuPrint.Visible());
  EXPECT_EQ(PreviewTexts(Page()), PrinterTexts(t.program(), PrintIndividualOldReturnPage1));
  EXPECT_TRUE(PreviewHasText(Page(), "Sole Proprietorship"));
}

}  // namespace
}  // namespace varno::superseded::preview_window
