// RTF reading and writing of the rich-text document.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace platform::ui {
namespace {

// These tests check how RTF is read into a rich-text document and written back. Reader tests run
// tables of inputs through Load, which goes by way of SetDocumentRtf, then compare the text,
// formats at chosen characters and whole paragraph formats. Writer tests build a document with
// Append or the selection setters, write it with DocumentRtf, load the result and compare
// contents. The damage tests call ReadRtf directly through Read, on input that is cut, random or
// extreme, so they mostly check bounds or the start of the text instead of exact results.
RichTextDocument Load(const std::string& rtf) {
  RichTextDocument doc;
  SetDocumentRtf(doc, rtf);
  return doc;
}

// The reader itself, also on input that does not look like RTF.
RichTextDocument Read(const std::string& rtf) {
  RichTextDocument doc;
  doc.SetContent(ReadRtf(rtf));
  return doc;
}

// ---- Reader: features read back --------------------------------------------------------------

struct CharCheck {
  // Zero-based index of a character, as FormatAt takes it. In "a{\b bold{\i both}}plain" index 1
  // is the b of "bold", 5 the b of "both" and 9 the p of "plain".
  long at;
  // A predicate instead of an expected CharFormat, so that a row states just the attributes it is
  // about and leaves the rest open.
  std::function<bool(const CharFormat&)> holds;
  // Printed on failure, because a std::function cannot describe itself.
  const char* what;
};

// Unlike a character check this compares the complete ParaFormat, so an indent or bullet left over
// from the paragraph before makes the row fail too.
struct ParaCheck {
  long paragraph;
  ParaFormat expected;
};

// One row of the reader table. The text is compared in full, with paragraph ends as "\r\n", while
// chars and paras may be empty when a row is about the text alone.
struct ReadCase {
  const char* name;
  std::string rtf;
  std::string text;
  std::vector<CharCheck> chars;
  std::vector<ParaCheck> paras;
};

// The indents carry the numbers of \li, \fi and \ri unchanged, and the first-line indent stays
// relative to the left one: \li720\fi-360\ri144 is expected as 720, -360, 144, a first line that
// starts at 360.
ParaFormat Para(int alignment, bool bullet = false, long left = 0, long first = 0, long right = 0) {
  ParaFormat p;
  p.alignment = alignment;
  p.bullet = bullet;
  p.leftIndent = left;
  p.firstIndent = first;
  p.rightIndent = right;
  return p;
}

TEST(RtfReader, ReadsTheFeaturesOfATableOfInputs) {
  const std::vector<ReadCase> cases = {
      {"editor output",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs17 Hello\\par\r\n}",
       "Hello\r\n",
       {{0, [](const CharFormat& f) { return f.fontName == "MS Sans Serif" && f.fontSize == 8.5 && !f.bold; },
         "MS Sans Serif 8.5"}},
       {}},
      {"attribute toggles",
       "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 a\\b b\\b0\\i c\\i0\\ul d\\ulnone\\strike e\\strike0 f\\uldb g}",
       "abcdefg",
       {{0, [](const CharFormat& f) { return !f.bold && !f.italic && !f.underline && !f.strike; }, "a plain"},
        {1, [](const CharFormat& f) { return f.bold && !f.italic; }, "b bold"},
        {2, [](const CharFormat& f) { return !f.bold && f.italic; }, "c italic"},
        {3, [](const CharFormat& f) { return f.underline && !f.italic; }, "d underlined"},
        {4, [](const CharFormat& f) { return !f.underline && f.strike; }, "e struck"},
        {5, [](const CharFormat& f) { return !f.strike; }, "f plain"},
        {6, [](const CharFormat& f) { return f.underline; }, "g double underline"}},
       {}},
      {"colour table",
       "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\cf1 r\\cf2 b\\cf0 k\\cf9 x}",
       "rbkx",
       {{0, [](const CharFormat& f) { return f.color == 0x0000FF; }, "red"},
        {1, [](const CharFormat& f) { return f.color == 0xFF0000; }, "blue"},
        {2, [](const CharFormat& f) { return f.color == 0; }, "auto"},
        {3, [](const CharFormat& f) { return f.color == 0; }, "missing entry"}},
       {}},
      {"font table and default font",
       "{\\rtf1\\deff1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss{\\*\\panose 0000} Arial;}}x\\f0 y\\f7 z\\plain w}",
       "xyzw",
       {{0, [](const CharFormat& f) { return f.fontName == "Arial"; }, "default font"},
        {1, [](const CharFormat& f) { return f.fontName == "Times New Roman"; }, "font 0"},
        {2, [](const CharFormat& f) { return f.fontName == "Arial"; }, "unknown font number"},
        {3, [](const CharFormat& f) { return f.fontName == "Arial" && f.fontSize == 12; }, "plain"}},
       {}},
      {"windows-1252 escapes",
       "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'93q\\'94 \\'80\\'92}",
       "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC\xE2\x80\x99",
       {},
       {}},
      {"unicode with skip counts",
       "{\\rtf1\\uc1 a\\u8364?b\\u-10179?\\u-8704?c{\\uc2\\u937\\'3f\\'3fd}\\uc0\\u955 e\\u8212\\'3f}",
       "a\xE2\x82\xAC"
       "b\xF0\x9F\x98\x80"
       "c\xCE\xA9"
       "d\xCE\xBB"
       "e\xE2\x80\x94?",
       {},
       {}},
      {"ignorable and skipped destinations",
       "{\\rtf1{\\*\\generator Msftedit 5.41;}{\\*\\unknownthing {nested} text}vis{\\info{\\title T}{\\author A}}"
       "ible{\\stylesheet{\\s0 Normal;}}{\\pict\\wmetafile8 0a0b{\\}}}{\\*\\bkmkstart b}}",
       "visible",
       {},
       {}},
      {"unknown control words", "{\\rtf1\\foo123 a\\barbaz b\\zzz-5 c}", "abc", {}, {}},
      {"breaks and tabs", "{\\rtf1 a\\par b\\line c\\tab d\\\r\ne}", "a\r\nb\r\nc\td\r\ne", {}, {}},
      {"special characters",
       "{\\rtf1 \\{x\\}\\\\ \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~}",
       "{x}\\ \xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xC2\xA0",
       {},
       {}},
      {"alignment and pard",
       "{\\rtf1\\pard\\qc centred\\par\\qr right\\par\\pard left\\par\\qj justified}",
       "centred\r\nright\r\nleft\r\njustified",
       {},
       {{0, Para(rtfCenter)}, {1, Para(rtfRight)}, {2, Para(rtfLeft)}, {3, Para(rtfLeft)}}},
      {"indents",
       "{\\rtf1\\pard\\li720\\fi-360\\ri144 x\\par\\pard y}",
       "x\r\ny",
       {},
       {{0, Para(rtfLeft, false, 720, -360, 144)}, {1, Para(rtfLeft)}}},
      {"bullets of the editor",
       "{\\rtf1\\pard{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 item\\par"
       "{\\pntext\\f0\\'B7\\tab}item2\\par\\pard plain}",
       "item\r\nitem2\r\nplain",
       {},
       {{0, Para(rtfLeft, true, 200, -200)}, {1, Para(rtfLeft, true, 200, -200)}, {2, Para(rtfLeft)}}},
      {"plain and sizes",
       "{\\rtf1\\b\\i\\fs40 x\\plain y\\fs27 z\\fs0 w}",
       "xyzw",
       {{0, [](const CharFormat& f) { return f.bold && f.italic && f.fontSize == 20; }, "bold italic 20"},
        {1, [](const CharFormat& f) { return !f.bold && !f.italic && f.fontSize == 12; }, "plain 12"},
        {2, [](const CharFormat& f) { return f.fontSize == 13.5; }, "13.5"},
        {3, [](const CharFormat& f) { return f.fontSize == 13.5; }, "fs0 ignored"}},
       {}},
      {"groups restore formatting",
       "{\\rtf1 a{\\b bold{\\i both}}plain}",
       "aboldbothplain",
       {{1, [](const CharFormat& f) { return f.bold && !f.italic; }, "bold"},
        {5, [](const CharFormat& f) { return f.bold && f.italic; }, "bold italic"},
        {9, [](const CharFormat& f) { return !f.bold && !f.italic; }, "plain after the groups"}},
       {}},
      {"field result kept, instruction dropped",
       "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt here}}.}",
       "see here.",
       {},
       {}},
      {"text after the document's end is ignored", "{\\rtf1 in}out", "in", {}, {}},
  };
  // SCOPED_TRACE puts the row's name into each failure message, since the failing line is the same
  // for all rows.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextDocument doc = Load(c.rtf);
    EXPECT_EQ(doc.Text(), c.text);
    for (const CharCheck& check : c.chars) {
      // FormatAt needs a character at that index, so a text that came out too short ends the whole
      // test here, later rows included.
      ASSERT_LT(check.at, doc.Length()) << check.what;
      EXPECT_TRUE(check.holds(doc.FormatAt(check.at))) << check.what;
    }
    for (const ParaCheck& p : c.paras) {
      // The same guard for paragraphs, which are counted from zero: the text "x\r\ny" has
      // paragraphs 0 and 1.
      ASSERT_LT(p.paragraph, doc.ParagraphCount());
      EXPECT_EQ(doc.ParagraphFormat(p.paragraph), p.expected) << "paragraph " << p.paragraph;
    }
  }
}

