#pragma once
// Sequential text files as VB's Write # / Input # (items) and Print # / Line Input # (lines).
// Files are Windows-1252 bytes; text in memory is UTF-8, converted at the file boundary.
// Every failure is a RuntimeError with VB's error number: 53 file not found, 76 path not found,
// 70 permission denied, 61 disk full, 62 input past end of file, 13 type mismatch, 6 overflow.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/basic/value.h"

namespace platform {

namespace detail {
class OutputSink;
}

// Writes items, one a line, each ended by CR LF.
class ItemWriter {
 public:
  ItemWriter();  // into an in-memory buffer
  // Opens a file for output (created, or emptied when it exists).
  static ItemWriter OpenFile(const std::filesystem::path& path);
  ItemWriter(ItemWriter&&) noexcept;
  ItemWriter& operator=(ItemWriter&&) noexcept;
  ~ItemWriter();  // closes a file still open, ignoring errors

  // The text between double quotes, nothing escaped. A double quote inside the text would end the
  // item early on reading, so it is written as an apostrophe.
  void WriteText(std::string_view text);
  // Plain decimal with "." whatever the locale: the shortest form up to 15 significant digits
  // ("0.75", "-1", "1E+20"). Raises 6 for a number that is not finite.
  void WriteNumber(double n);
  // A Single: up to 7 significant digits ("0.1" for 0.1f).
  void WriteSingle(float n);
  void WriteBoolean(bool b);  // #TRUE# / #FALSE#
  void WriteEmpty();          // an empty line
  void WriteValue(const Value& v);

  // The bytes written so far (in-memory writer).
  const std::string& Buffer() const;
  // Flushes the file to disk and closes it; raises on failure. Further writes raise 52.
  void Close();

 private:
  explicit ItemWriter(std::unique_ptr<detail::OutputSink> sink);
  // Hands the item built in item_ to the sink.
  void Emit();
  std::unique_ptr<detail::OutputSink> sink_;
  std::string item_;  // the item being written, kept to spare an allocation per item
};

// Reads items in order. Never reads outside its bytes whatever they hold; every failure is a
// RuntimeError. A typed read consumes its item even when it raises 13.
class ItemReader {
 public:
  explicit ItemReader(std::string bytes);  // Windows-1252 bytes
  static ItemReader OpenFile(const std::filesystem::path& path);

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Size() const { return bytes_.size(); }
  std::string ReadText();    // empty gives ""; #TRUE#/#FALSE# give "True"/"False"
  double ReadDouble();       // empty gives 0, #TRUE# -1; a text that is no number raises 13
  float ReadSingle();        // as ReadDouble, 6 beyond the Single range
  std::int16_t ReadInt16();  // half to even, 6 beyond -32768..32767
  std::int32_t ReadLong();   // half to even, 6 beyond the 32-bit range
  bool ReadBoolean();        // #TRUE#/#FALSE#, "True"/"False", a number (0 false); empty false
  Value ReadValue();         // quoted text, number, Boolean or empty, as written
  void Skip();               // as ReadValue, the value dropped (it raises as ReadValue does)

 private:
  struct RawItem {
    enum Form { Quoted, Unquoted, Empty, True, False } form;
    std::string_view bytes;  // inside bytes_
  };
  RawItem Next();
  double NumberOf(const RawItem& item) const;

  std::string bytes_;
  std::size_t pos_ = 0;
};

// Writes plain lines (Print #), each ended by CR LF.
class LineWriter {
 public:
  LineWriter();
  static LineWriter OpenFile(const std::filesystem::path& path);
  LineWriter(LineWriter&&) noexcept;
  LineWriter& operator=(LineWriter&&) noexcept;
  ~LineWriter();

  void WriteLine(std::string_view text);  // the text and CR LF
  void Write(std::string_view text);      // the text without a line end
  const std::string& Buffer() const;
  void Close();

 private:
  explicit LineWriter(std::unique_ptr<detail::OutputSink> sink);
  std::unique_ptr<detail::OutputSink> sink_;
};

// Reads plain lines (Line Input #). A line ends at CR LF, a lone CR or a lone LF.
class LineReader {
 public:
  explicit LineReader(std::string bytes);
  static LineReader OpenFile(const std::filesystem::path& path);

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::string ReadLine();  // 62 at the end of the file

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

// The whole content of a file as bytes; raises the file errors above.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace platform
