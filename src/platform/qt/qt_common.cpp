/*
 * Turns the model's measures, text, colours and fonts into Qt's, keeping no state of its own
 * between calls. A colour's high bit decides its path: system colours are looked up through a
 * table in the application's current palette, others are split into their bytes. Fonts are matched
 * by a part of their name, ignoring case, to a list of families that Qt tries in order.
 */
#include "platform/qt/qt_common.h"

#include <QApplication>
#include <QPalette>
#include <cctype>
#include <cmath>

namespace platform::qt {

namespace {

// System colour indexes of the model (the low byte of &H800000nn) and the desktop's role for each.
struct SystemColor {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};
constexpr SystemColor kSystemColors[] = {
    {0x04, QPalette::Active, QPalette::Window},           // menu bar
    {0x05, QPalette::Active, QPalette::Base},             // window background
    {0x06, QPalette::Active, QPalette::WindowText},       // window frame
    {0x07, QPalette::Active, QPalette::WindowText},       // menu text
    {0x08, QPalette::Active, QPalette::Text},             // window text
    {0x0C, QPalette::Active, QPalette::Dark},             // application work space
    {0x0D, QPalette::Active, QPalette::Highlight},        // highlight
    {0x0E, QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {0x0F, QPalette::Active, QPalette::Button},           // button face
    {0x10, QPalette::Active, QPalette::Mid},              // button shadow
    {0x11, QPalette::Disabled, QPalette::Text},           // grey text
    {0x12, QPalette::Active, QPalette::ButtonText},       // button text
    {0x14, QPalette::Active, QPalette::Light},            // button highlight
    {0x17, QPalette::Active, QPalette::ToolTipText},      // tool tip text
    {0x18, QPalette::Active, QPalette::ToolTipBase},      // tool tip background
};

// The cast to unsigned char is needed because toupper is undefined for negative values, which the
// bytes of UTF-8 text beyond ASCII can be.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QString ToQ(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string FromQ(const QString& text) { return text.toStdString(); }

QColor ColorOf(long color) {
  // A system colour held as a negative number is sign-extended where long has 64 bits; the mask
  // brings it back to its 32 bits.
  const unsigned long value = static_cast<unsigned long>(color) & 0xFFFFFFFFUL;
  if (value & 0x80000000UL) {
    const QPalette palette = QApplication::palette();
    const int index = static_cast<int>(value & 0xFF);
    for (const SystemColor& s : kSystemColors)
      if (s.index == index) return palette.color(s.group, s.role);
    // An index the table doesn't list is drawn as button face.
    return palette.color(QPalette::Active, QPalette::Button);
  }
  // Red is in the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue, the reverse of the
  // usual RGB order.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

QFont FontOf(const print::FontSpec& spec) {
  const std::string name = Upper(spec.name);
  QFont font;
  if (name.find("COURIER") != std::string::npos) {
    font.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::TypeWriter);
  } else if (name.find("TIMES") != std::string::npos) {
    font.setFamilies({"Liberation Serif", "DejaVu Serif"});
    font.setStyleHint(QFont::Serif);
  } else {
    font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
  }
  // A size of zero or less falls back to 8.25 points, as setPointSizeF accepts only positive
  // sizes.
  font.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

}  // namespace platform::qt
