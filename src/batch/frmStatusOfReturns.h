#pragma once
// "Status of Returns": the business name, department ID and three status dates of every return
// file of the picker's folder, read into a grid when the window loads, and the printed list of all
// of them or of those where a chosen date exists or is missing.
#include <functional>
#include <string>
#include <vector>

#include "batch/status_report.h"
#include "platform/print/printtarget.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "shell/name_tables.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::batch {

class frmStatusOfReturns : public platform::ui::Form {
 public:
  explicit frmStatusOfReturns(Program& program);
  static frmStatusOfReturns& Of(Program& program);

  Program& program;
  platform::ui::Label Label1{*this, "Label1"};
  platform::ui::Grid grdStatusofReturns{*this, "grdStatusofReturns"};
  platform::ui::Frame Frame1{*this, "Frame1"};
  platform::ui::OptionButton OptPrintAll{Frame1, "OptPrintAll"};
  platform::ui::OptionButton OptPrintSelected{Frame1, "OptPrintSelected"};
  platform::ui::Frame Frame2{*this, "Frame2"};
  platform::ui::OptionButton OptReturnCompleted{Frame2, "OptReturnCompleted"};
  platform::ui::OptionButton OptNotCompleted{Frame2, "OptNotCompleted"};
  platform::ui::OptionButton OptFiled{Frame2, "OptFiled"};
  platform::ui::OptionButton OptExtensionRequested{Frame2, "OptExtensionRequested"};
  platform::ui::OptionButton OptNoExt{Frame2, "OptNoExt"};
  platform::ui::OptionButton OptNotFiledNoExt{Frame2, "OptNotFiledNoExt"};
  platform::ui::Label Label2{*this, "Label2"};
  platform::ui::TextBox TxtCopies{*this, "TxtCopies"};
  platform::ui::UpDown UpDown1{*this, "UpDown1"};
  platform::ui::CommandButton CmdPrintStatusReport{*this, "CmdPrintStatusReport"};
  platform::ui::CommandButton Command2{*this, "Command2"};
  platform::ui::CommandButton Command1{*this, "Command1"};
  platform::ui::CommonDialogState CMDialog1;

  // The grid holds at least this many rows, and one for every return read.
  static constexpr int kGridRows = 500;

  // Where one copy of the list is drawn, and where its pages go as the log names them: the file it
  // becomes, or the printer and the file ("" when none).
  struct CopyTarget {
    platform::print::PrintTarget* target = nullptr;
    std::string fileName;
  };
  using CopyTargetFor = std::function<CopyTarget(int copy)>;

  // The six status options in the order that decides the heading.
  std::vector<platform::ui::OptionButton*> StatusOptions();
  // The first selected status option's choice; None when none is selected.
  StatusChoice ChosenStatus();
  // The grid's rows from row 1 on.
  std::vector<ReturnStatus> GridRows() const;
  // Prints every copy of the list, each as a document of its own on the target `copyTarget` gives;
  // false when the user cancelled.
  bool PrintReport(const CopyTargetFor& copyTarget);

  void Form_Load();
  void OptPrintAll_Click();
  void OptPrintSelected_Click();
  void Command2_Click();
  void CmdPrintStatusReport_Click();
  void Command1_Click();

 private:
  void Design();
  void DesignOptions();
  void DesignGrid();
  void Connect();
  void ReadReturnsIntoGrid(const std::vector<std::string>& files);
  void FillRow(int row, const ReturnStatus& status);
  bool PrintCopy(const CopyTarget& copy, int number, const std::vector<ReturnStatus>& rows);
  // The folder the list's PDF files go to: the one a printer dialog chose last, else the folder
  // whose returns were read, else the current folder.
  std::string PrintFolder() const;

  // The folder whose returns the grid holds.
  std::string readFolder_;
};

// The controls of the open return whose values fill the report's columns.
std::vector<ControlName> StatusColumnNames();

}  // namespace varno::batch
