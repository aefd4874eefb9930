#pragma once
// The rich-text document behind a RichTextBox: characters with their character formats, split into
// paragraphs with their paragraph formats, a selection, and snapshot undo.
//
// One character index space serves SelStart, SelLength, the length of Text and the layout calls: a
// paragraph break is the two characters CR LF, every other character (code point) counts one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ui {

// SelAlignment values.
inline constexpr int rtfLeft = 0;
inline constexpr int rtfRight = 1;
inline constexpr int rtfCenter = 2;

// Find options (added together).
inline constexpr int rtfWholeWord = 2;
inline constexpr int rtfMatchCase = 4;
inline constexpr int rtfNoHighlight = 8;

struct CharFormat {
  std::string fontName = "MS Sans Serif";
  double fontSize = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  long color = 0;  // &HBBGGRR
  bool operator==(const CharFormat&) const = default;
};

struct ParaFormat {
  int alignment = rtfLeft;
  bool bullet = false;
  long leftIndent = 0;   // twips, from the left edge
  long firstIndent = 0;  // twips, of the first line relative to leftIndent (negative: hanging)
  long rightIndent = 0;  // twips, from the right edge
  bool operator==(const ParaFormat&) const = default;
};

// A document as paragraphs of runs: what the RTF reader produces and the writer consumes.
// Run texts are UTF-8 and hold no paragraph breaks.
struct RichRun {
  std::string text;
  CharFormat format;
  bool operator==(const RichRun&) const = default;
};
struct RichParagraph {
  ParaFormat format;
  std::vector<RichRun> runs;
  // The format of the paragraph's break (and of an empty paragraph's insertion point).
  CharFormat markFormat;
};
struct RichContent {
  std::vector<RichParagraph> paragraphs;  // at least one after a read
};

class RichTextDocument {
 public:
  RichTextDocument();

  // --- whole text
  // The plain text, paragraphs joined by CR LF.
  std::string Text() const;
  // Replaces everything by plain text in the default format, every paragraph in the format of the
  // last paragraph (a centred box stays centred); CR LF, a lone CR and a lone LF all become
  // paragraph breaks. The selection goes to 0 and the undo history is cleared.
  void SetText(std::string_view utf8);
  // Number of characters of Text.
  long Length() const { return static_cast<long>(chars_.size()); }

  // The document as paragraphs of runs, and back (the undo history is cleared).
  RichContent Content() const;
  void SetContent(const RichContent& content);

  // The format of text set through SetText (the box's Font).
  const CharFormat& DefaultFormat() const { return defaultFormat_; }
  void SetDefaultFormat(const CharFormat& format);

  // --- selection (clamped to the text; a position inside a CR LF pair moves before it)
  long SelStart() const { return selStart_; }
  void SetSelStart(long start);  // SelLength becomes 0
  long SelLength() const { return selLength_; }
  void SetSelLength(long length);
  std::string SelText() const;
  // The end of the selection where the caret stands, and the other end (the anchor). Code that sets
  // SelStart or SelLength leaves the caret at the end; Select may put it at either.
  long Caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
  long Anchor() const { return caretAtStart_ ? selStart_ + selLength_ : selStart_; }
  // Selects from `anchor` to `caret`, in either order, the caret at `caret` (clamped as above).
  void Select(long anchor, long caret);
  // Replaces the selection; the new text takes the insertion format (empty selection) or the
  // format of the first replaced character. The caret ends after the new text.
  void SetSelText(std::string_view utf8);
  // Adds text at the end in the format of the last character, leaving the selection where it is.
  // It costs only the text added (a log grows line by line); the undo history is cleared, since
  // its snapshots would cost the whole text each time.
  void Append(std::string_view utf8);

  // Character attributes of the selection; empty (std::nullopt) when the selection mixes values.
  // With an empty selection they are those of the insertion point, and setting one changes only
  // what is typed or inserted there next.
  std::optional<bool> SelBold() const;
  std::optional<bool> SelItalic() const;
  std::optional<bool> SelUnderline() const;
  std::optional<bool> SelStrikeThru() const;
  std::optional<long> SelColor() const;
  std::optional<std::string> SelFontName() const;
  std::optional<double> SelFontSize() const;
  void SetSelBold(bool on);
  void SetSelItalic(bool on);
  void SetSelUnderline(bool on);
  void SetSelStrikeThru(bool on);
  void SetSelColor(long color);
  void SetSelFontName(const std::string& name);
  void SetSelFontSize(double points);

  // Paragraph attributes of the paragraphs the selection touches.
  std::optional<int> SelAlignment() const;
  std::optional<bool> SelBullet() const;
  std::optional<long> SelIndent() const;  // left indent, twips
  void SetSelAlignment(int alignment);
  void SetSelBullet(bool on);
  void SetSelIndent(long twips);

