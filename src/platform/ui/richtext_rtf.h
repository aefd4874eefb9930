#pragma once
// RTF reading and writing for the rich-text document.
//
// The reader takes general RTF 1.x: groups; ignorable \* destinations and unknown control words
// skipped; \fonttbl, \colortbl, \deff, \ansi, \ansicpg, \uc and \u, \'hh (Windows-1252); \par,
// \line, \tab, \pard, \plain, \f, \fs, \b, \i, \ul/\ulnone, \strike, \cf, \ql/\qc/\qr, \li/\fi/\ri,
// \pntext and the \pn bullet words (\line, \row, \page and \sect read as paragraph breaks, \cell as a
// tab, \ls as a bullet; field results are kept). Damaged input (unbalanced braces, truncation, huge numbers,
// deep nesting, binary bytes) never fails: what can be read is read, and RtfGroupsClose tells
// whether the text was whole.
//
// The writer's output reads back with the same text, character formats (font sizes in half
// points, as RTF stores them) and paragraph formats. It never contains a double quote: one in the
// text or a font name is written \'22.
#include <string>
#include <string_view>

#include "platform/ui/richtext_model.h"

namespace platform::ui {

// Reads RTF text (UTF-8 in memory; characters outside ASCII are taken as they stand). `base` gives
// the font name used where the RTF names none; sizes default to RTF's 12 points.
RichContent ReadRtf(std::string_view rtf, const CharFormat& base = CharFormat{});

// Writes a document as RTF. `defaultFont` becomes font 0.
std::string WriteRtf(const RichContent& content, const std::string& defaultFont = "MS Sans Serif");

// A plain text as RTF body text: \ { } and the double quote escaped, characters outside ASCII as
// \'hh (Windows-1252) or \u, tabs as \tab, line breaks as \par. For values spliced into RTF.
std::string RtfEscapeText(std::string_view utf8);

// A document's RTF (the box's TextRTF), and setting it: a text that is not RTF (no "{\rtf" at its
// start) is taken as plain text, as the box takes it.
std::string DocumentRtf(const RichTextDocument& doc);
void SetDocumentRtf(RichTextDocument& doc, std::string_view rtf);

// True when the outermost group of the RTF text closes. The reader takes a text cut off (or
// damaged) before its last brace as what it holds up to there; this tells such a text apart.
bool RtfGroupsClose(std::string_view rtf);

// True when the text starts (after blanks and line ends) with "{\rtf".
bool LooksLikeRtf(std::string_view text);

}  // namespace platform::ui
