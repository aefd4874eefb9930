#pragma once
// The print job's runner. An edition's job is a table of items, each a log line and a page printer
// with the rules around it, and what the print dialog's three modes print of them: all pages (the
// edition's own sequence), the checked boxes of "Page Selection", or the page behind the active
// page window. The runner prints every copy the copies box asks for, logs each item in "Printing
// Status", tests for Cancel before and after each item, and closes "Printing Status" at the end.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace platform::ui {
class CheckBox;
}  // namespace platform::ui

namespace varno::printing {

class frmVARNO;

// The items a job may hold; each edition's table has rows for those it prints.
enum class PrintItem {
  Page1,
  Page2,
  Page3,
  Page4,
  Page5,
  Page6,
  Page7,
  Page8,
  BGPropertyNotes,
  Question5Notes,
  Question8Notes,
  Question8Grid,
  Question9Notes,
  Question10Notes,
  DiversityAddendum,
  SupplementalEmployerQuestions,
  PreparerLetter,
  BillingLetter,
  PreparationNotes,
  AssessmentWorksheet,
  SummaryAssessment,
  AdditionalPage1,
  AdditionalPage2,
  // Behind boxes of the print dialog that stay hidden; an edition adds their rows to its table.
  SD1Page,
  SectionVIIIBNotes,
  SectionVIIICNotes,
};

// A page printer: draws its page(s) from the windows' controls and never starts the next page.
using PagePrinter = void (*)(Program& program, platform::print::PrintTarget& target);

// One item of a job: what it logs, what prints it, and when it logs its blank line instead.
struct JobItem {
  PrintItem item;
  const char* logLine;
  PagePrinter print = nullptr;                 // nullptr: neither printed nor logged
  bool landscape = false;                      // the printer turns back to portrait after it
  bool atPrintLocation = false;                // the dialog's print location is shown first
  bool readsOnly = false;                      // its printer and empty test write no window
  bool zeroFillsOnly = false;                  // its printer writes no window but zero-fills
  const char* noteWindow = nullptr;            // a note window whose empty note makes the item blank
  bool (*isEmpty)(Program&) = nullptr;         // blank by another test
  const char* blankLine = nullptr;             // what a blank item logs
  std::string (*heading)(Program&) = nullptr;  // lines logged before logLine
};

// A box of "Page Selection" with its item; an item at the chosen location prints the location
// chosen in the dialog's locations list.
struct SelectedRow {
  platform::ui::CheckBox frmVARNO::*box;
  PrintItem item;
  bool atChosenLocation = false;
};

// The Tag of a page window with the item it prints as the current page; a page shown at a later
// location than the first may print another item.
struct TagRow {
  const char* tag;
  PrintItem item;
  std::optional<PrintItem> atLaterLocations = std::nullopt;
};

// A box of "Page Selection" that no item of the job reads (a hidden box of pages the form no longer
// has): ticked in a selected-pages print, it prints nothing and the job says so with `line`.
struct UnreadBox {
  platform::ui::CheckBox frmVARNO::*box;
  const char* line;
};

struct JobRun;

// An edition's print job.
struct PrintJobTable {
  std::span<const JobItem> items;
  bool (*allPages)(JobRun& job);          // "Print All Pages" with the extras it includes
  std::span<const SelectedRow> selected;  // "Print Selected Pages", in the job's order
  std::span<const TagRow> currentPage;    // "Print Current Page"
  // The job prints each business location: it starts at the shown one, and the dialog's Print
  // button shows the location checked in the locations menu again afterwards.
  bool printsLocations = false;
  // A document without a page choice (the print preview's page): every mode prints allPages.
  bool ignoresPageChoice = false;
  // The boxes of "Page Selection" that print nothing, after the selected rows.
  std::span<const UnreadBox> unreadBoxes = {};
};

// One run of a job.
struct JobRun {
  Program& program;
  platform::print::PrintTarget& target;
  frmVARNO& dialog;
  const PrintJobTable& table;
  bool cancelled = false;
  // The location the job showed last, while the windows still hold it as shown: only items that
  // read and no pending keys or due timers have run since.
  std::optional<int> shownLocation = std::nullopt;
  int copy = 1;  // the copy being printed, from 1
  // What the dialog asked for and the job left out, with why, as the first copy found it (a copy's
  // end may change the dialog's boxes): each line once.
  std::vector<std::string> leftOut{};
};

// Logs in "Printing Status" that something the dialog asked for is not printed, and why; the end
// of the job says it again.
void LeaveOut(JobRun& job, const std::string& line);

// Shows `location` for the job's next item: a location the windows still hold as the job showed
// it is not written again.
void ShowPrintLocation(JobRun& job, int location);

// One item: the cancel test before and after, the print location shown, the empty rule, the log
// lines and the page with the next one started. False when the job is to stop.
bool RunItem(JobRun& job, PrintItem item);
// The items in turn; false as soon as one stops the job.
bool RunItems(JobRun& job, std::initializer_list<PrintItem> items);

bool Checked(const platform::ui::CheckBox& box);

// How a job ended: false when the user cancelled it; what it left out, and why.
struct JobOutcome {
  bool completed = true;
  std::vector<std::string> leftOut{};
};

// Runs `table` on the dialog's choices into `target` for every copy; `fileName`, when given, is
// named in the log. Tracking is off meanwhile.
JobOutcome RunJob(Program& program, platform::print::PrintTarget& target, const PrintJobTable& table,
                  const std::string& fileName);

// True when the dialog's mode chooses nothing of `table` to print: no box of "Page Selection"
// ticked, no item behind the active page window, or no mode chosen.
bool ChoosesNothing(Program& program, const PrintJobTable& table);

// The item a "Print Current Page" job prints: the one behind the Tag of the main window's active
// page; none for any other Tag.
std::optional<PrintItem> CurrentPageItem(Program& program, const PrintJobTable& table);

// The most copies one print makes: every copy of a job is held until its document ends.
inline constexpr int kMaxCopies = 999;

// What every job shares: the number of copies a copies box asks for (its leading digits, or a
// value's whole part; kMaxCopies + 1 for any larger number), the start of a copy's log in
// "Printing Status" (the file printed to, before the first copy, and "Copy n").
int CopiesOf(const std::string& text);
int CopiesOf(double value);
void StartCopyLog(Program& program, int copy, const std::string& fileName);

// Why a job whose pages hold nothing printed nothing.
inline constexpr const char* kNothingToPrint = "the pages chosen hold nothing to print.";

// "Nothing was printed: " and the reason, in a message box, with what the job left out and why.
void SayNothingPrinted(Program& program, const std::string& reason, const std::vector<std::string>& leftOut = {});
// The lines of what a job left out, after two line ends; nothing when it left nothing out.
std::string LeftOutLines(const std::vector<std::string>& leftOut);
// True for 1 to kMaxCopies copies; otherwise says why nothing is printed.
bool CopiesAllowed(Program& program, int copies);

}  // namespace varno::printing
