/*
 * Edits text against an input mask and wraps that model in a control with clipboard, keys and a
 * Change event. A mask is parsed into slots, either fixed literals or placeholders whose value is
 * 0 while empty; with no slots, the model works on plain_ instead. Both forms share a selection
 * counted in code points, and lastTyped_ remembers the last typed position for RemoveJustTyped.
 * Masked typing, pasting and non-matching assigned text all go through TypeInto. The control runs
 * each model change inside Edit, which compares the text before and after to decide on Change.
 */
#include "platform/ui/maskedit.h"

#include <algorithm>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/basic/utf8.h"
#include "platform/ui/application.h"

namespace platform::ui {

namespace {

constexpr int kErrInvalidProperty = 380;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetterChar(char32_t c) {
  // Besides ASCII letters this takes the Latin-1 range 0xC0 to 0xFF, leaving out the
  // multiplication sign (0xD7) and the division sign (0xF7).
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

}  // namespace

bool MaskedText::Accepts(SlotKind kind, char32_t ch) {
  if (ch < 0x20) return false;
  switch (kind) {
    case SlotKind::Literal: return false;
    case SlotKind::Digit:
    case SlotKind::OptDigit: return IsDigit(ch);
    case SlotKind::Letter: return IsLetterChar(ch);
    case SlotKind::AlphaNum:
    case SlotKind::OptAlphaNum: return IsDigit(ch) || IsLetterChar(ch);
    case SlotKind::Any:
    case SlotKind::OptAny: return true;
  }
  return false;
}

void MaskedText::SetMask(std::string_view mask) {
  if (mask.empty()) {
    // Must run before slots_ is cleared, since Text() renders from the slots. Prompt characters in
    // empty placeholders become ordinary text.
    if (!slots_.empty()) plain_ = Utf8ToCodePoints(Text());  // the text as it was shown stays
    slots_.clear();
    mask_.clear();
    lastTyped_ = -1;
    ClampSelection();
    return;
  }
  std::vector<Slot> slots;
  const std::u32string m = Utf8ToCodePoints(mask);
  for (std::size_t i = 0; i < m.size(); ++i) {
    const char32_t c = m[i];
    // Every character starts as a literal, and the cases below only change the kind, so unlisted
    // characters stay literals.
    Slot s{SlotKind::Literal, c, 0};
    switch (c) {
      case U'#': s.kind = SlotKind::Digit; break;
      case U'9': s.kind = SlotKind::OptDigit; break;
      case U'?': s.kind = SlotKind::Letter; break;
      case U'A': s.kind = SlotKind::AlphaNum; break;
      case U'a': s.kind = SlotKind::OptAlphaNum; break;
      case U'&': s.kind = SlotKind::Any; break;
      case U'C': s.kind = SlotKind::OptAny; break;
      case U'\\':
        // A backslash makes the next character a literal and takes no slot itself: "\A9" gives two
        // slots, a literal A and an optional digit. A backslash at the very end stands for itself.
        if (i + 1 < m.size()) s.literal = m[++i];
        break;
      default: break;
    }
    slots.push_back(s);
  }
  mask_ = std::string(mask);
  slots_ = std::move(slots);
  // A new mask starts with empty placeholders; the earlier text is not carried over.
  plain_.clear();
  selStart_ = 0;
  selLength_ = 0;
  lastTyped_ = -1;
}

std::string MaskedText::PromptChar() const {
  std::string s;
  AppendUtf8(s, prompt_);
  return s;
}

void MaskedText::SetPromptChar(std::string_view prompt) {
  const std::u32string p = Utf8ToCodePoints(prompt);
  // Exactly one code point is required, so an empty text is refused too. Slots store 0 and not the
  // prompt, so a new prompt shows up in every empty placeholder at once.
  if (p.size() != 1) throw RuntimeError(kErrInvalidProperty, "Invalid property value");
  prompt_ = p[0];
}

long MaskedText::Size() const {
  return slots_.empty() ? static_cast<long>(plain_.size()) : static_cast<long>(slots_.size());
}

std::string MaskedText::Text() const {
  if (slots_.empty()) return CodePointsToUtf8(plain_);
  std::u32string out;
  for (const Slot& s : slots_) {
    if (s.kind == SlotKind::Literal) out.push_back(s.literal);
    else out.push_back(s.value != 0 ? s.value : prompt_);
  }
  return CodePointsToUtf8(out);
}

std::string MaskedText::ClipText() const {
  if (slots_.empty()) return CodePointsToUtf8(plain_);
  std::u32string out;
  for (const Slot& s : slots_) {
    if (s.kind != SlotKind::Literal && s.value != 0) out.push_back(s.value);
  }
  return CodePointsToUtf8(out);
}

void MaskedText::SetText(std::string_view utf8) {
  lastTyped_ = -1;
  const std::u32string t = Utf8ToCodePoints(utf8);
  if (slots_.empty()) {
    plain_ = t;
    selStart_ = 0;
    selLength_ = 0;
    return;
  }
  // Works on a copy with all placeholders emptied and replaces slots_ only when the whole text has
  // been processed.
  std::vector<Slot> slots = slots_;
  for (Slot& s : slots) s.value = 0;
  // A text in the mask's own form is kept exactly.
  bool fits = t.size() == slots.size();
  for (std::size_t i = 0; fits && i < t.size(); ++i) {
    const Slot& s = slots[i];
    if (s.kind == SlotKind::Literal) fits = t[i] == s.literal;
    else fits = t[i] == prompt_ || Accepts(s.kind, t[i]);
  }
  if (fits) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      // A prompt character in the text means an empty placeholder, so its value stays 0. With mask
      // "##/##" and prompt "_", "12/3_" leaves the last slot empty.
      if (slots[i].kind != SlotKind::Literal && t[i] != prompt_) slots[i].value = t[i];
    }
  } else {
    long caret = 0;
    // Otherwise the text is entered as if typed, and characters that fit nowhere are dropped. With
    // mask "##/##", "1234" moves the caret to 1, 3, 4 and 5, giving "12/34".
    for (char32_t c : t) TypeInto(slots, caret, c);
  }
  slots_ = std::move(slots);
  selStart_ = 0;
  selLength_ = 0;
}

