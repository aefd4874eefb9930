#pragma once
// Windows-1252 at the file boundary; UTF-8 inside the program.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Windows-1252 bytes; a character the code page lacks becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// Windows-1252 bytes to UTF-8; the five unassigned bytes map to their C1 code points.
std::string Cp1252ToUtf8(std::string_view bytes);

// The same conversions appended to `out`, which a writer or reader reuses item after item.
void AppendAsCp1252(std::string& out, std::string_view utf8);
void AppendCp1252AsUtf8(std::string& out, std::string_view bytes);

// The code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int CodePointToCp1252(char32_t cp);

}  // namespace platform
