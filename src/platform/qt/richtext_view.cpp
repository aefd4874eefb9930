// The view of a rich-text box: the model's paragraphs and runs drawn with their fonts, colours and
// alignment, and the model's caret and selection.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "platform/qt/qt_common.h"
#include "platform/qt/view_kinds.h"
#include "platform/ui/richtext.h"

namespace platform::qt {

using namespace platform::ui;

namespace {

// A rich-text box: its paragraphs and runs with their fonts, colours and alignment.
class RichView : public ControlView {
 public:
  RichView(Screen& s, RichTextBox& c, QWidget* parent) : ControlView(s, c, new QTextEdit(parent)), r_(c) {
    static_cast<QTextEdit*>(widget())->setAcceptRichText(false);
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QTextEdit*>(widget());
    std::string rtf = r_.TextRTF();
    if (rtf != shown_) {
      Rebuild(*w);
      shown_ = std::move(rtf);
    }
    w->setReadOnly(r_.Locked());
    SetColor(*w, QPalette::Base, ColorOf(r_.BackColor()));
    SetColor(*w, QPalette::Text, ColorOf(r_.ForeColor()));
    QTextCursor cursor = w->textCursor();
    cursor.setPosition(Position(r_.SelStart()));
    cursor.setPosition(Position(r_.SelStart() + r_.SelLength()), QTextCursor::KeepAnchor);
    if (cursor.position() != w->textCursor().position() || cursor.anchor() != w->textCursor().anchor())
      w->setTextCursor(cursor);
  }

 private:
  static QTextCharFormat CharFormatOf(const CharFormat& f) {
    QTextCharFormat out;
    out.setFont(FontOf({f.fontName, f.fontSize, f.bold, f.italic, f.underline}));
    out.setFontStrikeOut(f.strike);
    out.setForeground(ColorOf(f.color));
    return out;
  }
  static QTextBlockFormat BlockFormatOf(const ParaFormat& f) {
    QTextBlockFormat out;
    out.setAlignment(f.alignment == rtfRight    ? Qt::AlignRight
                     : f.alignment == rtfCenter ? Qt::AlignHCenter
                                                : Qt::AlignLeft);
    out.setLeftMargin(Px(static_cast<double>(f.leftIndent)));
    out.setRightMargin(Px(static_cast<double>(f.rightIndent)));
    out.setTextIndent(Px(static_cast<double>(f.firstIndent)));
    return out;
  }
  // The model counts a paragraph break as CR LF; the desktop's document as one position.
  int Position(long index) const {
    const RichTextDocument& doc = r_.Document();
    index = std::clamp(index, 0L, doc.Length());
    long position = index;
    for (long i = 0; i < index; ++i)
      if (doc.CharAt(i) == U'\n') --position;
    return static_cast<int>(position);
  }
  void Rebuild(QTextEdit& w) const {
    const RichTextDocument& doc = r_.Document();
    w.document()->clear();
    QTextCursor cursor(w.document());
    long paragraph = 0;
    if (doc.ParagraphCount() > 0) cursor.setBlockFormat(BlockFormatOf(doc.ParagraphFormat(0)));
    for (long i = 0; i < doc.Length();) {
      if (doc.CharAt(i) == U'\r' || doc.CharAt(i) == U'\n') {
        if (doc.CharAt(i) == U'\r' && ++paragraph < doc.ParagraphCount())
          cursor.insertBlock(BlockFormatOf(doc.ParagraphFormat(paragraph)));
        ++i;
        continue;
      }
      std::u32string run;
      long j = i;
      for (; j < doc.Length() && doc.CharAt(j) != U'\r' && doc.CharAt(j) != U'\n' &&
             doc.FormatIdAt(j) == doc.FormatIdAt(i);
           ++j)
        run += doc.CharAt(j);
      cursor.insertText(QString::fromUcs4(run.data(), static_cast<qsizetype>(run.size())),
                        CharFormatOf(doc.FormatAt(i)));
      i = j;
    }
  }

  RichTextBox& r_;
  std::string shown_;
};

}  // namespace

std::unique_ptr<ControlView> MakeRichTextView(Screen& screen, Control& control, QWidget* parent) {
  if (auto* c = dynamic_cast<RichTextBox*>(&control)) return std::make_unique<RichView>(screen, *c, parent);
  return nullptr;
}

}  // namespace platform::qt
