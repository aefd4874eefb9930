/*
 * Converts RTF text to paragraphs of formatted runs and back. The reader goes through the text
 * once with a stack of group states: an opening brace copies the top state, control words change
 * it, and a closing brace drops it. Characters pass through one routine that sends them to the
 * body, the font name or the colour table, depending on the destination of the current group. The
 * writer goes over the content twice, first to collect fonts and colours, then to write the tables
 * and the paragraphs that refer to them by index. The functions at the end tie both to
 * RichTextDocument.
 */
#include "platform/ui/richtext_rtf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/basic/cp1252.h"
#include "platform/basic/utf8.h"

namespace platform::ui {

namespace {

// ---------------------------------------------------------------------------------------------
// Reader

constexpr int kMaxDepth = 64;       // deeper groups are skipped whole
constexpr long kMaxIndent = 31680;  // 22 inches
// Letters past this limit are consumed but not stored. The words compared below are all shorter,
// so a cut word matches none of them.
constexpr int kMaxWordLength = 32;

// Where the characters of a group go. Nested groups inherit it, so {\f0 Arial;} inside \fonttbl is
// still read as a font entry.
enum class Dest {
  Body,  // document text
  FontTable,
  ColorTable,
  Pn,    // paragraph numbering: its words apply, its text does not
  Skip,  // ignored with everything inside
};

struct GroupState {
  CharFormat chr;
  ParaFormat para;
  Dest dest = Dest::Body;
  int uc = 1;
  bool pnBullet = false;  // a \pnlvlblt seen inside this \pn group
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Exact, case-sensitive match. Of a field only the instruction (fldinst) is listed, so the text of
// its result stays in the body.
bool IsSkippedDestination(std::string_view w) {
  // clang-format off
  static const char* const kNames[] = {
      "stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr", "headerf",
      "footer", "footerl", "footerr", "footerf", "footnote", "pntext", "pntxta", "pntxtb",
      "listtable", "listoverridetable", "listtext", "revtbl", "rsidtbl", "generator", "xmlnstbl",
      "fldinst", "themedata", "colorschememapping", "datastore", "latentstyles", "filetbl",
      "bkmkstart", "bkmkend", "shp", "shpinst", "nonshppict", "mmathPr", "blipuid", "annotation",
      "atnid", "atnauthor", "private", "userprops", "docvar", "template", "company", "title",
      "author", "operator", "keywords", "comment", "doccomm", "subject", "creatim", "revtim",
      "printim", "buptim", "panose", "falt", "fontemb", "fontfile", "ftnsep", "ftnsepc", "aftnsep",
      "aftnsepc", "txe", "xe", "tc", "bkmkcolf", "bkmkcoll", "pgdsctbl", "wgrffmtfilter"};
  // clang-format on
  for (const char* n : kNames) {
    if (w == n) return true;
  }
  return false;
}

class RtfReader {
 public:
  RtfReader(std::string_view src, const CharFormat& base) : s_(src), base_(base) {}

