#pragma once
// The SD-1 page of the corporate edition: questions 5 to 10 of the shown location on one portrait
// page, headed by the department ID, the tax year and "Form 1" and footed "1100" and "2". Questions
// 5 and 6 come from the location page's hidden grids, not from the grids it shows. Only the print
// dialog's hidden SD-1 box reaches it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws the page on `target` (neither starts nor ends a page). Unless `printWithoutNone`, an empty
// amount of questions 7, 9 and 10 gets "0" in its box first. A failure ends the page with "Print
// Error".
void PrintSD1Page(Program& program, platform::print::PrintTarget& target, bool printWithoutNone);

}  // namespace varno::superseded
