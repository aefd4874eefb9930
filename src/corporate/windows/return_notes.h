#pragma once
// The note windows that belong to the return as a whole, not to a location: the status dates and
// general notes (`frmNoteGeneral`), the supporting documentation of Section VIII B and C
// (`frmNotePage5VIIIB`, `frmNotePage5VIIIC`), the disposal details (`frmDispo`) and the supporting
// schedule of line 14 of the balance sheet (`Line14BalanceSheet`). The return file saves the three
// dates, the general notes and the two Section VIII texts; the disposal and line-14 texts are not
// saved.
//
// These windows have no page picture, no scroll bars and no resize handling of their own: their
// controls keep their design places on the window.
#include <string>

#include "corporate/windows/note_page.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"

namespace varno::corporate {

class frmNoteGeneral : public NotePage {
 public:
  explicit frmNoteGeneral(Program& program);

  platform::ui::Label lblStatusInformation;
  platform::ui::Label lblDateReturnCompleted;
  platform::ui::MaskEdBox mskDateReturnCompleted;
  platform::ui::CommandButton Command1;  // "<-Today" of the completed date
  platform::ui::Label lblDateReturnFiled;
  platform::ui::MaskEdBox mskDateReturnFiled;
  platform::ui::CommandButton Command3;  // "<-Today" of the filed date
  platform::ui::Label lblDateOfExtensionRequest;
  platform::ui::MaskEdBox mskDateOfExtensionRequest;
  platform::ui::CommandButton Command2;  // "<-Today" of the extension-request date
  platform::ui::Label lblPreparationAndFilingNotes;
  platform::ui::TextBox txtGeneralNotes;

  static constexpr int kNotesMaxLength = 4800;

  // "<-Today": the date box beside the button takes today's date.
  void SetToday(platform::ui::MaskEdBox& box);
};

// The four supporting-documentation windows: a heading, one multi-line text without a length limit
// and a "Finished" button that brings back the page the note was opened from.
class SupportingNoteWindow : public NotePage {
 public:
  struct Design {
    const char* window;
    const char* tag;
    const char* heading;
    const char* box;           // the text box's name
    const char* boxTag;        // the text box's Tag
    const char* targetWindow;  // the page "Finished" brings to the front
    const char* targetField;   // the field of that page that takes the focus ("": none)
  };
  SupportingNoteWindow(Program& program, const Design& design);

  platform::ui::Label Label1;
  platform::ui::TextBox txtNote;  // named after the window's text (txtNotePage5VIIIB, ...)
  platform::ui::CommandButton Command1;

  const std::string& TargetWindow() const { return targetWindow_; }
  const std::string& TargetField() const { return targetField_; }

  // "Finished": the page in front and shown, the focus on its field; the note stays open behind it.
  void Command1_Click();

 private:
  std::string targetWindow_;
  std::string targetField_;
};

class frmNotePage5VIIIB : public SupportingNoteWindow {
 public:
  explicit frmNotePage5VIIIB(Program& program);
  platform::ui::TextBox& txtNotePage5VIIIB = txtNote;
};

class frmNotePage5VIIIC : public SupportingNoteWindow {
 public:
  explicit frmNotePage5VIIIC(Program& program);
  platform::ui::TextBox& txtNotePage5VIIIC = txtNote;
};

class frmDispo : public SupportingNoteWindow {
 public:
  explicit frmDispo(Program& program);
  platform::ui::TextBox& txtNotesDisposals = txtNote;
};

class Line14BalanceSheet : public SupportingNoteWindow {
 public:
  explicit Line14BalanceSheet(Program& program);
  platform::ui::TextBox& txtLine14BalanceSheet = txtNote;
};

}  // namespace varno::corporate
