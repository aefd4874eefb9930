/*
 * Checks how a Value takes its kind from the constructor, converts between text, number, Boolean
 * and integer, and compares with another Value. Tables pair each input with its expected result,
 * while ErrorOf runs a lambda and yields the error number it raised, so that refused conversions
 * are checked like ordinary results. Equality is tested in two forms: == keeps the kinds apart,
 * and VbEquals converts across them.
 */
#include "platform/basic/value.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "support/error_of.h"

namespace platform {
namespace {

using testsupport::ErrorOf;

TEST(Value, KindsFollowTheConstructor) {
  EXPECT_TRUE(Value().IsEmpty());
  EXPECT_TRUE(Value("abc").IsText());
  EXPECT_TRUE(Value(std::string("abc")).IsText());
  EXPECT_TRUE(Value(5).IsNumber());
  EXPECT_TRUE(Value(2.5).IsNumber());
  EXPECT_TRUE(Value(true).IsBoolean());
  EXPECT_EQ(Value(0L).kind(), Value::Kind::Number);
}

TEST(Value, ConvertsToText) {
  const struct {
    Value v;
    const char* text;
  } cases[] = {
      {Value(), ""},           {Value("x y"), "x y"},         {Value(30), "30"},
      {Value(0.5), "0.5"},     {Value(0.024375), "0.024375"}, {Value(-1.25), "-1.25"},
      {Value(1e15), "1E+15"},  {Value(0.1 + 0.2), "0.3"},     {Value(true), "True"},
      {Value(false), "False"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.ToText(), c.text);
}

TEST(Value, ConvertsToNumber) {
  const struct {
    Value v;
    double n;
  } cases[] = {
      {Value(), 0},          {Value(true), -1},   {Value(false), 0},
      {Value("12.5"), 12.5}, {Value(" -3 "), -3}, {Value("$1,234.50"), 1234.5},
      {Value(".75"), 0.75},  {Value(7), 7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.v.ToNumber(), c.n) << c.v.ToText();
  // An empty string is refused although an empty Value converts to 0. A number followed by
  // anything but blanks is refused as a whole, not read up to the first bad character.
  for (const char* bad : {"", "abc", "12abc", "__/__/____", "1 2"}) {
    EXPECT_EQ(ErrorOf([&] { Value(bad).ToNumber(); }), kErrTypeMismatch) << bad;
  }
}

TEST(Value, ConvertsToBooleanAndIntegers) {
  EXPECT_TRUE(Value("true").ToBoolean());
  EXPECT_FALSE(Value("FALSE").ToBoolean());
  EXPECT_TRUE(Value("-1").ToBoolean());
  EXPECT_FALSE(Value("0").ToBoolean());
  EXPECT_FALSE(Value().ToBoolean());
  EXPECT_TRUE(Value(0.1).ToBoolean());
  EXPECT_EQ(ErrorOf([] { Value("yes").ToBoolean(); }), kErrTypeMismatch);

  EXPECT_EQ(Value(true).ToInt16(), -1);
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Value(2.5).ToInt16(), 2);
  EXPECT_EQ(Value("3.5").ToInt16(), 4);
  // One above the largest 16-bit value, 32767: an error, not a wrap to a negative number.
  EXPECT_EQ(ErrorOf([] { Value(32768).ToInt16(); }), kErrOverflow);
  EXPECT_EQ(Value(40000).ToInt32(), 40000);
}

TEST(Value, StructuralEqualityKeepsKinds) {
  EXPECT_EQ(Value(), Value());
  EXPECT_EQ(Value("5"), Value("5"));
  EXPECT_EQ(Value(5), Value(5.0));
  EXPECT_NE(Value("5"), Value(5));
  EXPECT_NE(Value(), Value(""));
  EXPECT_NE(Value(true), Value(-1));
  EXPECT_NE(Value("a"), Value("A"));
}

TEST(Value, VbEqualityFollowsVariantRules) {
  const struct {
    Value a, b;
    bool equal;
  } cases[] = {
      {Value(), Value(""), true},     {Value(), Value(0), true},       {Value(), Value(false), true},
      {Value(true), Value(-1), true}, {Value(5), Value("5"), true},    {Value(5), Value("5.0"), true},
      {Value(5), Value("x"), false},  {Value("a"), Value("A"), false}, {Value(), Value(" "), false},
      {Value(1), Value(2), false},
  };
  // Checked both ways round, since the operands' kinds differ in many rows.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.VbEquals(c.b), c.equal) << c.a.ToText() << " vs " << c.b.ToText();
    EXPECT_EQ(c.b.VbEquals(c.a), c.equal);
  }
}

}  // namespace
}  // namespace platform
