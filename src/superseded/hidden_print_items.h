#pragma once
// The corporate print job with the items behind the print dialog's hidden boxes: "Print Sect
// VIII B" and "Print Sect VIII C" print the Section VIII notes at the location chosen in the
// dialog, after every live item of "Print Selected Pages". Nothing shows or ticks those boxes; a
// developer's reach can.
namespace varno::printing {
struct EditionPrinting;
}  // namespace varno::printing

namespace varno::superseded {

// The live corporate printing with the hidden items added to its job.
const printing::EditionPrinting& Form1PrintingWithHiddenItems();

}  // namespace varno::superseded
