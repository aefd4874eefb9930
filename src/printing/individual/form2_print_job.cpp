/*
 * Prints Form 2 and its companion documents from fixed tables, which tie each item to a printer, a
 * log line and, for notes, a window to test for emptiness. Three functions choose the items: the
 * full sequence, the ticked boxes, or the Tag of the active page window. Each choice goes through
 * RunItem, which looks up the row and either prints it or logs that it is blank. A false result
 * from an item makes the choosing function return false at once, leaving its remaining items
 * unprinted.
 */
#include "printing/individual/form2_print_job.h"

#include <initializer_list>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage4.h"
#include "letters/letter_printing.h"
#include "platform/basic/errors.h"
#include "platform/ui/textbox.h"
#include "printing/individual/form2_page1_printer.h"
#include "printing/individual/form2_page2_printer.h"
#include "printing/individual/form2_page3_printer.h"
#include "printing/individual/form2_page4_printer.h"
#include "printing/individual/form2_page.h"
#include "printing/individual/question_note_printers.h"
#include "printing/job_steps.h"
#include "printing/note_printers.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "printing/supplemental_questions_printer.h"
#include "printing/worksheet_printers.h"
#include "shell/main_window.h"
#include "shell/note_box_window.h"
#include "shell/program.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;

const std::string kCrLf = "\r\n";

// The short worksheet when either of the dialog's Short options is chosen, else the long one.
void PrintAssessmentWorksheet(Program& program, pp::PrintTarget& target) {
  const frmVARNO& d = frmVARNO::Of(program);
  // This printer is not told which print mode reached it, so one Short option is enough: with
  // OptPrintAssessmentShort set, a run of all pages gets the short worksheet too.
  if (d.OptIncludeAssessmentShort.Value() || d.OptPrintAssessmentShort.Value()) {
    PrintAssessmentShort(program, target);
  } else {
    PrintAssessmentLong(program, target);
  }
}

// RowOf finds rows by item, so their order here does not set the printing order. A row that names
// a note window needs a blankLine too, since RunItem appends that text when the note is empty.
constexpr Form2ItemRow kItems[] = {
    {Form2Item::Page1, "Printing Page 1", PrintForm2Page1, nullptr, nullptr},
    {Form2Item::Page2, "Printing Page 2", PrintForm2Page2, nullptr, nullptr},
    {Form2Item::Page3, "Printing Page 3", PrintForm2Page3, nullptr, nullptr},
    {Form2Item::Page4, "Printing Page 4", PrintForm2Page4, nullptr, nullptr},
    {Form2Item::BGPropertyNotes, "Printing BG Property Schedule", printing::PrintBGPropertyNotes,
     "frmNoteBGPropertyDescription", "BG NOT printed (Blank)"},
    {Form2Item::Question5Notes, "Printing Schedule 5", printing::PrintQuestion5Notes,
     "frmNoteToolsMachineryEquipment", "Schedule 5 NOT printed (Blank)"},
    {Form2Item::Question8Notes, "Printing Schedule 8", PrintQuestion8Notes, "frmNotePage5I",
     "Schedule 8 NOT printed (Blank)"},
    {Form2Item::Question9Notes, "Printing Schedule 9", PrintQuestion9Notes, "frmNotePage5J",
     "Schedule 9 NOT printed (Blank)"},
    {Form2Item::Question10Notes, "Printing Schedule 10", PrintQuestion10Notes, "frmNotePage5K",
     "Schedule 10 NOT printed (Blank)"},
    {Form2Item::SupplementalEmployerQuestions, "Printing Supplemental Employer Questions",
     PrintSupplementalEmployerQuestions, nullptr, nullptr},
    {Form2Item::AssessmentWorksheet, "Printing Assessment", PrintAssessmentWorksheet, nullptr, nullptr},
    {Form2Item::PreparationNotes, "Printing Prep Notes", PrintGeneralNotes, nullptr, nullptr},
    {Form2Item::PreparerLetter, "Printing Form Letter", PrintPreparerLetter, nullptr, nullptr},
    {Form2Item::BillingLetter, "Printing Billing Letter", PrintBillingLetter, nullptr, nullptr},
};

