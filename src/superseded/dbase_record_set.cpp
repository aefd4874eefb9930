#include "superseded/dbase_record_set.h"

#include <shapefil.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/basic/cp1252.h"
#include "platform/basic/guarded_read.h"
#include "platform/basic/runtime.h"

namespace varno::superseded {

namespace {

// ---- shapelib's file hooks over bytes in memory ----
//
// shapelib opens a table by name through its hooks; the name carries the address of the bytes, so
// that no state outside the call is needed. Only the table itself opens; its code-page companion
// file reads as missing.

constexpr char kMemoryPrefix[] = "varno-dbase-";

struct MemoryFile {
  std::string_view bytes;
  std::size_t position = 0;
};

SAFile OpenMemory(const char* filename, const char* access) {
  const std::string_view name(filename);
  const std::string_view prefix(kMemoryPrefix);
  if (std::strchr(access, 'w') != nullptr || std::strchr(access, '+') != nullptr) return nullptr;
  if (name.size() < prefix.size() + 4 || name.substr(0, prefix.size()) != prefix) return nullptr;
  if (name.substr(name.size() - 4) != ".dbf") return nullptr;
  const std::string address(name.substr(prefix.size(), name.size() - prefix.size() - 4));
  void* at = nullptr;
  if (std::sscanf(address.c_str(), "%p", &at) != 1 || at == nullptr) return nullptr;
  const auto* bytes = static_cast<const std::string_view*>(at);
  return reinterpret_cast<SAFile>(new MemoryFile{*bytes, 0});
}

MemoryFile& Memory(SAFile file) { return *reinterpret_cast<MemoryFile*>(file); }

SAOffset ReadMemory(void* out, SAOffset size, SAOffset count, SAFile file) {
  MemoryFile& m = Memory(file);
  if (size == 0 || m.position >= m.bytes.size()) return 0;
  const SAOffset whole = std::min<SAOffset>(count, (m.bytes.size() - m.position) / size);
  std::memcpy(out, m.bytes.data() + m.position, whole * size);
  m.position += whole * size;
  return whole;
}

SAOffset WriteMemory(void*, SAOffset, SAOffset, SAFile) { return 0; }

SAOffset SeekMemory(SAFile file, SAOffset offset, int whence) {
  MemoryFile& m = Memory(file);
  SAOffset base = 0;
  if (whence == SEEK_CUR) base = m.position;
  if (whence == SEEK_END) base = m.bytes.size();
  m.position = static_cast<std::size_t>(base + offset);
  return 0;
}

SAOffset TellMemory(SAFile file) { return Memory(file).position; }
int FlushMemory(SAFile) { return 0; }
int CloseMemory(SAFile file) {
  delete &Memory(file);
  return 0;
}
int RemoveMemory(const char*) { return -1; }
void IgnoreMessage(const char*) {}
double ReadNumber(const char* text) { return std::strtod(text, nullptr); }

SAHooks MemoryHooks() {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.FOpen = OpenMemory;
  hooks.FRead = ReadMemory;
  hooks.FWrite = WriteMemory;
  hooks.FSeek = SeekMemory;
  hooks.FTell = TellMemory;
  hooks.FFlush = FlushMemory;
  hooks.FClose = CloseMemory;
  hooks.Remove = RemoveMemory;
  hooks.Error = IgnoreMessage;
  hooks.Atof = ReadNumber;
  return hooks;
}

struct CloseTable {
  void operator()(DBFHandle handle) const { DBFClose(handle); }
};
using TableHandle = std::unique_ptr<DBFInfo, CloseTable>;

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
  throw platform::RuntimeError(kErrDatabaseFormat, "The dBASE table " + name + " cannot be read: " + why + ".");
}

// The table's fields lie inside its record, and its records inside the file.
void CheckLayout(const DBFInfo& t, std::size_t fileSize, const std::string& name) {
  if (t.nRecords < 0 || t.nFields <= 0) Refuse(name, "it has no fields");
  for (int f = 0; f < t.nFields; ++f) {
    if (t.panFieldOffset[f] < 1 || t.panFieldSize[f] < 1 || t.panFieldOffset[f] + t.panFieldSize[f] > t.nRecordLength)
      Refuse(name, "its field " + std::to_string(f) + " lies outside the record");
  }
  const std::uint64_t end = static_cast<std::uint64_t>(t.nHeaderLength) +
                            static_cast<std::uint64_t>(t.nRecordLength) * static_cast<std::uint64_t>(t.nRecords);
  if (end > fileSize) Refuse(name, "its header promises more records than the file holds");
}

std::optional<double> NumberOf(const std::string& text) {
  const std::string trimmed = platform::vb::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double n = std::strtod(trimmed.c_str(), &end);
  if (end != trimmed.c_str() + trimmed.size() || errno != 0) return std::nullopt;
  return n;
}

// "YYYYMMDD" as "MM/DD/YYYY" when it is a real date.
FieldValue DateOf(const std::string& raw) {
  const std::string t = platform::vb::Trim(raw);
  if (t.size() != 8 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const std::string text = t.substr(4, 2) + "/" + t.substr(6, 2) + "/" + t.substr(0, 4);
  if (!platform::vb::IsDate(text)) return std::nullopt;
  return platform::Value(text);
}

FieldValue LogicalOf(const std::string& raw) {
  const std::string t = platform::vb::Trim(raw);
  if (t.empty()) return std::nullopt;
  if (std::strchr("TtYy", t[0]) != nullptr) return platform::Value(true);
  if (std::strchr("FfNn", t[0]) != nullptr) return platform::Value(false);
  return std::nullopt;
}

FieldValue ValueOf(char type, const std::string& raw) {
  switch (type) {
    case 'N':
    case 'F':
      if (std::optional<double> n = NumberOf(raw)) return platform::Value(*n);
      return std::nullopt;
    case 'D': return DateOf(raw);
    case 'L': return LogicalOf(raw);
    case 'M': return std::nullopt;  // memo texts live in a file of their own, which is not read
    default: {
      const std::string text = platform::vb::RTrim(platform::Cp1252ToUtf8(raw));
      if (text.empty()) return std::nullopt;
      return platform::Value(text);
    }
  }
}

// A text as it is compared without regard to case or trailing blanks.
std::string TextKey(std::string_view text) { return platform::vb::UCase(platform::vb::RTrim(text)); }

bool SameText(std::string_view a, std::string_view b) { return TextKey(a) == TextKey(b); }

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view TrimmedRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// Records are counted in blocks of this many, so that a position among the records not marked
// deleted is found without a list of them.
constexpr int kBlock = 4096;

}  // namespace

// The table's bytes, shapelib's handle over them, the fields' names and a count of the records not
// marked deleted per block of the table. The bytes are the table's only large part.
struct RecordSet::Table {
  std::string name;
  std::string bytes;
  std::string_view view;  // what shapelib's hooks read; its address goes into the name they open
  TableHandle handle;
  std::vector<std::string> names;
  // Each field's place by its name's key (the first field of a name that comes twice): a record's
  // fields are looked up by name for every record, so the look-up must not walk the names.
  std::unordered_map<std::string, int> placeByKey;
  int records = 0;  // in the table, deleted ones included
  // The records not marked deleted before each block, and in all.
  std::vector<int> liveBefore;
  int live = 0;

