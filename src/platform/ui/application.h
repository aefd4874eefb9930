#pragma once
// The application object: one per program run, nothing static. It holds the dialog service, the
// screen, the mouse pointer, the clipboard, the keystroke-send queue, the timers, the clock, the
// loaded windows and the main window, and pumps events (DoEvents).
//
// Windows are referenced through FormHolder, which loads a window on the first reference of any
// member and builds it anew after an Unload:
//
//   FormHolder<frmAbout> frmAbout{app, [this] { return std::make_unique<frmAboutWindow>(*this); }};
//   frmAbout->lblVersion.Caption();    // loads frmAbout (its Load runs) when not loaded
//   frmAbout.Unload();                 // the next reference loads it again with design values
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace platform {
class Clock;
}

namespace platform::ui {

class Timer;

// MousePointer values.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbHourglass = 11;
inline constexpr int vbArrowHourglass = 13;

// The screen: size in twips at 15 twips per pixel (1024 x 768 pixels unless set), the mouse
// pointer, and the screen fonts.
class ScreenModel {
 public:
  double Width() const { return widthPixels_ * twipsPerPixelX_; }
  double Height() const { return heightPixels_ * twipsPerPixelY_; }
  int TwipsPerPixelX() const { return twipsPerPixelX_; }
  int TwipsPerPixelY() const { return twipsPerPixelY_; }
  void SetSizePixels(int width, int height) {
    widthPixels_ = width;
    heightPixels_ = height;
  }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer) { mousePointer_ = pointer; }
  // The screen font names, sorted.
  std::vector<std::string> Fonts() const;

 private:
  int widthPixels_ = 1024, heightPixels_ = 768;
  int twipsPerPixelX_ = 15, twipsPerPixelY_ = 15;
  int mousePointer_ = vbDefault;
};

// The in-process plain-text clipboard.
class ClipboardModel {
 public:
  void Clear() { text_.clear(); }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& GetText() const { return text_; }

 private:
  std::string text_;
};

// One keystroke of the send queue.
struct SentKey {
  int keyCode = 0;
  int shift = 0;
  int keyAscii = 0;  // 0: a key without a character
};

// Parses keystroke-send notation: characters, "{TAB}", "{ENTER}" or "~", "{DELETE}", "{BACKSPACE}",
// "{INSERT}", "{LEFT}", "{RIGHT}", "{UP}", "{DOWN}", "{HOME}", "{END}", "{ESC}", "{F1}".."{F12}",
// "{X n}" repeats, "+" Shift, "^" Ctrl, "%" Alt (for the next key or a "( )" group).
// RuntimeError 5 on a malformed text.
std::vector<SentKey> ParseSendKeys(std::string_view keys);

class FormHolderBase {
 public:
  virtual ~FormHolderBase() = default;
  // The window unloaded itself: give up the object (the application destroys it after the
  // current event).
  virtual std::unique_ptr<Form> ReleaseUnloaded(Form& form) = 0;
};

class Application {
 public:
  explicit Application(Dialogs* dialogs = nullptr, platform::Clock* clock = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The dialog service (message, input and common dialogs). std::logic_error when none is set.
  Dialogs& DialogService() const;
  void SetDialogService(Dialogs* dialogs);
  // Shortcuts to the dialog service.
  int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
  std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "",
                       bool masked = false);
  void Beep();
  // The application title (caption of boxes without a title of their own).
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  // The clock that fires the timers. nullptr: timers never fire.
  platform::Clock* Clock() const { return clock_; }
  void SetClock(platform::Clock* clock) { clock_ = clock; }

  ScreenModel& Screen() { return screen_; }
  const ScreenModel& Screen() const { return screen_; }
  ClipboardModel& Clipboard() { return clipboard_; }

  // Loaded windows, in load order.
  const std::vector<Form*>& Forms() const { return forms_; }
  // The main window (an MdiForm registers itself when built); nullptr when none.
  MdiForm* MainWindow() const { return mainWindow_; }
  // The active window: the one that holds the focus (an MDI child rather than the main window).
  Form* ActiveForm() const { return activeForm_; }
  // The control that has the focus: the active window's ActiveControl.
  Control* ActiveControl() const;

  // Keystroke sending: queued, delivered to the focused control after the current event (when the
  // current user action ends, or at DoEvents). RuntimeError 5 on malformed notation.
  void SendKeys(std::string_view keys);
  void SendKeys(const std::vector<SentKey>& keys);
  bool HasPendingKeys() const { return !pendingKeys_.empty(); }
  // Delivers the queued keystrokes now (each may queue more; a runaway chain stops after a
  // thousand keys).
  void DeliverPendingKeys();

  // Lets the program's other work run: delivers queued keys, fires timers that are due by the
  // clock, destroys unloaded windows.
  void DoEvents();
  // Fires each enabled timer of a loaded window whose interval has passed by the clock (once per
  // timer per call).
  void FireDueTimers();
  // Seconds until the first running timer is due (none when no timer runs or there is no clock):
  // a wait need not pump sooner.
  std::optional<double> SecondsToNextTimer() const;

