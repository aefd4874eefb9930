#pragma once
// The one way the programs read a whole file they did not just write: return files, letter
// templates, the preferences and settings files. Only a regular file is read (a pipe would block
// for ever, a device such as /dev/zero never end), and only up to a size that fits the file's
// kind; a refusal is a runtime error whose text names the file and the reason.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/basic/errors.h"

namespace platform {

// What is read: the words the messages use ("return file") and the largest size that kind of file
// may have.
struct FileKind {
  const char* name;
  std::uintmax_t largest;
};

// Why a file was not read: it could not be opened, it is no regular file, it is larger than its kind
// allows, or reading it failed.
enum class FileProblem { kOpen, kNotRegularFile, kTooLarge, kRead };

// A file that was not read. Opening and reading raise the file error's number and text; a refused
// file raises 75 "Path/File access error" with a text that names the file and the reason.
struct FileReadError : RuntimeError {
  FileProblem problem;
  FileReadError(FileProblem what, int number) : RuntimeError(number), problem(what) {}
  FileReadError(FileProblem what, std::string text)
      : RuntimeError(kErrPathFileAccess, std::move(text)), problem(what) {}
};

// The file's bytes; FileReadError when the file was not read.
// `prefix` > 0: at most that many bytes from the start (the size is still checked).
std::string ReadGuardedFile(const std::filesystem::path& path, const FileKind& kind, std::size_t prefix = 0);

}  // namespace platform
