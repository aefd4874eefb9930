/*
 * Keeps the values of one business location in a compact byte buffer and reaches them by
 * enumerator or by name. A member table, worked out at compile time, gives each field and each
 * grid cell a slot number, fields first. A name is hashed to its table row and so to its slot;
 * from there named and enumerated access take the same path. Writing ends in Store, which appends
 * an entry and points the slot's offset at it, while reading decodes the entry at that offset or
 * yields an empty value when there is none. The collection at the end owns the records and numbers
 * them from 1.
 */
#include "shell/location.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/basic/errors.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace varno {

namespace {

using platform::RuntimeError;
using platform::Value;

constexpr int kErrNoSuchMember = 438;    // "Object doesn't support this property or method"
constexpr int kErrWrongArguments = 450;  // "Wrong number of arguments or invalid property assignment"

// The kind decides how Let converts a value before storing it, and whether a name may be used as a
// field, as a grid or not at all.
enum class MemberKind : std::uint8_t { Text, Double, Int16, Check, Grid, Method };

struct Member {
  std::string_view name;
  MemberKind kind;
  int maxCol = 0;  // grids: upper bounds, inclusive
  int maxRow = 0;
};

// The members in interface order. Fields and grids stand in the order of their enumerators.
constexpr std::array<Member, 62> kMembers{{
    {"txtNotePage5I", MemberKind::Text},
    {"txtNotePage5J", MemberKind::Text},
    {"txtNotePage5K", MemberKind::Text},
    {"txtNoteBGPropertyDescription", MemberKind::Text},
    {"CountyRate", MemberKind::Double},
    {"CityRate", MemberKind::Double},
    {"CustomTaxRate", MemberKind::Int16},
    {"DateOpeningCommercialInventory", MemberKind::Text},
    {"DateOpeningManufacturingRandD", MemberKind::Text},
    {"DateClosingCommercialInventory", MemberKind::Text},
    {"DateClosingManufacturingRandD", MemberKind::Text},
    {"DollarAmountAverageManfacturingRandD", MemberKind::Text},
    {"DollarAmountOpeningCommercialInventory", MemberKind::Text},
    {"DollarAmountClosingCommercialInventory", MemberKind::Text},
    {"DollarAmountAverageCommercialInventory", MemberKind::Text},
    {"DollarAmountAverageCostSupplies", MemberKind::Text},
    {"DollarAmountOpeningManfacturingRandD", MemberKind::Text},
    {"DollarAmountClosingManfacturingRandD", MemberKind::Text},
    {"txtDescribeQuestion5Line2", MemberKind::Text},
    {"txtDescribeBGProp1", MemberKind::Text},
    {"txtDescribeBGProp3", MemberKind::Text},
    {"txtDescribeBGProp2", MemberKind::Text},
    {"txtPhysicalPropertyAddress1", MemberKind::Text},
    {"txtPhysicalPropertyAddress2", MemberKind::Text},
    {"txtPhysicalPropertyCity", MemberKind::Text},
    {"txtPhysicalPropertyState", MemberKind::Text},
    {"txtPhysicalPropertyZipcode", MemberKind::Text},
    {"mskTotalCostPropertyOwnedByBusiness", MemberKind::Text},
    {"mskTotalCostPropertyOwnedByOthers", MemberKind::Text},
    {"mskTotalOtherPersonalProperty", MemberKind::Text},
    {"mskBookValueNonFarmingLivestock", MemberKind::Text},
    {"mskMarketValueNonFarmingLivestock", MemberKind::Text},
    {"txtNoteToolsMachineryEquipment", MemberKind::Text},
    {"txtOtherPersonalProperty", MemberKind::Text},
    {"txtPropertyOwnedByBusinessUsedByOthers", MemberKind::Text},
    {"txtPropertyOwnedByOthersUsedByBusiness", MemberKind::Text},
    {"cboYesNoReportedInSectionVII", MemberKind::Text},
    {"cboYesNoOwnFullyDeprecatedPropery", MemberKind::Text},
    {"cboYesNoDisposedOrTransferedAssets", MemberKind::Text},
    {"chkLocationChange", MemberKind::Check},
    {"cboYesNoPropertyInIncorporatedTown", MemberKind::Text},
    {"txtTotalVehiclesWithInterchangeableRegistration", MemberKind::Text},
    {"txtDescribeQuestion5Line1", MemberKind::Text},
    {"cboCounty", MemberKind::Text},
    {"cboIncorpTown", MemberKind::Text},
    {"ShowLocationValues", MemberKind::Method},
    {"setGrdOriginalCostZeros", MemberKind::Method},
    {"setGrdOtherPersonalPropertyNewZeros", MemberKind::Method},
    {"SeeData", MemberKind::Method},
    {"grdToolsMachineryEquipmentNew", MemberKind::Grid, 5, 10},
    {"grdToolsMachineryEquipment", MemberKind::Grid, 8, 5},
    {"grdOriginalCost", MemberKind::Grid, 9, 10},
    {"grdOtherPersonalPropertyNew", MemberKind::Grid, 9, 10},
    {"txtTotalCostToolsMachineryEquipment", MemberKind::Text},
    {"grdToolsMachinery", MemberKind::Grid, 10, 2},
    {"grdVehiclesWithInterchangeableRegistrationNew", MemberKind::Grid, 2, 6},
    {"grdVehiclesWithInterchangeableRegistration", MemberKind::Grid, 4, 3},
    {"grdVehicles", MemberKind::Grid, 10, 2},
    {"grdPropertyOwnedByOthersUsedByBusiness", MemberKind::Grid, 10, 2},
    {"grdPropertyOwnedByBusinessUsedByOthers", MemberKind::Grid, 10, 2},
    {"grdOtherPersonalProperty", MemberKind::Grid, 10, 2},
    {"Name", MemberKind::Text},
}};

// Where each member's value lives: its LocationField or LocationGrid, counted in table order
// (methods have none).
struct MemberSlots {
  // Signed, because -1 marks a method; the highest slot, 46, fits easily.
  std::array<std::int8_t, kMembers.size()> slot{};
  std::array<std::uint8_t, kLocationFieldCount> fieldMember{};  // field -> position in kMembers
  std::array<std::uint8_t, kLocationGridCount> gridMember{};
  // While the table is built these are the next free slot numbers; afterwards they are the totals
  // that the assertions compare with the header's constants.
  int fields = 0;
  int grids = 0;
};

// Walks the members once with two separate counters, so a field's slot counts just the fields
// before it. txtTotalCostToolsMachineryEquipment stands at position 53, after four methods and
// four grids, and so gets field slot 45, the value of its enumerator.
constexpr MemberSlots BuildSlots() {
  MemberSlots s;
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    s.slot[i] = -1;
    if (kMembers[i].kind == MemberKind::Method) continue;
    if (kMembers[i].kind == MemberKind::Grid) {
      s.gridMember[static_cast<std::size_t>(s.grids)] = static_cast<std::uint8_t>(i);
      s.slot[i] = static_cast<std::int8_t>(s.grids++);
    } else {
      s.fieldMember[static_cast<std::size_t>(s.fields)] = static_cast<std::uint8_t>(i);
      s.slot[i] = static_cast<std::int8_t>(s.fields++);
    }
  }
  return s;
}
constexpr MemberSlots kSlots = BuildSlots();
// The enumerators are used directly as slots, so a new property must go into the enum and into
// kMembers at the same relative place, and the count must be raised. The assertions compare the
// totals and the names of the last field and the last grid.
static_assert(kSlots.fields == kLocationFieldCount && kSlots.grids == kLocationGridCount);
static_assert(kMembers[kSlots.fieldMember[static_cast<std::size_t>(LocationField::Name)]].name == "Name");
static_assert(kMembers[kSlots.gridMember[static_cast<std::size_t>(LocationGrid::grdOtherPersonalProperty)]].name ==
              "grdOtherPersonalProperty");

