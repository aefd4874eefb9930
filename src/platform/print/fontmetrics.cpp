// Widths of the fourteen standard PDF fonts, read once from the PDF library's own font data so
// that measuring and printing can never disagree.
#include "platform/print/fontmetrics.h"

#include <hpdf.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"

namespace platform::print {
namespace {

enum Family { kHelvetica = 0, kTimes = 1, kCourier = 2 };

// Faces by family and style (regular, bold, italic, bold italic).
constexpr const char* kFaceNames[3][4] = {
    {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
    {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
    {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"},
};

struct Tables {
  // Glyph widths in thousandths of the font size, by family, style and Windows-1252 byte.
  std::array<double, 256> widths[3][4] = {};
  // The line of a family: top and bottom of the regular face's bounding box (thousandths).
  double top[3] = {};
  double bottom[3] = {};
};

void IgnoreHaruError(HPDF_STATUS, HPDF_STATUS, void*) {}

Tables BuildTables() {
  HPDF_Doc doc = HPDF_New(&IgnoreHaruError, nullptr);
  if (doc == nullptr) throw RuntimeError(kErrOutOfMemory);
  Tables t;
  bool ok = true;
  for (int family = 0; family < 3 && ok; ++family) {
    for (int style = 0; style < 4 && ok; ++style) {
      HPDF_Font font = HPDF_GetFont(doc, kFaceNames[family][style], "WinAnsiEncoding");
      if (font == nullptr) {
        ok = false;
        break;
      }
      for (int b = 1; b < 256; ++b) {
        const HPDF_BYTE byte = static_cast<HPDF_BYTE>(b);
        t.widths[family][style][b] = HPDF_Font_TextWidth(font, &byte, 1).width;
      }
      if (style == 0) {
        const HPDF_Box box = HPDF_Font_GetBBox(font);
        t.top[family] = box.top;
        t.bottom[family] = box.bottom;
      }
    }
  }
  HPDF_Free(doc);
  if (!ok) throw RuntimeError(kErrDeviceIO, "Device I/O error: the standard PDF fonts are not available");
  return t;
}

const Tables& Metrics() {
  static const Tables tables = BuildTables();
  return tables;
}

// Whether the name, less its leading blanks, starts with `prefix` (lower case) in any case.
// Names are compared in place: every measured text asks for its family.
bool NameStartsWith(std::string_view name, std::string_view prefix) {
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  name.remove_prefix(first);
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char c = name[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c) != prefix[i]) return false;
  }
  return true;
}

Family FamilyOf(const std::string& name) {
  if (NameStartsWith(name, "times")) return kTimes;
  if (NameStartsWith(name, "courier")) return kCourier;
  return kHelvetica;
}

// Whether every byte is ASCII, which Windows-1252 keeps as it is.
bool IsAscii(std::string_view utf8) {
  for (unsigned char b : utf8) {
    if (b >= 0x80) return false;
  }
  return true;
}

int StyleOf(const FontSpec& font) { return (font.bold ? 1 : 0) + (font.italic ? 2 : 0); }

double Size(const FontSpec& font) { return std::max(0.0, font.size); }

}  // namespace

std::string ToWinAnsi(std::string_view utf8) {
  std::string bytes = IsAscii(utf8) ? std::string(utf8) : Utf8ToCp1252(utf8);
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  return bytes;
}

double TextWidthPoints(const FontSpec& font, std::string_view utf8) {
  const auto& widths = Metrics().widths[FamilyOf(font.name)][StyleOf(font)];
  double thousandths = 0;
  // ASCII is measured as it stands (a NUL measures nothing, as if dropped).
  if (IsAscii(utf8)) {
    for (unsigned char b : utf8) thousandths += widths[b];
  } else {
    for (unsigned char b : ToWinAnsi(utf8)) thousandths += widths[b];
  }
  return thousandths * Size(font) / 1000.0;
}

double LineHeightPoints(const FontSpec& font) {
  const Tables& t = Metrics();
  const Family f = FamilyOf(font.name);
  return (t.top[f] - t.bottom[f]) * Size(font) / 1000.0;
}

double AscentPoints(const FontSpec& font) { return Metrics().top[FamilyOf(font.name)] * Size(font) / 1000.0; }

double AverageCharWidthPoints(const FontSpec& font) {
  const auto& widths = Metrics().widths[FamilyOf(font.name)][StyleOf(font)];
  double sum = 0;
  for (int b = 32; b < 127; ++b) sum += widths[b];
  return sum / 95.0 * Size(font) / 1000.0;
}

std::string StandardFontFor(const FontSpec& font) { return kFaceNames[FamilyOf(font.name)][StyleOf(font)]; }

}  // namespace platform::print
