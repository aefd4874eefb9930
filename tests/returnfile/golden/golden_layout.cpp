/*
 * Turns the bytes of a return file into labelled items, so that a test can compare real items
 * exactly and drawn decoys by kind. SplitItems cuts the bytes into raw items, and LabelFile hands
 * them to one Walk, which follows the tables of real runs and decoy groups. Two keys computed from
 * header items decide through their digits how many items a decoy group holds, so the header is
 * read first. Labels depend on position alone: one group sized wrongly shifts the labels after it.
 * CanBeDrawn then judges a raw item against its decoy kind.
 */
#include "returnfile/golden/golden_layout.h"

#include <cctype>
#include <span>

namespace varno::golden {

namespace {

enum class Key { kA, kB };
// The group chooses both how a key digit becomes a number of items (GroupSize) and what a drawn
// item may hold (DrawnKind).
enum class Group { kYesNo, kDigitStrings, kCountyNames, kAmounts, kEntityTypes, kAddressCopies, kDateCopies };

// A run of real items (first to last) or, with first == 0, one decoy group.
struct Segment {
  // Real items count from 1, which leaves 0 free to mark a decoy; Walk::Segments tests only this
  // field to tell the two apart.
  int first = 0;
  int last = 0;
  Group group = Group::kYesNo;
  Key key = Key::kA;
  // A position in the key, 1 to 9, not the digit's value; DigitOf reads the value found there.
  int digit = 0;
  const char* sample = nullptr;  // digit strings: the label of the item whose text is the sample
};

constexpr Segment Items(int first, int last) { return Segment{first, last}; }
constexpr Segment Decoy(Group group, Key key, int digit, const char* sample = nullptr) {
  return Segment{0, 0, group, key, digit, sample};
}

constexpr Key A = Key::kA;
constexpr Key B = Key::kB;

// Pages 1 and 2, after the header.
constexpr Segment kPagesOneAndTwo[] = {
    Items(1, 4),
    Decoy(Group::kEntityTypes, A, 4),
    Items(5, 6),
    Decoy(Group::kEntityTypes, A, 3),
    Items(7, 12),
    Decoy(Group::kEntityTypes, B, 5),
    Items(13, 18),
    Decoy(Group::kEntityTypes, A, 2),
    Items(19, 21),
    Decoy(Group::kEntityTypes, B, 2),
    Decoy(Group::kAddressCopies, B, 3),
    Items(22, 23),
    Decoy(Group::kAddressCopies, B, 1),
    Items(24, 24),
    Decoy(Group::kDigitStrings, B, 1, "B2.25"),
    Items(25, 25),
    Decoy(Group::kDigitStrings, B, 4, "B2.25"),
    Decoy(Group::kDigitStrings, B, 2, "B2.26"),
    Items(26, 26),
    Decoy(Group::kDigitStrings, B, 3, "B2.26"),
    Decoy(Group::kDateCopies, B, 3),
    Items(27, 27),
    Decoy(Group::kDateCopies, B, 5),
    Items(28, 33),
    Decoy(Group::kYesNo, B, 6),
    Decoy(Group::kYesNo, B, 1),
    Decoy(Group::kDateCopies, B, 2),
    Items(34, 34),
    Decoy(Group::kDateCopies, B, 7),
    Items(35, 35),
    Decoy(Group::kYesNo, B, 3),
    Items(36, 36),
    Decoy(Group::kYesNo, B, 1),
    Decoy(Group::kAddressCopies, B, 3),
    Items(37, 44),
    Decoy(Group::kAddressCopies, B, 4),
    Items(45, 117),
    Decoy(Group::kDigitStrings, B, 1, "B2.25"),
    Decoy(Group::kDigitStrings, B, 4, "B2.25"),
};

// One location: label, name, address, county, town, the original-cost grid (columns 2 to 9, rows 2
// to 10, column by column: items 12 to 83, cell (4, 2) is item 30), its grand total again (84), the
// other properties, the five one-row grids (cell (3, 2) of grdToolsMachinery is item 176, of
// grdVehicles item 184) and the three rates.
constexpr Segment kLocationGroup[] = {
    Items(1, 7),     Decoy(Group::kCountyNames, A, 1), Items(8, 8),     Decoy(Group::kCountyNames, A, 2),
    Items(9, 11),    Decoy(Group::kAmounts, B, 6),     Items(12, 29),   Decoy(Group::kAmounts, B, 5),
    Items(30, 83),   Decoy(Group::kAmounts, B, 7),     Items(84, 87),   Decoy(Group::kDateCopies, B, 8),
    Items(88, 91),   Decoy(Group::kDateCopies, B, 4),  Items(92, 175),  Decoy(Group::kAmounts, B, 3),
    Items(176, 183), Decoy(Group::kAmounts, B, 3),     Items(184, 302),
};

// The count tables of our decoy scheme: digits with a fixed sequence of copies and its length; any
// other digit draws a shared number of items.
struct CountEntry {
  int digit;
  int count;
};
constexpr CountEntry kEntityCounts[] = {{0, 3}, {2, 0}, {5, 2}, {7, 4}};
constexpr int kEntityShared = 3;
// A digit 6 leaves the group out, a 4 gives three fixed copies, and a 0, which is not listed,
// gives two drawn items.
constexpr CountEntry kFieldCopyCounts[] = {{1, 2}, {4, 3}, {6, 0}, {8, 1}};
constexpr int kFieldCopyShared = 2;

struct Keys {
  std::int32_t a = 0;
  std::int32_t b = 0;
};

// Key A is H9; key B is (H7 + H10) modulo 900000000, plus 100000000.
Keys KeysOf(const std::array<std::int32_t, 4>& n) {
  // Added in 64 bits, since the sum of two 32-bit numbers can pass the 32-bit limit.
  const std::int64_t sum = static_cast<std::int64_t>(n[0]) + n[3];
  // With 999999999 for both numbers the sum is 1999999998, the remainder 199999998 and key B
  // 299999998. A sum of zero or more lands between 100000000 and 999999999; a negative one can
  // fall below that range.
  return Keys{n[2], static_cast<std::int32_t>(sum % 900000000 + 100000000)};
}

// DigitOf indexes positions 1 to 9 of the key's text, so a shorter key, or a negative one whose
// sign would shift the digits, must be turned away before any group is sized.
bool IsNineDigits(std::int32_t key) { return key >= 100000000 && key <= 999999999; }

// The digit at a position of the key's nine-digit text, 1 the leftmost.
int DigitOf(std::int32_t key, int position) {
  // Position 3 of 907654321 is the character 7, which becomes the number 7.
  return std::to_string(key)[static_cast<std::size_t>(position - 1)] - '0';
}

// How many items a group writes for digit d, and whether they are drawn or fixed copies.
int GroupSize(Group group, int d, bool& drawn) {
  // A listed digit gives fixed copies, compared exactly; an unlisted one gives the shared number
  // of drawn items. An entity-type group thus has four fixed items for digit 7 and three drawn
  // ones for digit 8.
  auto tabled = [&](std::span<const CountEntry> table, int shared) {
    for (const CountEntry& e : table) {
      if (e.digit == d) {
        drawn = false;
        return e.count;
      }
    }
    drawn = true;
    return shared;
  };
  switch (group) {
    case Group::kEntityTypes: return tabled(kEntityCounts, kEntityShared);
    case Group::kAddressCopies:
    case Group::kDateCopies: return tabled(kFieldCopyCounts, kFieldCopyShared);
    // The other groups are drawn whatever the digit and hold one item more than its value: 0 gives
    // one item, 9 gives ten, so they are never empty.
    default: drawn = true; return d + 1;
  }
}

const char* GroupName(Group group) {
  switch (group) {
    case Group::kYesNo: return "yes/no answers";
    case Group::kDigitStrings: return "digit strings";
    case Group::kCountyNames: return "county names";
    case Group::kAmounts: return "amounts";
    case Group::kEntityTypes: return "entity-type copies";
    case Group::kAddressCopies: return "address copies";
    case Group::kDateCopies: return "date copies";
  }
  return "";
}

Drawn DrawnKind(Group group) {
  switch (group) {
    case Group::kYesNo: return Drawn::kYesNo;
    case Group::kDigitStrings: return Drawn::kDigitString;
    case Group::kCountyNames: return Drawn::kCountyName;
    case Group::kAmounts: return Drawn::kAmount;
    case Group::kEntityTypes: return Drawn::kEntityOption;
    case Group::kAddressCopies: return Drawn::kAddressCopy;
    case Group::kDateCopies: return Drawn::kDateCopy;
  }
  return Drawn::kNone;
}

// Hands out the file's items in order, labelling each.
class Walk {
 public:
  // Both arguments are held by reference, so the raw items and the error string must outlive the
  // Walk.
  Walk(const std::vector<std::string>& raw, std::string& error) : raw_(raw), error_(error) {}

