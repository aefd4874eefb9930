#pragma once
// The ways a write fails in the writers' tests, made real on the machine: a disk that fills up (the
// kernel's limit on the size of any file this process writes, which fails a write past it with
// EFBIG, reported as "Disk full"), a folder nothing can be created or renamed in (for root too,
// through the immutable flag), and a target whose place a folder has taken. Header-only and free of
// the product's libraries, so that every test program can use it.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace testsupport {

// While alive, no file of this process grows beyond `bytes`: a write past that point fails as on a
// full disk. A tmpfs of that size would need privileges the tests may not have; this limit needs
// none and fails the very write call that a full disk fails.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 512) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit small{bytes, old_.rlim_max};
    works_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool Works() const { return works_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool works_ = false;
};

// Makes a folder refuse new files and renames, for root too (an immutable folder); Works() is false
// where the file system has no such flag.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (!CanCreate()) return;
    immutable_ = SetImmutable(true);
  }
  ~UnwritableFolder() {
    if (immutable_) SetImmutable(false);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;
  bool Works() { return !CanCreate(); }

 private:
  bool CanCreate() {
    const std::filesystem::path probe = folder_ / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  }
  bool SetImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = false;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path folder_;
  bool immutable_ = false;
};

// The names in a folder that a replacing write leaves behind when it fails: its temporary files
// (a dot, the target's name, a dot and six characters).
inline std::string TemporaryFilesBeside(const std::filesystem::path& target) {
  std::string found;
  const std::string start = "." + target.filename().string() + ".";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(start, 0) == 0) found += name + " ";
  }
  return found;
}

}  // namespace testsupport
