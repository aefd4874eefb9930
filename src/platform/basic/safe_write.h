#pragma once
// The one way the programs replace a file they write whole (return files, letter templates, the
// older letter files): the bytes go to a temporary file created exclusively beside the target,
// are flushed to disk and only then renamed over the target. A failure at any step removes the
// temporary file and leaves whatever stood at the target as it was.
//
// The temporary file gets a name no one can foresee (a dot, the target's name, a dot and six
// random characters) and is created exclusively without following a link, so neither an existing
// file nor a link planted under its name is written through. A new file gets the mode the user's
// umask gives (0666 less the mask), as an editor's file does; a file written over keeps its mode.
// A target that is a link is written where the link points, so the link stays.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/basic/errors.h"

namespace platform {

// The step of a replacing write that failed: creating the temporary file, writing the bytes into
// it, or putting it in the target's place (flushing, closing and renaming).
enum class WriteStep { kCreate, kWrite, kCommit };

// A write that failed: the error number of the system's error and its text (ErrorText), and the
// step at which it failed.
struct FileWriteError : RuntimeError {
  WriteStep step;
  FileWriteError(WriteStep at, int number) : RuntimeError(number), step(at) {}
};

// A file being written beside its target; the target changes only at Commit. Destroyed before
// Commit succeeded, it removes its temporary file.
class ReplacingFile {
 public:
  // Creates the temporary file. FileWriteError (kCreate) when it cannot be created.
  explicit ReplacingFile(const std::filesystem::path& target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // FileWriteError (kWrite) when the bytes cannot all be written (a full disk among others).
  void Write(std::string_view bytes);
  // Flushes the file to disk, gives it the mode of the file it replaces, closes it and renames it
  // over the target. FileWriteError (kCommit) on failure; the target is then as it was.
  void Commit();

  // Where the bytes go: the target, or the file a link at the target points to.
  const std::filesystem::path& Target() const { return target_; }
  const std::filesystem::path& Temporary() const { return temporary_; }

 private:
  [[noreturn]] void Fail(WriteStep step, int err);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

// Replaces the file at `target` by `bytes` through a ReplacingFile. FileWriteError on failure.
void ReplaceFileWhole(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
