/*
 * Runs a preview window that records a printer's output as pages and shows one of them at a time
 * on a white letter-size picture. Constant tables tie the menu items to an edition's printers; the
 * constructor wires them to DrawOnPage, which clears the recorded job, runs the printer into it
 * and calls ShowRecordedPage. Clicks on the picture step through that same recording without
 * drawing again. Print takes another path and runs the edition's print job into a file. The window
 * keeps only a reference to its edition's tables, so they must outlive it.
 */
#include "superseded/print_preview.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "assessment/window_placement.h"
#include "platform/basic/errors.h"
#include "printing/form1/page1_printer.h"
#include "printing/form1/page2_printer.h"
#include "printing/form1/page3_printer.h"
#include "printing/form1/page4_printer.h"
#include "printing/form2/form2_page1_printer.h"
#include "printing/form2/form2_page2_printer.h"
#include "printing/form2/form2_page3_printer.h"
#include "printing/form2/form2_page4_printer.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/worksheet_printers.h"
#include "shell/program.h"
#include "superseded/individual_summary_worksheet.h"
#include "superseded/old_return_page1.h"
#include "superseded/plain_letter_printers.h"

namespace varno::superseded {

namespace pp = platform::print;
namespace ui = platform::ui;
using printing::PrintItem;

namespace {

constexpr char kCaption[] = "Print Preview";
// In twips, like the other window measures here: 17 pixels at the 15 twips per pixel that
// Form_Load uses.
constexpr double kScrollBarSize = 255;

// The menu bar: each item's caption, whether it shows when the window loads, and whether a load
// after a status-of-returns request hides it.
struct MenuDesign {
  ui::Menu frmPrintPrev::*menu;
  const char* caption;
  bool shown;
  // False for the three items that start hidden and need no second hiding, and for Print, which is
  // therefore the one item still visible after such a load.
  bool hiddenAfterStatusReport;
};
constexpr MenuDesign kMenus[] = {
    {&frmPrintPrev::mnuPage1, "Page 1", true, true},
    {&frmPrintPrev::mnuPage2, "Page 2", true, true},
    {&frmPrintPrev::mnuPage3, "Page 3", true, true},
    {&frmPrintPrev::mnupage4, "Page 4", true, true},
    {&frmPrintPrev::mnuFrom4A, "Form 4A", true, true},
    {&frmPrintPrev::mnuForm4B4C, "Form 4B/4C", true, true},
    {&frmPrintPrev::mnuAssessmentShort, "Assessment Short", true, true},
    {&frmPrintPrev::mnusummaryassessment, "Summary Assessment", true, true},
    {&frmPrintPrev::mnuAssessmentLong, "Assessment Long", false, false},
    {&frmPrintPrev::mnuBillingLetter, "Billing Letter", false, false},
    {&frmPrintPrev::mnuPreparationLetter, "Preparation Letter", false, false},
    {&frmPrintPrev::mnuPrint, "Print", true, false},
};

// ---- The editions' items

// Page 4 follows the print dialog's "Print without "NONE"" box, as the print job's page 4 does.
void PrintForm1Page4(Program& program, pp::PrintTarget& target) {
  // Read at each draw, so a changed box takes effect at the next click. This wrapper supplies the
  // third argument, which a PagePrinter call with program and target cannot pass.
  const bool withoutNone = printing::frmVARNO::Of(program).chkblankform.Value() == ui::vbChecked;
  printing::PrintForm1Page4(program, target, withoutNone);
}

constexpr PreviewItem kForm1Items[] = {
    {&frmPrintPrev::mnuPage1, printing::PrintForm1Page1},
    {&frmPrintPrev::mnuPage2, printing::PrintForm1Page2},
    {&frmPrintPrev::mnuPage3, printing::PrintForm1Page3},
    {&frmPrintPrev::mnupage4, PrintForm1Page4},
    {&frmPrintPrev::mnuFrom4A, nullptr},
    {&frmPrintPrev::mnuForm4B4C, nullptr},
    {&frmPrintPrev::mnuAssessmentShort, printing::PrintAssessmentShort},
    {&frmPrintPrev::mnusummaryassessment, printing::PrintSummaryAssessment},
    {&frmPrintPrev::mnuAssessmentLong, printing::PrintAssessmentLong},
    {&frmPrintPrev::mnuBillingLetter, PrintBillingLetterPage},
    {&frmPrintPrev::mnuPreparationLetter, PrintPreparerLetterPage},
};
// The same menus as for Form 1; pages 1 to 4 and the summary assessment name other printers, the
// remaining entries are equal.
constexpr PreviewItem kForm2Items[] = {
    {&frmPrintPrev::mnuPage1, printing::individual::PrintForm2Page1},
    {&frmPrintPrev::mnuPage2, printing::individual::PrintForm2Page2},
    {&frmPrintPrev::mnuPage3, printing::individual::PrintForm2Page3},
    {&frmPrintPrev::mnupage4, printing::individual::PrintForm2Page4},
    {&frmPrintPrev::mnuFrom4A, nullptr},
    {&frmPrintPrev::mnuForm4B4C, nullptr},
    {&frmPrintPrev::mnuAssessmentShort, printing::PrintAssessmentShort},
    {&frmPrintPrev::mnusummaryassessment, PrintSummaryAssessment},
    {&frmPrintPrev::mnuAssessmentLong, printing::PrintAssessmentLong},
    {&frmPrintPrev::mnuBillingLetter, PrintBillingLetterPage},
    {&frmPrintPrev::mnuPreparationLetter, PrintPreparerLetterPage},
};

// "Print": a job of the one page, whatever the print dialog's page choice.
bool PrintThePage(printing::JobRun& job) { return printing::RunItem(job, PrintItem::Page1); }

// The id must stay PrintItem::Page1, because PrintThePage asks the job for exactly that item.
constexpr printing::JobItem kForm1PrintItems[] = {
    {.item = PrintItem::Page1, .logLine = "Printing Page 1", .print = PrintOldReturnPage1},
};
constexpr printing::JobItem kForm2PrintItems[] = {
    {.item = PrintItem::Page1, .logLine = "Printing Page 1", .print = PrintIndividualOldReturnPage1},
};
const printing::PrintJobTable kForm1PrintJob{
    .items = kForm1PrintItems, .allPages = PrintThePage, .selected = {}, .currentPage = {}, .ignoresPageChoice = true};
const printing::PrintJobTable kForm2PrintJob{
    .items = kForm2PrintItems, .allPages = PrintThePage, .selected = {}, .currentPage = {}, .ignoresPageChoice = true};

// Holds a span over the item array and the address of the job, not copies, so both need static
// lifetime.
const PreviewItems kForm1Preview{kForm1Items, PrintOldReturnPage1, &kForm1PrintJob};
const PreviewItems kForm2Preview{kForm2Items, PrintIndividualOldReturnPage1, &kForm2PrintJob};

}  // namespace

const PreviewItems& Form1PreviewItems() { return kForm1Preview; }
const PreviewItems& Form2PreviewItems() { return kForm2Preview; }

// ---- The window

frmPrintPrev::frmPrintPrev(Program& p, const PreviewItems& items)
    : Form(p.ui(), "frmPrintPrev"), program(p), items_(items) {
  Design();
  Load.connect([this] { Form_Load(); });
  Resize.connect([this] { Form_Resize(); });
  HScroll1.Change.connect([this] { Scroll_Change(); });
  VScroll1.Change.connect([this] { Scroll_Change(); });
  // Each handler gets its own copy of the printer pointer. Entries with a null printer are
  // connected too, as are items that are hidden.
  for (const PreviewItem& item : items_.items) {
    (this->*item.menu).Click.connect([this, draw = item.draw] { DrawOnPage(draw); });
  }
  mnuPrint.Click.connect([this] { mnuPrint_Click(); });
  Picture2.Click.connect([this] { Picture2_Click(); });
}

// The name must equal the one that RegisterPrintPreview registers, or the lookup and the
// registration no longer meet.
frmPrintPrev& frmPrintPrev::Of(Program& program) { return program.Windows().WindowAs<frmPrintPrev>("frmPrintPrev"); }

void frmPrintPrev::Design() {
  SetCaption(kCaption);
  for (const MenuDesign& m : kMenus) {
    (this->*m.menu).SetCaption(m.caption);
    (this->*m.menu).SetVisible(m.shown);
  }
  Picture1.SetBorderStyle(0);
  Picture2.SetBackColor(pp::RGB(255, 255, 255));
  Picture2.SetAutoRedraw(true);
}

// A 640 by 480 pixel window in the middle of the screen, and the letter-size page in its frame.
void frmPrintPrev::Form_Load() {
  Move(0, 0, 640 * 15, 480 * 15);
  CentreOnScreen(*this);
  // At 1440 twips to the inch the page below is 8.5 by 11 inches, and this frame is one inch
  // larger each way. Left 200 and top 0 are also where Scroll_Change puts the frame at scroll
  // values of 0.
  Picture1.Move(200, 0, 13680, 17280);
  Picture2.Move(400, 400, 12240, 15840);
  if (!program.Return().StatusReportRequested) return;
  for (const MenuDesign& m : kMenus) {
    if (m.hiddenAfterStatusReport) (this->*m.menu).SetVisible(false);
  }
  DrawOnPage(items_.oldReturnPage1);
}

// The scroll bars along the bottom and the right edge, reaching as far as the outer picture does.
void frmPrintPrev::Form_Resize() {
  const double width = std::max(0.0, ScaleWidth() - kScrollBarSize);
  const double height = std::max(0.0, ScaleHeight() - kScrollBarSize);
  HScroll1.Move(0, height, width, kScrollBarSize);
  VScroll1.Move(width, 0, kScrollBarSize, height);
  // The part that does not fit, kept within 0 to 32767, the upper end of a 16-bit scroll value.
  // With a scale width of 9600 and the frame at left 200, width is 9345 and the maximum 200 +
  // 13680 - 9345 = 4535.
  auto reach = [](double extent, double shown) { return static_cast<int>(std::clamp(extent - shown, 0.0, 32767.0)); };
  // The lower limit keeps a step from becoming 0 in a tiny window. A width of 9345 gives a small
  // step of 934 and a large one of 9345, one visible width.
  auto step = [](double shown, int parts) { return std::clamp(static_cast<int>(shown) / parts, 1, 32767); };
  HScroll1.SetMax(reach(Picture1.Left() + Picture1.Width(), width));
  VScroll1.SetMax(reach(Picture1.Top() + Picture1.Height(), height));
  HScroll1.SetSmallChange(step(width, 10));
  HScroll1.SetLargeChange(step(width, 1));
  VScroll1.SetSmallChange(step(height, 10));
  VScroll1.SetLargeChange(step(height, 1));
}

// Moves the frame alone, since the page is its child and travels along. A horizontal value of 500
// puts the left edge at -300.
void frmPrintPrev::Scroll_Change() { Picture1.Move(200 - HScroll1.Value(), -VScroll1.Value()); }

void frmPrintPrev::DrawOnPage(printing::PagePrinter draw) {
  job_.Clear();
  if (draw != nullptr) draw(program, job_);
  // Also runs after a null printer, so that the picture of the previous item is wiped.
  ShowRecordedPage(0);
}

void frmPrintPrev::ShowRecordedPage(int page) {
  Picture2.Cls();
  shownPage_ = page;
  const int pages = static_cast<int>(job_.Pages().size());
  SetCaption(pages > 1 ? std::string(kCaption) + " - Page " + std::to_string(page + 1) + " of " + std::to_string(pages)
                       : std::string(kCaption));
  // A job without pages fails this test, and the picture stays cleared.
  if (page < pages) Picture2.Surface().AppendPage(job_.Pages()[static_cast<size_t>(page)]);
}

void frmPrintPrev::Picture2_Click() {
  const int pages = static_cast<int>(job_.Pages().size());
  // With three pages, index 2 goes back to 0. The test also keeps an empty job from a division by
  // zero.
  if (pages > 1) ShowRecordedPage((shownPage_ + 1) % pages);
}

// The older page 1 into a PDF file chosen in the printer dialog, through the print job.
void frmPrintPrev::mnuPrint_Click() {
  const std::optional<std::filesystem::path> file =
      printing::AskForPdfFile(program, printing::ReturnPdfStem(program) + " - old page 1.pdf");
  if (!file) return;
  // Draws the page anew instead of replaying job_, so the file holds the older page 1 even while
  // the preview shows another item.
  printing::RunPrintJob(program, *items_.printJob, *file);
}

void RegisterPrintPreview(Program& program, const PreviewItems& items) {
  // The factory captures program and items by reference, so both must still exist whenever it
  // creates the window.
  program.Windows().RegisterWindow<frmPrintPrev>("frmPrintPrev", [&program, &items] {
    return std::make_unique<frmPrintPrev>(program, items);
  });
}

void ShowPrintPreview(Program& program) { frmPrintPrev::Of(program).Show(ui::vbModeless); }

}  // namespace varno::superseded
