#pragma once
// Lays a rich-text document out on a page by the shared font metrics: the stand-in for the
// rich-edit format-range call that prints letters page by page.
//
// Lines break after blanks (a word wider than the line breaks inside it); blanks at a break hang
// past the right edge; a tab moves to the next multiple of 720 twips from the line's left edge.
// Paragraph indents, alignment and bullets apply (a bullet stands at the first line's indent, its
// text 360 twips further right, and the paragraph's further lines align with that text).
#include <string>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/ui/richtext_model.h"

namespace platform::ui {

struct RichLayoutPiece {
  double x = 0;      // twips from the left edge of the layout width
  std::string text;  // UTF-8, no breaks or tabs
  CharFormat format;
};

struct RichLayoutLine {
  double top = 0;     // twips from the top of the layout area
  double height = 0;  // twips
  double ascent = 0;  // twips from the line's top to its baseline
  long start = 0;     // index of the line's first character
  long end = 0;       // index after its last character (its CR LF included)
  double indent = 0;  // twips from the left edge to where the paragraph's text starts on this line
  double shift = 0;   // twips the alignment moves the text right of the indent
  std::vector<RichLayoutPiece> pieces;
};

struct RichLayoutPage {
  std::vector<RichLayoutLine> lines;
  // The first index that did not fit (the document's length when everything from `start` fitted).
  long next = 0;
};

// Lays out the text from index `start` into an area `width` x `height` twips. At least one line is
// placed whenever text remains, so a caller that repeats with `next` always reaches the end.
RichLayoutPage LayoutRichText(const RichTextDocument& doc, double width, double height, long start);

// The lines of one paragraph laid out `width` twips wide, their tops from the paragraph's top: the
// lines the caret moves over.
std::vector<RichLayoutLine> LayoutParagraph(const RichTextDocument& doc, long paragraph, double width);

// Where the caret stands on a laid-out line before each index from line.start up to the line's last
// caret place (LastCaretIndex): twips from the left edge of the layout width.
std::vector<double> CaretStops(const RichTextDocument& doc, const RichLayoutLine& line);
// The last index at which the caret stands on the line: before its paragraph break, at the end of
// the text, or, where the line wraps, before its last character (the index after it is the next
// line's first).
long LastCaretIndex(const RichTextDocument& doc, const RichLayoutLine& line);

// The font of a character format, for measuring and printing.
print::FontSpec FontOf(const CharFormat& f);

}  // namespace platform::ui
