#pragma once
// "Completed Returns Folder": the folder picker of the status-of-returns report. Its file list
// holds this year's return files of the chosen folder; "Continue =>" opens the report on them.
#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::batch {

class frmReturnsCompleted : public platform::ui::Form {
 public:
  explicit frmReturnsCompleted(Program& program);
  static frmReturnsCompleted& Of(Program& program);

  Program& program;
  platform::ui::Label Label1{*this, "Label1"};
  platform::ui::DriveListBox drvDriveList{*this, "drvDriveList"};
  platform::ui::DirListBox dirDirectory{*this, "dirDirectory"};
  platform::ui::FileListBox flsFileList{*this, "flsFileList"};
  platform::ui::CommandButton Command1{*this, "Command1"};
  platform::ui::CommandButton Command2{*this, "Command2"};

  // This year's return files of the edition ("*.C25").
  std::string ReturnFilePattern() const;
  // The full paths of the files the file list shows, in its order.
  std::vector<std::string> ListedFiles() const;

  void dirDirectory_Change();
  void drvDriveList_Change();
  void Command1_Click();
  void Command2_Click();

 private:
  void Design();
};

// Reports > Status of Returns: the picker on this year's default folder.
void ShowStatusOfReturnsPicker(Program& program);

}  // namespace varno::batch
