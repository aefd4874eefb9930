/*
 * Opens the older database and copies one company's amounts, texts and dates into the page windows
 * of the open return. OpenZeltDatabase finds and checks both tables and bundles them with the
 * descrambling table, and FillPage2FromOldRecord reads that bundle and picks the windows by
 * edition. Nothing here moves a record set, so the caller must have both standing on the wanted
 * company before the filling starts. Checking all fields on opening matters because the filling
 * writes straight into the windows and undoes nothing if it fails halfway.
 */
#include "superseded/zelt_conversion.h"

#include <array>
#include <cctype>
#include <iterator>
#include <vector>

#include "corporate/windows/frmPage2.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "platform/basic/guarded_read.h"
#include "platform/basic/runtime.h"
#include "platform/basic/utf8.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::superseded {

using platform::Value;

namespace {

// The order is the code: code n is the entry at index n - 1, so 7 gives "Domestic Limited
// Liability Co.". Moving an entry changes what stored codes mean.
constexpr std::array<const char*, 12> kBusinessTypes = {"Domestic Stock",
                                                        "Foreign Stock",
                                                        "Domestic Non-Stock",
                                                        "Foreign Non-Stock",
                                                        "Foreign Insurance",
                                                        "Foreign Interstate",
                                                        "Domestic Limited Liability Co.",
                                                        "Foreign Limited Liability Co.",
                                                        "Domestic Limited Partnership",
                                                        "Foreign Limited Partnership",
                                                        "Domestic Limited Liability Partnership",
                                                        "Foreign Limited Liability Partnership"};

// The first field of the original-cost amounts (by position) and the grid's columns and year rows.
constexpr int kFirstCostField = 36;
constexpr int kFirstCostColumn = 2;
constexpr int kLastCostColumn = 8;
constexpr int kFirstYearRow = 2;
constexpr int kLastYearRow = 8;

// The last of the original-cost amounts: 8 fields for each of the 7 columns from the first.
constexpr int kLastCostField = kFirstCostField + 8 * (kLastCostColumn - kFirstCostColumn + 1) - 1;

// The fields the page filler reads by name: the individual edition's vehicle counts of the company,
// and the property location's.
constexpr const char* kVehicleFields[] = {"veh_yr_1", "veh_yr_2", "veh_yr_3", "veh_yr_4"};
// CODE serves the search for a company; the others are what FillLocation and FillInventory read. A
// field newly read there belongs here too, so that its absence shows on opening and not in the
// middle of filling.
constexpr const char* kLocationFields[] = {"CODE", "prop_loc", "loc_zip",  "County",   "town_limit",
                                           "town", "cinv_c_d", "cinv_c_a", "minv_c_d", "minv_c_a"};

// A table that lacks a field the conversion reads is refused when it is opened, naming the fields
// it lacks, so that no company is listed or converted from half a table. `positions`: how many
// fields the table needs for those read by position.
void CheckFields(const RecordSet& set, const std::filesystem::path& file, const std::vector<std::string>& names,
                 int positions) {
  // All the missing names are gathered before the throw, so one message reports them together:
  // without County and town it says "has no fields County, town."
  std::string missing;
  int count = 0;
  for (const std::string& name : names) {
    if (set.HasField(name)) continue;
    missing += (count++ == 0 ? "" : ", ") + name;
  }
  if (count > 0) {
    throw MissingFieldsError(kErrItemNotFound,
                             "The table " + file.string() + " has no field" + (count > 1 ? "s " : " ") + missing + ".");
  }
  if (set.FieldCount() < positions) {
    throw MissingFieldsError(kErrItemNotFound, "The table " + file.string() + " has " +
                                                   std::to_string(set.FieldCount()) + " fields; the original " +
                                                   "cost amounts need " + std::to_string(positions) + ".");
  }
}

constexpr platform::FileKind kDescrambleTableKind{"descrambling table", std::uintmax_t{64} * 1024};

// Null and non-numeric fields both give nothing, which keeps "no amount" apart from a stored 0.
// The sums of two fields depend on that difference.
std::optional<double> NumberIn(const FieldValue& field) {
  if (!field || !field->IsNumber()) return std::nullopt;
  return field->ToNumber();
}

// The first line of a table file and the rest, without line ends.
std::pair<std::string_view, std::string_view> TwoLines(std::string_view text) {
  // The results are views into `text`, which must outlive them. "\r\n" counts as one line end;
  // otherwise the second line would come out empty. "ab\r\ncd\r\n" gives "ab" and "cd", and
  // whatever follows the second line is ignored.
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return {text, {}};
  std::size_t next = end + 1;
  if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
  std::string_view second = text.substr(next);
  second = second.substr(0, second.find_first_of("\r\n"));
  return {text.substr(0, end), second};
}

// A file of the folder by its name without regard to case; the exact name first.
std::filesystem::path FindTable(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path exact = folder / name;
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  // A folder that cannot be opened yields no entries here, so it ends in the same "holds no" error
  // as a folder without the table.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (platform::vb::UCase(entry.path().filename().string()) == platform::vb::UCase(name)) return entry.path();
  }
  throw platform::RuntimeError(platform::kErrFileNotFound, "The folder " + folder.string() + " holds no " + name + ".");
}

