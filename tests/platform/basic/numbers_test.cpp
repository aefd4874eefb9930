/*
 * Fixes how the runtime functions turn text into numbers, numbers into text, and fractions into
 * whole numbers. Val is lenient and takes whatever number leads the text, while CDbl and IsNumeric
 * judge the whole text: "1.2.3" is 1.2 to Val and not numeric to the others. The calls share no
 * state, so each test is a table of inputs and results, followed by the inputs that must raise an
 * error number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "support/error_of.h"

namespace platform::vb {
namespace {

using testsupport::ErrorOf;

// Val stops at the first character that cannot continue the number and gives 0 if nothing was
// read, so malformed text raises no error. Hex digits are taken as a signed pattern by size: FFFF
// fits 16 bits and gives -1, 10000 needs more and gives 65536, and FFFFFFFF fills 32 bits and
// gives -1 again.
TEST(Val, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12", 12},
      {"  12  ", 12},
      {"1 2 3", 123},  // blanks ignored anywhere
      {"\t4\n5", 45},  // tabs and line feeds too
      {"12abc", 12},
      {"-3.5", -3.5},
      {"+7", 7},
      {".75", 0.75},
      {"-.5", -0.5},
      {"1.2.3", 1.2},
      {"1,234", 1},  // a comma ends the number
      {"$100", 0},
      {"1e3", 1000},
      {"2.5E-2", 0.025},
      {"1d2", 100},
      {"3e", 3},  // an exponent without digits is dropped
      {"3e+", 3},
      {"--1", 0},
      {"- 1", -1},
      {"&H10", 16},
      {"&hff", 255},
      {"&HFFFF", -1},  // four hex digits read as a 16-bit value
      {"&H8000", -32768},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&O17", 15},
      {"&H", 0},
      {"&Hxyz", 0},
      {"0.024375", 0.024375},
      {"12\r34", 12},  // a carriage return is not skipped
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

// Too large raises, but too small quietly becomes 0: 1e400 is above the double limit of about
// 1.8e308, and 1e-400 is below the smallest positive double.
TEST(Val, RaisesOverflowBeyondDoubleRange) {
  EXPECT_EQ(ErrorOf([] { Val("1e400"); }), kErrOverflow);
  EXPECT_DOUBLE_EQ(Val("1e-400"), 0.0);
}

// Str keeps a column for the sign, a blank when there is no minus, and drops the zero before the
// point; CStr does neither. Both keep 15 significant digits, which hides the binary error in 0.1 +
// 0.2. A whole number of 16 digits, such as 1e15, switches to exponent form, as does 0.00001,
// while 0.0001 stays plain.
TEST(CStrAndStr, WriteNumbersAsTheRuntimeDoes) {
  const struct {
    double n;
    const char* cstr;
    const char* str;
  } cases[] = {
      {0, "0", " 0"},
      {30, "30", " 30"},
      {6, "6", " 6"},
      {-5, "-5", "-5"},
      {0.5, "0.5", " .5"},
      {-0.5, "-0.5", "-.5"},
      {0.024375, "0.024375", " .024375"},
      {1234567.25, "1234567.25", " 1234567.25"},
      {0.1 + 0.2, "0.3", " .3"},
      {1.0 / 3.0, "0.333333333333333", " .333333333333333"},
      {123456789012345.0, "123456789012345", " 123456789012345"},
      {1e15, "1E+15", " 1E+15"},
      {1.5e20, "1.5E+20", " 1.5E+20"},
      {0.0001, "0.0001", " .0001"},
      {0.00001, "1E-05", " 1E-05"},
      {1.5e-7, "1.5E-07", " 1.5E-07"},
      {-0.0, "0", " 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CStr(c.n), c.cstr) << c.n;
    EXPECT_EQ(Str(c.n), c.str) << c.n;
  }
  EXPECT_EQ(CStr(true), "True");
  EXPECT_EQ(CStr(Value(false)), "False");
}

TEST(IsNumeric, AcceptsWhatConversionAccepts) {
  const struct {
    const char* text;
    bool numeric;
    double value;
  } cases[] = {
      {"12", true, 12},         {" 12 ", true, 12},        {"-1", true, -1},
      {".75", true, 0.75},      {"1,234.5", true, 1234.5}, {"$1,234", true, 1234},
      {"-$5", true, -5},        {"$-5", true, -5},         {"(5)", true, -5},
      {"5-", true, -5},         {"1e3", true, 1000},       {"&H1F", true, 31},
      {"", false, 0},           {" ", false, 0},           {"$", false, 0},
      {"abc", false, 0},        {"1e", false, 0},          {"1 2", false, 0},
      {"--5", false, 0},        {"1.2.3", false, 0},       {"__/__/____", false, 0},
      {"12/31/2025", false, 0}, {"1e999", false, 0},
  };
  // The two functions must agree: numeric text converts to the value given, and text that is
  // refused must make CDbl raise.
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
    if (c.numeric) {
      EXPECT_DOUBLE_EQ(CDbl(c.text), c.value) << c.text;
    } else EXPECT_NE(ErrorOf([&] { CDbl(c.text); }), 0) << c.text;
  }
  EXPECT_EQ(ErrorOf([] { CDbl("abc"); }), kErrTypeMismatch);
  // The empty value counts as numeric although the empty string in the table does not.
  EXPECT_TRUE(IsNumeric(Value()));
  EXPECT_TRUE(IsNumeric(Value(true)));
  EXPECT_FALSE(IsNumeric(Value("x")));
}

// Parentheses count as the minus sign, so (-5) has two signs and is refused, as is +5-. Commas may
// stand anywhere after the first digit, even doubled, with no check of groups of three.
TEST(IsNumeric, SignAndCurrencyCountOnceAroundTheWholeNumber) {
  const struct {
    const char* text;
    bool numeric;
    double value;
  } cases[] = {
      {"( 5 )", true, -5}, {"(-5)", false, 0},  {"(5", false, 0},   {"+5-", false, 0},    {"5 -", true, -5},
      {"$ - 5", true, -5}, {"- $ 5", true, -5}, {"5$", true, 5},    {"$5$", false, 0},    {"1,,2", true, 12},
      {",1", false, 0},    {"5.", true, 5},     {".", false, 0},    {"1.e2", true, 100},  {"1E+2", true, 100},
      {"1d2", true, 100},  {"1.5.", false, 0},  {"&O17", true, 15}, {"&HFFFF", true, -1}, {"&H10000", true, 65536},
      {"&H", false, 0},    {"&H1G", false, 0},  {"&X1", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
    if (c.numeric) {
      EXPECT_DOUBLE_EQ(CDbl(c.text), c.value) << c.text;
    }
  }
}

// Halves go to the even neighbour, so 0.5 and -0.5 both give 0 and 2.5 gives 2, where std::round
// would give 3.
TEST(Rounding, IntegerConversionsRoundHalfToEven) {
  const struct {
    double n;
    int expected;
  } cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},         {-0.5, 0},          {-1.5, -2},
      {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.n), c.expected) << c.n;
    EXPECT_EQ(CLng(c.n), c.expected) << c.n;
  }
  // The range is checked after rounding: -32768.5 rounds to -32768 and passes above, while
  // -32768.51 rounds to -32769 and 32767.5 to 32768, which do not fit.
  for (double bad : {32767.5, 32768.0, -32768.51, 1e10, double(NAN), double(INFINITY)}) {
    EXPECT_EQ(ErrorOf([&] { CInt(bad); }), kErrOverflow) << bad;
  }
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), kErrOverflow);
  EXPECT_EQ(ErrorOf([] { CLng(-2147483649.0); }), kErrOverflow);
  EXPECT_EQ(CInt(Value("2.5")), 2);
  EXPECT_EQ(CInt(Value(true)), -1);
  EXPECT_EQ(ErrorOf([] { CInt(Value("x")); }), kErrTypeMismatch);
}

// The tie is judged on the decimal digits, not on the stored binary value. 2.675 is stored
// slightly below the tie, yet counts as one and goes to the even 2.68; 1.005 goes to the even
// 1.00.
TEST(Rounding, RoundIsHalfToEvenOnTheDecimalForm) {
  const struct {
    double n;
    int digits;
    double expected;
  } cases[] = {
      {2.5, 0, 2},         {3.5, 0, 4},      {-2.5, 0, -2},  {0.5, 0, 0},       {2.675, 2, 2.68},
      {0.125, 2, 0.12},    {0.135, 2, 0.14}, {1.005, 2, 1},  {1.0051, 2, 1.01}, {-0.125, 2, -0.12},
      {123.456, 1, 123.5}, {9.995, 2, 10},   {0.0004, 3, 0}, {1e20, 2, 1e20},   {5, 2, 5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round(c.n, c.digits), c.expected) << c.n << " " << c.digits;
  EXPECT_EQ(ErrorOf([] { Round(1.5, -1); }), kErrInvalidCall);
}

TEST(Rounding, IntFixIntegerDivisionAndMod) {
  // Int goes down and Fix goes toward zero, so they differ only for negative fractions: -2.7 gives
  // -3 and -2.
  const struct {
    double n;
    double int_;
    double fix;
  } trunc_cases[] = {{2.7, 2, 2}, {-2.7, -3, -2}, {-2.0, -2, -2}, {0.3, 0, 0}, {-0.3, -1, 0}};
  for (const auto& c : trunc_cases) {
    EXPECT_EQ(Int(c.n), c.int_) << c.n;
    EXPECT_EQ(Fix(c.n), c.fix) << c.n;
  }
  // Both operands are rounded to whole numbers first, halves to even: 19 and 6.7 become 19 and 7,
  // giving 2 with 5 left over. The quotient is cut toward zero and the remainder takes the sign of
  // the left operand.
  const struct {
    double a, b;
    int div, mod;
  } div_cases[] = {
      {7, 2, 3, 1},     {-7, 2, -3, -1}, {7, -2, -3, 1},  {10.6, 3, 3, 2},
      {2.5, 1.5, 1, 0}, {5.5, 2, 3, 0},  {19, 6.7, 2, 5}, {0, 5, 0, 0},
  };
  for (const auto& c : div_cases) {
    EXPECT_EQ(IntDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
    EXPECT_EQ(Mod(c.a, c.b), c.mod) << c.a << " Mod " << c.b;
  }
  EXPECT_EQ(ErrorOf([] { IntDiv(1, 0.4); }), 11);  // 0.4 rounds to 0
  EXPECT_EQ(ErrorOf([] { Mod(1, 0); }), 11);
  // The quotient 2147483648 is one too large for 32 bits, yet the remainder is simply 0. In C++
  // the plain % on these operands is undefined, so Mod needs care with -1.
  EXPECT_EQ(ErrorOf([] { IntDiv(-2147483648.0, -1); }), kErrOverflow);
  EXPECT_EQ(Mod(-2147483648.0, -1), 0);
  EXPECT_EQ(ErrorOf([] { IntDiv(3e9, 1); }), kErrOverflow);
}

// 1e39 is above the float limit of about 3.4e38 and must raise rather than turn into infinity.
TEST(Rounding, SingleConversionChecksRange) {
  EXPECT_FLOAT_EQ(CSng(0.75), 0.75f);
  EXPECT_EQ(ErrorOf([] { CSng(1e39); }), kErrOverflow);
}

}  // namespace
}  // namespace platform::vb
