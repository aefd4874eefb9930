#include "platform/ini/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/guarded_read.h"

namespace platform::ini {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

bool HasLineBreakOrNul(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Names as they are compared and written: Windows-1252, trimmed; empty when unusable.
std::string SectionName(std::string_view section) {
  std::string name = Utf8ToCp1252(TrimBlanks(section));
  if (name.empty() || HasLineBreakOrNul(name) || name.find(']') != std::string::npos) return {};
  return name;
}

std::string KeyName(std::string_view key) {
  std::string name = Utf8ToCp1252(TrimBlanks(key));
  if (name.empty() || HasLineBreakOrNul(name) || name.find('=') != std::string::npos || name.front() == '[' ||
      name.front() == ';') {
    return {};
  }
  return name;
}

enum class LineKind { kOther, kSection, kKey };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key lines: the value, trimmed
};

// Blank lines, comments and lines the format does not allow (no "=", an unterminated "[", an
// empty key) are kOther: skipped by the reader, kept by the writer.
ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  std::string_view text = TrimBlanks(line);
  if (text.empty() || text.front() == ';') return parsed;
  if (text.front() == '[') {
    size_t close = text.find(']');
    if (close == std::string_view::npos) return parsed;
    parsed.kind = LineKind::kSection;
    parsed.name = TrimBlanks(text.substr(1, close - 1));
    return parsed;
  }
  size_t eq = text.find('=');
  if (eq == std::string_view::npos) return parsed;
  std::string_view key = TrimBlanks(text.substr(0, eq));
  if (key.empty()) return parsed;
  parsed.kind = LineKind::kKey;
  parsed.name = key;
  parsed.value = TrimBlanks(text.substr(eq + 1));
  return parsed;
}

// A settings file holds a few dozen short lines; nothing near this size is one.
constexpr FileKind kSettingsFile{"settings file", std::uintmax_t{1024} * 1024};

// The file's bytes, through the guarded read. A missing file is an empty file; a file that was not
// read (no regular file, too large, an error) gives false, and `report` hears why.
bool LoadBytes(const std::string& path, std::string& bytes, bool& exists, mode_t& mode,
               const ProfileFile::Report& report) {
  bytes.clear();
  exists = false;
  try {
    bytes = ReadGuardedFile(path, kSettingsFile);
  } catch (const FileReadError& e) {
    const bool missing = e.problem == FileProblem::kOpen &&
                         (e.number == kErrFileNotFound || e.number == kErrPathNotFound);
    if (missing) return true;
    if (report) {
      const bool refused = e.problem == FileProblem::kNotRegularFile || e.problem == FileProblem::kTooLarge;
      report(refused ? e.description : path + " could not be read: " + e.description);
    }
    return false;
  }
  struct stat st {};
  mode = ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0600;
  exists = true;
  return true;
}

// Lines end in CR LF or LF; a lone CR ends a line too, so that no value ever holds a line break.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

struct Location {
  long section = -1;  // index of the section's header line, -1 when absent
  long key = -1;      // index of the key's line, -1 when absent
  long end = -1;      // one past the section's last line
};

// The first section of that name, and the first key of that name inside it.
Location Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
  Location where;
  for (size_t i = 0; i < lines.size(); ++i) {
    ParsedLine parsed = ParseLine(lines[i]);
    if (parsed.kind == LineKind::kSection) {
      if (where.section >= 0) {
        where.end = static_cast<long>(i);
        return where;
      }
      if (SameName(parsed.name, section)) where.section = static_cast<long>(i);
    } else if (parsed.kind == LineKind::kKey && where.section >= 0 && where.key < 0 && SameName(parsed.name, key)) {
      where.key = static_cast<long>(i);
    }
  }
  if (where.section >= 0) where.end = static_cast<long>(lines.size());
  return where;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes the bytes to a temporary file beside the target, flushes it and renames it over the
// target. On failure the temporary file is removed, the target is untouched and the result is the
// system's error number (0 on success).
int ReplaceFile(const std::string& target, const std::string& bytes, bool exists, mode_t mode) {
  namespace fs = std::filesystem;
  fs::path path(target);
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int err = WriteAll(fd, bytes) ? 0 : errno;
  if (err == 0 && exists && ::fchmod(fd, mode) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(name.data(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(name.data());
    return err;
  }
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

// The file the write replaces: a symbolic link is followed, so the link stays a link.
std::string WriteTarget(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
    if (!ec) return real.string();
  }
  return path;
}

}  // namespace

std::optional<std::string> ReadProfileValue(std::string_view bytes, std::string_view section, std::string_view key) {
  std::string sectionName = SectionName(section);
  std::string keyName = KeyName(key);
  if (sectionName.empty() || keyName.empty()) return std::nullopt;
  std::vector<std::string> lines = SplitLines(std::string(bytes));
  Location where = Find(lines, sectionName, keyName);
  if (where.key < 0) return std::nullopt;
  std::string_view value = ParseLine(lines[static_cast<size_t>(where.key)]).value;
  if (value.empty()) return std::nullopt;
  return Cp1252ToUtf8(value);
}

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
  std::string sectionName = SectionName(section);
  std::string keyName = KeyName(key);
  if (sectionName.empty() || keyName.empty()) return std::nullopt;
  std::string bytes;
  bool exists = false;
  mode_t mode = 0;
  if (!LoadBytes(path_, bytes, exists, mode, report_) || !exists) return std::nullopt;
  return ReadProfileValue(bytes, section, key);
}

