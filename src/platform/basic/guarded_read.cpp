#include "platform/basic/guarded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Closes the descriptor when the read ends, whichever way.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

int OpenErrorNumber(int err, const std::filesystem::path& path) {
  if (err == ENOENT) {
    const std::filesystem::path parent = path.parent_path();
    std::error_code ec;
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return kErrPathNotFound;
  }
  if (err == EISDIR || err == ENXIO) return kErrPathFileAccess;
  return ErrorNumberFromErrno(err);
}

std::string SizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = std::uintmax_t{1024} * 1024;
  if (bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
  return std::to_string(bytes) + " bytes";
}

// Reads until the end of the file or until `limit` bytes are read, whichever comes first.
std::string ReadUpTo(int fd, std::size_t limit, std::size_t expected) {
  constexpr std::size_t kBlock = std::size_t{64} * 1024;
  std::string bytes;
  bytes.reserve(std::min(expected, limit));
  char block[kBlock];
  while (bytes.size() < limit) {
    const ssize_t n = ::read(fd, block, std::min(kBlock, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw FileReadError(FileProblem::kRead, errno == EISDIR ? kErrPathFileAccess : ErrorNumberFromErrno(errno));
    if (n == 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  return bytes;
}

FileReadError TooLarge(const std::filesystem::path& path, const FileKind& kind) {
  return FileReadError(FileProblem::kTooLarge,
                       path.string() + " is too large to be a " + kind.name + " (over " + SizeText(kind.largest) + ")");
}

}  // namespace

std::string ReadGuardedFile(const std::filesystem::path& path, const FileKind& kind, std::size_t prefix) {
  // Opening does not wait for a pipe's writer; the check below then refuses the pipe.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw FileReadError(FileProblem::kOpen, OpenErrorNumber(errno, path));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw FileReadError(FileProblem::kOpen, ErrorNumberFromErrno(errno));
  if (!S_ISREG(st.st_mode)) {
    throw FileReadError(FileProblem::kNotRegularFile,
                        path.string() + " is not a regular file (a folder, a device or a pipe)");
  }
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > kind.largest) throw TooLarge(path, kind);
  if (prefix > 0) return ReadUpTo(fd.get(), prefix, prefix);
  // A file that grows while it is read is read no further than one byte past its kind's size.
  std::string bytes = ReadUpTo(fd.get(), static_cast<std::size_t>(kind.largest) + 1, static_cast<std::size_t>(size));
  if (bytes.size() > kind.largest) throw TooLarge(path, kind);
  return bytes;
}

}  // namespace platform
