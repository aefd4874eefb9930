#pragma once
// The individual edition's locations menu, which the edition keeps hidden: adding, showing,
// renaming and deleting a location and the summary assessment, with the main window's two public
// location procedures. The edition's return keeps one location and its file stores none; what these
// handlers add lives only until the next new return, and none of them marks the return changed.
#include <cstdint>
#include <vector>

#include "shell/name_tables.h"

namespace varno {
class Program;
}

namespace varno::superseded::individual_edition {

// "&Add...": asks for the new location's name, appends it, empties the location pages for it and
// lists it checked in the three submenus; location page 1 ends in front. An empty answer changes
// nothing.
void mnuaddlocation_Click(Program& program);
// Entry `index` of "&Display/Change": that location on the location pages, its entries checked.
void mnudisplayadditionallocations_Click(Program& program, std::int16_t index);
// Entry `index` of "&Rename": the new name for the location and its entries, and for the tabs and
// window captions when it is the shown one.
void mnurenameadditionallocations_Click(Program& program, std::int16_t index);
// Entry `index` of "&Delete": the location and its entries go ("Cannot Delete Last Location" for
// the last one); location 1 is shown.
void mnudeleteadditionallocations_Click(Program& program, std::int16_t index);
// "&Summary Assessment...".
void mnuGrandTotalAssessment_Click(Program& program);

// The fields and grids MakeNewLocation empties, as (window, control).
std::vector<ControlName> NewLocationEmptiedNames();
// Empties the location pages for a new location, then brings each page window forward in passing
// with the focus on its first field; page 1 ends in front.
void MakeNewLocation(Program& program);
// Appends "Location " + n (n above 1) as the shown location, listed checked; the pages are neither
// emptied nor filled.
void makemylocation(Program& program, double n);

}  // namespace varno::superseded::individual_edition
