#pragma once
// The supporting-documentation windows of the shown business location (questions 5, 8, 9 and 10
// of Section VIII, and the B-G property description of Section VII). All five share one design:
// a title, one multi-line note box whose text belongs to the shown location, and a "Finished"
// button that returns to the field of the location page the note belongs to.
#include <string>
#include <vector>

#include "corporate/windows/note_page.h"

namespace varno::corporate {

class NoteWindow : public NotePage {
 public:
  // windowName: one of WindowNames(); RuntimeError 5 for any other name.
  NoteWindow(Program& program, const std::string& windowName);

  // "frmNoteToolsMachineryEquipment", "frmNoteQuestion8", "frmNoteQuestion9",
  // "frmNoteQuestion10", "frmNoteBGPropertyDescription".
  static const std::vector<std::string>& WindowNames();

  platform::ui::Label Label1;
  // The note box, named after its location property (txtNoteToolsMachineryEquipment,
  // txtNotePage5I, txtNotePage5J, txtNotePage5K, txtNoteBGPropertyDescription).
  platform::ui::TextBox txtNote;
  platform::ui::CommandButton Command1;

  // The location property the note is stored under (the note box's name).
  const std::string& PropertyName() const { return txtNote.Name(); }
  // The page window and field "Finished" returns to.
  const std::string& TargetWindow() const;
  const std::string& TargetField() const;

  // "Finished": the page in front and shown, the focus on its field; the question-5 note also
  // hides itself.
  void Command1_Click();

 private:
  struct Design;
  static const Design& DesignFor(const std::string& windowName);

  // After the note box's own change handling: the text into the shown location while tracking.
  void txtNote_Change();
  void txtNote_Validate(bool& cancel);

  const Design& design_;
};

}  // namespace varno::corporate
