#pragma once
// Form 4A, the balance sheet, as one portrait page drawn from the Form 4A window: the form box, the
// agency heading and contacts, the business name, the department ID in its character cells, the
// beginning and end of the period, the balance sheet's lines with their amounts, the footnote, the
// " KPW " mark and, on request, the stamp text across the table. Both programs carry it and
// neither calls it.
#include <string_view>

#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

inline constexpr std::string_view kForm4AErrorWhat = "form 4A page.";

// Draws the page on the target; never starts a page, sets the orientation or changes the window.
// A failure while drawing is reported with "Print Error" and the printer returns normally.
void PrintForm4A(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
