#pragma once
// The way from a printed PDF file to a printer of the machine, shared by everything that prints
// (the print job, the letter editor, the status report) in both editions: the printer dialog offers
// the scheduler's printers above the PDF file target and proposes the remembered print folder, and
// a PDF file printed for a printer is sent there.
#include <filesystem>
#include <string>

#include "platform/ui/dialogs.h"

namespace varno {

class Program;

// Fills the printer dialog's list with the machine's printers; a printer chosen earlier that is
// no longer there is forgotten, so that the PDF file target is proposed instead.
void OfferPrinters(platform::ui::CommonDialogState& dialog);

// The folder last chosen in a printer dialog, as the preferences file remembers it; empty when
// none is remembered or it is no longer a folder.
std::string RememberedPrintFolder(Program& program);
// Remembers the folder chosen in a printer dialog (an empty folder is not remembered).
void RememberPrintFolder(Program& program, const std::string& folder);
// The folder a printer dialog proposes for the PDF files: the remembered one, else the open
// return's folder, else the current folder.
std::string ProposedPrintFolder(Program& program);

// What a log names as the place the pages go: the PDF file, or the printer and the file.
std::string PrintDestination(const std::string& printer, const std::filesystem::path& pdf);

// What became of a PDF file handed to a printer.
struct PrinterHandoff {
  bool printing = false;  // the printer took the job and is not paused
  // Printing: where the pages went ("printer NAME (job N); the PDF file is FILE"). Otherwise what
  // happened, for a message: the printer refused the job (with its reason) or the job waits on
  // the paused printer; the PDF file is kept in both cases.
  std::string text;
};
PrinterHandoff HandToPrinter(const std::string& printer, const std::filesystem::path& pdf);

// Sends a written PDF file to the printer. Returns where the pages went, for the end of the print.
// A printer that refuses the job, or a paused printer whose queue keeps it, is reported in a
// message box titled `title`, and the file is kept.
std::string SendToPrinter(Program& program, const std::string& printer, const std::filesystem::path& pdf,
                          const std::string& title);

}  // namespace varno
