// Laying a rich-text document out page by page, as the letter printer does.
#include "platform/ui/richtext_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/ui/richtext_model.h"

namespace platform::ui {
namespace {

// Lays rich text out and checks the geometry of the result: a page holds lines, a line holds
// pieces, and each page names the index where the next begins. A long text is laid out by passing
// that index back as the start until it reaches the document's length. Positions are in twips and
// the font metrics in points, so measured widths are multiplied by 20 before they are compared.
// The last test lays each paragraph out alone and holds it against the same lines on a page.
constexpr double kLineWidth = 9360;    // 8.5 inch page less 1 inch margins
// Twips, 1440 to the inch: 9 x 1440 = 12960 here, and 6.5 x 1440 = 9360 for the width.
constexpr double kPageHeight = 12960;  // 11 inch page less 1 inch margins

std::string LongLetter(int paragraphs) {
  std::string text;
  for (int p = 0; p < paragraphs; ++p) {
    for (int s = 0; s < 6; ++s) text += "The assessed value of the personal property is shown on the return. ";
    text += "\r\n";
  }
  return text;
}

double PieceWidth(const RichLayoutPiece& piece) {
  std::string t = piece.text;
  while (!t.empty() && t.back() == ' ') t.pop_back();  // blanks at a break hang past the edge
  return print::TextWidthPoints(FontOf(piece.format), t) * 20;
}

TEST(RichTextLayout, PagesOfALongLetterCoverEveryCharacterOnce) {
  struct Case {
    const char* name;
    double fontSize;
    int paragraphs;
  };
  const std::vector<Case> cases = {{"small font", 10, 30}, {"large font", 18, 30}, {"one page", 12, 2}};
  std::vector<int> pageCounts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextDocument doc;
    CharFormat f;
    f.fontName = "Times New Roman";
    f.fontSize = c.fontSize;
    doc.SetDefaultFormat(f);
    doc.SetText(LongLetter(c.paragraphs));
    long start = 0;
    long covered = 0;
    int pages = 0;
    while (start < doc.Length()) {
      const RichLayoutPage page = LayoutRichText(doc, kLineWidth, kPageHeight, start);
      // A page that does not advance would repeat this loop forever, so the test stops at once.
      ASSERT_GT(page.next, start) << "no progress";
      ++pages;
      double bottom = 0;
      for (const RichLayoutLine& line : page.lines) {
        // The end of the last line seen is kept across pages, so a gap or an overlap at a page
        // break shows up here too.
        EXPECT_EQ(line.start, covered) << "lines leave no gap";
        covered = line.end;
        bottom = line.top + line.height;
        for (const RichLayoutPiece& piece : line.pieces) EXPECT_LE(piece.x + PieceWidth(piece), kLineWidth + 0.01);
      }
      EXPECT_LE(bottom, kPageHeight);
      EXPECT_EQ(page.next, covered);
      start = page.next;
      ASSERT_LT(pages, 1000);
    }
    EXPECT_EQ(covered, doc.Length());
    pageCounts.push_back(pages);
  }
  EXPECT_GT(pageCounts[0], 1);
  EXPECT_GT(pageCounts[1], pageCounts[0]) << "a larger font needs more pages";
  EXPECT_EQ(pageCounts[2], 1);
}

TEST(RichTextLayout, AnAreaTooSmallForOneLineStillPlacesOne) {
  RichTextDocument doc;
  doc.SetText("Averyveryverylongwordthatcannotfit and more");
  // The area is 10 points wide and half a point high, so nothing fits. One line comes back anyway;
  // a caller that loops on next would otherwise never get on.
  const RichLayoutPage page = LayoutRichText(doc, 200, 10, 0);
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_GT(page.next, 0);
  EXPECT_LT(page.next, doc.Length());
  EXPECT_EQ(LayoutRichText(doc, 200, 10, doc.Length()).next, doc.Length());
}

TEST(RichTextLayout, AlignmentIndentsAndBullets) {
  RichTextDocument doc;
  doc.SetText("left\r\ncentre\r\nright\r\nindented\r\nbullet");
  // Each CR LF counts as two: "left" is 4 characters, so "centre" starts at 6, and its own 6 plus
  // 2 put "right" at 14. A caret without a selection is enough to set a paragraph's format.
  const long starts[] = {0, 6, 14, 21, 31};
  doc.SetSelStart(starts[1]);
  doc.SetSelAlignment(rtfCenter);
  doc.SetSelStart(starts[2]);
  doc.SetSelAlignment(rtfRight);
  doc.SetSelStart(starts[3]);
  doc.SetSelIndent(1440);
  doc.SetSelStart(starts[4]);
  doc.SetSelBullet(true);
  const RichLayoutPage page = LayoutRichText(doc, 7200, 10000, 0);
  ASSERT_EQ(page.lines.size(), 5u);
  const auto width = [](const RichLayoutPiece& p) { return PieceWidth(p); };
  EXPECT_EQ(page.lines[0].pieces[0].x, 0);
  const RichLayoutPiece& c = page.lines[1].pieces[0];
  EXPECT_NEAR(c.x + width(c) / 2, 3600, 0.5);
  const RichLayoutPiece& r = page.lines[2].pieces[0];
  EXPECT_NEAR(r.x + width(r), 7200, 0.5);
  EXPECT_EQ(page.lines[3].pieces[0].x, 1440);
  // The bullet is a separate piece in front, though the document's text holds no such character.
  ASSERT_EQ(page.lines[4].pieces.size(), 2u);
  EXPECT_EQ(page.lines[4].pieces[0].text, "\xE2\x80\xA2");
  EXPECT_GT(page.lines[4].pieces[1].x, page.lines[4].pieces[0].x);
  for (std::size_t i = 1; i < page.lines.size(); ++i)
    EXPECT_GE(page.lines[i].top, page.lines[i - 1].top + page.lines[i - 1].height - 0.01);
}

TEST(RichTextLayout, TabsStopEvery720TwipsFromTheLayoutsLeftEdge) {
  RichTextDocument doc;
  doc.SetText("a\tb\r\na\tb");
  doc.SetSelStart(5);
  doc.SetSelIndent(1000);
  const RichLayoutPage page = LayoutRichText(doc, 7200, 10000, 0);
  ASSERT_EQ(page.lines.size(), 2u);
  // The tab gives no piece; it shows only in where the next one starts.
  ASSERT_EQ(page.lines[0].pieces.size(), 2u);
  EXPECT_EQ(page.lines[0].pieces[1].x, 720);
  ASSERT_EQ(page.lines[1].pieces.size(), 2u);
  EXPECT_EQ(page.lines[1].pieces[0].x, 1000) << "indented";
  EXPECT_EQ(page.lines[1].pieces[1].x, 1440) << "the stop after the indent, not 720 past it";
}

TEST(RichTextLayout, ALineBreaksAfterATabWhenTheNextWordDoesNotFit) {
  RichTextDocument doc;
  doc.SetText("aaaa\tbbbb");
  const RichLayoutPage page = LayoutRichText(doc, 1000, 10000, 0);
  ASSERT_EQ(page.lines.size(), 2u);
  // At best the tab ends at 720, which leaves 280 of the 1000 twips, too few for "bbbb". The tab
  // stays with the first line: four letters and the tab make 5.
  EXPECT_EQ(page.lines[0].end, 5);
  EXPECT_EQ(page.lines[1].start, 5);
  ASSERT_EQ(page.lines[1].pieces.size(), 1u);
  EXPECT_EQ(page.lines[1].pieces[0].text, "bbbb");
  EXPECT_EQ(page.lines[1].pieces[0].x, 0);
}

TEST(RichTextLayout, EachFormatIsAPieceAndAnEmptyParagraphTakesItsBreaksHeight) {
  RichTextDocument doc;
  doc.SetText("plain bold\r\n\r\nend");
  doc.SetSelStart(6);
  doc.SetSelLength(4);
  doc.SetSelBold(true);
  // Indices 10 and 11 end the first paragraph; 12 and 13 are the break of the empty one, the only
  // characters it can take a height from.
  doc.SetSelStart(12);
  doc.SetSelLength(2);
  doc.SetSelFontSize(20);
  const RichLayoutPage page = LayoutRichText(doc, 7200, 10000, 0);
  ASSERT_EQ(page.lines.size(), 3u);
  const RichLayoutLine& first = page.lines[0];
  ASSERT_EQ(first.pieces.size(), 2u);
  EXPECT_EQ(first.pieces[0].text, "plain ");
  EXPECT_EQ(first.pieces[1].text, "bold");
  EXPECT_TRUE(first.pieces[1].format.bold);
  // The blank before "bold" counts here, as it stands inside the line; PieceWidth would drop it.
  EXPECT_NEAR(first.pieces[1].x, print::TextWidthPoints(FontOf(first.pieces[0].format), "plain ") * 20, 0.01);
  const RichLayoutLine& empty = page.lines[1];
  EXPECT_TRUE(empty.pieces.empty());
  const print::FontSpec breakFont = FontOf(doc.FormatAt(12));
  EXPECT_EQ(breakFont.size, 20);
  EXPECT_NEAR(empty.height, print::LineHeightPoints(breakFont) * 20, 0.01);
  EXPECT_NEAR(empty.ascent, print::AscentPoints(breakFont) * 20, 0.01);
  EXPECT_NEAR(page.lines[2].top, empty.top + empty.height, 0.01);
}

// The caret moves over paragraphs laid out alone: they must break as the page breaks them, and the
// caret must stand where the pieces are drawn.
TEST(RichTextLayout, AParagraphLaidOutAloneBreaksAsOnThePage) {
  RichTextDocument doc;
  CharFormat f;
  f.fontName = "Times New Roman";
  f.fontSize = 12;
  doc.SetDefaultFormat(f);
  doc.SetText(LongLetter(4) + "\tTabbed line");
  doc.SetSelStart(doc.ParagraphStart(1));
  doc.SetSelAlignment(rtfCenter);
  doc.SetSelStart(doc.ParagraphStart(2));
  doc.SetSelBullet(true);
  // The great height keeps all lines on one page, so onPage can walk them in step with the
  // paragraphs.
  const RichLayoutPage page = LayoutRichText(doc, kLineWidth, 1e9, 0);
  std::size_t onPage = 0;
  for (long p = 0; p < doc.ParagraphCount(); ++p) {
    SCOPED_TRACE("paragraph " + std::to_string(p));
    for (const RichLayoutLine& line : LayoutParagraph(doc, p, kLineWidth)) {
      ASSERT_LT(onPage, page.lines.size());
      const RichLayoutLine& drawn = page.lines[onPage++];
      EXPECT_EQ(line.start, drawn.start);
      EXPECT_EQ(line.end, drawn.end);
      const std::vector<double> stops = CaretStops(doc, line);
      // There is a stop for each caret index from the line's start to its last, both included.
      ASSERT_EQ(stops.size(), static_cast<std::size_t>(LastCaretIndex(doc, line) - line.start + 1));
      // The line's first text piece, after the bullet if there is one, starts at the first stop.
      const std::size_t first = drawn.pieces.size() > 1 && drawn.pieces[0].text == "\u2022" ? 1 : 0;
      // On a line that opens with a tab the first stop is before the tab and the first piece after
      // it, so the two differ.
      if (doc.CharAt(line.start) != U'\t') {
        EXPECT_DOUBLE_EQ(stops.front(), drawn.pieces[first].x);
      }
      EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));
    }
  }
  EXPECT_EQ(onPage, page.lines.size());
}

}  // namespace
}  // namespace platform::ui
