#include "printing/print_job.h"

#include <cctype>
#include <cmath>
#include <initializer_list>

#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "corporate/windows/note_window.h"
#include "letters/letter_printing.h"
#include "platform/basic/errors.h"
#include "platform/print/pdftarget.h"
#include "platform/ui/noting_dialogs.h"
#include "printing/diversity_printer.h"
#include "printing/individual/form2_print_job.h"
#include "printing/job_steps.h"
#include "printing/location_pages_printer.h"
#include "printing/note_printers.h"
#include "printing/page1_printer.h"
#include "printing/page2_printer.h"
#include "printing/page3_printer.h"
#include "printing/page4_printer.h"
#include "printing/page5_printer.h"
#include "printing/page6_printer.h"
#include "printing/page7_printer.h"
#include "printing/page8_printer.h"
#include "printing/question8_printer.h"
#include "printing/supplemental_questions_printer.h"
#include "printing/worksheet_printers.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "printing/return_identity.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"

namespace varno::printing {

namespace pp = platform::print;
using platform::ui::vbChecked;

namespace {

const std::string kCrLf = "\r\n";

// To add a printer: one row, in any order. A printer that needs a choice of the dialog reads it
// from frmVARNO::Of(program) in a small adapter written in the row.
// The dialog's "Print without "NONE"" box: empty amounts print as zeros unless it is ticked.
bool PrintWithoutNone(Program& program) { return frmVARNO::Of(program).chkblankform.Value() == vbChecked; }

// The short worksheet when either of the dialog's Short options is chosen, else the long one.
bool ShortWorksheet(Program& program) {
  const frmVARNO& dialog = frmVARNO::Of(program);
  return dialog.OptIncludeAssessmentShort.Value() || dialog.OptPrintAssessmentShort.Value();
}

constexpr PagePrinterRow kPagePrinters[] = {
    {PrintItem::Page1, PrintForm1Page1},
    {PrintItem::Page2, PrintForm1Page2},
    {PrintItem::Page3, PrintForm1Page3},
    {PrintItem::Page4, [](Program& p, pp::PrintTarget& t) { PrintForm1Page4(p, t, PrintWithoutNone(p)); }},
    {PrintItem::Page5, [](Program& p, pp::PrintTarget& t) { PrintForm1Page5(p, t, PrintWithoutNone(p)); }},
    {PrintItem::Page6,
     [](Program& p, pp::PrintTarget& t) {
       PrintForm1Page6(p, t, PrintWithoutNone(p), frmVARNO::Of(p).CurrentLocationIndex);
     }},
    {PrintItem::Page7, PrintForm1Page7},
    {PrintItem::Page8, PrintForm1Page8},
    {PrintItem::BGPropertyNotes, PrintBGPropertyNotes},
    {PrintItem::Question5Notes, PrintQuestion5Notes},
    {PrintItem::Question8Notes, PrintQuestion8Notes},
    {PrintItem::Question8Grid, PrintQuestion8Grid},
    {PrintItem::Question9Notes, PrintQuestion9Notes},
    {PrintItem::Question10Notes, PrintQuestion10Notes},
    {PrintItem::DiversityAddendum,
     [](Program& p, pp::PrintTarget& t) {
       PrintDiversityAddendum(p, t);
       t.NewPage();
       PrintDiversityAffidavit(p, t);
     }},
    {PrintItem::SupplementalEmployerQuestions, PrintSupplementalEmployerQuestions},
    {PrintItem::PreparerLetter, PrintPreparerLetter},
    {PrintItem::BillingLetter, PrintBillingLetter},
    {PrintItem::PreparationNotes, PrintGeneralNotes},
    {PrintItem::AssessmentWorksheet,
     [](Program& p, pp::PrintTarget& t) { ShortWorksheet(p) ? PrintAssessmentShort(p, t) : PrintAssessmentLong(p, t); }},
    {PrintItem::SummaryAssessment, PrintSummaryAssessment},
    {PrintItem::AdditionalPage1, [](Program& p, pp::PrintTarget& t) { PrintLocationPage1(p, t, PrintWithoutNone(p)); }},
    {PrintItem::AdditionalPage2, [](Program& p, pp::PrintTarget& t) { PrintLocationPage2(p, t, PrintWithoutNone(p)); }},
};

// What the job knows of an item besides its printer: its log line, whether it shows the print
// location first, and the note window whose empty note (or the question-8 grid, when empty) makes
// it log its blank line instead.
struct ItemRule {
  PrintItem item;
  const char* logLine;
  bool perLocation;
  const char* noteWindow;  // nullptr: no empty rule of a note
  const char* blankLine;   // nullptr: no empty rule
};

constexpr ItemRule kItemRules[] = {
    {PrintItem::Page1, "Printing Page 1", false, nullptr, nullptr},
    {PrintItem::Page2, "Printing Page 2", false, nullptr, nullptr},
    {PrintItem::Page3, "Printing Page 3", false, nullptr, nullptr},
    {PrintItem::Page4, "Printing Page 4", false, nullptr, nullptr},
    {PrintItem::Page5, "Printing Page 5", true, nullptr, nullptr},
    {PrintItem::Page6, "Printing Page 6", true, nullptr, nullptr},
    {PrintItem::Page7, "Printing Page 7", false, nullptr, nullptr},
    {PrintItem::Page8, "Printing Page 8", false, nullptr, nullptr},
    {PrintItem::BGPropertyNotes, "Printing BG Property Schedule", true, "frmNoteBGPropertyDescription",
     "BG NOT printed (Blank)"},
    {PrintItem::Question5Notes, "Printing #5 Notes", true, "frmNoteToolsMachineryEquipment",
     "Schedule #5 NOT printed (Blank)"},
    {PrintItem::Question8Notes, "Printing #8 Notes", true, "frmNoteQuestion8", "Schedule #8 NOT printed (Blank)"},
    {PrintItem::Question8Grid, "Printing #8 Grid", true, nullptr, "Schedule #8 NOT printed (Blank)"},
    {PrintItem::Question9Notes, "Printing Schedule #9", true, "frmNoteQuestion9", "Schedule #9 NOT printed (Blank)"},
    {PrintItem::Question10Notes, "Printing Schedule #10", true, "frmNoteQuestion10",
     "Schedule #10 NOT printed (Blank)"},
    {PrintItem::DiversityAddendum,
     "Printing Diversity Addendum (Page 1)\r\nPrinting Diversity Affidavit (Page 2)", false, nullptr, nullptr},
    {PrintItem::SupplementalEmployerQuestions, "Printing Supplemental Employer Questions", false, nullptr, nullptr},
    {PrintItem::PreparerLetter, "Printing Form Letter", false, nullptr, nullptr},
    {PrintItem::BillingLetter, "Printing Billing Letter", false, nullptr, nullptr},
    {PrintItem::PreparationNotes, "Printing Prep Notes", false, nullptr, nullptr},
    {PrintItem::AssessmentWorksheet, "Printing Assessment", false, nullptr, nullptr},
    {PrintItem::SummaryAssessment, "Printing Summary Assessment", false, nullptr, nullptr},
    {PrintItem::AdditionalPage1, "Printing Additional Page 1", false, nullptr, nullptr},
    {PrintItem::AdditionalPage2, "Printing Additional Page 2", false, nullptr, nullptr},
};

const ItemRule& RuleOf(PrintItem item) {
  for (const ItemRule& rule : kItemRules) {
    if (rule.item == item) return rule;
  }
  throw platform::RuntimeError(5);
}

constexpr PrintItem kSupportItems[] = {PrintItem::BGPropertyNotes, PrintItem::Question5Notes,
                                       PrintItem::Question8Notes,  PrintItem::Question8Grid,
                                       PrintItem::Question9Notes,  PrintItem::Question10Notes};

// One run of the job.
struct PrintJob : JobRun {
  // All-pages mode: the include boxes found checked when their items were reached.
  bool supportDoc = false, prepNotes = false, preparerLetter = false, billingLetter = false, assessment = false;
  bool shortAssessment = false;
};

bool Question8GridIsEmpty(Program& program) {
  auto& grid = program.Windows().WindowAs<corporate::frmOtherPersonalPropertyGrid>("frmOtherPersonalPropertyGrid")
                   .grdOtherPersonalPropertyNew;
  for (int row = 2; row <= grid.MaxRows() - 1; ++row) {
    for (int col = 2; col <= grid.MaxCols() - 1; ++col) {
      if (!grid.GetText(col, row).empty()) return false;
    }
  }
  return true;
}

bool IsBlank(Program& program, const ItemRule& rule) {
  if (rule.blankLine == nullptr) return false;
  if (rule.noteWindow == nullptr) return Question8GridIsEmpty(program);
  return program.Windows().WindowAs<corporate::NoteWindow>(rule.noteWindow).txtNote.Text().empty();
}

std::string LogLinesOf(Program& program, const ItemRule& rule) {
  if (rule.item != PrintItem::Page1) return rule.logLine + kCrLf;
  auto& page1 = corporate::frmPage1::Of(program);
  return "Location " + page1.txtNameOfBusiness.Text() + "\r" + "Location " + page1.txtDepartmentIDNumber.Text() +
         "\r" + rule.logLine + kCrLf;
}

// Pages 5 to 8 print in landscape.
bool IsLandscape(PrintItem item) {
  return item == PrintItem::Page5 || item == PrintItem::Page6 || item == PrintItem::Page7 || item == PrintItem::Page8;
}

// One item: the cancel test before and after, the print location shown, the empty rule, the
// log line and the page. False when the job is to stop.
bool RunItem(PrintJob& job, PrintItem item) {
  const ItemRule& rule = RuleOf(item);
  return RunCancellableStep(job, [&] {
    if (rule.perLocation) job.program.ShowLocation(job.dialog.CurrentLocationIndex);
    if (IsBlank(job.program, rule)) {
      Status(job).Append(rule.blankLine + kCrLf);
      return;
    }
    const PagePrinter print = PrinterFor(item);
    if (print == nullptr) return;
    Status(job).Append(LogLinesOf(job.program, rule));
    PrintAndStartNewPage(job, print, IsLandscape(item));
  });
}

bool DiversityApplies(Program& program) {
  auto& page2 = program.Windows().WindowAs<corporate::frmPage2>("frmPage2");
  const auto& special = program.Windows().WindowAs<corporate::frmSpecialInstructions>("frmSpecialInstructions");
  return page2.cboSectionIIIBLLC.Text() == "No" && page2.cboSectionIIIC75.Text() == "No" &&
         page2.cboSectionIIIDStateBenefit.Text() == "No" && !special.txtNameOfBusinessDiversity.Text().empty();
}

bool ShortAssessmentChosen(frmVARNO& dialog) {
  return dialog.OptIncludeAssessmentShort.Value() || dialog.OptPrintAssessmentShort.Value();
}

bool RunSupportItems(PrintJob& job) {
  job.supportDoc = Checked(job.dialog.chkIncludeSupportDoc);
  if (!job.supportDoc) return true;
  for (PrintItem item : kSupportItems) {
    if (!RunItem(job, item)) return false;
  }
  return true;
}

bool RunLocationPages(PrintJob& job) {
  job.dialog.CurrentLocationIndex = 1;
  if (!RunItems(job, {PrintItem::Page4, PrintItem::Page5, PrintItem::Page6, PrintItem::Page7, PrintItem::Page8}, RunItem)) {
    return false;
  }
  if (!RunSupportItems(job)) return false;
  for (int location = 2; location <= job.program.Return().locations().Count(); ++location) {
    platform::RunIgnoringErrors([&] { job.program.ShowLocation(location); });
    job.dialog.CurrentLocationIndex = static_cast<std::int16_t>(location);
    if (!RunItems(job, {PrintItem::Page5, PrintItem::Page6}, RunItem)) return false;
    if (!RunSupportItems(job)) return false;
  }
  return true;
}

bool RunIncludedExtras(PrintJob& job) {
  frmVARNO& d = job.dialog;
  if ((job.preparerLetter = Checked(d.chkIncludePreparerLetter)) && !RunItem(job, PrintItem::PreparerLetter)) return false;
  if ((job.billingLetter = Checked(d.chkIncludeBillingLetter)) && !RunItem(job, PrintItem::BillingLetter)) return false;
  if ((job.prepNotes = Checked(d.chkIncludeGeneralNotes)) && !RunItem(job, PrintItem::PreparationNotes)) return false;
  if ((job.assessment = Checked(d.chkIncludeAssessment))) {
    job.shortAssessment = ShortAssessmentChosen(d);
    if (!RunItem(job, PrintItem::AssessmentWorksheet)) return false;
  }
  return true;
}

// The dialog as the job found it: the all-pages click again, the include boxes that were checked
// checked again, and the worksheet length that was printed.
void RestoreAllPagesChoices(PrintJob& job) {
  frmVARNO& d = job.dialog;
  d.OptPrintAllPages_Click();
  if (job.supportDoc) d.chkIncludeSupportDoc.SetValue(vbChecked);
  if (job.prepNotes) d.chkIncludeGeneralNotes.SetValue(vbChecked);
  if (job.preparerLetter) d.chkIncludePreparerLetter.SetValue(vbChecked);
  if (job.billingLetter) d.chkIncludeBillingLetter.SetValue(vbChecked);
  if (job.assessment) d.chkIncludeAssessment.SetValue(vbChecked);
  (job.shortAssessment ? d.OptIncludeAssessmentShort : d.OptIncludeAssessmentLong).SetValue(true);
}

bool RunAllPages(PrintJob& job) {
  Program& program = job.program;
  if (!RunItems(job, {PrintItem::Page1, PrintItem::Page2, PrintItem::Page3}, RunItem)) return false;
  if (program.Windows().WindowAs<corporate::frmPage2>("frmPage2").cboSectionIVA20000.Text() == "Yes" &&
      !RunLocationPages(job)) {
    return false;
  }
  program.Return().SetShownLocationIndex(1);
  platform::RunIgnoringErrors([&] { program.ShowLocation(1); });
  platform::RunIgnoringErrors([&] { job.dialog.cbolocations.SetListIndex(0); });
  if (DiversityApplies(program) && !RunItem(job, PrintItem::DiversityAddendum)) return false;
  if (!RunItem(job, PrintItem::SupplementalEmployerQuestions)) return false;
  if (!RunIncludedExtras(job)) return false;
  if (!RunItem(job, PrintItem::SummaryAssessment)) return false;
  RestoreAllPagesChoices(job);
  return true;
}

// A box of "Page Selection" with its item; per-location items print the chosen location.
struct SelectedRow {
  platform::ui::CheckBox frmVARNO::*box;
  PrintItem item;
  bool atChosenLocation;
};

constexpr SelectedRow kSelectedRows[] = {
    {&frmVARNO::ChkPrintPage1, PrintItem::Page1, false},
    {&frmVARNO::ChkPrintPage2, PrintItem::Page2, false},
    {&frmVARNO::ChkPrintPage3, PrintItem::Page3, false},
    {&frmVARNO::ChkPrintPage4, PrintItem::Page4, false},
    {&frmVARNO::ChkPrintPage5, PrintItem::Page5, true},
    {&frmVARNO::ChkPrintPage6, PrintItem::Page6, true},
    {&frmVARNO::ChkPrintPage7, PrintItem::Page7, false},
    {&frmVARNO::ChkPrintPage8, PrintItem::Page8, false},
    {&frmVARNO::ChkBGDoc, PrintItem::BGPropertyNotes, true},
    {&frmVARNO::ChkSchedule5Doc, PrintItem::Question5Notes, true},
    {&frmVARNO::ChkScheduleIDoc, PrintItem::Question8Notes, true},
    {&frmVARNO::ChkScheduleIGrid, PrintItem::Question8Grid, true},
    {&frmVARNO::ChkScheduleJDoc, PrintItem::Question9Notes, true},
    {&frmVARNO::ChkScheduleKdoc, PrintItem::Question10Notes, true},
    {&frmVARNO::chkPrintGeneralNotes, PrintItem::PreparationNotes, false},
    {&frmVARNO::ChkPrintAssessment, PrintItem::AssessmentWorksheet, false},
    {&frmVARNO::ChkSummaryAssessment, PrintItem::SummaryAssessment, false},
    {&frmVARNO::Chkprintformletter, PrintItem::PreparerLetter, false},
    {&frmVARNO::chkPrintBillingLetter, PrintItem::BillingLetter, false},
    {&frmVARNO::ChkPrintDiversity, PrintItem::DiversityAddendum, false},
    {&frmVARNO::ChkSupEmpQuest, PrintItem::SupplementalEmployerQuestions, false},
};

bool RunSelectedPages(PrintJob& job) {
  const int chosen = job.dialog.cbolocations.ListIndex() + 1;
  for (const SelectedRow& row : kSelectedRows) {
    if (!Checked(job.dialog.*row.box)) continue;
    if (row.atChosenLocation) job.dialog.CurrentLocationIndex = static_cast<std::int16_t>(chosen);
    if (!RunItem(job, row.item)) return false;
  }
  return true;
}

struct TagRow {
  const char* tag;
  PrintItem item;
};

constexpr TagRow kTagRows[] = {
    {"page1", PrintItem::Page1},
    {"page2", PrintItem::Page2},
    {"page3", PrintItem::Page5},
    {"page4", PrintItem::Page6},
    {"page5", PrintItem::Page7},
    {"SectionIX", PrintItem::Page8},
    {"general notes", PrintItem::PreparationNotes},
    {"assessment", PrintItem::AssessmentWorksheet},
    {"bgproperty", PrintItem::BGPropertyNotes},
    {"question5SupportingDocumentation", PrintItem::Question5Notes},
    {"schedule8", PrintItem::Question8Notes},
    {"schedule8grid", PrintItem::Question8Grid},
    {"schedule10", PrintItem::Question9Notes},
    {"schedule11", PrintItem::Question10Notes},
    {"Special Instructions", PrintItem::DiversityAddendum},
    {"frmSupplemental", PrintItem::SupplementalEmployerQuestions},
};

bool RunCurrentPage(PrintJob& job) {
  platform::ui::Form* active = job.program.MainWindow().ActiveForm();
  if (active == nullptr) return true;
  const std::string tag = active->Tag();
  const bool firstLocation = job.program.Return().ShownLocationIndex() < 2;
  if (tag == "SectionV") return RunItem(job, firstLocation ? PrintItem::Page3 : PrintItem::AdditionalPage1);
  if (tag == "SectionVI") return RunItem(job, firstLocation ? PrintItem::Page4 : PrintItem::AdditionalPage2);
  for (const TagRow& row : kTagRows) {
    if (tag == row.tag) return RunItem(job, row.item);
  }
  return true;
}

std::string SafeFileStem(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') c = '_';
  }
  const size_t first = name.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(" .") - first + 1);
}

}  // namespace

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