TEST(RtfReader, TextThatIsNotRtfIsTakenAsPlainText) {
  // This has to go through Load, as it is about what SetDocumentRtf does without an RTF header.
  // The braces and \text must stay as characters and not act as a group and a control word.
  RichTextDocument doc = Load("just {plain} \\text\r\nline 2");
  EXPECT_EQ(doc.Text(), "just {plain} \\text\r\nline 2");
}

// ---- Writer: round trips ---------------------------------------------------------------------

void Append(RichTextDocument& d, const std::string& text, const std::function<void(RichTextDocument&)>& attrs = {}) {
  // The order matters: the insertion point goes to the end first, the attributes are set there,
  // and the text inserted next takes them.
  d.SetSelStart(d.Length());
  // Calling an empty std::function throws, so the default argument has to be tested for.
  if (attrs) attrs(d);
  d.SetSelText(text);
}

struct RoundTripCase {
  const char* name;
  // Receives a document that already has the test's default format.
  std::function<void(RichTextDocument&)> build;
};

void ExpectSameContent(const RichContent& a, const RichContent& b) {
  // Both lists are indexed together below, so a different paragraph count must stop the
  // comparison. The assertion leaves this helper, not the calling test.
  ASSERT_EQ(a.paragraphs.size(), b.paragraphs.size());
  for (std::size_t i = 0; i < a.paragraphs.size(); ++i) {
    SCOPED_TRACE("paragraph " + std::to_string(i));
    EXPECT_EQ(a.paragraphs[i].format, b.paragraphs[i].format);
    // Comparing runs also compares where they begin and end, so a reader that splits or merges
    // runs differently fails even when each character looks the same.
    EXPECT_EQ(a.paragraphs[i].runs, b.paragraphs[i].runs);
    // No line break follows the last paragraph, so the format of its mark is left out of the
    // comparison.
    if (i + 1 < a.paragraphs.size()) {
      EXPECT_EQ(a.paragraphs[i].markFormat, b.paragraphs[i].markFormat);
    }
  }
}

