#pragma once
// The assessment worksheets handed to the client: informational pages, not state forms. Each
// assesses the shown location afresh before it prints what the assessment windows then hold.
//   - the short worksheet: one page with the county and town, assessed value, rates and taxes;
//   - the long worksheet: the same figures and the whole assessment grid over two pages;
//   - the summary worksheet: one row per location and the totals, over as many pages as needed.
#include <span>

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

// A vertical rule of a summary row at design x, from `from` to `to` row heights from the row's
// bottom (negative: upwards).
struct SummaryDivider {
  double x;
  double from, to;
};

// How a summary worksheet rules and fills its table; the rest of the worksheet is the same for
// every layout.
struct SummaryWorksheetLayout {
  std::span<const SummaryDivider> dividers;
  // A town name wider than its column is shrunk until it fits; else it prints at full size.
  bool fitTownToColumn;
  // The top rule of a continuation page, in design x.
  double continuationRuleLeft, continuationRuleRight;
};

// The summary worksheet drawn with `layout`; PrintSummaryAssessment draws it with dividers spanning
// each row, the town fitted and every top rule as wide as the rows.
void PrintSummaryWorksheet(Program& program, platform::print::PrintTarget& target,
                           const SummaryWorksheetLayout& layout);

}  // namespace varno::printing
