#pragma once
// What a program started on this machine is given, whichever front end shows it: the real clock,
// the program and settings folders, the environment, the launcher, and the single-instance lock.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/basic/clock.h"
#include "platform/os/environment.h"
#include "platform/os/folders.h"
#include "platform/os/instance_lock.h"
#include "platform/os/launcher.h"
#include "shell/program.h"

namespace varno {

using ProgramFactory = std::function<std::unique_ptr<Program>(ProgramServices)>;

// The factory of one edition's program.
template <class EditionProgram>
std::unique_ptr<Program> MakeEdition(ProgramServices services) {
  return std::make_unique<EditionProgram>(std::move(services));
}

// Owns what the program's services point to, for as long as the program runs.
class MachineRun {
 public:
  // Takes the lock "<programName>.lock"; another copy holding it is what App.PrevInstance reports.
  explicit MachineRun(std::string_view programName)
      : lock_(platform::os::SingleInstanceLock::ForProgram(programName)), anotherCopy_(!lock_.TryAcquire()) {}
  MachineRun(const MachineRun&) = delete;
  MachineRun& operator=(const MachineRun&) = delete;

  // The services, with the front end's dialogs and its way of waiting while the program pauses.
  ProgramServices Services(platform::ui::Dialogs& dialogs, std::function<void(double seconds)> idle) {
    ProgramServices services;
    services.dialogs = &dialogs;
    services.clock = &clock_;
    services.launcher = &launcher_;
    services.programFolder = platform::os::ProgramFolder();
    services.settingsFolder = [] { return platform::os::SettingsFolder(); };
    services.documentsFolder = [] { return platform::os::DocumentsFolder(); };
    services.environment = [](std::string_view name) { return platform::os::GetEnvironmentValue(std::string(name)); };
    services.anotherCopyRunning = [anotherCopy = anotherCopy_] { return anotherCopy; };
    services.idle = std::move(idle);
    return services;
  }

 private:
  platform::SystemClock clock_;
  platform::os::SpawnLauncher launcher_;
  platform::os::SingleInstanceLock lock_;
  bool anotherCopy_;
};

}  // namespace varno