  // Moves on by one item. Past the end it records an error only if there is none yet and returns
  // false, so callers can run on through the rest of the layout and the message still names the
  // first missing item.
  bool Take(const std::string& label, Drawn drawn = Drawn::kNone, const char* sample = nullptr) {
    if (at_ >= raw_.size()) {
      if (error_.empty()) error_ = "the file ends before item " + label;
      return false;
    }
    out_.push_back(FileItem{label, raw_[at_++], drawn, sample != nullptr ? sample : ""});
    return true;
  }

  void Run(const std::string& prefix, int first, int last) {
    for (int n = first; n <= last; ++n) Take(prefix + std::to_string(n));
  }

  void Segments(const std::string& prefix, std::span<const Segment> segments, const Keys& keys) {
    // Starts again with each call, so each location numbers its decoy groups from 1.
    int groups = 0;
    for (const Segment& s : segments) {
      if (s.first > 0) {
        Run(prefix + ".", s.first, s.last);
        continue;
      }
      const int d = DigitOf(s.key == Key::kA ? keys.a : keys.b, s.digit);
      bool drawn = false;
      const int size = GroupSize(s.group, d, drawn);
      // The number goes up for an empty group too, so a group's label does not depend on the sizes
      // of the groups before it.
      const std::string group = prefix + " decoy group " + std::to_string(++groups) + " (" + GroupName(s.group) +
                                ", key " + (s.key == Key::kA ? "A" : "B") + " digit " + std::to_string(s.digit) + ")";
      // A size of 0 takes nothing, and the next segment starts at the same item.
      for (int k = 1; k <= size; ++k) {
        Take(group + " item " + std::to_string(k), drawn ? DrawnKind(s.group) : Drawn::kNone, s.sample);
      }
    }
  }

