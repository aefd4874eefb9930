/*
 * Output gathers in a sink that keeps it in memory or passes it to a file in blocks, while input
 * is loaded whole and then walked by a position. One scanner splits items at commas and line ends,
 * and the typed reads convert what it returns; the line classes cut at line ends alone. A writer
 * on a file must be closed explicitly for a failure in its last bytes to be reported and for the
 * data to be synced, since destruction does neither.
 */
#include "platform/basic/itemfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"

namespace platform {

namespace {

// The error number of a failed open: a missing folder is "Path not found".
int OpenErrorNumber(int err, const std::filesystem::path& path) {
  // A missing file and a missing folder give the same errno, so the parent is looked up to tell
  // them apart: "out/a.txt" without "out" is path not found. A bare file name has an empty parent
  // and keeps the plain error.
  if (err == ENOENT) {
    const std::filesystem::path parent = path.parent_path();
    std::error_code ec;
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return kErrPathNotFound;
  }
  if (err == EISDIR) return kErrPathFileAccess;
  return ErrorNumberFromErrno(err);
}

// Callers set errno to 0 before the I/O, since a stdio failure need not set it; zero then means a
// device error instead of a stale code.
int LastErrorNumber() { return errno != 0 ? ErrorNumberFromErrno(errno) : kErrDeviceIO; }

bool IsAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The UTF-8 form of an item's bytes; plain ASCII is its own UTF-8 and is not copied.
class Utf8Of {
 public:
  // The view points at the caller's bytes or at converted_, so the source and this object must
  // both outlive any view taken from it.
  explicit Utf8Of(std::string_view bytes) : view_(bytes) {
    if (!IsAscii(bytes)) {
      converted_ = Cp1252ToUtf8(bytes);
      view_ = converted_;
    }
  }
  operator std::string_view() const { return view_; }

 private:
  std::string_view view_;
  std::string converted_;
};

}  // namespace

namespace detail {

class OutputSink {
 public:
  OutputSink() = default;
  explicit OutputSink(const std::filesystem::path& path) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw RuntimeError(OpenErrorNumber(errno, path));
  }
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;
  ~OutputSink() {
    if (!file_) return;
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);  // errors ignored
    std::fclose(file_);
  }

  // A file's bytes gather in the buffer and go to the file a block at a time: a return file has
  // thousands of short items.
  void Write(std::string_view bytes) {
    if (closed_) throw RuntimeError(kErrBadFileNameOrNumber);
    buffer_.append(bytes);
    // Tested after the append, so items are not split: 65,530 waiting bytes and a 10-byte item go
    // out as 65,540. Without a file the buffer keeps everything.
    if (file_ && buffer_.size() >= kBlock) WriteBuffered();
  }

  void Close() {
    if (closed_) return;
    // Set before anything can fail: a second Close then returns quietly, and a later Write is
    // refused even if this Close throws.
    closed_ = true;
    if (!file_) return;
    int err = 0;
    try {
      WriteBuffered();
    } catch (const RuntimeError& e) {
      err = e.number;
    }
    std::FILE* f = file_;
    file_ = nullptr;
    errno = 0;
    // The first error is kept and later steps are skipped, except fclose, which must still release
    // the stream. fflush comes before fsync because fsync cannot see bytes still held by stdio.
    // EINVAL and EROFS are accepted, as targets such as pipes cannot be synced.
    if (err == 0 && std::fflush(f) != 0) err = LastErrorNumber();
    if (err == 0 && fsync(fileno(f)) != 0 && errno != EINVAL && errno != EROFS) err = LastErrorNumber();
    errno = 0;
    if (std::fclose(f) != 0 && err == 0) err = LastErrorNumber();
    if (err != 0) throw RuntimeError(err);
  }

  const std::string& Buffer() const { return buffer_; }

 private:
  static constexpr std::size_t kBlock = std::size_t{64} * 1024;

