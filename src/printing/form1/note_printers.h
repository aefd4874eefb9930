#pragma once
// The supporting documentation of questions 8, 9 and 10 of the shown location on Form 1, printed
// as the supporting notes of both forms are (printing/supporting_note_printers.h).
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// A failure while printing a note ends that note with the "Print Error" message; the printer
// returns normally.
void PrintQuestion8Notes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion9Notes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion10Notes(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
