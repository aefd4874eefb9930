#pragma once
// What every edition's print job does around its own items: the run's state, the cancel test
// before and after each item, a page printed and the next one started, the dialog's three modes
// and the copies, with tracking off while they run and "Printing Status" closed at the end.
#include <initializer_list>
#include <string>

#include "platform/basic/errors.h"
#include "platform/print/printtarget.h"
#include "platform/ui/buttons.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/program.h"

namespace varno::printing {

// One run of a job; an edition's job adds what it must remember between items.
struct JobRun {
  Program& program;
  platform::print::PrintTarget& target;
  frmVARNO& dialog;
  bool cancelled = false;
};

inline frmPrintMsg& Status(JobRun& job) { return frmPrintMsg::Of(job.program); }

// Lets the user's pending actions run; true when the job is to stop.
inline bool CancelRequested(JobRun& job) {
  job.program.ui().DoEvents();
  if (Status(job).PrintCancelRequested) job.cancelled = true;
  return job.cancelled;
}

// One item's work, its errors ignored, with the cancel test before and after. False when the
// job is to stop.
template <class Work>
bool RunCancellableStep(JobRun& job, Work&& work) {
  if (CancelRequested(job)) return false;
  platform::RunIgnoringErrors(work);
  return !CancelRequested(job);
}

// Prints a page and starts the next one; after a landscape page the printer turns back to portrait.
inline void PrintAndStartNewPage(JobRun& job, PagePrinter print, bool backToPortrait) {
  platform::RunIgnoringErrors([&] { print(job.program, job.target); });
  platform::RunIgnoringErrors([&] { job.target.NewPage(); });
  if (backToPortrait) job.target.SetOrientation(platform::print::vbPRORPortrait);
}

inline bool Checked(const platform::ui::CheckBox& box) { return box.Value() == platform::ui::vbChecked; }

// Runs the items in turn; false as soon as one stops the job.
template <class Job, class Item>
bool RunItems(Job& job, std::initializer_list<Item> items, bool (*runItem)(Job&, Item)) {
  for (Item item : items) {
    if (!runItem(job, item)) return false;
  }
  return true;
}

// What a copy prints in each of the dialog's modes: all pages, the selected pages, the current page.
template <class Job>
struct PageModes {
  bool (*allPages)(Job&);
  bool (*selectedPages)(Job&);
  bool (*currentPage)(Job&);
};

// Every copy the copies box asks for, each started in the log and printed by the dialog's mode,
// until one is cancelled; then the document ends and "Printing Status" closes. Tracking is off
// meanwhile. False when the user cancelled the job.
template <class Job>
bool RunCopies(Job& job, const std::string& fileName, const PageModes<Job>& modes) {
  Program& program = job.program;
  program.Return().TrackingEnabled = false;
  const int copies = CopiesOf(job.dialog.TxtCopies.Text());
  for (int copy = 1; copy <= copies && !job.cancelled; ++copy) {
    platform::RunIgnoringErrors([&] {
      StartCopyLog(program, copy, fileName);
      const frmVARNO& d = job.dialog;
      if (d.OptPrintAllPages.Value()) return modes.allPages(job);
      if (d.OptPrintSelectedPages.Value()) return modes.selectedPages(job);
      if (d.OptPrintCurrentPage.Value()) return modes.currentPage(job);
      return true;
    });
  }
  platform::RunIgnoringErrors([&] { job.target.EndDoc(); });
  if (program.Windows().IsWindowLoaded("frmPrintMsg")) program.Windows().UnloadWindow("frmPrintMsg");
  program.Return().TrackingEnabled = true;
  return !job.cancelled;
}

}  // namespace varno::printing
