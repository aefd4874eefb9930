// VB runtime functions: numbers, conversions and strings.
#include "platform/basic/runtime.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/basic/cp1252.h"
#include "platform/basic/decimal.h"
#include "platform/basic/errors.h"
#include "platform/basic/utf8.h"

namespace platform::vb {

namespace {

// Turns text into numbers and numbers into text, rounds and divides by VB's rules, and searches,
// cuts and matches strings by character. Numeric text is scanned into a plain decimal string that
// detail::ParseDecimal converts: Val stops at the first character it cannot use, while
// TryParseNumber, behind IsNumeric and CDbl, must use up the whole text. Searching, case changes
// and Like decode UTF-8 to code points first; cutting functions turn a character count into a byte
// offset. The functions share no state, and bad arguments or results out of range are thrown as
// RuntimeError.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Expects a character that IsHexDigit accepted, because the last return takes whatever is left for
// an upper-case letter.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Reads "&H..." / "&O..." digits starting after the radix letter. Returns false when no digit
// follows. Four hex digits (or fewer) read as a 16-bit value, eight as a 32-bit value.
bool ReadRadixNumber(std::string_view s, std::size_t& pos, int radix, double& out) {
  unsigned long long value = 0;
  bool any = false;
  // Once the number passes 32 bits, value stops growing and big_value, kept in step from the first
  // digit, supplies the result.
  bool big = false;
  double big_value = 0.0;
  while (pos < s.size()) {
    const char c = s[pos];
    int d = -1;
    if (radix == 16 && IsHexDigit(c)) d = HexValue(c);
    if (radix == 8 && c >= '0' && c <= '7') d = c - '0';
    if (d < 0) break;
    any = true;
    big_value = big_value * radix + d;
    if (!big) {
      value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
      // value is at most 0xFFFFFFFF before each step, so multiplying it by 16 and adding a digit
      // cannot overflow 64 bits.
      if (value > 0xFFFFFFFFull) big = true;
    }
    ++pos;
  }
  if (!any) return false;
  if (big) {
    // Reached only with hundreds of digits: a 1 followed by 256 hex zeros is 2^1024, just beyond a
    // Double.
    if (!std::isfinite(big_value)) throw RuntimeError(kErrOverflow);
    out = big_value;
  } else if (value <= 0xFFFFull) {
    // The value decides the width, not the number of digits typed: FFFF and 0000FFFF both give -1,
    // while 10000 gives 65536.
    out = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  } else {
    // The top bit is the sign here: FFFFFFFF gives -1 and 80000000 gives -2147483648.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the caller's text, so that text must outlive it. Tabs count as blanks here,
// unlike in Trim.
std::string_view TrimBlanks(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// "&H..." or "&O..." with nothing after its digits.
bool TryParseRadixLiteral(std::string_view s, double& out) {
  if (s.size() < 2) return false;
  const char r = s[1];
  std::size_t pos = 2;
  double v = 0.0;
  const int radix = (r == 'h' || r == 'H') ? 16 : (r == 'o' || r == 'O') ? 8 : 0;
  // The digits must reach the end of the text, so "&H1G" is refused although Val reads it as 1.
  // out is written only on success.
  if (radix == 0 || !ReadRadixNumber(s, pos, radix, v) || pos != s.size()) return false;
  out = v;
  return true;
}

// A number being read, with the sign and currency symbol found so far.
struct NumberText {
  // Borrowed from the caller's text; pos is an index into this view, which no longer holds the
  // parentheses once OpenNumberText has removed them.
  std::string_view s;
  std::size_t pos = 0;
  bool negative = false;
  bool have_sign = false;
  bool dollar = false;
};

// Parentheses around the whole text make it negative.
NumberText OpenNumberText(std::string_view s) {
  NumberText t;
  t.s = s;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    t.negative = true;
    // The parentheses use up the one allowed sign, so in "(-5)" the minus stays unread and the
    // text is not numeric.
    t.have_sign = true;
    t.s = s.substr(1, s.size() - 2);
  }
  return t;
}

void SkipBlanks(NumberText& t) {
  while (t.pos < t.s.size() && IsBlank(t.s[t.pos])) ++t.pos;
}

// A sign and a currency symbol, each at most once in the whole number, in either order.
void ReadSignAndDollar(NumberText& t) {
  // Two rounds are enough for one sign and one symbol, so "-$5" and "$-5" both pass. The flags
  // live in t and carry over from the leading to the trailing call: in "-5-" the second minus is
  // left unread and the caller refuses the text.
  for (int round = 0; round < 2; ++round) {
    SkipBlanks(t);
    if (t.pos >= t.s.size()) continue;
    const char c = t.s[t.pos];
    if ((c == '+' || c == '-') && !t.have_sign) {
      t.negative = c == '-';
      t.have_sign = true;
      ++t.pos;
    } else if (c == '$' && !t.dollar) {
      t.dollar = true;
      ++t.pos;
    }
  }
}

// Digits with thousands separators after the first digit, then a point and more digits.
// Returns false when there is no digit at all.
bool ReadMantissa(NumberText& t, std::string& number) {
  const std::string_view s = t.s;
  bool digits = false;
  // Commas are skipped without checking the size of the groups, so "1,2,3" reads as 123. A comma
  // before the first digit or after the point ends the mantissa.
  while (t.pos < s.size() && (IsDigit(s[t.pos]) || (s[t.pos] == ',' && digits))) {
    if (s[t.pos] != ',') {
      number.push_back(s[t.pos]);
      digits = true;
    }
    ++t.pos;
  }
  if (t.pos < s.size() && s[t.pos] == '.') {
    number.push_back('.');
    ++t.pos;
    while (t.pos < s.size() && IsDigit(s[t.pos])) {
      number.push_back(s[t.pos++]);
      digits = true;
    }
  }
  // The point may come first or last, as in ".5" and "5.", but a lone "." has no digit and fails.
  return digits;
}

// An exponent after "E" or "D", which must have digits; true when there is none.
bool ReadExponent(NumberText& t, std::string& number) {
  const std::string_view s = t.s;
  if (t.pos >= s.size() || (s[t.pos] != 'e' && s[t.pos] != 'E' && s[t.pos] != 'd' && s[t.pos] != 'D')) return true;
  ++t.pos;
  // "D" is written as "e" too, so the decimal parser sees one exponent letter.
  number.push_back('e');
  if (t.pos < s.size() && (s[t.pos] == '+' || s[t.pos] == '-')) number.push_back(s[t.pos++]);
  bool exp_digits = false;
  while (t.pos < s.size() && IsDigit(s[t.pos])) {
    number.push_back(s[t.pos++]);
    exp_digits = true;
  }
  // "1E" and "1E+" fail here and make the whole text not numeric, while Val drops such an exponent
  // and keeps the 1.
  return exp_digits;
}

// Puts a zero before a leading point and drops a point that no digit follows.
void TidyForDecimal(std::string& number) {
  // Needs a non-empty number with at least one digit, which a successful ReadMantissa guarantees.
  // ".5" becomes "0.5", "5." becomes "5" and "5.e3" becomes "5e3".
  if (number.front() == '.') number.insert(0, "0");
  if (number.back() == '.') number.pop_back();
  const std::size_t ep = number.find('e');
  if (ep != std::string::npos && ep > 0 && number[ep - 1] == '.') number.erase(ep - 1, 1);
}

// Maps one code point to exactly one, so a text keeps its length and positions when its case
// changes.
char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign, which has no case. 0xFF lies outside the block because its capital
  // is not 32 below it; the switch handles it and the other letters with capitals elsewhere.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

char32_t LowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7 is the multiplication sign and must stay as it is.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
  }
}

std::u32string Cps(std::string_view s) { return Utf8ToCodePoints(s); }
std::string Utf(std::u32string_view s) { return CodePointsToUtf8(s); }

// Upper-cases for a text compare and leaves a binary one alone. An index found in the folded text
// is valid in the original, which Replace depends on.
std::u32string Folded(std::u32string s, Compare compare) {
  if (compare == Compare::Text) {
    for (char32_t& c : s) c = UpperChar(c);
  }
  return s;
}

}  // namespace

// ---- Numbers ----------------------------------------------------------------------------

double Val(std::string_view text) {
  // Blanks are removed before scanning, so "1 2 3" reads as 123.
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  std::size_t pos = 0;
  if (pos < s.size() && s[pos] == '&') {
    ++pos;
    if (pos >= s.size()) return 0.0;
    const char r = s[pos++];
    double out = 0.0;
    // Only a missing digit gives 0; characters after the digits are ignored.
    if (r == 'h' || r == 'H') return ReadRadixNumber(s, pos, 16, out) ? out : 0.0;
    if (r == 'o' || r == 'O') return ReadRadixNumber(s, pos, 8, out) ? out : 0.0;
    return 0.0;
  }
  std::string number;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    if (s[pos] == '-') number.push_back('-');
    ++pos;
  }
  bool digits = false;
  while (pos < s.size() && IsDigit(s[pos])) {
    number.push_back(s[pos++]);
    digits = true;
  }
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    number.push_back('.');
    while (pos < s.size() && IsDigit(s[pos])) {
      number.push_back(s[pos++]);
      digits = true;
    }
  }
  if (!digits) return 0.0;
  // The point has to go before an exponent is added, so that "5.e3" becomes "5e3".
  if (number.back() == '.') number.pop_back();
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
    // The exponent is read ahead into its own string and added only if it has digits, so "12E+"
    // still gives 12.
    std::size_t p = pos + 1;
    std::string exp = "e";
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) exp.push_back(s[p++]);
    bool exp_digits = false;
    while (p < s.size() && IsDigit(s[p])) {
      exp.push_back(s[p++]);
      exp_digits = true;
    }
    if (exp_digits) number += exp;
  }
  if (number.front() == '.' || (number.size() > 1 && number[0] == '-' && number[1] == '.')) {
    // The zero goes after a minus sign: "-.5" becomes "-0.5".
    number.insert(number.front() == '-' ? 1 : 0, "0");
  }
  const double v = detail::ParseDecimal(number);
  // Negative zero also equals 0.0, so "-0" comes back as plain zero.
  return v == 0.0 ? 0.0 : v;
}

