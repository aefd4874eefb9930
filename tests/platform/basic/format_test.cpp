/*
 * Checks how numbers, values and dates are turned into text by a pattern. Format takes a number or
 * a Value; it treats the input as a date when the pattern is a date pattern, and returns text that
 * it cannot convert as it stands. FormatDate is also called directly. Most tests are tables of
 * input, pattern and expected text, so a new rule is covered by adding a row to the table it
 * belongs to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "support/error_of.h"

namespace platform::vb {
namespace {

struct NumberCase {
  double n;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, PatternsOfThePrograms) {
  // A second section, after the semicolon, is used for negatives and replaces the minus sign.
  // Without one the minus goes before the dollar sign. A value that rounds to zero loses its sign,
  // so -0.4 gives "0". "#" shows nothing for a zero, which is why 0 leaves only "$".
  const NumberCase cases[] = {
      // Amounts and totals.
      {0, "#,##0", "0"},
      {1234, "#,##0", "1,234"},
      {1234567.5, "#,##0", "1,234,568"},
      {999.5, "#,##0", "1,000"},
      {-1234, "#,##0", "-1,234"},
      {0.4, "#,##0", "0"},
      {-0.4, "#,##0", "0"},
      {1e12, "#,##0", "1,000,000,000,000"},
      // Totals of at most 1: no separators for negatives.
      {-1234, "0", "-1234"},
      {0, "0", "0"},
      {1, "0", "1"},
      {2.5, "0", "3"},  // half away from zero, unlike CInt
      {-2.5, "0", "-3"},
      {1234, "$#,##0", "$1,234"},
      {-1234, "$#,##0", "-$1,234"},
      {0, "$#,##0", "$0"},
      {1234.5, "$#,##0.00;($#,##0.00)", "$1,234.50"},
      {-1234.5, "$#,##0.00;($#,##0.00)", "($1,234.50)"},
      {0, "$#,##0.00;($#,##0.00)", "$0.00"},
      {0.005, "$#,##0.00;($#,##0.00)", "$0.01"},
      {0, "$###,###,###,###", "$"},
      {0.4, "$###,###,###,###", "$"},
      {5, "$###,###,###,###", "$5"},
      {1234567, "$###,###,###,###", "$1,234,567"},
      {-5, "$###,###,###,###", "-$5"},
      {0, "###,###,##0", "0"},
      {12, "###,###,##0", "12"},
      {1234567, "###,###,##0", "1,234,567"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.n, c.pattern), c.expected) << c.n << " " << c.pattern;
}

TEST(FormatNumber, GeneralDigitAndLiteralPatterns) {
  // As a double, 1.005 is stored slightly below its decimal value, yet "1.01" is expected, so
  // rounding has to start from the decimal digits. An empty negative section falls back to the
  // first one with a minus: -5 gives "-5". The decimal point stays even when no digit follows it,
  // as in "5.".
  const NumberCase cases[] = {
      {1.005, "0.00", "1.01"},
      {1.5, "0.00", "1.50"},
      {0.5, "#.##", ".5"},
      {5, "#.##", "5."},
      {1.5, "0.0#", "1.5"},
      {1.25, "0.0#", "1.25"},
      {1.256, "0.0#", "1.26"},
      {123456789, "000-00-0000", "123-45-6789"},
      {42, "00000", "00042"},
      {42, "#", "42"},
      {0.25, "0%", "25%"},
      {1234567, "#,##0,", "1,235"},
      {5, "\\$0", "$5"},
      {5, "\"USD \"0", "USD 5"},
      {0, "0;(0);\"zero\"", "zero"},
      {-5, "0;(0);\"zero\"", "(5)"},
      {-5, "0;;\"zero\"", "-5"},
      {1.5, ".00", "1.50"},
      {1234.5, "", "1234.5"},
      {1, "Currency", "$1.00"},
      {-1, "currency", "($1.00)"},
      {1234.5, "Standard", "1,234.50"},
      {3.14159, "Fixed", "3.14"},
      {0.125, "Percent", "12.50%"},
      {1234.5, "General Number", "1234.5"},
      {0, "Yes/No", "No"},
      {-1, "True/False", "True"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.n, c.pattern), c.expected) << c.n << " " << c.pattern;
}

TEST(FormatNumber, CommasGroupScaleOrStayTextByWhereTheyStand) {
  // Two scaling commas divide by a million: 1234567890 becomes 1234.57 and shows as "1235". In the
  // "(0)," row 3 becomes 0.003, which rounds to 0. A comma after the fraction's digits does not
  // scale.
  const NumberCase cases[] = {
      {1234, "0,0", "1,234"},       // between digit placeholders: thousands separators
      {1234567890, "0,,", "1235"},  // after the last one: each divides by 1000
      {1234567, "#,##0,,", "1"},    // both at once
      {3, "(0),", "(0)"},           // scaling after a literal that follows the digits
      {5, ",0", ",5"},              // before the first digit placeholder: text
      {5, "0.0,0", "5.00"},         // in the fraction: ignored
      {1234.5, "#,##0.00,", "1,234.50"},
      {12, "\"a,b\"0", "a,b12"},  // inside quotes: text
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.n, c.pattern), c.expected) << c.n << " " << c.pattern;
}

TEST(FormatNumber, WholeNumbersKeepEveryDigitUpToFifteen) {
  // Numbers are taken to 15 significant digits: in 1234567890123456 the final 6 rounds the 5
  // before it up to 6 and a zero fills its place. Negative zero prints without a sign.
  const NumberCase cases[] = {
      {999999999999999, "0", "999999999999999"},
      {999999999999999, "#,##0", "999,999,999,999,999"},
      {1234567890123456, "0", "1234567890123460"},  // past 15 digits the 16th is rounded away
      {7, "000", "007"},
      {1234, "#,#00.00", "1,234.00"},
      {0, "#.##", "."},
      {0, "0.0#", "0.0"},
      {-3, "#,##0.00", "-3.00"},
      {-0.0, "0", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.n, c.pattern), c.expected) << c.n << " " << c.pattern;
}

TEST(FormatNumber, AWholeNumberPrintsAsTheSameNumberWithATinyFraction) {
  // A fraction far below the shown places rounds away, so both take the same digits and grouping.
  const char* patterns[] = {"0", "#,##0", "#,##0.00", "0.00", "###,###,##0", "0.0#", "00000"};
  const double numbers[] = {0, 1, 9, 10, 999, 1000, 65536, 1234567, 99999999};
  for (const char* pattern : patterns) {
    for (double n : numbers) {
      // Near 99,999,999 neighbouring doubles are about 0.000000015 apart, so adding 1e-7 still
      // gives a different number. A much smaller fraction would compare the number with itself.
      EXPECT_EQ(Format(n, pattern), Format(n + 1e-7, pattern)) << n << " " << pattern;
      if (n > 0) {
        EXPECT_EQ(Format(-n, pattern), Format(-n - 1e-7, pattern)) << -n << " " << pattern;
      }
    }
  }
}

TEST(FormatNumber, APercentThatTakesTheValueBeyondTheDoubleRangeRaisesOverflow) {
  // The percent sign multiplies by 100, and 1e309 is above the largest double, about 1.8e308.
  EXPECT_EQ(testsupport::ErrorOf([] { Format(1e307, "0%"); }), kErrOverflow);
  // 1e307 is a 1 followed by 307 zeros, so 308 digits.
  EXPECT_EQ(Format(1e307, "0").size(), 308u) << "without the percent sign the value still fits";
}

TEST(FormatValue, TextThatIsNoNumberComesBackUnchanged) {
  // Text that reads as a number is formatted as one, and with a date pattern "45662" is taken as a
  // day count. An empty value gives empty text, not "0". February 30 and an unfilled mask are no
  // dates and come back untouched. True counts as -1.
  const struct {
    Value v;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {Value(""), "#,##0", ""},
      {Value(), "#,##0", ""},
      {Value("1234"), "#,##0", "1,234"},
      {Value("1,234"), "#,##0", "1,234"},
      {Value("abc"), "#,##0", "abc"},
      {Value(true), "0", "-1"},
      {Value(1234.5), "$#,##0", "$1,235"},
      {Value("1/5/2025"), "mm/dd/yyyy", "01/05/2025"},
      {Value("__/__/____"), "mm/dd/yyyy", "__/__/____"},
      {Value("45662"), "mm/dd/yyyy", "01/05/2025"},
      {Value("02/30/2025"), "mm/dd/yyyy", "02/30/2025"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.pattern), c.expected) << c.v.ToText() << " " << c.pattern;
}

TEST(FormatDate, PatternsOfThePrograms) {
  const double sunday = DateSerial(2025, 1, 5) + TimeSerial(15, 4, 5);
  const struct {
    double date;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {sunday, "hh:nn", "15:04"},
      {sunday, "mm/dd/yyyy", "01/05/2025"},
      {sunday, "MM/DD/YYYY", "01/05/2025"},
      {sunday, "mmmm d, yyyy", "January 5, 2025"},
      {sunday, "m/d/yy", "1/5/25"},
      {sunday, "mm/dd/yy", "01/05/25"},
      {sunday, "MMDDYY", "010525"},
      {sunday, "MMDDYYYY", "01052025"},
      {sunday, "Short Date", "1/5/2025"},
      {sunday, "Long Time", "3:04:05 PM"},
      {sunday, "General Date", "1/5/2025 3:04:05 PM"},
      {sunday, "", "1/5/2025 3:04:05 PM"},
      {sunday, "Long Date", "Sunday, January 5, 2025"},
      {sunday, "Medium Date", "05-Jan-25"},
      {sunday, "Medium Time", "03:04 PM"},
      {sunday, "Short Time", "15:04"},
      {sunday, "h:mm AM/PM", "3:04 PM"},
      {sunday, "h:nn am/pm", "3:04 pm"},
      {sunday, "h A/P", "3 P"},
      {sunday, "hh:mm:ss", "15:04:05"},
      {sunday, "ddd dd-mmm", "Sun 05-Jan"},
      {sunday, "q y w", "1 5 1"},
      {sunday, "\"Day\" d", "Day 5"},
      {DateSerial(2025, 12, 31), "h:mm AM/PM", "12:00 AM"},
      {DateSerial(2025, 12, 31) + 0.5, "h:mm AM/PM", "12:00 PM"},
      {DateSerial(2025, 12, 31), "General Date", "12/31/2025"},
      {0.5, "General Date", "12:00:00 PM"},
      {0.0625, "hh:nn", "01:30"},  // an elapsed hour and a half
      {TimeSerial(23, 59, 59) + 0.4 / 86400, "hh:nn:ss", "23:59:59"},
      {TimeSerial(23, 59, 59) + 0.6 / 86400, "hh:nn:ss", "00:00:00"},  // rounded to the second
      {-1.25, "mm/dd/yyyy hh:nn", "12/29/1899 06:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDate(c.date, c.pattern), c.expected) << c.pattern;
  // A number with a date pattern is a date.
  EXPECT_EQ(Format(45662.0, "mm/dd/yyyy"), "01/05/2025");
}

TEST(FormatDate, OutOfRangeDatesRaiseOverflow) {
  // One value lies above the last date, 2958465, and the other below the first, -657434.
  for (double bad : {3e6, -7e5}) {
    try {
      FormatDate(bad, "mm/dd/yyyy");
      // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, kErrOverflow);
    }
  }
}

}  // namespace
}  // namespace platform::vb
