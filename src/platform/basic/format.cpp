// VB's Format for numbers and dates, with fixed en-US system formats.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/basic/dates.h"
#include "platform/basic/decimal.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"

namespace platform::vb {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Programs format the same few patterns over and over (every grid cell of a page): each thread
// keeps what it parsed of a pattern. The cache is emptied when it grows past a bound, so patterns
// built from data cannot make it grow without end; a caller keeps its entry alive while a nested
// format (a date pattern made of other patterns) empties the cache.
template <class T, class Parse>
std::shared_ptr<const T> Remembered(std::string_view key, Parse parse) {
  thread_local std::unordered_map<std::string, std::shared_ptr<const T>> cache;
  const std::string k(key);
  if (auto it = cache.find(k); it != cache.end()) return it->second;
  if (cache.size() >= 512) cache.clear();
  return cache.emplace(k, std::make_shared<const T>(parse(key))).first->second;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// ---- Number patterns ----------------------------------------------------------------------

std::vector<std::string> SplitSections(std::string_view pattern) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"') {
      const std::size_t close = pattern.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
      out.back().append(pattern.substr(i, end - i));
      i = end - 1;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      out.back().append(pattern.substr(i, 2));
      ++i;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

struct Item {
  enum Kind { Literal, Zero, Hash, Point, Comma } kind;
  std::string text;
};

std::vector<Item> ParseNumberSection(std::string_view s, int& percent) {
  std::vector<Item> items;
  bool point_seen = false;
  percent = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      const std::size_t close = s.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? s.size() : close;
      items.push_back({Item::Literal, std::string(s.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '\\') {
      if (i + 1 < s.size()) items.push_back({Item::Literal, std::string(1, s[++i])});
    } else if (c == '0') {
      items.push_back({Item::Zero, ""});
    } else if (c == '#') {
      items.push_back({Item::Hash, ""});
    } else if (c == '.' && !point_seen) {
      point_seen = true;
      items.push_back({Item::Point, ""});
    } else if (c == ',') {
      items.push_back({Item::Comma, ""});
    } else {
      if (c == '%') ++percent;
      items.push_back({Item::Literal, std::string(1, c)});
    }
  }
  return items;
}

bool IsDigitItem(const Item& it) { return it.kind == Item::Zero || it.kind == Item::Hash; }

std::string Group(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// A number section read and resolved: its items, where its point stands, and what its commas
// and percent signs do to the value.
struct NumberSection {
  std::vector<Item> items;
  std::size_t point = 0;  // index of the decimal point; items.size() when there is none
  int percent = 0;        // each '%' multiplies by 100
  bool grouping = false;  // thousands separators in the integer part
  int scale = 0;          // each scaling comma divides by 1000
  int int_places = 0, frac_places = 0;
  int first_zero = -1;      // the first '0' placeholder of the integer part, counted from the left
  int last_frac_zero = -1;  // the last '0' placeholder of the fraction
  // Only digit placeholders, grouping commas and the point, at least one of them: the digits are
  // written as they stand, grouped or not, with no literal between them.
  bool plain = false;
};

std::size_t IndexOfPoint(const std::vector<Item>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind == Item::Point) return i;
  }
  return items.size();
}

// Commas of the integer part: between digit placeholders they group; right after the last
// digit placeholder they scale by 1000; elsewhere they are literal.
void ResolveCommas(NumberSection& s) {
  std::size_t first_digit = s.point, last_digit = s.point;
  for (std::size_t i = 0; i < s.point; ++i) {
    if (IsDigitItem(s.items[i])) {
      if (first_digit == s.point) first_digit = i;
      last_digit = i;
    }
  }
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    Item& item = s.items[i];
    if (item.kind != Item::Comma) continue;
    if (i > s.point) {
      item = {Item::Literal, ""};  // ignored in the fraction
    } else if (first_digit == s.point || i < first_digit) {
      item = {Item::Literal, ","};
    } else if (i < last_digit) {
      s.grouping = true;
      item = {Item::Literal, ""};
    } else {
      ++s.scale;
      item = {Item::Literal, ""};
    }
  }
}

// Counts the digit placeholders on each side of the point and finds the outermost '0's.
void CountPlaceholders(NumberSection& s) {
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    const Item& item = s.items[i];
    if (!IsDigitItem(item)) continue;
    if (i < s.point) {
      if (item.kind == Item::Zero && s.first_zero < 0) s.first_zero = s.int_places;
      ++s.int_places;
    } else {
      if (item.kind == Item::Zero) s.last_frac_zero = s.frac_places;
      ++s.frac_places;
    }
  }
}

