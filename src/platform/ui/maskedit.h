#pragma once
// The masked edit box: an input mask ("##/##/####", "(###) ###-####", "#####", "###" or none), the
// prompt character, the text with prompts and literals, the clip text without them, a display
// Format with its FormattedText, and MaxLength for a box without a mask.
//
// Mask characters: "#" a digit, "9" an optional digit, "?" a letter, "A" a letter or digit, "a" an
// optional letter or digit, "&" and "C" any character, "\" makes the next character a literal; any
// other character is a literal shown as it stands. Typing overwrites the placeholder at or after
// the caret; a character the placeholder refuses changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class MaskedText {
 public:
  const std::string& Mask() const { return mask_; }
  // A new mask: the text becomes the empty pattern ("__/__/____"). Removing the mask keeps the
  // text as it was shown.
  void SetMask(std::string_view mask);
  bool HasMask() const { return !slots_.empty(); }

  // One character; RuntimeError 380 for any other length.
  std::string PromptChar() const;
  void SetPromptChar(std::string_view prompt);

  // With a mask: prompts and literals included ("12/__/2024"). A text that fits the mask is kept
  // exactly; any other text is entered into the empty pattern character by character as typing
  // would ("12312024" gives "12/31/2024", "" gives "__/__/____"). Without a mask: the text as set
  // (MaxLength limits typing only).
  std::string Text() const;
  void SetText(std::string_view utf8);
  // The entered characters only (no prompts, no literals); "" for an empty date.
  std::string ClipText() const;

  // The maximum number of characters typed into a box without a mask (0: no limit). With a mask
  // it is the mask's length.
  long MaxLength() const;
  void SetMaxLength(long length);

  // The display format ("#,##0", "$#,##0", "$#,##0.00;($#,##0.00)") and the text in it: a numeric
  // text formatted, an empty text empty, any other text as it stands.
  const std::string& Format() const { return format_; }
  void SetFormat(std::string format) { format_ = std::move(format); }
  std::string FormattedText() const;

  // Selection, in characters of Text.
  long SelStart() const { return selStart_; }
  void SetSelStart(long start);  // SelLength becomes 0
  long SelLength() const { return selLength_; }
  void SetSelLength(long length);
  std::string SelText() const;
  // Replaces the selection. With a mask the characters are entered as typed from the selection's
  // start: literals in the new text pass over the mask's literals, refused characters are dropped.
  void SetSelText(std::string_view utf8);

  // Typing; each returns false when the key was refused (the text is then unchanged).
  bool TypeChar(char32_t ch);
  bool Backspace();
  bool DeleteForward();
  // Takes back the character just typed when the caret still stands right after it (what a key
  // filter's Shift+Delete does after a key it does not want). False when there is none.
  bool RemoveJustTyped();
  // Caret keys: Left, Right, Home, End (vbKey codes).
  void MoveCaret(int keyCode);

 private:
  enum class SlotKind { Literal, Digit, OptDigit, Letter, AlphaNum, OptAlphaNum, Any, OptAny };
  struct Slot {
    SlotKind kind;
    char32_t literal = 0;  // the literal's character
    char32_t value = 0;    // an entered character; 0 when empty (the prompt shows)
  };
  static bool Accepts(SlotKind kind, char32_t ch);
  long Size() const;
  bool TypeInto(std::vector<Slot>& slots, long& caret, char32_t ch) const;
  void ClearRange(std::vector<Slot>& slots, long start, long length) const;
  void ClampSelection();

  std::string mask_;
  std::vector<Slot> slots_;
  char32_t prompt_ = U'_';
  std::u32string plain_;  // the text without a mask
  long maxLength_ = 64;
  std::string format_;
  long selStart_ = 0;
  long selLength_ = 0;
  long lastTyped_ = -1;  // index of the character just typed; -1 when none
};

// MaskEdBox: the control around MaskedText. Code that changes Text (also through Mask, SelText or
// PromptChar) raises Change when the text differs; so does typing. A key the mask refuses changes
// nothing and raises no Change.
class MaskEdBox : public Control {
 public:
  MaskEdBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "MaskEdBox"; }

  const std::string& Mask() const { return model_.Mask(); }
  void SetMask(std::string_view mask);
  std::string PromptChar() const { return model_.PromptChar(); }
  void SetPromptChar(std::string_view prompt);
  std::string Text() const { return model_.Text(); }
  void SetText(std::string_view text);
  // The default value is Text, prompts and literals included.
  platform::Value DefaultValue() const override { return platform::Value(Text()); }
  void SetDefaultValue(const platform::Value& value) override { SetText(value.ToText()); }
  std::string ClipText() const { return model_.ClipText(); }
  const std::string& Format() const { return model_.Format(); }
  void SetFormat(std::string format) { model_.SetFormat(std::move(format)); }
  std::string FormattedText() const { return model_.FormattedText(); }
  long MaxLength() const { return model_.MaxLength(); }
  void SetMaxLength(long length) { model_.SetMaxLength(length); }

  long SelStart() const { return model_.SelStart(); }
  void SetSelStart(long start) { model_.SetSelStart(start); }
  long SelLength() const { return model_.SelLength(); }
  void SetSelLength(long length) { model_.SetSelLength(length); }
  std::string SelText() const { return model_.SelText(); }
  void SetSelText(std::string_view text);

  // Clipboard operations of the focused box (Ctrl+C, Ctrl+V, Ctrl+X and their Insert/Delete keys).
  void Copy();
  void Paste();
  void Cut();

  // The formatted text while the box does not have the focus (as the box shows it), else the text.
  std::string DisplayText() const override;

 protected:
  void ApplyChar(int keyAscii) override;
  void ApplyKeyDown(int keyCode, int shift) override;
  bool SelectAllByKey() override;

 private:
  template <class F>
  void Edit(F&& step);

  MaskedText model_;
};

}  // namespace platform::ui
