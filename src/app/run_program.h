#pragma once
// Starts one edition on this machine: real clock, folders, environment and launcher, the
// single-instance lock, and the text front end on standard input and output.
#include <chrono>
#include <functional>
#include <memory>
#include <iostream>
#include <thread>

#include "platform/basic/clock.h"
#include "platform/console/console.h"
#include "platform/console/console_dialogs.h"
#include "platform/os/environment.h"
#include "platform/os/folders.h"
#include "platform/os/instance_lock.h"
#include "platform/os/launcher.h"
#include "shell/program.h"

namespace varno {

using ProgramFactory = std::function<std::unique_ptr<Program>(ProgramServices)>;

inline int RunProgram(const std::string& lockName, const ProgramFactory& makeProgram) {
  platform::SystemClock clock;
  platform::os::SpawnLauncher launcher;
  platform::console::ConsoleDialogs dialogs(std::cin, std::cout);
  platform::os::SingleInstanceLock lock = platform::os::SingleInstanceLock::ForProgram(lockName);
  const bool anotherCopy = !lock.TryAcquire();

  ProgramServices services;
  services.dialogs = &dialogs;
  services.clock = &clock;
  services.launcher = &launcher;
  services.programFolder = platform::os::ProgramFolder();
  services.settingsFolder = [] { return platform::os::SettingsFolder(); };
  services.environment = [](std::string_view name) { return platform::os::GetEnvironmentValue(std::string(name)); };
  services.anotherCopyRunning = [anotherCopy] { return anotherCopy; };
  services.idle = [](double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  };

  std::unique_ptr<Program> program = makeProgram(std::move(services));
  platform::console::Console console(program->ui(), std::cin, std::cout);
  program->Main();
  return console.Run();
}

}  // namespace varno
