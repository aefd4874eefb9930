#pragma once
// What the benchmarks share: temporary folders and one headless run of either edition with
// scripted dialogs, a manual clock that the program's pauses advance, a launcher that only records,
// and program and settings folders of its own with the first-run marker in place (no carry-over,
// no what's-new window).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editions/mirest.h"
#include "editions/taborn.h"
#include "platform/basic/clock.h"
#include "platform/os/launcher.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/edition.h"
#include "shell/tax_year.h"

namespace varno::bench {

namespace fs = std::filesystem;

inline void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A fresh folder under the temporary folder, removed with its content.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "varno-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// One headless run of an edition's program (Taborn, Mirest) with that edition's profile.
template <class EditionProgram, const Edition& (*kProfile)()>
class EditionRun {
 public:
  EditionRun() : launcher_(true) {
    WriteText(settingsFolder_.Path() / kProfile().markerFolder / ("VARNO" + TwoDigitYear() + ".int"),
              "\"Hello World " + YearText() + "\"\r\n");
    CopyLetterTemplates();
  }

  std::unique_ptr<EditionProgram> MakeProgram() {
    ProgramServices services;
    services.dialogs = &dialogs_;
    services.clock = &clock_;
    services.launcher = &launcher_;
    services.programFolder = programFolder_.Path().string();
    services.settingsFolder = [folder = settingsFolder_.Path().string()] { return folder; };
    services.environment = [](std::string_view) { return std::string(); };
    services.anotherCopyRunning = [] { return false; };
    services.idle = [this](double seconds) { clock_.Advance(seconds); };
    return std::make_unique<EditionProgram>(std::move(services));
  }

  // Builds a program and runs its start-up.
  EditionProgram& Start() {
    program_ = MakeProgram();
    program_->Main();
    return *program_;
  }

  // The program Start built.
  EditionProgram& program() { return *program_; }
  platform::ui::ScriptedDialogs& dialogs() { return dialogs_; }
  fs::path File(const std::string& name) const { return programFolder_.Path() / name; }
  fs::path PreferencesPath() const { return settingsFolder_.Path() / kProfile().preferencesFileName; }

 private:
  // The letter templates the build places beside the program, which start-up loads.
  void CopyLetterTemplates() {
    const fs::path data = fs::path(VARNO_SOURCE_DIR) / "data";
    for (const std::string& name : {kProfile().preparerTemplate, kProfile().billingTemplate}) {
      std::error_code ec;
      fs::copy_file(data / name, programFolder_.Path() / name, fs::copy_options::overwrite_existing, ec);
    }
  }

  TempDir programFolder_;
  TempDir settingsFolder_;
  platform::ui::ScriptedDialogs dialogs_;
  platform::ManualClock clock_;
  platform::os::RecordingLauncher launcher_;
  std::unique_ptr<EditionProgram> program_;
};

using Run = EditionRun<Taborn, &Edition::Corporate>;
using MirestRun = EditionRun<Mirest, &Edition::Individual>;

}  // namespace varno::bench
