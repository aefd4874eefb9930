#include "platform/ui/richtext.h"

#include "platform/basic/cp1252.h"
#include "platform/ui/application.h"

namespace platform::ui {

RichTextBox::RichTextBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetBackColor(0x80000005);  // window background
  SetForeColor(0x80000008);
  SyncDefaultFormat();
}

template <class F>
void RichTextBox::Edit(F&& step) {
  step();
  Change();
}

// Plain text takes the box's Font.
void RichTextBox::SyncDefaultFormat() {
  CharFormat f;
  f.fontName = Font().name;
  f.fontSize = Font().size;
  f.bold = Font().bold;
  f.italic = Font().italic;
  f.underline = Font().underline;
  doc_.SetDefaultFormat(f);
}

void RichTextBox::SetText(std::string_view text) {
  SyncDefaultFormat();
  Edit([&] { doc_.SetText(text); });
}

void RichTextBox::SetTextRTF(std::string_view rtf) {
  SyncDefaultFormat();
  Edit([&] { SetDocumentRtf(doc_, rtf); });
}

void RichTextBox::SetSelText(std::string_view text) {
  Edit([&] { doc_.SetSelText(text); });
}

void RichTextBox::AppendText(std::string_view text) {
  Edit([&] { doc_.Append(text); });
}

// Attributes of a non-empty selection change the contents; of an insertion point they do not.
#define VARNO_SEL_SETTER(Name, Type)           \
  void RichTextBox::SetSel##Name(Type value) { \
    if (doc_.SelLength() == 0) {               \
      doc_.SetSel##Name(value);                \
      return;                                  \
    }                                          \
    Edit([&] { doc_.SetSel##Name(value); });   \
  }
VARNO_SEL_SETTER(Bold, bool)
VARNO_SEL_SETTER(Italic, bool)
VARNO_SEL_SETTER(Underline, bool)
VARNO_SEL_SETTER(StrikeThru, bool)
VARNO_SEL_SETTER(Color, long)
VARNO_SEL_SETTER(FontName, const std::string&)
VARNO_SEL_SETTER(FontSize, double)
#undef VARNO_SEL_SETTER

// Paragraph attributes always change the contents (the caret's paragraph at least).
void RichTextBox::SetSelAlignment(int alignment) {
  Edit([&] { doc_.SetSelAlignment(alignment); });
}
void RichTextBox::SetSelBullet(bool on) {
  Edit([&] { doc_.SetSelBullet(on); });
}
void RichTextBox::SetSelIndent(long twips) {
  Edit([&] { doc_.SetSelIndent(twips); });
}

long RichTextBox::Find(std::string_view what, long start, long end, int options) {
  return doc_.Find(what, start, end, options);
}

void RichTextBox::Undo() {
  if (locked_ || !doc_.CanUndo()) return;
  Edit([&] { doc_.Undo(); });
}

void RichTextBox::Copy() {
  if (doc_.SelLength() > 0) App().Clipboard().SetText(doc_.SelText());
}

void RichTextBox::Cut() {
  if (locked_ || doc_.SelLength() == 0) return;
  Copy();
  Edit([&] { doc_.Backspace(); });
}

void RichTextBox::Paste() {
  if (locked_) return;
  const std::string clip = App().Clipboard().GetText();
  if (clip.empty() && doc_.SelLength() == 0) return;
  Edit([&] { doc_.SetSelText(clip); });
}

long RichTextBox::FormatRange(double width, double height, long start) const {
  return LayoutRichText(doc_, width, height, start).next;
}

RichLayoutPage RichTextBox::LayoutRange(double width, double height, long start) const {
  return LayoutRichText(doc_, width, height, start);
}

void RichTextBox::ApplyChar(int keyAscii) {
  switch (keyAscii) {
    case 3: Copy(); return;    // Ctrl+C
    case 22: Paste(); return;  // Ctrl+V
    case 24: Cut(); return;    // Ctrl+X
    case 26: Undo(); return;   // Ctrl+Z
    default: break;
  }
  if (locked_) return;
  if (keyAscii == 8) {
    if (doc_.SelLength() == 0 && doc_.SelStart() == 0) return;
    Edit([&] { doc_.Backspace(); });
    return;
  }
  if (keyAscii == 13) {
    Edit([&] { doc_.TypeChar(U'\r'); });
    return;
  }
  if (keyAscii != 9 && (keyAscii < 32 || keyAscii == 127)) return;
  Edit([&] { doc_.TypeChar(Cp1252ToCodePoint(static_cast<unsigned char>(keyAscii))); });
}

void RichTextBox::ApplyKeyDown(int keyCode, int shift) {
  const bool shifted = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  switch (keyCode) {
    case vbKeyDelete:
      if (shifted) {
        Cut();
      } else if (!ctrl && !locked_) {
        if (doc_.SelLength() == 0 && doc_.SelStart() >= doc_.Length()) return;
        Edit([&] { doc_.DeleteForward(); });
      }
      return;
    case vbKeyInsert:
      if (ctrl) Copy();
      else if (shifted) Paste();
      return;
    case vbKeyBack:
      if ((shift & vbAltMask) != 0) Undo();
      return;
    case vbKeyLeft:
      // A caret between CR and LF moves before the pair.
      doc_.SetSelStart(doc_.SelLength() > 0 ? doc_.SelStart() : doc_.SelStart() - 1);
      return;
    case vbKeyRight: {
      const long to =
          doc_.SelLength() > 0
              ? doc_.SelStart() + doc_.SelLength()
              : doc_.SelStart() + (doc_.SelStart() < doc_.Length() && doc_.CharAt(doc_.SelStart()) == U'\r' ? 2 : 1);
      doc_.SetSelStart(to);
      return;
    }
    case vbKeyHome: doc_.SetSelStart(doc_.ParagraphStart(doc_.ParagraphOf(doc_.SelStart()))); return;
    case vbKeyEnd: {
      long p = doc_.SelStart();
      while (p < doc_.Length() && doc_.CharAt(p) != U'\r') ++p;
      doc_.SetSelStart(p);
      return;
    }
    default: return;
  }
}

}  // namespace platform::ui
