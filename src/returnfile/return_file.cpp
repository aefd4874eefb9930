#include "returnfile/return_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/basic/errors.h"
#include "platform/basic/guarded_read.h"
#include "platform/basic/runtime.h"
#include "platform/basic/safe_write.h"
#include "platform/ui/dialogs.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/return_state.h"
#include "shell/tax_year.h"

namespace varno {

namespace fs = std::filesystem;
namespace vb = platform::vb;
using platform::ItemReader;
using platform::ItemWriter;
using platform::RuntimeError;
using namespace platform::ui;

namespace {

struct ErrorInfo {
  int number;
  std::string text;
};

ErrorInfo InfoOf(const std::exception& e) {
  if (const auto* re = dynamic_cast<const RuntimeError*>(&e)) return {re->number, re->description};
  if (const auto* fe = dynamic_cast<const fs::filesystem_error*>(&e)) {
    const int n = platform::ErrorNumberFromErrno(fe->code().value());
    return {n, platform::ErrorText(n)};
  }
  return {platform::kErrInvalidCall, e.what()};
}

// The error's text naming the file it concerns, unless it does so already ("... is not a regular
// file").
ErrorInfo NamingTheFile(ErrorInfo error, const std::string& path) {
  if (error.text.find(path) == std::string::npos) error.text += ": " + path;
  return error;
}

// A failure message: the first line, the error number and text, an empty line, the last line.
std::string FailureText(const std::string& first, const ErrorInfo& error, const std::string& last) {
  return first + "\nError = " + std::to_string(error.number) + "\n" + error.text + "\n\n" + last;
}

void ReportCorrupted(Program& program, const ErrorInfo& error) {
  program.dialogs().MsgBox(FailureText("The file is either corrupted, outdated, or not a supported file type.", error,
                                       "Because of this error, no data was loaded."),
                           vbOKOnly, "Incorrect or Corrupted File ");
}

// After a read that failed: no half-filled return. The return is cleared as a new one without
// questions and without a path, tracking is on again.
void ClearAfterFailedRead(Program& program) {
  platform::RunIgnoringErrors([&] { program.ClearReturn(false); });
  program.Return().CurrentReturnPath.clear();
  program.Return().PriorYearImported = false;
  program.Return().ReturnChanged = false;
  program.Return().TrackingEnabled = true;
  platform::RunIgnoringErrors([&] { program.SetMainCaption(Program::NewReturnCaption()); });
}

// A file our writers wrote ends with the line end of its last item; one that does not was cut off.
void CheckComplete(const std::string& bytes) {
  if (bytes.empty() || (bytes.back() != '\n' && bytes.back() != '\r')) {
    throw RuntimeError(platform::kErrInputPastEnd);
  }
}

// No real return comes near this size; anything larger is not a return file.
constexpr platform::FileKind kReturnFile{"return file", std::uintmax_t{64} * 1024 * 1024};

// The bytes of a return file, through the guarded read: only a regular file no larger than any
// return is read. `prefix` > 0: at most that many bytes from the start.
std::string ReadReturnFileBytes(const fs::path& path, std::size_t prefix = 0) {
  return platform::ReadGuardedFile(path, kReturnFile, prefix);
}

// The first item of a file, or "" when it is no regular file or cannot be read. A save asks this
// of the file it replaces, so only the file's start is read when the item ends inside it.
std::string FirstItemOf(const fs::path& path) {
  constexpr std::size_t kStart = 4096;
  try {
    ItemReader start(ReadReturnFileBytes(path, kStart));
    const bool whole = start.Size() < kStart;
    std::string first = start.ReadText();
    if (whole || !start.AtEnd()) return first;
    ItemReader in(ReadReturnFileBytes(path));
    return in.ReadText();
  } catch (const RuntimeError&) {
    return "";
  }
}

// The file name of a path, without its folder.
std::string FileNameOf(const std::string& path) {
  const std::size_t at = path.find_last_of("\\/");
  return at == std::string::npos ? path : path.substr(at + 1);
}

constexpr const char* kNothingSaved = "Because of this error, no data was saved.";

// A save that failed: the failure reported (the title "" is the application's); the old file stays
// as it was. Gives false.
bool SaveFailed(Program& program, const std::string& first, const ErrorInfo& error, const std::string& last,
                const std::string& title = "") {
  program.dialogs().MsgBox(FailureText(first, error, last), vbOKOnly, title);
  return false;
}

// A file that could not be replaced: the step that failed says which message it is.
bool ReplaceFailed(Program& program, const platform::FileWriteError& e, const std::string& path) {
  const ErrorInfo error = NamingTheFile(InfoOf(e), path);
  switch (e.step) {
    case platform::WriteStep::kCreate:
      return SaveFailed(program, "The file could not be opened for output.", error, kNothingSaved, "File NOT Opened");
    case platform::WriteStep::kWrite:
      return SaveFailed(program, "An error occurred while writing to the output file.", error, kNothingSaved,
                        "File Output Error");
    case platform::WriteStep::kCommit: break;
  }
  return SaveFailed(program, "An error occurred while closing the output file.", error, "Your data was NOT saved.");
}

}  // namespace

// ---- Writing ----

bool WriteReturnFile(Program& program, const ReturnFileFormat& format, const std::string& path,
                     const std::optional<LayoutNumbers>& numbers) {
  // Off while the writer runs, and as it was again however the save ends.
  TrackingScope trackingOff(program.Return());

  // Last year's file is never overwritten.
  const std::string first = FirstItemOf(path);
  if (first == format.PriorYearMarker() || first == format.PriorYearMarker() + "A") {
    program.dialogs().MsgBox("Please rename your file so that you do not write over last year's data." + kCrLf +
                                 "Select <Save As ...> from the File menu to rename your data file." + kCrLf +
                                 "Last year's file was called " + path + "." + kCrLf +
                                 "We suggest you use the same filename but with a ." +
                                 program.edition().extensionLetter + TwoDigitYear() + " file extension." + kCrLf,
                             vbOKOnly);
    return false;
  }

  // The whole file goes to a temporary file in the same folder first; the target changes only
  // when that file is complete.
  std::optional<platform::ReplacingFile> file;
  try {
    file.emplace(path);
  } catch (const platform::FileWriteError& e) {
    return ReplaceFailed(program, e, path);
  }
  ItemWriter out;
  try {
    format.PreSaveCheck(program);
    platform::SystemClock systemClock;
    platform::Clock* clock = program.ui().Clock();
    platform::Random rnd(clock != nullptr ? *clock : static_cast<const platform::Clock&>(systemClock));
    format.WriteItems(program, out, rnd, numbers);
  } catch (const std::exception& e) {
    return SaveFailed(program, "An error occurred while writing to the output file.", InfoOf(e), kNothingSaved,
                      "File Output Error");
  }
  try {
    file->Write(out.Buffer());
    file->Commit();
  } catch (const platform::FileWriteError& e) {
    return ReplaceFailed(program, e, path);
  }

  // Saved: now the caption, the flags and the remembered folder.
  program.SetMainCaption(Program::UnchangedCaption(path));
  program.Return().ReturnChanged = false;
  program.Return().ReturnSavedOrLoaded = true;
  program.MainWindow().CMDialog1.InitDir = program.DefaultDirectory("Set", "Save As", path);
  return true;
}

bool SaveReturn(Program& program, const ReturnFileFormat& format, const std::string& path) {
  if (program.Return().PriorYearImported || path.empty()) {
    std::string chosen = path;
    const bool saved = SaveReturnAs(program, format, chosen);
    if (saved) program.Return().CurrentReturnPath = chosen;
    return saved;
  }
  return WriteReturnFile(program, format, path);
}

std::optional<std::string> AskSaveAsFileName(Program& program, const std::string& path) {
  CommonDialogState& dialog = program.MainWindow().CMDialog1;
  const std::string yy = TwoDigitYear();
  const std::string extension = program.edition().extensionLetter + yy;
  platform::RunIgnoringErrors([&] { dialog.InitDir = program.DefaultDirectory("Get", "Save As", path); });
  // The imported file's name with this year's extension, while an accepted import is pending.
  std::string proposal;
  if (program.Return().PriorYearImported) {
    const std::string name = FileNameOf(path);
    const long dot = vb::InStrRev(name, ".");
    proposal = vb::Left(name, dot) + extension;
  }
  dialog.FileName = proposal;
  dialog.CancelError = true;
  dialog.DefaultExt = extension;
  dialog.Filter = program.edition().fileFilterWord + yy + ")|*." + extension + "|All Files (*.*)|*.*";
  dialog.Flags = 34822;
  dialog.cancelled = false;
  try {
    program.dialogs().ShowSave(dialog);
  } catch (const RuntimeError&) {
    return std::nullopt;  // Cancel, or a dialog that could not be shown: nothing is written
  }
  if (dialog.cancelled || dialog.FileName.empty()) return std::nullopt;
  return dialog.FileName;
}

bool SaveReturnAs(Program& program, const ReturnFileFormat& format, std::string& path) {
  const std::optional<std::string> asked = AskSaveAsFileName(program, path);
  if (!asked) return false;
  const std::string& chosen = *asked;
  const bool saved = WriteReturnFile(program, format, chosen);
  if (saved) {
    platform::RunIgnoringErrors([&] { program.AddRecentFile(chosen); });
    path = chosen;
    program.Return().PriorYearImported = false;
  }
  program.MainWindow().CMDialog1.FileName = "";
  return saved;
}

// ---- Reading ----

namespace {

// Runs a reader with tracking off. A read failure is reported as a corrupted file; after any
// failure the return is cleared. Either way the read ends with tracking on: the reader switches it
// on at its end, the clearing after a failure does too, also where the caller had it off.
bool ReadOrClear(Program& program, const std::function<bool()>& read) {
  program.Return().TrackingEnabled = false;
  try {
    if (read()) return true;
  } catch (const std::exception& e) {
    ReportCorrupted(program, InfoOf(e));
  }
  ClearAfterFailedRead(program);
  return false;
}

}  // namespace

bool ReadReturnFile(Program& program, const ReturnFileFormat& format, ItemReader& in) {
  return ReadOrClear(program, [&] { return format.ReadItems(program, in); });
}

bool ImportPriorYearFile(Program& program, const ReturnFileFormat& format, ItemReader& in) {
  return ReadOrClear(program, [&] { return format.ImportItems(program, in); });
}

namespace {

// A changed return is offered for saving first; false when the user cancelled or the save did not
// complete, which stops the open.
bool SaveQuestionLetsOpenGoOn(Program& program, const ReturnFileFormat& format, const std::string& path) {
  if (program.Return().BatchRunActive || !program.Return().ReturnChanged) return true;
  const int answer = program.dialogs().MsgBox("Do you wish to save your work before opening another file?",
                                              vbYesNoCancel + vbQuestion + vbDefaultButton3, "Save Your Changes?");
  if (answer == vbCancel) return false;
  if (answer == vbYes) {
    std::string copy = path;
    if (!SaveReturnAs(program, format, copy)) return false;
  }
  return true;
}

// A file opened or imported goes into the recent files, and its folder is remembered for the
// next dialog of that kind ("Open" or "Import").
void RememberOpenedFile(Program& program, const std::string& path, const char* kind) {
  platform::RunIgnoringErrors([&] { program.AddRecentFile(path); });
  program.MainWindow().CMDialog1.InitDir = program.DefaultDirectory("Set", kind, path);
}

// Last year's file is imported only when the user agrees (a batch run imports without asking).
bool UserAgreesToImport(Program& program) {
  if (program.Return().BatchRunActive) return true;
  const int answer =
      program.dialogs().MsgBox("Do you wish to import " + PriorYearText() + " data into " + YearText() + "?",
                               vbYesNoCancel + vbQuestion + vbDefaultButton3, "Import Prior Year Data?");
  if (answer == vbYes) return true;
  // Nothing was loaded: the cleared return is a new one, not last year's file.
  program.Return().CurrentReturnPath = "";
  program.SetMainCaption(Program::NewReturnCaption());
  return false;
}

// Batch Print prints this year's returns: last year's file is skipped without the import question,
// and the batch's report tells why. Nothing was loaded; the return stays a new one.
bool BatchPrintSkipsPriorYearFile(Program& program) {
  const ReturnState& state = program.Return();
  if (!state.BatchPrintActive || state.BatchImportActive || state.BatchRunActive) return false;
  program.Return().LastOpenSkipReason = "a last year's file: use Import Prior Year";
  program.Return().CurrentReturnPath = "";
  program.SetMainCaption(Program::NewReturnCaption());
  return true;
}

}  // namespace

// The bytes of the file to open; nothing when it could not be read, which is reported and leaves a
// cleared return.
std::optional<std::string> ReturnFileBytes(Program& program, const std::string& path) {
  try {
    return ReadReturnFileBytes(path);
  } catch (const RuntimeError& e) {
    program.dialogs().MsgBox(FailureText("The file could not be opened.", NamingTheFile(InfoOf(e), path),
                                         "Because of this error, no data was loaded."),
                             vbOKOnly, "File NOT Opened");
    ClearAfterFailedRead(program);
    return std::nullopt;
  }
}

bool OpenReturnFile(Program& program, const ReturnFileFormat& format, const std::string& path) {
  program.Return().LastOpenWasImport = false;
  program.Return().LastOpenSkipReason.clear();
  if (!SaveQuestionLetsOpenGoOn(program, format, path)) return false;
  // Off while the file is read (the reader switches it on at its end), and as it was again however
  // the open ends.
  TrackingScope trackingOff(program.Return());
  std::optional<std::string> bytes = ReturnFileBytes(program, path);
  if (!bytes) return false;
  return OpenReturnBytes(program, format, path, std::move(*bytes));
}

bool OpenReturnBytes(Program& program, const ReturnFileFormat& format, const std::string& path, std::string bytes) {
  TrackingScope trackingOff(program.Return());
  // A file cut off inside its last item would read as complete; its missing line end tells.
  bool complete = true;
  try {
    CheckComplete(bytes);
  } catch (const RuntimeError&) {
    complete = false;
  }
  ItemReader in(std::move(bytes));
  std::string marker;
  try {
    marker = in.ReadText();
  } catch (const std::exception& e) {
    ReportCorrupted(program, InfoOf(e));
    ClearAfterFailedRead(program);
    return false;
  }
  const auto truncated = [&] {
    ReportCorrupted(program, InfoOf(RuntimeError(platform::kErrInputPastEnd)));
    ClearAfterFailedRead(program);
    return false;
  };
  if (marker == format.ThisYearMarker()) {
    if (!complete) return truncated();
    if (!ReadReturnFile(program, format, in)) return false;
    RememberOpenedFile(program, path, "Open");
    return true;
  }
  if (marker == format.PriorYearMarker()) {
    if (BatchPrintSkipsPriorYearFile(program)) return false;
    if (!UserAgreesToImport(program)) return false;
    program.Return().PriorYearImported = true;
    if (!complete) return truncated();
    if (!ImportPriorYearFile(program, format, in)) return false;
    program.Return().LastOpenWasImport = true;
    RememberOpenedFile(program, path, "Import");
    return true;
  }
  // Anything else, last year's marker followed by "A" included.
  program.dialogs().MsgBox("Sorry, Unrecognizable File Format:\n\n" + path, vbOKOnly);
  ClearAfterFailedRead(program);
  return false;
}

}  // namespace varno
