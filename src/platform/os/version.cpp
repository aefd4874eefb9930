#include "platform/os/version.h"

#include <sys/utsname.h>

namespace platform::os {
namespace {

// Leading decimal digits as a number; false when there are none or too many to be a version.
bool TakeNumber(std::string_view& text, long& number) {
  size_t digits = 0;
  number = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    if (digits == 9) return false;
    number = number * 10 + (text[digits] - '0');
    ++digits;
  }
  text.remove_prefix(digits);
  return digits > 0;
}

}  // namespace

std::string OsVersionTextFromRelease(std::string_view release) {
  long major = 0;
  long minor = 0;
  if (!TakeNumber(release, major)) return "0";
  if (!release.empty() && release.front() == '.') {
    release.remove_prefix(1);
    if (!TakeNumber(release, minor)) minor = 0;
  }
  return " " + std::to_string(major) + ". " + std::to_string(minor);
}

std::string OsVersionText() {
  utsname names{};
  if (::uname(&names) != 0) return "0";
  return OsVersionTextFromRelease(names.release);
}

}  // namespace platform::os
