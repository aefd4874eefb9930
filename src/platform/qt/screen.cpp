// The drawn windows and the person's input.
#include "platform/qt/screen.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/qt/fitting.h"
#include "platform/qt/form_view.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_common.h"
#include "platform/ui/application.h"
#include "platform/ui/containers.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/richtext.h"
#include "platform/ui/scrollbars.h"

namespace platform::qt {

using platform::ui::Application;
using platform::ui::Control;
using platform::ui::Form;

// ---- ControlView ----

ControlView::ControlView(Screen& screen, Control& control, QWidget* widget)
    : screen_(&screen),
      control_(&control),
      kind_(control.Kind()),
      name_(control.Name()),
      index_(control.Index()),
      widget_(widget) {}

ControlView::~ControlView() {
  if (!widget_) return;
  screen_->Forget(*widget_);
  for (QWidget* part : widget_->findChildren<QWidget*>()) screen_->Forget(*part);
  widget_->hide();
  widget_->deleteLater();
}

bool ControlView::Matches(const Control& control) const {
  return &control == control_ && control.Kind() == kind_ && control.Name() == name_ && control.Index() == index_;
}

QRect ControlView::Geometry() const {
  const Control& c = *control_;
  // Controls placed on a window with a vertical scale of its own count their Top and Height in
  // its units; controls inside a container count in twips.
  const double unitY = c.Container() ? 1.0 : c.Parent().TwipsPerUnitY();
  return QRect(Px(c.Left()), Px(c.Top() * unitY), std::max(0, Px(c.Width())), std::max(0, Px(c.Height() * unitY)));
}

QFont ControlView::ShownFont() const { return FontOf(control_->Font()); }

bool ControlView::ReachesRightEdge() const {
  // The design's strips stop this far short of the window's right edge, or less.
  constexpr double kEdgeTwips = 150;
  const Control& c = *control_;
  return !c.Container() && c.Left() + c.Width() >= c.Parent().InnerWidthTwips() - kEdgeTwips;
}

void ControlView::Sync(bool shown, int growth) {
  if (!widget_) return;
  const Control& c = *control_;
  if (!c.Visible()) {
    if (widget_->isVisibleTo(widget_->parentWidget())) widget_->hide();
    return;
  }
  QRect geometry = Geometry();
  if (growth > 0 && ReachesRightEdge()) geometry.setWidth(geometry.width() + growth);
  if (geometry != lastGeometry_) {
    widget_->setGeometry(geometry);
    lastGeometry_ = geometry;
  }
  if (widget_->isEnabled() != c.Enabled()) widget_->setEnabled(c.Enabled());
  const QFont font = ShownFont();
  if (widget_->font() != font) widget_->setFont(font);
  const QString tip = ToQ(c.ToolTipText());
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
  if (shown) SyncKind();
  if (shown) FitLabelBox();
  if (!widget_->isVisibleTo(widget_->parentWidget())) widget_->show();
}

void ControlView::FitLabelBox() {
  // A locked rich-text box outside the tab order labels a page.
  const auto* rich = dynamic_cast<const platform::ui::RichTextBox*>(control_);
  auto* edit = qobject_cast<QTextEdit*>(widget_);
  if (rich && edit && rich->Locked() && !rich->TabStop()) FitRichLabel(*edit);
}

void ControlView::Released(QMouseEvent& /*event*/, QWidget& /*target*/) {
  if (control_->ReachableByMouse()) control_->UserClick();
}

void ControlView::DoubleClicked(QMouseEvent& /*event*/, QWidget& /*target*/) {
  // The first click of the pair has run already: the second press adds DblClick, on a control that
  // takes the focus only while it still has it.
  Control& c = *control_;
  if (!c.ReachableByMouse()) return;
  if (c.TakesFocus() && !c.HasFocus()) return;
  Application& app = c.App();
  app.BeginUserAction();
  try {
    c.DblClick();
  } catch (...) {
    app.AbandonUserAction();
    throw;
  }
  app.EndUserAction();
}

void ControlView::Wheeled(QWheelEvent& event) {
  // The wheel scrolls the window's own vertical scroll bar (a page window's), as its arrows do.
  const int notches = event.angleDelta().y() / 120;
  if (notches == 0) return;
  for (Control* c : control_->Parent().Controls()) {
    auto* bar = dynamic_cast<platform::ui::VScrollBar*>(c);
    if (bar && !bar->Container() && bar->Visible() && bar->Enabled()) {
      bar->UserStep(-notches * 3 * bar->SmallChange());
      return;
    }
  }
}

bool ControlView::LeavesMouseToQt(QObject& target) const {
  return qobject_cast<QScrollBar*>(&target) != nullptr ||
         (target.parent() && qobject_cast<QScrollBar*>(target.parent()));
}

// ---- Screen ----

Screen::Screen(Application& app) : app_(&app) {
  if (QScreen* desktop = QGuiApplication::primaryScreen()) {
    const QSize size = desktop->size();
    app.Screen().SetSizePixels(size.width(), size.height());
  }
}

Screen::~Screen() { windows_.clear(); }

void Screen::Sync() {
  if (syncing_) return;
  syncing_ = true;
  try {
    SyncWindows();
  } catch (...) {
    syncing_ = false;
    throw;
  }
  syncing_ = false;
}

void Screen::SyncOne(Form& form) {
  // The main window first, when the window lives in its client area.
  if (form.MDIChild() && app_->MainWindow() && app_->MainWindow() != &form) {
    Sync();
    return;
  }
  if (syncing_) return;
  syncing_ = true;
  try {
    ViewFor(form).Sync();
  } catch (...) {
    syncing_ = false;
    throw;
  }
  syncing_ = false;
}

FormView& Screen::ViewFor(Form& form) {
  auto it = windows_.find(&form);
  if (it != windows_.end() && it->second->Matches(form)) return *it->second;
  if (it != windows_.end()) windows_.erase(it);
  QWidget* area = nullptr;
  if (form.MDIChild() && app_->MainWindow() && app_->MainWindow() != &form)
    area = ViewFor(*app_->MainWindow()).clientArea();
  auto view = std::make_unique<FormView>(*this, form, area);
  FormView& ref = *view;
  windows_[&form] = std::move(view);
  return ref;
}

void Screen::SyncWindows() {
  const std::vector<Form*>& forms = app_->Forms();
  for (auto it = windows_.begin(); it != windows_.end();) {
    const bool loaded = std::find(forms.begin(), forms.end(), it->first) != forms.end() &&
                        it->second->Matches(*it->first) && it->first->IsLoaded();
    it = loaded ? std::next(it) : windows_.erase(it);
  }
  // The main window first: its children live in its client area.
  if (ui::MdiForm* main = app_->MainWindow(); main && main->IsLoaded()) ViewFor(*main).Sync();
  const std::vector<Form*> snapshot = forms;
  for (Form* form : snapshot)
    if (form != app_->MainWindow() && form->IsLoaded()) ViewFor(*form).Sync();
  // The desktop's keyboard focus follows the model's, unless a box has it.
  if (boxesOpen_ > 0) return;
  Control* focused = app_->ActiveControl();
  QWidget* widget = focused ? WidgetOf(*focused) : nullptr;
  if (!widget || !widget->isVisible()) return;
  QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
  if (QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr &&
      target->window() != QApplication::activeWindow())
    target->window()->activateWindow();
  if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

void Screen::Act(const std::function<void()>& step) {
  ++actDepth_;
  try {
    step();
  } catch (const platform::RuntimeError& e) {
    ReportError("Run-time error '" + std::to_string(e.number) + "':\n\n" + e.description);
  } catch (const std::exception& e) {
    ReportError(e.what());
  }
  --actDepth_;
  Sync();
}

void Screen::ReportError(const std::string& text) {
  QMessageBox::critical(ActiveWindow(), ToQ(app_->Title()), ToQ(text));
}

QWidget* Screen::WindowOf(const Form& form) const {
  FormView* view = FormViewOf(form);
  return view ? view->window() : nullptr;
}

FormView* Screen::FormViewOf(const Form& form) const {
  auto it = windows_.find(&form);
  return it != windows_.end() && it->second->Matches(form) ? it->second.get() : nullptr;
}

ControlView* Screen::ViewOf(const Control& control) const {
  FormView* form = FormViewOf(control.Parent());
  return form ? form->ViewOf(control) : nullptr;
}

QWidget* Screen::WidgetOf(const Control& control) const {
  ControlView* view = ViewOf(control);
  return view ? view->widget() : nullptr;
}

QWidget* Screen::ActiveWindow() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  Form* active = app_->ActiveForm();
  if (active) {
    if (FormView* view = FormViewOf(*active)) return view->window()->window();
  }
  if (app_->MainWindow()) return WindowOf(*app_->MainWindow());
  return nullptr;
}

void Screen::Watch(QWidget& widget, ControlView& view) {
  widget.installEventFilter(this);
  controlWidgets_.insert(&widget, &view);
}

void Screen::WatchWindow(QWidget& widget, FormView& view) {
  widget.installEventFilter(this);
  windowWidgets_.insert(&widget, &view);
}

void Screen::Forget(QObject& object) {
  object.removeEventFilter(this);
  controlWidgets_.remove(&object);
  windowWidgets_.remove(&object);
  if (pressed_ && pressed_->widget() == &object) pressed_ = nullptr;
}

bool Screen::Alive(const Form* form) const {
  const auto& forms = app_->Forms();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

bool Screen::Alive(const Control* control) const {
  if (!control) return false;
  for (Form* form : app_->Forms()) {
    const auto& controls = form->Controls();
    if (std::find(controls.begin(), controls.end(), control) != controls.end()) return true;
  }
  return false;
}

void Screen::KeyToModel(QKeyEvent& event) {
  Control* target = app_->ActiveControl();
  if (!target) return;
  const ModelKey key = TranslateKey(event);
  if (key.kind == ModelKey::Kind::None) return;
  Act([&] {
    if (key.kind == ModelKey::Kind::Char) {
      target->TypeChar(key.keyAscii);
    } else {
      target->PressKey(key.keyCode, key.shift);
    }
  });
}

void Screen::TextToModel(const QString& text) {
  Control* target = app_->ActiveControl();
  if (!target || text.isEmpty()) return;
  Act([&] {
    for (const QChar ch : text) {
      const int code = platform::CodePointToCp1252(ch.unicode());
      if (code >= 32 && !target->TypeChar(code)) break;
    }
  });
}

bool Screen::MouseEvent(ControlView& view, QObject& target, QEvent& event) {
  if (view.LeavesMouseToQt(target)) return false;
  auto* widget = qobject_cast<QWidget*>(&target);
  if (!widget) return false;
  if (event.type() == QEvent::Wheel) {
    Act([&] { view.Wheeled(static_cast<QWheelEvent&>(event)); });
    return true;
  }
  auto& mouse = static_cast<QMouseEvent&>(event);
  if (mouse.button() != Qt::LeftButton && event.type() != QEvent::MouseMove) return true;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      pressed_ = &view;
      Act([&] { view.Pressed(mouse, *widget); });
      break;
    case QEvent::MouseButtonRelease:
      if (pressed_ == &view) Act([&] { view.Released(mouse, *widget); });
      pressed_ = nullptr;
      break;
    case QEvent::MouseButtonDblClick:
      pressed_ = nullptr;
      Act([&] { view.DoubleClicked(mouse, *widget); });
      break;
    case QEvent::MouseMove:
      if (pressed_ == &view && (mouse.buttons() & Qt::LeftButton)) Act([&] { view.Moved(mouse, *widget); });
      break;
    default: break;
  }
  return true;
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: KeyToModel(static_cast<QKeyEvent&>(*event)); return true;
    case QEvent::KeyRelease: return true;  // the model raised KeyUp with the key
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      if (ControlView* view = controlWidgets_.value(watched)) return MouseEvent(*view, *watched, *event);
      return false;
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // A widget's own edit menu or a dropped text would change what it shows behind the model.
      return controlWidgets_.contains(watched);
    case QEvent::InputMethod:
      if (!controlWidgets_.contains(watched)) return false;
      TextToModel(static_cast<QInputMethodEvent&>(*event).commitString());
      return true;
    case QEvent::Close:
      // The front end only hides windows: a close is the person's (or the desktop's) request.
      if (FormView* view = windowWidgets_.value(watched)) {
        event->ignore();
        Act([&] { view->CloseRequested(); });
        return true;
      }
      return false;
    case QEvent::Resize:
      if (FormView* view = windowWidgets_.value(watched); view && event->spontaneous() && !syncing_)
        Act([&] { view->Resized(); });
      return false;
    case QEvent::Move:
      // Any move but the model's own (the window manager's, the person's).
      if (FormView* view = windowWidgets_.value(watched); view && !syncing_) view->Moved();
      return false;
    default: return false;
  }
}