// The way back from an enumerator to its table row. The index is not checked, so the value must be
// a real enumerator.
constexpr const Member& MemberOf(LocationField f) { return kMembers[kSlots.fieldMember[static_cast<std::size_t>(f)]]; }
constexpr const Member& MemberOf(LocationGrid g) { return kMembers[kSlots.gridMember[static_cast<std::size_t>(g)]]; }

// Each grid's cells start at an offset of the record's one cell array.
struct GridLayout {
  std::array<int, kLocationGridCount> offset{};
  int cells = 0;
};

// Lays the grids end to end, with the inclusive bounds giving one more column and row than their
// numbers. The first grid has 6 x 11 = 66 cells and the second 9 x 6 = 54, so the third,
// grdOriginalCost, starts at offset 120.
constexpr GridLayout BuildGridLayout() {
  GridLayout layout;
  for (std::size_t g = 0; g < kLocationGridCount; ++g) {
    const Member& m = kMembers[kSlots.gridMember[g]];
    layout.offset[g] = layout.cells;
    layout.cells += (m.maxCol + 1) * (m.maxRow + 1);
  }
  return layout;
}
constexpr GridLayout kGridLayout = BuildGridLayout();
static_assert(kGridLayout.cells == kLocationCellCount);

// ---- Finding a member by name ----
// Member names compare as VB names do, without regard to case: the table hashes the lower-case
// form, and a lookup hashes the name as it goes, lowering each character, and compares in place.

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// FNV-1a over the lowered characters; the unsigned product wraps by definition. Build and lookup
// must use this same function, or names would be sought in the wrong bucket.
constexpr std::uint32_t NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(Lower(c))) * 16777619u;
  return h;
}

