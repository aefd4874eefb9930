#pragma once
// TextBox: Text, MaxLength, Locked, MultiLine, ScrollBars, Alignment, SelStart, SelLength,
// SelText. Change on every change of Text, by code or the user.
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/textedit.h"

namespace platform::ui {

// ScrollBars.
inline constexpr int vbSBNone = 0;
inline constexpr int vbHorizontal = 1;
inline constexpr int vbVertical = 2;
inline constexpr int vbBoth = 3;

class TextBox : public Control {
 public:
  TextBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "TextBox"; }

  const std::string& Text() const { return edit_.Text(); }
  // Raises Change when the text differs. MaxLength does not limit code.
  void SetText(std::string text);
  // The default value is Text.
  platform::Value DefaultValue() const override { return platform::Value(Text()); }
  void SetDefaultValue(const platform::Value& value) override { SetText(value.ToText()); }

  int MaxLength() const { return edit_.MaxLength(); }
  void SetMaxLength(int length) { edit_.SetMaxLength(length); }
  // A locked box takes the focus but refuses typing, deleting, cutting, pasting and undo.
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on) { multiLine_ = on; }
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int bars) { scrollBars_ = bars; }
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment) { alignment_ = alignment; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style) { borderStyle_ = style; }
  // Shown in place of each character (empty: the text itself).
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(std::string c) { passwordChar_ = std::move(c); }

  int SelStart() const { return edit_.SelStart(); }
  void SetSelStart(int start) { edit_.SetSelStart(start); }
  int SelLength() const { return edit_.SelLength(); }
  void SetSelLength(int length) { edit_.SetSelLength(length); }
  std::string SelText() const { return edit_.SelText(); }
  // Replaces the selection; Change when the text changes.
  void SetSelText(const std::string& text);

  // The edit operations of the Edit menu and the clipboard keys (Locked refuses all but Copy).
  void Undo();
  void Cut();
  void Copy();
  void Paste();

  std::string DisplayText() const override;

 protected:
  void ApplyChar(int keyAscii) override;
  void ApplyKeyDown(int keyCode, int shift) override;
  bool SelectAllByKey() override;
  // Runs an edit and raises Change when it changed the text.
  template <class F>
  void Edit(F&& step) {
    if (step()) Change();
  }

 private:
  TextEditModel edit_;
  bool locked_ = false;
  bool multiLine_ = false;
  int scrollBars_ = vbSBNone;
  int alignment_ = vbLeftJustify;
  int borderStyle_ = 1;
  std::string passwordChar_;
};

}  // namespace platform::ui
