// The views of buttons, labels, containers, text boxes, scroll bars, the tab strip and the other
// single controls. Lists and the grid are in list_views.cpp, the tool bar in toolbar_view.cpp.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "platform/basic/utf8.h"
#include "platform/qt/fitting.h"
#include "platform/qt/qt_common.h"
#include "platform/qt/toolbar_view.h"
#include "platform/qt/view_kinds.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/scrollbars.h"
#include "platform/ui/sstab.h"
#include "platform/ui/textbox.h"
#include "platform/ui/toolbar.h"

namespace platform::qt {

using namespace platform::ui;

// With no paint function set, the widget shows just the background Qt fills in for it.
void PaintedWidget::paintEvent(QPaintEvent* /*event*/) {
  if (!paint) return;
  QPainter painter(this);
  paint(painter);
}

// Setting a palette makes Qt send a change event and repaint, so a colour that is already in place
// is left alone. The views can therefore call this on every sync.
void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  if (widget.palette().color(role) == color) return;
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

// Registers the widget and the parts inside it at any depth (viewports, arrow buttons) for the
// same view. Parts created after this call are not included, so a view has to build its parts in
// its constructor.
void WatchAll(Screen& screen, QWidget& widget, ControlView& view) {
  screen.Watch(widget, view);
  for (QWidget* part : widget.findChildren<QWidget*>()) {
    // A combo box's list is a window of its own: it keeps the desktop's handling, and its choice
    // reaches the model through the combo box's signal.
    bool inPopup = false;
    // Climbs from the part towards the widget; one window on the way is enough to put the part in
    // a popup. The widget itself is not tested.
    for (QWidget* p = part; p && p != &widget; p = p->parentWidget()) inPopup = inPopup || p->isWindow();
    if (!inPopup) screen.Watch(*part, view);
  }
}

namespace {

// Gives the horizontal half only; a caller that cares about the vertical place adds its own flag.
// Unknown values fall back to left.
Qt::Alignment AlignmentOf(int alignment) {
  switch (alignment) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Colours of a control whose background and text the model sets.
void SyncColors(QWidget& widget, const Control& c, QPalette::ColorRole back, QPalette::ColorRole fore) {
  // The caller names the palette roles because they differ by widget: Window and WindowText for
  // labels and frames, Base and Text for edit boxes.
  SetColor(widget, back, ColorOf(c.BackColor()));
  SetColor(widget, fore, ColorOf(c.ForeColor()));
}

// ---- buttons ----

class ButtonView : public ControlView {
 public:
  ButtonView(Screen& s, CommandButton& c, QWidget* parent) : ControlView(s, c, new QPushButton(parent)), b_(c) {}

 protected:
  // Copies the model's state to the push button. The text is compared first, so that an unchanged
  // caption causes no new layout.
  void SyncKind() override {
    auto* w = static_cast<QPushButton*>(widget());
    const QString text = ToQ(b_.Caption());
    if (w->text() != text) w->setText(text);
    w->setDefault(b_.Default());
    SetColor(*w, QPalette::Button, ColorOf(b_.BackColor()));
  }

 private:
  CommandButton& b_;
};

// A check box or option button: its caption on the side its Alignment says, its colours.
void SyncToggle(QAbstractButton& w, const std::string& caption, int alignment, const Control& c) {
  const QString text = ToQ(caption);
  if (w.text() != text) w.setText(text);
  // Right-to-left layout mirrors the whole button: the box or circle moves to the right and the
  // caption to its left, which is how vbRightJustify looks.
  w.setLayoutDirection(alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
  SyncColors(w, c, QPalette::Window, QPalette::WindowText);
}

// Shows the model's three-state value; the widget is only written to here, and b_ stays the source
// of the state.
class CheckView : public ControlView {
 public:
  CheckView(Screen& s, CheckBox& c, QWidget* parent) : ControlView(s, c, new QCheckBox(parent)), b_(c) {
    // Gives the box a third state, so that vbGrayed has something to be shown as.
    static_cast<QCheckBox*>(widget())->setTristate(true);
    // Without this the Window colour set in SyncToggle would not be painted behind the caption.
    widget()->setAutoFillBackground(true);
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QCheckBox*>(widget());
    SyncToggle(*w, b_.Caption(), b_.Alignment(), b_);
    // Any value other than vbChecked and vbGrayed shows as unchecked.
    const Qt::CheckState state = b_.Value() == vbChecked  ? Qt::Checked
                                 : b_.Value() == vbGrayed ? Qt::PartiallyChecked
                                                          : Qt::Unchecked;
    if (w->checkState() != state) w->setCheckState(state);
  }

 private:
  CheckBox& b_;
};

// Like CheckView, but with two states. Which option of a group is on comes from the model alone,
// each button being synced by itself.
class OptionView : public ControlView {
 public:
  OptionView(Screen& s, OptionButton& c, QWidget* parent) : ControlView(s, c, new QRadioButton(parent)), b_(c) {
    // The model keeps its groups; the desktop's own grouping would clear options on its own.
    static_cast<QRadioButton*>(widget())->setAutoExclusive(false);
    widget()->setAutoFillBackground(true);
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QRadioButton*>(widget());
    SyncToggle(*w, b_.Caption(), b_.Alignment(), b_);
    if (w->isChecked() != b_.Value()) w->setChecked(b_.Value());
  }

 private:
  OptionButton& b_;
};

// ---- labels, frames, pictures, lines, shapes ----

class LabelView : public ControlView {
 public:
  LabelView(Screen& s, Label& c, QWidget* parent) : ControlView(s, c, new QLabel(parent)), l_(c) {}

 protected:
  // The caption keeps to its box: a smaller size of the face where the desktop's runs wider.
  QFont ShownFont() const override {
    // Has to be the same text that SyncKind shows, otherwise the font would be fitted to a caption
    // of another length.
    const QString text = ToQ(l_.UseMnemonic() ? l_.DisplayText() : l_.Caption());
    // With word wrap the font shrinks until the wrapped text fits the box in both directions;
    // without it only the width counts.
    return FittedFont(FontOf(l_.Font()), text, Geometry().size(), l_.WordWrap());
  }
  void SyncKind() override {
    auto* w = static_cast<QLabel*>(widget());
    const QString text = ToQ(l_.UseMnemonic() ? l_.DisplayText() : l_.Caption());
    if (w->text() != text) w->setText(text);
    // Keeps QLabel from guessing at rich text: a caption such as "<b>x</b>" is shown letter by
    // letter.
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(l_.WordWrap());
    w->setAlignment(AlignmentOf(l_.Alignment()) | Qt::AlignTop);
    w->setFrameStyle(l_.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    // A label that is not opaque leaves its background unfilled, so what lies under it shows
    // through.
    w->setAutoFillBackground(l_.BackStyle() == vbOpaque);
    SyncColors(*w, l_, QPalette::Window, QPalette::WindowText);
  }

 private:
  Label& l_;
};

class FrameView : public ControlView {
 public:
  FrameView(Screen& s, Frame& c, QWidget* parent) : ControlView(s, c, new QGroupBox(parent)), f_(c) {
    widget()->setAutoFillBackground(true);
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QGroupBox*>(widget());
    const QString title = ToQ(f_.Caption());
    if (w->title() != title) w->setTitle(title);
    w->setFlat(f_.BorderStyle() == 0);
    // A flat group box still keeps room for a title and a line. Only a frame with neither border
    // nor caption drops that room; the empty style sheet brings the desktop's look back when
    // either returns.
    w->setStyleSheet(f_.BorderStyle() == 0 && f_.Caption().empty() ? "QGroupBox { border: 0; margin: 0; }" : "");
    SyncColors(*w, f_, QPalette::Window, QPalette::WindowText);
  }

 private:
  Frame& f_;
};

// Draws a picture file, the model's recorded drawing and a border on one plain widget. SyncKind
// decides when a repaint is due, and Paint reads the model at that moment.
class PictureView : public ControlView {
 public:
  PictureView(Screen& s, PictureBox& c, QWidget* parent) : ControlView(s, c, new PaintedWidget(parent)), p_(c) {
    auto* w = static_cast<PaintedWidget*>(widget());
    w->setAutoFillBackground(true);
    // The function holds this view's address, so the widget must not paint after the view is gone.
    w->paint = [this](QPainter& painter) { Paint(painter); };
  }

 protected:
  void SyncKind() override {
    SyncColors(*widget(), p_, QPalette::Window, QPalette::WindowText);
    // picture_ remembers the file name last loaded, so the file is read only when the name
    // changes, not on every sync. An empty name gives a null pixmap, which Paint skips.
    if (picture_ != p_.Picture()) {
      picture_ = p_.Picture();
      pixmap_ = picture_.empty() ? QPixmap() : QPixmap(ToQ(picture_));
      widget()->update();
    }
    // Code's drawing on the box (a ruler) shows as it changes.
    const std::pair<int, std::size_t> drawn{p_.ClsCount(), SurfaceSize(p_.Surface())};
    // The pair is compared as a whole: going from {0, 5} to {1, 5} repaints too, although the size
    // of the drawing is the same.
    if (drawn != drawn_) {
      drawn_ = drawn;
      widget()->update();
    }
  }

 private:
  // The order sets what covers what: the picture lies lowest, the drawing goes over it and the
  // border comes last.
  void Paint(QPainter& painter) {
    if (!pixmap_.isNull()) painter.drawPixmap(0, 0, pixmap_);
    PaintSurface(painter, p_.Surface());
    if (p_.BorderStyle() == 0) return;
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For a box 100
    // wide, the reduced rectangle puts the right edge at 99, the last visible column.
    painter.drawRect(widget()->rect().adjusted(0, 0, -1, -1));
  }
  const QPalette& palette() const { return widget()->palette(); }

  PictureBox& p_;
  std::string picture_;
  QPixmap pixmap_;
  std::pair<int, std::size_t> drawn_{0, 0};
};

class ImageView : public ControlView {
 public:
  ImageView(Screen& s, Image& c, QWidget* parent) : ControlView(s, c, new QLabel(parent)), i_(c) {}

 protected:
  void SyncKind() override {
    auto* w = static_cast<QLabel*>(widget());
    w->setScaledContents(i_.Stretch());
    // The name is compared as in PictureView. Stretch is set before this return, so it follows the
    // model even while the picture stays the same.
    if (picture_ == i_.Picture()) return;
    picture_ = i_.Picture();
    w->setPixmap(picture_.empty() ? QPixmap() : QPixmap(ToQ(picture_)));
  }

 private:
  Image& i_;
  std::string picture_;
};

// Shows a line as a small widget that covers the rectangle between its two ends. Geometry gives
// that rectangle in the container's coordinates, and the paint function uses it to turn the ends
// into the widget's own.
class LineView : public ControlView {
 public:
  LineView(Screen& s, Line& c, QWidget* parent) : ControlView(s, c, new PaintedWidget(parent)), l_(c) {
    auto* w = static_cast<PaintedWidget*>(widget());
    // The widget covers the whole rectangle around the line, so clicks must pass through to
    // whatever lies under it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->paint = [this](QPainter& painter) {
      const QRect box = Geometry();
      painter.setPen(QPen(ColorOf(l_.ForeColor() == 0x80000012 ? 0x80000008 : l_.ForeColor()), l_.BorderWidth()));
      // For a line from (10, 20) to (50, 40) the box starts at (10, 20), so the line is drawn from
      // (0, 0) to (40, 20).
      painter.drawLine(QPoint(Px(l_.X1()), Px(l_.Y1())) - box.topLeft(),
                       QPoint(Px(l_.X2()), Px(l_.Y2())) - box.topLeft());
    };
  }

 protected:
  QRect Geometry() const override {
    const QPoint a(Px(l_.X1()), Px(l_.Y1()));
    const QPoint b(Px(l_.X2()), Px(l_.Y2()));
    // The ends may come in any order, so the rectangle is normalized. The border width is added at
    // the right and bottom because a level or upright line has almost no extent of its own in one
    // direction.
    return QRect(a, b).normalized().adjusted(0, 0, l_.BorderWidth(), l_.BorderWidth());
  }
  void SyncKind() override { widget()->update(); }

 private:
  Line& l_;
};

// Paints the outline and filling straight from the model, so a sync only has to ask for a repaint.
// Like a line, it lets the mouse through.
class ShapeView : public ControlView {
 public:
  ShapeView(Screen& s, Shape& c, QWidget* parent) : ControlView(s, c, new PaintedWidget(parent)), sh_(c) {
    auto* w = static_cast<PaintedWidget*>(widget());
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->paint = [this](QPainter& painter) { Paint(painter); };
  }

 protected:
  void SyncKind() override { widget()->update(); }

 private:
  void Paint(QPainter& painter) {
    painter.setPen(QPen(ColorOf(sh_.ForeColor() == 0x80000012 ? 0x80000008 : sh_.ForeColor()), sh_.BorderWidth()));
    // FillStyle 1 is transparent; 0 solid.
    if (sh_.FillStyle() == 0) painter.setBrush(ColorOf(sh_.FillColor()));
    // One pixel less at the right and bottom keeps the outline's far edges inside the widget, as
    // for the border of a picture box.
    const QRect box = widget()->rect().adjusted(0, 0, -1, -1);
    const int kind = sh_.ShapeKind();
    if (kind == 2 || kind == 3) {
      painter.drawEllipse(box);
    } else if (kind == 4 || kind == 5) {
      painter.drawRoundedRect(box, 6, 6);
    } else {
      painter.drawRect(box);
    }
  }
  Shape& sh_;
};

// ---- text boxes ----

// Shows a single-line text with the model's caret and selection (a box without the focus shows
// no selection, as on the desktop).
void ShowLine(QLineEdit& w, const QString& text, int selStart, int selLength, bool focused) {
  // The text goes first, because setText moves the caret to the end and drops the selection; the
  // lines below then put both back.
  if (w.text() != text) w.setText(text);
  if (!focused) {
    // A caret at 0 also makes a long text show its beginning once the focus has left.
    selStart = 0;
    selLength = 0;
  }
  if (selLength > 0) {
    // Compared with what the box already shows, so that a sync which changes nothing leaves the
    // selection alone.
    if (w.selectionStart() != selStart || w.selectedText().size() != selLength) w.setSelection(selStart, selLength);
  } else if (w.cursorPosition() != selStart || w.hasSelectedText()) {
    w.setCursorPosition(selStart);
  }
}

// Shows a text box with one of two widgets. MultiLine is read only when the view is made, and
// SyncKind tells by the widget's class which of the two it has.
class TextView : public ControlView {
 public:
  TextView(Screen& s, TextBox& c, QWidget* parent)
      : ControlView(s, c, c.MultiLine() ? static_cast<QWidget*>(new QPlainTextEdit(parent)) : new QLineEdit(parent)),
        t_(c) {}

 protected:
  void SyncKind() override {
    if (auto* line = qobject_cast<QLineEdit*>(widget())) {
      // Any non-empty PasswordChar hides the text; the sign shown is the one the desktop's style
      // uses.
      line->setEchoMode(t_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
      line->setReadOnly(t_.Locked());
      line->setAlignment(AlignmentOf(t_.Alignment()) | Qt::AlignVCenter);
      line->setFrame(t_.BorderStyle() != 0);
      ShowLine(*line, ToQ(t_.Text()), t_.SelStart(), t_.SelLength(), t_.HasFocus());
    } else {
      SyncMultiLine(*static_cast<QPlainTextEdit*>(widget()));
    }
    SyncColors(*widget(), t_, QPalette::Base, QPalette::Text);
  }

 private:
  // Brings the model's text, scroll bars and selection to the multi-line box. The text has to be
  // in place before the cursor is set, since the positions refer to it.
  void SyncMultiLine(QPlainTextEdit& w) {
    QString text = ToQ(t_.Text());
    // toPlainText gives bare line feeds. Without this change a text with line breaks would differ
    // at every sync and be set again, which resets the caret and the undo history.
    text.replace("\r\n", "\n");
    if (w.toPlainText() != text) w.setPlainText(text);
    w.setReadOnly(t_.Locked());
    // ScrollBars is tested bit by bit, so a value with both bits set shows both bars.
    w.setVerticalScrollBarPolicy((t_.ScrollBars() & vbVertical) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w.setHorizontalScrollBarPolicy((t_.ScrollBars() & vbHorizontal) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal bar only makes sense for lines that run on, so it turns wrapping off.
    w.setLineWrapMode((t_.ScrollBars() & vbHorizontal) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // The model counts a line break as two characters (CR LF); the desktop's text as one.
    const std::string& model = t_.Text();
    // Turns a model position into a position in the shown text by converting everything before it
    // and taking the length. In "ab", CR LF, "cd" the position 4, just before the c, becomes 3.
    auto position = [&](int chars) {
      const std::string before = model.substr(0, Utf8Offset(model, static_cast<std::size_t>(chars)));
      return ToQ(before).replace("\r\n", "\n").size();
    };
    QTextCursor cursor = w.textCursor();
    // The first call places both anchor and caret, the second moves only the caret. The selection
    // lies between them, with the caret at its end.
    cursor.setPosition(static_cast<int>(position(t_.SelStart())));
    cursor.setPosition(static_cast<int>(position(t_.SelStart() + t_.SelLength())), QTextCursor::KeepAnchor);
    if (cursor.position() != w.textCursor().position() || cursor.anchor() != w.textCursor().anchor())
      w.setTextCursor(cursor);
  }

  TextBox& t_;
};

// Shows the masked box through ShowLine, so it follows the same caret and selection rules as a
// single-line text box.
class MaskView : public ControlView {
 public:
  MaskView(Screen& s, MaskEdBox& c, QWidget* parent) : ControlView(s, c, new QLineEdit(parent)), m_(c) {}

 protected:
  void SyncKind() override {
    auto* w = static_cast<QLineEdit*>(widget());
    // The box shows its formatted text while it does not have the focus.
    ShowLine(*w, ToQ(m_.DisplayText()), static_cast<int>(m_.SelStart()), static_cast<int>(m_.SelLength()),
             m_.HasFocus());
    SyncColors(*w, m_, QPalette::Base, QPalette::Text);
  }

 private:
  MaskEdBox& m_;
};

// ---- scroll bars, progress bar, up-down ----

class ScrollView : public ControlView {
 public:
  // Mouse and wheel input goes to the model as steps and positions instead of moving the widget;
  // SyncKind then moves the thumb to the value the model settled on.
  ScrollView(Screen& s, ScrollBar& c, QWidget* parent, Qt::Orientation orientation)
      : ControlView(s, c, new QScrollBar(orientation, parent)), b_(c) {}
  // Keeps QScrollBar from handling the press itself, which would move its value beside the
  // model's.
  bool LeavesMouseToQt(QObject& /*target*/) const override { return false; }

  // Finds the part under the pointer and acts on the press for arrows and page areas. A press on
  // the thumb only starts a drag, which Released completes.
  void Pressed(QMouseEvent& event, QWidget& /*target*/) override {
    auto* w = static_cast<QScrollBar*>(widget());
    const QStyleOptionSlider option = Option();
    const auto part = w->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event.position().toPoint(), w);
    // On a backwards bar the steps change sign. With Min 100 and Max 0 the arrow at the far end
    // passes minus SmallChange, which leads from 100 towards 0.
    const int sign = w->invertedAppearance() ? -1 : 1;
    dragging_ = part == QStyle::SC_ScrollBarSlider;
    if (part == QStyle::SC_ScrollBarAddLine) b_.UserStep(sign * b_.SmallChange());
    if (part == QStyle::SC_ScrollBarSubLine) b_.UserStep(-sign * b_.SmallChange());
    if (part == QStyle::SC_ScrollBarAddPage) b_.UserStep(sign * b_.LargeChange());
    if (part == QStyle::SC_ScrollBarSubPage) b_.UserStep(-sign * b_.LargeChange());
    // Remembers where on the thumb the pointer took hold: a thumb starting at 40 and pressed at 46
    // gives 6. ValueAt subtracts this, so the thumb does not jump to the pointer.
    grabOffset_ = Along(event) - SliderStart(option);
  }
  void Released(QMouseEvent& event, QWidget& /*target*/) override {
    // Arrows and page areas have done their work on the press, so their release does nothing.
    if (!dragging_) return;
    dragging_ = false;
    // The thumb was dropped: Scroll, then Change.
    b_.UserScroll(ValueAt(event));
  }
  void Wheeled(QWheelEvent& event) override {
    // Qt reports 120 for one notch. Turning the wheel away from the user is positive and has to
    // lower the value, hence the minus: 240 gives two small steps back.
    const int notches = event.angleDelta().y() / 120;
    if (notches != 0) b_.UserStep(-notches * b_.SmallChange());
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QScrollBar*>(widget());
    // A Max below Min runs the bar backwards.
    const bool backwards = b_.Max() < b_.Min();
    w->setInvertedAppearance(backwards);
    // QScrollBar needs its minimum to be the smaller number, so Min 100 and Max 0 become the range
    // 0 to 100 with the look inverted. The range comes before the value, because the bar limits a
    // value to the range it has at that time.
    w->setRange(std::min(b_.Min(), b_.Max()), std::max(b_.Min(), b_.Max()));
    w->setSingleStep(b_.SmallChange());
    w->setPageStep(b_.LargeChange());
    if (w->value() != b_.Value()) w->setValue(b_.Value());
  }

 private:
  // The bar's parts as its style lays them out.
  QStyleOptionSlider Option() const {
    // Filled in by hand because QScrollBar's own initStyleOption is protected. Hit test, thumb
    // position and drop value all rely on this description matching the widget.
    auto* w = static_cast<QScrollBar*>(widget());
    QStyleOptionSlider option;
    option.initFrom(w);
    option.orientation = w->orientation();
    option.minimum = w->minimum();
    option.maximum = w->maximum();
    option.sliderPosition = w->value();
    option.sliderValue = w->value();
    option.singleStep = w->singleStep();
    option.pageStep = w->pageStep();
    option.upsideDown = w->invertedAppearance();
    return option;
  }
  // The pointer's place along the bar: x on a horizontal one, y on a vertical one, counted from
  // the widget's corner.
  int Along(const QMouseEvent& event) const {
    auto* w = static_cast<QScrollBar*>(widget());
    return w->orientation() == Qt::Horizontal ? event.position().toPoint().x() : event.position().toPoint().y();
  }
  // Where the thumb begins, in the same coordinates as Along, so that the two can be subtracted.
  int SliderStart(const QStyleOptionSlider& option) const {
    auto* w = static_cast<QScrollBar*>(widget());
    const QRect slider = w->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, w);
    return w->orientation() == Qt::Horizontal ? slider.x() : slider.y();
  }
  // Turns the drop point into a value. With a groove from 16, 100 long, a thumb of 20 and a grab
  // offset of 6, the thumb can travel 80. A drop at 42 puts it 20 along, which is 25 in a range of
  // 0 to 100, or 75 when inverted. Points beyond either end give the end value.
  int ValueAt(const QMouseEvent& event) const {
    auto* w = static_cast<QScrollBar*>(widget());
    const QStyleOptionSlider option = Option();
    const QRect groove = w->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, w);
    const QRect slider = w->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, w);
    const bool horizontal = w->orientation() == Qt::Horizontal;
    const int span = horizontal ? groove.width() - slider.width() : groove.height() - slider.height();
    const int start = (horizontal ? groove.x() : groove.y());
    // The travel is kept at one or more for a thumb that fills its groove.
    const int value = QStyle::sliderValueFromPosition(w->minimum(), w->maximum(), Along(event) - grabOffset_ - start,
                                                      std::max(1, span), w->invertedAppearance());
    return value;
  }

  ScrollBar& b_;
  bool dragging_ = false;
  // Only has a meaning while dragging_ is set; each press writes it anew.
  int grabOffset_ = 0;
};

class ProgressView : public ControlView {
 public:
  ProgressView(Screen& s, ProgressBar& c, QWidget* parent) : ControlView(s, c, new QProgressBar(parent)), p_(c) {
    static_cast<QProgressBar*>(widget())->setTextVisible(false);
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QProgressBar*>(widget());
    w->setOrientation(p_.Orientation() == 1 ? Qt::Vertical : Qt::Horizontal);
    // Whole hundredths keep fractional values (6.25 a step) visible.
    w->setRange(static_cast<int>(p_.Min() * 100), static_cast<int>(p_.Max() * 100));
    // QProgressBar ignores a value outside its range, so the new range has to be set first.
    w->setValue(static_cast<int>(p_.Value() * 100));
  }

 private:
  ProgressBar& p_;
};

// Builds the control from two arrow buttons on a plain widget, which owns them. Both exist from
// the constructor on, so WatchAll finds them and Released is told which one was the target.
class UpDownView : public ControlView {
 public:
  UpDownView(Screen& s, UpDown& c, QWidget* parent) : ControlView(s, c, new QWidget(parent)), u_(c) {
    up_ = new QToolButton(widget());
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(widget());
    down_->setArrowType(Qt::DownArrow);
  }
  void Released(QMouseEvent& /*event*/, QWidget& target) override {
    // A control the mouse cannot reach in the model takes no step, even though its buttons
    // received the release.
    if (!u_.ReachableByMouse()) return;
    if (&target == up_) u_.UserUp();
    if (&target == down_) u_.UserDown();
  }

 protected:
  void SyncKind() override {
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    const int half = widget()->height() / 2;
    up_->setGeometry(0, 0, widget()->width(), half);
    down_->setGeometry(0, half, widget()->width(), widget()->height() - half);
  }

 private:
  UpDown& u_;
  QToolButton* up_;
  QToolButton* down_;
};

// ---- tab strip, tool bar, cool bar, status bar ----

class TabView : public ControlView {
 public:
  // Shows the strip of tabs only. A click is passed to the model as a choice of tab, and SyncKind
  // shows the tab the model then has.
  TabView(Screen& s, SSTab& c, QWidget* parent) : ControlView(s, c, new QTabBar(parent)), t_(c) {
    auto* w = static_cast<QTabBar*>(widget());
    w->setDrawBase(true);
    w->setExpanding(false);
    // Tabs that do not fit the strip are reached by its scroll arrows, whole captions kept.
    w->setUsesScrollButtons(true);
    w->setElideMode(Qt::ElideNone);
    w->setShape(QTabBar::RoundedNorth);
  }
  void Released(QMouseEvent& event, QWidget& target) override {
    auto* w = static_cast<QTabBar*>(widget());
    // The position is relative to the widget that was hit, so it can be looked up with tabAt only
    // when that is the strip itself.
    if (&target != w) return;
    const int tab = w->tabAt(event.position().toPoint());
    // tabAt gives -1 beside the tabs, and such a click chooses nothing.
    if (tab >= 0) t_.UserSelectTab(tab);
  }
  // The strip's scroll arrows only scroll the strip: nothing in the model changes.
  bool LeavesMouseToQt(QObject& target) const override { return qobject_cast<QToolButton*>(&target) != nullptr; }

 protected:
  void SyncKind() override;

 private:
  SSTab& t_;
};

// Makes the number of tabs match first, since the loop and the choice of the current tab address
// tabs by index.
void TabView::SyncKind() {
  auto* w = static_cast<QTabBar*>(widget());
  while (w->count() < t_.Tabs()) w->addTab(QString());
  while (w->count() > t_.Tabs()) w->removeTab(w->count() - 1);
  for (int i = 0; i < t_.Tabs(); ++i) {
    // Captions keep their blanks; an "&" is shown as the model shows it.
    const QString caption = ToQ(t_.TabCaptionAt(i)).replace("&&", "\x01").remove('&').replace("\x01", "&&");
    if (w->tabText(i) != caption) w->setTabText(i, caption);
    w->setTabEnabled(i, t_.TabEnabled(i));
    w->setTabVisible(i, t_.TabVisible(i));
  }
  // Comes after the loop, because QTabBar picks another current tab by itself when the current one
  // is disabled or hidden.
  if (w->currentIndex() != t_.Tab()) w->setCurrentIndex(t_.Tab());
  SetColor(*w, QPalette::Window, ColorOf(t_.BackColor()));
}

// Draws only a raised panel in the model's background colour.
class CoolBarView : public ControlView {
 public:
  CoolBarView(Screen& s, CoolBar& c, QWidget* parent) : ControlView(s, c, new QFrame(parent)), c_(c) {
    static_cast<QFrame*>(widget())->setFrameStyle(QFrame::Panel | QFrame::Raised);
    widget()->setAutoFillBackground(true);
  }

 protected:
  void SyncKind() override { SetColor(*widget(), QPalette::Window, ColorOf(c_.BackColor())); }

 private:
  CoolBar& c_;
};

// Shows the whole bar as one line of text in a sunken label; the panels have no widgets of their
// own.
class StatusView : public ControlView {
 public:
  StatusView(Screen& s, StatusBar& c, QWidget* parent) : ControlView(s, c, new QLabel(parent)), b_(c) {
    static_cast<QLabel*>(widget())->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }

 protected:
  void SyncKind() override {
    QString text = ToQ(b_.SimpleText());
    // Panels count from 1. The separator is left out while the text is still empty: "Ready" with
    // panels "A" and "B" gives "Ready  |  A  |  B", and without "Ready" the line begins with "A".
    for (int i = 1; i <= b_.PanelCount(); ++i) text += (text.isEmpty() ? "" : "  |  ") + ToQ(b_.PanelText(i));
    auto* w = static_cast<QLabel*>(widget());
    if (w->text() != text) w->setText(text);
  }

 private:
  StatusBar& b_;
};

// ---- the kinds ----

template <class V, class C>
std::unique_ptr<ControlView> Make(Screen& screen, Control& control, QWidget* parent) {
  // A control of another class gives null, which tells MakeSingleView to try the next maker.
  if (auto* c = dynamic_cast<C*>(&control)) return std::make_unique<V>(screen, *c, parent);
  return nullptr;
}

// Chooses the view by the control's actual class, trying the table first, then the scroll bars and
// finally the lists.
std::unique_ptr<ControlView> MakeSingleView(Screen& screen, Control& control, QWidget* parent) {
  using Maker = std::unique_ptr<ControlView> (*)(Screen&, Control&, QWidget*);
  // The first maker that returns a view wins, so a class derived from another one in the table
  // would have to stand before it.
  static const Maker kMakers[] = {
      Make<ButtonView, CommandButton>,
      Make<CheckView, CheckBox>,
      Make<OptionView, OptionButton>,
      Make<LabelView, Label>,
      Make<FrameView, Frame>,
      Make<PictureView, PictureBox>,
      Make<ImageView, Image>,
      Make<LineView, Line>,
      Make<ShapeView, Shape>,
      Make<TextView, TextBox>,
      Make<MaskView, MaskEdBox>,
      MakeRichTextView,
      Make<ProgressView, ProgressBar>,
      Make<UpDownView, UpDown>,
      Make<TabView, SSTab>,
      MakeToolbarView,
      Make<CoolBarView, CoolBar>,
      Make<StatusView, StatusBar>,
  };
  for (Maker make : kMakers)
    if (auto view = make(screen, control, parent)) return view;
  // Scroll bars are outside the table because their view needs an orientation, which Make has no
  // way to pass on.
  if (auto* bar = dynamic_cast<VScrollBar*>(&control))
    return std::make_unique<ScrollView>(screen, *bar, parent, Qt::Vertical);
  if (auto* bar = dynamic_cast<HScrollBar*>(&control))
    return std::make_unique<ScrollView>(screen, *bar, parent, Qt::Horizontal);
  // Whatever is left goes to the list views; the caller copes with a null result.
  return MakeListView(screen, control, parent);
}

}  // namespace

// Creates the view, then names, hides and registers its widget, in that order, so that the caller
// gets it ready for its first sync.
std::unique_ptr<ControlView> MakeControlView(Screen& screen, Control& control, QWidget* parent) {
  std::unique_ptr<ControlView> view = MakeSingleView(screen, control, parent);
  // Without a view or a widget there is nothing to name or watch, so the result goes back as it
  // is.
  if (!view || !view->widget()) return view;
  // An element of a control array gets its index in the name, such as "Command(2)"; a negative
  // index means the control is not in an array.
  view->widget()->setObjectName(ToQ(control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")"
                                                         : control.Name()));
  // Hidden explicitly, so that showing the parent does not show it too; it stays out of sight
  // until something shows it.
  view->widget()->hide();
  WatchAll(screen, *view->widget(), *view);
  return view;
}

}  // namespace platform::qt
