#pragma once
// Where the caret of a rich-text box goes by line and by page: over the box's lines as its layout
// breaks them (richtext_layout.h), keeping the column as editors do. The box moves its caret with
// it, so the desktop and the text front end move the caret alike.
#include <cstddef>
#include <vector>

#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_model.h"

namespace platform::ui {

class RichCaretMover {
 public:
  // Lines break at `width` twips.
  RichCaretMover(const RichTextDocument& doc, double width) : doc_(doc), width_(width) {}

  // Twips from the layout's left edge to the caret standing before `index`.
  double XOf(long index) const;
  // The first and the last caret place of the line holding `index` (Home and End).
  long LineStart(long index) const;
  long LineEnd(long index) const;
  // The caret `count` lines up (negative) or down from `index`, as near `goalX` as the line allows;
  // on the first or last line of the text it stays on that line.
  long ByLines(long index, int count, double goalX) const;
  // The caret one page of `pageHeight` twips up (direction -1) or down (+1), near `goalX`.
  long ByPage(long index, int direction, double pageHeight, double goalX) const;

 private:
  // A line of the text: its paragraph's lines and which of them.
  struct Place {
    long paragraph = 0;
    std::vector<RichLayoutLine> lines;
    std::size_t line = 0;
    const RichLayoutLine& Line() const { return lines[line]; }
  };
  Place PlaceOf(long index) const;
  // To the next line below (+1) or above (-1); false at the end of the text.
  bool Step(Place& at, int direction) const;
  // The caret place on the line nearest `x`.
  long IndexAtX(const RichLayoutLine& line, double x) const;

  const RichTextDocument& doc_;
  double width_;
};

}  // namespace platform::ui
