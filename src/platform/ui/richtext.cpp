/*
 * Connects the user's keys and mouse, and calls from code, to the rich-text document, and raises
 * the events. Changes of the contents go through Edit, which raises Change, while caret moves by
 * the user go through MoveSelection, which raises SelChange only on a difference. The Locked test
 * sits in the user's editing paths and not in the setters, so code can still write to a locked
 * box. Vertical caret moves share goalX_ and goalAt_ to keep their column, and the other moves of
 * the user's caret reset goalAt_.
 */
#include "platform/ui/richtext.h"

#include <algorithm>

#include "platform/basic/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/richtext_caret.h"

namespace platform::ui {

RichTextBox::RichTextBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetBackColor(0x80000005);  // window background
  SetForeColor(0x80000008);
  SyncDefaultFormat();
}

template <class F>
void RichTextBox::Edit(F&& step) {
  // The step runs before the event, so a Change handler sees the new contents. If the step throws,
  // no Change is raised.
  step();
  Change();
}

// Plain text takes the box's Font.
void RichTextBox::SyncDefaultFormat() {
  // The document holds a copy of the Font, not a link to it. SetText and SetTextRTF therefore call
  // this first, so that a Font changed in the meantime applies to the new contents.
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
  // Leaving early when there is nothing to undo also avoids a Change without a change.
  if (locked_ || !doc_.CanUndo()) return;
  Edit([&] { doc_.Undo(); });
}

void RichTextBox::Copy() {
  if (doc_.SelLength() > 0) App().Clipboard().SetText(doc_.SelText());
}

void RichTextBox::Cut() {
  if (locked_ || doc_.SelLength() == 0) return;
  // The copy has to come first, because the next step removes the selection it reads.
  Copy();
  Edit([&] { doc_.Backspace(); });
}

void RichTextBox::Paste() {
  if (locked_) return;
  const std::string clip = App().Clipboard().GetText();
  // An empty clipboard still goes on when text is selected: the selection is then replaced by
  // nothing. With no selection either, there is no edit and no Change.
  if (clip.empty() && doc_.SelLength() == 0) return;
  Edit([&] { doc_.SetSelText(clip); });
}

// The result is the start of the next page, so a caller prints page after page by passing each
// result back as `start`.
long RichTextBox::FormatRange(double width, double height, long start) const {
  return LayoutRichText(doc_, width, height, start).next;
}

RichLayoutPage RichTextBox::LayoutRange(double width, double height, long start) const {
  return LayoutRichText(doc_, width, height, start);
}

void RichTextBox::ApplyChar(int keyAscii) {
  // These keys are handled before the Locked test so that Ctrl+C works in a locked box; Paste, Cut
  // and Undo test it themselves.
  switch (keyAscii) {
    case 3: Copy(); return;    // Ctrl+C
    case 22: Paste(); return;  // Ctrl+V
    case 24: Cut(); return;    // Ctrl+X
    case 26: Undo(); return;   // Ctrl+Z
    default: break;
  }
  if (locked_) return;
  if (keyAscii == 8) {
    // Backspace at the very start has nothing to remove, so it must not raise Change.
    if (doc_.SelLength() == 0 && doc_.SelStart() == 0) return;
    Edit([&] { doc_.Backspace(); });
    return;
  }
  if (keyAscii == 13) {
    Edit([&] { doc_.TypeChar(U'\r'); });
    return;
  }
  // Tab is the one control character typed as text here. The rest are dropped, and codes from 128
  // up are converted from code page 1252, so 128 becomes the euro sign.
  if (keyAscii != 9 && (keyAscii < 32 || keyAscii == 127)) return;
  Edit([&] { doc_.TypeChar(Cp1252ToCodePoint(static_cast<unsigned char>(keyAscii))); });
}

void RichTextBox::ApplyKeyDown(int keyCode, int shift) {
  if (MoveCaret(keyCode, shift)) return;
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
    // Only Alt+Backspace acts here. Plain Backspace is handled in ApplyChar as character 8, and
    // deleting here too would remove twice.
    case vbKeyBack:
      if ((shift & vbAltMask) != 0) Undo();
      return;
    default: return;
  }
}

double RichTextBox::LayoutWidth() const {
  if (targetLineWidth_ > 0) return targetLineWidth_;
  // A box 3000 twips wide breaks its lines at 2850, the inset being taken off both sides. The
  // floor of 1 keeps the width positive in a box narrower than its insets.
  return std::max(1.0, Width() - 2 * kRichTextInset);
}

