#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "support/error_of.h"

namespace platform::vb {
namespace {

using testsupport::ErrorOf;

// Only the space character is removed; tabs stay, unlike with many trim functions.
TEST(Strings, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Trim("    "), "");
  EXPECT_EQ(Trim(" \u00E9 "), "\u00E9");
}

TEST(Strings, CaseCoversTheCodePageLetters) {
  EXPECT_EQ(UCase("yes"), "YES");
  EXPECT_EQ(UCase("stra\u00DFe \u00E9\u00F1 \u0153\u00FF\u0161 \u00F7"),
            "STRA\u00DFE \u00C9\u00D1 \u0152\u0178\u0160 \u00F7");
  EXPECT_EQ(LCase("\u00C9T\u00C9 NO"), "\u00E9t\u00E9 no");
  EXPECT_EQ(UCase("queen anne\u2019s"), "QUEEN ANNE\u2019S");
}

TEST(Strings, PositionsCountCharactersNotBytes) {
  const std::string county = "Queen Anne\u2019s";  // 12 characters, 14 bytes
  EXPECT_EQ(Len(county), 12);
  EXPECT_EQ(Len(""), 0);
  const struct {
    std::string actual;
    std::string expected;
  } cases[] = {
      {Left("A\u00F1ejo", 2), "A\u00F1"},
      {Right("A\u00F1ejo", 3), "ejo"},
      {Right(county, 2), "\u2019s"},
      {Left("ab", 5), "ab"},
      {Right("ab", 5), "ab"},
      {Left("ab", 0), ""},
      {Mid("A\u00F1ejo", 2, 2), "\u00F1e"},
      {Mid("abc", 2), "bc"},
      {Mid("abc", 4), ""},
      {Mid("abc", 10, 2), ""},
      {Mid("abc", 1, 0), ""},
      {Mid("abc", 2, 99), "bc"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
  EXPECT_EQ(ErrorOf([] { Left("a", -1); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Right("a", -1); }), kErrInvalidCall);
  // Position 0 is an error and not the first character, which matters when an index from C++ code
  // is passed on.
  EXPECT_EQ(ErrorOf([] { Mid("abc", 0); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Mid("abc", 1, -1); }), kErrInvalidCall);
}

// A result counts from the beginning of the text even when the search starts later: from 4, the
// second c of abcabc is still 6. InStrRev's start is the last character looked at, so from 3 it
// finds the dot at 2 in a.b.c, and -1 means the end. An empty search text is found at once, at 1.
TEST(Strings, InStrFindsFirstAndLast) {
  const struct {
    long actual;
    long expected;
  } cases[] = {
      {InStr("Queen Anne\u2019s County", "\u2019"), 11},
      {InStr("Queen Anne\u2019s County", "County"), 14},
      {InStr("abcabc", "c"), 3},
      {InStr(4, "abcabc", "c"), 6},
      {InStr(7, "abcabc", "c"), 0},
      {InStr("abc", "C"), 0},
      {InStr("abc", "C", Compare::Text), 3},
      {InStr("\u00C9T\u00C9", "t\u00E9", Compare::Text), 2},
      {InStr("", "a"), 0},
      {InStr("abc", ""), 1},
      {InStrRev("C:\\a\\b.txt", "\\"), 5},
      {InStrRev("a.b.c", "."), 4},
      {InStrRev("a.b.c", ".", 3), 2},
      {InStrRev("abc", "x"), 0},
      {InStrRev("ABC.TXT", ".txt", -1, Compare::Text), 4},
      {InStrRev("ABC.TXT", ".txt"), 0},
      {InStrRev("d\u00E9j\u00E0.vu", "."), 5},
  };
  // The rows hold only computed numbers, so the index is what identifies a failing one.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << i;
  EXPECT_EQ(ErrorOf([] { InStr(0, "abc", "a"); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { InStrRev("abc", "a", 0); }), kErrInvalidCall);
}

TEST(Strings, ReplaceFromStartAndCount) {
  const struct {
    std::string actual;
    std::string expected;
  } cases[] = {
      {Replace("a\"b\"c", "\"", "'"), "a'b'c"},
      {Replace("aaa", "a", "b", 1, 2), "bba"},
      {Replace("abcabc", "b", "X", 3), "caXc"},  // the result starts at `start`
      {Replace("AbAb", "a", "x", 1, -1, Compare::Text), "xbxb"},
      {Replace("AbAb", "a", "x"), "AbAb"},
      {Replace("abc", "", "x"), "abc"},
      {Replace("caf\u00E9", "\u00E9", "e"), "cafe"},
      {Replace("<Business Name> and <Business Name>", "<Business Name>", "<Business's Name>"),
       "<Business's Name> and <Business's Name>"},
      {Replace("abc", "b", "X", 5), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
  // A count of -1 means no limit, as in the table above; other negative counts are refused.
  EXPECT_EQ(ErrorOf([] { Replace("abc", "a", "b", 0); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Replace("abc", "a", "b", 1, -2); }), kErrInvalidCall);
}

TEST(Strings, SpaceStringChrAsc) {
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(0), "");
  EXPECT_EQ(String(3, "*"), "***");
  // Only the first character of the text is repeated, which is why an empty text raises.
  EXPECT_EQ(String(2, "\u00E9x"), "\u00E9\u00E9");
  EXPECT_EQ(String(2, 65), "AA");
  EXPECT_EQ(ErrorOf([] { Space(-1); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { String(-1, "a"); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { String(1, ""); }), kErrInvalidCall);

  const struct {
    int code;
    const char* text;
  } cases[] = {{65, "A"}, {13, "\r"}, {146, "\u2019"}, {233, "\u00E9"}, {128, "\u20AC"}, {0, ""}};
  for (const auto& c : cases) {
    // A const char* cannot carry a NUL as content, so the expected text for code 0 is built by
    // length.
    if (c.code == 0) {
      EXPECT_EQ(Chr(0), std::string(1, '\0'));
    } else {
      EXPECT_EQ(Chr(c.code), c.text);
    }
  }
  // Going there and back through all 256 codes shows that no two of them share a character.
  for (int code = 0; code < 256; ++code) EXPECT_EQ(Asc(Chr(code)), code) << code;
  // A character outside the code page has no code of its own and gives the one for a question
  // mark.
  EXPECT_EQ(Asc("\u4E2D"), '?');
  EXPECT_EQ(Asc("Abc"), 65);
  EXPECT_EQ(ErrorOf([] { Chr(256); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Chr(-1); }), kErrInvalidCall);
  EXPECT_EQ(ErrorOf([] { Asc(""); }), kErrInvalidCall);
}

// The pattern must cover the whole text, so six digits fail against five # signs. In axcxc the *
// has to reach past the first c for the match to succeed. Inside brackets * stands for itself, and
// letter case counts.
TEST(Strings, LikeMatchesZipCodesAndWildcards) {
  const struct {
    const char* text;
    const char* pattern;
    bool match;
  } cases[] = {
      {"21201", "#####", true},
      {"2120", "#####", false},
      {"212011", "#####", false},
      {"2120a", "#####", false},
      {"21201-1234", "#####-####", true},
      {"21201-123", "#####-####", false},
      {"21201 1234", "#####-####", false},
      {"abc", "a?c", true},
      {"abbbc", "a*c", true},
      {"ac", "a*c", true},
      {"ab", "a*c", false},
      {"axcxc", "a*c", true},
      {"", "*", true},
      {"", "#", false},
      {"b", "[a-c]", true},
      {"d", "[!a-c]", true},
      {"b", "[!a-c]", false},
      {"A", "a", false},
      {"\u00E9", "?", true},
      {"*", "[*]", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Like(c.text, c.pattern), c.match) << c.text << " Like " << c.pattern;
  // An unclosed bracket or a backward range raises an error instead of counting as no match, so
  // callers with patterns from outside must expect it.
  EXPECT_EQ(ErrorOf([] { Like("x", "[a"); }), 93);
  EXPECT_EQ(ErrorOf([] { Like("x", "[c-a]"); }), 93);
}

}  // namespace
}  // namespace platform::vb
