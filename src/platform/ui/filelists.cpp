#include "platform/ui/filelists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/ui/application.h"

namespace fs = std::filesystem;

namespace platform::ui {

namespace {

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

bool WildMatch(std::string_view pat, std::string_view name) {
  // Iterative match with backtracking over the last "*".
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || std::tolower(static_cast<unsigned char>(pat[p])) ==
                                                std::tolower(static_cast<unsigned char>(name[n])))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::string();
  std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

std::string CheckedFolder(const std::string& path) {
  std::string p = NormalizeFolderPath(path);
  std::error_code ec;
  if (p.empty() || !fs::is_directory(p, ec)) throw RuntimeError(kErrPathNotFound);
  // Keep the folder as given, made absolute.
  fs::path abs = fs::absolute(p, ec);
  if (ec) throw RuntimeError(kErrPathNotFound);
  return NormalizeFolderPath(abs.lexically_normal().string());
}

std::string ParentOf(const std::string& path) {
  if (path == "/") return path;
  std::size_t slash = path.find_last_of('/');
  if (slash == 0 || slash == std::string::npos) return "/";
  return path.substr(0, slash);
}

}  // namespace

bool MatchesFilePattern(const std::string& name, const std::string& patterns) {
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string one = Trim(std::string_view(patterns).substr(start, end - start));
    if (!one.empty()) {
      if (one == "*.*" || one == "*") return true;
      if (WildMatch(one, name)) return true;
      // "name.*" also matches "name" without an extension.
      if (one.size() >= 2 && one.compare(one.size() - 2, 2, ".*") == 0 &&
          name.find('.') == std::string::npos && WildMatch(one.substr(0, one.size() - 2), name))
        return true;
    }
    start = end + 1;
  }
  return false;
}

std::string NormalizeFolderPath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// ---- DriveListBox ----

void DriveListBox::SetDrive(const std::string& drive) {
  if (!drive.empty() && drive[0] != '/' && drive[0] != '\\') throw RuntimeError(kErrDeviceUnavailable, "Device unavailable");
  if (drive_ == "/") return;
  drive_ = "/";
  Change();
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
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_directory(ec2)) continue;
    std::string leaf = it->path().filename().string();
    if (leaf.empty() || leaf[0] == '.') continue;
    subfolders_.push_back(leaf);
  }
  std::sort(subfolders_.begin(), subfolders_.end(), LessNoCase);
  for (std::string& s : subfolders_) s = (path_ == "/" ? "/" : path_ + "/") + s;
  listIndex_ = -1;
}

void DirListBox::SetPath(const std::string& path) {
  std::string p = CheckedFolder(path);
  const bool changed = p != path_;
  path_ = p;
  Refresh();
  if (changed) Change();
}

std::string DirListBox::List(int index) const {
  if (index >= 0) return index < ListCount() ? subfolders_[static_cast<std::size_t>(index)] : std::string();
  std::string p = path_;
  for (int i = -1; i > index; --i) {
    if (p == "/") return std::string();
    p = ParentOf(p);
  }
  return p;
}

void DirListBox::SetListIndex(int index) {
  if (index >= ListCount() || List(index).empty()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  listIndex_ = index;
}

void DirListBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    SetListIndex(index);
    Click();
  });
}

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
  listIndex_ = -1;
}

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

void FileListBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  listIndex_ = index;
  Click();
}

bool FileListBox::Selected(int index) const {
  if (index < 0 || index >= ListCount()) throw RuntimeError(381, "Invalid property array index");
  return index == listIndex_;
}

void FileListBox::SetSelected(int index, bool on) {
  if (index < 0 || index >= ListCount()) throw RuntimeError(381, "Invalid property array index");
  if (on && listIndex_ != index) SetListIndex(index);
  if (!on && listIndex_ == index) SetListIndex(-1);
}

void FileListBox::UserPick(int index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    SetListIndex(index);
  });
}

}  // namespace platform::ui
