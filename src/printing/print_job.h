#pragma once
// The print job: turns the print dialog's choices into pages. For every copy it shows the right
// business location, calls the page printers in the form's order, starts a new page after each,
// logs each step in "Printing Status" and stops before the next step when Cancel was pressed.
// One job writes one PDF file, in the folder chosen in the printer dialog.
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

// Runs the job on the dialog's choices into `target`; `fileName`, when given, is named in the log.
void RunPrintJob(Program& program, platform::print::PrintTarget& target, const std::string& fileName = {});
// Runs the job into a new PDF file in the print folder; the end of the job names the file.
void RunPrintJob(Program& program);

// The PDF file a job of the open return writes in `folder`: named after the return's file, else
// after the business name. An existing file is replaced only when the user says so; otherwise
// the first free numbered name is taken.
std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder);

// The dialog's Print button: the printer dialog, then one job for the open return, or, in a batch
// print, one job for each of the dialog's batch files in turn.
void RunPrintButton(Program& program);
// Opens, prints and clears each file in turn, then leaves an empty new return.
void RunBatchPrint(Program& program, const std::vector<std::string>& files);

}  // namespace varno::printing
