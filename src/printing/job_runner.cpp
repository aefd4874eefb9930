#include "printing/job_runner.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/textbox.h"
#include "printing/page_drawing.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "shell/note_box_window.h"
#include "shell/program.h"
#include "shell/return_state.h"

namespace varno::printing {

namespace pp = platform::print;

namespace {

const std::string kCrLf = "\r\n";

frmPrintMsg& Status(JobRun& job) { return frmPrintMsg::Of(job.program); }

// Queued keys and timers may write the windows when the user's pending actions run; a timer due
// within this many seconds counts as due.
constexpr double kTimerMargin = 1.0;

bool MayWriteWindows(const platform::ui::Application& ui) {
  if (ui.HasPendingKeys()) return true;
  const std::optional<double> next = ui.SecondsToNextTimer();
  return next && *next < kTimerMargin;
}

// Lets the user's pending actions run; true when the job is to stop.
bool CancelRequested(JobRun& job) {
  if (MayWriteWindows(job.program.ui())) job.shownLocation.reset();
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
  for (const UnreadBox& row : job.table.unreadBoxes) {
    if (Checked(job.dialog.*row.box)) LeaveOut(job, row.line);
  }
  return true;
}

bool AnySelectedBoxTicked(const frmVARNO& dialog, const PrintJobTable& table) {
  for (const SelectedRow& row : table.selected) {
    if (Checked(dialog.*row.box)) return true;
  }
  for (const UnreadBox& row : table.unreadBoxes) {
    if (Checked(dialog.*row.box)) return true;
  }
  return false;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool RunCurrentPage(JobRun& job) {
  const std::optional<PrintItem> item = CurrentPageItem(job.program, job.table);
  return !item || RunItem(job, *item);
}

// What a copy prints by the dialog's mode.
bool RunCopy(JobRun& job) {
  const frmVARNO& d = job.dialog;
  if (d.OptPrintAllPages.Value() || job.table.ignoresPageChoice) return job.table.allPages(job);
  if (d.OptPrintSelectedPages.Value()) return RunSelectedPages(job);
  if (d.OptPrintCurrentPage.Value()) return RunCurrentPage(job);
  return true;
}

// The document's end, where the file is written: a file that cannot be written is reported as the
// page printers report their failures.
void EndDocument(JobRun& job, const std::string& fileName) {
  try {
    job.target.EndDoc();
  } catch (const platform::RuntimeError& error) {
    ReportPrintError(job.program.ui(), error, fileName.empty() ? "the document." : "to " + fileName + ".");
  }
}

void CloseStatus(Program& program) {
  if (program.Windows().IsWindowLoaded("frmPrintMsg")) program.Windows().UnloadWindow("frmPrintMsg");
}

}  // namespace

// The item behind the Tag of the main window's active page; any other Tag prints nothing.
std::optional<PrintItem> CurrentPageItem(Program& program, const PrintJobTable& table) {
  platform::ui::Form* active = program.MainWindow().ActiveForm();
  if (active == nullptr || !program.Windows().AnswersToTagLookups(*active)) return std::nullopt;
  const std::string tag = Trimmed(active->Tag());
  const bool firstLocation = program.Return().ShownLocationIndex() < 2;
  for (const TagRow& row : table.currentPage) {
    if (tag == row.tag) return firstLocation ? row.item : row.atLaterLocations.value_or(row.item);
  }
  return std::nullopt;
}

bool Checked(const platform::ui::CheckBox& box) { return box.Value() == platform::ui::vbChecked; }

bool ChoosesNothing(Program& program, const PrintJobTable& table) {
  const frmVARNO& d = frmVARNO::Of(program);
  if (d.OptPrintAllPages.Value() || table.ignoresPageChoice) return false;
  if (d.OptPrintSelectedPages.Value()) return !AnySelectedBoxTicked(d, table);
  if (d.OptPrintCurrentPage.Value()) return !CurrentPageItem(program, table);
  return true;
}

void LeaveOut(JobRun& job, const std::string& line) {
  Status(job).Append(line + kCrLf);
  if (job.copy > 1 || std::find(job.leftOut.begin(), job.leftOut.end(), line) != job.leftOut.end()) return;
  job.leftOut.push_back(line);
}

// Showing a location again where the windows already hold it writes what they hold: the same
// values, no change events, totals recomputed to what they are. It is skipped.
void ShowPrintLocation(JobRun& job, int location) {
  if (job.shownLocation == location) return;
  job.shownLocation.reset();
  job.program.ShowLocation(location);
  job.shownLocation = location;
}

bool RunItem(JobRun& job, PrintItem id) {
  const JobItem& item = ItemOf(job.table, id);
  return RunCancellableStep(job, [&] {
    if (item.atPrintLocation) ShowPrintLocation(job, job.dialog.CurrentLocationIndex);
    // An item that may write a window leaves the shown location unknown; one that writes only
    // zero-fills leaves it shown when it filled nothing.
    const std::optional<int> shown = job.shownLocation;
    const std::uint64_t zeroFills = ZeroFillCount();
    if (!item.readsOnly) job.shownLocation.reset();
    if (IsBlank(job.program, item)) {
      Status(job).Append(item.blankLine + kCrLf);
      return;
    }
    if (item.print == nullptr) return;
    Status(job).Append(LogLinesOf(job.program, item));
    PrintAndStartNewPage(job, item.print, item.landscape);
    if (item.zeroFillsOnly && ZeroFillCount() == zeroFills) job.shownLocation = shown;
  });
}

bool RunItems(JobRun& job, std::initializer_list<PrintItem> items) {
  for (PrintItem item : items) {
    if (!RunItem(job, item)) return false;
  }
  return true;
}

// Every copy the copies box asks for, each started in the log and printed by the dialog's mode,
// until one is cancelled; then the document ends and "Printing Status" closes. Copies the box
// cannot ask for, or pages that hold nothing, print nothing and say why.
JobOutcome RunJob(Program& program, pp::PrintTarget& target, const PrintJobTable& table, const std::string& fileName) {
  JobRun job{program, target, frmVARNO::Of(program), table};
  const int copies = CopiesOf(job.dialog.TxtCopies.Text());
  if (!CopiesAllowed(program, copies)) {
    CloseStatus(program);
    return {};
  }
  if (table.printsLocations) job.dialog.CurrentLocationIndex = program.Return().ShownLocationIndex();
  bool printedNothing = false;
  {
    TrackingScope trackingOff(program.Return());
    for (int copy = 1; copy <= copies && !job.cancelled; ++copy) {
      job.copy = copy;
      platform::RunIgnoringErrors([&] {
        StartCopyLog(program, copy, fileName);
        return RunCopy(job);
      });
    }
    printedNothing = !job.cancelled && target.PageCount() == 0;
    EndDocument(job, fileName);
    CloseStatus(program);
  }
  if (printedNothing) SayNothingPrinted(program, kNothingToPrint, job.leftOut);
  return {!job.cancelled, std::move(job.leftOut)};
}

// The number the copies box begins with; a fraction counts by its whole part. A number beyond the
// largest count gives one more than it, never an overflow.
int CopiesOf(const std::string& text) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  long copies = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    copies = std::min<long>(copies * 10 + (text[at] - '0'), kMaxCopies + 1);
  }
  return static_cast<int>(copies);
}

int CopiesOf(double value) {
  if (!(value >= 1)) return 0;
  return value > kMaxCopies ? kMaxCopies + 1 : static_cast<int>(value);
}

std::string LeftOutLines(const std::vector<std::string>& leftOut) {
  std::string lines;
  for (const std::string& line : leftOut) {
    if (lines.empty()) lines += kCrLf;  // a blank line between the reason and the first left-out line
    lines += kCrLf;
    lines += line;
  }
  return lines;
}

void SayNothingPrinted(Program& program, const std::string& reason, const std::vector<std::string>& leftOut) {
  program.ui().MsgBox("Nothing was printed: " + reason + LeftOutLines(leftOut),
                      platform::ui::vbOKOnly + platform::ui::vbInformation, "Print VARNO");
}

bool CopiesAllowed(Program& program, int copies) {
  if (copies < 1) {
    SayNothingPrinted(program, "the number of copies is less than 1.");
    return false;
  }
  if (copies > kMaxCopies) {
    SayNothingPrinted(program, "at most " + std::to_string(kMaxCopies) + " copies can be printed at a time.");
    return false;
  }
  return true;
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
