#pragma once
// The corporate edition's question-8 grid page as the individual edition carries it: the heading
// with the department ID, the year box reading "Form 1" and "Question 8", the titles and the
// table of original cost by year and category. The individual edition has no question-8 grid, so
// the first cell cannot be read: the page ends with "Print Error" after the table's frame and
// headings. Nothing calls it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Draws on `target` (neither starts nor ends a page, sets no orientation); reports the failure of
// the first cell with "Print Error" and returns normally.
void PrintQuestion8GridOld(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
