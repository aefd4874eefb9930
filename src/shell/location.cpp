#include "shell/location.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "platform/basic/errors.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "shell/window_registry.h"

namespace varno {

namespace {

using platform::RuntimeError;
using platform::Value;

constexpr int kErrNoSuchMember = 438;   // "Object doesn't support this property or method"
constexpr int kErrWrongArguments = 450; // "Wrong number of arguments or invalid property assignment"

enum class MemberKind { Text, Double, Int16, Check, Grid, Method };

struct Member {
  std::string_view name;
  MemberKind kind;
  int maxCol = 0;  // grids: upper bounds, inclusive
  int maxRow = 0;
};

// The members in interface order.
constexpr std::array<Member, 62> kMembers{{
    {"txtNotePage5I", MemberKind::Text},
    {"txtNotePage5J", MemberKind::Text},
    {"txtNotePage5K", MemberKind::Text},
    {"txtNoteBGPropertyDescription", MemberKind::Text},
    {"CountyRate", MemberKind::Double},
    {"CityRate", MemberKind::Double},
    {"CustomTaxRate", MemberKind::Int16},
    {"DateOpeningCommercialInventory", MemberKind::Text},
    {"DateOpeningManufacturingRandD", MemberKind::Text},
    {"DateClosingCommercialInventory", MemberKind::Text},
    {"DateClosingManufacturingRandD", MemberKind::Text},
    {"DollarAmountAverageManfacturingRandD", MemberKind::Text},
    {"DollarAmountOpeningCommercialInventory", MemberKind::Text},
    {"DollarAmountClosingCommercialInventory", MemberKind::Text},
    {"DollarAmountAverageCommercialInventory", MemberKind::Text},
    {"DollarAmountAverageCostSupplies", MemberKind::Text},
    {"DollarAmountOpeningManfacturingRandD", MemberKind::Text},
    {"DollarAmountClosingManfacturingRandD", MemberKind::Text},
    {"txtDescribeQuestion5Line2", MemberKind::Text},
    {"txtDescribeBGProp1", MemberKind::Text},
    {"txtDescribeBGProp3", MemberKind::Text},
    {"txtDescribeBGProp2", MemberKind::Text},
    {"txtPhysicalPropertyAddress1", MemberKind::Text},
    {"txtPhysicalPropertyAddress2", MemberKind::Text},
    {"txtPhysicalPropertyCity", MemberKind::Text},
    {"txtPhysicalPropertyState", MemberKind::Text},
    {"txtPhysicalPropertyZipcode", MemberKind::Text},
    {"mskTotalCostPropertyOwnedByBusiness", MemberKind::Text},
    {"mskTotalCostPropertyOwnedByOthers", MemberKind::Text},
    {"mskTotalOtherPersonalProperty", MemberKind::Text},
    {"mskBookValueNonFarmingLivestock", MemberKind::Text},
    {"mskMarketValueNonFarmingLivestock", MemberKind::Text},
    {"txtNoteToolsMachineryEquipment", MemberKind::Text},
    {"txtOtherPersonalProperty", MemberKind::Text},
    {"txtPropertyOwnedByBusinessUsedByOthers", MemberKind::Text},
    {"txtPropertyOwnedByOthersUsedByBusiness", MemberKind::Text},
    {"cboYesNoReportedInSectionVII", MemberKind::Text},
    {"cboYesNoOwnFullyDeprecatedPropery", MemberKind::Text},
    {"cboYesNoDisposedOrTransferedAssets", MemberKind::Text},
    {"chkLocationChange", MemberKind::Check},
    {"cboYesNoPropertyInIncorporatedTown", MemberKind::Text},
    {"txtTotalVehiclesWithInterchangeableRegistration", MemberKind::Text},
    {"txtDescribeQuestion5Line1", MemberKind::Text},
    {"cboCounty", MemberKind::Text},
    {"cboIncorpTown", MemberKind::Text},
    {"ShowLocationValues", MemberKind::Method},
    {"setGrdOriginalCostZeros", MemberKind::Method},
    {"setGrdOtherPersonalPropertyNewZeros", MemberKind::Method},
    {"SeeData", MemberKind::Method},
    {"grdToolsMachineryEquipmentNew", MemberKind::Grid, 5, 10},
    {"grdToolsMachineryEquipment", MemberKind::Grid, 8, 5},
    {"grdOriginalCost", MemberKind::Grid, 9, 10},
    {"grdOtherPersonalPropertyNew", MemberKind::Grid, 9, 10},
    {"txtTotalCostToolsMachineryEquipment", MemberKind::Text},
    {"grdToolsMachinery", MemberKind::Grid, 10, 2},
    {"grdVehiclesWithInterchangeableRegistrationNew", MemberKind::Grid, 2, 6},
    {"grdVehiclesWithInterchangeableRegistration", MemberKind::Grid, 4, 3},
    {"grdVehicles", MemberKind::Grid, 10, 2},
    {"grdPropertyOwnedByOthersUsedByBusiness", MemberKind::Grid, 10, 2},
    {"grdPropertyOwnedByBusinessUsedByOthers", MemberKind::Grid, 10, 2},
    {"grdOtherPersonalProperty", MemberKind::Grid, 10, 2},
    {"Name", MemberKind::Text},
}};

// Where a member lives: its kind and its slot among the values or the grids.
struct Slot {
  const Member* member = nullptr;
  int index = -1;
};

Slot SlotAt(std::size_t position) {
  int values = 0;
  int grids = 0;
  for (std::size_t i = 0; i < position; ++i) {
    if (kMembers[i].kind == MemberKind::Grid) {
      ++grids;
    } else if (kMembers[i].kind != MemberKind::Method) {
      ++values;
    }
  }
  const Member& m = kMembers[position];
  if (m.kind == MemberKind::Grid) return {&m, grids};
  if (m.kind == MemberKind::Method) return {&m, -1};
  return {&m, values};
}

std::string LowerName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Member names compare as VB names do, without regard to case. Every page window's change handler
// stores through a member name, so lookups go through a table built once.
Slot Find(std::string_view name) {
  static const std::unordered_map<std::string, Slot> kByName = [] {
    std::unordered_map<std::string, Slot> table;
    for (std::size_t i = 0; i < kMembers.size(); ++i) table.emplace(LowerName(kMembers[i].name), SlotAt(i));
    return table;
  }();
  const auto it = kByName.find(LowerName(name));
  return it == kByName.end() ? Slot{} : it->second;
}

[[noreturn]] void NoSuchMember() { throw RuntimeError(kErrNoSuchMember); }

Slot FindProperty(std::string_view name) {
  Slot s = Find(name);
  if (s.member == nullptr || s.member->kind == MemberKind::Method) NoSuchMember();
  return s;
}

Slot FindGrid(std::string_view name) {
  Slot s = FindProperty(name);
  if (s.member->kind != MemberKind::Grid) NoSuchMember();
  return s;
}

// Writes a total box of frmPage4 as code does (its change handler runs). The window is found by
// name so that the record does not depend on the page's class.
void WritePage4TotalBox(WindowRegistry& windows, const char* boxName) {
  platform::ui::Form* page4 = windows.FormByName("frmPage4");
  if (page4 == nullptr) return;
  platform::ui::Control& box = page4->ControlByName(boxName);
  box.SetDefaultValue(Value("0"));
}

}  // namespace

clsLocation::clsLocation() {
  for (const Member& m : kMembers) {
    switch (m.kind) {
      case MemberKind::Grid: {
        GridCells g;
        g.cols = m.maxCol + 1;
        g.rows = m.maxRow + 1;
        g.cells.resize(static_cast<std::size_t>(g.cols * g.rows));
        grids_.push_back(std::move(g));
        break;
      }
      case MemberKind::Double:
      case MemberKind::Int16:
        values_.emplace_back(0);
        break;
      case MemberKind::Text:
      case MemberKind::Check:
        values_.emplace_back();
        break;
      case MemberKind::Method:
        break;
    }
  }
}

Value clsLocation::Get(std::string_view name) const {
  Slot s = FindProperty(name);
  if (s.member->kind == MemberKind::Grid) throw RuntimeError(kErrWrongArguments);
  return values_[static_cast<std::size_t>(s.index)];
}

void clsLocation::Let(std::string_view name, const Value& value) {
  Slot s = FindProperty(name);
  Value& field = values_[static_cast<std::size_t>(s.index)];
  switch (s.member->kind) {
    case MemberKind::Text:
      field = value.IsEmpty() || value.IsText() ? value : Value(value.ToText());
      break;
    case MemberKind::Double:
      field = Value(value.ToNumber());
      break;
    case MemberKind::Int16:
      field = Value(value.ToInt16());
      break;
    case MemberKind::Check:
      field = value;
      break;
    case MemberKind::Grid:
      throw RuntimeError(kErrWrongArguments);
    case MemberKind::Method:
      NoSuchMember();
  }
}

Value clsLocation::GetCell(std::string_view grid, int col, int row) const {
  const GridCells& g = grids_[static_cast<std::size_t>(FindGrid(grid).index)];
  if (col < 0 || col >= g.cols || row < 0 || row >= g.rows) throw RuntimeError(platform::kErrSubscript);
  return g.cells[static_cast<std::size_t>(col * g.rows + row)];
}

void clsLocation::LetCell(std::string_view grid, int col, int row, const Value& value) {
  GridCells& g = grids_[static_cast<std::size_t>(FindGrid(grid).index)];
  if (col < 0 || col >= g.cols || row < 0 || row >= g.rows) throw RuntimeError(platform::kErrSubscript);
  g.cells[static_cast<std::size_t>(col * g.rows + row)] = value;
}

bool clsLocation::HasProperty(std::string_view name) const {
  Slot s = Find(name);
  return s.member != nullptr && s.member->kind != MemberKind::Method;
}

bool clsLocation::IsGrid(std::string_view name) const {
  Slot s = Find(name);
  return s.member != nullptr && s.member->kind == MemberKind::Grid;
}

bool clsLocation::GridBounds(std::string_view grid, int& maxCol, int& maxRow) {
  Slot s = Find(grid);
  if (s.member == nullptr || s.member->kind != MemberKind::Grid) return false;
  maxCol = s.member->maxCol;
  maxRow = s.member->maxRow;
  return true;
}

const std::vector<std::string>& clsLocation::MemberNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Member& m : kMembers) out.emplace_back(m.name);
    return out;
  }();
  return names;
}