void Screen::RunModal(Form& form) {
  Sync();
  FormView* view = FormViewOf(form);
  QWidget* window = view ? view->window() : nullptr;
  if (window && !view->IsChild()) {
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
  }
  auto shown = [&] { return Alive(&form) && form.IsLoaded() && form.Visible() && !app_->Ended(); };
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (!shown()) loop.quit();
  });
  check.start(20);
  if (shown()) loop.exec();
  if (Alive(&form) && window) window->setWindowModality(Qt::NonModal);
  Sync();
}

namespace {

// The texts a window shows: its caption and its labels' captions.
std::string ShownTexts(const Form& form) {
  std::string texts = form.Caption();
  for (const Control* c : form.Controls())
    if (const auto* label = dynamic_cast<const platform::ui::Label*>(c)) texts += "\n" + label->Caption();
  return texts;
}

}  // namespace

void Screen::PaintNow(Form& form) {
  // Steps that come quicker than the eye follows (a progress bar's) are drawn together; a window
  // not yet on the screen, and a new text on it (the next loading step), are drawn at once.
  constexpr qint64 kPaintIntervalMs = 40;
  QWidget* shown = WindowOf(form);
  if (syncing_ || painting_ || !form.Visible()) return;
  std::string texts = ShownTexts(form);
  const bool newText = &form != paintedForm_ || texts != paintedTexts_;
  if (shown && shown->isVisible() && !newText && lastPaint_.isValid() && lastPaint_.elapsed() < kPaintIntervalMs)
    return;
  paintedForm_ = &form;
  paintedTexts_ = std::move(texts);
  painting_ = true;
  // Only this window is drawn now; the others follow when the program's step ends.
  SyncOne(form);
  if (QWidget* window = WindowOf(form)) {
    // The window manager maps a new window and asks for its paint through the event queue; the
    // person's input waits until the code is done.
    constexpr qint64 kMapWaitMs = 300;
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < kMapWaitMs)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    window->repaint();
  }
  lastPaint_.start();
  painting_ = false;
}

void Screen::Tick() {
  if (boxesOpen_ > 0 || actDepth_ > 0 || painting_) return;
  Act([&] { app_->FireDueTimers(); });
}

}  // namespace platform::qt
