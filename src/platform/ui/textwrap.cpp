/*
 * Breaks text into the lines that fit a width in twips, adding up the widths of single characters.
 * WrapText decodes the UTF-8, splits it at line breaks and passes each paragraph to WrapParagraph,
 * with one width table shared by all paragraphs of the call. The functions for a TextBox pick the
 * width from its scroll bars and size, wrap its text and then select a line. No result is kept
 * between calls, so a later query sees the box as it is then.
 */
#include "platform/ui/textwrap.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/basic/utf8.h"
#include "platform/ui/textbox.h"

namespace platform::ui {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kBorderAndMarginTwips = (2 + 1) * 15;

// Holds the font by reference, so the font must outlive this object. In the ASCII table -1 means
// not yet measured, as 0 can be a real width.
class CharWidths {
 public:
  explicit CharWidths(const print::FontSpec& font) : font_(font) {
    tabStop_ = 8 * print::AverageCharWidthPoints(font) * kTwipsPerPoint;
    // Written as a negated test so that NaN is caught along with zero and negative values; TabFrom
    // divides by this.
    if (!(tabStop_ > 0)) tabStop_ = 1;
  }
  // Each character is measured once; ASCII, most of any text, is kept in a table.
  double Of(char32_t c) {
    if (c < ascii_.size()) {
      double& w = ascii_[c];
      if (w < 0) w = Measure(c);
      return w;
    }
    const auto it = cache_.find(c);
    if (it != cache_.end()) return it->second;
    const double w = Measure(c);
    cache_.emplace(c, w);
    return w;
  }
  // The distance from x to the next stop, never 0: with stops every 800, x = 850 gives 750, and x
  // = 800, already on a stop, gives a full 800.
  double TabFrom(double x) const { return (std::floor(x / tabStop_) + 1) * tabStop_ - x; }

 private:
  double Measure(char32_t c) const {
    std::string s;
    AppendUtf8(s, c);
    return print::TextWidthPoints(font_, s) * kTwipsPerPoint;
  }

  const print::FontSpec& font_;
  double tabStop_;
  std::array<double, 128> ascii_ = MakeUnmeasured();
  std::unordered_map<char32_t, double> cache_;

  static std::array<double, 128> MakeUnmeasured() {
    std::array<double, 128> widths;
    widths.fill(-1);
    return widths;
  }
};

// Wraps one paragraph (no breaks inside) into lines.
void WrapParagraph(const std::u32string& para, CharWidths& widths, double width, std::vector<std::string>& out) {
  std::size_t i = 0;
  // The loop below would add nothing for an empty paragraph, and the blank line would be lost.
  if (para.empty()) {
    out.emplace_back();
    return;
  }
  while (i < para.size()) {
    double x = 0;
    std::size_t j = i;
    std::size_t lastBreak = 0;  // 0: none (a break is an index after a blank, always > i)
    std::size_t end = para.size();
    while (j < para.size()) {
      const char32_t c = para[j];
      // Blanks are added without a width test, so they may hang over the edge; the next character
      // that is too wide then breaks the line behind them.
      if (c == U' ') {
        x += widths.Of(c);
        lastBreak = ++j;
        continue;
      }
      const double w = c == U'\t' ? widths.TabFrom(x) : widths.Of(c);
      // With a width of 500 and characters of 100, "abcd efgh" fails at "e" (500 + 100) and breaks
      // at index 5, giving "abcd " and "efgh"; "abcdefg" has no blank and gives "abcde" and "fg".
      // The test j > i lets a character wider than the line stand alone; without it the line would
      // be empty and the loop would never advance.
      if (x + w > width && j > i) {
        end = lastBreak > i ? lastBreak : j;
        break;
      }
      x += w;
      ++j;
      if (c == U'\t') lastBreak = j;
    }
    out.push_back(CodePointsToUtf8(std::u32string_view(para).substr(i, end - i)));
    i = end;
  }
}

}  // namespace

double TextAreaWidth(double boxWidth) { return boxWidth - 2 * kBorderAndMarginTwips; }

std::vector<std::string> WrapText(std::string_view utf8, const print::FontSpec& font, double widthTwips) {
  std::vector<std::string> out;
  CharWidths widths(font);
  std::u32string para;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, pos);
    if (c == U'\r' || c == U'\n') {
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (c == U'\r' && pos < utf8.size() && utf8[pos] == '\n') ++pos;
      WrapParagraph(para, widths, widthTwips, out);
      para.clear();
      continue;
    }
    para.push_back(c);
  }
  // Runs even when para is empty: "a" with a final CR LF gives "a" and "", and an empty text gives
  // one line.
  WrapParagraph(para, widths, widthTwips, out);
  return out;
}

long WrappedLineCount(std::string_view utf8, const print::FontSpec& font, double widthTwips) {
  return static_cast<long>(WrapText(utf8, font, widthTwips).size());
}

std::string WrappedLine(std::string_view utf8, const print::FontSpec& font, double widthTwips, long index,
                        std::size_t maxChars) {
  if (index < 0) return std::string();
  const std::vector<std::string> lines = WrapText(utf8, font, widthTwips);
  if (static_cast<std::size_t>(index) >= lines.size()) return std::string();
  const std::string& line = lines[static_cast<std::size_t>(index)];
  if (maxChars == 0) return line;
  return line.substr(0, Utf8Offset(line, maxChars));
}

std::vector<std::string> DisplayLines(const TextBox& box) {
  if (!box.MultiLine()) {
    // A single-line box shows its text on one line (a line break shows as a character).
    return {box.Text()};
  }
  const bool horizontal = box.ScrollBars() == vbHorizontal || box.ScrollBars() == vbBoth;
  // With a horizontal bar the width is so large that in practice only line breaks in the text end
  // a line.
  const double width = horizontal ? 1e12 : TextAreaWidth(box.Width());
  return WrapText(box.Text(), box.Font(), width);
}

long DisplayLineCount(const TextBox& box) { return static_cast<long>(DisplayLines(box).size()); }

std::string DisplayLine(const TextBox& box, long index) {
  std::string line = DisplayLineWhole(box, index);
  return line.substr(0, Utf8Offset(line, kDisplayLineBuffer));
}

std::string DisplayLineWhole(const TextBox& box, long index) {
  const std::vector<std::string> lines = DisplayLines(box);
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return std::string();
  return lines[static_cast<std::size_t>(index)];
}

}  // namespace platform::ui