void clsLocation::setGrdOriginalCostZeros(WindowRegistry& windows) {
  for (int c = 2; c <= 9; ++c) LetCell("grdOriginalCost", c, 10, Value("0"));
  for (int r = 2; r <= 10; ++r) LetCell("grdOriginalCost", 9, r, Value("0"));
  Let("txtTotalCostToolsMachineryEquipment", Value("0"));
  WritePage4TotalBox(windows, "txtTotalCostToolsMachineryEquipment");
  Let("txtTotalVehiclesWithInterchangeableRegistration", Value("0"));
  WritePage4TotalBox(windows, "txtTotalVehiclesWithInterchangeableRegistration");
}

void clsLocation::setGrdOtherPersonalPropertyNewZeros() {
  for (int c = 2; c <= 9; ++c) LetCell("grdOtherPersonalPropertyNew", c, 10, Value("0"));
  for (int r = 2; r <= 10; ++r) LetCell("grdOtherPersonalPropertyNew", 9, r, Value("0"));
}

std::string clsLocation::Name() const { return Get("Name").ToText(); }

void clsLocation::SetName(std::string name) { Let("Name", Value(std::move(name))); }

clsLocation& Locations::operator()(int index1Based) {
  if (index1Based < 1 || index1Based > Count()) throw RuntimeError(platform::kErrSubscript);
  return *items_[static_cast<std::size_t>(index1Based - 1)];
}

const clsLocation& Locations::operator()(int index1Based) const {
  if (index1Based < 1 || index1Based > Count()) throw RuntimeError(platform::kErrSubscript);
  return *items_[static_cast<std::size_t>(index1Based - 1)];
}

clsLocation& Locations::Add() { return Add(clsLocation()); }

clsLocation& Locations::Add(clsLocation location) {
  items_.push_back(std::make_unique<clsLocation>(std::move(location)));
  return *items_.back();
}

void Locations::Remove(int index1Based) {
  if (index1Based < 1 || index1Based > Count()) throw RuntimeError(platform::kErrInvalidCall);
  items_.erase(items_.begin() + (index1Based - 1));
}

}  // namespace varno
