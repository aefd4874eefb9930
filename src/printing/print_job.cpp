#include "printing/print_job.h"

#include <climits>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/noting_dialogs.h"
#include "printing/edition_printing.h"
#include "printing/job_runner.h"
#include "printing/page_drawing.h"
#include "printing/print_dialog.h"
#include "printing/return_identity.h"
#include "shell/main_window.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"
#include "shell/return_state.h"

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
  return RunJob(program, target, *program.Printing().job, fileName).completed;
}

namespace {

// The return's file name, else its business name, else the program's.
std::string ReturnStem(Program& program) {
  std::string stem = SafeFileStem(std::filesystem::path(program.Return().CurrentReturnPath).stem().string());
  if (stem.empty()) stem = SafeFileStem(ReadReturnIdentity(program).businessName);
  return stem.empty() ? "VARNO" : stem;
}

// What a file name says of the items a selected-pages or current-page print holds.
struct ItemName {
  PrintItem item;
  const char* name;
};
constexpr ItemName kItemNames[] = {
    {PrintItem::Page1, "page 1"},
    {PrintItem::Page2, "page 2"},
    {PrintItem::Page3, "page 3"},
    {PrintItem::Page4, "page 4"},
    {PrintItem::Page5, "page 5"},
    {PrintItem::Page6, "page 6"},
    {PrintItem::Page7, "page 7"},
    {PrintItem::Page8, "page 8"},
    {PrintItem::BGPropertyNotes, "BG property notes"},
    {PrintItem::Question5Notes, "question 5 notes"},
    {PrintItem::Question8Notes, "question 8 notes"},
    {PrintItem::Question8Grid, "question 8 schedule"},
    {PrintItem::Question9Notes, "question 9 notes"},
    {PrintItem::Question10Notes, "question 10 notes"},
    {PrintItem::DiversityAddendum, "diversity addendum"},
    {PrintItem::SupplementalEmployerQuestions, "supplemental questions"},
    {PrintItem::PreparerLetter, "preparer letter"},
    {PrintItem::BillingLetter, "billing letter"},
    {PrintItem::PreparationNotes, "prep notes"},
    {PrintItem::AssessmentWorksheet, "assessment"},
    {PrintItem::SummaryAssessment, "summary assessment"},
    {PrintItem::AdditionalPage1, "additional page 1"},
    {PrintItem::AdditionalPage2, "additional page 2"},
    {PrintItem::SD1Page, "SD-1 page"},
    {PrintItem::SectionVIIIBNotes, "Section VIII B notes"},
    {PrintItem::SectionVIIICNotes, "Section VIII C notes"},
};

std::string NameOf(PrintItem item) {
  for (const ItemName& row : kItemNames) {
    if (row.item == item) return row.name;
  }
  return "page";
}

// The items the dialog's mode chooses, when it is not "Print All Pages".
std::vector<PrintItem> ChosenItems(Program& program) {
  const frmVARNO& dialog = frmVARNO::Of(program);
  const PrintJobTable& table = *program.Printing().job;
  std::vector<PrintItem> items;
  if (dialog.OptPrintSelectedPages.Value()) {
    for (const SelectedRow& row : table.selected) {
      if (Checked(dialog.*row.box)) items.push_back(row.item);
    }
  } else if (dialog.OptPrintCurrentPage.Value()) {
    if (const std::optional<PrintItem> item = CurrentPageItem(program, table)) items.push_back(*item);
  }
  return items;
}

// " - " and the chosen items' names; nothing for all pages, and "selected pages" for a list too
// long to be a file's name.
std::string ChosenItemsSuffix(Program& program) {
  const std::vector<PrintItem> items = ChosenItems(program);
  if (items.empty()) return {};
  std::string names;
  for (PrintItem item : items) names += (names.empty() ? "" : ", ") + NameOf(item);
  constexpr size_t kLongestNames = 80;
  return " - " + (names.size() > kLongestNames ? std::string("selected pages") : names);
}

bool EndsWithPdf(const std::string& name) {
  return name.size() >= 4 && platform::vb::LCase(std::string_view(name).substr(name.size() - 4)) == ".pdf";
}

// The name the user gave, as a desktop file dialog takes a name beside its folder: the folder part
// dropped and the blanks around it trimmed; ".pdf" added when it does not end so (".PDF" written
// ".pdf"). A name of dots only ("." or "..", the folder itself or its parent) names no file: the
// proposed name. Every other name is kept as given, "..pdf" and ".pdf" too.
std::string PdfFileName(const std::string& given, const std::string& proposed) {
  const size_t slash = given.find_last_of('/');
  const std::string name = platform::vb::Trim(slash == std::string::npos ? given : given.substr(slash + 1));
  if (name.find_first_not_of('.') == std::string::npos) return proposed;
  if (!EndsWithPdf(name)) return name + ".pdf";
  return name.substr(0, name.size() - 4) + ".pdf";
}

// Whether a file is there; a name that cannot be looked at counts as free, and writing it says why.
bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

// `stem` cut at a character's start until `fits` takes it with `ending`; the name it makes.
template <class Fits>
std::string CutToFit(std::string stem, const std::string& ending, Fits&& fits) {
  while (!stem.empty() && !fits(stem + ending)) {
    while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) stem.pop_back();
    if (!stem.empty()) stem.pop_back();
  }
  return stem + ending;
}

