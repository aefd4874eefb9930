/*
 * Holds rich text as parallel arrays: code points in chars_, a format id per code point in fmt_,
 * and one entry per paragraph in paras_. Ids index formats_, where each distinct format stands
 * once. Breaks are stored as CR LF pairs, and paras_ has one entry more than there are breaks;
 * much of the code steps over or counts breaks on that footing. Undoable edits call Snap first,
 * then change the arrays, then set the selection and the insertion format. Paragraph lookups use a
 * cached list of starts, which edits either patch or mark stale.
 */
#include "platform/ui/richtext_model.h"

#include <algorithm>

#include "platform/basic/utf8.h"

namespace platform::ui {

namespace {

constexpr std::size_t kUndoDepth = 100;

// Adds 32 to A-Z and to the Latin-1 capitals, so U+00C9 becomes U+00E9. U+00D7 is the
// multiplication sign and has no small form. Letters beyond Latin-1 come back unchanged, so a
// search that ignores case still tells their cases apart.
char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 capitals
  return c;
}

bool IsWordChar(char32_t c) {
  if (c >= U'0' && c <= U'9') return true;
  if (c == U'_') return true;
  const char32_t f = FoldCase(c);
  if (f >= U'a' && f <= U'z') return true;
  // Accented and other letters below U+2000 count as parts of words, without the multiplication
  // and division signs. Blanks, hyphens, apostrophes and breaks do not, so they separate words.
  return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0x2022 && c < 0x2000;
}

}  // namespace

