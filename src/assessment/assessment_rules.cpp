/*
 * Turns a cost and its age into whole-dollar assessed values and taxes, and amounts into the texts
 * shown. Rounding adds an offset and cuts the fraction off with Fix, so the offset decides where a
 * half dollar goes. No function keeps state between calls.
 */
#include "assessment/assessment_rules.h"

#include <cmath>
#include <cstdint>

#include "platform/basic/runtime.h"

namespace varno {

namespace vb = platform::vb;

double PercentGood(const DepreciationRule& rule, int yearIndex) {
  // At 30 percent a year with a floor of 5, year 3 gives 10; year 4 would give -20, so it gets 5.
  const double percent = 100 - rule.rate * yearIndex;
  return percent < rule.floor ? rule.floor : percent;
}

std::string PercentText(double percent, bool rounded) { return vb::CStr(rounded ? vb::Round(percent) : percent) + "%"; }

double AssessedValue(double cost, double percent) { return vb::Fix(cost / 100 * percent + 0.5); }

double VehiclePercent(int yearIndex) {
  constexpr double kPercents[] = {80, 60, 40, 20};
  return yearIndex >= 1 && yearIndex <= 4 ? kPercents[yearIndex - 1] : 0;
}

double VehicleValue(double cost, int yearIndex) {
  // The same shares as kPercents above, divided by 100; the two must change together or the grid
  // shows a percent that was not applied.
  constexpr double kShares[] = {0.8, 0.6, 0.4, 0.2};
  if (yearIndex < 1 || yearIndex > 4) return 0;
  return vb::Fix(cost * kShares[yearIndex - 1] + 0.5);
}

// 100.5 becomes 100.9999 and is cut to 100, while 100.6 becomes 101.0999 and gives 101.
double TaxOn(double ratePerDollar, double assessedValue) { return vb::Fix(ratePerDollar * assessedValue + 0.4999); }

std::string AmountText(double amount) {
  constexpr double kLimit = 1e15;
  // Fractions, NaN and amounts from 1e15 up go to Format, so the cast below sees only whole
  // numbers that fit 64 bits.
  if (amount != std::trunc(amount) || std::fabs(amount) >= kLimit) return vb::Format(amount, "#,##0");
  const auto whole = static_cast<std::int64_t>(amount);
  const std::string digits = std::to_string(whole < 0 ? -whole : whole);
  std::string text = whole < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one before index
    // 1 and index 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string MoneyLabelText(double amount) { return vb::Format(amount, "$###,###,###,###"); }

double MoneyLabelAmount(const std::string& caption) {
  if (caption == "$") return 0;
  double amount = 0;
  return vb::TryParseNumber(caption, amount) ? amount : 0;
}

}  // namespace varno
