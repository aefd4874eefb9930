/*
 * Both readers pass the program on to the open edition's own printing hooks, so their callers need
 * not know which pages hold the values.
 */
#include "printing/return_identity.h"

#include "printing/edition_printing.h"
#include "shell/program.h"

namespace varno::printing {

ReturnIdentity ReadReturnIdentity(Program& program) { return program.Printing().identity(program); }

LocationAddress ReadLocationAddress(Program& program) { return program.Printing().shownLocation(program); }

}  // namespace varno::printing
