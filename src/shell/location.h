#pragma once
// The business location record (one per location of the return) and the ordered collection of
// the open return's locations. Every property is reached by name: the location pages store under
// the name of the edited control, the return file walks the names in interface order, and
// ShowLocation copies the properties back into the pages.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/value.h"

namespace varno {

class WindowRegistry;

class clsLocation {
 public:
  clsLocation();

  // The property of that name. A name that is not a property (also a method's name) raises
  // RuntimeError 438 "Object doesn't support this property or method"; a grid name raises 450
  // "Wrong number of arguments or invalid property assignment" (use GetCell).
  platform::Value Get(std::string_view name) const;
  // Stores a value. Text properties keep the value's text form (an empty value stays empty: it
  // is what "never set" looks like in the return file); CountyRate and CityRate keep a Double,
  // CustomTaxRate a 16-bit integer (RuntimeError 13 / 6 when the value does not convert;
  // nothing changes then); chkLocationChange keeps the value as given.
  void Let(std::string_view name, const platform::Value& value);

  // A cell of a grid property, (column, row) 0-based up to the grid's bounds. RuntimeError 9
  // "Subscript out of range" outside the bounds, 438 for a name that is not a grid property.
  platform::Value GetCell(std::string_view grid, int col, int row) const;
  void LetCell(std::string_view grid, int col, int row, const platform::Value& value);

  // True for every property, grids included; false for the four methods and unknown names.
  bool HasProperty(std::string_view name) const;
  bool IsGrid(std::string_view name) const;
  // The upper bounds (inclusive) of a grid property; false for any other name.
  static bool GridBounds(std::string_view grid, int& maxCol, int& maxRow);

  // The 62 members in interface order: the properties and, at their places, the four methods
  // (ShowLocationValues, setGrdOriginalCostZeros, setGrdOtherPersonalPropertyNewZeros, SeeData).
  static const std::vector<std::string>& MemberNames();

  // "0" into the totals row (row 10, columns 2 to 9) and the totals column (column 9, rows 2 to
  // 10) of grdOriginalCost; "0" into the question-5 and question-6 totals of this location and
  // into the two total boxes of frmPage4 (whatever location is shown).
  void setGrdOriginalCostZeros(WindowRegistry& windows);
  // "0" into the totals row and column of grdOtherPersonalPropertyNew; nothing else.
  void setGrdOtherPersonalPropertyNewZeros();

  std::string Name() const;
  void SetName(std::string name);

 private:
  struct GridCells {
    int cols = 0;  // number of columns (upper bound + 1)
    int rows = 0;
    std::vector<platform::Value> cells;  // column-major: cells[col * rows + row]
  };
  std::vector<platform::Value> values_;  // one per non-grid property, in table order
  std::vector<GridCells> grids_;         // one per grid property, in table order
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

}  // namespace varno
