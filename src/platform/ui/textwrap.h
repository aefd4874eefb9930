#pragma once
// Word wrap of a multi-line text box: its display lines as the box shows them at its width and
// font, for the printers that print a note box line for line.
//
// Rules (those of a multi-line edit box): CR LF (also a lone CR or LF) ends a line; a line that is
// too wide breaks after its last blank, the blanks staying at the end of the line; a word wider
// than the line breaks at the character that does not fit; a tab advances to the next stop of 8
// average character widths. An empty text, and the end after a final CR LF, are lines of their own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/fontmetrics.h"

namespace platform::ui {

// The edit-control buffer of one line query holds 256 characters.
inline constexpr std::size_t kDisplayLineBuffer = 256;

// The room for text in a box `boxWidth` twips wide: less its border and inner margins
// (2 + 1 pixels each side at 15 twips per pixel).
double TextAreaWidth(double boxWidth);

// The display lines of `utf8` wrapped at `widthTwips` (the text area's width) in `font`, whole
// and without their line breaks.
std::vector<std::string> WrapText(std::string_view utf8, const print::FontSpec& font, double widthTwips);

// The number of display lines (at least 1).
long WrappedLineCount(std::string_view utf8, const print::FontSpec& font, double widthTwips);

// Display line `index` (from 0) cut at `maxChars` characters (the line query's buffer); "" for an
// index outside the lines. maxChars 0: the whole line.
std::string WrappedLine(std::string_view utf8, const print::FontSpec& font, double widthTwips, long index,
                        std::size_t maxChars = kDisplayLineBuffer);

class TextBox;

// The display lines of a text box, as the box shows them: a multi-line box wraps at the width of
// its text area in its Font (no wrapping with a horizontal scroll bar); a single-line box has one.
long DisplayLineCount(const TextBox& box);
// All display lines of the box, whole and in order, wrapped once: line i is DisplayLineWhole(box, i).
// A printer that prints every line takes them here rather than line by line, which wraps the
// whole text again for each line.
std::vector<std::string> DisplayLines(const TextBox& box);
// Line `index` (from 0) as the edit control's line query returns it: cut at 256 characters.
std::string DisplayLine(const TextBox& box, long index);
// Line `index` whole (printing prints lines whole).
std::string DisplayLineWhole(const TextBox& box, long index);

}  // namespace platform::ui
