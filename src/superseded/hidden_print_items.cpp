#include "superseded/hidden_print_items.h"

#include <vector>

#include "corporate/windows/return_notes.h"
#include "printing/edition_printing.h"
#include "printing/form1/form1_print_job.h"
#include "printing/job_runner.h"
#include "printing/print_dialog.h"
#include "shell/program.h"
#include "superseded/older_note_printers.h"
#include "superseded/sd1_page_printer.h"

namespace varno::superseded {
namespace {

using printing::JobItem;
using printing::PrintItem;
using printing::SelectedRow;
using printing::TagRow;

// The dialog's "Print without "NONE"" box: empty amounts print as zeros unless it is ticked.
void PrintSD1(Program& program, platform::print::PrintTarget& target) {
  PrintSD1Page(program, target, printing::frmVARNO::Of(program).chkblankform.Value() == platform::ui::vbChecked);
}

bool SectionVIIIBIsEmpty(Program& program) {
  return program.Windows().WindowAs<corporate::frmNotePage5VIIIB>("frmNotePage5VIIIB").txtNote.Text().empty();
}

bool SectionVIIICIsEmpty(Program& program) {
  return program.Windows().WindowAs<corporate::frmNotePage5VIIIC>("frmNotePage5VIIIC").txtNote.Text().empty();
}

constexpr JobItem kHiddenItems[] = {
    {.item = PrintItem::SD1Page, .logLine = "Printing Form SD-1", .print = PrintSD1},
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
    {&printing::frmVARNO::ChkPrintSD1, PrintItem::SD1Page},
    {&printing::frmVARNO::ChkSectionVIIIBdoc, PrintItem::SectionVIIIBNotes, true},
    {&printing::frmVARNO::ChkSectionVIIICdoc, PrintItem::SectionVIIICNotes, true},
};

// No window carries this Tag.
constexpr TagRow kHiddenTags[] = {{"pageSD1", PrintItem::SD1Page}};

template <class T, std::size_t N>
std::vector<T> Joined(std::span<const T> live, const T (&hidden)[N]) {
  std::vector<T> all(live.begin(), live.end());
  all.insert(all.end(), std::begin(hidden), std::end(hidden));
  return all;
}

struct HiddenJob {
  std::vector<JobItem> items;
  std::vector<SelectedRow> selected;
  std::vector<TagRow> currentPage;
  printing::PrintJobTable job;
  printing::EditionPrinting printing;

  explicit HiddenJob(const printing::EditionPrinting& live)
      : items(Joined(live.job->items, kHiddenItems)),
        selected(Joined(live.job->selected, kHiddenRows)),
        currentPage(Joined(live.job->currentPage, kHiddenTags)),
        job(*live.job),
        printing(live) {
    job.items = items;
    job.selected = selected;
    job.currentPage = currentPage;
    printing.job = &job;
  }
};

}  // namespace

const printing::EditionPrinting& Form1PrintingWithHiddenItems() {
  static const HiddenJob hidden(printing::Form1Printing());
  return hidden.printing;
}

}  // namespace varno::superseded
