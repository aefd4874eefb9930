// VB dates: Doubles of days since 30 December 1899, the fraction being the time of day. Before
// that day the fraction still counts forward from midnight (-1.25 is 29 December 1899, 06:00).
#include "platform/basic/dates.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"

namespace platform::detail {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

namespace {

constexpr long kMinDays = -657434;  // 1 January 100
constexpr long kMaxDays = 2958465;  // 31 December 9999

// Rounds toward minus infinity where C++ division rounds toward zero: -1 by 400 gives -1, not 0.
// The era sums need this so that the remainder within an era is not negative.
long FloorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Howard Hinnant's civil-date algorithms, days relative to 1970-01-01.
long DaysFromEpoch(long y, int m, int d) {
  // The year is taken to start in March, so January and February belong to the year before and a
  // leap day falls at the very end.
  y -= m <= 2 ? 1 : 0;
  const long era = FloorDiv(y, 400);
  const long yoe = y - era * 400;
  const long mp = (m + 9) % 12;
  // Days before the month, counted from 1 March: mp 1 (April) gives 31, mp 2 (May) gives 61.
  const long doy = (153 * mp + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the days in 400 years; 719468 is the days from 1 March of year 0 to 1 January 1970.
  return era * 146097 + doe - 719468;
}

void CivilFromEpoch(long z, long& y, int& m, int& d) {
  z += 719468;
  const long era = FloorDiv(z, 146097);
  const long doe = z - era * 146097;
  // The divisions take the leap days out of the day count before dividing by 365, so that the last
  // day of a leap year does not spill into the next year.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// Comes to -25569, the distance from 1 January 1970 back to day 0 of the Date scale.
const long kEpochOffset = DaysFromEpoch(1899, 12, 30);

bool IsLeap(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

// The month must be 1 to 12; the day is not checked and simply adds on, so callers validate it or
// pass a known one.
long DaysFromCivil(long year, int month, int day) { return DaysFromEpoch(year, month, day) - kEpochOffset; }

int DaysInMonth(long year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A Date from a calendar day and the seconds of its time of day.
double EncodeDate(long days, double seconds) {
  const double frac = seconds / 86400.0;
  // Below day 0 the time is subtracted, so that it still counts forward from midnight: day -1 with
  // 21600 seconds is -1.25.
  return days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
}

DateParts SplitDate(double date) {
  // The bounds lie a whole day outside the range because a fraction extends either end: -657434.75
  // is still 1 January 100, at 18:00. Infinities and NaN are refused here too, before the cast to
  // long.
  if (!std::isfinite(date) || date <= static_cast<double>(kMinDays) - 1.0 ||
      date >= static_cast<double>(kMaxDays) + 1.0) {
    throw RuntimeError(kErrOverflow);
  }
  DateParts p;
  const double whole = std::trunc(date);
  p.days = static_cast<long>(whole);
  // Rounds to the nearest second, which hides the inexactness of a binary fraction. A time just
  // short of midnight can round to 86400 and then becomes 00:00:00 of the next day.
  long secs = std::lround(std::fabs(date - whole) * 86400.0);
  if (secs >= 86400) {
    secs -= 86400;
    p.days += 1;
  }
  // Checked again because that carry can step past 31 December 9999.
  if (p.days > kMaxDays) throw RuntimeError(kErrOverflow);
  long y = 0;
  CivilFromEpoch(p.days + kEpochOffset, y, p.month, p.day);
  p.year = static_cast<int>(y);
  p.seconds_of_day = static_cast<int>(secs);
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>((secs / 60) % 60);
  p.second = static_cast<int>(secs % 60);
  // Sunday is 1 and Saturday 7. Day 0 was a Saturday: (0 + 7 + 6) % 7 + 1 = 7. Adding 7 lifts the
  // negative remainder of earlier days.
  p.weekday = static_cast<int>(((p.days % 7) + 7 + 6) % 7) + 1;
  p.day_of_year = static_cast<int>(p.days - DaysFromCivil(y, 1, 1)) + 1;
  return p;
}

namespace {

// Words are held in upper case. A run of blanks becomes one " " separator, while punctuation gives
// one token a character.
struct Token {
  enum Kind { Number, Word, Sep } kind;
  std::string text;
};

// Splits where digits meet letters, so "5PM" gives a number and a word. A character outside the
// accepted set, including any non-ASCII byte, refuses the whole text.
bool Tokenize(std::string_view s, std::vector<Token>& out) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80 && std::isdigit(c)) {
      std::size_t j = i;
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      out.push_back({Token::Number, std::string(s.substr(i, j - i))});
      i = j;
    } else if (c < 0x80 && std::isalpha(c)) {
      std::size_t j = i;
      while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80 &&
             std::isalpha(static_cast<unsigned char>(s[j]))) {
        ++j;
      }
      out.push_back({Token::Word, vb::UCase(s.substr(i, j - i))});
      i = j;
    } else if (c == ' ' || c == '\t') {
      std::size_t j = i;
      while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
      out.push_back({Token::Sep, " "});
      i = j;
    } else if (c == '/' || c == '-' || c == ',' || c == '.' || c == ':') {
      out.push_back({Token::Sep, std::string(1, static_cast<char>(c))});
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

// Takes the full name or its first three letters, in upper case; "SEPT" is neither. The 0 for an
// unknown word is later refused by ValidDay.
int MonthFromWord(const std::string& w) {
  for (int m = 0; m < 12; ++m) {
    const std::string full = vb::UCase(kMonthNames[m]);
    if (w == full || (w.size() == 3 && full.compare(0, 3, w) == 0)) return m + 1;
  }
  return 0;
}

bool IsWeekdayWord(const std::string& w) {
  for (const char* name : kWeekdayNames) {
    const std::string full = vb::UCase(name);
    if (w == full || (w.size() == 3 && full.compare(0, 3, w) == 0)) return true;
  }
  return false;
}

// The digit limit is tested before stoi, so a long run of digits is refused instead of throwing
// out of range.
bool SmallNumber(const Token& t, std::size_t max_digits, int& out) {
  if (t.kind != Token::Number || t.text.size() > max_digits) return false;
  out = std::stoi(t.text);
  return true;
}

bool YearNumber(const Token& t, int& out) {
  if (t.kind != Token::Number || t.text.size() > 4) return false;
  out = std::stoi(t.text);
  // One or two digits mean 1930 to 2029: "29" is 2029 and "30" is 1930.
  if (t.text.size() <= 2) out += out < 30 ? 2000 : 1900;
  return out >= 100 && out <= 9999;
}

// The time at the end of the tokens: h:mm[:ss] [AM|PM|A|P]. Removes it from `t`.
bool TakeTime(std::vector<Token>& t, bool& has_time, long& seconds) {
  // No colon means no time, which is a success with the tokens untouched; a colon in a malformed
  // time is a failure.
  has_time = false;
  // Find the first ':' separator.
  std::size_t colon = 0;
  while (colon < t.size() && !(t[colon].kind == Token::Sep && t[colon].text == ":")) ++colon;
  if (colon == t.size()) return true;
  if (colon == 0) return false;
  const std::size_t start = colon - 1;
  // The hour must open the text or follow a blank, so "1-5:30" is refused.
  if (start > 0 && !(t[start - 1].kind == Token::Sep && t[start - 1].text == " ")) return false;
  std::size_t i = start;
  int h = 0, n = 0, s = 0;
  if (!SmallNumber(t[i], 2, h)) return false;
  i += 2;
  if (i >= t.size() || !SmallNumber(t[i], 2, n)) return false;
  ++i;
  if (i + 1 < t.size() && t[i].kind == Token::Sep && t[i].text == ":") {
    if (!SmallNumber(t[i + 1], 2, s)) return false;
    i += 2;
  }
  if (i < t.size() && t[i].kind == Token::Sep && t[i].text == " ") ++i;
  if (i < t.size() && t[i].kind == Token::Word) {
    const std::string& w = t[i].text;
    const bool pm = w == "PM" || w == "P";
    const bool am = w == "AM" || w == "A";
    if (!pm && !am) return false;
    if (h > 12) return false;
    // On the 12-hour clock 12 counts as 0 before PM adds 12: 12 AM is hour 0, 12 PM is hour 12.
    if (h == 12) h = 0;
    if (pm) h += 12;
    ++i;
  }
  if (i < t.size()) return false;
  if (h > 23 || n > 59 || s > 59) return false;
  seconds = h * 3600L + n * 60L + s;
  has_time = true;
  // The blank before the hour goes too, since ParseDatePart refuses a trailing separator.
  t.erase(t.begin() + static_cast<long>(start > 0 ? start - 1 : start), t.end());
  return true;
}

bool ValidDay(int y, int m, int d) { return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m); }

bool ParseDatePart(std::vector<Token> t, long& days) {
  // Drop a leading weekday name ("Sunday, January 5, 2025").
  if (!t.empty() && t[0].kind == Token::Word && IsWeekdayWord(t[0].text)) {
    t.erase(t.begin());
    while (!t.empty() && t[0].kind == Token::Sep) t.erase(t.begin());
  }
  // Separators between two items are joined: "January 5, 2025" gives three items with " " and ", "
  // between them. Items that touch, and separators at either end, are refused.
  std::vector<Token> items;
  std::vector<std::string> seps;
  std::string sep;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Token::Sep) {
      sep += t[i].text;
      continue;
    }
    if (!items.empty()) {
      if (sep.empty()) return false;
      seps.push_back(sep);
    } else if (!sep.empty()) {
      return false;
    }
    sep.clear();
    items.push_back(t[i]);
  }
  if (!sep.empty() || items.size() != 3) return false;
  int y = 0, m = 0, d = 0;
  const bool all_numbers = items[0].kind == Token::Number && items[1].kind == Token::Number &&
                           items[2].kind == Token::Number;
  if (all_numbers) {
    if (seps[0] != seps[1] || (seps[0] != "/" && seps[0] != "-" && seps[0] != ".")) return false;
    // Three or more digits in front mean year first; otherwise the month comes first, so
    // "1/5/2025" is 5 January. "13/1/2025" is refused, not reread as day first.
    if (items[0].text.size() >= 3) {  // yyyy-mm-dd
      if (!YearNumber(items[0], y) || !SmallNumber(items[1], 2, m) || !SmallNumber(items[2], 2, d)) {
        return false;
      }
    } else if (!SmallNumber(items[0], 2, m) || !SmallNumber(items[1], 2, d) || !YearNumber(items[2], y)) {
      return false;
    }
  } else {
    // With a named month the two separators may differ, but a slash or colon is refused.
    for (const std::string& s : seps) {
      if (s.find_first_not_of(" ,-.") != std::string::npos) return false;
    }
    if (items[0].kind == Token::Word && items[1].kind == Token::Number && items[2].kind == Token::Number) {
      m = MonthFromWord(items[0].text);
      if (!SmallNumber(items[1], 2, d) || !YearNumber(items[2], y)) return false;
    } else if (items[0].kind == Token::Number && items[1].kind == Token::Word && items[2].kind == Token::Number) {
      m = MonthFromWord(items[1].text);
      if (!SmallNumber(items[0], 2, d) || !YearNumber(items[2], y)) return false;
    } else {
      return false;
    }
  }
  if (!ValidDay(y, m, d)) return false;
  days = DaysFromCivil(y, m, d);
  return true;
}

}  // namespace

// The time is taken off the end first and what remains must be a date. A time alone keeps day 0,
// so "18:00" gives 0.75 with has_date false.
bool ParseDateText(std::string_view text, double& date, bool& has_date) {
  std::vector<Token> tokens;
  if (!Tokenize(text, tokens)) return false;
  while (!tokens.empty() && tokens.front().kind == Token::Sep && tokens.front().text == " ") {
    tokens.erase(tokens.begin());
  }
  while (!tokens.empty() && tokens.back().kind == Token::Sep && tokens.back().text == " ") {
    tokens.pop_back();
  }
  if (tokens.empty()) return false;
  bool has_time = false;
  long seconds = 0;
  if (!TakeTime(tokens, has_time, seconds)) return false;
  long days = 0;
  has_date = !tokens.empty();
  if (has_date && !ParseDatePart(tokens, days)) return false;
  if (!has_date && !has_time) return false;
  date = EncodeDate(days, static_cast<double>(seconds));
  return true;
}

}  // namespace platform::detail

namespace platform::vb {

using detail::DateParts;
using detail::SplitDate;

double DateSerial(int year, int month, int day) {
  long y = year;
  if (y >= 0 && y <= 29) y += 2000;
  else if (y >= 30 && y <= 99) y += 1900;
  if (y < -100000 || y > 100000) throw RuntimeError(kErrInvalidCall);
  // Counts months from year 0, so that a month outside 1 to 12 rolls the year: month 13 of 2024 is
  // January 2025, month 0 of 2025 is December 2024.
  const long total = y * 12 + (month - 1);
  const long yy = total >= 0 ? total / 12 : -((-total + 11) / 12);
  const int mm = static_cast<int>(total - yy * 12) + 1;
  // The day is added to the first of the month and may lie outside it: day 0 of March 2025 is 28
  // February.
  const long days = detail::DaysFromCivil(yy, mm, 1) + (static_cast<long>(day) - 1);
  if (days < -657434 || days > 2958465) throw RuntimeError(kErrInvalidCall);
  return static_cast<double>(days);
}

double TimeSerial(int hour, int minute, int second) {
  const long long secs = hour * 3600LL + minute * 60LL + second;
  // Rounds down so that the rest is 0 to 86399: hour -1 gives day -1 and 82800 seconds, which is
  // 23:00 on the day before day 0.
  const long long days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
  const long long rest = secs - days * 86400;
  if (days < -657434 || days > 2958465) throw RuntimeError(kErrInvalidCall);
  return detail::EncodeDate(static_cast<long>(days), static_cast<double>(rest));
}

bool IsDate(std::string_view text) {
  double d = 0.0;
  bool has_date = false;
  return detail::ParseDateText(text, d, has_date);
}

bool IsDate(const Value& v) { return v.IsText() && IsDate(std::string_view(v.ToText())); }

double CDate(std::string_view text) {
  double d = 0.0;
  bool has_date = false;
  if (!detail::ParseDateText(text, d, has_date)) throw RuntimeError(kErrTypeMismatch);
  return d;
}

// Truncation toward zero keeps the day on both sides of day 0, as -1.25 becomes -1.
double DateValue(std::string_view text) { return std::trunc(CDate(text)); }

double CDate(const Value& v) {
  if (v.IsText()) {
    const std::string t = v.ToText();
    double d = 0.0;
    bool has_date = false;
    // Date text is tried before numeric text; a bare "45658" is no date to the parser and is read
    // as a day number.
    if (detail::ParseDateText(t, d, has_date)) return d;
    if (IsNumeric(std::string_view(t))) return CDbl(std::string_view(t));
    throw RuntimeError(kErrTypeMismatch);
  }
  const double d = v.ToNumber();
  SplitDate(d);  // range check
  return d;
}

int Year(double date) { return SplitDate(date).year; }
int Month(double date) { return SplitDate(date).month; }
int Day(double date) { return SplitDate(date).day; }
int Hour(double date) { return SplitDate(date).hour; }
int Minute(double date) { return SplitDate(date).minute; }
int Second(double date) { return SplitDate(date).second; }

double DateAdd(std::string_view interval, double number, double date) {
  const std::string iv = LCase(interval);
  // The fraction of the count is dropped toward zero: 1.9 adds 1 and -1.9 takes 1 away.
  const double n = std::trunc(number);
  if (!std::isfinite(n) || std::fabs(n) > 1e9) throw RuntimeError(kErrInvalidCall);
  const long count = static_cast<long>(n);
  DateParts p = SplitDate(date);
  long days = p.days;
  long long secs = p.seconds_of_day;
  long months = 0;
  // The interval feeds one of three counters, months, days or seconds, which are applied in that
  // order below.
  if (iv == "yyyy") months = count * 12;
  else if (iv == "q") months = count * 3;
  else if (iv == "m") months = count;
  else if (iv == "d" || iv == "y" || iv == "w") days += count;
  else if (iv == "ww") days += count * 7;
  else if (iv == "h") secs += count * 3600LL;
  else if (iv == "n") secs += count * 60LL;
  else if (iv == "s") secs += count;
  else throw RuntimeError(kErrInvalidCall);
  if (months != 0) {
    const long total = static_cast<long>(p.year) * 12 + (p.month - 1) + months;
    const long y = total / 12;  // total stays positive for years 100-9999
    const int m = static_cast<int>(total % 12) + 1;
    if (total < 0 || y < 100 || y > 9999) throw RuntimeError(kErrInvalidCall);
    // A day the target month lacks becomes its last day: 31 January 2025 plus one month is 28
    // February.
    const int d = std::min(p.day, detail::DaysInMonth(y, m));
    days = detail::DaysFromCivil(y, m, d);
  }
  // Carries whole days out of the seconds, rounding down: 06:00 less 7 hours is -3600 seconds, so
  // one day is taken off and 82800 seconds, 23:00, remain.
  const long long extra = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
  days += static_cast<long>(extra);
  secs -= extra * 86400;
  if (days < -657434 || days > 2958465) throw RuntimeError(kErrInvalidCall);
  return detail::EncodeDate(days, static_cast<double>(secs));
}

}  // namespace platform::vb
