// The readers' helpers: letter placeholders, amounts added as texts, the address splitter and the
// date roll-forward.
#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "returnfile/file_helpers.h"

namespace varno {
namespace {

using platform::Value;

// Each letter is upgraded twice. The first pass must give the listed text and the second must
// leave it alone, since an upgraded letter can be loaded again.
TEST(UpgradeLetterPlaceholders, LastYearsPlaceholdersBecomeThisYears) {
  struct Case {
    const char* letter;
    const char* upgraded;
  };
  const Case cases[] = {
      {"Dear <Business Name>,", "Dear <Business's Name>,"},
      {"<Business Address Line 1>\\par <Business Address Line 2>\\par <Business Address Line 3>",
       "<Business's Address Line 1> <Business's Address Line 2>\r\n\\par <Business's City>, <Business's State> "
       "<Business's Zip Code>"},
      {"x <Business Address Line 2> y <Business Address Line 3> z", "x  y  z"},
      {"<Preparer's City, State, and Zip>", "<Preparer's City>, <Preparer's State> <Preparer's Zip Code>"},
      {"<Preparer's Company Address Line 1>\\par <Preparer's Company Address Line 2>",
       "<Preparer's Company Address Line 1> <Preparer's Company Address Line 2>"},
      {"<Preparer's Company Address Line 2> alone", " alone"},
      // This year's placeholders stay exactly as they are, however often the letter is loaded.
      {"<Business's Name> <Business's Address Line 1> <Business's Address Line 2>",
       "<Business's Name> <Business's Address Line 1> <Business's Address Line 2>"},
      {"<Preparer's Company Address Line 1> <Preparer's Company Address Line 2>\\par",
       "<Preparer's Company Address Line 1> <Preparer's Company Address Line 2>\\par"},
      {"<Preparer's City>, <Preparer's State> <Preparer's Zip Code>",
       "<Preparer's City>, <Preparer's State> <Preparer's Zip Code>"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const std::string once = UpgradeLetterPlaceholders(c.letter);
    EXPECT_EQ(once, c.upgraded);
    EXPECT_EQ(UpgradeLetterPlaceholders(once), once);
  }
}

// Covers the sum of two amounts given as text, the number read from one amount, and the test for
// an empty text.
TEST(Amounts, SumsAsTextAndValues) {
  struct Case {
    Value a, b;
    const char* sum;
  };
  // A sum of zero gives the empty text, whether both sides are empty or they cancel out as 100 and
  // -100 do. A thousands comma is read but not written back, so "1,500" gives "1500".
  const Case cases[] = {
      {Value(""), Value(""), ""},        {Value("100"), Value(""), "100"},
      {Value("100"), Value("-100"), ""}, {Value("200"), Value("300"), "500"},  // added, never joined
      {Value(), Value("1,500"), "1500"}, {Value("2.5"), Value(1), "3.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.ToText() + " + " + c.b.ToText());
    EXPECT_EQ(SumAmountsAsText(c.a, c.b), c.sum);
  }
  EXPECT_EQ(AmountValue(Value("")), 0.0);
  EXPECT_EQ(AmountValue(Value()), 0.0);
  EXPECT_EQ(AmountValue(Value("12.5")), 12.5);
  // The call must throw. ADD_FAILURE is reached only when it returns normally.
  try {
    SumAmountsAsText(Value("abc"), Value("1"));
    ADD_FAILURE() << "a text that is no number";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, platform::kErrTypeMismatch);
  }
  // Only a text of no characters counts as empty; a single blank does not.
  EXPECT_TRUE(IsEmptyText(""));
  EXPECT_FALSE(IsEmptyText(" "));
}

TEST(SplitAddressLine, PartsOfOneLineAddresses) {
  struct Case {
    const char* text;
    const char* line1;
    const char* line2;
    const char* city;
    const char* state;
    const char* zip;
  };
  const Case cases[] = {
      {"123 Main St, Rockville, MD 20850", "123 Main St", "", "Rockville", "MD", "20850"},
      {"123 Main St Suite 5, Rockville, MD 20850", "123 Main St", "Suite 5", "Rockville", "MD", "20850"},
      {"123 Main St Silver Spring MD 20901", "123 Main St", "Silver Spring", "", "MD", "20901"},
      // The lower-case state is not taken out of the rest.
      {"12 Oak Ave, Rockville, md 20850", "12 Oak Ave", "Rockville", "md", "MD", "20850"},
      // No street type: the text with blanks for commas is line 1.
      {"500 Broadway, Rockville, MD 20850", "500 Broadway  Rockville  MD 20850", "", "", "MD", "20850"},
      {"10 Fwy Exit Rd, Laurel, MD 20707", "10 Fwy", "Exit Rd", "Laurel", "MD", "20707"},
      {"1 Capital Beltway Freeway, Largo, MD 20774", "1 Capital Beltway Freeway", "", "Largo", "MD", "20774"},
      {"9 Elm Street, Bel Air, MD 21014-1234", "9 Elm Street", "Bel Air", "", "MD", "21014-1234"},
      {"Annapolis", "Annapolis", "", "", "", ""},
      {"", "", "", "", "", ""},
      {" , , ", " , , ", "", "", "", ""},
      {"123 Main St, Rockville, MD 2085O", "123 Main St  Rockville  MD 2085O", "", "", "", ""},
      {"123 Main St, Rockville, ZZ 20850", "123 Main St  Rockville  ZZ 20850", "", "", "", "20850"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parts = SplitAddressLine(c.text);
    EXPECT_EQ(parts[0], c.line1);
    EXPECT_EQ(parts[1], c.line2);
    EXPECT_EQ(parts[2], c.city);
    EXPECT_EQ(parts[3], c.state);
    EXPECT_EQ(parts[4], c.zip);
  }
}

// Modes 1 and 2 move the stored date one year on and leave `result` alone when the stored date is
// blank. Mode 3 takes the day after the stored date.
TEST(RollDateForward, OneYearOnOrTheDayAfter) {
  struct Case {
    const char* result;
    const char* stored;
    int mode;
    const char* rolled;
  };
  // In mode 3 a blank stored date makes `result` itself move one year on, so 06/30/2024 gives
  // 06/30/2025. If `result` is no date either, the empty date mask comes back.
  const Case cases[] = {
      {"", "12/31/2023", 2, "12/31/2024"},
      {"", "12/31/2024", 2, "12/31/2025"},
      {"", "02/29/2024", 2, "02/28/2025"},  // there is no 29 February next year
      {"keep", "__/__/____", 2, "keep"},
      {"keep", "", 2, "keep"},
      {"", "01/05/2024", 1, "01/05/2025"},
      {"", "12/31/2024", 3, "01/01/2025"},
      {"06/30/2024", "__/__/____", 3, "06/30/2025"},
      {"02/29/2024", "", 3, "02/28/2025"},
      {"", "", 3, "__/__/____"},
      {"??", "nonsense", 3, "__/__/____"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.result) + " | " + c.stored + " | " + std::to_string(c.mode));
    std::string result = c.result;
    RollDateForward(result, c.stored, c.mode);
    EXPECT_EQ(result, c.rolled);
  }
  // The import passes one variable as both dates.
  std::string date = "12/31/2024";
  // The year must be added just once although source and target are the same variable: 2024
  // becomes 2025, not 2026.
  RollDateForward(date, date, 2);
  EXPECT_EQ(date, "12/31/2025");
}

}  // namespace
}  // namespace varno
