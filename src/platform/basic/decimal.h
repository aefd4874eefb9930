#pragma once
// Decimal digits of a Double as the runtime sees them (15 significant digits), and rounding on
// those digits. Internal to the runtime functions.
#include <string>

namespace platform::detail {

enum class RoundMode { HalfEven, HalfAwayFromZero };

// A rounded non-negative number: integer digits without leading zeros ("" for zero) and exactly
// `fraction_digits` fraction digits.
struct RoundedDecimal {
  std::string integer;
  std::string fraction;
  bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

// Rounds |x| (finite) to `fraction_digits` decimals on its 15-significant-digit decimal form.
RoundedDecimal RoundDecimal(double x, int fraction_digits, RoundMode mode);

// 15 significant digits of |x| (finite, non-zero): digits "d1..d15" and the exponent e such that
// |x| ~ d1.d2..d15 x 10^e.
void SignificantDigits(double x, std::string& digits, int& exponent);

// Parses plain ASCII decimal text "[-]digits[.digits][e[+-]digits]" (locale-free). Raises
// RuntimeError 6 when beyond the Double range; tiny values become 0.
double ParseDecimal(const std::string& text);

}  // namespace platform::detail