long MaskedText::MaxLength() const { return slots_.empty() ? maxLength_ : static_cast<long>(slots_.size()); }

void MaskedText::SetMaxLength(long length) {
  if (length < 0) throw RuntimeError(kErrInvalidProperty, "Invalid property value");
  maxLength_ = length;
}

std::string MaskedText::FormattedText() const {
  std::string text = Text();
  if (format_.empty()) return text;
  // Blank text is answered before parsing, so it shows as empty and is not formatted as a number.
  if (vb::Trim(text).empty()) return std::string();
  double n = 0;
  try {
    if (!vb::TryParseNumber(text, n)) return text;
    return vb::Format(n, format_);
  } catch (const RuntimeError&) {
    return text;  // beyond the Double range: shown as it stands
  }
}

void MaskedText::ClampSelection() {
  lastTyped_ = -1;
  // The start must be clamped first, because the room for the length depends on it and std::clamp
  // needs an upper bound that is not below the lower one.
  selStart_ = std::clamp(selStart_, 0L, Size());
  selLength_ = std::clamp(selLength_, 0L, Size() - selStart_);
}

void MaskedText::SetSelStart(long start) {
  selStart_ = start;
  selLength_ = 0;
  ClampSelection();
}

void MaskedText::SetSelLength(long length) {
  selLength_ = length;
  ClampSelection();
}

