/*
 * Prints supporting notes from a table of constants: each public printer passes its own OlderNote
 * to PrintOlderNote, which builds the title and hands a function for finding the text box to
 * PrintOlderNotePages. That function is called inside the error reporter, so a note whose box
 * cannot be reached ends in the same report as a failure while printing.
 */
#include "superseded/older_note_printers.h"

#include <string>

#include "corporate/windows/return_notes.h"
#include "platform/basic/errors.h"
#include "printing/note_pages.h"
#include "printing/page_drawing.h"
#include "printing/return_identity.h"
#include "shell/program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

// One older note: where its text box is, its title, what follows the business name and department
// ID in its footer, and what its error report names.
struct OlderNote {
  const char* window;  // nullptr: the member of a window reference that nothing sets
  const char* title;   // a title of its own; nullptr: "Department ID#  ", the ID and `titleSuffix`
  const char* titleSuffix;
  // Follows the department ID directly; " " gives a footer that ends in a blank, "" one that ends
  // with the ID.
  const char* footerTail;
  const char* errorWhat;
};

constexpr OlderNote kDisposals{"frmDispo", "Disposals Supporting Documentation", "", "",
                               "disposals supporting doc page."};
constexpr OlderNote kTransfers{nullptr, "Transfers Supporting Documentation", "", "", "transfers page."};
constexpr OlderNote kSectionVIIIB{"frmNotePage5VIIIB", "Section VIII B Supporting Documentation", "", " ",
                                  "schedule VIII B page."};
constexpr OlderNote kSectionVIIIC{"frmNotePage5VIIIC", "Section VIII C Supporting Documentation", "", " ",
                                  "schedule VIII C page."};
constexpr OlderNote kQuestion8{nullptr, nullptr, "  --  Question 8 Supporting Documentation", "", "schedule I page."};
constexpr OlderNote kQuestion9{nullptr, nullptr, "  --  Question 9 Supporting Documentation", " ", "schedule J page."};
constexpr OlderNote kQuestion10{nullptr, nullptr, "  --  Question 10 Supporting Documentation", " ",
                                "schedule K page."};

constexpr const char* kNoteFont = "Arial";
constexpr float kMarginInches = 0.75f;

// The text box comes first, before the title and footer are built: the unset reference fails there.
const platform::ui::TextBox& NoteBox(Program& program, const OlderNote& note) {
  // Raised as a runtime error so that the reporter around the drawing can name the note.
  if (note.window == nullptr) throw platform::RuntimeError(platform::kErrObjectRequired);
  return program.Windows().WindowAs<corporate::SupportingNoteWindow>(note.window).txtNote;
}

void PrintOlderNote(Program& program, pp::PrintTarget& target, const OlderNote& note) {
  const printing::ReturnIdentity id = printing::ReadReturnIdentity(program);
  // With department ID D123, question 8 gets "Department ID#  D123  --  Question 8 Supporting
  // Documentation". `titleSuffix` is ignored when the note has its own title.
  const std::string title = note.title != nullptr ? note.title
                                                  : "Department ID#  " + id.departmentId + note.titleSuffix;
  // The box is passed as a function, not fetched here: fetching it now would throw outside the
  // error reporter, and the caller would get the exception instead of the report.
  PrintOlderNotePages(
      program, target, [&]() -> const platform::ui::TextBox& { return NoteBox(program, note); }, title, note.footerTail,
      note.errorWhat);
}

}  // namespace

void PrintOlderNotePages(Program& program, pp::PrintTarget& target,
                         const std::function<const platform::ui::TextBox&()>& noteBox, std::string_view title,
                         std::string_view footerTail, std::string_view errorWhat) {
  printing::DrawReportingErrors(program.ui(), errorWhat, [&] {
    // Returns a reference into a window, which must stay loaded until the pages are printed.
    const platform::ui::TextBox& box = noteBox();
    const printing::ReturnIdentity id = printing::ReadReturnIdentity(program);
    // With business name Acme, ID D123 and an empty tail, the footer is "Acme D123".
    const std::string footer = id.businessName + " " + id.departmentId + std::string(footerTail);
    printing::PrintTextBoxPages(target, box, kNoteFont, kMarginInches, kMarginInches, title, footer);
  });
}

void PrintDisposalNotes(Program& program, pp::PrintTarget& target) { PrintOlderNote(program, target, kDisposals); }
void PrintTransferNotes(Program& program, pp::PrintTarget& target) { PrintOlderNote(program, target, kTransfers); }
void PrintSectionVIIIBNotes(Program& program, pp::PrintTarget& target) {
  PrintOlderNote(program, target, kSectionVIIIB);
}
void PrintSectionVIIICNotes(Program& program, pp::PrintTarget& target) {
  PrintOlderNote(program, target, kSectionVIIIC);
}
void PrintQuestion8NotesOld(Program& program, pp::PrintTarget& target) { PrintOlderNote(program, target, kQuestion8); }
void PrintQuestion9NotesOld(Program& program, pp::PrintTarget& target) { PrintOlderNote(program, target, kQuestion9); }
void PrintQuestion10NotesOld(Program& program, pp::PrintTarget& target) {
  PrintOlderNote(program, target, kQuestion10);
}

}  // namespace varno::superseded
