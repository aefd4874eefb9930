#pragma once
// The default-folders window (this year's and last year's return folders), its folder picker, and
// the folders the file dialogs remember.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/filelists.h"
#include "platform/ui/form.h"

namespace varno {

class Program;

// The remembered folder of the file dialogs. action "Get" or "Set", kind "Open", "Save As" or
// "Import" (both compared without regard to case); on "Set", `path` names the file whose folder is
// remembered. Falls back on the preferences' default folders, the newest recent file's folder and
// the documents folder (Program::ReturnsFolder). An unknown kind gives "".
std::string RememberedFolder(Program& program, const std::string& action, const std::string& kind,
                             const std::string& path = "");

// The folder part of a path, separator included; "" when it has none.
std::string FolderOf(const std::string& path);

class frmDefaultDirectories : public platform::ui::Form {
 public:
  explicit frmDefaultDirectories(Program& program);

  Program& program;
  platform::ui::Label lblTitle;
  platform::ui::Label lblThisYear;
  platform::ui::TextBox txtThisYear;
  platform::ui::CommandButton cmdThisYear;
  platform::ui::Label lblLastYear;
  platform::ui::TextBox txtLastYear;
  platform::ui::CommandButton cmdLastYear;
  platform::ui::Label lblNote;
  platform::ui::Label lblNoteText;
  platform::ui::CommandButton cmdSave;
  platform::ui::CommandButton cmdCancel;

  void cmdSave_Click();
  void cmdCancel_Click();
};

class frmDefaultDirectoriesBrowse : public platform::ui::Form {
 public:
  explicit frmDefaultDirectoriesBrowse(Program& program);

  Program& program;
  platform::ui::Label Label1;
  platform::ui::DriveListBox Drive1;
  platform::ui::DirListBox Dir1;
  platform::ui::CommandButton cmdOK;
  platform::ui::CommandButton cmdCancel;

  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void Drive1_Change();
  std::string rememberedPath_;
};

}  // namespace varno