// The text of a field through ChkNullText and Decript.
std::string PlainText(const ZeltDatabase& db, const RecordSet& set, const char* field) {
  // Null becomes the empty text first, because Decript takes a value and not a field. A number
  // passes through Decript unchanged and is then written as text.
  return db.table.Decript(ChkNullText(set.Field(field))).ToText();
}

template <class Page>
void FillLocation(Page& page, const ZeltDatabase& db) {
  const RecordSet& loc = db.selection4abc;
  page.txtStreetNumberName.SetText(PlainText(db, loc, "prop_loc"));
  page.txtZipCode.SetText(PlainText(db, loc, "loc_zip"));
  page.cboCounty.SetText(PlainText(db, loc, "County"));
  page.cboYesNoInsideIncorpTown.SetText(YesNoFromLetter(ChkNullText(loc.Field("town_limit"))).ToText());
  page.cboIncorpTown.SetText(PlainText(db, loc, "town"));
}

// A cell takes an amount, or is emptied when there is none or it is 0.
void PutAmount(platform::ui::Grid& grid, int col, int row, std::optional<double> amount) {
  if (amount && *amount != 0) {
    grid.SetValue(col, row, *amount);
    // The cell is read back after writing: an amount that the grid itself turns into 0 is emptied
    // as well.
    if (grid.GetValue(col, row) != 0) return;
  }
  grid.SetText(col, row, "");
}

// Eight fields per column: the year rows 2 to 8, then an older year that row 8 takes with the
// seventh.
template <class Page>
void FillOriginalCost(Page& page, const RecordSet& selection) {
  // `k` runs through the fields without a gap, eight to a column. Column 2 takes fields 36 to 43,
  // column 3 starts at 44, and column 8 ends at 91. Changing the number of rows or columns shifts
  // every later amount unless the field constants follow.
  platform::ui::Grid& grid = page.grdOriginalCost;
  int k = kFirstCostField;
  for (int col = kFirstCostColumn; col <= kLastCostColumn; ++col) {
    for (int row = kFirstYearRow; row <= kLastYearRow; ++row) {
      PutAmount(grid, col, row, NumberIn(selection.Field(k)));
      ++k;
      if (col == kLastCostColumn) page.grdOriginalCost_Change(kLastCostColumn, row);
    }
    // Here `k` stands on the eighth field. For column 2 that is 43, so row 8, which the loop
    // filled from field 42, is overwritten with the sum of 42 and 43. If either is missing, the
    // cell is emptied even though the other holds an amount.
    const std::optional<double> recent = NumberIn(selection.Field(k - 1));
    const std::optional<double> older = NumberIn(selection.Field(k));
    PutAmount(grid, col, kLastYearRow, recent && older ? std::optional<double>(*recent + *older) : std::nullopt);
    ++k;
  }
  // PutAmount judges by the value, this pass by the text shown, so no cell is left displaying "0".
  for (int col = kFirstCostColumn; col <= kLastCostColumn; ++col) {
    for (int row = kFirstYearRow; row <= kLastYearRow; ++row) {
      if (grid.GetText(col, row) == "0") grid.SetText(col, row, "");
    }
  }
  // Row 8 of the last column got its sum after its handler had run, and the pass above may have
  // emptied cells, so the handler runs once more for each row.
  for (int row = 1; row <= kLastYearRow; ++row) page.grdOriginalCost_Change(kLastCostColumn, row);
}

// The B-G description points to the B-G note when the note holds text.
template <class Page>
void FillBGDescription(Program& program, Page& page) {
  std::string note;
  // A note window that cannot be reached counts as an empty note and does not stop the conversion.
  // The window is found by name, which lets one template serve both editions.
  platform::RunIgnoringErrors([&] {
    auto& window = program.Windows().WindowAs<platform::ui::Form>("frmNoteBGPropertyDescription");
    if (auto* box = window.FindChild<platform::ui::TextBox>("txtNoteBGPropertyDescription")) note = box->Text();
  });
  page.txtDescribeBGProp1.SetText(note.empty() ? "" : "See Attached B-G Property Supporting Documentation.");
  page.txtDescribeBGProp2.SetText("");
  page.txtDescribeBGProp3.SetText("");
  for (auto* box : {&page.txtDescribeBGProp1, &page.txtDescribeBGProp2, &page.txtDescribeBGProp3})
    box->SetEnabled(false);
}

