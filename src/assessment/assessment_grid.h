#pragma once
// Where the assessment grid (frmAssess.grdAssessment) holds each section of the calculation, and
// how each section's cost is assessed. Every block has a title row, eight year rows (last year
// down to the oldest row, "Prior") and a total row; three blocks stand side by side in columns
// 2-4, 6-8 and 10-12 (cost, percent, assessed value), with the years in column 1.
#include <array>

#include "assessment/assessment_rules.h"

namespace varno::assessment_grid {

inline constexpr int kCols = 12;
inline constexpr int kRows = 60;
inline constexpr int kYears = 8;

// Where a section's costs come from on the location pages.
enum class CostSource {
  kOriginalCost,   // question 1, frmPage3.grdOriginalCost: category column, year index + 1 as row
  kManufacturing,  // question 5, frmPage4.grdToolsMachineryEquipment: years 1-4 and 5-8 side by side
};

struct Section {
  const char* title;  // the grid's title, also the summary's label for question 1
  int titleRow;       // year index i stands in row titleRow + i, the total in row titleRow + 9
  int costCol;        // percent in costCol + 1, assessed value in costCol + 2
  DepreciationRule rule;
  bool roundedPercent;  // the percent is shown without decimals
  CostSource source;
  int sourceCol;  // question 1: the category's column; question 5: the column of years 1 to 4
};

inline constexpr int DataRow(const Section& s, int yearIndex) { return s.titleRow + yearIndex; }
inline constexpr int TotalRow(const Section& s) { return s.titleRow + kYears + 1; }
inline constexpr int PercentCol(const Section& s) { return s.costCol + 1; }
inline constexpr int ValueCol(const Section& s) { return s.costCol + 2; }

// Question 1 (categories A to G), then question 5 (categories A, C and D).
inline constexpr std::array<Section, 10> kSections = {{
    {"Question 1-A", 2, 2, {10, 10}, false, CostSource::kOriginalCost, 2},
    {"Question 1-B", 2, 6, {20, 10}, false, CostSource::kOriginalCost, 3},
    {"Question 1-C", 2, 10, {20, 10}, false, CostSource::kOriginalCost, 4},
    {"Question 1-D", 13, 2, {30, 5}, false, CostSource::kOriginalCost, 5},
    {"Question 1-E", 13, 6, {33.33333333, 10}, true, CostSource::kOriginalCost, 6},
    {"Question 1-F", 13, 10, {50, 10}, false, CostSource::kOriginalCost, 7},
    {"Question 1-G", 24, 2, {5, 25}, false, CostSource::kOriginalCost, 8},
    {"Question 5-A", 35, 2, {10, 10}, false, CostSource::kManufacturing, 2},
    {"Question 5-C", 35, 6, {20, 10}, false, CostSource::kManufacturing, 3},
    {"Question 5-D", 35, 10, {30, 5}, false, CostSource::kManufacturing, 4},
}};
inline constexpr int kQuestion1Sections = 7;

// Question 6, vehicles with interchangeable registration: four year rows beside question 1-G.
inline constexpr const char* kVehiclesTitle = "Question 6";
inline constexpr int kVehiclesTitleRow = 24;
inline constexpr int kVehiclesCostCol = 10;
inline constexpr int kVehicleYears = 4;
inline constexpr int kVehiclesTotalRow = 29;
// The vehicle cells of frmPage4.grdVehiclesWithInterchangeableRegistration, year index 1 to 4.
struct Cell {
  int col;
  int row;
};
inline constexpr std::array<Cell, kVehicleYears> kVehicleSourceCells = {{{2, 2}, {2, 3}, {4, 2}, {4, 3}}};

// The summary block: a heading row, then one row per summary line (label in column 2, "=" in
// column 3, value in column 4, remark in column 6).
inline constexpr int kSummaryHeadingRow = 47;
inline constexpr int kSummaryFirstRow = 48;
inline constexpr int kSummaryLastRow = 60;
inline constexpr int kSummaryLabelCol = 2;
inline constexpr int kSummaryValueCol = 4;
inline constexpr int kSummaryRemarkCol = 6;

}  // namespace varno::assessment_grid
