// The corporate program (Taborn): the text front end, or the desktop program beside it when a desktop is there.
#include "app/run_program.h"
#include "editions/taborn.h"

int main(int argc, char** argv) { return varno::RunProgram("taborn", varno::MakeEdition<varno::Taborn>, argc, argv); }