  // Runs one user action (the front end and the tests call through the controls' user
  // operations). When the outermost action ends, the queued keys are delivered and unloaded
  // windows destroyed.
  void BeginUserAction() { ++userActionDepth_; }
  void EndUserAction();
  void AbandonUserAction() { --userActionDepth_; }
  bool InUserAction() const { return userActionDepth_ > 0; }

  // Modal windows: called by Show(vbModal); returns when the window is hidden or unloaded (the
  // console front end runs its command loop, a test scripts its steps). Without a runner a modal
  // Show returns at once and the window stays shown.
  void SetModalRunner(std::function<void(Form&)> runner) { modalRunner_ = std::move(runner); }
  // Paints a window at once, while the program's code keeps working (Refresh, a progress bar's
  // step): the desktop front end draws it; without a painter nothing happens.
  void SetPainter(std::function<void(Form&)> painter) { painter_ = std::move(painter); }
  void PaintNow(Form& form) {
    if (painter_) painter_(form);
  }
  void RunModal(Form& form);

  // Ends the program (VB's End): every window is unloaded without events, queued keys dropped.
  void End();
  bool Ended() const { return ended_; }

  // Destroys unloaded windows and controls handed over for destruction after the event.
  void CollectUnloaded();

  // Used by the platform.
  void FormLoaded(Form& form);
  void FormUnloaded(Form& form);
  void FormDestroyed(Form& form);
  void ActivateForm(Form* form);
  void FormHidden(Form& form);
  long NextZOrder() { return ++zCounter_; }
  long NextBackZOrder() { return --zBackCounter_; }
  void RegisterMainWindow(MdiForm* main) { mainWindow_ = main; }
  void RegisterTimer(Timer* timer);
  void UnregisterTimer(Timer* timer);
  void DisposeLater(std::unique_ptr<Control> control);
  void DisposeLater(std::unique_ptr<Form> form);

 private:
  // After a window was hidden or unloaded: the main window's ActiveForm and the active window
  // pass to the topmost remaining window.
  void ReactivateAfter(Form& gone);

  Dialogs* dialogs_;
  std::string title_;
  platform::Clock* clock_;
  ScreenModel screen_;
  ClipboardModel clipboard_;
  std::vector<Form*> forms_;
  MdiForm* mainWindow_ = nullptr;
  Form* activeForm_ = nullptr;
  std::deque<SentKey> pendingKeys_;
  std::vector<Timer*> timers_;
  std::vector<std::unique_ptr<Control>> deadControls_;
  std::vector<std::unique_ptr<Form>> deadForms_;
  std::function<void(Form&)> modalRunner_;
  std::function<void(Form&)> painter_;
  int userActionDepth_ = 0;
  bool delivering_ = false;
  bool ended_ = false;
  long zCounter_ = 0;
  long zBackCounter_ = 0;
};

// A window referenced by the program: loaded (built with its design values, then Load) on the
// first reference of any member; Unload destroys it after the current event so that the next
// reference loads it anew.
template <class T>
class FormHolder : public FormHolderBase {
  static_assert(std::is_base_of_v<Form, T>);

 public:
  using Factory = std::function<std::unique_ptr<T>()>;
  FormHolder(Application& app, Factory factory) : app_(&app), factory_(std::move(factory)) {}
  ~FormHolder() override {
    if (form_) form_->ForgetAllControls();
  }
  FormHolder(const FormHolder&) = delete;
  FormHolder& operator=(const FormHolder&) = delete;

  // References: load the window when it is not loaded.
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  T& Get() {
    if (!form_) {
      form_ = factory_();
      form_->SetHolder(this);
      T& ref = *form_;
      ref.LoadForm();
      return ref;
    }
    return *form_;
  }

  // Without loading.
  bool IsLoaded() const { return form_ != nullptr; }
  T* IfLoaded() const { return form_.get(); }

  // Unloads the window when it is loaded (QueryUnload and Unload may cancel: false).
  bool Unload(int mode = vbFormCode) {
    if (!form_) return true;
    return form_->UnloadForm(mode);
  }

  std::unique_ptr<Form> ReleaseUnloaded(Form& form) override {
    if (form_.get() != &form) return nullptr;
    form.SetHolder(nullptr);
    return std::unique_ptr<Form>(form_.release());
  }

 private:
  Application* app_;
  Factory factory_;
  std::unique_ptr<T> form_;
};

template <class F>
auto Control::RunUserAction(F&& step) -> decltype(step()) {
  Application& app = App();
  app.BeginUserAction();
  if constexpr (std::is_void_v<decltype(step())>) {
    try {
      step();
    } catch (...) {
      app.AbandonUserAction();
      throw;
    }
    app.EndUserAction();
  } else {
    std::optional<decltype(step())> result;
    try {
      result.emplace(step());
    } catch (...) {
      app.AbandonUserAction();
      throw;
    }
    app.EndUserAction();
    return std::move(*result);
  }
}

}  // namespace platform::ui
