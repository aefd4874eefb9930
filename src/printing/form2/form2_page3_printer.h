#pragma once
// Form 2 page 3 of 4 from the page-3 window: Section III questions 5 to 10 (the tools and
// machinery table, the vehicles table, livestock and the three totals of separate schedules), the
// taxpayer's and preparer's signature lines, the preparer's name and address and where to mail the
// return. Empty totals are printed as zeros and kept in their boxes unless the print dialog's
// "Print without "NONE"" is ticked.
#include "platform/print/printtarget.h"
#include "printing/form2/form2_page.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

// Draws the page; never starts or ends one. A run-time error ends the page with the "Print Error"
// message and the printer returns normally.
void PrintForm2Page3(Program& program, platform::print::PrintTarget& target);

// What a layout of the page places and joins its own way: where the preparer's "Phone Number &
// E-mail Address" caption starts, whether the preparer's name and address parts before the state
// carry their own ", " or are joined with blanks alone, the footer and the error report.
struct Form2Page3Layout {
  double preparerContactCaptionX;
  bool preparerPartsWithCommas;
  Form2PageVariant variant;
};

// The page drawn with `layout`; PrintForm2Page3 draws the live one.
void PrintForm2Page3(Program& program, platform::print::PrintTarget& target, const Form2Page3Layout& layout);

// The phone and e-mail of a signature line keep clear of its date of signature: they start no
// further left than the end of a date (in the date's font) plus this gap, in design millimetres.
inline constexpr double kContactGapAfterDate = 2;

}  // namespace varno::printing::individual
