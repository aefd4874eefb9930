#include "printing/form1/note_printers.h"

#include "printing/supporting_note_printers.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

// A per-location note of Form 1: its window, the suffix of its title and what its error report
// names.
struct LocationNote {
  const char* window;
  const char* titleSuffix;
  const char* errorWhat;
};
constexpr LocationNote kQuestion8{"frmNoteQuestion8", "  --  Question 8 Supporting Documentation", "schedule I page."};
constexpr LocationNote kQuestion9{"frmNoteQuestion9", "  --  Question 9 Supporting Documentation", "schedule J page."};
constexpr LocationNote kQuestion10{"frmNoteQuestion10", "  --  Question 10 Supporting Documentation",
                                   "schedule K page."};

void PrintLocationNote(Program& program, pp::PrintTarget& target, const LocationNote& note,
                       std::string_view footerTail) {
  PrintSupportingNote(program, target, note.window, note.titleSuffix, footerTail, note.errorWhat);
}

}  // namespace

void PrintQuestion8Notes(Program& program, pp::PrintTarget& target) {
  PrintLocationNote(program, target, kQuestion8, "");
}

// The footers of the question 9 and 10 notes end with a blank.
void PrintQuestion9Notes(Program& program, pp::PrintTarget& target) {
  PrintLocationNote(program, target, kQuestion9, " ");
}

void PrintQuestion10Notes(Program& program, pp::PrintTarget& target) {
  PrintLocationNote(program, target, kQuestion10, " ");
}

}  // namespace varno::printing
