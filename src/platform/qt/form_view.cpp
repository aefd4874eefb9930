// The view of one window.
#include "platform/qt/form_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_common.h"
#include "platform/qt/screen.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform::qt {

using platform::ui::Control;
using platform::ui::Form;
using platform::ui::Menu;

namespace {

// The menu bar keeps the model's height for it, so that the inner area is the model's.
int ModelMenuBarPixels() { return Px(platform::ui::kMenuBarTwips); }

// Qt::CustomizeWindowHint switches off the toolkit's default title bar buttons, so each one has to
// be asked for by name. The three button tests all need ControlBox: without it a window has a
// title and no buttons. A fixed dialog with ControlBox, MinButton and MaxButton all true gets
// close and minimise but no maximise.
Qt::WindowFlags FlagsOf(const Form& form) {
  Qt::WindowFlags flags = Qt::Window;
  if (form.BorderStyle() == platform::ui::vbBSNone) return flags | Qt::FramelessWindowHint;
  // A window of fixed size cannot be maximised, whatever its MaxButton says.
  const bool fixed = form.BorderStyle() == platform::ui::vbFixedDialog ||
                     form.BorderStyle() == platform::ui::vbFixedSingle;
  if (fixed) flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.ControlBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.ControlBox() && form.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
  if (form.ControlBox() && form.MaxButton() && !fixed) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The top strips of a window (the main window's tool and tab strips), as the model lays them out.
double TopStripsTwips(const Form& form) {
  // Controls inside a container are left out, since their height is already part of the
  // container's. Two visible top strips of 400 and 300 twips put the client area 700 twips down.
  double height = 0;
  for (Control* c : form.Controls())
    if (!c->Container() && c->Visible() && c->Align() == platform::ui::vbAlignTop) height += c->Height();
  return height;
}

double LeftStripsTwips(const Form& form) {
  double width = 0;
  for (Control* c : form.Controls())
    if (!c->Container() && c->Visible() && c->Align() == platform::ui::vbAlignLeft) width += c->Width();
  return width;
}

}  // namespace

// Builds the widgets without showing them; the first Sync with a visible form does that. The name
// is copied so that Matches can compare it later without reading a form that may be gone.
FormView::FormView(Screen& screen, Form& form, QWidget* area)
    : screen_(&screen), form_(&form), name_(form.Name()), child_(area != nullptr) {
  window_ = child_ ? new QWidget(area) : new QWidget(nullptr, FlagsOf(form));
  window_->setObjectName(ToQ(form.Name()));
  window_->setAutoFillBackground(true);
  inner_ = new QWidget(window_);
  inner_->setObjectName(ToQ(form.Name() + ".inner"));
  if (dynamic_cast<platform::ui::MdiForm*>(&form)) {
    client_ = new QWidget(inner_);
    client_->setObjectName(ToQ(form.Name() + ".client"));
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ColorOf(0x8000000C));
    client_->setPalette(palette);
  }
  screen.WatchWindow(*window_, *this);
}

// The window may already have been deleted together with its parent widget; the QPointer is then
// null and nothing is left to undo. Otherwise deletion is put off with deleteLater, so that a view
// dropped while its own window handles an event does not destroy the widget under that handler.
FormView::~FormView() {
  controls_.clear();
  if (!window_) return;
  screen_->Forget(*window_);
  window_->hide();
  window_->deleteLater();
}

// The address alone is not enough, because a new form can be allocated where a destroyed one
// stood. The pointer is compared first and the name is read from the form passed in, never through
// form_.
bool FormView::Matches(const Form& form) const { return &form == form_ && form.Name() == name_; }

// Gives nullptr for a control not yet drawn, for one that has nothing on the screen (its entry
// holds a null view) and for an entry whose view belongs to an earlier control at the same
// address.
ControlView* FormView::ViewOf(const Control& control) const {
  auto it = controls_.find(&control);
  return it != controls_.end() && it->second && it->second->Matches(control) ? it->second.get() : nullptr;
}

// isVisibleTo also answers true while the window itself is still hidden, so the height is right
// before the first show.
int FormView::MenuBarHeight() const { return menuBar_ && menuBar_->isVisibleTo(window_) ? ModelMenuBarPixels() : 0; }

// The order matters: the menu bar comes before the geometry, which needs its height, and show
// comes last, so that the window appears complete. Once populated, a window is kept up to date
// even while hidden.
void FormView::Sync() {
  if (!window_) return;
  const bool shown = form_->Visible();
  if (shown) populated_ = true;
  SyncFrame();
  if (populated_) {
    SyncMenuBar();
    SyncGeometry();
    SyncControls(shown);
    // A control drawn for the first time may ask for more room than the design gives it; the strips
    // across the window then grow with it.
    if (ExtraWidth() != extra_) {
      SyncGeometry();
      SyncControls(shown);
    }
    if (client_) SyncChildStacking();
  }
  if (shown && !window_->isVisible()) {
    SyncOwner();
    window_->show();
    // A child shown again comes to the front of its siblings.
    if (child_) window_->raise();
  } else if (!shown && window_->isVisibleTo(window_->parentWidget())) {
    window_->hide();
  }
}

// Runs just before the window is shown. An owner that is no longer alive counts as none.
void FormView::SyncOwner() {
  // An owned window is the desktop's transient window of its owner: the window manager keeps it
  // above the owner, whichever of the two was last activated.
  if (child_) return;
  const Form* owner = form_->Owner();
  QWidget* ownerWidget = owner && owner != form_ && screen_->Alive(owner) ? screen_->WindowOf(*owner) : nullptr;
  QWindow* ownerWindow = nullptr;
  if (ownerWidget) {
    ownerWidget->window()->winId();  // its desktop window exists from here on
    ownerWindow = ownerWidget->window()->windowHandle();
  }
  // With no owner and no desktop window yet there is no link to set or clear. A window that
  // already has a handle goes on, so that an owner it had earlier is removed.
  if (!ownerWindow && !window_->windowHandle()) return;
  window_->winId();
  QWindow* handle = window_->windowHandle();
  if (handle && handle->transientParent() != ownerWindow) handle->setTransientParent(ownerWindow);
}

// Each property is compared before it is set, since Sync runs often and an unchanged window should
// not repaint or pass changes down to its children.
void FormView::SyncFrame() {
  const QString caption = ToQ(form_->Caption());
  if (!child_ && window_->windowTitle() != caption) window_->setWindowTitle(caption);
  const QColor back = ColorOf(form_->BackColor());
  if (window_->palette().color(QPalette::Window) != back) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, back);
    window_->setPalette(palette);
  }
  const QFont font = FontOf(form_->Font());
  if (window_->font() != font) window_->setFont(font);
  if (window_->isEnabled() != form_->Enabled()) window_->setEnabled(form_->Enabled());
}

