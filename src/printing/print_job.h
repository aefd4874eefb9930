#pragma once
// The print job around the edition's items (job_runner.h): one job writes one PDF file, in the
// folder chosen in the printer dialog, and sends it to the printer chosen there, if any; a batch
// print writes one file per return and reports what became of each.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

struct PrintJobTable;

// Runs the edition's job on the dialog's choices into `target`; `fileName`, when given, is named in
// the log. False when the user cancelled it.
bool RunPrintJob(Program& program, platform::print::PrintTarget& target, const std::string& fileName = {});
// Runs the job into the PDF file `file`; the end of the job names the file.
void RunPrintJob(Program& program, const std::filesystem::path& file);
// The same for a job of its own (a document that is not the return's pages, such as the print
// preview's page), sent on to the printer chosen in the dialog like every job.
void RunPrintJob(Program& program, const PrintJobTable& table, const std::filesystem::path& file);

// The PDF file name the printer dialog proposes: the return's file name, else its business name,
// and for a selected-pages or current-page print what it holds ("ACME Tools - page 7.pdf").
std::string ProposedPdfName(Program& program);
// The printer dialog with the proposed file name, which the user may change, beside the folder;
// an existing file gets the replace question, and No shows the dialog again. Nothing when the
// user cancelled the dialog.
std::optional<std::filesystem::path> AskForPdfFile(Program& program);
// The same proposing `proposed`, the name of a document of its own.
std::optional<std::filesystem::path> AskForPdfFile(Program& program, const std::string& proposed);
// The return's file name, else its business name, else the program's: the stem of a PDF name.
std::string ReturnPdfStem(Program& program);

// The PDF file a batch's job of the open return writes in `folder`: named after the return's file,
// else after the business name. An existing file is replaced only when the user says so;
// otherwise the first free numbered name is taken.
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

// Prints each file into a PDF of its own: asks first to save a changed open return (a Cancel
// there prints nothing and gives no outcomes), then opens, prints and clears each file in turn.
// A file that does not open is skipped; a cancelled job asks whether to go on with the rest.
// Leaves an empty new return and shows the batch's report.
std::vector<BatchFileOutcome> RunBatchPrint(Program& program, const std::vector<std::string>& files);

}  // namespace varno::printing
