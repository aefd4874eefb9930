/*
 * Writes filler items among the contents of a return file and steps over the same items when the
 * file is read back. A set of header numbers yields two layout keys, and one digit of a key fixes
 * how many items a group holds. Random draws and values copied from the page controls decide only
 * what the items say, never how many there are, so a reader needs nothing but the keys. The
 * numbers are therefore written or read first, and then each group is written or skipped with
 * those keys. Writers and skippers take their counts from the same tables, which keeps both sides
 * in step.
 */
#include "returnfile/decoys.h"

#include <cmath>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "returnfile/field_index.h"
#include "shell/clearing.h"
#include "shell/page_window.h"

namespace varno {

namespace vb = platform::vb;
using platform::ItemReader;
using platform::ItemWriter;
using platform::Random;
using platform::Value;

namespace {

// ---- The constants of the scheme, shared by writers and skippers ----

// Header numbers: Int(Rnd * multiplier + addend), always nine digits (112233445 .. 988776654).
constexpr double kLayoutMultiplier = 876543210.0;
constexpr double kLayoutAddend = 112233445.0;
// Key A is H9 unchanged; key B = (H7 + H10) mod 900000000 + 100000000; H8 is spare.
constexpr int kKeyAIndex = 2;
constexpr int kKeyBFirst = 0;
constexpr int kKeyBSecond = 3;
// Both the smallest nine-digit number and the offset that lifts a remainder of 0 .. 899999999 into
// 100000000 .. 999999999, so key B has nine digits whatever the sum was.
constexpr std::int32_t kNineDigitFloor = 100000000;
constexpr std::int32_t kNineDigitSpan = 900000000;

// The field-copy count table (address copies and date copies): digits with an entry of their own;
// every other digit writes kFieldCopySharedCount drawn items.
constexpr int kFieldCopySharedCount = 2;
// One count serves both lists, because the skipper does not tell address copies from date copies.
// Each list must fill at least `count` slots: the rest are null, and a null source cannot be
// copied.
struct FieldCopyEntry {
  int digit;
  std::array<const char*, 3> address;  // "window.control", or a fixed text in quotes
  std::array<const char*, 3> dates;
  int count;
};
// Changing a count here changes the layout, so files written with the old count would be skipped
// wrongly. Digit 6 is listed with 0 to write nothing; without its entry it would get the shared
// count.
constexpr FieldCopyEntry kFieldCopyTable[] = {
    {1,
     {"frmPage1.txtAddress1", "frmPage1.mskDateBegan"},
     {"frmPage1.mskDateBegan", "frmPage2.mskNoOfFemaleDirectors"},
     2},
    {4,
     {"frmPage1.txtAddress2", "frmPage1.txtAddress1", "\"7\""},
     {"frmPage2.mskCorpOfficerDate", "frm4A.mskBeginningPeriod", "frmPage2.mskPreparerDate"},
     3},
    {6, {}, {}, 0},
    {8, {"frmPage1.mskDateOfIncorp"}, {"frmPage2.mskCorpOfficerPhoneNumber"}, 1},
};
// Drawn address items: this marker text or a copy of the director name, at random.
constexpr const char* kAddressMarker = "N/A";
constexpr const char* kAddressDrawnCopy = "frmPage1.txtDirectorNames1";
// Drawn date items: the blank date or a copy of the depreciation date, at random.
constexpr const char* kBlankDate = "__/__/____";
constexpr const char* kDateDrawnCopy = "frm4B4C.mskDepreciationDate";

// The entity count table: digits with a fixed sequence of page-1 options; every other digit writes
// kEntitySharedCount items, each optDomesticLimitedPart or its negation at random.
constexpr int kEntitySharedCount = 3;
// The first `count` options must be filled in; the slots after them stay null and are not read by
// the writer.
struct EntityEntry {
  int digit;
  std::array<const char*, 4> options;
  int count;
};
constexpr EntityEntry kEntityTable[] = {
    {0, {"optDomesticStock", "optForeignInsurance", "optDomesticLimitedLiab"}, 3},
    {2, {}, 0},
    {5, {"OptBusinessTrust", "optDomesticNonStock"}, 2},
    {7, {"optForeignInterstate", "optDomLimitedLiabPart", "OptRealEstateInvTrust", "optDomesticLimitedPart"}, 4},
};
constexpr const char* kEntityDrawnOption = "optDomesticLimitedPart";

// Simple kinds.
constexpr const char* kCountyNames[] = {"ALLEGANY", "CALVERT", "CAROLINE", "FREDERICK",
                                        "GARRETT",  "KENT",    "TALBOT",   "WORCESTER"};
constexpr double kYesThreshold = 1.0 / 3.0;  // below: "Yes"; below kNoThreshold: "No"; else ""
constexpr double kNoThreshold = 2.0 / 3.0;
// The three limits are cumulative, so the shares are 20 % empty, 15 % blank date, 30 % plain
// number and 35 % number with a separator.
constexpr double kAmountEmpty = 0.2;       // below: ""
constexpr double kAmountShortDate = 0.35;  // below: "__/__/__"
constexpr double kAmountWhole = 0.65;      // below: a four-digit number; else "ddd,ddd"
constexpr const char* kBlankShortDate = "__/__/__";

const FieldCopyEntry* FindFieldCopyEntry(int d) {
  for (const FieldCopyEntry& e : kFieldCopyTable) {
    if (e.digit == d) return &e;
  }
  return nullptr;
}

// A null result means the shared count applies, which differs from a found entry whose count is 0,
// as for digit 2.
const EntityEntry* FindEntityEntry(int d) {
  for (const EntityEntry& e : kEntityTable) {
    if (e.digit == d) return &e;
  }
  return nullptr;
}

int Draw(Random& rnd, int n) {  // 0 .. n-1
  int v = static_cast<int>(rnd.Next() * n);
  // The cap keeps the result a valid index even if the product were to reach n.
  return v < n ? v : n - 1;
}

Value CopyOf(Program& program, const char* source) { return DecoyScheme::CopyOfField(program, source); }

void WriteCopy(ItemWriter& out, const Value& v) { DecoyScheme::WriteCopyItem(out, v); }

// "t,hhh": an amount in the thousands with its separator.
std::string ThousandsText(int thousands, int hundreds) {
  std::string text = std::to_string(thousands);
  text += ',';
  // The part after the comma is padded to three digits: 12 and 5 give "12,005", where plain number
  // text would give "12,5".
  text += static_cast<char>('0' + hundreds / 100);
  text += static_cast<char>('0' + hundreds / 10 % 10);
  text += static_cast<char>('0' + hundreds % 10);
  return text;
}

void SkipN(ItemReader& in, int n) {
  for (int i = 0; i < n; ++i) in.Skip();
}

}  // namespace

// ---- Copies ----

Value DecoyScheme::CopyOfField(Program& program, const char* source) {
  const std::string s = source;
  // A quoted source is a fixed text and loses its quotes: "7" in quotes gives the single character
  // 7, and no control is looked up.
  if (!s.empty() && s.front() == '"') return Value(s.substr(1, s.size() - 2));
  const auto [window, name] = SplitDotted(source);
  platform::ui::Control* control = FindPageControl(program, window.c_str(), name.c_str());
  // A control that is not found, or whose value raises a RuntimeError, gives an empty Value. The
  // item is still written, so the group keeps its count.
  if (control == nullptr) return Value();
  try {
    return control->DefaultValue();
  } catch (const platform::RuntimeError&) {
    return Value();
  }
}

void DecoyScheme::WriteCopyItem(ItemWriter& out, const Value& v) {
  // Booleans keep their own item type; every other value goes out as text.
  if (v.IsBoolean()) out.WriteBoolean(v.ToBoolean());
  else out.WriteText(v.ToText());
}

const char* DecoyScheme::AddressDrawnCopy() const { return kAddressDrawnCopy; }

// ---- Layout keys ----

LayoutNumbers DecoyScheme::DrawLayoutNumbers(Random& rnd) const {
  LayoutNumbers n{};
  // A draw of 0.5 gives 438271605 + 112233445 = 550505050. The largest result stays well inside 32
  // bits.
  for (std::int32_t& x : n) x = static_cast<std::int32_t>(std::floor(rnd.Next() * kLayoutMultiplier + kLayoutAddend));
  return n;
}

// For example, 550505050 and 600000000 add up to 1150505050, which leaves 250505050 and gives key
// B 350505050. Writer and reader both derive their keys here, so a change affects files already
// written.
LayoutKeys DecoyScheme::KeysFromNumbers(const LayoutNumbers& n) {
  LayoutKeys k;
  k.a = n[kKeyAIndex];
  // Added in 64 bits because numbers read from a file can be any 32-bit value, and their sum could
  // overflow.
  const std::int64_t sum = static_cast<std::int64_t>(n[kKeyBFirst]) + n[kKeyBSecond];
  std::int64_t m = sum % kNineDigitSpan;
  // The remainder of a negative sum is negative in C++; this brings it back into 0 .. 899999999.
  if (m < 0) m += kNineDigitSpan;
  k.b = static_cast<std::int32_t>(m + kNineDigitFloor);
  return k;
}

// The reverse of KeysFromNumbers: it fixes the first part of key B and solves for the second. Key
// B must lie in 100000000 .. 999999999 to come back unchanged. For 350505050 the second part is
// 350505050 - 100000000 - 123456789 = 127048261.
LayoutNumbers DecoyScheme::NumbersForKeys(std::int32_t keyA, std::int32_t keyB, std::int32_t spare) {
  LayoutNumbers n{};
  n[kKeyAIndex] = keyA;
  n[1] = spare;
  n[kKeyBFirst] = 123456789;
  std::int64_t x = (static_cast<std::int64_t>(keyB) - kNineDigitFloor - n[kKeyBFirst]) % kNineDigitSpan;
  if (x < 0) x += kNineDigitSpan;
  // Adding a whole span leaves the remainder, and so key B, unchanged but makes the number nine
  // digits long. Key B 300000000 first gives 76543211, which becomes 976543211.
  if (x < kNineDigitFloor) x += kNineDigitSpan;
  n[kKeyBSecond] = static_cast<std::int32_t>(x);
  return n;
}

LayoutKeys DecoyScheme::WriteLayoutKeys(ItemWriter& out, const LayoutNumbers& numbers) const {
  for (std::int32_t x : numbers) out.WriteNumber(x);
  return KeysFromNumbers(numbers);
}

// Reads the numbers in the order WriteLayoutKeys wrote them. Key A is taken over unreduced, so a
// number that is too small is noticed only when KeyDigit is asked for one of its digits.
LayoutKeys DecoyScheme::ReadLayoutKeys(ItemReader& in) const {
  LayoutNumbers n{};
  for (std::int32_t& x : n) x = in.ReadLong();
  return KeysFromNumbers(n);
}

int DecoyScheme::KeyDigit(std::int32_t key, int position) {
  // Positions count from 1 at the left: position 2 of 350505050 is 5. A key below the floor has
  // fewer than nine digits or a minus sign, so it is refused before the text is indexed.
  if (key < kNineDigitFloor || position < 1 || position > 9) throw platform::RuntimeError(platform::kErrInvalidCall);
  const std::string text = std::to_string(key);
  return text[static_cast<std::size_t>(position - 1)] - '0';
}

// ---- Counts ----

int DecoyScheme::FieldCopyCount(int d) {
  const FieldCopyEntry* e = FindFieldCopyEntry(d);
  return e != nullptr ? e->count : kFieldCopySharedCount;
}

int DecoyScheme::EntityCount(int d) {
  const EntityEntry* e = FindEntityEntry(d);
  return e != nullptr ? e->count : kEntitySharedCount;
}

// Must agree with what WriteGroup writes and SkipGroup skips for the same kind and digit. A kind
// without a case of its own gets SimpleCount.
int DecoyScheme::ItemCount(DecoyKind kind, int d) const {
  switch (kind) {
    case DecoyKind::kEntityTypes: return EntityCount(d);
    case DecoyKind::kAddressCopies:
    case DecoyKind::kDateCopies: return FieldCopyCount(d);
    default: return SimpleCount(d);
  }
}

// ---- Writers ----

void DecoyScheme::WriteGroup(Program& program, ItemWriter& out, Random& rnd, const LayoutKeys& keys,
                             const DecoyGroup& group) const {
  // SkipGroup picks the digit in the same way, so the group description and the keys must be
  // identical on both sides.
  const int d = KeyDigit(keys.Of(group.key), group.digit);
  switch (group.kind) {
    case DecoyKind::kYesNo: return WriteYesNoItems(out, rnd, d);
    case DecoyKind::kDigitStrings: {
      const std::string sample = CopyOf(program, (std::string("frmPage1.") + group.sample).c_str()).ToText();
      return WriteDigitStrings(out, rnd, d, sample);
    }
    case DecoyKind::kCountyNames: return WriteCountyNames(out, rnd, d);
    case DecoyKind::kAmounts: return WriteAmounts(out, rnd, d);
    case DecoyKind::kEntityTypes: return WriteEntityTypes(program, out, rnd, d);
    case DecoyKind::kAddressCopies: return WriteAddressCopies(program, out, rnd, d);
    case DecoyKind::kDateCopies: return WriteDateCopies(program, out, rnd, d);
  }
}

void DecoyScheme::WriteYesNoItems(ItemWriter& out, Random& rnd, int d) const {
  for (int i = 0; i < SimpleCount(d); ++i) {
    const double r = rnd.Next();
    out.WriteText(r < kYesThreshold ? "Yes" : (r < kNoThreshold ? "No" : ""));
  }
}

void DecoyScheme::WriteDigitStrings(ItemWriter& out, Random& rnd, int d, const std::string& sample) const {
  const long length = vb::Len(sample);
  for (int i = 0; i < SimpleCount(d); ++i) {
    std::string text;
    // Keeps the sample's first character and length and draws the other characters: a
    // nine-character sample gives its first character and eight random digits. An empty sample
    // gives empty texts, still one per counted item.
    if (length > 0) {
      text = vb::Left(sample, 1);
      for (long k = 1; k < length; ++k) text += static_cast<char>('0' + Draw(rnd, 10));
    }
    out.WriteText(text);
  }
}

void DecoyScheme::WriteCountyNames(ItemWriter& out, Random& rnd, int d) const {
  constexpr int n = static_cast<int>(std::size(kCountyNames));
  for (int i = 0; i < SimpleCount(d); ++i) out.WriteText(kCountyNames[Draw(rnd, n)]);
}

void DecoyScheme::WriteAmounts(ItemWriter& out, Random& rnd, int d) const {
  for (int i = 0; i < SimpleCount(d); ++i) {
    const double r = rnd.Next();
    if (r < kAmountEmpty) {
      out.WriteText("");
    } else if (r < kAmountShortDate) {
      out.WriteText(kBlankShortDate);
    } else if (r < kAmountWhole) {
      // Gives 1000 .. 9999, so the number has four digits.
      out.WriteText(std::to_string(1000 + Draw(rnd, 9000)));
    } else {
      out.WriteText(ThousandsText(1 + Draw(rnd, 999), Draw(rnd, 1000)));
    }
  }
}

void DecoyScheme::WriteEntityTypes(Program& program, ItemWriter& out, Random& rnd, int d) const {
  auto option = [&](const char* name) {
    return CopyOf(program, (std::string("frmPage1.") + name).c_str()).ToBoolean();
  };
  // A listed digit copies its options in table order and uses no random draw.
  if (const EntityEntry* e = FindEntityEntry(d)) {
    for (int i = 0; i < e->count; ++i) out.WriteBoolean(option(e->options[static_cast<std::size_t>(i)]));
    return;
  }
  for (int i = 0; i < kEntitySharedCount; ++i) {
    const bool value = option(kEntityDrawnOption);
    // The option's real state is written about half the time and its opposite otherwise.
    out.WriteBoolean(rnd.Next() < 0.5 ? value : !value);
  }
}

void DecoyScheme::WriteAddressCopies(Program& program, ItemWriter& out, Random& rnd, int d) const {
  if (const FieldCopyEntry* e = FindFieldCopyEntry(d)) {
    for (int i = 0; i < e->count; ++i) WriteCopy(out, CopyOf(program, e->address[static_cast<std::size_t>(i)]));
    return;
  }
  for (int i = 0; i < kFieldCopySharedCount; ++i) {
    // The marker and the copy each take exactly one item, so the draw does not affect the count.
    if (rnd.Next() < 0.5) out.WriteText(kAddressMarker);
    else WriteCopy(out, CopyOf(program, AddressDrawnCopy()));
  }
}

void DecoyScheme::WriteDateCopies(Program& program, ItemWriter& out, Random& rnd, int d) const {
  if (const FieldCopyEntry* e = FindFieldCopyEntry(d)) {
    for (int i = 0; i < e->count; ++i) WriteCopy(out, CopyOf(program, e->dates[static_cast<std::size_t>(i)]));
    return;
  }
  for (int i = 0; i < kFieldCopySharedCount; ++i) {
    if (rnd.Next() < 0.5) out.WriteText(kBlankDate);
    else WriteCopy(out, CopyOf(program, kDateDrawnCopy));
  }
}

// ---- Skippers ----

void DecoyScheme::SkipGroup(ItemReader& in, const LayoutKeys& keys, const DecoyGroup& group) const {
  // No random numbers are needed here, since the digit alone gives the count.
  const int d = KeyDigit(keys.Of(group.key), group.digit);
  switch (group.kind) {
    case DecoyKind::kEntityTypes: return SkipDecoyEntityTypes(in, d);
    case DecoyKind::kAddressCopies:
    case DecoyKind::kDateCopies: return SkipDecoyFieldCopies(in, d);
    default: return SkipDecoyItems(in, d);
  }
}

void DecoyScheme::SkipDecoyItems(ItemReader& in, int d) const { SkipN(in, SimpleCount(d)); }
void DecoyScheme::SkipDecoyFieldCopies(ItemReader& in, int d) const { SkipN(in, FieldCopyCount(d)); }
void DecoyScheme::SkipDecoyEntityTypes(ItemReader& in, int d) const { SkipN(in, EntityCount(d)); }

// Names the controls whose values the filler items may copy, as "window.control". A control used
// in several places appears more than once, such as frmPage1.txtAddress1 under digits 1 and 4.
std::vector<std::string> DecoyScheme::CopiedControls() {
  std::vector<std::string> out;
  auto add = [&](const char* s) {
    // Leaves out unused slots and fixed texts, which name no control.
    if (s != nullptr && s[0] != '"') out.emplace_back(s);
  };
  for (const FieldCopyEntry& e : kFieldCopyTable) {
    for (const char* s : e.address) add(s);
    for (const char* s : e.dates) add(s);
  }
  add(kAddressDrawnCopy);
  add(kDateDrawnCopy);
  for (const EntityEntry& e : kEntityTable) {
    for (const char* s : e.options) {
      if (s != nullptr) out.push_back(std::string("frmPage1.") + s);
    }
  }
  out.push_back(std::string("frmPage1.") + kEntityDrawnOption);
  // A digit-string group brings its own sample name, which the tables here do not hold, so these
  // names are added by hand.
  out.emplace_back("frmPage1.txtDepartmentIDNumber");
  out.emplace_back("frmPage1.txtFedEmpIDNo");
  return out;
}

const DecoyScheme& CorporateDecoyScheme() {
  // Created on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const DecoyScheme scheme;
  return scheme;
}

}  // namespace varno