namespace {

// Sets one key among the file's lines: in place when it exists, else at the end of its section,
// else in a new section at the end of the file.
void SetKeyLine(std::vector<std::string>& lines, const std::string& sectionName, const std::string& keyName,
                std::string_view value) {
  Location where = Find(lines, sectionName, keyName);
  std::string storedValue = Utf8ToCp1252(value);
  if (where.key >= 0) {
    std::string existingKey(ParseLine(lines[static_cast<size_t>(where.key)]).name);
    lines[static_cast<size_t>(where.key)] = existingKey + "=" + storedValue;
  } else if (where.section >= 0) {
    // After the section's last non-blank line, so blank lines between sections stay between them.
    long at = where.end;
    while (at > where.section + 1 && TrimBlanks(lines[static_cast<size_t>(at - 1)]).empty()) --at;
    lines.insert(lines.begin() + at, keyName + "=" + storedValue);
  } else {
    lines.push_back("[" + sectionName + "]");
    lines.push_back(keyName + "=" + storedValue);
  }
}

}  // namespace

bool ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) const {
  const KeyValue one{std::string(key), std::string(value)};
  return WriteKeys(section, std::span<const KeyValue>(&one, 1));
}

std::optional<std::string> ProfileWithKeys(std::string_view bytes, std::string_view section,
                                           std::span<const ProfileFile::KeyValue> keys) {
  std::string sectionName = SectionName(section);
  if (sectionName.empty()) return std::nullopt;
  for (const ProfileFile::KeyValue& kv : keys) {
    if (KeyName(kv.first).empty() || HasLineBreakOrNul(kv.second)) return std::nullopt;
  }
  std::vector<std::string> lines = SplitLines(std::string(bytes));
  for (const ProfileFile::KeyValue& kv : keys) SetKeyLine(lines, sectionName, KeyName(kv.first), kv.second);
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool ProfileFile::WriteKeys(std::string_view section, std::span<const KeyValue> keys) const {
  // Names and values the format cannot hold are refused before the file is touched.
  if (!ProfileWithKeys("", section, keys)) return false;
  const std::optional<std::string> bytes = Content();
  if (!bytes) return false;
  std::optional<std::string> out = ProfileWithKeys(*bytes, section, keys);
  return out && ReplaceContent(*out);
}

std::optional<std::string> ProfileFile::Content() const {
  std::string bytes;
  bool exists = false;
  mode_t mode = 0;
  std::string why;
  const Report tell = [&](const std::string& message) {
    why = message;
    if (report_) report_(message);
  };
  if (LoadBytes(WriteTarget(path_), bytes, exists, mode, tell)) return bytes;
  // A file that cannot be read is not replaced either: its settings would be lost.
  TellWriteFailure(kErrPathFileAccess, why);
  return std::nullopt;
}

bool ProfileFile::ReplaceContent(const std::string& bytes) const {
  const std::string target = WriteTarget(path_);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  const int err = ReplaceFile(target, bytes, exists, exists ? st.st_mode & 07777 : 0);
  if (err == 0) return true;
  const int number = ErrorNumberFromErrno(err);
  TellWriteFailure(number, ErrorText(number) + " (" + std::strerror(err) + ")");
  return false;
}

void ProfileFile::TellWriteFailure(int number, const std::string& reason) const {
  if (writeReport_) writeReport_(WriteFailure{path_, number, reason});
}

int IniValueLength(const std::optional<std::string>& value) {
  return value ? static_cast<int>(Utf8ToCp1252(*value).size()) : 0;
}

int ProfileFile::ReadIniValue(std::string_view section, std::string_view key, std::string& out) const {
  std::optional<std::string> value = Read(section, key);
  out = value.value_or("");
  return IniValueLength(value);
}

int ProfileFile::WriteIniValue(std::string_view section, std::string_view key, std::string_view value) const {
  return Write(section, key, value) ? 1 : 0;
}

std::optional<bool> ParseIniBoolean(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  if (SameName(t, "TRUE")) return true;
  if (SameName(t, "FALSE")) return false;
  // A plain decimal number: sign, digits with at most one point, optional exponent.
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  bool nonZero = false;
  auto mantissaDigits = [&] {
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      if (t[i] != '0') nonZero = true;
      ++i, ++digits;
    }
  };
  mantissaDigits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissaDigits();
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return nonZero;
}

}  // namespace platform::ini
