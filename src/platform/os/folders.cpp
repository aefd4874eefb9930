/*
 * Finds the program, settings and documents folders from /proc, the environment and the password
 * database, and turns stored path texts into native ones. Settings and documents both start from
 * ConfigBase, which falls back on HomeFolder; DocumentsFolder reads the user-dirs text and lets
 * DocumentsFolderIn pick the folder. The file system calls take an error code, so a folder that
 * could not be created is still returned as a path.
 */
#include "platform/os/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::os {
namespace fs = std::filesystem;

// The link /proc/self/exe names the executable whatever the working directory is. When it cannot
// be read, the current folder stands in, then ".".
std::string ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path().string();
  fs::path current = fs::current_path(ec);
  return ec ? std::string(".") : current.string();
}

namespace {

// A set but empty HOME counts as unset; the password entry of the real user id is asked next, then
// "." is left.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  return ".";
}

// $XDG_CONFIG_HOME, by default ~/.config. A relative XDG_CONFIG_HOME is invalid and ignored.
fs::path ConfigBase() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return xdg;
  return fs::path(HomeFolder()) / ".config";
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The folder one "XDG_DOCUMENTS_DIR=..." value names, or "" for a form the user-dirs file does not
// allow (only "$HOME/..." and absolute paths, in double quotes or bare).
std::string DocumentsValue(std::string_view value, std::string_view home) {
  // At least two characters are required, or a lone quote would count as both the opening and the
  // closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (std::string_view prefix : {std::string_view("$HOME"), std::string_view("${HOME}")}) {
    if (value.substr(0, prefix.size()) != prefix) continue;
    std::string_view rest = value.substr(prefix.size());
    // The name must end at the prefix: "$HOMEX/docs" is refused, while "$HOME" alone gives the
    // home folder itself.
    if (!rest.empty() && rest.front() != '/') return "";
    return std::string(home) + std::string(rest);
  }
  if (!value.empty() && value.front() == '/') return std::string(value);
  return "";
}

// The settings folder below the base, created when missing and open to its owner only.
std::string SettingsFolderUnder(const fs::path& base) {
  fs::path folder = base / "varno";
  std::error_code ec;
  // The parents come first because mkdir makes one level only. The mode counts at creation alone:
  // an existing folder keeps its permissions.
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(base, ec);
    ::mkdir(folder.c_str(), 0700);
  }
  return folder.string();
}

}  // namespace

std::string SettingsFolder() { return SettingsFolderUnder(ConfigBase()); }

std::string DocumentsFolderIn(std::string_view userDirsText, std::string_view home) {
  const std::string_view key = "XDG_DOCUMENTS_DIR=";
  std::string folder;
  while (!userDirsText.empty()) {
    const std::size_t end = userDirsText.find('\n');
    std::string_view line = Trimmed(userDirsText.substr(0, end));
    // The last line may lack a line feed. npos + 1 would wrap to 0 and hand back the same text, so
    // the loop would not end.
    userDirsText = end == std::string_view::npos ? std::string_view() : userDirsText.substr(end + 1);
    if (line.substr(0, key.size()) != key) continue;
    // As the shell reads the file: a later line wins.
    if (std::string named = DocumentsValue(Trimmed(line.substr(key.size())), home); !named.empty()) folder = named;
  }
  return folder;
}

std::string DocumentsFolder() {
  const std::string home = HomeFolder();
  std::ifstream in(ConfigBase() / "user-dirs.dirs", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string folder = DocumentsFolderIn(text, home);
  if (folder.empty()) folder = (fs::path(home) / "Documents").string();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
  return folder;
}

std::string NativePath(std::string_view text) {
  std::string path(text);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  // Both separators are tested because NativePath runs only on the joined text. "docs\" and
  // "\a.txt" give "docs/a.txt"; an empty folder gets no separator, so the name stays relative.
  auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
  while (!name.empty() && isSeparator(name.front())) name.remove_prefix(1);
  std::string joined(folder);
  if (!joined.empty() && !isSeparator(joined.back())) joined += '/';
  joined += name;
  return NativePath(joined);
}

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  std::string native = NativePath(path);
  // Opening the file proves that it can be read, but a folder opens for reading too, so fstat must
  // tell the two apart.
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool isFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return isFile;
}

}  // namespace platform::os
