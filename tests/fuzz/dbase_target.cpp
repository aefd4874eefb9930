// The dBASE reader's fuzz target. The older product's tables come from a folder the user picks, so
// their bytes may be anything: each input is read as a table, and a table that is read is walked
// record by record as the conversion walks it (the list, the look-up, the fields by name and by
// position, the helpers that take them). A refusal must be the table error with a message that
// names the table; anything else breaks the check.
//
// Then the input goes where the conversion window takes it: as the company table of a database
// (beside a property-location table of two companies) and as its property-location table (beside a
// company table of two), opened by the window of a started program. A database the window opens
// fills the company list with as many companies as the table has, up to what a list holds, in the
// list's order; the first and the last company are looked up and the last one converted into the
// pages. A database the window refuses leaves the one it had.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/answering_dialogs.h"
#include "fuzz/fuzz_target.h"
#include "platform/ui/lists.h"
#include "superseded/conversion_windows.h"
#include "superseded/dbase_record_set.h"
#include "superseded/zelt_conversion.h"
#include "superseded/zelt_fixture.h"
#include "support/test_program.h"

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

namespace fs = std::filesystem;

constexpr char kName[] = "FUZZ.DBF";
constexpr int kWalkedRecords = 8;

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

// The input as a table on its own: every record walked, a sum and a look-up.
void CheckRecordSet(std::string_view bytes) {
  superseded::RecordSet set;
  try {
    set = superseded::RecordSet::FromBytes(bytes, kName);
  } catch (const platform::RuntimeError& e) {
    if (e.number != superseded::kErrDatabaseFormat) FuzzFailure("a refusal with another error", e.description);
    if (e.description.find(kName) == std::string::npos) FuzzFailure("a refusal that does not name the table");
    return;
  }
  // Every record goes through the same reading, so the first records and the last are walked: a
  // table of thousands of records would otherwise cost the fuzzer a hundred inputs' time.
  for (int r = 0; r < set.RecordCount(); ++r) {
    if (r == kWalkedRecords) r = set.RecordCount() - 1;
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

// The started program, a folder for the database and the two companion tables.
struct Run {
  testing::TestProgram edition;
  AnsweringDialogs dialogs;
  testing::TempFolder folder;
  std::string companies, locations;  // the companion tables' bytes
  Run() {
    edition.Start();
    edition->ui().SetDialogService(&dialogs);
    const fs::path company = folder.Path() / zelttest::CompanyFile();
    const fs::path location = folder.Path() / zelttest::LocationFile();
    zelttest::WriteDatabase(folder.Path(), {zelttest::HarborCompany(), zelttest::BirchCompany()},
                            {zelttest::HarborLocation(), zelttest::BirchLocation()});
    companies = Read(company);
    locations = Read(location);
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder.Path() / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<long>(bytes.size()));
  }
};

void LookUpAndConvert(superseded::frmSelectConversion& window, int entry, bool convert) {
  window.List1.SetListIndex(entry);  // the look-up runs on the selection's Click
  if (convert) window.Command1_Click();
}

// The database with the input as one of its tables, opened by the conversion window.
void CheckConversionWindow(Run& run, std::string_view bytes, bool asCompanies) {
  run.Write(zelttest::CompanyFile(), asCompanies ? bytes : std::string_view(run.companies));
  run.Write(zelttest::LocationFile(), asCompanies ? std::string_view(run.locations) : bytes);
  Program& program = run.edition.program();
  auto& window = superseded::frmSelectConversion::Of(program);
  const auto shown = [&] {
    const int count = window.Database() ? window.Database()->selection.RecordCount() : -1;
    return std::to_string(count) + "|" + std::to_string(window.List1.ListCount()) + "|" +
           (window.List1.ListCount() > 0 ? window.List1.List(0) : "");
  };
  const std::string before = shown();
  if (!window.OpenDatabase(run.folder.Str())) {
    if (shown() != before) FuzzFailure("a refused database changed the window", before + " / " + shown());
    return;
  }
  const int companies = window.Database()->selection.RecordCount();
  const int listed = window.List1.ListCount();
  if (listed != std::min(companies, platform::ui::kMaxListEntries)) FuzzFailure("the list lost companies");
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  for (int i = 1; i < listed; ++i) {
    const std::string a = window.List1.List(i - 1);
    const std::string b = window.List1.List(i);
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                     [&](char x, char y) { return lower(x) < lower(y); })) {
      FuzzFailure("the list is out of order", std::string(a).append(" / ").append(b));
    }
  }
  if (listed == 0) return;
  LookUpAndConvert(window, 0, false);
  LookUpAndConvert(window, listed - 1, true);
  // The pages keep what the conversion wrote: the next one writes over the same fields.
  program.ui().CollectUnloaded();
}

void CheckInput(std::string_view bytes) {
  CheckRecordSet(bytes);
  // Started at the first input and kept: the fuzzer never says which input is the last.
  static Run* run = new Run();
  CheckConversionWindow(*run, bytes, true);
  CheckConversionWindow(*run, bytes, false);
}

}  // namespace

}  // namespace varno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varno::fuzz::CheckInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
