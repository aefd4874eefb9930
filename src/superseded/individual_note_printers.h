#pragma once
// The individual edition's older note printers: the question 8, 9 and 10 notes of the shown
// location under their older schedule titles, and the return's Section VIII B and C notes, each
// printed as numbered note pages whose footer ends with page 2's street line. No procedure calls
// the first three; the print job's steps for the other two are never run.
//
// The corporate edition has its own Section VIII printers of the same names; these live in a
// namespace of this edition's.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded::individual_edition {

// A failure ends the note with the "Print Error" message naming its schedule; the printer returns
// normally.
void PrintScheduleINotesOld(Program& program, platform::print::PrintTarget& target);
void PrintScheduleJNotesOld(Program& program, platform::print::PrintTarget& target);
void PrintScheduleKNotesOld(Program& program, platform::print::PrintTarget& target);
void PrintSectionVIIIBNotes(Program& program, platform::print::PrintTarget& target);
void PrintSectionVIIICNotes(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded::individual_edition
