#include "platform/basic/itemfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/errors.h"
#include "support/error_of.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testsupport::ErrorOf;

// Text is quoted, and numbers, #TRUE#, #FALSE# and the empty item are bare, which is how a reader
// tells "12" from 12. Doubles carry up to 15 significant digits and singles up to 7, so 0.1f comes
// out as 0.1 and not as the longer digits of its widened value.
TEST(ItemWriter, WritesOneItemPerLine) {
  const struct {
    std::function<void(ItemWriter&)> write;
    std::string bytes;
  } cases[] = {
      {[](ItemWriter& w) { w.WriteText("Hello World 2025"); }, "\"Hello World 2025\"\r\n"},
      {[](ItemWriter& w) { w.WriteText("a, b"); }, "\"a, b\"\r\n"},
      {[](ItemWriter& w) { w.WriteText("line1\r\nline2"); }, "\"line1\r\nline2\"\r\n"},
      {[](ItemWriter& w) { w.WriteText("say \"hi\""); }, "\"say 'hi'\"\r\n"},
      {[](ItemWriter& w) { w.WriteText("Queen Anne\u2019s"); }, "\"Queen Anne\x92s\"\r\n"},
      {[](ItemWriter& w) { w.WriteText(""); }, "\"\"\r\n"},
      {[](ItemWriter& w) { w.WriteNumber(0.75); }, "0.75\r\n"},
      {[](ItemWriter& w) { w.WriteNumber(-1); }, "-1\r\n"},
      {[](ItemWriter& w) { w.WriteNumber(0.024375); }, "0.024375\r\n"},
      {[](ItemWriter& w) { w.WriteNumber(1234567); }, "1234567\r\n"},
      {[](ItemWriter& w) { w.WriteNumber(1e20); }, "1E+20\r\n"},
      {[](ItemWriter& w) { w.WriteNumber(1.0 / 3.0); }, "0.333333333333333\r\n"},
      {[](ItemWriter& w) { w.WriteSingle(0.1f); }, "0.1\r\n"},
      {[](ItemWriter& w) { w.WriteSingle(1.25f); }, "1.25\r\n"},
      {[](ItemWriter& w) { w.WriteSingle(1.0f / 3.0f); }, "0.3333333\r\n"},
      {[](ItemWriter& w) { w.WriteBoolean(true); }, "#TRUE#\r\n"},
      {[](ItemWriter& w) { w.WriteBoolean(false); }, "#FALSE#\r\n"},
      {[](ItemWriter& w) { w.WriteEmpty(); }, "\r\n"},
      {[](ItemWriter& w) { w.WriteValue(Value()); }, "\r\n"},
      {[](ItemWriter& w) { w.WriteValue(Value("x")); }, "\"x\"\r\n"},
      {[](ItemWriter& w) { w.WriteValue(Value(2.5)); }, "2.5\r\n"},
      {[](ItemWriter& w) { w.WriteValue(Value(true)); }, "#TRUE#\r\n"},
  };
  for (const auto& c : cases) {
    ItemWriter w;
    c.write(w);
    EXPECT_EQ(w.Buffer(), c.bytes);
  }
  // NaN and infinity have no written form, so they raise overflow instead of leaving a word that
  // would read back as text.
  ItemWriter w;
  EXPECT_EQ(ErrorOf([&] { w.WriteNumber(NAN); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([&] { w.WriteNumber(INFINITY); }), kErrOverflow);
}

// Reads every item as an untyped value.
std::vector<Value> ReadAll(const std::string& bytes) {
  ItemReader r(bytes);
  std::vector<Value> out;
  while (!r.AtEnd()) out.push_back(r.ReadValue());
  // One more read after AtEnd must raise, so each table row that goes through here also checks
  // that the end is found exactly.
  EXPECT_EQ(ErrorOf([&] { r.ReadValue(); }), kErrInputPastEnd);
  return out;
}

// Quoted text runs to the next quote, across commas and line ends, and what follows it up to the
// comma or line end is dropped: "x" junk,7 gives x and 7. A comma always opens another item, so a
// comma and a line end alone give two empty values, while the line end after the last item adds
// none. A lone \r or \n also ends a bare item. Text cut off by the end of the data is kept.
TEST(ItemReader, ReadsEveryForm) {
  const struct {
    // A std::string with an explicit length lets a row hold a NUL byte; built from a plain literal
    // it would stop at the NUL.
    std::string bytes;
    std::vector<Value> items;
  } cases[] = {
      {"\"abc\"\r\n", {Value("abc")}},
      {"\"a, b\"\r\n", {Value("a, b")}},
      {"\"line1\r\nline2\"\r\n5\r\n", {Value("line1\r\nline2"), Value(5)}},
      {"\r\n\"x\"\r\n", {Value(), Value("x")}},
      {"  \"x\"  \r\n", {Value("x")}},
      {"\"x\" junk,7\r\n", {Value("x"), Value(7)}},
      {"1,2\r\n", {Value(1), Value(2)}},
      {".75\r\n-1\r\n", {Value(0.75), Value(-1)}},
      {"1E+20\r\n1.5E-07\r\n", {Value(1e20), Value(1.5e-7)}},
      {"#TRUE#\r\n#FALSE#\r\n", {Value(true), Value(false)}},
      {"abc\r\n", {Value("abc")}},
      {"12   \r\n", {Value(12)}},
      {"\"x\"", {Value("x")}},
      {"5", {Value(5)}},
      {"\"\"\r\n", {Value("")}},
      {",\r\n", {Value(), Value()}},
      {"\"unterminated", {Value("unterminated")}},
      {"\"a\rb\"\r", {Value("a\rb")}},
      {"1\r2\n3", {Value(1), Value(2), Value(3)}},
      {std::string("\"a\0b\"\r\n", 7), {Value(std::string("a\0b", 3))}},
      {std::string("\0\r\n", 3), {Value(std::string(1, '\0'))}},
      {"\"\x92\"\r\n", {Value("\u2019")}},
      {"\"Pelvar2025v01.31.2025\"\r\n\"VARNO25AF\"\r\n", {Value("Pelvar2025v01.31.2025"), Value("VARNO25AF")}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.items) << c.bytes;
}

// An empty item reads as 0, False or "" depending on the read, and a true item as -1 in a number.
// Whole-number reads round halves to even, so 2.5 gives 2 and 3.5 gives 4. Error 13 means the text
// is no number; error 6 means it is one but does not fit, as 32768 in 16 bits. ReadText keeps a
// bare item's own characters, so 12.50 does not shrink to 12.5.
TEST(ItemReader, TypedReadsConvertOrRaise) {
  enum Kind { Double, Int16, Long, Single, Boolean, Text };
  const struct {
    std::string bytes;
    Kind kind;
    std::string expected;  // the value read, as text; or "error N"
  } cases[] = {
      {"\r\n", Double, "0"},
      {"#TRUE#\r\n", Double, "-1"},
      {"#FALSE#\r\n", Double, "0"},
      {"\"12.5\"\r\n", Double, "12.5"},
      {".75\r\n", Double, "0.75"},
      {"abc\r\n", Double, "error 13"},
      {"\"abc\"\r\n", Double, "error 13"},
      {"__/__/____\r\n", Double, "error 13"},
      {"1e400\r\n", Double, "error 6"},
      {"2.5\r\n", Int16, "2"},
      {"3.5\r\n", Int16, "4"},
      {"-1\r\n", Int16, "-1"},
      {"#TRUE#\r\n", Int16, "-1"},
      {"\r\n", Int16, "0"},
      {"32768\r\n", Int16, "error 6"},
      {"x\r\n", Int16, "error 13"},
      {"40000\r\n", Long, "40000"},
      {"2147483648\r\n", Long, "error 6"},
      {"0.75\r\n", Single, "0.75"},
      {"1e39\r\n", Single, "error 6"},
      {"#TRUE#\r\n", Boolean, "True"},
      {"#FALSE#\r\n", Boolean, "False"},
      {"\r\n", Boolean, "False"},
      {"1\r\n", Boolean, "True"},
      {"0\r\n", Boolean, "False"},
      {"\"True\"\r\n", Boolean, "True"},
      {"x\r\n", Boolean, "error 13"},
      {"#TRUE#\r\n", Text, "True"},
      {"12.50\r\n", Text, "12.50"},
      {"\r\n", Text, ""},
      {"\"caf\xE9\"\r\n", Text, "caf\u00E9"},
  };
  for (const auto& c : cases) {
    ItemReader r(c.bytes);
    std::string got;
    // A value and an error both end up as text in got, so one comparison serves both kinds of row.
    try {
      switch (c.kind) {
        case Double: got = Value(r.ReadDouble()).ToText(); break;
        case Int16: got = std::to_string(r.ReadInt16()); break;
        case Long: got = std::to_string(r.ReadLong()); break;
        case Single: got = Value(static_cast<double>(r.ReadSingle())).ToText(); break;
        case Boolean: got = r.ReadBoolean() ? "True" : "False"; break;
        case Text: got = r.ReadText(); break;
      }
    } catch (const RuntimeError& e) {
      got = "error " + std::to_string(e.number);
    }
    EXPECT_EQ(got, c.expected) << c.bytes;
    // This holds for the failing rows too: the item is used up before its conversion can raise.
    EXPECT_TRUE(r.AtEnd()) << "the item is consumed: " << c.bytes;
  }
}

// Having no item differs from having an empty one: a blank line reads as 0 or False, but the same
// typed reads raise here.
TEST(ItemReader, ReadingPastTheEndRaises62) {
  ItemReader empty("");
  EXPECT_TRUE(empty.AtEnd());
  EXPECT_EQ(ErrorOf([&] { empty.ReadText(); }), kErrInputPastEnd);
  EXPECT_EQ(ErrorOf([&] { empty.ReadInt16(); }), kErrInputPastEnd);
  EXPECT_EQ(ErrorOf([&] { empty.ReadBoolean(); }), kErrInputPastEnd);

  // The line end belongs to the item before it. If it were left behind, ReadDouble would find an
  // empty item and return 0 instead of raising.
  ItemReader one("\"x\"\r\n");
  EXPECT_EQ(one.ReadText(), "x");
  EXPECT_EQ(ErrorOf([&] { one.ReadDouble(); }), kErrInputPastEnd);
}

// A caller that catches the mismatch can go on with the next item. If abc were not consumed, the
// second read would fail on it again.
TEST(ItemReader, AFailedConversionKeepsTheReaderInStep) {
  ItemReader r("abc\r\n5\r\n");
  EXPECT_EQ(ErrorOf([&] { r.ReadDouble(); }), kErrTypeMismatch);
  EXPECT_EQ(r.ReadDouble(), 5);
}

// The list pairs values that only the quotes keep apart: "" and the empty value, "#TRUE#" and
// true, "12" and a number. No text here holds a double quote, because that character does not
// survive writing.
TEST(ItemFile, RoundTripsEveryKindOfValue) {
  const std::vector<Value> values = {
      Value("Pelvar2025v01.31.2025"),
      Value("a, b, c"),
      Value("two\r\nlines\r\n"),
      Value(""),
      Value("Queen Anne\u2019s"),
      Value("\u20AC 5"),
      Value(0.024375),
      Value(-1),
      Value(1.5e-7),
      Value(123456789012345.0),
      Value(0),
      Value(true),
      Value(false),
      Value(),
      Value("  padded  "),
      Value("#TRUE#"),
      Value("12"),
  };
  ItemWriter w;
  for (const Value& v : values) w.WriteValue(v);
  EXPECT_EQ(ReadAll(w.Buffer()), values);
  // Writing the values that were read must reproduce the same bytes, so loading and saving a file
  // leaves it unchanged.
  ItemWriter again;
  for (const Value& v : ReadAll(w.Buffer())) again.WriteValue(v);
  EXPECT_EQ(again.Buffer(), w.Buffer());
}

// A quote left as it is would end the item early: the reader would return 6, drop the rest up to
// the comma and then take new as the next item, putting ReadDouble out of step. The price is that
// the original quotes cannot be recovered.
TEST(ItemFile, ADoubleQuoteInTextIsWrittenAsAnApostrophe) {
  ItemWriter w;
  w.WriteText("6\" pipe, \"new\"");
  w.WriteNumber(7);
  ItemReader r(w.Buffer());
  EXPECT_EQ(r.ReadText(), "6' pipe, 'new'");
  EXPECT_EQ(r.ReadDouble(), 7);  // the next item is still in step
}

class ItemFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate folders.
    dir_ = fs::temp_directory_path() / ("varno_itemfile_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that was killed may have left a folder of this name with
    // files in it.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ItemFileOnDisk, WritesAndReadsAFile) {
  const fs::path path = dir_ / "VARNO25.int";
  ItemWriter w = ItemWriter::OpenFile(path);
  w.WriteText("Hello World 2025");
  w.WriteNumber(0.75);
  // Close comes before the bytes are compared, since output may still be buffered until then.
  w.Close();
  EXPECT_EQ(ReadFileBytes(path), "\"Hello World 2025\"\r\n0.75\r\n");
  ItemReader r = ItemReader::OpenFile(path);
  EXPECT_EQ(r.ReadText(), "Hello World 2025");
  EXPECT_EQ(r.ReadDouble(), 0.75);
  EXPECT_TRUE(r.AtEnd());
  // A closed writer refuses further items with an error instead of dropping them silently.
  EXPECT_EQ(ErrorOf([&] { w.WriteEmpty(); }), kErrBadFileNameOrNumber);
}

// The old content is longer than the 8 new bytes, so a file that was overwritten without being cut
// would show a leftover tail.
TEST_F(ItemFileOnDisk, OpeningForOutputReplacesTheFile) {
  const fs::path path = dir_ / "r.C25";
  { std::ofstream(path) << "old content that is longer\r\n"; }
  ItemWriter w = ItemWriter::OpenFile(path);
  w.WriteBoolean(true);
  w.Close();
  EXPECT_EQ(ReadFileBytes(path), "#TRUE#\r\n");
}

// A missing file in an existing folder, a missing folder and a folder in the file's place each
// have their own error number. For output a missing file is no error, so only the last two apply.
TEST_F(ItemFileOnDisk, OpenFailuresGiveFileErrors) {
  EXPECT_EQ(ErrorOf([&] { ItemReader::OpenFile(dir_ / "missing.C25"); }), kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { ItemReader::OpenFile(dir_ / "nofolder" / "x.C25"); }), kErrPathNotFound);
  EXPECT_EQ(ErrorOf([&] { ItemReader::OpenFile(dir_); }), kErrPathFileAccess);
  EXPECT_EQ(ErrorOf([&] { ItemWriter::OpenFile(dir_ / "nofolder" / "x.C25"); }), kErrPathNotFound);
  EXPECT_EQ(ErrorOf([&] { ItemWriter::OpenFile(dir_); }), kErrPathFileAccess);
  EXPECT_EQ(ErrorOf([&] { LineReader::OpenFile(dir_ / "missing.txt"); }), kErrFileNotFound);
  EXPECT_EQ(ErrorOf([&] { LineWriter::OpenFile(dir_ / "nofolder" / "x.txt"); }), kErrPathNotFound);
}

// On Linux, /dev/full opens normally and fails each write for lack of space. Whether that shows in
// WriteText or only in Close depends on buffering, so both calls share one ErrorOf.
TEST_F(ItemFileOnDisk, DiskFullIsReportedByWriteOrClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ItemWriter w = ItemWriter::OpenFile("/dev/full");
  const int err = ErrorOf([&] {
    w.WriteText(std::string(100000, 'x'));
    w.Close();
  });
  EXPECT_EQ(err, kErrDiskFull);
}

// Quotes, commas and blanks are ordinary characters here, unlike in ItemReader. \r\n counts as one
// line end but \r\r as two, which gives the empty middle line; a line end at the end of the data
// starts no further line.
TEST(LineReader, ReadsLinesWithAnyLineEnd) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {"x\x92y\r\n", {"x\u2019y"}},
      {"  lead \r\n", {"  lead "}},
      {"\"q\",1\r\n", {"\"q\",1"}},
      {std::string("a\0b", 3), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    LineReader r(c.bytes);
    std::vector<std::string> got;
    while (!r.AtEnd()) got.push_back(r.ReadLine());
    EXPECT_EQ(got, c.lines) << c.bytes;
    EXPECT_EQ(ErrorOf([&] { r.ReadLine(); }), kErrInputPastEnd);
  }
}

TEST_F(ItemFileOnDisk, LineWriterWritesPlainLines) {
  // Without a file the writer collects its bytes in memory. Write adds no line end, so x and y
  // share a line, and an empty WriteLine leaves a bare \r\n.
  LineWriter mem;
  mem.Write("x");
  mem.WriteLine("y \u2019");
  mem.WriteLine("");
  EXPECT_EQ(mem.Buffer(), "xy \x92\r\n\r\n");

  const fs::path path = dir_ / "letter.txt";
  LineWriter w = LineWriter::OpenFile(path);
  w.WriteLine("1.0");
  w.WriteLine("Dear <Business's Name>,");
  w.Close();
  LineReader r = LineReader::OpenFile(path);
  EXPECT_EQ(r.ReadLine(), "1.0");
  EXPECT_EQ(r.ReadLine(), "Dear <Business's Name>,");
  EXPECT_TRUE(r.AtEnd());
}

}  // namespace
}  // namespace platform
