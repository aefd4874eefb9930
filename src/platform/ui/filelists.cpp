/*
 * Fills drive, folder and file pickers from the local file system and keeps a selection in each.
 * Paths are first brought to forward slashes without a trailing slash, so that plain string
 * comparison can find duplicates, parents and containing folders. Each picker rebuilds its list
 * before raising its event, so a handler reads the new entries. The pickers do not know each
 * other: a window links them by passing the path of one to the next from its handlers. User
 * actions move the focus first and do nothing further when that is refused.
 */
#include "platform/ui/filelists.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/ui/application.h"

namespace fs = std::filesystem;

namespace platform::ui {

namespace {

// Orders names without regard to case. The casts matter because tolower is undefined for negative
// values, which bytes of accented UTF-8 names can be where char is signed.
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// Matches the whole name, not a part of it, ignoring case.
bool WildMatch(std::string_view pat, std::string_view name) {
  // Iterative match with backtracking over the last "*".
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || std::tolower(static_cast<unsigned char>(pat[p])) ==
                                                std::tolower(static_cast<unsigned char>(name[n])))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      // Remember this star and let it stand for nothing at first; mark is where the name goes on
      // after it.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // A mismatch after a star: let the star take one more character and retry. With "*.c25" and
      // "a.b.c25" the first dot matches, "b" fails against "c", and the star grows until it covers
      // "a.b".
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  // Left-over pattern characters other than stars mean that the name was too short.
  return p == pat.size();
}

std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::string();
  std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

// Gives the absolute form of an existing folder or raises path not found. Callers run it before
// they change any member, so a bad path leaves the control as it was.
std::string CheckedFolder(const std::string& path) {
  std::string p = NormalizeFolderPath(path);
  std::error_code ec;
  if (p.empty() || !fs::is_directory(p, ec)) throw RuntimeError(kErrPathNotFound);
  // Keep the folder as given, made absolute.
  fs::path abs = fs::absolute(p, ec);
  if (ec) throw RuntimeError(kErrPathNotFound);
  // Dots are resolved by text alone, so "/a/b/../c" becomes "/a/c". A trailing slash that survives
  // this is removed by the second normalizing.
  return NormalizeFolderPath(abs.lexically_normal().string());
}

// "/a/b" gives "/a" and "/a" gives "/". The root is its own parent, so a caller walking upwards
// has to test for it.
std::string ParentOf(const std::string& path) {
  if (path == "/") return path;
  std::size_t slash = path.find_last_of('/');
  if (slash == 0 || slash == std::string::npos) return "/";
  return path.substr(0, slash);
}

}  // namespace

// The patterns are separated by semicolons, with blanks around each ignored, and one match is
// enough. An empty pattern list matches nothing.
bool MatchesFilePattern(const std::string& name, const std::string& patterns) {
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string one = Trim(std::string_view(patterns).substr(start, end - start));
    if (!one.empty()) {
      // "*.*" must also accept names without a dot, which the plain match would refuse.
      if (one == "*.*" || one == "*") return true;
      if (WildMatch(one, name)) return true;
      // "name.*" also matches "name" without an extension.
      if (one.size() >= 2 && one.compare(one.size() - 2, 2, ".*") == 0 && name.find('.') == std::string::npos &&
          WildMatch(one.substr(0, one.size() - 2), name))
        return true;
    }
    // When the last pattern ends at size(), this steps past it and ends the loop.
    start = end + 1;
  }
  return false;
}

// "\data\" becomes "/data". A lone "/" is kept and an empty path stays empty.
std::string NormalizeFolderPath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// ---- DriveListBox ----

