#pragma once
// Opening and saving a return: the return file's writer and readers, the routing of a file to this
// year's reader or the prior-year import by its first item, Save and Save As with their dialog, and
// the remembered folders of the file dialogs.
//
// The open return lives in the page windows and the Locations collection; the writer takes every
// value from there and the readers put every value back. Saving is atomic: the file is written to
// a temporary file in the same folder, flushed and renamed over the target, and only then do the
// caption and the flags change. A read that fails leaves a cleared return, not a half-filled one.
#include <optional>
#include <string>

#include "platform/basic/itemfile.h"
#include "returnfile/decoys.h"

namespace varno {

class Program;

// What differs between the editions' return files: the markers and the procedures that write and
// read everything after the marker. Each edition supplies its own and passes it to the functions
// below.
class ReturnFileFormat {
 public:
  virtual ~ReturnFileFormat() = default;

  // The first item of this year's files and of last year's.
  virtual std::string ThisYearMarker() const = 0;
  virtual std::string PriorYearMarker() const = 0;
  // The word the missing-town message takes ("Pelvar").
  virtual std::string EditionWord() const = 0;
  // Runs before anything is written; nothing in the corporate edition.
  virtual void PreSaveCheck(Program& /*program*/) const {}

  // Writes the whole file, marker first. `numbers`: the layout-key numbers to use; drawn anew from
  // `rnd` when absent. Raises RuntimeError.
  virtual void WriteItems(Program& program, platform::ItemWriter& out, platform::Random& rnd,
                          const std::optional<LayoutNumbers>& numbers) const = 0;
  // Reads this year's file after its marker into the cleared return. Read failures raise (the
  // caller reports them); a failure while setting the read values is reported here and gives
  // false.
  virtual bool ReadItems(Program& program, platform::ItemReader& in) const = 0;
  // The same for last year's file.
  virtual bool ImportItems(Program& program, platform::ItemReader& in) const = 0;
};

// ---- Writing ----

// Writes the open return to `path`. Refuses (with the rename advice) to overwrite a file that
// bears last year's marker. True when the file was written; a failure is reported with its
// message, leaves the old file as it was and the return's state untouched.
bool WriteReturnFile(Program& program, const ReturnFileFormat& format, const std::string& path,
                     const std::optional<LayoutNumbers>& numbers = std::nullopt);

// Save: through Save As when last year's file was accepted for import or `path` is empty (the
// chosen file then becomes CurrentReturnPath), else the writer on `path`. True when written.
bool SaveReturn(Program& program, const ReturnFileFormat& format, const std::string& path);

// Save As: the Save dialog (proposing the imported file's name with this year's extension while
// PriorYearImported is set), then the writer. `path` takes the chosen file when it was written.
// False when the dialog was cancelled or the writer failed.
bool SaveReturnAs(Program& program, const ReturnFileFormat& format, std::string& path);

// The Save dialog as Save As prepares it: its folder the remembered "Save As" folder (or that of
// `path`), the name of an imported last year's file with this year's extension while the import is
// pending, the edition's filter and flags, Cancel as an error. The chosen file, or nothing when the
// user cancelled or the dialog could not be shown.
std::optional<std::string> AskSaveAsFileName(Program& program, const std::string& path);

// ---- Reading ----

// Opens a return file: the save question for a changed return, this year's reader, or the import
// question and last year's reader; "Sorry, Unrecognizable File Format:" for anything else. True
// when the file was read (or imported). A failed read leaves a cleared return without a path.
bool OpenReturnFile(Program& program, const ReturnFileFormat& format, const std::string& path);

// The bytes of a return file to read, through the guards of every read (a regular file, no larger
// than any return); nothing when it could not be read, which is reported ("File NOT Opened") and
// leaves a cleared return.
std::optional<std::string> ReturnFileBytes(Program& program, const std::string& path);

// The part of OpenReturnFile after the file was read: `bytes` are the content of the file at `path`,
// routed by their first item to this year's reader or the import. The fuzz targets start here.
bool OpenReturnBytes(Program& program, const ReturnFileFormat& format, const std::string& path, std::string bytes);

// Reads this year's file, positioned after its marker, into the cleared return. On failure the
// error is reported and the return cleared; false then.
bool ReadReturnFile(Program& program, const ReturnFileFormat& format, platform::ItemReader& in);

// Reads last year's file, positioned after its marker, into the cleared return, moving the
// year-dependent data one year on. On failure the error is reported and the return cleared.
bool ImportPriorYearFile(Program& program, const ReturnFileFormat& format, platform::ItemReader& in);

}  // namespace varno