  // The pointer leads into the output vector, so its text must be read before the next Take, which
  // may move the elements.
  const std::string* Last() const { return out_.empty() ? nullptr : &out_.back().raw; }
  std::size_t Left() const { return raw_.size() - at_; }
  // Moves the list out, so this must be the last use of the Walk.
  std::vector<FileItem> Result() { return std::move(out_); }

 private:
  const std::vector<std::string>& raw_;
  std::string& error_;
  std::size_t at_ = 0;
  std::vector<FileItem> out_;
};

void WalkLocations(Walk& walk, const Keys& keys, std::string& error) {
  walk.Take("B3.begin");
  // Without a count item, Last would give an earlier item, so the walk of the locations ends here
  // with the error already set.
  if (!walk.Take("B3.count")) return;
  const std::string count = ItemText(*walk.Last());
  // std::stoi runs only on text that starts with a digit; an empty, signed or lettered count
  // becomes 0 and no location is walked.
  const int n = count.empty() || !std::isdigit(static_cast<unsigned char>(count[0])) ? 0 : std::stoi(count);
  if (n < 1 && error.empty()) error = "the number of locations is not a positive number: " + count;
  // The keys are the same for each location, so L1 and L2 have decoy groups of equal sizes.
  for (int i = 1; i <= n; ++i) walk.Segments("L" + std::to_string(i), kLocationGroup, keys);
  walk.Take("B3.end");
}

// The older SD-1 block, the diversity and extension page, the SD-1 page and its grid (columns 2
// to 11, rows 3 to 14, column by column).
void WalkSd1AndExtensionWindows(Walk& walk) {
  walk.Run("P6.", 1, 19);
  walk.Run("SI.", 1, 26);
  walk.Run("P5.", 1, 21);
  // Ten columns of twelve rows make 120 items: SD1.2.3, then SD1.2.4, up to SD1.11.14.
  for (int col = 2; col <= 11; ++col) {
    for (int row = 3; row <= 14; ++row) walk.Take("SD1." + std::to_string(col) + "." + std::to_string(row));
  }
}

}  // namespace

// Each item keeps its line end, so the items joined together give back the bytes. Empty input
// gives no items, and a last item without CR LF runs to the end.
std::vector<std::string> SplitItems(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t from = pos;
    // A quoted text may hold CR LF itself, so the search for the line end starts after the closing
    // quote. If that quote is missing, the rest of the file becomes one item.
    if (bytes[pos] == '"') {
      const std::size_t close = bytes.find('"', pos + 1);
      from = close == std::string::npos ? bytes.size() : close + 1;
    }
    const std::size_t end = bytes.find("\r\n", from);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 2;
    out.push_back(bytes.substr(pos, next - pos));
    pos = next;
  }
  return out;
}

std::string ItemText(const std::string& raw) {
  std::string s = raw;
  // The line end goes first, because the closing quote is the last character only once it is gone.
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0) s.resize(s.size() - 2);
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

