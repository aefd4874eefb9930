#include "batch/frmStatusOfReturns.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "batch/frmReturnsCompleted.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/print/pdftarget.h"
#include "printing/job_runner.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::batch {

using namespace platform::ui;
namespace pp = platform::print;

namespace {

// The grid's columns, in order: heading, width in characters, the control of the open return that
// fills it, and the value of a report row it holds.
struct StatusColumn {
  const char* heading;
  double width;
  const char* window;
  const char* control;
  std::string ReturnStatus::*field;
};

const StatusColumn kColumns[] = {
    {"Name of Business", 19.87, "frmPage1", "txtNameOfBusiness", &ReturnStatus::name},
    {"MD Dept ID", 12.62, "frmPage1", "txtDepartmentIDNumber", &ReturnStatus::departmentId},
    {"Date Return Completed", 18.75, "frmNoteGeneral", "mskDateReturnCompleted", &ReturnStatus::completed},
    {"Date Return Filed", 14.5, "frmNoteGeneral", "mskDateReturnFiled", &ReturnStatus::filed},
    {"Date of Extension Request", 20.5, "frmNoteGeneral", "mskDateOfExtensionRequest",
     &ReturnStatus::extensionRequested},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

constexpr long kPrinterSetupStyle = 64;
constexpr const char* kPdfStem = "Status of Returns";
constexpr const char* kReportTitle = "Status of Returns";

std::string ControlText(Program& program, const StatusColumn& column) {
  Form* window = program.Windows().FormByName(column.window);
  Control* control = window == nullptr ? nullptr : window->FindControl(column.control);
  return control == nullptr ? std::string() : control->DefaultValue().ToText();
}

ReturnStatus StatusOfOpenReturn(Program& program) {
  ReturnStatus status;
  for (const StatusColumn& column : kColumns) status.*column.field = ControlText(program, column);
  return status;
}

std::string ReportCaption() { return YearText() + " Varevava Business Personal Property Tax"; }

// Where the written copies went, a line each; with a printer chosen each file is sent to it first.
std::string HandOverCopies(Program& program, const std::vector<std::unique_ptr<pp::PdfTarget>>& targets,
                           const std::string& printer) {
  std::string lines;
  for (const auto& target : targets) {
    const std::filesystem::path& file = target->LastWrittenFile();
    if (file.empty()) continue;
    lines += kCrLf + (printer.empty() ? file.string() : SendToPrinter(program, printer, file, kReportTitle));
  }
  return lines;
}

void ReportPrintFailure(Program& program, const platform::RuntimeError& e) {
  if (program.Windows().IsWindowLoaded("frmPrintMsg")) program.Windows().UnloadWindow("frmPrintMsg");
  program.ui().MsgBox("The status list could not be printed." + kCrLf + "Error = " + std::to_string(e.number) + kCrLf +
                          e.description,
                      vbCritical, "Print Error");
}

// The PDF file of one copy; a copy after the first is named after its number.
std::string CopyStem(int copy) {
  return copy == 1 ? std::string(kPdfStem) : std::string(kPdfStem) + " (Copy " + std::to_string(copy) + ")";
}

}  // namespace

std::vector<ControlName> StatusColumnNames() {
  std::vector<ControlName> names;
  for (const StatusColumn& column : kColumns) names.push_back({column.window, column.control});
  return names;
}

frmStatusOfReturns::frmStatusOfReturns(Program& p) : Form(p.ui(), "frmStatusOfReturns"), program(p) {
  Design();
  Connect();
}

frmStatusOfReturns& frmStatusOfReturns::Of(Program& program) {
  return program.Windows().WindowAs<frmStatusOfReturns>("frmStatusOfReturns");
}

void frmStatusOfReturns::Design() {
  SetCaption("Status of Returns");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  Move(600, 600, 11115, 7050);
  Label1.SetCaption("Status of Tax Returns");
  Label1.SetAlignment(vbCenter);
  Label1.SetFont({"MS Sans Serif", 18, true});
  Label1.Move(120, 120, 10755, 495);
  DesignGrid();
  DesignOptions();
  Label2.SetCaption("Copies");
  Label2.Move(8400, 4440, 1095, 285);
  TxtCopies.SetText("1");
  TxtCopies.SetAlignment(vbCenter);
  TxtCopies.SetFont({"MS Sans Serif", 13.5, true});
  TxtCopies.Move(8400, 4800, 735, 495);
  UpDown1.Move(9135, 4800, 255, 495);
  printing::ConnectCopiesArrows(UpDown1, TxtCopies);
  const pp::FontSpec buttonFont{"MS Sans Serif", 9.75, true};
  CommandButton* const buttons[] = {&CmdPrintStatusReport, &Command2, &Command1};
  const char* const captions[] = {"Print", "Setup", "Cancel"};
  for (int i = 0; i < 3; ++i) {
    buttons[i]->SetCaption(captions[i]);
    buttons[i]->SetFont(buttonFont);
    buttons[i]->Move(2400 + i * 2160, 6000, 1575, 495);
  }
  Command1.SetCancel(true);
}

void frmStatusOfReturns::DesignGrid() {
  grdStatusofReturns.Move(120, 720, 10755, 3600);
  grdStatusofReturns.SetMaxCols(kColumnCount);
  grdStatusofReturns.SetMaxRows(kGridRows);
  for (int col = 1; col <= kColumnCount; ++col) {
    const StatusColumn& column = kColumns[col - 1];
    grdStatusofReturns.SetColWidth(col, column.width);
    grdStatusofReturns.SetText(col, 0, column.heading);
  }
}

void frmStatusOfReturns::DesignOptions() {
  const pp::FontSpec optionFont{"MS Sans Serif", 8.25, true};
  Frame1.SetCaption("Print Selection");
  Frame1.Move(120, 4440, 2400, 1335);
  OptPrintAll.SetCaption("All");
  OptPrintAll.Move(240, 360, 1800, 285);
  OptPrintSelected.SetCaption("Selected");
  OptPrintSelected.Move(240, 780, 1800, 285);
  Frame2.SetCaption("Print Business Where a Date Exists For");
  Frame2.Move(2640, 4440, 5640, 1335);
  const char* const captions[] = {"Return Completed",    "Return Not Completed",   "Return Filed",
                                  "Extension Requested", "No Extension Requested", "Return Not Filed and No Extension"};
  const std::vector<OptionButton*> options = StatusOptions();
  for (std::size_t i = 0; i < options.size(); ++i) {
    options[i]->SetCaption(captions[i]);
    options[i]->Move(i < 3 ? 120 : 2520, 300 + static_cast<double>(i % 3) * 300, i < 3 ? 2340 : 3000, 285);
    options[i]->SetEnabled(false);
    options[i]->SetFont(optionFont);
  }
  OptPrintAll.SetFont(optionFont);
  OptPrintSelected.SetFont(optionFont);
  OptPrintAll.SetValue(true);
}

void frmStatusOfReturns::Connect() {
  Load.connect([this] { Form_Load(); });
  OptPrintAll.Click.connect([this] { OptPrintAll_Click(); });
  OptPrintSelected.Click.connect([this] { OptPrintSelected_Click(); });
  Command2.Click.connect([this] { Command2_Click(); });
  CmdPrintStatusReport.Click.connect([this] { CmdPrintStatusReport_Click(); });
  Command1.Click.connect([this] { Command1_Click(); });
}

std::vector<OptionButton*> frmStatusOfReturns::StatusOptions() {
  return {&OptReturnCompleted, &OptNotCompleted, &OptFiled, &OptExtensionRequested, &OptNoExt, &OptNotFiledNoExt};
}

StatusChoice frmStatusOfReturns::ChosenStatus() {
  constexpr StatusChoice kChoices[] = {StatusChoice::Completed,   StatusChoice::NotCompleted,
                                       StatusChoice::Filed,       StatusChoice::ExtensionRequested,
                                       StatusChoice::NoExtension, StatusChoice::NotFiledNoExtension};
  const std::vector<OptionButton*> options = StatusOptions();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i]->Value()) return kChoices[i];
  }
  return StatusChoice::None;
}

