#pragma once
// The conversion of one company out of the older product Zelt's database into the open return:
// the helpers of its module, the database of two tables it reads, and the page filler.
//
// The database is a folder that holds the company table "VOSKEL" + last year's two digits + ".DBF"
// and the property-location table "VOS4AB" + the same digits + ".DBF"; both are searched by their
// field CODE. The older product stores its text fields scrambled: a descrambling table, named by the
// preferences key "DESCRAMBLE TABLE" of the section "ZELT CONVERSION", undoes that; without one the
// texts are taken as they are stored.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "superseded/dbase_record_set.h"

namespace varno {
class Program;
}

namespace varno::superseded {

// A Null field gives the empty text, any other field its value.
platform::Value ChkNullText(const FieldValue& field);
// "Yes" for "Y" or "y", "No" for "N" or "n", the empty text for anything else.
platform::Value YesNoFromLetter(const platform::Value& value);
// The text of a type-of-corporation code: one blank for an empty code, the type's name for 1 to
// 12, nothing for any other code (the box keeps what it showed).
std::optional<std::string> BusinessTypeText(const platform::Value& code);
// The sum of six fields of the company record by position, a field that is not a number counting 0.
std::string SumRecordFields(const RecordSet& selection, std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d,
                            std::int16_t e, std::int16_t f);

// The character table that turns a stored text into plain text. Its file holds two lines of the
// same number of characters: the stored characters, then the plain character of each; a character
// the first line lacks stays as it is.
class DescrambleTable {
 public:
  DescrambleTable() = default;
  // RuntimeError (the file's problem, or 3343 for lines of different lengths) naming the file.
  static DescrambleTable FromText(std::string_view text, const std::string& name);
  static DescrambleTable Load(const std::filesystem::path& file);
  bool Empty() const { return plain_.empty(); }
  // The plain text of a stored text; any other value, and any text without a table, as it is.
  platform::Value Decript(const platform::Value& stored) const;

 private:
  std::unordered_map<char32_t, char32_t> plain_;
};

// The two tables of the older database and the table that descrambles their texts.
struct ZeltDatabase {
  std::string folder;
  RecordSet selection;      // the company records
  RecordSet selection4abc;  // the property locations
  DescrambleTable table;
};

// The file names of the two tables.
std::string CompanyTableName();
std::string LocationTableName();
// The descrambling table that the preferences name; empty when they name none.
DescrambleTable ConfiguredDescrambleTable(Program& program);
// A table that lacks a field the conversion reads (3265): its description names the table and the
// fields it lacks.
struct MissingFieldsError : platform::RuntimeError {
  using platform::RuntimeError::RuntimeError;
};

// Opens the database in a folder (file names found without regard to case). RuntimeError with a
// text that names the file and the reason when a table is missing or damaged, or lacks a field that
// is read (MissingFieldsError): `companyFields` (what the caller reads by name),
// 92 fields for the amounts read by position, the vehicle counts when `vehicles` (the individual
// edition's page filler) and the property location's fields.
ZeltDatabase OpenZeltDatabase(const std::filesystem::path& folder, DescrambleTable table,
                              std::vector<std::string> companyFields, bool vehicles);

// Fills the page windows from the current records of both tables.
void FillPage2FromOldRecord(Program& program, const ZeltDatabase& database);

// The opening date of an inventory closed on `closing` (a date field's text): the day after it, as
// "MM/DD/YYYY"; nothing when the field is no date.
std::optional<std::string> OpeningDateAfter(const platform::Value& closing);

// Adds an amount to a cell of the individual edition's hidden tools grid; the corporate edition
// has no such grid and changes nothing.
void AddToToolsGridCell(Program& program, std::int16_t row, std::int16_t column, const platform::Value& amount);

}  // namespace varno::superseded
