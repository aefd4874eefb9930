// The rich-text document: selection, Sel* attributes, one index space, Find, undo.
#include "platform/ui/richtext_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/richtext_rtf.h"

namespace platform::ui {
namespace {

// What SetText makes of line ends: CR LF, a lone CR and a lone LF all become CR LF.
std::string NormalizedForTest(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // On CR LF the index moves to the LF, so the pair reaches the next test once and gives one
    // break. "\n\r" still gives two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') out += "\r\n";
    else out += text[i];
  }
  return out;
}

// Builds text the way the windows do: caret to the end, attributes, then the text.
class BuiltLetter : public ::testing::Test {
 protected:
  // Attributes set at a caret without a selection apply to the text inserted there next. That is
  // why the caret moves first and the text comes last; attributes set after the text would miss
  // it.
  void Add(const std::string& text, bool bold, long color = 0, const char* font = "MS Sans Serif", double size = 8) {
    doc.SetSelStart(doc.Length());
    doc.SetSelBold(bold);
    doc.SetSelColor(color);
    doc.SetSelFontName(font);
    doc.SetSelFontSize(size);
    doc.SetSelText(text);
  }
  // The start has to be set first, because setting it drops the selection; a length set before it
  // would be lost.
  void Select(long start, long length) {
    doc.SetSelStart(start);
    doc.SetSelLength(length);
  }
  RichTextDocument doc;
};

TEST_F(BuiltLetter, RunsAppendedAtTheEndKeepTheirOwnAttributes) {
  Add("Bold head\r\n", true);
  Add("plain body", false);
  EXPECT_EQ(doc.Text(), "Bold head\r\nplain body");
  // The bold text is 0 to 8 and its break 9 and 10, so "plain" starts at 11, and 9 + 2 + 10 gives
  // the length.
  EXPECT_EQ(doc.Length(), 21);  // CR LF counts two
  Select(0, 9);
  EXPECT_EQ(doc.SelBold(), true);
  Select(11, 5);
  EXPECT_EQ(doc.SelText(), "plain");
  EXPECT_EQ(doc.SelBold(), false);
}

TEST_F(BuiltLetter, AMixedSelectionReportsNoValue) {
  Add("red bold ", true, 0x0000FF, "Arial", 12);
  Add("blue plain ", false, 0xFF0000, "Arial", 10);
  Add("end", false, 0xFF0000, "Times New Roman", 10);
  doc.SetSelStart(0);
  doc.SetSelAlignment(rtfCenter);
  struct Case {
    long start, length;
    std::optional<bool> bold;
    std::optional<long> color;
    std::optional<std::string> font;
    std::optional<double> size;
  };
  // The runs take 0 to 8, 9 to 19 and 20 to 22. The selection of 12 from 0 reaches into the second
  // run, where only the font name agrees with the first, so that alone has a value. The one of 14
  // from 9 covers two runs that differ in font name only.
  const std::vector<Case> cases = {
      {0, 9, true, 0x0000FF, "Arial", 12},
      {9, 11, false, 0xFF0000, "Arial", 10},
      {0, 12, std::nullopt, std::nullopt, "Arial", std::nullopt},
      {9, 14, false, 0xFF0000, std::nullopt, 10},
      {0, 23, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {21, 0, false, 0xFF0000, "Times New Roman", 10},  // an insertion point is never mixed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.length));
    Select(c.start, c.length);
    EXPECT_EQ(doc.SelBold(), c.bold);
    EXPECT_EQ(doc.SelColor(), c.color);
    EXPECT_EQ(doc.SelFontName(), c.font);
    EXPECT_EQ(doc.SelFontSize(), c.size);
    EXPECT_EQ(doc.SelAlignment(), rtfCenter);
    // "Mixed counts as off": a caller's test of the value reads false.
    EXPECT_EQ(doc.SelBold().value_or(false), c.bold.value_or(false));
  }
}

TEST_F(BuiltLetter, ParagraphAttributesOverSeveralParagraphs) {
  doc.SetText("one\r\ntwo\r\nthree");
  Select(5, 1);  // inside "two"
  doc.SetSelBullet(true);
  doc.SetSelIndent(360);
  struct Case {
    long start, length;
    std::optional<bool> bullet;
    std::optional<long> indent;
  };
  // "one" is 0 to 2, "two" 5 to 7 and "three" 10 to 14, with a break of two indices between.
  // Length 4 from 0 ends inside the first break and grows to 5, still short of "two"; length 6
  // takes in the t at 5, and the values differ.
  const std::vector<Case> cases = {
      {0, 3, false, 0},
      {5, 3, true, 360},
      {0, 6, std::nullopt, std::nullopt},  // "one", its break and the first letter of "two"
      {0, 4, false, 0},                    // inside a CR LF pair: the selection takes the pair whole
      {6, 6, std::nullopt, std::nullopt},
      {10, 5, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.length));
    Select(c.start, c.length);
    EXPECT_EQ(doc.SelBullet(), c.bullet);
    EXPECT_EQ(doc.SelIndent(), c.indent);
  }
}

TEST(RichTextDocument, OneIndexSpaceForSelStartTextLengthAndPairs) {
  RichTextDocument doc;
  doc.SetText("ab\r\ncd\ne\rf");  // every kind of line end becomes CR LF
  EXPECT_EQ(doc.Text(), "ab\r\ncd\r\ne\r\nf");
  EXPECT_EQ(doc.Length(), 12);
  EXPECT_EQ(doc.ParagraphCount(), 4);
  doc.SetSelStart(doc.Length());
  EXPECT_EQ(doc.SelStart(), 12);
  doc.SetSelStart(3);  // between CR and LF: before the pair
  EXPECT_EQ(doc.SelStart(), 2);
  doc.SetSelLength(1);  // ending between CR and LF: the pair is taken whole
  EXPECT_EQ(doc.SelText(), "\r\n");
  doc.SetSelStart(99);
  EXPECT_EQ(doc.SelStart(), 12);
  // Values out of range are cut to the document: -5 becomes 0 and the length 1000 becomes 12.
  doc.SetSelStart(-5);
  doc.SetSelLength(1000);
  EXPECT_EQ(doc.SelLength(), 12);
  EXPECT_EQ(doc.ParagraphOf(4), 1);
  EXPECT_EQ(doc.ParagraphStart(2), 8);
}

TEST(RichTextDocument, SettingTextDropsAllFormatting) {
  RichTextDocument doc;
  doc.SetSelBold(true);
  doc.SetSelColor(0xFF);
  doc.SetSelText("bold red\r\nline");
  doc.SetSelStart(0);
  // Only the first of the two paragraphs turns right. The last is still left, and that is the
  // format SetText carries over to both.
  doc.SetSelAlignment(rtfRight);
  doc.SetText(doc.Text());
  doc.SetSelStart(0);
  doc.SetSelLength(doc.Length());
  EXPECT_EQ(doc.SelBold(), false);
  EXPECT_EQ(doc.SelColor(), 0);
  EXPECT_EQ(doc.SelAlignment(), rtfLeft) << "the last paragraph's format, left, for all";
}

TEST(RichTextDocument, ACentredLogAppendedThroughTextStaysCentred) {
  RichTextDocument log;
  log.SetSelAlignment(rtfCenter);  // the window's design
  for (const char* line : {"Printing Copy 1: Corporate Status of Returns", "Printing Page 1", "Printing Page 2"}) {
    // Each text ends with a break, so the last paragraph is empty; it hands its centring to the
    // paragraphs of the next SetText.
    log.SetText(log.Text() + line + "\r\n");
  }
  EXPECT_EQ(log.ParagraphCount(), 4);
  log.SetSelStart(0);
  log.SetSelLength(log.Length());
  EXPECT_EQ(log.SelAlignment(), rtfCenter);
}

// Appending gives what setting the whole text again gives, in the format of the end, and keeps the
// paragraphs' format and the selection.
TEST(RichTextDocument, AppendingEqualsSettingTheWholeTextAgain) {
  RichTextDocument appended, reset;
  appended.SetSelAlignment(rtfCenter);
  reset.SetSelAlignment(rtfCenter);
  for (const char* line : {"Copy 1\r\n\r\n", "Printing Page 1\n", "", "Printing Page 2\r", "tail"}) {
    appended.Append(line);
    // The reference gets its line ends from the test's own helper, so Append's treatment of a lone
    // CR or LF is held against separate code.
    reset.SetText(reset.Text() + NormalizedForTest(line));
  }
  EXPECT_EQ(appended.Text(), reset.Text());
  EXPECT_EQ(appended.ParagraphCount(), reset.ParagraphCount());
  for (long p = 0; p < appended.ParagraphCount(); ++p) {
    EXPECT_EQ(appended.ParagraphFormat(p).alignment, rtfCenter) << p;
  }
  appended.SetSelStart(3);
  appended.Append("more");
  EXPECT_EQ(appended.SelStart(), 3);
  EXPECT_FALSE(appended.CanUndo());
  EXPECT_EQ(appended.FormatIdAt(appended.Length() - 1), appended.FormatIdAt(0));
}

TEST(RichTextDocument, AppendingKeepsTheFormatOfTheLastCharacter) {
  RichTextDocument doc;
  doc.SetSelBold(true);
  doc.SetSelText("Bold");
  doc.Append(" more");
  doc.SetSelStart(4);
  doc.SetSelLength(5);
  EXPECT_EQ(doc.SelBold(), true);
}

TEST(RichTextDocument, ReplacingASelectionAcrossParagraphsJoinsThem) {
  RichTextDocument doc;
  doc.SetText("first\r\nsecond\r\nthird");
  doc.SetSelStart(15);
  doc.SetSelAlignment(rtfCenter);  // "third"
  doc.SetSelStart(3);
  doc.SetSelLength(7);  // "st\r\nsec"
  // The selection holds one break and the new text brings one, so the count stays 3 and "third"
  // keeps its index 2 and its centring. The caret lands after the 4 characters entered at 3, a
  // break counting as two.
  doc.SetSelText("X\r\nY");
  EXPECT_EQ(doc.Text(), "firX\r\nYond\r\nthird");
  EXPECT_EQ(doc.ParagraphCount(), 3);
  EXPECT_EQ(doc.SelStart(), 7);
  EXPECT_EQ(doc.ParagraphFormat(2).alignment, rtfCenter);
}

// The hidden find command marks each word with a blank on either side in red and bold.
long HighlightAllMatches(RichTextDocument& doc, const std::string& word) {
  const std::string padded = " " + word + " ";
  long count = 0;
  long at = 0;
  for (;;) {
    const long hit = doc.Find(padded, at, -1, rtfMatchCase);
    if (hit < 0) break;
    doc.SetSelColor(0xFF);
    doc.SetSelBold(true);
    doc.SetSelLength(0);
    ++count;
    // Goes on after the closing blank. In "a tax tax tax b" the first match takes 1 to 5, the
    // middle word at 6 has no blank left before it, and the next match starts at 9.
    at = hit + static_cast<long>(padded.size());
  }
  return count;
}

TEST(RichTextDocument, FindSelectsEachMatch) {
  struct Case {
    const char* text;
    const char* word;
    long count;
  };
  const std::vector<Case> cases = {
      {"the tax and the Tax and the taxes", "tax", 1},
      {"tax at the start and at the end tax", "tax", 0},
      {"a tax tax tax b", "tax", 2},  // occurrences do not overlap: the middle one lost its blank
      {"nothing here", "tax", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RichTextDocument doc;
    doc.SetText(c.text);
    EXPECT_EQ(HighlightAllMatches(doc, c.word), c.count);
    EXPECT_EQ(HighlightAllMatches(doc, c.word), c.count) << "a second find counts the same";
    if (c.count > 0) {
      const long at = doc.Find(std::string(" ") + c.word + " ", 0, -1, rtfMatchCase | rtfNoHighlight);
      doc.SetSelStart(at + 1);
      doc.SetSelLength(3);
      EXPECT_EQ(doc.SelColor(), 0xFF);
      EXPECT_EQ(doc.SelBold(), true);
    }
  }
}

TEST(RichTextDocument, FindOptions) {
  RichTextDocument doc;
  doc.SetText("Taxes and TAX, tax.");
  EXPECT_EQ(doc.Find("tax"), 0);  // case-insensitive by default
  EXPECT_EQ(doc.SelStart(), 0);
  EXPECT_EQ(doc.SelLength(), 3);
  EXPECT_EQ(doc.Find("tax", 0, -1, rtfMatchCase), 15);
  // "Tax" at 0 is only the start of "Taxes"; the word at 10 ends at a comma and matches in spite
  // of its case.
  EXPECT_EQ(doc.Find("tax", 0, -1, rtfWholeWord), 10);
  // The last match takes 15 to 17 and so needs a range up to 18.
  EXPECT_EQ(doc.Find("tax", 11, 17), -1);  // the range ends inside the last match
  EXPECT_EQ(doc.Find(""), -1);
}

TEST(RichTextDocument, UndoRestoresSnapshotsAndTypingIsOneStep) {
  RichTextDocument doc;
  doc.SetText("letter");
  EXPECT_FALSE(doc.CanUndo());
  doc.SetSelStart(6);
  for (char c : std::string(" text")) doc.TypeChar(static_cast<char32_t>(c));
  doc.SetSelStart(0);
  doc.SetSelLength(6);
  doc.SetSelBold(true);
  // Setting the start drops the selection even when the start does not move, so "My " goes in
  // before "letter" and replaces nothing.
  doc.SetSelStart(0);
  doc.SetSelText("My ");
  EXPECT_EQ(doc.Text(), "My letter text");

  // Steps come back last first: the inserted "My ", then the bold, then the typed text in one go.
  // SetText itself leaves no step.
  doc.Undo();
  EXPECT_EQ(doc.Text(), "letter text");
  doc.SetSelStart(0);
  doc.SetSelLength(6);
  EXPECT_EQ(doc.SelBold(), true);
  doc.Undo();
  doc.SetSelStart(0);
  doc.SetSelLength(6);
  EXPECT_EQ(doc.SelBold(), false);
  doc.Undo();
  EXPECT_EQ(doc.Text(), "letter");
  EXPECT_FALSE(doc.CanUndo());
  doc.Undo();  // nothing left: no change
  EXPECT_EQ(doc.Text(), "letter");
}

// Everything an undo step must give back: the characters, each one's format, each paragraph's
// format, the selection and the format of the next typed text.
struct DocumentState {
  std::string text;
  std::vector<CharFormat> chars;
  std::vector<ParaFormat> paras;
  long selStart, selLength;
  CharFormat insertion;
  // Compares member by member, so a part of the document that is not listed above and filled in
  // StateOf goes unnoticed by the undo test.
  bool operator==(const DocumentState&) const = default;
};

DocumentState StateOf(const RichTextDocument& d) {
  DocumentState s{d.Text(), {}, {}, d.SelStart(), d.SelLength(), d.InsertionFormat()};
  for (long i = 0; i < d.Length(); ++i) s.chars.push_back(d.FormatAt(i));
  for (long p = 0; p < d.ParagraphCount(); ++p) s.paras.push_back(d.ParagraphFormat(p));
  return s;
}

TEST(RichTextDocument, UndoGivesBackTheWholeDocumentAsItWasBeforeEachEdit) {
  // "Dear client" 0-10, break 11-12, "your return" 13-23, break, an empty paragraph 26-27, "is ready"
  // 28-35, break, "end" 38-40.
  struct Edit {
    const char* what;
    long anchor, caret;
    std::function<void(RichTextDocument&)> edit;
  };
  const std::vector<Edit> edits = {
      {"text pasted over a selection across breaks", 3, 15,
       [](RichTextDocument& d) { d.SetSelText("new\r\nlines\r\nhere"); }},
      {"typing with Enter, one step", 8, 8,
       [](RichTextDocument& d) {
         // Enter arrives as a lone CR and puts in a CR LF pair; the breaks do not split the step.
         for (char32_t c : std::u32string(U"ab\rcd\re")) d.TypeChar(c);
       }},
      {"typing over a selection", 1, 5,
       [](RichTextDocument& d) {
         d.TypeChar(U'x');
         d.TypeChar(U'y');
       }},
      {"a break taken by Backspace", 13, 13, [](RichTextDocument& d) { d.Backspace(); }},
      {"a selection deleted", 2, 39, [](RichTextDocument& d) { d.DeleteForward(); }},
      {"bold over paragraphs", 4, 20, [](RichTextDocument& d) { d.SetSelBold(true); }},
      {"alignment of the middle paragraphs", 13, 27, [](RichTextDocument& d) { d.SetSelAlignment(rtfCenter); }},
      {"an indent at the caret in the last paragraph", 41, 41, [](RichTextDocument& d) { d.SetSelIndent(720); }},
  };
  for (const auto& [what, anchor, caret, edit] : edits) {
    SCOPED_TRACE(what);
    RichTextDocument doc;
    // The content mixes bold, italic and right alignment, so an undo that brought back the
    // characters with one format for all of them would fail.
    doc.SetContent(ReadRtf("{\\rtf1 Dear {\\b client}\\par\\qr your return\\par\\par {\\i is} ready\\par end}"));
    // Select takes two positions, not a start and a length: this covers 3 to 6.
    doc.Select(3, 7);
    doc.SetSelItalic(true);  // a step of its own before the edit, left in place
    // The selection is made before the state is taken, since Undo has to bring it back as well.
    doc.Select(anchor, caret);
    const DocumentState before = StateOf(doc);
    edit(doc);
    ASSERT_NE(StateOf(doc), before);
    doc.Undo();
    EXPECT_EQ(StateOf(doc), before);
    doc.Undo();
    EXPECT_FALSE(doc.CanUndo());
    // The second Undo takes back the italic, which changed no characters, and reaches the content
    // as read.
    EXPECT_EQ(StateOf(doc).text, before.text);
  }
}

TEST(RichTextDocument, BackspaceAndDeleteTakeACrLfPairWhole) {
  RichTextDocument doc;
  doc.SetText("ab\r\ncd");
  // Index 4 is just after the LF, and one Backspace takes both CR and LF. The delete further down
  // does the same from 2, in front of the CR.
  doc.SetSelStart(4);
  doc.Backspace();
  EXPECT_EQ(doc.Text(), "abcd");
  EXPECT_EQ(doc.ParagraphCount(), 1);
  doc.SetSelStart(2);
  doc.TypeChar(U'\r');
  EXPECT_EQ(doc.Text(), "ab\r\ncd");
  doc.SetSelStart(2);
  doc.DeleteForward();
  EXPECT_EQ(doc.Text(), "abcd");
  doc.SetSelStart(0);
  doc.Backspace();
  EXPECT_EQ(doc.Text(), "abcd");
}

// The paragraph of every index and the start of every paragraph, counted the slow way from the text.
void ExpectParagraphsMatchTheText(const RichTextDocument& doc) {
  const std::string text = doc.Text();
  const std::u32string chars(text.begin(), text.end());  // the test texts are ASCII
  long paragraph = 0;
  for (long i = 0; i <= doc.Length(); ++i) {
    // A paragraph starts after the LF, so the index between CR and LF still belongs to the one
    // before.
    if (i > 0 && chars[static_cast<std::size_t>(i - 1)] == U'\n') {
      ++paragraph;
      EXPECT_EQ(doc.ParagraphStart(paragraph), i) << "paragraph " << paragraph;
    }
    EXPECT_EQ(doc.ParagraphOf(i), paragraph) << "index " << i;
  }
  EXPECT_EQ(doc.ParagraphCount(), paragraph + 1);
  // Asking for the paragraph after the last gives the end of the text.
  EXPECT_EQ(doc.ParagraphStart(paragraph + 1), doc.Length());
}

TEST(RichTextDocument, ParagraphsFollowEveryKindOfEdit) {
  // The edits run in order on one document, so the indices in each depend on the text left by the
  // one before. Enter at 1 puts a break at 1 and 2, and Backspace from 3 takes it out again; the
  // delete at 3 then joins "one" and "two".
  const std::vector<std::pair<const char*, std::function<void(RichTextDocument&)>>> edits = {
      {"set text", [](RichTextDocument& d) { d.SetText("one\r\ntwo\r\n\r\nfour"); }},
      {"Enter typed",
       [](RichTextDocument& d) {
         d.SetSelStart(1);
         d.TypeChar(U'\r');
       }},
      {"a break backspaced",
       [](RichTextDocument& d) {
         d.SetSelStart(3);
         d.Backspace();
       }},
      {"a break deleted",
       [](RichTextDocument& d) {
         d.SetSelStart(3);
         d.DeleteForward();
       }},
      {"breaks pasted",
       [](RichTextDocument& d) {
         d.SetSelStart(2);
         d.SetSelText("x\ny\r\nz");
       }},
      {"a selection over breaks replaced",
       [](RichTextDocument& d) {
         d.SetSelStart(1);
         // By now the text begins "onx", break, "y", break, "ze", so 9 characters from 1 take both
         // pasted breaks and leave "o-two".
         d.SetSelLength(9);
         d.SetSelText("-");
       }},
      {"appended", [](RichTextDocument& d) { d.Append("\r\nmore\r\nlines"); }},
      {"undone",
       [](RichTextDocument& d) {
         d.SetSelStart(0);
         d.SetSelText("a\r\nb\r\n");
         d.Undo();
       }},
      {"content set", [](RichTextDocument& d) { d.SetContent(ReadRtf("{\\rtf1 a\\par b\\par\\par c}")); }},
  };
  RichTextDocument doc;
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    edit(doc);
    ExpectParagraphsMatchTheText(doc);
  }
}

}  // namespace
}  // namespace platform::ui
