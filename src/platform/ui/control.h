#pragma once
// The base of every control: the members all controls share, the focus and key pipeline, and
// control arrays.
//
// A window builds its controls as members, in design order, with their design values:
//
//   class frmPreparer : public Form {
//     Frame Frame1{*this, "Frame1"};
//     TextBox txtName{Frame1, "txtName"};          // contained in Frame1
//     ControlArray<TextBox> txtSetup{*this, "txtSetup", 8};
//   };
//
// Positions are in twips (or the window's own scale), relative to the container.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/basic/value.h"
#include "platform/print/fontmetrics.h"
#include "platform/ui/events.h"

namespace platform::ui {

class Application;
class Form;
class Control;

// Key codes of KeyDown and KeyUp.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;  // Alt
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKey0 = 48;    // vbKey0 .. vbKey9 = 48 .. 57
inline constexpr int vbKeyA = 65;    // vbKeyA .. vbKeyZ = 65 .. 90
inline constexpr int vbKeyF1 = 112;  // vbKeyF1 .. vbKeyF12 = 112 .. 123

// Shift argument of KeyDown and KeyUp.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Align.
inline constexpr int vbAlignNone = 0;
inline constexpr int vbAlignTop = 1;
inline constexpr int vbAlignBottom = 2;
inline constexpr int vbAlignLeft = 3;
inline constexpr int vbAlignRight = 4;

// Alignment of text in a box or label.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// Error numbers of the controls.
inline constexpr int kErrInvalidPropertyValue = 380;  // "Invalid property value"
inline constexpr int kErrPropertyReadOnly = 383;      // "'Text' property is read-only"
inline constexpr int kErrNoArrayElement = 340;        // "Control array element doesn't exist"
inline constexpr int kErrArrayElementExists = 360;    // "Object already loaded"
inline constexpr int kErrCannotUnloadDesigned = 362;  // "Can't unload controls created at design time"

// Where a control is built: on a window (its container is the window) or inside a container
// control (a Frame or PictureBox) of that window.
struct ParentRef {
  ParentRef(Form& form) : form(&form) {}  // NOLINT: implicit on purpose
  ParentRef(Control& container);          // NOLINT
  Form* form;
  Control* container = nullptr;
};

class Control {
 public:
  Control(ParentRef parent, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // "TextBox", "ComboBox", "CommandButton", ...
  virtual std::string Kind() const = 0;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 when not in a control array
  Form& Parent() const { return *form_; }
  Application& App() const { return *app_; }

  // The Frame or PictureBox that holds the control; nullptr when the window holds it directly.
  Control* Container() const { return container_; }
  void SetContainer(Control* container);  // nullptr: the window
  virtual bool IsContainer() const { return false; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v) { Move(v, top_, width_, height_); }
  void SetTop(double v) { Move(left_, v, width_, height_); }
  void SetWidth(double v) { Move(left_, top_, v, height_); }
  void SetHeight(double v) { Move(left_, top_, width_, v); }
  virtual void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
                    std::optional<double> height = {});

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  long BackColor() const { return backColor_; }
  void SetBackColor(long color) { backColor_ = color; }
  long ForeColor() const { return foreColor_; }
  void SetForeColor(long color) { foreColor_ = color; }
  const std::string& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(std::string text) { toolTipText_ = std::move(text); }

