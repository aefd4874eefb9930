#include "superseded/hidden_print_items.h"

#include <span>
#include <vector>

#include "corporate/windows/return_notes.h"
#include "printing/edition_printing.h"
#include "printing/form1/form1_print_job.h"
#include "printing/form2/form2_print_dialog.h"
#include "printing/form2/form2_print_job.h"
#include "printing/job_runner.h"
#include "printing/print_dialog.h"
#include "shell/program.h"
#include "superseded/form2_location_pages.h"
#include "superseded/form2_page5.h"
#include "superseded/individual_note_printers.h"
#include "superseded/older_note_printers.h"
#include "superseded/sd1_page_printer.h"
#include "superseded/supplemental_details.h"

namespace varno::superseded {
namespace {

using printing::JobItem;
using printing::PrintItem;
using printing::SelectedRow;
using printing::TagRow;
using printing::UnreadBox;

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

// Boxes of pages the form no longer has, which no code of the job reads: ticked, each says in the
// log that it printed nothing.
constexpr UnreadBox kUnreadBoxes[] = {
    {&printing::frmVARNO::ChkPrintAddLocPage1, "Location P3 NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintAddLocPage2, "Location P4 NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintform4A, "Form 4A NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintForm4B4C, "Form 4B/4C NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkprintTransfers, "Transfers NOT printed (the box prints nothing)"},
};

// Form 2's: the fifth page, the two worksheet pages, the landscape SD-1 page and the return's
// Section VIII B and C notes, which have no blank test and no print location in this edition. Its
// "pageSD1" Tag prints the live page 4 already.
constexpr JobItem kForm2HiddenItems[] = {
    {.item = PrintItem::Page5, .logLine = "Printing Page 5", .print = PrintForm2Page5},
    {.item = PrintItem::AdditionalPage1,
     .logLine = "Printing Additional Page 1",
     .print = PrintAdditionalLocationsPage1},
    {.item = PrintItem::AdditionalPage2,
     .logLine = "Printing Additional Page 2",
     .print = PrintAdditionalLocationsPage2},
    {.item = PrintItem::SD1Page, .logLine = "Printing Form SD-1", .print = PrintSupplementalDetails, .landscape = true},
    {.item = PrintItem::SectionVIIIBNotes,
     .logLine = "Printing Section VIII B",
     .print = individual_edition::PrintSectionVIIIBNotes},
    {.item = PrintItem::SectionVIIICNotes,
     .logLine = "Printing Section VIII C",
     .print = individual_edition::PrintSectionVIIICNotes},
};

constexpr SelectedRow kForm2HiddenRows[] = {
    {&printing::frmVARNO::ChkPrintPage5, PrintItem::Page5},
    {&printing::frmVARNO::ChkPrintAddLocPage1, PrintItem::AdditionalPage1},
    {&printing::frmVARNO::ChkPrintAddLocPage2, PrintItem::AdditionalPage2},
    {&printing::frmVARNO::ChkPrintSD1, PrintItem::SD1Page},
    {&printing::frmVARNO::ChkSectionVIIIBdoc, PrintItem::SectionVIIIBNotes},
    {&printing::frmVARNO::ChkSectionVIIICdoc, PrintItem::SectionVIIICNotes},
};

// Form 2's, with the boxes its dialog hides of the corporate job's items.
constexpr UnreadBox kForm2UnreadBoxes[] = {
    {&printing::frmVARNO::ChkPrintPage6, "Page 6 NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintPage7, "Page 7 NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintPage8, "Page 8 NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkScheduleIGrid, "Schedule 8 grid NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkSummaryAssessment, "Summary Assessment NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintDiversity, "Diversity Addendum NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintform4A, "Form 4A NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkPrintForm4B4C, "Form 4B/4C NOT printed (the box prints nothing)"},
    {&printing::frmVARNO::ChkprintTransfers, "Transfers NOT printed (the box prints nothing)"},
};

// The individual dialog's own design, and the captions it gives the hidden boxes of Form 2's job.
void DesignForm2PageSelectionWithHiddenBoxes(printing::frmVARNO& d) {
  printing::individual::DesignForm2PageSelection(d);
  d.ChkPrintSD1.SetCaption("Print Page SD1");
  d.ChkPrintAddLocPage1.SetCaption("Print Additional 1");
  d.ChkPrintAddLocPage2.SetCaption("Print Additional 2");
}

template <class T>
std::vector<T> Joined(std::span<const T> live, std::span<const T> hidden) {
  std::vector<T> all(live.begin(), live.end());
  all.insert(all.end(), hidden.begin(), hidden.end());
  return all;
}

// The hidden parts an edition's job gets.
struct HiddenParts {
  std::span<const JobItem> items;
  std::span<const SelectedRow> rows;
  std::span<const TagRow> tags;
  std::span<const UnreadBox> unreadBoxes;
  // Designs the dialog's page selection in place of the live design; nullptr: the live design.
  void (*design)(printing::frmVARNO&) = nullptr;
};

// An edition's live printing with its job's hidden items, rows, Tags and unread boxes after the
// live ones.
struct HiddenJob {
  std::vector<JobItem> items;
  std::vector<SelectedRow> selected;
  std::vector<TagRow> currentPage;
  std::vector<UnreadBox> unreadBoxes;
  printing::PrintJobTable job;
  printing::EditionPrinting printing;

  HiddenJob(const printing::EditionPrinting& live, const HiddenParts& hidden)
      : items(Joined(live.job->items, hidden.items)),
        selected(Joined(live.job->selected, hidden.rows)),
        currentPage(Joined(live.job->currentPage, hidden.tags)),
        unreadBoxes(Joined(live.job->unreadBoxes, hidden.unreadBoxes)),
        job(*live.job),
        printing(live) {
    job.items = items;
    job.selected = selected;
    job.currentPage = currentPage;
    job.unreadBoxes = unreadBoxes;
    printing.job = &job;
    if (hidden.design != nullptr) printing.designPageSelection = hidden.design;
  }
  HiddenJob(const HiddenJob&) = delete;
  HiddenJob& operator=(const HiddenJob&) = delete;
};

}  // namespace

const printing::EditionPrinting& Form1PrintingWithHiddenItems() {
  static const HiddenJob hidden(printing::Form1Printing(), {kHiddenItems, kHiddenRows, kHiddenTags, kUnreadBoxes});
  return hidden.printing;
}

const printing::EditionPrinting& Form2PrintingWithHiddenItems() {
  static const HiddenJob hidden(
      printing::individual::Form2Printing(),
      {kForm2HiddenItems, kForm2HiddenRows, {}, kForm2UnreadBoxes, DesignForm2PageSelectionWithHiddenBoxes});
  return hidden.printing;
}

}  // namespace varno::superseded
