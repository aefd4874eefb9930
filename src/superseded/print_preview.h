#pragma once
// The print preview "frmPrintPrev": a letter-size page picture inside an outer picture that the
// scroll bars move, and a menu bar whose page items clear the page and draw one printer on it. The
// window is the same for both editions; what its items draw is the edition's (PreviewItems). When
// the completed-returns picker's "Continue =>" has been pressed in the run, its load hides the
// page items and draws the older page 1 at once; its "Print" prints that page into a PDF through
// the print job. Nothing visible opens it: the main window's "Print Pre&view" stays hidden.
//
// An item whose printer starts further pages leaves a recorded job of several pages; the page
// picture shows one of them at a time, and a click on it shows the next (the caption says which).
#include <span>

#include "platform/print/recordingtarget.h"
#include "platform/ui/controls.h"
#include "printing/job_runner.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

class frmPrintPrev;

// A menu item of the preview and the printer it draws (nullptr: it only clears the page).
struct PreviewItem {
  platform::ui::Menu frmPrintPrev::*menu;
  printing::PagePrinter draw;
};

// What an edition's preview draws: its page items, and the older page 1 of its load and of Print
// with the job that prints it.
struct PreviewItems {
  std::span<const PreviewItem> items;
  printing::PagePrinter oldReturnPage1;
  const printing::PrintJobTable* printJob;
};

const PreviewItems& Form1PreviewItems();
const PreviewItems& Form2PreviewItems();

class frmPrintPrev : public platform::ui::Form {
 public:
  frmPrintPrev(Program& program, const PreviewItems& items);
  static frmPrintPrev& Of(Program& program);

  Program& program;
  platform::ui::PictureBox Picture1{*this, "Picture1"};
  platform::ui::PictureBox Picture2{Picture1, "Picture2"};
  platform::ui::HScrollBar HScroll1{*this, "HScroll1"};
  platform::ui::VScrollBar VScroll1{*this, "VScroll1"};
  platform::ui::Menu mnuPage1{*this, "mnuPage1"};
  platform::ui::Menu mnuPage2{*this, "mnuPage2"};
  platform::ui::Menu mnuPage3{*this, "mnuPage3"};
  platform::ui::Menu mnupage4{*this, "mnupage4"};
  platform::ui::Menu mnuFrom4A{*this, "mnuFrom4A"};
  platform::ui::Menu mnuForm4B4C{*this, "mnuForm4B4C"};
  platform::ui::Menu mnuAssessmentShort{*this, "mnuAssessmentShort"};
  platform::ui::Menu mnusummaryassessment{*this, "mnusummaryassessment"};
  platform::ui::Menu mnuAssessmentLong{*this, "mnuAssessmentLong"};
  platform::ui::Menu mnuBillingLetter{*this, "mnuBillingLetter"};
  platform::ui::Menu mnuPreparationLetter{*this, "mnuPreparationLetter"};
  platform::ui::Menu mnuPrint{*this, "mnuPrint"};

  void Form_Load();
  void Form_Resize();
  void Scroll_Change();
  // Clears the page and draws `draw` on it (nullptr: only clears); the first page shows.
  void DrawOnPage(printing::PagePrinter draw);
  void mnuPrint_Click();
  // The next page of the recorded job, after the last the first again.
  void Picture2_Click();

  // The recorded job of the last item, every page; the page picture shows one of them.
  const platform::print::RecordingTarget& RecordedJob() const { return job_; }
  int ShownPage() const { return shownPage_; }

 private:
  void Design();
  void ShowRecordedPage(int page);

  const PreviewItems& items_;
  platform::print::RecordingTarget job_;
  int shownPage_ = 0;
};

// Registers the preview with the edition's items.
void RegisterPrintPreview(Program& program, const PreviewItems& items);
// The main window's "Print Pre&view": shows the preview (modeless).
void ShowPrintPreview(Program& program);

}  // namespace varno::superseded