bool TryParseNumber(std::string_view text, double& out) {
  const std::string_view s = TrimBlanks(text);
  if (s.empty()) return false;
  // Radix text bypasses the sign and currency steps, so "-&H10" is not numeric.
  if (s[0] == '&') return TryParseRadixLiteral(s, out);
  NumberText t = OpenNumberText(s);
  ReadSignAndDollar(t);  // leading
  SkipBlanks(t);
  std::string number;
  // out stays untouched on each false return, so a caller's default survives.
  if (!ReadMantissa(t, number) || !ReadExponent(t, number)) return false;
  ReadSignAndDollar(t);  // trailing
  SkipBlanks(t);
  // Whatever the steps above could not use, such as a second sign or a letter, makes the text not
  // numeric.
  if (t.pos != t.s.size()) return false;
  TidyForDecimal(number);
  const double v = detail::ParseDecimal(number);
  // The sign is applied after parsing because it may come from the front, the back or the
  // parentheses. Zero takes no sign.
  out = v == 0.0 ? 0.0 : (t.negative ? -v : v);
  return true;
}

// A number too large for a Double throws in TryParseNumber; here it simply counts as not numeric.
bool IsNumeric(std::string_view text) {
  double v = 0.0;
  try {
    return TryParseNumber(text, v);
  } catch (const RuntimeError&) {
    return false;
  }
}

