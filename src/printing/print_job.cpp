#include "printing/print_job.h"

#include "platform/basic/errors.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/noting_dialogs.h"
#include "printing/edition_printing.h"
#include "printing/job_runner.h"
#include "printing/print_dialog.h"
#include "printing/return_identity.h"
#include "shell/main_window.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"

namespace varno::printing {

namespace pp = platform::print;

namespace {

const std::string kCrLf = "\r\n";

std::string SafeFileStem(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  }
  const size_t first = name.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(" .") - first + 1);
}

}  // namespace

bool RunPrintJob(Program& program, pp::PrintTarget& target, const std::string& fileName) {
  return RunJob(program, target, *program.Printing().job, fileName);
}

std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder) {
  std::string stem = SafeFileStem(std::filesystem::path(program.Return().CurrentReturnPath).stem().string());
  if (stem.empty()) stem = SafeFileStem(ReadReturnIdentity(program).businessName);
  if (stem.empty()) stem = "VARNO";
  return ChoosePdfPath(program, folder, stem);
}

std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder, const std::string& stem) {
  const std::filesystem::path proposed = folder / (stem + ".pdf");
  if (!std::filesystem::exists(proposed)) return proposed;
  const int answer =
      program.ui().MsgBox(proposed.string() + " already exists.\r\nDo you want to replace it?",
                          platform::ui::vbYesNo + platform::ui::vbExclamation + platform::ui::vbDefaultButton2,
                          "Print VARNO");
  if (answer == platform::ui::vbYes) return proposed;
  for (int n = 2;; ++n) {
    const std::filesystem::path numbered = folder / (stem + " (" + std::to_string(n) + ").pdf");
    if (!std::filesystem::exists(numbered)) return numbered;
  }
}

namespace {

struct PdfJob {
  std::string file;  // where the pages went (the file, or the printer and the file); empty when nothing was written
  bool completed = false;
};

PdfJob PrintReturnToPdf(Program& program) {
  const std::filesystem::path file = ChoosePdfPath(program, frmVARNO::Of(program).PrintFolder());
  const std::string chosenPrinter = frmVARNO::Of(program).CMDialog1.PrinterName;
  pp::VirtualPrinter printer;
  printer.offsetXInches = 0;
  printer.offsetYInches = 0;
  pp::PdfTarget target(printer, file);
  const bool completed = RunPrintJob(program, target, PrintDestination(chosenPrinter, file));
  const std::filesystem::path written = target.LastWrittenFile();
  if (written.empty() || chosenPrinter.empty()) return {written.string(), completed};
  return {SendToPrinter(program, chosenPrinter, written, "Print VARNO"), completed};
}

// A cancelled return's job asks whether the batch goes on with the returns after it.
bool GoOnAfterCancel(Program& program, const std::string& file) {
  return program.ui().MsgBox("Printing of " + file + " was cancelled." + kCrLf +
                                 "Do you wish to go on with the remaining returns?",
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2,
                             "Batch Print") == platform::ui::vbYes;
}

// Opens and prints one file of a batch into its own PDF; `stop` is set when the user cancelled its
// job and chose not to go on.
BatchFileOutcome PrintBatchFile(Program& program, platform::ui::NotingDialogs& noting, const std::string& file,
                                bool last, bool& stop) {
  BatchFileOutcome outcome{file};
  noting.TakePrompts();
  try {
    // As File > Open: the path first, so that the job's file is named after the return.
    program.Return().CurrentReturnPath = file;
    if (!program.OpenReturnFile(file)) {
      const std::string& skipped = program.Return().LastOpenSkipReason;
      outcome.note = !skipped.empty() ? skipped : ReasonFrom(noting.TakePrompts(), "The file could not be opened.");
      return outcome;
    }
    const PdfJob job = PrintReturnToPdf(program);
    outcome.done = job.completed && !job.file.empty();
    outcome.note = job.completed ? job.file : "Printing was cancelled.";
    if (!job.completed && !last) stop = !GoOnAfterCancel(program, file);
  } catch (const platform::RuntimeError& e) {
    outcome.note = "Error = " + std::to_string(e.number) + " " + e.description;
  }
  return outcome;
}

}  // namespace

