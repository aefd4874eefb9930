#pragma once
// Windows: Form (a top-level or MDI child window) and MdiForm (the main window).
//
// A window class derives from Form, builds its controls as members with their design values and
// connects its handlers in its constructor. It is loaded (Load runs) by a FormHolder on the first
// reference of any member (application.h), or by LoadForm / Show.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace platform::ui {

class Application;
class CommandButton;
class MdiForm;
class FormHolderBase;

// Show styles.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// QueryUnload modes.
inline constexpr int vbFormControlMenu = 0;  // the user closed the window (close box, system menu)
inline constexpr int vbFormCode = 1;         // Unload in code
inline constexpr int vbAppWindows = 2;
inline constexpr int vbAppTaskManager = 3;
inline constexpr int vbFormMDIForm = 4;  // a child, because its main window is unloading
inline constexpr int vbFormOwner = 5;

// WindowState.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// BorderStyle.
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;

// StartUpPosition: where a window first appears after it is loaded.
inline constexpr int vbStartUpManual = 0;
inline constexpr int vbStartUpOwner = 1;  // centred on its owner (on the screen without one)
inline constexpr int vbStartUpScreen = 2;

// A window's design size (Width, Height) is its client area: the designs place their bottom
// buttons as little as 75 twips above the design height and their right edges 90 twips inside the
// design width, where no frame or title bar would fit. The desktop's frame and title bar lie
// outside it; a menu bar takes its height from inside.
inline constexpr double kMenuBarTwips = 300;