  std::size_t headerLength = 0, recordLength = 0;

  bool Deleted(int record) const {
    return bytes[headerLength + static_cast<std::size_t>(record) * recordLength] == '*';
  }

  void CountLiveRecords() {
    liveBefore.reserve(static_cast<std::size_t>(records) / kBlock + 1);
    for (int r = 0; r < records; ++r) {
      if (r % kBlock == 0) liveBefore.push_back(live);
      if (!Deleted(r)) ++live;
    }
  }

  // The place in the table of the record at a position among those not marked deleted.
  int RecordAt(int position) const {
    const auto block = std::upper_bound(liveBefore.begin(), liveBefore.end(), position) - liveBefore.begin() - 1;
    int seen = liveBefore[static_cast<std::size_t>(block)];
    for (int r = static_cast<int>(block) * kBlock; r < records; ++r) {
      if (Deleted(r)) continue;
      if (seen == position) return r;
      ++seen;
    }
    return -1;
  }

  // The next record not marked deleted after `record`; -1 when there is none.
  int NextRecord(int record) const {
    for (int r = record + 1; r < records; ++r) {
      if (!Deleted(r)) return r;
    }
    return -1;
  }

  const char* Raw(int record, int field) const {
    const char* raw = DBFReadStringAttribute(handle.get(), record, field);
    if (raw == nullptr) Refuse(name, "its record " + std::to_string(record + 1) + " cannot be read");
    return raw;
  }

  FieldValue Read(int record, int field) const {
    return ValueOf(DBFGetNativeFieldType(handle.get(), field), Raw(record, field));
  }