  // The bottom stack entry stands for text outside all groups, so the outermost group is at stack
  // size 2. Good for one call per reader: the result is moved out and the position stays where
  // reading ended.
  RichContent Read() {
    GroupState top;
    top.chr = PlainFormat();
    stack_.push_back(top);
    bool opened = false;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (skipDepth_ > 0) {
        SkipDeep();
        continue;
      }
      if (c == '{') {
        ++pos_;
        // The size includes the bottom entry, so 64 nested groups are kept and the 65th is
        // skipped. Its opening brace is already consumed, hence the depth of 1.
        if (stack_.size() > kMaxDepth) {
          skipDepth_ = 1;
          continue;
        }
        stack_.push_back(stack_.back());
        stack_.back().pnBullet = false;
        opened = true;
        pendingSkip_ = 0;
        continue;
      }
      if (c == '}') {
        ++pos_;
        pendingSkip_ = 0;
        if (stack_.size() == 2 && opened) {
          // The end of the outermost group ends the document; its last paragraph takes the
          // formats in force inside it.
          FinishParagraph();
          closed_ = true;
          return std::move(out_);
        }
        // A closing brace without an open group is ignored; the bottom entry must stay, since St()
        // reads the top of the stack.
        if (stack_.size() > 1) {
          const GroupState closed = stack_.back();
          stack_.pop_back();
          // The paragraph format of the \pn group is dropped with it, so the bullet has to be
          // handed to the enclosing group.
          if (closed.dest == Dest::Pn && closed.pnBullet) stack_.back().para.bullet = true;
          // Also runs for the groups nested in a table, which stores a font whose entry ended at
          // its brace without a ";".
          if (closed.dest == Dest::FontTable || closed.dest == Dest::ColorTable) FinishTableEntry(closed.dest);
        }
        continue;
      }
      if (c == '\\') {
        ++pos_;
        ControlWord();
        continue;
      }
      // Raw line ends in RTF are only layout of the source; paragraph breaks come from control
      // words and escapes.
      if (c == '\r' || c == '\n' || c == '\0') {
        ++pos_;
        continue;
      }
      // A literal character (UTF-8 decoded; a stray byte reads as U+FFFD).
      const char32_t cp = DecodeUtf8(s_, pos_);
      if (c == '\t') {
        Emit(U'\t');
      } else if (static_cast<unsigned char>(c) >= 0x20 || cp >= 0x80) {
        Emit(cp, true);
      }
    }
    // Reached when the outermost group never closed. What was read so far is kept, and even empty
    // input gives one paragraph.
    FinishParagraph();
    return std::move(out_);
  }

  // The last Read ended at the close of the outermost group, not at the end of the text.
  bool Closed() const { return closed_; }

 private:
  // The state that \plain returns to: default font, 12 points, no attributes, colour 0.
  CharFormat PlainFormat() const {
    CharFormat f;
    f.fontName = FontName(deff_);
    f.fontSize = 12;
    return f;
  }

  // Tries font n, then the \deff font, then the caller's font. With only \f0 defined and \deff0,
  // \f7 therefore gives the name of font 0.
  std::string FontName(int n) const {
    const auto it = fonts_.find(n);
    if (it != fonts_.end() && !it->second.empty()) return it->second;
    if (n != deff_) {
      const auto d = fonts_.find(deff_);
      if (d != fonts_.end() && !d->second.empty()) return d->second;
    }
    return base_.fontName;
  }

  // The reference is valid only until the next push or pop of the stack.
  GroupState& St() { return stack_.back(); }

  // Skips a group that lies too deep, with everything nested in it.
  void SkipDeep() {
    // Takes one step per call. The brace that brings the depth back to 0 is consumed here, because
    // this group was never pushed and must not pop a state.
    const char c = s_[pos_++];
    if (c == '\\') {
      if (pos_ < s_.size()) ++pos_;  // an escaped brace does not count
    } else if (c == '{') {
      ++skipDepth_;
    } else if (c == '}') {
      --skipDepth_;
    }
  }

  // Skips the rest of the current group (its closing brace is left for the main loop).
  void SkipGroup() {
    int depth = 0;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\\') {
        ++pos_;
        if (pos_ < s_.size() && IsLetter(s_[pos_])) {
          // \bin inside a skipped group: its bytes may hold braces.
          std::string word;
          long param = 0;
          bool has = false;
          ReadWord(word, param, has);
          if (word == "bin" && has && param > 0)
            pos_ += std::min<std::size_t>(static_cast<std::size_t>(param), s_.size() - pos_);
        } else {
          ++pos_;  // a control symbol; an escaped brace does not count
        }
        continue;
      }
      if (c == '{') ++depth;
      if (c == '}') {
        // The brace is left unread so that Read pops the state pushed for this group.
        if (depth == 0) return;
        --depth;
      }
      ++pos_;
    }
    // A backslash as the last character moves pos_ one past the end; later uses of s_.size() -
    // pos_ would then wrap around.
    pos_ = std::min(pos_, s_.size());
  }

