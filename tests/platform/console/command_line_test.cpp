// Taking command lines apart: words, control names, menu paths.
#include "platform/console/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform::console;

// Blanks before the first word are skipped, but just one blank after it is consumed. In "  set
// txtName  two blanks " the rest therefore keeps its double blank and its trailing one.
TEST(CommandLineTest, FirstWordKeepsTheRestAsTyped) {
  struct Case {
    std::string line, word, rest;
  };
  const Case cases[] = {
      {"type hello world", "type", "hello world"},
      {"  set txtName  two blanks ", "set", "txtName  two blanks "},
      {"caption", "caption", ""},
      {"type ", "type", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SplitWord s = SplitFirstWord(c.line);
    EXPECT_EQ(s.word, c.word) << c.line;
    EXPECT_EQ(s.rest, c.rest) << c.line;
  }
}

TEST(CommandLineTest, LinesLoseTheirCarriageReturn) {
  std::istringstream in("caption\r\nquit\n");
  std::string line;
  ASSERT_TRUE(ReadLine(in, line));
  EXPECT_EQ(line, "caption");
  ASSERT_TRUE(ReadLine(in, line));
  EXPECT_EQ(line, "quit");
  EXPECT_FALSE(ReadLine(in, line));
}

TEST(CommandLineTest, ControlReferences) {
  struct Case {
    std::string text;
    bool valid;
    std::vector<std::string> parts;
    // The value -1 can't clash with a real index, because "(-1)" is refused as a reference.
    int index;  // -1: none
  };
  const Case cases[] = {
      {"txtName", true, {"txtName"}, -1},
      {"frmPreparer.txtSetup(3)", true, {"frmPreparer", "txtSetup"}, 3},
      {"Toolbar1.Save", true, {"Toolbar1", "Save"}, -1},
      {"mdiMain.Toolbar1.Save", true, {"mdiMain", "Toolbar1", "Save"}, -1},
      {"txtSetup(0)", true, {"txtSetup"}, 0},
      {"txtSetup(-1)", false, {}, -1},
      {"txtSetup(x)", false, {}, -1},
      {"txtSetup)", false, {}, -1},
      {"frm..txt", false, {}, -1},
      {".txt", false, {}, -1},
      {"frm(1).txt", false, {}, -1},
      {"", false, {}, -1},
  };
  for (const Case& c : cases) {
    auto ref = ParseControlRef(c.text);
    // An assertion rather than an expectation, so that a wrong parse ends the test before ref is
    // dereferenced below.
    ASSERT_EQ(ref.has_value(), c.valid) << c.text;
    if (!ref) continue;
    EXPECT_EQ(ref->parts, c.parts) << c.text;
    EXPECT_EQ(ref->index.value_or(-1), c.index) << c.text;
    // Formatting is the inverse of parsing: a valid reference comes back exactly as it was typed.
    EXPECT_EQ(FormatControlRef(*ref), c.text);
  }
}

TEST(CommandLineTest, MenuPathsSplitAtTheSeparatorOnly) {
  EXPECT_EQ(SplitMenuPath("File > Import Prior Year > Single Client"),
            (std::vector<std::string>{"File", "Import Prior Year", "Single Client"}));
  EXPECT_EQ(SplitMenuPath("Reports"), (std::vector<std::string>{"Reports"}));
  // Without blanks around it, ">" is part of a caption and doesn't split the path.
  EXPECT_EQ(SplitMenuPath("A>B"), (std::vector<std::string>{"A>B"}));
}

// Matching ignores case, a single "&", trailing dots and blanks, and the shortcut text set off by
// a run of blanks, while "&&" counts as a literal "&". What is left must match in full, so "Sav"
// doesn't find "&Save". A name with nothing left, such as "" or "...", matches nothing, even an
// identical caption.
TEST(CommandLineTest, MenuCaptionMatching) {
  struct Case {
    std::string typed, caption;
    bool match;
  };
  const Case cases[] = {
      {"Save As", "Save &As ...", true},
      {"save as", "Save &As ...", true},
      {"Save As ...", "Save &As ...", true},
      {"Open", "&Open ...", true},
      {"Status of Returns", "&Status of Returns ", true},
      {"Undo", "&Undo       Ctrl+Z", true},
      {"Undo Ctrl+Z", "&Undo       Ctrl+Z", false},
      {"Batch Print", "&Batch Print...", true},
      {"Save", "Save &As ...", false},
      {"Sav", "&Save", false},
      {"Rates & Fees", "Rates && Fees", true},
      {"", "&File", false},
      {"...", "...", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuCaptionMatches(c.typed, c.caption), c.match) << c.typed << " / " << c.caption;
  }
}

}  // namespace
