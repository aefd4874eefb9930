// Widths of the fourteen standard PDF fonts, read once from the PDF library's own font data so
// that measuring and printing can never disagree.
#include "platform/print/fontmetrics.h"

#include <hpdf.h>

#include <algorithm>
#include <array>
#include <mutex>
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

// One face's glyph widths in thousandths of the font size, by Windows-1252 byte, and the top and
// bottom of its bounding box (thousandths).
struct Face {
  std::array<double, 256> widths = {};
  double top = 0;
  double bottom = 0;
};

void IgnoreHaruError(HPDF_STATUS, HPDF_STATUS, void*) {}

Face ReadFace(const char* faceName) {
  HPDF_Doc doc = HPDF_New(&IgnoreHaruError, nullptr);
  if (doc == nullptr) throw RuntimeError(kErrOutOfMemory);
  HPDF_Font font = HPDF_GetFont(doc, faceName, "WinAnsiEncoding");
  if (font == nullptr) {
    HPDF_Free(doc);
    throw RuntimeError(kErrDeviceIO, "Device I/O error: the standard PDF fonts are not available");
  }
  Face face;
  for (int b = 1; b < 256; ++b) {
    const HPDF_BYTE byte = static_cast<HPDF_BYTE>(b);
    face.widths[b] = HPDF_Font_TextWidth(font, &byte, 1).width;
  }
  const HPDF_Box box = HPDF_Font_GetBBox(font);
  face.top = box.top;
  face.bottom = box.bottom;
  HPDF_Free(doc);
  return face;
}

// Each face is read on its first use: reading one costs the PDF library a font of its own, and a
// program that starts measures one or two of the twelve.
const Face& FaceOf(int family, int style) {
  static std::array<std::once_flag, 12> once;
  static std::array<Face, 12> faces;
  const int i = family * 4 + style;
  std::call_once(once[i], [&] { faces[i] = ReadFace(kFaceNames[family][style]); });
  return faces[i];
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
  const auto& widths = FaceOf(FamilyOf(font.name), StyleOf(font)).widths;
  double thousandths = 0;
  // ASCII is measured as it stands (a NUL measures nothing, as if dropped); a text with any other
  // character is measured again in Windows-1252.
  for (unsigned char b : utf8) {
    if (b >= 0x80) {
      thousandths = 0;
      for (unsigned char c : ToWinAnsi(utf8)) thousandths += widths[c];
      break;
    }
    thousandths += widths[b];
  }
  return thousandths * Size(font) / 1000.0;
}

// The line of a family is that of its regular face.
double LineHeightPoints(const FontSpec& font) {
  const Face& regular = FaceOf(FamilyOf(font.name), 0);
  return (regular.top - regular.bottom) * Size(font) / 1000.0;
}

double AscentPoints(const FontSpec& font) { return FaceOf(FamilyOf(font.name), 0).top * Size(font) / 1000.0; }

double AverageCharWidthPoints(const FontSpec& font) {
  const auto& widths = FaceOf(FamilyOf(font.name), StyleOf(font)).widths;
  double sum = 0;
  for (int b = 32; b < 127; ++b) sum += widths[b];
  return sum / 95.0 * Size(font) / 1000.0;
}

std::string StandardFontFor(const FontSpec& font) { return kFaceNames[FamilyOf(font.name)][StyleOf(font)]; }

}  // namespace platform::print
