#pragma once
// One running copy per user: an exclusive lock on a lock file, held while the object lives.
#include <string>
#include <string_view>

namespace platform::os {

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string lockPath) : path_(std::move(lockPath)) {}
  // The lock file "<programName>.lock" in the settings folder.
  static SingleInstanceLock ForProgram(std::string_view programName);

  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  SingleInstanceLock(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
  ~SingleInstanceLock() { Release(); }

  // True when no other copy holds the lock (this object then holds it). When the lock file
  // cannot be opened at all, nothing shows another copy, so the answer is also true, without
  // holding anything.
  bool TryAcquire();
  void Release();
  bool Held() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace platform::os
