/*
 * Starts a private X server and a window manager as child processes, runs this same executable
 * again as a client of them, and sends mouse clicks through the server. The constructor brings the
 * server up first, because the window manager needs its display name, and each failed step leaves
 * a text in reason_, whose emptiness is what started() reports. RunTests needs a started desktop
 * and hands its display to the child through the environment.
 */
#include "x_desktop.h"

#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace varno::desktop_testing {

namespace {

constexpr const char* kXRunVariable = "VARNO_X_DESKTOP";
constexpr int kServerStartMs = 10000;

// The environment of this process with some names left out and others set.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& dropped,
                                         const std::vector<std::string>& added) {
  // An added entry also drops the inherited one of the same name, so DISPLAY=:5 replaces
  // DISPLAY=:0 instead of standing beside it.
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool drop = false;
    for (const std::string& d : dropped) drop = drop || d == name;
    for (const std::string& a : added) drop = drop || a.substr(0, a.find('=')) == name;
    if (!drop) out.push_back(entry);
  }
  out.insert(out.end(), added.begin(), added.end());
  return out;
}

// The pointers lead into the strings of texts, which must outlive them unchanged; the closing null
// ends the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  out.reserve(texts.size());
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Starts a program found on PATH; -1 with the error in `error` when it cannot start.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> env, const posix_spawn_file_actions_t* actions,
            std::string& error) {
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  pid_t pid = -1;
  // The error comes back as the result, not in errno, so rc is what strerror gets.
  const int rc = posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data());
  if (rc != 0) {
    error = args[0] + " could not be started: " + std::strerror(rc);
    return -1;
  }
  return pid;
}

void Stop(pid_t& pid) {
  // A pid of -1 or 0 would make kill signal many processes; the reset below makes a second Stop
  // harmless.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

}  // namespace

bool InXDesktopRun() {
  const char* value = std::getenv(kXRunVariable);
  return value != nullptr && *value != '\0';
}

bool ClickOnTheServer(QPoint global, std::string& reason) {
  // Null when Qt runs on a platform other than X11, such as offscreen.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) {
    reason = "the desktop has no X display connection";
    return false;
  }
  // The test extension's library is looked for when needed: the test program builds without it.
  static void* const xtest = dlopen("libXtst.so.6", RTLD_NOW);
  static void* const xlib = dlopen("libX11.so.6", RTLD_NOW);
  using Motion = int (*)(Display*, int, int, int, unsigned long);
  using Button = int (*)(Display*, unsigned, int, unsigned long);
  using Flush = int (*)(Display*);
  auto motion = xtest ? reinterpret_cast<Motion>(dlsym(xtest, "XTestFakeMotionEvent")) : nullptr;
  auto button = xtest ? reinterpret_cast<Button>(dlsym(xtest, "XTestFakeButtonEvent")) : nullptr;
  auto flush = xlib ? reinterpret_cast<Flush>(dlsym(xlib, "XFlush")) : nullptr;
  if (!motion || !button || !flush) {
    reason = "the X test extension's library (libXtst.so.6) is not there";
    return false;
  }
  motion(display, -1, global.x(), global.y(), 0);
  button(display, 1, 1, 0);
  button(display, 1, 0, 0);
  // Without the flush the events could wait in the client's buffer.
  flush(display);
  return true;
}

XDesktop::XDesktop() {
  StartServer();
  if (started()) StartWindowManager();
}

XDesktop::~XDesktop() {
  Stop(windowManager_);
  Stop(server_);
}

void XDesktop::StartServer() {
  // The server writes the number of the display it found free into the pipe once it listens.
  int fds[2];
  if (pipe(fds) != 0) {
    reason_ = "no pipe for Xvfb";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child keeps only the write end, under the same number that -displayfd names.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                  EnvironmentWith({}, {}), &actions, reason_);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, a server that exits early ends the pipe, and read returns 0
  // instead of the loop waiting out its time.
  close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  while (server_ > 0 && number.find('\n') == std::string::npos && poll(&wait, 1, kServerStartMs) > 0) {
    char buffer[16];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  if (server_ > 0 && number.find('\n') == std::string::npos) {
    reason_ = "Xvfb did not report a display within " + std::to_string(kServerStartMs / 1000) + " s";
    Stop(server_);
  }
  // The text "99" and a newline become ":99".
  if (started()) display_ = ":" + number.substr(0, number.find('\n'));
}

void XDesktop::StartWindowManager() {
  windowManager_ = Spawn({"openbox"}, EnvironmentWith({}, {"DISPLAY=" + display_}), nullptr, reason_);
  // The server is of no use alone; reason_ already holds the spawn error.
  if (windowManager_ < 0) Stop(server_);
}

int XDesktop::RunTests(const std::string& filter) const {
  std::string error;
  // The run has all the X tests to itself: gtest's sharding of this process does not apply.
  std::vector<std::string> env =
      EnvironmentWith({"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"},
                      {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", std::string(kXRunVariable) + "=1"});
  const pid_t pid = Spawn({"/proc/self/exe", "--gtest_filter=" + filter}, std::move(env), nullptr, error);
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A run killed by signal 11 gives 139, as a shell reports it, so a crash never looks like the 0
  // of a passed run.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace varno::desktop_testing
