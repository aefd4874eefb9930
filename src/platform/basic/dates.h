#pragma once
// Calendar arithmetic behind the runtime's date functions. Internal to the runtime.
#include <string_view>

namespace platform::detail {

struct DateParts {
  long days = 0;  // calendar day, days since 30 December 1899
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int seconds_of_day = 0;
  int weekday = 7;  // Sunday = 1 .. Saturday = 7
  int day_of_year = 1;
};

// Splits a Date into its parts (time rounded to the second). Raises 6 outside the years
// 100-9999.
DateParts SplitDate(double date);

// Days since 30 December 1899 of a proleptic Gregorian date (month and day already valid).
long DaysFromCivil(long year, int month, int day);
int DaysInMonth(long year, int month);
// A Date from a calendar day and the seconds of its time of day.
double EncodeDate(long days, double seconds);

// Parses date text as IsDate accepts it. `has_date` is false for a time alone.
bool ParseDateText(std::string_view text, double& date, bool& has_date);

extern const char* const kMonthNames[12];
extern const char* const kWeekdayNames[7];

}  // namespace platform::detail
