#include "superseded/individual_summary_worksheet.h"

#include "printing/worksheet_printers.h"

namespace varno::superseded {
namespace {

using printing::SummaryDivider;

// At x 2, 93, 151 and 202 from a row's bottom up to its top; at x 58, 116 and 174 from its bottom
// down one row, into the space of the next row.
constexpr SummaryDivider kDividers[] = {{2, 0, -1}, {93, 0, -1}, {151, 0, -1}, {202, 0, -1},
                                        {58, 0, 1}, {116, 0, 1}, {174, 0, 1}};
constexpr printing::SummaryWorksheetLayout kLayout{kDividers, false, 12, 194};

}  // namespace

void PrintSummaryAssessment(Program& program, platform::print::PrintTarget& target) {
  printing::PrintSummaryWorksheet(program, target, kLayout);
}

}  // namespace varno::superseded