bool IsNumeric(const Value& v) { return v.IsText() ? IsNumeric(std::string_view(v.ToText())) : true; }

std::string CStr(double n) {
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  if (n == 0.0) return "0";
  // A whole number below 10^15 is its own shortest form: the digits, without a point.
  if (std::fabs(n) < 1e15 && n == std::trunc(n)) {
    // The limit of 10^15 keeps the cast in range and the text within 16 characters, so to_chars
    // cannot run out of room.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(n)).ptr;
    return std::string(text, end);
  }
  std::string digits;
  int exponent = 0;
  // exponent is used as the power of ten of the first digit: 123.45 has the digits 12345 and
  // exponent 2.
  detail::SignificantDigits(n, digits, exponent);
  const std::size_t last = digits.find_last_not_of('0');
  digits.resize(last + 1);
  std::string out = n < 0 ? "-" : "";
  // 0.0001 has exponent -4 and is written in full, while 0.00001 becomes "1E-05". The exponent
  // gets at least two digits.
  if (exponent < -4 || exponent >= 15) {
    out.push_back(digits[0]);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int a = std::abs(exponent);
    if (a < 10) out.push_back('0');
    out += std::to_string(a);
  } else if (exponent < 0) {
    // For 0.05 the exponent is -2, which puts one zero between the point and the 5.
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const std::size_t point = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= point) {
      // A fraction can round away and leave fewer digits than the whole part needs, so the zeros
      // trimmed above are put back.
      out += digits + std::string(point - digits.size(), '0');
    } else {
      out += digits.substr(0, point) + "." + digits.substr(point);
    }
  }
  return out;
}