  void WriteBuffered() {
    errno = 0;
    const std::size_t n = buffer_.size();
    const bool written = n == 0 || std::fwrite(buffer_.data(), 1, n, file_) == n;
    buffer_.clear();  // what could not be written is not tried again
    if (!written) throw RuntimeError(LastErrorNumber());
  }

  std::FILE* file_ = nullptr;
  std::string buffer_;
  bool closed_ = false;
};

}  // namespace detail

std::string ReadFileBytes(const std::filesystem::path& path) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw RuntimeError(OpenErrorNumber(errno, path));
  std::string out;
  // A regular file is read into a string of its size at once; anything else block by block.
  struct stat st {};
  if (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    // The extra byte lets the first fread ask for more than the file holds: for 100 bytes it asks
    // for at least 101, and the short count ends the loop without a second read.
    out.reserve(static_cast<std::size_t>(st.st_size) + 1);
  }
  std::size_t block = std::size_t{64} * 1024;
  for (;;) {
    const std::size_t at = out.size();
    const std::size_t want = out.capacity() > at + 1 ? out.capacity() - at : block;
    out.resize(at + want);
    errno = 0;
    const std::size_t n = std::fread(out.data() + at, 1, want, f);
    out.resize(at + n);
    if (n < want) {
      if (std::ferror(f)) {
        // Saved before fclose, which may change errno.
        const int err = errno;
        std::fclose(f);
        throw RuntimeError(err == EISDIR ? kErrPathFileAccess : (err != 0 ? ErrorNumberFromErrno(err) : kErrDeviceIO));
      }
      break;
    }
  }
  std::fclose(f);
  return out;
}

// ---- ItemWriter ------------------------------------------------------------------------------

ItemWriter::ItemWriter() : sink_(std::make_unique<detail::OutputSink>()) {}
ItemWriter::ItemWriter(std::unique_ptr<detail::OutputSink> sink) : sink_(std::move(sink)) {}
// Defaulted here because unique_ptr needs the complete OutputSink to destroy it. A moved-from
// writer has no sink and may just be assigned to or destroyed.
ItemWriter::ItemWriter(ItemWriter&&) noexcept = default;
ItemWriter& ItemWriter::operator=(ItemWriter&&) noexcept = default;
ItemWriter::~ItemWriter() = default;

ItemWriter ItemWriter::OpenFile(const std::filesystem::path& path) {
  return ItemWriter(std::make_unique<detail::OutputSink>(path));
}

void ItemWriter::Emit() {
  item_ += "\r\n";
  sink_->Write(item_);
  item_.clear();
}

void ItemWriter::WriteText(std::string_view text) {
  item_ = '"';
  AppendAsCp1252(item_, text);
  // Starts at 1 to spare the opening quote and runs before the closing one is added: say "hi"
  // becomes "say 'hi'". Line breaks stay, as the reader seeks the closing quote across lines.
  for (std::size_t i = 1; i < item_.size(); ++i) {
    if (item_[i] == '"') item_[i] = '\'';
  }
  item_ += '"';
  Emit();
}

void ItemWriter::WriteNumber(double n) {
  item_ = vb::CStr(n);
  Emit();
}

void ItemWriter::WriteSingle(float n) {
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  // The shortest decimal that reads back as the same Single, at most 7 significant digits.
  char buf[64];
  double shown = 0.0;
  // Each pass tries one more digit and parses it back, as a Single for the test and as a Double
  // for the output. 0.1f stops at 0.1, where plain widening would give 0.10000000149. A value
  // needing more than seven digits stays rounded: 16777216 becomes 16777220.
  for (int precision = 1; precision <= 7; ++precision) {
    const auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, precision);
    float back = 0.0f;
    std::from_chars(buf, res.ptr, back);
    std::from_chars(buf, res.ptr, shown);
    if (back == n) break;
  }
  item_ = vb::CStr(shown);
  Emit();
}

void ItemWriter::WriteBoolean(bool b) { sink_->Write(b ? "#TRUE#\r\n" : "#FALSE#\r\n"); }

void ItemWriter::WriteEmpty() { sink_->Write("\r\n"); }

