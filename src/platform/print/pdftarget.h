#pragma once
// A target that writes each document as one PDF file through libharu: the standard fonts in
// Windows-1252, the orientation of every page, opaque and rotated text, lines in DrawWidth
// device pixels and DrawStyle dashes, filled boxes and circles. The file is written at EndDoc
// (to a temporary file with a short name in the same folder, flushed to the disk, then renamed; the
// flush and rename on a thread of their own when asked); KillDoc or a document without pages
// writes nothing. A failure of the PDF library or of the file becomes a RuntimeError.
#include <sys/types.h>

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/basic/errors.h"
#include "platform/print/printtarget.h"

namespace platform::print {

// The permissions a new file gets from the user's file-creation mask, as an editor's file does.
mode_t NewFileMode();

// The error a PDF file's write raises for the system's error `err` (an errno value): the error
// number and text with the file and the system's words.
RuntimeError PdfFileError(int err, const std::filesystem::path& file);
// The error of a file name longer than the file system of its folder takes (or a path longer than
// the system takes), before anything is drawn for it; nothing when the name can be written.
std::optional<RuntimeError> PdfFileNameError(const std::filesystem::path& file);

class PdfTarget : public PrintTarget {
 public:
  explicit PdfTarget(VirtualPrinter printer = {}, std::filesystem::path output = {});
  ~PdfTarget() override;  // an unfinished document is discarded, as by KillDoc

  // The file the next EndDoc writes (replaced when it exists).
  void SetOutputPath(std::filesystem::path path) { output_ = std::move(path); }
  const std::filesystem::path& OutputPath() const { return output_; }
  // The file the last EndDoc wrote; empty when it wrote nothing.
  const std::filesystem::path& LastWrittenFile() const { return lastWritten_; }

  // With `on`, EndDoc writes the document into its temporary file and leaves the rest of its safe
  // write, making the file durable and putting it in place, to a thread of its own, so that a
  // batch goes on with its next return meanwhile. Settle finishes it. A derived target is settled
  // or waited for before it is destroyed, since the thread calls its SyncFile.
  void SetCommitInBackground(bool on) { commitInBackground_ = on; }
  // The file EndDoc is still putting in place; empty when there is none.
  const std::filesystem::path& PendingFile() const { return pendingPath_; }
  // Waits until the pending file is in place or has failed, and raises nothing.
  void WaitForPendingFile();
  // Waits for the pending file, which then becomes LastWrittenFile; its failure is raised as the
  // RuntimeError EndDoc raises when it writes in the foreground.
  void Settle();

 protected:
  // The file operations the document's file is written with: an exclusive creation of the
  // temporary file from its name pattern (as mkostemp: the descriptor, or -1 with errno) and a
  // write (as write(2)). A test's target makes them fail as a read-only folder or a full disk does.
  virtual int CreateTemporaryFile(std::string& pattern);
  virtual ssize_t WriteToFile(int fd, const char* bytes, size_t size);
  // Makes the written file durable (as fsync(2): 0, or -1 with errno); a test's target makes it
  // fail as a failing disk does. Runs on the commit's own thread when EndDoc commits in the background.
  virtual int SyncFile(int fd);

  void OnBeginPage(const PageInfo& page) override;
  void OnDraw(const DrawOp& op) override;
  void OnEndPage() override;
  void OnEndDoc() override;
  void OnKillDoc() override;

 private:
  struct Document;   // the libharu document in progress
  class OutputFile;  // the file being written, put in place when complete

  bool CommitInBackground(std::unique_ptr<OutputFile>& file);

  std::filesystem::path output_;
  std::filesystem::path lastWritten_;
  std::unique_ptr<Document> doc_;
  bool commitInBackground_ = false;
  std::filesystem::path pendingPath_;
  std::unique_ptr<OutputFile> pendingFile_;
  std::future<void> commit_;  // the pending file's fsync and rename
};

}  // namespace platform::print