// Each row is checked in three ways: the RTF holds no double quote, loading it gives the same text
// and formats, and writing the loaded document gives the same bytes.
TEST(RtfWriter, OutputReadsBackWithTheSameTextAndFeatures) {
  const std::vector<RoundTripCase> cases = {
      {"empty", [](RichTextDocument&) {}},
      {"the letter pattern of the pages",
       [](RichTextDocument& d) {
         Append(d, "5. Tools, machinery:\r\n", [](RichTextDocument& x) {
           x.SetSelBold(true);
           x.SetSelFontSize(8);
         });
         Append(d, "State the original cost. ", [](RichTextDocument& x) { x.SetSelBold(false); });
         Append(d, "Include all property.", [](RichTextDocument& x) { x.SetSelUnderline(true); });
         Append(d, "  Plain again.\r\n", [](RichTextDocument& x) { x.SetSelUnderline(false); });
       }},
      {"colours, fonts and sizes",
       [](RichTextDocument& d) {
         Append(d, "red ", [](RichTextDocument& x) { x.SetSelColor(0x0000FF); });
         Append(d, "blue ", [](RichTextDocument& x) { x.SetSelColor(0xFF0000); });
         Append(d, "Times 13.5 ", [](RichTextDocument& x) {
           x.SetSelColor(0);
           x.SetSelFontName("Times New Roman");
           // Written in half points this is 27, so it survives, where a size such as 8.25 could
           // not be expressed.
           x.SetSelFontSize(13.5);
         });
         Append(d, "odd;font\"name", [](RichTextDocument& x) {
           // A semicolon ends an entry of the RTF font table and a double quote may not appear in
           // the output, yet the name has to come back exactly, as it is part of the run's format.
           x.SetSelFontName("Odd; \"Font\"");
           x.SetSelItalic(true);
           x.SetSelStrikeThru(true);
         });
       }},
      {"characters to escape",
       [](RichTextDocument& d) {
         d.SetText(
             "braces {x} back\\slash \"quoted\" tab\there\r\n\xE2\x80\x99s \xE2\x82\xAC 5 \xCE\xA9 \xF0\x9F\x98\x80 "
             "caf\xC3\xA9; <Business's Name>");
       }},
      {"paragraph formats",
       [](RichTextDocument& d) {
         // A line break counts as two characters in the positions below: "centred" takes 0 to 8
         // with its break, so "right" starts at 9 and "bullet one" at 9 + 5 + 2 = 16.
         d.SetText("centred\r\nright\r\nbullet one\r\nbullet two\r\n\r\nindented");
         d.SetSelStart(0);
         d.SetSelAlignment(rtfCenter);
         d.SetSelStart(9);
         d.SetSelAlignment(rtfRight);
         d.SetSelStart(16);
         // The selection runs from 16 to 36 and ends inside "bullet two", which starts at 28. The
         // bullet and the indent are thus set on a paragraph that is selected in part.
         d.SetSelLength(20);
         d.SetSelBullet(true);
         d.SetSelIndent(360);
         // At the end of the text, so the larger indent is set on "indented" and the empty
         // paragraph before it separates the two indents.
         d.SetSelStart(d.Length());
         d.SetSelIndent(1440);
       }},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextDocument doc;
    CharFormat base;
    base.fontSize = 10;  // sizes on whole half points survive RTF exactly
    doc.SetDefaultFormat(base);
    c.build(doc);
    const std::string rtf = DocumentRtf(doc);
    EXPECT_EQ(rtf.find('"'), std::string::npos) << "a double quote in " << rtf;
    // The loaded document is not given the default format set above, so the font sizes that match
    // have to come from the RTF itself.
    RichTextDocument back = Load(rtf);
    EXPECT_EQ(back.Text(), doc.Text());
    ExpectSameContent(back.Content(), doc.Content());
    // Equal contents could still be written differently, for instance with tables that grow on
    // each save; this asks for a stable form.
    EXPECT_EQ(DocumentRtf(back), rtf) << "a second round trip changes the RTF";
  }
}