// The largest need counts, not the sum, because the strips share the window's width: needs of 12
// and 30 pixels widen it by 30.
int FormView::ExtraWidth() const {
  if (child_) return 0;
  int extra = 0;
  for (const Control* c : form_->Controls())
    if (const ControlView* view = !c->Container() && c->Visible() ? ViewOf(*c) : nullptr)
      extra = std::max(extra, view->ExtraWidth());
  return extra;
}

// Compares the model with the values last applied, not with the widget, so a window the person
// moved is not pulled back by the next Sync. The starting values of -1 make the first call apply.
// For an inner area of 400 by 300 pixels, 30 extra and a menu bar of 20, the window becomes 430 by
// 320 and the inner area starts at y 20.
void FormView::SyncGeometry() {
  const int extra = ExtraWidth();
  const bool moved = form_->Left() != left_ || form_->Top() != top_;
  const bool sized = form_->Width() != width_ || form_->Height() != height_ || extra != extra_;
  extra_ = extra;
  const int menu = MenuBarHeight();
  const int innerWidth = Px(form_->InnerWidthTwips()) + extra;
  const int innerHeight = Px(form_->InnerHeightTwips());
  // While this is set, Moved and Resized ignore the events these calls cause; otherwise rounded
  // pixel values would be written back into the model.
  resizing_ = true;
  if (moved || !window_->isVisible()) window_->move(Px(form_->Left()), Px(form_->Top()));
  // The height test also catches a menu bar that appeared or went while the model's size stayed
  // the same.
  if (sized || window_->height() != innerHeight + menu) {
    if (!child_ && form_->BorderStyle() != platform::ui::vbSizable && form_->BorderStyle() != platform::ui::vbBSNone)
      window_->setFixedSize(innerWidth, innerHeight + menu);
    else window_->resize(innerWidth, innerHeight + menu);
  }
  resizing_ = false;
  left_ = form_->Left();
  top_ = form_->Top();
  width_ = form_->Width();
  height_ = form_->Height();
  if (menuBar_) menuBar_->setGeometry(0, 0, innerWidth, menu);
  inner_->setGeometry(0, menu, innerWidth, innerHeight);
  // client_ exists only when the constructor found an MdiForm, which makes the static_cast valid.
  // Lowering it keeps the strips and other controls in front.
  if (client_) {
    const auto& main = static_cast<const platform::ui::MdiForm&>(*form_);
    client_->setGeometry(Px(LeftStripsTwips(*form_)), Px(TopStripsTwips(*form_)), Px(main.ScaleWidth()),
                         Px(main.ScaleHeight() * form_->TwipsPerUnitY()));
    client_->lower();
  }
}