  // Reads letters and an optional numeric parameter at pos_; consumes one delimiting blank. False
  // when the text ends inside the word: a cut-off word ("\pa" of "\pard", "\u82" of "\u8212") would
  // mean something else, so it is dropped.
  bool ReadWord(std::string& word, long& param, bool& has) {
    word.clear();
    while (pos_ < s_.size() && IsLetter(s_[pos_])) {
      if (word.size() < kMaxWordLength) word.push_back(s_[pos_]);
      ++pos_;
    }
    has = false;
    param = 0;
    bool neg = false;
    if (pos_ + 1 == s_.size() && s_[pos_] == '-') {  // cut before the digits of "\fi-360"
      pos_ = s_.size();
      return false;
    }
    // A minus is a sign only when a digit follows; otherwise it stays in the text as a character.
    if (pos_ < s_.size() && s_[pos_] == '-' && pos_ + 1 < s_.size() && s_[pos_ + 1] >= '0' && s_[pos_ + 1] <= '9') {
      neg = true;
      ++pos_;
    }
    std::int64_t v = 0;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
      has = true;
      // Further digits are consumed but no longer added once v reaches 100000000000, so v cannot
      // overflow; the line after the loop cuts it to the 32-bit maximum.
      if (v < 100000000000LL) v = v * 10 + (s_[pos_] - '0');
      ++pos_;
    }
    if (v > 2147483647LL) v = 2147483647LL;
    param = static_cast<long>(neg ? -v : v);
    if (pos_ >= s_.size()) return false;
    // Only one blank belongs to the word: in "\b  x" the second blank is text.
    if (s_[pos_] == ' ') ++pos_;
    return true;
  }

  void ControlWord() {
    if (pos_ >= s_.size()) return;
    const char c = s_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    std::string word;
    long param = 0;
    bool has = false;
    if (!ReadWord(word, param, has)) return;
    // Handled before the skip count and the destinations, because the bytes must be jumped over in
    // any state or their braces would be read as groups.
    if (word == "bin") {  // binary data: skipped byte for byte
      if (has && param > 0) pos_ += std::min<std::size_t>(static_cast<std::size_t>(param), s_.size() - pos_);
      return;
    }
    if (pendingSkip_ > 0 && word != "u") {  // a control word stands for one skipped character
      --pendingSkip_;
      return;
    }
    Word(word, param, has);
  }

  void ControlSymbol(char c) {
    if (c == '\'') {
      int v = 0;
      int digits = 0;
      while (digits < 2 && pos_ < s_.size()) {
        const char h = s_[pos_];
        int d;
        if (h >= '0' && h <= '9') d = h - '0';
        else if (h >= 'a' && h <= 'f') d = h - 'a' + 10;
        else if (h >= 'A' && h <= 'F') d = h - 'A' + 10;
        else break;
        v = v * 16 + d;
        ++digits;
        ++pos_;
      }
      // With fewer than two hex digits the escape is dropped along with the digit read.
      if (digits != 2) return;
      if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
      }
      // Not marked literal, so \'3b puts a semicolon into a font name instead of ending the entry.
      // The pending skip was already checked above.
      EmitRaw(Cp1252ToCodePoint(static_cast<unsigned char>(v)));
      return;
    }
    if (c == '*') {
      // Only remembered here; the next word that reaches Destination uses it up.
      starPending_ = true;
      return;
    }
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}': Emit(static_cast<char32_t>(c)); break;
      case '~': Emit(0xA0); break;
      case '_': Emit(U'-'); break;
      // A backslash before a line end means \par. For CR LF the CR makes the break and the main
      // loop drops the LF.
      case '\r':
      case '\n': Paragraph(); break;
      default: break;  // \- optional hyphen, \| \: and others: nothing to show
    }
  }

  // A destination word right after "{" (and "\*"): decides what the group holds.
  bool Destination(const std::string& w) {
    // True means the word is dealt with and must not be applied as formatting.
    GroupState& st = St();
    const bool star = starPending_;
    starPending_ = false;
    if (st.dest == Dest::Skip) return true;
    if (w == "fonttbl") {
      st.dest = Dest::FontTable;
      fontEntry_ = -1;
      fontName_.clear();
      return true;
    }
    if (w == "colortbl") {
      st.dest = Dest::ColorTable;
      // -1 marks a component not given, which tells an empty entry (automatic colour) from an
      // explicit black.
      r_ = g_ = b_ = -1;
      return true;
    }
    if (w == "pn") {
      st.dest = Dest::Pn;
      return true;
    }
    // A starred destination that is not known is to be ignored. The tests above come first so that
    // {\*\pn ...} is still read.
    if (IsSkippedDestination(w) || star) {
      st.dest = Dest::Skip;
      SkipGroup();
      return true;
    }
    return false;
  }

  void Word(const std::string& w, long param, bool has) {
    if (Destination(w)) return;
    GroupState& st = St();
    if (st.dest == Dest::Skip) return;
    if (st.dest == Dest::FontTable) {
      if (w == "f") {
        // Closes the previous entry first, so tables with and without a group around each font
        // both work.
        FinishFontEntry();
        fontEntry_ = static_cast<int>(param);
      } else if (w == "u") {
        Unicode(param);  // a font name may hold characters outside the code page, as the writer writes them
      } else if (w == "uc") {
        st.uc = static_cast<int>(std::clamp(param, 0L, 10L));
      }
      return;
    }
    if (st.dest == Dest::ColorTable) {
      const int v = static_cast<int>(std::clamp(param, 0L, 255L));
      if (w == "red") r_ = v;
      else if (w == "green") g_ = v;
      else if (w == "blue") b_ = v;
      return;
    }
    if (st.dest == Dest::Pn) {
      if (w == "pnlvlblt") st.pnBullet = true;
      return;
    }
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !has || param != 0;
    CharFormat& f = st.chr;
    ParaFormat& p = st.para;
    // The model has one kind of break, so lines, pages, sections and table rows all become
    // paragraphs, and the cells of a row are parted by tabs.
    if (w == "par" || w == "line" || w == "row" || w == "page" || w == "sect") Paragraph();
    else if (w == "tab" || w == "cell") Emit(U'\t');
    else if (w == "u") Unicode(param);
    else if (w == "uc") st.uc = static_cast<int>(std::clamp(param, 0L, 10L));
    else if (w == "deff") {
      deff_ = static_cast<int>(param);
    } else if (w == "plain") f = PlainFormat();
    else if (w == "pard") p = ParaFormat{};
    else if (w == "f") f.fontName = FontName(static_cast<int>(param));
    else if (w == "fs") {
      // The parameter is in half points: \fs17 is 8.5 points. Zero, negative or missing values
      // leave the size alone, and the cap gives 1638 points.
      if (has && param > 0) f.fontSize = static_cast<double>(std::min(param, 3276L)) / 2.0;
    } else if (w == "b") f.bold = on;
    else if (w == "i") f.italic = on;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" || w == "uldash" || w == "ulwave" ||
             w == "uldashd" || w == "uldashdd" || w == "ulhwave" || w == "ulthd")
      f.underline = on;
    else if (w == "ulnone") f.underline = false;
    else if (w == "strike" || w == "striked") f.strike = on;
    else if (w == "cf")
      f.color = (param >= 0 && static_cast<std::size_t>(param) < colors_.size())
                    ? colors_[static_cast<std::size_t>(param)]
                    : 0;
    else if (w == "ql" || w == "qj" || w == "qd") p.alignment = rtfLeft;
    else if (w == "qc") p.alignment = rtfCenter;
    else if (w == "qr") p.alignment = rtfRight;
    else if (w == "li") p.leftIndent = std::clamp(param, -kMaxIndent, kMaxIndent);
    else if (w == "fi") p.firstIndent = std::clamp(param, -kMaxIndent, kMaxIndent);
    else if (w == "ri") p.rightIndent = std::clamp(param, -kMaxIndent, kMaxIndent);
    else if (w == "ls") p.bullet = param > 0;
    else if (w == "emdash") Emit(0x2014);
    else if (w == "endash") Emit(0x2013);
    else if (w == "bullet") Emit(0x2022);
    else if (w == "lquote") Emit(0x2018);
    else if (w == "rquote") Emit(0x2019);
    else if (w == "ldblquote") Emit(0x201C);
    else if (w == "rdblquote") Emit(0x201D);
    // Everything else (\ansi, \ansicpg, \rtf, \viewkind, \lang, ...) changes nothing we keep.
  }

  void Unicode(long param) {
    long v = param;
    // RTF writes the value as a signed 16-bit number: -10179 is 55357, that is 0xD83D.
    if (v < 0) v += 65536;
    // Set before the value is checked, so the fallback of a rejected value is not shown either.
    pendingSkip_ = St().uc;
    if (v < 0 || v > 0xFFFF) return;
    const char32_t cp = static_cast<char32_t>(v);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      highSurrogate_ = cp;
      return;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (highSurrogate_ != 0) {
        // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        const char32_t full = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
        highSurrogate_ = 0;
        EmitRaw(full);
      } else {
        EmitRaw(kReplacementChar);
      }
      return;
    }
    // Must bypass Emit, which would take this character for its own fallback and swallow it.
    EmitRaw(cp);
  }

  // A character from the text or an escape. A pending \uc skip consumes it instead.
  void Emit(char32_t cp, bool literal = false) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    EmitRaw(cp, literal);
  }

  // `literal`: the character stood in the RTF as itself (only a literal ";" ends a table entry).
  void EmitRaw(char32_t cp, bool literal = false) {
    // A high surrogate counts only when its low half comes next; another character in between
    // discards it.
    if (highSurrogate_ != 0 && !(cp >= 0xDC00 && cp <= 0xDFFF)) highSurrogate_ = 0;
    GroupState& st = St();
    switch (st.dest) {
      case Dest::Body:
        // A break can arrive as an escape such as \'0d. Run texts must hold no breaks, so it ends
        // the paragraph instead.
        if (cp == U'\r' || cp == U'\n') {
          Paragraph();
          return;
        }
        if (cp == 0) return;
        AppendText(cp, st.chr);
        return;
      case Dest::FontTable:
        if (cp == U';' && literal) {
          FinishFontEntry();
        } else if (fontName_.size() < 256) {
          AppendUtf8(fontName_, cp);
        }
        return;
      case Dest::ColorTable:
        // Other characters between colour entries have no meaning and are dropped.
        if (cp == U';' && literal) FinishColorEntry();
        return;
      case Dest::Pn:
      case Dest::Skip: return;
    }
  }

  void AppendText(char32_t cp, const CharFormat& f) {
    // A new run starts only when a character arrives in a different format, so format changes with
    // no text between them leave no empty runs.
    if (cur_.runs.empty() || !(cur_.runs.back().format == f)) cur_.runs.push_back(RichRun{std::string(), f});
    AppendUtf8(cur_.runs.back().text, cp);
  }

  void Paragraph() {
    if (St().dest != Dest::Body) return;
    FinishParagraph();
    // Only the text starts afresh; the paragraph format lives in the group state and carries over
    // until \pard.
    cur_ = RichParagraph{};
  }

  void FinishParagraph() {
    // The paragraph takes the formats in force at its end, as RTF has it.
    const GroupState* st = &stack_.front();
    // The text may end inside a table or a skipped group, so the innermost body group is used, or
    // the bottom entry if there is none.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
      if (it->dest == Dest::Body) {
        st = &*it;
        break;
      }
    }
    cur_.format = st->para;
    cur_.markFormat = st->chr;
    out_.paragraphs.push_back(cur_);
  }

  void FinishFontEntry() {
    if (fontEntry_ >= 0) {
      std::string name = fontName_;
      while (!name.empty() && (name.back() == ' ')) name.pop_back();
      std::size_t b = 0;
      while (b < name.size() && name[b] == ' ') ++b;
      name = name.substr(b);
      // Empty names are not stored, and the first definition of a number wins.
      if (!name.empty() && fonts_.find(fontEntry_) == fonts_.end()) fonts_[fontEntry_] = name;
    }
    fontEntry_ = -1;
    fontName_.clear();
  }

  void FinishColorEntry() {
    if (r_ < 0 && g_ < 0 && b_ < 0) {
      colors_.push_back(0);  // "auto": the default text colour
    } else {
      // A missing component counts as 0. The result is &HBBGGRR: red 255, green 128 gives 255 +
      // 128 * 256 = 33023, or &H0080FF.
      colors_.push_back(std::max(r_, 0) + std::max(g_, 0) * 256L + std::max(b_, 0) * 65536L);
    }
    r_ = g_ = b_ = -1;
  }

  void FinishTableEntry(Dest dest) {
    if (dest == Dest::FontTable) FinishFontEntry();
    // A colour table's last entry without ";" is left out, as RTF readers do.
    if (dest == Dest::ColorTable) r_ = g_ = b_ = -1;
    // The default font may only now be known: refresh the plain format of the enclosing group.
    if (dest == Dest::FontTable && stack_.size() >= 1 && St().dest == Dest::Body) {
      CharFormat& f = St().chr;
      if (f.fontName == base_.fontName) f.fontName = FontName(deff_);
    }
  }

  // A view, so the source text must outlive the reader.
  std::string_view s_;
  std::size_t pos_ = 0;
  CharFormat base_;
  std::vector<GroupState> stack_;
  // Open braces inside a group that lies too deep; 0 while reading normally.
  int skipDepth_ = 0;
  int pendingSkip_ = 0;
  bool starPending_ = false;
  // First half of a surrogate pair waiting for its second; 0 when there is none.
  char32_t highSurrogate_ = 0;
  int deff_ = 0;
  std::map<int, std::string> fonts_;
  // Number of the font whose name is being collected, or -1 between entries.
  int fontEntry_ = -1;
  std::string fontName_;
  // Indexed by \cf, so automatic entries must take a place too.
  std::vector<long> colors_;
  int r_ = -1, g_ = -1, b_ = -1;
  RichParagraph cur_;
  RichContent out_;
  bool closed_ = false;
};