// Needed after the hash, since different names can share a bucket. "cityrate" matches "CityRate";
// letters outside A to Z compare exactly.
constexpr bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Because it is a power of two, masking with kBuckets - 1 replaces a division and also wraps a
// probe from bucket 255 to 0. With 62 members there are free buckets left, which is what ends a
// search for an unknown name.
constexpr std::size_t kBuckets = 256;  // a power of two, about four times the members

// A bucket holds a member's position, or -1 when empty; a number, so not a character type.
constexpr std::array<std::int16_t, kBuckets> BuildNameTable() {
  std::array<std::int16_t, kBuckets> table{};
  // Zero would not do as the empty mark, because it is the position of the first member.
  for (auto& b : table) b = -1;
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    // On a collision the member goes into the next free bucket; Find walks the same sequence.
    std::size_t b = NameHash(kMembers[i].name) & (kBuckets - 1);
    while (table[b] >= 0) b = (b + 1) & (kBuckets - 1);
    table[b] = static_cast<std::int16_t>(i);
  }
  return table;
}
constexpr std::array<std::int16_t, kBuckets> kByName = BuildNameTable();

// The member of that name, or nullptr.
const Member* Find(std::string_view name) {
  // An empty bucket proves the name absent: had it been in the table, the build would have put it
  // there or earlier in the sequence.
  for (std::size_t b = NameHash(name) & (kBuckets - 1); kByName[b] >= 0; b = (b + 1) & (kBuckets - 1)) {
    const Member& m = kMembers[static_cast<std::size_t>(kByName[b])];
    if (SameName(m.name, name)) return &m;
  }
  return nullptr;
}

// The reference must point into kMembers itself, as the pointer from Find does. The difference is
// meaningless for a copy of a Member.
std::size_t PositionOf(const Member& m) { return static_cast<std::size_t>(&m - kMembers.data()); }

// Marked noreturn so that callers can go on to use the optional they have just tested.
[[noreturn]] void NoSuchMember() { throw RuntimeError(kErrNoSuchMember); }

