#pragma once
// RichTextBox: the control around the rich-text document (richtext_model.h), with RTF
// (richtext_rtf.h) and the page layout of printing (richtext_layout.h).
//
// Change is raised on every change of the contents, by the user or by code: every write of Text,
// TextRTF or SelText, a Sel* attribute of a non-empty selection, a paragraph attribute, typing,
// cutting, pasting, undo. Setting a Sel*
// attribute of an empty selection only prepares the next insertion and raises nothing. A Locked box
// takes the focus and copies, but refuses every user edit; code still changes it.
//
// The caret moves as in every editor: Left and Right by character (with Ctrl by word), Up and
// Down by line keeping the column, Home and End to the line's ends (with Ctrl to the text's),
// Page Up and Page Down by the box's height; Shift extends the selection from its anchor. The
// mouse places the caret, drags a selection, selects a word by a double click and extends by a
// Shift click. SelChange is raised when the user's keys or mouse move the caret or selection.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace platform::ui {

// Twips between a rich-text box's edge and its text on each side: its border and the text's margin.
inline constexpr double kRichTextInset = 75;

class RichTextBox : public Control {
 public:
  RichTextBox(ParentRef parent, std::string name, int index = -1);
  std::string Kind() const override { return "RichTextBox"; }

  // Plain text, paragraphs joined by CR LF. Setting it drops all formatting: the text takes the
  // box's Font.
  std::string Text() const { return doc_.Text(); }
  void SetText(std::string_view text);
  // The contents as RTF; setting a text that is not RTF sets it as plain text.
  std::string TextRTF() const { return DocumentRtf(doc_); }
  void SetTextRTF(std::string_view rtf);
  // The default value is TextRTF, so that a stored value keeps the formatting.
  platform::Value DefaultValue() const override { return platform::Value(TextRTF()); }
  void SetDefaultValue(const platform::Value& value) override { SetTextRTF(value.ToText()); }

  bool Locked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }

  long SelStart() const { return doc_.SelStart(); }
  void SetSelStart(long start) { doc_.SetSelStart(start); }
  long SelLength() const { return doc_.SelLength(); }
  void SetSelLength(long length) { doc_.SetSelLength(length); }
  std::string SelText() const { return doc_.SelText(); }
  void SetSelText(std::string_view text);
  // Adds text at the end (see RichTextDocument::Append); raises Change.
  void AppendText(std::string_view text);

  // Attributes of the selection: empty (std::nullopt) when the selection mixes values.
  std::optional<bool> SelBold() const { return doc_.SelBold(); }
  std::optional<bool> SelItalic() const { return doc_.SelItalic(); }
  std::optional<bool> SelUnderline() const { return doc_.SelUnderline(); }
  std::optional<bool> SelStrikeThru() const { return doc_.SelStrikeThru(); }
  std::optional<long> SelColor() const { return doc_.SelColor(); }
  std::optional<std::string> SelFontName() const { return doc_.SelFontName(); }
  std::optional<double> SelFontSize() const { return doc_.SelFontSize(); }
  std::optional<int> SelAlignment() const { return doc_.SelAlignment(); }
  std::optional<bool> SelBullet() const { return doc_.SelBullet(); }
  std::optional<long> SelIndent() const { return doc_.SelIndent(); }
  void SetSelBold(bool on);
  void SetSelItalic(bool on);
  void SetSelUnderline(bool on);
  void SetSelStrikeThru(bool on);
  void SetSelColor(long color);
  void SetSelFontName(const std::string& name);
  void SetSelFontSize(double points);
  void SetSelAlignment(int alignment);
  void SetSelBullet(bool on);
  void SetSelIndent(long twips);

  // Searches the text (rtfMatchCase, rtfWholeWord, rtfNoHighlight); the index or -1.
  long Find(std::string_view what, long start = 0, long end = -1, int options = 0);

  // The box's own undo (Ctrl+Z, or the edit message of the same name): the contents before the
  // last edit. Locked refuses it.
  void Undo();
  bool CanUndo() const { return doc_.CanUndo(); }
  // Clipboard operations (plain text).
  void Copy();
  void Cut();
  void Paste();

  // The user's mouse over the character index under it (the view finds the index where it shows
  // the text): a press puts the caret there, or with `extend` (Shift) extends the selection to it;
  // a drag with the button held selects from the press to the index; a double click selects the
  // word there. A press takes the focus first; nothing happens when the mouse cannot reach the box.
  void UserPressAt(long index, bool extend);
  void UserDragTo(long index);
  void UserSelectWordAt(long index);
  // The width (twips) the box breaks its lines at: the printer's line width when the box is fitted
  // to a printer, else its inner width. The page Page Up and Page Down move by: its inner height.
  double LayoutWidth() const;
  double PageHeight() const;

  // The user moved the caret or the selection.
  Event<> SelChange;

  // The line width of the printer the box is laid out for (twips; 0: none set).
  double TargetLineWidth() const { return targetLineWidth_; }
  void SetTargetLineWidth(double twips) { targetLineWidth_ = twips; }
  // Lays out the text from `start` in a `width` x `height` area (twips) by the font metrics and
  // returns the first index that did not fit (Len(Text) when the rest fitted): one printed page.
  long FormatRange(double width, double height, long start) const;
  // The same page with its lines, for drawing it.
  RichLayoutPage LayoutRange(double width, double height, long start) const;

  const RichTextDocument& Document() const { return doc_; }

  std::string DisplayText() const override { return Text(); }

 protected:
  void ApplyChar(int keyAscii) override;
  void ApplyKeyDown(int keyCode, int shift) override;

 private:
  // Runs a change of the contents and raises Change.
  template <class F>
  void Edit(F&& step);
  void SyncDefaultFormat();
  // The caret keys: arrows, Home, End, Page Up, Page Down. False for other keys.
  bool MoveCaret(int keyCode, int shift);
  // Where a key sends the caret from `caret`.
  long CaretTarget(int keyCode, bool ctrl, long caret);
  // Runs a move of the user's caret and raises SelChange when the selection changed.
  template <class F>
  void MoveSelection(F&& step);

  RichTextDocument doc_;
  bool locked_ = false;
  double targetLineWidth_ = 0;
  // The column Up, Down, Page Up and Page Down keep (twips), while the caret stays where the last
  // of them left it (goalAt_).
  double goalX_ = 0;
  long goalAt_ = -1;
};

}  // namespace platform::ui
