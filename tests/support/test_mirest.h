#pragma once
// A headless individual-edition program for tests: scripted dialogs, a manual clock, a recording
// launcher and temporary program and settings folders, as TestProgram gives the corporate one.
#include <map>
#include <memory>
#include <string>

#include "editions/mirest.h"
#include "platform/basic/clock.h"
#include "platform/os/launcher.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/test_program.h"

namespace varno::testing {

class TestMirest {
 public:
  // Builds the individual program; nothing runs yet. The program folder holds the two letter
  // templates (empty letters, one-inch margins) and the first-run marker.
  TestMirest();
  ~TestMirest();

  // Runs start-up. firstRun = true removes the first-run marker first.
  void Start(bool firstRun = false);

  Mirest& program() { return *program_; }
  Mirest* operator->() { return program_.get(); }
  platform::ui::ScriptedDialogs& dialogs() { return dialogs_; }
  platform::ManualClock& clock() { return clock_; }
  platform::os::RecordingLauncher& launcher() { return launcher_; }
  TempFolder& programFolder() { return programFolder_; }
  TempFolder& settingsFolder() { return settingsFolder_; }
  // Environment variables the program sees (names compared without regard to case).
  std::map<std::string, std::string>& environment() { return environment_; }
  bool anotherCopyRunning = false;

  // The preferences file under its default name, and its raw content.
  std::string PreferencesPath() const;
  std::string PreferencesText() const;
  // Writes the preferences file (lines joined by CR LF).
  void WritePreferences(const std::string& text) const;

 private:
  TempFolder programFolder_;
  TempFolder settingsFolder_;
  platform::ui::ScriptedDialogs dialogs_;
  platform::ManualClock clock_;
  platform::os::RecordingLauncher launcher_;
  std::map<std::string, std::string> environment_;
  std::unique_ptr<Mirest> program_;
};

}  // namespace varno::testing
