// The view of a rich-text box: the model's paragraphs and runs drawn with their fonts, colours,
// alignment and bullets, the model's caret and selection; mouse presses, drags and double clicks
// handed to the model at the character under the mouse, and the wheel scrolling the text. An edit
// keeps the text where the person sees it and scrolls only as far as the caret needs.
#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_common.h"
#include "platform/qt/view_kinds.h"
#include "platform/ui/richtext.h"

namespace platform::qt {

using namespace platform::ui;

namespace {

// Twips from a bullet to its paragraph's text, as the layout of printing puts it.
constexpr double kBulletGap = 360;

class RichView : public ControlView {
 public:
  RichView(Screen& s, RichTextBox& c, QWidget* parent) : ControlView(s, c, new QTextEdit(parent)), r_(c) {
    Edit().setAcceptRichText(false);
    Edit().document()->setIndentWidth(Px(kBulletGap));
  }

  void Pressed(QMouseEvent& event, QWidget& /*target*/) override {
    r_.UserPressAt(IndexAt(event), (event.modifiers() & Qt::ShiftModifier) != 0);
  }
  void Moved(QMouseEvent& event, QWidget& /*target*/) override { r_.UserDragTo(IndexAt(event)); }
  void DoubleClicked(QMouseEvent& event, QWidget& target) override {
    r_.UserSelectWordAt(IndexAt(event));
    ControlView::DoubleClicked(event, target);
  }
  // The wheel scrolls the text, three lines a notch; the caret stays where it is.
  void Wheeled(QWheelEvent& event) override {
    const QPoint notches = event.angleDelta() / 120;
    QScrollBar* vertical = Edit().verticalScrollBar();
    QScrollBar* horizontal = Edit().horizontalScrollBar();
    vertical->setValue(vertical->value() - notches.y() * 3 * vertical->singleStep());
    horizontal->setValue(horizontal->value() - notches.x() * 3 * horizontal->singleStep());
  }

 protected:
  // A box fitted to a printer shows the printer's whole line: the box is wider than its design by
  // its frame, its scroll bar and the text's margins.
  QRect Geometry() const override {
    QRect box = ControlView::Geometry();
    if (r_.TargetLineWidth() > 0) box.setWidth(std::max(box.width(), Px(r_.TargetLineWidth()) + Chrome()));
    return box;
  }
  int ExtraWidth() const override {
    return r_.TargetLineWidth() > 0 ? std::max(0, Geometry().width() - Px(r_.Width())) : 0;
  }

  void SyncKind() override {
    QTextEdit& w = Edit();
    SyncWrap(w);
    std::string rtf = r_.TextRTF();
    const bool rebuilt = rtf != shown_;
    if (rebuilt) {
      RebuildInPlace(w);
      shown_ = std::move(rtf);
    }
    w.setReadOnly(r_.Locked());
    SetColor(w, QPalette::Base, ColorOf(r_.BackColor()));
    SetColor(w, QPalette::Text, ColorOf(r_.ForeColor()));
    const RichTextDocument& doc = r_.Document();
    const bool moved = doc.Caret() != caret_ || doc.Anchor() != anchor_;
    caret_ = doc.Caret();
    anchor_ = doc.Anchor();
    QTextCursor cursor = w.textCursor();
    cursor.setPosition(Position(doc.Anchor()));
    cursor.setPosition(Position(doc.Caret()), QTextCursor::KeepAnchor);
    if (cursor.position() != w.textCursor().position() || cursor.anchor() != w.textCursor().anchor())
      w.setTextCursor(cursor);
    // Only an edit or a move of the caret brings the caret into view: the wheel and the scroll bar
    // leave the caret where it is.
    if (rebuilt || moved) w.ensureCursorVisible();
  }

 private:
  QTextEdit& Edit() const { return *static_cast<QTextEdit*>(widget()); }

  // A box fitted to a printer breaks its lines where the printed letter breaks them, as the model
  // moves the caret over them; its scroll bar stands always, so that the line always has its room.
  void SyncWrap(QTextEdit& w) const {
    if (r_.TargetLineWidth() <= 0) {
      if (w.lineWrapMode() != QTextEdit::WidgetWidth) w.setLineWrapMode(QTextEdit::WidgetWidth);
      return;
    }
    if (w.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) w.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int width = Px(r_.TargetLineWidth());
    if (w.lineWrapMode() != QTextEdit::FixedPixelWidth) w.setLineWrapMode(QTextEdit::FixedPixelWidth);
    if (w.lineWrapColumnOrWidth() != width) w.setLineWrapColumnOrWidth(width);
  }
  // Pixels the box needs beside its text: the frame on both sides, the vertical scroll bar and the
  // text's margin on both sides.
  int Chrome() const {
    const QTextEdit& w = Edit();
    const int bar = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w.verticalScrollBar());
    return 2 * w.frameWidth() + bar + 2 * static_cast<int>(std::ceil(w.document()->documentMargin()));
  }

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
    return static_cast<int>(index - doc.ParagraphOf(index));
  }
  long ModelIndex(int position) const {
    const QTextBlock block = Edit().document()->findBlock(position);
    return static_cast<long>(position) + (block.isValid() ? block.blockNumber() : 0);
  }
  // The character index under the mouse, where the desktop shows the text.
  long IndexAt(const QMouseEvent& event) const {
    QWidget* viewport = Edit().viewport();
    const QPoint at = viewport->mapFromGlobal(event.globalPosition().toPoint());
    return ModelIndex(Edit().cursorForPosition(at).position());
  }
  // A paragraph with a bullet joins the list of the bulleted paragraphs just before it.
  static void MarkBullet(QTextCursor& cursor, const ParaFormat& f, QTextList*& list) {
    if (!f.bullet) {
      list = nullptr;
      return;
    }
    if (list) {
      list->add(cursor.block());
      return;
    }
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    format.setIndent(1);
    list = cursor.createList(format);
  }
  // The document is built anew; the view stands where it stood, so that the person keeps the part
  // of the letter being edited in sight.
  void RebuildInPlace(QTextEdit& w) const {
    QScrollBar* vertical = w.verticalScrollBar();
    QScrollBar* horizontal = w.horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();
    Rebuild(w);
    // The document lays out a long text bit by bit; the whole of it is needed for the old place.
    w.document()->documentLayout()->documentSize();
    vertical->setValue(top);
    horizontal->setValue(left);
  }
  void Rebuild(QTextEdit& w) const {
    const RichTextDocument& doc = r_.Document();
    w.document()->clear();
    QTextCursor cursor(w.document());
    QTextList* list = nullptr;
    long paragraph = 0;
    cursor.setBlockFormat(BlockFormatOf(doc.ParagraphFormat(0)));
    MarkBullet(cursor, doc.ParagraphFormat(0), list);
    for (long i = 0; i < doc.Length();) {
      if (doc.CharAt(i) == U'\r' || doc.CharAt(i) == U'\n') {
        if (doc.CharAt(i) == U'\r' && ++paragraph < doc.ParagraphCount()) {
          cursor.insertBlock(BlockFormatOf(doc.ParagraphFormat(paragraph)));
          MarkBullet(cursor, doc.ParagraphFormat(paragraph), list);
        }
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
  // The model's caret and anchor last shown.
  long caret_ = -1;
  long anchor_ = -1;
};

}  // namespace

std::unique_ptr<ControlView> MakeRichTextView(Screen& screen, Control& control, QWidget* parent) {
  if (auto* c = dynamic_cast<RichTextBox*>(&control)) return std::make_unique<RichView>(screen, *c, parent);
  return nullptr;
}

}  // namespace platform::qt
