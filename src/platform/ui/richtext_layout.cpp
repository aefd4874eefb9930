#include "platform/ui/richtext_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/basic/utf8.h"

namespace platform::ui {

namespace {

constexpr double kTabStop = 720;      // twips
constexpr double kBulletGap = 360;    // twips from the bullet to the paragraph's text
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
  double y = 0;
  while (i < n) {
    const long para = doc.ParagraphOf(i);
    const ParaFormat& pf = doc.ParagraphFormat(para);
    const bool firstLine = i == doc.ParagraphStart(para);

    // Horizontal room of this line.
    double left = static_cast<double>(pf.leftIndent) + (firstLine ? static_cast<double>(pf.firstIndent) : 0.0);
    double bulletX = -1;
    if (pf.bullet) {
      const double b = std::max(0.0, static_cast<double>(pf.leftIndent + pf.firstIndent));
      if (firstLine) bulletX = b;
      left = b + kBulletGap;
    }
    left = std::clamp(left, 0.0, std::max(0.0, width - 1));
    const double right = width - std::max(0.0, static_cast<double>(pf.rightIndent));
    const double avail = std::max(1.0, right - left);

    // Where the line ends: after the last blank that fits, or inside a word wider than the line.
    double x = 0;
    long lastBreak = -1;
    long j = i;
    long lineEnd = -1;
    while (j < n && doc.CharAt(j) != U'\r') {
      const char32_t c = doc.CharAt(j);
      if (c == U' ') {
        x += measure.CharWidth(j);
        lastBreak = ++j;
        continue;
      }
      double w;
      if (c == U'\t') {
        const double at = left + x;
        w = (std::floor(at / kTabStop) + 1) * kTabStop - at;
      } else {
        w = measure.CharWidth(j);
      }
      if (x + w > avail && j > i) {
        lineEnd = lastBreak > i ? lastBreak : j;
        break;
      }
      x += w;
      ++j;
      if (c == U'\t') lastBreak = j;
    }
    if (lineEnd < 0) lineEnd = (j < n) ? j + 2 : j;  // the paragraph ends here, its CR LF with it

    // The pieces of the line, and its height.
    RichLayoutLine line;
    line.start = i;
    line.end = lineEnd;
    double lineHeight = 0, ascent = 0;
    double px = 0;
    double contentWidth = 0;  // without blanks at the end
    for (long k = i; k < lineEnd;) {
      const char32_t c = doc.CharAt(k);
      if (c == U'\r' || c == U'\n') {
        ++k;
        continue;
      }
      const print::FontSpec font = FontOf(doc.FormatAt(k));
      lineHeight = std::max(lineHeight, print::LineHeightPoints(font) * kTwipsPerPoint);
      ascent = std::max(ascent, print::AscentPoints(font) * kTwipsPerPoint);
      if (c == U'\t') {
        const double at = left + px;
        px += (std::floor(at / kTabStop) + 1) * kTabStop - at;
        contentWidth = px;
        ++k;
        continue;
      }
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
      line.pieces.push_back(std::move(piece));
    }
    if (lineHeight == 0) {  // an empty paragraph: the height of its break's font
      const CharFormat& f = i < n ? doc.FormatAt(i) : doc.InsertionFormat();
      lineHeight = print::LineHeightPoints(FontOf(f)) * kTwipsPerPoint;
      ascent = print::AscentPoints(FontOf(f)) * kTwipsPerPoint;
    }

    if (y + lineHeight > height && !page.lines.empty()) {
      page.next = i;
      return page;
    }

    double shift = 0;
    if (pf.alignment == rtfCenter) shift = std::max(0.0, (avail - contentWidth) / 2);
    if (pf.alignment == rtfRight) shift = std::max(0.0, avail - contentWidth);
    for (RichLayoutPiece& p : line.pieces) p.x += left + shift;
    if (bulletX >= 0) {
      RichLayoutPiece bullet;
      bullet.x = bulletX;
      bullet.text = "\u2022";
      bullet.format = doc.FormatAt(i);
      line.pieces.insert(line.pieces.begin(), std::move(bullet));
    }
    line.top = y;
    line.height = lineHeight;
    line.ascent = ascent;
    y += lineHeight;
    page.lines.push_back(std::move(line));
    i = lineEnd;
  }
  page.next = n;
  return page;
}

}  // namespace platform::ui
