// Windows-1252 <-> UTF-8 at the file boundary.
#include "platform/basic/cp1252.h"

#include <cstdint>

#include "platform/basic/utf8.h"

namespace platform {

namespace {

// Code points of bytes 0x80..0x9F. The five unassigned bytes keep their C1 code point so that
// they survive a round trip.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

bool IsUnassignedC1(char32_t cp) { return cp == 0x81 || cp == 0x8D || cp == 0x8F || cp == 0x90 || cp == 0x9D; }

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  if (IsUnassignedC1(cp)) return static_cast<int>(cp);
  if (cp >= 0x80 && cp <= 0x9F) return -1;  // other C1 controls: not in the code page
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return 0x80 + i;
  }
  return -1;
}

// The length of the run of ASCII bytes at `pos`. Plain ASCII, the bulk of every return file, is
// the same bytes in both encodings and is copied as a whole.
std::size_t AsciiRun(std::string_view s, std::size_t pos) {
  std::size_t end = pos;
  while (end < s.size() && static_cast<unsigned char>(s[end]) < 0x80) ++end;
  return end - pos;
}

void AppendAsCp1252(std::string& out, std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t run = AsciiRun(utf8, pos);
    out.append(utf8, pos, run);
    pos += run;
    if (pos == utf8.size()) break;
    const char32_t cp = DecodeUtf8(utf8, pos);  // a malformed sequence gives U+FFFD
    const int b = CodePointToCp1252(cp);
    out.push_back(b < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(b)));
  }
}

void AppendCp1252AsUtf8(std::string& out, std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t run = AsciiRun(bytes, pos);
    out.append(bytes, pos, run);
    pos += run;
    if (pos == bytes.size()) break;
    AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(bytes[pos++])));
  }
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendAsCp1252(out, utf8);
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  AppendCp1252AsUtf8(out, bytes);
  return out;
}

}  // namespace platform