// The search runs on the raw RTF, so no control word may fall inside the field and its apostrophe
// must be written as itself. The bold change before it may put control words only outside the
// angle brackets.
TEST(RtfWriter, AMergeFieldInOneFormatStaysWholeInTheRtf) {
  RichTextDocument doc;
  Append(doc, "Dear ", [](RichTextDocument& x) { x.SetSelBold(true); });
  Append(doc, "<Business's Name>", [](RichTextDocument& x) { x.SetSelBold(false); });
  Append(doc, ", thank you.");
  EXPECT_NE(DocumentRtf(doc).find("<Business's Name>"), std::string::npos) << DocumentRtf(doc);
}

TEST(RtfWriter, EscapedValuesSplicedIntoRtfReadBackAsTheValue) {
  const std::string value = "O'Brien {& Sons} \\ \"Ltd\" \xE2\x80\x99 \xE2\x82\xAC\r\nline 2";
  // RtfEscapeText gives body text without a header, so the value is placed inside a group here.
  // The space after \ansi ends the control word and is not read as text.
  const std::string rtf = "{\\rtf1\\ansi Dear " + RtfEscapeText(value) + ",}";
  EXPECT_EQ(RtfEscapeText(value).find('"'), std::string::npos);
  EXPECT_EQ(Load(rtf).Text(), "Dear " + value + ",");
}

// ---- Damaged input ---------------------------------------------------------------------------

std::string RealDocument() {
  RichTextDocument d;
  Append(d, "Dear <Business's Name>,\r\n\r\n", [](RichTextDocument& x) { x.SetSelBold(true); });
  Append(d, "Your return for 2025 \xE2\x80\x94 caf\xC3\xA9 \xF0\x9F\x98\x80 {braces}\r\n", [](RichTextDocument& x) {
    x.SetSelBold(false);
    x.SetSelColor(0xFF0000);
    x.SetSelFontName("Arial");
  });
  Append(d, "item\r\n", [](RichTextDocument& x) { x.SetSelColor(0); });
  // The text ends with "item\r\n", so three back from the end is the m. The bullet and the
  // centring go to the item and not to the empty paragraph after it.
  d.SetSelStart(d.Length() - 3);
  d.SetSelBullet(true);
  d.SetSelAlignment(rtfCenter);
  return DocumentRtf(d) +
         "{\\*\\foreign{\\pict\\bin5 {{{{}}}\\field{\\*\\fldinst x}{\\fldrslt y}}\\u-10179?\\'e9\\uc3\\u937 abc}";
}

