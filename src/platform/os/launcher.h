#pragma once
// Starting other programs, web pages and documents. Programs are started with an argument vector,
// never through a shell; web pages and documents go to the desktop's opener ("xdg-open").
#include <sys/types.h>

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

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program with the arguments; true when it started.
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& args) = 0;
  // Opens a web address in the default browser; false for an address that is not http or https.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Opens a document (a help file) with its associated program; false when the file is missing.
  virtual bool OpenDocument(const std::string& path) = 0;
  // Whether the desktop's opener can be started at all; when it cannot, every OpenUrl and
  // OpenDocument fails, and the person must install it.
  virtual bool OpenerAvailable() const = 0;
};

// The real launcher: posix_spawn. Standard input of a started program is /dev/null and it runs in
// its own process group, so it neither reads the console nor receives its interrupts.
class SpawnLauncher : public Launcher {
 public:
  SpawnLauncher() = default;
  SpawnLauncher(const SpawnLauncher&) = delete;
  SpawnLauncher& operator=(const SpawnLauncher&) = delete;
  ~SpawnLauncher() override;

  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  bool OpenUrl(const std::string& url) override;
  bool OpenDocument(const std::string& path) override;
  // Looks for the opener along PATH, where posix_spawnp looks for it.
  bool OpenerAvailable() const override;

 private:
  bool Spawn(const std::string& program, const std::vector<std::string>& args);
  void ReapFinished();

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
// address always answers false).
class RecordingLauncher : public Launcher {
 public:
  explicit RecordingLauncher(bool result = true) : result_(result) {}

  void SetResult(bool result) { result_ = result; }
  void SetOpenerAvailable(bool available) { openerAvailable_ = available; }
  const std::vector<LaunchRecord>& Launches() const { return launches_; }
  void Clear() { launches_.clear(); }

  bool StartProgram(const std::string& path, const std::vector<std::string>& args) override;
  bool OpenUrl(const std::string& url) override;
  bool OpenDocument(const std::string& path) override;
  bool OpenerAvailable() const override { return openerAvailable_; }

 private:
  bool result_;
  bool openerAvailable_ = true;
  std::vector<LaunchRecord> launches_;
};

}  // namespace platform::os