std::string CStr(bool b) { return b ? "True" : "False"; }

std::string CStr(const Value& v) { return v.ToText(); }

std::string Str(double n) {
  std::string s = CStr(n);
  if (s[0] == '-') {
    // Only the zero at index 1 goes, turning "-0.5" into "-.5". The test includes the point, so a
    // plain "0" keeps its digit.
    if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
    return s;
  }
  if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
  return " " + s;
}

double CDbl(std::string_view text) {
  double v = 0.0;
  // Text beyond the Double range has already raised overflow inside TryParseNumber, so this error
  // means only that the text is not a number.
  if (!TryParseNumber(text, v)) throw RuntimeError(kErrTypeMismatch);
  return v;
}

double CDbl(const Value& v) { return v.ToNumber(); }

std::int16_t CInt(double n) {
  // NaN would pass both range comparisons below, so it has to be caught first.
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  // In the default rounding mode halves go to even: 2.5 gives 2 and 3.5 gives 4. The range is
  // checked after rounding, so 32767.4 fits but 32767.5 becomes 32768 and raises overflow.
  const double r = std::nearbyint(n);
  if (r < -32768.0 || r > 32767.0) throw RuntimeError(kErrOverflow);
  return static_cast<std::int16_t>(r);
}

std::int16_t CInt(const Value& v) { return v.ToInt16(); }

std::int32_t CLng(double n) {
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  // As in CInt, rounding comes first: 2147483647.4 fits and 2147483647.5 does not. A Double holds
  // both limits exactly.
  const double r = std::nearbyint(n);
  if (r < -2147483648.0 || r > 2147483647.0) throw RuntimeError(kErrOverflow);
  return static_cast<std::int32_t>(r);
}

std::int32_t CLng(const Value& v) { return v.ToInt32(); }

float CSng(double n) {
  // The size test catches infinities; NaN fails every comparison and needs its own test.
  if (std::isnan(n) || std::fabs(n) > static_cast<double>(FLT_MAX)) throw RuntimeError(kErrOverflow);
  return static_cast<float>(n);
}

bool CBool(const Value& v) { return v.ToBoolean(); }

double Round(double n, int digits) {
  if (digits < 0) throw RuntimeError(kErrInvalidCall);
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  // With more than 30 decimals the number comes back unchanged.
  if (n == 0.0 || digits > 30) return n;
  const detail::RoundedDecimal r = detail::RoundDecimal(n, digits, detail::RoundMode::HalfEven);
  // Returning here keeps a small negative number from becoming negative zero: Round(-0.4) is 0.
  if (r.IsZero()) return 0.0;
  // The text is built without a sign, and the last line takes the sign from n.
  std::string text = r.integer.empty() ? "0" : r.integer;
  if (!r.fraction.empty()) text += "." + r.fraction;
  const double v = detail::ParseDecimal(text);
  return n < 0 ? -v : v;
}

// Differs from Fix below zero: Int(-2.5) is -3 and Fix(-2.5) is -2.
double Int(double n) { return std::floor(n); }

double Fix(double n) { return std::trunc(n); }