const Form2ItemRow& RowOf(Form2Item item) {
  for (const Form2ItemRow& row : kItems) {
    if (row.item == item) return row;
  }
  // Reached only for an item without a row. Every Form2Item value has one now, so a new value
  // needs its row in kItems.
  throw platform::RuntimeError(platform::kErrInvalidCall);
}

// One run of the job: it remembers nothing between items beyond the shared run.
using Form2Job = JobRun;

bool IsBlank(Program& program, const Form2ItemRow& row) {
  if (row.noteWindow == nullptr) return false;
  // Only a note of no characters counts as blank; a single space is enough to have it printed.
  return program.Windows().WindowAs<NoteBoxWindow>(row.noteWindow).txtNote.Text().empty();
}

// Page 1 names the business and its department ID first, page 4 the location's first address line.
std::string LogLinesOf(Program& program, const Form2ItemRow& row) {
  const std::string line = row.logLine + kCrLf;
  if (row.item == Form2Item::Page1) {
    auto& page1 = windows::frmPage1::Of(program);
    // For business Acme with ID 12 this gives "Location Acme", "ID Number 12" and "Printing Page
    // 1", parted by bare carriage returns, with the full line end only after the last.
    return "Location " + page1.txtNameOfBusiness.Text() + "\r" + "ID Number " + page1.txtDepartmentIDNumber.Text() +
           "\r" + line;
  }
  if (row.item == Form2Item::Page4) {
    return "Location " + windows::frmPage4::Of(program).txtPhysicalPropertyAddress1.Text() + kCrLf + line;
  }
  return line;
}

// One item: the cancel test before and after, the empty rule, the log line and the page. False
// when the job is to stop.
bool RunItem(Form2Job& job, Form2Item item) {
  const Form2ItemRow& row = RowOf(item);
  return RunCancellableStep(job, [&] {
    if (IsBlank(job.program, row)) {
      // Returning here skips both the printer and the new page, so a blank note leaves no empty
      // sheet.
      Status(job).Append(row.blankLine + kCrLf);
      return;
    }
    Status(job).Append(LogLinesOf(job.program, row));
    // Page 4 is landscape.
    PrintAndStartNewPage(job, row.print, row.item == Form2Item::Page4);
  });
}

bool RunAllPages(Form2Job& job) {
  if (!RunItems(job, {Form2Item::Page1, Form2Item::Page2, Form2Item::Page3, Form2Item::Page4}, RunItem)) return false;
  const frmVARNO& d = job.dialog;
  // An unticked box skips the five notes and the run goes on; false is returned only when one of
  // the notes stops the job.
  if (Checked(d.chkIncludeSupportDoc) &&
      !RunItems(job, {Form2Item::BGPropertyNotes, Form2Item::Question5Notes, Form2Item::Question8Notes,
                      Form2Item::Question9Notes, Form2Item::Question10Notes},
                RunItem)) {
    return false;
  }
  // No box governs this item in a run of all pages; a selected run prints it only when
  // ChkSupEmpQuest is ticked.
  if (!RunItem(job, Form2Item::SupplementalEmployerQuestions)) return false;
  struct Extra {
    const platform::ui::CheckBox& box;
    Form2Item item;
  };
  // Each entry refers to the dialog's own box, so its tick is read when the loop gets there, not
  // when the list is built.
  for (const Extra& e : {Extra{d.chkIncludeAssessment, Form2Item::AssessmentWorksheet},
                         Extra{d.chkIncludeGeneralNotes, Form2Item::PreparationNotes},
                         Extra{d.chkIncludePreparerLetter, Form2Item::PreparerLetter},
                         Extra{d.chkIncludeBillingLetter, Form2Item::BillingLetter}}) {
    if (Checked(e.box) && !RunItem(job, e.item)) return false;
  }
  return true;
}

