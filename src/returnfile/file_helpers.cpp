#include "returnfile/file_helpers.h"

#include <vector>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"

namespace varno {

namespace vb = platform::vb;
using platform::Value;

namespace {

// VB's Split at one character: empty pieces are kept; "" gives no piece at all.
std::vector<std::string> SplitAt(const std::string& text, char sep) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

bool IsZipCode(const std::string& word) {
  if (vb::Len(word) == 5) return vb::IsNumeric(word);
  if (vb::Len(word) == 10) {
    return vb::Mid(word, 6, 1) == "-" && vb::IsNumeric(vb::Left(word, 5)) && vb::IsNumeric(vb::Right(word, 4));
  }
  return false;
}

constexpr const char* kStates =
    "AL AK AZ AR CA CO CT DE FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV NH NJ NM NY NC ND OH OK "
    "OR PA RI SC SD TN TX UT VT VA WA WV WI WY";

constexpr const char* kStreetTypes[] = {"RD",        "ROAD",  "ST",       "STREET", "AVE",        "AVENUE", "BLVD",
                                        "BOULEVARD", "DR",    "DRIVE",    "LN",     "LANE",       "CT",     "COURT",
                                        "PL",        "PLACE", "WAY",      "PKWY",   "PARKWAY",    "CIR",    "CIRCLE",
                                        "LOOP",      "SQ",    "SQUARE",   "HWY",    "HIGHWAY",    "TRL",    "TRAIL",
                                        "ALLEY",     "CRES",  "CRESCENT", "EXPWY",  "EXPRESSWAY", "FWY",    "FREEWAY"};

bool IsStreetType(const std::string& word) {
  const std::string upper = vb::UCase(word);
  for (const char* t : kStreetTypes) {
    if (upper == t) return true;
  }
  return false;
}

// The non-empty words of a trimmed text.
std::vector<std::string> AddressWords(const std::string& text) {
  std::vector<std::string> words;
  for (const std::string& w : SplitAt(vb::Trim(text), ' ')) {
    if (!vb::Trim(w).empty()) words.push_back(vb::Trim(w));
  }
  return words;
}

// The ZIP code and the state from the end of the words, and line 1: the words up to and including
// the first street-type word before the state. False, with what was found so far, when the words
// do not end that way or hold no street type.
bool TakeStreetStateAndZip(const std::vector<std::string>& words, std::array<std::string, 5>& part) {
  const std::size_t n = words.size();
  if (n < 2 || !IsZipCode(words[n - 1])) return false;
  part[4] = words[n - 1];
  const std::string stateWord = vb::UCase(words[n - 2]);
  if (vb::InStr(kStates, stateWord) == 0) return false;
  part[3] = stateWord;
  std::string street;
  for (std::size_t i = 0; i + 2 < n; ++i) {
    street += words[i] + " ";
    if (IsStreetType(words[i])) {
      part[0] = vb::Trim(street);
      return true;
    }
  }
  return false;
}

// What is left of the text once line 1, the state and the ZIP code are taken out (case counts):
// the city alone, or line 2 and the city.
void TakeLine2AndCity(const std::string& text, std::array<std::string, 5>& part) {
  std::string rest = vb::Trim(vb::Replace(text, part[0], ""));
  rest = vb::Trim(vb::Replace(rest, part[3], ""));
  rest = vb::Trim(vb::Replace(rest, part[4], ""));
  if (vb::Left(rest, 1) == ",") rest = vb::Mid(rest, 2);
  if (vb::Right(rest, 1) == ",") rest = vb::Left(rest, vb::Len(rest) - 1);
  rest = vb::Trim(rest);
  if (SplitAt(rest, ' ').size() == 1) {
    part[2] = rest;
  } else if (vb::InStr(rest, ",") > 0) {
    const long comma = vb::InStr(rest, ",");
    part[1] = vb::Trim(vb::Left(rest, comma - 1));
    part[2] = vb::Trim(vb::Mid(rest, comma + 1));
  } else {
    part[1] = rest;
  }
}

// "MM/DD/YYYY" of a date; RuntimeError 5 outside the years the runtime handles.
std::string MonthDayYear(double date) { return vb::FormatDate(date, "mm/dd/yyyy"); }

}  // namespace

std::string UpgradeLetterPlaceholders(std::string_view letter) {
  // This year's pair of the preparer's company address lines is already upgraded; without this
  // guard the last two replacements would add one more blank after it at every load.
  const std::string pair = "<Preparer's Company Address Line 1> <Preparer's Company Address Line 2>";
  std::string text(letter);
  std::string guard;
  for (char c = '\x01'; c < '\x09'; ++c) {
    if (text.find(c) == std::string::npos) {
      guard = std::string(1, c);
      break;
    }
  }
  if (!guard.empty()) text = vb::Replace(text, pair, guard);

  struct Replacement {
    const char* find;
    std::string replace;
  };
  const Replacement replacements[] = {
      {"<Business Name>", "<Business's Name>"},
      {"<Business Address Line 1>",
       "<Business's Address Line 1> <Business's Address Line 2>\r\n\\par <Business's City>, <Business's State> "
       "<Business's Zip Code>"},
      {"\\par <Business Address Line 2>", ""},
      {"\\par <Business Address Line 3>", ""},
      {"<Business Address Line 2>", ""},
      {"<Business Address Line 3>", ""},
      {"<Preparer's City, State, and Zip>", "<Preparer's City>, <Preparer's State> <Preparer's Zip Code>"},
      {"\\par <Preparer's Company Address Line 2>", ""},
      {"<Preparer's Company Address Line 2>", ""},
      {"<Preparer's Company Address Line 1>", pair},
  };
  for (const Replacement& r : replacements) text = vb::Replace(text, r.find, r.replace);
  if (!guard.empty()) text = vb::Replace(text, guard, pair);
  return text;
}

double AmountValue(const Value& value) {
  if (value.VbEquals(Value(""))) return 0.0;
  return value.ToNumber();
}

std::string SumAmountsAsText(const Value& a, const Value& b) {
  const double sum = AmountValue(a) + AmountValue(b);
  if (sum == 0.0) return "";
  return vb::CStr(sum);
}

bool IsEmptyText(std::string_view text) { return text.empty(); }

std::array<std::string, 5> SplitAddressLine(const std::string& text) {
  std::array<std::string, 5> part;  // line 1, line 2, city, state, ZIP code
  try {
    const std::string spaced = vb::Replace(text, ",", " ");
    const std::vector<std::string> words = AddressWords(spaced);
    if (words.empty()) {
      part[0] = text;
      return part;
    }
    // An address without a state, a ZIP code and a street type stays in line 1, commas as blanks.
    if (!TakeStreetStateAndZip(words, part)) {
      part[0] = spaced;
      return part;
    }
    TakeLine2AndCity(text, part);
  } catch (const std::exception&) {
    // Whatever went wrong, line 1 holds the original text.
    part[0] = text;
  }
  return part;
}

// `result` may be `stored` itself: each way reads `stored` before it writes `result`.
void RollDateForward(std::string& result, const std::string& stored, int mode) {
  try {
    if (mode == 3) {
      if (vb::IsDate(stored)) {
        result = MonthDayYear(vb::DateAdd("d", 1, vb::DateValue(stored)));
      } else if (vb::IsDate(result)) {
        result = MonthDayYear(vb::DateAdd("yyyy", 1, vb::DateValue(result)));
      } else {
        result = "__/__/____";
      }
      return;
    }
    // One year on; a 29 February becomes 28 February, as the year after has none.
    if (vb::IsDate(stored)) result = MonthDayYear(vb::DateAdd("yyyy", 1, vb::DateValue(stored)));
  } catch (const platform::RuntimeError&) {
    // A date that cannot move on (beyond the year 9999) stays as it was.
  }
}

}  // namespace varno