// ---------------------------------------------------------------------------------------------
// Writer

// `inTable`: the text is a font name, where ";" would end the entry and control words such as \tab
// mean nothing.
void AppendEscaped(std::string& out, char32_t cp, bool inTable = false) {
  char buf[32];
  if (cp == U'\\' || cp == U'{' || cp == U'}') {
    out.push_back('\\');
    out.push_back(static_cast<char>(cp));
  } else if (cp == U'\t' && !inTable) {
    // The blank ends the control word and is consumed by the reader; without it a following letter
    // would join the word.
    out += "\\tab ";
  } else if (cp == U'"' || (inTable && (cp == U';' || cp < 0x20))) {
    // The double quote never appears in the output (return-file items are quoted).
    std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned>(cp));
    out += buf;
  } else if (cp >= 0x20 && cp < 0x7F) {
    out.push_back(static_cast<char>(cp));
  } else {
    const int b = CodePointToCp1252(cp);
    if (b >= 0) {
      std::snprintf(buf, sizeof buf, "\\'%02x", static_cast<unsigned>(b));
      out += buf;
    } else if (cp <= 0xFFFF) {
      std::snprintf(buf, sizeof buf, "\\u%d?",
                    static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(cp))));
      out += buf;
    } else {
      const char32_t v = cp - 0x10000;
      const unsigned hi = 0xD800 + (v >> 10), lo = 0xDC00 + (v & 0x3FF);
      std::snprintf(buf, sizeof buf, "\\u%d?\\u%d?", static_cast<int>(static_cast<std::int16_t>(hi)),
                    static_cast<int>(static_cast<std::int16_t>(lo)));
      out += buf;
    }
  }
}

