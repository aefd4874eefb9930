#include "printing/note_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "platform/ui/textwrap.h"
#include "printing/page_drawing.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

constexpr double kTwipsPerInch = 1440;

struct DateLine {
  const char* control;
  const char* label;
};
constexpr DateLine kGeneralNotesDates[] = {
    {"mskDateReturnCompleted", "Date Return Completed:  "},
    {"mskDateReturnFiled", "Date Return Filed:  "},
    {"mskDateOfExtensionRequest", "Date of Extension Request:  "},
};

// One run of note pages: the target, the page layout and the two counters.
class NotePageWriter {
 public:
  NotePageWriter(pp::PrintTarget& target, double leftMargin, std::string_view title, std::string_view footer)
      : target_(target), leftMargin_(leftMargin), title_(title), footer_(footer) {
    linesPerPage_ = static_cast<int>(std::floor(target_.ScaleHeight() / target_.TextHeight("M")));
  }

  void PrintFirstTitle() {
    if (!title_.empty()) PrintTitleBlock();
  }

  void PrintLine(std::string_view text) {
    target_.SetCurrentX(leftMargin_);
    target_.Print(text);
    ++lines_;
  }

  void PrintEmptyLine() {
    target_.Print();
    ++lines_;
  }

  void PrintNoteLine(std::string_view text) {
    if (lines_ >= linesPerPage_ - kFooterReserveLines) StartNextPage();
    PrintLine(text);
  }

  void PrintFooter() {
    ++pageNumber_;
    target_.SetCurrentX(0);
    target_.SetCurrentY(target_.ScaleHeight() - 2 * target_.TextHeight("M"));
    PrintCenteredOnPage(target_, NotePageFooter(pageNumber_, footer_));
  }

 private:
  void PrintTitleBlock() {
    PrintCenteredOnPage(target_, title_);
    target_.Print();
    target_.Print();
    lines_ = kTitleBlockLines;
  }

  // Every page after the first repeats the title block, even an empty title.
  void StartNextPage() {
    PrintFooter();
    target_.NewPage();
    PrintTitleBlock();
  }

  pp::PrintTarget& target_;
  double leftMargin_;
  std::string_view title_;
  std::string_view footer_;
  int linesPerPage_ = 0;
  int lines_ = 0;
  int pageNumber_ = 0;
};

bool OnGeneralNotesWindow(const ui::TextBox& box) { return box.Parent().Tag() == kGeneralNotesTag; }

// The dates of the general notes that hold an entry, each on its line, then an empty line.
void PrintGeneralNotesDates(NotePageWriter& writer, const ui::TextBox& box) {
  for (const DateLine& date : kGeneralNotesDates) {
    const auto* field = box.Parent().FindChild<ui::MaskEdBox>(date.control);
    if (field != nullptr && !field->ClipText().empty()) writer.PrintLine(date.label + field->Text());
  }
  writer.PrintEmptyLine();
}

// The box's font scaled by the width the printed lines have over the box's width, so that a line
// as wide as the box ends at the printable area's edge; never below the smallest font size.
double NoteFontSize(const ui::TextBox& box, double lineWidthTwips) {
  if (!(box.Width() > 0) || !(lineWidthTwips > 0)) return box.FontSize();
  return std::max(kSmallestFontSize, box.FontSize() * (lineWidthTwips / box.Width()));
}

}  // namespace

std::vector<std::string> GeneralNotesDateBoxes() {
  std::vector<std::string> boxes;
  for (const DateLine& date : kGeneralNotesDates) boxes.emplace_back(date.control);
  return boxes;
}

std::string NotePageFooter(int pageNumber, std::string_view footerText) {
  return "Page " + std::to_string(pageNumber) + "  --  " + std::string(footerText);
}

std::string GetTextBoxLine(const ui::TextBox& box, long index) { return ui::DisplayLineWhole(box, index); }

void PrintTextBoxPages(pp::PrintTarget& target, const ui::TextBox& box, std::string_view fontName,
                       float leftMarginInches, float /*topMarginInches*/, std::string_view title,
                       std::string_view footerText) {
  const int callersScaleMode = target.ScaleMode();
  target.SetScaleMode(pp::vbTwips);
  target.SetFontName(std::string(fontName));
  target.SetFontBold(false);
  const double leftMargin = leftMarginInches * kTwipsPerInch;
  target.SetFontSize(NoteFontSize(box, target.ScaleWidth() - leftMargin));

  NotePageWriter writer(target, leftMargin, title, footerText);
  // The box is wrapped once for the whole run: asking it line by line wraps the whole text again
  // for every line, which makes a long note slow to print.
  const std::vector<std::string> lines = ui::DisplayLines(box);
  writer.PrintFirstTitle();
  if (OnGeneralNotesWindow(box)) PrintGeneralNotesDates(writer, box);
  for (const std::string& line : lines) writer.PrintNoteLine(line);
  writer.PrintFooter();
  target.SetScaleMode(callersScaleMode);
}

}  // namespace varno::printing
