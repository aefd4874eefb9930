#pragma once
// The supporting-documentation windows of the shown business location (questions 5, 8, 9 and 10
// of Section VIII, and the B-G property description of Section VII). All five share one design:
// a title, one multi-line note box whose text belongs to the shown location, and a "Finished"
// button that returns to the field of the location page the note belongs to.
#include <string>
#include <vector>

#include "shell/note_box_window.h"

namespace varno::corporate {

class NoteWindow : public NoteBoxWindow {
 public:
  // windowName: one of WindowNames(); RuntimeError 5 for any other name.
  NoteWindow(Program& program, const std::string& windowName);

  // "frmNoteToolsMachineryEquipment", "frmNoteQuestion8", "frmNoteQuestion9",
  // "frmNoteQuestion10", "frmNoteBGPropertyDescription".
  static const std::vector<std::string>& WindowNames();

 private:
  static const NoteBoxDesign& DesignFor(const std::string& windowName);
};

}  // namespace varno::corporate
