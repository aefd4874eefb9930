#include "superseded/corporate_older_readers.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "corporate/file/corporate_return_file.h"
#include "corporate/file/field_order.h"
#include "individual/file/individual_return_file.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "returnfile/file_helpers.h"
#include "shell/location.h"
#include "shell/program.h"
#include "shell/return_state.h"
#include "superseded/older_roll_forward.h"

namespace varno::superseded {

namespace vb = platform::vb;
using platform::Value;
using platform::ui::Control;
using namespace returnfile_detail;

namespace {

struct ItemRange {
  int first;
  int last;
};

// Page 1's items of the first part of both layouts (by this year's block-2 item numbers): the
// entity types, the business, its address, the officers, directors, mailing address and the
// Section III answers.
constexpr ItemRange kPage1Items[] = {{6, 6},   {8, 8},   {10, 13}, {15, 15}, {17, 17}, {19, 20},
                                     {22, 22}, {24, 26}, {29, 33}, {36, 48}, {50, 52}, {54, 69}};
// The old layout's further page-1 items: the date began, the signer, the directors and the
// preparer; the directors and the preparer go into page 2's boxes of the same name too.
constexpr ItemRange kOldPage1More[] = {{34, 34}, {73, 85}};
constexpr ItemRange kOldBothPages = {75, 85};
// The old layout's page-2 items: the disposal answer, the corporate officer, the business
// activity and the street, county and town.
constexpr ItemRange kOldPage2Items[] = {{89, 96}, {104, 104}, {107, 109}, {115, 117}};

// The seven corporate-officer fields of page 2 in the oldest layout's order, and the page-1
// signer fields that take the same items.
constexpr const char* kOfficerFields[] = {"txtCorpOfficerAddress1",     "txtCorpOfficerAddress2", "txtCorpOfficerCity",
                                          "txtCorpOfficerEmailAddress", "txtCorpOfficerName",     "txtCorpOfficerState",
                                          "txtCorpOfficerZipcode"};
constexpr const char* kSignerFields[] = {"txtPreparerAddress1",
                                         "txtPreparerAddress2",
                                         "txtPreparerMailingAddressCity",
                                         "txtPreparerEmailAddress",
                                         "txtPreparerName",
                                         "txtPreparerMailingAddressState",
                                         "txtPreparerMailingAddressZipCode"};

// Location group items (this year's numbers) that the older readers read and drop: the second
// pair of dates, the inventory amounts but the one that becomes the opening amount, and the
// livestock values.
bool DroppedLocationItem(int item) {
  return item == 1 || item == 90 || item == 91 || item == 92 || item == 93 || (item >= 95 && item <= 98) ||
         item == 215 || item == 216;
}
constexpr int kChangeOfLocationItem = 9;
constexpr int kTownItem = 11;
constexpr int kOpeningDateItem = 88;
constexpr int kClosingDateItem = 89;
constexpr int kOpeningAmountItem = 94;
constexpr int kVehiclesTotalItem = 171;

const char* const kYearGrid5 = "grdToolsMachineryEquipmentNew";
const char* const kYearGrid6 = "grdVehiclesWithInterchangeableRegistrationNew";
const char* const kOlderGrid5 = "grdToolsMachineryEquipment";
const char* const kOlderGrid6 = "grdVehiclesWithInterchangeableRegistration";

bool IsYearGridItem(const LocationItem& it) {
  const std::string grid = it.property != nullptr ? it.property : "";
  return grid == kYearGrid5 || grid == kYearGrid6;
}

// The oldest layout's location group: this year's without the two year grids.
const std::vector<LocationItem>& OldestLocationOrder() {
  static const std::vector<LocationItem> order = [] {
    std::vector<LocationItem> out;
    for (const LocationItem& it : LocationGroupOrder()) {
      if (!IsYearGridItem(it)) out.push_back(it);
    }
    return out;
  }();
  return order;
}

const OrderRow& Block2Row(int item) {
  for (const OrderRow& row : Block2Order()) {
    if (row.item == item) return row;
  }
  throw platform::RuntimeError(platform::kErrSubscript);
}

bool Filled(const Value& v) { return !IsEmptyText(v.ToText()); }

// The sum of two year cells, each empty one counting 0, as a number; two empty cells stay empty.
std::optional<Value> MergedYears(Value newer, Value older) {
  if (!Filled(newer) && !Filled(older)) return std::nullopt;
  return Value(NumberOrZero(newer) + NumberOrZero(older));
}

// ---- Roll-forward of a location's grids ----

// The original-cost grid from the cells as read: each year one row down, the two oldest years
// added into row 9, the totals row kept, the new year's row empty with a row total of "0".
void RollOriginalCost(clsLocation& loc, const LocationItems& items) {
  const char* g = "grdOriginalCost";
  std::array<std::array<Value, 11>, 10> b;  // b[col][row]
  for (const LocationItem& it : LocationGroupOrder()) {
    if (it.property == nullptr || std::string(it.property) != g) continue;
    b[static_cast<std::size_t>(it.col)][static_cast<std::size_t>(it.row)] = items[static_cast<std::size_t>(it.item)];
  }
  const auto at = [&](int c, int r) -> Value& { return b[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; };
  for (int c = 2; c <= 9; ++c) {
    for (int r = 2; r <= 7; ++r) loc.LetCell(g, c, r + 1, at(c, r));
  }
  for (int c = 2; c <= 9; ++c) {
    if (!Filled(at(c, 8))) at(c, 8) = Value("0");
    if (!Filled(at(c, 9))) at(c, 9) = Value("0");
    loc.LetCell(g, c, 9, Value(SumAmountsAsText(at(c, 8), at(c, 9))));
    loc.LetCell(g, c, 10, at(c, 10));
  }
  for (int r = 2; r <= 10; ++r) {
    if (!Filled(loc.GetCell(g, 9, r))) loc.LetCell(g, 9, r, Value("0"));
  }
  for (int c = 2; c <= 8; ++c) loc.LetCell(g, c, 2, Value(""));
  loc.LetCell(g, 9, 2, Value("0"));
}

// Cells of one column moved one row down from `first` to `last`; `first` takes `fill`.
void MoveDown(clsLocation& loc, const char* grid, int col, int first, int last, const Value& fill) {
  for (int r = last - 1; r >= first; --r) {
    const Value newer = loc.GetCell(grid, col, r);
    loc.LetCell(grid, col, r + 1, newer);
  }
  loc.LetCell(grid, col, first, fill);
}

// Merges the two oldest year cells (newer, older) into the older one when either holds a value.
void MergeOldest(clsLocation& loc, const char* grid, int cn, int rn, int co, int ro) {
  if (const auto sum = MergedYears(loc.GetCell(grid, cn, rn), loc.GetCell(grid, co, ro))) {
    loc.LetCell(grid, co, ro, *sum);
  }
}

// The old layout's question-5 and question-6 year grids one year on.
void RollYearGrids(clsLocation& loc) {
  for (int c = 2; c <= 5; ++c) {
    MergeOldest(loc, kYearGrid5, c, 8, c, 9);
    MoveDown(loc, kYearGrid5, c, 2, 8, Value(""));
  }
  MergeOldest(loc, kYearGrid6, 2, 4, 2, 5);
  MoveDown(loc, kYearGrid6, 2, 2, 4, Value(0));
}

// The question-8 year grid one year on: the two oldest rows added, the others one row down.
void RollQuestion8Grid(clsLocation& loc) {
  const char* g = "grdOtherPersonalPropertyNew";
  for (int c = 2; c <= 9; ++c) {
    loc.LetCell(g, c, 9, Value(SumAmountsAsText(loc.GetCell(g, c, 8), loc.GetCell(g, c, 9))));
    MoveDown(loc, g, c, 2, 8, Value(""));
  }
}

// The oldest layout's question-5 grid: each category's eight years run down the first column of
// its pair and on down the second; they move one place on, and the year grid is built from them.
void RollOlderQuestion5(clsLocation& loc) {
  const auto cell = [&](int c, int r) { return loc.GetCell(kOlderGrid5, c, r); };
  for (int k = 0; k < 3; ++k) {
    const int b = 2 + k;
    const int a = 6 + k;
    MergeOldest(loc, kOlderGrid5, a, 4, a, 5);
    const std::array<std::array<int, 2>, 7> years = {{{b, 2}, {b, 3}, {b, 4}, {b, 5}, {a, 2}, {a, 3}, {a, 4}}};
    for (std::size_t y = 6; y >= 1; --y) {
      loc.LetCell(kOlderGrid5, years[y][0], years[y][1], cell(years[y - 1][0], years[y - 1][1]));
    }
    loc.LetCell(kOlderGrid5, b, 2, Value(""));
  }
  for (int k = 0; k < 3; ++k) {
    for (int r = 2; r <= 5; ++r) {
      loc.LetCell(kYearGrid5, 2 + k, r, cell(2 + k, r));
      loc.LetCell(kYearGrid5, 2 + k, r + 4, cell(6 + k, r));
    }
  }
}

// The oldest layout's question-6 grid: four years in (2,2), (2,3), (4,2), (4,3) one year on, and
// the year column built from them and the total.
void RollOlderQuestion6(clsLocation& loc, const Value& total) {
  const auto cell = [&](int c, int r) { return loc.GetCell(kOlderGrid6, c, r); };
  MergeOldest(loc, kOlderGrid6, 4, 2, 4, 3);
  loc.LetCell(kOlderGrid6, 4, 2, cell(2, 3));
  loc.LetCell(kOlderGrid6, 2, 3, cell(2, 2));
  loc.LetCell(kOlderGrid6, 2, 2, Value(""));
  const std::array<std::array<int, 2>, 4> years = {{{2, 2}, {2, 3}, {4, 2}, {4, 3}}};
  for (int k = 0; k < 4; ++k) {
    loc.LetCell(kYearGrid6, 2, 2 + k,
                cell(years[static_cast<std::size_t>(k)][0], years[static_cast<std::size_t>(k)][1]));
  }
  loc.LetCell(kYearGrid6, 2, 6, total);
}

// ---- One location ----

// The items as read into the location's properties and cells, then its grids and dates rolled
// one year on.
void StoreLocation(Program& program, clsLocation& loc, const LocationItems& items, CorporateOlderLayout layout) {
  const bool oldest = layout == CorporateOlderLayout::kOldest;
  const auto read = [&](int n) -> const Value& { return items[static_cast<std::size_t>(n)]; };
  for (const LocationItem& it : LocationGroupOrder()) {
    if (DroppedLocationItem(it.item) || (oldest && (IsYearGridItem(it) || it.item == kChangeOfLocationItem))) continue;
    const Value& v = read(it.item);
    switch (it.kind) {
      case LocationItemKind::kProperty: loc.Let(it.slot.field(), v); break;
      case LocationItemKind::kCell:
      case LocationItemKind::kGrandTotal: loc.LetCell(it.slot.grid(), it.col, it.row, v); break;
      default: break;
    }
  }
  if (oldest) loc.Let("cboIncorpTown", Value(individual::MapObsoleteTownName(read(kTownItem).ToText())));
  RollOriginalCost(loc, items);
  std::string opening = read(kOpeningDateItem).ToText();
  std::string closing = read(kClosingDateItem).ToText();
  RollDateForward(opening, closing, 3);
  RollDateForward(closing, closing, 2);
  loc.Let("DateOpeningCommercialInventory", Value(opening));
  loc.Let("DateClosingCommercialInventory", Value(closing));
  loc.Let("DollarAmountOpeningCommercialInventory", read(kOpeningAmountItem));
  if (oldest) {
    RollOlderQuestion5(loc);
    RollOlderQuestion6(loc, read(kVehiclesTotalItem));
  } else {
    RollYearGrids(loc);
    loc.Let("mskBookValueNonFarmingLivestock", Value(""));
    loc.Let("mskMarketValueNonFarmingLivestock", Value(""));
  }
  RollQuestion8Grid(loc);
  StoreRates(program, loc, items);
}

// ---- After the locations ----

// The old layout's older SD-1 window: the exemptions set, the transfers and disposals dropped.
// Each item is taken as the file gives it; a control converts it when it is set.
void ReadPage6(Reading& r) {
  const std::span<const OrderRow> rows = Page6Order();
  std::vector<Value> values;
  for (std::size_t k = 0; k < rows.size(); ++k) values.push_back(r.ReadAny());
  for (std::size_t i = 0; i < 12; ++i) r.fields.Resolve(rows[i].window, rows[i].control).SetDefaultValue(values[i]);
}

// The SD-1 page: its check boxes and texts (the oldest layout's exemptions into the older SD-1
// window, its transfers and disposals dropped), the period one year on and last year's closing
// balances as this year's opening ones.
void ReadSd1(Reading& r, CorporateOlderLayout layout) {
  Sd1Page page = ReadSd1Page(r);
  const bool oldest = layout == CorporateOlderLayout::kOldest;
  const std::size_t named = oldest ? 12 : 19;
  for (std::size_t k = 0; k < named; ++k) {
    Control& control = oldest ? r.fields.Resolve("frmPage6", page.rows[k].control) : *page.controls[k];
    control.SetDefaultValue(page.values[k]);
  }
  const std::string period = page.values[20].ToText();
  std::string ending = period;
  RollDateForward(ending, period, 2);
  std::string beginning = period;
  RollDateForward(beginning, period, 3);
  r.fields.Resolve("frmPage5", "mskEndingPeriodDate").SetDefaultValue(Value(ending));
  r.fields.Resolve("frmPage5", "mskBeginningPeriodDate").SetDefaultValue(Value(beginning));
  for (int row = 3; row <= 14; ++row) {
    for (int c = 2; c <= 9; ++c) page.Cell(c, row).clear();
    page.Cell(2, row) = page.Cell(10, row);
    page.Cell(3, row) = page.Cell(11, row);
  }
  SetSd1Cells(page);
}

// ---- Page values set once the file is read ----

void Add(Reading& r, std::vector<PendingSet>& list, const char* window, const char* control, const Value& v) {
  list.push_back({&r.fields.Resolve(window, control), v});
}

void AddRow(Reading& r, std::vector<PendingSet>& list, int item, const PriorBlock2& held) {
  const OrderRow& row = Block2Row(item);
  list.push_back({&r.fields.Resolve(row.window, row.control, row.index), held[static_cast<std::size_t>(item)]});
}

void AddRanges(Reading& r, std::vector<PendingSet>& list, std::span<const ItemRange> ranges, const PriorBlock2& held) {
  for (const ItemRange& range : ranges) {
    for (int k = range.first; k <= range.last; ++k) AddRow(r, list, k, held);
  }
}

PendingSets OldPending(Reading& r, const PriorBlock2& held, const Value& nature) {
  PendingSets sets;
  AddRanges(r, sets.beforeLocation1, kOldPage2Items, held);
  for (int k = kOldBothPages.first; k <= kOldBothPages.last; ++k) {
    Add(r, sets.beforeLocation1, "frmPage2", Block2Row(k).control, held[static_cast<std::size_t>(k)]);
  }
  Add(r, sets.afterLocation1, "frmPage1", "txtNatureOfBusiness", nature);
  AddRanges(r, sets.afterLocation1, kPage1Items, held);
  AddRanges(r, sets.afterLocation1, kOldPage1More, held);
  Add(r, sets.afterLocation1, "frmPage1", "txtMailingAddressCountry", Value(""));
  return sets;
}

// The oldest layout's items after the Section III answers.
struct OldestTail {
  Value directors;
  Value femaleDirectors;
  std::array<Value, 7> officer;
  std::array<Value, 7> preparer;
  Value preparerPhone;
  Value officerPhone;
  Value inVarevava;
  Value dateBegan;
};

void Drop(Reading& r, int count) {
  for (int k = 0; k < count; ++k) r.ReadAny();
}

// Reads the tail up to the locations' count, which ReadLocations takes after the last dropped
// item (it stands where the old layout has the locations' label).
OldestTail ReadOldestTail(Reading& r) {
  OldestTail t;
  t.directors = r.ReadAny();
  t.femaleDirectors = r.ReadAny();
  Drop(r, 2);
  for (Value& v : t.officer) v = r.ReadAny();
  for (Value& v : t.preparer) v = r.ReadAny();
  Drop(r, 2);
  t.preparerPhone = r.ReadAny();
  t.officerPhone = r.ReadAny();
  t.inVarevava = r.ReadAny();
  Drop(r, 3);
  r.Skip(DecoyGroup{DecoyKind::kDigitStrings, LayoutKey::kB, 1, "txtDepartmentIDNumber"});
  Drop(r, 1);
  r.Skip(DecoyGroup{DecoyKind::kDigitStrings, LayoutKey::kB, 4, "txtDepartmentIDNumber"});
  Drop(r, 6);
  t.dateBegan = r.ReadAny();
  Drop(r, 19);
  return t;
}

PendingSets OldestPending(Reading& r, const PriorBlock2& held, const Value& activity, const OldestTail& t) {
  PendingSets sets;
  std::vector<PendingSet>& page2 = sets.beforeLocation1;
  Add(r, page2, "frmPage2", "txtDescriptionOfBusinessActivity", activity);
  for (std::size_t k = 0; k < 7; ++k) {
    Add(r, page2, "frmPage2", kOfficerFields[k], t.officer[k]);
    Add(r, page2, "frmPage2", kSignerFields[k], t.preparer[k]);
  }
  Add(r, page2, "frmPage2", "mskPreparerPhoneNumber", t.preparerPhone);
  Add(r, page2, "frmPage2", "mskCorpOfficerPhoneNumber", t.officerPhone);
  Add(r, page2, "frmPage2", "cboYesNoInVarevavaBusi", t.inVarevava);
  const clsLocation& first = r.program.Return().locations()(1);
  Add(r, page2, "frmPage2", "cboIncorpTownPage2", first.Get("cboIncorpTown"));
  Add(r, page2, "frmPage2", "cboCountyPage2", first.Get("cboCounty"));
  Add(r, page2, "frmPage2", "txtStreetAddressPage2",
      Value(vb::Left(first.Get("txtPhysicalPropertyAddress1").ToText(), 85) + " " +
            first.Get("txtPhysicalPropertyAddress2").ToText()));
  std::vector<PendingSet>& page1 = sets.afterLocation1;
  AddRanges(r, page1, kPage1Items, held);
  Add(r, page1, "frmPage1", "mskDateBegan", t.dateBegan);
  Add(r, page1, "frmPage1", "mskNoOfDirectors", t.directors);
  Add(r, page1, "frmPage1", "mskNoOfFemaleDirectors", t.femaleDirectors);
  for (std::size_t k = 0; k < 7; ++k) Add(r, page1, "frmPage1", kSignerFields[k], t.officer[k]);
  Add(r, page1, "frmPage1", "mskPreparerPhoneNumber", t.officerPhone);
  Add(r, page1, "frmPage1", "chkChangeOfAddress", Value(0));
  Add(r, page1, "frmPage1", "optSignedByCorporateOfficer", Value(true));
  Add(r, page1, "frmPage1", "txtMailingAddressCountry", Value(""));
  return sets;
}

// ---- The readers ----

// The corporate file format with its reader replaced by an older one, so that the frame's
// failure handling (the report, the cleared return) serves it as it serves the live readers.
class OlderCorporateFormat : public CorporateReturnFileFormat {
 public:
  OlderCorporateFormat(CorporateOlderLayout layout, bool dropFirstItem) : layout_(layout), dropFirst_(dropFirstItem) {}

  bool ReadItems(Program& program, platform::ItemReader& in) const override {
    if (dropFirst_) in.ReadValue();  // the marker, whatever it is
    Reading r{program, in, decoys()};
    ReadHeaderUpToKeys(r);
    r.ReadAny();  // the field-order tag
    const Value first = r.Read(ItemForm::kText);
    const bool oldest = layout_ == CorporateOlderLayout::kOldest;
    const PriorBlock2 held = ReadPriorBlock2(r, oldest ? 69 : kBlock2Items, true);
    const std::optional<OldestTail> tail = oldest ? std::optional(ReadOldestTail(r)) : std::nullopt;
    const auto store = [&](clsLocation& loc, int, const LocationItems& items) {
      StoreLocation(program, loc, items, layout_);
    };
    // A count of 0 holds no location block: the return keeps the one location that clearing left,
    // and the location menus keep counting it.
    if (ReadLocations(r, store, oldest ? OldestLocationOrder() : LocationGroupOrder(), 0) == 0) {
      program.Return().LocationMenuCount = 1;
    }
    if (oldest) Drop(r, 16);  // with the end label: the older SD-1 window's place
    else ReadPage6(r);
    ReadAndSetWindow(r, SpecialInstructionsOrder());
    ReadSd1(r, layout_);
    const KeptNotes kept = ReadNotes(r, true);
    const bool loaded = SetValuesAfterReading(program, *this, kept, [&] {
      return oldest ? OldestPending(r, held, first, *tail) : OldPending(r, held, first);
    });
    if (loaded) program.Return().ReturnSavedOrLoaded = true;
    return loaded;
  }
  bool ImportItems(Program& program, platform::ItemReader& in) const override { return ReadItems(program, in); }

 private:
  CorporateOlderLayout layout_;
  bool dropFirst_;
};

bool ReadWith(Program& program, platform::ItemReader& in, CorporateOlderLayout layout) {
  const OlderCorporateFormat format(layout, false);
  return ReadReturnFile(program, format, in);
}

}  // namespace

bool ImportPriorYearFileOld(Program& program, platform::ItemReader& in) {
  return ReadWith(program, in, CorporateOlderLayout::kOld);
}

bool ImportPriorYearFileOlder(Program& program, platform::ItemReader& in) {
  return ReadWith(program, in, CorporateOlderLayout::kOldest);
}

bool ImportOlderCorporatePath(Program& program, const std::string& path, CorporateOlderLayout layout) {
  TrackingScope trackingOff(program.Return());
  std::optional<std::string> bytes = ReturnFileBytes(program, path);
  if (!bytes) return false;
  platform::ItemReader in(std::move(*bytes));
  // A failed read empties the path again with the rest of the return.
  program.Return().CurrentReturnPath = path;
  const OlderCorporateFormat format(layout, true);
  return ReadReturnFile(program, format, in);
}

}  // namespace varno::superseded
