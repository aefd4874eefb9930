#pragma once
// A headless program of either edition for tests: scripted dialogs, a manual clock, a recording
// launcher and temporary program, settings and documents folders.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/basic/clock.h"
#include "platform/os/launcher.h"
#include "platform/ui/scripted_dialogs.h"

namespace varno::testing {

// A folder that is removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  // Writes a file below the folder (bytes as given).
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// `Edition` is the edition's program class (Taborn, Mirest).
template <class Edition>
class TestEdition {
 public:
  // Builds the program; nothing runs yet. The program folder holds the two letter templates
  // (empty letters, one-inch margins) as the build places them there. The settings folder is a new
  // one, or one that another program of the test uses as well (both editions on one desktop).
  explicit TestEdition(std::shared_ptr<TempFolder> settingsFolder = nullptr);
  ~TestEdition();

  // Runs start-up. By default the first-run marker exists beforehand, so no carry-over runs and
  // no what's-new window opens; firstRun = true removes it.
  void Start(bool firstRun = false);

  Edition& program() { return *program_; }
  Edition* operator->() { return program_.get(); }
  platform::ui::ScriptedDialogs& dialogs() { return dialogs_; }
  platform::ManualClock& clock() { return clock_; }
  platform::os::RecordingLauncher& launcher() { return launcher_; }
  TempFolder& programFolder() { return programFolder_; }
  TempFolder& settingsFolder() { return *settingsFolder_; }
  std::shared_ptr<TempFolder> sharedSettingsFolder() const { return settingsFolder_; }
  TempFolder& documentsFolder() { return documentsFolder_; }
  // Environment variables the program sees (names compared without regard to case).
  std::map<std::string, std::string>& environment() { return environment_; }
  bool anotherCopyRunning = false;

  // The preferences file's path under its default name, and its raw content.
  std::string PreferencesPath() const;
  std::string PreferencesText() const;
  // Writes the preferences file (lines joined by CR LF).
  void WritePreferences(const std::string& text) const;

 private:
  TempFolder programFolder_;
  std::shared_ptr<TempFolder> settingsFolder_;
  TempFolder documentsFolder_;
  platform::ui::ScriptedDialogs dialogs_;
  platform::ManualClock clock_;
  platform::os::RecordingLauncher launcher_;
  std::map<std::string, std::string> environment_;
  std::unique_ptr<Edition> program_;
};

}  // namespace varno::testing
