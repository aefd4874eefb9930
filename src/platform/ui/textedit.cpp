/*
 * Edits one UTF-8 string through a caret and selection counted in characters, which become byte
 * offsets only where the string is cut. Typing, deleting and pasting meet in Replace, which saves
 * the undo state before it touches the text; SetText and Undo write the text themselves. Two
 * marks, typingRun_ and lastTyped_, describe the latest typing, and edits or caret moves of
 * another kind reset them.
 */
#include "platform/ui/textedit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/basic/cp1252.h"
#include "platform/basic/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"

namespace platform::ui {

int TextEditModel::Length() const { return static_cast<int>(Utf8Length(text_)); }

bool TextEditModel::SetText(std::string text) {
  const bool changed = text != text_;
  text_ = std::move(text);
  selStart_ = selLength_ = anchor_ = 0;
  canUndo_ = false;
  typingRun_ = false;
  lastTyped_ = -1;
  return changed;
}

void TextEditModel::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, Length());
  selLength_ = 0;
  anchor_ = selStart_;
  typingRun_ = false;
  lastTyped_ = -1;
}

void TextEditModel::SetSelLength(int length) {
  // Keeps the end of the selection inside the text: with 5 characters and the start at 3, a length
  // of 10 becomes 2.
  selLength_ = std::clamp(length, 0, Length() - selStart_);
  typingRun_ = false;
  lastTyped_ = -1;
}

std::string TextEditModel::SelText() const {
  const int selEnd = selStart_ + selLength_;
  std::size_t b = Utf8Offset(text_, static_cast<std::size_t>(selStart_));
  std::size_t e = Utf8Offset(text_, static_cast<std::size_t>(selEnd));
  return text_.substr(b, e - b);
}

// Must run before the text changes. Typing "abc" saves once, before the "a", so one undo removes
// all three; a call with typing false saves afresh and ends the run.
void TextEditModel::Snapshot(bool typing) {
  if (typing && typingRun_) return;  // a run of typing undoes as one
  undoText_ = text_;
  undoSelStart_ = selStart_;
  canUndo_ = true;
  typingRun_ = typing;
}

bool TextEditModel::Replace(int start, int length, std::string_view utf8, bool typing) {
  const int end = start + length;
  std::size_t b = Utf8Offset(text_, static_cast<std::size_t>(start));
  std::size_t e = Utf8Offset(text_, static_cast<std::size_t>(end));
  // Replacing a piece by the same text still moves the caret behind it, but saves no undo state
  // and returns false, so the earlier undo survives and no Change is raised.
  if (e - b == utf8.size() && text_.compare(b, e - b, utf8) == 0) {
    selStart_ = start + static_cast<int>(Utf8Length(utf8));
    selLength_ = 0;
    anchor_ = selStart_;
    return false;
  }
  Snapshot(typing);
  text_.replace(b, e - b, utf8);
  selStart_ = start + static_cast<int>(Utf8Length(utf8));
  selLength_ = 0;
  anchor_ = selStart_;
  return true;
}

bool TextEditModel::SetSelText(std::string_view utf8) {
  typingRun_ = false;
  lastTyped_ = -1;
  return Replace(selStart_, selLength_, utf8, false);
}

bool TextEditModel::TypeChar(int keyAscii) {
  std::string ch;
  AppendUtf8(ch, Cp1252ToCodePoint(static_cast<unsigned char>(keyAscii)));
  // The selection is about to go, so it does not count: at a limit of 5 with 5 characters, 2 of
  // them selected, 5 - 2 + 1 = 4 fits. Without a selection, 6 is refused, and lastTyped_ stays as
  // it was, which CutOrRemoveTyped relies on after a refused key.
  if (maxLength_ > 0 && Length() - selLength_ + 1 > maxLength_) return false;
  // Replace moves selStart_ behind the new character, so its index is taken first.
  const int at = selStart_;
  const bool changed = Replace(selStart_, selLength_, ch, true);
  lastTyped_ = at;
  return changed;
}

bool TextEditModel::TypeText(std::string_view utf8) {
  const int n = static_cast<int>(Utf8Length(utf8));
  // The text goes in whole or not at all. A CR LF counts as two characters: with 9 present and a
  // limit of 10 it is refused.
  if (maxLength_ > 0 && Length() - selLength_ + n > maxLength_) return false;
  lastTyped_ = -1;
  return Replace(selStart_, selLength_, utf8, true);
}