// An inventory's opening date from its closing date, and its amount (0 leaves the box empty).
void FillInventory(const RecordSet& loc, const char* dateField, const char* amountField,
                   platform::ui::MaskEdBox& dateBox, platform::ui::MaskEdBox& amountBox) {
  // Without a valid closing date the date box keeps what it held, whereas the amount box below is
  // rewritten in any case.
  if (std::optional<std::string> opening = OpeningDateAfter(ChkNullText(loc.Field(dateField))))
    dateBox.SetText(*opening);
  const std::optional<double> amount = NumberIn(loc.Field(amountField));
  amountBox.SetText(amount ? Value(*amount).ToText() : "");
  if (amount && *amount == 0) amountBox.SetText("");
}

// Both editions' page 2 carry the fields by the same names.
template <class Page>
void FillPages(Program& program, Page& page, const ZeltDatabase& database) {
  FillLocation(page, database);
  FillOriginalCost(page, database.selection);
  if (program.Windows().IsWindowLoaded("frm97Changes")) program.Windows().UnloadWindow("frm97Changes");
  FillBGDescription(program, page);
  FillInventory(database.selection4abc, "cinv_c_d", "cinv_c_a", page.mskOpeningDate, page.mskPage2Amount1);
  FillInventory(database.selection4abc, "minv_c_d", "minv_c_a", page.mskOpeningDateManuf, page.mskPage2Amount1Manuf);
}

// The individual edition's vehicle counts by year.
void FillVehicles(platform::ui::Grid& vehicles, const RecordSet& selection) {
  // The two oldest counts share the cell in column 4, row 2: 2 and 3 give 5. As with the costs,
  // the cell is emptied when either count is missing.
  const std::optional<double> third = NumberIn(selection.Field("veh_yr_3"));
  const std::optional<double> fourth = NumberIn(selection.Field("veh_yr_4"));
  PutAmount(vehicles, 2, 2, NumberIn(selection.Field("veh_yr_1")));
  PutAmount(vehicles, 4, 1, NumberIn(selection.Field("veh_yr_2")));
  PutAmount(vehicles, 4, 2, third && fourth ? std::optional<double>(*third + *fourth) : std::nullopt);
}

}  // namespace

Value ChkNullText(const FieldValue& field) { return field ? *field : Value(""); }

Value YesNoFromLetter(const Value& value) {
  // The text must be exactly one letter: "Yes" or "Y " gives the empty text.
  const std::string text = value.ToText();
  if (text == "Y" || text == "y") return Value("Yes");
  if (text == "N" || text == "n") return Value("No");
  return Value("");
}

std::optional<std::string> BusinessTypeText(const Value& code) {
  const std::string text = platform::vb::Trim(code.ToText());
  if (text.empty()) return std::string(" ");
  if (!platform::vb::IsNumeric(text)) return std::nullopt;
  // Numbers and numeric texts are compared alike, so 7 and " 7 " both find index 6. The IsNumeric
  // test above keeps other texts from the conversion. 2.5 or 13 equals no position and ends in
  // nothing.
  const double n = code.IsNumber() ? code.ToNumber() : Value(text).ToNumber();
  for (std::size_t i = 0; i < kBusinessTypes.size(); ++i) {
    if (n == static_cast<double>(i + 1)) return std::string(kBusinessTypes[i]);
  }
  return std::nullopt;
}

std::string SumRecordFields(const RecordSet& selection, std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d,
                            std::int16_t e, std::int16_t f) {
  double sum = 0;
  // A position passed twice is added twice. Fields of 100, Null, 50, 0, a text and 25 sum to 175.
  for (std::int16_t position : {a, b, c, d, e, f}) sum += NumberIn(selection.Field(position)).value_or(0);
  return Value(sum).ToText();
}

DescrambleTable DescrambleTable::FromText(std::string_view text, const std::string& name) {
  const auto [storedLine, plainLine] = TwoLines(text);
  // Lengths are compared in characters, not bytes, so an accented letter in one line may face a
  // plain one in the other. Two empty lines are refused too, so a table built here is never empty.
  const std::u32string stored = platform::Utf8ToCodePoints(storedLine);
  const std::u32string plain = platform::Utf8ToCodePoints(plainLine);
  if (stored.size() != plain.size() || stored.empty()) {
    throw platform::RuntimeError(kErrDatabaseFormat, "The descrambling table " + name +
                                                         " is damaged: it needs two lines of the same length.");
  }
  DescrambleTable table;
  // If a stored character occurs twice in the first line, its first pairing stands, since emplace
  // does not overwrite: "aab" over "xyz" maps a to x.
  for (std::size_t i = 0; i < stored.size(); ++i) table.plain_.emplace(stored[i], plain[i]);
  return table;
}