  const print::FontSpec& Font() const { return font_; }
  void SetFont(print::FontSpec font) { font_ = std::move(font); }
  const std::string& FontName() const { return font_.name; }
  void SetFontName(std::string name) { font_.name = std::move(name); }
  double FontSize() const { return font_.size; }
  void SetFontSize(double size) { font_.size = size; }
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool on) { font_.bold = on; }
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool on) { font_.italic = on; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool on) { font_.underline = on; }

  // Tab order within the window. Setting a TabIndex moves the control to that place and renumbers
  // the others, so the indexes stay 0 .. n-1.
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool on) { tabStop_ = on; }
  // False: moving the focus from another control to this one does not run that control's Validate.
  bool CausesValidation() const { return causesValidation_; }
  void SetCausesValidation(bool on) { causesValidation_ = on; }

  // Stacking among the controls of the same container: 0 brings to the front, 1 sends to the back.
  void ZOrder(int position = 0);
  long ZOrderPosition() const { return zOrder_; }

  // Whether this kind of control ever takes the focus (labels, frames, timers, menus do not).
  virtual bool TakesFocus() const { return true; }
  // Visible, enabled, every container visible and enabled, the window loaded, visible, enabled.
  bool CanFocus() const;
  // Moves the focus here (Validate, LostFocus of the control that had it, then GotFocus).
  // Raises RuntimeError 5 when the control cannot take the focus. A Validate that cancels keeps
  // the focus where it was (no error).
  void SetFocus();
  bool HasFocus() const;

  // Events.
  Event<> GotFocus;
  Event<> LostFocus;
  Event<bool&> Validate;     // cancel
  Event<int&> KeyPress;      // keyAscii: replaceable, 0 swallows the key
  Event<int&, int> KeyDown;  // keyCode, shift
  Event<int&, int> KeyUp;    // keyCode, shift
  Event<> Click;
  Event<> DblClick;
  Event<> Change;

  // What a user does, as the front end and tests drive it. Each is one user action: keystrokes
  // sent by its handlers are delivered when it ends.
  //
  // The user clicks into or tabs to the control. False when it cannot take the focus or the
  // Validate of the focused control refused.
  bool UserFocus();
  // One character key (0..255, a Windows-1252 code): KeyDown, KeyPress (window first under
  // KeyPreview), the control applies it (Change), KeyUp. The focus moves here first.
  bool TypeChar(int keyAscii);
  // Each character of a UTF-8 text, as TypeChar.
  bool TypeText(std::string_view utf8);
  // A key by its key code (Delete, arrows, Tab, Enter, Esc, F-keys, letters with Ctrl ...).
  bool PressKey(int keyCode, int shift = 0);
  // A mouse click: the focus moves here (when the control takes it), then the control's click
  // (a check box toggles, an option button is set, ...), which raises Click. Nothing happens on a
  // control the mouse cannot reach (hidden or disabled, itself, a container or its window).
  void UserClick();
  // A double click: the click, then DblClick (on a control that takes the focus, only while it
  // still has it).
  void UserDblClick();
  // Whether a mouse click reaches the control: it can take the focus, or, for a control that never
  // does (labels, frames, pictures), it and its containers are visible and enabled on a shown,
  // enabled window.
  bool ReachableByMouse() const;

  // The control's default value, the one the return file and the location record keep under the
  // control's name: a text or masked box's Text, a combo box's Text, a check box's Value (a
  // number), an option button's Value (a Boolean), a label's Caption, a rich-text box's TextRTF.
  // Other kinds have none: RuntimeError 13 (type mismatch).
  virtual platform::Value DefaultValue() const;
  // Writes the default value as code does, raising what that write raises (a box's Change, a
  // check box's or option's Click ...). RuntimeError 13 for kinds without one.
  virtual void SetDefaultValue(const platform::Value& value);

  // Enter pressed on this control reaches the control itself instead of clicking the window's
  // default button (a focused command button clicks itself).
  virtual bool TakesEnterKey() const { return false; }
  // A line or shape drawn on the window: it takes no input and holds nothing to read.
  virtual bool Decorative() const { return false; }

  // The text the control shows, for listing a window's fields: a box's text, a label's or button's
  // caption as shown, "[X] caption" for a ticked check box, "(o) caption" for a set option, ...
  virtual std::string DisplayText() const { return std::string(); }

  // The key pipeline without the focus step: the keystroke-send queue delivers through this.
  // keyAscii 0: a key without a character.
  void DeliverKey(int keyCode, int shift, int keyAscii);

  // The focus is about to leave the control (before its Validate and LostFocus): a control ends a
  // running edit here.
  virtual void OnFocusLeaving() {}

  // Copies the shared design members from another control (a new element of a control array).
  // A new element starts hidden.
  virtual void CopyDesignFrom(const Control& other);

  // Alignment to an edge of the window (picture boxes, tool bars): 0 none, 1 top, 2 bottom,
  // 3 left, 4 right. Aligned controls are laid out along the window's edges and reduce a main
  // window's client area.
  virtual int Align() const { return 0; }
  // A top-level menu shown in the window's menu bar.
  virtual bool OccupiesMenuBar() const { return false; }

 protected:
  // The control's own handling of a character that survived KeyPress (keyAscii != 0).
  virtual void ApplyChar(int /*keyAscii*/) {}
  // The control's own handling of a key without a character (Delete, arrows, Shift+Insert ...),
  // after KeyDown left keyCode non-zero.
  virtual void ApplyKeyDown(int /*keyCode*/, int /*shift*/) {}
  // Ctrl+A: an editable field selects its whole text, as the desktop's fields do; false for
  // controls without a text to select (the key then goes on as a character).
  virtual bool SelectAllByKey() { return false; }
  // The control's own handling of a mouse click; raises Click (check boxes toggle first ...).
  virtual void ApplyClick() { Click(); }
  // Moving or sizing: containers and aligned controls adjust.
  virtual void OnMoved() {}
  // Whether Tab may stop here when it can take the focus (an option group stops only at its set
  // option, or at its first when none is set).
  virtual bool TabCandidate() const { return true; }
  // The user moves the focus here (no error; false when refused).
  bool FocusByUser();
  // The user's click without the user-action frame: false when the control was not reached.
  bool ClickByUser();
  // Runs a user action: the keystroke-send queue is delivered and unloaded windows are
  // destroyed when the outermost action ends.
  template <class F>
  auto RunUserAction(F&& step) -> decltype(step());

 private:
  friend class Form;
  friend void ForgetTogether(std::span<Control* const> controls);
  Application* app_;
  Form* form_;
  Control* container_;
  std::string name_;
  int index_;
  bool visible_ = true;
  bool enabled_ = true;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string tag_;
  long backColor_ = 0x8000000F;  // button face
  long foreColor_ = 0x80000012;  // button text
  std::string toolTipText_;
  print::FontSpec font_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  bool causesValidation_ = true;
  long zOrder_ = 0;
  bool registered_ = false;
};

