/*
 * Looks up a variable by walking environment strings in order, from the process or from a given
 * list. Each public overload only supplies a callback that yields the string at an index, or null
 * past the end; Scan trims the wanted name, compares and cuts out the value.
 */
#include "platform/os/environment.h"

#include <unistd.h>

namespace platform::os {
namespace {

constexpr size_t kMaxStrings = 65535;

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Does the entry begin with the name followed by "=" (name without regard to case)?
bool Matches(std::string_view entry, std::string_view name) {
  // The size test comes first so that entry[name.size()] stays in range. "PATH" against
  // "PATHEXT=x" fails here, since index 4 holds "E" and not "=".
  if (entry.size() <= name.size() || entry[name.size()] != '=') return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (FoldAscii(entry[i]) != FoldAscii(name[i])) return false;
  }
  return true;
}

template <class Next>
std::string Scan(std::string_view name, Next next) {
  std::string_view wanted = TrimBlanks(name);
  if (wanted.empty()) return {};
  for (size_t i = 0; i < kMaxStrings; ++i) {
    const char* entry = next(i);
    if (entry == nullptr || *entry == '\0') break;
    std::string_view text(entry);
    // Skips the name and one "=", so "PATH=a=b" gives "a=b".
    if (Matches(text, wanted)) return std::string(text.substr(wanted.size() + 1));
  }
  return {};
}

}  // namespace

std::string GetEnvironmentValue(std::string_view name) {
  return Scan(name, [](size_t i) -> const char* { return environ ? environ[i] : nullptr; });
}

std::string GetEnvironmentValue(std::string_view name, const std::vector<std::string>& strings) {
  return Scan(name, [&](size_t i) -> const char* { return i < strings.size() ? strings[i].c_str() : nullptr; });
}

}  // namespace platform::os
