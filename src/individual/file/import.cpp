// Last year's individual return file carried into this year's return: what stays true from year
// to year is kept, what belongs to one year is dropped, dates and acquisition years move on by one
// year, last year's closing inventory becomes this year's opening one, and town names that this
// year's rate table no longer has are mapped.
#include <array>
#include <string>

#include "individual/file/individual_return_file.h"
#include "individual/file/reading.h"
#include "returnfile/file_helpers.h"

namespace varno::individual {

using platform::Value;

namespace {

enum class Import {
  kKeep,           // stored into its control as the reader does
  kDrop,           // read and dropped: the control keeps what New left
  kEmpty,          // read and dropped, the control emptied (date and state of incorporation)
  kUncheck,        // read and dropped, the box unchecked (amended return)
  kMapTown,        // through MapObsoleteTownName, then stored
  kRollYear,       // the same date one year later; any other text as it is
  kOpeningDate,    // the day after last year's closing amount when that is a date, else a year on
  kOpeningAmount,  // last year's closing amount into this year's opening-amount box
  kPeriodEnd,      // the SD-1 period's end a year on, its beginning the day after the old end
  kRolled,         // a grid cell, rolled forward with its grid
  kApart,          // the clock, the letters and their margins, handled apart
};

struct ImportRow {
  int first;
  int last;
  Import action;
};

// The import table by this year's item numbers.
constexpr ImportRow kImportTable[] = {
    {1, 1, Import::kDrop},          {2, 18, Import::kKeep},         {19, 19, Import::kDrop},
    {20, 22, Import::kKeep},        {23, 24, Import::kEmpty},       {25, 50, Import::kKeep},
    {51, 51, Import::kUncheck},     {52, 71, Import::kKeep},        {72, 72, Import::kDrop},
    {73, 78, Import::kKeep},        {79, 79, Import::kMapTown},     {80, 82, Import::kKeep},
    {83, 84, Import::kRollYear},    {85, 87, Import::kDrop},        {88, 88, Import::kKeep},
    {89, 95, Import::kDrop},        {96, 97, Import::kKeep},        {98, 98, Import::kDrop},
    {99, 99, Import::kOpeningDate}, {100, 100, Import::kDrop},      {101, 101, Import::kOpeningAmount},
    {102, 102, Import::kRollYear},  {103, 104, Import::kDrop},      {105, 176, Import::kRolled},
    {177, 180, Import::kKeep},      {181, 181, Import::kDrop},      {182, 209, Import::kRolled},
    {210, 211, Import::kDrop},      {212, 220, Import::kKeep},      {221, 221, Import::kDrop},
    {222, 229, Import::kKeep},      {230, 230, Import::kDrop},      {231, 295, Import::kKeep},
    {296, 303, Import::kDrop},      {304, 304, Import::kPeriodEnd}, {305, 424, Import::kRolled},
    {425, 426, Import::kKeep},      {427, 429, Import::kDrop},      {430, 430, Import::kKeep},
    {431, 443, Import::kApart},     {444, 446, Import::kDrop},      {447, 460, Import::kDrop},
};

Import ActionOf(int n) {
  for (const ImportRow& r : kImportTable) {
    if (n >= r.first && n <= r.last) return r.action;
  }
  return Import::kDrop;
}

// RollDateForward in its year mode on a stored text.
std::string RolledYear(const std::string& stored) {
  std::string result = stored;
  RollDateForward(result, stored, 0);
  return result;
}

// RollDateForward in its day-after mode: the day after `follow`, else a year after `fallback`.
std::string DayAfter(const std::string& follow, const std::string& fallback) {
  std::string result = fallback;
  RollDateForward(result, follow, 3);
  return result;
}

const Value& Read(const FileItems& items, int n) { return items.read[static_cast<std::size_t>(n)]; }
void Set(FileItems& items, int n, ItemSet s) { items.set[static_cast<std::size_t>(n)] = std::move(s); }
void SetValue(FileItems& items, int n, std::string text) { Set(items, n, {ItemSet::kSet, Value(std::move(text))}); }

// One item by its row of the table. Items 100 and 303 take the values of 101 and 304.
void DecideItem(FileItems& items, int n) {
  const std::string text = Read(items, n).ToText();
  switch (ActionOf(n)) {
    case Import::kKeep: Set(items, n, {ItemSet::kSet, Read(items, n)}); return;
    case Import::kEmpty: Set(items, n, {ItemSet::kEmpty, {}}); return;
    case Import::kUncheck: Set(items, n, {ItemSet::kSet, Value(0)}); return;
    case Import::kMapTown: SetValue(items, n, MapObsoleteTownName(text)); return;
    case Import::kRollYear: SetValue(items, n, RolledYear(text)); return;
    case Import::kOpeningDate: SetValue(items, n, DayAfter(Read(items, 101).ToText(), text)); return;
    case Import::kOpeningAmount: SetValue(items, 100, text); return;
    case Import::kPeriodEnd:
      SetValue(items, 304, RolledYear(text));
      SetValue(items, 303, DayAfter(text, text));
      return;
    default: return;  // dropped, rolled with its grid, or handled apart
  }
}

// A run of year cells moves one place on: the first (newest) empty, each other its predecessor's
// old value, the last the sum of the old last two.
void ShiftYears(FileItems& items, const std::string& grid, const std::vector<std::array<int, 2>>& cells) {
  std::vector<int> n;
  n.reserve(cells.size());
  for (const auto& [c, r] : cells) n.push_back(CellItem(grid, c, r));
  const std::size_t last = n.size() - 1;
  SetValue(items, n[last], SumAmountsAsText(Read(items, n[last - 1]), Read(items, n[last])));
  for (std::size_t i = last - 1; i >= 1; --i) SetValue(items, n[i], Read(items, n[i - 1]).ToText());
  SetValue(items, n[0], "");
}

// Page 2's original cost: rows 2 to 9 move one year on in every column; the totals row stays and
// the newest row's total cell shows 0.
void RollOriginalCost(FileItems& items) {
  const char* g = "grdOriginalCost";
  for (int c = 2; c <= 9; ++c) {
    ShiftYears(items, g, {{c, 2}, {c, 3}, {c, 4}, {c, 5}, {c, 6}, {c, 7}, {c, 8}, {c, 9}});
    Set(items, CellItem(g, c, 10), {ItemSet::kSet, Read(items, CellItem(g, c, 10))});
  }
  SetValue(items, CellItem(g, 9, 2), "0");
}

// Page 3's tools grid (each category eight years over two column blocks) and vehicles grid.
void RollPage3Grids(FileItems& items) {
  for (int c = 2; c <= 4; ++c) {
    ShiftYears(items, "grdToolsMachineryEquipment",
               {{c, 2}, {c, 3}, {c, 4}, {c, 5}, {c + 4, 2}, {c + 4, 3}, {c + 4, 4}, {c + 4, 5}});
  }
  ShiftYears(items, "grdVehiclesWithInterchangeableRegistration", {{2, 2}, {2, 3}, {4, 2}, {4, 3}});
}

// The SD-1 grid: last year's ending balances become the beginning balances; columns 4 to 9 are
// emptied and the ending balances are carried.
void RollSd1(FileItems& items) {
  const char* g = "grdSD1";
  for (int r = 3; r <= 14; ++r) {
    for (int c = 4; c <= 9; ++c) SetValue(items, CellItem(g, c, r), "");
    SetValue(items, CellItem(g, 2, r), Read(items, CellItem(g, 10, r)).ToText());
    SetValue(items, CellItem(g, 3, r), Read(items, CellItem(g, 11, r)).ToText());
    for (int c = 10; c <= 11; ++c) Set(items, CellItem(g, c, r), {ItemSet::kSet, Read(items, CellItem(g, c, r))});
  }
}

}  // namespace

void PriorYearRule(FileItems& items, int first, int last) {
  for (int n = first; n <= last; ++n) DecideItem(items, n);
  const auto covers = [&](int a, int b) { return first <= a && b <= last; };
  if (covers(105, 176)) RollOriginalCost(items);
  if (covers(182, 209)) RollPage3Grids(items);
  if (covers(305, 424)) RollSd1(items);
}

std::string MapObsoleteTownName(const std::string& town) {
  static const char* const kGone[] = {
      "Battery Park",  "Bethesda",        "Drummond", "Friendship Heights", "Kingsview Village Center", "Oakmont",
      "Silver Spring", "West Germantown", "Wheaton",  "White Flint"};
  static const char* const kRockville[] = {"City of Rockville - Class 1", "City of Rockville - Class 4",
                                           "City of Rockville - Class 5", "City of Rockville - Class 50"};
  for (const char* name : kGone) {
    if (town == name) return "";
  }
  for (const char* name : kRockville) {
    if (town == name) return "City of Rockville";
  }
  if (town == "Mt. Rainier") return "Mount Rainier - Commercial";
  return town;
}

bool IndividualReturnFileFormat::ImportItems(Program& program, platform::ItemReader& in) const {
  EmptyPage2TownList(program);
  return ReadIndividualFile(program, in, decoys_, FileLayout::kPriorYear, PriorYearRule,
                            [&] { FinishRead(program, *this, true); });
}

}  // namespace varno::individual
