// Last year's return file into this year's return. Last year's layout is this year's with a
// shorter header, fewer entity-type options in block 2 and no block 6; many of its items go into
// other windows than the ones that wrote them, and the year-dependent data move one year on.
#include <array>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "corporate/file/corporate_return_file.h"
#include "returnfile/file_helpers.h"
#include "shell/location.h"
#include "corporate/show_location.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno {

using platform::ItemReader;
using platform::Value;
using platform::ui::Control;
using namespace returnfile_detail;

namespace {

constexpr int kBlock2Items = 117;

// Last year's items between the entity-type decoy groups that stand before item 22, by this
// year's item number (0: an item the import ignores).
const std::vector<std::vector<int>> kPriorEntityItems = {{6}, {0, 8, 10, 11, 12}, {13, 15, 17}, {19, 20}};

// Block 2 items the import reads and ignores: the controls keep what clearing gave them.
bool IgnoredInImport(int item) {
  switch (item) {
    case 27: case 28: case 35: case 49: case 53: case 86: case 87: case 88:
    case 105: case 106: case 112:
      return true;
    default: return item >= 97 && item <= 103;
  }
}

const OrderRow& Block2Row(int item) {
  for (const OrderRow& row : Block2Order()) {
    if (row.item == item) return row;
  }
  throw platform::RuntimeError(platform::kErrSubscript);
}

const LocationItem& GroupItem(int item) {
  for (const LocationItem& it : LocationGroupOrder()) {
    if (it.item == item) return it;
  }
  throw platform::RuntimeError(platform::kErrSubscript);
}

// Stores location item `item` into the property (or grid cell) that wrote it.
void StoreLocationItem(clsLocation& loc, int item, const Value& v) {
  const LocationItem& it = GroupItem(item);
  if (it.kind == LocationItemKind::kCell || it.kind == LocationItemKind::kGrandTotal) {
    loc.LetCell(it.property, it.col, it.row, v);
  } else {
    loc.Let(it.property, v);
  }
}

void StoreRange(clsLocation& loc, const LocationItems& items, int first, int last) {
  for (int i = first; i <= last; ++i) StoreLocationItem(loc, i, items[static_cast<std::size_t>(i)]);
}

// One location of last year's file, rolled one year on.
void ImportLocation(Program& program, clsLocation& loc, int i, const LocationItems& items,
                    const std::array<Value, kBlock2Items + 1>& block2) {
  const auto item = [&](int k) -> const Value& { return items[static_cast<std::size_t>(k)]; };
  // 3. The address, county and towns; the change-of-location box is cleared.
  StoreRange(loc, items, 3, 8);
  StoreRange(loc, items, 10, 11);
  loc.Let("chkLocationChange", Value(false));
  // 4. The main location takes page 2's street address, county and town, the address split.
  if (i == 1 && program.locations().Count() == 1) {
    loc.Let("cboIncorpTown", block2[117]);
    loc.Let("cboCounty", block2[116]);
    loc.Let("txtPhysicalPropertyAddress1", block2[115]);
    const char* address[] = {"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
                             "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode"};
    for (int k = 1; k < 5; ++k) loc.Let(address[k], Value(""));
    const std::array<std::string, 5> parts = SplitAddressLine(block2[115].ToText());
    for (int k = 0; k < 5; ++k) loc.Let(address[k], Value(parts[static_cast<std::size_t>(k)]));
  }
  // 5. The original-cost grid, each year one row down.
  {
    const char* g = "grdOriginalCost";
    std::array<std::array<Value, 11>, 10> b;  // b[col][row]
    for (int k = 12; k <= 84; ++k) {
      const LocationItem& it = GroupItem(k);
      b[static_cast<std::size_t>(it.col)][static_cast<std::size_t>(it.row)] = item(k);
      loc.LetCell(g, it.col, it.row, item(k));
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
  // 6. Descriptions, dates and the opening and closing amounts; the averages start empty.
  StoreRange(loc, items, 85, 91);
  StoreRange(loc, items, 93, 94);
  StoreRange(loc, items, 97, 98);
  for (const char* average : {"DollarAmountAverageManfacturingRandD", "DollarAmountAverageCommercialInventory",
                              "DollarAmountAverageCostSupplies"}) {
    loc.Let(average, Value(""));
  }
  // 7. Question 5: last year's one-block grid makes this year's two blocks.
  StoreRange(loc, items, 99, 158);
  {
    const char* e = "grdToolsMachineryEquipment";
    const auto n = [&](int c, int r) { return loc.GetCell("grdToolsMachineryEquipmentNew", c, r); };
    for (int c = 2; c <= 4; ++c) {
      for (int r = 2; r <= 4; ++r) loc.LetCell(e, c, r + 1, n(c, r));
      for (int r = 5; r <= 7; ++r) loc.LetCell(e, c + 4, r - 3, n(c, r));
      loc.LetCell(e, c + 4, 5, Value(SumAmountsAsText(n(c, 8), n(c, 9))));
    }
  }
  StoreRange(loc, items, 159, 161);
  // 8. Question 6: last year's one-column grid makes this year's two blocks and the total.
  StoreRange(loc, items, 162, 165);
  {
    const auto v = [&](int k) -> const Value& { return item(165 + k); };
    const char* q = "grdVehiclesWithInterchangeableRegistration";
    loc.LetCell(q, 2, 3, v(1));
    loc.LetCell(q, 4, 2, v(2));
    loc.LetCell(q, 4, 3, Value(SumAmountsAsText(v(3), v(4))));
    loc.Let("txtTotalVehiclesWithInterchangeableRegistration", v(5));
  }
  // 9. The one-row grids, totals, descriptions, the question-8 grid and the notes as they were;
  //    the livestock values start empty.
  StoreRange(loc, items, 172, 214);
  StoreRange(loc, items, 217, 299);
  loc.Let("mskBookValueNonFarmingLivestock", Value(""));
  loc.Let("mskMarketValueNonFarmingLivestock", Value(""));
  // 10. The rates.
  StoreRates(program, loc, items);
}

}  // namespace

bool CorporateReturnFileFormat::ImportItems(Program& program, ItemReader& in) const {
  Reading r{program, in, decoys_};
  const auto field = [&](const char* window, const char* control) -> Control& {
    return r.fields.Resolve(window, control);
  };

  // The header: H2 to H6, the layout keys, then two items in place of H11 and items 1 to 4.
  for (int i = 0; i < 5; ++i) r.ReadAny();
  r.keys = decoys_.ReadLayoutKeys(in);
  r.ReadAny();
  r.ReadAny();

  // Block 2 into holding values by this year's item number.
  std::array<Value, kBlock2Items + 1> item{};
  const std::span<const OrderRow> rows = Block2Order();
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
      else item[static_cast<std::size_t>(k)] = r.Read(ItemForm::kBoolean);
    }
    ++gap;
  }
  for (; i < rows.size(); ++i) {
    const OrderRow& row = rows[i];
    if (row.IsDecoy()) r.Skip(row.decoy);
    else if (IgnoredInImport(row.item)) r.ReadAny();
    else item[static_cast<std::size_t>(row.item)] = r.Read(row.form);
  }

