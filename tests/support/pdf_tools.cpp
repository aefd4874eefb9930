/*
 * Captures what a shell command prints and evens out the blanks in such text.
 */
#include "support/pdf_tools.h"

#include <cstdio>

namespace varno::testing {

std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  ::pclose(pipe);
  return out;
}

std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Only spaces are merged; tabs and line ends stay, so a report keeps its lines.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

}  // namespace varno::testing
