#pragma once
// The program's version information (header of every return file, About window).
#include <string>

namespace varno {

inline constexpr int kVersionMajor = 25;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 31;
inline const std::string kVersionDescription = "VARNO25AF";

// "Version 25.1.31"
inline std::string VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

}  // namespace varno