// The slot of a cell: the cells follow the fields; 9 outside the grid's bounds.
std::size_t CellSlot(LocationGrid grid, int col, int row) {
  const Member& m = MemberOf(grid);
  // Both bounds must be tested before the slot is computed. A row one too high would otherwise
  // land on row 0 of the next column, a valid slot holding another cell's value.
  if (col < 0 || col > m.maxCol || row < 0 || row > m.maxRow) throw RuntimeError(platform::kErrSubscript);
  // Cells run column by column. Column 2, row 10 of grdOriginalCost is 120 + 2 * 11 + 10 = 152,
  // and the 47 fields before the cells make it slot 199.
  const int index = kGridLayout.offset[static_cast<std::size_t>(grid)] + col * (m.maxRow + 1) + row;
  return kLocationFieldCount + static_cast<std::size_t>(index);
}

// ---- The entries of the value buffer ----
// A kind byte; a text follows with its length (seven bits a byte, the last byte below 128) and its
// bytes, a long text with its place in the long texts (two bytes), a number with its eight bytes;
// True and False are the kind alone. A text stands in the buffer up to kInlineText bytes, so the
// entries of all slots together stay well below the two-byte offsets' reach.

enum EntryKind : char { kTextEntry = 1, kNumberEntry = 2, kTrueEntry = 3, kFalseEntry = 4, kLongTextEntry = 5 };

constexpr std::size_t kInlineText = 96;
// One kind byte and one length byte before the text. This holds while kInlineText stays below 128;
// from there on the length would take two bytes.
constexpr std::size_t kLargestEntry = 2 + kInlineText;
// One less than 0xFFFF, which is kNoEntry and cannot serve as an offset.
constexpr std::size_t kBufferReach = 0xFFFE;  // the last offset an entry may start at
// Worst case: 47 + 546 = 593 slots of 98 bytes each are 58114 bytes, and one more entry being
// appended makes 58212. So once stale entries are dropped, a new entry fits below 65534.
static_assert((kLocationFieldCount + kLocationCellCount) * kLargestEntry + kLargestEntry < kBufferReach);

// The low seven bits go first, so 300 would become 0xAC, 0x02. Texts kept in the buffer are at
// most 96 bytes long and take a single length byte.
void AppendLength(std::string& bytes, std::size_t length) {
  for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<char>(0x80 | (length & 0x7F)));
  bytes.push_back(static_cast<char>(length));
}

// The text entry's length; `at` moves to its first byte.
std::size_t TextLength(const std::string& bytes, std::size_t& at) {
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return length;
  }
}

// Low byte first, as AppendEntry writes it. The casts to unsigned char keep a byte above 127 from
// being sign-extended and spoiling the other half of the index.
std::uint16_t LongTextIndex(const std::string& bytes, std::size_t start) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[start + 1]) |
                                    static_cast<unsigned char>(bytes[start + 2]) << 8);
}

// The size is not stored but read off the kind, so a new kind with a payload needs its own case
// here; Store and DropStaleEntries both rely on the result. The text "abc" takes 1 + 1 + 3 = 5
// bytes, True and False take one.
std::size_t EntrySize(const std::string& bytes, std::size_t start) {
  switch (bytes[start]) {
    case kNumberEntry: return 1 + sizeof(double);
    case kLongTextEntry: return 3;
    case kTextEntry: {
      std::size_t at = start + 1;
      const std::size_t length = TextLength(bytes, at);
      return at - start + length;
    }
    default: return 1;
  }
}

}  // namespace

// The fill must come first, since Store reads the slot's old offset. CountyRate, CityRate and
// CustomTaxRate then start at 0, as numeric properties do; all other slots start empty.
clsLocation::clsLocation() {
  entry_.fill(kNoEntry);
  for (std::size_t f = 0; f < kLocationFieldCount; ++f) {
    const MemberKind kind = kMembers[kSlots.fieldMember[f]].kind;
    if (kind == MemberKind::Double || kind == MemberKind::Int16) Store(f, Value(0));
  }
}

