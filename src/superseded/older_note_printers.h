#pragma once
// The corporate edition's older note printers: one multi-line note of the return printed as pages,
// in the manner of the live supporting notes. The Section VIII B and C notes are reached only
// through the print dialog's hidden boxes; the others have no caller. Four of them read their note
// through a window reference that nothing sets, and so only report "Object required".
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

void PrintDisposalNotes(Program& program, platform::print::PrintTarget& target);
void PrintTransferNotes(Program& program, platform::print::PrintTarget& target);
void PrintSectionVIIIBNotes(Program& program, platform::print::PrintTarget& target);
void PrintSectionVIIICNotes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion8NotesOld(Program& program, platform::print::PrintTarget& target);
void PrintQuestion9NotesOld(Program& program, platform::print::PrintTarget& target);
void PrintQuestion10NotesOld(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
