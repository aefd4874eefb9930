#pragma once
// The notes of a return on paper that both forms print: the general preparation notes of the
// return, and the supporting documentation of question 5 and of the B-G property of the shown
// location. Each printer hands one note box to the note pages with a title and a footer built from
// the return's identity; the print job starts a new page after it returns.
//
// The per-location notes are those of the location shown when the printer is called; a printer
// never changes the shown location. The print job skips an empty per-location note; the general
// notes print even when empty.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// A failure while printing a note ends that note with the "Print Error" message; the printer
// returns normally.
void PrintGeneralNotes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion5Notes(Program& program, platform::print::PrintTarget& target);
void PrintBGPropertyNotes(Program& program, platform::print::PrintTarget& target);

// A supporting note of the note window `noteWindow`: titled "Department ID#  " + department ID +
// `titleSuffix`, its footer text the business name, a blank, the department ID and `footerTail`.
// A failure ends the note with the "Print Error" message naming `errorWhat`.
void PrintSupportingNote(Program& program, platform::print::PrintTarget& target, std::string_view noteWindow,
                         std::string_view titleSuffix, std::string_view footerTail, std::string_view errorWhat);

}  // namespace varno::printing
