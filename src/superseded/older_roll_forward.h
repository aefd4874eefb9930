#pragma once
// The helpers of the corporate edition's older return-file readers: amounts that may be empty,
// older town spellings, the one-row year grids and dates rolled one year on, and two-digit years
// given their century. Only the older readers and the conversion of the older database use some
// of them; the others have no caller.
#include <string>

#include "platform/basic/value.h"

namespace platform::ui {
class MaskEdBox;
}  // namespace platform::ui

namespace varno {
class clsLocation;
}  // namespace varno

namespace varno::superseded {

// An empty text (or an empty value) becomes 0 in the argument itself; the result is the value as
// a Double (RuntimeError 13 for a text that is no number).
double NumberOrZero(platform::Value& value);

// This year's rate-table name for five older spellings of towns; any other name unchanged.
std::string MapOldTownSpelling(const std::string& town);

// Rolls the five one-row year grids of the location one year on: the two oldest years merged, the
// others one column older, the newest column empty.
void RollOneRowGridsForward(clsLocation& location);

// Puts a date one year on (mode 2, 28 February for a 29 February that the next year lacks), the
// day after it (mode 3, "MMDDYYYY"), or one year on without the February step (any other mode)
// into the box's selection. Nothing happens when `date` is no date.
void RollDateIntoMaskedBox(platform::ui::MaskEdBox& box, const std::string& date, int mode);
// The same with two-digit years given the century 19: mode 2 one year on, mode 3 the day after;
// any other mode hands "MMDDYY" one year on to ExpandTwoDigitYearWithSlashes.
void RollDateIntoMaskedBoxOld(platform::ui::MaskEdBox& box, const std::string& date, int mode);

// "MMDDYY" with the century 19: its first four characters, "19", its characters 5 and 6;
// "__/__/__" becomes "__/__/____".
std::string ExpandTwoDigitYear(const std::string& text);
// "MM/DD/YY" with the century 19: its first six characters, "19", its characters 7 and 8;
// "__/__/__" becomes "__/__/____".
std::string ExpandTwoDigitYearWithSlashes(const std::string& text);

}  // namespace varno::superseded
