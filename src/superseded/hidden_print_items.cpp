#include "superseded/hidden_print_items.h"

#include <vector>

#include "corporate/windows/return_notes.h"
#include "printing/edition_printing.h"
#include "printing/form1/form1_print_job.h"
#include "printing/job_runner.h"
#include "printing/print_dialog.h"
#include "shell/program.h"
#include "superseded/older_note_printers.h"

namespace varno::superseded {
namespace {

using printing::JobItem;
using printing::PrintItem;
using printing::SelectedRow;

bool SectionVIIIBIsEmpty(Program& program) {
  return program.Windows().WindowAs<corporate::frmNotePage5VIIIB>("frmNotePage5VIIIB").txtNote.Text().empty();
}

bool SectionVIIICIsEmpty(Program& program) {
  return program.Windows().WindowAs<corporate::frmNotePage5VIIIC>("frmNotePage5VIIIC").txtNote.Text().empty();
}

constexpr JobItem kHiddenItems[] = {
    {.item = PrintItem::SectionVIIIBNotes,
     .logLine = "Printing Section VIII B",
     .print = PrintSectionVIIIBNotes,
     .atPrintLocation = true,
     .isEmpty = SectionVIIIBIsEmpty,
     .blankLine = "Section VIII B NOT printed (Blank)"},
    {.item = PrintItem::SectionVIIICNotes,
     .logLine = "Printing Section VIII C",
     .print = PrintSectionVIIICNotes,
     .atPrintLocation = true,
     .isEmpty = SectionVIIICIsEmpty,
     .blankLine = "Section VIII C NOT printed (Blank)"},
};

constexpr SelectedRow kHiddenRows[] = {
    {&printing::frmVARNO::ChkSectionVIIIBdoc, PrintItem::SectionVIIIBNotes, true},
    {&printing::frmVARNO::ChkSectionVIIICdoc, PrintItem::SectionVIIICNotes, true},
};

template <class T, std::size_t N>
std::vector<T> Joined(std::span<const T> live, const T (&hidden)[N]) {
  std::vector<T> all(live.begin(), live.end());
  all.insert(all.end(), std::begin(hidden), std::end(hidden));
  return all;
}

struct HiddenJob {
  std::vector<JobItem> items;
  std::vector<SelectedRow> selected;
  printing::PrintJobTable job;
  printing::EditionPrinting printing;

  explicit HiddenJob(const printing::EditionPrinting& live)
      : items(Joined(live.job->items, kHiddenItems)),
        selected(Joined(live.job->selected, kHiddenRows)),
        job(*live.job),
        printing(live) {
    job.items = items;
    job.selected = selected;
    printing.job = &job;
  }
};

}  // namespace

const printing::EditionPrinting& Form1PrintingWithHiddenItems() {
  static const HiddenJob hidden(printing::Form1Printing());
  return hidden.printing;
}

}  // namespace varno::superseded