  // Block 3.
  PrepareLocations(program);
  r.ReadAny();  // "Begin Additional Locations"
  const std::int16_t n = in.ReadInt16();
  if (n < 1) throw platform::RuntimeError(platform::kErrInvalidCall);
  program.LocationMenuCount = n;
  const bool oneLocation = n == 1;
  for (int loc = 1; loc <= n; ++loc) {
    const LocationItems items = ReadLocationGroup(r);
    clsLocation& location = LocationForGroup(program, loc, items[2].ToText());
    ImportLocation(program, location, loc, items, item);
  }
  r.ReadAny();  // "End Additional Locations"

  // Block 4: the older SD-1 and the diversity windows as they were; the SD-1 page moves on a year.
  ReadAndSetWindow(r, Page6Order());
  ReadAndSetWindow(r, SpecialInstructionsOrder());
  {
    const std::span<const OrderRow> page5 = Page5Order();
    const std::vector<Control*> controls = r.fields.Rows(page5);
    const GridOrder& g = Sd1GridOrder();
    auto* grid = dynamic_cast<platform::ui::Grid*>(&r.fields.Resolve(g.window, g.grid));
    if (grid == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch);
    std::vector<Value> values;
    for (const OrderRow& row : page5) values.push_back(r.Read(row.form));
    std::array<std::array<std::string, 15>, 12> cell;  // cell[col][row]
    for (int c = g.firstCol; c <= g.lastCol; ++c) {
      for (int row = g.firstRow; row <= g.lastRow; ++row) {
        cell[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)] = in.ReadText();
      }
    }
    for (std::size_t k = 0; k < page5.size(); ++k) {
      const int no = page5[k].item;
      if (no <= 12) {
        SetControlValue(*controls[k], values[k]);  // the exemptions
      } else if (no <= 17) {
        SetControlValue(*controls[k], Value(""));  // transfers and disposals start empty
      } else if (no >= 20) {
        std::string date = values[k].ToText();   // the period, one year on
        RollDateForward(date, date, 2);
        SetControlValue(*controls[k], Value(date));
      }
    }
    // Last year's end balances become this year's beginning balances.
    for (int row = g.firstRow; row <= g.lastRow; ++row) {
      const auto rr = static_cast<std::size_t>(row);
      for (int c = 2; c <= 9; ++c) cell[static_cast<std::size_t>(c)][rr].clear();
      cell[2][rr] = cell[10][rr];
      cell[3][rr] = cell[11][rr];
    }
    for (int c = g.firstCol; c <= g.lastCol; ++c) {
      for (int row = g.firstRow; row <= g.lastRow; ++row) {
        grid->SetText(c, row, cell[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)]);
      }
    }
  }

  // Block 5; the file ends there.
  const KeptNotes kept = ReadNotes(r, true);

  ShowFirstPage(program);
  try {
    ApplyKeptNotes(program, kept);
    const auto at = [&](int k) -> const Value& { return item[static_cast<std::size_t>(k)]; };
    // Page 2, Section VI and the nature of business.
    std::vector<PendingSet> first;
    const auto add = [&](std::vector<PendingSet>& list, const char* window, const char* control, const Value& v) {
      list.push_back({&field(window, control), v});
    };
    add(first, "frmPage2", "mskTotalNumberOfDirectors", at(75));
    add(first, "frmPage2", "mskTotalNumberOfFemaleDirectors", at(76));
    for (int k = 77; k <= 85; ++k) add(first, "frmPage2", Block2Row(k).control, at(k));
    for (int k : {89, 90, 91, 92, 93, 94, 95, 96, 104, 107}) add(first, "frmPage2", Block2Row(k).control, at(k));
    add(first, "frmPage2", "cboSectionIVA20000", at(108));
    add(first, "frmSectionVI", "cboYesNoBusinessConductedInVarevava", at(108));
    add(first, "frmPage2", "txtDescriptionOfBusinessActivity", at(109));
    add(first, "frmPage1", "txtNatureOfBusiness", at(109));
    add(first, "frmPage2", "mskTotalGrossSales", at(110));
    add(first, "frmSectionVI", "txtOtherBusinessMDDeptID", at(111));
    if (oneLocation) {
      add(first, "frmSectionVI", "txtOtherBusinessName", at(113));
      const std::array<std::string, 5> parts = SplitAddressLine(at(114).ToText());
      const char* other[] = {"txtOtherBusinessAddress1", "txtOtherBusinessAddress2", "txtOtherBusinessCity",
                             "txtOtherBusinessState", "txtOtherBusinessZipCode"};
      for (int k = 0; k < 5; ++k) add(first, "frmSectionVI", other[k], Value(parts[static_cast<std::size_t>(k)]));
      add(first, "frmPage2", "cboCountyPage2", at(116));
      add(first, "frmPage2", "cboIncorpTownPage2", at(117));
    }
    // The remaining page-1 fields and Section V.
    std::vector<PendingSet> second;
    for (int k = 1; k <= 76; ++k) {
      if (k == 53) {
        add(second, "frmPage1", "txtMailingAddressCountry", Value(""));
        continue;
      }
      if (IgnoredInImport(k) || k < 6 || k == 7 || k == 9 || k == 14 || k == 16 || k == 18 || k == 21) continue;
      const OrderRow& row = Block2Row(k);
      add(second, row.window, row.control, at(k));
    }
    const bool preparerSigned = at(74).ToBoolean();
    const char* preparer[] = {"txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity",
                              "txtPreparerEmailAddress", "txtPreparerName", "txtPreparerMailingAddressState",
                              "txtPreparerMailingAddressZipCode", "mskPreparerPhoneNumber"};
    const char* officer[] = {"txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerCity",
                             "txtCorpOfficerEmailAddress", "txtCorpOfficerName", "txtCorpOfficerState",
                             "txtCorpOfficerZipcode", "mskCorpOfficerPhoneNumber"};
    const int sources[] = {77, 78, 79, 80, 81, 82, 83, 85};
    for (int k = 0; k < 8; ++k) {
      add(second, "frmSectionV", preparerSigned ? preparer[k] : officer[k], at(sources[k]));
    }
    ApplyPending(first);
    ShowLocation(program, 1);
    ApplyPending(second);
    FinishLoad(program, *this);
  } catch (const std::exception& e) {
    ReportNotLoaded(program, e);
    return false;
  }
  return true;
}

}  // namespace varno
