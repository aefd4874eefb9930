/*
 * Keeps a table with one design row per note window of a business location and passes the row that
 * matches a window name to the shared note-box base class. Building a window first looks its row
 * up by name; the base then works from that row, and the class adds no behaviour of its own here.
 * The table and the separate list of names hold the same windows and must be changed together.
 */
#include "corporate/windows/note_window.h"

#include "platform/basic/errors.h"

namespace varno::corporate {

namespace {

// Every note belongs to the shown location: typing stores it while tracking, leaving the box
// stores it always; "Finished" returns to the note's field on the location page (the question-5
// note also hides itself).
NoteBoxDesign LocationNote(std::string window, std::string tag, std::string title, std::string box, std::string boxTag,
                           std::string targetWindow, std::string targetField, bool hidesSelf) {
  // The braces fill the members of NoteBoxDesign by position and all seven values are strings, so
  // two swapped arguments would still compile. The two flags are set by name below.
  NoteBoxDesign d{std::move(window), std::move(tag),          std::move(title),      std::move(box),
                  std::move(boxTag), std::move(targetWindow), std::move(targetField)};
  d.hidesSelf = hidesSelf;
  d.storesOnChange = true;
  return d;
}

}  // namespace

const NoteBoxDesign& NoteWindow::DesignFor(const std::string& windowName) {
  // Built on the first call and kept until the program ends, so the reference returned to the base
  // class stays valid. The match is exact, including upper and lower case.
  static const std::vector<NoteBoxDesign> designs = {
      LocationNote("frmNoteToolsMachineryEquipment", "question5SupportingDocumentation",
                   "Question 5 -- Supporting Documentation", "txtNoteToolsMachineryEquipment",
                   "txtNoteToolsMachineryEquipment", "frmPage4", "grdToolsMachineryEquipment", true),
      LocationNote("frmNoteQuestion8", "schedule8", "Question 8 -- Supporting Documentation", "txtNotePage5I",
                   "txtNotes8", "frmPage4", "mskTotalOtherPersonalProperty", false),
      LocationNote("frmNoteQuestion9", "schedule10", "Question 9 -- Supporting Documentation", "txtNotePage5J",
                   "txtNotes10", "frmPage4", "mskTotalCostPropertyOwnedByOthers", false),
      LocationNote("frmNoteQuestion10", "schedule11", "Question 10 -- Supporting Documentation", "txtNotePage5K",
                   "txtNotes9", "frmPage4", "mskTotalCostPropertyOwnedByBusiness", false),
      LocationNote("frmNoteBGPropertyDescription", "bgproperty", "Supporting Documentation for B-G Property",
                   "txtNoteBGPropertyDescription", "txtNotesBGProperty", "frmPage3", "txtDescribeBGProp1", false),
  };
  for (const NoteBoxDesign& d : designs) {
    if (d.window == windowName) return d;
  }
  // Thrown while the base class's argument is being worked out, so no part of the window exists
  // yet when a name has no row.
  throw platform::RuntimeError(platform::kErrInvalidCall, "Unknown note window " + windowName);
}

const std::vector<std::string>& NoteWindow::WindowNames() {
  // A name added here without a row in DesignFor makes the constructor throw; a row without a name
  // here can be built but is not listed.
  static const std::vector<std::string> names = {"frmNoteToolsMachineryEquipment", "frmNoteQuestion8",
                                                 "frmNoteQuestion9", "frmNoteQuestion10",
                                                 "frmNoteBGPropertyDescription"};
  return names;
}

NoteWindow::NoteWindow(Program& program, const std::string& windowName)
    : NoteBoxWindow(program, DesignFor(windowName)) {}

}  // namespace varno::corporate
