// The individual program (Mirest) on the desktop.
#include "app/run_desktop_program.h"
#include "editions/mirest.h"

int main(int argc, char** argv) {
  return varno::RunDesktopProgram("mirest", varno::MakeEdition<varno::Mirest>, argc, argv);
}