std::span<const PagePrinterRow> PagePrinters() { return kPagePrinters; }

PagePrinter PrinterFor(PrintItem item) {
  for (const PagePrinterRow& row : kPagePrinters) {
    if (row.item == item) return row.print;
  }
  return nullptr;
}

bool RunPrintJob(Program& program, pp::PrintTarget& target, const std::string& fileName) {
  if (!program.edition().corporate) return individual::RunForm2PrintJob(program, target, fileName);
  PrintJob job{{program, target, frmVARNO::Of(program)}};
  job.dialog.CurrentLocationIndex = program.Return().ShownLocationIndex();
  return RunCopies<PrintJob>(job, fileName, {RunAllPages, RunSelectedPages, RunCurrentPage});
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
  const int answer = program.ui().MsgBox(proposed.string() + " already exists.\r\nDo you want to replace it?",
                                         platform::ui::vbYesNo + platform::ui::vbExclamation +
                                             platform::ui::vbDefaultButton2,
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
      outcome.note = ReasonFrom(noting.TakePrompts(), "The file could not be opened.");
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
  std::string report = heading + ": " + std::to_string(done) + " of " + std::to_string(outcomes.size()) + " " + what + ".";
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
  // The individual edition keeps one location and shows none after printing.
  if (program.edition().corporate) ShowCheckedLocation(program);
}

void ShowReturnsBrowser(Program& program) {
  if (!program.Windows().IsWindowLoaded("WinSeek")) return;
  if (platform::ui::Form* browser = program.Windows().FormByName("WinSeek")) browser->Show();
}

}  // namespace varno::printing
