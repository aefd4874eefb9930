#pragma once
// The process environment, scanned as the program expects.
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// The value of the first environment string that begins with the name (trimmed of blanks) followed
// by "=", compared without regard to case: the text after its first "=". "" when none matches.
// The scan goes in order and stops at the first empty string.
std::string GetEnvironmentValue(std::string_view name);

// The same scan over a given list of "NAME=value" strings.
std::string GetEnvironmentValue(std::string_view name, const std::vector<std::string>& strings);

}  // namespace platform::os
