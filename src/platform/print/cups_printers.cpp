// The machine's printers through libcups.
#include "platform/print/cups_printers.h"

#include <cups/cups.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace platform::print {

namespace {

// How long a connection to the scheduler may take before the printers count as absent.
constexpr int kConnectMilliseconds = 5000;

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// A connection of its own with a bounded wait, so that a scheduler that is not there costs
// the printer dialog at most a few seconds.
Connection ConnectToScheduler() {
  return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 kConnectMilliseconds, nullptr));
}

struct JobOptions {
  int count = 0;
  cups_option_t* options = nullptr;
  JobOptions() = default;
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;
  ~JobOptions() { cupsFreeOptions(count, options); }
  void Add(const char* name, const std::string& value) { count = cupsAddOption(name, value.c_str(), count, &options); }
};

// IPP orientation-requested: 3 portrait, 4 landscape.
std::string OrientationRequested(int orientation) { return orientation == vbPRORLandscape ? "4" : "3"; }

std::string LastError(const char* fallback) {
  const char* text = cupsLastErrorString();
  return text != nullptr && *text != '\0' ? text : fallback;
}

// Why the scheduler would not create the job. libcups words a printer that is not there as a
// missing file, so that case is named plainly.
std::string RefusalReason(const std::string& printer) {
  const std::string reason = LastError("The printer did not accept the job.");
  const std::vector<std::string> printers = CupsPrinterNames();
  if (std::find(printers.begin(), printers.end(), printer) == printers.end()) {
    return "There is no printer named " + printer + ".";
  }
  return reason;
}

// Streams the file as the job's one document; true when the scheduler took it whole.
bool SendDocument(http_t* http, const std::string& printer, int jobId, std::istream& in, const std::string& title) {
  if (cupsStartDocument(http, printer.c_str(), jobId, title.c_str(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
    return false;
  }
  char buffer[16384];
  bool written = true;
  while (written && in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    if (got > 0) written = cupsWriteRequestData(http, buffer, static_cast<size_t>(got)) == HTTP_STATUS_CONTINUE;
  }
  const bool finished = cupsFinishDocument(http, printer.c_str()) <= IPP_STATUS_OK_CONFLICTING;
  return written && !in.bad() && finished;
}

}  // namespace

std::vector<std::string> CupsPrinterNames() {
  std::vector<std::string> names;
  Connection http = ConnectToScheduler();
  if (!http) return names;
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  IppMessage response(cupsDoRequest(http.get(), request, "/"));  // frees the request
  if (!response) return names;
  for (ipp_attribute_t* attr = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); attr != nullptr;
       attr = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
    if (const char* name = ippGetString(attr, 0, nullptr)) names.emplace_back(name);
  }
  return names;
}

CupsJobResult SubmitPdfToPrinter(const std::string& printer, const std::filesystem::path& pdf,
                                 const CupsJobOptions& options) {
  CupsJobResult result;
  std::ifstream in(pdf, std::ios::binary);
  if (!in) {
    result.error = "The file " + pdf.string() + " could not be read.";
    return result;
  }
  Connection http = ConnectToScheduler();
  if (!http) {
    result.error = "The printing system (CUPS) does not answer.";
    return result;
  }
  JobOptions job;
  job.Add("copies", std::to_string(options.copies < 1 ? 1 : options.copies));
  job.Add("orientation-requested", OrientationRequested(options.orientation));
  const int jobId = cupsCreateJob(http.get(), printer.c_str(), options.title.c_str(), job.count, job.options);
  if (jobId <= 0) {
    result.error = RefusalReason(printer);
    return result;
  }
  if (!SendDocument(http.get(), printer, jobId, in, options.title)) {
    result.error = LastError("The file could not be sent to the printer.");
    cupsCancelJob2(http.get(), printer.c_str(), jobId, 0);
    return result;
  }
  result.jobId = jobId;
  return result;
}

}  // namespace platform::print
