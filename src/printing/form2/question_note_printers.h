#pragma once
// The individual edition's supporting notes of questions 8, 9 and 10 of Form 2 as numbered note
// pages: each note window's text titled with page 1's department ID, its footers carrying the
// business name and department ID (and, for questions 9 and 10, a blank and the street address
// of page 2). The print job skips an empty note and starts a new page after each.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

// A failure ends the note with the "Print Error" message; the printer returns normally.
void PrintQuestion8Notes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion9Notes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion10Notes(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing::individual