TEST(RtfReader, NeverFailsOnTruncatedDocuments) {
  const std::string rtf = RealDocument();
  // Both ends are included: n = 0 reads an empty string and the last round reads the complete
  // input.
  for (std::size_t n = 0; n <= rtf.size(); ++n) {
    RichTextDocument doc = Read(rtf.substr(0, n));
    // A document has at least one paragraph, even when nothing was read.
    EXPECT_GE(doc.ParagraphCount(), 1);
    // The bound is the size of the complete input, not of the cut; it catches a reader that
    // repeats or invents text.
    EXPECT_LE(doc.Length(), static_cast<long>(rtf.size()));
  }
}

TEST(RtfReader, NeverFailsOnRandomBytes) {
  // The seed is fixed and mt19937 gives the same sequence on each platform, so the round that
  // fails can be run again.
  std::mt19937 rng(20250415);
  // Mostly characters with a meaning in RTF, so that groups, control words and numbers arise by
  // chance. The backslash is there three times, which makes it three times as likely as a
  // character listed once.
  const std::string alphabet = "{}\\\\\\'*;abcdefghilnpqrstuvxyz0123456789- \r\n\t\"\x80\xC3\xFF";
  for (int round = 0; round < 3000; ++round) {
    // Even rounds start with a header, odd rounds begin straight away with noise.
    std::string s = round % 2 == 0 ? "{\\rtf1" : "";
    const int len = static_cast<int>(rng() % 300);
    for (int i = 0; i < len; ++i) {
      // About one character in four is an arbitrary byte, zero included, which std::string holds
      // like any other.
      if (rng() % 4 == 0) s.push_back(static_cast<char>(rng() % 256));
      else s.push_back(alphabet[rng() % alphabet.size()]);
    }
    RichTextDocument doc = Read(s);
    EXPECT_GE(doc.ParagraphCount(), 1);
    (void)DocumentRtf(doc);  // what was read can be written
  }
}

TEST(RtfReader, SurvivesDeepNestingHugeNumbersAndUnbalancedBraces) {
  struct Case {
    const char* name;
    std::string rtf;
    std::string text;
  };
  // Text at 200000 levels is dropped, but the b after the matching braces must be read, so closing
  // braces have to be counted even for levels whose text is lost. Nesting this deep would also
  // exhaust the stack of a reader that recursed once per brace.
  const std::vector<Case> cases = {
      {"deep nesting", "{\\rtf1 a" + std::string(200000, '{') + "lost" + std::string(200000, '}') + "b}", "ab"},
      {"nesting never closed", "{\\rtf1 a" + std::string(200000, '{') + "x", "a"},
      {"extra closing braces", "}}}{\\rtf1 a}}}", "a"},
      {"huge numbers",
       "{\\rtf1\\fs99999999999999999999 a\\li-99999999999999\\fi99999999999 b\\u99999999999?c\\uc999999999 d"
       "\\cf99999999999 e\\bin99999999999}",
       "abcde"},
      {"truncated escapes", "{\\rtf1 a\\'4", "a"},
      {"a lone backslash at the end", "{\\rtf1 a\\", "a"},
      {"a very long control word", "{\\rtf1 a\\" + std::string(100000, 'x') + " b}", "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextDocument doc = Read(c.rtf);
    // Only the start is compared, so a row may yield further text after the expected part. A text
    // that is too short still fails.
    EXPECT_EQ(doc.Text().substr(0, c.text.size()), c.text);
    for (long i = 0; i < doc.Length(); ++i) {
      // Checked on each character, so a huge \fs may not get through to any of them.
      EXPECT_LE(doc.FormatAt(i).fontSize, 1638);
    }
    // The absolute value is needed because the huge \li in the table is negative. Paragraph 0
    // exists in each document, so the row needs no guard.
    EXPECT_LE(std::abs(doc.ParagraphFormat(0).leftIndent), 31680);
  }
}

}  // namespace
}  // namespace platform::ui
