#pragma once
// Helpers that the return-file readers share: the letter placeholder upgrade, amounts added as
// texts, the one-line address splitter and the date roll-forward of the prior-year import.
#include <array>
#include <string>
#include <string_view>

#include "platform/basic/value.h"

namespace varno {

// Replaces last year's merge placeholders of a letter by this year's (ten replacements in order,
// each of every occurrence, compared exactly).
std::string UpgradeLetterPlaceholders(std::string_view letter);

// 0 for the empty text, else the value as a Double (RuntimeError 13 for a text that is no number).
double AmountValue(const platform::Value& value);

// AmountValue(a) + AmountValue(b) as text; the empty text when the sum is 0.
std::string SumAmountsAsText(const platform::Value& a, const platform::Value& b);

// True exactly for "".
bool IsEmptyText(std::string_view text);

// Breaks a one-line address into address line 1, address line 2, city, state and ZIP code
// (index 0 to 4); parts it does not find are empty. Never fails: on any trouble line 1 holds the
// original text.
std::array<std::string, 5> SplitAddressLine(const std::string& text);

// Moves a date one year on. Mode 3: the day after `stored` when it is a date, else one year after
// `result` when that is a date, else "__/__/____". Any other mode: one year after `stored` when it
// is a date, else `result` unchanged. Results are "MM/DD/YYYY"; 29 February becomes 28 February.
// `result` and `stored` may be the same variable.
void RollDateForward(std::string& result, const std::string& stored, int mode);

}  // namespace varno