bool IsPlain(const NumberSection& s) {
  if (s.percent != 0 || s.scale != 0 || (s.int_places == 0 && s.point == s.items.size())) return false;
  for (const Item& item : s.items) {
    if (item.kind == Item::Literal && !item.text.empty()) return false;
  }
  return true;
}

NumberSection ReadNumberSection(std::string_view section) {
  NumberSection s;
  s.items = ParseNumberSection(section, s.percent);
  s.point = IndexOfPoint(s.items);
  ResolveCommas(s);
  CountPlaceholders(s);
  s.plain = IsPlain(s);
  return s;
}

// The digits a section shows for a value.
struct SectionDigits {
  std::string integer;   // padded with zeros to the section's '0' placeholders
  std::string fraction;  // rounded to the section's fraction places
  int frac_shown = 0;    // up to the last '0' placeholder or the last non-zero digit
};

// A whole number below 10^15 keeps every digit among the 15 significant ones the runtime
// rounds on, so it is written as it is; false for any other value. Grid cells and amounts are
// mostly whole, and are formatted for every cell of every printed location.
bool WholeNumberDigits(double v, int frac_places, detail::RoundedDecimal& r) {
  if (!(v >= 0 && v < 1e15) || v != std::floor(v)) return false;
  if (v > 0) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    r.integer.assign(buf, res.ptr);
  }
  r.fraction.assign(static_cast<std::size_t>(frac_places), '0');
  return true;
}

SectionDigits DigitsFor(double value, const NumberSection& s, bool& shown_non_zero) {
  const double v = s.percent == 0 && s.scale == 0 ? value
                                                  : value * std::pow(100.0, s.percent) / std::pow(1000.0, s.scale);
  if (!std::isfinite(v)) throw RuntimeError(kErrOverflow);
  detail::RoundedDecimal r;
  if (!WholeNumberDigits(v, s.frac_places, r)) {
    r = detail::RoundDecimal(v, s.frac_places, detail::RoundMode::HalfAwayFromZero);
  }
  shown_non_zero = !r.IsZero();
  SectionDigits d{r.integer, r.fraction};
  const int min_digits = s.first_zero < 0 ? 0 : s.int_places - s.first_zero;
  if (static_cast<int>(d.integer.size()) < min_digits) {
    d.integer.insert(0, static_cast<std::size_t>(min_digits) - d.integer.size(), '0');
  }
  const std::size_t nz = r.fraction.find_last_not_of('0');
  d.frac_shown = std::max(s.last_frac_zero + 1, nz == std::string::npos ? 0 : static_cast<int>(nz) + 1);
  return d;
}

// Digits fill the integer placeholders from the right; the leftmost takes any extra digits.
void PutIntegerDigit(std::string& out, const std::string& digits, int int_places, int int_index) {
  const int offset = static_cast<int>(digits.size()) - (int_places - int_index);
  if (int_index == 0 && offset >= 0) {
    out += digits.substr(0, static_cast<std::size_t>(offset) + 1);
  } else if (offset >= 0) {
    out.push_back(digits[static_cast<std::size_t>(offset)]);
  }
}

std::string RenderSection(const NumberSection& s, const SectionDigits& d) {
  std::string out;
  int int_index = 0, frac_index = 0;
  const std::string grouped = s.grouping ? Group(d.integer) : std::string();
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    const Item& it = s.items[i];
    if (it.kind == Item::Literal) {
      out += it.text;
    } else if (it.kind == Item::Point) {
      if (s.int_places == 0) out += d.integer;
      out.push_back('.');
    } else if (i < s.point) {
      if (!s.grouping) {
        PutIntegerDigit(out, d.integer, s.int_places, int_index);
      } else if (int_index == 0) {
        out += grouped;  // grouped digits all go to the first placeholder
      }
      ++int_index;
    } else {
      if (frac_index < d.frac_shown) out.push_back(d.fraction[static_cast<std::size_t>(frac_index)]);
      ++frac_index;
    }
  }
  return out;
}