void ItemWriter::WriteValue(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Empty: WriteEmpty(); break;
    case Value::Kind::Text: WriteText(v.ToText()); break;
    case Value::Kind::Number: WriteNumber(v.ToNumber()); break;
    case Value::Kind::Boolean: WriteBoolean(v.ToBoolean()); break;
  }
}

const std::string& ItemWriter::Buffer() const { return sink_->Buffer(); }

void ItemWriter::Close() { sink_->Close(); }

// ---- ItemReader ------------------------------------------------------------------------------

ItemReader::ItemReader(std::string bytes) : bytes_(std::move(bytes)) {}

ItemReader ItemReader::OpenFile(const std::filesystem::path& path) { return ItemReader(ReadFileBytes(path)); }

// Leaves pos_ behind the item's delimiter. From "Smith, J" ,12 the first call returns the quoted
// text with its comma and drops the blank after it; the second returns 12. In a,,b the middle item
// is Empty, but a delimiter at the very end starts no further item. The result views bytes_, so it
// must be used before the reader is moved or destroyed.
ItemReader::RawItem ItemReader::Next() {
  if (AtEnd()) throw RuntimeError(kErrInputPastEnd);
  const std::size_t n = bytes_.size();
  while (pos_ < n && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
  const auto at_line_end = [&](std::size_t p) { return bytes_[p] == '\r' || bytes_[p] == '\n'; };
  // Consumes the delimiter at pos_: a comma, CR LF, a lone CR or a lone LF.
  const auto take_delimiter = [&] {
    if (pos_ >= n) return;
    // CR LF must go as one delimiter, or the LF would be read as an extra empty item.
    if (bytes_[pos_] == '\r') {
      ++pos_;
      if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
    } else {
      ++pos_;  // ',' or '\n'
    }
  };
  RawItem item{RawItem::Empty, {}};
  if (pos_ < n && bytes_[pos_] == '"') {
    const std::size_t close = bytes_.find('"', pos_ + 1);
    // Without a closing quote the item takes the rest of the input; a quote as the last byte gives
    // an empty item.
    const std::size_t end = close == std::string::npos ? n : close;
    item.form = RawItem::Quoted;
    item.bytes = std::string_view(bytes_).substr(pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? n : close + 1;
    while (pos_ < n && bytes_[pos_] != ',' && !at_line_end(pos_)) ++pos_;
    take_delimiter();
    return item;
  }
  const std::size_t start = pos_;
  while (pos_ < n && bytes_[pos_] != ',' && !at_line_end(pos_)) ++pos_;
  std::size_t end = pos_;
  while (end > start && (bytes_[end - 1] == ' ' || bytes_[end - 1] == '\t')) --end;
  item.bytes = std::string_view(bytes_).substr(start, end - start);
  take_delimiter();
  // Quoted items have already returned, so "#TRUE#" in quotes stays text. The match is exact:
  // #true# is Unquoted.
  if (item.bytes.empty()) item.form = RawItem::Empty;
  else if (item.bytes == "#TRUE#") item.form = RawItem::True;
  else if (item.bytes == "#FALSE#") item.form = RawItem::False;
  else item.form = RawItem::Unquoted;
  return item;
}

// Quotes make no difference here: "12" and 12 are parsed alike.
double ItemReader::NumberOf(const RawItem& item) const {
  switch (item.form) {
    case RawItem::Empty: return 0.0;
    case RawItem::True: return -1.0;
    case RawItem::False: return 0.0;
    case RawItem::Quoted:
    case RawItem::Unquoted: {
      double v = 0.0;
      if (!vb::TryParseNumber(Utf8Of(item.bytes), v)) throw RuntimeError(kErrTypeMismatch);
      return v;
    }
  }
  return 0.0;
}

std::string ItemReader::ReadText() {
  const RawItem item = Next();
  switch (item.form) {
    case RawItem::True: return "True";
    case RawItem::False: return "False";
    default: return Cp1252ToUtf8(item.bytes);
  }
}

double ItemReader::ReadDouble() { return NumberOf(Next()); }

float ItemReader::ReadSingle() { return vb::CSng(ReadDouble()); }

std::int16_t ItemReader::ReadInt16() { return vb::CInt(ReadDouble()); }

std::int32_t ItemReader::ReadLong() { return vb::CLng(ReadDouble()); }

bool ItemReader::ReadBoolean() {
  const RawItem item = Next();
  switch (item.form) {
    case RawItem::True: return true;
    case RawItem::False:
    case RawItem::Empty: return false;
    default: return Value(Cp1252ToUtf8(item.bytes)).ToBoolean();
  }
}

namespace {

// Plain decimal as the writer puts it: [-]digits[.digits][E[+-]digits], or a leading point.
bool IsPlainNumber(std::string_view s) {
  // A digit must stand before or after the point, an exponent needs its own digit, and nothing may
  // follow: .5, 5. and -1.5E+20 pass; a lone point, 1E and 12 Main do not.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    ++i;
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++i;
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    bool exp = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++i;
      exp = true;
    }
    if (!exp) return false;
  }
  return i == s.size();
}

}  // namespace

