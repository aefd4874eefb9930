// Feeds every prefix of a return-like file and many random byte strings to the item reader: every
// read either gives a value or raises a RuntimeError, and the reader always moves forward.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/basic/errors.h"
#include "platform/basic/itemfile.h"

namespace platform {
namespace {

// Reads the bytes to the end, cycling through the typed reads. Returns the number of reads.
std::size_t ReadToEnd(const std::string& bytes) {
  ItemReader r(bytes);
  std::size_t reads = 0;
  for (int kind = 0; !r.AtEnd(); ++kind) {
    ++reads;
    if (reads > bytes.size() + 1) {
      ADD_FAILURE() << "the reader does not move forward";
      break;
    }
    try {
      switch (kind % 7) {
        case 0: r.ReadValue(); break;
        case 1: r.ReadText(); break;
        case 2: r.ReadDouble(); break;
        case 3: r.ReadSingle(); break;
        case 4: r.ReadInt16(); break;
        case 5: r.ReadLong(); break;
        case 6: r.ReadBoolean(); break;
      }
    } catch (const RuntimeError& e) {
      EXPECT_TRUE(e.number == kErrTypeMismatch || e.number == kErrOverflow) << e.number;
    }
  }
  try {
    r.ReadValue();
    ADD_FAILURE() << "no error past the end";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, kErrInputPastEnd);
  }
  LineReader lines(bytes);
  while (!lines.AtEnd()) lines.ReadLine();
  return reads;
}

TEST(ItemReaderFuzz, EveryPrefixOfAReturnLikeFile) {
  const std::string file =
      "\"Pelvar2025v01.31.2025\"\r\n\"VARNO25AF\"\r\n\"Version 1.0.3\"\r\n"
      "\"1/5/2025 3:04:05 PM\"\r\n0.024375\r\n-1\r\n.75\r\n1E+20\r\n#TRUE#\r\n#FALSE#\r\n\r\n"
      "\"a, b\r\nc\"  tail,42\r\n\"Queen Anne\x92s\"\r\n\"__/__/____\"\r\n32768\r\n1e400\r\n"
      "\"unterminated, \r\n";
  for (std::size_t n = 0; n <= file.size(); ++n) ReadToEnd(file.substr(0, n));
}

TEST(ItemReaderFuzz, RandomBytes) {
  std::mt19937 rng(20250105);
  const std::string alphabet =
      std::string("\"\",,\r\n\r\n  #TRUEFALS#0123456789.-+eE&H$()\t") + std::string("\0\x92\xFF\x80\xC3\xA9z", 7);
  std::uniform_int_distribution<std::size_t> length(0, 64);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 3000; ++i) {
    std::string bytes;
    const std::size_t n = length(rng);
    for (std::size_t k = 0; k < n; ++k) {
      bytes.push_back(i % 3 == 0 ? static_cast<char>(any_byte(rng)) : alphabet[pick(rng)]);
    }
    ReadToEnd(bytes);
  }
}

}  // namespace
}  // namespace platform
