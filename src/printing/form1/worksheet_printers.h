#pragma once
// The assessment worksheets handed to the client: informational pages, not state forms. Each
// assesses the shown location afresh before it prints what the assessment windows then hold.
//   - the short worksheet: one page with the county and town, assessed value, rates and taxes;
//   - the long worksheet: the same figures and the whole assessment grid over two pages;
//   - the summary worksheet: one row per location and the totals, over as many pages as needed.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

// One page for the shown location. A failure ends the page with the "Print Error" message.
void PrintAssessmentShort(Program& program, platform::print::PrintTarget& target);

// Two pages for the shown location; the printer starts the second page itself. A failure on the
// first page leaves the second out.
void PrintAssessmentLong(Program& program, platform::print::PrintTarget& target);

// The worksheet the print dialog asks for: the short one when either of its Short options is
// chosen, else the long one.
void PrintChosenAssessment(Program& program, platform::print::PrintTarget& target);

// The summary of every location, computed afresh through the summary window, which it loads for
// the print and unloads after the last row (a summary window the user had open is closed). Starts
// a continuation page whenever the next row would not fit.
void PrintSummaryAssessment(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing
