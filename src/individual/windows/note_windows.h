#pragma once
// The individual edition's supporting-documentation windows: the B-G property note of page 2 and
// the question-5, schedule-8, -9 and -10 notes of page 3. Each is a note box window of the shell
// described by its row in the table behind WindowNames().
#include <string>
#include <vector>

#include "shell/note_box_window.h"
#include "shell/program.h"

namespace varno::individual {

class NoteWindow : public NoteBoxWindow {
 public:
  // windowName: one of WindowNames(); RuntimeError 5 for any other name.
  NoteWindow(Program& program, const std::string& windowName);

  // "frmNoteBGPropertyDescription", "frmNoteToolsMachineryEquipment", "frmNotePage5I",
  // "frmNotePage5J", "frmNotePage5K".
  static const std::vector<std::string>& WindowNames();
  // The design row of a note window; RuntimeError 5 for an unknown name.
  static const NoteBoxDesign& DesignFor(const std::string& windowName);
  // The run's note window of that name.
  static NoteWindow& Of(Program& program, const std::string& windowName) {
    return program.Windows().WindowAs<NoteWindow>(windowName);
  }
};

}  // namespace varno::individual
