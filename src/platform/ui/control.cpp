#include "platform/ui/control.h"

#include "platform/basic/cp1252.h"
#include "platform/basic/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/sstab.h"

namespace platform::ui {

ParentRef::ParentRef(Control& c) : form(&c.Parent()), container(&c) {}

Control::Control(ParentRef parent, std::string name, int index)
    : app_(&parent.form->App()),
      form_(parent.form),
      container_(parent.container),
      name_(std::move(name)),
      index_(index) {
  font_ = form_->Font();
  zOrder_ = form_->App().NextZOrder();
  form_->RegisterControl(this);
  registered_ = true;
}

Control::~Control() {
  // A control handed over for destruction after the event may outlive its window: touch the
  // window only while registered with it.
  if (registered_) form_->ForgetControl(this);
}

void ForgetTogether(std::span<Control* const> controls) {
  // Controls of one array share their window; one whose window has gone is no longer registered.
  std::vector<Control*> registered;
  registered.reserve(controls.size());
  for (Control* c : controls) {
    if (c != nullptr && c->registered_) registered.push_back(c);
  }
  if (!registered.empty()) registered.front()->form_->ForgetControls(registered);
}

void Control::SetContainer(Control* container) {
  if (container && &container->Parent() != form_) throw RuntimeError(kErrInvalidCall);
  container_ = container;
}

void Control::SetVisible(bool visible) { visible_ = visible; }
void Control::SetEnabled(bool enabled) { enabled_ = enabled; }

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
  left_ = left;
  if (top) top_ = *top;
  if (width) width_ = *width;
  if (height) height_ = *height;
  OnMoved();
}

platform::Value Control::DefaultValue() const { throw RuntimeError(kErrTypeMismatch); }

void Control::SetDefaultValue(const platform::Value& /*value*/) { throw RuntimeError(kErrTypeMismatch); }

void Control::SetTabIndex(int index) { form_->RenumberTabIndex(this, index); }

void Control::ZOrder(int position) { zOrder_ = position == 0 ? App().NextZOrder() : App().NextBackZOrder(); }

bool Control::CanFocus() const {
  if (!TakesFocus() || !visible_ || !enabled_) return false;
  for (const Control* c = container_; c; c = c->container_) {
    if (!c->visible_ || !c->enabled_) return false;
  }
  return form_->IsLoaded() && form_->Visible() && form_->Enabled();
}

void Control::SetFocus() {
  if (!CanFocus()) throw RuntimeError(kErrInvalidCall);
  form_->FocusControl(this);
}

bool Control::HasFocus() const { return App().ActiveControl() == this; }

bool Control::UserFocus() {
  return RunUserAction([this] { return FocusByUser(); });
}

bool Control::FocusByUser() {
  if (HasFocus()) return true;
  if (!CanFocus()) return false;
  return form_->FocusControl(this) && HasFocus();
}

bool Control::TypeChar(int keyAscii) {
  return RunUserAction([this, keyAscii] {
    if (!FocusByUser()) return false;
    int keyCode = 0, shift = 0;
    KeyCodeFor(keyAscii, keyCode, shift);
    DeliverKey(keyCode, shift, keyAscii & 0xFF);
    return true;
  });
}

bool Control::TypeText(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = DecodeUtf8(utf8, pos);
    int code = CodePointToCp1252(cp);
    if (code < 0) code = '?';
    if (!TypeChar(code)) return false;
  }
  return true;
}

bool Control::PressKey(int keyCode, int shift) {
  return RunUserAction([this, keyCode, shift] {
    if (!FocusByUser()) return false;
    DeliverKey(keyCode, shift, KeyAsciiFor(keyCode, shift));
    return true;
  });
}

