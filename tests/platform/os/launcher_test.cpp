/*
 * Checks how programs, documents and web addresses are handed to the system, both with a launcher
 * that records the requests and with one that really spawns processes. One table of addresses
 * serves the check of the address rule and the test that refused addresses do not reach the
 * opener. For the spawning tests a small shell script named xdg-open is put in a temporary folder
 * on PATH, and its log or exit status shows what the launcher did. Spawned programs run on their
 * own, so tests that read their output poll for it.
 */
#include "platform/os/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "os_test_support.h"

namespace platform::os {
namespace {

// The rows are used by two tests, so a new one has to hold for IsWebAddress and for
// SpawnLauncher::OpenUrl alike.
struct AddressCase {
  const char* url;
  bool accepted;
};
// The scheme may be in any letter case, but both slashes and something after them are required,
// and a line break inside the address is enough to refuse it.
const AddressCase kAddresses[] = {
    {"http://www.example.com/", true},
    {"https://www.example.com/faq?x=1&y=2", true},
    {"HTTPS://WWW.EXAMPLE.COM", true},
    {"hTtP://example.com", true},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"ftp://example.com/", false},
    {" http://example.com", false},  // no blanks before the scheme
    {"http:example.com", false},
    {"http://", false},
    {"https://", false},
    {"mailto:help@example.com", false},
    {"http://example.com/\nX-Injected: 1", false},
    {"", false},
    {"-http://example.com", false},
};

TEST(IsWebAddressTest, OnlyHttpAndHttps) {
  for (const AddressCase& c : kAddresses) {
    EXPECT_EQ(IsWebAddress(c.url), c.accepted) << "'" << c.url << "'";
  }
}

TEST(RecordingLauncherTest, RecordsEveryLaunchAndAnswersTheConfiguredResult) {
  RecordingLauncher launcher(false);
  EXPECT_FALSE(launcher.StartProgram("/opt/varno/Mirest", {"-x", "two words"}));
  launcher.SetResult(true);
  EXPECT_TRUE(launcher.OpenDocument("/opt/varno/mirest.html"));
  EXPECT_TRUE(launcher.OpenUrl("https://example.com/support"));
  EXPECT_FALSE(launcher.OpenUrl("javascript:alert(1)"));  // refused whatever the configured answer

  const auto& launches = launcher.Launches();
  // Failed and refused launches are kept as well, so four calls give four records in the order
  // they were made.
  ASSERT_EQ(launches.size(), 4u);
  EXPECT_EQ(launches[0].kind, LaunchRecord::Kind::kProgram);
  EXPECT_EQ(launches[0].target, "/opt/varno/Mirest");
  EXPECT_EQ(launches[0].args, (std::vector<std::string>{"-x", "two words"}));
  EXPECT_EQ(launches[1].kind, LaunchRecord::Kind::kDocument);
  EXPECT_EQ(launches[1].target, "/opt/varno/mirest.html");
  EXPECT_EQ(launches[2].kind, LaunchRecord::Kind::kUrl);
  EXPECT_FALSE(launches[2].refused);
  EXPECT_EQ(launches[3].target, "javascript:alert(1)");
  EXPECT_TRUE(launches[3].refused);
  launcher.Clear();
  EXPECT_TRUE(launcher.Launches().empty());
}

// Polls up to 200 times at 25 ms, about 5 seconds, because a launched program may create its file
// only after the launch call has returned. False means the file did not appear in that time.
bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 200; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

// Waits until the file has stopped growing and returns its text.
std::string SettledText(const std::string& path) {
  if (!WaitForFile(path)) return {};
  std::string last = ostest::ReadText(path), now;
  for (int i = 0; i < 40; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    now = ostest::ReadText(path);
    // Two equal readings 25 ms apart count as settled. An empty one does not, since the shell
    // creates the log before printf writes into it. After 40 rounds, about a second, the latest
    // reading is returned as it is.
    if (now == last && !now.empty()) break;
    last = now;
  }
  return now;
}

TEST(SpawnLauncherTest, ArgumentsReachTheProgramUntouchedByAShell) {
  ostest::TempFolder folder;
  // A shell would run, split or expand parts of this name; passed on as a plain argument, it gives
  // one file with exactly this name.
  const std::string name = "$(touch injected) ; x * `y` 'q\"";
  SpawnLauncher launcher;
  ASSERT_TRUE(launcher.StartProgram("/usr/bin/touch", {folder.File(name)}));
  EXPECT_TRUE(WaitForFile(folder.File(name)));
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1u);
  // A command substitution would create its file in the working directory, not in the temporary
  // folder, so the count above would miss it.
  EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(SpawnLauncherTest, AProgramThatCannotStartReportsFailure) {
  ostest::TempFolder folder;
  // A file made by ofstream gets no execute permission, so it exists but cannot be started.
  std::ofstream(folder.File("not-executable")) << "data";
  SpawnLauncher launcher;
  EXPECT_FALSE(launcher.StartProgram(folder.File("missing"), {}));
  EXPECT_FALSE(launcher.StartProgram(folder.File("not-executable"), {}));
  EXPECT_FALSE(launcher.StartProgram("", {}));
  EXPECT_FALSE(launcher.OpenDocument(folder.File("missing.html")));
}

// A stand-in "xdg-open" early in PATH writes down what it was asked to open.
class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opener_ = folder_.File("xdg-open");
    // The script appends each argument followed by a bar, so the log shows where one argument
    // ends: a and b would give "a|b|", while a single argument "a b" gives "a b|".
    std::ofstream(opener_) << "#!/bin/sh\nprintf '%s|' \"$@\" >> \"" << log_ << "\"\n";
    ::chmod(opener_.c_str(), 0755);
    // The temporary folder comes first so that the script is found before an installed xdg-open.
    path_.emplace("PATH", folder_.Path() + ":/usr/bin:/bin");
  }

  ostest::TempFolder folder_;
  std::string opener_;
  // Built from folder_, so it must stay declared after it.
  std::string log_ = folder_.File("opened.log");
  // Empty until SetUp changes PATH. As the last member it is destroyed first, so PATH is restored
  // before the folder it names goes away.
  std::optional<ostest::ScopedEnv> path_;
};

