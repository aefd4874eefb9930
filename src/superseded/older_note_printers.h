#pragma once
// The corporate edition's older note printers: one multi-line note of the return printed as pages,
// in the manner of the live supporting notes. The Section VIII B and C notes are reached only
// through the print dialog's hidden boxes; the others have no caller. Four of them read their note
// through a window reference that nothing sets, and so only report "Object required".
#include <functional>
#include <string_view>

#include "platform/print/printtarget.h"

namespace platform::ui {
class TextBox;
}  // namespace platform::ui

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// What every older note printer does: the note box, fetched first, printed as pages under `title`,
// each page's footer the business name, a blank, the department ID and `footerTail`; any failure,
// the fetch included, ends the note with the "Print Error" report naming `errorWhat`.
void PrintOlderNotePages(Program& program, platform::print::PrintTarget& target,
                         const std::function<const platform::ui::TextBox&()>& noteBox, std::string_view title,
                         std::string_view footerTail, std::string_view errorWhat);

void PrintDisposalNotes(Program& program, platform::print::PrintTarget& target);
void PrintTransferNotes(Program& program, platform::print::PrintTarget& target);
void PrintSectionVIIIBNotes(Program& program, platform::print::PrintTarget& target);
void PrintSectionVIIICNotes(Program& program, platform::print::PrintTarget& target);
void PrintQuestion8NotesOld(Program& program, platform::print::PrintTarget& target);
void PrintQuestion9NotesOld(Program& program, platform::print::PrintTarget& target);
void PrintQuestion10NotesOld(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