// Used once for each control, when its view is made. A container must have its view by then for
// the control to be placed in it; otherwise the inner area is the parent.
QWidget* FormView::ParentWidgetFor(const Control& control) const {
  if (Control* container = control.Container()) {
    if (ControlView* view = ViewOf(*container)) return view->ChildArea();
  }
  return inner_;
}

void FormView::SyncControls(bool shown) {
  const std::vector<Control*>& controls = form_->Controls();
  // Views of removed controls go first. The key is looked up in the form's list before it is
  // dereferenced, as it may point to a destroyed control. Null views stay, so that controls
  // without a widget are not tried again at every Sync.
  for (auto it = controls_.begin(); it != controls_.end();) {
    const bool present = std::find(controls.begin(), controls.end(), it->first) != controls.end();
    it = present && (!it->second || it->second->Matches(*it->first)) ? std::next(it) : controls_.erase(it);
  }
  for (Control* c : controls) {
    auto it = controls_.find(c);
    if (it == controls_.end()) it = controls_.emplace(c, MakeControlView(*screen_, *c, ParentWidgetFor(*c))).first;
    if (it->second) it->second->Sync(shown, extra_);
  }
  // Stacking: later in the model's z-order is in front; equal positions keep the design order.
  std::vector<const Control*> order(controls.begin(), controls.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->ZOrderPosition() < b->ZOrderPosition(); });
  // Widgets are raised only when the order changed. Raising from back to front leaves the last on
  // top: positions A 2, B 0, C 0 give B, C, A, with A in front.
  if (order == order_) return;
  order_ = order;
  for (const Control* c : order)
    if (ControlView* view = ViewOf(*c); view && view->widget()) view->widget()->raise();
}

// Orders the visible child windows as SyncControls orders controls, and likewise leaves them alone
// while the order is unchanged.
void FormView::SyncChildStacking() {
  std::vector<const Form*> children;
  for (Form* f : screen_->app().Forms())
    if (f != form_ && f->MDIChild() && f->Visible()) children.push_back(f);
  std::stable_sort(children.begin(), children.end(),
                   [](const Form* a, const Form* b) { return a->ZOrderPosition() < b->ZOrderPosition(); });
  if (children == stacking_) return;
  stacking_ = children;
  for (const Form* f : children)
    if (QWidget* w = screen_->WindowOf(*f)) w->raise();
}

// Only the model is told; the widget is hidden by a later Sync, once the form is no longer
// visible.
void FormView::CloseRequested() { form_->UserClose(); }

void FormView::Moved() {
  if (resizing_ || child_ || !window_) return;
  // The window's place follows the person: a window centred on it later (a dialog on the main
  // window) is centred where it stands now. Moving raises no event in the model.
  const double left = window_->x() * kTwipsPerPixel;
  const double top = window_->y() * kTwipsPerPixel;
  if (left == form_->Left() && top == form_->Top()) return;
  form_->SetLeft(left);
  form_->SetTop(top);
  // Remembering the new place keeps the next SyncGeometry from taking it for a move made by the
  // model.
  left_ = form_->Left();
  top_ = form_->Top();
}

// Reverses SyncGeometry: the extra width and the menu bar come off before the conversion to twips,
// then the model's frame is added. A window 430 pixels wide with 30 extra counts as 400. Without
// the subtraction the form would grow by the extra at each resize.
void FormView::Resized() {
  if (resizing_ || child_ || !window_) return;
  // The person sized the window: the model's window takes the size with its frame.
  const double frameWidth = form_->Width() - form_->InnerWidthTwips();
  const double frameHeight = form_->Height() - form_->InnerHeightTwips();
  const double width = (window_->width() - extra_) * kTwipsPerPixel + frameWidth;
  const double height = (window_->height() - MenuBarHeight()) * kTwipsPerPixel + frameHeight;
  if (width == form_->Width() && height == form_->Height()) return;
  form_->Move(form_->Left(), form_->Top(), width, height);
}

}  // namespace platform::qt
