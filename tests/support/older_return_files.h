#pragma once
// Files of the older return-file layouts for the tests and the fuzz seeds. No marker tells these
// layouts, so they are written from the open return: this year's file through the edition's own
// writer and decoy writers with fixed layout numbers, then reshaped item by item into the older
// layout (items left out, items of the older layout put in, with the decoy writers for its own
// decoy groups). The location blocks' item counts follow from that: 302 items besides the decoys
// in the corporate old layout, 261 in the oldest.
#include <string>

#include "returnfile/decoys.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::testing {

// The layout numbers of every fixture: key digits that differ, so each decoy group has its size.
LayoutNumbers OlderFixtureNumbers();

// The open corporate return as a file of the old layout (the marker of two years ago first).
// `firstBlockItems` takes the number of real items (decoys not counted) of the first location block.
std::string CorporateOldLayoutFile(Program& program, int* firstBlockItems = nullptr);
// The open corporate return as a file of the oldest layout.
std::string CorporateOldestLayoutFile(Program& program, int* firstBlockItems = nullptr);

// The open individual return as a file of last year's layout, or of the older layout (three more
// Section II answers, no diversity page).
std::string IndividualLastYearLayoutFile(Program& program);
std::string IndividualOlderLayoutFile(Program& program);

}  // namespace varno::testing
