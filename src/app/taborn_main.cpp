#include "app/run_program.h"

int main() { return varno::RunProgram(varno::Edition::Corporate(), "taborn"); }
