/*
 * Gives the controls of the page windows a uniform look: each helper takes one control and sets
 * its caption or mask, its place and its colours. The helpers keep no state and do not depend on
 * each other's order, except that the composite ones build on the simpler ones. Heights and page
 * colours mostly come from shared constants, so callers usually pass only position and width.
 */
#include "corporate/windows/design.h"

#include "shell/tax_year.h"

namespace varno::corporate::design {

using namespace platform::ui;

// The transparent background lets the colour of the page or frame behind show through. A false
// wordWrap leaves the label's setting as it was and does not switch wrapping off.
void DesignLabel(Label& l, std::string caption, double left, double top, double width, double height, bool wordWrap) {
  l.SetCaption(std::move(caption));
  l.Move(left, top, width, height);
  l.SetBackStyle(vbTransparent);
  if (wordWrap) l.SetWordWrap(true);
}

void DesignText(TextBox& t, int maxLength, double left, double top, double width) {
  t.SetMaxLength(maxLength);
  t.Move(left, top, width, kFieldHeight);
}

void DesignMasked(MaskEdBox& m, const char* mask, double left, double top, double width) {
  m.SetMask(mask);
  // With the date mask this makes an untouched box read "__/__/____".
  m.SetPromptChar("_");
  m.Move(left, top, width, kFieldHeight);
}

void DesignDate(MaskEdBox& m, double left, double top) { DesignMasked(m, "##/##/####", left, top, 1400); }

void DesignAmount(MaskEdBox& m, double left, double top, double width) {
  // Without a mask an amount can have any number of digits. The format groups them for display, so
  // 1234567 appears as 1,234,567 and zero as 0.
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

void DesignCaptionBox(TextBox& t, std::string caption, double left, double top, double width) {
  t.SetText(std::move(caption));
  t.Move(left, top, width, kLineHeight);
  // Makes a text box behave like a label: it takes no input or focus and draws no border, and its
  // grey text sits on the page colour.
  t.SetEnabled(false);
  t.SetLocked(true);
  t.SetTabStop(false);
  t.SetBorderStyle(0);
  t.SetBackColor(kPageGrey);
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

void DesignForm1Box(Frame& box, Label& due, Label& year, Label& form, double left) {
  // Only the box moves with `left`. The labels keep fixed places within it: 120 + 1660 = 1780
  // stays inside the width of 1900.
  DesignFrame(box, "", left, 120, 1900, 1140);
  DesignLabel(due, "Due: April 15th " + YearText(), 120, 180, 1660);
  DesignLabel(year, "1997", 120, 450, 1660, 300);
  year.SetAlignment(vbCenter);
  year.SetFontSize(13.5);
  DesignLabel(form, "FORM 1", 120, 780, 1660, 300);
  form.SetAlignment(vbCenter);
  form.SetFontSize(13.5);
}

void FillYesNo(ComboBox& box) {
  // The entries are appended without clearing the box, so a second call would list them twice. The
  // blank entry lets the user take an answer back.
  box.AddItem("Yes");
  box.AddItem("No");
  box.AddItem("");
}

}  // namespace varno::corporate::design
