#pragma once
// Design values the page windows share: each helper gives a control its place (twips inside the
// control's container) and the look the pages give that kind of control. The windows keep their
// own columns and widths; only the heights and the looks below are common to all of them.
#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "shell/rich_text_runs.h"

namespace varno::design {

// A one-line text or masked box.
inline constexpr double kFieldHeight = 285;
// A combo box.
inline constexpr double kComboHeight = 315;
// A one-line label, check box or option button.
inline constexpr double kLineHeight = 255;
// A command button.
inline constexpr double kButtonHeight = 375;

// A transparent label; its caption wraps unless wordWrap is false.
void DesignLabel(platform::ui::Label& l, std::string caption, double left, double top, double width,
                 double height = kLineHeight, bool wordWrap = true);
// A one-line text box of at most maxLength characters.
void DesignText(platform::ui::TextBox& t, int maxLength, double left, double top, double width);
// A masked box with "_" for the places still to type.
void DesignMasked(platform::ui::MaskEdBox& m, const char* mask, double left, double top, double width);
// A date box: "##/##/####", 1400 wide.
void DesignDate(platform::ui::MaskEdBox& m, double left, double top);
// An amount box: no mask, shown with thousands separators.
void DesignAmount(platform::ui::MaskEdBox& m, double left, double top, double width);
void DesignCombo(platform::ui::ComboBox& c, double left, double top, double width);
// A grey frame.
void DesignFrame(platform::ui::Frame& f, std::string caption, double left, double top, double width, double height);
void DesignCheck(platform::ui::CheckBox& c, std::string caption, double left, double top, double width, long backColor);
// An option button on a grey frame.
void DesignOption(platform::ui::OptionButton& o, std::string caption, double left, double top, double width);
void DesignButton(platform::ui::CommandButton& b, std::string caption, double left, double top, double width,
                  double height = kButtonHeight);
// The disabled grey box beside a field that names it; it is passed over by the tab order.
void DesignNameBox(platform::ui::TextBox& t, std::string name, double left, double top, double width,
                   double height = kFieldHeight);
// The disabled, locked grey box under a City, State or Zip Code field that names it, in grey
// letters without a border.
void DesignCaptionBox(platform::ui::TextBox& t, std::string caption, double left, double top, double width);
// A rich-text box that serves as a label: 8-point text on grey, locked, not a stop of the tab order.
void DesignRichLabel(platform::ui::RichTextBox& r, double left, double top, double width, double height);
// A white picture box that groups fields and is not a stop of the tab order.
void DesignWhiteBox(platform::ui::PictureBox& p, double left, double top, double width, double height);
// The list of a Yes/No combo box: "Yes", "No" and an empty answer.
void FillYesNo(platform::ui::ComboBox& box);

// Rich-text runs are written the same way by every window of the program.
using varno::kInheritedFont;
using varno::kLabelFont;
using varno::RichTextRuns;
using varno::RunLook;

// Selects the whole text of a rich-text box, centres its paragraphs (and makes it bold when asked),
// then puts the caret at the start.
void CentreAll(platform::ui::RichTextBox& box, bool bold = false);

}  // namespace varno::design
