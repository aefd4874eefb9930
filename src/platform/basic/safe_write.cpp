#include "platform/basic/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A target that is a link is written where the link points, so the link stays.
fs::path WriteTargetOf(const fs::path& path) {
  std::error_code ec;
  if (fs::is_symlink(path, ec)) {
    fs::path real = fs::weakly_canonical(path, ec);
    if (!ec) return real;
  }
  return path;
}

// The error number of a failed step. A temporary file that cannot be created for want of its
// folder is a path that is not found.
int ErrorNumberOf(WriteStep step, int err) {
  if (step == WriteStep::kCreate && err == ENOENT) return kErrPathNotFound;
  return ErrorNumberFromErrno(err);
}

std::string RandomSuffix(std::random_device& entropy) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[pick(entropy)];
  return suffix;
}

// Makes the rename durable; errors are ignored (the file itself is already on disk).
void SyncFolderOf(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& target) : target_(WriteTargetOf(target)) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path temporary = target_.parent_path() / ("." + target_.filename().string() + "." + RandomSuffix(entropy));
    fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary_ = std::move(temporary);
      return;
    }
    if (errno != EEXIST) Fail(WriteStep::kCreate, errno);
  }
  Fail(WriteStep::kCreate, EEXIST);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::Fail(WriteStep step, int err) { throw FileWriteError(step, ErrorNumberOf(step, err)); }

void ReplacingFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(WriteStep::kWrite, errno);
    if (n == 0) Fail(WriteStep::kWrite, ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void ReplacingFile::Commit() {
  // A file written over keeps its mode; a new one keeps what the umask gave it.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)::fchmod(fd_, old.st_mode & 07777);
  if (::fsync(fd_) != 0) Fail(WriteStep::kCommit, errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(WriteStep::kCommit, errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(WriteStep::kCommit, errno);
  committed_ = true;
  SyncFolderOf(target_);
}

void ReplaceFileWhole(const fs::path& target, std::string_view bytes) {
  ReplacingFile file(target);
  file.Write(bytes);
  file.Commit();
}

}  // namespace platform
