#pragma once
// RichTextBox: the control around the rich-text document (richtext_model.h), with RTF
// (richtext_rtf.h) and the page layout of printing (richtext_layout.h).
//
// Change is raised on every change of the contents, by the user or by code: every write of Text,
// TextRTF or SelText, a Sel* attribute of a non-empty selection, a paragraph attribute, typing,
// cutting, pasting, undo. Setting a Sel*
// attribute of an empty selection only prepares the next insertion and raises nothing. A Locked box
// takes the focus and copies, but refuses every user edit; code still changes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace platform::ui {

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

  RichTextDocument doc_;
  bool locked_ = false;
  double targetLineWidth_ = 0;
};

}  // namespace platform::ui
