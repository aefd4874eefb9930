/*
 * Moves the amounts and dates of an older return one year on and fits older values to current
 * ones. The grid roll rewrites a location's cells in place, while the two date rollers write into
 * the current selection of a masked box, so the caller sets that selection first. Nothing is kept
 * between calls.
 */
#include "superseded/older_roll_forward.h"

#include <cstdio>

#include "platform/basic/runtime.h"
#include "platform/ui/maskedit.h"
#include "returnfile/file_helpers.h"
#include "shell/location.h"

namespace varno::superseded {

namespace vb = platform::vb;
using platform::Value;

namespace {

constexpr const char* kBlankShortDate = "__/__/__";
constexpr const char* kBlankDate = "__/__/____";

// A date as digits without separators: "MMDDYYYY", or "MMDDYY" with `shortYear`.
std::string DigitsOf(double date, bool shortYear) {
  char buffer[16];
  const int year = shortYear ? vb::Year(date) % 100 : vb::Year(date);
  std::snprintf(buffer, sizeof buffer, shortYear ? "%02d%02d%02d" : "%02d%02d%04d", vb::Month(date), vb::Day(date),
                year);
  return buffer;
}

// The date's "MM/DD/" followed by its last four characters read as a number plus one.
std::string NextYearText(const std::string& date) {
  // Needs the ten-character form: "12/31/1999" gives "12/31/" and 1999 + 1, so "12/31/2000". The
  // day is not checked: "02/29/2024" gives "02/29/2025", which the caller has to deal with.
  return vb::Left(date, 6) + vb::CStr(Value(vb::Right(date, 4)).ToNumber() + 1);
}

}  // namespace

double NumberOrZero(Value& value) {
  if (value.IsEmpty() || (value.IsText() && value.ToText().empty())) value = Value(0);
  return value.ToNumber();
}

std::string MapOldTownSpelling(const std::string& town) {
  static const char* const kSpellings[][2] = {
      {"Frostburg Braddock Rn", "Frostburg Braddock Rn San Dist"},
      {"Lonaconing Grges Crk", "Lonaconing Grges Crk San Dist"},
      {"Midland Grges Crk San", "Midland Grges Crk San Dist"},
      {"Pocomoke City - owner", "Pocomoke City-owner occupied"},
      {"Pocomoke City - nonowner", "Pocomoke City-nonowner occupied"},
  };
  // The match is exact, so a name that differs in case or spacing comes back as it was.
  for (const auto& [older, current] : kSpellings) {
    if (town == older) return current;
  }
  return town;
}

void RollOneRowGridsForward(clsLocation& location) {
  for (const char* grid : {"grdToolsMachinery", "grdVehicles", "grdOtherPersonalProperty",
                           "grdPropertyOwnedByOthersUsedByBusiness", "grdPropertyOwnedByBusinessUsedByOthers"}) {
    // Columns 8 and 9 are summed into 9 before 8 is overwritten. With 10, 20 and so on to 80 in
    // columns 2 to 9, column 9 becomes 70 + 80 = 150, columns 3 to 8 take 10 to 60, and column 2
    // is emptied.
    Value older = location.GetCell(grid, 8, 2);
    Value oldest = location.GetCell(grid, 9, 2);
    if (IsEmptyText(older.ToText())) older = Value("0");
    if (IsEmptyText(oldest.ToText())) oldest = Value("0");
    location.LetCell(grid, 9, 2, Value(SumAmountsAsText(older, oldest)));
    // Runs from old to new so that a column is copied on before its newer neighbour replaces it;
    // counting up would spread column 2 over columns 3 to 8.
    for (int c = 7; c >= 2; --c) {
      const Value newer = location.GetCell(grid, c, 2);
      location.LetCell(grid, c + 1, 2, newer);
    }
    location.LetCell(grid, 2, 2, Value(""));
  }
}

void RollDateIntoMaskedBox(platform::ui::MaskEdBox& box, const std::string& date, int mode) {
  if (!vb::IsDate(date)) return;
  if (mode == 3) {
    box.SetSelText(DigitsOf(vb::DateValue(date) + 1, false));
    return;
  }
  const std::string next = NextYearText(date);
  // Writing the text moves the selection, so its start is kept for the second try below.
  const long start = box.SelStart();
  box.SetSelText(next);
  if (mode != 2 || vb::IsDate(box.Text())) return;
  // 29 February of a year without one: the same selection takes 28 February.
  box.SetSelStart(start);
  box.SetSelLength(vb::Len(next));
  box.SetSelText("02/28/" + vb::Right(next, 4));
}

void RollDateIntoMaskedBoxOld(platform::ui::MaskEdBox& box, const std::string& date, int mode) {
  if (!vb::IsDate(date)) return;
  const double day = vb::DateValue(date);
  // DateAdd itself lands on 28 February when the next year has no 29th, so mode 2 needs no second
  // try here.
  if (mode == 2) box.SetSelText(ExpandTwoDigitYear(DigitsOf(vb::DateAdd("yyyy", 1, day), true)));
  else if (mode == 3) box.SetSelText(ExpandTwoDigitYear(DigitsOf(day + 1, true)));
  else box.SetSelText(ExpandTwoDigitYearWithSlashes(DigitsOf(vb::DateAdd("yyyy", 1, day), true)));
}

std::string ExpandTwoDigitYear(const std::string& text) {
  // A box with nothing typed stays blank in the longer mask instead of gaining a "19".
  if (text == kBlankShortDate) return kBlankDate;
  return vb::Left(text, 4) + "19" + vb::Mid(text, 5, 2);
}

std::string ExpandTwoDigitYearWithSlashes(const std::string& text) {
  if (text == kBlankShortDate) return kBlankDate;
  return vb::Left(text, 6) + "19" + vb::Mid(text, 7, 2);
}

}  // namespace varno::superseded
