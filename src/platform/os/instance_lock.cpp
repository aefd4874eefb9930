/*
 * Holds an exclusive flock through an open descriptor, with fd_ at -1 while nothing is held. A
 * move hands the descriptor over and leaves -1 behind, so a single object closes it; the lock file
 * itself stays on disk after release.
 */
#include "platform/os/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/folders.h"

namespace platform::os {

SingleInstanceLock SingleInstanceLock::ForProgram(std::string_view programName) {
  return SingleInstanceLock(JoinPath(SettingsFolder(), std::string(programName) + ".lock"));
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
  if (this != &other) {
    // Closes this object's own descriptor first; overwriting fd_ would leak it with its lock still
    // held.
    Release();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool SingleInstanceLock::TryAcquire() {
  if (fd_ >= 0) return true;
  // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise hold the
  // lock after this process ends.
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    // A file system without locks cannot show another copy either.
    return !heldElsewhere;
  }
  fd_ = fd;
  return true;
}

void SingleInstanceLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace platform::os
