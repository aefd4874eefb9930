// The older readers' helpers: amounts that may be empty, older town spellings, the one-row year
// grids rolled one year on, dates rolled into a masked box's selection, and two-digit years given
// the century 19.
#include "superseded/older_roll_forward.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "platform/ui/maskedit.h"
#include "returnfile/field_index.h"
#include "shell/location.h"
#include "support/program_test.h"

namespace varno::superseded {
namespace {

using platform::Value;

// The first three tests call the helpers on plain values and need no program. The later ones use a
// fixture with a running program, because those helpers change a location's grid cells or write
// into page 1's date box. Several helpers change what they are given, so the tests check the
// argument or the control afterwards as well as the result.
TEST(OlderHelpersTest, NumberOrZeroPutsZeroIntoAnEmptyArgumentAndRefusesText) {
  Value empty("");
  EXPECT_EQ(NumberOrZero(empty), 0);
  EXPECT_TRUE(empty.IsNumber());
  Value unset;
  EXPECT_EQ(NumberOrZero(unset), 0);
  EXPECT_TRUE(unset.IsNumber());
  // Numeric text is converted for the result alone: the argument stays text, unlike the empty ones
  // above, which become the number 0.
  Value amount("1250.5");
  EXPECT_EQ(NumberOrZero(amount), 1250.5);
  EXPECT_TRUE(amount.IsText());
  Value word("abc");
  EXPECT_THROW(NumberOrZero(word), platform::RuntimeError);
}

// The whole name must match, case included: "Frostburg" and the lower-case Pocomoke spelling come
// back unchanged, as does an empty name.
TEST(OlderHelpersTest, OlderTownSpellingsBecomeThisYearsNames) {
  const char* cases[][2] = {
      {"Frostburg Braddock Rn", "Frostburg Braddock Rn San Dist"},
      {"Lonaconing Grges Crk", "Lonaconing Grges Crk San Dist"},
      {"Midland Grges Crk San", "Midland Grges Crk San Dist"},
      {"Pocomoke City - owner", "Pocomoke City-owner occupied"},
      {"Pocomoke City - nonowner", "Pocomoke City-nonowner occupied"},
      {"Frostburg", "Frostburg"},
      {"pocomoke city - owner", "pocomoke city - owner"},
      {"", ""},
  };
  for (const auto& [older, current] : cases) EXPECT_EQ(MapOldTownSpelling(older), current) << older;
}

// The plain form puts 19 after the fourth character and keeps two more: "12/31/24" gives "12/3" +
// "19" + "1/". The slash form does so after the sixth: "12/31/" + "19" + "24". A blank mask widens
// to a four-digit year without a century, while empty text becomes just "19".
TEST(OlderHelpersTest, TwoDigitYearsGetTheCentury19) {
  const char* cases[][3] = {
      // text, ExpandTwoDigitYear, ExpandTwoDigitYearWithSlashes
      {"123124", "12311924", "12312419"},
      {"12/31/24", "12/3191/", "12/31/1924"},
      {"__/__/__", "__/__/____", "__/__/____"},
      {"", "19", "19"},
  };
  for (const auto& [text, plain, slashes] : cases) {
    EXPECT_EQ(ExpandTwoDigitYear(text), plain) << text;
    EXPECT_EQ(ExpandTwoDigitYearWithSlashes(text), slashes) << text;
  }
}

class OlderHelpersProgramTest : public testing::ProgramTest {
 protected:
  // The roll writes into the selection, so all ten characters of a mm/dd/yyyy date are selected.
  // Clearing first keeps one case's date out of the next.
  platform::ui::MaskEdBox& Box() {
    auto& box = dynamic_cast<platform::ui::MaskEdBox&>(ResolveField(t.program(), "frmPage1", "mskDateBegan"));
    box.SetText("");
    box.SetSelStart(0);
    box.SetSelLength(10);
    return box;
  }
};

TEST_F(OlderHelpersProgramTest, TheOneRowYearGridsMoveOneYearOn) {
  clsLocation& loc = t.program().Return().locations()(1);
  // Columns 2 to 9 get 20 to 90, so each value tells which column it came from.
  for (int c = 2; c <= 9; ++c) loc.LetCell("grdVehicles", c, 2, Value(std::to_string(c * 10)));
  loc.LetCell("grdToolsMachinery", 8, 2, Value(""));
  loc.LetCell("grdToolsMachinery", 9, 2, Value(""));
  RollOneRowGridsForward(loc);
  EXPECT_EQ(loc.GetCell("grdVehicles", 2, 2).ToText(), "");
  for (int c = 3; c <= 8; ++c) EXPECT_EQ(loc.GetCell("grdVehicles", c, 2).ToText(), std::to_string((c - 1) * 10));
  // The last column collects: the 80 moving in from column 8 is added to the 90 already there,
  // giving 170. Where both are empty, as in the other grid, the cell stays empty and does not
  // become 0.
  EXPECT_EQ(loc.GetCell("grdVehicles", 9, 2).ToText(), "170");
  EXPECT_EQ(loc.GetCell("grdToolsMachinery", 9, 2).ToText(), "");
}

// Modes 1 and 2 give the same day a year later, with 29 February falling back to the 28th; mode 3
// turns 12/31/2024 into the following day. Text that is no date leaves the mask blank.
TEST_F(OlderHelpersProgramTest, ADateIsRolledIntoTheBoxsSelection) {
  struct Case {
    const char* date;
    int mode;
    const char* text;
  };
  const Case cases[] = {
      {"03/15/2024", 2, "03/15/2025"}, {"02/29/2024", 2, "02/28/2025"}, {"12/31/2024", 3, "01/01/2025"},
      {"03/15/2024", 1, "03/15/2025"}, {"not a date", 2, "__/__/____"},
  };
  for (const Case& c : cases) {
    platform::ui::MaskEdBox& box = Box();
    RollDateIntoMaskedBox(box, c.date, c.mode);
    EXPECT_EQ(box.Text(), c.text) << c.date << " mode " << c.mode;
  }
}

TEST_F(OlderHelpersProgramTest, TheOlderRollGivesEveryYearTheCentury19) {
  struct Case {
    const char* date;
    int mode;
    const char* text;
  };
  // Day and month roll as in the newer helper, but the year 2025 ends up as 1925. An empty date
  // leaves the mask blank.
  const Case cases[] = {{"03/15/2024", 2, "03/15/1925"}, {"12/31/2024", 3, "01/01/1925"}, {"", 2, "__/__/____"}};
  for (const Case& c : cases) {
    platform::ui::MaskEdBox& box = Box();
    RollDateIntoMaskedBoxOld(box, c.date, c.mode);
    EXPECT_EQ(box.Text(), c.text) << c.date << " mode " << c.mode;
  }
}

}  // namespace
}  // namespace varno::superseded
