#pragma once
// The built-in county and incorporated-town rate rows of this tax year.
#include <span>
#include <string_view>

namespace varno {

// The fixed array of rows the rate table is built from. Each row reads
// "COUNTY, Town, county rate, town rate" with the rates in dollars per $100 of assessed value;
// every county block starts with its county-only row (empty town, town rate 0).
// Unused trailing entries, if any, are empty texts.
std::span<const std::string_view> BuiltInTaxRateRows();

}  // namespace varno
