#pragma once
// The machine's printers through the CUPS scheduler (libcups): the printers it has, and a PDF
// file handed to one of them as a job. The scheduler is the one libcups finds itself
// (CUPS_SERVER, client.conf, the local socket). Only libcups calls; no command is run.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/print/printtarget.h"

namespace platform::print {

// The scheduler's printers by name, in its order; empty when no scheduler answers or it has none.
std::vector<std::string> CupsPrinterNames();

struct CupsJobOptions {
  std::string title;  // the job's name in the printer's queue
  int copies = 1;
  int orientation = vbPRORPortrait;  // vbPRORPortrait or vbPRORLandscape
};

struct CupsJobResult {
  int jobId = 0;      // the scheduler's job number; 0 when the job was refused
  std::string error;  // why the job was refused, as the scheduler says it
  // The printer's and the job's state as the scheduler gives them once the job is sent (IPP
  // printer-state and job-state); 0 when it did not say.
  int printerState = 0;
  int jobState = 0;
  bool Accepted() const { return jobId > 0; }
  // The job waits in the queue of a paused (stopped) printer: nothing is printed until the
  // printer is resumed.
  bool WaitsOnPausedPrinter() const;
};

// Sends a PDF file to `printer` as one job with the options, and asks the scheduler for the
// printer's and the job's state afterwards; the scheduler copies the file, so it may be removed
// once this returns.
CupsJobResult SubmitPdfToPrinter(const std::string& printer, const std::filesystem::path& pdf,
                                 const CupsJobOptions& options);

}  // namespace platform::print