bool Control::ReachableByMouse() const {
  if (TakesFocus()) return CanFocus();
  if (!visible_ || !enabled_) return false;
  for (const Control* c = container_; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return form_->IsLoaded() && form_->Visible() && form_->Enabled();
}

bool Control::ClickByUser() {
  if (TakesFocus() ? !FocusByUser() : !ReachableByMouse()) return false;
  ApplyClick();
  return true;
}

void Control::UserClick() {
  RunUserAction([this] { ClickByUser(); });
}

void Control::UserDblClick() {
  RunUserAction([this] {
    // The first click's handlers may have moved the focus away: no double click then.
    if (!ClickByUser()) return;
    if (TakesFocus() && !HasFocus()) return;
    DblClick();
  });
}

namespace {

// Esc clicks the window's cancel button; a window without one that closes on Esc is closed as by
// its close box, so a window with unsaved work asks as it does there. False when the window has
// neither.
bool EscapeByWindow(Form& form) {
  if (CommandButton* button = form.CancelButton()) {
    button->Click();
    return true;
  }
  if (!form.CloseOnEscape()) return false;
  form.UserClose();
  return true;
}

}  // namespace

void Control::DeliverKey(int keyCode, int shift, int keyAscii) {
  Form& form = *form_;
  const bool ctrlOrAlt = (shift & (vbCtrlMask | vbAltMask)) != 0;
  // Tab moves through the tab order; it never reaches the control.
  if (keyCode == vbKeyTab && !ctrlOrAlt) {
    form.FocusNext((shift & vbShiftMask) != 0);
    return;
  }
  // The desktop's tab keys step the window's tab strip before the control sees them.
  if (const int step = SSTab::TabStepOfKey(keyCode, shift); step != 0) {
    if (SSTab* strip = SSTab::StripForKeys(form)) {
      strip->UserStepTab(step);
      return;
    }
  }
  // A menu shortcut clicks its item before the control sees the key.
  if (Menu* menu = MenuForShortcut(form, keyCode, shift)) {
    menu->Click();
    return;
  }
  // Enter clicks the default button, Esc the cancel button (a focused button clicks itself).
  if (keyCode == vbKeyReturn && !ctrlOrAlt && !TakesEnterKey()) {
    if (CommandButton* button = form.DefaultButton()) {
      button->Click();
      return;
    }
  }
  if (keyCode == vbKeyEscape && !ctrlOrAlt && EscapeByWindow(form)) return;
  // Esc is a command, never typed text: the window's key filters do not see it as a character.
  if (keyCode == vbKeyEscape) keyAscii = 0;
  int down = keyCode;
  if (down != 0 && form.KeyPreview()) form.KeyDown(down, shift);
  if (down != 0) KeyDown(down, shift);
  if (down != 0) ApplyKeyDown(down, shift);
  // Ctrl+A is the desktop's command to select all, not a character for the window's key filters.
  const bool ctrlOnly = (shift & (vbCtrlMask | vbAltMask | vbShiftMask)) == vbCtrlMask;
  if (down == vbKeyA && ctrlOnly && SelectAllByKey()) keyAscii = 0;
  if (keyAscii != 0) {
    int ascii = keyAscii;
    if (form.KeyPreview()) form.KeyPress(ascii);
    if (ascii != 0) KeyPress(ascii);
    if (ascii != 0) ApplyChar(ascii & 0xFF);
  }
  int up = keyCode;
  if (up != 0 && form.KeyPreview()) form.KeyUp(up, shift);
  if (up != 0) KeyUp(up, shift);
}

void Control::CopyDesignFrom(const Control& other) {
  visible_ = false;
  enabled_ = other.enabled_;
  left_ = other.left_;
  top_ = other.top_;
  width_ = other.width_;
  height_ = other.height_;
  tag_ = other.tag_;
  backColor_ = other.backColor_;
  foreColor_ = other.foreColor_;
  toolTipText_ = other.toolTipText_;
  font_ = other.font_;
  tabStop_ = other.tabStop_;
  causesValidation_ = other.causesValidation_;
}

void DisposeAfterEvent(Application& app, std::unique_ptr<Control> control) { app.DisposeLater(std::move(control)); }

namespace {

// Punctuation keys of a US keyboard: key code, character, shifted character.
struct PunctuationKey {
  int keyCode;
  char plain;
  char shifted;
};
constexpr PunctuationKey kPunctuation[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'},  {189, '-', '_'}, {190, '.', '>'},  {191, '/', '?'},
    {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'},
};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

int KeyAsciiFor(int keyCode, int shift) {
  const bool shifted = (shift & vbShiftMask) != 0;
  if (shift & vbAltMask) return 0;
  if (shift & vbCtrlMask) {
    if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25) return keyCode - vbKeyA + 1;
    if (keyCode == vbKeyBack) return 127;
    if (keyCode == vbKeyReturn) return 10;
    return 0;
  }
  if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25) return shifted ? keyCode : keyCode + 32;
  if (keyCode >= vbKey0 && keyCode <= vbKey0 + 9) return shifted ? kShiftedDigits[keyCode - vbKey0] : keyCode;
  if (keyCode >= 96 && keyCode <= 105) return '0' + (keyCode - 96);  // numeric pad
  switch (keyCode) {
    case vbKeyBack: return 8;
    case vbKeyTab: return 9;
    case vbKeyReturn: return 13;
    case vbKeyEscape: return 27;
    case vbKeySpace: return 32;
    case 106: return '*';
    case 107: return '+';
    case 109: return '-';
    case 110: return '.';
    case 111: return '/';
    default: break;
  }
  for (const auto& p : kPunctuation)
    if (p.keyCode == keyCode) return shifted ? p.shifted : p.plain;
  return 0;
}

void KeyCodeFor(int keyAscii, int& keyCode, int& shift) {
  keyCode = 0;
  shift = 0;
  const int c = keyAscii & 0xFF;
  if (c >= 'a' && c <= 'z') {
    keyCode = c - 32;
  } else if (c >= 'A' && c <= 'Z') {
    keyCode = c;
    shift = vbShiftMask;
  } else if ((c >= '0' && c <= '9') || c == 8 || c == 9 || c == 13 || c == 27 || c == 32) {
    keyCode = c;  // digits, Backspace, Tab, Enter, Escape and Space are their own key codes
  } else if (c >= 1 && c <= 26) {
    keyCode = vbKeyA + c - 1;
    shift = vbCtrlMask;
  } else {
    for (int d = 0; d < 10; ++d) {
      if (kShiftedDigits[d] == c) {
        keyCode = vbKey0 + d;
        shift = vbShiftMask;
        return;
      }
    }
    for (const auto& p : kPunctuation) {
      if (p.plain == c) {
        keyCode = p.keyCode;
        return;
      }
      if (p.shifted == c) {
        keyCode = p.keyCode;
        shift = vbShiftMask;
        return;
      }
    }
  }
}

}  // namespace platform::ui

namespace platform::ui {

std::string ShownCaption(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

}  // namespace platform::ui