DescrambleTable DescrambleTable::Load(const std::filesystem::path& file) {
  return FromText(platform::ReadGuardedFile(file, kDescrambleTableKind), file.string());
}

Value DescrambleTable::Decript(const Value& stored) const {
  // Numbers and other non-text values return before the conversion and so keep their type.
  if (plain_.empty() || !stored.IsText()) return stored;
  std::u32string text = platform::Utf8ToCodePoints(stored.ToText());
  // Each character is replaced once, from its stored form, so a table may swap letters: with "ab"
  // over "ba", "abc" becomes "bac".
  for (char32_t& c : text) {
    if (auto it = plain_.find(c); it != plain_.end()) c = it->second;
  }
  return Value(platform::CodePointsToUtf8(text));
}

std::string CompanyTableName() { return "VOSKEL" + PriorTwoDigitYear() + ".DBF"; }
std::string LocationTableName() { return "VOS4AB" + PriorTwoDigitYear() + ".DBF"; }

DescrambleTable ConfiguredDescrambleTable(Program& program) {
  std::string path;
  // With no path named, the empty table makes Decript hand texts back as stored. A named file that
  // is damaged throws instead, so scrambled text does not slip into the return unnoticed.
  if (program.ReadIniPath("ZELT CONVERSION", "DESCRAMBLE TABLE", path) == 0) return {};
  return DescrambleTable::Load(path);
}

ZeltDatabase OpenZeltDatabase(const std::filesystem::path& folder, DescrambleTable table,
                              std::vector<std::string> companyFields, bool vehicles) {
  ZeltDatabase db;
  db.folder = folder.string();
  const std::filesystem::path companies = FindTable(folder, CompanyTableName());
  db.selection = RecordSet::Open(companies);
  if (vehicles) companyFields.insert(companyFields.end(), std::begin(kVehicleFields), std::end(kVehicleFields));
  // Positions count from 0 and the last one read is 36 + 8 * 7 - 1 = 91, so the table needs 92
  // fields. The company table is checked before the location table is even looked for, so its
  // problems are reported first.
  CheckFields(db.selection, companies, companyFields, kLastCostField + 1);
  const std::filesystem::path locations = FindTable(folder, LocationTableName());
  db.selection4abc = RecordSet::Open(locations);
  CheckFields(db.selection4abc, locations, {std::begin(kLocationFields), std::end(kLocationFields)}, 0);
  db.table = std::move(table);
  return db;
}

std::optional<std::string> OpeningDateAfter(const Value& closing) {
  if (!closing.IsText()) return std::nullopt;
  // The text is normalized before the date test, and the day is added to the date itself, so month
  // and year carry over: December 31 gives January 1 of the next year.
  const std::string text = platform::vb::Format(closing, "mm/dd/yyyy");
  if (!platform::vb::IsDate(text)) return std::nullopt;
  return platform::vb::FormatDate(platform::vb::DateValue(text) + 1, "mm/dd/yyyy");
}

// For the individual edition the database must have been opened with `vehicles` set, or the veh_yr
// fields read at the end were not checked.
void FillPage2FromOldRecord(Program& program, const ZeltDatabase& database) {
  if (program.edition().corporate) {
    FillPages(program, program.Windows().WindowAs<corporate::frmPage2>("frmPage2"), database);
    return;
  }
  FillPages(program, individual::frmPage2::Of(program), database);
  FillVehicles(individual::frmPage3::Of(program).grdVehicles, database.selection);
}

void AddToToolsGridCell(Program& program, std::int16_t row, std::int16_t column, const Value& amount) {
  if (program.edition().corporate) return;
  platform::ui::Grid& tools = individual::frmPage3::Of(program).grdTools;
  tools.SetRow(row);
  tools.SetCol(column);
  // A numeric cell is added to: 100 and 50 give 150. An empty or non-numeric cell is replaced by
  // the amount. A result of 0, such as 100 and -100, empties the cell, so the next call starts
  // afresh. The grid's current cell stays on this one.
  if (platform::vb::IsNumeric(tools.Text())) {
    tools.SetValue(tools.Value() + amount.ToNumber());
  } else {
    tools.SetText(amount.ToText());
  }
  if (tools.Value() == 0) tools.SetText("");
}

}  // namespace varno::superseded
