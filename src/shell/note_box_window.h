#pragma once
// A supporting-documentation window: a title, one multi-line note box and a "Finished" button
// that returns to the page field the note belongs to. Both editions carry several of them; each
// describes its windows in a table of NoteBoxDesign rows.
#include <string>

#include "platform/ui/controls.h"
#include "shell/note_page.h"

namespace varno {

struct NoteBoxDesign {
  std::string window;
  std::string tag;
  std::string title;
  std::string box;  // the note box's name, also the location property it is stored under
  std::string boxTag;
  // "Finished" brings this page forward and gives the focus to its field.
  std::string targetWindow;
  std::string targetField;
  // "Finished" also hides the note window.
  bool hidesSelf = false;
  // A change of the note box marks the return changed.
  bool marksChanged = true;
  // While tracking, a change of the note box stores its text into the shown location.
  bool storesOnChange = false;
  // When the focus leaves the note box for another control of the window, its text is stored into
  // the shown location, whatever the tracking.
  bool storesOnValidate = true;
  // "Finished" first enables this control of this window (none when the window is empty).
  std::string enableWindow{};
  std::string enableField{};
};

class NoteBoxWindow : public NotePage {
 public:
  NoteBoxWindow(Program& program, const NoteBoxDesign& design);

  platform::ui::Label Label1;
  platform::ui::TextBox txtNote;
  platform::ui::CommandButton Command1;

  const NoteBoxDesign& Design() const { return design_; }
  // The location property the note is stored under (the note box's name).
  const std::string& PropertyName() const { return txtNote.Name(); }
  const std::string& TargetWindow() const { return design_.targetWindow; }
  const std::string& TargetField() const { return design_.targetField; }

  void Command1_Click();

 private:
  void txtNote_Change();
  void txtNote_Validate(bool& cancel);

  const NoteBoxDesign& design_;
};

}  // namespace varno