Value clsLocation::ValueAt(std::size_t slot) const {
  const std::uint16_t at = entry_[slot];
  if (at == kNoEntry) return Value();
  switch (bytes_[at]) {
    case kTrueEntry: return Value(true);
    case kFalseEntry: return Value(false);
    case kLongTextEntry: return Value(long_[LongTextIndex(bytes_, at)]);
    case kNumberEntry: {
      double number = 0;
      // Copied bytewise because an entry can start at any offset, where a double may not be read
      // directly.
      std::memcpy(&number, bytes_.data() + at + 1, sizeof number);
      return Value(number);
    }
    default: {
      std::size_t text = at + 1u;
      const std::size_t length = TextLength(bytes_, text);
      return Value(std::string_view(bytes_.data() + text, length));
    }
  }
}

// Gives the same result as ValueAt(slot).ToText() but builds a text straight from its bytes,
// without a Value in between. An unset slot gives an empty string.
std::string clsLocation::TextAt(std::size_t slot) const {
  const std::uint16_t at = entry_[slot];
  if (at == kNoEntry) return std::string();
  switch (bytes_[at]) {
    case kTextEntry: {
      std::size_t text = at + 1u;
      const std::size_t length = TextLength(bytes_, text);
      return std::string(bytes_.data() + text, length);
    }
    case kLongTextEntry: return long_[LongTextIndex(bytes_, at)];
    default: return ValueAt(slot).ToText();
  }
}

// Appends nothing for an empty value, and Store takes the unchanged buffer size as the sign that
// the slot has no entry.
void clsLocation::AppendEntry(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Empty: return;
    case Value::Kind::Boolean: bytes_.push_back(value.ToBoolean() ? kTrueEntry : kFalseEntry); return;
    case Value::Kind::Number: {
      const double number = value.ToNumber();
      bytes_.push_back(kNumberEntry);
      bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
      return;
    }
    case Value::Kind::Text: break;
  }
  std::string text = value.ToText();
  if (text.size() <= kInlineText) {
    bytes_.push_back(kTextEntry);
    AppendLength(bytes_, text.size());
    bytes_ += text;
    return;
  }
  // An empty string can mark a free place because a text gets here with more than 96 bytes. Places
  // are reused and not erased, as erasing one would shift the indexes held by other entries.
  auto free = std::find_if(long_.begin(), long_.end(), [](const std::string& t) { return t.empty(); });
  if (free == long_.end()) free = long_.insert(long_.end(), std::string());
  *free = std::move(text);
  const auto index = static_cast<std::uint16_t>(free - long_.begin());
  bytes_.push_back(kLongTextEntry);
  bytes_.push_back(static_cast<char>(index & 0xFF));
  bytes_.push_back(static_cast<char>(index >> 8));
}

// Writes the new entry at the end of the buffer first, since its size is known just then, and
// afterwards decides where it belongs. Every change of a slot goes through here, which keeps
// entry_, long_ and stale_ in step.
void clsLocation::Store(std::size_t slot, const Value& value) {
  // Must come before the old offset is read, because dropping stale entries moves the live ones.
  if (bytes_.size() + kLargestEntry > kBufferReach) DropStaleEntries();
  const std::uint16_t old = entry_[slot];
  std::size_t oldSize = 0;
  if (old != kNoEntry) {
    oldSize = EntrySize(bytes_, old);
    // Frees the place before the new value is appended, so that a long text replacing another can
    // use it again.
    if (bytes_[old] == kLongTextEntry) long_[LongTextIndex(bytes_, old)].clear();
  }
  const std::size_t end = bytes_.size();
  AppendEntry(value);
  const std::size_t size = bytes_.size() - end;
  // Tested before the size comparison: storing an empty value into an unset slot makes both sizes
  // 0, and there is no old entry to copy over.
  if (size == 0) {
    entry_[slot] = kNoEntry;
  } else if (size == oldSize) {
    // Same size: the new entry takes the old one's place.
    std::memcpy(bytes_.data() + old, bytes_.data() + end, size);
    // Cuts off the copy at the end. Nothing has gone stale on this path, so it returns before the
    // count is raised.
    bytes_.resize(end);
    return;
  } else {
    entry_[slot] = static_cast<std::uint16_t>(end);
  }
  // The old entry's bytes remain in the buffer but no slot points at them now. On a first store
  // this adds 0.
  stale_ += oldSize;
  // The lower limit spares small records frequent rebuilding. With 300 stale bytes a buffer of 500
  // is rebuilt, since 600 > 500, while one of 700 is left alone.
  if (stale_ >= 256 && 2 * stale_ > bytes_.size()) DropStaleEntries();
}

