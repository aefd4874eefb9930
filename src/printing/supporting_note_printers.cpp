/*
 * Prints a note window's text box as pages headed by a title and closed by a footer. The identity
 * is read afresh for each print, the texts are built from it, and the box goes through
 * PrintNoteBox, which adds the font and margins shared by these notes before calling
 * PrintTextBoxPages. The reads and window lookups run inside the callable given to
 * DrawReportingErrors, so they fall under the same error report as the drawing.
 */
#include "printing/supporting_note_printers.h"

#include <string>
#include <string_view>

#include "corporate/windows/return_notes.h"
#include "platform/ui/textbox.h"
#include "printing/note_pages.h"
#include "printing/page_drawing.h"
#include "printing/return_identity.h"
#include "shell/note_box_window.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr std::string_view kNoteFont = "Arial";
constexpr float kLeftMarginInches = 0.75f;
constexpr float kTopMarginInches = 0.75f;

constexpr std::string_view kGeneralNotesTitle = "General Preparation Notes";

// A per-location note: its window, the suffix of its title and what its error report names.
struct LocationNote {
  // The key for WindowAs<NoteBoxWindow>, so it must name a window of that type, whose txtNote
  // holds the text.
  const char* window;
  const char* titleSuffix;
  const char* errorWhat;
};
constexpr LocationNote kQuestion5{"frmNoteToolsMachineryEquipment", "  --  Question 5 Supporting Documentation",
                                  "question 5 supporting documentation page."};
constexpr LocationNote kBGProperty{"frmNoteBGPropertyDescription", "  --  BG Property Supporting Documentation",
                                   "BG property supporting doc page."};

using NoteIdentity = ReturnIdentity;

// "Department ID#  " and the department ID.
std::string DepartmentTitle(const NoteIdentity& id) { return "Department ID#  " + id.departmentId; }

// The business name, a blank and the department ID.
std::string NoteFooterText(const NoteIdentity& id) { return id.businessName + " " + id.departmentId; }

// The county stays as the county list holds it (capitals, typographic apostrophe).
std::string BGPropertyFooterText(const NoteIdentity& id, const std::string& city, const std::string& county,
                                 const std::string& zip) {
  // With ID "D1", city "Salem", county "KENT" and zip "21000" this gives "D1 -- Salem, KENT
  // 21000". The separators are fixed, so empty address parts still leave the dashes and the comma.
  return id.departmentId + " -- " + city + ", " + county + " " + zip;
}

NoteIdentity ReadIdentity(Program& program) { return ReadReturnIdentity(program); }

void PrintNoteBox(pp::PrintTarget& target, const platform::ui::TextBox& box, std::string_view title,
                  std::string_view footer) {
  PrintTextBoxPages(target, box, kNoteFont, kLeftMarginInches, kTopMarginInches, title, footer);
}

const platform::ui::TextBox& NoteBoxOf(Program& program, const LocationNote& note) {
  return program.Windows().WindowAs<NoteBoxWindow>(note.window).txtNote;
}

}  // namespace

// Both suffixes are appended with no separator, so they must bring their own leading blanks, as
// the "  --  " in kQuestion5's does.
void PrintSupportingNote(Program& program, pp::PrintTarget& target, std::string_view noteWindow,
                         std::string_view titleSuffix, std::string_view footerTail, std::string_view errorWhat) {
  DrawReportingErrors(program.ui(), errorWhat, [&] {
    const NoteIdentity id = ReadIdentity(program);
    const std::string title = DepartmentTitle(id) + std::string(titleSuffix);
    const std::string footer = NoteFooterText(id) + std::string(footerTail);
    const auto& box = program.Windows().WindowAs<NoteBoxWindow>(std::string(noteWindow)).txtNote;
    PrintNoteBox(target, box, title, footer);
  });
}

// Does not go through PrintSupportingNote because its text is in txtGeneralNotes of a
// frmNoteGeneral, and its title is fixed, leaving the department ID to the footer alone.
void PrintGeneralNotes(Program& program, pp::PrintTarget& target) {
  DrawReportingErrors(program.ui(), "general notes page.", [&] {
    const std::string footer = NoteFooterText(ReadIdentity(program));
    const auto& notes = program.Windows().WindowAs<corporate::frmNoteGeneral>("frmNoteGeneral");
    PrintNoteBox(target, notes.txtGeneralNotes, kGeneralNotesTitle, footer);
  });
}

void PrintQuestion5Notes(Program& program, pp::PrintTarget& target) {
  PrintSupportingNote(program, target, kQuestion5.window, kQuestion5.titleSuffix, "", kQuestion5.errorWhat);
}

// Builds its own footer, with the location's address in place of the business name, which
// PrintSupportingNote would always put first.
void PrintBGPropertyNotes(Program& program, pp::PrintTarget& target) {
  DrawReportingErrors(program.ui(), kBGProperty.errorWhat, [&] {
    const NoteIdentity id = ReadIdentity(program);
    const LocationAddress shown = ReadLocationAddress(program);
    const std::string footer = BGPropertyFooterText(id, shown.city, shown.county, shown.zip);
    // The joined title is a temporary that the string_view parameter refers to; it lives until
    // PrintNoteBox returns.
    PrintNoteBox(target, NoteBoxOf(program, kBGProperty), DepartmentTitle(id) + kBGProperty.titleSuffix, footer);
  });
}

}  // namespace varno::printing