void AppendEscapedName(std::string& out, std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) AppendEscaped(out, DecodeUtf8(utf8, pos), true);
}

// Rounds to the nearest half point, so 8.25 becomes \fs17 and reads back as 8.5. The lower limit
// is 1 because the reader ignores \fs0.
long HalfPoints(double size) {
  const double hp = std::floor(size * 2.0 + 0.5);
  return static_cast<long>(std::clamp(hp, 1.0, 3276.0));
}

// Holds a reference to the content, which must outlive it. The constructor has to see every format
// first, because the tables precede the text that uses their indexes.
class RtfWriter {
 public:
  RtfWriter(const RichContent& c, const std::string& defaultFont) : c_(c) {
    // Index 0 is the font that \deff0 names in the header.
    fonts_.push_back(defaultFont.empty() ? std::string("MS Sans Serif") : defaultFont);
    for (const RichParagraph& p : c_.paragraphs) {
      for (const RichRun& r : p.runs) Note(r.format);
      Note(p.markFormat);
    }
  }

  // Call once per writer: the remembered current format would otherwise suppress control words at
  // the start of a second text.
  std::string Write() {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
      AppendEscapedName(out, fonts_[i]);
      out += ";}";
    }
    out += "}\r\n";
    if (!colors_.empty()) {
      // The empty first entry is the automatic colour, so listed colours start at index 1.
      out += "{\\colortbl ;";
      for (long c : colors_) {
        out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
               std::to_string((c >> 16) & 0xFF) + ";";
      }
      out += "}\r\n";
    }
    out += "\\viewkind4\\uc1";
    for (std::size_t k = 0; k < c_.paragraphs.size(); ++k) {
      const RichParagraph& p = c_.paragraphs[k];
      const bool last = k + 1 == c_.paragraphs.size();
      // \pard clears what the previous paragraph set, so only values that differ from the defaults
      // follow. It leaves character formats alone, so the current format stays valid across
      // paragraphs.
      out += "\\pard";
      if (p.format.alignment == rtfCenter) out += "\\qc";
      if (p.format.alignment == rtfRight) out += "\\qr";
      if (p.format.firstIndent != 0) out += "\\fi" + std::to_string(p.format.firstIndent);
      if (p.format.leftIndent != 0) out += "\\li" + std::to_string(p.format.leftIndent);
      if (p.format.rightIndent != 0) out += "\\ri" + std::to_string(p.format.rightIndent);
      // A blank ends a control word; after a group's brace or after text it would be text itself.
      bool endsInWord = true;
      if (p.format.bullet) {
        // The \pntext group shows a bullet in readers that do not know \pn; ReadRtf skips it and
        // takes the bullet from \pnlvlblt.
        out += "{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'b7}}";
        endsInWord = false;
      }
      for (const RichRun& r : p.runs) {
        if (r.text.empty()) continue;
        if (SetFormat(out, r.format)) endsInWord = true;
        if (endsInWord) out.push_back(' ');
        // From here on the output ends in text, so a next run in the same format must follow
        // without a blank.
        endsInWord = false;
        for (std::size_t pos = 0; pos < r.text.size();) {
          const char32_t cp = DecodeUtf8(r.text, pos);
          if (cp == U'\r' || cp == U'\n') continue;
          AppendEscaped(out, cp);
        }
      }
      // Breaks stand between paragraphs. A \par after the last one would read back as an extra
      // empty paragraph.
      if (!last) {
        SetFormat(out, p.markFormat);
        out += "\\par\r\n";
      }
    }
    out += "}\r\n";
    return out;
  }

 private:
  void Note(const CharFormat& f) {
    if (std::find(fonts_.begin(), fonts_.end(), f.fontName) == fonts_.end() && !f.fontName.empty())
      fonts_.push_back(f.fontName);
    // Black is not listed; it is expressed by the absence of \cf after \plain.
    const long c = f.color & 0xFFFFFF;
    if (c != 0 && std::find(colors_.begin(), colors_.end(), c) == colors_.end()) colors_.push_back(c);
  }

  // Writes the control words of a character format unless it is the current one; true when it wrote.
  bool SetFormat(std::string& out, const CharFormat& f) {
    if (haveCurrent_ && current_ == f) return false;
    const auto fi = std::find(fonts_.begin(), fonts_.end(), f.fontName);
    const long fontIndex = fi == fonts_.end() ? 0 : static_cast<long>(fi - fonts_.begin());
    // \plain switches off all earlier attributes, so only those that are on need writing. A font
    // that is not in the list, such as an empty name, falls back to index 0.
    out += "\\plain\\f" + std::to_string(fontIndex) + "\\fs" + std::to_string(HalfPoints(f.fontSize));
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    if (f.strike) out += "\\strike";
    const long c = f.color & 0xFFFFFF;
    if (c != 0) {
      const auto ci = std::find(colors_.begin(), colors_.end(), c);
      out += "\\cf" + std::to_string(ci - colors_.begin() + 1);
    }
    current_ = f;
    haveCurrent_ = true;
    return true;
  }

  const RichContent& c_;
  std::vector<std::string> fonts_;
  std::vector<long> colors_;
  CharFormat current_;
  // Makes the first format be written even if it equals a default CharFormat.
  bool haveCurrent_ = false;
};

}  // namespace

