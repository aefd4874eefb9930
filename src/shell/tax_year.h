#pragma once
// The tax year is fixed in the build; every text that names it is built from these constants.
#include <string>

namespace varno {

inline constexpr int kTaxYear = 2025;
inline constexpr int kPriorTaxYear = kTaxYear - 1;

// "2025", "2024"
inline std::string YearText() { return std::to_string(kTaxYear); }
inline std::string PriorYearText() { return std::to_string(kPriorTaxYear); }
// "25", "24"
inline std::string TwoDigitYear() { return std::to_string(kTaxYear % 100); }
inline std::string PriorTwoDigitYear() {
  std::string s = std::to_string(kPriorTaxYear % 100);
  return s.size() < 2 ? "0" + s : s;
}

inline const std::string kCrLf = "\r\n";
inline const std::string kLf = "\n";

// Colours (&HBBGGRR).
inline constexpr long kHighlightColor = 0xFFFF00;  // cyan
inline constexpr long kWhite = 0xFFFFFF;
inline constexpr long kPageGrey = 0xC0C0C0;

}  // namespace varno
