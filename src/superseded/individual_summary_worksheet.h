#pragma once
// The individual edition's "Estimated Summary Assessment Calculation": the shared summary worksheet
// with this edition's table, whose dividers at x 58, 116 and 174 hang one row below the row that
// draws them, whose town names print at full width, and whose continuation pages start with a
// shorter top rule. Only the print preview draws it.
#include "platform/print/printtarget.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::superseded {

// Starts its continuation pages itself; ends no document. A failure ends the drawing with the
// "Print Error" message and the summary window stays loaded.
void PrintSummaryAssessment(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::superseded
