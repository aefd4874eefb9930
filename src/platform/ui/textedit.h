#pragma once
// The editing model of a single text field: text, caret and selection counted in characters,
// a length limit for typing, one-level undo as an edit control keeps it, and the clipboard
// operations. Text boxes and the edit field of combo boxes use it. Every editing call returns
// whether the text changed, so that the control raises Change.
#include <string>
#include <string_view>

namespace platform::ui {

class ClipboardModel;

class TextEditModel {
 public:
  const std::string& Text() const { return text_; }
  int Length() const;  // characters
  // A write by code: the caret goes to the start, the undo is forgotten. True when it changed.
  bool SetText(std::string text);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  // Clamped to the text; moving the caret ends a typing run.
  void SetSelStart(int start);
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection by code (SelText = ...); the caret follows the inserted text.
  bool SetSelText(std::string_view utf8);

  // 0: no limit. Limits typing and pasting only, never code.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

  // Typing one character (a Windows-1252 code >= 32): replaces the selection; refused when the
  // limit is reached.
  bool TypeChar(int keyAscii);
  // Typing a text (line breaks of a multi-line box).
  bool TypeText(std::string_view utf8);
  bool Backspace();
  bool DeleteForward();
  // Shift+Delete: cuts the selection; without a selection, removes the character just typed
  // (what a key filter's "+{DELETE}" does after a refused key).
  bool CutOrRemoveTyped(ClipboardModel& clipboard);
  bool Cut(ClipboardModel& clipboard);
  void Copy(ClipboardModel& clipboard) const;
  bool Paste(const ClipboardModel& clipboard);
  // Swaps the text with the one before the last edit (a second undo redoes).
  bool Undo();
  bool CanUndo() const { return canUndo_; }
  // Caret keys: Left, Right, Home, End (with Shift extending the selection).
  void MoveCaret(int keyCode, bool extend);

 private:
  bool Replace(int start, int length, std::string_view utf8, bool typing);
  void Snapshot(bool typing);

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int anchor_ = 0;
  int maxLength_ = 0;
  bool canUndo_ = false;
  std::string undoText_;
  int undoSelStart_ = 0;
  bool typingRun_ = false;
  int lastTyped_ = -1;  // index of the character just typed, -1 when none
};

}  // namespace platform::ui
