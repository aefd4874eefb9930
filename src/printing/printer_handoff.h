#pragma once
// The print job's way to a printer of the machine: the printer dialog offers the scheduler's
// printers above the PDF file target, and a job printed for a printer sends its PDF file there.
#include <filesystem>
#include <string>

#include "platform/ui/dialogs.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// Fills the printer dialog's list with the machine's printers; a printer chosen earlier that is
// no longer there is forgotten, so that the PDF file target is proposed instead.
void OfferPrinters(platform::ui::CommonDialogState& dialog);

// What the job's log names as the place its pages go: the PDF file, or the printer and the file.
std::string PrintDestination(const std::string& printer, const std::filesystem::path& pdf);

// Sends the job's PDF file to the printer. Returns where the pages went, for the end of the job.
// A printer that refuses the job is reported in a message box with its reason, and the file is kept.
std::string SendToPrinter(Program& program, const std::string& printer, const std::filesystem::path& pdf);

}  // namespace varno::printing