// A whole number below 10^15 in a plain section: its digits, padded to the '0' placeholders and
// grouped, then the point and the fraction's zeros up to its last '0' placeholder, written in one
// pass. False for any other value or section. The amounts of a return's grids are whole numbers
// in "0" and "#,##0", formatted for every cell of every printed location.
bool FormatWholeInPlainSection(double value, const NumberSection& s, std::string& out, bool& shown_non_zero) {
  if (!s.plain || !(value >= 0 && value < 1e15) || value != std::floor(value)) return false;
  char digits[24];
  char* end = digits;
  if (value > 0) end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
  const int count = static_cast<int>(end - digits);
  const int padding = std::max(0, (s.first_zero < 0 ? 0 : s.int_places - s.first_zero) - count);
  const int integer = padding + count;
  const int fraction = s.point < s.items.size() ? s.last_frac_zero + 1 : -1;
  const int length = integer + integer / 3 + fraction + 1;
  out.clear();
  out.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < integer; ++i) {
    if (s.grouping && i > 0 && (integer - i) % 3 == 0) out.push_back(',');
    out.push_back(i < padding ? '0' : digits[i - padding]);
  }
  if (fraction >= 0) {
    out.push_back('.');
    out.append(static_cast<std::size_t>(fraction), '0');
  }
  shown_non_zero = value > 0;
  return true;
}

// Formats a non-negative number with one section. `shown_non_zero` tells whether any non-zero
// digit was shown.
std::string FormatSection(double value, const NumberSection& section, bool& shown_non_zero) {
  std::string out;
  if (FormatWholeInPlainSection(value, section, out, shown_non_zero)) return out;
  return RenderSection(section, DigitsFor(value, section, shown_non_zero));
}

// A pattern's number sections, each read once.
struct NumberSections {
  std::vector<NumberSection> read;
  std::vector<bool> empty;  // the section's text is empty (not the same as having no items)
};

NumberSections ReadNumberSections(std::string_view pattern) {
  NumberSections out;
  for (const std::string& section : SplitSections(pattern)) {
    out.read.push_back(ReadNumberSection(section));
    out.empty.push_back(section.empty());
  }
  return out;
}

std::string FormatNumberSections(double n, const NumberSections& sections) {
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  bool shown = false;
  const std::size_t count = sections.read.size();
  if (n < 0 && count >= 2 && !sections.empty[1]) return FormatSection(-n, sections.read[1], shown);
  if (n == 0 && count >= 3 && !sections.empty[2]) return FormatSection(0.0, sections.read[2], shown);
  if (sections.empty[0]) return CStr(n);
  std::string out = FormatSection(std::fabs(n), sections.read[0], shown);
  return (n < 0 && shown) ? "-" + out : out;
}

std::string FormatNumber(double n, std::string_view pattern);

// Named number formats; returns false when `pattern` is none of them.
bool NamedNumberFormat(double n, std::string_view pattern, std::string& out) {
  if (EqualsNoCase(pattern, "General Number")) out = CStr(n);
  else if (EqualsNoCase(pattern, "Currency")) out = FormatNumber(n, "$#,##0.00;($#,##0.00)");
  else if (EqualsNoCase(pattern, "Fixed")) out = FormatNumber(n, "0.00");
  else if (EqualsNoCase(pattern, "Standard")) out = FormatNumber(n, "#,##0.00");
  else if (EqualsNoCase(pattern, "Percent")) out = FormatNumber(n, "0.00%");
  else if (EqualsNoCase(pattern, "Yes/No")) out = n != 0 ? "Yes" : "No";
  else if (EqualsNoCase(pattern, "True/False")) out = n != 0 ? "True" : "False";
  else if (EqualsNoCase(pattern, "On/Off")) out = n != 0 ? "On" : "Off";
  else return false;
  return true;
}

// ---- Date patterns ------------------------------------------------------------------------

const char* NamedDatePattern(std::string_view pattern) {
  if (EqualsNoCase(pattern, "General Date")) return "c";
  if (EqualsNoCase(pattern, "Long Date")) return "dddddd";
  if (EqualsNoCase(pattern, "Medium Date")) return "dd-mmm-yy";
  if (EqualsNoCase(pattern, "Short Date")) return "ddddd";
  if (EqualsNoCase(pattern, "Long Time")) return "ttttt";
  if (EqualsNoCase(pattern, "Medium Time")) return "hh:mm AM/PM";
  if (EqualsNoCase(pattern, "Short Time")) return "hh:mm";
  return nullptr;
}

struct DateToken {
  enum Kind { Literal, Day, Month, Minute, Year, Hour, Second, Weekday, Quarter, LongTime, General, AmPm } kind;
  int count = 0;
  std::string text;  // literal text, or the AM/PM form
};

bool StartsWith(std::string_view s, std::size_t i, std::string_view w) { return s.substr(i, w.size()) == w; }

