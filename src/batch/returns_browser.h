#pragma once
// "Batch Processing": the returns browser. It picks many return files at once, from one folder or
// from a search of a whole folder tree, previews one file's business name and address, and hands
// the selection to the print dialog (print mode) or to the batch import (import mode). The
// return-file patterns come from the edition, so both editions use the same window.
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/filelists.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::batch {

class WinSeek : public platform::ui::Form {
 public:
  explicit WinSeek(Program& program);
  static WinSeek& Of(Program& program);

  Program& program;

  platform::ui::CommandButton cmdSearch{*this, "cmdSearch"};
  platform::ui::CommandButton cmdExit{*this, "cmdExit"};
  platform::ui::CommandButton CmdSelectAll{*this, "CmdSelectAll"};
  platform::ui::CommandButton CmdPrint{*this, "CmdPrint"};
  platform::ui::CommandButton CmdImport{*this, "CmdImport"};

  platform::ui::PictureBox Picture1{*this, "Picture1"};
  platform::ui::Label lblFileName{Picture1, "lblFileName"};
  platform::ui::TextBox txtSearchSpec{Picture1, "txtSearchSpec"};
  platform::ui::FileListBox filList{Picture1, "filList"};
  platform::ui::Label lblDirectories{Picture1, "lblDirectories"};
  platform::ui::Label lbldirectorypath{Picture1, "lbldirectorypath"};
  platform::ui::DirListBox dirList{Picture1, "dirList"};
  platform::ui::Label lblFileType{Picture1, "lblFileType"};
  platform::ui::ComboBox cboFileType{Picture1, "cboFileType"};
  platform::ui::TextBox txtListFilesType{Picture1, "txtListFilesType"};
  platform::ui::Label lblDrives{Picture1, "lblDrives"};
  platform::ui::DriveListBox drvList{Picture1, "drvList"};

  platform::ui::PictureBox Picture2{*this, "Picture2"};
  platform::ui::Label lblFilesFound{Picture2, "lblFilesFound"};
  platform::ui::Label lblCount{Picture2, "lblCount"};
  platform::ui::ListBox lstFoundFiles{Picture2, "lstFoundFiles"};

  platform::ui::Label lblViewData{*this, "lblViewData"};
  platform::ui::Label Label2{*this, "Label2"};
  platform::ui::TextBox txtBatchPrintInstructions{*this, "txtBatchPrintInstructions"};
  platform::ui::TextBox txtImportInstructions{*this, "txtImportInstructions"};

  // The files the user selected, full paths in list order: the search result's selected entries
  // after a search (cmdSearch reads "&Reset"), else the selected files of the file list.
  std::vector<std::string> SelectedFiles() const;
  // Whether the search result, not the folder's file list, serves the selection.
  bool SearchResultShown() const;
  // Whether a search may go on (cleared by Cancel and by a reset).
  bool SearchGoesOn() const { return searchGoesOn_; }

  void Form_Load();
  void cmdSearch_Click();
  void cmdExit_Click();
  void CmdSelectAll_Click();
  void CmdPrint_Click();
  void CmdImport_Click();
  void cboFileType_Click();
  void drvList_Change();
  void dirList_Change();
  void Preview(const std::string& path);

  // Searches `folder` and its subfolders, the last subfolder first and a folder's own files after
  // its subfolders', adding the matching files to lstFoundFiles. True when the search is to be
  // abandoned.
  bool SearchSubfolders(const std::string& folder, const std::string& backup);
  void ResetFileSearch();

 private:
  void Design();
  void DesignFolderView();
  void Connect();
  void SetUpMode();
  void SetStartFolder(const std::string& folder);
  void AddFoundFiles();
  void SelectEveryFile();
  bool ImportMode() const;
  std::string PageOneText(const std::string& control);

  bool searchGoesOn_ = false;
  // Set when the running search failed: the folders above it add no more files.
  bool searchFailed_ = false;
  // Set while Select All marks entries, so that the marks do not preview each file.
  bool selectingAll_ = false;
  // The return-file pattern of the mode ("*.C25", or last year's in import mode).
  std::string returnPattern_;
};

// The folder where the browser starts: the mode's default folder (LASTYEAR in import mode, else
// THISYEAR), else the folder of the newest recent file, else the documents folder.
std::string BrowserStartFolder(Program& program, bool importMode);

// `folder` and `name` joined by one separator (a root folder already ends with one).
std::string JoinPath(const std::string& folder, const std::string& name);

// The menus: File > Batch Print... opens the browser in print mode; Import Prior Year > Multiple
// Clients first offers a changed return for saving (a Cancel there opens nothing), then opens it
// in import mode.
void ShowBatchPrintBrowser(Program& program);
void ShowBatchImportBrowser(Program& program);

}  // namespace varno::batch
