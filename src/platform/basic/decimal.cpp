/*
 * Turns a finite Double into decimal text digits and back without depending on the locale.
 * SignificantDigits reduces a value to 15 digits and an exponent; RoundDecimal rounds those digits
 * as text, carrying by hand, then splits them at the decimal point. The sign is dropped on the
 * way, so a caller has to keep it. ParseDecimal goes the other way on its own. No state is kept
 * between calls.
 */
#include "platform/basic/decimal.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/basic/errors.h"

namespace platform::detail {

void SignificantDigits(double x, std::string& digits, int& exponent) {
  char buf[64];
  // One digit before the point plus 14 after it gives the 15. This step already rounds: 1.005,
  // stored slightly below that, becomes 1.00500000000000, so it later counts as an exact tie.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const std::string s(buf, res.ptr);  // "d.dddddddddddddde+XX"
  const std::size_t e = s.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] != '.') digits.push_back(s[i]);
  }
  exponent = std::stoi(s.substr(e + 1));
}

RoundedDecimal RoundDecimal(double x, int fraction_digits, RoundMode mode) {
  RoundedDecimal out;
  if (x == 0.0) {
    out.fraction.assign(static_cast<std::size_t>(fraction_digits), '0');
    return out;
  }
  std::string digits;
  int exponent = 0;
  SignificantDigits(x, digits, exponent);
  // 1234.5 has exponent 3 and point 4; 0.05 has exponent -2 and point -1, meaning one zero follows
  // the decimal point before its digits.
  int point = exponent + 1;  // number of integer digits (may be <= 0)
  const int keep = point + fraction_digits;
  // The first digit lies beyond the place that decides rounding, so the result is zero: 0.004 to
  // one decimal gives point -2 and keep -1.
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<int>(digits.size())) {
    const char first = digits[static_cast<std::size_t>(keep)];
    const bool rest_zero = digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) == std::string::npos;
    const char prev = keep > 0 ? digits[static_cast<std::size_t>(keep) - 1] : '0';
    bool up = first > '5' || (first == '5' && !rest_zero);
    // An exact tie. To zero decimals, HalfEven turns 2.5 into 2 and 3.5 into 4.
    if (first == '5' && rest_zero) {
      up = mode == RoundMode::HalfAwayFromZero || ((prev - '0') % 2 == 1);
    }
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      for (; i >= 0; --i) {
        char& d = digits[static_cast<std::size_t>(i)];
        if (d == '9') {
          d = '0';
        } else {
          ++d;
          break;
        }
      }
      // The carry ran off the front, or no digit was kept. 9.995 to two decimals goes from 999 to
      // 000, then 1000 with point 2, giving 10.00.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }
  // Split at the point.
  if (point > 0) {
    std::string integer = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(point)));
    integer.append(static_cast<std::size_t>(point) - integer.size(), '0');
    const std::size_t nz = integer.find_first_not_of('0');
    out.integer = nz == std::string::npos ? std::string() : integer.substr(nz);
    out.fraction = static_cast<std::size_t>(point) < digits.size() ? digits.substr(static_cast<std::size_t>(point))
                                                                   : std::string();
  } else {
    out.fraction.assign(static_cast<std::size_t>(-point), '0');
    out.fraction += digits;
  }
  out.fraction.resize(static_cast<std::size_t>(std::max(fraction_digits, 0)), '0');
  return out;
}

double ParseDecimal(const std::string& text) {
  double value = 0.0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto res = std::from_chars(begin, end, value, std::chars_format::general);
  // from_chars reports overflow and underflow with the same code and leaves value unchanged, so
  // the text has to tell them apart.
  if (res.ec == std::errc::result_out_of_range) {
    // Overflow or underflow: decide by the magnitude of the exponent written.
    const std::size_t e = text.find_first_of("eE");
    long exp10 = 0;
    if (e != std::string::npos) {
      const char* eb = text.data() + e + 1;
      if (*eb == '+') ++eb;
      long v = 0;
      const auto r2 = std::from_chars(eb, end, v);
      exp10 = r2.ec == std::errc::result_out_of_range ? (*eb == '-' ? -100000 : 100000) : v;
    }
    const std::size_t dot = text.find('.');
    const std::size_t int_end = std::min(dot, e);
    const std::size_t first = text.find_first_of("123456789");
    long int_digits = (first != std::string::npos && first < int_end) ? static_cast<long>(int_end - first) : 0;
    if (exp10 + int_digits > 0) throw RuntimeError(kErrOverflow);
    return 0.0;
  }
  // Text that does not start with a number raises Overflow too, as do the words inf and nan, which
  // from_chars accepts.
  if (res.ec != std::errc() || !std::isfinite(value)) throw RuntimeError(kErrOverflow);
  return value;
}

}  // namespace platform::detail
