#pragma once
// Small UTF-8 helpers: text in memory is UTF-8 and the runtime's string functions count characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it. A malformed or truncated sequence
// consumes one byte and gives U+FFFD. `pos` must be below s.size().
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);

// Appends the UTF-8 form of a code point (invalid code points become U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

// Number of characters (code points; a malformed byte counts as one).
std::size_t Utf8Length(std::string_view s);

// Byte offset of the character with 0-based index `index` (s.size() when beyond the end).
std::size_t Utf8Offset(std::string_view s, std::size_t index);

// Code points of a text, and the text of code points.
std::u32string Utf8ToCodePoints(std::string_view s);
std::string CodePointsToUtf8(std::u32string_view cps);

}  // namespace platform