  // Searches Text for `what` from `start` up to `end` (-1: the end); options rtfMatchCase (else
  // case-insensitive), rtfWholeWord, rtfNoHighlight (else the match is selected). Returns the index
  // of the match or -1.
  long Find(std::string_view what, long start = 0, long end = -1, int options = 0);

  // --- user editing (the control's keys): the selection is replaced by one character; runs of
  // typing are one undo step. Enter types a paragraph break.
  void TypeChar(char32_t ch);
  void Backspace();  // deletes the selection, or the character (or CR LF) before the caret
  void DeleteForward();

  // --- words, as the caret moves over them: a word is a run of letters and digits.
  // The start and end of the word at `index` (a blank or sign alone when there is no word there).
  std::pair<long, long> WordAt(long index) const;
  // The start of the word before `index`, and the start of the word after it (or the end).
  long PreviousWordStart(long index) const;
  long NextWordStart(long index) const;

  // --- undo: each edit keeps a snapshot of the document before it.
  bool CanUndo() const { return !undo_.empty(); }
  void Undo();
  void ClearUndo() {
    undo_.clear();
    typing_ = false;
  }

  // --- structure, for layout and tests
  long ParagraphCount() const { return static_cast<long>(paras_.size()); }
  long ParagraphOf(long index) const;         // paragraph holding the character at `index`
  long ParagraphStart(long paragraph) const;  // index of its first character
  const ParaFormat& ParagraphFormat(long paragraph) const { return paras_[static_cast<std::size_t>(paragraph)]; }
  char32_t CharAt(long index) const { return chars_[static_cast<std::size_t>(index)]; }
  const CharFormat& FormatAt(long index) const { return formats_[fmt_[static_cast<std::size_t>(index)]]; }
  // A number naming the format of a character: equal numbers mean equal formats.
  std::uint32_t FormatIdAt(long index) const { return fmt_[static_cast<std::size_t>(index)]; }
  // The format that text typed at the caret gets.
  const CharFormat& InsertionFormat() const { return insertFormat_; }

 private:
  // One undo step keeps only what its edit touched: the characters and paragraphs of the edited
  // stretch as they were, and how long the document was, so that a letter filled by hundreds of
  // program edits holds no copies of the whole letter. Steps are taken back newest first, so when a
  // step is undone the document is as its edit (and the typing that joined it) left it.
  struct UndoStep {
    long at;
    std::u32string chars;
    std::vector<std::uint32_t> fmt;
    long lengthBefore;
    long firstPara;
    std::vector<ParaFormat> paras;
    long paraCountBefore;
    long selStart, selLength;
    CharFormat insertFormat;
  };

  std::uint32_t Intern(const CharFormat& f);
  // Records the step of an edit of the characters from `start` to `end`; the paragraphs from
  // `firstPara` to `lastPara` are those the edit may change (by default, the ones the range touches).
  void Snap(long start, long end);
  void Snap(long start, long end, long firstPara, long lastPara);
  long ClampPos(long pos, bool forEnd) const;
  const std::vector<long>& ParagraphStarts() const;
  void ResetInsertFormat();
  void ReplaceRange(long start, long end, const std::u32string& text, std::uint32_t fmt);
  void MoveParagraphStarts(long ps, long pe, long start, long end, const std::u32string& text);
  std::pair<long, long> SelParagraphs() const;
  template <class Get>
  auto CharAttr(Get get) const -> std::optional<decltype(get(CharFormat{}))>;
  template <class Set>
  void SetCharAttr(Set set);
  template <class Get>
  auto ParaAttr(Get get) const -> std::optional<decltype(get(ParaFormat{}))>;
  template <class Set>
  void SetParaAttr(Set set);

  std::u32string chars_;
  std::vector<std::uint32_t> fmt_;        // per character, index into formats_
  std::vector<CharFormat> formats_;       // interned formats
  std::vector<ParaFormat> paras_;         // one per paragraph: number of CR LF + 1
  mutable std::vector<long> paraStarts_;  // index after each LF (ParagraphStarts)
  mutable bool breaksValid_ = false;
  long selStart_ = 0;
  long selLength_ = 0;
  bool caretAtStart_ = false;  // the caret stands at SelStart, the anchor at its end
  CharFormat defaultFormat_;
  CharFormat insertFormat_;
  std::vector<UndoStep> undo_;
  bool typing_ = false;  // the last edit was typing (the next typed key joins its undo step)
};

// Turns text into the document's characters: CR LF, lone CR and lone LF become CR LF.
std::u32string NormalizeBreaks(std::string_view utf8);

}  // namespace platform::ui
