// The masked edit engine: masks, prompts, literals, typing, formats.
#include "platform/ui/maskedit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/errors.h"

namespace platform::ui {
namespace {

// Drives the masked edit engine through its public calls and compares what it then shows. The
// tests see one content in two ways: Text holds entered characters, prompts and literals at their
// places, while ClipText holds the entered characters alone. Tests of a mask start from an empty
// box built here, then type keys, set the text or replace a selection, and read the result back.
// The others cover a box without a mask, with a length limit or an output format.
MaskedText WithMask(const std::string& mask) {
  MaskedText m;
  m.SetMask(mask);
  return m;
}

TEST(MaskedText, AnEmptyMaskedBoxShowsPromptsAndLiterals) {
  struct Case {
    const char* mask;
    const char* text;
  };
  // A backslash makes the next mask character a literal, so the last case shows its first # as it
  // stands and has one placeholder, not two.
  const std::vector<Case> cases = {
      {"##/##/####", "__/__/____"},
      {"(###) ###-####", "(___) ___-____"},
      {"#####", "_____"},
      {"###", "___"},
      {"\\##", "#_"},
  };
  for (const Case& c : cases) {
    const MaskedText m = WithMask(c.mask);
    EXPECT_EQ(m.Text(), c.text) << c.mask;
    EXPECT_EQ(m.ClipText(), "") << c.mask;
    // Literals count towards the limit: the date mask gives 10, though it has only 8 placeholders.
    EXPECT_EQ(m.MaxLength(), static_cast<long>(std::string(c.text).size())) << c.mask;
  }
}

TEST(MaskedText, TypingFillsPlaceholdersAndSkipsLiterals) {
  struct Case {
    const char* mask;
    const char* keys;
    const char* text;
    const char* clip;
    int refused;
  };
  // In "1/5" the 1 fills position 0, the slash moves the caret past the literal at 2, and the 5
  // lands at 3. Position 1 stays a prompt, which Text shows and ClipText leaves out.
  const std::vector<Case> cases = {
      {"##/##/####", "12312024", "12/31/2024", "12312024", 0},
      {"##/##/####", "12/31/2024", "12/31/2024", "12312024", 0},  // typed literals pass over the mask's
      {"##/##/####", "1a2", "12/__/____", "12", 1},               // a letter in "#" is refused
      {"##/##/####", "1/5", "1_/5_/____", "15", 0},               // a literal jumps ahead to its place
      {"(###) ###-####", "5551234567", "(555) 123-4567", "5551234567", 0},
      {"(###) ###-####", "(555) 123-4567", "(555) 123-4567", "5551234567", 0},
      {"#####", "123456", "12345", "12345", 1},  // no room left
      {"###", "x", "___", "", 1},
      {"", "12,345", "12,345", "12,345", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " <- " + c.keys);
    MaskedText m = WithMask(c.mask);
    int refused = 0;
    for (const char* k = c.keys; *k; ++k) {
      const std::string before = m.Text();
      const long caret = m.SelStart();
      if (!m.TypeChar(static_cast<char32_t>(*k))) {
        ++refused;
        EXPECT_EQ(m.Text(), before) << "a refused key changes nothing";
        EXPECT_EQ(m.SelStart(), caret);
      }
    }
    EXPECT_EQ(m.Text(), c.text);
    EXPECT_EQ(m.ClipText(), c.clip);
    // The count catches a key that is reported as taken but has no effect, such as the a in "1a2",
    // since the text alone would look right.
    EXPECT_EQ(refused, c.refused);
  }
}

TEST(MaskedText, TextIsStoredAndRestoredExactly) {
  struct Case {
    const char* mask;
    const char* set;
    const char* text;
    const char* clip;
  };
  const std::vector<Case> cases = {
      {"##/##/####", "12/__/2024", "12/__/2024", "122024"},
      {"##/##/####", "__/__/____", "__/__/____", ""},
      {"##/##/####", "", "__/__/____", ""},
      {"##/##/####", "01152025", "01/15/2025", "01152025"},  // not in the mask's form: entered as typed
      {"##/##/####", "1/5/2025", "1_/5_/2025", "152025"},
      {"(###) ###-####", "(555) 123-4567", "(555) 123-4567", "5551234567"},
      {"", "  12,345 text", "  12,345 text", "  12,345 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " = " + c.set);
    MaskedText m = WithMask(c.mask);
    m.SetText(c.set);
    EXPECT_EQ(m.Text(), c.text);
    EXPECT_EQ(m.ClipText(), c.clip);
    MaskedText again = WithMask(c.mask);
    // The round trip goes through Text because it keeps the gaps: ClipText of "12/__/2024" is
    // "122024", which typed again would give "12/20/24__".
    again.SetText(m.Text());
    EXPECT_EQ(again.Text(), m.Text()) << "a stored text reads back the same";
  }
}

TEST(MaskedText, TheResetSequenceGivesAnEmptyDatePattern) {
  MaskedText m = WithMask("##/##/####");
  m.SetText("13/45/2024");
  m.SetMask("");
  EXPECT_EQ(m.Text(), "13/45/2024") << "removing the mask keeps the text shown";
  // The text is emptied while no mask is set, so the mask comes back to an empty box and not to
  // the old digits.
  m.SetText("");
  m.SetMask("##/##/####");
  EXPECT_EQ(m.Text(), "__/__/____");
  EXPECT_EQ(m.ClipText(), "");
}

TEST(MaskedText, SelTextEntersCharactersPastTheLiterals) {
  MaskedText m = WithMask("##/##/####");
  m.SetText("03/01/2024");
  m.SetSelStart(0);
  m.SetSelLength(10);
  EXPECT_EQ(m.SelText(), "03/01/2024");
  m.SetSelText("02/28/2025");
  EXPECT_EQ(m.Text(), "02/28/2025");
  m.SetSelStart(0);
  m.SetSelLength(10);
  m.SetSelText("03012026");
  EXPECT_EQ(m.Text(), "03/01/2026");
  // Positions 3 and 4 hold the day. Both are cleared, the x is refused and the 9 takes position 3,
  // so a prompt fills position 4 and the year keeps its place.
  m.SetSelStart(3);
  m.SetSelLength(2);
  m.SetSelText("x9");
  EXPECT_EQ(m.Text(), "03/9_/2026") << "the refused character is dropped";
}

TEST(MaskedText, BackspaceAndDeleteClearPlaceholdersOnly) {
  MaskedText m = WithMask("##/##/####");
  for (char c : std::string("1231")) m.TypeChar(static_cast<char32_t>(c));
  EXPECT_EQ(m.SelStart(), 6) << "the caret passes the literal after the last digit typed";
  // The digits stand at 0, 1, 3 and 4. From 6 the first Backspace passes the literal at 5 and
  // clears 4, the second clears 3, and the third passes the literal at 2 and clears 1.
  EXPECT_TRUE(m.Backspace());
  EXPECT_EQ(m.Text(), "12/3_/____");
  EXPECT_TRUE(m.Backspace());
  EXPECT_TRUE(m.Backspace());  // passes over the "/"
  EXPECT_EQ(m.Text(), "1_/__/____");
  EXPECT_EQ(m.SelStart(), 1);
  m.SetSelStart(0);
  EXPECT_FALSE(m.Backspace());
  EXPECT_TRUE(m.DeleteForward());
  EXPECT_EQ(m.Text(), "__/__/____");
}

TEST(MaskedText, MaxLengthLimitsTypingIntoABoxWithoutAMask) {
  MaskedText m;
  m.SetMaxLength(5);
  for (char c : std::string("1234567")) m.TypeChar(static_cast<char32_t>(c));
  EXPECT_EQ(m.Text(), "12345");
  m.SetSelStart(1);
  m.SetSelLength(2);
  EXPECT_TRUE(m.TypeChar(U'9'));  // replacing a selection makes room
  EXPECT_EQ(m.Text(), "1945");
  m.SetText("123456789");  // code is not limited
  EXPECT_EQ(m.Text(), "123456789");
  EXPECT_THROW(m.SetMaxLength(-1), RuntimeError);
}

TEST(MaskedText, PromptCharIsOneCharacter) {
  MaskedText m = WithMask("###");
  m.SetPromptChar("*");
  EXPECT_EQ(m.Text(), "***");
  EXPECT_THROW(m.SetPromptChar(""), RuntimeError);
  EXPECT_THROW(m.SetPromptChar("ab"), RuntimeError);
  EXPECT_EQ(m.PromptChar(), "*");
}

TEST(MaskedText, FormattedTextOfAmounts) {
  struct Case {
    const char* format;
    const char* text;
    const char* shown;
  };
  // The part after the semicolon formats negative amounts, and its parentheses stand in for the
  // minus sign. Text that is empty or no number is shown as it is, so an empty box does not turn
  // into 0.
  const std::vector<Case> cases = {
      {"#,##0", "1234567", "1,234,567"},
      {"#,##0", "0", "0"},
      {"#,##0", "", ""},
      {"#,##0", "abc", "abc"},
      {"$#,##0", "1234", "$1,234"},
      {"$#,##0.00;($#,##0.00)", "75.5", "$75.50"},
      {"$#,##0.00;($#,##0.00)", "-1234.5", "($1,234.50)"},
      {"", "1234", "1234"},
  };
  for (const Case& c : cases) {
    MaskedText m;
    m.SetFormat(c.format);
    m.SetText(c.text);
    EXPECT_EQ(m.FormattedText(), c.shown) << c.format << " " << c.text;
    EXPECT_EQ(m.Text(), c.text) << "Text keeps the digits";
  }
}

}  // namespace
}  // namespace platform::ui
