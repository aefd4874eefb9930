#pragma once
// Drive, folder and file lists over the file system. There is one drive, "/". Paths accept "\"
// and "/" and are kept with "/".
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

// Error numbers of the file lists.
inline constexpr int kErrDeviceUnavailable = 68;  // "Device unavailable"

// The drive list: the places a user browses for files, in a stable order: the root "/" first,
// then the user's home folder, then the mount points of removable and mounted media (below
// /media, /run/media and /mnt), sorted. Drive is the selected entry; it starts at the entry that
// holds the current folder.
class DriveListBox : public Control {
 public:
  DriveListBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "DriveListBox"; }

  const std::string& Drive() const { return drives_[static_cast<std::size_t>(listIndex_)]; }
  // A path starting with "/" (or "\", or "") selects the entry that holds it: the longest entry
  // that is the path or a folder above it (Change when another entry). RuntimeError 68 otherwise.
  void SetDrive(const std::string& drive);
  std::string List(int index) const;
  int ListCount() const { return static_cast<int>(drives_.size()); }
  int ListIndex() const { return listIndex_; }
  // Reads the home folder and the mount points again; the selection follows its entry.
  void Refresh();

  // The user picks entry `index` (Change when another entry).
  void UserPick(int index);

  std::string DisplayText() const override { return Drive(); }

 private:
  std::vector<std::string> drives_;
  int listIndex_ = 0;
};

// The drive list's entries: "/", `home` when it is another folder, then the mount points of
// `mountsTable` (the format of /proc/self/mounts) below /media, /run/media or /mnt, sorted.
std::vector<std::string> BrowsableDrives(const std::string& home, const std::string& mountsTable);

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
// Setting Path raises PathChange, setting Pattern PatternChange; both read the folder again and
// clear the selection. With MultiSelect several files can be selected: a user's pick toggles the
// file's mark, and Selected(i) is the mark; without it, Selected(i) is ListIndex == i.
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
  // Sets a selection mark; under MultiSelect a changed mark moves ListIndex there and raises Click.
  void SetSelected(int index, bool on);
  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int mode);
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
  std::vector<bool> marks_;
  int listIndex_ = -1;
  int multiSelect_ = 0;
};

// Whether a file name matches a ";"-separated list of wildcard patterns without regard to case.
// "*.*" matches every name, also one without a dot.
bool MatchesFilePattern(const std::string& name, const std::string& patterns);

// A path with "\" turned into "/" and without a trailing "/" (except the root).
std::string NormalizeFolderPath(const std::string& path);

}  // namespace platform::ui