namespace {

// A field of the mounts table, with its octal escapes ("\040" for a blank) undone.
std::string UnescapeMountField(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash counts as an escape only with three octal digits after it; otherwise it is
    // copied as it stands.
    const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                       std::all_of(field.begin() + static_cast<long>(i) + 1, field.begin() + static_cast<long>(i) + 4,
                                   [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      // Skips the three digits, and the loop's own step passes the backslash: "USB\040KEY" becomes
      // "USB KEY".
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// The point must lie below one of these roots; "/mnt" itself does not count.
bool IsMediaMount(const std::string& point) {
  for (const char* root : {"/media/", "/run/media/", "/mnt/"}) {
    if (point.rfind(root, 0) == 0 && point.size() > std::string_view(root).size()) return true;
  }
  return false;
}

// When the table cannot be opened the result is empty, and the drive list then has no media
// entries.
std::string ReadMountsTable() {
  std::ifstream in("/proc/self/mounts");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether `path` is `folder` or lies below it.
bool IsWithin(const std::string& path, const std::string& folder) {
  // The root needs its own case, since the test below looks for a slash after the folder's name.
  // That test keeps "/home/ann2" out of "/home/ann".
  if (folder == "/") return !path.empty() && path[0] == '/';
  return path == folder || (path.rfind(folder, 0) == 0 && path.size() > folder.size() && path[folder.size()] == '/');
}

}  // namespace

// The order is fixed: the root, the home folder if it is absolute and not the root, then the media
// mounts sorted. Entry 0 is therefore always "/", which the selection code falls back on.
std::vector<std::string> BrowsableDrives(const std::string& home, const std::string& mountsTable) {
  std::vector<std::string> drives = {"/"};
  const std::string h = NormalizeFolderPath(home);
  if (!h.empty() && h[0] == '/' && h != "/") drives.push_back(h);
  std::vector<std::string> media;
  std::istringstream lines(mountsTable);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, point;
    if (!(fields >> device >> point)) continue;
    point = NormalizeFolderPath(UnescapeMountField(point));
    if (IsMediaMount(point) && std::find(media.begin(), media.end(), point) == media.end()) media.push_back(point);
  }
  std::sort(media.begin(), media.end());
  for (const std::string& m : media) {
    // The home folder may itself be a media mount and must not be listed twice.
    if (std::find(drives.begin(), drives.end(), m) == drives.end()) drives.push_back(m);
  }
  return drives;
}

// The list has to exist before SetDrive searches it. The Change that SetDrive may raise here
// reaches nobody, as no handler can be connected yet.
DriveListBox::DriveListBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  Refresh();
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  SetDrive(ec ? std::string("/") : NormalizeFolderPath(cwd.string()));
}

// Keeps the selection by path, since positions shift when media come and go. If the selected entry
// is gone, the root is selected without a Change.
void DriveListBox::Refresh() {
  const std::string selected = drives_.empty() ? std::string("/") : Drive();
  const char* home = std::getenv("HOME");
  drives_ = BrowsableDrives(home == nullptr ? "" : home, ReadMountsTable());
  auto at = std::find(drives_.begin(), drives_.end(), selected);
  listIndex_ = at == drives_.end() ? 0 : static_cast<int>(at - drives_.begin());
}

std::string DriveListBox::List(int index) const {
  return index >= 0 && index < ListCount() ? drives_[static_cast<std::size_t>(index)] : std::string();
}

// Takes any absolute path and selects the longest entry that contains it: with "/" and "/home/ann"
// listed, "/home/ann/docs" selects the latter. An empty drive means the root, and Change is raised
// only when the selection moves.
void DriveListBox::SetDrive(const std::string& drive) {
  if (!drive.empty() && drive[0] != '/' && drive[0] != '\\')
    throw RuntimeError(kErrDeviceUnavailable, "Device unavailable");
  const std::string path = drive.empty() ? std::string("/") : NormalizeFolderPath(drive);
  int best = 0;
  for (int i = 1; i < ListCount(); ++i) {
    const std::string& entry = drives_[static_cast<std::size_t>(i)];
    if (IsWithin(path, entry) && entry.size() > drives_[static_cast<std::size_t>(best)].size()) best = i;
  }
  if (best == listIndex_) return;
  listIndex_ = best;
  Change();
}

void DriveListBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    if (index < 0 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
    if (index == listIndex_) return;
    listIndex_ = index;
    Change();
  });
}

// ---- DirListBox ----

DirListBox::DirListBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  path_ = ec ? "/" : NormalizeFolderPath(cwd.string());
  Refresh();
}

void DirListBox::Refresh() {
  subfolders_.clear();
  std::error_code ec;
  // The error-code forms keep an unreadable folder from throwing; the list then holds what was
  // read so far.
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code, so that one entry that cannot be examined is skipped without ending the
    // scan.
    std::error_code ec2;
    if (!it->is_directory(ec2)) continue;
    std::string leaf = it->path().filename().string();
    if (leaf.empty() || leaf[0] == '.') continue;
    subfolders_.push_back(leaf);
  }
  std::sort(subfolders_.begin(), subfolders_.end(), LessNoCase);
  // Avoids a double slash for folders directly below the root.
  const std::string parent = path_ == "/" ? "/" : path_ + "/";
  for (std::string& s : subfolders_) s.insert(0, parent);
  // -1 stands for the current folder itself.
  listIndex_ = -1;
}