std::int32_t IntDiv(double a, double b) {
  // Rounding before dividing changes results: 7.5 by 2 is 8 by 2, so 4. A divisor of 0.4 rounds to
  // 0 and raises division by zero.
  const std::int32_t x = CLng(a);
  const std::int32_t y = CLng(b);
  if (y == 0) throw RuntimeError(11);
  // The quotient 2147483648 does not fit in 32 bits, and the division would be undefined in C++.
  if (x == INT32_MIN && y == -1) throw RuntimeError(kErrOverflow);
  return x / y;
}

std::int32_t Mod(double a, double b) {
  const std::int32_t x = CLng(a);
  const std::int32_t y = CLng(b);
  if (y == 0) throw RuntimeError(11);
  // Each whole number leaves 0 here. The early return also avoids INT32_MIN % -1, which is
  // undefined in C++.
  if (y == -1) return 0;
  // The result follows the dividend: -7 Mod 3 is -1 and 7 Mod -3 is 1.
  return x % y;
}

// ---- Strings ----------------------------------------------------------------------------

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string LTrim(std::string_view s) {
  // Searching bytes is enough, since a blank's byte never occurs inside a longer UTF-8 character.
  // A text of blanks alone gives "".
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  const std::size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string UCase(std::string_view s) {
  // Accented letters take several bytes in UTF-8, so case is changed on code points and the text
  // is encoded again.
  std::u32string c = Cps(s);
  for (char32_t& ch : c) ch = UpperChar(ch);
  return Utf(c);
}

std::string LCase(std::string_view s) {
  std::u32string c = Cps(s);
  for (char32_t& ch : c) ch = LowerChar(ch);
  return Utf(c);
}

long Len(std::string_view s) { return static_cast<long>(Utf8Length(s)); }

std::string Left(std::string_view s, long length) {
  if (length < 0) throw RuntimeError(kErrInvalidCall);
  // length counts characters and substr counts bytes; the offset puts the cut between characters.
  return std::string(s.substr(0, Utf8Offset(s, static_cast<std::size_t>(length))));
}

std::string Right(std::string_view s, long length) {
  if (length < 0) throw RuntimeError(kErrInvalidCall);
  const long n = Len(s);
  // Keeps n - length positive for the cast below. Right("abcd", 3) then skips 4 - 3 = 1 character.
  if (length >= n) return std::string(s);
  return std::string(s.substr(Utf8Offset(s, static_cast<std::size_t>(n - length))));
}

std::string Mid(std::string_view s, long start) {
  if (start < 1) throw RuntimeError(kErrInvalidCall);
  return std::string(s.substr(Utf8Offset(s, static_cast<std::size_t>(start - 1))));
}

std::string Mid(std::string_view s, long start, long length) {
  if (length < 0) throw RuntimeError(kErrInvalidCall);
  // The one-argument form checks start and removes what lies before it, so Mid("abcde", 2, 3)
  // takes "bcde" and then its first three characters.
  const std::string rest = Mid(s, start);
  return Left(rest, length);
}

long InStr(std::string_view s, std::string_view find, Compare compare) { return InStr(1, s, find, compare); }

long InStr(long start, std::string_view s, std::string_view find, Compare compare) {
  if (start < 1) throw RuntimeError(kErrInvalidCall);
  const std::u32string hay = Folded(Cps(s), compare);
  const std::u32string needle = Folded(Cps(find), compare);
  const long n = static_cast<long>(hay.size());
  // An empty text gives 0 even when find is empty too, so this test must come before the next one.
  if (n == 0) return 0;
  // An empty find is found at start itself, up to one place past the end.
  if (needle.empty()) return start <= n + 1 ? start : 0;
  if (start > n) return 0;
  // find works from 0, so start loses one going in and the result gains one coming out.
  const std::size_t p = hay.find(needle, static_cast<std::size_t>(start - 1));
  return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
}

long InStrRev(std::string_view s, std::string_view find, long start, Compare compare) {
  if (start == 0 || start < -1) throw RuntimeError(kErrInvalidCall);
  const std::u32string hay = Folded(Cps(s), compare);
  const std::u32string needle = Folded(Cps(find), compare);
  const long n = static_cast<long>(hay.size());
  // -1 is replaced by the length before the range tests, which then treat it like a given
  // position.
  if (start == -1) start = n;
  if (n == 0) return 0;
  if (start > n) return 0;
  if (needle.empty()) return start;
  const long m = static_cast<long>(needle.size());
  // A find longer than the part up to start cannot fit, and start - m would turn negative.
  if (m > start) return 0;
  // rfind limits where a match begins, while start limits where it ends, hence the subtraction.
  // For "bc" in "abcabc" with start 5 the limit is index 3, so the match at index 1 is found and
  // the result is 2.
  const std::size_t p = hay.rfind(needle, static_cast<std::size_t>(start - m));
  return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
}

namespace {

bool IsAscii(std::string_view s) {
  for (char c : s) {
    // char may be signed, so without the cast bytes from 0x80 up could compare as negative.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Replace over whole ASCII texts compared as binary: a byte is a character, nothing to decode.
std::string ReplaceAscii(std::string_view s, std::string_view find, std::string_view replacement, long count) {
  // An empty find would match without moving forward, and with count -1 the loop would never end.
  if (find.empty() || count == 0) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  for (long done = 0; count == -1 || done < count; ++done) {
    const std::size_t p = s.find(find, pos);
    if (p == std::string_view::npos) break;
    out.append(s, pos, p - pos);
    out.append(replacement);
    // The search goes on after the match and never looks into inserted text: replacing "aa" by "b"
    // in "aaa" gives "ba".
    pos = p + find.size();
  }
  out.append(s, pos, std::string_view::npos);
  return out;
}

}  // namespace

std::string Replace(std::string_view s, std::string_view find, std::string_view replacement, long start, long count,
                    Compare compare) {
  if (start < 1 || count < -1) throw RuntimeError(kErrInvalidCall);
  // The byte path has no start and no case folding, so it serves only whole texts compared as
  // binary; all three must be ASCII for bytes and characters to agree.
  if (start == 1 && compare == Compare::Binary && IsAscii(s) && IsAscii(find) && IsAscii(replacement)) {
    return ReplaceAscii(s, find, replacement, count);
  }
  // Text before start is left out of the result: replacing "b" by "x" in "abcabc" from 3 gives
  // "caxc".
  const std::u32string text = Cps(Mid(s, start));
  const std::u32string needle = Cps(find);
  if (needle.empty() || count == 0) return Utf(text);
  // Matches are sought in the folded copy but the pieces are copied from text, so parts not
  // replaced keep their case.
  const std::u32string folded_text = Folded(text, compare);
  const std::u32string folded_needle = Folded(needle, compare);
  const std::u32string repl = Cps(replacement);
  std::u32string out;
  std::size_t pos = 0;
  long done = 0;
  while (count == -1 || done < count) {
    const std::size_t p = folded_text.find(folded_needle, pos);
    if (p == std::u32string::npos) break;
    out.append(text, pos, p - pos);
    out += repl;
    pos = p + needle.size();
    ++done;
  }
  out.append(text, pos, std::u32string::npos);
  return Utf(out);
}

std::string Space(long count) {
  if (count < 0) throw RuntimeError(kErrInvalidCall);
  return std::string(static_cast<std::size_t>(count), ' ');
}

std::string String(long count, std::string_view character) {
  if (count < 0 || character.empty()) throw RuntimeError(kErrInvalidCall);
  std::size_t pos = 0;
  // Called only to move pos past the first character; its bytes are then repeated as they are.
  DecodeUtf8(character, pos);
  const std::string_view one = character.substr(0, pos);
  std::string out;
  out.reserve(one.size() * static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) out += one;
  return out;
}

std::string String(long count, int code) { return String(count, Chr(code)); }

std::string Chr(int code) {
  if (code < 0 || code > 255) throw RuntimeError(kErrInvalidCall);
  std::string out;
  // Codes from 128 up become more than one byte of UTF-8, so the result is one character but not
  // always one byte.
  AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(code)));
  return out;
}

int Asc(std::string_view s) {
  if (s.empty()) throw RuntimeError(kErrInvalidCall);
  std::size_t pos = 0;
  // A negative result means that the code page has no such character.
  const int b = CodePointToCp1252(DecodeUtf8(s, pos));
  return b < 0 ? '?' : b;
}

namespace {

// One element of a pattern. ch counts only for Literal, and negated and ranges only for Set.
struct LikeToken {
  enum Kind { Literal, Any, AnyRun, Digit, Set } kind = Literal;
  char32_t ch = 0;
  bool negated = false;
  std::u32string ranges;  // pairs: low, high
};

bool TokenMatches(const LikeToken& t, char32_t c) {
  switch (t.kind) {
    case LikeToken::Literal: return c == t.ch;
    case LikeToken::Any: return true;
    case LikeToken::Digit: return c >= U'0' && c <= U'9';
    case LikeToken::Set: {
      bool in = false;
      for (std::size_t i = 0; i + 1 < t.ranges.size(); i += 2) {
        if (c >= t.ranges[i] && c <= t.ranges[i + 1]) in = true;
      }
      // With no ranges nothing is in the set, so "[!]" matches any one character.
      return in != t.negated;
    }
    // Like handles a run before it calls this function; the case completes the switch.
    case LikeToken::AnyRun: return true;
  }
  return false;
}

std::vector<LikeToken> CompileLike(std::u32string_view p) {
  std::vector<LikeToken> out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    LikeToken t;
    const char32_t c = p[i];
    if (c == U'?') {
      t.kind = LikeToken::Any;
    } else if (c == U'*') {
      t.kind = LikeToken::AnyRun;
    } else if (c == U'#') {
      t.kind = LikeToken::Digit;
    } else if (c == U'[') {
      // The first "]" ends the list, so a list cannot contain one. Wildcards inside a list stand
      // for themselves: "[*]" matches a star.
      const std::size_t close = p.find(U']', i + 1);
      if (close == std::u32string_view::npos) throw RuntimeError(93);
      std::u32string_view body = p.substr(i + 1, close - i - 1);
      // Leaves i on the bracket; the loop's own step then moves past it.
      i = close;
      if (body.empty()) continue;  // "[]" matches the empty text
      t.kind = LikeToken::Set;
      if (body[0] == U'!') {
        t.negated = true;
        body.remove_prefix(1);
      }
      for (std::size_t k = 0; k < body.size(); ++k) {
        char32_t lo = body[k];
        char32_t hi = lo;
        // A dash makes a range only with a character on both sides, so "[a-]" lists "a" and "-". A
        // single character is stored as a range from itself to itself.
        if (k + 2 < body.size() && body[k + 1] == U'-') {
          hi = body[k + 2];
          k += 2;
          if (hi < lo) throw RuntimeError(93);
        }
        t.ranges.push_back(lo);
        t.ranges.push_back(hi);
      }
    } else {
      t.ch = c;
    }
    out.push_back(t);
  }
  return out;
}

}  // namespace

