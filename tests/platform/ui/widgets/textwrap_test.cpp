// Display lines of a multi-line text box.
#include "platform/ui/textwrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "widgets_fixture.h"

namespace platform::ui {
namespace {

// Courier: every character is 0.6 em wide, 120 twips at 10 points, so 10 characters fill 1200.
print::FontSpec Courier10() {
  print::FontSpec f;
  f.name = "Courier New";
  f.size = 10;
  return f;
}

// Wrapping is checked on rows worked out by hand, each through all three functions: the list of
// lines, their count and a single line by index.
TEST(TextWrap, LinesAsTheBoxWrapsThem) {
  // The premise of the rows below: ten characters of 6 points are 60 points, and at 20 twips to
  // the point that is 1200. With other font metrics the expected lines would mean nothing, so the
  // test stops.
  ASSERT_DOUBLE_EQ(print::TextWidthPoints(Courier10(), "0123456789") * 20, 1200);
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A line breaks after a blank, which stays on the line it ends: "one two " is followed by "three
  // four", which fills the ten places exactly. Blanks may run past the width, a word longer than
  // the line is split, and a break at the end adds an empty line. Widths count characters, not
  // bytes, so an accented letter takes one place.
  const std::vector<Case> cases = {
      {"", {""}},
      {"short", {"short"}},
      {"hello world", {"hello ", "world"}},
      {"one two three four", {"one two ", "three four"}},
      {"abcdefghijklmno", {"abcdefghij", "klmno"}},
      {"abcdefghij   k", {"abcdefghij   ", "k"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a", ""}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"\r\n\r\n", {"", "", ""}},
      {"x\tyz", {"x\tyz"}},
      {"caf\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       {"caf\xC3\xA9 ", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrapText(c.text, Courier10(), 1200), c.lines);
    EXPECT_EQ(WrappedLineCount(c.text, Courier10(), 1200), static_cast<long>(c.lines.size()));
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(WrappedLine(c.text, Courier10(), 1200, static_cast<long>(i)), c.lines[i]);
    }
    // One past the last line and -1 both give an empty string, which is also what a blank line
    // gives; a caller tells them apart by the line count.
    EXPECT_EQ(WrappedLine(c.text, Courier10(), 1200, static_cast<long>(c.lines.size())), "");
    EXPECT_EQ(WrappedLine(c.text, Courier10(), 1200, -1), "");
  }
}

TEST(TextWrap, ALineQueryIsCutAt256CharactersUnlessTheWholeLineIsAsked) {
  const std::string longLine(300, 'x');
  const std::string text = "first\r\n" + longLine;
  EXPECT_EQ(WrappedLine(text, Courier10(), 1e9, 1), std::string(256, 'x'));
  EXPECT_EQ(WrappedLine(text, Courier10(), 1e9, 1, 0), longLine);
  const std::string wide(300, '\xE2');  // not UTF-8: each byte a replacement character
  EXPECT_EQ(WrappedLineCount(wide, Courier10(), 1e9), 1);
}

TEST(TextWrap, NarrowerBoxesGiveMoreLines) {
  const std::string text = "The supporting schedule lists the original cost of every asset by year of acquisition.";
  // Carries the count of the wider box before, as the widths below go down. Equal counts are
  // allowed.
  long previous = 0;
  for (double width : {20000.0, 4000.0, 2000.0, 1000.0, 100.0, 0.0}) {
    const long n = WrappedLineCount(text, Courier10(), width);
    EXPECT_GE(n, previous) << width;
    previous = n;
    std::string joined;
    for (const std::string& line : WrapText(text, Courier10(), width)) joined += line;
    // Holds because the text has no line breaks, which WrapText leaves out of its lines.
    EXPECT_EQ(joined, text) << "no character is lost or added at width " << width;
  }
  // The loop ends with width 0, so previous holds that count. The sentence has 13 blanks, and each
  // stays on the line of the character before it.
  EXPECT_EQ(previous, static_cast<long>(text.size()) - 13) << "at width 0 each character but the blanks is a line";
  EXPECT_DOUBLE_EQ(TextAreaWidth(3000), 3000 - 90);
}

class BoxDisplayLines : public widgets_test::WidgetTest {
 protected:
  // A multi-line box whose text area holds ten Courier characters.
  TextBox& TenCharacterBox() {
    TextBox& box = form.txtLast;
    box.SetFont(Courier10());
    // Eleven characters would need 1320 twips, so ten fit as long as the box keeps more than 60
    // and at most 180 of its 1380 for margins.
    box.SetWidth(1200 + 90 * 2);
    box.SetMultiLine(true);
    return box;
  }
  static std::vector<std::string> LineByLine(const TextBox& box) {
    std::vector<std::string> lines;
    // Asks for whole lines, because DisplayLine cuts long ones and would differ from DisplayLines.
    for (long i = 0; i < DisplayLineCount(box); ++i) lines.push_back(DisplayLineWhole(box, i));
    return lines;
  }
};

TEST_F(BoxDisplayLines, AllLinesAtOnceAreTheLinesAskedOneByOne) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // as the box wraps them
  };
  const std::vector<Case> cases = {
      {"", {""}},
      {"one line", {"one line"}},
      {"a\r\n\r\nb\r\n\r\n\r\nc", {"a", "", "b", "", "", "c"}},
      {"one two three four", {"one two ", "three four"}},
      {"abcdefghijklmnopqrstuvw", {"abcdefghij", "klmnopqrst", "uvw"}},
      {"to an abcdefghijklmn end", {"to an ", "abcdefghij", "klmn end"}},
      {"end\r\n\r\n\r\n", {"end", "", "", ""}},
      {std::string(300, 'x'), std::vector<std::string>(30, std::string(10, 'x'))},
  };
  TextBox& box = TenCharacterBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    box.SetText(c.text);
    // The same box serves all rows, and the row before left it with both scroll bars, which turn
    // wrapping off.
    box.SetScrollBars(vbSBNone);
    EXPECT_EQ(DisplayLines(box), c.lines);
    EXPECT_EQ(DisplayLines(box), LineByLine(box));
    EXPECT_EQ(DisplayLineWhole(box, static_cast<long>(c.lines.size())), "");
    box.SetScrollBars(vbBoth);  // no wrapping: the paragraphs whole
    EXPECT_EQ(DisplayLines(box), LineByLine(box));
    // At this width lines end only at line breaks, so the count is that of the paragraphs.
    EXPECT_EQ(DisplayLines(box).size(), WrapText(c.text, Courier10(), 1e12).size());
  }
}

TEST_F(BoxDisplayLines, ASingleLineBoxHasItsWholeTextAsItsOneLine) {
  TextBox& box = TenCharacterBox();
  box.SetMultiLine(false);
  box.SetText("first line\r\n" + std::string(300, 'x'));
  // Compared with what the box itself holds, so the line break inside the text must not split it
  // into two lines.
  EXPECT_EQ(DisplayLines(box), std::vector<std::string>{box.Text()});
  EXPECT_EQ(DisplayLines(box), LineByLine(box));
}

}  // namespace
}  // namespace platform::ui
