#pragma once
// Drive, folder and file lists over the file system. There is one drive, "/". Paths accept "\"
// and "/" and are kept with "/".
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

// Error numbers of the file lists.
inline constexpr int kErrDeviceUnavailable = 68;  // "Device unavailable"

// The drive list: Drive is "/" (the only drive). Setting another drive raises RuntimeError 68.
class DriveListBox : public Control {
 public:
  using Control::Control;
  std::string Kind() const override { return "DriveListBox"; }

  const std::string& Drive() const { return drive_; }
  // "", "/" or a path starting with "/" select the one drive (Change when it was not selected).
  void SetDrive(const std::string& drive);
  std::string List(int index) const { return index == 0 ? "/" : std::string(); }
  int ListCount() const { return 1; }
  int ListIndex() const { return 0; }

  std::string DisplayText() const override { return drive_; }

 private:
  std::string drive_ = "/";
};

// The folder list: Path (the open folder); List(0 .. ListCount-1) its subfolders (sorted without
// regard to case, full paths), List(-1) the open folder itself, List(-2) its parent and so on up
// to "/". ListIndex -1 (none highlighted) means the open folder. Setting Path raises Change.
class DirListBox : public Control {
 public:
  // Starts at the current folder.
  DirListBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "DirListBox"; }

  const std::string& Path() const { return path_; }
  // RuntimeError 76 when the folder does not exist; Change when the path changes.
  void SetPath(const std::string& path);
  std::string List(int index) const;
  int ListCount() const { return static_cast<int>(subfolders_.size()); }
  int ListIndex() const { return listIndex_; }
  // -(depth+1) .. ListCount-1; highlights an entry (no event).
  void SetListIndex(int index);
  // Reads the folder again.
  void Refresh();

  // The user highlights entry `index` (Click), or opens it (the open folder changes: Change).
  void UserPick(int index);
  void UserOpen(int index);

  std::string DisplayText() const override { return path_; }

 private:
  std::string path_;
  std::vector<std::string> subfolders_;
  int listIndex_ = -1;
};

// The file list: the files of Path whose names match Pattern (";"-separated wildcards "*" and "?",
// without regard to case), sorted without regard to case; hidden files (".name") are left out.
// Setting Path raises PathChange, setting Pattern PatternChange; both read the folder again.
class FileListBox : public Control {
 public:
  FileListBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "FileListBox"; }

  const std::string& Path() const { return path_; }
  // RuntimeError 76 when the folder does not exist.
  void SetPath(const std::string& path);
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  std::string List(int index) const;
  int ListCount() const { return static_cast<int>(files_.size()); }
  int ListIndex() const { return listIndex_; }
  // -1 .. ListCount-1 (RuntimeError 380 otherwise); Click.
  void SetListIndex(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  // The selected file's name ("" when none).
  std::string FileName() const { return List(listIndex_); }
  void Refresh();

  Event<> PathChange;
  Event<> PatternChange;

  // The user picks a file: Click.
  void UserPick(int index);

  std::string DisplayText() const override { return FileName(); }

 private:
  std::string path_;
  std::string pattern_ = "*.*";
  std::vector<std::string> files_;
  int listIndex_ = -1;
};

// Whether a file name matches a ";"-separated list of wildcard patterns without regard to case.
// "*.*" matches every name, also one without a dot.
bool MatchesFilePattern(const std::string& name, const std::string& patterns);

// A path with "\" turned into "/" and without a trailing "/" (except the root).
std::string NormalizeFolderPath(const std::string& path);

}  // namespace platform::ui