// Copies the live entries into a new buffer in slot order and redirects each slot. Any offset into
// bytes_ taken earlier is invalid afterwards. Long texts stay where they are, because their
// entries carry the index along.
void clsLocation::DropStaleEntries() {
  std::string kept;
  kept.reserve(bytes_.size() - stale_);
  for (std::uint16_t& at : entry_) {
    if (at == kNoEntry) continue;
    // Measured in the old buffer, so this has to happen before the slot's offset is overwritten
    // below.
    const std::size_t size = EntrySize(bytes_, at);
    const auto start = static_cast<std::uint16_t>(kept.size());
    kept.append(bytes_, at, size);
    at = start;
  }
  bytes_ = std::move(kept);
  stale_ = 0;
}

// Conversion is done while the argument for Store is built, so a failing one leaves the old value
// in place. An empty value for a text property is passed on as it is, since turning it into text
// would lose the difference between unset and "".
void clsLocation::Let(LocationField field, const Value& value) {
  const auto slot = static_cast<std::size_t>(field);
  switch (MemberOf(field).kind) {
    case MemberKind::Text: Store(slot, value.IsEmpty() || value.IsText() ? value : Value(value.ToText())); break;
    case MemberKind::Double: Store(slot, Value(value.ToNumber())); break;
    case MemberKind::Int16: Store(slot, Value(value.ToInt16())); break;
    case MemberKind::Check:
    // A LocationField does not map to a grid or a method; these cases complete the switch.
    case MemberKind::Grid:
    case MemberKind::Method: Store(slot, value); break;
  }
}

Value clsLocation::GetCell(LocationGrid grid, int col, int row) const { return ValueAt(CellSlot(grid, col, row)); }

std::string clsLocation::CellText(LocationGrid grid, int col, int row) const {
  return TextAt(CellSlot(grid, col, row));
}

// Unlike Let, this converts nothing: a cell gives back the kind of value that was put in.
void clsLocation::LetCell(LocationGrid grid, int col, int row, const Value& value) {
  Store(CellSlot(grid, col, row), value);
}

void clsLocation::SetName(std::string name) {
  Store(static_cast<std::size_t>(LocationField::Name), Value(std::move(name)));
}

std::optional<PropertySlot> clsLocation::PropertyNamed(std::string_view name) {
  const Member* m = Find(name);
  // Methods must be turned away here, as their slot of -1 would become 255 in the unsigned field.
  if (m == nullptr || m->kind == MemberKind::Method) return std::nullopt;
  return PropertySlot{m->kind == MemberKind::Grid, static_cast<std::uint8_t>(kSlots.slot[PositionOf(*m)])};
}

// The order of the tests separates the two errors: an unknown name or a method raises 438, a grid
// name 450.
LocationField clsLocation::FieldNamed(std::string_view name) {
  const std::optional<PropertySlot> p = PropertyNamed(name);
  if (!p) NoSuchMember();
  if (p->isGrid) throw RuntimeError(kErrWrongArguments);
  return p->field();
}

LocationGrid clsLocation::GridNamed(std::string_view name) {
  const std::optional<PropertySlot> p = PropertyNamed(name);
  if (!p || !p->isGrid) NoSuchMember();
  return p->grid();
}

std::string_view clsLocation::NameOf(LocationField field) { return MemberOf(field).name; }
std::string_view clsLocation::NameOf(LocationGrid grid) { return MemberOf(grid).name; }

// Each call by name costs a hash lookup, so code that loops over many locations does better to
// resolve the name once and use the enumerator.
Value clsLocation::Get(std::string_view name) const { return Get(FieldNamed(name)); }

void clsLocation::Let(std::string_view name, const Value& value) { Let(FieldNamed(name), value); }