// A batch's own name for `stem` in `folder`, cut so that the folder's file system takes it.
std::string FittedName(const std::filesystem::path& folder, const std::string& stem, const std::string& ending) {
  return CutToFit(stem, ending, [&](const std::string& name) { return !pp::PdfFileNameError(folder / name); });
}

int AskToReplace(Program& program, const std::filesystem::path& file) {
  return program.ui().MsgBox(file.string() + " already exists.\r\nDo you want to replace it?",
                             platform::ui::vbYesNo + platform::ui::vbExclamation + platform::ui::vbDefaultButton2,
                             "Print VARNO");
}

// ChoosePdfPath, which looks whether a name is taken through `exists`.
template <class IsTaken>
std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder, const std::string& stem,
                                    IsTaken&& exists) {
  std::filesystem::path proposed = folder / FittedName(folder, stem, ".pdf");
  if (!exists(proposed)) return proposed;
  if (AskToReplace(program, proposed) == platform::ui::vbYes) return proposed;
  for (int n = 2;; ++n) {
    std::filesystem::path numbered = folder / FittedName(folder, stem, " (" + std::to_string(n) + ").pdf");
    if (!exists(numbered)) return numbered;
  }
}

}  // namespace

// Cut to the longest name file systems take, so that the proposal itself can be written.
std::string ProposedPdfName(Program& program) {
  return CutToFit(ReturnStem(program), ChosenItemsSuffix(program) + ".pdf",
                  [](const std::string& name) { return name.size() <= NAME_MAX; });
}

std::string ReturnPdfStem(Program& program) { return ReturnStem(program); }

std::optional<std::filesystem::path> AskForPdfFile(Program& program) {
  return AskForPdfFile(program, ProposedPdfName(program));
}

std::optional<std::filesystem::path> AskForPdfFile(Program& program, const std::string& proposed) {
  frmVARNO& dialog = frmVARNO::Of(program);
  dialog.CMDialog1.FileName = proposed;
  for (;;) {
    if (dialog.PrinterDialog() == kPrinterDialogCancelled) return std::nullopt;
    dialog.CMDialog1.FileName = PdfFileName(dialog.CMDialog1.FileName, proposed);
    const std::filesystem::path file = std::filesystem::path(dialog.PrintFolder()) / dialog.CMDialog1.FileName;
    // A name the folder cannot take is reported as the job reports a file it cannot write, before
    // anything is drawn; the dialog shows again with the name.
    if (const std::optional<platform::RuntimeError> error = pp::PdfFileNameError(file)) {
      ReportPrintError(program.ui(), *error, "to " + file.string() + ".");
      continue;
    }
    if (!Exists(file) || AskToReplace(program, file) == platform::ui::vbYes) return file;
  }
}

std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder) {
  return ChoosePdfPath(program, folder, ReturnStem(program));
}

std::filesystem::path ChoosePdfPath(Program& program, const std::filesystem::path& folder, const std::string& stem) {
  return ChoosePdfPath(program, folder, stem, Exists);
}

