// The individual program (Mirest): the text front end, or the desktop program beside it when a desktop is there.
#include "app/run_program.h"
#include "editions/mirest.h"

int main(int argc, char** argv) { return varno::RunProgram("mirest", varno::MakeEdition<varno::Mirest>, argc, argv); }
