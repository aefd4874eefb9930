#pragma once
// The sample data of page 1's hidden developer mode. "Generate Data" fills every page window of
// the return (the hidden fields of older layouts included), a chosen number of business locations,
// the SD-1 page and the working Forms 4A, 4B and 4C, so that a whole return can be saved, printed
// and assessed without typing it. The windows are written by control name, as the return file
// writes them, and their totals are rebuilt by their own grid change routines.

namespace varno {
class Program;
}

namespace varno::corporate {

// Asks "How many locations" (title "Locations", default "1"). An empty answer, a Cancel, or an
// answer that is not a whole number ends it with nothing changed. Otherwise fills the pages and n
// locations: location 1 is the return's first location, every further one is added through the
// locations menu's makemylocation and named "Location " followed by its number. Afterwards the
// return is marked changed and the last location filled is the shown one. On a return that
// already has several locations, the added locations come after them and the others but the
// first are left as they are.
void GenerateSampleData(Program& program);

}  // namespace varno::corporate