std::array<std::int32_t, 4> LayoutNumbersOf(const std::vector<std::string>& raw) {
  std::array<std::int32_t, 4> numbers{};
  // H7 is the seventh item, hence index 6. An absent item leaves its number at 0; a present one
  // must begin with a number, as std::stoi throws otherwise.
  for (std::size_t k = 0; k < 4 && 6 + k < raw.size(); ++k) numbers[k] = std::stoi(ItemText(raw[6 + k]));
  return numbers;
}

std::vector<FileItem> LabelFile(const std::vector<std::string>& raw, std::string& error) {
  error.clear();
  Walk walk(raw, error);
  walk.Run("H", 1, 11);
  // The keys come from the header, so a file that ends inside it cannot be walked further.
  if (!error.empty()) return walk.Result();
  const Keys keys = KeysOf(LayoutNumbersOf(raw));
  if (!IsNineDigits(keys.a) || !IsNineDigits(keys.b)) {
    error = "the layout keys are not nine-digit numbers";
    return walk.Result();
  }
  // These calls follow the order of the file; swapping two of them could mislabel items without
  // any error, since the total would still agree.
  walk.Segments("B2", kPagesOneAndTwo, keys);
  WalkLocations(walk, keys, error);
  WalkSd1AndExtensionWindows(walk);
  walk.Run("N", 1, 22);
  walk.Run("B6.", 1, 80);
  // Leftover items are reported only if nothing failed before, so the first cause stays in the
  // message.
  if (error.empty() && walk.Left() > 0) error = std::to_string(walk.Left()) + " items after the last one of the layout";
  return walk.Result();
}

std::map<std::string, const FileItem*> ByLabel(const std::vector<FileItem>& items) {
  std::map<std::string, const FileItem*> out;
  // The pointers lead into the vector, which must outlive the map and must not grow meanwhile.
  for (const FileItem& item : items) out.emplace(item.label, &item);
  return out;
}

namespace {

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The shortest quoted item has four characters: two quotes, CR and LF.
bool IsQuoted(const std::string& raw) { return raw.size() >= 4 && raw.front() == '"'; }

bool IsAmount(const std::string& t) {
  if (t.empty() || t == "__/__/__") return true;
  if (t.size() == 4 && AllDigits(t) && t[0] != '0') return true;
  const std::size_t comma = t.find(',');
  // For 12,345 the comma is at 2 and the length is 2 + 4. Without a comma, find returns npos,
  // which fails the limit of 3 before substr is reached.
  return comma >= 1 && comma <= 3 && AllDigits(t.substr(0, comma)) && t.size() == comma + 4 &&
         AllDigits(t.substr(comma + 1));
}

bool IsDate(const std::string& t) {
  // The length test comes first and makes the fixed positions valid. 02/29/2024 leaves the eight
  // digits 02292024; the form is checked, not the calendar.
  return t.size() == 10 && t[2] == '/' && t[5] == '/' && AllDigits(t.substr(0, 2) + t.substr(3, 2) + t.substr(6));
}

bool IsCountyName(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t) {
    if (!(std::isupper(static_cast<unsigned char>(c)) || c == ' ' || c == '.')) return false;
  }
  return true;
}

}  // namespace

bool CanBeDrawn(Drawn drawn, const std::string& raw, const std::string& sample) {
  const std::string t = ItemText(raw);
  switch (drawn) {
    case Drawn::kNone: return false;
    case Drawn::kYesNo: return IsQuoted(raw) && (t == "Yes" || t == "No" || t.empty());
    case Drawn::kDigitString:
      // An empty sample has no first character to compare, so only an empty quoted text matches
      // it.
      if (sample.empty()) return IsQuoted(raw) && t.empty();
      // For the sample D1234567, D0000000 passes and D123 does not. A single character leaves
      // nothing for AllDigits, which refuses an empty text, so that length is let through on the
      // first character alone.
      return IsQuoted(raw) && t.size() == sample.size() && t[0] == sample[0] &&
             (t.size() == 1 || AllDigits(t.substr(1)));
    case Drawn::kCountyName: return IsQuoted(raw) && IsCountyName(t);
    case Drawn::kAmount: return IsQuoted(raw) && IsAmount(t);
    // These items stand unquoted in the file, so the raw text is compared, line end included.
    case Drawn::kEntityOption: return raw == "#TRUE#\r\n" || raw == "#FALSE#\r\n";
    case Drawn::kAddressCopy: return IsQuoted(raw);
    case Drawn::kDateCopy: return IsQuoted(raw) && (t == "__/__/____" || IsDate(t));
  }
  return false;
}

}  // namespace varno::golden
