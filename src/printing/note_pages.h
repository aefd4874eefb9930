#pragma once
// Note text pages: a multi-line note box printed line for line as the box shows it, over as many
// numbered pages as it needs, each with a centred title at the top and a centred footer
// ("Page n  --  footer text") at the bottom. The caller ends the last page.
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/printtarget.h"

namespace platform::ui {
class TextBox;
}  // namespace platform::ui

namespace varno::printing {

// The Tag of the general-notes window, whose three dates head its note pages.
inline constexpr std::string_view kGeneralNotesTag = "general notes";
// The date boxes of that window whose dates head its note pages.
std::vector<std::string> GeneralNotesDateBoxes();

// Lines kept free at the foot of every page, for the footer.
inline constexpr int kFooterReserveLines = 4;
// The title, centred, and two empty lines.
inline constexpr int kTitleBlockLines = 3;

// Prints `box` in `fontName` at the box's font size scaled by the width the lines really have (the
// printable width less the left margin) over the box width, so that the printed lines keep the
// box's line breaks and end inside the printable area. The left margin is in inches. The top
// margin is taken for the callers' sake and not applied: the first line of a page is at its top.
void PrintTextBoxPages(platform::print::PrintTarget& target, const platform::ui::TextBox& box,
                       std::string_view fontName, float leftMarginInches, float topMarginInches, std::string_view title,
                       std::string_view footerText);

// Display line `index` (from 0) of the box, whole.
std::string GetTextBoxLine(const platform::ui::TextBox& box, long index);

// "Page " + number + "  --  " + footer text.
std::string NotePageFooter(int pageNumber, std::string_view footerText);

}  // namespace varno::printing
