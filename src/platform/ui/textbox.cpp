/*
 * Puts an editing model behind a text field control. Calls by code, typed characters and editing
 * keys run their change as a step inside Edit, which raises Change only when the step returns that
 * the text differs. Copying and caret moves leave the text alone and so go to the model directly.
 * The lock is tested here, since the model knows nothing of it, and text set by code passes it.
 */
#include "platform/ui/textbox.h"

#include "platform/basic/utf8.h"
#include "platform/ui/application.h"

namespace platform::ui {

TextBox::TextBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetBackColor(0x80000005);  // window background
  SetForeColor(0x80000008);
}

void TextBox::SetText(std::string text) {
  Edit([&] { return edit_.SetText(std::move(text)); });
}

void TextBox::SetSelText(const std::string& text) {
  Edit([&] { return edit_.SetSelText(text); });
}

void TextBox::Undo() {
  if (!locked_) Edit([&] { return edit_.Undo(); });
}

void TextBox::Cut() {
  if (!locked_) Edit([&] { return edit_.Cut(App().Clipboard()); });
}

void TextBox::Copy() { edit_.Copy(App().Clipboard()); }

void TextBox::Paste() {
  if (locked_) return;
  std::string clip = App().Clipboard().GetText();
  if (!multiLine_) {
    // A single-line box keeps the text up to the first line break.
    std::size_t br = clip.find_first_of("\r\n");
    if (br != std::string::npos) clip.resize(br);
  }
  // The shortened text goes through a temporary clipboard, so the model can apply its length limit
  // while the application's clipboard keeps its full content.
  ClipboardModel one;
  one.SetText(clip);
  Edit([&] { return edit_.Paste(one); });
}

void TextBox::ApplyChar(int keyAscii) {
  switch (keyAscii) {
    case 3: Copy(); return;    // Ctrl+C
    case 22: Paste(); return;  // Ctrl+V
    case 24: Cut(); return;    // Ctrl+X
    case 26: Undo(); return;   // Ctrl+Z
    case 8:
      if (!locked_) Edit([&] { return edit_.Backspace(); });
      return;
    case 13:
      if (multiLine_ && !locked_) Edit([&] { return edit_.TypeText("\r\n"); });
      return;
    default: break;
  }
  if (keyAscii < 32 || keyAscii == 127 || locked_) return;
  Edit([&] { return edit_.TypeChar(keyAscii); });
}

void TextBox::ApplyKeyDown(int keyCode, int shift) {
  const bool shifted = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  const bool alt = (shift & vbAltMask) != 0;
  switch (keyCode) {
    case vbKeyDelete:
      if (locked_) return;
      if (shifted) Edit([&] { return edit_.CutOrRemoveTyped(App().Clipboard()); });
      else if (!ctrl) Edit([&] { return edit_.DeleteForward(); });
      return;
    case vbKeyInsert:
      if (ctrl) Copy();
      else if (shifted) Paste();
      return;
    // Plain Backspace deletes in ApplyChar, as character 8; handling it here as well would delete
    // twice.
    case vbKeyBack:
      if (alt) Undo();
      return;
    case vbKeyLeft:
    case vbKeyRight:
    case vbKeyHome:
    case vbKeyEnd: edit_.MoveCaret(keyCode, shifted); return;
    default: return;
  }
}

bool TextBox::SelectAllByKey() {
  // The start must be set first: it clears the selection, and the length is clamped to what
  // follows the start.
  edit_.SetSelStart(0);
  edit_.SetSelLength(edit_.Length());
  return true;
}

std::string TextBox::DisplayText() const {
  if (passwordChar_.empty()) return Text();
  std::string out;
  // Counts characters, not bytes, so "é" (two bytes in UTF-8) shows one mask.
  for (std::size_t i = 0, n = Utf8Length(Text()); i < n; ++i) out += passwordChar_;
  return out;
}

}  // namespace platform::ui
