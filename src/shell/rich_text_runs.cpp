/*
 * Appends text in runs: each run moves the selection to the end of the box, sets the look there
 * and then inserts its text, and returns the writer so that calls chain.
 */
#include "shell/rich_text_runs.h"

#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;

RichTextRuns::RichTextRuns(RichTextBox& box, Font font) : box_(box), font_(font) { box_.SetText(""); }

RichTextRuns& RichTextRuns::Run(std::string_view text, RunLook look) {
  box_.SetSelStart(box_.Document().Length());
  if (font_ == Font::kLabel) {
    box_.SetSelFontName("MS Sans Serif");
    box_.SetSelFontSize(look.size.value_or(8));
  } else if (look.size) {
    box_.SetSelFontSize(*look.size);
  }
  // Bold and underline are set on every run, so neither carries over from the run before; a colour
  // left out does.
  box_.SetSelBold(look.bold);
  box_.SetSelUnderline(look.underline);
  if (look.color) box_.SetSelColor(*look.color);
  box_.SetSelText(text);
  return *this;
}

RichTextRuns& RichTextRuns::Bold(std::string_view text) {
  RunLook look;
  look.bold = true;
  return Run(text, look);
}

RichTextRuns& RichTextRuns::Break() { return Run(kCrLf); }

RichTextRuns& RichTextRuns::AlignLeft() {
  box_.SetSelAlignment(rtfLeft);
  return *this;
}

}  // namespace varno
