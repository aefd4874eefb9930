#pragma once
// The operating system's version as the return file's header writes it.
#include <string>
#include <string_view>

namespace platform::os {

// Major and minor version of the running kernel, each as VB's Str writes a number (a leading
// blank for its sign), joined by ".": " 6. 2". "0" when the version cannot be learnt.
std::string OsVersionText();

// The same text from a kernel release string such as "6.2.0-39-generic".
std::string OsVersionTextFromRelease(std::string_view release);

}  // namespace platform::os