std::string MaskedText::SelText() const {
  const std::u32string t = Utf8ToCodePoints(Text());
  // Cuts by code points, as the selection is counted, and not by UTF-8 bytes. substr throws if the
  // start lies past the end, so selStart_ must stay within Size().
  return CodePointsToUtf8(std::u32string_view(t).substr(static_cast<std::size_t>(selStart_),
                                                        static_cast<std::size_t>(selLength_)));
}

void MaskedText::ClearRange(std::vector<Slot>& slots, long start, long length) const {
  for (long i = start; i < start + length && i < static_cast<long>(slots.size()); ++i) {
    slots[static_cast<std::size_t>(i)].value = 0;
  }
}

// Enters one character at or after `caret`. A literal of the mask typed where the caret stands on
// (or has just passed) it is taken without a change; one typed before a later equal literal moves
// the caret past that literal.
bool MaskedText::TypeInto(std::vector<Slot>& slots, long& caret, char32_t ch) const {
  const long n = static_cast<long>(slots.size());
  long p = caret;
  // Literals are tested before the placeholder behind them, so a matching literal wins over
  // filling a slot. With "##/##" and the caret at 2, "/" just moves it to 3.
  while (p < n && slots[static_cast<std::size_t>(p)].kind == SlotKind::Literal) {
    if (slots[static_cast<std::size_t>(p)].literal == ch) {
      caret = p + 1;
      return true;
    }
    ++p;
  }
  if (p < n && Accepts(slots[static_cast<std::size_t>(p)].kind, ch)) {
    slots[static_cast<std::size_t>(p)].value = ch;
    // Skips the literals that follow, so with "##/##" the second digit leaves the caret at 3, past
    // the slash.
    caret = p + 1;
    while (caret < n && slots[static_cast<std::size_t>(caret)].kind == SlotKind::Literal) ++caret;
    return true;
  }
  // Covers a separator typed after the caret was moved over it automatically: "12" then "/" leaves
  // the caret at 3 and changes nothing.
  for (long q = caret - 1; q >= 0 && slots[static_cast<std::size_t>(q)].kind == SlotKind::Literal; --q) {
    if (slots[static_cast<std::size_t>(q)].literal == ch) return true;  // a literal the caret has just passed
  }
  // Lets a separator end a group early. With "##/##", "1" then "/" jumps from 1 to 3 and leaves
  // the second slot as it was.
  for (long q = p; q < n; ++q) {
    const Slot& s = slots[static_cast<std::size_t>(q)];
    if (s.kind == SlotKind::Literal && s.literal == ch) {
      caret = q + 1;
      return true;
    }
  }
  return false;
}

bool MaskedText::TypeChar(char32_t ch) {
  lastTyped_ = -1;
  if (slots_.empty()) {
    if (ch < 0x20) return false;
    // The selection is replaced, so its length is taken off first: 5 characters with 2 selected
    // become 4. A maxLength_ of 0 means no limit.
    const long newLength = static_cast<long>(plain_.size()) - selLength_ + 1;
    if (maxLength_ > 0 && newLength > maxLength_) return false;
    plain_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), 1, ch);
    lastTyped_ = selStart_;
    selStart_ += 1;
    selLength_ = 0;
    return true;
  }
  // Clearing the selection and typing happen on a copy, so a rejected character leaves the
  // selected text in place.
  std::vector<Slot> slots = slots_;
  ClearRange(slots, selStart_, selLength_);
  long caret = selStart_;
  if (!TypeInto(slots, caret, ch)) return false;
  // The placeholder filled, if any: the last non-literal before the caret that changed.
  for (long q = caret - 1; q >= selStart_; --q) {
    const Slot& s = slots[static_cast<std::size_t>(q)];
    if (s.kind != SlotKind::Literal) {
      // If only a literal was taken, the placeholder found normally holds another value, and
      // lastTyped_ stays -1.
      if (s.value == ch) lastTyped_ = q;
      break;
    }
  }
  slots_ = std::move(slots);
  selStart_ = caret;
  selLength_ = 0;
  return true;
}

