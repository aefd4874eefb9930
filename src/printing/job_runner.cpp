#include "printing/job_runner.h"

#include "platform/basic/errors.h"
#include "platform/ui/buttons.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "shell/note_box_window.h"
#include "shell/program.h"

namespace varno::printing {

namespace pp = platform::print;

namespace {

const std::string kCrLf = "\r\n";

frmPrintMsg& Status(JobRun& job) { return frmPrintMsg::Of(job.program); }

// Lets the user's pending actions run; true when the job is to stop.
bool CancelRequested(JobRun& job) {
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
void PrintAndStartNewPage(JobRun& job, PagePrinter print, bool backToPortrait) {
  platform::RunIgnoringErrors([&] { print(job.program, job.target); });
  platform::RunIgnoringErrors([&] { job.target.NewPage(); });
  if (backToPortrait) job.target.SetOrientation(pp::vbPRORPortrait);
}

const JobItem& ItemOf(const PrintJobTable& table, PrintItem item) {
  for (const JobItem& row : table.items) {
    if (row.item == item) return row;
  }
  throw platform::RuntimeError(platform::kErrInvalidCall);
}

bool IsBlank(Program& program, const JobItem& item) {
  if (item.blankLine == nullptr) return false;
  if (item.isEmpty != nullptr) return item.isEmpty(program);
  if (item.noteWindow == nullptr) return false;
  return program.Windows().WindowAs<NoteBoxWindow>(item.noteWindow).txtNote.Text().empty();
}

std::string LogLinesOf(Program& program, const JobItem& item) {
  const std::string heading = item.heading != nullptr ? item.heading(program) : std::string();
  return heading + item.logLine + kCrLf;
}

bool RunSelectedPages(JobRun& job) {
  const int chosen = job.dialog.cbolocations.ListIndex() + 1;
  for (const SelectedRow& row : job.table.selected) {
    if (!Checked(job.dialog.*row.box)) continue;
    if (row.atChosenLocation) job.dialog.CurrentLocationIndex = static_cast<std::int16_t>(chosen);
    if (!RunItem(job, row.item)) return false;
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The item behind the Tag of the main window's active page; any other Tag prints nothing.
bool RunCurrentPage(JobRun& job) {
  platform::ui::Form* active = job.program.MainWindow().ActiveForm();
  if (active == nullptr) return true;
  const std::string tag = Trimmed(active->Tag());
  const bool firstLocation = job.program.Return().ShownLocationIndex() < 2;
  for (const TagRow& row : job.table.currentPage) {
    if (tag != row.tag) continue;
    return RunItem(job, firstLocation ? row.item : row.atLaterLocations.value_or(row.item));
  }
  return true;
}

// What a copy prints by the dialog's mode.
bool RunCopy(JobRun& job) {
  const frmVARNO& d = job.dialog;
  if (d.OptPrintAllPages.Value()) return job.table.allPages(job);
  if (d.OptPrintSelectedPages.Value()) return RunSelectedPages(job);
  if (d.OptPrintCurrentPage.Value()) return RunCurrentPage(job);
  return true;
}

}  // namespace

bool Checked(const platform::ui::CheckBox& box) { return box.Value() == platform::ui::vbChecked; }

bool RunItem(JobRun& job, PrintItem id) {
  const JobItem& item = ItemOf(job.table, id);
  return RunCancellableStep(job, [&] {
    if (item.atPrintLocation) job.program.ShowLocation(job.dialog.CurrentLocationIndex);
    if (IsBlank(job.program, item)) {
      Status(job).Append(item.blankLine + kCrLf);
      return;
    }
    if (item.print == nullptr) return;
    Status(job).Append(LogLinesOf(job.program, item));
    PrintAndStartNewPage(job, item.print, item.landscape);
  });
}

bool RunItems(JobRun& job, std::initializer_list<PrintItem> items) {
  for (PrintItem item : items) {
    if (!RunItem(job, item)) return false;
  }
  return true;
}

// Every copy the copies box asks for, each started in the log and printed by the dialog's mode,
// until one is cancelled; then the document ends and "Printing Status" closes.
bool RunJob(Program& program, pp::PrintTarget& target, const PrintJobTable& table, const std::string& fileName) {
  JobRun job{program, target, frmVARNO::Of(program), table};
  if (table.printsLocations) job.dialog.CurrentLocationIndex = program.Return().ShownLocationIndex();
  program.Return().TrackingEnabled = false;
  const int copies = CopiesOf(job.dialog.TxtCopies.Text());
  for (int copy = 1; copy <= copies && !job.cancelled; ++copy) {
    platform::RunIgnoringErrors([&] {
      StartCopyLog(program, copy, fileName);
      return RunCopy(job);
    });
  }
  platform::RunIgnoringErrors([&] { target.EndDoc(); });
  if (program.Windows().IsWindowLoaded("frmPrintMsg")) program.Windows().UnloadWindow("frmPrintMsg");
  program.Return().TrackingEnabled = true;
  return !job.cancelled;
}

// The number the copies box begins with; a fraction counts by its whole part.
int CopiesOf(const std::string& text) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  const size_t digits = text.find_first_not_of("0123456789", at);
  const std::string number = text.substr(at, digits == std::string::npos ? std::string::npos : digits - at);
  if (number.empty() || number.size() > 6) return number.empty() ? 0 : 999999;
  return std::stoi(number);
}

void StartCopyLog(Program& program, int copy, const std::string& fileName) {
  frmPrintMsg& status = frmPrintMsg::Of(program);
  status.Show(platform::ui::vbModeless);
  status.Refresh();
  if (copy == 1 && !fileName.empty()) status.Append("Printing to " + fileName + kCrLf + kCrLf);
  status.RichTextBox1.SetSelStart(0);
  status.RichTextBox1.SetSelLength(static_cast<long>(status.RichTextBox1.Text().size()));
  status.RichTextBox1.SetSelAlignment(platform::ui::rtfCenter);
  status.Append("Copy " + std::to_string(copy) + kCrLf + kCrLf);
}

}  // namespace varno::printing
