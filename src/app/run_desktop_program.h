#pragma once
// Starts one edition on this machine in the graphical front end (Qt 6). The text program hands
// its run over to this one when a desktop is there; without one, or with "--text", this program
// runs the text front end itself.
#include <memory>
#include <string_view>

#include "app/machine_run.h"
#include "app/run_program.h"
#include "platform/qt/front_end.h"

namespace varno {

inline int RunDesktopProgram(std::string_view programName, const ProgramFactory& makeProgram, int argc, char** argv) {
  if (!WantsDesktop(argc, argv)) return RunTextProgram(programName, makeProgram);
  platform::qt::FrontEnd desktop;
  MachineRun machine(programName);
  std::unique_ptr<Program> program =
      makeProgram(machine.Services(desktop.DialogService(), [&desktop](double seconds) { desktop.Idle(seconds); }));
  desktop.Attach(program->ui());
  program->Main();
  const int status = desktop.Run();
  desktop.Detach();
  return status;
}

}  // namespace varno
