/*
 * Sets place and look on controls that already exist, so that pages built by different windows
 * match. Each helper takes the control by reference, writes its properties and keeps nothing.
 * Richer helpers build on plainer ones, as the caption box does on the name box and the date box
 * on the masked box.
 */
#include "shell/page_design.h"

#include "shell/tax_year.h"

namespace varno::design {

using namespace platform::ui;

void DesignLabel(Label& l, std::string caption, double left, double top, double width, double height, bool wordWrap) {
  l.SetCaption(std::move(caption));
  l.Move(left, top, width, height);
  l.SetBackStyle(vbTransparent);
  // Wrapping is switched on here but not off: with false, the control keeps the setting it had.
  if (wordWrap) l.SetWordWrap(true);
}

void DesignText(TextBox& t, int maxLength, double left, double top, double width) {
  t.SetMaxLength(maxLength);
  t.Move(left, top, width, kFieldHeight);
}

void DesignMasked(MaskEdBox& m, const char* mask, double left, double top, double width) {
  m.SetMask(mask);
  m.SetPromptChar("_");
  m.Move(left, top, width, kFieldHeight);
}

// The mask counts for more than the look: a page window's focus-lost handling validates a box as a
// date when its mask equals this very string.
void DesignDate(MaskEdBox& m, double left, double top) { DesignMasked(m, "##/##/####", left, top, 1400); }

void DesignAmount(MaskEdBox& m, double left, double top, double width) {
  // With the mask empty, the format alone shapes the display: 1234567 shows as 1,234,567 and 0 as
  // 0.
  m.SetMask("");
  m.SetFormat("#,##0");
  m.Move(left, top, width, kFieldHeight);
}

void DesignCombo(ComboBox& c, double left, double top, double width) { c.Move(left, top, width, kComboHeight); }

void DesignFrame(Frame& f, std::string caption, double left, double top, double width, double height) {
  f.SetCaption(std::move(caption));
  f.Move(left, top, width, height);
  f.SetBackColor(kPageGrey);
}

namespace {

// A check box or an option button: its caption on one line, on the given colour.
template <class Box>
void DesignCaptioned(Box& b, std::string caption, double left, double top, double width, long backColor) {
  b.SetCaption(std::move(caption));
  b.Move(left, top, width, kLineHeight);
  b.SetBackColor(backColor);
}

}  // namespace

void DesignCheck(CheckBox& c, std::string caption, double left, double top, double width, long backColor) {
  DesignCaptioned(c, std::move(caption), left, top, width, backColor);
}

void DesignOption(OptionButton& o, std::string caption, double left, double top, double width) {
  DesignCaptioned(o, std::move(caption), left, top, width, kPageGrey);
}

void DesignButton(CommandButton& b, std::string caption, double left, double top, double width, double height) {
  b.SetCaption(std::move(caption));
  b.Move(left, top, width, height);
}

void DesignNameBox(TextBox& t, std::string name, double left, double top, double width, double height) {
  t.SetText(std::move(name));
  t.Move(left, top, width, height);
  t.SetEnabled(false);
  t.SetTabStop(false);
  t.SetBackColor(kPageGrey);
}

void DesignCaptionBox(TextBox& t, std::string caption, double left, double top, double width) {
  DesignNameBox(t, std::move(caption), left, top, width, kLineHeight);
  t.SetLocked(true);
  t.SetBorderStyle(0);
  // The three colour bytes are equal, so the value is the same grey in either byte order.
  t.SetForeColor(0x808080);
}

void DesignRichLabel(RichTextBox& r, double left, double top, double width, double height) {
  r.Move(left, top, width, height);
  r.SetFont({"MS Sans Serif", 8, false});
  r.SetLocked(true);
  r.SetTabStop(false);
  r.SetBackColor(kPageGrey);
}

void DesignWhiteBox(PictureBox& p, double left, double top, double width, double height) {
  p.Move(left, top, width, height);
  p.SetBackColor(kWhite);
  p.SetTabStop(false);
}

// The answers are appended in a fixed order, so in a box that starts empty "Yes" is item 0, "No" 1
// and the empty answer 2. A second call on the same box would list them twice.
void FillYesNo(ComboBox& box) {
  box.AddItem("Yes");
  box.AddItem("No");
  box.AddItem("");
}

void CentreAll(RichTextBox& box, bool bold) {
  // Alignment and bold act on the selection, so the whole text is selected before they are set.
  // Without the reset at the end it would stay selected.
  box.SetSelStart(0);
  box.SetSelLength(box.Document().Length());
  box.SetSelAlignment(rtfCenter);
  if (bold) box.SetSelBold(true);
  box.SetSelStart(0);
}

}  // namespace varno::design
