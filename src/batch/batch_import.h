#pragma once
// "Browse for Destination Directory": the batch import of last year's returns. Each file selected
// in the returns browser is opened (last year's files are rolled forward without a question) and
// written into the chosen folder under its base name with this year's extension. The splash
// window shows the progress; the window's Cancel stops the batch after the file being worked on.
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/filelists.h"
#include "platform/ui/noting_dialogs.h"
#include "printing/print_job.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::batch {

class frmBatchConvert : public platform::ui::Form {
 public:
  explicit frmBatchConvert(Program& program);
  static frmBatchConvert& Of(Program& program);

  Program& program;
  platform::ui::Label Label1{*this, "Label1"};
  platform::ui::DriveListBox Drive1{*this, "Drive1"};
  platform::ui::DirListBox Dir1{*this, "Dir1"};
  platform::ui::CommandButton Command1{*this, "Command1"};
  platform::ui::CommandButton Command2{*this, "Command2"};

  // Whether a batch is running (its Cancel then stops it after the current file).
  bool Running() const { return running_; }

  void Form_Load();
  void Drive1_Change();
  void Command1_Click();
  void Command2_Click();

 private:
  // A file of the browser's list; the file list's unselected files count for the progress.
  struct Source {
    std::string path;
    bool selected;
  };
  std::vector<Source> SourceList(bool& fromFileList) const;
  // Imports the selected sources in order; false when the batch ended on "Invalid Directory".
  bool RunBatch(const std::vector<Source>& sources, bool fromFileList, const std::string& destination,
                std::vector<printing::BatchFileOutcome>& outcomes);
  printing::BatchFileOutcome ImportOne(platform::ui::NotingDialogs& noting, const std::string& file,
                                       const std::string& destination);
  void ShowProgress();
  void FinishBatch();

  bool running_ = false;
  bool stopRequested_ = false;
  std::string previousPath_;
};

// The start folder of the destination list: THISYEAR, else the folder of the newest recent file
// (doubled separators taken as one), else the documents folder.
std::string ImportStartFolder(Program& program);

// The target of a batch import: the file's name up to and including its last ".", then the
// edition's letter and this year's two digits, in `destination`. RuntimeError 5 when the name has
// no ".".
std::string ImportTargetPath(const std::string& file, const std::string& destination, const std::string& letter);

}  // namespace varno::batch
