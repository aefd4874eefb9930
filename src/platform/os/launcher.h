#pragma once
// Starting other programs, web pages and documents. Programs are started with an argument vector,
// never through a shell; web pages and documents go to the desktop's opener ("xdg-open").
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// The desktop's opener of web pages and documents, and the Debian package that brings it.
inline constexpr std::string_view kDesktopOpener = "xdg-open";
inline constexpr std::string_view kDesktopOpenerPackage = "xdg-utils";

// True when `program` names an executable file in one of the folders of `searchPath` (folders
// separated by ":"; an empty entry is the current folder, as for the shell).
bool FoundOnSearchPath(std::string_view program, std::string_view searchPath);

// True for an "http://" or "https://" address (scheme in any letter case) with something after
// the "//" and no control characters. Every other address is refused by the launchers.
bool IsWebAddress(std::string_view url);

// What became of a page handed to the desktop's opener. The opener hands the page to the browser
// and ends; its exit status says whether that worked.
struct OpenOutcome {
  enum class Kind {
    kOpened,      // the opener ended with status 0, or still runs (it waits for the browser)
    kNotStarted,  // refused, missing file, or the opener could not be started
    kFailed,      // the opener ended with a non-zero status
  };
  Kind kind = Kind::kNotStarted;
  // kFailed: the opener's exit status; 128 + the signal's number when a signal ended it.
  int exitStatus = 0;

  explicit operator bool() const { return kind == Kind::kOpened; }
  static OpenOutcome Opened() { return {Kind::kOpened, 0}; }
  static OpenOutcome NotStarted() { return {Kind::kNotStarted, 0}; }
  static OpenOutcome Failed(int status) { return {Kind::kFailed, status}; }
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program with the arguments; true when it started.
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& args) = 0;
  // Opens a web address in the default browser; not started for an address that is not http or
  // https.
  virtual OpenOutcome OpenUrl(const std::string& url) = 0;
  // Opens a document (a help file) with its associated program; not started when the file is
  // missing.
  virtual OpenOutcome OpenDocument(const std::string& path) = 0;
  // Whether the desktop's opener can be started at all; when it cannot, every OpenUrl and
  // OpenDocument fails, and the person must install it.
  virtual bool OpenerAvailable() const = 0;
};

// The real launcher: posix_spawn. Standard input of a started program is /dev/null and it runs in
// its own process group, so it neither reads the console nor receives its interrupts.
//
// The opener is waited for, at most `openerWait`: it normally ends as soon as the browser has the
// page, and its status tells a failure. One that still runs then (it waits for a browser it
// started) counts as opened and is reaped later; the program never waits longer than that.
class SpawnLauncher : public Launcher {
 public:
  static constexpr std::chrono::milliseconds kOpenerWait{3000};

  explicit SpawnLauncher(std::chrono::milliseconds openerWait = kOpenerWait) : openerWait_(openerWait) {}
  SpawnLauncher(const SpawnLauncher&) = delete;
  SpawnLauncher& operator=(const SpawnLauncher&) = delete;
  ~SpawnLauncher() override;

  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  OpenOutcome OpenUrl(const std::string& url) override;
  OpenOutcome OpenDocument(const std::string& path) override;
  // Looks for the opener along PATH, where posix_spawnp looks for it.
  bool OpenerAvailable() const override;

 private:
  // The started program's process id; 0 when it did not start.
  pid_t Spawn(const std::string& program, const std::vector<std::string>& args);
  OpenOutcome RunOpener(const std::string& target);
  void ReapFinished();

  std::chrono::milliseconds openerWait_;
  std::vector<pid_t> children_;
};

// One launch asked of a RecordingLauncher.
struct LaunchRecord {
  enum class Kind { kProgram, kUrl, kDocument };
  Kind kind;
  std::string target;             // program path, address or document path
  std::vector<std::string> args;  // programs only
  bool refused;                   // an address that is not http or https
};

// Headless runs and tests: records every launch and answers the configured result (a refused
// address is never started). A page is opened when the result is true and the opener's configured
// exit status is 0.
class RecordingLauncher : public Launcher {
 public:
  explicit RecordingLauncher(bool result = true) : result_(result) {}

  void SetResult(bool result) { result_ = result; }
  void SetOpenerAvailable(bool available) { openerAvailable_ = available; }
  void SetOpenerStatus(int status) { openerStatus_ = status; }
  const std::vector<LaunchRecord>& Launches() const { return launches_; }
  void Clear() { launches_.clear(); }

  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  OpenOutcome OpenUrl(const std::string& url) override;
  OpenOutcome OpenDocument(const std::string& path) override;
  bool OpenerAvailable() const override { return openerAvailable_; }

 private:
  OpenOutcome OpenerOutcome() const;

  bool result_;
  bool openerAvailable_ = true;
  int openerStatus_ = 0;
  std::vector<LaunchRecord> launches_;
};

}  // namespace platform::os
