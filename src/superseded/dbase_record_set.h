#pragma once
// A record set over one dBASE table, as the conversion of the older product's database reads it:
// move to the first record that meets a criteria text ("CODE = 'A100' "), a no-match flag, and the
// current record's fields by name and by position, any of which may be Null.
//
// The table's bytes are read whole (a regular file of a table's size only) and parsed by shapelib's
// DBF reader from memory. The header is checked when the table is opened: a table that shapelib
// cannot read, whose fields lie outside its record or whose header promises more records than the
// file holds is refused before any record is used. Records are then read on demand from the bytes,
// so the set holds little beyond the table itself; copies of a set share its table. Refusals are
// runtime errors whose text names the table and what is wrong with it.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basic/errors.h"
#include "platform/basic/value.h"

namespace varno::superseded {

// A field of the current record: absent when Null. Text fields come as text (blank ones as Null),
// numbers as numbers, dates as "MM/DD/YYYY" text, logical fields as Booleans.
using FieldValue = std::optional<platform::Value>;

// The runtime error of a table that cannot be read as one ("Unrecognized database format").
inline constexpr int kErrDatabaseFormat = 3343;
// A field name or position the table does not have ("Item not found in this collection").
inline constexpr int kErrItemNotFound = 3265;
// A criteria text of a form the record set does not understand ("Syntax error").
inline constexpr int kErrCriteriaSyntax = 3077;

class RecordSet {
 public:
  // An empty record set: no fields, no records, no current record.
  RecordSet() = default;
  // The table in a file; a file that is not a regular one, too large or damaged is refused.
  static RecordSet Open(const std::filesystem::path& file);
  // The table in `bytes`; `name` is what a refusal calls it.
  static RecordSet FromBytes(std::string_view bytes, const std::string& name);

  int FieldCount() const;
  // The records not marked deleted; positions count these only.
  int RecordCount() const;
  // The name of the field at a position (0 first).
  const std::string& FieldName(int index) const;
  // Whether the table has a field of that name (without regard to case).
  bool HasField(std::string_view name) const;

  // Moves to the first record whose field equals the quoted text, without regard to case or to
  // trailing blanks. Without a match NoMatch() is true and there is no current record, so that the
  // fields of another record are never taken for the one looked for.
  void FindFirst(std::string_view criteria);
  bool NoMatch() const { return noMatch_; }
  // Moves to a record by its position (0 first); RuntimeError 5 outside the records.
  void Move(int record);
  // -1 when there is no current record (an empty table).
  int CurrentRecord() const { return current_; }

  // The current record's field by name (without regard to case) or by position; a Null field, or
  // any field while there is no current record, is absent. An unknown name or position raises 3265.
  FieldValue Field(std::string_view name) const;
  FieldValue Field(int index) const;

 private:
  struct Table;
  static RecordSet FromOwnedBytes(std::string bytes, const std::string& name);
  int IndexOf(std::string_view name) const;

  std::shared_ptr<Table> table_;
  // The current record among the records not marked deleted, and its place in the table.
  int current_ = -1;
  int currentInTable_ = -1;
  bool noMatch_ = false;
};

// The largest dBASE table the conversion reads.
inline constexpr std::size_t kLargestDbaseTable = std::size_t{64} * 1024 * 1024;

}  // namespace varno::superseded