std::vector<ReturnStatus> frmStatusOfReturns::GridRows() const {
  std::vector<ReturnStatus> rows;
  const Grid& g = grdStatusofReturns;
  for (int row = 1; row <= g.MaxRows(); ++row) {
    ReturnStatus& status = rows.emplace_back();
    for (int col = 1; col <= kColumnCount; ++col) status.*kColumns[col - 1].field = g.GetText(col, row);
  }
  return rows;
}

// ---- Reading the returns ----

// The report reads only what the picker lists; without the picker there is nothing to read.
void frmStatusOfReturns::Form_Load() {
  if (!program.Windows().IsWindowLoaded("frmReturnsCompleted")) return;
  const frmReturnsCompleted& picker = frmReturnsCompleted::Of(program);
  readFolder_ = picker.flsFileList.Path();
  ReadReturnsIntoGrid(picker.ListedFiles());
  ZOrder(0);
}

// Each file is opened as the open return, its five values copied into the next row and the return
// cleared again, its unloaded windows destroyed. A changed return is offered for saving before the first file; a Cancel
// there reads nothing. A file that does not load is reported by the open and gets no row.
void frmStatusOfReturns::ReadReturnsIntoGrid(const std::vector<std::string>& files) {
  if (files.empty() || !program.MakeNew()) return;
  grdStatusofReturns.SetMaxRows(std::max(kGridRows, static_cast<int>(files.size())));
  const bool batchImport = program.Return().BatchImportActive;
  // Each file opened goes first in the recent files; the preferences file is written once, when
  // the last file has been read.
  platform::ini::PreferencesFile::Hold recentFiles(program.Preferences());
  int row = 1;
  for (const std::string& path : files) {
    program.Return().BatchImportActive = true;
    const bool loaded = program.OpenReturnFile(path);
    program.Return().BatchImportActive = batchImport;
    if (loaded) FillRow(row++, StatusOfOpenReturn(program));
    program.ClearReturn(false);
    program.Return().CurrentReturnPath.clear();
    program.SetMainCaption(ReportCaption());
    // The windows the clearing unloaded (the letter editors among them) go now, not when the
    // whole report has been read: memory stays that of one return however many files are read.
    program.ui().CollectUnloaded();
  }
}