void RunPrintJob(Program& program) {
  const PdfJob job = PrintReturnToPdf(program);
  if (!job.file.empty()) {
    program.ui().MsgBox("The pages were printed to " + job.file, platform::ui::vbInformation, "Print VARNO");
  }
}

std::string ReasonFrom(const std::vector<std::string>& prompts, const std::string& fallback) {
  if (prompts.empty()) return fallback;
  std::string reason;
  size_t start = 0;
  const std::string& text = prompts.front();
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find_first_not_of(' ') != std::string::npos) reason += (reason.empty() ? "" : " ") + line;
    start = end + 1;
  }
  return reason.empty() ? fallback : reason;
}

std::string BatchReport(const std::string& heading, const std::string& what,
                        const std::vector<BatchFileOutcome>& outcomes) {
  size_t done = 0;
  for (const BatchFileOutcome& o : outcomes) done += o.done ? 1 : 0;
  std::string report =
      heading + ": " + std::to_string(done) + " of " + std::to_string(outcomes.size()) + " " + what + ".";
  for (bool listDone : {true, false}) {
    if ((listDone && done == 0) || (!listDone && done == outcomes.size())) continue;
    report += kCrLf + kCrLf + (listDone ? "Done:" : "Not done:");
    for (const BatchFileOutcome& o : outcomes) {
      if (o.done == listDone) report += kCrLf + o.file + (o.note.empty() ? "" : " -- " + o.note);
    }
  }
  return report;
}

std::vector<BatchFileOutcome> RunBatchPrint(Program& program, const std::vector<std::string>& files) {
  if (!program.MakeNew()) return {};
  std::vector<BatchFileOutcome> outcomes;
  {
    platform::ui::NotingDialogs noting(program.ui());
    bool stop = false;
    for (size_t i = 0; i < files.size() && !stop; ++i) {
      outcomes.push_back(PrintBatchFile(program, noting, files[i], i + 1 == files.size(), stop));
      platform::RunIgnoringErrors([&] { program.MakeNew(); });
      // The windows that the file's job and clearing unloaded go now, not at the end of the batch.
      program.ui().CollectUnloaded();
    }
    for (size_t i = outcomes.size(); i < files.size(); ++i) {
      outcomes.push_back({files[i], false, "Not printed: the batch was stopped."});
    }
  }
  program.Return().CurrentReturnPath.clear();
  program.SetMainCaption(Program::NewReturnCaption());
  if (!outcomes.empty()) {
    program.ui().MsgBox(BatchReport("Batch Print", "returns printed", outcomes), platform::ui::vbInformation,
                        "Batch Print");
  }
  return outcomes;
}

namespace {

// Shows again the location whose menu entry is checked, as before printing.
void ShowCheckedLocation(Program& program) {
  program.Return().TrackingEnabled = false;
  auto& menus = program.MainWindow().mnudisplayadditionallocations;
  for (int i = 1; i <= menus.UBound(); ++i) {
    if (menus.Exists(i) && menus[i].Checked()) {
      program.Return().SetShownLocationIndex(static_cast<std::int16_t>(i));
      platform::RunIgnoringErrors([&] { program.ShowLocation(i); });
      break;
    }
  }
  program.Return().TrackingEnabled = true;
}

}  // namespace

void RunPrintButton(Program& program) {
  frmVARNO& dialog = frmVARNO::Of(program);
  if (dialog.PrinterDialog() == kPrinterDialogCancelled) return;
  if (program.Return().BatchPrintActive) {
    RunBatchPrint(program, dialog.BatchFiles);
  } else {
    RunPrintJob(program);
  }
  dialog.OptPrintSelectedPages.SetEnabled(true);
  dialog.OptPrintCurrentPage.SetEnabled(true);
  if (program.Return().BatchPrintActive) ShowReturnsBrowser(program);
  // A job that keeps one location shows none after printing.
  if (program.Printing().job->printsLocations) ShowCheckedLocation(program);
}

void frmVARNO::cmdPrint_Click() { RunPrintButton(program); }

}  // namespace varno::printing
