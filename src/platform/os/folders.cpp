#include "platform/os/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace platform::os {
namespace fs = std::filesystem;

std::string ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path().string();
  fs::path current = fs::current_path(ec);
  return ec ? std::string(".") : current.string();
}

namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  return ".";
}

}  // namespace

std::string SettingsFolder() {
  fs::path base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is invalid and ignored.
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    base = fs::path(HomeFolder()) / ".config";
  }
  fs::path folder = base / "varno";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(base, ec);
    ::mkdir(folder.c_str(), 0700);
  }
  return folder.string();
}

std::string NativePath(std::string_view text) {
  std::string path(text);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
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
  int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool isFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return isFile;
}

}  // namespace platform::os