  // Whether a record's field equals the text looked for (without regard to case or trailing
  // blanks). A look-up reads every record, so a text field of plain ASCII looked for by an ASCII
  // text, the common case, is compared as shapelib reads it, without making a value of it; anything
  // else goes through its value.
  bool Matches(int record, int field, std::string_view wanted, bool plainText) const {
    if (plainText) {
      const std::string_view raw = Raw(record, field);
      if (IsAscii(raw)) {
        const std::string_view text = TrimmedRight(raw);
        return !text.empty() && EqualNoCase(text, TrimmedRight(wanted));
      }
    }
    const FieldValue value = Read(record, field);
    return value && SameText(value->ToText(), wanted);
  }
};

RecordSet RecordSet::Open(const std::filesystem::path& file) {
  return FromOwnedBytes(platform::ReadGuardedFile(file, {"dBASE table", kLargestDbaseTable}), file.string());
}

RecordSet RecordSet::FromBytes(std::string_view bytes, const std::string& name) {
  if (bytes.size() > kLargestDbaseTable) Refuse(name, "it is too large to be a table");
  return FromOwnedBytes(std::string(bytes), name);
}

RecordSet RecordSet::FromOwnedBytes(std::string bytes, const std::string& name) {
  if (bytes.size() > kLargestDbaseTable) Refuse(name, "it is too large to be a table");
  auto table = std::make_shared<Table>();
  table->name = name;
  table->bytes = std::move(bytes);
  table->view = table->bytes;
  char address[2 * sizeof(void*) + 3];  // "0x" and the digits, as %p writes and reads a pointer
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(&table->view));
  SAHooks hooks = MemoryHooks();
  table->handle.reset(DBFOpenLL((std::string(kMemoryPrefix) + address).c_str(), "rb", &hooks));
  if (!table->handle) Refuse(name, "it is not a dBASE table");
  CheckLayout(*table->handle, table->bytes.size(), name);
  table->records = table->handle->nRecords;
  table->headerLength = static_cast<std::size_t>(table->handle->nHeaderLength);
  table->recordLength = static_cast<std::size_t>(table->handle->nRecordLength);
  for (int f = 0; f < table->handle->nFields; ++f) {
    char fieldName[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(table->handle.get(), f, fieldName, nullptr, nullptr);
    table->names.push_back(platform::Cp1252ToUtf8(fieldName));
    table->placeByKey.emplace(TextKey(table->names.back()), f);
  }
  table->CountLiveRecords();
  RecordSet set;
  set.table_ = std::move(table);
  if (set.RecordCount() > 0) set.Move(0);
  return set;
}

int RecordSet::FieldCount() const { return table_ ? static_cast<int>(table_->names.size()) : 0; }

int RecordSet::RecordCount() const { return table_ ? table_->live : 0; }

const std::string& RecordSet::FieldName(int index) const {
  if (index < 0 || index >= FieldCount()) throw platform::RuntimeError(kErrItemNotFound);
  return table_->names[static_cast<std::size_t>(index)];
}

bool RecordSet::HasField(std::string_view name) const { return table_ && table_->placeByKey.count(TextKey(name)) > 0; }

int RecordSet::IndexOf(std::string_view name) const {
  if (table_) {
    const auto place = table_->placeByKey.find(TextKey(name));
    if (place != table_->placeByKey.end()) return place->second;
  }
  throw platform::RuntimeError(kErrItemNotFound, "The table has no field " + std::string(name) + ".");
}

// The criteria the conversion writes: a field name, "=", and a text in single quotes.
void RecordSet::FindFirst(std::string_view criteria) {
  const std::size_t equals = criteria.find('=');
  const std::size_t open = criteria.find('\'');
  const std::size_t close = criteria.rfind('\'');
  if (equals == std::string_view::npos || open == std::string_view::npos || open < equals || close == open ||
      !platform::vb::Trim(criteria.substr(equals + 1, open - equals - 1)).empty() ||
      !platform::vb::Trim(criteria.substr(close + 1)).empty()) {
    throw platform::RuntimeError(kErrCriteriaSyntax,
                                 "The search text " + std::string(criteria) + " is not understood.");
  }
  const int field = IndexOf(platform::vb::Trim(criteria.substr(0, equals)));
  const std::string_view wanted = criteria.substr(open + 1, close - open - 1);
  const bool plainText = DBFGetNativeFieldType(table_->handle.get(), field) == 'C' && IsAscii(wanted);
  int position = 0;
  for (int r = table_->NextRecord(-1); r >= 0; r = table_->NextRecord(r), ++position) {
    if (table_->Matches(r, field, wanted, plainText)) {
      current_ = position;
      currentInTable_ = r;
      noMatch_ = false;
      return;
    }
  }
  noMatch_ = true;
  current_ = -1;
  currentInTable_ = -1;
}

// A walk from one record to the next reads on from the current one; any other move counts its way
// from the nearest block.
void RecordSet::Move(int record) {
  if (record < 0 || record >= RecordCount()) throw platform::RuntimeError(platform::kErrInvalidCall);
  if (record == current_) return;
  currentInTable_ = record == current_ + 1 && currentInTable_ >= 0 ? table_->NextRecord(currentInTable_)
                                                                   : table_->RecordAt(record);
  current_ = record;
}

FieldValue RecordSet::Field(std::string_view name) const { return Field(IndexOf(name)); }

FieldValue RecordSet::Field(int index) const {
  if (index < 0 || index >= FieldCount()) throw platform::RuntimeError(kErrItemNotFound);
  if (currentInTable_ < 0) return std::nullopt;
  return table_->Read(currentInTable_, index);
}

}  // namespace varno::superseded