// Of base only the font name is used, where the RTF names no usable font; sizes and attributes
// come from the RTF.
RichContent ReadRtf(std::string_view rtf, const CharFormat& base) { return RtfReader(rtf, base).Read(); }

// Does a full read and discards the content, so escaped braces and those in binary data are not
// miscounted. Text after the outermost group is not looked at.
bool RtfGroupsClose(std::string_view rtf) {
  RtfReader reader(rtf, CharFormat{});
  reader.Read();
  return reader.Closed();
}

std::string WriteRtf(const RichContent& content, const std::string& defaultFont) {
  // Content without paragraphs is written as one empty paragraph.
  if (content.paragraphs.empty()) {
    RichContent one;
    one.paragraphs.emplace_back();
    return RtfWriter(one, defaultFont).Write();
  }
  return RtfWriter(content, defaultFont).Write();
}

// Gives a body fragment without header or tables, to be placed inside a document. Line ends become
// one \par each: "a", CR LF, "b" gives "a\par b".
std::string RtfEscapeText(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == U'\r') {
      // Takes the LF of a CR LF pair along with its CR, so the pair gives a single break.
      if (pos < utf8.size() && utf8[pos] == '\n') ++pos;
      out += "\\par ";
    } else if (cp == U'\n') {
      out += "\\par ";
    } else {
      AppendEscaped(out, cp);
    }
  }
  return out;
}

std::string DocumentRtf(const RichTextDocument& doc) { return WriteRtf(doc.Content(), doc.DefaultFormat().fontName); }

void SetDocumentRtf(RichTextDocument& doc, std::string_view rtf) {
  // The document's own default font fills in where the RTF names none; text without an RTF opening
  // is set as plain text.
  if (LooksLikeRtf(rtf)) doc.SetContent(ReadRtf(rtf, doc.DefaultFormat()));
  else doc.SetText(rtf);
}

// Tests only the opening, after leading blanks and line ends; whether the groups are complete is
// for RtfGroupsClose to tell.
bool LooksLikeRtf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n' || text[i] == '\t')) ++i;
  return text.substr(i, 5) == "{\\rtf";
}

}  // namespace platform::ui
