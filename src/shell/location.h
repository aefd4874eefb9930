#pragma once
// The business location record (one per location of the return) and the ordered collection of
// the open return's locations. The record keeps values only. Code that knows which property it
// wants names it by its enumerator (LocationField, LocationGrid): the slot is known when the code
// is built. The location pages store under the name of the edited control and the return file
// walks its tables of names, so a property is also found by name, without regard to case; a table
// resolves its names once.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/value.h"

namespace varno {

class Program;

// The properties that hold one value, in interface order.
enum class LocationField : std::uint8_t {
  txtNotePage5I,
  txtNotePage5J,
  txtNotePage5K,
  txtNoteBGPropertyDescription,
  CountyRate,
  CityRate,
  CustomTaxRate,
  DateOpeningCommercialInventory,
  DateOpeningManufacturingRandD,
  DateClosingCommercialInventory,
  DateClosingManufacturingRandD,
  DollarAmountAverageManfacturingRandD,
  DollarAmountOpeningCommercialInventory,
  DollarAmountClosingCommercialInventory,
  DollarAmountAverageCommercialInventory,
  DollarAmountAverageCostSupplies,
  DollarAmountOpeningManfacturingRandD,
  DollarAmountClosingManfacturingRandD,
  txtDescribeQuestion5Line2,
  txtDescribeBGProp1,
  txtDescribeBGProp3,
  txtDescribeBGProp2,
  txtPhysicalPropertyAddress1,
  txtPhysicalPropertyAddress2,
  txtPhysicalPropertyCity,
  txtPhysicalPropertyState,
  txtPhysicalPropertyZipcode,
  mskTotalCostPropertyOwnedByBusiness,
  mskTotalCostPropertyOwnedByOthers,
  mskTotalOtherPersonalProperty,
  mskBookValueNonFarmingLivestock,
  mskMarketValueNonFarmingLivestock,
  txtNoteToolsMachineryEquipment,
  txtOtherPersonalProperty,
  txtPropertyOwnedByBusinessUsedByOthers,
  txtPropertyOwnedByOthersUsedByBusiness,
  cboYesNoReportedInSectionVII,
  cboYesNoOwnFullyDeprecatedPropery,
  cboYesNoDisposedOrTransferedAssets,
  chkLocationChange,
  cboYesNoPropertyInIncorporatedTown,
  txtTotalVehiclesWithInterchangeableRegistration,
  txtDescribeQuestion5Line1,
  cboCounty,
  cboIncorpTown,
  txtTotalCostToolsMachineryEquipment,
  Name,
};
inline constexpr int kLocationFieldCount = 47;

// The grid properties, in interface order.
enum class LocationGrid : std::uint8_t {
  grdToolsMachineryEquipmentNew,
  grdToolsMachineryEquipment,
  grdOriginalCost,
  grdOtherPersonalPropertyNew,
  grdToolsMachinery,
  grdVehiclesWithInterchangeableRegistrationNew,
  grdVehiclesWithInterchangeableRegistration,
  grdVehicles,
  grdPropertyOwnedByOthersUsedByBusiness,
  grdPropertyOwnedByBusinessUsedByOthers,
  grdOtherPersonalProperty,
};
inline constexpr int kLocationGridCount = 11;
// The cells of all grid properties together, each grid (columns 0 to its last) x (rows 0 to its
// last).
inline constexpr int kLocationCellCount = 546;

// A property found by name: one of the two kinds.
struct PropertySlot {
  bool isGrid = false;
  std::uint8_t slot = 0;  // a LocationField or a LocationGrid
  LocationField field() const { return static_cast<LocationField>(slot); }
  LocationGrid grid() const { return static_cast<LocationGrid>(slot); }
};

class clsLocation {
 public:
  clsLocation();

  // ---- By enumerator ----
  platform::Value Get(LocationField field) const { return ValueAt(static_cast<std::size_t>(field)); }
  // Stores a value. Text properties keep the value's text form (an empty value stays empty: it
  // is what "never set" looks like in the return file); CountyRate and CityRate keep a Double,
  // CustomTaxRate a 16-bit integer (RuntimeError 13 / 6 when the value does not convert;
  // nothing changes then); chkLocationChange keeps the value as given.
  void Let(LocationField field, const platform::Value& value);
  // A cell (column, row) 0-based up to the grid's bounds; RuntimeError 9 "Subscript out of range"
  // outside them.
  platform::Value GetCell(LocationGrid grid, int col, int row) const;
  void LetCell(LocationGrid grid, int col, int row, const platform::Value& value);
  // The text form of a value (Get(...).ToText()), as the location pages show it.
  std::string Text(LocationField field) const { return TextAt(static_cast<std::size_t>(field)); }
  std::string CellText(LocationGrid grid, int col, int row) const;
  std::string Name() const { return Get(LocationField::Name).ToText(); }
  void SetName(std::string name);