void frmStatusOfReturns::FillRow(int row, const ReturnStatus& status) {
  for (int col = 1; col <= kColumnCount; ++col) grdStatusofReturns.SetText(col, row, status.*kColumns[col - 1].field);
}

// ---- The options ----

void frmStatusOfReturns::OptPrintSelected_Click() {
  for (OptionButton* option : StatusOptions()) {
    option->SetEnabled(true);
    option->SetValue(false);
  }
}

void frmStatusOfReturns::OptPrintAll_Click() {
  OptPrintSelected.SetEnabled(true);
  OptPrintSelected.SetValue(false);
  for (OptionButton* option : StatusOptions()) {
    option->SetEnabled(false);
    option->SetValue(false);
  }
}

// ---- Setup and printing ----

// The set-up dialog is where the list's printer is chosen: it offers the machine's printers above
// the PDF file target, and the printer chosen there gets the list's PDF files. The folder chosen is
// remembered for every print.
void frmStatusOfReturns::Command2_Click() {
  platform::RunIgnoringErrors([&] {
    CMDialog1.Flags = kPrinterSetupStyle;
    CMDialog1.Min = CMDialog1.Max = CMDialog1.Copies = 0;
    CMDialog1.FromPage = CMDialog1.ToPage = 0;
    CMDialog1.CancelError = true;
    CMDialog1.PrinterFolder = PrintFolder();
    OfferPrinters(CMDialog1);
  });
  bool chosen = false;
  platform::RunIgnoringErrors([&] {
    program.dialogs().ShowPrinterSetup(CMDialog1);
    chosen = true;
  });
  if (chosen) RememberPrintFolder(program, CMDialog1.PrinterFolder);
}

bool frmStatusOfReturns::PrintCopy(const CopyTarget& copy, int number, const std::vector<ReturnStatus>& rows) {
  printing::frmPrintMsg& status = printing::frmPrintMsg::Of(program);
  status.Show(vbModeless);
  status.Refresh();
  status.Append("Printing Copy " + std::to_string(number) + ": Corporate Status of Returns" + kCrLf);
  if (!copy.fileName.empty()) status.Append("Printing to " + copy.fileName + kCrLf);
  return DrawStatusList(*copy.target, rows, ChosenStatus(), OptPrintAll.Value(), [this] {
    program.ui().DoEvents();
    return printing::frmPrintMsg::Of(program).PrintCancelRequested;
  });
}

bool frmStatusOfReturns::PrintReport(const CopyTargetFor& copyTarget) {
  program.ui().Screen().SetMousePointer(vbArrow);
  const int copies = printing::CopiesOf(platform::vb::Val(TxtCopies.Text()));
  if (copies > printing::kMaxCopies) {
    printing::CopiesAllowed(program, copies);  // says why nothing is printed
    return false;
  }
  const std::vector<ReturnStatus> rows = GridRows();
  bool completed = true;
  for (int c = 1; c <= copies && completed; ++c) {
    completed = PrintCopy(copyTarget(c), c, rows);
    if (completed) program.ui().DoEvents();
  }
  if (program.Windows().IsWindowLoaded("frmPrintMsg")) program.Windows().UnloadWindow("frmPrintMsg");
  program.ui().Screen().SetMousePointer(vbArrow);
  return completed;
}

// The list prints into PDF files in the print folder, one per copy, each named in the log and, once
// all are printed, in a message. With a printer chosen in the set-up dialog, every file written goes
// on to it (a copy finished before a Cancel or a failure too, as a printer would have had it). A file
// that cannot be written ends the printing with a report.
void frmStatusOfReturns::CmdPrintStatusReport_Click() {
  const std::string chosenPrinter = CMDialog1.PrinterName;
  const pp::VirtualPrinter printer;
  std::vector<std::unique_ptr<pp::PdfTarget>> targets;
  bool completed = false;
  std::optional<platform::RuntimeError> failure;
  try {
    completed = PrintReport([&](int copy) {
      const std::filesystem::path file = printing::ChoosePdfPath(program, PrintFolder(), CopyStem(copy));
      targets.push_back(std::make_unique<pp::PdfTarget>(printer, file));
      return CopyTarget{targets.back().get(), PrintDestination(chosenPrinter, file)};
    });
  } catch (const platform::RuntimeError& e) {
    failure = e;
  }
  const std::string written = HandOverCopies(program, targets, chosenPrinter);
  if (failure) return ReportPrintFailure(program, *failure);
  if (completed && !written.empty()) {
    program.ui().MsgBox("The list was printed to" + written, vbInformation, kReportTitle);
  }
}

std::string frmStatusOfReturns::PrintFolder() const {
  std::string folder = RememberedPrintFolder(program);
  if (!folder.empty()) return folder;
  if (!readFolder_.empty() && std::filesystem::is_directory(readFolder_)) return readFolder_;
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

void frmStatusOfReturns::Command1_Click() { UnloadForm(); }

}  // namespace varno::batch
