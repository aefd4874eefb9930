// The print job's way to a printer of the machine.
#include "printing/printer_handoff.h"

#include <algorithm>

#include "platform/print/cups_printers.h"
#include "shell/program.h"

namespace varno::printing {

void OfferPrinters(platform::ui::CommonDialogState& dialog) {
  dialog.Printers = platform::print::CupsPrinterNames();
  if (std::find(dialog.Printers.begin(), dialog.Printers.end(), dialog.PrinterName) == dialog.Printers.end()) {
    dialog.PrinterName.clear();
  }
}

std::string PrintDestination(const std::string& printer, const std::filesystem::path& pdf) {
  if (printer.empty()) return pdf.string();
  return "printer " + printer + " (" + pdf.string() + ")";
}

std::string SendToPrinter(Program& program, const std::string& printer, const std::filesystem::path& pdf) {
  // Every copy is already in the file (the job prints each copy's pages itself), and each page
  // carries its own orientation, so the printer is asked for one copy laid out as the pages lie.
  platform::print::CupsJobOptions options;
  options.title = pdf.filename().string();
  options.copies = 1;
  options.orientation = platform::print::vbPRORPortrait;
  const platform::print::CupsJobResult result = platform::print::SubmitPdfToPrinter(printer, pdf, options);
  if (!result.Accepted()) {
    program.ui().MsgBox("The printer " + printer + " refused the job: " + result.error + "\r\nThe pages were kept in " +
                            pdf.string(),
                        platform::ui::vbExclamation, "Print VARNO");
    return pdf.string();
  }
  return "printer " + printer + " (job " + std::to_string(result.jobId) + "); the PDF file is " + pdf.string();
}

}  // namespace varno::printing
