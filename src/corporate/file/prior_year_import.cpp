// Last year's return file into this year's return. Last year's layout is this year's with a
// shorter header, fewer entity-type options in block 2 and no block 6; many of its items go into
// other windows than the ones that wrote them, and the year-dependent data move one year on.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "corporate/file/corporate_return_file.h"
#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "returnfile/file_helpers.h"
#include "shell/location.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using platform::ItemReader;
using platform::Value;
using platform::ui::Control;
using namespace returnfile_detail;

namespace {

// Last year's items between the entity-type decoy groups that stand before item 22, by this
// year's item number (0: an item the import ignores).
const std::vector<std::vector<int>> kPriorEntityItems = {{6}, {0, 8, 10, 11, 12}, {13, 15, 17}, {19, 20}};

// Block 2 items the import reads and ignores: the controls keep what clearing gave them.
bool IgnoredInImport(int item) {
  switch (item) {
    case 27:
    case 28:
    case 35:
    case 49:
    case 53:
    case 86:
    case 87:
    case 88:
    case 105:
    case 106:
    case 112: return true;
    default: return item >= 97 && item <= 103;
  }
}

const OrderRow& Block2Row(int item) {
  for (const OrderRow& row : Block2Order()) {
    if (row.item == item) return row;
  }
  throw platform::RuntimeError(platform::kErrSubscript);
}

// The location group's item of that number (1 .. 302).
const LocationItem& GroupItem(int item) {
  static const std::vector<const LocationItem*> byNumber = [] {
    std::vector<const LocationItem*> table(kLocationGroupItems + 1, nullptr);
    for (const LocationItem& it : LocationGroupOrder()) {
      if (it.item > 0) table[static_cast<std::size_t>(it.item)] = &it;
    }
    return table;
  }();
  if (item < 1 || item > kLocationGroupItems) throw platform::RuntimeError(platform::kErrSubscript);
  return *byNumber[static_cast<std::size_t>(item)];
}

// Stores location item `item` into the property (or grid cell) that wrote it.
void StoreLocationItem(clsLocation& loc, int item, const Value& v) {
  const LocationItem& it = GroupItem(item);
  if (it.kind == LocationItemKind::kCell || it.kind == LocationItemKind::kGrandTotal) {
    loc.LetCell(it.slot.grid(), it.col, it.row, v);
  } else {
    loc.Let(it.slot.field(), v);
  }
}

void StoreRange(clsLocation& loc, const LocationItems& items, int first, int last) {
  for (int i = first; i <= last; ++i) StoreLocationItem(loc, i, items[static_cast<std::size_t>(i)]);
}

// The main location takes page 2's street address, county and town, the address split into
// its parts.
void TakePage2Address(clsLocation& loc, const PriorBlock2& block2) {
  loc.Let("cboIncorpTown", block2[117]);
  loc.Let("cboCounty", block2[116]);
  loc.Let("txtPhysicalPropertyAddress1", block2[115]);
  const char* address[] = {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
                           "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode"};
  for (int k = 1; k < 5; ++k) loc.Let(address[k], Value(""));
  const std::array<std::string, 5> parts = SplitAddressLine(block2[115].ToText());
  for (int k = 0; k < 5; ++k) loc.Let(address[k], Value(parts[static_cast<std::size_t>(k)]));
}

// The original-cost grid, each year one row down: last year's two oldest rows make this year's
// oldest, and this year's newest row starts empty.
void ImportOriginalCost(clsLocation& loc, const LocationItems& items) {
  const char* g = "grdOriginalCost";
  std::array<std::array<Value, 11>, 10> b;  // b[col][row]
  for (int k = 12; k <= 84; ++k) {
    const LocationItem& it = GroupItem(k);
    const Value& v = items[static_cast<std::size_t>(k)];
    b[static_cast<std::size_t>(it.col)][static_cast<std::size_t>(it.row)] = v;
    loc.LetCell(g, it.col, it.row, v);
  }
  const auto at = [&](int c, int r) -> const Value& {
    return b[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  };
  for (int c = 2; c <= 9; ++c) {
    for (int r = 3; r <= 8; ++r) loc.LetCell(g, c, r, at(c, r - 1));
    loc.LetCell(g, c, 9, Value(SumAmountsAsText(at(c, 8), at(c, 9))));
    loc.LetCell(g, c, 10, at(c, 10));
  }
  for (int r = 2; r <= 10; ++r) {
    if (loc.GetCell(g, 9, r).ToText().empty()) loc.LetCell(g, 9, r, Value("0"));
  }
  for (int c = 2; c <= 8; ++c) loc.LetCell(g, c, 2, Value(""));
  loc.LetCell(g, 9, 2, Value("0"));
}

// Question 5: last year's one-block grid makes this year's two blocks; the total and the
// description as they were.
void ImportQuestion5(clsLocation& loc, const LocationItems& items) {
  StoreRange(loc, items, 99, 158);
  const char* e = "grdToolsMachineryEquipment";
  const auto n = [&](int c, int r) { return loc.GetCell("grdToolsMachineryEquipmentNew", c, r); };
  for (int c = 2; c <= 4; ++c) {
    for (int r = 2; r <= 4; ++r) loc.LetCell(e, c, r + 1, n(c, r));
    for (int r = 5; r <= 7; ++r) loc.LetCell(e, c + 4, r - 3, n(c, r));
    loc.LetCell(e, c + 4, 5, Value(SumAmountsAsText(n(c, 8), n(c, 9))));
  }
  StoreRange(loc, items, 159, 161);
}

// Question 6: last year's one-column grid makes this year's two blocks and the total.
void ImportQuestion6(clsLocation& loc, const LocationItems& items) {
  StoreRange(loc, items, 162, 165);
  const auto v = [&](int k) -> const Value& { return items[165 + static_cast<std::size_t>(k)]; };
  const char* q = "grdVehiclesWithInterchangeableRegistration";
  loc.LetCell(q, 2, 3, v(1));
  loc.LetCell(q, 4, 2, v(2));
  loc.LetCell(q, 4, 3, Value(SumAmountsAsText(v(3), v(4))));
  loc.Let("txtTotalVehiclesWithInterchangeableRegistration", v(5));
}

// One location of last year's file, rolled one year on.
void ImportLocation(Program& program, clsLocation& loc, int i, const LocationItems& items, const PriorBlock2& block2) {
  // The address, county and towns; the change-of-location box is cleared.
  StoreRange(loc, items, 3, 8);
  StoreRange(loc, items, 10, 11);
  loc.Let("chkLocationChange", Value(false));
  if (i == 1 && program.Return().locations().Count() == 1) TakePage2Address(loc, block2);
  ImportOriginalCost(loc, items);
  // Descriptions, dates and the opening and closing amounts; the averages start empty.
  StoreRange(loc, items, 85, 91);
  StoreRange(loc, items, 93, 94);
  StoreRange(loc, items, 97, 98);
  for (const char* average : {"DollarAmountAverageManfacturingRandD", "DollarAmountAverageCommercialInventory",
                              "DollarAmountAverageCostSupplies"}) {
    loc.Let(average, Value(""));
  }
  ImportQuestion5(loc, items);
  ImportQuestion6(loc, items);
  // The one-row grids, totals, descriptions, the question-8 grid and the notes as they were; the
  // livestock values start empty.
  StoreRange(loc, items, 172, 214);
  StoreRange(loc, items, 217, 299);
  loc.Let("mskBookValueNonFarmingLivestock", Value(""));
  loc.Let("mskMarketValueNonFarmingLivestock", Value(""));
  StoreRates(program, loc, items);
}

// The SD-1 page one year on: the exemptions as they were, the transfers and disposals empty, the
// period one year later, and last year's end balances as this year's beginning balances.
void ImportSd1Page(Reading& r) {
  Sd1Page page = ReadSd1Page(r);
  for (std::size_t k = 0; k < page.rows.size(); ++k) {
    const int no = page.rows[k].item;
    Control& control = *page.controls[k];
    if (no <= 12) {
      control.SetDefaultValue(page.values[k]);
    } else if (no <= 17) {
      control.SetDefaultValue(Value(""));
    } else if (no >= 20) {
      std::string date = page.values[k].ToText();
      RollDateForward(date, date, 2);
      control.SetDefaultValue(Value(date));
    }
  }
  const GridOrder& g = Sd1GridOrder();
  for (int row = g.firstRow; row <= g.lastRow; ++row) {
    for (int c = 2; c <= 9; ++c) page.Cell(c, row).clear();
    page.Cell(2, row) = page.Cell(10, row);
    page.Cell(3, row) = page.Cell(11, row);
  }
  SetSd1Cells(page);
}

void AddPending(Reading& r, std::vector<PendingSet>& list, const char* window, const char* control, const Value& v) {
  list.push_back({&r.fields.Resolve(window, control), v});
}

// Set before location 1 is shown: page 2, Section VI and the nature of business, and with one
// location the other business's name and address and page 2's county and town.
std::vector<PendingSet> Page2AndSectionVI(Reading& r, const PriorBlock2& item, bool oneLocation) {
  const auto at = [&](int k) -> const Value& { return item[static_cast<std::size_t>(k)]; };
  std::vector<PendingSet> first;
  AddPending(r, first, "frmPage2", "mskTotalNumberOfDirectors", at(75));
  AddPending(r, first, "frmPage2", "mskTotalNumberOfFemaleDirectors", at(76));
  for (int k = 77; k <= 85; ++k) AddPending(r, first, "frmPage2", Block2Row(k).control, at(k));
  for (int k : {89, 90, 91, 92, 93, 94, 95, 96, 104, 107}) {
    AddPending(r, first, "frmPage2", Block2Row(k).control, at(k));
  }
  AddPending(r, first, "frmPage2", "cboSectionIVA20000", at(108));
  AddPending(r, first, "frmSectionVI", "cboYesNoBusinessConductedInVarevava", at(108));
  AddPending(r, first, "frmPage2", "txtDescriptionOfBusinessActivity", at(109));
  AddPending(r, first, "frmPage1", "txtNatureOfBusiness", at(109));
  AddPending(r, first, "frmPage2", "mskTotalGrossSales", at(110));
  AddPending(r, first, "frmSectionVI", "txtOtherBusinessMDDeptID", at(111));
  if (!oneLocation) return first;
  AddPending(r, first, "frmSectionVI", "txtOtherBusinessName", at(113));
  const std::array<std::string, 5> parts = SplitAddressLine(at(114).ToText());
  const char* other[] = {"txtOtherBusinessAddress1", "txtOtherBusinessAddress2", "txtOtherBusinessCity",
                         "txtOtherBusinessState", "txtOtherBusinessZipCode"};
  for (int k = 0; k < 5; ++k) AddPending(r, first, "frmSectionVI", other[k], Value(parts[static_cast<std::size_t>(k)]));
  AddPending(r, first, "frmPage2", "cboCountyPage2", at(116));
  AddPending(r, first, "frmPage2", "cboIncorpTownPage2", at(117));
  return first;
}

// Set after location 1 is shown: the remaining page-1 fields, and Section V's signer block from
// last year's page-2 officer items, as the preparer's or the officer's by who signed.
std::vector<PendingSet> Page1AndSectionV(Reading& r, const PriorBlock2& item) {
  const auto at = [&](int k) -> const Value& { return item[static_cast<std::size_t>(k)]; };
  std::vector<PendingSet> second;
  for (int k = 1; k <= 76; ++k) {
    if (k == 53) {
      AddPending(r, second, "frmPage1", "txtMailingAddressCountry", Value(""));
      continue;
    }
    if (IgnoredInImport(k) || k < 6 || k == 7 || k == 9 || k == 14 || k == 16 || k == 18 || k == 21) continue;
    const OrderRow& row = Block2Row(k);
    AddPending(r, second, row.window, row.control, at(k));
  }
  const bool preparerSigned = at(74).ToBoolean();
  const char* preparer[] = {"txtPreparerAddress1",
                            "txtPreparerAddress2",
                            "txtPreparerMailingAddressCity",
                            "txtPreparerEmailAddress",
                            "txtPreparerName",
                            "txtPreparerMailingAddressState",
                            "txtPreparerMailingAddressZipCode",
                            "mskPreparerPhoneNumber"};
  const char* officer[] = {"txtCorpOfficerAddress1",     "txtCorpOfficerAddress2",   "txtCorpOfficerCity",
                           "txtCorpOfficerEmailAddress", "txtCorpOfficerName",       "txtCorpOfficerState",
                           "txtCorpOfficerZipcode",      "mskCorpOfficerPhoneNumber"};
  const int sources[] = {77, 78, 79, 80, 81, 82, 83, 85};
  for (int k = 0; k < 8; ++k) {
    AddPending(r, second, "frmSectionV", preparerSigned ? preparer[k] : officer[k], at(sources[k]));
  }
  return second;
}

// Last year's entity-type options, which stand between the decoy groups before item 22 in an
// order of their own, into `item`. Returns the row of this year's table from which last year's
// block 2 has this year's layout.
std::size_t ReadPriorEntityTypes(Reading& r, std::span<const OrderRow> rows, PriorBlock2& item, bool anyForm) {
  std::size_t i = 0;
  std::size_t gap = 0;
  for (; i < rows.size(); ++i) {
    const OrderRow& row = rows[i];
    if (!row.IsDecoy()) {
      if (row.item > 21) break;
      continue;  // this year's items 1 to 21 are not in last year's file as such
    }
    if (gap == kPriorEntityItems.size()) break;  // from the group before item 22 on: this year's layout
    r.Skip(row.decoy);
    for (int k : kPriorEntityItems[gap]) {
      if (k == 0) r.ReadAny();
      else item[static_cast<std::size_t>(k)] = anyForm ? r.ReadAny() : r.Read(ItemForm::kBoolean);
    }
    ++gap;
  }
  return i;
}

}  // namespace

namespace returnfile_detail {

PriorBlock2 ReadPriorBlock2(Reading& r, int lastItem, bool anyForm) {
  PriorBlock2 item{};
  const std::span<const OrderRow> rows = Block2Order();
  for (std::size_t i = ReadPriorEntityTypes(r, rows, item, anyForm); i < rows.size(); ++i) {
    const OrderRow& row = rows[i];
    if (!row.IsDecoy() && row.item > lastItem) break;
    if (row.IsDecoy()) r.Skip(row.decoy);
    else if (IgnoredInImport(row.item)) r.ReadAny();
    else item[static_cast<std::size_t>(row.item)] = anyForm ? r.ReadAny() : r.Read(row.form);
  }
  return item;
}

}  // namespace returnfile_detail

bool CorporateReturnFileFormat::ImportItems(Program& program, ItemReader& in) const {
  Reading r{program, in, decoys_};
  // Last year's header has two items where this year's has H11 and block 2's items 1 to 4.
  ReadHeaderUpToKeys(r);
  r.ReadAny();
  r.ReadAny();
  const PriorBlock2 item = ReadPriorBlock2(r);
  const int locations = ReadLocations(r, [&](clsLocation& loc, int i, const LocationItems& items) {
    ImportLocation(program, loc, i, items, item);
  });
  // Block 4: the older SD-1 and the diversity windows as they were; the SD-1 page moves on a year.
  ReadAndSetWindow(r, Page6Order());
  ReadAndSetWindow(r, SpecialInstructionsOrder());
  ImportSd1Page(r);
  // Block 5; last year's file ends there.
  const KeptNotes kept = ReadNotes(r, true);
  return SetValuesAfterReading(program, *this, kept, [&] {
    PendingSets sets;
    sets.beforeLocation1 = Page2AndSectionVI(r, item, locations == 1);
    sets.afterLocation1 = Page1AndSectionV(r, item);
    return sets;
  });
}

}  // namespace varno
