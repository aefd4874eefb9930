#pragma once
// Small databases of the older product for the conversion's tests: the company table and the
// property-location table, written with shapelib's DBF writer. Field by field as the conversion
// reads them; a field left out of a row is written Null.
#include <shapefil.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/tax_year.h"

namespace varno::zelttest {

// A row: field name to value; a value in a numeric or date field is its dBASE text ("1500",
// "19961231").
using Row = std::map<std::string, std::string>;

struct FieldSpec {
  std::string name;
  DBFFieldType type;
  int width;
  int decimals;
};

// The company table's fields: the 27 named texts and type, the vehicle years and fillers up to
// position 35, then the 56 original-cost amounts at positions 36 to 91 (AMT36 .. AMT91).
inline std::vector<FieldSpec> CompanyFields() {
  std::vector<FieldSpec> fields;
  for (const char* name : {"Code", "Name", "Address_1", "Address_2", "Address_3", "Corp_id", "Fed_id", "Fed_Code"})
    fields.push_back({name, FTString, 40, 0});
  fields.push_back({"Bus_Type", FTInteger, 3, 0});
  for (const char* name :
       {"Pres_Name", "Pres_add", "VP_Name", "vp_add", "sec_name", "sec_add", "trea_name", "trea_add"})
    fields.push_back({name, FTString, 40, 0});
  for (int d = 1; d <= 10; ++d) fields.push_back({"Dir_" + std::to_string(d), FTString, 40, 0});
  for (int v = 1; v <= 4; ++v) fields.push_back({"veh_yr_" + std::to_string(v), FTInteger, 4, 0});
  while (fields.size() < 36) fields.push_back({"FILL" + std::to_string(fields.size()), FTString, 4, 0});
  for (int k = 36; k <= 91; ++k) fields.push_back({"AMT" + std::to_string(k), FTDouble, 12, 2});
  return fields;
}

inline std::vector<FieldSpec> LocationFields() {
  return {{"CODE", FTString, 10, 0},    {"prop_loc", FTString, 40, 0},  {"loc_zip", FTString, 10, 0},
          {"County", FTString, 30, 0},  {"town_limit", FTString, 1, 0}, {"town", FTString, 30, 0},
          {"cinv_c_d", FTDate, 8, 0},   {"cinv_c_a", FTDouble, 12, 2},  {"minv_c_d", FTDate, 8, 0},
          {"minv_c_a", FTDouble, 12, 2}};
}

// shapelib writes a number from a double and a date field's "YYYYMMDD" as it is; it names the file
// with ".dbf", so the file is renamed to the name asked for afterwards.
inline void WriteValue(DBFHandle table, int record, int field, DBFFieldType type, const std::string& value) {
  if (type == FTInteger || type == FTDouble) {
    DBFWriteDoubleAttribute(table, record, field, std::stod(value));
  } else if (type == FTDate) {
    DBFWriteAttributeDirectly(table, record, field, const_cast<char*>(value.c_str()));
  } else {
    DBFWriteStringAttribute(table, record, field, value.c_str());
  }
}

inline void WriteTable(const std::filesystem::path& file, const std::vector<FieldSpec>& fields,
                       const std::vector<Row>& rows) {
  DBFHandle table = DBFCreate(file.string().c_str());
  for (const FieldSpec& f : fields) DBFAddField(table, f.name.c_str(), f.type, f.width, f.decimals);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int f = 0; f < static_cast<int>(fields.size()); ++f) {
      auto it = rows[static_cast<std::size_t>(r)].find(fields[static_cast<std::size_t>(f)].name);
      if (it == rows[static_cast<std::size_t>(r)].end()) {
        DBFWriteNULLAttribute(table, r, f);
      } else {
        WriteValue(table, r, f, fields[static_cast<std::size_t>(f)].type, it->second);
      }
    }
  }
  DBFClose(table);
  std::filesystem::path written = file;
  written.replace_extension(".dbf");
  if (written != file) std::filesystem::rename(written, file);
}

