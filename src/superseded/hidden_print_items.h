#pragma once
// The corporate print job with the items behind the print dialog's hidden boxes: "Print SD-1" prints
// the SD-1 page, "Print Sect VIII B" and "Print Sect VIII C" the Section VIII notes at the location
// chosen in the dialog, all after every live item of "Print Selected Pages"; a page window tagged
// "pageSD1" (none is) prints the SD-1 page as the current page. Nothing shows or ticks those boxes;
// a developer's reach can. The individual print job's hidden boxes "Print Page 5", "Print
// Additional 1", "Print Additional 2" and "Print Page SD1" print the fifth page of Form 2, the two
// pages of the additional business locations worksheet and the landscape SD-1 page, in that order
// after every live item; the printer turns back to portrait after the SD-1 page. The boxes that no
// code reads ("Print Form 4A", "Print Form 4B/4C", "Print Transfers", the corporate "Print
// Location P3" and "P4", the individual dialog's "Print Page 6" to "8", "Print #8 Schedule", "Print
// Summary Assessment" and "Print Corporate Diversity Addendum") print nothing; ticked in a
// selected-pages print, each says so in "Printing Status".
namespace varno::printing {
struct EditionPrinting;
}  // namespace varno::printing

namespace varno::superseded {

// The live corporate printing with the hidden items added to its job.
const printing::EditionPrinting& Form1PrintingWithHiddenItems();
// The live individual printing with the hidden items added to its job.
const printing::EditionPrinting& Form2PrintingWithHiddenItems();

}  // namespace varno::superseded
