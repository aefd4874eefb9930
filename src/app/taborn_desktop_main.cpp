// The corporate program (Taborn) on the desktop.
#include "app/run_desktop_program.h"
#include "editions/taborn.h"

int main(int argc, char** argv) {
  return varno::RunDesktopProgram("taborn", varno::MakeEdition<varno::Taborn>, argc, argv);
}
