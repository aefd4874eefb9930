#pragma once
// The supplemental employer questions: the one-page schedule of how many workers the business
// expects this year and where it stands towards the State employer obligations, with the e-mail
// address for more information, the employer resources on the web and the department ID. The
// answers come from the supplemental window, the department ID from page 1.
//
// The page flows down line by line from wherever the target's position and font leave its top,
// so its top margin follows the font size in force when it starts.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// The closing sentence of this page's "Print Error" report; the form's own wording names it so.
inline constexpr std::string_view kSupplementalPrintErrorWhat = "page 1.";

// What sets the older layout of the sheet apart: larger answer squares, and a "Print Error" report
// that names no page (an empty `errorWhat`).
struct SupplementalLayout {
  double squareRight = 33.75;  // the squares stand from design x 30 to here
  double squareSide = 3.75;
  std::string_view errorWhat = kSupplementalPrintErrorWhat;
};
inline constexpr SupplementalLayout kCurrentSupplementalLayout{};

// Draws the supplemental employer questions on the target; never starts a new page and changes
// no control. A failure while drawing is reported with "Print Error" and the page returns
// normally.
void PrintSupplementalEmployerQuestions(Program& program, platform::print::PrintTarget& target);
// The same sheet in the given layout.
void PrintSupplementalEmployerQuestions(Program& program, platform::print::PrintTarget& target,
                                        const SupplementalLayout& layout);

}  // namespace varno::printing
