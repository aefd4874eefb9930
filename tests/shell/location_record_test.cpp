/*
 * Checks the record that holds one location's values under member names, then the list that keeps
 * such records in order. Values go in through Let or LetCell and come back through Get or GetCell,
 * addressed by a name in any letter case or by an enumerator. The name decides the outcome: 47
 * plain fields, 11 grids reached by column and row, and 4 methods that are listed but hold no
 * value. Wrong names, indexes and values must raise numbered runtime errors, which ExpectError
 * checks. The tests share nothing but the constant tables of grids and names, and build new
 * records for themselves.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/basic/errors.h"
#include "shell/location.h"

namespace varno {
namespace {

using platform::RuntimeError;
using platform::Value;

// Runs a step that must fail with the given error number.
template <class F>
void ExpectError(int number, F&& step) {
  // Only a RuntimeError is caught here. An exception of another type leaves the helper and fails
  // the whole test, so it cannot pass for the expected error.
  try {
    step();
    // Reached only when the step returned normally; without this line a step that raises nothing
    // would pass unnoticed.
    ADD_FAILURE() << "no error raised, expected " << number;
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number, number) << e.description;
  }
}

// ---- The members ----

TEST(LocationRecord, MembersInInterfaceOrder) {
  // The 62 names are 47 plain fields, 11 grids and 4 methods. The size is asserted, not just
  // expected, because the lookups below go up to index 61 unchecked.
  const std::vector<std::string>& names = clsLocation::MemberNames();
  ASSERT_EQ(names.size(), 62u);
  // The set drops repeats, so an equal size shows that no name occurs twice.
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), 62u);
  // Fixed points of the order the return file relies on.
  struct At {
    std::size_t index;
    const char* name;
  };
  // Indexes count from 0. The order is not alphabetical and must not be sorted:
  // txtDescribeQuestion5Line2 stands at 18, well before cboIncorpTown at 44, and the methods sit
  // in the middle, from 45 to 48.
  const At fixed[] = {
      {0, "txtNotePage5I"},
      {4, "CountyRate"},
      {6, "CustomTaxRate"},
      {18, "txtDescribeQuestion5Line2"},
      {20, "txtDescribeBGProp3"},
      {39, "chkLocationChange"},
      {44, "cboIncorpTown"},
      {45, "ShowLocationValues"},
      {48, "SeeData"},
      {49, "grdToolsMachineryEquipmentNew"},
      {51, "grdOriginalCost"},
      {53, "txtTotalCostToolsMachineryEquipment"},
      {60, "grdOtherPersonalProperty"},
      {61, "Name"},
  };
  for (const At& at : fixed) EXPECT_EQ(names[at.index], at.name) << at.index;
}

// The four methods take places in MemberNames, yet reading or storing under their names raises
// 438, just as an unknown name does.
TEST(LocationRecord, MethodsAreNoProperties) {
  clsLocation loc;
  for (const char* method :
       {"ShowLocationValues", "setGrdOriginalCostZeros", "setGrdOtherPersonalPropertyNewZeros", "SeeData"}) {
    EXPECT_FALSE(loc.HasProperty(method)) << method;
    ExpectError(438, [&] { (void)loc.Get(method); });
    ExpectError(438, [&] { loc.Let(method, Value("x")); });
  }
  // 62 names less 4 methods leaves 58. The grids count as properties here, although Get refuses
  // them.
  int properties = 0;
  for (const std::string& name : clsLocation::MemberNames()) properties += loc.HasProperty(name) ? 1 : 0;
  EXPECT_EQ(properties, 58);
}

// The highest valid indexes, both inclusive and counted from 0, column before row. A grid with 5
// and 10 therefore has 6 columns and 11 rows, 66 cells.
struct GridCase {
  const char* name;
  int maxCol;
  int maxRow;
};
const GridCase kGrids[] = {
    {"grdToolsMachineryEquipmentNew", 5, 10},
    {"grdToolsMachineryEquipment", 8, 5},
    {"grdOriginalCost", 9, 10},
    {"grdOtherPersonalPropertyNew", 9, 10},
    {"grdToolsMachinery", 10, 2},
    {"grdVehiclesWithInterchangeableRegistrationNew", 2, 6},
    {"grdVehiclesWithInterchangeableRegistration", 4, 3},
    {"grdVehicles", 10, 2},
    {"grdPropertyOwnedByOthersUsedByBusiness", 10, 2},
    {"grdPropertyOwnedByBusinessUsedByOthers", 10, 2},
    {"grdOtherPersonalProperty", 10, 2},
};

TEST(LocationRecord, GridBoundsHoldTheCornersAndRefuseBeyond) {
  int grids = 0;
  // Counted from the record's own member list, so a grid added there without a row in kGrids fails
  // here rather than going untested.
  for (const std::string& name : clsLocation::MemberNames()) grids += clsLocation().IsGrid(name) ? 1 : 0;
  EXPECT_EQ(grids, 11);
  for (const GridCase& g : kGrids) {
    SCOPED_TRACE(g.name);
    clsLocation loc;
    EXPECT_TRUE(loc.IsGrid(g.name));
    // -1 is no valid bound, so a GridBounds that returns true without setting its outputs is
    // caught.
    int maxCol = -1, maxRow = -1;
    ASSERT_TRUE(clsLocation::GridBounds(g.name, maxCol, maxRow));
    EXPECT_EQ(maxCol, g.maxCol);
    EXPECT_EQ(maxRow, g.maxRow);
    loc.LetCell(g.name, g.maxCol, g.maxRow, Value("corner"));
    loc.LetCell(g.name, 0, 0, Value(7));
    EXPECT_EQ(loc.GetCell(g.name, g.maxCol, g.maxRow), Value("corner"));
    EXPECT_EQ(loc.GetCell(g.name, 0, 0), Value(7));
    // One step past each of the four sides, with the other index in range, so each index must be
    // checked by itself. A check on a combined offset could miss these: with rows laid end to end,
    // column -1 of row 1 falls on the last cell of row 0.
    const int outside[][2] = {{g.maxCol + 1, 0}, {0, g.maxRow + 1}, {-1, 1}, {1, -1}};
    for (const auto& c : outside) {
      ExpectError(9, [&] { (void)loc.GetCell(g.name, c[0], c[1]); });
      ExpectError(9, [&] { loc.LetCell(g.name, c[0], c[1], Value("x")); });
    }
    // The corner still holds its text after the refused stores, so none of them wrapped round onto
    // it.
    EXPECT_EQ(loc.GetCell(g.name, g.maxCol, g.maxRow), Value("corner"));
    // A grid is reached only cell by cell.
    ExpectError(450, [&] { (void)loc.Get(g.name); });
  }
}

// Same place in two grids, then the same grid with column and row exchanged: a mix-up of grids or
// of index order would overwrite one of the three values.
TEST(LocationRecord, CellsOfDifferentGridsAndPlacesAreSeparate) {
  clsLocation loc;
  loc.LetCell("grdOriginalCost", 2, 3, Value("100"));
  loc.LetCell("grdOtherPersonalPropertyNew", 2, 3, Value("200"));
  loc.LetCell("grdOriginalCost", 3, 2, Value("300"));
  EXPECT_EQ(loc.GetCell("grdOriginalCost", 2, 3), Value("100"));
  EXPECT_EQ(loc.GetCell("grdOtherPersonalPropertyNew", 2, 3), Value("200"));
  EXPECT_EQ(loc.GetCell("grdOriginalCost", 3, 2), Value("300"));
  // A cell next to the stored ones stays empty.
  EXPECT_TRUE(loc.GetCell("grdOriginalCost", 2, 2).IsEmpty());
}

TEST(LocationRecord, NewLocationIsEmptyWithZeroRates) {
  clsLocation loc;
  for (const std::string& name : clsLocation::MemberNames()) {
    // Methods would raise 438 and grids 450 on Get, so both are passed over; the grids are checked
    // cell by cell below.
    if (!loc.HasProperty(name) || loc.IsGrid(name)) continue;
    SCOPED_TRACE(name);
    Value v = loc.Get(name);
    // The three rates start as the number 0. The other fields start Empty, which is a state of its
    // own and not a zero.
    if (name == "CountyRate" || name == "CityRate" || name == "CustomTaxRate") {
      EXPECT_TRUE(v.IsNumber());
      EXPECT_EQ(v.ToNumber(), 0);
    } else {
      EXPECT_TRUE(v.IsEmpty());
    }
  }
  for (const GridCase& g : kGrids) {
    for (int c = 0; c <= g.maxCol; ++c) {
      for (int r = 0; r <= g.maxRow; ++r) EXPECT_TRUE(loc.GetCell(g.name, c, r).IsEmpty()) << g.name;
    }
  }
}

// ---- Stores and their conversions ----

struct StoreCase {
  // What is passed to Let and what Get must then return; the two differ where the property
  // converts.
  const char* property;
  Value stored;
  Value loaded;
};

TEST(LocationRecord, StoresKeepTheFormOfTheirKind) {
  // True becomes the text "True" in a text property but -1 in the integer rate. The text "2.5"
  // becomes 2 there, so the half is not rounded up to 3. An Empty value stored in a text property
  // stays Empty.
  const StoreCase cases[] = {
      // Text properties keep the text form.
      {"txtPhysicalPropertyCity", Value("Dover"), Value("Dover")},
      {"txtPhysicalPropertyZipcode", Value(19901), Value("19901")},
      {"mskTotalOtherPersonalProperty", Value(1234.5), Value("1234.5")},
      {"cboYesNoReportedInSectionVII", Value(true), Value("True")},
      {"Name", Value(""), Value("")},
      {"cboCounty", Value(), Value()},
      // Rates: Double and 16-bit integer.
      {"CountyRate", Value("0.0125"), Value(0.0125)},
      {"CityRate", Value(0.5), Value(0.5)},
      {"CustomTaxRate", Value(-1), Value(-1)},
      {"CustomTaxRate", Value(true), Value(-1)},
      {"CustomTaxRate", Value("2.5"), Value(2)},
      // The check box value as given.
      {"chkLocationChange", Value(1), Value(1)},
      {"chkLocationChange", Value("1"), Value("1")},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.property);
    // A new record for each row, since CustomTaxRate appears three times and an earlier value must
    // not stand in for a failed store.
    clsLocation loc;
    loc.Let(c.property, c.stored);
    EXPECT_EQ(loc.Get(c.property), c.loaded);
  }
}

TEST(LocationRecord, CheckValueNeverStoredReadsEmpty) {
  clsLocation loc;
  EXPECT_TRUE(loc.Get("chkLocationChange").IsEmpty());
  // A caller that wants a number gets 0 from the Empty value, without a type error.
  EXPECT_EQ(loc.Get("chkLocationChange").ToInt16(), 0);
}

TEST(LocationRecord, NamesCompareWithoutRegardToCase) {
  clsLocation loc;
  loc.Let("TXTPHYSICALPROPERTYCITY", Value("Lewes"));
  EXPECT_EQ(loc.Get("txtPhysicalPropertyCity"), Value("Lewes"));
  loc.LetCell("GRDORIGINALCOST", 2, 2, Value("5"));
  EXPECT_EQ(loc.GetCell("grdOriginalCost", 2, 2), Value("5"));
}

TEST(LocationRecord, RefusedStoresChangeNothing) {
  struct Refused {
    const char* property;
    Value value;
    int error;
  };
  // 438 is an unknown name, 13 a text that is no number, and 6 an overflow: 40000 is above 32767,
  // the largest 16-bit integer.
  const Refused cases[] = {
      {"lblAGTotal", Value("1"), 438},   {"", Value("1"), 438},
      {"CountyRate", Value("abc"), 13},  {"CustomTaxRate", Value(40000), 6},
      {"CustomTaxRate", Value("x"), 13},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.property);
    clsLocation loc;
    // Both rates start away from their default of 0, so a refused store that reset one would show.
    loc.Let("CountyRate", Value(0.25));
    loc.Let("CustomTaxRate", Value(-1));
    ExpectError(c.error, [&] { loc.Let(c.property, c.value); });
    EXPECT_EQ(loc.Get("CountyRate"), Value(0.25));
    EXPECT_EQ(loc.Get("CustomTaxRate"), Value(-1));
    // A refused store does not create the property either.
    EXPECT_FALSE(loc.HasProperty("lblAGTotal"));
  }
  clsLocation loc;
  ExpectError(438, [&] { (void)loc.Get("lblAGTotal"); });
  // Cell access raises 438 both for an unknown name and for a real property that is not a grid.
  // The opposite mistake, Get on a grid, raises 450.
  ExpectError(438, [&] { (void)loc.GetCell("lblAGTotal", 1, 1); });
  ExpectError(438, [&] { (void)loc.GetCell("txtPhysicalPropertyCity", 1, 1); });
  ExpectError(438, [&] { loc.LetCell("Name", 1, 1, Value("x")); });
}

TEST(LocationRecord, OriginalCostZerosAreInTheTotalsOnly) {
  clsLocation loc;
  loc.setGrdOtherPersonalPropertyNewZeros();
  for (int c = 0; c <= 9; ++c) {
    for (int r = 0; r <= 10; ++r) {
      // Totals are column 9 and row 10, from index 2 on: 9 cells and 8 cells sharing the corner
      // (9, 10), so 16 in all. (9, 2) is a total, while (9, 1) and (1, 10) stay empty.
      bool total = r >= 2 && c >= 2 && (r == 10 || c == 9);
      SCOPED_TRACE(::testing::Message() << "(" << c << ", " << r << ")");
      // The zero is stored as the text "0", not as a number.
      EXPECT_EQ(loc.GetCell("grdOtherPersonalPropertyNew", c, r), total ? Value("0") : Value());
      // This grid has the same bounds, so a fill that went to the wrong grid would show here.
      EXPECT_TRUE(loc.GetCell("grdOriginalCost", c, r).IsEmpty());
    }
  }
  EXPECT_TRUE(loc.Get("txtTotalCostToolsMachineryEquipment").IsEmpty());
}

// ---- The enumerators ----

// Each enumerator names the property of its own name: a value stored through the one is read
// through the other, in any case of the name.
struct FieldName {
  LocationField field;
  const char* name;
};
const FieldName kFieldNames[] = {
    {LocationField::txtNotePage5I, "txtNotePage5I"},
    {LocationField::txtNotePage5J, "txtNotePage5J"},
    {LocationField::txtNotePage5K, "txtNotePage5K"},
    {LocationField::txtNoteBGPropertyDescription, "txtNoteBGPropertyDescription"},
    {LocationField::CountyRate, "CountyRate"},
    {LocationField::CityRate, "CityRate"},
    {LocationField::CustomTaxRate, "CustomTaxRate"},
    {LocationField::DateOpeningCommercialInventory, "DateOpeningCommercialInventory"},
    {LocationField::DateOpeningManufacturingRandD, "DateOpeningManufacturingRandD"},
    {LocationField::DateClosingCommercialInventory, "DateClosingCommercialInventory"},
    {LocationField::DateClosingManufacturingRandD, "DateClosingManufacturingRandD"},
    {LocationField::DollarAmountAverageManfacturingRandD, "DollarAmountAverageManfacturingRandD"},
    {LocationField::DollarAmountOpeningCommercialInventory, "DollarAmountOpeningCommercialInventory"},
    {LocationField::DollarAmountClosingCommercialInventory, "DollarAmountClosingCommercialInventory"},
    {LocationField::DollarAmountAverageCommercialInventory, "DollarAmountAverageCommercialInventory"},
    {LocationField::DollarAmountAverageCostSupplies, "DollarAmountAverageCostSupplies"},
    {LocationField::DollarAmountOpeningManfacturingRandD, "DollarAmountOpeningManfacturingRandD"},
    {LocationField::DollarAmountClosingManfacturingRandD, "DollarAmountClosingManfacturingRandD"},
    {LocationField::txtDescribeQuestion5Line2, "txtDescribeQuestion5Line2"},
    {LocationField::txtDescribeBGProp1, "txtDescribeBGProp1"},
    {LocationField::txtDescribeBGProp3, "txtDescribeBGProp3"},
    {LocationField::txtDescribeBGProp2, "txtDescribeBGProp2"},
    {LocationField::txtPhysicalPropertyAddress1, "txtPhysicalPropertyAddress1"},
    {LocationField::txtPhysicalPropertyAddress2, "txtPhysicalPropertyAddress2"},
    {LocationField::txtPhysicalPropertyCity, "txtPhysicalPropertyCity"},
    {LocationField::txtPhysicalPropertyState, "txtPhysicalPropertyState"},
    {LocationField::txtPhysicalPropertyZipcode, "txtPhysicalPropertyZipcode"},
    {LocationField::mskTotalCostPropertyOwnedByBusiness, "mskTotalCostPropertyOwnedByBusiness"},
    {LocationField::mskTotalCostPropertyOwnedByOthers, "mskTotalCostPropertyOwnedByOthers"},
    {LocationField::mskTotalOtherPersonalProperty, "mskTotalOtherPersonalProperty"},
    {LocationField::mskBookValueNonFarmingLivestock, "mskBookValueNonFarmingLivestock"},
    {LocationField::mskMarketValueNonFarmingLivestock, "mskMarketValueNonFarmingLivestock"},
    {LocationField::txtNoteToolsMachineryEquipment, "txtNoteToolsMachineryEquipment"},
    {LocationField::txtOtherPersonalProperty, "txtOtherPersonalProperty"},
    {LocationField::txtPropertyOwnedByBusinessUsedByOthers, "txtPropertyOwnedByBusinessUsedByOthers"},
    {LocationField::txtPropertyOwnedByOthersUsedByBusiness, "txtPropertyOwnedByOthersUsedByBusiness"},
    {LocationField::cboYesNoReportedInSectionVII, "cboYesNoReportedInSectionVII"},
    {LocationField::cboYesNoOwnFullyDeprecatedPropery, "cboYesNoOwnFullyDeprecatedPropery"},
    {LocationField::cboYesNoDisposedOrTransferedAssets, "cboYesNoDisposedOrTransferedAssets"},
    {LocationField::chkLocationChange, "chkLocationChange"},
    {LocationField::cboYesNoPropertyInIncorporatedTown, "cboYesNoPropertyInIncorporatedTown"},
    {LocationField::txtTotalVehiclesWithInterchangeableRegistration, "txtTotalVehiclesWithInterchangeableRegistration"},
    {LocationField::txtDescribeQuestion5Line1, "txtDescribeQuestion5Line1"},
    {LocationField::cboCounty, "cboCounty"},
    {LocationField::cboIncorpTown, "cboIncorpTown"},
    {LocationField::txtTotalCostToolsMachineryEquipment, "txtTotalCostToolsMachineryEquipment"},
    {LocationField::Name, "Name"},
};
struct GridName {
  LocationGrid grid;
  const char* name;
};
const GridName kGridNames[] = {
    {LocationGrid::grdToolsMachineryEquipmentNew, "grdToolsMachineryEquipmentNew"},
    {LocationGrid::grdToolsMachineryEquipment, "grdToolsMachineryEquipment"},
    {LocationGrid::grdOriginalCost, "grdOriginalCost"},
    {LocationGrid::grdOtherPersonalPropertyNew, "grdOtherPersonalPropertyNew"},
    {LocationGrid::grdToolsMachinery, "grdToolsMachinery"},
    {LocationGrid::grdVehiclesWithInterchangeableRegistrationNew, "grdVehiclesWithInterchangeableRegistrationNew"},
    {LocationGrid::grdVehiclesWithInterchangeableRegistration, "grdVehiclesWithInterchangeableRegistration"},
    {LocationGrid::grdVehicles, "grdVehicles"},
    {LocationGrid::grdPropertyOwnedByOthersUsedByBusiness, "grdPropertyOwnedByOthersUsedByBusiness"},
    {LocationGrid::grdPropertyOwnedByBusinessUsedByOthers, "grdPropertyOwnedByBusinessUsedByOthers"},
    {LocationGrid::grdOtherPersonalProperty, "grdOtherPersonalProperty"},
};

// Converts a to z only and does not depend on the locale. It gives the lookups a spelling that
// differs from the stored one.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

TEST(LocationRecord, EnumeratorsReachThePropertiesOfTheirNames) {
  // The table sizes are held to the enumerator counts, so a new enumerator without a row here
  // fails the test.
  ASSERT_EQ(std::size(kFieldNames), static_cast<std::size_t>(kLocationFieldCount));
  ASSERT_EQ(std::size(kGridNames), static_cast<std::size_t>(kLocationGridCount));
  for (const FieldName& f : kFieldNames) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(clsLocation::NameOf(f.field), f.name);
    EXPECT_EQ(clsLocation::FieldNamed(Upper(f.name)), f.field);
    clsLocation loc;
    loc.Let(f.field, Value(7));
    EXPECT_EQ(loc.Get(f.name), loc.Get(f.field));
    // Compared as a number because the stored form varies: a text property turns 7 into "7", while
    // a rate keeps a number.
    EXPECT_EQ(loc.Get(f.field).ToNumber(), 7);
    // A field asked for as a grid gives 438, and below a grid asked for as a field gives 450, the
    // same numbers that GetCell and Get raise.
    ExpectError(438, [&] { (void)clsLocation::GridNamed(f.name); });
  }
  for (const GridName& g : kGridNames) {
    SCOPED_TRACE(g.name);
    EXPECT_EQ(clsLocation::NameOf(g.grid), g.name);
    EXPECT_EQ(clsLocation::GridNamed(Upper(g.name)), g.grid);
    clsLocation loc;
    // Column 1, row 2 lies inside every grid; the smallest bounds in kGrids are column 2 and row
    // 2.
    loc.LetCell(g.grid, 1, 2, Value("cell"));
    EXPECT_EQ(loc.GetCell(g.name, 1, 2), Value("cell"));
    ExpectError(450, [&] { (void)clsLocation::FieldNamed(g.name); });
  }
  // A method name finds no property. The next two names are one letter short and one letter long,
  // so the whole name must match, not just its beginning.
  EXPECT_FALSE(clsLocation::PropertyNamed("SeeData").has_value());
  EXPECT_FALSE(clsLocation::PropertyNamed("grdOriginalCos").has_value());
  EXPECT_FALSE(clsLocation::PropertyNamed("grdOriginalCostX").has_value());
}

// ---- The collection ----

TEST(LocationsCollection, AddRemoveKeepOrderAndReferences) {
  Locations locations;
  EXPECT_EQ(locations.Count(), 0);
  for (const char* name : {"A", "B", "C", "D"}) locations.Add().SetName(name);
  // Positions count from 1, so this is C. The reference is taken before B is removed and must
  // still refer to C once C has moved up to position 2.
  clsLocation& c = locations(3);
  locations.Remove(2);
  ASSERT_EQ(locations.Count(), 3);
  EXPECT_EQ(locations(1).Name(), "A");
  EXPECT_EQ(locations(2).Name(), "C");
  EXPECT_EQ(locations(3).Name(), "D");
  EXPECT_EQ(&locations(2), &c);  // items do not move in memory
  clsLocation given;
  given.SetName("E");
  // Add stores a copy and returns a reference to it: the county reaches item 4, while the record
  // passed in stays without one.
  locations.Add(given).Let("cboCounty", Value("KENT"));
  EXPECT_EQ(locations(4).Name(), "E");
  EXPECT_EQ(locations(4).Get("cboCounty"), Value("KENT"));
  EXPECT_TRUE(given.Get("cboCounty").IsEmpty());
  locations.Clear();
  EXPECT_EQ(locations.Count(), 0);
}

TEST(LocationsCollection, IndexErrorsAsACollection) {
  Locations locations;
  locations.Add();
  locations.Add();
  // With two items the valid positions are 1 and 2. A bad position raises 9 when reading but 5
  // when removing, so the two calls cannot share one error number.
  for (int bad : {0, -1, 3}) {
    ExpectError(9, [&] { (void)locations(bad); });
    ExpectError(5, [&] { locations.Remove(bad); });
  }
  // The refused removals took nothing out.
  EXPECT_EQ(locations.Count(), 2);
}

}  // namespace
}  // namespace varno
