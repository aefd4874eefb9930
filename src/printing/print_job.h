#pragma once
// The print job: turns the print dialog's choices into pages. For every copy it shows the right
// business location, calls the page printers in the form's order, starts a new page after each,
// logs each step in "Printing Status" and stops before the next step when Cancel was pressed.
// One job writes one PDF file, in the folder chosen in the printer dialog, and sends it to the
// printer chosen there, if any.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

enum class PrintItem {
  Page1, Page2, Page3, Page4, Page5, Page6, Page7, Page8,
  BGPropertyNotes, Question5Notes, Question8Notes, Question8Grid, Question9Notes, Question10Notes,
  DiversityAddendum, SupplementalEmployerQuestions, PreparerLetter, BillingLetter, PreparationNotes,
  AssessmentWorksheet, SummaryAssessment, AdditionalPage1, AdditionalPage2,
};

// A page printer: draws its page(s) from the windows' controls and never starts the next page.
using PagePrinter = void (*)(Program& program, platform::print::PrintTarget& target);

struct PagePrinterRow {
  PrintItem item;
  PagePrinter print;
};

// The printers the job calls, one row per item. An item without a row is not printed and not
// logged (only its empty rule, which needs no printer, still logs its blank line).
std::span<const PagePrinterRow> PagePrinters();
PagePrinter PrinterFor(PrintItem item);

// What both editions' jobs share: the number of copies the copies box asks for (its leading
// digits), and the start of a copy's log in "Printing Status" (the file printed to, before the
// first copy, and "Copy n").
int CopiesOf(const std::string& text);
void StartCopyLog(Program& program, int copy, const std::string& fileName);

// Runs the job on the dialog's choices into `target`; `fileName`, when given, is named in the log.
// The individual edition runs its own items (Form 2's pages and notes).
// False when the user cancelled it.
bool RunPrintJob(Program& program, platform::print::PrintTarget& target, const std::string& fileName = {});
// Runs the job into a new PDF file in the print folder; the end of the job names the file.
void RunPrintJob(Program& program);

// The PDF file a job of the open return writes in `folder`: named after the return's file, else
// after the business name. An existing file is replaced only when the user says so; otherwise
// the first free numbered name is taken.
std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder);
// The same for a file named `stem` (a document that is no return's, such as the status report).
std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder, const std::string& stem);

// The dialog's Print button: the printer dialog, then one job for the open return, or, in a batch
// print, one job for each of the dialog's batch files in turn.
void RunPrintButton(Program& program);
// What became of one file of a batch: done or not, and the file written or why not.
struct BatchFileOutcome {
  std::string file;
  bool done = false;
  std::string note{};
};

// The closing report of a batch: "<heading>: n of m <what>.", then each file done with its note
// (the file written) and each file not done with why.
std::string BatchReport(const std::string& heading, const std::string& what,
                        const std::vector<BatchFileOutcome>& outcomes);

// The first message shown about a file, on one line, as the reason it was not done; `fallback`
// when no message was shown.
std::string ReasonFrom(const std::vector<std::string>& prompts, const std::string& fallback);

// Shows the returns browser ("WinSeek") again when it is loaded, after a batch print or its
// dialog's Cancel.
void ShowReturnsBrowser(Program& program);

// Prints each file into a PDF of its own: asks first to save a changed open return (a Cancel
// there prints nothing and gives no outcomes), then opens, prints and clears each file in turn.
// A file that does not open is skipped; a cancelled job asks whether to go on with the rest.
// Leaves an empty new return and shows the batch's report.
std::vector<BatchFileOutcome> RunBatchPrint(Program& program, const std::vector<std::string>& files);

}  // namespace varno::printing