// Makes a CR LF pair of each CR LF, lone CR or lone LF: "a\nb\r\r\nc" gets one break after a and
// two after b. Text from outside passes through here because later code skips two characters per
// break, and counts paragraphs by CR but finds their starts by LF.
std::u32string NormalizeBreaks(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, pos);
    if (c == U'\r') {
      if (pos < utf8.size() && utf8[pos] == '\n') ++pos;
      out += U"\r\n";
    } else if (c == U'\n') {
      out += U"\r\n";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// An empty document still has one paragraph and one format, so paras_.back() and format id 0 can
// be used without a check.
RichTextDocument::RichTextDocument() {
  formats_.push_back(defaultFormat_);
  paras_.push_back(ParaFormat{});
  insertFormat_ = defaultFormat_;
}

// Equal formats get the same id, so comparing ids is enough to find where a format changes.
// Entries are appended and not removed while undo steps exist, since those steps hold ids; SetText
// and SetContent restart the table and clear the undo list with it.
std::uint32_t RichTextDocument::Intern(const CharFormat& f) {
  for (std::size_t i = 0; i < formats_.size(); ++i) {
    if (formats_[i] == f) return static_cast<std::uint32_t>(i);
  }
  formats_.push_back(f);
  return static_cast<std::uint32_t>(formats_.size() - 1);
}

void RichTextDocument::Snap(long start, long end) { Snap(start, end, ParagraphOf(start), ParagraphOf(end)); }

// Must run before the edit: it copies the characters, format ids and paragraph formats about to
// change, along with the length and paragraph count of that moment. Undo works out from those two
// counts how much the edit put in their place. `lastPara` is included in the copy.
void RichTextDocument::Snap(long start, long end, long firstPara, long lastPara) {
  const auto s = static_cast<std::size_t>(start);
  const auto n = static_cast<std::size_t>(end - start);
  undo_.push_back(UndoStep{start,
                           chars_.substr(s, n),
                           {fmt_.begin() + start, fmt_.begin() + end},
                           Length(),
                           firstPara,
                           {paras_.begin() + firstPara, paras_.begin() + lastPara + 1},
                           ParagraphCount(),
                           selStart_,
                           selLength_,
                           insertFormat_});
  // Past the depth limit the oldest step is dropped.
  if (undo_.size() > kUndoDepth) undo_.erase(undo_.begin());
}

void RichTextDocument::Undo() {
  if (undo_.empty()) return;
  UndoStep s = std::move(undo_.back());
  undo_.pop_back();
  // What the edit made of the stretch: its old length grown by what the document grew since.
  const auto now = static_cast<std::size_t>(static_cast<long>(s.chars.size()) + Length() - s.lengthBefore);
  const auto at = static_cast<std::size_t>(s.at);
  chars_.replace(at, now, s.chars);
  fmt_.erase(fmt_.begin() + s.at, fmt_.begin() + s.at + static_cast<long>(now));
  fmt_.insert(fmt_.begin() + s.at, s.fmt.begin(), s.fmt.end());
  breaksValid_ = false;
  // The same sum for paragraphs: after one typed break it is 1 + 2 - 1 = 2, so two entries give
  // way to the one saved.
  const long parasNow = static_cast<long>(s.paras.size()) + ParagraphCount() - s.paraCountBefore;
  paras_.erase(paras_.begin() + s.firstPara, paras_.begin() + s.firstPara + parasNow);
  paras_.insert(paras_.begin() + s.firstPara, s.paras.begin(), s.paras.end());
  selStart_ = s.selStart;
  selLength_ = s.selLength;
  caretAtStart_ = false;
  insertFormat_ = s.insertFormat;
  // The next typed character must open a step of its own, as the step of the current run may be
  // the one just taken off.
  typing_ = false;
}

std::string RichTextDocument::Text() const { return CodePointsToUtf8(chars_); }

void RichTextDocument::SetText(std::string_view utf8) {
  chars_ = NormalizeBreaks(utf8);
  breaksValid_ = false;
  formats_.assign(1, defaultFormat_);
  fmt_.assign(chars_.size(), 0);
  // Each break holds exactly one CR, so this counts the breaks.
  const long breaks = static_cast<long>(std::count(chars_.begin(), chars_.end(), U'\r'));
  // Every paragraph takes the format of the document's last paragraph, whose end mark outlives the
  // text: a box laid out centred stays centred when its text is set.
  const ParaFormat keep = paras_.back();
  paras_.assign(static_cast<std::size_t>(breaks + 1), keep);
  selStart_ = 0;
  selLength_ = 0;
  // Old steps hold positions and format ids that mean nothing in the new text.
  ClearUndo();
  ResetInsertFormat();
}

// Characters already in the text keep their formats. The new default reaches the format table when
// SetText or SetContent next rebuilds it.
void RichTextDocument::SetDefaultFormat(const CharFormat& format) {
  defaultFormat_ = format;
  if (chars_.empty()) insertFormat_ = format;
}

// Cuts the text into paragraphs at the breaks and each paragraph into runs of one format id. A
// paragraph's mark format is that of its break. An empty document gives its insertion format as
// the mark, which SetContent takes back, so the format to type in survives the round trip.
RichContent RichTextDocument::Content() const {
  RichContent c;
  RichParagraph para;
  para.format = paras_[0];
  para.markFormat = chars_.empty() ? insertFormat_ : formats_[fmt_.back()];
  std::size_t p = 0;
  std::size_t i = 0;
  while (i < chars_.size()) {
    if (chars_[i] == U'\r') {
      para.markFormat = formats_[fmt_[i]];
      c.paragraphs.push_back(std::move(para));
      para = RichParagraph{};
      ++p;
      para.format = paras_[p];
      // Stands until this paragraph's own break is met; the last paragraph has none and keeps it.
      para.markFormat = formats_[fmt_[i]];
      i += 2;
      continue;
    }
    std::size_t j = i;
    while (j < chars_.size() && chars_[j] != U'\r' && fmt_[j] == fmt_[i]) ++j;
    // Neighbouring runs of a paragraph differ in format, because equal formats share an id.
    para.runs.push_back(RichRun{CodePointsToUtf8(std::u32string_view(chars_).substr(i, j - i)), formats_[fmt_[i]]});
    i = j;
  }
  c.paragraphs.push_back(std::move(para));
  return c;
}

void RichTextDocument::SetContent(const RichContent& content) {
  chars_.clear();
  breaksValid_ = false;
  fmt_.clear();
  formats_.assign(1, defaultFormat_);
  paras_.clear();
  // The text's bytes bound its characters: one allocation instead of a long letter's many.
  std::size_t bytes = 2 * content.paragraphs.size();
  for (const RichParagraph& para : content.paragraphs)
    for (const RichRun& run : para.runs) bytes += run.text.size();
  chars_.reserve(bytes);
  fmt_.reserve(bytes);
  paras_.reserve(content.paragraphs.size());
  for (std::size_t k = 0; k < content.paragraphs.size(); ++k) {
    const RichParagraph& para = content.paragraphs[k];
    paras_.push_back(para.format);
    for (const RichRun& run : para.runs) {
      const std::uint32_t f = Intern(run.format);
      // Run texts hold no breaks; any that slipped in are dropped rather than split the paragraph.
      for (char32_t c : Utf8ToCodePoints(run.text)) {
        if (c == U'\r' || c == U'\n') continue;
        chars_.push_back(c);
        fmt_.push_back(f);
      }
    }
    // Breaks stand between paragraphs only; one after the last would leave the text with a
    // paragraph that has no entry in paras_.
    if (k + 1 < content.paragraphs.size()) {
      const std::uint32_t f = Intern(para.markFormat);
      chars_ += U"\r\n";
      fmt_.push_back(f);
      fmt_.push_back(f);
    }
  }
  if (paras_.empty()) paras_.push_back(ParaFormat{});
  selStart_ = 0;
  selLength_ = 0;
  ClearUndo();
  ResetInsertFormat();
  // Comes after ResetInsertFormat, which sets the default format when there is no text.
  if (chars_.empty() && !content.paragraphs.empty()) insertFormat_ = content.paragraphs[0].markFormat;
}

// Keeps a position inside the text and out of the middle of a break. In "ab\r\ncd" position 3
// becomes 2 as a start and 4 as an end, so a selection takes in a whole break or none of it.
long RichTextDocument::ClampPos(long pos, bool forEnd) const {
  pos = std::clamp(pos, 0L, Length());
  if (pos > 0 && pos < Length() && chars_[static_cast<std::size_t>(pos - 1)] == U'\r') {
    pos += forEnd ? 1 : -1;
  }
  return pos;
}

// Reads selStart_, so callers set the selection first. For a selection, too, the character before
// its start decides, or the first selected one at a line's start.
void RichTextDocument::ResetInsertFormat() {
  const long p = selStart_;
  const long n = Length();
  // The character before the caret gives the format, except at a line's start, where the one after it does.
  const bool lineStart = p == 0 || chars_[static_cast<std::size_t>(p - 1)] == U'\n';
  if (n == 0) {
    insertFormat_ = defaultFormat_;
  } else if (lineStart && p < n) {
    insertFormat_ = formats_[fmt_[static_cast<std::size_t>(p)]];
  } else {
    // Also reached at the end of a text that closes with a break: no character follows there, so
    // the break's own format is taken.
    insertFormat_ = formats_[fmt_[static_cast<std::size_t>(p - 1)]];
  }
}

// Drops the selection as well, so a caller that wants one sets the start first and the length
// after it.
void RichTextDocument::SetSelStart(long start) {
  caretAtStart_ = false;
  selStart_ = ClampPos(start, false);
  selLength_ = 0;
  typing_ = false;
  ResetInsertFormat();
}

void RichTextDocument::SetSelLength(long length) {
  caretAtStart_ = false;
  if (length < 0) length = 0;
  // The length is capped before the addition, so a huge value meaning "to the end" cannot
  // overflow.
  const long end = ClampPos(selStart_ + std::min(length, Length()), true);
  selLength_ = end - selStart_;
  typing_ = false;
  ResetInsertFormat();
}

// Accepts the two ends in either order; the later one is rounded forward and the earlier one back.
// In "ab\r\ncd", anchor 3 and caret 0 select 0 to 4 with the caret at the start. Equal ends both
// round back and give an empty selection.
void RichTextDocument::Select(long anchor, long caret) {
  const long a = ClampPos(anchor, anchor > caret);
  const long c = ClampPos(caret, caret > anchor);
  selStart_ = std::min(a, c);
  selLength_ = std::max(a, c) - selStart_;
  caretAtStart_ = c < a;
  typing_ = false;
  ResetInsertFormat();
}

// Returns the start of the word and the index after it. In "one two" index 3, the blank, gives 0
// to 3. Away from any word the result is the single character at the index, or an empty range at a
// break or at the end of the text.
std::pair<long, long> RichTextDocument::WordAt(long index) const {
  index = std::clamp(index, 0L, Length());
  auto word = [this](long i) { return IsWordChar(chars_[static_cast<std::size_t>(i)]); };
  // At a word's end the word before is meant, as a double click just after it means it.
  if (index == Length() || !word(index)) {
    if (index > 0 && word(index - 1)) --index;
    else if (index == Length()) return {index, index};
    else return {index, index + (chars_[static_cast<std::size_t>(index)] == U'\r' ? 0 : 1)};
  }
  long start = index, end = index;
  while (start > 0 && word(start - 1)) --start;
  while (end < Length() && word(end)) ++end;
  return {start, end};
}

// Goes back over separators, then over the word before them: in "one, two" index 5 leads to 0.
// Breaks are separators, so the search crosses paragraphs, and it stops at 0 when no word is left.
long RichTextDocument::PreviousWordStart(long index) const {
  long i = std::clamp(index, 0L, Length());
  auto word = [this](long k) { return IsWordChar(chars_[static_cast<std::size_t>(k)]); };
  while (i > 0 && !word(i - 1)) --i;
  while (i > 0 && word(i - 1)) --i;
  return ClampPos(i, false);
}

// Goes past the rest of the current word and the separators after it: in "one, two" index 0 leads
// to 5. From the last word it reaches the end of the text.
long RichTextDocument::NextWordStart(long index) const {
  long i = std::clamp(index, 0L, Length());
  auto word = [this](long k) { return IsWordChar(chars_[static_cast<std::size_t>(k)]); };
  while (i < Length() && word(i)) ++i;
  while (i < Length() && !word(i)) ++i;
  return i;
}

std::string RichTextDocument::SelText() const {
  return CodePointsToUtf8(std::u32string_view(chars_).substr(static_cast<std::size_t>(selStart_),
                                                             static_cast<std::size_t>(selLength_)));
}

// The starts of the paragraphs after the first, found once per change of the text, so that the
// layout's many questions cost a binary search each instead of a walk from the start.
const std::vector<long>& RichTextDocument::ParagraphStarts() const {
  // Code that changes chars_ must either clear this flag or patch the list, otherwise paragraph
  // lookups answer for the old text.
  if (breaksValid_) return paraStarts_;
  paraStarts_.clear();
  for (long i = 0; i < Length(); ++i)
    if (chars_[static_cast<std::size_t>(i)] == U'\n') paraStarts_.push_back(i + 1);
  breaksValid_ = true;
  return paraStarts_;
}

long RichTextDocument::ParagraphOf(long index) const {
  index = std::clamp(index, 0L, Length());
  const std::vector<long>& starts = ParagraphStarts();
  // Counts the starts at or before the index. "ab\r\ncd" has the one start 4, so index 3 is in
  // paragraph 0 and index 4 in paragraph 1.
  return static_cast<long>(std::upper_bound(starts.begin(), starts.end(), index) - starts.begin());
}

// Paragraph 0 is not in the list, so the start of paragraph p stands at p - 1. A number past the
// last paragraph gives the text's length.
long RichTextDocument::ParagraphStart(long paragraph) const {
  if (paragraph <= 0) return 0;
  const std::vector<long>& starts = ParagraphStarts();
  if (paragraph > static_cast<long>(starts.size())) return Length();
  return starts[static_cast<std::size_t>(paragraph - 1)];
}

// Keeps the paragraph starts of a replacement of the characters from `start` to `end` (in the
// paragraphs `ps` to `pe`) by `text` without a walk over the whole document, so that a letter
// built by many program edits costs time in proportion to its length.
void RichTextDocument::MoveParagraphStarts(long ps, long pe, long start, long end, const std::u32string& text) {
  // The starts after the first paragraph's: those from ps on lay inside the replaced range.
  const auto first = paraStarts_.begin() + ps;
  // Entries ps to pe - 1 are the starts of paragraphs ps + 1 to pe, whose breaks the replacement
  // removes. Replacing 1 to 5 of "ab\r\ncd\r\nef" by "x" drops start 4 and moves start 8 by 1 - 4
  // = -3 to 5.
  const auto kept = paraStarts_.erase(first, paraStarts_.begin() + pe);
  const long moved = static_cast<long>(text.size()) - (end - start);
  for (auto it = kept; it != paraStarts_.end(); ++it) *it += moved;
  std::vector<long> added;
  for (std::size_t j = 0; j < text.size(); ++j)
    if (text[j] == U'\n') added.push_back(start + static_cast<long>(j) + 1);
  paraStarts_.insert(paraStarts_.begin() + ps, added.begin(), added.end());
}

// Changes all the arrays together for one replacement. `start` and `end` must not split a CR LF
// pair, and `text` must already have its breaks as pairs. It saves no undo step and leaves the
// selection alone; both are the caller's part.
void RichTextDocument::ReplaceRange(long start, long end, const std::u32string& text, std::uint32_t fmt) {
  // These lookups also build the list of starts from the old text if it was stale.
  // MoveParagraphStarts patches that list, so they must come before the characters change.
  const long ps = ParagraphOf(start);
  const long pe = ParagraphOf(end);
  // Removing the breaks between start and end joins those paragraphs to the first one.
  if (pe > ps) paras_.erase(paras_.begin() + ps + 1, paras_.begin() + pe + 1);
  chars_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
  MoveParagraphStarts(ps, pe, start, end, text);
  fmt_.erase(fmt_.begin() + start, fmt_.begin() + end);
  fmt_.insert(fmt_.begin() + start, text.size(), fmt);
  const long added = static_cast<long>(std::count(text.begin(), text.end(), U'\r'));
  if (added > 0) {
    // Paragraphs made by the new breaks take the format of the paragraph the text went into, as
    // pressing Enter in a centred paragraph should go on centred.
    const ParaFormat copy = paras_[static_cast<std::size_t>(ps)];
    paras_.insert(paras_.begin() + ps + 1, static_cast<std::size_t>(added), copy);
  }
}

void RichTextDocument::SetSelText(std::string_view utf8) {
  Snap(selStart_, selStart_ + selLength_);
  typing_ = false;
  const std::u32string text = NormalizeBreaks(utf8);
  // Replaced text hands on the format of its first character; it is read here because ReplaceRange
  // removes that character.
  const CharFormat f = selLength_ > 0 ? formats_[fmt_[static_cast<std::size_t>(selStart_)]] : insertFormat_;
  ReplaceRange(selStart_, selStart_ + selLength_, text, Intern(f));
  selStart_ += static_cast<long>(text.size());
  selLength_ = 0;
  // Kept as it was used, so that typing goes on in the same format even if the text put in was
  // empty.
  insertFormat_ = f;
}

// Adds at the end whatever the selection is, and leaves the selection where it stands. The new
// text goes on in the format of the last character, and its paragraphs in that of the last
// paragraph.
void RichTextDocument::Append(std::string_view utf8) {
  const std::u32string text = NormalizeBreaks(utf8);
  const std::uint32_t f = fmt_.empty() ? Intern(insertFormat_) : fmt_.back();
  const long oldLength = Length();
  chars_ += text;
  // A stale list needs no patch: the next lookup rebuilds it from the whole text.
  if (breaksValid_) {
    for (long i = oldLength; i < Length(); ++i)
      if (chars_[static_cast<std::size_t>(i)] == U'\n') paraStarts_.push_back(i + 1);
  }
  fmt_.insert(fmt_.end(), text.size(), f);
  const long added = static_cast<long>(std::count(text.begin(), text.end(), U'\r'));
  if (added > 0) paras_.insert(paras_.end(), static_cast<std::size_t>(added), paras_.back());
  // Undo measures an edit by how much the document has grown since its step. Growth that no step
  // records would make it take out too much: one typed character and five appended would count as
  // six.
  ClearUndo();
}

void RichTextDocument::TypeChar(char32_t ch) {
  // Only the first character of a typed run saves a step, so one Undo takes back the whole run.
  // Typing over a selection opens a new step, since the selected characters have to be saved.
  if (!typing_ || selLength_ > 0) Snap(selStart_, selStart_ + selLength_);
  const std::u32string text = (ch == U'\r' || ch == U'\n') ? std::u32string(U"\r\n") : std::u32string(1, ch);
  const CharFormat f = selLength_ > 0 ? formats_[fmt_[static_cast<std::size_t>(selStart_)]] : insertFormat_;
  ReplaceRange(selStart_, selStart_ + selLength_, text, Intern(f));
  selStart_ += static_cast<long>(text.size());
  selLength_ = 0;
  insertFormat_ = f;
  typing_ = true;
}

// Removes the selection, or else the one character before the caret. At the start of the text it
// does nothing and saves no undo step.
void RichTextDocument::Backspace() {
  long start = selStart_, end = selStart_ + selLength_;
  if (selLength_ == 0) {
    if (selStart_ == 0) return;
    start = selStart_ - 1;
    // A break goes as a pair; the two paragraphs then join and keep the first one's format.
    if (chars_[static_cast<std::size_t>(start)] == U'\n') start -= 1;
  }
  Snap(start, end);
  typing_ = false;
  // No characters are inserted, so the format id is not used.
  ReplaceRange(start, end, U"", 0);
  selStart_ = start;
  selLength_ = 0;
  ResetInsertFormat();
}

void RichTextDocument::DeleteForward() {
  long start = selStart_, end = selStart_ + selLength_;
  if (selLength_ == 0) {
    if (selStart_ >= Length()) return;
    // A caret before a break removes both of its characters.
    end = selStart_ + (chars_[static_cast<std::size_t>(selStart_)] == U'\r' ? 2 : 1);
  }
  Snap(start, end);
  typing_ = false;
  ReplaceRange(start, end, U"", 0);
  selStart_ = start;
  selLength_ = 0;
  ResetInsertFormat();
}

std::pair<long, long> RichTextDocument::SelParagraphs() const {
  const long first = ParagraphOf(selStart_);
  // Looks at the last selected character, not the index after it: selecting 0 to 4 of "ab\r\ncd"
  // ends with the break of paragraph 0, so paragraph 1 stays out.
  const long last = selLength_ > 0 ? ParagraphOf(selStart_ + selLength_ - 1) : first;
  return {first, last};
}

// Reads one attribute of the selection: its value when all selected characters agree, nullopt when
// they differ. Without a selection it is that of the insertion format.
template <class Get>
auto RichTextDocument::CharAttr(Get get) const -> std::optional<decltype(get(CharFormat{}))> {
  if (selLength_ == 0) return get(insertFormat_);
  const std::size_t s = static_cast<std::size_t>(selStart_);
  const auto first = get(formats_[fmt_[s]]);
  for (std::size_t i = s + 1; i < s + static_cast<std::size_t>(selLength_); ++i) {
    // The attribute is read only where the id changes, so a long stretch of one format costs one
    // integer comparison per character. Different ids may still agree: bold and bold italic are
    // both bold.
    if (fmt_[i] != fmt_[i - 1] && !(get(formats_[fmt_[i]]) == first)) return std::nullopt;
  }
  return first;
}

// Changes one attribute of each selected character and leaves its others alone, so making mixed
// fonts bold keeps the fonts.
template <class Set>
void RichTextDocument::SetCharAttr(Set set) {
  typing_ = false;
  if (selLength_ == 0) {
    set(insertFormat_);
    // With nothing selected only the format for the next typed character changes, so there is no
    // text to save for Undo.
    return;
  }
  Snap(selStart_, selStart_ + selLength_);
  const std::size_t s = static_cast<std::size_t>(selStart_);
  std::uint32_t lastOld = 0, lastNew = 0;
  bool have = false;
  for (std::size_t i = s; i < s + static_cast<std::size_t>(selLength_); ++i) {
    if (!have || fmt_[i] != lastOld) {
      // Works on a copy: the table entry is shared with characters outside the selection, which
      // must not change.
      CharFormat f = formats_[fmt_[i]];
      set(f);
      // The old id is noted before it is overwritten below. For old ids 1, 1, 2, 2 the new format
      // is looked up twice, not four times.
      lastOld = fmt_[i];
      lastNew = Intern(f);
      have = true;
    }
    fmt_[i] = lastNew;
  }
}

// The same for paragraphs: the value they share, or nullopt when they differ. Without a selection
// it is the caret's paragraph.
template <class Get>
auto RichTextDocument::ParaAttr(Get get) const -> std::optional<decltype(get(ParaFormat{}))> {
  const auto [first, last] = SelParagraphs();
  const auto value = get(paras_[static_cast<std::size_t>(first)]);
  for (long p = first + 1; p <= last; ++p) {
    if (!(get(paras_[static_cast<std::size_t>(p)]) == value)) return std::nullopt;
  }
  return value;
}

template <class Set>
void RichTextDocument::SetParaAttr(Set set) {
  const auto [first, last] = SelParagraphs();
  // An empty character range with explicit paragraphs: no character changes, so the step holds
  // paragraph formats only.
  Snap(selStart_, selStart_, first, last);
  typing_ = false;
  for (long p = first; p <= last; ++p) set(paras_[static_cast<std::size_t>(p)]);
}

std::optional<bool> RichTextDocument::SelBold() const {
  return CharAttr([](const CharFormat& f) { return f.bold; });
}
std::optional<bool> RichTextDocument::SelItalic() const {
  return CharAttr([](const CharFormat& f) { return f.italic; });
}
std::optional<bool> RichTextDocument::SelUnderline() const {
  return CharAttr([](const CharFormat& f) { return f.underline; });
}
std::optional<bool> RichTextDocument::SelStrikeThru() const {
  return CharAttr([](const CharFormat& f) { return f.strike; });
}
std::optional<long> RichTextDocument::SelColor() const {
  return CharAttr([](const CharFormat& f) { return f.color; });
}
std::optional<std::string> RichTextDocument::SelFontName() const {
  return CharAttr([](const CharFormat& f) { return f.fontName; });
}
std::optional<double> RichTextDocument::SelFontSize() const {
  return CharAttr([](const CharFormat& f) { return f.fontSize; });
}

void RichTextDocument::SetSelBold(bool on) {
  SetCharAttr([on](CharFormat& f) { f.bold = on; });
}
void RichTextDocument::SetSelItalic(bool on) {
  SetCharAttr([on](CharFormat& f) { f.italic = on; });
}
void RichTextDocument::SetSelUnderline(bool on) {
  SetCharAttr([on](CharFormat& f) { f.underline = on; });
}
void RichTextDocument::SetSelStrikeThru(bool on) {
  SetCharAttr([on](CharFormat& f) { f.strike = on; });
}
void RichTextDocument::SetSelColor(long color) {
  SetCharAttr([color](CharFormat& f) { f.color = color; });
}
void RichTextDocument::SetSelFontName(const std::string& name) {
  if (name.empty()) return;
  SetCharAttr([&name](CharFormat& f) { f.fontName = name; });
}
void RichTextDocument::SetSelFontSize(double points) {
  // The negated comparison turns away NaN as well as zero and negative sizes; a refused size
  // leaves the text and the undo list as they were.
  if (!(points > 0) || points > 1638) return;
  SetCharAttr([points](CharFormat& f) { f.fontSize = points; });
}

std::optional<int> RichTextDocument::SelAlignment() const {
  return ParaAttr([](const ParaFormat& p) { return p.alignment; });
}
std::optional<bool> RichTextDocument::SelBullet() const {
  return ParaAttr([](const ParaFormat& p) { return p.bullet; });
}
std::optional<long> RichTextDocument::SelIndent() const {
  return ParaAttr([](const ParaFormat& p) { return p.leftIndent; });
}
void RichTextDocument::SetSelAlignment(int alignment) {
  // Other values are ignored before a step is saved.
  if (alignment != rtfLeft && alignment != rtfRight && alignment != rtfCenter) return;
  SetParaAttr([alignment](ParaFormat& p) { p.alignment = alignment; });
}
void RichTextDocument::SetSelBullet(bool on) {
  SetParaAttr([on](ParaFormat& p) { p.bullet = on; });
}
void RichTextDocument::SetSelIndent(long twips) {
  SetParaAttr([twips](ParaFormat& p) { p.leftIndent = twips; });
}

// Scans for the first match that lies wholly between `start` and `end` and returns its index, or
// -1. A negative or too large `end` means the end of the text. In "abcabc" a search for "abc" from
// 1 finds 3 with end 6, but nothing with end 5.
long RichTextDocument::Find(std::string_view what, long start, long end, int options) {
  const std::u32string needle = Utf8ToCodePoints(what);
  const long n = Length();
  if (end < 0 || end > n) end = n;
  if (start < 0) start = 0;
  const long m = static_cast<long>(needle.size());
  if (m == 0 || start > end - m) return -1;
  const bool matchCase = (options & rtfMatchCase) != 0;
  const bool whole = (options & rtfWholeWord) != 0;
  for (long i = start; i <= end - m; ++i) {
    bool hit = true;
    for (long k = 0; k < m && hit; ++k) {
      const char32_t a = chars_[static_cast<std::size_t>(i + k)];
      const char32_t b = needle[static_cast<std::size_t>(k)];
      hit = matchCase ? a == b : FoldCase(a) == FoldCase(b);
    }
    if (hit && whole) {
      if (i > 0 && IsWordChar(chars_[static_cast<std::size_t>(i - 1)])) hit = false;
      // Compares with the text's length, not `end`: a word running on past the search range is not
      // a whole word.
      if (i + m < n && IsWordChar(chars_[static_cast<std::size_t>(i + m)])) hit = false;
    }
    if (hit) {
      // Unless told not to, a hit becomes the selection; a search without a hit leaves the
      // selection as it was.
      if ((options & rtfNoHighlight) == 0) {
        caretAtStart_ = false;
        selStart_ = i;
        selLength_ = m;
        typing_ = false;
        ResetInsertFormat();
      }
      return i;
    }
  }
  return -1;
}

}  // namespace platform::ui
