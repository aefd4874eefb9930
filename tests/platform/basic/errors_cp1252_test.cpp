/*
 * Checks the run-time errors and the conversion between code page 1252 and UTF-8. An error carries
 * a number, from which its text is looked up unless one is given; system file errors are mapped to
 * the same numbers. RunIgnoringErrors turns such an error into a false result and lets other
 * exceptions pass. The conversion must keep each byte both ways, while characters with no byte are
 * replaced.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"

namespace platform {
namespace {

TEST(ErrorText, GivesTheRuntimeTexts) {
  // The last row is a number without a text of its own, which gets the general text.
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {5, "Invalid procedure call or argument"},
      {6, "Overflow"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
      {13, "Type mismatch"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {57, "Device I/O error"},
      {58, "File already exists"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Permission denied"},
      {71, "Disk not ready"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {424, "Object required"},
      {32755, "Cancel was selected."},
      {12345, "Application-defined or object-defined error"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorText(c.number), c.text) << c.number;
}

TEST(RuntimeError, CarriesNumberAndText) {
  const RuntimeError e(kErrInputPastEnd);
  EXPECT_EQ(e.number, 62);
  EXPECT_STREQ(e.what(), "Input past end of file");
  const RuntimeError custom(kErrTypeMismatch, "custom");
  EXPECT_EQ(custom.description, "custom");
}

TEST(ErrorNumberFromErrno, MapsFileErrors) {
  // The left column uses the symbolic names because their values can differ between systems; the
  // right column holds the fixed run-time numbers.
  const struct {
    int err;
    int number;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70}, {EROFS, 70},  {EEXIST, 58},
      {ENOSPC, 61}, {EMFILE, 67},  {EIO, 57},    {EISDIR, 75},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorNumberFromErrno(c.err), c.number) << c.err;
}

TEST(RunIgnoringErrors, SwallowsRuntimeErrorsAndReportsFailure) {
  int steps = 0;
  EXPECT_TRUE(RunIgnoringErrors([&] { ++steps; }));
  EXPECT_FALSE(RunIgnoringErrors([&] {
    // Counted before the throw, so the total of 2 shows that both actions really ran and that work
    // done before an error is kept.
    ++steps;
    throw RuntimeError(kErrFileNotFound);
  }));
  EXPECT_EQ(steps, 2);
}

TEST(RunIgnoringErrors, LetsFaultsOfTheProgramThrough) {
  // Only the platform's run-time errors are ignored: a bad index or a broken invariant is a fault
  // that must reach the test or the top of the program.
  EXPECT_THROW(RunIgnoringErrors([] { throw std::out_of_range("index 9 of 3"); }), std::out_of_range);
  EXPECT_THROW(RunIgnoringErrors([] { throw std::logic_error("connected twice"); }), std::logic_error);
}

TEST(Cp1252, ConvertsBothWays) {
  // The five unassigned bytes map to the control characters of the same value, so they can be
  // turned back. The last row gives its length explicitly, because a plain literal would end at
  // the zero byte.
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"Prince George's", "Prince George's"},
      {"Queen Anne\x92s", "Queen Anne\u2019s"},  // the right single quote of county names
      {"\x80 5", "\u20AC 5"},
      {"caf\xE9", "caf\u00E9"},
      {"\x93quoted\x94", "\u201Cquoted\u201D"},
      {"\x9F\xFF", "\u0178\u00FF"},
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // unassigned bytes survive
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
  }
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // Covers all 256 values, including zero and those that are negative as a signed char.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
  // Well-formed characters give one mark each, even the one of four bytes, but malformed input
  // gives one per bad byte, hence three for the surrogate. U+0080 fails where U+0081 survives
  // above, since byte 80 is the euro sign.
  const struct {
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"\u4E2D\u6587", "??"},  // one '?' per character
      {"x\u0080y", "x?y"},     // a C1 control the code page has no byte for
      {"\xC3", "?"},           // truncated sequence
      {"a\xFF"
       "b",
       "a?b"},                    // invalid byte
      {"\xED\xA0\x80", "???"},    // encoded surrogate
      {"\xF0\x9F\x98\x80", "?"},  // outside the basic plane
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
}

}  // namespace
}  // namespace platform
