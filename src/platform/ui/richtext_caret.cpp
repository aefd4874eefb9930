/*
 * Turns a character index into a laid-out line, moves over lines, and turns a horizontal position
 * back into an index. PlaceOf lays out only the paragraph holding the index, and Step lays out a
 * neighbouring paragraph only when the move leaves the current one. No caret state is kept between
 * calls, so the caller passes the index and the goal column each time.
 */
#include "platform/ui/richtext_caret.h"

#include <algorithm>

namespace platform::ui {

RichCaretMover::Place RichCaretMover::PlaceOf(long index) const {
  Place at;
  index = std::clamp(index, 0L, doc_.Length());
  at.paragraph = doc_.ParagraphOf(index);
  at.lines = LayoutParagraph(doc_, at.paragraph, width_);
  // The index after a wrapped line's last character stands at the start of the next line.
  while (at.line + 1 < at.lines.size() && index >= at.Line().end) ++at.line;
  return at;
}

bool RichCaretMover::Step(Place& at, int direction) const {
  if (direction > 0 && at.line + 1 < at.lines.size()) {
    ++at.line;
    return true;
  }
  if (direction < 0 && at.line > 0) {
    --at.line;
    return true;
  }
  const long paragraph = at.paragraph + (direction > 0 ? 1 : -1);
  // Leaves `at` untouched on failure, so callers can still use the last place reached.
  if (paragraph < 0 || paragraph >= doc_.ParagraphCount()) return false;
  at.paragraph = paragraph;
  at.lines = LayoutParagraph(doc_, paragraph, width_);
  at.line = direction > 0 ? 0 : at.lines.size() - 1;
  return true;
}

long RichCaretMover::IndexAtX(const RichLayoutLine& line, double x) const {
  const std::vector<double> stops = CaretStops(doc_, line);
  for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
    // The nearer side wins: with stops at 0, 100 and 300, x = 190 gives the second place and x =
    // 200 the third.
    if (x < (stops[k] + stops[k + 1]) / 2) return line.start + static_cast<long>(k);
  }
  return line.start + static_cast<long>(stops.size()) - 1;
}

double RichCaretMover::XOf(long index) const {
  const Place at = PlaceOf(index);
  const std::vector<double> stops = CaretStops(doc_, at.Line());
  // An index between CR and LF lies past the line's last stop and takes that stop.
  const long k = std::clamp(index - at.Line().start, 0L, static_cast<long>(stops.size()) - 1);
  return stops[static_cast<std::size_t>(k)];
}

long RichCaretMover::LineStart(long index) const { return PlaceOf(index).Line().start; }

long RichCaretMover::LineEnd(long index) const { return LastCaretIndex(doc_, PlaceOf(index).Line()); }

long RichCaretMover::ByLines(long index, int count, double goalX) const {
  Place at = PlaceOf(index);
  const int direction = count < 0 ? -1 : 1;
  for (int moved = 0; moved != count && Step(at, direction); moved += direction) {
  }
  return IndexAtX(at.Line(), goalX);
}

// Lines are passed while their heights add up to no more than the page (one line at least): the
// line a page below the caret's becomes the caret's.
long RichCaretMover::ByPage(long index, int direction, double pageHeight, double goalX) const {
  Place at = PlaceOf(index);
  double travelled = 0;
  for (bool moved = false;; moved = true) {
    const double height = at.Line().height;
    Place next = at;
    if (!Step(next, direction)) break;
    // Adds the distance between the two line tops: the upper line's height, whichever way the
    // caret goes. With 300-twip lines and a page of 1000, three lines are passed.
    travelled += direction > 0 ? height : next.Line().height;
    if (travelled > pageHeight && moved) break;
    at = std::move(next);
  }
  return IndexAtX(at.Line(), goalX);
}

}  // namespace platform::ui