// A box of "Page Selection" with its item, in the job's order.
struct SelectedRow {
  // A pointer to member needs no dialog object, which lets the table be constexpr;
  // RunSelectedPages applies it to the job's dialog.
  platform::ui::CheckBox frmVARNO::*box;
  Form2Item item;
};
// Unlike in kItems, the row order here is the printing order.
constexpr SelectedRow kSelectedRows[] = {
    {&frmVARNO::ChkPrintPage1, Form2Item::Page1},
    {&frmVARNO::ChkPrintPage2, Form2Item::Page2},
    {&frmVARNO::ChkPrintPage3, Form2Item::Page3},
    {&frmVARNO::ChkPrintPage4, Form2Item::Page4},
    {&frmVARNO::ChkBGDoc, Form2Item::BGPropertyNotes},
    {&frmVARNO::ChkSchedule5Doc, Form2Item::Question5Notes},
    {&frmVARNO::ChkScheduleIDoc, Form2Item::Question8Notes},
    {&frmVARNO::ChkScheduleJDoc, Form2Item::Question9Notes},
    {&frmVARNO::ChkScheduleKdoc, Form2Item::Question10Notes},
    {&frmVARNO::ChkSupEmpQuest, Form2Item::SupplementalEmployerQuestions},
    {&frmVARNO::ChkPrintAssessment, Form2Item::AssessmentWorksheet},
    {&frmVARNO::chkPrintGeneralNotes, Form2Item::PreparationNotes},
    {&frmVARNO::Chkprintformletter, Form2Item::PreparerLetter},
    {&frmVARNO::chkPrintBillingLetter, Form2Item::BillingLetter},
};

bool RunSelectedPages(Form2Job& job) {
  for (const SelectedRow& row : kSelectedRows) {
    // With pages 1 and 3 ticked, page 2 is passed over, and a stop in page 1 means page 3 is never
    // started.
    if (Checked(job.dialog.*row.box) && !RunItem(job, row.item)) return false;
  }
  return true;
}

struct TagRow {
  const char* tag;
  Form2Item item;
};
// Page 4 answers to the Tag "pageSD1". The two letters have no row, so neither can be printed as
// the current page.
constexpr TagRow kTagRows[] = {
    {"page1", Form2Item::Page1},
    {"page2", Form2Item::Page2},
    {"page3", Form2Item::Page3},
    {"pageSD1", Form2Item::Page4},
    {"assessment", Form2Item::AssessmentWorksheet},
    {"general notes", Form2Item::PreparationNotes},
    {"frmSupplemental", Form2Item::SupplementalEmployerQuestions},
    {"bgproperty", Form2Item::BGPropertyNotes},
    {"question5SupportingDocumentation", Form2Item::Question5Notes},
    {"schedule8", Form2Item::Question8Notes},
    {"schedule9", Form2Item::Question9Notes},
    {"schedule10", Form2Item::Question10Notes},
};

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Empty or all-blank text has no character to keep, and substr would throw if given npos as its
  // start.
  if (first == std::string::npos) return {};
  // For " page1 " the first non-blank is at 1 and the last at 5, so the length is 5 - 1 + 1 = 5.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The item behind the Tag of the main window's active page; any other Tag prints nothing.
bool RunCurrentPage(Form2Job& job) {
  platform::ui::Form* active = job.program.MainWindow().ActiveForm();
  // True means the job was not stopped, not that something was printed; an unknown Tag ends the
  // same way.
  if (active == nullptr) return true;
  const std::string tag = Trimmed(active->Tag());
  for (const TagRow& row : kTagRows) {
    if (tag == row.tag) return RunItem(job, row.item);
  }
  return true;
}

}  // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const Form2ItemRow> Form2Items() { return kItems; }

bool RunForm2PrintJob(Program& program, pp::PrintTarget& target, const std::string& fileName) {
  Form2Job job{program, target, frmVARNO::Of(program)};
  // Each of the three returns false only when an item stopped the job, so a choice that matches
  // nothing is not reported as a cancel.
  return RunCopies<Form2Job>(job, fileName, {RunAllPages, RunSelectedPages, RunCurrentPage});
}

}  // namespace varno::printing::individual
