#pragma once
// The main window's "Additional Locations" menu: add a business location, show another one on the
// location pages, rename and delete locations, and open the summary assessment. The three submenus
// Display/Change, Delete and Rename list every location by name (entry i stands for location i);
// the shown location's entries are checked.
#include <cstdint>

namespace varno {

class Program;

// "&Add...": asks for the new location's name, appends it, shows it with empty location pages and
// lists it checked in the three submenus. An empty answer or Cancel changes nothing. Marks the
// return changed.
void mnuAddLocation_Click(Program& program);

// Entry `index` of "&Display/Change": location `index` on the location pages (tracking off while
// it is written), its entries checked, the location tabs named after it.
void mnuDisplayLocation_Click(Program& program, int index);

// Entry `index` of "&Delete": removes location `index`; the later locations and their menu
// entries move down by one and location 1 is shown. The last location is refused with "Cannot
// Delete Last Location". Marks the return changed.
void mnuDeleteLocation_Click(Program& program, int index);

// Entry `index` of "&Rename": asks for the new name and gives it to the location and its three
// entries (and to the tabs when the location is the shown one). An empty answer or Cancel changes
// nothing. Marks the return changed.
void mnuRenameLocation_Click(Program& program, int index);

// "&Summary Assessment...".
void mnuSummaryAssessment_Click(Program& program);

// Empties the location pages, the location notes and the question-8 grid for a new location
// (tracking off meanwhile), then shows Forms 4B/4C and 4A, the location page, page 2 and page 1 in
// passing, each with the focus on its first field.
void MakeNewLocation(Program& program);

// The developer sample data's new location number n (n > 1): "Location " + n appended, shown in
// the tabs and listed checked in the three submenus. The pages are neither emptied nor filled.
// n serves as the loop counter of the unchecking and is left one above the number of entries.
void makemylocation(Program& program, std::int16_t& n);

}  // namespace varno
