#pragma once
// Forms 4B and 4C on one portrait page, drawn from the Form 4B and 4C window: the depreciation
// schedule with expensed and exempt property and the exemption claimed, its notes, a heavy rule,
// then the disposal and transfer reconciliation with its instructions and the details of one
// transfer and one disposal, and the " KPW " mark. Empty totals print "NONE" unless the print
// dialog's "Print without "NONE"" is ticked. Both programs carry it and neither calls it.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

inline constexpr std::string_view kForm4B4CErrorWhat = "form 4B/4C page.";

// Draws the page on the target; never starts a page, sets the orientation or changes the window.
// A failure while drawing is reported with "Print Error" and the printer returns normally.
void PrintForm4B4C(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
