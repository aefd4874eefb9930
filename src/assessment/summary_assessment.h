#pragma once
// The assessment of every location of the return: each location in turn becomes the shown
// location, is shown on the location pages and assessed; afterwards the location the user had
// shown is shown and assessed again, and tracking is as it was. The figures are never kept: each
// reader walks the locations again.
#include <functional>
#include <string>
#include <vector>

namespace varno {

class Program;

// Shows location `index` (1-based) on the location pages: the edition's ShowLocation.
using ShowLocationFn = std::function<void(Program& program, int index)>;

// One location's line of the summary, as the assessment window showed it: amounts without their
// dollar sign ("0" for none), county and town as the window names them.
struct SummaryRow {
  std::string name;
  std::string county;
  std::string countyTax;
  std::string town;
  std::string cityTax;
  std::string assessedValue;
};

struct SummaryFigures {
  std::vector<SummaryRow> rows;  // one per location, in the order of the locations
  double totalTaxes = 0;
  double countyTaxes = 0;
  double cityTaxes = 0;
  double assessedValue = 0;
};

// Assesses every location (each with its own rates) and sums the taxes and assessed values.
SummaryFigures AssessEveryLocation(Program& program, const ShowLocationFn& showLocation);

// The assessed value of all locations together as number text ("12500"), for the letters.
std::string TotalAssessedValue(Program& program, const ShowLocationFn& showLocation);

}  // namespace varno
