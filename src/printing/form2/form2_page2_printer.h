#pragma once
// Form 2 page 2 of 4 from the page-2 window: the remarks, Section III question 1 (the original
// cost by year of acquisition and category, with its totals, and the description of categories B
// to G), question 2 (commercial inventory), question 3 (supplies) and question 4 (manufacturing
// and R&D). Empty amounts are printed as zeros and kept in their boxes unless the print dialog's
// "Print without "NONE"" is ticked.
#include <array>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/form2/form2_page.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::individual {

// Draws the page; never starts or ends one. A run-time error ends the page with the "Print Error"
// message and the printer returns normally.
void PrintForm2Page2(Program& program, platform::print::PrintTarget& target);

// What a layout of the page words and ends its own way: the two lines of question 1, the footer
// and the error report.
struct Form2Page2Layout {
  std::array<std::string_view, 2> question1;
  Form2PageVariant variant;
};

// The page drawn with `layout`; PrintForm2Page2 draws the live one.
void PrintForm2Page2(Program& program, platform::print::PrintTarget& target, const Form2Page2Layout& layout);

}  // namespace varno::printing::individual