class Form {
 public:
  Form(Application& app, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& App() const { return *app_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Tag, read trimmed of blanks.
  std::string Tag() const;
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);  // true: Show modeless; false: Hide
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double v);
  void SetTop(double v);
  void SetWidth(double v);
  void SetHeight(double v);
  // Moves and sizes the window; every Move raises Resize (hidden windows too). Never brings the
  // window to the front.
  void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
            std::optional<double> height = {});

  // Inner area: the window less its frame, caption and menu bar, in the window's scale
  // (twips, or the user scale set by SetScaleHeight).
  virtual double ScaleWidth() const;
  virtual double ScaleHeight() const;
  // A user vertical scale: the inner height counts `units` (twips per unit = inner height / units).
  void SetScaleHeight(double units);
  double TwipsPerUnitY() const { return twipsPerUnitY_; }
  // The client area in twips: the design size less a menu bar.
  double InnerWidthTwips() const;
  double InnerHeightTwips() const;

  long BackColor() const { return backColor_; }
  void SetBackColor(long color) { backColor_ = color; }
  const print::FontSpec& Font() const { return font_; }
  void SetFont(print::FontSpec font) { font_ = std::move(font); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style) { borderStyle_ = style; }
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool on) { controlBox_ = on; }
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool on) { minButton_ = on; }
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool on) { maxButton_ = on; }
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool on) { showInTaskbar_ = on; }
  bool Moveable() const { return moveable_; }
  void SetMoveable(bool on) { moveable_ = on; }
  int WindowState() const { return windowState_; }
  void SetWindowState(int state);  // raises Resize when the size changes
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  // Esc closes the window as its close box does (QueryUnload with vbFormControlMenu) when it has
  // no cancel button: a dialog whose only way out is its menu or close box.
  bool CloseOnEscape() const { return closeOnEscape_; }
  void SetCloseOnEscape(bool on) { closeOnEscape_ = on; }
  // A child of the main window (design choice of the window class).
  bool MDIChild() const { return mdiChild_; }
  void SetMDIChild(bool on) { mdiChild_ = on; }

  // The control that has, or last had, the window's focus (nullptr when none yet).
  Control* ActiveControl() const { return activeControl_; }

  bool IsLoaded() const { return loaded_; }
  // The window was shown since it was last loaded.
  bool ShownSinceLoad() const { return shownSinceLoad_; }
  // Loads the window when it is not loaded: raises Load. Does not show it.
  void LoadForm();
  // Unloads: QueryUnload(cancel, mode), Unload(cancel); unless cancelled the window is hidden and
  // no longer loaded. A window from a FormHolder is then destroyed after the current event, so the
  // next reference loads it anew with its design values. Returns false when cancelled.
  virtual bool UnloadForm(int mode = vbFormCode);
  // The user closes the window by its close box.
  bool UserClose() { return UnloadForm(vbFormControlMenu); }

  // Loads when needed, shows, brings to the front and activates (Activate, then the focus goes to
  // the active control or the first control in tab order). The first Show after a load raises
  // Resize first. A modal Show returns when the window is hidden or unloaded: the application's
  // modal runner drives it meanwhile (application.h).
  void Show(int style = vbModeless, Form* owner = nullptr);
  void Hide();
  // Paints the window now (the desktop front end draws it while the program's code keeps working).
  void Refresh();
  int StartUpPosition() const { return startUpPosition_; }
  void SetStartUpPosition(int position) { startUpPosition_ = position; }
  // 0 brings the window to the front (an MDI child becomes its main window's ActiveForm and the
  // window is activated when visible); 1 sends it to the back.
  void ZOrder(int position = 0);
  // Activates the window; RuntimeError 5 when it is hidden or disabled.
  void SetFocus();
  Form* Owner() const { return owner_; }
  void SetOwner(Form* owner) { owner_ = owner; }

  // Events.
  Event<> Load;
  Event<bool&> Unload;            // cancel
  Event<bool&, int> QueryUnload;  // cancel, mode
  Event<> Activate;
  Event<> Deactivate;
  Event<> Resize;
  Event<int&> KeyPress;  // under KeyPreview, before the control
  Event<int&, int> KeyDown;
  Event<int&, int> KeyUp;
  Event<> Click;

  // The registry of the window's controls, in the order they were built.
  const std::vector<Control*>& Controls() const { return controls_; }
  // The control with that name (not regarding case) and Index (-1: not in an array); nullptr when
  // there is none.
  Control* FindControl(std::string_view name, int index = -1) const;
  // As FindControl, of one kind: nullptr also when the control with that name is of another kind.
  //   if (auto* label = window.FindChild<Label>("lbl1996")) label->SetCaption(year);
  template <class T>
  T* FindChild(std::string_view name, int index = -1) const {
    return dynamic_cast<T*>(FindControl(name, index));
  }
  // As FindControl; RuntimeError 340 when there is none.
  Control& ControlByName(std::string_view name, int index = -1) const;
  // The controls of a container (nullptr: the window's own).
  std::vector<Control*> ControlsIn(const Control* container) const;

  // Focus and tab order.
  // Moves the window's focus to `to` with Validate (cancel keeps it), LostFocus, GotFocus.
  // Returns false when Validate refused. Does not check whether `to` can take the focus.
  bool MoveFocus(Control* to);
  // Gives the focus to a control of this window: activates the window when another window is
  // active (the control gets the focus with the activation), else MoveFocus.
  bool FocusControl(Control* to);
  // The next (or previous) control in tab order after `from` that can take the focus by Tab:
  // TabStop, visible, enabled, containers visible; in an option group only the set option (or the
  // first when none is set). nullptr when there is none.
  Control* NextInTabOrder(const Control* from, bool backward = false) const;
  // Moves the focus to the next control in tab order (the Tab key).
  bool FocusNext(bool backward = false);
  // The first control in tab order that can take the focus.
  Control* FirstInTabOrder() const { return NextInTabOrder(nullptr); }
  // The default button (Enter) and the cancel button (Esc), when visible and enabled.
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;

  // Used by the platform.
  void RegisterControl(Control* control);
  void ForgetControl(Control* control);
  // Several controls at once, in one pass over the registry; each must be registered here.
  void ForgetControls(std::span<Control* const> controls);
  // Every control at once: the window is about to be destroyed, and its controls with it, so none
  // of them needs to leave the registry on its own.
  void ForgetAllControls();
  void RenumberTabIndex(Control* control, int index);
  void SetHolder(FormHolderBase* holder) { holder_ = holder; }
  FormHolderBase* Holder() const { return holder_; }
  // The window gains or loses the application's activation (raises Activate or Deactivate and
  // moves the control focus).
  void GainActivation();
  void LoseActivation();
  long ZOrderPosition() const { return zOrder_; }
  void SetZOrderPosition(long z) { zOrder_ = z; }
  // Marks the window unloaded without events (the program ends).
  void ForceUnloaded();

 protected:
  // The inner area in twips before a user scale (MdiForm subtracts its aligned strips).
  virtual double ClientHeightTwips() const { return InnerHeightTwips(); }
  bool HasVisibleMenus() const;
  // QueryUnload; false when cancelled.
  bool AskQueryUnload(int mode);
  // Unload(cancel); unless cancelled the window is hidden, no longer loaded and handed to the
  // application for destruction when it came from a FormHolder. False when cancelled.
  bool CompleteUnload();
  // Raises Resize after laying out the aligned strips.
  void RaiseResize();
  // Centres the window as its StartUpPosition says (its first show after a load).
  void PlaceAtStartUp();

 private:
  // Takes a control out of the registry by name, when that is built.
  void ForgetByName(const Control* control);

  Application* app_;
  std::string name_;
  std::string caption_;
  std::string tag_;
  bool visible_ = false;
  bool enabled_ = true;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  double twipsPerUnitY_ = 1;
  int startUpPosition_ = vbStartUpManual;
  long backColor_ = 0x8000000F;
  print::FontSpec font_;
  int borderStyle_ = vbSizable;
  bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true, moveable_ = true;
  int windowState_ = vbNormal;
  bool keyPreview_ = false;
  bool closeOnEscape_ = false;
  bool mdiChild_ = false;
  bool loaded_ = false;
  bool unloading_ = false;
  bool shownSinceLoad_ = false;
  Control* activeControl_ = nullptr;
  Control* pendingGotFocus_ = nullptr;  // has the focus by ActiveControl, GotFocus not yet raised
  long gotFocusCount_ = 0;
  Form* owner_ = nullptr;
  FormHolderBase* holder_ = nullptr;
  long zOrder_ = 0;
  std::vector<Control*> controls_;
  // The registry by name and index, for FindControl: built at the first lookup and kept up to date
  // after (a clearing or a return file finds hundreds of controls by name in each window). Each
  // bucket holds its controls in the order of the registry.
  mutable std::unordered_map<std::string, std::vector<Control*>> byName_;
  mutable bool byNameBuilt_ = false;
  // The size before WindowState minimised or maximised it.
  double normalWidth_ = 0, normalHeight_ = 0;

  friend class MdiForm;
};

// The multiple-document main window: menus, aligned strips (picture boxes with Align top), the
// client area where its child windows live, and ActiveForm.
class MdiForm : public Form {
 public:
  MdiForm(Application& app, std::string name);
  ~MdiForm() override;

  // The child most recently shown or brought to the front (nullptr when none is shown).
  Form* ActiveForm() const { return activeForm_; }
  void SetActiveForm(Form* child) { activeForm_ = child; }
  // The client area (inner area less the aligned strips), twips.
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  // The loaded child windows.
  std::vector<Form*> Children() const;
  // Unloading the main window first asks every loaded child (QueryUnload with vbFormMDIForm);
  // any cancel stops it. Then the children unload, then the main window.
  bool UnloadForm(int mode = vbFormCode) override;

 protected:
  double ClientHeightTwips() const override;

 private:
  Form* activeForm_ = nullptr;
};

}  // namespace platform::ui