bool MaskedText::RemoveJustTyped() {
  const long at = lastTyped_;
  // Reset before the checks, so one typed character can be taken back only once.
  lastTyped_ = -1;
  if (at < 0 || at >= selStart_ || selLength_ != 0) return false;
  if (slots_.empty()) {
    if (at + 1 != selStart_ || at >= static_cast<long>(plain_.size())) return false;
    plain_.erase(static_cast<std::size_t>(at), 1);
    selStart_ = at;
    return true;
  }
  // Only literals that TypeInto skipped may lie between the typed slot and the caret. After "12"
  // in "##/##", at is 1 and the caret 3; the slot is emptied and the caret returns to 1.
  for (long q = at + 1; q < selStart_; ++q) {
    if (slots_[static_cast<std::size_t>(q)].kind != SlotKind::Literal) return false;
  }
  slots_[static_cast<std::size_t>(at)].value = 0;
  selStart_ = at;
  return true;
}

void MaskedText::MoveCaret(int keyCode) {
  long p = selStart_;
  switch (keyCode) {
    // With a selection, Left and Right collapse it to its start or end and move no further.
    // SetSelStart clamps the result, so Left at 0 stays there.
    case 37: p = selLength_ > 0 ? selStart_ : selStart_ - 1; break;               // Left
    case 39: p = selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1; break;  // Right
    case 36: p = 0; break;                                                        // Home
    case 35: p = Size(); break;                                                   // End
    default: return;
  }
  SetSelStart(p);
}

bool MaskedText::Backspace() {
  lastTyped_ = -1;
  if (selLength_ > 0) {
    if (slots_.empty()) plain_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    else ClearRange(slots_, selStart_, selLength_);
    selLength_ = 0;
    return true;
  }
  if (slots_.empty()) {
    if (selStart_ == 0) return false;
    plain_.erase(static_cast<std::size_t>(selStart_ - 1), 1);
    --selStart_;
    return true;
  }
  // Literals are stepped over and never removed, and later values keep their slots. With "12/34"
  // and the caret at 3, the 2 is emptied and the caret goes to 1.
  long p = selStart_ - 1;
  while (p >= 0 && slots_[static_cast<std::size_t>(p)].kind == SlotKind::Literal) --p;
  if (p < 0) return false;
  slots_[static_cast<std::size_t>(p)].value = 0;
  selStart_ = p;
  return true;
}

bool MaskedText::DeleteForward() {
  lastTyped_ = -1;
  if (selLength_ > 0) return Backspace();
  if (slots_.empty()) {
    if (selStart_ >= static_cast<long>(plain_.size())) return false;
    plain_.erase(static_cast<std::size_t>(selStart_), 1);
    return true;
  }
  // Empties the next placeholder while the caret stays where it is, even when literals lie
  // between.
  long p = selStart_;
  const long n = static_cast<long>(slots_.size());
  while (p < n && slots_[static_cast<std::size_t>(p)].kind == SlotKind::Literal) ++p;
  if (p >= n) return false;
  slots_[static_cast<std::size_t>(p)].value = 0;
  return true;
}

void MaskedText::SetSelText(std::string_view utf8) {
  lastTyped_ = -1;
  const std::u32string t = Utf8ToCodePoints(utf8);
  if (slots_.empty()) {
    plain_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), t);
    selStart_ += static_cast<long>(t.size());
    selLength_ = 0;
    return;
  }
  ClearRange(slots_, selStart_, selLength_);
  long caret = selStart_;
  // Characters that find no place are dropped and the rest are still entered.
  for (char32_t c : t) TypeInto(slots_, caret, c);
  selStart_ = caret;
  selLength_ = 0;
}

// ---- MaskEdBox ---------------------------------------------------------------------------------

MaskEdBox::MaskEdBox(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  Control::SetBackColor(0x80000005);  // window background
  SetForeColor(0x80000008);
}