bool TextEditModel::Backspace() {
  lastTyped_ = -1;
  if (selLength_ > 0) {
    typingRun_ = false;
    return Replace(selStart_, selLength_, "", false);
  }
  if (selStart_ == 0) return false;
  typingRun_ = false;
  // Deletions pass typing as false, so each one is an undo step of its own.
  return Replace(selStart_ - 1, 1, "", false);
}

bool TextEditModel::DeleteForward() {
  lastTyped_ = -1;
  typingRun_ = false;
  if (selLength_ > 0) return Replace(selStart_, selLength_, "", false);
  if (selStart_ >= Length()) return false;
  return Replace(selStart_, 1, "", false);
}

bool TextEditModel::CutOrRemoveTyped(ClipboardModel& clipboard) {
  if (selLength_ > 0) return Cut(clipboard);
  // The typed character is removed only while the caret still stands right behind it: typed at
  // index 2, the caret must be at 3. Clearing lastTyped_ below keeps a second Shift+Delete from
  // removing another character.
  if (lastTyped_ >= 0 && lastTyped_ + 1 == selStart_ && lastTyped_ < Length()) {
    const int at = lastTyped_;
    lastTyped_ = -1;
    typingRun_ = false;
    return Replace(at, 1, "", false);
  }
  return false;
}

bool TextEditModel::Cut(ClipboardModel& clipboard) {
  // Leaving before SetText keeps the clipboard's content when nothing is selected.
  if (selLength_ == 0) return false;
  clipboard.SetText(SelText());
  typingRun_ = false;
  lastTyped_ = -1;
  return Replace(selStart_, selLength_, "", false);
}

void TextEditModel::Copy(ClipboardModel& clipboard) const {
  if (selLength_ > 0) clipboard.SetText(SelText());
}

bool TextEditModel::Paste(const ClipboardModel& clipboard) {
  std::string text = clipboard.GetText();
  if (maxLength_ > 0) {
    // Unlike typing, a paste that is too long is shortened. With a limit of 10, 8 characters and 3
    // selected, the room is 10 - (8 - 3) = 5, so a paste of 7 keeps its first 5. The cut is made
    // at a character's offset, so no UTF-8 sequence is split.
    const int room = maxLength_ - (Length() - selLength_);
    if (room <= 0) return false;
    if (static_cast<int>(Utf8Length(text)) > room) text.resize(Utf8Offset(text, static_cast<std::size_t>(room)));
  }
  typingRun_ = false;
  lastTyped_ = -1;
  return Replace(selStart_, selLength_, text, false);
}

bool TextEditModel::Undo() {
  if (!canUndo_) return false;
  // Text and caret both change places with the saved ones and canUndo_ stays set, which is what
  // lets the next call swap them back.
  std::string before = text_;
  const int beforeSel = selStart_;
  text_ = undoText_;
  undoText_ = std::move(before);
  selStart_ = std::clamp(undoSelStart_, 0, Length());
  undoSelStart_ = beforeSel;
  selLength_ = 0;
  anchor_ = selStart_;
  typingRun_ = false;
  lastTyped_ = -1;
  return text_ != undoText_;
}

void TextEditModel::MoveCaret(int keyCode, bool extend) {
  // The caret is the end of the selection opposite the anchor. With the anchor at 2 and 2 to 5
  // selected it is at 5, so Shift+Left leaves 2 to 4; with the anchor at the right end it is
  // selStart_.
  int caret = selLength_ > 0 && anchor_ == selStart_ ? selStart_ + selLength_ : selStart_;
  switch (keyCode) {
    case vbKeyLeft: caret = std::max(0, caret - 1); break;
    case vbKeyRight: caret = std::min(Length(), caret + 1); break;
    case vbKeyHome: caret = 0; break;
    case vbKeyEnd: caret = Length(); break;
    default: return;
  }
  typingRun_ = false;
  lastTyped_ = -1;
  if (!extend) {
    selStart_ = anchor_ = caret;
    selLength_ = 0;
    return;
  }
  // The caret may cross the anchor: from anchor 3 and caret 4, two Shift+Left give caret 2, hence
  // start 2 and length 1.
  selStart_ = std::min(anchor_, caret);
  selLength_ = std::abs(caret - anchor_);
}

}  // namespace platform::ui