// A caption as shown: "&" marks the access key and is not shown, "&&" shows "&".
std::string ShownCaption(std::string_view caption);

// The character a key code with shift state gives (0 when none): letters, digits, Enter, Esc,
// Backspace, space, Ctrl+letter control codes, common punctuation.
int KeyAsciiFor(int keyCode, int shift);
// The key code and shift state that type a character.
void KeyCodeFor(int keyAscii, int& keyCode, int& shift);

// Controls sharing a name, told apart by Index: frmPreparer.txtSetup(0..7), Calculator.Number(0..9),
// the recent-file menu array. One handler receives the Index:
//
//   txtSetup.Connect(&TextBox::Change, [this](int index) { txtSetup_Change(index); });
//   Number.Connect(&Control::KeyPress, [this](int index, int& key) { Number_KeyPress(index, key); });
//
// Elements can be loaded and unloaded at run time; a new element takes the design members of the
// lowest element and the handlers connected through the array.
template <class T>
class ControlArray {
  static_assert(std::is_base_of_v<Control, T>);

 public:
  // Elements 0 .. count-1, built in order.
  ControlArray(ParentRef parent, std::string name, int count) : parent_(parent), name_(std::move(name)) {
    for (int i = 0; i < count; ++i) Create(i, true);
  }
  // Elements with the given indexes (gaps allowed).
  ControlArray(ParentRef parent, std::string name, std::initializer_list<int> indexes)
      : parent_(parent), name_(std::move(name)) {
    for (int i : indexes) Create(i, true);
  }
  ~ControlArray();
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const std::string& Name() const { return name_; }

  // The element with that Index; RuntimeError 340 when it does not exist.
  T& operator()(int index) const { return Element(index); }
  T& operator[](int index) const { return Element(index); }
  T& Element(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end())
      throw RuntimeError(kErrNoArrayElement, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second.control;
  }
  bool Exists(int index) const { return elements_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  // Indexes in ascending order.
  std::vector<int> Indexes() const {
    std::vector<int> out;
    for (auto& [i, e] : elements_) out.push_back(i);
    return out;
  }

  // Run-time Load: a new element copied from the lowest one. RuntimeError 360 when it exists.
  T& Load(int index) {
    if (Exists(index)) throw RuntimeError(kErrArrayElementExists, "Object already loaded");
    return Create(index, false);
  }
  // Run-time Unload of an element loaded at run time (RuntimeError 362 for a design element,
  // 340 for a missing one). The element leaves the window at once and is destroyed after the
  // current event, so an element may unload itself from its own handler.
  void Unload(int index);

  // Connects one handler to an event of every element (present and loaded later); the handler
  // receives the element's Index first. std::logic_error when an element's event has a handler.
  template <class C, class... A, class F>
  void Connect(Event<A...> C::*event, F handler) {
    static_assert(std::is_base_of_v<C, T>);
    auto binder = [event, handler](T& element) {
      int index = element.Index();
      (element.*event).connect([handler, index](A... args) { handler(index, std::forward<A>(args)...); });
    };
    for (auto& [i, e] : elements_) binder(*e.control);
    binders_.push_back(binder);
  }

  template <class Fn>
  void ForEach(Fn fn) const {
    for (auto& [i, e] : elements_) fn(*e.control);
  }

 private:
  struct Entry {
    std::unique_ptr<T> control;
    bool designed;
  };
  T& Create(int index, bool designed) {
    auto control = std::make_unique<T>(parent_, name_, index);
    if (!designed && !elements_.empty()) control->CopyDesignFrom(*elements_.begin()->second.control);
    for (auto& b : binders_) b(*control);
    T& ref = *control;
    elements_[index] = Entry{std::move(control), designed};
    return ref;
  }

  ParentRef parent_;
  std::string name_;
  std::map<int, Entry> elements_;
  std::vector<std::function<void(T&)>> binders_;
};

// Hands a control to the application for destruction after the current event (defined in
// application.cpp).
void DisposeAfterEvent(Application& app, std::unique_ptr<Control> control);

// Takes controls that are about to be destroyed together out of their window's registry in one
// pass (a control array going with its window), whatever the order of their loading.
void ForgetTogether(std::span<Control* const> controls);

// The elements go together, so that a window holding thousands of loaded elements is destroyed in
// time proportional to its controls.
template <class T>
ControlArray<T>::~ControlArray() {
  std::vector<Control*> elements;
  elements.reserve(elements_.size());
  for (auto& [index, entry] : elements_) elements.push_back(entry.control.get());
  ForgetTogether(elements);
}

template <class T>
void ControlArray<T>::Unload(int index) {
  auto it = elements_.find(index);
  if (it == elements_.end())
    throw RuntimeError(kErrNoArrayElement, "Control array element '" + std::to_string(index) + "' doesn't exist");
  if (it->second.designed) throw RuntimeError(kErrCannotUnloadDesigned, "Can't unload controls created at design time");
  std::unique_ptr<Control> control = std::move(it->second.control);
  elements_.erase(it);
  Application& app = control->App();
  DisposeAfterEvent(app, std::move(control));
}

}  // namespace platform::ui
