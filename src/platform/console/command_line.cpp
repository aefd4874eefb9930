// Reading and taking apart the front end's command lines.
#include "platform/console/command_line.h"

#include <cctype>
#include <istream>

#include "platform/ui/control.h"

namespace platform::console {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A menu text prepared for comparing: lower case, leading blanks and trailing blanks and dots
// dropped. Captions first lose their access-key marks; what the user types is taken as it reads.
std::string MenuKey(std::string_view text) {
  // "Save As..." and " save as" both become "save as". A text of blanks and dots alone becomes
  // empty, which MenuCaptionMatches has to refuse.
  std::string s = ToLower(text);
  std::size_t begin = 0;
  while (begin < s.size() && IsBlank(s[begin])) ++begin;
  std::size_t end = s.size();
  while (end > begin && (IsBlank(s[end - 1]) || s[end - 1] == '.')) --end;
  return s.substr(begin, end - begin);
}

}  // namespace

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // getline has already taken the LF, so this removes the CR that a CR LF line end leaves behind.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

SplitWord SplitFirstWord(std::string_view line) {
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  std::size_t end = pos;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  SplitWord out;
  out.word = std::string(line.substr(pos, end - pos));
  // Skips just the one separating blank: "type  x" with two blanks gives the rest " x". A line
  // that ends with its word leaves the rest empty.
  if (end < line.size()) out.rest = std::string(line.substr(end + 1));
  return out;
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  // The cast is needed because bytes of non-ASCII characters can be negative as char, and tolower
  // is undefined for negative values other than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string Trim(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && IsBlank(s[begin])) ++begin;
  std::size_t end = s.size();
  while (end > begin && IsBlank(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

std::optional<long> ParseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t pos = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    pos = 1;
  }
  // A sign alone is refused. At most nine digits are taken, leading zeros included, so the value
  // stays within 999999999 and the sum below cannot overflow even a 32-bit long.
  if (pos == text.size() || text.size() - pos > 9) return std::nullopt;
  long value = 0;
  for (; pos < text.size(); ++pos) {
    if (!std::isdigit(static_cast<unsigned char>(text[pos]))) return std::nullopt;
    value = value * 10 + (text[pos] - '0');
  }
  return negative ? -value : value;
}

std::optional<ControlRef> ParseControlRef(std::string_view text) {
  ControlRef ref;
  if (text.empty()) return std::nullopt;
  std::string_view rest = text;
  // An index belongs to the last part only.
  if (rest.back() == ')') {
    std::size_t open = rest.rfind('(');
    if (open == std::string_view::npos) return std::nullopt;
    // For "txtSetup(3)" the size is 11 and open is 8, so one character, "3", is parsed. The
    // closing parenthesis lies after open, so the length cannot go below 0; "()" gives an empty
    // text, which ParseInteger refuses.
    auto index = ParseInteger(rest.substr(open + 1, rest.size() - open - 2));
    if (!index || *index < 0) return std::nullopt;
    ref.index = static_cast<int>(*index);
    rest = rest.substr(0, open);
  }
  std::size_t start = 0;
  // The empty-part test catches a leading, trailing or doubled dot, and also "(3)", where nothing
  // is left once the index is cut off. After a trailing dot, start equals the size, which substr
  // still accepts.
  while (true) {
    std::size_t dot = rest.find('.', start);
    std::string_view part = rest.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty()) return std::nullopt;
    // The last part's index is already gone, so a parenthesis found here is stray: "a(1).b" is
    // refused.
    for (char c : part) {
      if (c == '(' || c == ')' || IsBlank(c)) return std::nullopt;
    }
    ref.parts.emplace_back(part);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return ref;
}

std::string FormatControlRef(const ControlRef& ref) {
  std::string out;
  for (std::size_t i = 0; i < ref.parts.size(); ++i) {
    if (i) out += '.';
    out += ref.parts[i];
  }
  if (ref.index) out += "(" + std::to_string(*ref.index) + ")";
  return out;
}

std::vector<std::string> SplitMenuPath(std::string_view path) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    std::size_t sep = path.find(" > ", start);
    // Empty items are kept, so "File > " gives "File" and "". The separator needs its blanks:
    // "File>Open" stays one item.
    items.push_back(Trim(path.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start)));
    if (sep == std::string_view::npos) break;
    start = sep + 3;
  }
  return items;
}

std::string StripAccessKeys(std::string_view caption) { return platform::ui::ShownCaption(caption); }

bool MenuCaptionMatches(std::string_view typed, std::string_view caption) {
  const std::string want = MenuKey(typed);
  // Without this, an empty step would match a caption that itself reduces to nothing.
  if (want.empty()) return false;
  const std::string key = MenuKey(StripAccessKeys(caption));
  if (key == want) return true;
  // "&Undo       Ctrl+Z": the item's own words end at the first run of blanks.
  std::size_t gap = key.find("  ");
  // MenuKey runs again on the cut part because dots may stand before the gap: "Save As...
  // Ctrl+S" is cut to "save as..." and then compares as "save as".
  return gap != std::string::npos && MenuKey(key.substr(0, gap)) == want;
}

std::vector<std::string> SplitPromptLines(std::string_view prompt) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    // Two equal break characters are two breaks, so LF LF leaves an empty line between them.
    char c = prompt[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      // CR LF and LF CR are one break each.
      if (i + 1 < prompt.size() && (prompt[i + 1] == '\r' || prompt[i + 1] == '\n') && prompt[i + 1] != c) ++i;
      continue;
    }
    current += c;
  }
  // The last line is added even when empty: an empty prompt gives one empty line, and a prompt
  // ending in a break gives an empty line at its end.
  lines.push_back(current);
  return lines;
}

}  // namespace platform::console