TEST_F(OpenerTest, RefusedAddressesNeverReachTheOpener) {
  SpawnLauncher launcher;
  for (const AddressCase& c : kAddresses) {
    if (!c.accepted) {
      EXPECT_FALSE(launcher.OpenUrl(c.url)) << "'" << c.url << "'";
    }
  }
  // One accepted address at the end gives the log something to settle on. If it is the whole text,
  // no refused address was written before it, and its blank did not split it in two.
  ASSERT_TRUE(launcher.OpenUrl("HTTPS://example.com/a b"));
  EXPECT_EQ(SettledText(log_), "HTTPS://example.com/a b|");
}

TEST_F(OpenerTest, DocumentsAreOpenedByAbsolutePath) {
  // Given as a relative name, this would look like an option to the opener; an absolute path
  // begins with a slash instead.
  std::ofstream(folder_.File("-help.html")) << "<html></html>";
  std::error_code ec;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());
  SpawnLauncher launcher;
  const bool opened = static_cast<bool>(launcher.OpenDocument("-help.html"));
  // The working directory belongs to the whole process, so it is put back before the assertion
  // below can leave the test.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(opened);
  EXPECT_EQ(SettledText(log_), folder_.File("-help.html") + "|");
}

// The opener counts as available only where posix_spawnp would find it: an executable file of
// that name in a folder of the search path.
TEST(SearchPathTest, OnlyAnExecutableFileCounts) {
  ostest::TempFolder folder;
  const std::string tools = folder.File("tools"), plain = folder.File("plain"), dir = folder.File("dir");
  std::filesystem::create_directories(tools);
  std::filesystem::create_directories(plain);
  // Here xdg-open is itself a folder. Folders normally carry execute permission too, so testing
  // that permission alone would wrongly accept it.
  std::filesystem::create_directories(dir + "/xdg-open");
  std::ofstream(tools + "/xdg-open") << "#!/bin/sh\n";
  ::chmod((tools + "/xdg-open").c_str(), 0755);
  std::ofstream(plain + "/xdg-open") << "#!/bin/sh\n";
  ::chmod((plain + "/xdg-open").c_str(), 0644);
  struct Case {
    std::string program;
    std::string path;
    bool found;
  };
  // In the second row the search must pass over a folder and a non-executable file of the right
  // name before it reaches the program in the third folder.
  const Case cases[] = {
      {"xdg-open", tools, true},
      {"xdg-open", dir + ":" + plain + ":" + tools, true},
      {"xdg-open", plain, false},  // not executable
      {"xdg-open", dir, false},    // a folder of that name
      {"xdg-open", "", false},
      {"xdg-open", folder.File("missing"), false},
      {tools + "/xdg-open", tools, false},  // a path is not looked for
      {"", tools, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoundOnSearchPath(c.program, c.path), c.found) << c.program << " in " << c.path;
  }
}

