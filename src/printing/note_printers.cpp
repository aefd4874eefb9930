/*
 * Builds the title and footer of the return's supporting note pages and sends each note box to the
 * printer. The title and footer come from the department ID and business name on frmPage1; the BG
 * property footer takes its place from frmPage3 instead of the business name. The box, both texts
 * and a fixed font and margins then go to PrintTextBoxPages, which wraps the text and breaks the
 * pages. Reading the controls and drawing happen inside one DrawReportingErrors callback per note,
 * with a phrase that names the note. The last page is left open for the caller to end.
 */
#include "printing/note_printers.h"

#include <string>
#include <string_view>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/note_window.h"
#include "corporate/windows/return_notes.h"
#include "platform/ui/textbox.h"
#include "printing/note_pages.h"
#include "printing/page_drawing.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr std::string_view kNoteFont = "Arial";
// At 1440 twips to the inch this is 1080 twips. It also narrows the line width from which the
// note's font size is worked out, so a wider margin gives smaller print.
constexpr float kLeftMarginInches = 0.75f;
// PrintTextBoxPages accepts this value but does not apply it; changing it moves nothing on the
// page.
constexpr float kTopMarginInches = 0.75f;

constexpr std::string_view kGeneralNotesTitle = "General Preparation Notes";

// A per-location note: its window, the suffix of its title and what its error report names.
struct LocationNote {
  const char* window;
  const char* titleSuffix;
  // Ends with a full stop because PrintErrorPrompt puts it last in its sentence.
  const char* errorWhat;
};
constexpr LocationNote kQuestion5{"frmNoteToolsMachineryEquipment", "  --  Question 5 Supporting Documentation",
                                  "question 5 supporting documentation page."};
constexpr LocationNote kQuestion8{"frmNoteQuestion8", "  --  Question 8 Supporting Documentation",
                                  "schedule I page."};
constexpr LocationNote kQuestion9{"frmNoteQuestion9", "  --  Question 9 Supporting Documentation",
                                  "schedule J page."};
constexpr LocationNote kQuestion10{"frmNoteQuestion10", "  --  Question 10 Supporting Documentation",
                                   "schedule K page."};
constexpr LocationNote kBGProperty{"frmNoteBGPropertyDescription", "  --  BG Property Supporting Documentation",
                                   "BG property supporting doc page."};

// What the notes' title and footer are built from, as the controls hold them.
struct NoteIdentity {
  std::string departmentId;
  std::string businessName;
};

// "Department ID#  " and the department ID.
std::string DepartmentTitle(const NoteIdentity& id) { return "Department ID#  " + id.departmentId; }

// The business name, a blank and the department ID.
std::string NoteFooterText(const NoteIdentity& id) { return id.businessName + " " + id.departmentId; }

// The county stays as the county list holds it (capitals, typographic apostrophe).
std::string BGPropertyFooterText(const NoteIdentity& id, const std::string& city, const std::string& county,
                                 const std::string& zip) {
  // For example "D1 -- Town, COUNTY 20000". The separators are fixed, so they are printed even
  // when a field is empty.
  return id.departmentId + " -- " + city + ", " + county + " " + zip;
}

NoteIdentity ReadIdentity(Program& program) {
  corporate::frmPage1& page1 = corporate::frmPage1::Of(program);
  return {page1.txtDepartmentIDNumber.Text(), page1.txtNameOfBusiness.Text()};
}

void PrintNoteBox(pp::PrintTarget& target, const platform::ui::TextBox& box, std::string_view title,
                  std::string_view footer) {
  PrintTextBoxPages(target, box, kNoteFont, kLeftMarginInches, kTopMarginInches, title, footer);
}

// The window named in the note must be a NoteWindow. The result refers to that window's own
// control and must not outlive it.
const platform::ui::TextBox& NoteBoxOf(Program& program, const LocationNote& note) {
  return program.WindowAs<corporate::NoteWindow>(note.window).txtNote;
}

// Prints a per-location note whose footer is the business name and department ID, followed by
// `footerTail`.
void PrintLocationNote(Program& program, pp::PrintTarget& target, const LocationNote& note,
                       std::string_view footerTail) {
  DrawReportingErrors(program.ui(), note.errorWhat, [&] {
    const NoteIdentity id = ReadIdentity(program);
    // Title and footer are held in locals because the page writer keeps only views of them and
    // reads them again on each new page.
    const std::string title = DepartmentTitle(id) + note.titleSuffix;
    const std::string footer = NoteFooterText(id) + std::string(footerTail);
    PrintNoteBox(target, NoteBoxOf(program, note), title, footer);
  });
}

}  // namespace

void PrintGeneralNotes(Program& program, pp::PrintTarget& target) {
  DrawReportingErrors(program.ui(), "general notes page.", [&] {
    // Only the footer carries the department ID and business name here; the title is fixed. The
    // dates above the text are added by PrintTextBoxPages, which knows this window by its Tag.
    const std::string footer = NoteFooterText(ReadIdentity(program));
    const auto& notes = program.WindowAs<corporate::frmNoteGeneral>("frmNoteGeneral");
    PrintNoteBox(target, notes.txtGeneralNotes, kGeneralNotesTitle, footer);
  });
}

void PrintQuestion5Notes(Program& program, pp::PrintTarget& target) {
  PrintLocationNote(program, target, kQuestion5, "");
}

void PrintQuestion8Notes(Program& program, pp::PrintTarget& target) {
  PrintLocationNote(program, target, kQuestion8, "");
}

// The footers of the question 9 and 10 notes end with a blank.
void PrintQuestion9Notes(Program& program, pp::PrintTarget& target) {
  // The blank belongs to the text that is measured for centring, so trimming it could shift the
  // footer.
  PrintLocationNote(program, target, kQuestion9, " ");
}

void PrintQuestion10Notes(Program& program, pp::PrintTarget& target) {
  PrintLocationNote(program, target, kQuestion10, " ");
}

// Does not go through PrintLocationNote, since that one always builds its footer from the business
// name.
void PrintBGPropertyNotes(Program& program, pp::PrintTarget& target) {
  DrawReportingErrors(program.ui(), kBGProperty.errorWhat, [&] {
    const NoteIdentity id = ReadIdentity(program);
    corporate::frmPage3& page3 = corporate::frmPage3::Of(program);
    const std::string footer =
        BGPropertyFooterText(id, page3.txtPhysicalPropertyCity.Text(), page3.cboCounty.Text(),
                             page3.txtPhysicalPropertyZipcode.Text());
    PrintNoteBox(target, NoteBoxOf(program, kBGProperty), DepartmentTitle(id) + kBGProperty.titleSuffix, footer);
  });
}

}  // namespace varno::printing
