#pragma once
// The individual edition's one business location: reset to "Original Location" with empty stored
// values, shown on the two hidden location windows, and listed as text in the location-data
// window. Page 2 and the note windows hold the return's own values in this edition and are not
// written from the location.
#include <string>

namespace varno {
class Program;
class clsLocation;
}  // namespace varno

namespace varno::individual {

// Makes the locations one new location "Original Location" (grids and totals empty), shown as
// location 1, with the first entry of the three location menus named after it and checked.
void ClearLocations(Program& program);

// Copies location `index` (1-based) into frmPage4 (address, change box, town question, county
// and town) and frmPage5 (the five one-row grids with their totals, livestock, descriptions and
// yes/no answers), and its rates into the run's rate state. An empty inventory date of the
// location becomes "__/__/____". Leaves TrackingEnabled off; the caller restores it.
void ShowLocation(Program& program, int index);

// The location's stored values as one text, a line each, headed by page and grid.
std::string LocationDataText(const clsLocation& location);

// Shows LocationDataText in the location-data window ZZZ.
void SeeData(Program& program, const clsLocation& location);

}  // namespace varno::individual
