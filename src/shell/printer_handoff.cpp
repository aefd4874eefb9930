// The way from a printed PDF file to a printer of the machine.
#include "shell/printer_handoff.h"

#include <algorithm>

#include "platform/print/cups_printers.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

namespace {

// Where the folder chosen in a printer dialog is remembered.
std::string PrintSection() { return "PELVAR" + YearText(); }
constexpr const char* kPrintFolderKey = "PRINT FOLDER";

}  // namespace

void OfferPrinters(platform::ui::CommonDialogState& dialog) {
  dialog.Printers = platform::print::CupsPrinterNames();
  if (std::find(dialog.Printers.begin(), dialog.Printers.end(), dialog.PrinterName) == dialog.Printers.end()) {
    dialog.PrinterName.clear();
  }
}

std::string RememberedPrintFolder(Program& program) {
  std::string folder;
  std::error_code ec;
  if (program.ReadIniPath(PrintSection(), kPrintFolderKey, folder) > 0 && std::filesystem::is_directory(folder, ec)) {
    return folder;
  }
  return {};
}

void RememberPrintFolder(Program& program, const std::string& folder) {
  if (!folder.empty()) program.WriteIniValue(PrintSection(), kPrintFolderKey, folder);
}

std::string ProposedPrintFolder(Program& program) {
  std::string folder = RememberedPrintFolder(program);
  if (!folder.empty()) return folder;
  std::error_code ec;
  if (!program.Return().CurrentReturnPath.empty()) {
    const auto parent = std::filesystem::path(program.Return().CurrentReturnPath).parent_path();
    if (!parent.empty() && std::filesystem::is_directory(parent, ec)) return parent.string();
  }
  return std::filesystem::current_path(ec).string();
}

std::string PrintDestination(const std::string& printer, const std::filesystem::path& pdf) {
  if (printer.empty()) return pdf.string();
  return "printer " + printer + " (" + pdf.string() + ")";
}

PrinterHandoff HandToPrinter(const std::string& printer, const std::filesystem::path& pdf) {
  // Every copy is already in the file (each print makes its copies itself), and each page carries
  // its own orientation, so the printer is asked for one copy laid out as the pages lie.
  platform::print::CupsJobOptions options;
  options.title = pdf.filename().string();
  options.copies = 1;
  options.orientation = platform::print::vbPRORPortrait;
  const platform::print::CupsJobResult result = platform::print::SubmitPdfToPrinter(printer, pdf, options);
  const std::string kept = "\r\nThe pages were kept in " + pdf.string();
  if (!result.Accepted()) return {false, "The printer " + printer + " refused the job: " + result.error + kept};
  const std::string job = "job " + std::to_string(result.jobId);
  if (result.WaitsOnPausedPrinter()) {
    return {false, "The printer " + printer + " is paused: " + job +
                       " waits in its queue and prints when the printer is resumed." + kept};
  }
  return {true, "printer " + printer + " (" + job + "); the PDF file is " + pdf.string()};
}

std::string SendToPrinter(Program& program, const std::string& printer, const std::filesystem::path& pdf,
                          const std::string& title) {
  const PrinterHandoff handoff = HandToPrinter(printer, pdf);
  if (handoff.printing) return handoff.text;
  program.ui().MsgBox(handoff.text, platform::ui::vbExclamation, title);
  return pdf.string();
}

}  // namespace varno