// A table's bytes laid out as dBASE III lays them out, for tables too large to write field by field
// through shapelib: the header, the field descriptors, then `records` records whose field values
// `value(record, field)` gives (cut or padded with blanks to the field's width; a text starting with
// "*" as the record's first field marks the record deleted instead).
inline std::string TableBytes(const std::vector<FieldSpec>& fields, int records,
                              const std::function<std::string(int, int)>& value) {
  const auto le = [](std::string& out, unsigned long n, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  };
  int recordLength = 1;
  for (const FieldSpec& f : fields) recordLength += f.width;
  std::string out = {'\x03', 99, 12, 31};
  le(out, static_cast<unsigned long>(records), 4);
  le(out, 32 + 32 * fields.size() + 1, 2);
  le(out, static_cast<unsigned long>(recordLength), 2);
  out.append(20, '\0');
  for (const FieldSpec& f : fields) {
    std::string descriptor(32, '\0');
    descriptor.replace(0, std::min<std::size_t>(f.name.size(), 10), f.name.substr(0, 10));
    descriptor[11] = f.type == FTString ? 'C' : f.type == FTDate ? 'D' : f.type == FTLogical ? 'L' : 'N';
    descriptor[16] = static_cast<char>(f.width);
    descriptor[17] = static_cast<char>(f.decimals);
    out += descriptor;
  }
  out.push_back('\x0D');
  out.reserve(out.size() + static_cast<std::size_t>(records) * static_cast<std::size_t>(recordLength) + 1);
  for (int r = 0; r < records; ++r) {
    const std::size_t start = out.size();
    out.push_back(' ');
    for (std::size_t f = 0; f < fields.size(); ++f) {
      std::string text = value(r, static_cast<int>(f));
      if (f == 0 && !text.empty() && text[0] == '*') {
        out[start] = '*';
        text.erase(0, 1);
      }
      text.resize(static_cast<std::size_t>(fields[f].width), ' ');
      out += text;
    }
  }
  out.push_back('\x1A');
  return out;
}

// A table of `records` records of one one-character text field CODE, "A" to "T" in turn and "Z" in
// the last record: two bytes a record, laid out without a call per record.
inline std::string TinyRecordTable(int records) {
  std::string bytes = TableBytes({{"CODE", FTString, 1, 0}}, 0, {});
  bytes.pop_back();  // the end-of-file mark follows the records
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<std::size_t>(i)] = static_cast<char>((records >> (8 * i)) & 0xFF);
  std::string cycle;
  for (char c = 'A'; c < 'U'; ++c) cycle += {' ', c};
  const int others = records - 1;
  bytes.reserve(bytes.size() + 2 * static_cast<std::size_t>(records) + 1);
  for (int r = 0; r + 20 <= others; r += 20) bytes += cycle;
  bytes += cycle.substr(0, 2 * static_cast<std::size_t>(others % 20));
  bytes += " Z\x1A";
  return bytes;
}

inline std::string CompanyFile() { return "VOSKEL" + PriorTwoDigitYear() + ".DBF"; }
inline std::string LocationFile() { return "VOS4AB" + PriorTwoDigitYear() + ".DBF"; }

// Both tables of a database in `folder`.
inline void WriteDatabase(const std::filesystem::path& folder, const std::vector<Row>& companies,
                          const std::vector<Row>& locations) {
  WriteTable(folder / CompanyFile(), CompanyFields(), companies);
  WriteTable(folder / LocationFile(), LocationFields(), locations);
}

// One company in both tables: codes A100 (Harbor Tools) and B200 (Birch Mill).
inline Row HarborCompany() {
  Row row{{"Code", "A100"},           {"Name", "Harbor Tools"}, {"Address_1", "12 Dock Street"},
          {"Address_3", "Port Alba"}, {"Corp_id", "D1234567"},  {"Fed_id", "12-3456789"},
          {"Fed_Code", "3321"},       {"Bus_Type", "7"},        {"Pres_Name", "Ann Reed"},
          {"Pres_add", "1 Elm Road"}, {"Dir_1", "Ann Reed"},    {"Dir_10", "Tom Ash"}};
  row["AMT36"] = "1500";  // column 2, row 2
  row["AMT37"] = "0";     // column 2, row 3: an amount of 0 leaves the cell empty
  row["AMT42"] = "200";   // column 2, row 8 with the older year below
  row["AMT43"] = "300";
  row["AMT84"] = "700";  // column 8, row 2
  row["AMT90"] = "50";   // column 8, row 8 without its older year: empty
  return row;
}
inline Row HarborLocation() {
  return {{"CODE", "A100"},         {"prop_loc", "12 Dock Street"},
          {"loc_zip", "21001"},     {"County", "Alba"},
          {"town_limit", "Y"},      {"town", "Port Alba"},
          {"cinv_c_d", "19961231"}, {"cinv_c_a", "4200"},
          {"minv_c_d", "20231130"}, {"minv_c_a", "0"}};
}
inline Row BirchCompany() { return {{"Code", "B200"}, {"Name", "Birch Mill"}, {"Bus_Type", "2"}}; }
inline Row BirchLocation() { return {{"CODE", "B200"}, {"prop_loc", "4 Mill Lane"}}; }

}  // namespace varno::zelttest
