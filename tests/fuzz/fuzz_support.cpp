/*
 * Reports a broken check to stderr, showing at most the first 3000 bytes of its detail as escaped
 * text, then aborts the process.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_target.h"

namespace varno::fuzz {

void FuzzFailure(const char* what, std::string_view detail) {
  std::fprintf(stderr, "fuzz target: %s\n%s\n", what, Printable(detail.substr(0, 3000)).c_str());
  std::abort();
}

std::string Printable(std::string_view bytes) {
  std::string out;
  char hex[8];
  for (unsigned char c : bytes) {
    // A backslash is escaped too, as \x5C, so it cannot pass for an escape.
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace varno::fuzz
