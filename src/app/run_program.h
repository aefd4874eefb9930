#pragma once
// Starts one edition on this machine in the text front end, on standard input and output. When a
// desktop is there and "--text" is not given, the desktop program beside this one takes the run
// over instead: that program alone loads the graphical toolkit, so the text front end starts
// without it.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/machine_run.h"
#include "platform/console/console.h"
#include "platform/console/console_dialogs.h"
#include "platform/os/heap.h"

namespace varno {

// Whether a graphical desktop can be reached: DISPLAY or WAYLAND_DISPLAY set, or a Qt platform
// named in QT_QPA_PLATFORM (offscreen in tests).
inline bool DesktopAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// The graphical front end unless "--text" is among the arguments or no desktop is there.
inline bool WantsDesktop(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--text") return false;
  return DesktopAvailable();
}

// What the text front end's start-up fills of the heap, building every window of the edition.
inline constexpr std::size_t kStartupHeapBytes = std::size_t{2} << 20;

// Opens the text front end's `reveal` to the program's developer mode and windows.
inline void GiveDeveloperReach(platform::console::Console& console, Program& program) {
  console.SetDeveloperReach({[&program] { return program.DeveloperModeAccepted; },
                             [&program](const std::string& name) {
                               return program.Windows().FormByNameAnyCase(name);
                             }});
}

// The text front end has ended and the process ends with it: the edition's windows and return go
// back to the system with the process rather than one by one, which would cost a tenth of a start
// and quit. No file is open by then (the program opens and closes its files within one action).
// The pointer stays reachable, so a leak checker does not count what it holds.
inline Program* programKeptUntilExit = nullptr;
inline void KeepUntilProcessEnd(std::unique_ptr<Program> program) { programKeptUntilExit = program.release(); }

inline int RunTextProgram(std::string_view programName, const ProgramFactory& makeProgram) {
  platform::os::PrepareHeap(kStartupHeapBytes);
  platform::console::ConsoleDialogs dialogs(std::cin, std::cout);
  MachineRun machine(programName);
  std::unique_ptr<Program> program = makeProgram(machine.Services(dialogs, [](double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }));
  platform::console::Console console(program->ui(), std::cin, std::cout);
  GiveDeveloperReach(console, *program);
  program->Main();
  const int status = console.Run();
  KeepUntilProcessEnd(std::move(program));
  return status;
}

// Replaces this process by "<programName>-desktop" of the program folder, with the same
// arguments. Returns only when that program could not be started, after saying so.
inline void StartDesktopProgram(std::string_view programName, int argc, char** argv) {
  const std::string path = platform::os::JoinPath(platform::os::ProgramFolder(), std::string(programName) + "-desktop");
  std::vector<char*> arguments{const_cast<char*>(path.c_str())};
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  arguments.push_back(nullptr);
  ::execv(path.c_str(), arguments.data());
  std::cerr << programName << ": the desktop program " << path << " could not be started (" << std::strerror(errno)
            << "); the text front end runs instead.\n";
}

inline int RunProgram(std::string_view programName, const ProgramFactory& makeProgram, int argc, char** argv) {
  if (WantsDesktop(argc, argv)) StartDesktopProgram(programName, argc, argv);
  return RunTextProgram(programName, makeProgram);
}

}  // namespace varno