double RichTextBox::PageHeight() const { return std::max(1.0, Height() - 2 * kRichTextInset); }

template <class F>
void RichTextBox::MoveSelection(F&& step) {
  const long start = doc_.SelStart(), length = doc_.SelLength();
  step();
  if (doc_.SelStart() != start || doc_.SelLength() != length) SelChange();
}

// True means the key is a caret key, even if the caret could not move, so ApplyKeyDown looks no
// further.
bool RichTextBox::MoveCaret(int keyCode, int shift) {
  switch (keyCode) {
    case vbKeyLeft:
    case vbKeyRight:
    case vbKeyUp:
    case vbKeyDown:
    case vbKeyHome:
    case vbKeyEnd:
    case vbKeyPageUp:
    case vbKeyPageDown: break;
    default: return false;
  }
  const bool extend = (shift & vbShiftMask) != 0;
  MoveSelection([&] {
    // Left and Right without Shift first collapse a selection to its start or end.
    if (!extend && doc_.SelLength() > 0 && (keyCode == vbKeyLeft || keyCode == vbKeyRight)) {
      // With start 3 and length 4, Left puts the caret at 3 and Right at 7, without a further step
      // by a character.
      doc_.SetSelStart(keyCode == vbKeyLeft ? doc_.SelStart() : doc_.SelStart() + doc_.SelLength());
      goalAt_ = -1;
      return;
    }
    const long to = CaretTarget(keyCode, (shift & vbCtrlMask) != 0, doc_.Caret());
    if (extend) {
      // The anchor stays and only the caret end moves, so repeated Shift moves can shrink the
      // selection and grow it again on the other side.
      doc_.Select(doc_.Anchor(), to);
    } else {
      doc_.SetSelStart(to);
    }
  });
  return true;
}

long RichTextBox::CaretTarget(int keyCode, bool ctrl, long caret) {
  const RichCaretMover mover(doc_, LayoutWidth());
  const bool vertical = keyCode == vbKeyUp || keyCode == vbKeyDown || keyCode == vbKeyPageUp ||
                        keyCode == vbKeyPageDown;
  if (!vertical) goalAt_ = -1;
  switch (keyCode) {
    case vbKeyLeft:
      if (ctrl) return doc_.PreviousWordStart(caret);
      // A paragraph break is CR LF, two indexes but one step for the user. In "ab", CR, LF, "cd",
      // Left from 4 goes to 2 and Right from 2 goes to 4, so the caret does not stop inside the
      // pair.
      return caret - (caret >= 2 && doc_.CharAt(caret - 1) == U'\n' ? 2 : 1);
    case vbKeyRight:
      if (ctrl) return doc_.NextWordStart(caret);
      return caret + (caret < doc_.Length() && doc_.CharAt(caret) == U'\r' ? 2 : 1);
    case vbKeyHome: return ctrl ? 0 : mover.LineStart(caret);
    case vbKeyEnd: return ctrl ? doc_.Length() : mover.LineEnd(caret);
    default: break;
  }
  // The column is measured again only if the caret is not where the last vertical move left it.
  // Going down from x 900 through a short line keeps goalX_ at 900, so the next longer line gets
  // the caret back near 900.
  if (goalAt_ != caret) goalX_ = mover.XOf(caret);
  long to = caret;
  if (keyCode == vbKeyUp || keyCode == vbKeyDown) to = mover.ByLines(caret, keyCode == vbKeyUp ? -1 : 1, goalX_);
  else to = mover.ByPage(caret, keyCode == vbKeyPageUp ? -1 : 1, PageHeight(), goalX_);
  goalAt_ = to;
  return to;
}

void RichTextBox::UserPressAt(long index, bool extend) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    goalAt_ = -1;
    MoveSelection([&] {
      if (extend) doc_.Select(doc_.Anchor(), index);
      else doc_.SetSelStart(index);
    });
  });
}

void RichTextBox::UserDragTo(long index) {
  RunUserAction([&] {
    // A drag never takes the focus itself; it continues a press, which took the focus and set the
    // anchor used here.
    if (!HasFocus()) return;
    goalAt_ = -1;
    MoveSelection([&] { doc_.Select(doc_.Anchor(), index); });
  });
}

void RichTextBox::UserSelectWordAt(long index) {
  RunUserAction([&] {
    if (!FocusByUser()) return;
    goalAt_ = -1;
    const auto word = doc_.WordAt(index);
    // The word's start becomes the anchor, so a later Shift move extends from there.
    MoveSelection([&] { doc_.Select(word.first, word.second); });
  });
}

}  // namespace platform::ui