  // The bytes the record's values take, and room made for values of that size at once (a reader
  // that fills thousands of locations alike gives each the size of the one before).
  std::size_t ValueBytes() const { return bytes_.size() - stale_; }
  void ReserveValueBytes(std::size_t bytes) { bytes_.reserve(bytes); }

  // ---- By name ----
  // The property of that name. A name that is not a property (also a method's name) raises
  // RuntimeError 438 "Object doesn't support this property or method"; a grid name raises 450
  // "Wrong number of arguments or invalid property assignment" (use GetCell).
  platform::Value Get(std::string_view name) const;
  void Let(std::string_view name, const platform::Value& value);
  // 438 for a name that is not a grid property.
  platform::Value GetCell(std::string_view grid, int col, int row) const;
  void LetCell(std::string_view grid, int col, int row, const platform::Value& value);

  // The property of that name (any case); nothing for the four methods and unknown names.
  static std::optional<PropertySlot> PropertyNamed(std::string_view name);
  // The same, raising 438 when the name is no property of that kind.
  static LocationField FieldNamed(std::string_view name);
  static LocationGrid GridNamed(std::string_view name);
  static std::string_view NameOf(LocationField field);
  static std::string_view NameOf(LocationGrid grid);

  // True for every property, grids included; false for the four methods and unknown names.
  bool HasProperty(std::string_view name) const { return PropertyNamed(name).has_value(); }
  bool IsGrid(std::string_view name) const;
  // The upper bounds (inclusive) of a grid property; false for any other name.
  static bool GridBounds(std::string_view grid, int& maxCol, int& maxRow);

  // The 62 members in interface order: the properties and, at their places, the four methods
  // (ShowLocationValues, setGrdOriginalCostZeros, setGrdOtherPersonalPropertyNewZeros, SeeData).
  static const std::vector<std::string>& MemberNames();

  // "0" into grdOriginalCost's totals row (row 10, columns 2 to 9) and totals column (column 9,
  // rows 2 to 10), and into the question-5 and question-6 totals. The corporate edition writes the
  // same zeros into its location page (ZeroLocationPageTotals).
  void setGrdOriginalCostZeros();
  // "0" into the totals row and column of grdOtherPersonalPropertyNew; nothing else.
  void setGrdOtherPersonalPropertyNewZeros();

 private:
  // The fields, then every grid's cells, grid after grid, each column by column.
  static constexpr std::size_t kSlotCount = kLocationFieldCount + kLocationCellCount;
  static constexpr std::uint16_t kNoEntry = 0xFFFF;

  platform::Value ValueAt(std::size_t slot) const;
  std::string TextAt(std::size_t slot) const;
  void Store(std::size_t slot, const platform::Value& value);
  // Appends the entry of a value to bytes_ (a long text goes into long_).
  void AppendEntry(const platform::Value& value);
  void DropStaleEntries();

  // A large return holds thousands of locations of several hundred values each, most of them empty
  // or short texts, so the values live in one buffer: a slot's entry is the value's kind, then the
  // text with its length or the number; an empty value has no entry. A text too long for the buffer
  // stands in long_ and its entry says where. A value stored again takes its old entry's place when
  // it has the same size, else a new entry at the end; entries gone out of date are dropped once
  // they make up half of the buffer, or when the buffer would outgrow its two-byte offsets.
  std::array<std::uint16_t, kSlotCount> entry_;  // where each slot's entry starts in bytes_
  std::string bytes_;
  std::vector<std::string> long_;  // the long texts; "" marks a free place
  std::size_t stale_ = 0;          // bytes of entries gone out of date
};

// The open return's locations, 1-based, in the order of creation. Items live on the heap, so a
// reference to an item stays valid until that item is removed.
class Locations {
 public:
  // Item i (1-based); RuntimeError 9 "Subscript out of range" outside 1 to Count().
  clsLocation& operator()(int index1Based);
  const clsLocation& operator()(int index1Based) const;
  int Count() const { return static_cast<int>(items_.size()); }
  // Appends a new, empty location (or the one given) and returns it.
  clsLocation& Add();
  clsLocation& Add(clsLocation location);
  // Removes item i; the later items move down by one. RuntimeError 5 "Invalid procedure call or
  // argument" outside 1 to Count().
  void Remove(int index1Based);
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<clsLocation>> items_;
};

// Replaces the open return's locations by one new location "Original Location" (its totals
// zeroed), shows it as location 1 and resets the first entry of the three location menus. The
// editions' clearing of the locations (Program::ClearLocations) starts from this.
void ResetToOriginalLocation(Program& program);

}  // namespace varno