namespace {

struct PdfJob {
  std::string file;  // where the pages went (the file, or the printer and the file); empty when nothing was written
  bool completed = false;
  // The printer refused the job, or keeps it while it is paused: what to say of it, the PDF file
  // kept. Empty when the pages went where `file` says.
  std::string printerTrouble{};
  std::vector<std::string> leftOut{};
  // The job's target while it still puts `file` in place (a batch's job with no printer chosen).
  std::unique_ptr<pp::PdfTarget> pending{};
};

// `table`'s job into `file` on the office printer's sheet, then to the printer chosen in the dialog.
// With `inBackground` and no printer chosen, the file is put in place while the caller goes on.
PdfJob PrintToPdf(Program& program, const PrintJobTable& table, const std::filesystem::path& file,
                  bool inBackground = false) {
  frmVARNO& dialog = frmVARNO::Of(program);
  const std::string chosenPrinter = dialog.CMDialog1.PrinterName;
  std::unique_ptr<pp::PdfTarget> target =
      dialog.MakePdfTarget ? dialog.MakePdfTarget(file) : std::make_unique<pp::PdfTarget>(pp::VirtualPrinter{}, file);
  target->SetCommitInBackground(inBackground && chosenPrinter.empty());
  JobOutcome outcome = RunJob(program, *target, table, PrintDestination(chosenPrinter, file));
  PdfJob job{target->LastWrittenFile().string(), outcome.completed, {}, std::move(outcome.leftOut)};
  if (!target->PendingFile().empty()) {
    job.file = target->PendingFile().string();
    job.pending = std::move(target);
    return job;
  }
  if (job.file.empty() || chosenPrinter.empty()) return job;
  const PrinterHandoff handoff = HandToPrinter(chosenPrinter, target->LastWrittenFile());
  (handoff.printing ? job.file : job.printerTrouble) = handoff.text;
  return job;
}

// A batch return's PDF that its own thread still puts in place while the batch goes on with the
// next returns: the job's target and the outcome that says how the return ended.
struct PendingPdf {
  std::unique_ptr<pp::PdfTarget> target;
  size_t outcome = 0;

  PendingPdf() = default;
  PendingPdf(PendingPdf&&) = default;
  PendingPdf& operator=(PendingPdf&&) = delete;
  // A batch ended by an error waits for the file while its target, which flushes it, is whole.
  ~PendingPdf() {
    if (target) target->WaitForPendingFile();
  }

  // Whether a look at `file` must wait for this PDF, which will take that name.
  bool Takes(const std::filesystem::path& file) const { return target && target->PendingFile() == file; }
};

// The batch returns' PDFs that may be put in place at once while the batch goes on: enough to
// cover a disk's slower flushes, each of which may take as long as printing a return or longer.
constexpr size_t kPdfsInFlight = 4;

// Waits for a batch return's PDF to be in place; one that failed is reported as a failed write of
// the job and makes its return not done, with the reason.
void SettlePdf(Program& program, platform::ui::NotingDialogs& noting, std::unique_ptr<pp::PdfTarget> target,
               BatchFileOutcome& outcome) {
  const std::string file = target->PendingFile().string();
  try {
    target->Settle();
  } catch (const platform::RuntimeError& error) {
    noting.TakePrompts();
    ReportPrintError(program.ui(), error, "to " + PrintDestination({}, file) + ".");
    outcome.done = false;
    outcome.note = ReasonFrom(noting.TakePrompts(), "No file was written.");
  }
}

// A cancelled return's job asks whether the batch goes on with the returns after it.
bool GoOnAfterCancel(Program& program, const std::string& file) {
  return program.ui().MsgBox("Printing of " + file + " was cancelled." + kCrLf +
                                 "Do you wish to go on with the remaining returns?",
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2,
                             "Batch Print") == platform::ui::vbYes;
}

// Opens and prints one file of a batch into its own PDF; `stop` is set when the user cancelled its
// job and chose not to go on. The PDF of a job that completed is put in place in the background
// (`pending`); a name that one of the earlier returns' PDFs still being put in place (`inFlight`)
// takes is looked at once that PDF is in place.
BatchFileOutcome PrintBatchFile(Program& program, platform::ui::NotingDialogs& noting, const std::string& file,
                                bool last, bool& stop, const std::deque<PendingPdf>& inFlight, PendingPdf& pending) {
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
    const auto taken = [&inFlight](const std::filesystem::path& name) {
      for (const PendingPdf& earlier : inFlight) {
        if (earlier.Takes(name)) earlier.target->WaitForPendingFile();
      }
      return Exists(name);
    };
    const std::filesystem::path pdf =
        ChoosePdfPath(program, frmVARNO::Of(program).PrintFolder(), ReturnStem(program), taken);
    PdfJob job = PrintToPdf(program, *program.Printing().job, pdf, true);
    // A cancelled job's file is settled before the batch asks whether to go on.
    if (job.pending && !job.completed) SettlePdf(program, noting, std::move(job.pending), outcome);
    pending.target = std::move(job.pending);
    outcome.done = job.completed && !job.file.empty() && job.printerTrouble.empty();
    outcome.note = job.completed ? job.file : "Printing was cancelled.";
    if (job.completed && !job.printerTrouble.empty()) outcome.note = ReasonFrom({job.printerTrouble}, job.file);
    // The job said why it wrote nothing: a file that could not be written, or nothing to print.
    if (job.completed && job.file.empty()) outcome.note = ReasonFrom(noting.TakePrompts(), "No file was written.");
    if (!job.completed && !last) stop = !GoOnAfterCancel(program, file);
  } catch (const platform::RuntimeError& e) {
    outcome.note = "Error = " + std::to_string(e.number) + " " + e.description;
  }
  return outcome;
}

}  // namespace

