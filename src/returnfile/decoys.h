#pragma once
// The decoy items of the return file. Between the real items the writer puts groups of made-up
// items; how many a group holds (and for some kinds which values) depends on one decimal digit of
// one of two layout keys that every save draws anew and carries in the header (H7 to H10). The
// reader derives the same keys from the header and skips each group with the skipper of its kind.
//
// Every constant of the scheme (the header number range, the key roles and formula, the count
// tables, the fixed copy sequences, the marker texts and the thresholds) lives in decoys.cpp and
// nowhere else, so writer and skippers cannot disagree.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/value.h"

namespace varno {

class Program;

enum class LayoutKey { kA, kB };

enum class DecoyKind {
  kYesNo,          // d + 1 texts "Yes", "No" or ""
  kDigitStrings,   // d + 1 texts shaped like a sample text
  kCountyNames,    // d + 1 county names in capitals
  kAmounts,        // d + 1 amounts, four-digit numbers, blank short dates or ""
  kEntityTypes,    // copies of page-1 entity-type options (entity count table)
  kAddressCopies,  // copies of page-1 address and date fields (field-copy count table)
  kDateCopies,     // copies of date and count fields of pages 1, 2 and Form 4A (field-copy table)
};

// One decoy group of the file: its kind, the key and the digit position (1 to 8, from the left of
// the key's nine-digit text) that selects its items, and for digit strings the page-1 control whose
// text is the sample.
struct DecoyGroup {
  DecoyKind kind = DecoyKind::kYesNo;
  LayoutKey key = LayoutKey::kA;
  int digit = 1;
  const char* sample = nullptr;
};

// The four header numbers H7 to H10.
using LayoutNumbers = std::array<std::int32_t, 4>;

struct LayoutKeys {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t Of(LayoutKey key) const { return key == LayoutKey::kA ? a : b; }
};

// The scheme's writers and skippers. The edition-specific roles (the layout-key reader, the
// entity-type and date-copy writers, the skippers) are virtual so that an edition with other decoy
// places or tables can replace them.
class DecoyScheme {
 public:
  virtual ~DecoyScheme() = default;

  // ---- The layout keys ----
  // Draws the four header numbers (nine digits each) from `rnd`.
  LayoutNumbers DrawLayoutNumbers(platform::Random& rnd) const;
  // Key A and key B as the header numbers carry them.
  static LayoutKeys KeysFromNumbers(const LayoutNumbers& numbers);
  // Header numbers that carry the given keys (both nine-digit numbers); `spare` fills the number
  // that plays no part. Lets a file be written with chosen keys.
  static LayoutNumbers NumbersForKeys(std::int32_t keyA, std::int32_t keyB, std::int32_t spare = 555555555);
  // Writes H7 to H10 and returns the keys they carry.
  LayoutKeys WriteLayoutKeys(platform::ItemWriter& out, const LayoutNumbers& numbers) const;
  // Reads H7 to H10 and derives the keys as the writer does.
  virtual LayoutKeys ReadLayoutKeys(platform::ItemReader& in) const;

  // The digit (0 to 9) at `position` (1 = leftmost) of the key's nine-digit text. RuntimeError 5
  // for a key that is not a nine-digit number or a position outside 1 to 9.
  static int KeyDigit(std::int32_t key, int position);

  // ---- Group sizes ----
  static int SimpleCount(int d) { return d + 1; }
  static int FieldCopyCount(int d);
  static int EntityCount(int d);
  // How many items the group of `kind` writes for digit d.
  virtual int ItemCount(DecoyKind kind, int d) const;

  // ---- Writers (draws come from `rnd` in file order; copies read the controls now) ----
  void WriteGroup(Program& program, platform::ItemWriter& out, platform::Random& rnd, const LayoutKeys& keys,
                  const DecoyGroup& group) const;
  void WriteYesNoItems(platform::ItemWriter& out, platform::Random& rnd, int d) const;
  void WriteDigitStrings(platform::ItemWriter& out, platform::Random& rnd, int d, const std::string& sample) const;
  void WriteCountyNames(platform::ItemWriter& out, platform::Random& rnd, int d) const;
  void WriteAmounts(platform::ItemWriter& out, platform::Random& rnd, int d) const;
  virtual void WriteEntityTypes(Program& program, platform::ItemWriter& out, platform::Random& rnd, int d) const;
  virtual void WriteAddressCopies(Program& program, platform::ItemWriter& out, platform::Random& rnd, int d) const;
  virtual void WriteDateCopies(Program& program, platform::ItemWriter& out, platform::Random& rnd, int d) const;

  // ---- Skippers (each item is read as a value of any form and dropped) ----
  void SkipGroup(platform::ItemReader& in, const LayoutKeys& keys, const DecoyGroup& group) const;
  virtual void SkipDecoyItems(platform::ItemReader& in, int d) const;
  virtual void SkipDecoyFieldCopies(platform::ItemReader& in, int d) const;
  virtual void SkipDecoyEntityTypes(platform::ItemReader& in, int d) const;

  // Every control a decoy writer copies ("window.control"), for checking that they all exist.
  static std::vector<std::string> CopiedControls();

  // ---- For the copy writers of an edition ----
  // The current value of "window.control" (or the text of a fixed text in quotes); an empty
  // value when the control does not exist, since decoy copies are never read back.
  static platform::Value CopyOfField(Program& program, const char* source);
  // A copy as an item: a Boolean keeps its form, anything else is written as text.
  static void WriteCopyItem(platform::ItemWriter& out, const platform::Value& v);

 protected:
  // The control that a drawn address item copies when it is not the marker text.
  virtual const char* AddressDrawnCopy() const;
};

// The corporate edition's scheme.
const DecoyScheme& CorporateDecoyScheme();

}  // namespace varno
