#pragma once
// The profile functions: one value at a time, read from and written to an INI-format file.
//
// File format: "[SECTION]" lines open a section, "KEY=value" lines hold values, lines starting with
// ";" are comments. Lines end in CR LF when written; CR LF, LF or a lone CR are read. The file is
// Windows-1252 on disk; every text handed in or out is UTF-8. Section and key names compare without
// regard to case (ASCII letters). A line the reader does not understand is skipped when reading and
// kept as it is when the file is rewritten.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform::ini {

// Why a write did not reach the file: the file, the error number of the file errors (61 disk full,
// 70 permission denied, 75 path/file access error, ...) and the reason in words.
struct WriteFailure {
  std::string path;
  int number = 0;
  std::string reason;
};

class ProfileFile {
 public:
  // Hears why the file was not read (it names the file and the reason); a missing file is no
  // failure, it reads as empty.
  using Report = std::function<void(const std::string& message)>;
  // Hears why a write failed.
  using WriteReport = std::function<void(const WriteFailure& failure)>;

  explicit ProfileFile(std::string path, Report report = {}, WriteReport writeReport = {})
      : path_(std::move(path)), report_(std::move(report)), writeReport_(std::move(writeReport)) {}

  const std::string& Path() const { return path_; }

  // The value of a key, trimmed of blanks. Absent when the file, the section or the key is missing,
  // or when the value is empty. Values of any length are returned whole. Only a regular file of a
  // settings file's size is read; any other reads as missing, and a write to it fails.
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;

  // Writes a key, creating the file, the section and the key as needed; an empty value writes
  // "KEY=". Every other line keeps its place; an existing key keeps its spelling. The file is
  // replaced through a temporary file in the same folder, so a failure leaves the old file as it
  // was. Returns false on failure, also for names or values that cannot be stored in the format
  // (an empty name, a line break, "]" in a section name, "=" in a key).
  bool Write(std::string_view section, std::string_view key, std::string_view value) const;
  // Several keys of one section in one rewrite of the file, as Write would write them one after
  // the other; nothing is written when one of them cannot be stored.
  using KeyValue = std::pair<std::string, std::string>;
  bool WriteKeys(std::string_view section, std::span<const KeyValue> keys) const;

  // VB's call shape. The value (or "" when absent) goes to `out`; the result is its length in
  // characters, 0 when absent or empty.
  int ReadIniValue(std::string_view section, std::string_view key, std::string& out) const;
  // Non-zero on success.
  int WriteIniValue(std::string_view section, std::string_view key, std::string_view value) const;

  // The whole file as it is on disk (Windows-1252 bytes), read to be written: empty when it is
  // missing, absent when it was not read. A file that cannot be read is not written either (its
  // other settings would be lost), so both reports hear why.
  std::optional<std::string> Content() const;
  // Replaces the whole file by `bytes` as Write does (temporary file, flushed, renamed over it; its
  // permissions kept). False on failure, which the write report hears; the old file is untouched.
  bool ReplaceContent(const std::string& bytes) const;

 private:
  void TellWriteFailure(int number, const std::string& reason) const;

  std::string path_;
  Report report_;
  WriteReport writeReport_;
};

// The length that ReadIniValue gives for a value: its characters in the file's code page.
int IniValueLength(const std::optional<std::string>& value);

// The same on a file's content (Windows-1252 bytes): the value of a key, and the content with the
// keys written (absent when a name or value cannot be stored).
std::optional<std::string> ReadProfileValue(std::string_view bytes, std::string_view section, std::string_view key);
std::optional<std::string> ProfileWithKeys(std::string_view bytes, std::string_view section,
                                           std::span<const ProfileFile::KeyValue> keys);

// A stored boolean: "True" / "False" in any letter case, or a number (0 is false, any other number
// true). Anything else gives no answer, and the caller keeps its setting.
std::optional<bool> ParseIniBoolean(std::string_view text);

}  // namespace platform::ini
