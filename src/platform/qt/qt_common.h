#pragma once
// Conversions between the window model's terms and Qt's: twips and pixels, &HBBGGRR colours and
// the system colours, the model's fonts, UTF-8 text.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/print/fontmetrics.h"

namespace platform::qt {

// The model's screen: 15 twips per pixel (96 dots per inch).
inline constexpr double kTwipsPerPixel = 15.0;

// Twips to whole pixels, rounded.
int Px(double twips);

QString ToQ(std::string_view utf8);
std::string FromQ(const QString& text);

// A model colour: &H00BBGGRR, or a system colour &H800000nn drawn in the desktop's own colour for
// that role (button face, window, window text, highlight, ...).
QColor ColorOf(long color);

// The model's font on the desktop: "MS Sans Serif" and "Arial" as the metric-compatible sans-serif
// face, "Times New Roman" as the serif face, "Courier New" as the fixed face, at the same point
// size, bold, italic and underline as set.
QFont FontOf(const print::FontSpec& font);

}  // namespace platform::qt