std::vector<DateToken> ParseDatePattern(std::string_view p) {
  std::vector<DateToken> out;
  const auto literal = [&](std::string text) {
    if (!out.empty() && out.back().kind == DateToken::Literal) out.back().text += text;
    else out.push_back({DateToken::Literal, 0, std::move(text)});
  };
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    const char l = Lower(c);
    if (c == '"') {
      const std::size_t close = p.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? p.size() : close;
      literal(std::string(p.substr(i + 1, end - i - 1)));
      i = end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < p.size()) literal(std::string(1, p[i + 1]));
      i += 2;
      continue;
    }
    if (StartsWith(p, i, "AM/PM") || StartsWith(p, i, "am/pm") || StartsWith(p, i, "A/P") || StartsWith(p, i, "a/p")) {
      const std::size_t len = (p[i + 1] == '/') ? 3 : 5;
      out.push_back({DateToken::AmPm, 0, std::string(p.substr(i, len))});
      i += len;
      continue;
    }
    if (EqualsNoCase(p.substr(i, 4), "AMPM")) {
      out.push_back({DateToken::AmPm, 0, "AM/PM"});
      i += 4;
      continue;
    }
    std::size_t j = i;
    while (j < p.size() && Lower(p[j]) == l) ++j;
    const int run = static_cast<int>(j - i);
    DateToken::Kind kind = DateToken::Literal;
    switch (l) {
      case 'd': kind = DateToken::Day; break;
      case 'm': kind = DateToken::Month; break;
      case 'y': kind = DateToken::Year; break;
      case 'h': kind = DateToken::Hour; break;
      case 'n': kind = DateToken::Minute; break;
      case 's': kind = DateToken::Second; break;
      case 'w': kind = DateToken::Weekday; break;
      case 'q': kind = DateToken::Quarter; break;
      case 'c': kind = DateToken::General; break;
      case 't': kind = run == 5 ? DateToken::LongTime : DateToken::Literal; break;
      default: break;
    }
    if (kind == DateToken::Literal) {
      literal(std::string(p.substr(i, j - i)));
    } else {
      out.push_back({kind, run, ""});
    }
    i = j;
  }
  // "m" or "mm" right after an hour part, or right before a seconds part, is the minute.
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k].kind != DateToken::Month || out[k].count > 2) continue;
    int prev = -1, next = -1;
    for (std::size_t b = k; b-- > 0;) {
      if (out[b].kind != DateToken::Literal) {
        prev = out[b].kind;
        break;
      }
    }
    for (std::size_t a = k + 1; a < out.size(); ++a) {
      if (out[a].kind != DateToken::Literal) {
        next = out[a].kind;
        break;
      }
    }
    if (prev == DateToken::Hour || next == DateToken::Second) out[k].kind = DateToken::Minute;
  }
  return out;
}

std::string Two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string FormatDateTokens(const detail::DateParts& d, const std::vector<DateToken>& tokens);

std::string FormatDatePattern(const detail::DateParts& d, std::string_view pattern) {
  return FormatDateTokens(d, *Remembered<std::vector<DateToken>>(pattern, ParseDatePattern));
}

