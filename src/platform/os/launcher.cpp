/*
 * Starts programs and hands web pages and documents to the desktop's opener, or only records such
 * requests. In SpawnLauncher each launch goes through Spawn, which notes the child in children_;
 * RunOpener then polls that child for its exit status, while StartProgram leaves it for later.
 * ReapFinished runs before each launch and on destruction, and collects ended children so that
 * they do not stay zombies. RecordingLauncher applies the same address check but answers from its
 * configured results.
 */
#include "platform/os/launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/os/folders.h"

namespace platform::os {
namespace {

// Folds the text only, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool FoundOnSearchPath(std::string_view program, std::string_view searchPath) {
  if (program.empty() || program.find('/') != std::string_view::npos) return false;
  std::size_t start = 0;
  // "<=" lets an empty last entry be tried: in "/bin:" the second round starts at 5, the size, and
  // looks in ".". The round after starts at 6 and ends the loop.
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string_view::npos) end = searchPath.size();
    std::string folder(searchPath.substr(start, end - start));
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + std::string(program);
    struct stat st {};
    // Folders usually carry the execute bit as well, so access alone would accept a folder of that
    // name.
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

bool IsWebAddress(std::string_view url) {
  size_t rest;
  if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else {
    return false;
  }
  if (url.size() == rest) return false;
  for (char c : url) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // character without the cast.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

SpawnLauncher::~SpawnLauncher() { ReapFinished(); }

void SpawnLauncher::ReapFinished() {
  std::vector<pid_t> running;
  for (pid_t pid : children_) {
    int status = 0;
    // Zero means still running. A reaped child and an error both drop the process id from the
    // list.
    if (::waitpid(pid, &status, WNOHANG) == 0) running.push_back(pid);
  }
  children_.swap(running);
}

pid_t SpawnLauncher::Spawn(const std::string& program, const std::vector<std::string>& args) {
  ReapFinished();
  if (program.empty()) return 0;
  std::vector<std::string> argvText;
  argvText.push_back(program);
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(argvText.size() + 1);
  // The pointers lead into argvText, which must stay unchanged until the spawn call returns. The
  // list must end in a null pointer.
  for (std::string& arg : argvText) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return 0;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return 0;
  }
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  sigset_t noSignals;
  // A started program inherits the signal mask and any ignored signals. The empty mask and the
  // default actions keep this process's own signal settings from reaching it.
  sigemptyset(&noSignals);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  // The mask, the defaults and the process group take effect only when their flags are set here.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t pid = 0;
  // A bare name is looked for in PATH; a path is started as it is.
  int result = program.find('/') == std::string::npos
                   ? posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ)
                   : posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The spawn functions return the error number instead of setting errno; no child is listed in
  // that case.
  if (result != 0) return 0;
  children_.push_back(pid);
  return pid;
}

bool SpawnLauncher::StartProgram(const std::string& path, const std::vector<std::string>& args) {
  return Spawn(path, args) != 0;
}

// Polls instead of blocking, so that the wait can end at the deadline. The child is asked before
// the clock is read, so even a wait of zero checks its status once.
OpenOutcome SpawnLauncher::RunOpener(const std::string& target) {
  const pid_t pid = Spawn(std::string(kDesktopOpener), {target});
  if (pid == 0) return OpenOutcome::NotStarted();
  const auto deadline = std::chrono::steady_clock::now() + openerWait_;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
      // Once reaped, the process id can be given to another process, so it must leave the list
      // before ReapFinished sees it again.
      std::erase(children_, pid);
      if (WIFEXITED(status)) {
        return WEXITSTATUS(status) == 0 ? OpenOutcome::Opened() : OpenOutcome::Failed(WEXITSTATUS(status));
      }
      // A signal's number is added to 128: an opener ended by SIGTERM (15) gives 143.
      return OpenOutcome::Failed(128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0));
    }
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0) {
      // Its status went elsewhere: nothing tells a failure.
      std::erase(children_, pid);
      return OpenOutcome::Opened();
    }
    // Still running at the deadline: it waits for the browser it started, which has the page.
    if (std::chrono::steady_clock::now() >= deadline) return OpenOutcome::Opened();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

OpenOutcome SpawnLauncher::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return OpenOutcome::NotStarted();
  return RunOpener(url);
}

OpenOutcome SpawnLauncher::OpenDocument(const std::string& path) {
  if (!FileExists(path)) return OpenOutcome::NotStarted();
  // An absolute path, so that a name starting with "-" cannot read as an option.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(NativePath(path), ec);
  if (ec) return OpenOutcome::NotStarted();
  return RunOpener(absolute.string());
}

bool SpawnLauncher::OpenerAvailable() const {
  const char* path = std::getenv("PATH");
  // Without PATH, posix_spawnp looks in the system default folders.
  return FoundOnSearchPath(kDesktopOpener, path ? path : "/bin:/usr/bin");
}

bool RecordingLauncher::StartProgram(const std::string& path, const std::vector<std::string>& args) {
  launches_.push_back({LaunchRecord::Kind::kProgram, path, args, false});
  return result_;
}

// A false result wins over the status: with result false and status 3 the answer is not started,
// with result true it is failed with 3.
OpenOutcome RecordingLauncher::OpenerOutcome() const {
  if (!result_) return OpenOutcome::NotStarted();
  return openerStatus_ == 0 ? OpenOutcome::Opened() : OpenOutcome::Failed(openerStatus_);
}

OpenOutcome RecordingLauncher::OpenUrl(const std::string& url) {
  // A refused address is still recorded, marked as refused, so the list shows what was asked as
  // well as what would have started.
  bool refused = !IsWebAddress(url);
  launches_.push_back({LaunchRecord::Kind::kUrl, url, {}, refused});
  return refused ? OpenOutcome::NotStarted() : OpenerOutcome();
}

// Does not look for the file, unlike SpawnLauncher, so a missing document gets the configured
// outcome too.
OpenOutcome RecordingLauncher::OpenDocument(const std::string& path) {
  launches_.push_back({LaunchRecord::Kind::kDocument, path, {}, false});
  return OpenerOutcome();
}

}  // namespace platform::os
