/*
 * Prints five kinds of supporting note, each the text of one named window's box under its own
 * title, through one shared path. Each public printer picks a constant record and passes it to
 * PrintIndividualNote, which gives PrintOlderNotePages a way to find the box, the title, the
 * street line and the words for the error report. A further note of this sort needs only another
 * record and a one-line printer. Nothing is kept between calls.
 */
#include "superseded/individual_note_printers.h"

#include <string>

#include "individual/windows/frmPage2.h"
#include "platform/basic/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "superseded/older_note_printers.h"

namespace varno::superseded::individual_edition {
namespace {

namespace pp = platform::print;

// One note: its window and note box, its title and what its error report names.
struct IndividualNote {
  const char* window;
  const char* box;
  const char* title;
  const char* errorWhat;
};

constexpr IndividualNote kScheduleI{"frmNotePage5I", "txtNotePage5I", "Schedule I Supporting Documentation",
                                    "schedule I page."};
constexpr IndividualNote kScheduleJ{"frmNotePage5J", "txtNotePage5J", "Schedule J Supporting Documentation",
                                    "schedule J page."};
constexpr IndividualNote kScheduleK{"frmNotePage5K", "txtNotePage5K", "Schedule K Supporting Documentation",
                                    "schedule K page."};
constexpr IndividualNote kSectionVIIIB{"frmNotePage5VIIIB", "txtNotePage5VIIIB",
                                       "Section VIII B Supporting Documentation", "schedule VIII B page."};
constexpr IndividualNote kSectionVIIIC{"frmNotePage5VIIIC", "txtNotePage5VIIIC",
                                       "Section VIII C Supporting Documentation", "schedule VIII C page."};

// The note windows of this edition are of two kinds; both name their box after the note.
const platform::ui::TextBox& NoteBox(Program& program, const IndividualNote& note) {
  // The window is fetched as the general Form because the notes' windows differ in type, so the
  // box has to be found by its name instead of through a member.
  auto& window = program.Windows().WindowAs<platform::ui::Form>(note.window);
  auto* box = window.FindChild<platform::ui::TextBox>(note.box);
  // FindChild gives null when the window has no text box of that name; the throw turns a mistyped
  // record into a runtime error instead of a null dereference.
  if (box == nullptr) throw platform::RuntimeError(platform::kErrObjectRequired);
  return *box;
}

// A blank and the street line that page 2 keeps hidden.
std::string StreetLineTail(Program& program) {
  return " " + ::varno::individual::frmPage2::Of(program).txtStreetNumberName.Text();
}

void PrintIndividualNote(Program& program, pp::PrintTarget& target, const IndividualNote& note) {
  // The box goes in as a lambda, so a missing window or box raises its error inside
  // PrintOlderNotePages, when that asks for it. The street line is an ordinary argument and is
  // read before the call begins.
  PrintOlderNotePages(
      program, target, [&]() -> const platform::ui::TextBox& { return NoteBox(program, note); }, note.title,
      StreetLineTail(program), note.errorWhat);
}

}  // namespace

void PrintScheduleINotesOld(Program& program, pp::PrintTarget& target) {
  PrintIndividualNote(program, target, kScheduleI);
}
void PrintScheduleJNotesOld(Program& program, pp::PrintTarget& target) {
  PrintIndividualNote(program, target, kScheduleJ);
}
void PrintScheduleKNotesOld(Program& program, pp::PrintTarget& target) {
  PrintIndividualNote(program, target, kScheduleK);
}
void PrintSectionVIIIBNotes(Program& program, pp::PrintTarget& target) {
  PrintIndividualNote(program, target, kSectionVIIIB);
}
void PrintSectionVIIICNotes(Program& program, pp::PrintTarget& target) {
  PrintIndividualNote(program, target, kSectionVIIIC);
}

}  // namespace varno::superseded::individual_edition