std::string FormatDateTokens(const detail::DateParts& d, const std::vector<DateToken>& tokens) {
  bool twelve = false;
  for (const DateToken& t : tokens) twelve = twelve || t.kind == DateToken::AmPm;
  const bool pm = d.hour >= 12;
  int hour = d.hour;
  if (twelve) {
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  std::string out;
  for (const DateToken& t : tokens) {
    switch (t.kind) {
      case DateToken::Literal: out += t.text; break;
      case DateToken::Day:
        if (t.count == 1) out += std::to_string(d.day);
        else if (t.count == 2) out += Two(d.day);
        else if (t.count == 3) out += std::string(detail::kWeekdayNames[d.weekday - 1]).substr(0, 3);
        else if (t.count == 4) out += detail::kWeekdayNames[d.weekday - 1];
        else if (t.count == 5) out += FormatDatePattern(d, "m/d/yyyy");
        else out += FormatDatePattern(d, "dddd, mmmm d, yyyy");
        break;
      case DateToken::Month:
        if (t.count == 1) out += std::to_string(d.month);
        else if (t.count == 2) out += Two(d.month);
        else if (t.count == 3) out += std::string(detail::kMonthNames[d.month - 1]).substr(0, 3);
        else out += detail::kMonthNames[d.month - 1];
        break;
      case DateToken::Minute: out += t.count == 1 ? std::to_string(d.minute) : Two(d.minute); break;
      case DateToken::Second: out += t.count == 1 ? std::to_string(d.second) : Two(d.second); break;
      case DateToken::Hour: out += t.count == 1 ? std::to_string(hour) : Two(hour); break;
      case DateToken::Year:
        if (t.count == 1) out += std::to_string(d.day_of_year);
        else if (t.count == 2) out += Two(d.year % 100);
        else out += std::to_string(d.year);
        break;
      case DateToken::Weekday:
        if (t.count == 1) {
          out += std::to_string(d.weekday);
        } else {
          // Week of the year, weeks starting on Sunday, the week of 1 January being week 1.
          const detail::DateParts jan1 = detail::SplitDate(static_cast<double>(d.days - d.day_of_year + 1));
          out += std::to_string((d.day_of_year - 1 + jan1.weekday - 1) / 7 + 1);
        }
        break;
      case DateToken::Quarter: out += std::to_string((d.month - 1) / 3 + 1); break;
      case DateToken::LongTime: out += FormatDatePattern(d, "h:mm:ss AM/PM"); break;
      case DateToken::General:
        if (d.days == 0) out += FormatDatePattern(d, "h:mm:ss AM/PM");
        else if (d.seconds_of_day == 0) out += FormatDatePattern(d, "m/d/yyyy");
        else out += FormatDatePattern(d, "m/d/yyyy h:mm:ss AM/PM");
        break;
      case DateToken::AmPm: {
        const std::string& f = t.text;
        const bool lower = f[0] == 'a';
        if (f.size() == 3) out += pm ? (lower ? "p" : "P") : (lower ? "a" : "A");
        else out += pm ? (lower ? "pm" : "PM") : (lower ? "am" : "AM");
        break;
      }
    }
  }
  return out;
}

bool IsDatePattern(std::string_view pattern) {
  if (NamedDatePattern(pattern)) return true;
  const auto tokens = Remembered<std::vector<DateToken>>(pattern, ParseDatePattern);
  for (const DateToken& t : *tokens) {
    if (t.kind != DateToken::Literal) return true;
  }
  return false;
}

// What a pattern asks of a value, read once per pattern: whether it is a date pattern, and its
// number sections.
struct PatternPlan {
  bool date = false;
  NumberSections number;
};

PatternPlan ReadPatternPlan(std::string_view pattern) {
  return PatternPlan{IsDatePattern(pattern), ReadNumberSections(pattern)};
}

// The plan of a pattern. The last pattern asked for is answered without a look-up: a page's
// cells come in runs that share theirs.
std::shared_ptr<const PatternPlan> PlanFor(std::string_view pattern) {
  thread_local std::string last_pattern;
  thread_local std::shared_ptr<const PatternPlan> last_plan;
  if (last_plan && pattern == last_pattern) return last_plan;
  std::shared_ptr<const PatternPlan> plan = Remembered<PatternPlan>(pattern, ReadPatternPlan);
  last_pattern.assign(pattern);
  last_plan = plan;
  return plan;
}

std::string FormatNumber(double n, std::string_view pattern) {
  return FormatNumberSections(n, PlanFor(pattern)->number);
}

}  // namespace

std::string FormatDate(double date, std::string_view pattern) {
  const detail::DateParts d = detail::SplitDate(date);
  if (pattern.empty()) return FormatDatePattern(d, "c");
  if (const char* named = NamedDatePattern(pattern)) return FormatDatePattern(d, named);
  return FormatDatePattern(d, pattern);
}

std::string Format(double n, std::string_view pattern) {
  if (!std::isfinite(n)) throw RuntimeError(kErrOverflow);
  if (pattern.empty()) return CStr(n);
  std::string out;
  if (NamedNumberFormat(n, pattern, out)) return out;
  const std::shared_ptr<const PatternPlan> plan = PlanFor(pattern);
  if (plan->date) return FormatDate(n, pattern);
  return FormatNumberSections(n, plan->number);
}

std::string Format(const Value& v, std::string_view pattern) {
  if (v.IsEmpty()) return std::string();
  if (!v.IsText()) return Format(v.ToNumber(), pattern);
  std::string text = v.ToText();
  std::string named;
  const bool date_pattern = !NamedNumberFormat(0.0, pattern, named) && PlanFor(pattern)->date;
  if (date_pattern) {
    double d = 0.0;
    bool has_date = false;
    if (detail::ParseDateText(text, d, has_date)) return FormatDate(d, pattern);
  }
  double n = 0.0;
  bool numeric = false;
  try {
    numeric = TryParseNumber(text, n);
  } catch (const RuntimeError&) {
    numeric = false;
  }
  if (!numeric) return text;
  if (date_pattern) {
    try {
      return FormatDate(n, pattern);
    } catch (const RuntimeError&) {
      return text;
    }
  }
  return Format(n, pattern);
}

}  // namespace platform::vb
