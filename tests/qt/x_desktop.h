#pragma once
// A real X desktop for the tests that need a window manager's frames (Xvfb with openbox): the
// launcher test starts the server and the window manager, runs this test program again on them
// with only the X tests, and stops them. The X tests skip in any other run.
#include <sys/types.h>

#include <QPoint>
#include <string>
#include <vector>

namespace varno::desktop_testing {

// Whether this process is the run on the X desktop.
bool InXDesktopRun();

// A mouse click at a point of the screen made by the X server itself, as a person's hand makes it:
// the window manager sees it (it does not see the events the test framework gives a widget). False,
// with the reason, when the server's test extension cannot be reached.
bool ClickOnTheServer(QPoint global, std::string& reason);

// Xvfb on a free display (1280 x 1024) with openbox on it; stopped on destruction.
class XDesktop {
 public:
  XDesktop();
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  bool started() const { return reason_.empty(); }
  // Why the desktop could not start.
  const std::string& reason() const { return reason_; }
  // Runs this test program on the desktop with the tests the filter names; its exit status.
  int RunTests(const std::string& filter) const;

 private:
  void StartServer();
  void StartWindowManager();

  std::string display_;
  std::string reason_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
};

}  // namespace varno::desktop_testing