// The list is read again even for the same path, which also resets the selection, but Change is
// raised only for a different one.
void DirListBox::SetPath(const std::string& path) {
  std::string p = CheckedFolder(path);
  const bool changed = p != path_;
  path_ = p;
  Refresh();
  if (changed) Change();
}

// Indexes from 0 are subfolders; negative ones climb from the current folder. For "/a/b", -1 gives
// "/a/b", -2 "/a", -3 "/" and -4 an empty string.
std::string DirListBox::List(int index) const {
  if (index >= 0) return index < ListCount() ? subfolders_[static_cast<std::size_t>(index)] : std::string();
  std::string p = path_;
  for (int i = -1; i > index; --i) {
    if (p == "/") return std::string();
    p = ParentOf(p);
  }
  return p;
}

// An empty List entry marks an index above the root as invalid. No Click is raised here, so
// UserPick raises it itself.
void DirListBox::SetListIndex(int index) {
  if (index >= ListCount() || List(index).empty())
    throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  listIndex_ = index;
}

void DirListBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    SetListIndex(index);
    Click();
  });
}

// Opens a subfolder, or with -2 and below an ancestor, through SetPath.
void DirListBox::UserOpen(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    std::string target = List(index);
    if (target.empty()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
    SetPath(target);
  });
}

// ---- FileListBox ----

FileListBox::FileListBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  path_ = ec ? "/" : NormalizeFolderPath(cwd.string());
  Refresh();
}

void FileListBox::Refresh() {
  files_.clear();
  std::error_code ec;
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string leaf = it->path().filename().string();
    if (leaf.empty() || leaf[0] == '.') continue;
    if (MatchesFilePattern(leaf, pattern_)) files_.push_back(leaf);
  }
  std::sort(files_.begin(), files_.end(), LessNoCase);
  // marks_ runs parallel to files_, so it must be resized whenever the list is rebuilt.
  marks_.assign(files_.size(), false);
  listIndex_ = -1;
}

// Unlike the folder list, this raises its event even when the path is the same.
void FileListBox::SetPath(const std::string& path) {
  std::string p = CheckedFolder(path);
  path_ = p;
  Refresh();
  PathChange();
}

void FileListBox::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  Refresh();
  PatternChange();
}

std::string FileListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return std::string();
  return files_[static_cast<std::size_t>(index)];
}

// -1 clears the selection. Click is raised on each valid call, also from code and for an unchanged
// index.
void FileListBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  listIndex_ = index;
  Click();
}

bool FileListBox::Selected(int index) const {
  if (index < 0 || index >= ListCount()) throw RuntimeError(381, "Invalid property array index");
  // Without multiple selection the marks are not used; the current index is the selection.
  if (multiSelect_ == 0) return index == listIndex_;
  return marks_[static_cast<std::size_t>(index)];
}

void FileListBox::SetSelected(int index, bool on) {
  if (index < 0 || index >= ListCount()) throw RuntimeError(381, "Invalid property array index");
  if (multiSelect_ != 0) {
    if (marks_[static_cast<std::size_t>(index)] == on) return;
    marks_[static_cast<std::size_t>(index)] = on;
    listIndex_ = index;
    Click();
    return;
  }
  // In single selection, switching off an entry that is not current does nothing.
  if (on && listIndex_ != index) SetListIndex(index);
  if (!on && listIndex_ == index) SetListIndex(-1);
}

// A change of mode clears the marks but leaves the current index.
void FileListBox::SetMultiSelect(int mode) {
  multiSelect_ = mode;
  marks_.assign(files_.size(), false);
}

void FileListBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    // SetListIndex also deals with indexes outside the list: -1 clears the current index and
    // others raise the error.
    if (multiSelect_ == 0 || index < 0 || index >= ListCount()) {
      SetListIndex(index);
      return;
    }
    marks_[static_cast<std::size_t>(index)] = !marks_[static_cast<std::size_t>(index)];
    listIndex_ = index;
    Click();
  });
}

}  // namespace platform::ui