template <class F>
void MaskEdBox::Edit(F&& step) {
  // Comparing whole texts means a step that only moves the caret, or is refused, raises no Change,
  // and the model's return values need no check. Change comes after the step, so a handler sees
  // the finished state.
  const std::string before = model_.Text();
  step();
  if (model_.Text() != before) Change();
}

void MaskEdBox::SetMask(std::string_view mask) {
  Edit([&] { model_.SetMask(mask); });
}

void MaskEdBox::SetPromptChar(std::string_view prompt) {
  Edit([&] { model_.SetPromptChar(prompt); });
}

void MaskEdBox::SetText(std::string_view text) {
  Edit([&] { model_.SetText(text); });
}

void MaskEdBox::SetSelText(std::string_view text) {
  Edit([&] { model_.SetSelText(text); });
}

void MaskEdBox::Copy() {
  // With nothing selected the clipboard keeps its content.
  if (model_.SelLength() > 0) App().Clipboard().SetText(model_.SelText());
}

void MaskEdBox::Paste() {
  const std::string clip = App().Clipboard().GetText();
  Edit([&] {
    if (model_.HasMask()) {
      model_.SetSelText(clip);
      return;
    }
    // Typing limits a box without a mask: the pasted text is cut to the room left.
    const long used = static_cast<long>(Utf8Length(model_.Text())) - model_.SelLength();
    // The selection is replaced, so it counts as free room: with a limit of 10, 8 characters and 3
    // of them selected, 5 more fit.
    const long room = model_.MaxLength() > 0 ? model_.MaxLength() - used : static_cast<long>(Utf8Length(clip));
    if (room <= 0) return;
    // The room is a number of characters while substr cuts bytes, so Utf8Offset converts it and no
    // multi-byte character is split.
    model_.SetSelText(clip.substr(0, Utf8Offset(clip, static_cast<std::size_t>(room))));
  });
}

void MaskEdBox::Cut() {
  // Needed because Backspace without a selection would delete the character before the caret. Copy
  // has to precede it, since Backspace drops the selection.
  if (model_.SelLength() == 0) return;
  Copy();
  Edit([&] { model_.Backspace(); });
}

void MaskEdBox::ApplyChar(int keyAscii) {
  switch (keyAscii) {
    case 3: Copy(); return;
    case 22: Paste(); return;
    case 24: Cut(); return;
    case 8: Edit([&] { model_.Backspace(); }); return;
    default: break;
  }
  if (keyAscii < 32 || keyAscii == 127) return;
  // The key arrives as a Windows-1252 byte, while the model works in code points.
  Edit([&] { model_.TypeChar(Cp1252ToCodePoint(static_cast<unsigned char>(keyAscii))); });
}

void MaskEdBox::ApplyKeyDown(int keyCode, int shift) {
  const bool shifted = (shift & vbShiftMask) != 0;
  const bool ctrl = (shift & vbCtrlMask) != 0;
  switch (keyCode) {
    case vbKeyDelete:
      if (shifted) {
        if (model_.SelLength() > 0) Cut();
        else Edit([&] { model_.RemoveJustTyped(); });
      } else if (!ctrl) {
        Edit([&] { model_.DeleteForward(); });
      }
      return;
    case vbKeyInsert:
      if (ctrl) Copy();
      else if (shifted) Paste();
      return;
    case vbKeyLeft:
    case vbKeyRight:
    case vbKeyHome:
    case vbKeyEnd: model_.MoveCaret(keyCode); return;
    default: return;
  }
}

bool MaskEdBox::SelectAllByKey() {
  // The start must be set first, because SetSelStart resets the length to 0.
  model_.SetSelStart(0);
  model_.SetSelLength(static_cast<long>(Utf8Length(model_.Text())));
  return true;
}

// While focused, the raw text with its prompts is shown for editing; the number format is applied
// only without focus.
std::string MaskEdBox::DisplayText() const { return HasFocus() ? model_.Text() : model_.FormattedText(); }

}  // namespace platform::ui
