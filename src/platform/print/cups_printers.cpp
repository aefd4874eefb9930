// The machine's printers through libcups, opened the first time the printers are wanted.
#include "platform/print/cups_printers.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace platform::print {

namespace {

// libcups brings some thirty libraries with it (TLS, Kerberos, service discovery, the system bus):
// linked, they would be mapped at every start of the programs, though most runs never reach a
// printer. It is opened by its ABI name (that of the headers) and stays open for the process; a
// process that links libcups itself (the tests) gets the same copy, with its chosen scheduler.
constexpr const char* kCupsLibrary = "libcups.so.2";

// The libcups calls made here.
// clang-format off
#define VARNO_CUPS_CALLS(CALL) \
  CALL(cupsServer) CALL(cupsEncryption) CALL(ippPort) CALL(httpConnect2) \
  CALL(httpClose) CALL(ippNewRequest) CALL(ippAddString) CALL(ippDelete) \
  CALL(ippFindAttribute) CALL(ippFindNextAttribute) CALL(ippGetString) CALL(cupsDoRequest) \
  CALL(cupsLastErrorString) CALL(cupsAddOption) CALL(cupsFreeOptions) CALL(cupsCreateJob) \
  CALL(cupsStartDocument) CALL(cupsWriteRequestData) CALL(cupsFinishDocument) CALL(cupsCancelJob2) \
  CALL(ippGetInteger) CALL(httpAssembleURI)
// clang-format on

struct CupsCalls {
// Each call's pointer type gets a name of its own, so the member's name stands alone after it.
#define VARNO_CUPS_MEMBER(name)            \
  using name##Pointer = decltype(&::name); \
  name##Pointer name = nullptr;
  VARNO_CUPS_CALLS(VARNO_CUPS_MEMBER)
#undef VARNO_CUPS_MEMBER
};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// Null when libcups is not there (or lacks a call): then, as when no scheduler answers, there are
// no printers and no job is sent.
std::unique_ptr<const CupsCalls> OpenCups() {
  void* library = ::dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto calls = std::make_unique<CupsCalls>();
  bool found = true;
#define VARNO_CUPS_FIND(name) found = Find(library, #name, calls->name) && found;
  VARNO_CUPS_CALLS(VARNO_CUPS_FIND)
#undef VARNO_CUPS_FIND
  if (!found) return nullptr;
  return calls;
}

const CupsCalls* Cups() {
  static const std::unique_ptr<const CupsCalls> calls = OpenCups();
  return calls.get();
}

// How long a connection to the scheduler may take before the printers count as absent.
constexpr int kConnectMilliseconds = 5000;

struct HttpClose {
  void operator()(http_t* http) const { Cups()->httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct IppDelete {
  void operator()(ipp_t* ipp) const { Cups()->ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// A connection of its own with a bounded wait, so that a scheduler that is not there costs
// the printer dialog at most a few seconds.
// Every other call here follows a connection, so libcups is open by then.
Connection ConnectToScheduler() {
  const CupsCalls* cups = Cups();
  if (cups == nullptr) return nullptr;
  return Connection(cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr, AF_UNSPEC, cups->cupsEncryption(),
                                       1, kConnectMilliseconds, nullptr));
}

struct JobOptions {
  int count = 0;
  cups_option_t* options = nullptr;
  JobOptions() = default;
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;
  ~JobOptions() { Cups()->cupsFreeOptions(count, options); }
  void Add(const char* name, const std::string& value) {
    count = Cups()->cupsAddOption(name, value.c_str(), count, &options);
  }
};

// IPP orientation-requested: 3 portrait, 4 landscape.
std::string OrientationRequested(int orientation) { return orientation == vbPRORLandscape ? "4" : "3"; }

std::string LastError(const char* fallback) {
  const char* text = Cups()->cupsLastErrorString();
  return text != nullptr && *text != '\0' ? text : fallback;
}

// Why the scheduler would not create the job. libcups words a printer that is not there as a
// missing file, so that case is named plainly.
std::string RefusalReason(const std::string& printer) {
  std::string reason = LastError("The printer did not accept the job.");
  const std::vector<std::string> printers = CupsPrinterNames();
  if (std::find(printers.begin(), printers.end(), printer) == printers.end()) {
    return "There is no printer named " + printer + ".";
  }
  return reason;
}

// Streams the file as the job's one document; true when the scheduler took it whole.
bool SendDocument(http_t* http, const std::string& printer, int jobId, std::istream& in, const std::string& title) {
  const http_status_t started =
      Cups()->cupsStartDocument(http, printer.c_str(), jobId, title.c_str(), CUPS_FORMAT_PDF, 1);
  if (started != HTTP_STATUS_CONTINUE) return false;
  char buffer[16384];
  bool written = true;
  while (written && in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    if (got > 0) written = Cups()->cupsWriteRequestData(http, buffer, static_cast<size_t>(got)) == HTTP_STATUS_CONTINUE;
  }
  const bool finished = Cups()->cupsFinishDocument(http, printer.c_str()) <= IPP_STATUS_OK_CONFLICTING;
  return written && !in.bad() && finished;
}

// One enum attribute of the answer to a Get-...-Attributes request; 0 when the scheduler does not
// say.
int EnumAttribute(http_t* http, ipp_t* request, const char* name) {
  Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, name);
  IppMessage response(Cups()->cupsDoRequest(http, request, "/"));  // frees the request
  if (!response) return 0;
  ipp_attribute_t* attr = Cups()->ippFindAttribute(response.get(), name, IPP_TAG_ENUM);
  return attr != nullptr ? Cups()->ippGetInteger(attr, 0) : 0;
}

// The printer's and the job's URIs as the scheduler names them, the printer's name encoded.
std::string SchedulerUri(const std::string& resource) {
  char uri[HTTP_MAX_URI];
  if (Cups()->httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, resource.c_str()) <
      HTTP_URI_STATUS_OK) {
    return {};
  }
  return uri;
}

int PrinterState(http_t* http, const std::string& printer) {
  ipp_t* request = Cups()->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const std::string uri = SchedulerUri("/printers/" + printer);
  Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  return EnumAttribute(http, request, "printer-state");
}

int JobState(http_t* http, int jobId) {
  ipp_t* request = Cups()->ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = SchedulerUri("/jobs/" + std::to_string(jobId));
  Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  return EnumAttribute(http, request, "job-state");
}

}  // namespace

bool CupsJobResult::WaitsOnPausedPrinter() const {
  const bool waiting = jobState == IPP_JSTATE_PENDING || jobState == IPP_JSTATE_HELD || jobState == IPP_JSTATE_STOPPED;
  return Accepted() && printerState == IPP_PSTATE_STOPPED && waiting;
}

std::vector<std::string> CupsPrinterNames() {
  std::vector<std::string> names;
  Connection http = ConnectToScheduler();
  if (!http) return names;
  ipp_t* request = Cups()->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  IppMessage response(Cups()->cupsDoRequest(http.get(), request, "/"));  // frees the request
  if (!response) return names;
  for (ipp_attribute_t* attr = Cups()->ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); attr != nullptr;
       attr = Cups()->ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
    if (const char* name = Cups()->ippGetString(attr, 0, nullptr)) names.emplace_back(name);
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
  const int jobId = Cups()->cupsCreateJob(http.get(), printer.c_str(), options.title.c_str(), job.count, job.options);
  if (jobId <= 0) {
    result.error = RefusalReason(printer);
    return result;
  }
  if (!SendDocument(http.get(), printer, jobId, in, options.title)) {
    result.error = LastError("The file could not be sent to the printer.");
    Cups()->cupsCancelJob2(http.get(), printer.c_str(), jobId, 0);
    return result;
  }
  result.jobId = jobId;
  // A paused printer takes the job into its queue and prints nothing until it is resumed.
  result.printerState = PrinterState(http.get(), printer);
  result.jobState = JobState(http.get(), jobId);
  return result;
}

}  // namespace platform::print
