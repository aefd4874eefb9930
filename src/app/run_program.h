#pragma once
// Starts one edition on this machine: real clock, folders, environment and launcher, the
// single-instance lock, and the graphical front end when a desktop is there (the text front end
// on standard input and output otherwise, or when "--text" is given).
#include <chrono>
#include <functional>
#include <memory>
#include <iostream>
#include <string_view>
#include <thread>

#include "platform/basic/clock.h"
#include "platform/console/console.h"
#include "platform/console/console_dialogs.h"
#include "platform/os/environment.h"
#include "platform/os/folders.h"
#include "platform/os/instance_lock.h"
#include "platform/os/launcher.h"
#include "platform/qt/front_end.h"
#include "shell/program.h"

namespace varno {

using ProgramFactory = std::function<std::unique_ptr<Program>(ProgramServices)>;

// The graphical front end unless "--text" is among the arguments or no desktop is there.
inline bool WantsDesktop(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--text") return false;
  return platform::qt::DesktopAvailable();
}

inline int RunProgram(const std::string& lockName, const ProgramFactory& makeProgram, int argc = 0,
                      char** argv = nullptr) {
  platform::SystemClock clock;
  platform::os::SpawnLauncher launcher;
  std::unique_ptr<platform::qt::FrontEnd> desktop;
  if (WantsDesktop(argc, argv)) desktop = std::make_unique<platform::qt::FrontEnd>();
  platform::console::ConsoleDialogs consoleDialogs(std::cin, std::cout);
  platform::os::SingleInstanceLock lock = platform::os::SingleInstanceLock::ForProgram(lockName);
  const bool anotherCopy = !lock.TryAcquire();

  ProgramServices services;
  services.dialogs = desktop ? &desktop->DialogService() : &consoleDialogs;
  services.clock = &clock;
  services.launcher = &launcher;
  services.programFolder = platform::os::ProgramFolder();
  services.settingsFolder = [] { return platform::os::SettingsFolder(); };
  services.environment = [](std::string_view name) { return platform::os::GetEnvironmentValue(std::string(name)); };
  services.anotherCopyRunning = [anotherCopy] { return anotherCopy; };
  services.idle = [&desktop](double seconds) {
    if (desktop) return desktop->Idle(seconds);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  };

  std::unique_ptr<Program> program = makeProgram(std::move(services));
  if (desktop) {
    desktop->Attach(program->ui());
    program->Main();
    const int status = desktop->Run();
    desktop->Detach();
    return status;
  }
  platform::console::Console console(program->ui(), std::cin, std::cout);
  program->Main();
  return console.Run();
}

}  // namespace varno