void RunPrintJob(Program& program, const std::filesystem::path& file) {
  RunPrintJob(program, *program.Printing().job, file);
}

// The end of a job: once where the pages went, or what the printer did with them, and what the job
// left out.
void RunPrintJob(Program& program, const PrintJobTable& table, const std::filesystem::path& file) {
  const PdfJob job = PrintToPdf(program, table, file);
  if (job.file.empty()) return;
  const std::string leftOut = LeftOutLines(job.leftOut);
  if (!job.printerTrouble.empty()) {
    program.ui().MsgBox(job.printerTrouble + leftOut, platform::ui::vbExclamation, "Print VARNO");
    return;
  }
  program.ui().MsgBox("The pages were printed to " + job.file + leftOut, platform::ui::vbInformation, "Print VARNO");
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
    // Each return opened goes first in the recent files; the preferences file is written once,
    // when the batch ends, also when it was stopped or failed.
    platform::ini::PreferencesFile::Hold recentFiles(program.Preferences());
    platform::ui::NotingDialogs noting(program.ui());
    bool stop = false;
    // Each return's PDF is made durable and put in place while the next returns are opened and
    // drawn; the oldest is settled when more than kPdfsInFlight are under way, the rest at the end.
    std::deque<PendingPdf> inFlight;
    const auto settleOldest = [&] {
      SettlePdf(program, noting, std::move(inFlight.front().target), outcomes[inFlight.front().outcome]);
      inFlight.pop_front();
    };
    for (size_t i = 0; i < files.size() && !stop; ++i) {
      PendingPdf pending;
      outcomes.push_back(PrintBatchFile(program, noting, files[i], i + 1 == files.size(), stop, inFlight, pending));
      pending.outcome = outcomes.size() - 1;
      if (pending.target) inFlight.push_back(std::move(pending));
      if (inFlight.size() > kPdfsInFlight) settleOldest();
      platform::RunIgnoringErrors([&] { program.MakeNew(); });
      // The windows that the file's job and clearing unloaded go now, not at the end of the batch.
      program.ui().CollectUnloaded();
    }
    while (!inFlight.empty()) settleOldest();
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
  TrackingScope trackingOff(program.Return());
  auto& menus = program.MainWindow().mnudisplayadditionallocations;
  for (int i = 1; i <= menus.UBound(); ++i) {
    if (menus.Exists(i) && menus[i].Checked()) {
      program.Return().SetShownLocationIndex(static_cast<std::int16_t>(i));
      platform::RunIgnoringErrors([&] { program.ShowLocation(i); });
      break;
    }
  }
}

}  // namespace

void RunPrintButton(Program& program) {
  frmVARNO& dialog = frmVARNO::Of(program);
  if (!CopiesAllowed(program, CopiesOf(dialog.TxtCopies.Text()))) return;
  // As a desktop program does, a print that holds nothing says so before it asks for a file.
  if (ChoosesNothing(program, *program.Printing().job)) return SayNothingPrinted(program, kNothingToPrint);
  if (program.Return().BatchPrintActive) {
    if (dialog.PrinterDialog() == kPrinterDialogCancelled) return;
    RunBatchPrint(program, dialog.BatchFiles);
  } else {
    const std::optional<std::filesystem::path> file = AskForPdfFile(program);
    if (!file) return;
    RunPrintJob(program, *file);
  }
  dialog.OptPrintSelectedPages.SetEnabled(true);
  dialog.OptPrintCurrentPage.SetEnabled(true);
  if (program.Return().BatchPrintActive) ShowReturnsBrowser(program);
  // A job that keeps one location shows none after printing.
  if (program.Printing().job->printsLocations) ShowCheckedLocation(program);
}

void frmVARNO::cmdPrint_Click() { RunPrintButton(program); }

}  // namespace varno::printing
