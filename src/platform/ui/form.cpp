/*
 * Drives a window through its life: loading, showing, laying out, moving the focus and unloading,
 * with a registry of the controls built on it. Show loads on demand, places and resizes a window
 * on its first show, then activates it through the Application, which is also told of each load,
 * hide and unload. Event handlers can hide, unload or refocus the window while a method is still
 * running, so methods set their state before raising an event and test it again afterwards. The
 * main window extends this by subtracting its aligned strips from the client area and by unloading
 * its children before itself.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"

namespace platform::ui {

namespace {

// A control's key in the registry by name: its name in lower case and its Index.
std::string NameKey(std::string_view name, int index) {
  // The "#" keeps name and index apart: "Text1" with index 2 gives "text1#2", which cannot be
  // taken for "Text" with index 12. The cast to unsigned char is needed because tolower is
  // undefined for negative values.
  std::string key;
  key.reserve(name.size() + 8);
  for (char c : name) key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  key.push_back('#');
  key += std::to_string(index);
  return key;
}

}  // namespace

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) { zOrder_ = app.NextZOrder(); }

// The members of a derived window class are already destroyed when this runs, so a control still
// listed here has to outlive the window.
Form::~Form() {
  for (Control* c : controls_) c->registered_ = false;
  app_->FormDestroyed(*this);
}

// Strips spaces only, not tabs, and gives "" for a tag of nothing but spaces. For "  ab " the
// bounds are 2 and 3, so two characters are kept.
std::string Form::Tag() const {
  std::size_t b = tag_.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  std::size_t e = tag_.find_last_not_of(' ');
  return tag_.substr(b, e - b + 1);
}

// Showing loads the window when needed; hiding one that was never shown does nothing and does not
// load it.
void Form::SetVisible(bool visible) {
  if (visible) Show();
  else Hide();
}

void Form::SetLeft(double v) { left_ = v; }
void Form::SetTop(double v) { top_ = v; }

void Form::SetWidth(double v) {
  // An unchanged width raises no Resize, so a Resize handler may set the same width again without
  // recursing.
  if (v == width_) return;
  width_ = v;
  RaiseResize();
}

void Form::SetHeight(double v) {
  if (v == height_) return;
  height_ = v;
  RaiseResize();
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
  left_ = left;
  if (top) top_ = *top;
  if (width) width_ = *width;
  if (height) height_ = *height;
  RaiseResize();
}

void Form::RaiseResize() {
  // Aligned strips follow the window's width and stack along its edges.
  const double inner = InnerWidthTwips();
  // Strips stack in registry order, from the top edge down and from the bottom edge up. With an
  // inner height of 3300, top strips of 400 and 300 land at 0 and 400, and a bottom strip of 250
  // lands at 3050. Controls inside a container and hidden ones take no room.
  double topEdge = 0;
  double bottomEdge = InnerHeightTwips();
  for (Control* c : controls_) {
    if (c->Container() || !c->Visible()) continue;
    if (c->Align() == vbAlignTop) {
      c->Move(0, topEdge, inner, c->Height());
      topEdge += c->Height();
    } else if (c->Align() == vbAlignBottom) {
      bottomEdge -= c->Height();
      c->Move(0, bottomEdge, inner, c->Height());
    }
  }
  Resize();
}

double Form::InnerWidthTwips() const { return std::max(0.0, width_); }

double Form::InnerHeightTwips() const {
  // A visible menu takes its bar from the design height: 3600 leaves 3300. The result never goes
  // below 0.
  double h = height_;
  if (HasVisibleMenus()) h -= kMenuBarTwips;
  return std::max(0.0, h);
}

bool Form::HasVisibleMenus() const {
  for (Control* c : controls_)
    if (c->OccupiesMenuBar() && c->Visible()) return true;
  return false;
}

double Form::ScaleWidth() const { return InnerWidthTwips(); }
double Form::ScaleHeight() const { return ClientHeightTwips() / twipsPerUnitY_; }

void Form::SetScaleHeight(double units) {
  if (units <= 0) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  double h = ClientHeightTwips();
  // The factor is fixed here and not updated when the window is resized. With 3600 twips and 100
  // units it is 36, so a client height of 7200 later reads as 200 units. An empty client area gets
  // 1, which keeps ScaleHeight from dividing by zero.
  twipsPerUnitY_ = h > 0 ? h / units : 1;
}

void Form::SetWindowState(int state) {
  if (state == windowState_) return;
  // The size is saved only on leaving the normal state, so going from maximised to minimised and
  // then to normal still restores the original size. Minimising leaves width and height as they
  // are.
  if (windowState_ == vbNormal) {
    normalWidth_ = width_;
    normalHeight_ = height_;
  }
  windowState_ = state;
  if (state == vbMaximized) {
    if (mdiChild_ && app_->MainWindow()) {
      width_ = app_->MainWindow()->ScaleWidth();
      height_ = app_->MainWindow()->ScaleHeight();
    } else {
      width_ = app_->Screen().Width();
      height_ = app_->Screen().Height();
    }
  } else if (state == vbNormal) {
    width_ = normalWidth_;
    height_ = normalHeight_;
  }
  RaiseResize();
}

void Form::LoadForm() {
  if (loaded_) return;
  // Set before Load is raised, so a LoadForm or Show from inside the handler does not load the
  // window a second time.
  loaded_ = true;
  shownSinceLoad_ = false;
  app_->FormLoaded(*this);
  Load();
}

bool Form::AskQueryUnload(int mode) {
  bool cancel = false;
  QueryUnload(cancel, mode);
  return !cancel;
}

// A cancel leaves all state untouched. Otherwise the window is marked unloaded before the
// application and the holder are told.
bool Form::CompleteUnload() {
  bool cancel = false;
  Unload(cancel);
  if (cancel) return false;
  visible_ = false;
  loaded_ = false;
  activeControl_ = nullptr;
  pendingGotFocus_ = nullptr;
  app_->FormUnloaded(*this);
  if (holder_) {
    // This method is still running on the object the holder gives up, so ownership goes to the
    // application for later disposal; letting `self` expire here would destroy the window under
    // its own call.
    std::unique_ptr<Form> self = holder_->ReleaseUnloaded(*this);
    if (self) app_->DisposeLater(std::move(self));
  }
  return true;
}

bool Form::UnloadForm(int mode) {
  if (!loaded_) return true;
  // An unload requested from the window's own QueryUnload or Unload handler reports success and
  // leaves the work to the call already under way.
  if (unloading_) return true;
  unloading_ = true;
  bool done = AskQueryUnload(mode) && CompleteUnload();
  unloading_ = false;
  return done;
}

// Follows the same steps as CompleteUnload but raises neither QueryUnload nor Unload, so no
// handler can cancel it.
void Form::ForceUnloaded() {
  if (!loaded_) return;
  visible_ = false;
  loaded_ = false;
  activeControl_ = nullptr;
  pendingGotFocus_ = nullptr;
  app_->FormUnloaded(*this);
  if (holder_) {
    std::unique_ptr<Form> self = holder_->ReleaseUnloaded(*this);
    if (self) app_->DisposeLater(std::move(self));
  }
}

void Form::Show(int style, Form* owner) {
  LoadForm();
  if (!loaded_) return;  // Load unloaded it again
  if (owner) owner_ = owner;
  visible_ = true;
  // Placement and the first Resize happen once per load, since LoadForm resets the flag. A later
  // Show after Hide keeps the position the window had.
  if (!shownSinceLoad_) {
    shownSinceLoad_ = true;
    PlaceAtStartUp();
    RaiseResize();
  }
  zOrder_ = app_->NextZOrder();
  if (mdiChild_ && app_->MainWindow()) app_->MainWindow()->SetActiveForm(this);
  // Visibility is tested again because a Resize handler may have hidden the window.
  if (enabled_ && visible_) app_->ActivateForm(this);
  // Comes last because a modal run returns only when the window is hidden or unloaded.
  if (style == vbModal) app_->RunModal(*this);
}

void Form::PlaceAtStartUp() {
  if (startUpPosition_ == vbStartUpManual || mdiChild_ || windowState_ != vbNormal) return;
  // Centred on the owner's window, else on the screen; never above or left of the screen.
  double left = 0, top = 0, width = app_->Screen().Width(), height = app_->Screen().Height();
  // Without an explicit owner the main window stands in. An owner that is unloaded or hidden, or
  // is this window itself, leaves the screen as the area to centre in.
  const Form* owner = owner_ ? owner_ : app_->MainWindow();
  if (startUpPosition_ == vbStartUpOwner && owner && owner != this && owner->IsLoaded() && owner->Visible()) {
    left = owner->Left();
    top = owner->Top();
    width = owner->Width();
    height = owner->Height();
  }
  // On a screen 15000 wide, a window of 4800 goes to 5100. A window of 9000 over an owner at 1000
  // with width 6000 would come to -500 and is held at 0.
  Move(std::max(0.0, left + (width - width_) / 2), std::max(0.0, top + (height - height_) / 2));
}

void Form::Refresh() { app_->PaintNow(*this); }

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  app_->FormHidden(*this);
}

void Form::ZOrder(int position) {
  if (position != 0) {
    zOrder_ = app_->NextBackZOrder();
    return;
  }
  // Bringing a hidden window to the front only changes its order; it is neither shown nor
  // activated.
  zOrder_ = app_->NextZOrder();
  if (!visible_) return;
  if (mdiChild_ && app_->MainWindow()) app_->MainWindow()->SetActiveForm(this);
  if (enabled_) app_->ActivateForm(this);
}

void Form::SetFocus() {
  if (!loaded_ || !visible_ || !enabled_) throw RuntimeError(kErrInvalidCall);
  app_->ActivateForm(this);
}

// The first lookup indexes every registered control. When several share a name and index, the one
// registered first is returned.
Control* Form::FindControl(std::string_view name, int index) const {
  if (!byNameBuilt_) {
    for (Control* c : controls_) byName_[NameKey(c->Name(), c->Index())].push_back(c);
    byNameBuilt_ = true;
  }
  const auto it = byName_.find(NameKey(name, index));
  return it == byName_.end() || it->second.empty() ? nullptr : it->second.front();
}

Control& Form::ControlByName(std::string_view name, int index) const {
  Control* c = FindControl(name, index);
  if (!c) {
    std::string what = "Control '" + std::string(name) + "'";
    if (index >= 0) what += "(" + std::to_string(index) + ")";
    throw RuntimeError(kErrNoArrayElement, what + " doesn't exist");
  }
  return *c;
}

std::vector<Control*> Form::ControlsIn(const Control* container) const {
  std::vector<Control*> out;
  for (Control* c : controls_)
    if (c->Container() == container) out.push_back(c);
  return out;
}

// The tab indexes are always 0 .. n-1, so a new control takes the next one.
void Form::RegisterControl(Control* control) {
  // Must run before the push, while the size still equals the next free tab index.
  control->tabIndex_ = static_cast<int>(controls_.size());
  controls_.push_back(control);
  if (byNameBuilt_) byName_[NameKey(control->Name(), control->Index())].push_back(control);
}

void Form::ForgetByName(const Control* control) {
  if (!byNameBuilt_) return;
  const auto it = byName_.find(NameKey(control->Name(), control->Index()));
  if (it == byName_.end()) return;
  std::vector<Control*>& bucket = it->second;
  bucket.erase(std::find(bucket.begin(), bucket.end(), control));
  if (bucket.empty()) byName_.erase(it);
}

// Controls loaded at run time go mostly in the reverse order of their loading (the entries of a
// menu array). The search starts at the end; the last control loaded holds no other one unless it
// is a container (a menu's entries are built after it), and the last in the tab order leaves no
// gap to close. So unloading a long array costs time in proportion to its length.
void Form::ForgetControl(Control* control) {
  auto it = std::find(controls_.rbegin(), controls_.rend(), control);
  if (it == controls_.rend()) return;
  const bool lastLoaded = it == controls_.rbegin();
  // A reverse iterator's base points one element past it, so the next one's base is the forward
  // iterator to the control itself.
  controls_.erase(std::next(it).base());
  ForgetByName(control);
  control->registered_ = false;
  if (activeControl_ == control) activeControl_ = nullptr;
  if (pendingGotFocus_ == control) pendingGotFocus_ = nullptr;
  if (!lastLoaded || control->IsContainer()) {
    for (Control* c : controls_)
      if (c->container_ == control) c->container_ = nullptr;
  }
  // The control is already erased, so the size now equals the old last index: a match means
  // nothing stood behind it.
  if (control->tabIndex_ == static_cast<int>(controls_.size())) return;
  for (Control* c : controls_)
    if (c->tabIndex_ > control->tabIndex_) --c->tabIndex_;
}

// The tab indexes are 0 .. n-1, so each control that stays moves down by the number of controls
// going that stood before it in tab order, as one ForgetControl after another would do.
void Form::ForgetControls(std::span<Control* const> gone) {
  if (gone.empty()) return;
  std::vector<Control*> sorted(gone.begin(), gone.end());
  std::sort(sorted.begin(), sorted.end());
  const auto going = [&sorted](const Control* c) { return std::binary_search(sorted.begin(), sorted.end(), c); };
  // After the running sum, entry k holds how many leaving controls had a tab index below k. With
  // indexes 0 to 4 and 1 and 3 leaving, it reads 0, 0, 1, 1, 2, 2, so control 2 becomes 1 and
  // control 4 becomes 2.
  std::vector<int> goneBefore(controls_.size() + 1, 0);
  for (Control* c : gone) {
    c->registered_ = false;
    if (c->tabIndex_ >= 0 && c->tabIndex_ < static_cast<int>(controls_.size())) ++goneBefore[c->tabIndex_ + 1];
  }
  for (std::size_t i = 1; i < goneBefore.size(); ++i) goneBefore[i] += goneBefore[i - 1];
  // The cleared flag serves as the removal mark, so one pass takes out the whole group and keeps
  // the order of the rest.
  std::erase_if(controls_, [](const Control* c) { return !c->registered_; });
  // The registry by name is built again at the next lookup.
  byName_.clear();
  byNameBuilt_ = false;
  for (Control* c : controls_) {
    if (c->tabIndex_ >= 0 && c->tabIndex_ < static_cast<int>(goneBefore.size()))
      c->tabIndex_ -= goneBefore[c->tabIndex_];
    if (c->container_ != nullptr && going(c->container_)) c->container_ = nullptr;
  }
  if (activeControl_ != nullptr && going(activeControl_)) activeControl_ = nullptr;
  if (pendingGotFocus_ != nullptr && going(pendingGotFocus_)) pendingGotFocus_ = nullptr;
}

void Form::ForgetAllControls() {
  for (Control* c : controls_) c->registered_ = false;
  controls_.clear();
  byName_.clear();
  byNameBuilt_ = false;
  activeControl_ = nullptr;
  pendingGotFocus_ = nullptr;
}

// Rebuilds the whole order with the control at its new place. Moving D to 1 in A, B, C, D gives A,
// D, B, C, numbered 0 to 3. An index past the end puts it last. A negative index throws before any
// tab index is written, as the sorting works on a copy.
void Form::RenumberTabIndex(Control* control, int index) {
  std::vector<Control*> order(controls_);
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
  order.erase(std::remove(order.begin(), order.end(), control), order.end());
  if (index < 0) throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(index), order.size());
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), control);
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->tabIndex_ = static_cast<int>(i);
}

// Handlers may call this again from inside Validate, LostFocus or GotFocus. The pending pointer
// marks a control that is active but has not had its GotFocus yet, and comparing it after each
// event shows whether a nested call took over.
bool Form::MoveFocus(Control* to) {
  Control* from = activeControl_;
  if (from == to) {
    // The control was made active without its event, so GotFocus is raised now; otherwise moving
    // to the active control does nothing.
    if (pendingGotFocus_ == to && to) {
      pendingGotFocus_ = nullptr;
      ++gotFocusCount_;
      to->GotFocus();
    }
    return true;
  }
  // A control still waiting for its GotFocus never really had the focus, so it gets no Validate
  // and no LostFocus.
  if (from && from != pendingGotFocus_) {
    from->OnFocusLeaving();
    if (to && to->CausesValidation()) {
      bool cancel = false;
      from->Validate(cancel);
      if (cancel) return false;
      if (activeControl_ != from) return activeControl_ == to;  // Validate moved the focus itself
    }
    // Set before LostFocus, so the handler already sees the new active control and a nested move
    // can be detected.
    activeControl_ = to;
    pendingGotFocus_ = to;
    from->LostFocus();
    // A nested move to this same control has already raised its GotFocus and cleared the pending
    // pointer, so returning here avoids raising it twice.
    if (pendingGotFocus_ != to) return activeControl_ == to;  // LostFocus moved the focus on
  } else {
    activeControl_ = to;
  }
  pendingGotFocus_ = nullptr;
  if (to) {
    ++gotFocusCount_;
    to->GotFocus();
  }
  return true;
}

bool Form::FocusControl(Control* to) {
  if (app_->ActiveForm() != this) {
    // The control being left is not validated on this path. The result is false when a handler run
    // by the activation moved the focus elsewhere.
    activeControl_ = to;
    app_->ActivateForm(this);
    return activeControl_ == to;
  }
  return MoveFocus(to);
}

// One walk over the controls keeps two picks: the next one past `from` and the one the order wraps
// round to. Forward the smallest tab index comes first and the first of equal ones; backward the
// largest and the last of equal ones. The option-group check walks the group, so it comes last and
// only for a control that would change a pick.
Control* Form::NextInTabOrder(const Control* from, bool backward) const {
  const auto comesBefore = [backward](const Control* c, const Control* pick) {
    if (!pick) return true;
    return backward ? c->tabIndex_ >= pick->tabIndex_ : c->tabIndex_ < pick->tabIndex_;
  };
  Control* next = nullptr;
  Control* wrap = nullptr;
  for (Control* c : controls_) {
    // Without a starting control nothing counts as past, so the wrap pick, the first control in
    // the order, is returned. From index 2 of 0, 1, 2 going forward there is no next pick either,
    // and the wrap gives 0.
    const bool past = from && (backward ? c->tabIndex_ < from->tabIndex_ : c->tabIndex_ > from->tabIndex_);
    const bool nearerNext = past && comesBefore(c, next);
    const bool nearerWrap = comesBefore(c, wrap);
    if (!nearerNext && !nearerWrap) continue;
    if (!c->TabStop() || !c->CanFocus() || !c->TabCandidate()) continue;
    if (nearerNext) next = c;
    if (nearerWrap) wrap = c;
  }
  if (next) return next;
  // When the starting control is the only candidate the wrap leads back to it, which is reported
  // as no next control.
  return from && wrap == from ? nullptr : wrap;
}

bool Form::FocusNext(bool backward) {
  Control* next = NextInTabOrder(activeControl_, backward);
  if (!next) return false;
  return FocusControl(next);
}

// If several buttons are marked as default, the first one built that can take the focus wins.
CommandButton* Form::DefaultButton() const {
  for (Control* c : controls_)
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Default() && b->CanFocus()) return b;
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (Control* c : controls_)
    if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Cancel() && b->CanFocus()) return b;
  return nullptr;
}

void Form::GainActivation() {
  pendingGotFocus_ = activeControl_;  // nothing of this window has the focus yet
  // The counter shows whether an Activate handler already gave some control its GotFocus; in that
  // case the standard focus step must not raise another.
  const long before = gotFocusCount_;
  Activate();
  if (gotFocusCount_ != before || app_->ActiveForm() != this || !loaded_) return;
  pendingGotFocus_ = nullptr;
  // The window's last active control gets the focus back if it still can take it; otherwise the
  // first in tab order does.
  Control* target = activeControl_ && activeControl_->CanFocus() ? activeControl_ : FirstInTabOrder();
  if (!target) return;
  activeControl_ = target;
  ++gotFocusCount_;
  target->GotFocus();
}

// The active control is kept, so the next activation can return the focus to it. Validate is not
// raised, and LostFocus only when the control had received its GotFocus.
void Form::LoseActivation() {
  Control* c = activeControl_;
  if (c && pendingGotFocus_ != c) {
    c->OnFocusLeaving();
    c->LostFocus();
  }
  pendingGotFocus_ = nullptr;
  Deactivate();
}

// ---- MdiForm ----

MdiForm::MdiForm(Application& app, std::string name) : Form(app, std::move(name)) { app.RegisterMainWindow(this); }

MdiForm::~MdiForm() {
  // Another main window may have registered since, and its registration must stay.
  if (App().MainWindow() == this) App().RegisterMainWindow(nullptr);
}

double MdiForm::ScaleWidth() const {
  double w = InnerWidthTwips();
  for (Control* c : Controls())
    if (!c->Container() && c->Visible() && (c->Align() == vbAlignLeft || c->Align() == vbAlignRight)) w -= c->Width();
  return std::max(0.0, w);
}

double MdiForm::ScaleHeight() const { return ClientHeightTwips() / TwipsPerUnitY(); }

// Subtracts the visible top and bottom strips. A height of 3600 with a menu bar and one strip of
// 400 leaves 2900.
double MdiForm::ClientHeightTwips() const {
  double h = InnerHeightTwips();
  for (Control* c : Controls())
    if (!c->Container() && c->Visible() && (c->Align() == vbAlignTop || c->Align() == vbAlignBottom)) h -= c->Height();
  return std::max(0.0, h);
}

std::vector<Form*> MdiForm::Children() const {
  std::vector<Form*> out;
  for (Form* f : App().Forms())
    if (f->MDIChild()) out.push_back(f);
  return out;
}

// Works in two passes, so that a refusal in any child's QueryUnload comes before a single window
// has been unloaded.
bool MdiForm::UnloadForm(int mode) {
  if (!IsLoaded() || unloading_) return true;
  unloading_ = true;
  bool done = AskQueryUnload(mode);
  if (done) {
    for (Form* child : Children())
      if (!child->AskQueryUnload(vbFormMDIForm)) {
        done = false;
        break;
      }
  }
  if (done) {
    // The list is fetched anew because the QueryUnload handlers may have changed it. It is a copy,
    // so windows can leave the application's list during the loop.
    for (Form* child : Children()) {
      if (!child->IsLoaded()) continue;
      // CompleteUnload is called directly, as the child was already asked, so the guard that
      // UnloadForm normally sets must be set by hand.
      child->unloading_ = true;
      bool ok = child->CompleteUnload();
      child->unloading_ = false;
      // A cancel at this stage keeps the main window and the remaining children loaded, but
      // children already unloaded stay unloaded.
      if (!ok) {
        done = false;
        break;
      }
    }
  }
  if (done) done = CompleteUnload();
  unloading_ = false;
  return done;
}

}  // namespace platform::ui
