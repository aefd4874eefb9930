// The dBASE reader's fuzz target. The older product's tables come from a folder the user picks, so
// their bytes may be anything: each input is read as a table, and a table that is read is walked
// record by record as the conversion walks it (the list, the look-up, the fields by name and by
// position, the helpers that take them). A refusal must be the table error with a message that
// names the table; anything else breaks the check.
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "superseded/dbase_record_set.h"
#include "superseded/zelt_conversion.h"

namespace varno::fuzz {

const std::string_view kTokens[] = {
    "\x03",
    "\x83",
    "\x0D",
    "\x1A",
    "*",
    " ",
    "CODE",
    "Bus_Type",
    "cinv_c_d",
    "C",
    "N",
    "D",
    "L",
    "F",
    "M",
    "19961231",
    "-1.5e308",
    "T",
    "?",
    "\xFF\xFF\xFF\x7F",
    std::string_view("\0\0\0\0", 4),
};
const std::size_t kTokenCount = std::size(kTokens);

namespace {

constexpr char kName[] = "FUZZ.DBF";

// A name the conversion could write into a look-up: letters, digits and "_".
bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

void WalkRecord(const superseded::RecordSet& set) {
  for (int f = 0; f < set.FieldCount(); ++f) {
    const platform::Value value = superseded::ChkNullText(set.Field(f));
    superseded::YesNoFromLetter(value);
    superseded::BusinessTypeText(value);
    superseded::OpeningDateAfter(value);
    if (PlainName(set.FieldName(f))) set.Field(set.FieldName(f));
  }
}

void CheckInput(std::string_view bytes) {
  superseded::RecordSet set;
  try {
    set = superseded::RecordSet::FromBytes(bytes, kName);
  } catch (const platform::RuntimeError& e) {
    if (e.number != superseded::kErrDatabaseFormat) FuzzFailure("a refusal with another error", e.description);
    if (e.description.find(kName) == std::string::npos) FuzzFailure("a refusal that does not name the table");
    return;
  }
  for (int r = 0; r < set.RecordCount(); ++r) {
    set.Move(r);
    WalkRecord(set);
  }
  if (set.FieldCount() < 38) return;
  // The sum of six amounts and a look-up by the first field, as the conversion makes them.
  superseded::SumRecordFields(set, 0, 1, 35, 36, 37, static_cast<std::int16_t>(set.FieldCount() - 1));
  if (!PlainName(set.FieldName(0))) return;
  set.FindFirst(set.FieldName(0) + " = 'A100' ");
  if (set.NoMatch() != (set.CurrentRecord() < 0)) FuzzFailure("a look-up without a match left a record");
}

}  // namespace

}  // namespace varno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varno::fuzz::CheckInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
