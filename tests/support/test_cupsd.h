#pragma once
// A CUPS scheduler of a test's own: cupsd started from the Debian package with its configuration,
// spool and logs in a temporary folder, listening only on a local socket in that folder, with
// printers whose device is a file there. libcups in the test process is pointed at it
// (CUPS_SERVER and cupsSetServer) while it runs; it is stopped by its process id at the end.
// Programs are started with an argument vector, never through a shell.
//
// A printer added with AddPdfPrinter receives what the PDF filter of cups-filters makes of a job:
// a PDF with the copies laid out as pages and the orientation applied.
#include <cups/cups.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace varno::testing {

namespace cupsd_detail {

inline std::vector<char*> ArgvOf(std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A PPD whose printer takes the PDF that the pdftopdf filter makes (copies and orientation done).
constexpr const char* kPdfPrinterPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "FILEPDF.PPD"
*Manufacturer: "Test"
*Product: "(File PDF)"
*ModelName: "File PDF"
*ShortNickName: "File PDF"
*NickName: "File PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsManualCopies: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
)PPD";

}  // namespace cupsd_detail

// Runs a program with its arguments and waits for it; returns its standard output (standard error
// goes with it). `exitStatus` gets the exit status, -1 when it could not run or was killed.
inline std::string RunProgram(std::vector<std::string> args, int* exitStatus = nullptr) {
  if (exitStatus != nullptr) *exitStatus = -1;
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv = cupsd_detail::ArgvOf(args);
  pid_t pid = 0;
  const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while (failed == 0 && (n = ::read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  if (failed != 0) return out;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (exitStatus != nullptr && WIFEXITED(status)) *exitStatus = WEXITSTATUS(status);
  return out;
}

// What a PDF holds, as poppler's tools read it: its pages, each page's sheet ("612 x 792", the
// media box) with the rotation a viewer applies, and its text.
struct PdfContent {
  int pages = 0;
  std::vector<std::string> sheets;
  std::vector<int> rotations;
  std::string text;
  std::string info;  // pdfinfo's report, for failure messages
};

inline PdfContent ReadPdf(const std::filesystem::path& pdf) {
  PdfContent content;
  content.info = RunProgram({"/usr/bin/pdfinfo", "-f", "1", "-l", "999", pdf.string()});
  std::istringstream lines(content.info);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first, what;
    words >> first;
    int number = 0;
    if (first == "Pages:") {
      words >> content.pages;
    } else if (first == "Page" && words >> number >> what && what == "size:") {
      std::string width, times, height;
      words >> width >> times >> height;
      content.sheets.push_back(width.append(" x ").append(height));
    } else if (first == "Page" && what == "rot:") {
      int rotation = 0;
      words >> rotation;
      content.rotations.push_back(rotation);
    }
  }
  content.text = RunProgram({"/usr/bin/pdftotext", pdf.string(), "-"});
  return content;
}

// How often `word` occurs in `text`.
inline int Occurrences(const std::string& text, const std::string& word) {
  int count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
  return count;
}

class TestScheduler {
 public:
  static constexpr const char* kCupsd = "/usr/sbin/cupsd";

  // Starts the scheduler and waits until its socket answers; on failure SkipReason() says why.
  TestScheduler() {
    if (::access(kCupsd, X_OK) != 0) {
      skipReason_ = "cupsd is not installed (Debian package cups)";
      return;
    }
    char tmpl[] = "/tmp/varno-cupsd.XXXXXX";
    if (::mkdtemp(tmpl) == nullptr) {
      skipReason_ = "no temporary folder for cupsd";
      return;
    }
    folder_ = tmpl;
    socket_ = (folder_ / "cups.sock").string();
    WriteConfiguration();
    Spawn();
    if (pid_ > 0) WaitUntilListening();
    if (skipReason_.empty()) PointLibcupsHere();
  }

  ~TestScheduler() {
    Stop();
    if (pointed_) {
      cupsSetServer(nullptr);
      if (hadServerEnv_) ::setenv("CUPS_SERVER", savedServerEnv_.c_str(), 1);
      else ::unsetenv("CUPS_SERVER");
    }
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

  TestScheduler(const TestScheduler&) = delete;
  TestScheduler& operator=(const TestScheduler&) = delete;

  // Empty when the scheduler runs; otherwise why it could not.
  const std::string& SkipReason() const { return skipReason_; }
  const std::filesystem::path& Folder() const { return folder_; }
  const std::string& Socket() const { return socket_; }
  pid_t Pid() const { return pid_; }

  // Adds an enabled printer whose device writes each job to `output`; the lpadmin output on failure.
  std::string AddPdfPrinter(const std::string& name, const std::filesystem::path& output) {
    const std::filesystem::path ppd = folder_ / "file-pdf.ppd";
    std::ofstream(ppd) << cupsd_detail::kPdfPrinterPpd;
    int status = -1;
    std::string out = RunProgram({"/usr/sbin/lpadmin", "-h", socket_, "-p", name, "-E", "-v",
                                  "file://" + output.string(), "-P", ppd.string()},
                                 &status);
    return status == 0 ? std::string() : "lpadmin failed: " + out;
  }

  // Makes the printer refuse new jobs; the command's output on failure.
  std::string RejectJobs(const std::string& name) {
    int status = -1;
    std::string out = RunProgram({"/usr/sbin/cupsreject", "-h", socket_, "-r", "closed for the test", name}, &status);
    return status == 0 ? std::string() : "cupsreject failed: " + out;
  }

  // Pauses (stops) the printer: it takes jobs into its queue and prints none until it is resumed;
  // the command's output on failure.
  std::string PausePrinter(const std::string& name) {
    int status = -1;
    std::string out = RunProgram({"/usr/sbin/cupsdisable", "-h", socket_, "-r", "paused for the test", name}, &status);
    return status == 0 ? std::string() : "cupsdisable failed: " + out;
  }

  // The job's state as the scheduler gives it (IPP job-state), 0 when it does not answer.
  int JobState(int jobId) {
    http_t* http = httpConnect2(socket_.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (http == nullptr) return 0;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    ipp_t* response = cupsDoRequest(http, request, "/");
    int state = 0;
    if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) state = ippGetInteger(attr, 0);
    ippDelete(response);
    httpClose(http);
    return state;
  }

  // Waits until the job has ended; its final state (IPP_JSTATE_COMPLETED when printed), or 0 when
  // it did not end within the wait.
  int WaitForJob(int jobId, std::chrono::seconds wait = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
      const int state = JobState(jobId);
      if (state >= IPP_JSTATE_STOPPED) return state;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }

  // The scheduler's log, for failure messages.
  std::string ErrorLog() const { return cupsd_detail::ReadFile(folder_ / "error_log"); }

 private:
  void WriteConfiguration() {
    const std::string f = folder_.string();
    std::ofstream(folder_ / "cupsd.conf") << "Listen " << socket_ << "\n"
                                          << "LogLevel info\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                                          << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                          << "</Policy>\n";
    std::ofstream(folder_ / "cups-files.conf")
        << "FileDevice Yes\nServerRoot " << f << "\nRequestRoot " << f << "/spool\nTempDir " << f
        << "/spool/tmp\nCacheDir " << f << "/cache\nStateDir " << f << "/state\nErrorLog " << f
        << "/error_log\nAccessLog " << f << "/access_log\nPageLog " << f << "/page_log\n";
    for (const char* sub : {"spool", "spool/tmp", "cache", "state"}) std::filesystem::create_directories(folder_ / sub);
  }

  void Spawn() {
    std::vector<std::string> args = {
        kCupsd, "-f", "-c", (folder_ / "cupsd.conf").string(), "-s", (folder_ / "cups-files.conf").string()};
    std::vector<char*> argv = cupsd_detail::ArgvOf(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (folder_ / "cupsd.out").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, kCupsd, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      skipReason_ = "cupsd could not be started";
      return;
    }
    pid_ = pid;
  }

  void WaitUntilListening() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        skipReason_ = "cupsd could not start here: " + cupsd_detail::ReadFile(folder_ / "cupsd.out") + ErrorLog();
        return;
      }
      if (http_t* http = httpConnect2(socket_.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 500, nullptr)) {
        httpClose(http);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    skipReason_ = "cupsd did not listen on its socket within 15 s";
  }

  void PointLibcupsHere() {
    if (const char* env = std::getenv("CUPS_SERVER")) {
      hadServerEnv_ = true;
      savedServerEnv_ = env;
    }
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str());
    pointed_ = true;
  }

  // Stops the scheduler this object started, by its process id.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = 0;
  }

  std::filesystem::path folder_;
  std::string socket_;
  std::string skipReason_;
  pid_t pid_ = 0;
  bool pointed_ = false;
  bool hadServerEnv_ = false;
  std::string savedServerEnv_;
};

}  // namespace varno::testing
