#pragma once
// Writes a rich-text box run by run, at its end, as the windows build their rich-text labels,
// instructions and notes:
//
//   RichTextRuns(RichTextBoxTradeName, kLabelFont).Run("Trading as Name", {.bold = true});
#include <optional>
#include <string_view>

#include "platform/ui/richtext.h"

namespace varno {

// The look of one run of text. A size or colour left out keeps what the text before it has.
struct RunLook {
  bool bold = false;
  bool underline = false;
  std::optional<double> size = std::nullopt;
  std::optional<long> color = std::nullopt;
};

class RichTextRuns {
 public:
  // kLabel: every run is set in the "MS Sans Serif" of the page labels (8 points unless the run's
  // look gives a size). kInherited: a run takes the font of the text before it (the box's font in
  // an empty box).
  enum class Font { kLabel, kInherited };

  // Empties the box.
  RichTextRuns(platform::ui::RichTextBox& box, Font font);
  RichTextRuns& Run(std::string_view text, RunLook look = {});
  RichTextRuns& Bold(std::string_view text);
  // A line break (CR LF).
  RichTextRuns& Break();
  // Left-aligns the paragraph at the end of the box (in an empty box: the text still to come).
  RichTextRuns& AlignLeft();

 private:
  platform::ui::RichTextBox& box_;
  Font font_;
};
inline constexpr RichTextRuns::Font kLabelFont = RichTextRuns::Font::kLabel;
inline constexpr RichTextRuns::Font kInheritedFont = RichTextRuns::Font::kInherited;

}  // namespace varno