// Quotes decide the type: "007" stays text while a bare 007 is read as a number. Other bare bytes,
// such as 12-B, become text instead of raising a type mismatch.
Value ItemReader::ReadValue() {
  const RawItem item = Next();
  switch (item.form) {
    case RawItem::Empty: return Value();
    case RawItem::True: return Value(true);
    case RawItem::False: return Value(false);
    case RawItem::Quoted: return Value(Cp1252ToUtf8(item.bytes));
    case RawItem::Unquoted:
      if (IsPlainNumber(item.bytes)) return Value(NumberOf(item));
      return Value(Cp1252ToUtf8(item.bytes));
  }
  return Value();
}

void ItemReader::Skip() {
  const RawItem item = Next();
  // Parsed just for the error it may raise, so skipping fails on the same numbers as reading.
  if (item.form == RawItem::Unquoted && IsPlainNumber(item.bytes)) NumberOf(item);
}

// ---- Line files ------------------------------------------------------------------------------

LineWriter::LineWriter() : sink_(std::make_unique<detail::OutputSink>()) {}
LineWriter::LineWriter(std::unique_ptr<detail::OutputSink> sink) : sink_(std::move(sink)) {}
LineWriter::LineWriter(LineWriter&&) noexcept = default;
LineWriter& LineWriter::operator=(LineWriter&&) noexcept = default;
LineWriter::~LineWriter() = default;

LineWriter LineWriter::OpenFile(const std::filesystem::path& path) {
  return LineWriter(std::make_unique<detail::OutputSink>(path));
}

// Nothing is quoted or replaced, so a line break inside the text reads back as two lines.
void LineWriter::WriteLine(std::string_view text) { sink_->Write(Utf8ToCp1252(text) + "\r\n"); }

void LineWriter::Write(std::string_view text) { sink_->Write(Utf8ToCp1252(text)); }

const std::string& LineWriter::Buffer() const { return sink_->Buffer(); }

void LineWriter::Close() { sink_->Close(); }

LineReader::LineReader(std::string bytes) : bytes_(std::move(bytes)) {}

LineReader LineReader::OpenFile(const std::filesystem::path& path) { return LineReader(ReadFileBytes(path)); }

// The position stops at the first CR or LF and then steps over the break: a, CR LF, CR LF, b gives
// "a", "" and "b". A break at the very end adds no empty line, and a last line without one is
// still returned.
std::string LineReader::ReadLine() {
  if (AtEnd()) throw RuntimeError(kErrInputPastEnd);
  const std::size_t end = bytes_.find_first_of("\r\n", pos_);
  const std::size_t stop = end == std::string::npos ? bytes_.size() : end;
  std::string line = Cp1252ToUtf8(std::string_view(bytes_).substr(pos_, stop - pos_));
  pos_ = stop;
  if (pos_ < bytes_.size()) {
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') pos_ += 2;
    else ++pos_;
  }
  return line;
}

}  // namespace platform
