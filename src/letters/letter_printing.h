#pragma once
// Letters on paper: the letter editor's box laid out against the printer's page, so that its lines
// break where they will break on paper, and the box printed page after page within the letter's
// margins. The layout and the printing share one line-breaking routine and one set of font metrics,
// so a page break of the layout is a page break of the printed letter.
#include <array>
#include <filesystem>
#include <string>

#include "platform/print/printtarget.h"

namespace platform::ui {
class RichTextBox;
class RichTextDocument;
}  // namespace platform::ui

namespace varno {

class Program;

// A margin held in inches, in twips as the printer and the box take it (rounded; kept within the
// range of a 32-bit integer).
long MarginTwips(float inches);

// Lays the box out for the printer's page within the margins (twips): the line width is the page
// width less the left and right margins, the page height the page height less the top and bottom
// margins. The box keeps the line width, which the editor's window follows.
void FitRichTextToPrinter(platform::ui::RichTextBox& box, long left, long right, long top, long bottom, long& lineWidth,
                          long& pageHeight,
                          const platform::print::VirtualPrinter& printer = platform::print::VirtualPrinter{});

// Prints the whole box within the margins (twips, from the sheet's edges; the printer's
// unprintable offsets are taken off), one page after another. Starts pages; the caller ends the
// document.
void PrintRichText(platform::print::PrintTarget& target, const platform::ui::RichTextBox& box, long left, long right,
                   long top, long bottom);
// The same for a document that no box shows.
void PrintRichText(platform::print::PrintTarget& target, const platform::ui::RichTextDocument& doc, long left,
                   long right, long top, long bottom);

// The print job's letters: a copy of the client's letter with its fields resolved (the stored letter
// keeps its fields) printed with the letter's margins. The letter editor's box is not touched.
void PrintPreparerLetter(Program& program, platform::print::PrintTarget& target);
void PrintBillingLetter(Program& program, platform::print::PrintTarget& target);

// The letter editor's Print command: the box printed within the margins (left, right, top, bottom,
// in twips) into a PDF file named after the letter in `folder` that does not exist yet ("Preparer
// Letter.pdf", "Preparer Letter (2).pdf", ...; an empty folder is the current one), and that file
// sent to `printer` when one is chosen. Returns where the pages went.
std::string PrintLetterBox(Program& program, const platform::ui::RichTextBox& box, const std::array<long, 4>& margins,
                           const std::filesystem::path& folder, const std::string& stem, const std::string& printer);

}  // namespace varno
