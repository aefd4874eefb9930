#pragma once
// The arithmetic of the estimated assessment: how much of an original cost counts as assessed
// value by the year of acquisition, and how assessed values and taxes are rounded to whole
// dollars. The procedure that reads the location pages and fills the assessment window builds on
// these (compute_assessment.h).
#include <string>

namespace varno {

// The share of cost that property keeps: 100 less `rate` percent per year of age, never below
// `floor` percent.
struct DepreciationRule {
  double rate;
  double floor;
};

// The percent of cost assessed for year index 1 (last year) to 8 (the oldest row).
double PercentGood(const DepreciationRule& rule, int yearIndex);

// A percent as the assessment grid shows it, "90%"; `rounded` shows it without decimals ("67%").
std::string PercentText(double percent, bool rounded);

// The assessed value of a cost at a percent: cost / 100 x percent, a half dollar rounding up.
double AssessedValue(double cost, double percent);

// Vehicles with interchangeable registration keep 80, 60, 40 and 20 percent of their cost for
// year index 1 to 4 (the last row holds that year and earlier).
double VehiclePercent(int yearIndex);
double VehicleValue(double cost, int yearIndex);

// The tax on an assessed value at a rate per dollar: a half dollar rounds down, anything above
// it (from 0.5001) rounds up.
double TaxOn(double ratePerDollar, double assessedValue);

// An amount of the assessment grid: whole dollars with thousands separators ("1,234"), as the
// format "#,##0" shows it. Whole numbers take a short path: the grid shows several hundred of
// them each time a location is assessed.
std::string AmountText(double amount);

// An amount label of the assessment window: whole dollars after a dollar sign with thousands
// separators; zero shows as "$" alone.
std::string MoneyLabelText(double amount);
// The amount such a label shows ("$" reads as 0).
double MoneyLabelAmount(const std::string& caption);

}  // namespace varno
