#include "app/run_program.h"
#include "editions/taborn.h"

int main(int argc, char** argv) {
  return varno::RunProgram("taborn", [](varno::ProgramServices services) {
    return std::make_unique<varno::Taborn>(std::move(services));
  }, argc, argv);
}
