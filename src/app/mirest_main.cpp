#include "app/run_program.h"
#include "editions/mirest.h"

int main(int argc, char** argv) {
  return varno::RunProgram("mirest", [](varno::ProgramServices services) {
    return std::make_unique<varno::Mirest>(std::move(services));
  }, argc, argv);
}
