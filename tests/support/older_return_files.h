#pragma once
// Files of the older return-file layouts for the tests and the fuzz seeds, holding what the open
// return holds: each is written by the layout writer of older_layouts.h from the layout's own item
// table (never from this year's writer), every item taking its target's current value. The
// location blocks hold 302 real items in the corporate old layout and 261 in the oldest.
#include <string>

#include "returnfile/decoys.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::testing {

// The layout numbers of every fixture (see older::FixtureNumbers).
LayoutNumbers OlderFixtureNumbers();

// The open corporate return as a file of the old layout (the marker of two years ago first), one
// location block for each location. `firstBlockItems` takes the number of real items (decoys not
// counted) of the first location block.
std::string CorporateOldLayoutFile(Program& program, int* firstBlockItems = nullptr);
// The open corporate return as a file of the oldest layout.
std::string CorporateOldestLayoutFile(Program& program, int* firstBlockItems = nullptr);

// The open individual return as a file of last year's layout, or of the older layout (three more
// Section II answers, no diversity page).
std::string IndividualLastYearLayoutFile(Program& program);
std::string IndividualOlderLayoutFile(Program& program);

}  // namespace varno::testing