Value clsLocation::GetCell(std::string_view grid, int col, int row) const { return GetCell(GridNamed(grid), col, row); }

void clsLocation::LetCell(std::string_view grid, int col, int row, const Value& value) {
  LetCell(GridNamed(grid), col, row, value);
}

bool clsLocation::IsGrid(std::string_view name) const {
  const std::optional<PropertySlot> p = PropertyNamed(name);
  return p && p->isGrid;
}

// On false the two bounds are left untouched, so the caller must look at the result before using
// them.
bool clsLocation::GridBounds(std::string_view grid, int& maxCol, int& maxRow) {
  const std::optional<PropertySlot> p = PropertyNamed(grid);
  if (!p || !p->isGrid) return false;
  maxCol = MemberOf(p->grid()).maxCol;
  maxRow = MemberOf(p->grid()).maxRow;
  return true;
}

const std::vector<std::string>& clsLocation::MemberNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    out.reserve(kMembers.size());
    for (const Member& m : kMembers) out.emplace_back(m.name);
    return out;
  }();
  return names;
}

// The zeros are the text "0", not numbers. The two loops meet in cell (9, 10), so 16 different
// cells are written; the totals row's columns 0 and 1 and the totals column's rows 0 and 1 keep
// their values.
void clsLocation::setGrdOriginalCostZeros() {
  const Value zero("0");
  for (int c = 2; c <= 9; ++c) LetCell(LocationGrid::grdOriginalCost, c, 10, zero);
  for (int r = 2; r <= 10; ++r) LetCell(LocationGrid::grdOriginalCost, 9, r, zero);
  Let(LocationField::txtTotalCostToolsMachineryEquipment, zero);
  Let(LocationField::txtTotalVehiclesWithInterchangeableRegistration, zero);
}

void clsLocation::setGrdOtherPersonalPropertyNewZeros() {
  const Value zero("0");
  for (int c = 2; c <= 9; ++c) LetCell(LocationGrid::grdOtherPersonalPropertyNew, c, 10, zero);
  for (int r = 2; r <= 10; ++r) LetCell(LocationGrid::grdOtherPersonalPropertyNew, 9, r, zero);
}

// Index 1 is items_[0]; the test also rejects every index while the collection is empty.
clsLocation& Locations::operator()(int index1Based) {
  if (index1Based < 1 || index1Based > Count()) throw RuntimeError(platform::kErrSubscript);
  return *items_[static_cast<std::size_t>(index1Based - 1)];
}

const clsLocation& Locations::operator()(int index1Based) const {
  if (index1Based < 1 || index1Based > Count()) throw RuntimeError(platform::kErrSubscript);
  return *items_[static_cast<std::size_t>(index1Based - 1)];
}

clsLocation& Locations::Add() { return Add(clsLocation()); }

// Growing the vector moves the pointers, not the records, so references returned earlier remain
// valid.
clsLocation& Locations::Add(clsLocation location) {
  items_.push_back(std::make_unique<clsLocation>(std::move(location)));
  return *items_.back();
}

// The range test must precede the erase, which is undefined for a position outside the vector. An
// index held elsewhere may need adjusting: after removing item 2, the former item 3 is item 2.
void Locations::Remove(int index1Based) {
  if (index1Based < 1 || index1Based > Count()) throw RuntimeError(platform::kErrInvalidCall);
  items_.erase(items_.begin() + (index1Based - 1));
}

// Clearing ends the life of every record, so references to the old locations must not be used
// after this call.
void ResetToOriginalLocation(Program& program) {
  program.Return().locations().Clear();
  clsLocation location;
  location.setGrdOriginalCostZeros();
  location.setGrdOtherPersonalPropertyNewZeros();
  location.SetName("Original Location");
  program.Return().locations().Add(std::move(location));
  // Set after Add, so that location 1 exists by the time it becomes the shown one.
  program.Return().SetShownLocationIndex(1);
  program.Return().LocationMenuCount = 1;
  program.MainWindow().SetLocationMenuEntry(1, "Original Location", true);
}

}  // namespace varno
