#include "platform/ui/richtext_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/basic/utf8.h"

namespace platform::ui {

namespace {

constexpr double kTabStop = 720;    // twips
constexpr double kBulletGap = 360;  // twips from the bullet to the paragraph's text
constexpr double kTwipsPerPoint = 20;

class Measurer {
 public:
  explicit Measurer(const RichTextDocument& doc) : doc_(doc) {}

  double CharWidth(long index) {
    const std::uint32_t id = doc_.FormatIdAt(index);
    const char32_t cp = doc_.CharAt(index);
    const std::uint64_t key = (static_cast<std::uint64_t>(id) << 21) | static_cast<std::uint64_t>(cp & 0x1FFFFF);
    const auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    std::string s;
    AppendUtf8(s, cp);
    const double w = print::TextWidthPoints(FontOf(doc_.FormatAt(index)), s) * kTwipsPerPoint;
    widths_.emplace(key, w);
    return w;
  }

 private:
  const RichTextDocument& doc_;
  std::unordered_map<std::uint64_t, double> widths_;
};

// The advance of a tab at `at` twips from the layout's left edge: to the next tab stop.
double TabAdvance(double at) { return (std::floor(at / kTabStop) + 1) * kTabStop - at; }

// The horizontal room of one line of a paragraph.
struct LineRoom {
  double left = 0;      // where the text starts
  double avail = 1;     // width the text may take
  double bulletX = -1;  // where the bullet stands; negative when the line has none
};

LineRoom RoomOfLine(const ParaFormat& pf, bool firstLine, double width) {
  LineRoom room;
  room.left = static_cast<double>(pf.leftIndent) + (firstLine ? static_cast<double>(pf.firstIndent) : 0.0);
  if (pf.bullet) {
    const double b = std::max(0.0, static_cast<double>(pf.leftIndent + pf.firstIndent));
    if (firstLine) room.bulletX = b;
    room.left = b + kBulletGap;
  }
  room.left = std::clamp(room.left, 0.0, std::max(0.0, width - 1));
  const double right = width - std::max(0.0, static_cast<double>(pf.rightIndent));
  room.avail = std::max(1.0, right - room.left);
  return room;
}

// Where the line starting at `i` ends: after the last blank that fits, or inside a word wider
// than the line; at the end of the paragraph, after its CR LF.
long LineEnd(const RichTextDocument& doc, Measurer& measure, long i, const LineRoom& room) {
  const long n = doc.Length();
  double x = 0;
  long lastBreak = -1;
  long j = i;
  while (j < n && doc.CharAt(j) != U'\r') {
    const char32_t c = doc.CharAt(j);
    if (c == U' ') {
      x += measure.CharWidth(j);
      lastBreak = ++j;
      continue;
    }
    const double w = c == U'\t' ? TabAdvance(room.left + x) : measure.CharWidth(j);
    if (x + w > room.avail && j > i) return lastBreak > i ? lastBreak : j;
    x += w;
    ++j;
    if (c == U'\t') lastBreak = j;
  }
  return (j < n) ? j + 2 : j;
}

// A line's pieces before alignment, with x measured from the start of its text.
struct MeasuredLine {
  RichLayoutLine line;
  double contentWidth = 0;  // without blanks at the end
};

// The run of characters from `k` that share one format, up to a tab or the line's end.
RichLayoutPiece PieceFrom(const RichTextDocument& doc, Measurer& measure, long& k, long lineEnd, double& px,
                          double& contentWidth) {
  RichLayoutPiece piece;
  piece.x = px;
  piece.format = doc.FormatAt(k);
  const std::uint32_t id = doc.FormatIdAt(k);
  while (k < lineEnd && doc.FormatIdAt(k) == id) {
    const char32_t d = doc.CharAt(k);
    if (d == U'\t' || d == U'\r' || d == U'\n') break;
    AppendUtf8(piece.text, d);
    px += measure.CharWidth(k);
    if (d != U' ') contentWidth = px;
    ++k;
  }
  return piece;
}

// The pieces of the line from `i` to `lineEnd`, and its height: that of its tallest font, or for
// an empty paragraph the height of its break's font.
MeasuredLine MeasureLine(const RichTextDocument& doc, Measurer& measure, long i, long lineEnd, double left) {
  MeasuredLine m;
  m.line.start = i;
  m.line.end = lineEnd;
  double px = 0;
  for (long k = i; k < lineEnd;) {
    const char32_t c = doc.CharAt(k);
    if (c == U'\r' || c == U'\n') {
      ++k;
      continue;
    }
    const print::FontSpec font = FontOf(doc.FormatAt(k));
    m.line.height = std::max(m.line.height, print::LineHeightPoints(font) * kTwipsPerPoint);
    m.line.ascent = std::max(m.line.ascent, print::AscentPoints(font) * kTwipsPerPoint);
    if (c == U'\t') {
      px += TabAdvance(left + px);
      m.contentWidth = px;
      ++k;
      continue;
    }
    m.line.pieces.push_back(PieceFrom(doc, measure, k, lineEnd, px, m.contentWidth));
  }
  if (m.line.height == 0) {
    const CharFormat& f = i < doc.Length() ? doc.FormatAt(i) : doc.InsertionFormat();
    m.line.height = print::LineHeightPoints(FontOf(f)) * kTwipsPerPoint;
    m.line.ascent = print::AscentPoints(FontOf(f)) * kTwipsPerPoint;
  }
  return m;
}

// Moves the pieces to the paragraph's indent and alignment, and puts the bullet before them.
void AlignLine(const RichTextDocument& doc, const ParaFormat& pf, const LineRoom& room, MeasuredLine& m) {
  double shift = 0;
  if (pf.alignment == rtfCenter) shift = std::max(0.0, (room.avail - m.contentWidth) / 2);
  if (pf.alignment == rtfRight) shift = std::max(0.0, room.avail - m.contentWidth);
  m.line.indent = room.left;
  m.line.shift = shift;
  for (RichLayoutPiece& p : m.line.pieces) p.x += room.left + shift;
  if (room.bulletX < 0) return;
  RichLayoutPiece bullet;
  bullet.x = room.bulletX;
  bullet.text = "\u2022";
  bullet.format = m.line.start < doc.Length() ? doc.FormatAt(m.line.start) : doc.InsertionFormat();
  m.line.pieces.insert(m.line.pieces.begin(), std::move(bullet));
}

// The line from `i` of paragraph `para` (whose text starts at `paraStart`), placed at `top`.
RichLayoutLine LayOutLine(const RichTextDocument& doc, Measurer& measure, long i, long para, long paraStart,
                          double width, double top) {
  const ParaFormat& pf = doc.ParagraphFormat(para);
  const LineRoom room = RoomOfLine(pf, i == paraStart, width);
  MeasuredLine m = MeasureLine(doc, measure, i, LineEnd(doc, measure, i, room), room.left);
  AlignLine(doc, pf, room, m);
  m.line.top = top;
  return std::move(m.line);
}

}  // namespace

print::FontSpec FontOf(const CharFormat& f) {
  print::FontSpec spec;
  spec.name = f.fontName;
  spec.size = f.fontSize;
  spec.bold = f.bold;
  spec.italic = f.italic;
  spec.underline = f.underline;
  return spec;
}

RichLayoutPage LayoutRichText(const RichTextDocument& doc, double width, double height, long start) {
  RichLayoutPage page;
  const long n = doc.Length();
  long i = std::clamp(start, 0L, n);
  if (i > 0 && i < n && doc.CharAt(i - 1) == U'\r') --i;  // never start inside a CR LF pair
  if (!(width > 0)) width = 1;
  Measurer measure(doc);
  // The paragraph is found once and followed from line to line, never counted from the start.
  long para = doc.ParagraphOf(i);
  long paraStart = doc.ParagraphStart(para);
  double y = 0;
  while (i < n) {
    RichLayoutLine line = LayOutLine(doc, measure, i, para, paraStart, width, y);
    if (y + line.height > height && !page.lines.empty()) {
      page.next = i;
      return page;
    }
    y += line.height;
    i = line.end;
    if (doc.CharAt(i - 1) == U'\n') {
      ++para;
      paraStart = i;
    }
    page.lines.push_back(std::move(line));
  }
  page.next = n;
  return page;
}

std::vector<RichLayoutLine> LayoutParagraph(const RichTextDocument& doc, long paragraph, double width) {
  std::vector<RichLayoutLine> lines;
  if (!(width > 0)) width = 1;
  paragraph = std::clamp(paragraph, 0L, doc.ParagraphCount() - 1);
  const long start = doc.ParagraphStart(paragraph);
  const long end = paragraph + 1 < doc.ParagraphCount() ? doc.ParagraphStart(paragraph + 1) : doc.Length();
  Measurer measure(doc);
  double y = 0;
  long i = start;
  do {
    lines.push_back(LayOutLine(doc, measure, i, paragraph, start, width, y));
    y += lines.back().height;
    i = lines.back().end;
  } while (i < end);
  return lines;
}

long LastCaretIndex(const RichTextDocument& doc, const RichLayoutLine& line) {
  if (line.end >= line.start + 2 && doc.CharAt(line.end - 1) == U'\n') return line.end - 2;
  if (line.end >= doc.Length() || line.end == line.start) return line.end;
  return line.end - 1;
}

std::vector<double> CaretStops(const RichTextDocument& doc, const RichLayoutLine& line) {
  Measurer measure(doc);
  const long last = LastCaretIndex(doc, line);
  std::vector<double> stops;
  stops.reserve(static_cast<std::size_t>(last - line.start + 1));
  double px = 0;
  for (long k = line.start; k <= last; ++k) {
    stops.push_back(line.indent + line.shift + px);
    if (k == last) break;
    px += doc.CharAt(k) == U'\t' ? TabAdvance(line.indent + px) : measure.CharWidth(k);
  }
  return stops;
}

}  // namespace platform::ui