bool Like(std::string_view text, std::string_view pattern) {
  const std::u32string s = Cps(text);
  // The whole pattern is compiled before matching starts, so a malformed one raises its error
  // whatever the text is.
  const std::vector<LikeToken> tokens = CompileLike(Cps(pattern));
  std::size_t si = 0;
  std::size_t ti = 0;
  // Only the latest "*" is remembered. Earlier runs need no second try, because the latest one can
  // take up any further characters.
  std::size_t star = std::string::npos;
  std::size_t star_si = 0;
  while (si < s.size()) {
    if (ti < tokens.size() && tokens[ti].kind == LikeToken::AnyRun) {
      // A run starts out empty; star_si marks where the text after it begins.
      star = ti++;
      star_si = si;
    } else if (ti < tokens.size() && TokenMatches(tokens[ti], s[si])) {
      ++ti;
      ++si;
    } else if (star != std::string::npos) {
      // On a mismatch the run takes one more character and the tokens after it start over. With
      // "aab" and "*ab", "b" fails against the second "a", the run takes the first "a", and "ab"
      // then matches.
      ti = star + 1;
      si = ++star_si;
    } else {
      return false;
    }
  }
  while (ti < tokens.size() && tokens[ti].kind == LikeToken::AnyRun) ++ti;
  // The text is used up, so any token left that is not a run lacks its character: "ab" does not
  // match "ab?".
  return ti == tokens.size();
}

}  // namespace platform::vb