// The opener's exit status tells whether the page was opened; one that still runs when the wait
// ends counts as opened (it waits for the browser it started), and the wait stays bounded.
TEST(OpenerStatusTest, TheOpenersExitStatusTellsAFailure) {
  struct Case {
    const char* name;
    const char* script;  // body of the stand-in opener; nullptr: none on the search path
    OpenOutcome::Kind kind;
    int exitStatus;
  };
  // A script's own exit status comes back unchanged, while death by a signal is reported as 128
  // plus its number, so kill -9 gives 137. Status 0 goes with an opener that succeeded, still runs
  // or never started, so only the kind tells these apart.
  const Case cases[] = {
      {"handed to the browser", "exit 0", OpenOutcome::Kind::kOpened, 0},
      {"no program to open it", "exit 3", OpenOutcome::Kind::kFailed, 3},
      {"the action failed", "echo failing >&2; exit 4", OpenOutcome::Kind::kFailed, 4},
      {"killed", "kill -9 $$", OpenOutcome::Kind::kFailed, 128 + 9},
      {"still waiting for the browser", "exec /bin/sleep 5", OpenOutcome::Kind::kOpened, 0},
      {"no opener", nullptr, OpenOutcome::Kind::kNotStarted, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ostest::TempFolder folder;
    if (c.script != nullptr) {
      std::ofstream(folder.File("xdg-open")) << "#!/bin/sh\n" << c.script << "\n";
      ::chmod(folder.File("xdg-open").c_str(), 0755);
    }
    std::ofstream(folder.File("help.html")) << "<html></html>";
    // PATH holds nothing but this folder, so an installed opener cannot step in for the row
    // without a script. This is also why the sleeping script names /bin/sleep in full.
    ostest::ScopedEnv path("PATH", folder.Path());
    // Two openings that each wait 300 ms take about 0.6 seconds, well within the 3 seconds allowed
    // below; waiting for both 5 second sleeps to end would take 10.
    SpawnLauncher launcher(std::chrono::milliseconds(300));
    const auto before = std::chrono::steady_clock::now();
    const OpenOutcome document = launcher.OpenDocument(folder.File("help.html"));
    const OpenOutcome url = launcher.OpenUrl("https://example.com/help");
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
    for (const OpenOutcome& outcome : {document, url}) {
      EXPECT_EQ(outcome.kind, c.kind);
      EXPECT_EQ(outcome.exitStatus, c.exitStatus);
      EXPECT_EQ(static_cast<bool>(outcome), c.kind == OpenOutcome::Kind::kOpened);
    }
  }
}

TEST(RecordingLauncherTest, AnOpenerStatusMakesTheOpeningFail) {
  RecordingLauncher launcher;
  launcher.SetOpenerStatus(3);
  EXPECT_EQ(launcher.OpenDocument("/opt/varno/mirest.html").kind, OpenOutcome::Kind::kFailed);
  EXPECT_EQ(launcher.OpenUrl("https://example.com/").exitStatus, 3);
  // The address is refused before the configured opener status comes into play, so the outcome is
  // not started rather than failed.
  EXPECT_EQ(launcher.OpenUrl("javascript:alert(1)").kind, OpenOutcome::Kind::kNotStarted);
  // The opener status is still 3 here, yet a false result outranks it and turns failed into not
  // started.
  launcher.SetResult(false);
  EXPECT_EQ(launcher.OpenDocument("/opt/varno/mirest.html").kind, OpenOutcome::Kind::kNotStarted);
  launcher.SetResult(true);
  launcher.SetOpenerStatus(0);
  EXPECT_TRUE(launcher.OpenDocument("/opt/varno/mirest.html"));
}

TEST_F(OpenerTest, TheOpenerIsAvailableOnlyWhenOnThePath) {
  SpawnLauncher launcher;
  EXPECT_TRUE(launcher.OpenerAvailable());
  ostest::TempFolder empty;
  // The launcher was built before this change, so the checks below also show that PATH is read at
  // each call and not kept from construction.
  ostest::ScopedEnv path("PATH", empty.Path());
  EXPECT_FALSE(launcher.OpenerAvailable());
  EXPECT_FALSE(launcher.OpenUrl("https://example.com/"));
}

}  // namespace
}  // namespace platform::os
